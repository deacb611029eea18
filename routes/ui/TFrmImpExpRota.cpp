/*
 * Drives the route transfer window: it checks the folders and files typed into the edits, runs one
 * exchange at a time and reports its outcome. A click handler copies its inputs out of the widgets
 * and hands start() a job for a worker thread and a done step for the GUI thread. Job and done
 * share a result object, and progress comes back as queued calls. m_worker doubles as the busy
 * flag behind running(), so start() and its finished handler refresh the buttons after changing
 * it. A done step fills m_notes before calling end(), which shows them. Settings load at
 * construction and are saved on close.
 */
#include "routes/ui/TFrmImpExpRota.h"

#include "ui_TFrmImpExpRota.h"

#include "common/iface/CollectorAlarmWriter.h"
#include "common/iface/MainState.h"
#include "common/iface/SettingsStore.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/CollectorExchange.h"
#include "routes/core/RemoteExchange.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

TFrmImpExpRota *FrmImpExpRota = nullptr;

namespace {

// Without a main state the folder is an empty string, so callers need no null check of their own.
QString diretorioBase()
{
    const MainStateView *s = MainStateView::instance();
    return s ? s->diretorioBase() : QString();
}

QString summaryFolder()
{
    const MainStateView *s = MainStateView::instance();
    return s ? s->diretorioBaseAlarmes() : QString();
}

// Turns a zero-based index into a percentage that reaches 100 on the last item: with count 5,
// index 0 gives 0, index 2 gives 50 and index 4 gives 100. A count of 0 or 1 returns 100 at once,
// which also avoids dividing by zero. The qint64 product keeps large indexes from overflowing int.
int percent(int index, int count) { return count <= 1 ? 100 : int(qint64(index) * 100 / (count - 1)); }

// Text is trimmed before the test, so handlers that pass a path on trim it too. A path naming a
// folder gives false here, which DirectoryEditBaseRemotoChange relies on.
bool isFile(const QLineEdit *e) { return !e->text().trimmed().isEmpty() && QFileInfo(e->text().trimmed()).isFile(); }
bool isDir(const QLineEdit *e) { return !e->text().trimmed().isEmpty() && QFileInfo(e->text().trimmed()).isDir(); }

} // namespace

TFrmImpExpRota::TFrmImpExpRota(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmImpExpRota>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    // The control pointers are null until buildLayout has run, so the connections and the browse
    // lookups below must come after it.
    buildLayout();
    retranslate();
    FrmImpExpRota = this;

    // The three collector edits share one handler, because each button state on that tab depends
    // on a combination of them.
    for (QLineEdit *e : {DirectoryEditColetor, FileNameEditRotaExportaValdrena, FileNameEditImportDadosValdrena})
        connect(e, &QLineEdit::textChanged, this, [this] { DirectoryEditColetorChange(); });
    // Qt emits clicked for user action and not for setChecked, so ticking the box from code would
    // need its own call to the handler.
    connect(ChkBoxApagaAposImportar, &QCheckBox::clicked, this, [this] { ChkBoxApagaAposImportarClick(); });
    connect(BtnExportaRotaValdrena, &QPushButton::clicked, this, [this] { BtnExportaRotaValdrenaClick(); });
    connect(BtnImportaDadosRotaValdrena, &QPushButton::clicked, this, [this] { BtnImportaDadosRotaValdrenaClick(); });
    connect(BtnApagaDados, &QPushButton::clicked, this, [this] { BtnApagaDadosClick(); });
    connect(DirectoryEditBaseRemoto, &QLineEdit::textChanged, this, [this] { DirectoryEditBaseRemotoChange(); });
    connect(FileNameEditExportaDadosOrigem, &QLineEdit::textChanged, this,
            [this] { FileNameEditExportaDadosOrigemChange(); });
    connect(FileNameEditRotaExportaOrigem, &QLineEdit::textChanged, this,
            [this] { FileNameEditRotaExportaOrigemChange(); });
    connect(FileNameEditImportDadosOrigem, &QLineEdit::textChanged, this,
            [this] { FileNameEditImportDadosOrigemChange(); });
    connect(FileNameEditRotaImportaOrigem, &QLineEdit::textChanged, this,
            [this] { FileNameEditRotaImportaOrigemChange(); });
    connect(BtnExportaDadosRota, &QPushButton::clicked, this, [this] { BtnExportaDadosRotaClick(); });
    connect(BtnExportaRota, &QPushButton::clicked, this, [this] { BtnExportaRotaClick(); });
    connect(BtnImportaDadosRota, &QPushButton::clicked, this, [this] { BtnImportaDadosRotaClick(); });
    connect(BtnImportaRota, &QPushButton::clicked, this, [this] { BtnImportaRotaClick(); });
    connect(BtnCancelaImpExp, &QPushButton::clicked, this, [this] { BtnCancelaImpExpClick(); });

    // Browse buttons.
    const auto browseFile = [this](QLineEdit *edit, std::function<QString()> folder, std::function<QString()> filter) {
        // The button is found by the name editRow gives it, the edit's object name plus "Btn".
        // Both places have to keep the same suffix.
        auto *b = findChild<QToolButton *>(edit->objectName() + QLatin1String("Btn"));
        // folder and filter are held as functions and called at click time, so the prompt uses the
        // current base folder, the current text of the other edits and the current language.
        connect(b, &QToolButton::clicked, this, [edit, folder, filter] {
            const QString f = Prompter::instance().openFileName(edit->toolTip(), folder(), filter());
            // An empty answer leaves the edit as it was. Otherwise setText emits textChanged, and
            // the normal handlers refresh the buttons.
            if (!f.isEmpty())
                edit->setText(QDir::toNativeSeparators(f));
        });
    };
    const auto routeFilter = [] { return tr("Arquivos de Rota") + QStringLiteral(" ZUNO (*.ROTA8 *.rota8)"); };
    const auto remoteFolder = [this] { return DirectoryEditBaseRemoto->text(); };
    browseFile(FileNameEditRotaExportaValdrena, diretorioBase, routeFilter);
    // The collector route picker opens in the collector folder.
    browseFile(FileNameEditImportDadosValdrena, [this] { return DirectoryEditColetor->text() + QDir::separator(); },
               [] { return tr("Rota Coletor") + QStringLiteral(" (*.RotaQD1)"); });
    browseFile(FileNameEditExportaDadosOrigem, diretorioBase, routeFilter);
    browseFile(FileNameEditRotaExportaOrigem, diretorioBase, routeFilter);
    browseFile(FileNameEditImportDadosOrigem, remoteFolder, routeFilter);
    browseFile(FileNameEditRotaImportaOrigem, remoteFolder, routeFilter);
    for (QLineEdit *edit : {DirectoryEditColetor, DirectoryEditBaseRemoto}) {
        auto *b = findChild<QToolButton *>(edit->objectName() + QLatin1String("Btn"));
        connect(b, &QToolButton::clicked, this, [edit] {
            const QString f = Prompter::instance().folder(edit->toolTip(), edit->text());
            if (!f.isEmpty())
                edit->setText(QDir::toNativeSeparators(f));
        });
    }
    // Comes last because it ends by computing the button states, which needs the controls in
    // place.
    loadSettings();
}

TFrmImpExpRota::~TFrmImpExpRota()
{
    // A running job may still read m_cancel through the pointer in its options, so the flag is
    // raised and the thread waited for before any member is destroyed. A job without that pointer
    // is waited for until it ends by itself.
    if (m_worker) {
        m_cancel = true;
        m_worker->wait();
    }
    // Clears the global pointer only when it still refers to this window, so a window created
    // later stays registered.
    if (FrmImpExpRota == this)
        FrmImpExpRota = nullptr;
}

void TFrmImpExpRota::changeEvent(QEvent *event)
{
    // Texts set in buildLayout's controls are unknown to the generated form code, so retranslate
    // has to follow retranslateUi.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    QWidget::changeEvent(event);
}

void TFrmImpExpRota::closeEvent(QCloseEvent *event)
{
    saveSettings();
    hide();
    // Ignoring the event keeps the object alive, so an operation in progress goes on behind the
    // hidden window and its done step still has a window to report to.
    event->ignore();
}

// ---------------------------------------------------------------------------------------------
// Settings

void TFrmImpExpRota::loadSettings()
{
    SettingsStore *store = SettingsStore::instance();
    if (!store)
        return;
    const SettingsValues &v = store->values();
    {
        // Signals stay blocked while the stored values go in. Otherwise setting
        // DirectoryEditBaseRemoto to an existing folder would run DirectoryEditBaseRemotoChange,
        // which overwrites the two import edits just restored with that folder. The blockers end
        // with this scope.
        const QSignalBlocker b1(DirectoryEditColetor), b2(ChkBoxLimparAposExportar), b3(FileNameEditRotaImportaOrigem),
            b4(FileNameEditImportDadosOrigem), b5(DirectoryEditBaseRemoto);
        DirectoryEditColetor->setText(v.dirColetor);
        ChkBoxLimparAposExportar->setChecked(v.limpaAposExport);
        FileNameEditRotaImportaOrigem->setText(v.rotaImportaOrigem);
        FileNameEditImportDadosOrigem->setText(v.importaDadosOrigem);
        DirectoryEditBaseRemoto->setText(v.dirBaseRemoto);
    }
    // The blocked signals updated no button, so both tabs are refreshed by hand.
    DirectoryEditColetorChange();
    updateRemoteEnabling();
}

void TFrmImpExpRota::saveSettings()
{
    SettingsStore *store = SettingsStore::instance();
    if (!store)
        return;
    // The edits go into the shared values first, since save() takes no values of its own. A failed
    // save is reported and closing the window carries on.
    storeSettings();
    QString error;
    if (!store->save(&error))
        Prompter::instance().warning(tr("ATENÇÃO"), error);
}

void TFrmImpExpRota::storeSettings()
{
    SettingsStore *store = SettingsStore::instance();
    if (!store)
        return;
    // A reference, not a copy: the assignments change the store's own values. The route edits for
    // the exports and the collector route edit are not among them.
    SettingsValues &v = store->values();
    v.dirColetor = DirectoryEditColetor->text();
    v.limpaAposExport = ChkBoxLimparAposExportar->isChecked();
    v.rotaImportaOrigem = FileNameEditRotaImportaOrigem->text();
    v.importaDadosOrigem = FileNameEditImportDadosOrigem->text();
    v.dirBaseRemoto = DirectoryEditBaseRemoto->text();
}

// ---------------------------------------------------------------------------------------------
// Enabling

void TFrmImpExpRota::DirectoryEditColetorChange()
{
    // Evaluated again on each call because start() and its finished handler call this method just
    // to apply a change of running().
    const bool idle = !running();
    const bool card = isDir(DirectoryEditColetor);
    const bool importOk = idle && card && isFile(FileNameEditImportDadosValdrena);
    BtnExportaRotaValdrena->setEnabled(idle && card && isFile(FileNameEditRotaExportaValdrena));
    BtnImportaDadosRotaValdrena->setEnabled(importOk);
    // Off while a job runs, so the tick that the import's done step reads is still the one the
    // import began with.
    ChkBoxApagaAposImportar->setEnabled(importOk);
    // With the box ticked the import leads to the clearing itself, so the separate button is off.
    BtnApagaDados->setEnabled(importOk && !ChkBoxApagaAposImportar->isChecked());
}

void TFrmImpExpRota::ChkBoxApagaAposImportarClick() { DirectoryEditColetorChange(); }

void TFrmImpExpRota::updateRemoteEnabling()
{
    const bool idle = !running();
    const bool remote = isDir(DirectoryEditBaseRemoto);
    // The export needs an existing remote folder, an existing route file and no lock from an
    // earlier export of the same route.
    BtnExportaDadosRota->setEnabled(idle && remote && !m_exportDataLocked && isFile(FileNameEditExportaDadosOrigem));
    BtnExportaRota->setEnabled(idle && remote && isFile(FileNameEditRotaExportaOrigem));
    // The import buttons look at their own route file alone. The remote folder is checked in
    // runRemote.
    BtnImportaDadosRota->setEnabled(idle && isFile(FileNameEditImportDadosOrigem));
    BtnImportaRota->setEnabled(idle && isFile(FileNameEditRotaImportaOrigem));
}

void TFrmImpExpRota::DirectoryEditBaseRemotoChange()
{
    // Runs on each text change, so any typed prefix that is an existing folder already counts.
    // Both import edits then hold a folder, isFile is false for them, and their buttons stay off
    // until a route file is chosen there. Text that names no folder leaves the two edits alone.
    if (isDir(DirectoryEditBaseRemoto)) {
        const QString folder = DirectoryEditBaseRemoto->text();
        FileNameEditRotaImportaOrigem->setText(folder);
        FileNameEditImportDadosOrigem->setText(folder);
    }
    updateRemoteEnabling();
}

void TFrmImpExpRota::FileNameEditExportaDadosOrigemChange()
{
    // Any change of the route text lifts the lock set by BtnExportaDadosRotaClick.
    m_exportDataLocked = false;
    updateRemoteEnabling();
}

void TFrmImpExpRota::FileNameEditRotaExportaOrigemChange() { updateRemoteEnabling(); }
void TFrmImpExpRota::FileNameEditImportDadosOrigemChange() { updateRemoteEnabling(); }
void TFrmImpExpRota::FileNameEditRotaImportaOrigemChange() { updateRemoteEnabling(); }

// ---------------------------------------------------------------------------------------------
// Running

void TFrmImpExpRota::start(const QString &status, bool showCancel, std::function<void()> job, std::function<void()> done)
{
    // The flag rests at true between operations, so it must be lowered before the worker starts or
    // a remote walk would find itself already cancelled.
    m_cancel = false;
    m_notes.clear();
    // Held from here until the finished handler resets it, so it spans the whole life of the
    // worker.
    m_busy = std::make_unique<MainBusyScope>();
    StatusPaneExpRotaStatus->setText(status);
    StatusPaneExporRotaContaDir->clear();
    StatusPaneImpRotaContaSub->clear();
    ProgressStatusImportRota->setValue(0);
    AnimateImportaExporta->show();
    BtnCancelaImpExp->setVisible(showCancel);
    // create() only builds the thread. Assigning m_worker makes running() true, so the two
    // refreshes that follow switch the operation buttons off before the job begins.
    m_worker = QThread::create(std::move(job));
    DirectoryEditColetorChange();
    updateRemoteEnabling();
    // With this as context, the handler runs in the GUI thread although the signal comes from the
    // worker. Progress calls the worker queued earlier are delivered first, so they cannot write
    // over the panes that end() resets.
    connect(m_worker, &QThread::finished, this, [this, done = std::move(done)] {
        m_worker->deleteLater();
        // Cleared before done(), because the import's done step may call BtnApagaDadosClick, which
        // refuses to act while running() is true.
        m_worker = nullptr;
        // Released before done() as well: a done step that starts another operation creates a new
        // scope, and a later reset would drop that one.
        m_busy.reset();
        done();
        // If done() started a follow-up operation, running() is true again and these calls keep
        // the buttons off.
        DirectoryEditColetorChange();
        updateRemoteEnabling();
        emit finished();
    });
    m_worker->start();
}

void TFrmImpExpRota::end(bool hideCancel)
{
    // Expects m_notes to be filled already, as it becomes the tooltip of the state pane. The
    // progress bar is not touched and keeps its last value until the next start().
    AnimateImportaExporta->hide();
    StatusPaneDir->clear();
    StatusPaneExporRotaContaDir->clear();
    StatusPaneImpRotaContaSub->clear();
    StatusPaneExpRotaStatus->setText(tr("Pronto"));
    StatusPaneExpRotaStatus->setToolTip(m_notes);
    // Back to the resting value; start() lowers the flag again.
    m_cancel = true;
    if (hideCancel)
        BtnCancelaImpExp->hide();
}

void TFrmImpExpRota::showProgress(const QString &counter, int value, const QString &where)
{
    StatusPaneExporRotaContaDir->setText(counter);
    ProgressStatusImportRota->setValue(value);
    StatusPaneDir->setText(QDir::toNativeSeparators(where));
}

void TFrmImpExpRota::showCount(const QString &text) { StatusPaneImpRotaContaSub->setText(text); }

// Just raises the atomic flag. The worker sees it through RemoteExchange::Options::cancel, and the
// window returns to idle later, when the thread has finished.
void TFrmImpExpRota::BtnCancelaImpExpClick() { m_cancel = true; }

// ---------------------------------------------------------------------------------------------
// Collector tab

void TFrmImpExpRota::BtnExportaRotaValdrenaClick()
{
    // The conditions are tested again, since the handler can be called directly and a file or
    // folder may have vanished since the button was enabled.
    if (running() || !isDir(DirectoryEditColetor) || !isFile(FileNameEditRotaExportaValdrena))
        return;
    // Widgets may be touched in the GUI thread only, so the texts are read here and the job
    // captures the copies.
    const QString base = diretorioBase(), card = DirectoryEditColetor->text().trimmed(),
                  route = FileNameEditRotaExportaValdrena->text().trimmed();
    // Job and done own the result together. The job writes it and done reads it after the thread
    // has ended, so no lock is needed.
    auto result = std::make_shared<CollectorExchange::ExportResult>();
    QPointer<TFrmImpExpRota> self(this);
    // No cancel button is shown, because exportRoute receives no cancel flag.
    start(tr("Exportando") + QStringLiteral("..."), false,
          [=] {
              *result = CollectorExchange::exportRoute(base, card, route, [=](int p, int n, const QString &where) {
                  // The callback runs in the worker, so the pane update is queued to the window's
                  // thread. The index is zero-based: p = 0 of n = 5 shows "1 / 5" at 0 percent, p
                  // = 4 shows "5 / 5" at 100.
                  QMetaObject::invokeMethod(self, [=] {
                      if (self)
                          self->showProgress(tr("Pontos Válidos") + QStringLiteral(": %1 / %2").arg(p + 1).arg(n),
                                             percent(p, n), where);
                  }, Qt::QueuedConnection);
              });
          },
          [=, this] {
              m_notes = result->errors.join(u'\n');
              end(false);
              // One prompt at most: an incomplete export is reported first, and the names the
              // collector cannot show are mentioned only after a successful one.
              if (!result->ok)
                  Prompter::instance().warning(tr("ATENÇÃO"), tr("A rota não foi exportada por completo:") + u'\n'
                                                                  + m_notes);
              else if (!result->unwritableNames.isEmpty())
                  Prompter::instance().warning(
                      tr("ATENÇÃO"),
                      tr("Estes nomes têm caracteres que o coletor não aceita e aparecem nele com \"?\":")
                          + u'\n' + result->unwritableNames.join(u'\n'));
          });
}

void TFrmImpExpRota::BtnImportaDadosRotaValdrenaClick()
{
    if (running() || !isDir(DirectoryEditColetor) || !isFile(FileNameEditImportDadosValdrena))
        return;
    // The options are filled in the GUI thread and captured by value, so the job works on its own
    // copy of the folders.
    CollectorExchange::ImportOptions o;
    o.diretorioBase = diretorioBase();
    o.summaryFolder = summaryFolder();
    o.alarmWriter = &CollectorAlarmWriter::instance();
    const QString routeFile = FileNameEditImportDadosValdrena->text().trimmed();
    auto result = std::make_shared<CollectorExchange::ImportResult>();
    QPointer<TFrmImpExpRota> self(this);
    start(tr("Importando") + QStringLiteral("..."), false,
          [=] {
              *result = CollectorExchange::importReadings(o, routeFile, [=](int k, int n, const QString &where) {
                  QMetaObject::invokeMethod(self, [=] {
                      if (self)
                          self->showProgress(tr("Arquivo") + QStringLiteral(": %1 / %2").arg(k + 1).arg(n),
                                             percent(k, n), where);
                  }, Qt::QueuedConnection);
              });
          },
          [=, this] {
              m_notes = result->skipped.join(u'\n');
              end(false);
              // The card keeps its readings while any of them is not whole on disk (its summary
              // and its history row): the next import completes them.
              if (result->ok && !result->complete()) {
                  // The prompt lists ten entries at most. With 13 skipped it shows 10 and then "(e
                  // mais 3)", while m_notes keeps the full list for the tooltip.
                  constexpr int kShown = 10;
                  QStringList shown = result->skipped.mid(0, kShown);
                  if (result->skipped.size() > kShown)
                      shown << tr("(e mais %1)").arg(result->skipped.size() - kShown);
                  Prompter::instance().warning(
                      tr("ATENÇÃO"),
                      tr("A importação não foi concluída por completo; os dados do coletor foram mantidos. "
                         "Importe de novo quando o problema estiver resolvido.")
                          + u'\n' + shown.join(u'\n'));
                  // Leaves before the clearing below, so readings not fully imported stay on the
                  // card.
                  return;
              }
              // complete() is tested again because a result that is not ok skips the block above.
              // The clearing goes through the button's handler, so the user is still asked first.
              if (ChkBoxApagaAposImportar->isChecked() && result->complete())
                  BtnApagaDadosClick();
          });
}

void TFrmImpExpRota::BtnApagaDadosClick()
{
    const QString routeFile = FileNameEditImportDadosValdrena->text().trimmed();
    // The route file is enough here; the collector folder itself is not tested.
    if (running() || !QFileInfo(routeFile).isFile())
        return;
    using B = Prompter::Button;
    const B answer = Prompter::instance().question(
        tr("ATENÇÃO"), tr("Apagar os dados Anteriores dessa Rota no Coletor? Essa operação não pode ser desfeita."),
        {B::Yes, B::No, B::Cancel}, B::Cancel);
    // Yes and No both go on to clearReadings, with deleteReadings true or false. Cancel, or any
    // other answer, leaves the collector untouched.
    if (answer != B::Yes && answer != B::No)
        return;
    const bool deleteReadings = answer == B::Yes;
    auto result = std::make_shared<CollectorExchange::ClearResult>();
    QPointer<TFrmImpExpRota> self(this);
    start(QString(), false,
          [=] {
              *result = CollectorExchange::clearReadings(routeFile, deleteReadings, [=](int k, int n, const QString &where) {
                  QMetaObject::invokeMethod(self, [=] {
                      // This percentage counts files before the current one: k = 3 of n = 4 gives
                      // 75, where percent() would give 100. The max keeps n = 0 from dividing by
                      // zero.
                      if (self)
                          self->showProgress(tr("Arquivo") + QStringLiteral(": %1 / %2").arg(k + 1).arg(n),
                                             int(qint64(k) * 100 / std::max(1, n)), where);
                  }, Qt::QueuedConnection);
              });
          },
          [=, this] {
              m_notes = result->errors.join(u'\n');
              end(false);
              if (!result->errors.isEmpty())
                  Prompter::instance().warning(tr("ATENÇÃO"), m_notes);
          });
}

// ---------------------------------------------------------------------------------------------
// Remote base-folder tab

void TFrmImpExpRota::BtnExportaDadosRotaClick()
{
    // Asking the button rather than the edits makes a direct call respect m_exportDataLocked too.
    if (running() || !BtnExportaDadosRota->isEnabled())
        return;
    const QString route = FileNameEditExportaDadosOrigem->text().trimmed();
    const bool clean = ChkBoxLimparAposExportar->isChecked();
    const SettingsStore *store = SettingsStore::instance();
    const QString backup = store ? store->values().diretorioBackup : QString();
    // Set before the operation starts, so the refresh at its end leaves this button off. The same
    // route can be exported again only after its edit changes.
    m_exportDataLocked = true;
    runRemote(RemoteExchange::Operation::ExportData, route, [=](RemoteExchange::Options &o) {
        o.cleanAfterExport = clean;
        o.backupFolder = backup;
    });
}

void TFrmImpExpRota::BtnExportaRotaClick()
{
    if (running() || !BtnExportaRota->isEnabled())
        return;
    // The empty braces make an empty std::function, which runRemote skips: a structure transfer
    // needs no extra options.
    runRemote(RemoteExchange::Operation::ExportStructure, FileNameEditRotaExportaOrigem->text().trimmed(), {});
}

void TFrmImpExpRota::BtnImportaDadosRotaClick()
{
    if (running() || !isFile(FileNameEditImportDadosOrigem))
        return;
    const QString summary = summaryFolder();
    runRemote(RemoteExchange::Operation::ImportData, FileNameEditImportDadosOrigem->text().trimmed(),
              [summary](RemoteExchange::Options &o) { o.summaryFolder = summary; });
}

void TFrmImpExpRota::BtnImportaRotaClick()
{
    if (running() || !isFile(FileNameEditRotaImportaOrigem))
        return;
    runRemote(RemoteExchange::Operation::ImportStructure, FileNameEditRotaImportaOrigem->text().trimmed(), {});
}

void TFrmImpExpRota::runRemote(RemoteExchange::Operation op, const QString &route,
                               const std::function<void(RemoteExchange::Options &)> &setup)
{
    // Nothing happens unless the route file and the remote base folder exist.
    if (!QFileInfo(route).isFile() || !isDir(DirectoryEditBaseRemoto))
        return;
    RemoteExchange::Options o;
    o.operation = op;
    o.localBase = diretorioBase();
    o.remoteBase = DirectoryEditBaseRemoto->text().trimmed();
    o.routeFile = route;
    // The job holds a pointer to this member and not a copy, so a click on the cancel button
    // reaches it while it runs. The destructor waits for the thread for the same reason.
    o.cancel = &m_cancel;
    // Called at once in the GUI thread, before the job copies the options, so the operation's own
    // settings are in that copy.
    if (setup)
        setup(o);
    const bool data = op == RemoteExchange::Operation::ExportData || op == RemoteExchange::Operation::ImportData;
    const bool exporting = op == RemoteExchange::Operation::ExportData || op == RemoteExchange::Operation::ExportStructure;
    QPointer<TFrmImpExpRota> self(this);
    o.onPoint = [=](int p, int n, const QString &where) {
        QMetaObject::invokeMethod(self, [=] {
            if (self)
                self->showProgress(tr("Pastas") + QStringLiteral(": %1 / %2").arg(p + 1).arg(n), percent(p, n), where);
        }, Qt::QueuedConnection);
    };
    // Feeds a pane of its own, so the count of copied files and the folder counter do not
    // overwrite each other.
    o.onCopy = [=](int count) {
        QMetaObject::invokeMethod(self, [=] {
            if (self)
                self->showCount(tr("Arquivos") + QStringLiteral(": %1").arg(count));
        }, Qt::QueuedConnection);
    };
    auto result = std::make_shared<RemoteExchange::Result>();
    // The job captures the options by value, callbacks included, so they outlive this method.
    start((exporting ? tr("Exportando") : tr("Importando")) + QStringLiteral("..."), true,
          [=] { *result = RemoteExchange::run(o); },
          [=, this] {
              // The notes join all three lists for the tooltip, while the prompt further down
              // leaves out result->failures.
              QStringList notes = result->refused;
              notes += result->failures;
              notes += result->notCleaned;
              m_notes = notes.join(u'\n');
              end(data);
              QStringList warnings;
              if (!result->refused.isEmpty())
                  warnings << result->refused.join(u'\n');
              if (!result->summaryRefusal.isEmpty())
                  warnings << result->summaryRefusal;
              if (!result->notCleaned.isEmpty())
                  warnings << tr("Estas pastas não foram limpas porque a exportação não foi completa:") + u'\n'
                                  + result->notCleaned.join(u'\n');
              // A run that is not ok shows its refusal alone. Otherwise the collected warnings go
              // into a single prompt, separated by blank lines.
              if (!result->ok)
                  Prompter::instance().warning(tr("ATENÇÃO"), result->refusal);
              else if (!warnings.isEmpty())
                  Prompter::instance().warning(tr("ATENÇÃO"), warnings.join(QStringLiteral("\n\n")));
          });
}
