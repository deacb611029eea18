#pragma once
// The scheduler's clockwork: each tick recomputes the remaining time of every row and queues
// the configurations of the rows that came due. A row is due when its target lies between the
// previous tick and this one, so a late tick loses nothing; interval rows count the steady
// running time between ticks while the scheduler runs.

#include "routes/core/scheduler/SchedulerClock.h"
#include "routes/core/scheduler/ScheduleTable.h"

#include <QString>
#include <deque>

// One queued measurement: the configuration (relative to the base folder) and the row that
// queued it, whose speed window and postponement apply.
struct QueuedEntry
{
    QString config;
    int rowId = 0;
    bool operator==(const QueuedEntry &o) const { return config == o.config && rowId == o.rowId; }
};

class SchedulerEngine
{
public:
    SchedulerEngine(ScheduleModel &model, const SchedulerClock &clock) : m_model(model), m_clock(clock) {}

    void setDiretorioBase(const QString &folder) { m_base = folder; }
    QString diretorioBase() const { return m_base; }

    // Start and pause of the scheduler: paused time is not counted.
    void start();
    void stop();
    bool running() const { return m_running; }

    // One timer tick. Returns how many entries were queued.
    int tick();

    // Recomputes "Restante" of a row; true when it is due now. Used on every tick and after an
    // edit (outside a tick, nothing is due and interval rows do not count down).
    bool CalculaRestante(int row);

    // "Ler Agora" and a double click on "Restante": due at the next tick.
    void readNow(int row);
    // A speed outside the window: the row comes due again after its "Adiar" time.
    void postpone(int rowId);

    std::deque<QueuedEntry> &queue() { return m_queue; }
    const std::deque<QueuedEntry> &queue() const { return m_queue; }

private:
    bool calcula(int row, bool ticking, qint64 elapsedMs);
    void enqueue(const ScheduleRow &row);

    ScheduleModel &m_model;
    const SchedulerClock &m_clock;
    QString m_base;
    bool m_running = false;
    QDateTime m_prevWall;   // naive local time of the previous tick
    qint64 m_prevSteady = 0;
    std::deque<QueuedEntry> m_queue;
};

// The configurations of a route file, in route order, each "Arquivo" + ".CFG9"; points that
// cannot be read are skipped. Empty when the file cannot be read.
QStringList routeConfigs(const QString &routePath);
