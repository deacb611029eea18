/*
 * Ties the data folder tree to the main window: selecting, renaming, copying and deleting folders,
 * and renaming or copying configurations. A selection sets the current folder and loads its
 * machine register. A rename passes from the tree through a short timer, which first moves the
 * references held in memory and then starts a worker thread that corrects the files; the thread's
 * end handler updates the open windows and reports what failed. Folders under such work stand in
 * m_busyFolders, which the rename and delete handlers consult before they touch anything.
 */
#include "shell/ui/MainFolderTools.h"

#include "shell/ui/TFormMain.h"

#include "balancing/ui/TFrmRelatorioBal.h"
#include "channels/core/config/ConfigController.h"
#include "common/core/StoredPath.h"
#include "common/iface/SettingsStore.h"
#include "files/core/alarmstate/SummaryFolder.h"
#include "files/core/datatree/ConfigTools.h"
#include "files/core/datatree/DataFolders.h"
#include "files/core/datatree/FolderWalks.h"
#include "files/ui/DataTreePanel.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "routes/ui/TfrmAgendador.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/FolderReferences.h"
#include "shell/core/MainModel.h"
#include "shell/core/link/WorkerThreads.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>

#include <memory>

namespace {

// Gives paths one spelling so that they can be compared as text: cleanPath drops a trailing slash
// and resolves "..", so "/data/A/" and "/data/B/../A" both become "/data/A".
QString clean(const QString &p)
{
    return QDir::cleanPath(StoredPath::fromStored(p));
}

QString withSlash(const QString &p)
{
    const QString c = clean(p);
    // cleanPath leaves the slash only on a root such as "/", which must not get a second one.
    return c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/');
}

// path with the prefix folder from replaced by to, when it lies inside from.
QString rebased(const QString &path, const QString &from, const QString &to)
{
    if (path.isEmpty() || !DataFolders::isInside(path, from))
        return path;
    // With from "/data/A" and to "/data/B", "/data/A/x.CFG9" loses its first 7 characters and
    // becomes "/data/B/x.CFG9". All three are cleaned first: a trailing slash left in from would
    // move the cut by one.
    return clean(to) + clean(path).mid(clean(from).size());
}

} // namespace

// The dock (with the tree inside it) and the button belong to the main window, the timer to this
// object. The button's checked state leads and the dock follows it; the connections below keep the
// two together.
MainFolderTools::MainFolderTools(TFormMain &main, MainModel *model, QToolBar *toolBar, QMenu *filesMenu)
    : QObject(&main), m(main), m_model(model)
{
    m_dataTree = new DataTreePanel(&m);
    auto *dock = new QDockWidget(&m);
    dock->setObjectName(QStringLiteral("DockDirBase"));
    dock->setWidget(m_dataTree);
    // Closable only: the dock can be neither moved nor floated. When its own close button is used,
    // the visibilityChanged handler releases the tool button.
    dock->setFeatures(QDockWidget::DockWidgetClosable);
    m.addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->hide();
    m_dataTreeDock = dock;

    ControlDropDownDirBase = new QToolButton(&m);
    ControlDropDownDirBase->setObjectName(QStringLiteral("ControlDropDownDirBase"));
    ControlDropDownDirBase->setCheckable(true);
    ControlDropDownDirBase->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // value(0) is null on an empty tool bar, and insertWidget then appends, so the button comes
    // first either way.
    toolBar->insertWidget(toolBar->actions().value(0), ControlDropDownDirBase);
    connect(ControlDropDownDirBase, &QToolButton::toggled, this, [this](bool down) {
        m_dataTreeDock->setVisible(down);
        if (down)
            m_dataTree->tree()->setFocus();
        else
            m.configuration().ControlDropDownDirBaseBeforeDropUp();
    });
    // The signal also comes with false when the dock is merely behind another tab, so isVisible()
    // is asked too. Releasing the button runs the toggled handler, just as if the user had
    // released it.
    connect(dock, &QDockWidget::visibilityChanged, this, [this](bool shown) {
        if (!shown && ControlDropDownDirBase->isChecked() && !m_dataTreeDock->isVisible())
            ControlDropDownDirBase->setChecked(false);
    });

    // The work after a rename starts from the event loop, 100 ms after the tree's signal, and not
    // inside that signal.
    TimerRenomeia = new QTimer(this);
    TimerRenomeia->setObjectName(QStringLiteral("TimerRenomeia"));
    TimerRenomeia->setSingleShot(true);
    TimerRenomeia->setInterval(100);
    connect(TimerRenomeia, &QTimer::timeout, this, &MainFolderTools::TimerRenomeiaTimer);

    DataTreePanel *t = m_dataTree;
    connect(t, &DataTreePanel::folderSelected, this, &MainFolderTools::TreeDirDadosChange);
    connect(t, &DataTreePanel::folderRenamed, this, &MainFolderTools::TreeDirDadosEdited);
    connect(t, &DataTreePanel::configurationChosen, this, [this](const QString &path) {
        if (!m.configuration().openFromPicker(path))
            return;
        // Closed by the open itself: the warning about a folder that already holds a
        // configuration is for a person closing the drop-down, not for this.
        const QSignalBlocker block(ControlDropDownDirBase);
        ControlDropDownDirBase->setChecked(false);
        // The blocked button does not run its toggled handler, so the dock has to be hidden here.
        m_dataTreeDock->hide();
    });
    connect(t->MenuNovaPastaArquivos, &QAction::triggered, this, &MainFolderTools::MenuNovaPastaArquivosClick);
    connect(t->MenuApagarPasta, &QAction::triggered, this, &MainFolderTools::MenuApagarPastaClick);
    connect(t->MenuAtualizarArquivos, &QAction::triggered, this, &MainFolderTools::MenuAtualizarArquivosClick);
    connect(t->MenuRenomearArquivos, &QAction::triggered, this, &MainFolderTools::MenuRenomearArquivosClick);
    connect(t->MenuCopiaPasta, &QAction::triggered, this, &MainFolderTools::MenuCopiaPastaClick);
    connect(t->MenuRenomeiaConfig, &QAction::triggered, this, &MainFolderTools::MenuRenomeiaConfigClick);
    connect(t->MenuCopiaConfig, &QAction::triggered, this, &MainFolderTools::MenuCopiaConfigClick);
    // The configuration tools are in "&Arquivos" too.
    filesMenu->addSeparator();
    // These are the same QAction objects as in the tree's menu, so text, enabled state and handler
    // are shared.
    filesMenu->addAction(t->MenuRenomeiaConfig);
    filesMenu->addAction(t->MenuCopiaConfig);

    // The register window is looked up at each call, because it may not exist yet or may be gone.
    // Without one the answer is false, which settleRegister treats as a failed save.
    m.cadastroSaver = [] { return FrmCadMaquina && FrmCadMaquina->saveAll(); };
    retranslateDataTree();
}

MainFolderTools::~MainFolderTools() = default;

// Hiding the dock while the window is torn down would still emit visibilityChanged, whose handler
// uses the button. After this call the dock, the button and the panel reach this object no more;
// the menu actions and the timer keep their connections.
void MainFolderTools::disconnectAll()
{
    if (m_dataTreeDock)
        m_dataTreeDock->disconnect(this);
    if (ControlDropDownDirBase)
        ControlDropDownDirBase->disconnect(this);
    if (m_dataTree)
        m_dataTree->disconnect(this);
}

void MainFolderTools::retranslateDataTree()
{
    if (!ControlDropDownDirBase)
        return;
    if (m_dataTreeDock)
        m_dataTreeDock->setWindowTitle(tr("Diretório Base"));
    // The button shows the selected folder relative to the base, which is why TreeDirDadosChange
    // calls this too and not only a change of language.
    const QString rel = m_dataTree ? StoredPath::relativeTo(m_model->DiretorioBase, m_dataTree->selectedFolder())
                                   : QString();
    ControlDropDownDirBase->setText(rel.isEmpty() ? tr("Diretório Base") : rel);
    ControlDropDownDirBase->setToolTip(tr("Diretório Base"));
}

void MainFolderTools::showDataTree()
{
    if (!ControlDropDownDirBase)
        return;
    // setChecked emits toggled only on a change. If the button is down already its handler does
    // not run, so visibility and focus are set here as well.
    ControlDropDownDirBase->setChecked(true);
    m_dataTreeDock->setVisible(true);
    m_dataTree->tree()->setFocus();
}

// The register window's signals reach the main window once it exists.
static void hookRegister(MainFolderTools *m, MainModel *model)
{
    // Keeps one window from being connected twice, which would run each handler twice. The
    // QPointer turns null when that window is destroyed, so a new register window is hooked again
    // on the next call.
    static QPointer<TFrmCadMaquina> hooked;
    if (!FrmCadMaquina || hooked == FrmCadMaquina)
        return;
    hooked = FrmCadMaquina;
    QObject::connect(FrmCadMaquina, &TFrmCadMaquina::changedState, m,
                     [model](bool changed) { model->CadastroAlterado = changed; });
    QObject::connect(FrmCadMaquina, &TFrmCadMaquina::saved, m, &MainFolderTools::registerSaved);
    MachineHistory::setInstance(FrmCadMaquina);
    // Without this, MachineHistory would go on pointing at a destroyed window.
    QObject::connect(FrmCadMaquina, &QObject::destroyed, m, [] { MachineHistory::setInstance(nullptr); });
}

// True means the caller may go on: no register window, nothing unsaved, saved just now, or the
// user answered No. In that last case the edits are still in the window and it is the caller's
// next step that drops them. False means Cancel or a failed save, and the caller must stop.
bool MainFolderTools::settleRegister()
{
    hookRegister(this, m_model);
    if (!FrmCadMaquina || !FrmCadMaquina->unsaved())
        return true;
    using B = Prompter::Button;
    const B b = Prompter::instance().question(tr("Confirmação"),
                                              tr("O Cadastro da Máquina foi alterado.") + QLatin1Char('\n')
                                                  + tr("Salvar as Alterações?"),
                                              {B::Yes, B::No, B::Cancel}, B::Cancel);
    if (b == B::Cancel || b == B::Abort)
        return false;
    // A saver that was never set counts as a failed save; calling an empty std::function would
    // throw.
    if (b == B::Yes && !(m.cadastroSaver && m.cadastroSaver())) {
        m.My_Message(tr("O Cadastro da Máquina não foi salvo."));
        return false;
    }
    return true;
}

void MainFolderTools::TreeDirDadosChange(const QString &folder)
{
    hookRegister(this, m_model);
    const QString base = clean(m_model->DiretorioBase);
    // No folder and the base folder are treated alike: neither can be deleted, renamed or copied
    // from the menu.
    const bool isBase = folder.isEmpty() || clean(folder) == base;
    DataTreePanel *t = m_dataTree;
    t->MenuApagarPasta->setEnabled(!isBase);
    t->MenuRenomearArquivos->setEnabled(!isBase);
    t->MenuCopiaPasta->setEnabled(!isBase && !ThreadCopiaConfig);
    retranslateDataTree();
    if (folder.isEmpty())
        return;
    m.setPastaSelecionada(clean(folder));

    // A changed register of the previous machine is saved first, when the user wants it; data
    // typed before any machine folder was chosen goes to the new folder's register when that
    // does not exist yet. Otherwise nothing typed is dropped without the user's word: on Cancel
    // (or a failed save) the window keeps it.
    bool keepRegister = false;
    const bool machineFolder = DataFolders::isMachineFolder(folder);
    // Runs before the register's path is built and tested, so that both steps see the files as
    // renameLegacy leaves them.
    if (machineFolder)
        DataFolders::renameLegacy(folder);
    const QString target = machineFolder ? DataFolders::registerPath(folder) : QString();
    // Only edits that belong to another register matter here. If that register has a name,
    // settleRegister asks. If it has none and the new folder has no register file yet, nothing is
    // asked and the typed data goes on to that folder. If it has none and the target is empty or
    // already exists, the user must agree to discard.
    if (FrmCadMaquina && FrmCadMaquina->unsaved() && clean(FrmCadMaquina->nomeCadastro()) != clean(target)) {
        using B = Prompter::Button;
        if (!FrmCadMaquina->nomeCadastro().isEmpty())
            keepRegister = !settleRegister();
        else if (target.isEmpty() || QFileInfo::exists(target))
            keepRegister = Prompter::instance().question(
                               tr("Confirmação"),
                               tr("Os dados digitados no Cadastro da Máquina não têm pasta de máquina e não foram salvos.")
                                   + QLatin1Char('\n') + tr("Descartar os dados digitados?"),
                               {B::Yes, B::No}, B::No)
                           != B::Yes;
    }

    if (!machineFolder) {
        NomeCadastro.clear();
    } else {
        NomeCadastro = DataFolders::registerPath(folder);
        NomeInspec = DataFolders::inspectionPath(folder);
    }
    // When the user's edits are kept, the window stays on the old register while NomeCadastro
    // already names the new folder's one; the two may differ from here on.
    if (FrmCadMaquina && !keepRegister && FrmCadMaquina->nomeCadastro() != NomeCadastro)
        FrmCadMaquina->Abre_Cadastro(NomeCadastro, m_model->DiretorioBase);
    // Read after the possible load, so that the flag matches what the window now holds.
    m_model->CadastroAlterado = FrmCadMaquina && FrmCadMaquina->unsaved();
}

void MainFolderTools::TreeDirDadosEdited(const QString &oldPath, const QString &newPath)
{
    ControlDropDownDirBase->setText(QFileInfo(newPath).fileName());
    // An edit that ends with the same name changes nothing on disk, so no update is started.
    if (clean(oldPath) == clean(newPath))
        return;
    m_renomeadaDe = clean(oldPath);
    m_pastaRenomeada = clean(newPath);
    TimerRenomeia->start();
}

void MainFolderTools::TimerRenomeiaTimer()
{
    TimerRenomeia->stop();
    const QString from = m_renomeadaDe;
    const QString to = m_pastaRenomeada;
    // The pair is taken and cleared before the work starts, so that a rename reported meanwhile is
    // not wiped at the end.
    m_renomeadaDe.clear();
    m_pastaRenomeada.clear();
    if (to.isEmpty() || !QFileInfo(to).isDir())
        return;
    // What pointed into the old folder points into the new one: the files named after the
    // folder, the summary folder's copies, the open configuration and the loaded register.
    DataFolders::renameAfterFolder(to, QFileInfo(from).fileName());
    DataFolders::followInSummary(m_model->DiretorioBase, m_model->diretorioBaseAlarmes(), from, to);
    if (!m_model->NomeConfig.isEmpty() && DataFolders::isInside(m_model->NomeConfig, from)) {
        m_model->setNomeConfig(rebased(m_model->NomeConfig, from, to));
        m.configuration().NomeArquivoAlarmes = rebased(m.configuration().NomeArquivoAlarmes, from, to);
    }
    if (FrmCadMaquina && DataFolders::isInside(FrmCadMaquina->nomeCadastro(), from)) {
        // The loaded register goes on under its new name, unsaved edits included.
        const QString old = FrmCadMaquina->nomeCadastro();
        // A register lying directly in the renamed folder takes the name registerPath gives for
        // the new folder, since files named after the folder were renamed above. One deeper down
        // changes only its prefix: below "/data/A/C" it moves to "/data/B/C" and keeps its file
        // name.
        const QString now = clean(QFileInfo(old).absolutePath()) == clean(from) ? DataFolders::registerPath(to)
                                                                               : rebased(old, from, to);
        FrmCadMaquina->rebase(now, m_model->DiretorioBase);
    }
    followInSettings(from, to);
    m_dataTree->selectFolder(to);
    // Comes last: what is held in memory already names the new folder when the worker starts on
    // the files. Passing the old path makes it follow routes, schedules and the like too.
    startFixup(to, {}, from);
}

// The folders the settings remember, and the windows that hold one, follow a renamed folder:
// nothing goes on naming (or re-creating) the old one.
void MainFolderTools::followInSettings(const QString &from, const QString &to)
{
    const auto follow = [&](QString &path) {
        // The optional is empty when the path does not lie in the renamed folder; such a path
        // stays exactly as it was.
        if (const auto moved = FolderReferences::rebaseAbsolute(path, from, to))
            path = *moved;
    };
    if (SettingsStore *store = SettingsStore::instance()) {
        // The route-transfer window's edits are what the settings writer takes at exit.
        if (FrmImpExpRota)
            FrmImpExpRota->storeSettings();
        SettingsValues &v = store->values();
        for (QString *p : {&v.rotaImportaOrigem, &v.importaDadosOrigem, &v.dirBaseRemoto, &v.dirColetor,
                           &v.dirIniFotos, &v.dirIniDocs, &v.balDirRel, &v.balDirDados, &v.figuraGrafico})
            follow(*p);
        // Store, follow, load: the window's edits went into the store first, so this load does not
        // lose them, and without it the window would later write the old paths back.
        if (FrmImpExpRota)
            FrmImpExpRota->loadSettings();
    }
    // Recent files and the scheduler's table are kept in stored form, relative to the base, so
    // they are matched against relative names and not against absolute ones.
    const QString oldRel = StoredPath::relativeTo(m_model->DiretorioBase, from);
    const QString newRel = StoredPath::relativeTo(m_model->DiretorioBase, to);
    const auto followStored = [&](QString &stored) {
        if (const auto moved = FolderReferences::rebaseStored(stored, oldRel, newRel))
            stored = *moved;
    };
    if (SettingsStore *store = SettingsStore::instance())
        followStored(store->values().agendadorArquivo);
    // What the settings writer takes from the windows at exit.
    for (QString &recent : m.configuration().ListaMenuArquivos)
        followStored(recent);
    m.rebuildRecentMenu(m.configuration().ListaMenuArquivos);
    for (QString *p : {&m_model->NomeArquivoRota, &m_model->DirIniFotos, &m_model->DirIniDocs, &m_model->EnderFigura})
        follow(*p);
    if (FrmRelatorioBal)
        FrmRelatorioBal->followRenamedFolder(from, to);
    if (frmAgendador) {
        QString table = frmAgendador->NomedaTabela();
        follow(table);
        frmAgendador->setNomedaTabela(table);
    }
}

// The open route and the scheduler's table follow the files the fix-up rewrote.
void MainFolderTools::followInWindows(const QString &from, const QString &to, const QStringList &rewritten)
{
    const auto wasRewritten = [&](const QString &path) {
        for (const QString &r : rewritten)
            if (clean(r) == clean(path))
                return true;
        return false;
    };
    if (frmRotas && frmRotas->runner().isOpen()) {
        QString route = frmRotas->runner().routePath();
        const auto moved = FolderReferences::rebaseAbsolute(route, from, to);
        // A route is opened again when its own file moved and also when it stayed in place but was
        // rewritten, because the open copy still holds the old references.
        if (moved || wasRewritten(route))
            frmRotas->AbreRota(moved.value_or(route));
    }
    if (frmAgendador) {
        const QString oldRel = StoredPath::relativeTo(m_model->DiretorioBase, from);
        const QString newRel = StoredPath::relativeTo(m_model->DiretorioBase, to);
        ScheduleModel &model = frmAgendador->model();
        // Noted before the loop, as changing rows may mark the table unsaved. The mark is taken
        // back only if the table has no file or its file was rewritten too; otherwise the file
        // still holds the old names and the table has to stay unsaved.
        const bool saved = model.salvou();
        for (int i = 0; i < int(model.rows().size()); ++i) {
            const ScheduleRow &row = model.rows()[std::size_t(i)];
            if (const auto moved = FolderReferences::rebaseStored(row.arquivo, oldRel, newRel))
                model.setRowFile(i, *moved, row.estimado);
        }
        // The file was rewritten the same way: the table shows what it holds.
        if (saved && (frmAgendador->NomedaTabela().isEmpty() || wasRewritten(frmAgendador->NomedaTabela())))
            model.setSalvou(true);
    }
}

// Corrects the references below a folder in a worker thread. A non-empty renamedFrom means the
// folder itself was renamed: routes, schedules and open windows then follow as well. After a
// renamed configuration it is empty and only fixReferences runs.
void MainFolderTools::startFixup(const QString &folder, const QHash<QString, QString> &renamedConfigs,
                           const QString &renamedFrom)
{
    FolderWalks::FixupOptions o;
    o.diretorioBase = m_model->DiretorioBase;
    o.renamedConfigs = renamedConfigs;
    QPointer<DataTreePanel> panel = m_dataTree;
    // The walk reports from its own thread. The queued call carries the text to the panel's
    // thread, where the panel is tested again because it may be gone by then.
    o.progress = [panel](const QString &rel) {
        if (panel)
            QMetaObject::invokeMethod(panel, [panel, rel] {
                if (panel)
                    panel->setProgressCaption(rel);
            }, Qt::QueuedConnection);
    };
    const QString f = clean(folder);
    // Each fix-up adds its own entry and its end removes just one. With two fix-ups pending for a
    // folder, the folder stays busy until the second has ended.
    m_busyFolders << f;
    QThread *previous = ThreadRenomeia;
    // The report is written by the walk and read in the GUI thread after it (the thread's end
    // is queued to this window only once the walk has returned).
    auto report = std::make_shared<FolderWalks::FixupReport>();
    auto rewritten = std::make_shared<QStringList>();
    // Gathered here and captured by value, so the worker never reads the model or the settings
    // store while the window changes them.
    FolderReferences::Places places;
    places.diretorioBase = m_model->DiretorioBase;
    places.summaryFolder = m_model->diretorioBaseAlarmes();
    if (SettingsStore *store = SettingsStore::instance())
        places.collectorFolder = store->values().dirColetor;
    // In the worker, fixReferences comes first because its result replaces the whole report; the
    // later step is handed that same report and would otherwise lose what it put there.
    auto *thread = new TThreadRenomeia(
        f,
        [o, report, rewritten, places, renamedFrom](const QString &path) {
            *report = FolderWalks::fixReferences(path, o);
            // Routes, route logs, schedules, alarm-state files and the collector's card name
            // the folder too.
            if (!renamedFrom.isEmpty())
                *rewritten = FolderReferences::follow(places, renamedFrom, path, report.get());
        },
        this,
        [this, f, report, rewritten, renamedConfigs, renamedFrom] {
            // The folder is released before anything is shown, since fixupFinished may open a
            // question and start another fix-up that makes its own entry.
            m_busyFolders.removeOne(f);
            if (m_dataTree)
                m_dataTree->setProgressCaption(QString());
            if (!renamedFrom.isEmpty())
                followInWindows(renamedFrom, f, *rewritten);
            fixupFinished(f, renamedConfigs, *report, renamedFrom);
        },
        previous);
    thread->setParent(this);
    // Deleting a QThread that still runs aborts the program, so an unfinished one is left as a
    // child of this object.
    if (previous && previous->isFinished())
        delete previous;
    ThreadRenomeia = thread;
}

// A fix-up that could not write some files leaves them naming the old folder: they no longer
// find their configuration. One message lists them (with how many files could not be read, which
// are not ours to rewrite) and offers to run the fix-up again, once the cause (usually a full
// disk) is gone; files already right are left alone by the second run.
void MainFolderTools::fixupFinished(const QString &folder, const QHash<QString, QString> &renamedConfigs,
                              const FolderWalks::FixupReport &report, const QString &renamedFrom)
{
    const QString problems = FolderWalks::fixupProblems(report, m_model->DiretorioBase);
    if (problems.isEmpty())
        return;
    // No write failed, so running again is not offered and a notice is enough.
    if (report.unwritten.isEmpty()) {
        m.showNotice(problems);
        return;
    }
    const QString text = tr("A atualização das referências da pasta %1 não terminou.")
                             .arg(QDir::toNativeSeparators(folder))
                         + QStringLiteral("\n\n") + problems + QStringLiteral("\n\n")
                         + tr("Libere espaço no disco e escolha Sim para refazer a atualização agora.");
    // The second run gets the same arguments and ends here again, so the question returns for as
    // long as files stay unwritten.
    if (Prompter::instance().question(tr("ATENÇÃO"), text) == Prompter::Button::Yes)
        startFixup(folder, renamedConfigs, renamedFrom);
}

// Looks both ways. With "/data/A" busy, "/data/A/C" is busy because its files may be rewritten,
// and "/data" is too because moving it would move A; "/data/B" is free.
bool MainFolderTools::folderBusy(const QString &folder) const
{
    if (folder.isEmpty())
        return false;
    for (const QString &b : m_busyFolders)
        if (DataFolders::isInside(folder, b) || DataFolders::isInside(b, folder))
            return true;
    return false;
}

// True means refused, with the message already shown. Either folder is enough: the selected one or
// the one holding the open configuration.
bool MainFolderTools::refuseBusyFolder()
{
    const QString config = m_model->NomeConfig.isEmpty() ? QString() : QFileInfo(m_model->NomeConfig).absolutePath();
    if (!folderBusy(m.pastaSelecionada()) && !folderBusy(config))
        return false;
    m.My_Message(tr("A pasta está sendo atualizada. Aguarde o fim da atualização e tente novamente."));
    return true;
}

void MainFolderTools::waitFolderWalks()
{
    FolderWalkThread::waitFinished(ThreadRenomeia);
    FolderWalkThread::waitFinished(ThreadCopiaConfig);
}

void MainFolderTools::registerSaved(const QString &registerPath)
{
    // The register itself is saved by now. If the copy to the summary folder fails, the reason is
    // only added in brackets to the notice.
    const SummaryFolder::RegisterCopy c =
        SummaryFolder::copyRegister(m_model->DiretorioBase, m_model->diretorioBaseAlarmes(), registerPath);
    m.showNotice(tr("Cadastro salvo: %1").arg(QDir::toNativeSeparators(registerPath))
               + (c.error.isEmpty() ? QString() : QStringLiteral(" (") + c.error + QLatin1Char(')')));
}

void MainFolderTools::MenuNovaPastaArquivosClick()
{
    if (!m_dataTree->newFolder(tr("Nova Pasta"))) {
        m.My_Message(tr("Diretório não encontrado.") + QLatin1Char('\n') + tr("Verifique se a pasta foi Apagada, Renomeada ou Movida.")
                   + QLatin1Char('\n') + tr("Verifique o diretório base em Preferências"));
        m_dataTree->setRoot(QString());
    }
}

void MainFolderTools::MenuApagarPastaClick()
{
    const QString p = m_dataTree->selectedFolder();
    const QString base = clean(m_model->DiretorioBase);
    if (p.isEmpty() || clean(p) == base) {
        m.My_Message(tr("Não pode Remover Diretorio Princial"));
        return;
    }
    using B = Prompter::Button;
    if (Prompter::instance().question(tr("Confirmação"), tr("Apagar Pasta") + QLatin1Char(' ') + withSlash(p),
                                      {B::Yes, B::No}, B::No) != B::Yes)
        return;
    // Asked after the confirmation, because a walk may have begun or ended while the box was open.
    if (folderBusy(p)) {
        m.My_Message(tr("A pasta está sendo atualizada. Aguarde o fim da atualização e tente novamente."));
        return;
    }
    // Edits in a register below this folder would go with it, so they are settled first; Cancel or
    // a failed save leaves the folder alone.
    if (FrmCadMaquina && DataFolders::isInside(FrmCadMaquina->nomeCadastro(), p)) {
        if (!settleRegister())
            return;
    }
    const QString backup = SettingsStore::instance() ? SettingsStore::instance()->values().diretorioBackup : QString();
    switch (DataFolders::deleteFolder(base, backup, p)) {
    case DataFolders::DeleteOutcome::Deleted:
        // An empty new path stands for a folder that is gone, not moved.
        DataFolders::followInSummary(base, m_model->diretorioBaseAlarmes(), p, QString());
        // Unloads the register, so that the window no longer names a file inside the deleted
        // folder.
        if (FrmCadMaquina && DataFolders::isInside(FrmCadMaquina->nomeCadastro(), p))
            FrmCadMaquina->Abre_Cadastro(QString());
        m_dataTree->selectFolder(QFileInfo(p).absolutePath());
        break;
    case DataFolders::DeleteOutcome::BackupFailed:
        m.My_Message(tr("A pasta não pôde ser movida para o diretório de backup:") + QLatin1Char('\n')
                   + DataFolders::backupTarget(base, backup, p) + QLatin1Char('\n') + tr("Nada foi apagado."));
        break;
    case DataFolders::DeleteOutcome::TrashFailed:
        m.My_Message(tr("A pasta não pôde ser enviada para a lixeira.") + QLatin1Char('\n') + tr("Nada foi apagado."));
        break;
    case DataFolders::DeleteOutcome::Missing:
    case DataFolders::DeleteOutcome::BaseFolder:
        // The folder was already gone or is the base: nothing was removed, and the tree just shows
        // the disk again.
        m_dataTree->refresh();
        break;
    }
}

void MainFolderTools::MenuAtualizarArquivosClick()
{
    m_dataTree->refresh();
}

void MainFolderTools::MenuRenomearArquivosClick()
{
    const QString p = m_dataTree->selectedFolder();
    if (p.isEmpty() || clean(p) == clean(m_model->DiretorioBase))
        return;
    if (folderBusy(p)) {
        m.My_Message(tr("A pasta está sendo atualizada. Aguarde o fim da atualização e tente novamente."));
        return;
    }
    if (FrmCadMaquina && DataFolders::isInside(FrmCadMaquina->nomeCadastro(), p) && !settleRegister())
        return;
    // Only opens the name for editing. The rename comes back through folderRenamed to
    // TreeDirDadosEdited, and the timer does the rest.
    m_dataTree->editSelected();
}

void MainFolderTools::MenuCopiaPastaClick()
{
    const QString p = m_dataTree->selectedFolder();
    // One copy at a time: the thread pointer is set until the copy's end handler clears it.
    if (p.isEmpty() || clean(p) == clean(m_model->DiretorioBase) || ThreadCopiaConfig)
        return;
    const QString src = clean(p);
    const QString dst = FolderWalks::copyTarget(src);
    // The target is made before the thread starts, so a failure is told at once and no thread has
    // to be undone.
    if (!QDir().mkpath(dst)) {
        m.My_Message(tr("Não foi possível criar a pasta %1").arg(dst));
        return;
    }
    QPointer<DataTreePanel> panel = m_dataTree;
    auto *thread = new TThreadCopiaConfig(
        src,
        [dst](const QString &path) { FolderWalks::copyConfigurations(path, dst); }, this,
        [this, src, dst] {
            m_dataTree->MenuCopiaPasta->setEnabled(false);
            DirConfigOrigem = withSlash(src);
            DirConfigDestino = withSlash(dst);
            // The source is read throughout: it is neither moved nor written meanwhile.
            m_busyFolders << src << dst;
        },
        [this, src, dst] {
            m_busyFolders.removeOne(src);
            m_busyFolders.removeOne(dst);
            DirConfigOrigem.clear();
            DirConfigDestino.clear();
            if (QThread *t = ThreadCopiaConfig) {
                // Cleared first, because TreeDirDadosChange and the next copy take a set pointer
                // for a running copy. The object goes by deleteLater, since this handler is run on
                // that thread object's behalf.
                ThreadCopiaConfig = nullptr;
                t->deleteLater();
            }
            // The selection may have changed during the copy, so the action is enabled for the
            // folder selected now and stays off for the base or for none.
            const QString sel = m_dataTree->selectedFolder();
            m_dataTree->MenuCopiaPasta->setEnabled(!sel.isEmpty() && clean(sel) != clean(m_model->DiretorioBase));
        });
    thread->setParent(this);
    ThreadCopiaConfig = thread;
}

void MainFolderTools::MenuRenomeiaConfigClick()
{
    Prompter &p = Prompter::instance();
    const QString path = p.openFileName(tr("Renomeia Configuração"), m_dataTree->selectedFolder(), ConfigController::filter());
    if (path.isEmpty())
        return;
    const QFileInfo fi(path);
    const QString folder = fi.absolutePath();
    const QString o = ConfigTools::cleanName(fi.fileName());
    const std::optional<QString> typed = p.text(tr("Novo Nome"), tr("Nome"), o);
    if (!typed)
        return;
    const QString r = ConfigTools::cleanName(*typed);
    if (r.isEmpty())
        return;
    // Tested after the dialogs, which may have been open long enough for a walk to start in this
    // folder.
    if (folderBusy(folder)) {
        m.My_Message(tr("A pasta está sendo atualizada. Aguarde o fim da atualização e tente novamente."));
        return;
    }
    // The new name is checked before anything is asked or changed.
    if (r.compare(o, Qt::CaseInsensitive) != 0 && QFileInfo::exists(folder + QLatin1Char('/') + r + QStringLiteral(".CFG9"))) {
        // Not reached when only upper and lower case differ ("pump" to "Pump"): where the file
        // system ignores case, the file found would be the configuration itself.
        m.My_Message(tr("Já existe uma configuração com o nome %1.").arg(r));
        return;
    }
    QString error;
    const QStringList names = ConfigTools::channelNames(path, &error);
    if (!error.isEmpty()) {
        m.My_Message(error);
        return;
    }
    // One answer per channel, in the order of names. A cancelled box gives an empty text and not a
    // missing entry, so the later answers keep their places.
    QStringList answers;
    for (const QString &n : names)
        answers << p.text(tr("Novo Nome do Canal"), tr("Nome"), n).value_or(QString()).trimmed();
    const ConfigTools::RenameResult res = ConfigTools::renameConfiguration(m_model->DiretorioBase, path, r, answers);
    switch (res.outcome) {
    case ConfigTools::Outcome::Done:
        break;
    case ConfigTools::Outcome::Cancelled:
    case ConfigTools::Outcome::NothingToWrite:
    case ConfigTools::Outcome::SameAsSource:
        return;
    case ConfigTools::Outcome::TargetExists:
    case ConfigTools::Outcome::Failed:
        m.My_Message(res.error);
        return;
    }
    // The rename is done at this point; only the channels listed here keep their former name.
    if (!res.keptChannels.isEmpty())
        m.My_Message(tr("A pasta destes canais não pôde ser renomeada; eles mantêm o nome:") + QLatin1Char('\n')
                   + res.keptChannels.join(QLatin1Char('\n')));
    // The open configuration has to follow its file, or the model would go on naming a path that
    // no longer exists.
    if (clean(m_model->NomeConfig) == clean(path))
        m_model->setNomeConfig(res.newPath);
    // Without a third argument the folder counts as unrenamed: only references to the renamed
    // configurations are corrected.
    for (const QString &f : res.fixupFolders)
        startFixup(f, res.renamedConfigs);
    m_dataTree->refresh();
}

void MainFolderTools::MenuCopiaConfigClick()
{
    Prompter &p = Prompter::instance();
    const QString path = p.openFileName(tr("Copia Configuração"), QString(), ConfigController::filter());
    if (path.isEmpty())
        return;
    const QString proposed = ConfigTools::cleanName(QFileInfo(path).fileName());
    const std::optional<QString> typed = p.text(tr("Novo Nome"), tr("Nome"), proposed);
    if (!typed || ConfigTools::cleanName(*typed).isEmpty())
        return;
    QString error;
    const QStringList names = ConfigTools::channelNames(path, &error);
    if (!error.isEmpty()) {
        m.My_Message(error);
        return;
    }
    QStringList answers;
    for (const QString &n : names) {
        const std::optional<QString> a = p.text(tr("Novo Nome do Canal"), tr("Nome"), n);
        // Unlike in the rename, a cancelled box keeps the channel's present name here.
        answers << (a ? a->trimmed() : n);
    }
    // The first try must not overwrite. Only TargetExists leads to the question, and Yes repeats
    // the copy with the same answers and overwriting allowed.
    ConfigTools::CopyResult res = ConfigTools::copyConfiguration(m_model->DiretorioBase, path, *typed, answers, false);
    using B = Prompter::Button;
    if (res.outcome == ConfigTools::Outcome::TargetExists
        && p.question(tr("Confirmação"), tr("Arquivo existe. substituir?"), {B::Yes, B::No}, B::No) == B::Yes)
        res = ConfigTools::copyConfiguration(m_model->DiretorioBase, path, *typed, answers, true);
    switch (res.outcome) {
    case ConfigTools::Outcome::Done:
        m.showNotice(tr("Configuração copiada: %1").arg(QDir::toNativeSeparators(res.newPath)));
        m_dataTree->refresh();
        break;
    case ConfigTools::Outcome::SameAsSource:
        m.My_Message(tr("A cópia não pode ter o nome da própria configuração."));
        break;
    // Told as a notice and not as an error: no copy was written and the source stays as it is.
    case ConfigTools::Outcome::NothingToWrite:
        m.showNotice(tr("Nenhum canal mudou de nome: a cópia não foi gravada."));
        break;
    case ConfigTools::Outcome::Failed:
        m.My_Message(res.error);
        break;
    // A No to replacing leaves TargetExists in res and ends here without a message, as the user
    // has just decided it.
    default:
        break;
    }
}
