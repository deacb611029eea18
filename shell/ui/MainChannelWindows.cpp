/*
 * Creates, arranges, lists and closes the channel windows of the MDI area, and hands their other
 * requests on to the parts of the main window that answer them. A new window is appended to the
 * shared list FCanal, where its position serves as its index. A closing window is only noted at
 * first: it disappears from channelWindows() at once, while a short single-shot timer later takes
 * it off FCanal and renumbers the rest. Closing all windows empties the lists directly, and
 * destroyWindows() must run while the main window's parts still exist, because dying windows call
 * back here.
 */
#include "shell/ui/MainChannelWindows.h"

#include "shell/ui/MainBearings.h"
#include "shell/ui/MainControls.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/ui/MainMedia.h"
#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/MainTargets.h"
#include "shell/ui/TFormMain.h"
#include "ui_TFormMain.h"

#include "channels/core/config/ConfigController.h"
#include "channels/ui/ChannelWindowGeometry.h"
#include "channels/ui/TFrmCanal.h"
#include "common/core/FreeArea.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsModel.h"
#include "signal/ui/TFrameSinal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// FCanal is bound by reference to the list passed in, so every append or removal made here changes
// the main window's own list; that list must outlive this object.
MainChannelWindows::MainChannelWindows(TFormMain &main, MainModel *model, SettingsModel *settings, Ui::TFormMain &form,
                                       QList<QPointer<TFrmCanal>> &windows)
    : QObject(&main), m(main), m_model(model), m_settings(settings), ui(&form), FCanal(windows)
{
    // The split button for arranging channel windows, with its drop-down.
    auto *popup = new QMenu(&m);
    popup->setObjectName(QStringLiteral("PopupMenuJanela"));
    popup->addActions({ui->NJanela, ui->Vertical, ui->Horizontal, ui->Cascata, ui->MinimizarTodas, ui->FecharTodas1});
    m_buttonJanela = new QToolButton(&m);
    m_buttonJanela->setObjectName(QStringLiteral("ButtonJanela"));
    m_buttonJanela->setPopupMode(QToolButton::MenuButtonPopup);
    m_buttonJanela->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_buttonJanela->setMenu(popup);
    // Until another command is taken, a click on the button itself opens a new window;
    // takeSplitAction() replaces this default later.
    m_buttonJanela->setDefaultAction(ui->actNovaJanela);
    ui->ToolBarMain->insertWidget(ui->actSalvarTodos, m_buttonJanela);

    connect(ui->actNovaJanela, &QAction::triggered, this, &MainChannelWindows::actNovaJanelaExecute);
    connect(ui->actJanelasHor, &QAction::triggered, this, &MainChannelWindows::actJanelasHorExecute);
    connect(ui->actJanelasVer, &QAction::triggered, this, &MainChannelWindows::actJanelasVerExecute);
    connect(ui->actCascata, &QAction::triggered, this, &MainChannelWindows::actCascataExecute);
    connect(ui->actMinimizar, &QAction::triggered, this, &MainChannelWindows::actMinimizarExecute);
    connect(ui->actFechar, &QAction::triggered, this, &MainChannelWindows::actFecharExecute);

    // Drop-down items: the button takes the item's hint and the matching action.
    connect(ui->Vertical, &QAction::triggered, this, [this] { actJanelasVerExecute(); });
    connect(ui->Horizontal, &QAction::triggered, this, [this] { actJanelasHorExecute(); });
    connect(ui->Cascata, &QAction::triggered, this, [this] { actCascataExecute(); });
    connect(ui->MinimizarTodas, &QAction::triggered, this, [this] { actMinimizarExecute(); });
    connect(ui->FecharTodas1, &QAction::triggered, this, [this] { actFecharExecute(); });

    // Starting a timer that is already running restarts its 200 ms, so windows closed in quick
    // succession are removed together in one pass after the last of them.
    TimerFormClose = new QTimer(&m);
    TimerFormClose->setObjectName(QStringLiteral("TimerFormClose"));
    TimerFormClose->setInterval(200);
    TimerFormClose->setSingleShot(true);
    connect(TimerFormClose, &QTimer::timeout, this, &MainChannelWindows::TimerFormCloseTimer);

    setupWindowTools();
}

MainChannelWindows::~MainChannelWindows() = default;

void MainChannelWindows::destroyWindows()
{
    // Raised before the first deletion: from here on channelWindowClosing() still takes the search
    // panel back, but neither queues the window nor starts the timer, and the window menu is no
    // longer rebuilt.
    m_destroying = true;
    // The channel windows go first: they call back into this manager while they are destroyed.
    // So does one already taken off the list whose deletion is still pending (closed a moment
    // ago): every channel window of the MDI area goes now, none is left to call back later.
    QList<QPointer<TFrmCanal>> windows = FCanal;
    for (TFrmCanal *w : ui->MdiArea->findChildren<TFrmCanal *>())
        if (!windows.contains(w))
            windows << w;
    // The entries are guarded pointers, so a window that dies along with an earlier one reads as
    // null and is not deleted twice.
    for (const QPointer<TFrmCanal> &w : windows) {
        if (!w)
            continue;
        // The sub-window owns the channel window as its child, so deleting the frame takes both; a
        // channel window without such a frame is deleted directly.
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget()))
            delete sub;
        else
            delete w.data();
    }
    FCanal.clear();
    // Closings reported during destruction return before forgetWindow(), so the acquisition views
    // are still in the map and are dropped here, after their windows.
    m_targets.clear();
}

// ---- what a channel window asks of the main window ---------------------------------------------

InstrumentLink *MainChannelWindows::link()
{
    return m.m_link.get();
}

QImage MainChannelWindows::logo() const
{
    return m.media().logo();
}

bool MainChannelWindows::choosePrinter(QPrinter &printer)
{
    return m.controls().choosePrinter(printer);
}

bool MainChannelWindows::adquirindo() const
{
    return m.adquirindo();
}

QString MainChannelWindows::pastaSelecionada() const
{
    return m.pastaSelecionada();
}

QString MainChannelWindows::diretorioBackup() const
{
    return m.controls().diretorioBackup();
}

bool MainChannelWindows::repetir() const
{
    return m.m_linkPanel && m.m_linkPanel->repetir();
}

// A busy acquisition is refused with false before anything is started, so the caller cannot tell
// that refusal from a false given by the check itself.
bool MainChannelWindows::VerificaCanal(int k)
{
    AcquisitionControl &acq = m.acquisition();
    if (acq.busy())
        return false;
    return acq.VerificaCanal(k);
}

// Refuses in the same way as VerificaCanal() while the acquisition is busy, so a window cannot
// start a second reading inside a running one.
bool MainChannelWindows::LerCanal(int k)
{
    AcquisitionControl &acq = m.acquisition();
    if (acq.busy())
        return false;
    return acq.verifyAndRead(k);
}

void MainChannelWindows::Leitura_Habilitada(bool ena)
{
    m.acquisition().Leitura_Habilitada(ena);
}

void MainChannelWindows::setIndexCanalAtivo(int window, int tab) { m.media().updateWordLabels(window, tab); }

void MainChannelWindows::salvaConfigMarcas()
{
    m.configuration().salvaConfigMarcas();
}

void MainChannelWindows::requestRelay()
{
    m.controls().requestRelay();
}

TRol MainChannelWindows::RolSelected() const
{
    return m.bearings().RolSelected();
}

void MainChannelWindows::Set_Panel_Busca_Rol(TFrmCanal *window)
{
    m.bearings().Set_Panel_Busca_Rol(window);
}

bool MainChannelWindows::panelBuscaRolIn(const TFrmCanal *window) const
{
    return m.bearings().panelBuscaRolIn(window);
}

// The route window as the channel windows' frames see it: its analysis mode, and its stepping
// aside (minimised) while a frame asks the user something.
bool MainChannelWindows::routeAnalysisMode() const
{
    return frmRotas && frmRotas->analysisMode();
}

void MainChannelWindows::routeWindowAside(bool aside) { m.routes().routeWindowAside(aside); }

// Without a settings store the result keeps the initial values of ChannelDefaults. The frequency
// unit is stored the other way round: freqHz true gives cpm false.
ChannelDefaults MainChannelWindows::channelDefaults() const
{
    ChannelDefaults d;
    if (m_settings) {
        const SettingsValues &v = m_settings->values();
        d.acelPadrao = v.acelPadrao;
        d.icpPadrao = v.icpPadrao;
        d.sensiPadrao = v.sensiPadrao;
        d.unidadePadrao = v.unidadePadrao;
        d.organizarNovaJanela = v.organizaNovaJanela;
        d.cpm = !v.freqHz;
    }
    return d;
}

// Windows waiting for removal are left out although FCanal still holds them, so a position in this
// result is not always a MyIndex. With A, B and C open and B closing, the result is A, C: C stands
// at position 1 but keeps MyIndex 2 until the timer runs.
QList<TFrmCanal *> MainChannelWindows::channelWindows() const
{
    QList<TFrmCanal *> out;
    for (const QPointer<TFrmCanal> &w : FCanal)
        if (w && !m_closing.contains(w.data()))
            out << w.data();
    return out;
}

// The map holds each view through a unique_ptr, so the returned pointer stays valid while other
// windows are added, and ends with forgetWindow() or when the map is cleared. The map owns it;
// callers must not delete it.
ChannelTarget *MainChannelWindows::targetOf(TFrmCanal *window)
{
    auto it = m_targets.find(window);
    if (it == m_targets.end())
        it = m_targets.emplace(window, std::make_unique<ChannelTarget>(m, window)).first;
    return it->second.get();
}

// ---- channel windows -------------------------------------------------------------------

int MainChannelWindows::NovaJanela(bool)
{
    // The size before the append is the new index: with two windows open the third gets 2. The
    // error path below also uses it as the length to return to.
    const int i = int(FCanal.size());
    TFrmCanal *w = nullptr;
    try {
        w = new TFrmCanal(this, m_model, i);
        w->setProperty("tag", i);
        QMdiSubWindow *sub = ui->MdiArea->addSubWindow(w);
        // Closing the sub-window also deletes the channel window inside it, which turns its entry
        // in FCanal to null; code that walks the list has to expect that.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        FCanal.append(w);
        w->NovaAba();
        ChannelWindowGeometry::placeNew(sub, i);
        sub->show();
    } catch (...) {
        // If the constructor threw, w is still null and the delete does nothing. If the window had
        // already been appended, its entry is now null, and the loop cuts the list back to its
        // earlier length so that the existing indices still hold.
        delete w;
        while (FCanal.size() > i)
            FCanal.removeLast();
        updateChannelActions();
        return -1;
    }
    // Creating a window does not by itself count as a change of the configuration;
    // actNovaJanelaExecute() sets the flag again after this call, so that order matters.
    m_model->MudouConfig = false;
    m_model->setChannelWindowCount(int(FCanal.size()));
    ui->BtnLerTodosCanais->setChecked(false);
    updateChannelActions();
    return i;
}

// The window stays in FCanal with its old index until the timer runs, but its acquisition view
// goes immediately. Giving back the search panel comes before the m_destroying test because it is
// needed during shutdown as well.
void MainChannelWindows::channelWindowClosing(TFrmCanal *window)
{
    if (!window)
        return;
    // The search panel is the main window's: it comes back before the window's children go.
    if (panelBuscaRolIn(window))
        Set_Panel_Busca_Rol(nullptr);
    if (m_destroying)
        return;
    // A window may announce its closing more than once; it is noted a single time.
    if (!m_closing.contains(window))
        m_closing.append(window);
    forgetWindow(window);
    TimerFormClose->start();
}

void MainChannelWindows::forgetWindow(TFrmCanal *window)
{
    m_targets.erase(window);
}

// The list is walked from the end so that a removal does not shift entries still to be looked at.
// With A, B and C and B closing, C moves from position 2 to 1 and is then renumbered to match.
void MainChannelWindows::TimerFormCloseTimer()
{
    // Removal by identity: every window that announced its closing, and any already gone.
    for (int k = int(FCanal.size()) - 1; k >= 0; --k) {
        TFrmCanal *w = FCanal.at(k).data();
        // The noted windows may already be deleted, so they are compared by address only and never
        // dereferenced.
        if (!w || m_closing.contains(w))
            FCanal.removeAt(k);
    }
    // Cleared in the same pass, since a window created later could get the address of a deleted
    // one and would then be taken for a closing window.
    m_closing.clear();
    // The pass above removed every null entry, so the elements are used here without a test.
    for (int k = 0; k < FCanal.size(); ++k) {
        FCanal[k]->MyIndex = k;
        FCanal[k]->setProperty("tag", k);
    }
    if (FCanal.isEmpty())
        m_model->setNomeConfig(QString());
    m_model->setChannelWindowCount(int(FCanal.size()));
    updateChannelActions();
    Gera_Menu_Canais();
}

void MainChannelWindows::updateChannelActions()
{
    // A closing window still counts until the timer takes it off the list, so after the last one
    // closes these actions go grey with that pass, not at the moment of closing.
    const bool any = !FCanal.isEmpty();
    ui->MenuSalvaConfig->setEnabled(any);
    ui->BtnLerTodosCanais->setEnabled(any);
    ui->actAdquire->setEnabled(any);
}

void MainChannelWindows::Gera_Menu_Canais()
{
    if (m_destroying)
        return;
    // Clearing also deletes the menu's old items and with them their connections, so rebuilding
    // does not leave handlers behind.
    ui->Canais1->clear();
    for (const QPointer<TFrmCanal> &w : std::as_const(FCanal)) {
        if (!w)
            continue;
        QAction *item = ui->Canais1->addAction(w->pointName().isEmpty() ? w->windowTitle() : w->pointName());
        item->setData(w->MyIndex);
        // The item can outlive its window until the next rebuild; the guarded pointer makes a
        // click on such an item do nothing.
        QPointer<TFrmCanal> target = w;
        // A tab of -1 brings the window forward and keeps its current tab. The tab number is
        // checked at the click, because tabs may have been closed since the menu was built.
        const auto show = [this, target](int tab) {
            if (!target)
                return;
            if (auto *sub = qobject_cast<QMdiSubWindow *>(target->parentWidget())) {
                sub->showNormal();
                ui->MdiArea->setActiveSubWindow(sub);
            }
            if (tab >= 0 && tab < target->tabCount())
                target->setCurrentTab(tab);
            target->setFocus();
        };
        connect(item, &QAction::triggered, this, [show] { show(-1); });
        for (int t = 0; t < w->tabCount(); ++t) {
            TFrameSinal *f = w->frame(t);
            if (!f)
                continue;
            // Tab items follow their window's item, indented by four spaces; their data is the tab
            // number, whereas the window's item carries the window index.
            QAction *tabItem = ui->Canais1->addAction(QStringLiteral("    ") + w->tabText(t));
            tabItem->setData(t);
            connect(tabItem, &QAction::triggered, this, [show, t] { show(t); });
        }
    }
}

void MainChannelWindows::Organiza_Janelas()
{
    // Without settings the value 3 reaches the default branch and nothing is moved. The arranging
    // commands also take over the split button, so with setting 0 it shows the vertical
    // arrangement after a new window.
    switch (m_settings ? m_settings->values().organizaNovaJanela : 3) {
    case 0: actJanelasVerExecute(); break;
    case 1: actJanelasHorExecute(); break;
    case 2: actCascataExecute(); break;
    default: break;   // "Nenhum": the windows stay where they are
    }
}

void MainChannelWindows::actNovaJanelaExecute()
{
    // Raised before the window is created, and left raised even if the creation fails.
    m_model->Stop = true;
    if (NovaJanela() < 0)
        return;
    // A window added by the user is a change of the configuration.
    m_model->MudouConfig = true;
    takeSplitAction(ui->NJanela, ui->actNovaJanela);
    Gera_Menu_Canais();
    // While a configuration is being opened, the windows are not rearranged after each addition.
    if (!m_model->AbrindoConfig)
        Organiza_Janelas();
}

void MainChannelWindows::tileChannelWindows(bool vertical)
{
    QMdiArea *area = ui->MdiArea;
    QList<QMdiSubWindow *> subs;
    // Hidden and minimised windows get no share of the space and keep their state: with four
    // windows, one of them minimised, the area is divided into three.
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            subs << s;
    if (subs.isEmpty())
        return;
    // Over the part the simulator leaves free, as the user asked, however small the shares.
    const QList<QRect> places = FreeArea::tile(ChannelWindowGeometry::freeArea(area), int(subs.size()), vertical, QSize(),
                                               ChannelWindowGeometry::kCascadeStep);
    for (int k = 0; k < subs.size(); ++k) {
        // A maximised window must return to its normal state first, or the new rectangle would not
        // become its shown size.
        subs[k]->showNormal();
        subs[k]->setGeometry(places[k]);
        subs[k]->raise();
    }
}

void MainChannelWindows::actJanelasVerExecute()
{
    tileChannelWindows(true);
    takeSplitAction(ui->Vertical, ui->actJanelasVer);
}

void MainChannelWindows::actJanelasHorExecute()
{
    tileChannelWindows(false);
    takeSplitAction(ui->Horizontal, ui->actJanelasHor);
}

void MainChannelWindows::actCascataExecute()
{
    ui->MdiArea->cascadeSubWindows();
    takeSplitAction(ui->Cascata, ui->actCascata);
}

void MainChannelWindows::actMinimizarExecute()
{
    // Windows minimised here are passed over by the tiling commands until they are restored.
    for (QMdiSubWindow *sub : ui->MdiArea->subWindowList())
        sub->showMinimized();
    takeSplitAction(ui->MinimizarTodas, ui->actMinimizar);
}

void MainChannelWindows::actFecharExecute()
{
    // Without channel windows there is nothing to close and nothing changes.
    if (FCanal.isEmpty())
        return;
    {
        // With FecharTodas set, the windows close without a question; otherwise No is the default
        // answer.
        const bool ask = !m_model->FecharTodas;
        if (!ask
            || Prompter::instance().question(tr("Confirmação"), tr("Fechar todas as janelas?"),
                                             {Prompter::Button::Yes, Prompter::Button::No},
                                             Prompter::Button::No) == Prompter::Button::Yes) {
            const QList<QMdiSubWindow *> subs = ui->MdiArea->subWindowList();
            for (auto it = subs.crbegin(); it != subs.crend(); ++it)
                (*it)->close();
            // The lists are emptied at once instead of waiting for the timer; if the closings
            // started it, its pass finds nothing left to remove.
            FCanal.clear();
            m_closing.clear();
            m_targets.clear();
            m_model->setChannelWindowCount(0);
            m_model->setNomeConfig(QString());
            updateChannelActions();
            Gera_Menu_Canais();
            // The permission to close without asking holds for one use; the next call asks again
            // unless the flag is set anew.
            m_model->FecharTodas = false;
        }
    }
    takeSplitAction(ui->FecharTodas1, ui->actFechar);
    if (FrmCadMaquina)
        FrmCadMaquina->setWindowTitle(tr("Cadastro de Máquinas"));
}

void MainChannelWindows::takeSplitAction(QAction *menuItem, QAction *action)
{
    // Setting the default action also copies that action's own tool tip to the button, so the menu
    // item's text has to be set afterwards.
    m_buttonJanela->setDefaultAction(action);
    m_buttonJanela->setToolTip(menuItem->toolTip());
}
