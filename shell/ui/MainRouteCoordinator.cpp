/*
 * Builds the route menu and links the route window with the main window in both directions. The
 * coordinator's constructor creates the actions, the dock panel and the opener for route files;
 * its handlers then pass commands on to frmRotas and do nothing while that window does not exist.
 * The other way round, MainRouteHost answers the route code's requests through the RouteHost
 * instance, and MainMsnHost supplies the steps that MeasureSaveNext runs. The actMSN action is
 * shared by both sides: it starts disabled, follows whether a route is open, and can be triggered
 * by the host.
 */
#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/MainFileOpeners.h"

#include "platform/ui/window/TrText.h"
#include "shell/ui/TFormMain.h"

#include "ui_TFormMain.h"

#include "channels/ui/TFrmCanal.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/TrendPanel.h"
#include "common/core/StoredPath.h"
#include "channels/core/config/ConfigController.h"
#include "common/iface/CollectorAlarmWriter.h"
#include "common/iface/RouteHost.h"
#include "files/core/alarmstate/CollectorAlarmState.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/MeasureSaveNext.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "routes/ui/TFrmLogRota.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QScopeGuard>

namespace {

// Each override hands the request to the main window or its parts and keeps no state of its own.
// The unattended flag selects the save policy, so that a run without a user is not saved under the
// asking one.
class MainRouteHost : public QObject, public RouteHost
{
public:
    MainRouteHost(TFormMain *main, QAction *msn) : QObject(main), m(main), m_msn(msn) { RouteHost::setInstance(this); }
    ~MainRouteHost() override
    {
        // Withdraws the registration only while it is still this object's, so that a host
        // registered later is left in place.
        if (&RouteHost::instance() == this)
            RouteHost::setInstance(nullptr);
    }

    bool abreConfig(const QString &path) override { return m->AbreConfig(path); }
    bool abreConfigSemAviso(const QString &path, QString *problem) override { return m->AbreConfigSemAviso(path, problem); }
    // Starting the reading is not enough: one that was stopped also gives false, so the caller
    // does not go on as if it had data.
    bool adquire() override { return m->actAdquireExecute() && !m->acquisition().stopped(); }
    bool salvarTodos(bool unattended) override
    {
        if (!unattended)
            return m->actSalvarTodosExecute().ok();
        // A problem with the channel names ends an unattended save here with false, before the
        // saver is called.
        if (!m->configuration().channelNameProblem().isEmpty())
            return false;
        SaveOptions options;
        options.policy = SignalFile::SavePolicy::Unattended;
        return m->saver().actSalvarTodosExecute(options).ok();
    }
    bool medirSalvar(bool unattended) override
    {
        return m->actMedirSalvarExecute(unattended ? SignalFile::SavePolicy::Unattended : SignalFile::SavePolicy::Ask).ok();
    }
    void medeSalvaProximo() override
    {
        // Triggers the action itself, so the request takes the same way as the menu item and its
        // shortcut.
        m_msn->trigger();
    }
    void proximaMaquina() override { m->routes().ActNextMaqExecute(); }
    void setSpeed(const QString &rpm) override
    {
        // The text goes in first, because EditRPMChange is then run for the window with the new
        // speed already in place.
        for (TFrmCanal *w : m->channelWindows()) {
            w->setRpmText(rpm);
            w->EditRPMChange();
        }
    }
    void message(const QString &text) override { m->My_Message(text); }
    int channelWindowCount() const override { return int(m->channelWindows().size()); }
    void setRouteOpen(bool open) override
    {
        // Counterpart of the coordinator's constructor, which leaves the action disabled until a
        // route is reported open here.
        m_msn->setEnabled(open);
    }
    void setSaveFolder(const QString &folder) override { m->setPastaSelecionada(folder); }
    bool salvaConfigComo() override { return m->MenuSalvaConfigClick(); }
    void mostraLeitura(double dayTime, int mode) override
    {
        for (TFrmCanal *w : m->channelWindows()) {
            // -1 means that no tab has matched yet; a window that ends the loop with it keeps its
            // current tab.
            int activate = -1;
            for (int t = 0; t < w->tabCount(); ++t) {
                TFrameSinal *f = w->frame(t);
                if (!f)
                    continue;
                // The first tab with the wanted mode wins. A negative mode matches none, so only
                // the table rows are selected.
                if (mode >= 0 && activate < 0 && f->setup().modeIndex == mode)
                    activate = t;
                const TrendTableModel *rows = f->history().model();
                int row = 0;
                if (dayTime > 0) {
                    // Takes the first row that is not later than dayTime. With rows dated 30.5,
                    // 29.5 and 28.5 and a dayTime of 29.9, row 1 is chosen. Row 0 stays when no
                    // row is early enough or dayTime is not positive.
                    for (int r = 0; r < rows->rowCount(); ++r)
                        if (rows->dateAt(r) <= dayTime) {
                            row = r;
                            break;
                        }
                }
                QTableWidget *table = f->trendPanel() ? f->trendPanel()->table() : nullptr;
                // Model row r sits at table row 11 + r, so row 1 selects table row 12. The current
                // column is kept; Qt gives -1 when no cell is current, and that becomes column 0.
                if (table && rows->rowCount() > 0)
                    table->setCurrentCell(11 + row, std::max(0, table->currentColumn()));
            }
            // Switched only after the tab loop, when the rows of all the window's tabs have been
            // selected.
            if (activate >= 0)
                w->setCurrentTab(activate);
        }
    }

private:
    TFormMain *m;
    QAction *m_msn;   // "Mede, Salva e Abre Próximo Ponto"
};

// What "Mede, Salva e Abre Próximo Ponto" does through the route window and this window.
class MainMsnHost : public MeasureSaveNextHost
{
public:
    explicit MainMsnHost(TFormMain *main) : m(main) {}

    bool pointFocused() const override
    {
        // False without a route window, and also when the focused node is something other than a
        // point.
        return frmRotas && frmRotas->runner().model().isPoint(frmRotas->focusedNode());
    }
    void keepWindowState() override
    {
        // The state is recorded before the window is minimised; the other way round, the minimised
        // state would be the one recorded. A docked route window is no window of its own and is
        // not minimised.
        m->routes().GetJanelaRotaState();
        if (frmRotas && frmRotas->isWindow())
            frmRotas->showMinimized();
    }
    void restoreWindowState() override { m->routes().SetJanelaRotaState(); }
    bool openFocusedPoint() override { return frmRotas && frmRotas->TreeViewRotaDblClick(); }
    bool acquire() override { return m->actAdquireExecute() && !m->acquisition().stopped(); }
    bool saveAll() override { return m->actSalvarTodosExecute().ok(); }
    bool focusNextPoint() override { return frmRotas && frmRotas->focusNextPoint(); }
    void message(const QString &text) override { m->My_Message(text); }

private:
    TFormMain *m;
};

} // namespace

MainRouteCoordinator::MainRouteCoordinator(TFormMain &main, MainModel *model, Ui::TFormMain &form)
    : QObject(&main), m(main), m_model(model)
{
    Ui::TFormMain *ui = &form;
    // No pointer is kept: the main window is its parent and deletes it, and the object registers
    // itself as the RouteHost.
    new MainRouteHost(&m, ui->actMSN);

    // The dock panel of the route window's analysis mode, left of the channel windows.
    ui->layoutCentral->removeWidget(ui->MdiArea);
    auto *splitter = new QSplitter(Qt::Horizontal, ui->centralwidget);
    splitter->setObjectName(QStringLiteral("SplitterpnlDock"));
    // Neither side can be dragged down to nothing; the dock panel keeps at least its 200 pixels
    // while shown.
    splitter->setChildrenCollapsible(false);
    auto *dock = new QFrame(splitter);
    dock->setObjectName(QStringLiteral("pnlDock"));
    dock->setMinimumWidth(200);
    splitter->addWidget(dock);
    // Moves the MDI area out of its old place and into the splitter. The dock panel is added
    // before it, which makes the panel index 0 on the left; the stretch factors below count on
    // that order.
    splitter->addWidget(ui->MdiArea);
    // Width gained by enlarging the window goes to the MDI area, while the dock panel keeps its
    // own.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // A hidden panel takes no room in the splitter, so the channel windows have the full width
    // until it is shown.
    dock->hide();
    ui->layoutCentral->addWidget(splitter);
    m_dockPanel = dock;

    // Texts made here are remembered, so that a language switch sets them again.
    const auto named = [this](const char *name, const char *text, const char *hint) {
        // The main window owns the action. Text and hint are looked up in the "TFormMain" context,
        // which must match the one in the QT_TRANSLATE_NOOP marks at the calls, or no translation
        // is found.
        auto *a = new QAction(&m);
        a->setObjectName(QLatin1String(name));
        TrText::set(a, "TFormMain", text);
        TrText::set(a, "TFormMain", hint, "toolTip");
        return a;
    };
    QAction *rotas = named("actRotas", QT_TRANSLATE_NOOP("TFormMain", "Rotas"), QT_TRANSLATE_NOOP("TFormMain", "Rotas"));
    rotas->setShortcut(QKeySequence(Qt::Key_F7));
    connect(rotas, &QAction::triggered, this, &MainRouteCoordinator::actRotasExecute);
    // The route transfer window (collector card and remote base folder).
    QAction *transfer = named("actTransferencia", QT_TRANSLATE_NOOP("TFormMain", "Transferência"),
                              QT_TRANSLATE_NOOP("TFormMain", "Transferência"));
    connect(transfer, &QAction::triggered, this, [] {
        if (!FrmImpExpRota)
            return;
        FrmImpExpRota->showNormal();
        FrmImpExpRota->raise();
        FrmImpExpRota->activateWindow();
    });
    // The collector import writes the per-channel alarm-state files through this writer.
    static AlarmState::CollectorAlarmStateWriter collectorAlarms;
    // The writer is static because only its address is handed over here: it has to outlive this
    // constructor.
    CollectorAlarmWriter::setInstance(&collectorAlarms);
    QAction *abrir = named("actAbrirRota", QT_TRANSLATE_NOOP("TFormMain", "Abrir Rota"),
                           QT_TRANSLATE_NOOP("TFormMain", "Abrir Rota"));
    abrir->setShortcut(QKeySequence(Qt::ALT | Qt::Key_R));
    connect(abrir, &QAction::triggered, this, &MainRouteCoordinator::actAbrirRotaExecute);
    QAction *report = named("actReportRota", QT_TRANSLATE_NOOP("TFormMain", "Abrir Relatório de Rota"),
                            QT_TRANSLATE_NOOP("TFormMain", "Abrir Relatório de Rota"));
    report->setShortcut(QKeySequence(Qt::Key_F9));
    connect(report, &QAction::triggered, this, &MainRouteCoordinator::actReportRotaExecute);
    // "Editar Rota" shows the route editor.
    QAction *editar = named("actEditarRotas", QT_TRANSLATE_NOOP("TFormMain", "Editar Rota"),
                            QT_TRANSLATE_NOOP("TFormMain", "Editar Rotas"));
    connect(editar, &QAction::triggered, this, &MainRouteCoordinator::actEditarRotasExecute);
    // Stepping through the route. "Próxima Config." has no key of its own: F7 belongs to
    // "Rotas", and one key on two actions would run neither.
    const auto routeAction = [this, named](const char *name, const char *text, const char *hint, const QKeySequence &key,
                                           void (MainRouteCoordinator::*slot)()) {
        QAction *a = named(name, text, hint);
        // An empty key sequence, as "actNextConfig" passes, leaves the action without a shortcut.
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction *anterior = routeAction("actPreviousConfig", QT_TRANSLATE_NOOP("TFormMain", "Config. Anterior"),
                                    QT_TRANSLATE_NOOP("TFormMain", "Configuração Anterior"), QKeySequence(Qt::ALT | Qt::Key_E),
                                    &MainRouteCoordinator::actPreviousConfigExecute);
    QAction *proxima = routeAction("actNextConfig", QT_TRANSLATE_NOOP("TFormMain", "Próxima Config."),
                                   QT_TRANSLATE_NOOP("TFormMain", "Próxima Configuração"), QKeySequence(),
                                   &MainRouteCoordinator::actNextConfigExecute);
    QAction *abrirConfig = routeAction("actAbrirConfigRota", QT_TRANSLATE_NOOP("TFormMain", "Abrir Config Rota"),
                                       QT_TRANSLATE_NOOP("TFormMain", "Abre config rota"), QKeySequence(Qt::Key_F8),
                                       &MainRouteCoordinator::actAbrirConfigRotaExecute);
    QAction *proxMaq = routeAction("ActNextMaq", QT_TRANSLATE_NOOP("TFormMain", "Próxima Máquina"),
                                   QT_TRANSLATE_NOOP("TFormMain", "Próxima Máquina"), QKeySequence(Qt::Key_F10),
                                   &MainRouteCoordinator::ActNextMaqExecute);
    QAction *prevMaq = routeAction("ActPrevMaq", QT_TRANSLATE_NOOP("TFormMain", "Máquina Anterior"),
                                   QT_TRANSLATE_NOOP("TFormMain", "Máquina Anterior"), QKeySequence(Qt::Key_F11),
                                   &MainRouteCoordinator::ActPrevMaqExecute);
    TrText::set(ui->actMSN, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Medir, salvar e abrir próximo ponto"), "toolTip");
    // The order of this list is the order in the menu. The application context lets the keys work
    // while another window of the program, such as the route window, is active.
    for (QAction *a : {rotas, editar, transfer, abrir, anterior, proxima, abrirConfig, report}) {
        a->setShortcutContext(Qt::ApplicationShortcut);
        m.addAction(a);
        ui->Rota1->addAction(a);
    }
    ui->Rota1->addSeparator();
    // The machine steps and the measuring sequence form a second group below the separator. actMSN
    // comes from the form and gets its shortcut context and menu place here.
    for (QAction *a : {proxMaq, prevMaq, ui->actMSN}) {
        a->setShortcutContext(Qt::ApplicationShortcut);
        m.addAction(a);
        ui->Rota1->addAction(a);
    }

    // Measure, save and open the next point: only while a route is open.
    ui->actMSN->setEnabled(false);

    // Route files that reach the main window's openers under this key end in openRoute, whose
    // result goes back to the opener.
    m.openers().registerOpener(QStringLiteral("ROTA8"), [this](const QString &path) { return openRoute(path); });
}

void MainRouteCoordinator::actRotasExecute()
{
    if (!frmRotas)
        return;
    if (frmRotas->isWindow()) {
        // Read before the flag is set, because Qt hides a window when its flags change. Read
        // afterwards, a visible window could count as hidden and be centred again, losing the
        // place the user gave it.
        const bool wasHidden = !frmRotas->isVisible();
        frmRotas->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (wasHidden)
            centreRouteWindow();
        frmRotas->showNormal();
    } else {
        // Docked, it is a child widget: the stay-on-top flag, centring and normal state concern
        // only a window of its own.
        frmRotas->show();
    }
    frmRotas->raise();
    frmRotas->activateWindow();
}

void MainRouteCoordinator::actAbrirRotaExecute()
{
    if (!frmRotas)
        return;
    actRotasExecute();
    const QString file = Prompter::instance().openFileName(
        tr("Abrir Rota"), m_model->DiretorioBase, tr("Arquivos de Rota") + QStringLiteral(" ZUNO (*.ROTA8 *.rota8)"));
    // A cancelled dialog leaves the route window shown and the current route name as it was.
    if (file.isEmpty())
        return;
    frmRotas->PageControlRota->setCurrentIndex(0);
    // The suffix is compared in capitals, so "a.rota8" passes, while "a.txt" ends here without a
    // change to the route name.
    if (!QFileInfo(file).suffix().toUpper().startsWith(QLatin1String("ROTA8")))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Stored before the route is opened, so the model already holds the new name while AbreRota
    // runs.
    m_model->NomeRota = file;
    frmRotas->AbreRota(file);
    QGuiApplication::restoreOverrideCursor();
}

void MainRouteCoordinator::actEditarRotasExecute()
{
    if (!frmEditorRotas)
        return;
    frmEditorRotas->showNormal();
    frmEditorRotas->raise();
    frmEditorRotas->activateWindow();
}

void MainRouteCoordinator::actPreviousConfigExecute()
{
    if (frmRotas)
        frmRotas->ConfigAnterior();
}

void MainRouteCoordinator::actNextConfigExecute()
{
    if (frmRotas)
        frmRotas->ProximaConfig();
}

void MainRouteCoordinator::actAbrirConfigRotaExecute()
{
    // Takes the same way as a double click in the route tree; without a focused node the key does
    // nothing.
    if (frmRotas && frmRotas->focusedNode().isValid())
        frmRotas->TreeViewRotaDblClick();
}

void MainRouteCoordinator::ActNextMaqExecute()
{
    if (frmRotas)
        frmRotas->ProximaMaquina();
}

void MainRouteCoordinator::ActPrevMaqExecute()
{
    if (frmRotas)
        frmRotas->MaquinaAnterior();
}

bool MainRouteCoordinator::actMSNExecute()
{
    // A second press while the sequence waits on the reading or the save does nothing.
    if (m_msnRunning)
        return false;
    m_msnRunning = true;
    // Clears the flag on every way out of the function, so that a sequence that ends early does
    // not block the next one.
    const auto done = qScopeGuard([this] { m_msnRunning = false; });
    MainMsnHost host(&m);
    // The host lives on the stack for this one run. Every outcome other than Done is reported as
    // false.
    return MeasureSaveNext::run(host) == MeasureSaveNext::Outcome::Done;
}

void MainRouteCoordinator::actReportRotaExecute()
{
    if (!FrmLogRota)
        return;
    FrmLogRota->refresh();
    FrmLogRota->showNormal();
    FrmLogRota->raise();
    FrmLogRota->activateWindow();
}

bool MainRouteCoordinator::openRoute(const QString &path)
{
    if (!frmRotas)
        return false;
    // Unlike actAbrirRotaExecute, this neither checks the suffix nor changes the page, and it
    // returns the result of AbreRota to the caller.
    actRotasExecute();
    m_model->NomeRota = path;
    return frmRotas->AbreRota(path);
}

void MainRouteCoordinator::GetJanelaRotaState()
{
    if (frmRotas)
        frmRotas->GetJanelaRotaState();
}

void MainRouteCoordinator::SetJanelaRotaState()
{
    if (frmRotas)
        frmRotas->SetJanelaRotaState();
}

void MainRouteCoordinator::routeWindowAside(bool aside)
{
    // Nested questions keep it minimised until the outer one is answered.
    if (aside) {
        // Counts the open questions: the calls true, true, false, false take it to 1, 2, 1, 0.
        // Only the first minimises the window and only the last brings it back.
        if (m_routeAside++ > 0)
            return;
        // Noted for the outer question alone. A window that was docked, hidden or already
        // minimised is left as it is, and is not brought up afterwards either.
        m_routeAsideMoved = frmRotas && frmRotas->isWindow() && frmRotas->isVisible() && !frmRotas->isMinimized();
        if (!m_routeAsideMoved)
            return;
        // Kept for the return, since showNormal would take the maximised state away.
        m_routeAsideMaximized = frmRotas->isMaximized();
        frmRotas->showMinimized();
        return;
    }
    // A release without an open question is ignored, so the count cannot fall below 0.
    if (m_routeAside == 0 || --m_routeAside > 0)
        return;
    // The window may have been docked or be gone since the question began; then there is nothing
    // to bring back.
    if (!m_routeAsideMoved || !frmRotas || !frmRotas->isWindow())
        return;
    m_routeAsideMoved = false;
    if (m_routeAsideMaximized)
        frmRotas->showMaximized();
    else
        frmRotas->showNormal();
}

void MainRouteCoordinator::centreRouteWindow()
{
    if (!frmRotas || !frmRotas->isWindow())
        return;
    // Both rectangles include the window frame, which is also what move() places. With the main
    // window at (0, 0) sized 1000 x 800 and a route window of 400 x 300, the corner comes to (300,
    // 250).
    QRect r = frmRotas->frameGeometry();
    r.moveCenter(m.frameGeometry().center());
    frmRotas->move(r.topLeft());
}
