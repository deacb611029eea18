/*
 * Runs a data folder backup on a worker thread while the GUI thread shows its progress. start()
 * asks the user and checks the folders, then creates a job whose constructor starts the thread at
 * once. Progress comes back as queued calls, cancelling goes the other way through a shared atomic
 * flag, and done() collects the report after the thread has ended. The job then deletes itself.
 */
#include "files/ui/BackupRunner.h"

#include "common/iface/MainState.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QProgressDialog>
#include <QThread>

namespace BackupRunner {

namespace {

// The configured backup folder is offered only while it exists; otherwise the folder dialog starts
// at the data folder.
QString startFolder(const QString &base)
{
    if (const SettingsStore *s = SettingsStore::instance()) {
        const QString backup = s->values().diretorioBackup;
        if (!backup.isEmpty() && QDir(backup).exists())
            return backup;
    }
    return base;
}

} // namespace

// Takes the busy scope and disables the button for as long as the backup runs; done() gives both
// back.
BackupJob::BackupJob(QWidget *parent, const QString &base, const QString &target, QAbstractButton *button)
    : m_parent(parent), m_button(button), m_busy(std::make_unique<MainBusyScope>()),
      m_cancel(std::make_shared<std::atomic<bool>>(false)), m_result(std::make_shared<DataBackup::Report>())
{
    setObjectName(QStringLiteral("BackupJob"));
    if (m_button)
        m_button->setEnabled(false);

    m_dialog = new QProgressDialog(Text::tr("Backup da pasta de dados..."), Text::tr("Cancelar"), 0, 0, parent);
    m_dialog->setObjectName(QStringLiteral("ProgressBackup"));
    m_dialog->setWindowTitle(Text::tr("Backup"));
    m_dialog->setWindowModality(Qt::WindowModal);
    // With auto close and auto reset on, the dialog would reset and hide itself when the value
    // reaches the maximum. Here done() takes it down.
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    m_dialog->setMinimumDuration(0);
    connect(m_dialog, &QProgressDialog::canceled, this, &BackupJob::cancel);
    connect(this, &BackupJob::progressed, this, [this](int doneFiles, int total, const QString &rel) {
        if (!m_dialog)
            return;
        m_dialog->setMaximum(total);
        m_dialog->setValue(doneFiles);
        if (!rel.isEmpty() && !m_cancel->load())
            m_dialog->setLabelText(QDir::toNativeSeparators(rel));
    });

    // The worker gets its own copies and shared pointers, so it reads no member of the job. It
    // uses the job only as the target of queued calls.
    const QString b = base;
    const QString t = target;
    const auto cancelFlag = m_cancel;
    const auto result = m_result;
    m_thread = QThread::create([b, t, cancelFlag, result, job = this] {
        // Progress goes to the GUI thread once per 25 files at most, and for the last one.
        int lastShown = -1;
        *result = DataBackup::run(b, t, cancelFlag.get(), [&](int doneFiles, int total, const QString &rel) {
            // The first call passes because lastShown is -1. After one at 1 file, those for 2 to
            // 25 are dropped and 26 passes, as does the call where doneFiles equals total.
            if (doneFiles != total && lastShown >= 0 && doneFiles - lastShown < 25)
                return;
            lastShown = doneFiles;
            // The job waits for this thread before it goes, so it outlives every call.
            QMetaObject::invokeMethod(job, [job, doneFiles, total, rel] { emit job->progressed(doneFiles, total, rel); },
                                      Qt::QueuedConnection);
        });
    });
    // Connected before start(), so that even a very short run is noticed. The signal comes from
    // the worker thread and is queued to the job's own thread, where done() may touch widgets.
    connect(m_thread, &QThread::finished, this, &BackupJob::done);
    m_dialog->show();
    m_thread->start();
}

BackupJob::~BackupJob()
{
    // Set only when the job goes before done() has run. The wait blocks until the worker returns,
    // because the worker still holds a raw pointer to this job.
    if (m_thread) {
        m_cancel->store(true);
        m_thread->wait();
        delete m_thread;
    }
    delete m_dialog;
}

void BackupJob::cancel()
{
    // Only raises the flag that DataBackup::run() was given; the cleanup and the summary still
    // come from done() once the thread ends.
    m_cancel->store(true);
    if (m_dialog)
        m_dialog->setLabelText(Text::tr("Cancelando..."));
}

void BackupJob::done()
{
    // finished is emitted while the thread is still winding down, so it is waited for before the
    // delete. After that nothing else writes the result.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_report = *m_result;
    // A window-modal progress dialog pumps events inside setValue(): this can run from there,
    // with the dialog still on the stack, so it goes once control is back in the event loop.
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    m_busy.reset();
    if (m_button)
        m_button->setEnabled(true);
    const QString text = DataBackup::summary(m_report);
    if (m_report.clean())
        Prompter::instance().information(Text::tr("Backup"), text);
    else
        Prompter::instance().warning(Text::tr("Backup"), text);
    // Receivers can still use the job here. It is destroyed once control returns to the event
    // loop, so a pointer from start() must not be kept beyond this signal.
    emit finished();
    deleteLater();
}

// Gives null when another operation is busy, the question is not answered with Yes, no folder is
// chosen or the folder is refused. No job exists yet in those cases, so the busy state and the
// button are untouched.
BackupJob *start(QWidget *parent, const QString &base, QAbstractButton *button)
{
    Prompter &p = Prompter::instance();
    const QString attention = Text::tr("ATENÇÃO");
    if (const MainStateView *state = MainStateView::instance(); state && state->busy()) {
        p.warning(attention, Text::tr("Aguarde o fim da operação em andamento."));
        return nullptr;
    }
    const QString question = Text::tr("Tem certeza que deseja efetuar o backup da sua pasta de dados?") + QLatin1Char('\n')
                             + Text::tr("Tenha em mente que os arquivos de medição serão movidos e os arquivos de "
                                        "histórico serão copiados para a pasta de destino");
    if (p.question(attention, question, {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No)
        != Prompter::Button::Yes)
        return nullptr;
    const QString target = p.folder(Text::tr("Pasta de destino do backup"), startFolder(base));
    if (target.isEmpty())
        return nullptr;
    const QString refused = DataBackup::refusal(base, target);
    if (!refused.isEmpty()) {
        p.warning(attention, refused);
        return nullptr;
    }
    return new BackupJob(parent, base, target, button);
}

}
