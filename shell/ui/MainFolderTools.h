#pragma once
// The main window's data-folder tools: the "Diretório Base" drop-down with the folder tree and
// the configuration list, what a selection does (machine register and inspection file of a
// machine folder), and the folder tools of its pop-up menu and of the configuration menu, with
// the reference fix-up and the folder copy run in worker threads (its children, so the main
// window's). Owned by the main window, which it has as its parent.

#include <QCoreApplication>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class DataTreePanel;
class MainModel;
class QMenu;
class QThread;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class TFormMain;
namespace FolderWalks { struct FixupReport; }

class MainFolderTools : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    // The drop-down goes first into toolBar; the configuration tools go into filesMenu too.
    MainFolderTools(TFormMain &main, MainModel *model, QToolBar *toolBar, QMenu *filesMenu);
    ~MainFolderTools() override;

    DataTreePanel *dataTree() const { return m_dataTree; }
    QToolButton *ControlDropDownDirBase = nullptr;
    QString NomeCadastro;                 // register of the selected machine folder; empty otherwise
    QString NomeInspec;                   // inspection file of the selected machine folder
    QString DirConfigOrigem, DirConfigDestino;   // of the running folder copy
    QThread *ThreadRenomeia = nullptr;    // the last reference fix-up
    QThread *ThreadCopiaConfig = nullptr; // the last folder copy
    QTimer *TimerRenomeia = nullptr;
    // Opens the drop-down with the tree focused.
    void showDataTree();
    void retranslateDataTree();
    void TreeDirDadosChange(const QString &folder);
    void TreeDirDadosEdited(const QString &oldPath, const QString &newPath);
    void TimerRenomeiaTimer();
    void MenuNovaPastaArquivosClick();
    void MenuApagarPastaClick();
    void MenuAtualizarArquivosClick();
    void MenuRenomearArquivosClick();
    void MenuCopiaPastaClick();
    void MenuRenomeiaConfigClick();
    void MenuCopiaConfigClick();
    // Starts the reference fix-up of folder after the previous one ended.
    // renamedFrom: the folder's former path after a rename (the program's other files that
    // name it are rewritten too); empty for the channel folders of a renamed configuration.
    void startFixup(const QString &folder, const QHash<QString, QString> &renamedConfigs = {},
                    const QString &renamedFrom = QString());
    void fixupFinished(const QString &folder, const QHash<QString, QString> &renamedConfigs,
                       const FolderWalks::FixupReport &report, const QString &renamedFrom = QString());
    void followInSettings(const QString &from, const QString &to);
    void followInWindows(const QString &from, const QString &to, const QStringList &rewritten);
    // A fix-up or copy is writing below the folder: saves and readings there wait.
    bool folderBusy(const QString &folder) const;
    // The selected folder or the open configuration's is being written: says so, true.
    bool refuseBusyFolder();
    // A fix-up or a folder copy is running (the base folder must not change meanwhile).
    bool folderWalksRunning() const { return !m_busyFolders.isEmpty(); }
    // Waits for a running fix-up and folder copy (before the window closes).
    void waitFolderWalks();
    // The register was written (register or photo): its copy goes to the summary folder.
    void registerSaved(const QString &registerPath);
    // A changed register is saved (after asking) before another is loaded or its folder moves;
    // false when the user cancelled or the save failed.
    bool settleRegister();
    // The drop-down, its dock and the tree report nothing more (the main window goes).
    void disconnectAll();

private:
    TFormMain &m;
    MainModel *m_model;
    DataTreePanel *m_dataTree = nullptr;
    QWidget *m_dataTreeDock = nullptr;
    QString m_pastaRenomeada;             // Pasta_a_Renomear
    QString m_renomeadaDe;                // its path before the rename
    QStringList m_busyFolders;            // folders a walk writes below
};
