#pragma once
// Where the scheduler reads the time: the wall clock in local time (targets of daily, weekly and
// monthly rows) and a steady clock (running time of interval rows). Tests use a fake one.

#include <QDateTime>
#include <QElapsedTimer>

class SchedulerClock
{
public:
    virtual ~SchedulerClock() = default;
    // Local date and time as the clock shows them.
    virtual QDateTime localNow() const = 0;
    // Milliseconds of a steady clock that never goes back.
    virtual qint64 steadyMs() const = 0;
};

class SystemSchedulerClock : public SchedulerClock
{
public:
    SystemSchedulerClock() { m_timer.start(); }
    QDateTime localNow() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override { return m_timer.elapsed(); }

private:
    QElapsedTimer m_timer;
};
