#include "routes/core/scheduler/SchedulerRunner.h"

#include "common/core/StoredPath.h"
#include "common/iface/LinkRemoteReset.h"
#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "common/iface/SchedulerHost.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "routes/core/scheduler/SchedulerNotice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHostAddress>
#include <QHostInfo>
#include <QLocale>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <QFutureWatcher>
#include <utility>

namespace {


constexpr char kSubject[] = "Aviso QD510";

// A step runs without a person: whatever the program would show in a box while it opens,
// reads and saves (the acquisition's refusals, a collector that does not answer, an
// alarm-state file not written) is collected here instead, for the status list, the log and
// the mail; a question takes its default answer. File and text dialogs, which only a person
// opens (in another window while the step waits on the instrument), still go to the prompter
// that was there before.
class StepPrompter final : public Prompter
{
public:
    StepPrompter() : m_previous(&Prompter::instance()) { Prompter::setInstance(this); }
    ~StepPrompter() override
    {
        if (&Prompter::instance() == this)
            Prompter::setInstance(m_previous);
    }
    StepPrompter(const StepPrompter &) = delete;
    StepPrompter &operator=(const StepPrompter &) = delete;

    // The texts collected since the last call, each once, in order.
    QStringList take() { return std::exchange(m_texts, {}); }

    void information(const QString &title, const QString &text) override { note(title, text); }
    void warning(const QString &title, const QString &text) override { note(title, text); }
    void error(const QString &title, const QString &text) override { note(title, text); }
    Button question(const QString &title, const QString &text, const QList<Button> &, Button defaultButton) override
    {
        qWarning("scheduler: %s: %s (no one to ask; default answer)", qUtf8Printable(title), qUtf8Printable(text));
        return defaultButton;
    }
    std::optional<QString> text(const QString &title, const QString &label, const QString &initial,
                                bool password) override
    {
        return m_previous->text(title, label, initial, password);
    }
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override
    {
        return m_previous->openFileName(title, folder, filter);
    }
    QString saveFileName(const QString &title, const QString &fileName, const QString &filter) override
    {
        return m_previous->saveFileName(title, fileName, filter);
    }
    QString folder(const QString &title, const QString &folder) override { return m_previous->folder(title, folder); }
    std::optional<quint32> colour(const QString &title, quint32 initial) override
    {
        return m_previous->colour(title, initial);
    }
    std::optional<FontChoice> font(const QString &title, const FontChoice &initial) override
    {
        return m_previous->font(title, initial);
    }

private:
    void note(const QString &title, const QString &text)
    {
        qWarning("scheduler: %s: %s", qUtf8Printable(title), qUtf8Printable(text));
        const QString line = QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
        if (!line.isEmpty() && !m_texts.contains(line))
            m_texts << line;
    }

    Prompter *m_previous;
    QStringList m_texts;
};

} // namespace

SchedulerRunner::SchedulerRunner(ScheduleModel &model, const SchedulerClock &clock, QObject *parent)
    : QObject(parent), m_model(model), m_clock(clock), m_engine(model, clock)
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SchedulerRunner::onTick);
}

SchedulerRunner::~SchedulerRunner() = default;

bool SchedulerRunner::setRunning(bool run)
{
    if (run == m_running) {
        scheduleStep();
        return true;
    }
    if (run && !m_model.salvou())
        return false;
    m_running = run;
    if (MainStateView *state = MainStateView::instance(); state && !state->diretorioBase().isEmpty())
        m_engine.setDiretorioBase(state->diretorioBase());
    if (run) {
        m_engine.start();
        m_timer.start();
    } else {
        m_engine.stop();
        m_timer.stop();
    }
    SchedulerHost::instance().setReadingControlsEnabled(!run);
    emit runningChanged(run);
    if (run)
        scheduleStep();
    else if (!m_stepping)
        emit stopped();
    return true;
}

void SchedulerRunner::onTick()
{
    m_engine.tick();
    scheduleStep();
}

void SchedulerRunner::scheduleStep()
{
    if (!m_running || m_stepping || m_stepQueued || m_engine.queue().empty())
        return;
    m_stepQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_stepQueued = false;
        step();
    });
}

void SchedulerRunner::step()
{
    if (!m_running || m_engine.queue().empty())
        return;
    // Never inside a user's reading: the next tick tries again.
    if (SchedulerHost::instance().readingBusy())
        return;
    if (MainStateView *state = MainStateView::instance(); state && state->busy())
        return;
    BusyGuard guard(m_stepping);
    if (!guard)
        return;
    const QueuedEntry head = m_engine.queue().front();
    try {
        measure(head);
    } catch (...) {
    }
    auto &q = m_engine.queue();
    if (!q.empty() && q.front() == head)
        q.pop_front();
    emit stepFinished(head.config);
    if (!m_running) {
        emit stopped();
        return;
    }
    scheduleStep();
}

void SchedulerRunner::measure(const QueuedEntry &entry)
{
    RouteHost &host = RouteHost::instance();
    SchedulerHost &sched = SchedulerHost::instance();
    MainStateView *state = MainStateView::instance();
    const QString t0 = nowText();
    const StoredPath::Inside inside = StoredPath::resolveInside(m_engine.diretorioBase(), entry.config);
    const QString path = inside.path;
    bool retried = false;
    StepPrompter prompts;

    // Nobody is there to answer a message box: why a row was not read goes into the status
    // list, the log and the mail.
    auto unread = [&](QString why = QString()) {
        if (why.isEmpty())
            why = prompts.take().join(QLatin1Char(' '));
        addRow({t0, entry.config, QString(), tr("Não Lido"), why, QString(), QString(), QString()});
        if (!why.isEmpty())
            qWarning("scheduler: %s not read: %s", qUtf8Printable(entry.config), qUtf8Printable(why));
        if (m_model.document().email.enviar) {
            const QString text = SchedulerNotice::unreadText(t0, entry.config)
                               + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why);
            if (!sendMail(text).ok)
                addRow({nowText(), QString(), QString(), tr("Falha no envio de email"), QString(), QString(), QString(),
                        QString()});
        }
    };

    // A row or route point that leads outside the base folder is never opened or measured.
    if (!inside.ok()) {
        addRow({t0, entry.config, QString(), inside.refusal, QString(), QString(), QString(), QString()});
        return;
    }
    if (state)
        state->setAbrindoConfig(true);
    // The configuration already open is read as it is only while its file is still there (a
    // deleted folder is not made again by the save), and its readings go into its own folder,
    // whatever folder the data tree shows by now.
    bool open = state && state->nomeConfig() == path && host.channelWindowCount() > 0 && QFileInfo(path).isFile();
    if (open)
        host.setSaveFolder(QFileInfo(path).absolutePath() + QLatin1Char('/'));
    QString problem;
    if (!open)
        open = host.abreConfigSemAviso(path, &problem) && host.channelWindowCount() > 0;
    if (state)
        state->setAbrindoConfig(false);
    if (!open) {
        unread(problem.replace(QLatin1Char('\n'), QLatin1Char(' ')));
        return;
    }
    if (state)
        state->setStop(false);

    bool saved = false;
    const int channels = host.channelWindowCount();
    for (int ch = 0; ch < channels; ++ch) {
        m_status.clear();
        if (!m_running)
            break;
        sched.setChannelRpmText(ch, QString());
        bool ok = false;
        for (;;) {
            ok = verificaRpm(ch, entry, retried) && sched.lerCanal(ch);
            if (ok) {
                // A reading that did not reach the disk is not read: why is what the save said.
                ok = sched.salvaCanal(ch);
                saved = ok || saved;
                break;
            }
            if (retried)
                break;
            retried = true;
            if (sched.internetLink())
                resetCollector();
        }
        if (!ok)
            unread();
        const auto language = SchedulerNotice::Language(std::clamp(sched.language(), 0, 2));
        while (m_status.size() >= 6) {
            const QStringList texts = m_status.mid(0, 6);
            m_status.remove(0, 6);
            addRow({t0, entry.config, texts[0], texts[5], texts[1], texts[2], texts[3], texts[4]});
            const QString text = SchedulerNotice::alarmText(language, t0, entry.config, texts);
            if (m_model.document().email.enviar && !text.isEmpty() && !sendMail(text).ok)
                addRow({nowText(), QString(), QString(), tr("Falha no envio de email"), QString(), QString(), QString(),
                        QString()});
        }
        m_status.clear();
        // What the reading or its save said besides (a file not written, say) is listed too.
        for (const QString &text : prompts.take())
            addRow({t0, entry.config, QString(), tr("Aviso"), text, QString(), QString(), QString()});
    }
    (void)saved;   // the save of each channel window writes the configuration's alarm-state file too
}

bool SchedulerRunner::verificaRpm(int ch, const QueuedEntry &entry, bool &retried)
{
    SchedulerHost &sched = SchedulerHost::instance();
    if (!sched.k0Down(ch))
        return true;
    const ScheduleRow *row = m_model.rowById(entry.rowId);
    if (!row)
        return true;
    const auto window = SchedulerNotice::speedWindow(row->rpmMin, row->rpmMax);
    if (!window.needsSpeed())
        return true;
    const double speed = sched.measureSpeed(ch);
    sched.setChannelRpmText(ch, QString::number(qRound(speed)));
    retried = true;
    if (window.passes(speed))
        return true;
    m_engine.postpone(entry.rowId);
    return false;
}

void SchedulerRunner::resetCollector()
{
    SchedulerHost &sched = SchedulerHost::instance();
    LinkRemoteReset *reset = sched.remoteReset();
    if (!reset)
        return;
    const QString text = sched.internetAddress().trimmed();
    QHostAddress address;
    if (!address.setAddress(text) || address.protocol() != QAbstractSocket::IPv4Protocol) {
        // A host name: its first IPv4 address.
        address.clear();
        const QHostInfo info = QHostInfo::fromName(text);
        for (const QHostAddress &a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                address = a;
                break;
            }
        }
    }
    if (!address.isNull())
        reset->resetRemote(address.toIPv4Address());
}

SmtpMail::Result SchedulerRunner::sendMail(const QString &text)
{
    const ScheduleEmail &e = m_model.document().email;
    SmtpMail::Settings s;
    s.host = e.host;
    s.port = e.porta;
    s.user = e.usuario;
    s.password = e.senha;
    s.authenticate = e.autentica;
    s.security = e.seguranca;
    s.recipients = e.destino;
    emit emailStatus(tr("Enviando email..."));
    auto sender = m_sender ? m_sender : [](const SmtpMail::Settings &st, const QString &subject, const QString &body) {
        return SmtpMail::send(st, subject, body);
    };
    QFuture<SmtpMail::Result> future = QtConcurrent::run(sender, s, QString::fromLatin1(kSubject), text);
    waitUntil([&] { return future.isFinished(); }, WaitOptions{nullptr, 0, nullptr, 0, 20});
    return future.result();
}

void SchedulerRunner::addRow(const QStringList &row)
{
    m_rows.push_back(row);
    emit statusRowAdded(row);
}

QString SchedulerRunner::nowText() const
{
    const QDateTime now = m_clock.localNow();
    return QLocale().toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + now.time().toString(QStringLiteral("HH:mm:ss"));
}
