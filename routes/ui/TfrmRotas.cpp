/*
 * Runs an open measurement route from one window: it shows the route tree, follows the focused
 * node, opens the configuration behind a point, and starts readings, saves and exports through
 * RouteHost. The route itself lives in m_runner; the tree shows its model through the m_view
 * proxy, so indexes are source-model ones everywhere except at the view. Most work begins with a
 * change of focus: a point shows its picture and names, a folder brings up the inspection tables.
 * Checking and marking points come in through RouteMarking, where a check decides how the later
 * mark reports its messages. Other windows learn of changes through MainStateView, which may be
 * absent and is tested before each use.
 */
#include "routes/ui/TfrmRotas.h"

#include "ui_TfrmRotas.h"

#include "common/core/StoredPath.h"
#include "common/iface/InspectionExport.h"
#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/RouteFile.h"
#include "routes/core/RouteNavigation.h"
#include "routes/ui/InspectionPanel.h"
#include "routes/ui/RouteImages.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "channels/ui/TFrmCanal.h"
#include "common/ui/Pictures.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/TFrameSinal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor, so code that reaches the window through it
// must allow for null.
TfrmRotas *frmRotas = nullptr;

TfrmRotas::TfrmRotas(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmRotas>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::Tool);
    buildLayout();
    retranslateExtras();

    // The proxy stands between the route model and the view. An index taken from the view must
    // pass through mapToSource before it is given to the route model, and the other way round
    // through mapFromSource.
    m_view = new RouteTreeIconModel(this);
    m_view->setSourceModel(&m_runner.model());
    TreeViewRota->setModel(m_view);
    {
        // The spin box signals only changes of its value, so the size it starts with has to be
        // applied once by hand.
        QFont f = TreeViewRota->font();
        f.setPointSize(SpinEditFonte->value());
        TreeViewRota->setFont(f);
    }
    // Must come after setModel: the view gets its selection model there, and connectControls
    // connects to that object.
    connectControls();
    frmRotas = this;
    RouteMarking::setInstance(this);
}

TfrmRotas::~TfrmRotas()
{
    // Both registrations are withdrawn only if they still point here, so destroying this window
    // does not unregister another one that has taken its place.
    if (&RouteMarking::instance() == this)
        RouteMarking::setInstance(nullptr);
    if (frmRotas == this)
        frmRotas = nullptr;
}

void TfrmRotas::connectControls()
{
    connect(&m_runner, &RouteRunner::statusChanged, this, &TfrmRotas::Set_Status_Rota);
    connect(&m_runner, &RouteRunner::logChanged, this, [this] {
        if (logChanged)
            logChanged();
    });
    // Fires for moves made by code as well as by the user: setFocusedNode goes through the same
    // handler, so its callers need not refresh the panes themselves.
    connect(TreeViewRota->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { TreeViewRotaFocusedNodeChanged(); });
    connect(TreeViewRota, &QTreeView::doubleClicked, this, [this] { TreeViewRotaDblClick(); });
    // In analysis mode one click opens the point. The focus handler already does this for a new
    // node, but a click on the node that has the focus changes nothing there and needs this path.
    connect(TreeViewRota, &QTreeView::clicked, this, [this] {
        if (analysisMode())
            TreeViewRotaDblClick();
    });
    TreeViewRota->installEventFilter(this);
    connect(TreeViewRota, &QWidget::customContextMenuRequested, this, &TfrmRotas::popupMenu);
    connect(SpinEditFonte, &QSpinBox::valueChanged, this, [this](int size) {
        QFont f = TreeViewRota->font();
        f.setPointSize(size);
        TreeViewRota->setFont(f);
    });
    connect(glwbtnMeasure, &QToolButton::clicked, this, [this] { glwbtnMeasureClick(); });
    // The route commands of the toolbar and the navigation panel.
    connect(BtnMaqAnterior, &QToolButton::clicked, this, [this] { MaquinaAnterior(); });
    connect(BtnProxMaq, &QToolButton::clicked, this, [this] { ProximaMaquina(); });
    connect(BtnAbrirConfigRota, &QToolButton::clicked, this, [this] { TreeViewRotaDblClick(); });
    connect(btnProximaConfig, &QPushButton::clicked, this, [this] { ProximaConfig(); });
    connect(btnConfigAnterior, &QPushButton::clicked, this, [this] { ConfigAnterior(); });
    // The host is looked up at the moment of the press, not when connecting, so a host installed
    // later is the one that is used.
    connect(btnMSP, &QPushButton::clicked, this, [] { RouteHost::instance().medeSalvaProximo(); });
    connect(GBtnMSAPP_RPM, &QToolButton::clicked, this, &TfrmRotas::GBtnMSAPP_RPMClick);
    connect(btnExportaTodaInspec, &QToolButton::clicked, this, &TfrmRotas::exportInspection);
    connect(BtnSalvarTodos, &QToolButton::clicked, this, [] { RouteHost::instance().salvarTodos(); });
    connect(btnUp, &QPushButton::clicked, this, &TfrmRotas::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TfrmRotas::btnDownClick);
    connect(BitBtnJustificaRota, &QPushButton::clicked, this, &TfrmRotas::BitBtnJustificaRotaClick);
    connect(BitBtnZeraRota, &QToolButton::clicked, this, &TfrmRotas::BitBtnZeraRotaClick);
    connect(BitBtnFechaRota, &QToolButton::clicked, this, &TfrmRotas::BitBtnFechaRotaClick);
    connect(BtnEditaRota, &QToolButton::clicked, this, &TfrmRotas::BtnEditaRotaClick);
    connect(BtnCameraRota, &QToolButton::clicked, this, &TfrmRotas::BtnCameraRotaClick);
    connect(BtnAbrirRota, &QToolButton::clicked, this, [this] {
        const QString base = m_runner.diretorioBase ? m_runner.diretorioBase() : QString();
        const QString file = Prompter::instance().openFileName(
            tr("Abrir Rota"), base, tr("Arquivos de Rota") + QStringLiteral(" ZUNO (*.ROTA8 *.rota8)"));
        if (file.isEmpty())
            return;
        if (MainStateView *s = MainStateView::instance())
            s->setNomeRota(file);
        AbreRota(file);
    });
    connect(chkbxAnalise, &QCheckBox::clicked, this, &TfrmRotas::chkbxAnaliseClick);
    connect(ExpandirNos, &QAction::triggered, TreeViewRota, &QTreeView::expandAll);
    connect(ContrairNos, &QAction::triggered, TreeViewRota, &QTreeView::collapseAll);
    connect(AdicListaRelatorio, &QAction::triggered, this, &TfrmRotas::adicListaRelatorio);
    connect(RemoveListaRelatorio, &QAction::triggered, this, &TfrmRotas::removeListaRelatorio);
    connect(LimparListaRelatorio, &QAction::triggered, this, &TfrmRotas::limparListaRelatorio);
    connect(EditProcura, &QLineEdit::returnPressed, this, [this] {
        const QString text = EditProcura->text();
        if (text.isEmpty())
            return;
        const RouteTreeModel &m = m_runner.model();
        const int start = m.absoluteIndex(focusedNode());
        // Searches the tree in order from the node after the focused one and wraps round. With 5
        // nodes and the focus on 3 it tries 4, 0, 1, 2 and last 3 itself, so repeated Return walks
        // through all matches. An empty tree never enters the loop, which also keeps the modulo
        // from dividing by zero.
        for (int k = 1; k <= m.nodeCount(); ++k) {
            const QModelIndex i = m.atAbsolute((start + k) % m.nodeCount());
            if (m.caption(i).contains(text, Qt::CaseInsensitive)) {
                setFocusedNode(i);
                return;
            }
        }
    });
}

void TfrmRotas::message(const QString &text)
{
    RouteHost::instance().message(text);
}

QModelIndex TfrmRotas::focusedNode() const
{
    return m_view->mapToSource(TreeViewRota->currentIndex());
}

// Takes a source-model index. An invalid one clears the focus, after which focusedNode is invalid
// and the commands that need a node return without doing anything.
void TfrmRotas::setFocusedNode(const QModelIndex &index)
{
    const QModelIndex v = m_view->mapFromSource(index);
    TreeViewRota->setCurrentIndex(v);
    if (v.isValid())
        TreeViewRota->scrollTo(v);
}

// Qt counts a minimised window as visible, so a reading taken while this window is minimised still
// belongs to the route. Hiding the window ends route mode even though the route stays open.
bool TfrmRotas::routeMode() const
{
    return isVisible() && m_runner.isOpen();
}

bool TfrmRotas::analysisMode() const
{
    return chkbxAnalise->isChecked();
}

void TfrmRotas::setRouteOpen(bool open)
{
    glwbtnMeasure->setEnabled(open);
    for (QWidget *w : std::initializer_list<QWidget *>{BtnMaqAnterior, BtnProxMaq, BtnAbrirConfigRota, GBtnMSAPP_RPM,
                                                       btnExportaTodaInspec, btnProximaConfig, btnConfigAnterior})
        w->setEnabled(open);
    // Needs more than an open route: the focused node must be a point. The focus handler repeats
    // this test whenever the focus moves.
    btnMSP->setEnabled(open && m_runner.model().isPoint(focusedNode()));
    RouteHost::instance().setRouteOpen(open);
    if (MainStateView *s = MainStateView::instance())
        s->setNomeArquivoRota(open ? m_runner.routePath() : QString());
}

// Returns true once the route is open, even if some of its points were refused. On failure it
// reports the reason and returns before the panes, buttons or focus are touched.
bool TfrmRotas::AbreRota(const QString &path)
{
    QString text;
    const RouteRunner::OpenResult r = m_runner.AbreRota(path, &text);
    if (r != RouteRunner::OpenResult::Opened) {
        message(text);
        return false;
    }
    // Clearing comes first because it also wipes the file name, counter and progress that the next
    // lines fill in.
    clearPanes();
    StatusPanePathArq->setText(QFileInfo(path).fileName());
    ProgressStatusRota->setValue(0);
    Set_Status_Rota();
    TreeViewRota->expandAll();
    TreeViewRota->setFocus();
    setRouteOpen(true);
    ListaInspecRota();
    // The route's own path names no node: nothing is focused.
    setFocusedNode(RouteTree::MyFindNode(m_runner.model(), StoredPath::toStored(path)));
    // Refused points do not stop the route from opening; they are reported together, one to a
    // line, after the window is ready.
    if (!m_runner.refusedPoints().isEmpty())
        message(m_runner.refusedPoints().join(QLatin1Char('\n')));
    return true;
}

void TfrmRotas::Set_Status_Rota()
{
    const RouteRunner::Status s = m_runner.status();
    StatusPaneContaPontoRota->setText(s.counter);
    ProgressStatusRota->setValue(s.percent);
    ProgressStatusRota->setProperty("segments", s.segments);
}

void TfrmRotas::clearPanes()
{
    StatusPaneArqNome->clear();
    StatusPanePathArq->clear();
    StatusPaneContaPontoRota->clear();
    StatusPaneNomeArq->clear();
    ProgressStatusRota->setValue(0);
    ImageRota->clear();
}

void TfrmRotas::BitBtnFechaRotaClick()
{
    // The runner closes first because the later steps ask it for its state: ListaInspecRota
    // publishes an empty list only when isOpen is already false.
    m_runner.close();
    clearPanes();
    setRouteOpen(false);
    PageControlRota->setTabVisible(1, false);
    PainelInspec->AbreInspec(QString());
    ListaInspecRota();
    btnUp->setEnabled(false);
    btnDown->setEnabled(false);
    BitBtnJustificaRota->setEnabled(false);
}

void TfrmRotas::showPicture(const QModelIndex &point)
{
    ImageRota->clear();
    const TRotaFile *p = m_runner.model().point(point);
    if (!p)
        return;
    const QString base = m_runner.diretorioBase ? m_runner.diretorioBase() : QString();
    // The candidates are tried in the order given, and names that are not existing files are
    // passed over. The first existing file ends the search, and if it can't be decoded the picture
    // stays empty.
    for (const QString &file : RouteTree::photoFiles(base, p->FileName)) {
        if (!QFileInfo(file).isFile())
            continue;
        QImageReader reader(file);
        const QImage image = reader.read();
        if (!image.isNull())
            ImageRota->setPixmap(QPixmap::fromImage(image));
        return;
    }
}

// A machine node carries no path of its own, so the folder is derived from its first child point.
// The result is empty for a node that is not a machine and for a machine whose first child yields
// no point; callers take empty as nothing to do.
QString TfrmRotas::machineFolder(const QModelIndex &machine) const
{
    const RouteTreeModel &m = m_runner.model();
    if (!m.isMachine(machine))
        return QString();
    const TRotaFile *p = m.point(m.index(0, 0, machine));
    return p ? RouteFile::folderOf(StoredPath::toStored(p->FileName)) : QString();
}

void TfrmRotas::TreeViewRotaFocusedNodeChanged()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return;
    // Analysis mode turns a focus move into an opening. The panes and buttons below are left as
    // they are, and a folder node opens nothing.
    if (analysisMode()) {
        TreeViewRotaDblClick();
        return;
    }
    const RouteTreeModel &m = m_runner.model();
    btnUp->setEnabled(true);
    btnDown->setEnabled(true);
    BitBtnJustificaRota->setEnabled(true);
    btnMSP->setEnabled(m_runner.isOpen() && m.isPoint(node));
    const QString base = m_runner.diretorioBase ? m_runner.diretorioBase() : QString();
    if (const TRotaFile *p = m.point(node)) {
        QString rel = StoredPath::toStored(p->FileName);
        const QString storedBase = StoredPath::toStored(base);
        // Shortens the name to the part below the base folder, ignoring case. If the stored base
        // has 9 characters and the name begins with them, the text starts at the tenth; a name
        // outside the base is shown whole.
        if (!storedBase.isEmpty() && rel.startsWith(storedBase, Qt::CaseInsensitive))
            rel = rel.mid(storedBase.size());
        StatusPaneNomeArq->setText(rel);
        showPicture(node);
        StatusPaneArqNome->setText(m.caption(node));
        // A point has no inspection page and can't be added to the report list. Focusing a machine
        // enables both again in SelecionaMaquinaInspec.
        PageControlRota->setTabVisible(1, false);
        AdicListaRelatorio->setEnabled(false);
        return;
    }
    SelecionaMaquinaInspec();
}

// Turns the focused folder into an inspection path in steps: machine folder, inspection file name,
// then the path resolved inside the base folder. The same path goes to the main state and the
// panel, so a later AbreInspec reloads the same file.
void TfrmRotas::SelecionaMaquinaInspec()
{
    ImageRota->clear();
    StatusPaneArqNome->clear();
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return;
    const bool machine = m_runner.model().isMachine(node);
    PageControlRota->setTabVisible(1, machine && !analysisMode());
    AdicListaRelatorio->setEnabled(machine);
    // A folder that is not a machine has no file: every table goes.
    const QString base = m_runner.diretorioBase ? m_runner.diretorioBase() : QString();
    const QString file = RouteFile::inspectionFileOf(machineFolder(node));
    // A machine folder that leads outside the base folder has no inspection here.
    const QString path = file.isEmpty() ? QString() : StoredPath::resolveInside(base, file).path;
    if (MainStateView *s = MainStateView::instance())
        s->setNomeInspec(path);
    PainelInspec->AbreInspec(path);
}

// Reloads the inspection named by the main state. Without a main state the panel reopens the file
// it already holds.
void TfrmRotas::AbreInspec()
{
    MainStateView *s = MainStateView::instance();
    PainelInspec->AbreInspec(s ? s->nomeInspec() : PainelInspec->book().path());
}

bool TfrmRotas::SalvaInspec()
{
    return PainelInspec->SalvaInspec();
}

void TfrmRotas::Set_Condicao(int code)
{
    PainelInspec->Set_Condicao(code);
}

// Publishes the inspection files of the open route to the main state, or an empty list when no
// route is open, so that no list of a closed route is left there.
void TfrmRotas::ListaInspecRota()
{
    if (MainStateView *s = MainStateView::instance())
        s->setListaInspec(m_runner.isOpen() ? m_runner.inspectionFiles() : QStringList());
}

void TfrmRotas::AlinhaMenu(int position)
{
    PainelInspec->AlinhaMenu(position);
}

void TfrmRotas::AjustaFonteInspec(int pointSize)
{
    PainelInspec->AjustaFonteInspec(pointSize);
}

void TfrmRotas::Set_Usuario_Rota()
{
    PainelInspec->Set_Usuario_Rota();
}

// Opens the configuration of the focused point. True also covers a node that is not a point, where
// there is nothing to open; false means that the path was refused or that the host failed to open
// it.
bool TfrmRotas::TreeViewRotaDblClick()
{
    const QModelIndex node = focusedNode();
    if (!m_runner.model().isPoint(node))
        return true;
    MainStateView *s = MainStateView::instance();
    // Marks the opening as in progress for the rest of the program. Every return after this line
    // has to clear it again, as the refusal branch does.
    if (s)
        s->setAbrindoConfig(true);
    QString refusal;
    const QString path = m_runner.configPathOf(node, &refusal);
    if (path.isEmpty()) {
        if (s)
            s->setAbrindoConfig(false);
        message(refusal);
        return false;
    }
    // Recorded even when the configuration turns out to be open already, since the user may have
    // come back to the point without a new opening.
    m_runner.setOpenedPoint(node);
    RouteHost &host = RouteHost::instance();
    const QString open = s ? s->nomeConfig() : QString();
    // Avoids loading the same configuration twice. The name kept by the main state counts only
    // while a channel window exists; both paths are made absolute and compared without case, so
    // D:/Rota/M1 and d:/rota/m1 are the same.
    const bool already = host.channelWindowCount() > 0 && !open.isEmpty()
                         && QFileInfo(StoredPath::findExisting(open)).absoluteFilePath().compare(
                                QFileInfo(path).absoluteFilePath(), Qt::CaseInsensitive) == 0;
    bool opened = true;
    if (!already) {
        opened = host.abreConfig(path);
        // absolutePath returns the folder without a closing separator, so one is added: a
        // configuration in /data/M1 gives /data/M1/.
        host.setSaveFolder(QFileInfo(path).absolutePath() + QLatin1Char('/'));
    }
    if (s)
        s->setAbrindoConfig(false);
    if (analysisMode())
        showNewestReadings();
    TreeViewRota->setFocus();
    return opened;
}

void TfrmRotas::showNewestReadings()
{
    // Every tab shows its newest stored reading; nothing of it is waiting to be saved.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        for (TFrmCanal *w : top->findChildren<TFrmCanal *>()) {
            for (int t = 0; t < w->tabCount(); ++t) {
                TFrameSinal *f = w->frame(t);
                if (!f)
                    continue;
                // Set before the history is looked at, so a tab without stored readings is also
                // treated as having nothing to save.
                f->engine().SalvouSinal = true;
                if (f->history().model()->rowCount() == 0)
                    continue;
                // Row 0 is the newest entry of the history. An empty name leaves the tab with what
                // it shows.
                const QString file = f->history().signalFileOf(0);
                if (file.isEmpty())
                    continue;
                f->NomeArquivoSinal = file;
                f->AbreArquivo();
            }
        }
    }
}

void TfrmRotas::GetJanelaRotaState()
{
    // 2 is maximised, 1 minimised and 3 normal. Maximised is tested first because Qt can hold both
    // states at once, and a window minimised from full size should return to full size.
    m_rotaState = isMaximized() ? 2 : isMinimized() ? 1 : 3;
    if (MainStateView *s = MainStateView::instance())
        s->setJanelaRotaState(m_rotaState);
}

void TfrmRotas::SetJanelaRotaState()
{
    if (!isWindow())
        return;   // docked: it stays where it is
    // Only 2 is told apart: both 1 and 3 restore to normal size, so a state recorded while
    // minimised still brings the window back.
    if (m_rotaState == 2)
        showMaximized();
    else
        showNormal();
}

// Takes a reading at the focused point and returns whether the host completed it. A node that is
// not a point gives no reading and returns false.
bool TfrmRotas::glwbtnMeasureClick()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return false;
    // The state is recorded before minimising, since it is what SetJanelaRotaState restores after
    // the reading.
    GetJanelaRotaState();
    if (isWindow())
        showMinimized();
    bool read = false;
    if (m_runner.model().isPoint(node)) {
        // A configuration is opened only if there is no channel window at all; otherwise the
        // reading uses the windows already open.
        if (RouteHost::instance().channelWindowCount() == 0)
            TreeViewRotaDblClick();
        read = RouteHost::instance().adquire();
        SetJanelaRotaState();
    }
    glwbtnMeasure->setEnabled(m_runner.isOpen());
    return read;
}

void TfrmRotas::GBtnMSAPP_RPMClick()
{
    if (!m_runner.model().isPoint(focusedNode()))
        return;
    RouteHost &host = RouteHost::instance();
    // A reading that failed or was stopped is not saved: saving it would mark the point read.
    if (!glwbtnMeasureClick())
        return;
    // The speed is handed over after the reading and before the save. If the save fails the route
    // stays on this point, so that it can be measured again.
    host.setSpeed(LabeledEditRPM->text());
    if (!host.salvarTodos())
        return;
    ProximaConfig();
}

// Shared by all the next and previous commands: the navigation function picks the target and the
// flag says whether to open it. The result is false only when nothing is focused; it does not tell
// whether the opening succeeded.
bool TfrmRotas::step(QModelIndex (*to)(const RouteTreeModel &, const QModelIndex &), bool open)
{
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return false;
    const QModelIndex target = to(m_runner.model(), node);
    // A target equal to the current node means there is nowhere further to go. No focus change
    // follows then, so the node is only scrolled back into view.
    if (target != node)
        setFocusedNode(target);
    else
        TreeViewRota->scrollTo(m_view->mapFromSource(target));
    if (open)
        TreeViewRotaDblClick();
    return true;
}

bool TfrmRotas::ProximaConfig()
{
    return step(RouteNavigation::nextPoint, true);
}

bool TfrmRotas::ConfigAnterior()
{
    return step(RouteNavigation::previousPoint, true);
}

bool TfrmRotas::ProximaMaquina()
{
    return step(RouteNavigation::nextMachine, false);
}

bool TfrmRotas::MaquinaAnterior()
{
    return step(RouteNavigation::previousMachine, false);
}

// Moves on without opening, unlike ProximaConfig. In analysis mode the focus change itself still
// opens the point.
bool TfrmRotas::focusNextPoint()
{
    return step(RouteNavigation::nextPoint, false);
}

void TfrmRotas::exportInspection()
{
    // "Exporta Inspeção": the inspection files of the open route's machines into the route's
    // workbook beside the route file.
    if (!m_runner.isOpen())
        return;
    // The list is published afresh and then read back from the main state, so the export works on
    // the current route. Without a main state it comes straight from the runner.
    ListaInspecRota();
    MainStateView *s = MainStateView::instance();
    const QStringList files = s ? s->listaInspec() : m_runner.inspectionFiles();
    InspectionExporter::instance().exportFiles(files, InspectionExporter::workbookOfRoute(m_runner.routePath()));
}

// Returns false whenever the state was not saved, but shows a message only if the runner gave a
// reason; a failure without text is silent.
bool TfrmRotas::SalvaEstadoRota()
{
    QString error;
    if (!m_runner.SalvaEstadoRota(&error)) {
        if (!error.isEmpty())
            message(error);
        return false;
    }
    return true;
}

void TfrmRotas::btnUpClick()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return;
    // A persistent index follows its node when the model moves rows, whereas a plain one would go
    // on naming the old position. The focus can therefore be put back on the moved node.
    const QPersistentModelIndex keep(node);
    m_runner.model().moveUp(node);
    SalvaEstadoRota();
    setFocusedNode(keep);
}

void TfrmRotas::btnDownClick()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return;
    const QPersistentModelIndex keep(node);
    // When nothing was moved, the route file is not written and the focus is left alone.
    if (!m_runner.model().moveDown(node))
        return;
    SalvaEstadoRota();
    setFocusedNode(keep);
}

void TfrmRotas::BitBtnJustificaRotaClick()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid())
        return;
    QString error;
    // The runner can return both a node and an error when it stopped part way. The focus then goes
    // to the last node it reached and the error is shown, but the route does not move on.
    const QModelIndex last = m_runner.justify(node, &error);
    if (!error.isEmpty())
        message(error);
    if (last.isValid())
        setFocusedNode(last);
    // Justified: on to the next machine.
    if (last.isValid() && error.isEmpty())
        RouteHost::instance().proximaMaquina();
}

void TfrmRotas::BitBtnZeraRotaClick()
{
    if (!m_runner.isOpen())
        return;
    using B = Prompter::Button;
    // No is the default button, so pressing Return by reflex keeps the record of measured points.
    if (Prompter::instance().question(tr("Confirmação"), tr("Apagar registro dos pontos medidos?"), {B::Yes, B::No},
                                      B::No)
        != B::Yes)
        return;
    QString error;
    QStringList problems;
    m_runner.reset(&error, &problems);
    // The shown tables were reset in their file: show them so, and never write the old
    // conditions back with the next press.
    if (!PainelInspec->book().path().isEmpty())
        PainelInspec->AbreInspec(PainelInspec->book().path());
    // The general error goes ahead of the single problems, and everything is shown in one message.
    if (!error.isEmpty())
        problems.prepend(error);
    if (!problems.isEmpty())
        message(problems.join(QLatin1Char('\n')));
}

void TfrmRotas::BtnEditaRotaClick()
{
    // The editor is looked for among the top-level widgets, which include hidden ones. showNormal
    // both shows it and restores it from minimised.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<TfrmEditorRotas *>(w)) {
            editor->showNormal();
            editor->raise();
            editor->activateWindow();
        }
    }
    // Only a free window is resized; while docked, the panel's layout decides the size.
    if (isWindow())
        resize(740, 435);
}

void TfrmRotas::BtnCameraRotaClick()
{
    // The main window's camera toggle: the first press only opens the camera.
    if (openCamera && openCamera())
        return;
    const QImage picture = cameraPicture ? cameraPicture() : QImage();
    if (picture.isNull())
        return;
    // The picture is shown even if no point is focused; it is written to disk only for a point.
    // Declining to replace an existing file leaves the new picture on screen and the old one on
    // disk.
    ImageRota->setPixmap(QPixmap::fromImage(picture));
    const TRotaFile *p = m_runner.model().point(focusedNode());
    if (!p)
        return;
    const QString file = RouteTree::photoFile(m_runner.diretorioBase ? m_runner.diretorioBase() : QString(), p->FileName);
    if (file.isEmpty()) {
        message(StoredPath::refusalText(p->FileName));
        return;
    }
    using B = Prompter::Button;
    if (QFileInfo::exists(file)
        && Prompter::instance().question(tr("Confirmação"), tr("Arquivo existe. substituir?"), {B::Yes, B::No}, B::No)
               != B::Yes)
        return;
    QString error;
    if (!Sava_JPG(file, picture, &error))
        message(error);
}

void TfrmRotas::popupMenu(const QPoint &pos)
{
    // The view reports the position in coordinates of its viewport, not of the whole widget, so it
    // is mapped from there.
    PopupMenuRota->popup(TreeViewRota->viewport()->mapToGlobal(pos));
}

void TfrmRotas::adicListaRelatorio()
{
    const QModelIndex node = focusedNode();
    const QString folder = machineFolder(node);
    if (folder.isEmpty())
        return;
    FileBrowserLink &files = FileBrowserLink::instance();
    QStringList list = files.reportFolders();
    // A folder enters the report list once, however often it is added. The icon is set in either
    // case, so tree and list agree.
    if (!list.contains(folder))
        list << folder;
    files.setReportFolders(list);
    m_runner.model().setImage(node, RouteTreeModel::ReportImage);
}

void TfrmRotas::removeListaRelatorio()
{
    const QModelIndex node = focusedNode();
    const QString folder = machineFolder(node);
    if (folder.isEmpty())
        return;
    FileBrowserLink &files = FileBrowserLink::instance();
    QStringList list = files.reportFolders();
    // An absent folder gives -1 and leaves the list unchanged, while the icon is cleared anyway.
    const int at = list.lastIndexOf(folder);
    if (at >= 0) {
        list.removeAt(at);
        files.setReportFolders(list);
    }
    m_runner.model().setImage(node, RouteTreeModel::NoImage);
}

void TfrmRotas::limparListaRelatorio()
{
    FileBrowserLink::instance().setReportFolders({});
    RouteTreeModel &m = m_runner.model();
    // Only folders that carry the report icon are reset; points and nodes with another image keep
    // theirs.
    for (const QModelIndex &i : m.allNodes())
        if (!m.isPoint(i) && m.image(i) == RouteTreeModel::ReportImage)
            m.setImage(i, RouteTreeModel::NoImage);
}

RouteMarking::Previous TfrmRotas::checkPoint()
{
    // Remembered for markPoint, which comes later and has no other way to know whether someone is
    // at the screen to read a message.
    m_attended = true;
    bool minimised = false;
    // The runner calls the function when it wants this window out of the way. The flag records
    // whether that happened, so a window that was not minimised, or is docked, is not restored
    // afterwards.
    const Previous p = m_runner.check(routeMode(), true, Prompter::instance(), [this, &minimised] {
        GetJanelaRotaState();
        if (isWindow()) {
            showMinimized();
            minimised = true;
        }
    });
    if (minimised)
        SetJanelaRotaState();
    return p;
}

RouteMarking::Previous TfrmRotas::checkPointUnattended()
{
    m_attended = false;
    return m_runner.check(routeMode(), false, Prompter::instance());
}

void TfrmRotas::markPoint(const RouteReading &reading)
{
    QString error, notice;
    const bool ok = m_runner.mark(routeMode(), reading, &error, &notice);
    // Joins notice and error, then trims the newline left by an empty half: a failure without
    // notice gives "\nerror", which becomes "error". If both are empty nothing is reported.
    const QString text = QStringList{notice, ok ? QString() : error}.join(QLatin1Char('\n')).trimmed();
    if (text.isEmpty())
        return;
    // The latest check decides: after checkPoint the text is shown to the user, after
    // checkPointUnattended it goes to the log, so no message waits on an empty screen.
    if (m_attended)
        message(text);
    else
        qWarning("%s", qPrintable(text));
}

void TfrmRotas::chkbxAnaliseClick()
{
    // Analysis mode can't be switched on here while the file browser is already in its own. The
    // box is unticked with its signals blocked, so the refusal sets off nothing else.
    if (chkbxAnalise->isChecked() && FileBrowserLink::instance().analysisMode()) {
        const QSignalBlocker block(chkbxAnalise);
        chkbxAnalise->setChecked(false);
        return;
    }
    const bool on = chkbxAnalise->isChecked();
    if (on) {
        PageControlRota->setTabVisible(1, false);
        AdicListaRelatorio->setEnabled(false);
    }
    // The tools for measuring and editing the route are hidden in analysis mode and come back on
    // leaving it. This happens even if there is no panel to dock into.
    for (QWidget *w : std::initializer_list<QWidget *>{ToolBarRota, btnUp, btnDown, EditProcura, pnlJustifica,
                                                       GroupBoxFoto, btnMSP, BtnSalvarTodos, pnlRPM, pnlNavega})
        w->setVisible(!on);
    dock(on);
}

void TfrmRotas::setDockPanel(QWidget *panel)
{
    m_dockPanel = panel;
}

// Moves the window into the panel or back out, and does nothing without a panel. The isWindow
// tests make a repeated call harmless: docking twice would otherwise overwrite the saved free
// geometry with the docked one.
void TfrmRotas::dock(bool on)
{
    if (!m_dockPanel)
        return;
    if (on) {
        if (!isWindow())
            return;
        // Geometry and splitter sizes must be read before setParent, after which they would
        // describe the docked layout.
        m_undockedGeometry = geometry();
        m_undockedSplitter = SplitterRota->sizes();
        // While docked the panel is the Qt parent and would delete this window with itself.
        // setParent also hides the widget, which is why both branches end with show.
        setParent(m_dockPanel, Qt::Widget);
        if (!m_dockPanel->layout()) {
            auto *l = new QVBoxLayout(m_dockPanel);
            l->setContentsMargins(0, 0, 0, 0);
        }
        m_dockPanel->layout()->addWidget(this);
        m_dockPanel->show();
        show();
    } else {
        if (isWindow())
            return;
        if (m_dockPanel->layout())
            m_dockPanel->layout()->removeWidget(this);
        setParent(nullptr, Qt::Window | Qt::Tool);
        m_dockPanel->hide();
        // A rectangle that was never saved is invalid, and then the window keeps the geometry Qt
        // gives it.
        if (m_undockedGeometry.isValid())
            setGeometry(m_undockedGeometry);
        if (!m_undockedSplitter.isEmpty())
            SplitterRota->setSizes(m_undockedSplitter);
        show();
    }
}

void TfrmRotas::closeEvent(QCloseEvent *event)
{
    // In analysis mode the window stays; otherwise closing only hides it.
    if (analysisMode()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool TfrmRotas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TreeViewRota && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Covers the main Return key and the one on the number pad. Returning true consumes the
        // key, so the tree view does not act on it as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            TreeViewRotaDblClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmRotas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Same order as in the constructor: the form's texts first, then retranslateExtras, so
        // that what it sets is not overwritten by the form.
        ui->retranslateUi(this);
        retranslateExtras();
    }
    QWidget::changeEvent(event);
}
