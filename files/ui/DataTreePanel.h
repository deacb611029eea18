#pragma once
// The panel of the main window's "Diretório Base" drop-down: the folder tree of the base data
// folder (TreeDirDados, renamed and made in place), the configurations of the selected folder
// (ShellListConfigMain), a footer with the progress caption and the open button, and the
// tree's pop-up menu. It only shows and reports; the main window decides what the actions do.

#include <QFrame>
#include <QString>

class QAction;
class QFileSystemModel;
class QLabel;
class QFileSystemWatcher;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeView;

class DataTreePanel : public QFrame
{
    Q_OBJECT
public:
    explicit DataTreePanel(QWidget *parent = nullptr);

    // Roots the tree at the base folder and selects it (an empty or missing folder: no root).
    void setRoot(const QString &diretorioBase);
    QString root() const { return m_root; }
    // Selects a folder below the root (the selection effects follow). False when it is not there.
    bool selectFolder(const QString &folder);
    // The selected folder without a trailing separator; empty when none.
    QString selectedFolder() const;
    // The configuration selected in the list, empty when none.
    QString selectedConfiguration() const;

    // Starts the in-place edit of the selected folder's name.
    void editSelected();
    // Makes a new folder under the selection and starts the edit of its name; false when the
    // selected folder no longer exists.
    bool newFolder(const QString &name);
    // Re-reads the folders shown.
    void refresh();

    void setProgressCaption(const QString &relativePath);
    QLabel *footerCaption() const { return m_caption; }

    QTreeView *tree() const { return m_tree; }
    QFileSystemModel *treeModel() const { return m_model; }
    QListWidget *list() const { return m_list; }
    QMenu *popup() const { return m_popup; }

    QAction *MenuNovaPastaArquivos = nullptr;
    QAction *MenuApagarPasta = nullptr;
    QAction *MenuAtualizarArquivos = nullptr;
    QAction *MenuRenomearArquivos = nullptr;
    QAction *MenuCopiaPasta = nullptr;
    QAction *MenuRenomeiaConfig = nullptr;
    QAction *MenuCopiaConfig = nullptr;
    QAction *MenuExportaInspec = nullptr;   // "Exporta Inspeção" of the selected folder

signals:
    void folderSelected(const QString &folder);
    // A folder of the tree was renamed in place (the rename succeeded).
    void folderRenamed(const QString &oldPath, const QString &newPath);
    void configurationChosen(const QString &path);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void currentChanged();
    void hideSiblings();
    void fillList();
    void connectModel();

    QString m_root;
    QFileSystemModel *m_model = nullptr;
    QTreeView *m_tree = nullptr;
    QListWidget *m_list = nullptr;
    QFileSystemWatcher *m_listWatcher = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_open = nullptr;
    QMenu *m_popup = nullptr;
    QLabel *m_listTitle = nullptr;
};
