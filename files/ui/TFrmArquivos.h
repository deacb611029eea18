#pragma once
// TFrmArquivos: the file browser. Created once, hidden, at start-up; showing and hiding it is the main
// window's business, closing it only hides it.
//
// A folder tree and a file list restricted to the program's files, the preview of the selected
// file, opening by double click, the backup, the rebuild of every history below a folder, and the
// places of the history reports (ReportPane) and of the global alarms (GlobalAlarmPanel). In
// analysis mode the window docks into the main window's dock panel.

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>
#include <memory>

class FileBrowserHost;
class GlobalAlarmPanel;
class QAction;
class QAudioOutput;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QMediaPlayer;
class QModelIndex;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class QTreeView;
class ReportPane;
class ScriptedPrompter;
class TFrameSinal;
namespace Ui { class TFrmArquivos; }

class TFrmArquivos : public QWidget
{
    Q_OBJECT
public:
    explicit TFrmArquivos(QWidget *parent = nullptr);
    ~TFrmArquivos() override;

    // The main window, once both exist (not owned).
    void setHost(FileBrowserHost *host);
    FileBrowserHost *host() const { return m_host; }

    // ---- fields known to the rest of the program ------------------------------------------
    QString ShellListPath;          // last folder selected in the tree or the list

    // ---- controls ----------------------------------------------------------------------------
    QToolBar *tlbrArquivos = nullptr;
    QToolButton *tlbtnRefazHist = nullptr;
    QToolButton *tlbtnBackup = nullptr;
    QCheckBox *ChkBoxAnalise = nullptr;
    QToolButton *btnExportaInspec = nullptr;
    QToolButton *ButtonAlaGlobal = nullptr;
    GlobalAlarmPanel *PanelAlaGlobal = nullptr;
    QTreeView *ShellTree = nullptr;
    QTreeView *ShellListView = nullptr;
    QToolButton *BtnIcon = nullptr;
    QToolButton *BtnSIcon = nullptr;
    QToolButton *BtnList = nullptr;
    QToolButton *BtnReport = nullptr;
    QToolButton *spdbtnUp = nullptr;
    QWidget *MPlayerPanel = nullptr;    // the player's buttons (play, pause, stop)
    QLabel *ImageRota = nullptr;
    QTableWidget *GridNotasArquivo = nullptr;
    QLabel *LabelRMS = nullptr;
    QLabel *LabelPICO = nullptr;
    QLabel *LabelData = nullptr;
    QLabel *LabelRPM = nullptr;
    QLabel *LblDir = nullptr;
    QStatusBar *StatusBarArquivos = nullptr;
    QLabel *StatusPaneStatus = nullptr;
    QLabel *StatusPaneLidos = nullptr;
    QLabel *StatusPaneErro = nullptr;
    QLabel *StatusPaneArquivo = nullptr;
    ReportPane *report() const { return m_report; }
    // The media player, made on the first play (null until then).
    QMediaPlayer *MPlayer() const { return m_player; }

    // The base data folder changed (the main window tells): the tree and the list move to it at
    // once, shown or not. The same folder again changes nothing.
    void setDiretorioBase(const QString &folder);

    // ---- handlers ------------------------------------------------------------------------------
    // Selects a folder in the tree (full path) and lists it.
    void selectFolder(const QString &folder);
    void ShellTreeChange();
    void ShellListViewSelectItem();
    // Previews one file (what a selection in the list does).
    void preview(const QString &path);
    // Opens a configuration, or the configuration of a signal file; false when nothing opened.
    bool ShellListViewDblClickOpen(const QString &path);
    void BtnIconClick();
    void BtnSIconClick();
    void BtnListClick();
    void BtnReportClick();
    void spdbtnUpClick();
    void tlbtnBackupClick();
    void btnExportaInspecClick();
    void ButtonAlaGlobalClick();
    void fitListTitles();
    void ChkBoxAnaliseClick();
    // "Refaz Histórico": runs while the button stays down, then releases it.
    void tlbtnRefazHistClick();
    bool rebuilding() const { return m_rebuilding; }
    // The recording of the preview: the player is made and starts playing.
    void playRecording();

    // Asks "Salvar as Alterações?" for an open, changed configuration; false when the caller
    // must not go on (Cancel, or a save that did not happen).
    bool settleOpenConfiguration();

signals:
    // The rebuild takes up a configuration (full path); the flag of the main state is set.
    void rebuildConfiguration(const QString &path);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    // The size on the screen (unless one was given) and the shares of the tree and the grid.
    void firstLayout();
    void retranslate();
    void setListFilters(const QStringList &filters);
    void setListPath(const QString &folder);
    void clearPreview();
    // "Pico = " and "Data = " with the values of the signal previewed, in the language in force.
    void showPreviewValues();
    QString treeFolder() const;
    QString listItemPath(const QModelIndex &index) const;
    QString diretorioBase() const;
    void dock(bool on);
    bool rebuildTab(TFrameSinal *frame, ScriptedPrompter &quiet, bool keepRowsWithoutSignal);
    void registerLink();

    std::unique_ptr<Ui::TFrmArquivos> ui;
    FileBrowserHost *m_host = nullptr;
    ReportPane *m_report = nullptr;
    QFileSystemModel *m_treeModel = nullptr;
    QFileSystemModel *m_listModel = nullptr;
    QSplitter *m_vertical = nullptr;      // upper area over the report grid
    QSplitter *m_upper = nullptr;         // left, centre, right
    QWidget *m_left = nullptr;
    QWidget *m_centre = nullptr;
    QAction *m_backupAction = nullptr;   // the tool bar's place of tlbtnBackup
    int m_widenedForAlarms = 0;           // what the global alarms panel took from the centre
    QTimer *m_fitNames = nullptr;         // fits the list's name column once a folder is listed
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QString m_recording;                  // the recording loaded into the player
    QString m_previewPico, m_previewData; // values of the signal previewed
    QString m_base;                       // the base data folder the tree last moved to
    bool m_rebuilding = false;
    bool m_laidOut = false;               // the first show gave the window its layout
    // Analysis mode: where the window was before it docked.
    QPointer<QWidget> m_dockPanel;
    QRect m_undockedGeometry;
    QList<int> m_undockedSizes;
    class Link;
    std::unique_ptr<Link> m_link;
};

// The one reference through which the other windows reach it (null while none exists).
extern TFrmArquivos *FrmArquivos;
