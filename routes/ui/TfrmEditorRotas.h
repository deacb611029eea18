#pragma once
// TfrmEditorRotas: the route editor. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it (and puts the route window back on top).
//
// The data folders are browsed in a folder tree and a file list that show only measurement
// configurations; configurations are dragged from the list into the route tree, or whole folders
// are scanned into it; the route is saved as a route file with every point unread. The route
// itself (tree, machine folders, paths, saving) lives in its RouteEditor.

#include "routes/core/RouteEditor.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui { class TfrmEditorRotas; }

class QAbstractItemView;
class QDropEvent;
class QFileSystemModel;
class QLabel;
class QListView;
class QMenu;
class QStackedWidget;
class QToolButton;
class QTreeView;
class RouteTreeIconModel;

class TfrmEditorRotas : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmEditorRotas(QWidget *parent = nullptr);
    ~TfrmEditorRotas() override;

    RouteEditor &editor() { return m_editor; }

    // The camera window's current picture (none until the main window sets it).
    std::function<QImage()> cameraPicture;
    // The main window's camera toggle: pressed when it is up (true); false when it was down
    // already (or there is none).
    std::function<bool()> openCamera;

    // Handlers of the buttons.
    void ButtonNovaRotaClick();
    void ButtonEditarRotaClick();
    void ButtonSalvarRotaClick();
    void ToolButtonScanDirClick();
    void ButtonSobeMaquinaClick();
    void ButtonDesceMaquinaClick();
    void ButtonBuscaFotoClick();
    void ButtonCameraFotoClick();
    void ButtonAssociarFotoClick();
    void ButtonRemoverFotoClick();
    void LimparRotaClick();
    void ExcluirConfigClick();

    // The folder the file list shows (the folder selected in the folder tree).
    QString ShellListRotaPath() const { return m_listPath; }
    void setShellListRotaPath(const QString &folder);
    // The view of the file list now shown (details, or the list and icon views).
    QAbstractItemView *shellListView() const;
    QFileSystemModel *shellListModel() const { return m_listModel; }
    QFileSystemModel *shellTreeModel() const { return m_treeModel; }
    // The picture of the photo panel (what "Associar" saves).
    QImage picture() const { return m_picture; }
    bool scanning() const { return m_scanning; }

    // The focused node of the route tree (source model; invalid when none).
    QModelIndex focusedNode() const;
    void setFocusedNode(const QModelIndex &node);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectControls();
    void retranslateExtras();
    void refreshBase();
    void setView(int mode);
    void TreeViewEditRotaChange();
    void showPicture(const QModelIndex &node);
    void setPicture(const QImage &image);
    void updateMoveButtons();
    void dropOnTree(QDropEvent *event);
    void dropOnPicture(QDropEvent *event);
    void setBusy(bool busy);
    void message(const QString &text);
    // Before the tree is closed or replaced: true to go on (saved, or the user lets the changes
    // go), false to stay.
    bool routeMayBeLeft();
    QString relativeShown(const QString &path) const;

    std::unique_ptr<Ui::TfrmEditorRotas> ui;
    RouteEditor m_editor;
    RouteTreeIconModel *m_view = nullptr;
    QFileSystemModel *m_treeModel = nullptr;
    QFileSystemModel *m_listModel = nullptr;
    QString m_base;
    QString m_listPath;
    QImage m_picture;
    bool m_scanning = false;
    QPointer<QWidget> m_lastShell;   // the folder tree or the file list, whichever had the focus last
    QList<QPointer<QWidget>> m_disabled;

public:
    // Controls by their component names.
    QTreeView *ShellTreerota = nullptr;
    QStackedWidget *ShellListRota = nullptr;
    QTreeView *TreeViewEditRota = nullptr;
    QLabel *ImageEditRota = nullptr;
    QToolButton *BtnCanceLaTodoDiretorio = nullptr;
    QLabel *StatusPaneNomeConfig = nullptr;
    QLabel *StatusPaneNumArq = nullptr;
    QLabel *StatusPaneNomeRota = nullptr;
    QLabel *StatusPaneDiretorio = nullptr;
    QMenu *PopupMenuTree = nullptr;
};

// The one reference through which the other windows reach it (null while none exists).
extern TfrmEditorRotas *frmEditorRotas;
