/*
 * Lets the user build a measurement route by dragging configurations from a file list onto a route
 * tree, or by scanning a whole folder, and attach photos to its points. The route itself lives in
 * m_editor; the tree shows it through the proxy m_view, so indexes are mapped on the way in and
 * out. The folder tree steers the file list through m_listPath, which scans and the photo dialog
 * also start from. A picture waits in m_picture until the user associates it with a point. A scan
 * runs on the window's own thread, and m_scanning holds other edits back meanwhile.
 */
#include "routes/ui/TfrmEditorRotas.h"

#include "ui_TfrmEditorRotas.h"

#include "common/core/StoredPath.h"
#include "common/ui/Pictures.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/RouteImages.h"
#include "routes/ui/TfrmRotas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QVBoxLayout>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

// Null while no editor exists: the constructor sets it as its last step and the destructor clears
// it, so users must test it first.
TfrmEditorRotas *frmEditorRotas = nullptr;

namespace {

// Drags out of the editor's own folder tree and file list carry where they came from, so that the
// route tree can tell a configuration from the list from a folder from the tree.
const QString kOriginFormat = QStringLiteral("application/x-zuno-editor-origin");
// dropOnTree compares the dragged mark with this one byte for byte; a drag with any other mark
// adds nothing.
const QByteArray kFromList = QByteArrayLiteral("ShellListRota");
const QByteArray kFromTree = QByteArrayLiteral("ShellTreerota");

// A file system model that stamps its drags with an origin. The tree and the list would otherwise
// produce the same kind of URL drag, and the drop side could not tell them apart.
class ShellModel : public QFileSystemModel
{
public:
    ShellModel(const QByteArray &origin, QObject *parent) : QFileSystemModel(parent), m_origin(origin) {}
    QMimeData *mimeData(const QModelIndexList &indexes) const override
    {
        // The base class supplies the file URLs, which dropOnTree reads later; the mark is only
        // added beside them. A null result is passed on as it is.
        QMimeData *data = QFileSystemModel::mimeData(indexes);
        if (data)
            data->setData(kOriginFormat, m_origin);
        return data;
    }

private:
    QByteArray m_origin;
};

// Passed to setView as plain ints. Detalhes has a view of its own, while the other three are
// settings of one shared icon view.
enum ViewMode { Detalhes, Lista, Miniaturas, Icones };

} // namespace

TfrmEditorRotas::TfrmEditorRotas(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::TfrmEditorRotas>())
{
    ui->setupUi(this);
    // Makes it a window of its own even when a parent is given; without the flag it would be drawn
    // inside the parent.
    setWindowFlag(Qt::Window);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    ShellTreerota = ui->ShellTreerota;
    ShellListRota = ui->ShellListRota;
    TreeViewEditRota = ui->TreeViewEditRota;
    ImageEditRota = ui->ImageEditRota;
    BtnCanceLaTodoDiretorio = ui->BtnCanceLaTodoDiretorio;
    StatusPaneNomeConfig = ui->StatusPaneNomeConfig;
    StatusPaneNumArq = ui->StatusPaneNumArq;
    StatusPaneNomeRota = ui->StatusPaneNomeRota;
    StatusPaneDiretorio = ui->StatusPaneDiretorio;
    // The tool bar and the status panes keep their height; the browsing area takes the rest.
    ui->ToolBarEditor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    ui->layoutEditor->setStretch(1, 1);
    for (QLabel *p : {StatusPaneNomeConfig, StatusPaneNumArq, StatusPaneNomeRota, StatusPaneDiretorio})
        p->setSizePolicy(p == StatusPaneNumArq ? QSizePolicy::Preferred : QSizePolicy::Expanding, QSizePolicy::Fixed);
    StatusPaneNumArq->setMinimumWidth(110);
    BtnCanceLaTodoDiretorio->setVisible(false);

    // The folder tree shows folders only, hidden ones included; the list shows folders and
    // measurement configurations.
    m_treeModel = new ShellModel(kFromTree, this);
    m_treeModel->setReadOnly(true);
    // AllDirs without Files is what keeps files out of this tree.
    m_treeModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_listModel = new ShellModel(kFromList, this);
    m_listModel->setReadOnly(true);
    // AllDirs exempts folders from the name filter below. With plain Dirs, a folder not named like
    // a configuration would vanish and the user could not go into it.
    m_listModel->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
    m_listModel->setNameFilters({QStringLiteral("*.CFG9")});
    // Files that do not match are hidden; the model's default would show them greyed out.
    m_listModel->setNameFilterDisables(false);

    QFont arial = ShellTreerota->font();
    arial.setFamily(QStringLiteral("Arial"));
    ShellTreerota->setFont(arial);
    ShellTreerota->setModel(m_treeModel);
    // Column 0 is the name; the size, type and date columns that follow are hidden.
    for (int c = 1; c < m_treeModel->columnCount(); ++c)
        ShellTreerota->hideColumn(c);
    ui->ShellListRotaDetalhes->setFont(arial);
    ui->ShellListRotaIcones->setFont(arial);
    TreeViewEditRota->setFont(arial);
    ui->ShellListRotaDetalhes->setModel(m_listModel);
    ui->ShellListRotaIcones->setModel(m_listModel);
    // One selection for the four views.
    QItemSelectionModel *oldSelection = ui->ShellListRotaIcones->selectionModel();
    // Sharing a selection model works only because both views already show m_listModel, so this
    // must follow the two setModel calls. The replaced selection model is not deleted by Qt, hence
    // the pointer kept above and the delete below.
    ui->ShellListRotaIcones->setSelectionModel(ui->ShellListRotaDetalhes->selectionModel());
    delete oldSelection;
    // Sorting acts on the shared model, so the icon view takes the same order, and dropOnTree
    // relies on these rows.
    ui->ShellListRotaDetalhes->sortByColumn(0, Qt::AscendingOrder);
    ui->ShellListRotaDetalhes->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    // Adds the pictures on top of the route model. Everything the tree view returns is an index of
    // this proxy and must go through focusedNode or mapToSource before m_editor sees it.
    m_view = new RouteTreeIconModel(this);
    m_view->setSourceModel(&m_editor.model());
    TreeViewEditRota->setModel(m_view);
    // Drag and drop events of a scroll area arrive at its viewport, so the filter goes there. The
    // folder views below are filtered on the widget itself, because that is where FocusIn arrives.
    TreeViewEditRota->viewport()->installEventFilter(this);
    ImageEditRota->installEventFilter(this);
    ShellTreerota->installEventFilter(this);
    ui->ShellListRotaDetalhes->installEventFilter(this);
    ui->ShellListRotaIcones->installEventFilter(this);

    PopupMenuTree = new QMenu(this);
    PopupMenuTree->setObjectName(QStringLiteral("PopupMenuTree"));
    PopupMenuTree->addActions({ui->ExpandirTodos, ui->ComprimirTodos, ui->ExpandirNo, ui->ComprimirNo, ui->LimparRota,
                               ui->ExcluirConfig});

    // Must come after the setModel calls: each of them gives its view a new selection model, and
    // connections made to an earlier one would never fire.
    connectControls();
    setView(Detalhes);
    // The folders are read when the window is first shown, not while the program starts.
    frmEditorRotas = this;
}

TfrmEditorRotas::~TfrmEditorRotas()
{
    // Clears the shared pointer only when it still points here, so destroying one editor does not
    // drop a newer one that has taken its place.
    if (frmEditorRotas == this)
        frmEditorRotas = nullptr;
}

// Ties the buttons, views and menu actions to their handlers. Called once, from the constructor; a
// second call would make every handler run twice.
void TfrmEditorRotas::connectControls()
{
    connect(ui->ButtonNovaRota, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonNovaRotaClick);
    connect(ui->ButtonEditarRota, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonEditarRotaClick);
    connect(ui->ButtonSalvarRota, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonSalvarRotaClick);
    connect(ui->ToolButtonScanDir, &QToolButton::clicked, this, &TfrmEditorRotas::ToolButtonScanDirClick);
    connect(ui->ButtonSobeMaquina, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonSobeMaquinaClick);
    connect(ui->ButtonDesceMaquina, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonDesceMaquinaClick);
    connect(ui->ButtonBuscaFoto, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonBuscaFotoClick);
    connect(ui->ButtonCameraFoto, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonCameraFotoClick);
    connect(ui->ButtonAssociarFoto, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonAssociarFotoClick);
    connect(ui->ButtonRemoverFoto, &QToolButton::clicked, this, &TfrmEditorRotas::ButtonRemoverFotoClick);
    connect(ui->ToolButtonVisaoDetalhes, &QToolButton::clicked, this, [this] { setView(Detalhes); });
    connect(ui->ToolButtonVisaoLista, &QToolButton::clicked, this, [this] { setView(Lista); });
    connect(ui->ToolButtonVisaoMiniaturas, &QToolButton::clicked, this, [this] { setView(Miniaturas); });
    connect(ui->ToolButtonVisaoIcones, &QToolButton::clicked, this, [this] { setView(Icones); });
    // Goes up from the folder now listed. cdUp fails at the file system root and the list then
    // stays put. The base folder is no limit here, which is one way configurations outside it can
    // be offered for a drop.
    connect(ui->ToolButtonNivelAcima, &QToolButton::clicked, this, [this] {
        QDir dir(m_listPath);
        if (dir.cdUp())
            setShellListRotaPath(dir.absolutePath());
    });

    // Moving in the folder tree, by mouse or keyboard, takes the list along. The list does not
    // move the tree in return, so the two can show different folders.
    connect(ShellTreerota->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    setShellListRotaPath(m_treeModel->filePath(current));
            });
    for (QAbstractItemView *v : {static_cast<QAbstractItemView *>(ui->ShellListRotaDetalhes),
                                 static_cast<QAbstractItemView *>(ui->ShellListRotaIcones)}) {
        // A click in the list puts the listed folder in the pane, not the clicked entry.
        connect(v, &QAbstractItemView::clicked, this, [this] { StatusPaneNomeConfig->setText(QDir::toNativeSeparators(m_listPath)); });
        // A folder opens in the list, as in a file manager.
        connect(v, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
            if (m_listModel->isDir(i))
                setShellListRotaPath(m_listModel->filePath(i));
        });
    }

    connect(TreeViewEditRota->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { TreeViewEditRotaChange(); });
    // currentChanged stays silent when the current node is clicked again. This click then brings
    // back the node's stored photo, replacing a picture that was loaded but not associated.
    connect(TreeViewEditRota, &QTreeView::clicked, this, [this] { showPicture(focusedNode()); });
    // For a scroll area the position is given in viewport coordinates, so it is mapped from the
    // viewport and not from the tree widget.
    connect(TreeViewEditRota, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        PopupMenuTree->popup(TreeViewEditRota->viewport()->mapToGlobal(pos));
    });
    connect(ui->ExpandirTodos, &QAction::triggered, TreeViewEditRota, &QTreeView::expandAll);
    connect(ui->ComprimirTodos, &QAction::triggered, TreeViewEditRota, &QTreeView::collapseAll);
    connect(ui->ExpandirNo, &QAction::triggered, this, [this] { TreeViewEditRota->expand(TreeViewEditRota->currentIndex()); });
    connect(ui->ComprimirNo, &QAction::triggered, this, [this] { TreeViewEditRota->collapse(TreeViewEditRota->currentIndex()); });
    connect(ui->LimparRota, &QAction::triggered, this, &TfrmEditorRotas::LimparRotaClick);
    connect(ui->ExcluirConfig, &QAction::triggered, this, &TfrmEditorRotas::ExcluirConfigClick);

    // The route window shows what the file now holds when it has this route open.
    connect(&m_editor, &RouteEditor::saved, this, [](const QString &path) {
        if (!frmRotas || !frmRotas->runner().isOpen())
            return;
        const QFileInfo open(frmRotas->runner().routePath());
        const QFileInfo written(path);
        // Canonical paths resolve links and relative parts, so two spellings of the same file
        // still count as equal.
        if (open.canonicalFilePath() == written.canonicalFilePath())
            frmRotas->AbreRota(frmRotas->runner().routePath());
    });
}

void TfrmEditorRotas::message(const QString &text)
{
    Prompter::instance().warning(tr("ATENÇÃO"), text);
}

// Gives a path the way the status pane shows it: relative paths unchanged, absolute ones relative
// to the base folder. When relativeTo returns nothing, the full path is shown with native
// separators. An unset diretorioBase counts as an empty base.
QString TfrmEditorRotas::relativeShown(const QString &path) const
{
    if (!QDir::isAbsolutePath(path))
        return path;
    const QString rel = StoredPath::relativeTo(m_editor.diretorioBase ? m_editor.diretorioBase() : QString(), path);
    return rel.isEmpty() ? QDir::toNativeSeparators(path) : rel;
}

// ---- folder tree and file list --------------------------------------------------------------------

void TfrmEditorRotas::refreshBase()
{
    // diretorioBase is a callback that may be unset. With no usable folder from it, the user's
    // home folder becomes the root.
    QString base = m_editor.diretorioBase ? m_editor.diretorioBase() : QString();
    if (base.isEmpty() || !QFileInfo(base).isDir())
        base = QDir::homePath();
    base = QDir::cleanPath(base);
    // Runs at every show, so an unchanged base returns here and keeps the folder the user had
    // reached. A changed base resets both the tree and the list.
    if (base == m_base)
        return;
    m_base = base;
    ShellTreerota->setRootIndex(m_treeModel->setRootPath(base));
    setShellListRotaPath(base);
}

// The one place that changes m_listPath, so the path and both list views stay in step. Both views
// get the root even though one is hidden; otherwise switching the view would show an old folder.
void TfrmEditorRotas::setShellListRotaPath(const QString &folder)
{
    m_listPath = QDir::cleanPath(folder);
    const QModelIndex root = m_listModel->setRootPath(m_listPath);
    ui->ShellListRotaDetalhes->setRootIndex(root);
    ui->ShellListRotaIcones->setRootIndex(root);
}

QAbstractItemView *TfrmEditorRotas::shellListView() const
{
    // The stack's current page is the visible list; the cast gives null if that page is not an
    // item view.
    return qobject_cast<QAbstractItemView *>(ShellListRota->currentWidget());
}

// Chooses the stack page, sets up the icon view for the mode and checks the matching tool button.
// Detalhes returns early, because the drag settings at the end concern the icon view only.
void TfrmEditorRotas::setView(int mode)
{
    QListView *icons = ui->ShellListRotaIcones;
    const int small = style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int large = style()->pixelMetric(QStyle::PM_LargeIconSize);
    switch (mode) {
    case Detalhes:
        ShellListRota->setCurrentWidget(ui->ShellListRotaDetalhes);
        ui->ToolButtonVisaoDetalhes->setChecked(true);
        return;
    case Lista:
        icons->setViewMode(QListView::ListMode);
        icons->setFlow(QListView::TopToBottom);
        icons->setWrapping(true);
        icons->setIconSize(QSize(small, small));
        ui->ToolButtonVisaoLista->setChecked(true);
        break;
    case Miniaturas:
        icons->setViewMode(QListView::IconMode);
        icons->setIconSize(QSize(small, small));
        ui->ToolButtonVisaoMiniaturas->setChecked(true);
        break;
    default:
        icons->setViewMode(QListView::IconMode);
        // One and a half times the style's large icon: a style value of 32 gives 32 * 3 / 2 = 48
        // pixels.
        icons->setIconSize(QSize(large * 3 / 2, large * 3 / 2));
        ui->ToolButtonVisaoIcones->setChecked(true);
        break;
    }
    // setViewMode resets dragging and movement to the defaults of the mode, so these three lines
    // must follow the switch. They keep icons draggable out to the route tree but fixed inside the
    // list.
    icons->setDragEnabled(true);
    icons->setDragDropMode(QAbstractItemView::DragOnly);
    icons->setMovement(QListView::Static);
    ShellListRota->setCurrentWidget(icons);
}

// ---- route tree -----------------------------------------------------------------------------------

QModelIndex TfrmEditorRotas::focusedNode() const
{
    // With no current item this is an invalid index, which callers must expect.
    return m_view->mapToSource(TreeViewEditRota->currentIndex());
}

void TfrmEditorRotas::setFocusedNode(const QModelIndex &node)
{
    TreeViewEditRota->setCurrentIndex(m_view->mapFromSource(node));
}

// Both buttons need a node with a parent. Down further requires that the parent is a top-level
// node and that a sibling follows: with three children, rows 0 and 1 qualify, while row 2 fails
// since 2 + 1 < 3 is false. Call it after any change of the tree, the focus or m_scanning.
void TfrmEditorRotas::updateMoveButtons()
{
    const RouteTreeModel &m = m_editor.model();
    const QModelIndex node = focusedNode();
    const QModelIndex parent = node.parent();
    ui->ButtonSobeMaquina->setEnabled(!m_scanning && node.isValid() && parent.isValid());
    ui->ButtonDesceMaquina->setEnabled(!m_scanning && parent.isValid() && !parent.parent().isValid()
                                       && node.row() + 1 < m.rowCount(parent));
}

void TfrmEditorRotas::TreeViewEditRotaChange()
{
    updateMoveButtons();
    const QModelIndex node = focusedNode();
    // Only points have a configuration and refresh the pane and picture here. On another node both
    // keep what they showed for the last point.
    if (const TRotaFile *p = m_editor.model().point(node)) {
        StatusPaneNomeConfig->setText(relativeShown(p->FileName));
        showPicture(node);
    }
}

void TfrmEditorRotas::setPicture(const QImage &image)
{
    // The full image is kept because ButtonAssociarFotoClick writes this one to disk; the label
    // holds only a pixmap for display. A null image empties both.
    m_picture = image;
    if (image.isNull())
        ImageEditRota->clear();
    else
        ImageEditRota->setPixmap(QPixmap::fromImage(image));
}

// A node without a photo and a photo that cannot be read end the same way: the image stays null
// and the panel is cleared, with no message.
void TfrmEditorRotas::showPicture(const QModelIndex &node)
{
    const QString file = m_editor.photoShown(node);
    QImage image;
    if (!file.isEmpty()) {
        QImageReader reader(file);
        image = reader.read();
    }
    setPicture(image);
}

void TfrmEditorRotas::ButtonSobeMaquinaClick()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid() || !node.parent().isValid())
        return;
    // A plain index is stale once rows move. The persistent one follows the node, so the focus can
    // return to it and repeated presses carry the same node further.
    const QPersistentModelIndex keep(node);
    m_editor.model().moveUp(node);
    setFocusedNode(keep);
    updateMoveButtons();
}

void TfrmEditorRotas::ButtonDesceMaquinaClick()
{
    const QModelIndex node = focusedNode();
    if (!node.isValid() || !node.parent().isValid())
        return;
    const QPersistentModelIndex keep(node);
    m_editor.model().moveDown(node);
    setFocusedNode(keep);
    updateMoveButtons();
}

void TfrmEditorRotas::LimparRotaClick()
{
    using B = Prompter::Button;
    if (Prompter::instance().question(tr("Confirmação"), tr("Tem certeza de que deseja limpar o arquivo de rotas?"),
                                      {B::Yes, B::No}, B::No)
        != B::Yes)
        return;
    // The route name in its pane is left alone, so the next save still proposes the same file.
    m_editor.clear(false);
    updateMoveButtons();
}

void TfrmEditorRotas::ExcluirConfigClick()
{
    using B = Prompter::Button;
    if (Prompter::instance().question(tr("Confirmação"), tr("Tem certeza de que deseja excluir este arquivo de config?"),
                                      {B::Yes, B::No}, B::No)
        != B::Yes)
        return;
    // The focused node must be a point, but what is removed is the whole selection, which may hold
    // several rows.
    if (!m_editor.model().isPoint(focusedNode()))
        return;
    // All rows are mapped to the source model before anything is removed, and handed over in one
    // call; removing one by one would leave the remaining indexes stale.
    QList<QModelIndex> nodes;
    for (const QModelIndex &i : TreeViewEditRota->selectionModel()->selectedRows())
        nodes << m_view->mapToSource(i);
    m_editor.removeNodes(nodes);
    updateMoveButtons();
}

// ---- drag and drop --------------------------------------------------------------------------------

bool TfrmEditorRotas::eventFilter(QObject *watched, QEvent *event)
{
    // Remembers which side had the focus last, because pressing the scan button may take it away.
    // Both list views are stored as their common stack, ShellListRota.
    if (event->type() == QEvent::FocusIn
        && (watched == ShellTreerota || watched == ui->ShellListRotaDetalhes || watched == ui->ShellListRotaIcones))
        m_lastShell = watched == ShellTreerota ? static_cast<QWidget *>(ShellTreerota) : static_cast<QWidget *>(ShellListRota);

    const bool onTree = watched == TreeViewEditRota->viewport();
    const bool onPicture = watched == ImageEditRota;
    // The folder views are watched for focus only; their other events go on untouched.
    if (!onTree && !onPicture)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Enter and move events both derive from QDropEvent, so one cast serves both.
        auto *e = static_cast<QDropEvent *>(event);
        const QMimeData *data = e->mimeData();
        // The route tree takes drags from the folder tree and the file list; the photo panel
        // takes files from anywhere.
        const bool ok = m_scanning ? false
                        : onTree   ? data && data->hasFormat(kOriginFormat)
                                   : data && data->hasUrls();
        if (ok)
            e->acceptProposedAction();
        else
            e->ignore();
        // Returning true keeps the tree view's own drag handling from seeing the event and undoing
        // the answer given here.
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        if (!m_scanning) {
            if (onTree)
                dropOnTree(e);
            else
                dropOnPicture(e);
        }
        // Consumed during a scan too, so the view cannot act on a drop that was refused.
        return true;
    }
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void TfrmEditorRotas::dropOnTree(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || data->data(kOriginFormat) != kFromList) {
        event->ignore();   // a folder from the folder tree adds nothing
        return;
    }
    event->acceptProposedAction();
    // In the order the list shows them.
    QStringList paths;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    // The drag lists files in selection order, so they are sorted by row: files at rows 7, 2 and 5
    // are added as 2, 5, 7. The stable sort keeps the given order where rows are equal.
    std::stable_sort(paths.begin(), paths.end(), [this](const QString &a, const QString &b) {
        return m_listModel->index(a).row() < m_listModel->index(b).row();
    });
    // Files outside the base folder do not stop the others: those inside are added, and the rest
    // are named in a single message.
    const RouteEditor::AddResult r = m_editor.addDropped(paths);
    if (r.added > 0)
        TreeViewEditRota->expandAll();
    if (!r.outside.isEmpty())
        message(tr("Só configurações dentro do diretório base entram numa rota. Ficaram de fora:") + QLatin1Char('\n')
                + r.outside.join(QLatin1Char('\n')));
}

// Only puts the picture in the panel; nothing is written until the user associates it. Several
// files at once are refused as a whole.
void TfrmEditorRotas::dropOnPicture(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    event->acceptProposedAction();
    if (urls.size() > 1) {
        Prompter::instance().information(windowTitle(), tr("Só um Arquivo por vez"));
        return;
    }
    if (urls.isEmpty())
        return;
    // A URL that is not a local file gives an empty path here, so the read fails and it is
    // reported like any unreadable file.
    QImageReader reader(urls.first().toLocalFile());
    const QImage image = reader.read();
    if (image.isNull()) {
        Prompter::instance().information(windowTitle(), tr("Arquivo Inválido"));
        return;
    }
    setPicture(image);
}

// ---- tool bar -------------------------------------------------------------------------------------

bool TfrmEditorRotas::routeMayBeLeft()
{
    // No question during a scan: a dialog would open in the middle of the scan loop, so a close at
    // that time goes ahead unasked.
    if (m_scanning || !m_editor.modified())
        return true;
    using B = Prompter::Button;
    switch (Prompter::instance().question(windowTitle(), tr("A rota foi alterada e não foi salva.") + QLatin1Char('\n')
                                                             + tr("Salvar as Alterações?"),
                                          {B::Yes, B::No, B::Cancel}, B::Yes)) {
    case B::Yes:
        ButtonSalvarRotaClick();
        // ButtonSalvarRotaClick returns nothing, so the modified flag tells whether the save
        // really happened.
        return !m_editor.modified();   // the save dialog cancelled or the write failed: stay
    case B::No:
        return true;
    default:
        return false;
    }
}

void TfrmEditorRotas::ButtonNovaRotaClick()
{
    if (!routeMayBeLeft())
        return;
    setPicture(QImage());
    StatusPaneNumArq->clear();
    // An empty name pane makes the next save start in the base folder instead of proposing the old
    // file.
    StatusPaneNomeRota->clear();
    StatusPaneNomeConfig->clear();
    m_editor.clear(true);
    updateMoveButtons();
}

void TfrmEditorRotas::ButtonEditarRotaClick()
{
    if (!routeMayBeLeft())
        return;
    const QString base = m_editor.diretorioBase ? m_editor.diretorioBase() : QString();
    const QString file = Prompter::instance().openFileName(
        tr("Editar Rota"), base, tr("Arquivos de Rotas") + QStringLiteral(" ZUNO (*.ROTA8 *.rota8)"));
    if (file.isEmpty())
        return;
    QString error;
    // Opened before anything is cleared, so on failure the picture and the panes stay as they
    // were.
    if (!m_editor.open(file, &error)) {
        message(error);
        return;
    }
    setPicture(QImage());
    StatusPaneNomeConfig->clear();
    StatusPaneNumArq->clear();
    StatusPaneNomeRota->setText(m_editor.routeShown());
    TreeViewEditRota->expandAll();
    updateMoveButtons();
}

void TfrmEditorRotas::ButtonSalvarRotaClick()
{
    const QString base = m_editor.diretorioBase ? m_editor.diretorioBase() : QString();
    // The dialog opens in the route's folder with the route's name.
    const QString shown = QDir::fromNativeSeparators(StoredPath::fromStored(StatusPaneNomeRota->text()));
    QString proposed = shown;
    if (!shown.isEmpty() && !QDir::isAbsolutePath(shown))
        proposed = QDir(base).filePath(shown);
    else if (shown.isEmpty())
        proposed = base;
    QString file = Prompter::instance().saveFileName(tr("Salvar Rota"), proposed,
                                                     tr("Arquivos de Rota") + QStringLiteral(" ZUNO (*.ROTA8)"));
    if (file.isEmpty())
        return;
    // Case is ignored, so a name already ending in the extension in small letters does not get it
    // twice.
    if (!file.endsWith(QLatin1String(RouteFile::Extension), Qt::CaseInsensitive))
        file += QLatin1String(RouteFile::Extension);
    QString error;
    if (!m_editor.save(file, &error)) {
        message(error);
        // The route stays modified after a failed write, which is what routeMayBeLeft looks at.
        return;
    }
    StatusPaneNomeRota->setText(m_editor.routeShown());
}

// ---- folder scan ----------------------------------------------------------------------------------

void TfrmEditorRotas::setBusy(bool busy)
{
    m_scanning = busy;
    if (busy) {
        m_disabled.clear();
        for (QWidget *w : {static_cast<QWidget *>(ui->ToolBarEditor), static_cast<QWidget *>(ui->SplitterEsquerda),
                           static_cast<QWidget *>(ShellListRota), static_cast<QWidget *>(TreeViewEditRota),
                           static_cast<QWidget *>(ui->ToolButtonScanDir)}) {
            // Records only what was enabled, so a widget disabled for another reason is not
            // switched on afterwards. A child of a container disabled just before already reads as
            // disabled; it is skipped and comes back with its parent.
            if (w->isEnabled()) {
                m_disabled << w;
                w->setEnabled(false);
            }
        }
        for (QAction *a : PopupMenuTree->actions())
            a->setEnabled(false);
    } else {
        // QPointer turns null if a widget was destroyed during the scan, and that one is passed
        // over.
        for (const QPointer<QWidget> &w : std::as_const(m_disabled))
            if (w)
                w->setEnabled(true);
        m_disabled.clear();
        for (QAction *a : PopupMenuTree->actions())
            a->setEnabled(true);
    }
    // Must come after m_scanning and the tool bar have changed, as the move buttons depend on both
    // the flag and the focused node.
    updateMoveButtons();
}

// Scans the folder of whichever side last had the focus: the tree's current folder or, failing
// that, the one shown in the list. It returns only when the scan is over or cancelled.
void TfrmEditorRotas::ToolButtonScanDirClick()
{
    if (m_scanning)
        return;
    QString folder = m_listPath;
    if (m_lastShell == ShellTreerota && ShellTreerota->currentIndex().isValid())
        folder = m_treeModel->filePath(ShellTreerota->currentIndex());
    if (folder.isEmpty())
        return;

    StatusPaneNumArq->setText(tr("Arquivos") + QStringLiteral(" = 0"));
    // Cleared before the start; a press left over from earlier would end the scan after its first
    // folder.
    BtnCanceLaTodoDiretorio->setChecked(false);
    BtnCanceLaTodoDiretorio->setVisible(true);
    setBusy(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    RouteEditor::ScanHooks hooks;
    const QString filesText = tr("Arquivos");
    hooks.counted = [this, filesText](int count) { StatusPaneNumArq->setText(filesText + QStringLiteral(" = ") + QString::number(count)); };
    hooks.folderDone = [this](const QString &shown) {
        StatusPaneDiretorio->setText(shown);
        // Lets the window repaint and delivers clicks, including the cancel button and a close.
        // Other handlers can therefore run inside the scan, which is why setBusy must come first.
        QCoreApplication::processEvents();
        // False asks the scan to stop, so a cancel takes effect at the next folder boundary, not
        // in the middle of one.
        return !BtnCanceLaTodoDiretorio->isChecked();
    };
    const RouteEditor::ScanResult r = m_editor.scan(folder, hooks);

    // Override cursors are stacked, so this must match the one set call above; a return added
    // between them would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    setBusy(false);
    BtnCanceLaTodoDiretorio->setChecked(false);
    BtnCanceLaTodoDiretorio->setVisible(false);
    if (r.found > 0)
        TreeViewEditRota->expandAll();
    if (r.outside)
        message(tr("Só configurações dentro do diretório base entram numa rota. Ficaram de fora:") + QLatin1Char('\n')
                + QDir::toNativeSeparators(folder));
}

// ---- photo ----------------------------------------------------------------------------------------

void TfrmEditorRotas::ButtonBuscaFotoClick()
{
    const QString file = Prompter::instance().openFileName(
        tr("Busca"), m_listPath, tr("Arquivos de imagens") + QStringLiteral(" (*.jpg *.JPG *.jpeg *.JPEG)"));
    if (file.isEmpty())
        return;
    QImageReader reader(file);
    const QImage image = reader.read();
    if (image.isNull()) {
        Prompter::instance().information(windowTitle(), tr("Arquivo Inválido"));
        return;
    }
    setPicture(image);
}

void TfrmEditorRotas::ButtonCameraFotoClick()
{
    // The main window's camera toggle: while it is up, the press opens the camera.
    if (openCamera && openCamera())
        return;
    const QImage image = cameraPicture ? cameraPicture() : QImage();
    if (!image.isNull())
        setPicture(image);
}

void TfrmEditorRotas::ButtonAssociarFotoClick()
{
    const QModelIndex node = focusedNode();
    // Needs a point to attach to and a picture in the panel. Without either, the press does
    // nothing.
    if (!m_editor.model().isPoint(node) || m_picture.isNull())
        return;
    const QString file = m_editor.photoTarget(node);
    using B = Prompter::Button;
    // The question comes up only when the target already exists, and No is the default, so Enter
    // does not overwrite a photo.
    if (QFileInfo::exists(file)
        && Prompter::instance().question(tr("Confirmação"), tr("Arquivo existe. substituir?"), {B::Yes, B::No}, B::No)
               != B::Yes)
        return;
    QString error;
    if (!Sava_JPG(file, m_picture, &error))
        message(error);
}

void TfrmEditorRotas::ButtonRemoverFotoClick()
{
    const QModelIndex node = focusedNode();
    if (!m_editor.model().isPoint(node))
        return;
    using B = Prompter::Button;
    if (Prompter::instance().question(tr("Informação"), tr("Tem certeza que deseja excluir este arquivo?"), {B::Yes, B::No},
                                      B::No)
        == B::No)
        return;
    // Also empties m_picture, so ButtonAssociarFotoClick cannot write the removed photo back by
    // mistake.
    setPicture(QImage());
    QString error;
    if (!m_editor.trashPhoto(node, &error))
        message(error);
}

// ---- window ---------------------------------------------------------------------------------------

void TfrmEditorRotas::showEvent(QShowEvent *event)
{
    // Before the base call, so the folders are in place when the window appears. It runs at each
    // show and so picks up a base folder changed while the window was hidden.
    refreshBase();
    QWidget::showEvent(event);
}

void TfrmEditorRotas::closeEvent(QCloseEvent *event)
{
    // A scan under way stops with what it found.
    if (m_scanning)
        BtnCanceLaTodoDiretorio->setChecked(true);
    // Closing hides the window and keeps the tree; still, a route not saved is said before.
    if (isVisible() && !routeMayBeLeft()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    // The route window comes back on top at its editing size.
    if (frmRotas && frmRotas->isWindow()) {
        // Changing a window flag hides the window, so its visibility is read first and restored
        // afterwards. The flag test avoids that flicker when it is already on top.
        const bool shown = frmRotas->isVisible();
        if (!frmRotas->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            frmRotas->setWindowFlag(Qt::WindowStaysOnTopHint, true);
            if (shown)
                frmRotas->show();
        }
        frmRotas->resize(740, 435);
    }
}

void TfrmEditorRotas::retranslateExtras()
{
    // Only a pane holding a count is rewritten; an empty one stays empty. From "Arquivos = 12" the
    // part after the sign gives 12, which is put behind the newly translated word.
    if (StatusPaneNumArq->text().contains(QLatin1Char('='))) {
        const QString count = StatusPaneNumArq->text().section(QLatin1Char('='), 1).trimmed();
        StatusPaneNumArq->setText(tr("Arquivos") + QStringLiteral(" = ") + count);
    }
}

void TfrmEditorRotas::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Resets the texts that come from the form; retranslateExtras then handles the count,
        // which is put together in code.
        ui->retranslateUi(this);
        retranslateExtras();
    }
    QWidget::changeEvent(event);
}
