/*
 * Builds the file browser window, in which the folder tree drives the file list and the list's
 * current item drives the preview. Folder changes from code pass through selectFolder(), and
 * ShellTreeChange() hands the tree's folder to the list, the status pane, the report pane and the
 * alarm panel. ShellListPath is the folder state shared by these steps, though highlighting a
 * folder in the list also moves it. A double click on a configuration or a signal asks the host to
 * open a configuration, after unsaved changes are settled. The analysis mode moves the whole
 * window into the host's dock panel and back. The host comes later through setHost(), so handlers
 * that use it allow for its absence.
 */
#include "files/ui/TFrmArquivos.h"

#include "ui_TFrmArquivos.h"

#include "common/core/StoredPath.h"
#include "common/iface/InspectionExport.h"
#include "common/iface/MainState.h"
#include "common/iface/RouteHost.h"
#include "files/core/browser/FileBrowserCore.h"
#include "files/ui/BackupRunner.h"
#include "files/ui/FileBrowserHost.h"
#include "files/ui/GlobalAlarmPanel.h"
#include "files/ui/ReportPane.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/window/ScreenFit.h"

#include <QAudioOutput>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMediaPlayer>
#include <QPixmap>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

// The browser constructed last. The destructor resets it only while it still points at the object
// being destroyed, so a newer browser keeps its entry.
TFrmArquivos *FrmArquivos = nullptr;

namespace {

constexpr int kNoteRows = 6;   // the heading row and five notes

// Sets the object name and returns the widget with its own type, so creating, naming and storing
// fit in one expression. The names are more than labels: the report's progress texts find their
// status pane by object name.
template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

// What the route window reaches of the browser: the report folder list, the analysis mode and
// the folder tree.
class TFrmArquivos::Link : public FileBrowserLink
{
public:
    // Keeps a plain pointer, which is enough because the window owns the link and takes it out of
    // FileBrowserLink in its destructor.
    explicit Link(TFrmArquivos *w) : m(w) {}
    QStringList reportFolders() const override { return m->m_report->reportFolders(); }
    void setReportFolders(const QStringList &folders) override { m->m_report->setReportFolders(folders); }
    bool analysisMode() const override { return m->ChkBoxAnalise->isChecked(); }
    void showFolder(const QString &folder) override
    {
        // While docked the browser is a child widget of the host's panel, so there is no window to
        // restore or raise and only the folder changes.
        if (m->isWindow()) {
            m->showNormal();
            m->raise();
            m->activateWindow();
        }
        m->selectFolder(folder);
    }

private:
    TFrmArquivos *m;
};

// The order matters: buildLayout() creates the widgets that retranslate() fills and the report
// pane that registerLink() reads. Qt::Window keeps the browser a window of its own even with a
// parent, and isWindow() is later the test for docked or not.
TFrmArquivos::TFrmArquivos(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TFrmArquivos>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    FrmArquivos = this;
    buildLayout();
    retranslate();
    registerLink();
}

TFrmArquivos::~TFrmArquivos()
{
    // Another browser may have registered its link since; then that one stays in place and this
    // list is not handed over.
    if (m_link && &FileBrowserLink::instance() == m_link.get()) {
        // The list the route window filled stays with the null object.
        const QStringList folders = m_report->reportFolders();
        // The folders must be read before this call, because the instance answering afterwards is
        // no longer this window's link.
        FileBrowserLink::setInstance(nullptr);
        FileBrowserLink::instance().setReportFolders(folders);
    }
    if (FrmArquivos == this)
        FrmArquivos = nullptr;
}

void TFrmArquivos::registerLink()
{
    // Folders the route window listed before the browser existed are kept.
    m_report->setReportFolders(FileBrowserLink::instance().reportFolders());
    // The list has to be fetched before the swap. Once this link is registered,
    // instance().reportFolders() would return the report pane's own list and the folders gathered
    // earlier would be lost.
    m_link = std::make_unique<Link>(this);
    FileBrowserLink::setInstance(m_link.get());
}

// Accepts null to detach the host. With a host the base folder is tried at once; an empty or
// unchanged one has no effect in setDiretorioBase().
void TFrmArquivos::setHost(FileBrowserHost *host)
{
    m_host = host;
    if (!host)
        return;
    setDiretorioBase(diretorioBase());
}

void TFrmArquivos::setDiretorioBase(const QString &folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;
    // Brought to one absolute form with forward slashes, so that the same folder written with
    // backslashes compares equal to m_base and does not reset the tree.
    const QString base = QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath();
    if (base == m_base)
        return;
    m_base = base;
    // The tree starts at the base folder, shown with its own name and opened.
    const QModelIndex b = m_treeModel->index(base);
    // The root of a view is not drawn as a row, so the root is the parent and the base appears
    // below it. For D:/dados/usina the root is D:/dados, with usina as an open row. A base without
    // a parent gives an invalid index, which shows the whole tree.
    ShellTree->setRootIndex(b.parent());
    ShellTree->expand(b);
    selectFolder(base);
    // Already there: the status pane still shows the folder against the new base.
    StatusPaneArquivo->setText(FileBrowser::withoutBase(ShellListPath, folder));
}

// Asked from the main state at each call and empty while there is none. m_base is not a
// substitute: it records which base the tree was last set up for.
QString TFrmArquivos::diretorioBase() const
{
    const MainStateView *s = MainStateView::instance();
    return s ? s->diretorioBase() : QString();
}

// Creates the widgets area by area and connects the handlers at the end, when the views have their
// models. The report pane supplies three of the pieces placed here: its options button, its side
// panel and its grid panel.
void TFrmArquivos::buildLayout()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // ---- tool bar ---------------------------------------------------------------------------
    tlbrArquivos = named(new QToolBar(this), "tlbrArquivos");
    tlbrArquivos->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tlbtnRefazHist = named(new QToolButton(tlbrArquivos), "tlbtnRefazHist");
    tlbtnRefazHist->setCheckable(true);
    tlbtnBackup = named(new QToolButton(tlbrArquivos), "tlbtnBackup");
    m_report = new ReportPane(this);
    ChkBoxAnalise = named(new QCheckBox(tlbrArquivos), "ChkBoxAnalise");
    btnExportaInspec = named(new QToolButton(tlbrArquivos), "btnExportaInspec");
    ButtonAlaGlobal = named(new QToolButton(tlbrArquivos), "ButtonAlaGlobal");
    ButtonAlaGlobal->setCheckable(true);
    tlbrArquivos->addWidget(tlbtnRefazHist);
    // A tool bar shows an added widget through the action returned here, so the action is kept:
    // ChkBoxAnaliseClick() has to switch its visibility as well as the button's.
    m_backupAction = tlbrArquivos->addWidget(tlbtnBackup);
    m_backupAction->setObjectName(QStringLiteral("actBackup"));
    tlbrArquivos->addWidget(m_report->optionsButton());
    tlbrArquivos->addWidget(ChkBoxAnalise);
    tlbrArquivos->addWidget(btnExportaInspec);
    tlbrArquivos->addWidget(ButtonAlaGlobal);
    outer->addWidget(tlbrArquivos);

    // ---- left: global alarms and the folder tree --------------------------------------------
    m_vertical = named(new QSplitter(Qt::Vertical, this), "SplitterRelatorio");
    m_vertical->setChildrenCollapsible(false);
    m_upper = named(new QSplitter(Qt::Horizontal, m_vertical), "SplitterArquivos");
    m_upper->setChildrenCollapsible(false);
    m_left = named(new QWidget(m_upper), "PanelArvore");
    auto *leftLayout = new QHBoxLayout(m_left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    PanelAlaGlobal = new GlobalAlarmPanel(m_left);
    PanelAlaGlobal->hide();
    ShellTree = named(new QTreeView(m_left), "ShellTree");
    m_treeModel = new QFileSystemModel(this);
    m_treeModel->setObjectName(QStringLiteral("ShellTreeModel"));
    m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_treeModel->setReadOnly(true);
    // The model lists nothing until it has a root path. Which part is visible is decided
    // separately by the view's root index, so folders outside the base still have an index for
    // selectFolder() to find.
    m_treeModel->setRootPath(QDir::rootPath());
    ShellTree->setModel(m_treeModel);
    for (int c = 1; c < m_treeModel->columnCount(); ++c)
        ShellTree->hideColumn(c);
    ShellTree->setHeaderHidden(true);
    // The names column as wide as its names: a deep folder scrolls sideways instead of being cut.
    ShellTree->header()->setStretchLastSection(false);
    ShellTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    leftLayout->addWidget(PanelAlaGlobal);
    leftLayout->addWidget(ShellTree, 1);

    // ---- centre: view buttons, the file list and the preview ----------------------------------
    m_centre = named(new QWidget(m_upper), "PanelCentro");
    auto *centre = new QVBoxLayout(m_centre);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QHBoxLayout;
    auto *viewGroup = new QButtonGroup(this);
    // Checking one view button releases the previous one, so the four handlers need to check only
    // their own.
    viewGroup->setExclusive(true);
    auto viewButton = [&](const char *name) {
        auto *b = named(new QToolButton(m_centre), name);
        b->setCheckable(true);
        b->setAutoRaise(true);
        viewGroup->addButton(b);
        buttons->addWidget(b);
        return b;
    };
    BtnIcon = viewButton("BtnIcon");
    BtnSIcon = viewButton("BtnSIcon");
    BtnList = viewButton("BtnList");
    BtnReport = viewButton("BtnReport");
    BtnReport->setChecked(true);
    spdbtnUp = named(new QToolButton(m_centre), "spdbtnUp");
    spdbtnUp->setAutoRaise(true);
    buttons->addWidget(spdbtnUp);
    MPlayerPanel = named(new QWidget(m_centre), "MPlayerPanel");
    auto *playerLayout = new QHBoxLayout(MPlayerPanel);
    playerLayout->setContentsMargins(0, 0, 0, 0);
    auto playerButton = [&](const char *name, const QString &text) {
        auto *b = named(new QToolButton(MPlayerPanel), name);
        b->setText(text);
        playerLayout->addWidget(b);
        return b;
    };
    QToolButton *play = playerButton("MPlayerPlay", QStringLiteral("▶"));
    QToolButton *pause = playerButton("MPlayerPause", QStringLiteral("❚❚"));
    QToolButton *stop = playerButton("MPlayerStop", QStringLiteral("■"));
    MPlayerPanel->hide();
    buttons->addWidget(MPlayerPanel);
    buttons->addStretch(1);
    centre->addLayout(buttons);

    ShellListView = named(new QTreeView(m_centre), "ShellListView");
    m_listModel = new QFileSystemModel(this);
    m_listModel->setObjectName(QStringLiteral("ShellListModel"));
    m_listModel->setReadOnly(true);
    // AllDirs lets folders through whatever the name filters say, so navigation still works when
    // the list is narrowed to "*.CFG9". Turning off setNameFilterDisables() below hides the files
    // that do not match instead of greying them.
    m_listModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    m_listModel->setNameFilterDisables(false);
    setListFilters(FileBrowser::listFilters());
    ShellListView->setModel(m_listModel);
    // The tree view serves as a flat list. Folders do not unfold in place; a double click enters
    // them through selectFolder(), which keeps the tree in step.
    ShellListView->setRootIsDecorated(false);
    ShellListView->setItemsExpandable(false);
    ShellListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ShellListView->setSortingEnabled(true);
    ShellListView->sortByColumn(0, Qt::AscendingOrder);
    ShellListView->setRootIndex(QModelIndex());
    centre->addWidget(ShellListView, 3);
    // The name column fits the names of the folder listed: signal files differ only at the end
    // of their names (the time of the reading), which a narrow column cuts off. The model lists a
    // folder in batches, so the fit waits for a quiet moment.
    m_fitNames = new QTimer(this);
    m_fitNames->setSingleShot(true);
    // Each start() begins the 50 ms again, so a burst of batches leads to one fit. With rows
    // arriving at 0, 30 and 60 ms, the column is measured once, at about 110 ms.
    m_fitNames->setInterval(50);
    connect(m_fitNames, &QTimer::timeout, this, [this] {
        ShellListView->resizeColumnToContents(0);
        fitListTitles();
    });
    connect(m_listModel, &QFileSystemModel::rowsInserted, this, [this](const QModelIndex &parent) {
        // The model can also receive rows for folders that are not on view; those do not change
        // the names to be fitted.
        if (parent == ShellListView->rootIndex())
            m_fitNames->start();
    });
    // Covers what rowsInserted cannot report, such as a folder that finishes loading without rows.
    // It is not limited to the listed folder, since an extra start merely measures the columns
    // again.
    connect(m_listModel, &QFileSystemModel::directoryLoaded, m_fitNames, qOverload<>(&QTimer::start));

    auto *previewRow = new QHBoxLayout;
    ImageRota = named(new QLabel(m_centre), "ImageRota");
    ImageRota->setScaledContents(true);
    ImageRota->setMinimumSize(160, 120);
    ImageRota->setMaximumHeight(240);
    ImageRota->hide();
    GridNotasArquivo = named(new QTableWidget(kNoteRows, 1, m_centre), "GridNotasArquivo");
    GridNotasArquivo->horizontalHeader()->hide();
    GridNotasArquivo->verticalHeader()->hide();
    GridNotasArquivo->horizontalHeader()->setStretchLastSection(true);
    GridNotasArquivo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridNotasArquivo->setWordWrap(true);
    GridNotasArquivo->setMaximumHeight(240);
    // The heading and the five notes in view, a line each.
    GridNotasArquivo->setMinimumHeight(kNoteRows * GridNotasArquivo->verticalHeader()->defaultSectionSize()
                                       + 2 * GridNotasArquivo->frameWidth());
    GridNotasArquivo->hide();
    auto *labels = new QVBoxLayout;
    LabelRMS = named(new QLabel(m_centre), "LabelRMS");
    LabelPICO = named(new QLabel(m_centre), "LabelPICO");
    LabelData = named(new QLabel(m_centre), "LabelData");
    LabelRPM = named(new QLabel(m_centre), "LabelRPM");
    LblDir = named(new QLabel(m_centre), "LblDir");
    for (QLabel *l : {LabelRMS, LabelPICO, LabelData, LabelRPM, LblDir}) {
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        labels->addWidget(l);
    }
    labels->addStretch(1);
    previewRow->addWidget(ImageRota, 1);
    previewRow->addWidget(GridNotasArquivo, 2);
    previewRow->addLayout(labels, 1);
    centre->addLayout(previewRow, 1);

    // ---- right and bottom: the report pane's areas ---------------------------------------------
    m_upper->addWidget(m_left);
    // The left and centre widgets already joined the splitter as its children; adding all three in
    // turn fixes the order as tree 0, centre 1, side panel 2. The stretch factors and the later
    // setSizes() calls depend on these positions.
    m_upper->addWidget(m_centre);
    m_upper->addWidget(m_report->sidePanel());
    m_upper->setStretchFactor(0, 1);
    m_upper->setStretchFactor(1, 3);
    m_upper->setStretchFactor(2, 1);
    m_vertical->addWidget(m_upper);
    m_vertical->addWidget(m_report->gridPanel());
    m_vertical->setStretchFactor(0, 3);
    m_vertical->setStretchFactor(1, 1);
    outer->addWidget(m_vertical, 1);

    // ---- status bar -------------------------------------------------------------------------
    StatusBarArquivos = named(new QStatusBar(this), "StatusBarArquivos");
    StatusBarArquivos->setSizeGripEnabled(false);
    StatusPaneStatus = named(new QLabel(StatusBarArquivos), "StatusPaneStatus");
    StatusPaneLidos = named(new QLabel(StatusBarArquivos), "StatusPaneLidos");
    StatusPaneErro = named(new QLabel(StatusBarArquivos), "StatusPaneErro");
    StatusPaneArquivo = named(new QLabel(StatusBarArquivos), "StatusPaneArquivo");
    StatusBarArquivos->addWidget(StatusPaneStatus);
    StatusBarArquivos->addWidget(StatusPaneLidos);
    StatusBarArquivos->addWidget(StatusPaneErro);
    StatusBarArquivos->addWidget(StatusPaneArquivo, 1);
    outer->addWidget(StatusBarArquivos);
    // The report writes its progress into these panes and follows the analysis mode.
    connect(m_report, &ReportPane::statusChanged, this, [this](const QString &pane, const QString &text) {
        // A pane name that matches none of the four labels is ignored, so a renamed label would
        // silently stop receiving its text.
        for (QLabel *label : {StatusPaneStatus, StatusPaneLidos, StatusPaneErro, StatusPaneArquivo})
            if (label->objectName() == pane)
                label->setText(text);
    });
    m_report->browserAnalysisMode = [this] { return ChkBoxAnalise->isChecked(); };

    PanelAlaGlobal->attachList(ShellListView);
    // Also creates the heading item of the notes grid, which retranslate() looks up and skips when
    // it is missing.
    clearPreview();

    // ---- handlers -----------------------------------------------------------------------------
    connect(ShellTree->selectionModel(), &QItemSelectionModel::currentChanged, this, &TFrmArquivos::ShellTreeChange);
    // A view gets its selection model from setModel(), so these two connections must come after
    // it. Giving a view another model would require them to be made again.
    connect(ShellListView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &TFrmArquivos::ShellListViewSelectItem);
    connect(ShellListView, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        const QString path = listItemPath(index);
        if (QFileInfo(path).isDir())
            selectFolder(path);
        else
            ShellListViewDblClickOpen(path);
    });
    connect(BtnIcon, &QToolButton::clicked, this, &TFrmArquivos::BtnIconClick);
    connect(BtnSIcon, &QToolButton::clicked, this, &TFrmArquivos::BtnSIconClick);
    connect(BtnList, &QToolButton::clicked, this, &TFrmArquivos::BtnListClick);
    connect(BtnReport, &QToolButton::clicked, this, &TFrmArquivos::BtnReportClick);
    connect(spdbtnUp, &QToolButton::clicked, this, &TFrmArquivos::spdbtnUpClick);
    connect(tlbtnBackup, &QToolButton::clicked, this, &TFrmArquivos::tlbtnBackupClick);
    connect(btnExportaInspec, &QToolButton::clicked, this, &TFrmArquivos::btnExportaInspecClick);
    // clicked() follows a press of the button and not setChecked(). Code that changes such a
    // button must therefore call the handler itself, as ChkBoxAnaliseClick() does for
    // ButtonAlaGlobal.
    connect(ButtonAlaGlobal, &QToolButton::clicked, this, &TFrmArquivos::ButtonAlaGlobalClick);
    connect(ChkBoxAnalise, &QCheckBox::clicked, this, &TFrmArquivos::ChkBoxAnaliseClick);
    connect(tlbtnRefazHist, &QToolButton::clicked, this, &TFrmArquivos::tlbtnRefazHistClick);
    connect(play, &QToolButton::clicked, this, &TFrmArquivos::playRecording);
    connect(pause, &QToolButton::clicked, this, [this] {
        // The player does not exist until the first play, so pause and stop have nothing to act on
        // before then.
        if (m_player)
            m_player->pause();
    });
    connect(stop, &QToolButton::clicked, this, [this] {
        if (m_player)
            m_player->stop();
    });
    // Checking BtnReport earlier did not run its handler; this call brings the header, columns and
    // icon size into line with it.
    BtnReportClick();
}

// The other columns (size, type, date) at least as wide as their titles in the language in force.
void TFrmArquivos::fitListTitles()
{
    if (!ShellListView || !m_listModel)
        return;
    QHeaderView *header = ShellListView->header();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 8;
    for (int c = 1; c < header->count(); ++c) {
        const QString title = m_listModel->headerData(c, Qt::Horizontal).toString();
        const int want = header->fontMetrics().horizontalAdvance(title) + margin;
        // Columns are widened and not narrowed, so a width the user enlarged survives. A 60 pixel
        // title with a header margin of 4 wants 60 + 2 * 4 + 8 = 76: a column of 70 grows to 76,
        // one of 100 stays.
        if (header->sectionSize(c) < want)
            header->resizeSection(c, want);
    }
}

void TFrmArquivos::retranslate()
{
    fitListTitles();
    setWindowTitle(tr("Relatórios"));
    tlbtnRefazHist->setText(tr("Refaz Histórico"));
    tlbtnBackup->setText(tr("Backup"));
    ChkBoxAnalise->setText(tr("Modo Análise"));
    btnExportaInspec->setText(tr("Exporta Inspeção"));
    ButtonAlaGlobal->setText(tr("Def. Alarmes Globais"));
    BtnIcon->setText(tr("Ícones"));
    BtnSIcon->setText(tr("Ícones Pequenos"));
    BtnList->setText(tr("Lista"));
    BtnReport->setText(tr("Detalhes"));
    spdbtnUp->setText(tr("Um nível acima"));
    for (QToolButton *b : {BtnIcon, BtnSIcon, BtnList, BtnReport, spdbtnUp})
        b->setToolTip(b->text());
    if (QTableWidgetItem *h = GridNotasArquivo->item(0, 0))
        h->setText(tr("Notas do Espectro"));
    // LblDir shows either the bare caption or text taken from a configuration file. The property
    // tells the two apart, so a language change replaces the caption and leaves the file's text
    // alone.
    if (!LblDir->text().isEmpty() && LblDir->property("zunoCaption").toBool())
        LblDir->setText(tr("Dir="));
}

void TFrmArquivos::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's own texts go first, so those set in retranslate() have the last word.
        // showPreviewValues() then puts the translated captions back in front of the values on
        // display.
        ui->retranslateUi(this);
        retranslate();
        showPreviewValues();
    }
    QWidget::changeEvent(event);
}

void TFrmArquivos::showEvent(QShowEvent *event)
{
    // Shown for the first time (or no folder chosen yet): the base data folder.
    if (ShellListPath.isEmpty())
        setDiretorioBase(diretorioBase());
    // Runs once and for a real window only. Undocking shows the browser again, and without
    // m_laidOut that would overwrite the geometry dock() has just restored.
    if (!m_laidOut && isWindow()) {
        m_laidOut = true;
        firstLayout();
    }
    QWidget::showEvent(event);
}

void TFrmArquivos::firstLayout()
{
    // Without a size of its own the window takes most of the screen, room kept for the window
    // system's frame and title bar.
    if (!testAttribute(Qt::WA_Resized)) {
        // WA_Resized is set once a size was given explicitly, and such a size is respected.
        // Otherwise, on an available area of 1366 x 728, the window becomes 1280 x 668, centred
        // with 43 pixels at the left and 30 at the top.
        const QRect area = ScreenFit::availableArea();
        const QSize size(std::min(1280, area.width() - 40), std::min(860, area.height() - 60));
        ScreenFit::restore(this, area.left() + (area.width() - size.width()) / 2,
                           area.top() + (area.height() - size.height()) / 2, size.width(), size.height());
    }
    // The tree a quarter of the width, the report grid two fifths of the height.
    layout()->activate();
    const int across = m_upper->width();
    const int side = m_report->sidePanel()->width();
    // The widths are read after the layout was activated, so they reflect the new window size.
    // With 1280 across and a side panel of 240 the split is 320, 720 and 240: the side keeps its
    // width and the centre takes the rest, not below zero.
    m_upper->setSizes({across / 4, std::max(0, across - across / 4 - side), side});
    const int down = m_vertical->height();
    m_vertical->setSizes({down - down * 2 / 5, down * 2 / 5});
}

// ---- tree and list --------------------------------------------------------------------------

void TFrmArquivos::setListFilters(const QStringList &filters)
{
    m_listModel->setNameFilters(filters);
}

// Falls back to ShellListPath when the tree has no current item, as after selectFolder() was given
// a path the tree model does not know.
QString TFrmArquivos::treeFolder() const
{
    const QModelIndex i = ShellTree->currentIndex();
    return i.isValid() ? m_treeModel->filePath(i) : ShellListPath;
}

QString TFrmArquivos::listItemPath(const QModelIndex &index) const
{
    return index.isValid() ? m_listModel->filePath(index) : QString();
}

void TFrmArquivos::selectFolder(const QString &folder)
{
    const QString path = QFileInfo(QDir::fromNativeSeparators(folder)).absoluteFilePath();
    const QModelIndex i = m_treeModel->index(path);
    if (i.isValid()) {
        // A folder outside the part of the tree shown: the whole tree is shown.
        bool inside = !ShellTree->rootIndex().isValid();
        // Climbs from the folder's parent until it meets the tree's root. With the root at
        // D:/dados, D:/dados/usina/m1 passes usina and then meets the root; E:/outros runs out of
        // parents, and the root is then reset to show everything. An invalid root already shows
        // everything, so the loop is skipped.
        for (QModelIndex p = i.parent(); p.isValid() && !inside; p = p.parent())
            inside = p == ShellTree->rootIndex();
        if (!inside)
            ShellTree->setRootIndex(QModelIndex());
        // A change of item runs ShellTreeChange() through the selection model, after which
        // ShellListPath equals path. If the tree already stood on this folder while preview() had
        // moved ShellListPath to a highlighted subfolder, no signal comes and the test below makes
        // the call instead.
        ShellTree->setCurrentIndex(i);
        ShellTree->scrollTo(i);
        if (ShellListPath != path)   // the same folder again: no change of the tree's current item
            ShellTreeChange();
    } else {
        // A path without an entry in the tree model goes to the list alone; the tree keeps its
        // current item.
        ShellListPath = path;
        setListPath(path);
    }
}

void TFrmArquivos::ShellTreeChange()
{
    const QString path = treeFolder();
    // Empty when the tree has no current item and no folder was chosen yet; whatever follows the
    // folder then keeps its state.
    if (path.isEmpty())
        return;
    ShellListPath = path;
    StatusPaneArquivo->setText(FileBrowser::withoutBase(path, diretorioBase()));
    setListPath(path);
    m_report->setSourceFolder(path);
    PanelAlaGlobal->setFolder(path);
}

void TFrmArquivos::setListPath(const QString &folder)
{
    // Setting the model's root path starts the loading and watching of the folder; the view still
    // needs the matching root index to show just its contents. The preview is cleared because it
    // belonged to an item of the previous folder.
    m_listModel->setRootPath(folder);
    ShellListView->setRootIndex(m_listModel->index(folder));
    m_fitNames->start();   // a folder listed before brings its rows at once
    clearPreview();
}

void TFrmArquivos::ShellListViewSelectItem()
{
    const QString path = listItemPath(ShellListView->currentIndex());
    // An invalid current index, as when the list has no current item, arrives here as an empty
    // path.
    if (path.isEmpty()) {
        clearPreview();
        return;
    }
    preview(path);
}

void TFrmArquivos::BtnIconClick()
{
    // Of use when the handler is called from code, since a click has already checked the button.
    // The three views without details hide the header and every column but the name, and differ in
    // icon size: 48, 24 and 16.
    BtnIcon->setChecked(true);
    ShellListView->setHeaderHidden(true);
    for (int c = 1; c < m_listModel->columnCount(); ++c)
        ShellListView->hideColumn(c);
    ShellListView->setIconSize(QSize(48, 48));
}

void TFrmArquivos::BtnSIconClick()
{
    BtnSIcon->setChecked(true);
    ShellListView->setHeaderHidden(true);
    for (int c = 1; c < m_listModel->columnCount(); ++c)
        ShellListView->hideColumn(c);
    ShellListView->setIconSize(QSize(24, 24));
}

void TFrmArquivos::BtnListClick()
{
    BtnList->setChecked(true);
    ShellListView->setHeaderHidden(true);
    for (int c = 1; c < m_listModel->columnCount(); ++c)
        ShellListView->hideColumn(c);
    ShellListView->setIconSize(QSize(16, 16));
}

void TFrmArquivos::BtnReportClick()
{
    BtnReport->setChecked(true);
    ShellListView->setHeaderHidden(false);
    // Brings back the columns the other views hid. The icon size matches that of the plain list,
    // so the header and these columns are what set the two apart.
    for (int c = 1; c < m_listModel->columnCount(); ++c)
        ShellListView->showColumn(c);
    ShellListView->setIconSize(QSize(16, 16));
}

void TFrmArquivos::spdbtnUpClick()
{
    // Starts from the folder the list shows, not from ShellListPath, which a highlighted folder
    // may have moved. With D:/dados listed and usina highlighted, going up must reach D:/, while
    // starting from D:/dados/usina would end in D:/dados again. At the top cdUp() fails and
    // nothing moves.
    const QString current = m_listModel->filePath(ShellListView->rootIndex());
    QDir dir(current.isEmpty() ? ShellListPath : current);
    if (dir.cdUp())
        selectFolder(dir.absolutePath());
}

// ---- preview ------------------------------------------------------------------------------------

void TFrmArquivos::clearPreview()
{
    // This deletes the heading item too, so it is built anew each time. Its flags leave it enabled
    // but neither selectable nor editable.
    GridNotasArquivo->clearContents();
    auto *heading = new QTableWidgetItem(tr("Notas do Espectro"));
    heading->setFlags(Qt::ItemIsEnabled);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    GridNotasArquivo->setItem(0, 0, heading);
    // Emptied before showPreviewValues(), which writes whatever these two members hold.
    m_previewPico.clear();
    m_previewData.clear();
    showPreviewValues();
    LabelRMS->setText(QStringLiteral("RMS = "));
    LabelRPM->setText(QStringLiteral("RPM = "));
    LblDir->setText(tr("Dir="));
    LblDir->setProperty("zunoCaption", true);
}

// Peak and date are kept apart from their captions so that changeEvent() can rewrite both labels
// in a new language without reading the file again.
void TFrmArquivos::showPreviewValues()
{
    LabelPICO->setText(tr("Pico") + QStringLiteral(" = ") + m_previewPico);
    LabelData->setText(tr("Data") + QStringLiteral(" = ") + m_previewData);
}

void TFrmArquivos::preview(const QString &path)
{
    clearPreview();
    const QFileInfo info(path);
    // A highlighted folder becomes ShellListPath although neither the tree nor the list moves
    // there. selectFolder() and spdbtnUpClick() allow for this difference.
    if (info.isDir()) {
        ShellListPath = info.absoluteFilePath();
        return;
    }
    const FileBrowser::Kind kind = FileBrowser::kindOf(path);
    if (m_player)
        m_player->stop();
    // Cleared for each file, so that playRecording() does nothing unless the current file is a
    // recording.
    m_recording.clear();
    MPlayerPanel->setVisible(kind == FileBrowser::Kind::Recording);
    GridNotasArquivo->setVisible(kind == FileBrowser::Kind::Signal);
    ImageRota->clear();
    ImageRota->hide();
    LblDir->clear();
    LblDir->setProperty("zunoCaption", false);

    switch (kind) {
    case FileBrowser::Kind::Picture: {
        const QPixmap picture(path);
        // A picture that cannot be read gives a null pixmap, and the label stays hidden.
        if (!picture.isNull()) {
            ImageRota->setPixmap(picture);
            ImageRota->show();
        }
        break;
    }
    case FileBrowser::Kind::Configuration:
        LblDir->setText(FileBrowser::previewConfiguration(path));
        break;
    case FileBrowser::Kind::Recording:
        m_recording = path;
        // Before the first play the path alone is kept, and playRecording() sets the source when
        // it makes the player.
        if (m_player)
            m_player->setSource(QUrl::fromLocalFile(path));
        break;
    case FileBrowser::Kind::Signal: {
        const FileBrowser::SignalPreview p = FileBrowser::previewSignal(path);
        // Row 0 is the heading, so row r takes note r - 1. With two notes, rows 1 and 2 are filled
        // and rows 3 to 5 get empty text; notes past the fifth are not shown. The table takes
        // ownership of the items.
        for (int r = 1; r < kNoteRows; ++r)
            GridNotasArquivo->setItem(r, 0, new QTableWidgetItem(p.notes.value(r - 1)));
        GridNotasArquivo->resizeRowsToContents();
        LabelRMS->setText(QStringLiteral("RMS = ") + p.rms);
        m_previewPico = p.pico;
        m_previewData = p.data;
        showPreviewValues();
        LabelRPM->setText(QStringLiteral("RPM = ") + p.rpm);
        break;
    }
    case FileBrowser::Kind::Other:
        break;
    }
}

void TFrmArquivos::playRecording()
{
    if (m_recording.isEmpty())
        return;
    // The player is made on the first play: the media back end is slow to start.
    if (!m_player) {
        m_player = new QMediaPlayer(this);
        m_player->setObjectName(QStringLiteral("MPlayer"));
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    // Setting a source starts the recording from its beginning, so it is set only when it differs;
    // a paused recording then resumes where it stopped.
    if (m_player->source() != QUrl::fromLocalFile(m_recording))
        m_player->setSource(QUrl::fromLocalFile(m_recording));
    m_player->play();
}

// ---- open ---------------------------------------------------------------------------------------

bool TFrmArquivos::settleOpenConfiguration()
{
    MainStateView *s = MainStateView::instance();
    // Returns true when the caller may go on. There is nothing to ask without a host, a main
    // state, an open channel window or a changed configuration.
    if (!m_host || !s || m_host->channelWindows().isEmpty() || !s->mudouConfig())
        return true;
    using B = Prompter::Button;
    const B b = Prompter::instance().question(tr("Confirmação"), tr("Salvar as Alterações?"),
                                              {B::Yes, B::No, B::Cancel}, B::Cancel);
    if (b == B::Cancel || b == B::Abort)
        return false;
    // The outcome of the save decides: if it reports false, the next configuration is not opened
    // and the changes remain. Answering no goes on without saving.
    if (b == B::Yes)
        return m_host->salvaConfig();
    return true;
}

bool TFrmArquivos::ShellListViewDblClickOpen(const QString &path)
{
    if (!m_host)
        return false;
    QString config;
    switch (FileBrowser::kindOf(path)) {
    case FileBrowser::Kind::Configuration:
        config = path;
        break;
    case FileBrowser::Kind::Signal:
        // A signal is opened through the configuration it belongs to, and the user is told when
        // none is found.
        config = FileBrowser::configurationOfSignal(path, diretorioBase());
        if (config.isEmpty()) {
            m_host->message(tr("Nenhuma configuração encontrada para o sinal %1").arg(QDir::toNativeSeparators(path)));
            return false;
        }
        break;
    default:
        return false;
    }
    const MainStateView *s = MainStateView::instance();
    // Stops a second opening while one is in progress. The test comes before
    // settleOpenConfiguration(), so the user is not asked about saving for an opening that would
    // not follow.
    if (s && s->abrindoConfig())
        return false;
    if (!settleOpenConfiguration())
        return false;
    return m_host->abreConfig(config);
}

// ---- tool bar -----------------------------------------------------------------------------------

void TFrmArquivos::tlbtnBackupClick()
{
    BackupRunner::start(this, diretorioBase(), tlbtnBackup);
}

void TFrmArquivos::btnExportaInspecClick()
{
    QString folder;
    // A mouse click on a tool button does not take the focus, so the list still has it if the user
    // was working there, and a highlighted folder is then exported itself. Otherwise the tree's
    // folder is used, and the base folder when that is empty too.
    if (ShellListView->hasFocus()) {
        const QString item = listItemPath(ShellListView->currentIndex());
        folder = QFileInfo(item).isDir() ? item : ShellListPath;
    }
    if (folder.isEmpty())
        folder = treeFolder();
    if (folder.isEmpty())
        folder = diretorioBase();
    InspectionExporter::instance().exportFolder(folder);
}

void TFrmArquivos::ButtonAlaGlobalClick()
{
    const bool on = ButtonAlaGlobal->isChecked();
    if (on) {
        // The list shows configurations only, also after the panel is hidden again.
        setListFilters({QStringLiteral("*.CFG9")});
        PanelAlaGlobal->setFolder(treeFolder());
        PanelAlaGlobal->show();
        // The panel takes its width from the centre, not from the folder tree beside it.
        QList<int> sizes = m_upper->sizes();
        if (sizes.size() >= 2) {
            // The width the centre can give up without going below its minimum. With sizes 320 and
            // 720, a centre minimum of 400 and a panel hint of 250, the room is 320 and the split
            // becomes 570 and 470; a hint of 500 would be cut to 320. The amount taken is
            // remembered for closing.
            const int room = sizes[1] - m_centre->minimumSizeHint().width();
            m_widenedForAlarms = std::clamp(PanelAlaGlobal->sizeHint().width(), 0, std::max(0, room));
            sizes[0] += m_widenedForAlarms;
            sizes[1] -= m_widenedForAlarms;
            m_upper->setSizes(sizes);
        }
    } else {
        PanelAlaGlobal->stop();
        PanelAlaGlobal->hide();
        QList<int> sizes = m_upper->sizes();
        if (sizes.size() >= 2 && m_widenedForAlarms > 0) {
            // Gives back what was taken, but no more than the left side has above its minimum,
            // since the user may have moved the splitter meanwhile. With 250 taken and the left
            // now at 400 with a minimum of 250, only 150 goes back.
            const int back = std::min(m_widenedForAlarms, std::max(0, sizes[0] - m_left->minimumSizeHint().width()));
            sizes[0] -= back;
            sizes[1] += back;
            m_upper->setSizes(sizes);
        }
        m_widenedForAlarms = 0;
    }
}

// ---- analysis mode ------------------------------------------------------------------------------

void TFrmArquivos::ChkBoxAnaliseClick()
{
    const bool on = ChkBoxAnalise->isChecked();
    QWidget *panel = m_host ? m_host->dockPanel() : nullptr;
    if (on) {
        // The route window's analysis mode holds the dock panel: the two exclude each other.
        bool taken = false;
        // Looks for another widget placed directly in the panel. isVisibleTo() asks whether it
        // would show along with the panel, so it counts even while the panel itself is hidden;
        // separate windows that merely have the panel as parent do not.
        if (panel)
            for (QWidget *w : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (w != this && w->isVisibleTo(panel) && !w->isWindow())
                    taken = true;
        if (taken || !panel) {
            // A refused switch leaves the layout untouched and resets the box without emitting its
            // signals.
            const QSignalBlocker block(ChkBoxAnalise);
            ChkBoxAnalise->setChecked(false);
            return;
        }
    }
    // The analysis mode leaves the folder tree and the report grid; the side panel, the centre and
    // the backup button go away and return with the mode's end.
    m_report->sidePanel()->setVisible(!on);
    tlbtnBackup->setVisible(!on);
    m_backupAction->setVisible(!on);
    m_centre->setVisible(!on);
    if (ButtonAlaGlobal->isChecked()) {
        ButtonAlaGlobal->setChecked(false);
        ButtonAlaGlobalClick();
    }
    m_dockPanel = panel;
    dock(on);
}

void TFrmArquivos::dock(bool on)
{
    if (!m_dockPanel)
        return;
    QWidget *panel = m_dockPanel;
    if (on) {
        if (!isWindow())
            return;
        // Geometry and sizes must be taken before setParent(), which turns the window into a child
        // laid out by the panel.
        m_undockedGeometry = geometry();
        m_undockedSizes = m_upper->sizes();
        setParent(panel, Qt::Widget);
        if (!panel->layout()) {
            auto *l = new QVBoxLayout(panel);
            l->setContentsMargins(0, 0, 0, 0);
        }
        panel->layout()->addWidget(this);
        panel->show();
        // Changing the parent hides a widget, so it has to be shown explicitly, here as well as
        // after undocking.
        show();
    } else {
        if (isWindow())
            return;
        if (panel->layout())
            panel->layout()->removeWidget(this);
        setParent(nullptr, Qt::Window);
        // The browser has already left the panel, so the search sees just the remaining children.
        // The panel is hidden unless one of them is still on show.
        bool othersShown = false;
        for (QWidget *w : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isWindow() && w->isVisibleTo(panel))
                othersShown = true;
        if (!othersShown)
            panel->hide();
        if (m_undockedGeometry.isValid())
            setGeometry(m_undockedGeometry);
        // The tree takes a quarter of the window's width again.
        if (m_undockedSizes.size() == 3) {
            // The stored sizes supply the total and the side panel's width; the tree's own old
            // width is not restored. From 500, 540 and 240 the total is 1280, giving 320, 720 and
            // 240. A side panel wider than a quarter is cut to a quarter.
            const int total = m_undockedSizes[0] + m_undockedSizes[1] + m_undockedSizes[2];
            const int side = std::min(m_undockedSizes[2], total / 4);
            m_upper->setSizes({total / 4, std::max(0, total - total / 4 - side), side});
        }
        show();
    }
}
