#pragma once
// A clock the test moves by hand: wall time and steady time advance together unless a test
// moves the wall clock alone (a daylight-saving change).

#include "routes/core/scheduler/SchedulerClock.h"

#include <QStringList>
#include <ostream>

class FakeSchedulerClock : public SchedulerClock
{
public:
    explicit FakeSchedulerClock(const QDateTime &start) : wall(start) {}
    QDateTime localNow() const override { return wall; }
    qint64 steadyMs() const override { return steady; }
    void advance(qint64 ms)
    {
        wall = wall.addMSecs(ms);
        steady += ms;
    }
    QDateTime wall;
    qint64 steady = 1000000;
};

inline QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

// Readable texts in failure messages.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '{' << l.join(", ").toStdString() << '}'; }
