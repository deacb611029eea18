#pragma once
// The unattended run: while the scheduler runs, a one-second timer ticks the engine and every
// queued configuration is measured in a step of its own: opened, each channel window checked
// against the row's speed window, read and saved, retried once after a remote reset of a
// network collector, and its alarms turned into status rows and e-mail notices.
//
// Event-driven: a step is started by a zero-time timer when the queue holds entries; nothing
// runs while the queue is empty. One step at a time; a pause ends the run after the current
// channel window.

#include "routes/core/scheduler/SchedulerEngine.h"
#include "routes/core/scheduler/SmtpMail.h"
#include "signal/core/bands/AlarmSink.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

class SchedulerRunner : public QObject, public AlarmSink
{
    Q_OBJECT
public:
    SchedulerRunner(ScheduleModel &model, const SchedulerClock &clock, QObject *parent = nullptr);
    ~SchedulerRunner() override;

    SchedulerEngine &engine() { return m_engine; }
    ScheduleModel &model() { return m_model; }

    // Start (true) or pause. A start with unsaved table changes does not start: false.
    bool setRunning(bool run);
    bool running() const { return m_running; }
    bool stepInProgress() const { return m_stepping; }

    // AlarmSink: the alarm evaluation of the frames hands its texts here while the run is on.
    bool isRunning() const override { return m_running; }
    void appendAlarmTexts(const QStringList &texts) override { m_status.append(texts); }

    // Status grid rows, eight columns each.
    const std::vector<QStringList> &statusRows() const { return m_rows; }
    void clearStatus() { m_rows.clear(); }
    // A status row of the window's own (a failure of the scheduler itself, such as its state
    // not written): the run may be unattended, so it is listed rather than shown in a box.
    void addRow(const QStringList &row);

    // One notice by e-mail with the table's settings, in a worker thread while the event loop
    // keeps running. Also the test mail of the notices tab.
    SmtpMail::Result sendMail(const QString &text);
    // Replaces the sending (tests count mails without a server); null restores SMTP.
    void setMailSender(std::function<SmtpMail::Result(const SmtpMail::Settings &, const QString &, const QString &)> f)
    {
        m_sender = std::move(f);
    }

    int timerIntervalMs() const { return m_timer.interval(); }

signals:
    void runningChanged(bool running);
    // The run has ended (paused, and no step in progress any more).
    void stopped();
    void statusRowAdded(const QStringList &row);
    void emailStatus(const QString &text);
    void stepFinished(const QString &head);

private:
    void onTick();
    void scheduleStep();
    void step();
    void measure(const QueuedEntry &entry);
    bool verificaRpm(int ch, const QueuedEntry &entry, bool &retried);
    void resetCollector();
    QString nowText() const;

    ScheduleModel &m_model;
    const SchedulerClock &m_clock;
    SchedulerEngine m_engine;
    QTimer m_timer;
    bool m_running = false;
    bool m_stepping = false;
    bool m_stepQueued = false;
    QStringList m_status;   // LStatus
    std::vector<QStringList> m_rows;
    std::function<SmtpMail::Result(const SmtpMail::Settings &, const QString &, const QString &)> m_sender;
};
