/*
 * Shows the directories of one base folder as a tree and, under it, the CFG9 files of the selected
 * directory. A change of the tree's current index runs currentChanged, which moves the directory
 * watcher, refills the list and then emits folderSelected; choosing a file ends in
 * configurationChosen. The program selects through selectFolder, which produces the same effects
 * as a click. refresh swaps in a new file system model, so connections that hang on the model or
 * its selection model are made in connectModel, which has to run after each setModel.
 */
#include "files/ui/DataTreePanel.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QFileSystemWatcher>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

// The tree gets its model before connectModel runs, because the selection model connected there
// exists only once setModel was called. retranslate comes last, since it writes to the actions,
// the title and the button made here.
DataTreePanel::DataTreePanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelDirBase"));
    setFrameShape(QFrame::StyledPanel);

    m_model = new QFileSystemModel(this);
    // Directories only: the files of the selected folder are shown by the list, which reads them
    // itself in fillList.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    // The model is read-only by default, and its items would then refuse the in-place rename.
    m_model->setReadOnly(false);
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("TreeDirDados"));
    m_tree->setModel(m_model);
    m_tree->header()->hide();
    // A name is edited only through "Renomear" (also F2), which the base folder does not offer.
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ShellListConfigMain"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The watcher reports files that appear in or vanish from the watched directory, so the list
    // follows changes made outside the program.
    m_listWatcher = new QFileSystemWatcher(this);
    connect(m_listWatcher, &QFileSystemWatcher::directoryChanged, this, &DataTreePanel::fillList);
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_listTitle = new QLabel(this);

    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("LabelRodapeDirBase"));
    m_open = new QPushButton(this);
    m_open->setObjectName(QStringLiteral("BtnAbrirConfigDirBase"));
    m_open->setEnabled(false);

    auto *footer = new QHBoxLayout;
    footer->addWidget(m_caption, 1);
    footer->addWidget(m_open);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->addWidget(m_tree, 3);
    lay->addWidget(m_listTitle);
    lay->addWidget(m_list, 2);
    lay->addLayout(footer);

    auto action = [this](const char *name) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    MenuNovaPastaArquivos = action("MenuNovaPastaArquivos");
    MenuApagarPasta = action("MenuApagarPasta");
    MenuAtualizarArquivos = action("MenuAtualizarArquivos");
    MenuRenomearArquivos = action("MenuRenomearArquivos");
    MenuCopiaPasta = action("MenuCopiaPasta");
    MenuRenomeiaConfig = action("MenuRenomeiaConfig");
    MenuCopiaConfig = action("MenuCopiaConfig");
    MenuExportaInspec = action("MenuExportaInspec");
    MenuRenomearArquivos->setShortcut(QKeySequence(Qt::Key_F2));
    // The shortcut acts while the focus is in the tree or one of its children; F2 in the
    // configuration list does not start a folder rename.
    MenuRenomearArquivos->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_tree->addAction(MenuRenomearArquivos);
    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenuDirDados"));
    m_popup->addActions({MenuNovaPastaArquivos, MenuApagarPasta, MenuAtualizarArquivos, MenuRenomearArquivos,
                         MenuCopiaPasta});
    m_popup->addSeparator();
    m_popup->addAction(MenuExportaInspec);
    m_list->addActions({MenuRenomeiaConfig, MenuCopiaConfig});
    // For a scroll area the requested position is in viewport coordinates, so it is mapped from
    // the viewport and not from the tree itself.
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { m_popup->popup(m_tree->viewport()->mapToGlobal(p)); });

    connectModel();
    // The item can name a file that was deleted after the list was filled, so the file itself is
    // looked up before the button is enabled.
    connect(m_list, &QListWidget::currentItemChanged, this, [this] {
        m_open->setEnabled(QFileInfo(selectedConfiguration()).isFile());
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *i) {
        if (i)
            emit configurationChosen(i->data(Qt::UserRole).toString());
    });
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (!selectedConfiguration().isEmpty())
            emit configurationChosen(selectedConfiguration());
    });
    retranslate();
}

// With "/data/base" the tree is rooted at "/data" and "base" is its one visible row. An empty or
// missing folder clears the root and hides both views.
void DataTreePanel::setRoot(const QString &diretorioBase)
{
    const QString b = QDir::cleanPath(diretorioBase);
    if (b.isEmpty() || !QFileInfo(b).isDir()) {
        m_root.clear();
        m_tree->setVisible(false);
        m_list->setVisible(false);
        m_list->clear();
        // If a folder was current, this runs currentChanged with no selection: the watch is
        // dropped and folderSelected goes out with an empty path.
        m_tree->selectionModel()->clearCurrentIndex();
        return;
    }
    m_tree->setVisible(true);
    m_root = b;
    // The base folder itself is the top node (it can be selected): the tree is rooted at its
    // parent, where every other entry is hidden.
    const QString parent = QFileInfo(b).absolutePath();
    // The model reads directories in the background, so rows of the parent can arrive after this
    // method has returned; the connections in connectModel hide those later.
    m_model->setRootPath(parent);
    m_tree->setRootIndex(m_model->index(parent));
    hideSiblings();
    m_tree->expand(m_model->index(b));
    // m_root must already be set here, since selectFolder refuses any folder while it is empty.
    selectFolder(b);
}

// Goes through the rows loaded so far and sets each one's state anew, so it can be repeated
// whenever more rows arrive.
void DataTreePanel::hideSiblings()
{
    if (m_root.isEmpty())
        return;
    const QModelIndex top = m_tree->rootIndex();
    const QModelIndex base = m_model->index(m_root);
    for (int r = 0; r < m_model->rowCount(top); ++r)
        m_tree->setRowHidden(r, top, m_model->index(r, 0, top) != base);
}

void DataTreePanel::connectModel()
{
    for (int c = 1; c < m_model->columnCount(); ++c)
        m_tree->hideColumn(c);
    // setModel gives the tree a new selection model, and a connection to the previous one would
    // stay silent.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &DataTreePanel::currentChanged);
    // The model reports the parent directory and two bare names; "/data/base", "A" and "B" become
    // "/data/base/A" and "/data/base/B".
    connect(m_model, &QFileSystemModel::fileRenamed, this,
            [this](const QString &path, const QString &oldName, const QString &newName) {
                emit folderRenamed(QDir(path).filePath(oldName), QDir(path).filePath(newName));
            });
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &DataTreePanel::hideSiblings);
    // Rows inserted deeper in the tree are no siblings of the base folder and need no hiding.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &parent) {
        if (parent == m_tree->rootIndex())
            hideSiblings();
    });
}

// The slash added to the root keeps out neighbours with the same beginning: for "/data/base",
// "/data/base/x" passes and "/data/base2" is refused.
bool DataTreePanel::selectFolder(const QString &folder)
{
    const QString f = QDir::cleanPath(folder);
    if (m_root.isEmpty() || !QFileInfo(f).isDir() || (f != m_root && !f.startsWith(m_root + QLatin1Char('/'))))
        return false;
    const QModelIndex i = m_model->index(f);
    if (!i.isValid())
        return false;
    // Setting the index that is already current emits no signal, so the effects are started by
    // hand.
    if (m_tree->currentIndex() == i) {
        currentChanged();   // the effects run on every selection made by the program
        return true;
    }
    m_tree->setCurrentIndex(i);
    m_tree->scrollTo(i);
    return true;
}

QString DataTreePanel::selectedFolder() const
{
    const QModelIndex i = m_tree->currentIndex();
    // The cleaned path has the same form as m_root, which refresh relies on when it compares the
    // two.
    return i.isValid() ? QDir::cleanPath(m_model->filePath(i)) : QString();
}

QString DataTreePanel::selectedConfiguration() const
{
    const QListWidgetItem *i = m_list->currentItem();
    return i ? i->data(Qt::UserRole).toString() : QString();
}

void DataTreePanel::editSelected()
{
    const QModelIndex i = m_tree->currentIndex();
    // A direct call to edit works although the edit triggers are switched off.
    if (i.isValid())
        m_tree->edit(i);
}

bool DataTreePanel::newFolder(const QString &name)
{
    const QString parent = selectedFolder();
    if (parent.isEmpty() || !QFileInfo(parent).isDir())
        return false;
    QString n = name;
    // The number is appended to the original name each time: with "Nova" and "Nova (2)" present,
    // the result is "Nova (3)".
    for (int k = 2; QFileInfo::exists(QDir(parent).filePath(n)); ++k)
        n = name + QStringLiteral(" (%1)").arg(k);
    const QModelIndex made = m_model->mkdir(m_model->index(parent), n);
    if (!made.isValid())
        return false;
    m_tree->expand(m_model->index(parent));
    // The new folder becomes current first, so folderSelected is emitted for it before the editor
    // opens; the name typed there is then reported by folderRenamed.
    m_tree->setCurrentIndex(made);
    m_tree->edit(made);
    return true;
}

// Pointers obtained earlier from treeModel() must not be kept across this call, as the old model
// is deleted once control returns to the event loop.
void DataTreePanel::refresh()
{
    // A new model reads every folder again; the selection is kept where it still exists.
    const QString selected = selectedFolder();
    const QString root = m_root;
    auto *old = m_model;
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(false);
    m_tree->setModel(m_model);
    connectModel();
    old->deleteLater();
    m_root.clear();
    setRoot(root);
    // setRoot has already selected the base folder. A selection that no longer exists falls back
    // to it.
    if (!selected.isEmpty() && selected != root)
        selectFolder(QFileInfo(selected).isDir() ? selected : root);
}

void DataTreePanel::fillList()
{
    const QString f = selectedFolder();
    // Read before the list is cleared; the item with the same absolute path becomes current again,
    // while a renamed or deleted file loses its selection.
    const QString current = selectedConfiguration();
    m_list->clear();
    if (!f.isEmpty()) {
        // Name filters ignore case unless told otherwise, so "a.cfg9" is listed too, and hidden
        // files are included.
        const QFileInfoList files =
            QDir(f).entryInfoList({QStringLiteral("*.CFG9")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &fi : files) {
            auto *item = new QListWidgetItem(fi.fileName(), m_list);
            item->setData(Qt::UserRole, fi.absoluteFilePath());
            if (fi.absoluteFilePath() == current)
                m_list->setCurrentItem(item);
        }
    }
    m_open->setEnabled(QFileInfo(selectedConfiguration()).isFile());
}

void DataTreePanel::setProgressCaption(const QString &relativePath)
{
    const QFontMetrics fm(m_caption->font());
    // The caption is cut in the middle to 200 pixels, which keeps the start of the path and the
    // file name's end; the tooltip has it whole.
    m_caption->setText(fm.elidedText(relativePath, Qt::ElideMiddle, 200));
    m_caption->setToolTip(relativePath);
}

void DataTreePanel::currentChanged()
{
    const QString f = selectedFolder();
    // Without a folder the list shows nothing (an empty root path would list the file system).
    m_list->setVisible(!f.isEmpty());
    // At most one directory is watched. The check avoids the warning Qt prints when it is given an
    // empty list.
    if (!m_listWatcher->directories().isEmpty())
        m_listWatcher->removePaths(m_listWatcher->directories());
    if (!f.isEmpty())
        m_listWatcher->addPath(f);
    // The list is filled before the signal, so a receiver of folderSelected already finds the new
    // folder's configurations in it.
    fillList();
    emit folderSelected(f);
}

void DataTreePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}

// Texts are set here and not in the constructor, so that a language change can set them again.
void DataTreePanel::retranslate()
{
    MenuNovaPastaArquivos->setText(tr("Nova Pasta"));
    MenuApagarPasta->setText(tr("Apagar Pasta"));
    MenuAtualizarArquivos->setText(tr("Atualizar"));
    MenuRenomearArquivos->setText(tr("Renomear"));
    MenuCopiaPasta->setText(tr("Copia Pasta e Config."));
    MenuRenomeiaConfig->setText(tr("Renomeia Configuração"));
    MenuCopiaConfig->setText(tr("Copia Configuração"));
    MenuExportaInspec->setText(tr("Exporta Inspeção"));
    m_listTitle->setText(tr("Lista de Configurações"));
    m_open->setText(tr("Abrir"));
}
