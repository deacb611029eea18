/*
 * Decides on each tick which schedule rows are due and puts their configurations into the queue
 * that a consumer empties from the front. start() sets the clock baselines, tick() passes each row
 * through calcula(), queues the active ones that came due and only then moves the baselines
 * forward. Interval rows count down steady time, while the other periods compare wall-clock
 * targets with the previous tick. readNow() and postpone() only leave marks in a row, which a
 * later tick acts on.
 */
#include "routes/core/scheduler/SchedulerEngine.h"

#include "common/core/StoredPath.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/scheduler/ScheduleTime.h"

#include <QFileInfo>

using Schedule::Period;

namespace {

constexpr qint64 kHalfSecond = 500;

// Rounds to the nearest second and shows negative times as zero: 1499 ms gives 1 s, 1500 ms gives
// 2 s.
QString roundedHms(qint64 ms) { return Schedule::formatHms((std::max<qint64>(ms, 0) + kHalfSecond) / 1000); }

} // namespace

QStringList routeConfigs(const QString &routePath)
{
    QStringList out;
    const JsonFile::ReadResult r = JsonFile::read(routePath);
    if (!r.ok() || !r.value.is_array())
        return out;
    for (const Json &point : r.value) {
        const Json *arquivo = JsonFile::member(point, "Arquivo");
        if (!arquivo || !arquivo->is_string() || arquivo->get_ref<const std::string &>().empty())
            continue;
        out << JsonFile::toQString(*arquivo) + QStringLiteral(".CFG9");
    }
    return out;
}

// Both baselines are taken afresh, so neither the steady time nor the wall-clock targets that
// passed during a pause count on the first tick.
void SchedulerEngine::start()
{
    m_running = true;
    m_prevWall = Schedule::naive(m_clock.localNow());
    m_prevSteady = m_clock.steadyMs();
}

void SchedulerEngine::stop() { m_running = false; }

int SchedulerEngine::tick()
{
    if (!m_running)
        return 0;
    const QDateTime nowWall = Schedule::naive(m_clock.localNow());
    const qint64 nowSteady = m_clock.steadyMs();
    const qint64 elapsed = std::max<qint64>(0, nowSteady - m_prevSteady);
    const std::size_t before = m_queue.size();
    auto &rows = m_model.rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        const QString old = rows[std::size_t(i)].restante;
        const bool due = calcula(i, true, elapsed);
        // An inactive row still goes through calcula(), which keeps its text and lastTarget
        // current, but its due result is dropped here.
        if (due && rows[std::size_t(i)].ativo)
            enqueue(rows[std::size_t(i)]);
        if (rows[std::size_t(i)].restante != old)
            m_model.refreshRestante(i);
    }
    // Moved only after the loop, because calcula() reads m_prevWall for every row and all must see
    // the same previous tick.
    m_prevWall = nowWall;
    m_prevSteady = nowSteady;
    return int(m_queue.size() - before);
}

// With ticking false, calcula() leaves the marks, counters and lastTarget alone and returns false;
// an interval row keeps even its text.
bool SchedulerEngine::CalculaRestante(int row)
{
    if (row < 0 || row >= int(m_model.rows().size()))
        return false;
    const bool due = calcula(row, false, 0);
    m_model.refreshRestante(row);
    return due;
}

bool SchedulerEngine::calcula(int index, bool ticking, qint64 elapsedMs)
{
    ScheduleRow &row = m_model.rows()[std::size_t(index)];
    const Period kind = Schedule::periodKind(row.periodo);
    // An unreadable time becomes -1. Interval rows need more than 0, so for them it stops the
    // countdown just as 0 does.
    const int hora = Schedule::parseHms(row.hora).value_or(-1);
    const qint64 steady = m_clock.steadyMs();
    bool due = false;

    if (ticking && row.readNow) {
        row.readNow = false;
        due = true;
    }
    // Measured on the steady clock, so setting the wall clock does not shift a postponement.
    // Interval rows keep theirs in remainingMs instead.
    if (ticking && row.postponedUntilMs >= 0 && kind != Period::Intervalo && steady >= row.postponedUntilMs) {
        row.postponedUntilMs = -1;
        due = true;
    }

    if (kind == Period::Intervalo) {
        if (ticking && m_running && row.ativo && hora > 0) {
            row.remainingMs -= elapsedMs;
            if (due) {   // read at once: a whole interval again
                row.remainingMs = qint64(hora) * 1000;
            } else if (row.remainingMs <= kHalfSecond) {
                due = true;
                // The overshoot carries into the next interval so that late ticks do not add up:
                // with 10 s and 300 ms left, the row runs now and 10300 ms remain. At -25000 ms
                // the sum is still -15000, so the missed runs collapse into one and 10000 ms are
                // set.
                row.remainingMs += qint64(hora) * 1000;
                if (row.remainingMs <= kHalfSecond)   // a very late tick: one run, a whole interval again
                    row.remainingMs = qint64(hora) * 1000;
            }
            row.restante = roundedHms(row.remainingMs);
        } else if (ticking && due) {
            row.remainingMs = qint64(std::max(hora, 0)) * 1000;
            row.restante = row.hora;
        }
        return due;
    }
    if (kind == Period::None)
        return due;

    const QDateTime now = Schedule::naive(m_clock.localNow());
    if (ticking && m_prevWall.isValid()) {
        const QDateTime t = Schedule::nextTarget(kind, row.data, hora, m_prevWall);
        // This clock reading can be later than the one tick() stores as m_prevWall, so the next
        // tick may find the same target again; lastTarget keeps it from being queued twice.
        if (t.isValid() && t <= now && t != row.lastTarget) {
            row.lastTarget = t;
            due = true;
        }
    }
    // The text shows the postponement first, though a regular target reached meanwhile has already
    // set due above.
    if (row.postponedUntilMs >= 0) {
        row.restante = roundedHms(row.postponedUntilMs - steady);
        return due;
    }
    // Starting one millisecond back lets a target that falls exactly on now still be found.
    const QDateTime next = Schedule::nextTarget(kind, row.data, hora, now.addMSecs(-1));
    row.restante = next.isValid() ? Schedule::FormataRestante(next, now) : QString();
    return due;
}

void SchedulerEngine::enqueue(const ScheduleRow &row)
{
    const QString suffix = QFileInfo(StoredPath::fromStored(row.arquivo)).suffix();
    if (suffix.compare(QLatin1String("CFG9"), Qt::CaseInsensitive) == 0) {
        // Right after the entry being measured.
        const QueuedEntry e{row.arquivo, row.id};
        // The front stays in place because the runner removes it after measuring only if it is
        // still the same entry. With X in front, A and then B coming due give X, B, A; route
        // points go to the end.
        m_queue.insert(m_queue.empty() ? m_queue.begin() : m_queue.begin() + 1, e);
    } else if (suffix.compare(QLatin1String("ROTA8"), Qt::CaseInsensitive) == 0) {
        const StoredPath::Inside route = StoredPath::resolveInside(m_base, row.arquivo);
        if (!route.ok()) {
            // Queued as it stands: the measuring refuses it and says so.
            m_queue.push_back(QueuedEntry{row.arquivo, row.id});
            return;
        }
        for (const QString &cfg : routeConfigs(route.path))
            m_queue.push_back(QueuedEntry{cfg, row.id});
    }
}

void SchedulerEngine::readNow(int index)
{
    if (index < 0 || index >= int(m_model.rows().size()))
        return;
    ScheduleRow &row = m_model.rows()[std::size_t(index)];
    row.readNow = true;
    row.restante = QStringLiteral("00:00:01");
    m_model.refreshRestante(index);
}

void SchedulerEngine::postpone(int rowId)
{
    ScheduleRow *row = m_model.rowById(rowId);
    if (!row)
        return;
    // An unreadable "Adiar" counts as zero.
    const qint64 adiar = qint64(Schedule::parseHms(row->adiar).value_or(0)) * 1000;
    if (Schedule::periodKind(row->periodo) == Period::Intervalo)
        row->remainingMs = adiar;
    else
        row->postponedUntilMs = m_clock.steadyMs() + adiar;
    row->restante = Schedule::formatHms(adiar / 1000);
    for (int i = 0; i < int(m_model.rows().size()); ++i) {
        if (m_model.rows()[std::size_t(i)].id == rowId)
            m_model.refreshRestante(i);
    }
}
