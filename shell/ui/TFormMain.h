#pragma once
// The main window: an MDI parent that hosts the channel windows, holds the shared state of the
// running program (MainModel), applies and writes the settings (SettingsModel), switches the
// language and closes everything in order.

#include "channels/ui/ChannelWindowHost.h"
#include "common/iface/InstrumentLink.h"
#include "shell/core/command/ExternalCommand.h"
#include "shell/core/link/ReachabilityProbe.h"
#include "shell/core/save/SaveAll.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <memory>

class AcquisitionControl;
class BearingSearchPanel;
class MotorPanel;
class ChannelTarget;
class ConfigController;
class DataTreePanel;
class QThread;
class GlobalHotKey;
class InformationPanel;
class InstrumentLinkController;
class LinkModel;
class MainModel;
class QAction;
class QActionGroup;
class QAction;
class QCheckBox;
class QComboBox;
class QPrinter;
class QPushButton;
class QLabel;
class QProgressBar;
class QTimer;
class QToolButton;
class SettingsModel;
class TFrmCanal;
class TFrameSinal;
class TfrmConfigUDP;
class QLineEdit;
class QToolBar;
class ToolBarRows;
class UsbWatcher;
class MainAcquisitionHost;
class AcquisitionBalanceHost;
class MainSaveHost;
class MainConfigHost;
class MainCommandHost;
class MainFolderTools;
class MainRouteCoordinator;
class MainLinkPanel;
class MainFileOpeners;
class MainSchedulerHost;

namespace Ui { class TFormMain; }

class TFormMain : public QMainWindow, public ChannelWindowHost
{
    Q_OBJECT
public:
    // The models are not owned; both must outlive the window. internetProbe: see below (the
    // link of the settings is chosen while the window is created).
    TFormMain(MainModel *model, SettingsModel *settings, QWidget *parent = nullptr,
              const ReachabilityProbe::Target &internetProbe = {});
    ~TFormMain() override;

    MainModel *model() const { return m_model; }
    SettingsModel *settings() const { return m_settings; }

    // A message of a reading without a person: in the status bar, never in a box.
    void showNotice(const QString &text);
    // The one message box of the program (through the Prompter): caption "ATENÇÃO".
    void My_Message(const QString &text);

    // The instrument link is owned here; the identified hardware code and capabilities are
    // copied into MainModel::setHardware so the other subsystems see them through MainStateView.
    InstrumentLinkController &linkController() const { return *m_link; }
    LinkModel &linkModel() const { return *m_linkModel; }
    // The transport menu: USB, intranet, internet or the virtual machine. False when the
    // choice could not be made (the previous one stays).
    bool selectLink(LinkKind kind);
    LinkKind linkKind() const;
    // What choosing the internet link pings first (the public host in the program): without
    // an answer the choice is refused and the previous one stays.
    ReachabilityProbe::Target internetProbe;
    // The USB watcher (UsbDevice): from the window's creation to its closing, null after.
    UsbWatcher *usbDevice() const { return m_usb.get(); }

    // Channel windows, element i has MyIndex i.
    QList<QPointer<TFrmCanal>> FCanal;
    // Creates a channel window; its index, or -1 when it could not be created.
    int NovaJanela(bool unused = false);
    void Gera_Menu_Canais() override;
    void Organiza_Janelas();

    // ---- ChannelWindowHost ----------------------------------------------------------------
    InstrumentLink *link() override;
    ChannelDefaults channelDefaults() const override;
    FramePreferences framePreferences() const override;
    bool adquirindo() const override;
    QList<TFrmCanal *> channelWindows() const override;
    QString pastaSelecionada() const override { return m_pastaSelecionada; }
    bool VerificaCanal(int k) override;
    bool LerCanal(int k) override;
    void Leitura_Habilitada(bool ena) override;
    void setIndexCanalAtivo(int window, int tab) override;
    void channelWindowClosing(TFrmCanal *window) override;
    void salvaConfigMarcas() override;
    TRol RolSelected() const override;
    void Set_Panel_Busca_Rol(TFrmCanal *window) override;
    bool panelBuscaRolIn(const TFrmCanal *window) const override;
    // The maker's mark (ImageValdrena): drawn in the corner of printed, copied and saved charts.
    QImage logo() const override;

    // ---- instrument and configuration controls (MainControls.cpp) ----------------------------
    // The print dialog of the charts; with no printer installed it offers a PDF file.
    bool choosePrinter(QPrinter &printer) override;
    // The preferences' backup folder, read when asked (empty: removed files go to the trash).
    QString diretorioBackup() const override;
    // An alarm of a relay band: BtnRele pressed and its handler run, once the link is idle.
    void requestRelay() override;
    // The relay test toggle (hardware code 12 only; hidden for the others).
    void BtnReleClick(bool pressed);
    // Double click on the thermometer display: the USB link identifies its collector.
    void LEDTemperaturaDblClick();
    // The thermometer toggle BtnHabTermometro, loaded from a configuration without its handler.
    void setTermometro(bool down);
    QAction *BtnRele = nullptr;
    QAction *BtnHabTermometro = nullptr;

    // The folder selected in the data tree (readings go below it); opening a configuration
    // selects the configuration's folder.
    void setPastaSelecionada(const QString &folder);

    // ---- configurations -----------------------------------------------------------------
    ConfigController &configuration() const { return *m_config; }
    bool AbreConfig(const QString &path);
    // The same for a reading without a person: no message box, the reason in *problem.
    bool AbreConfigSemAviso(const QString &path, QString *problem);
    bool actSalvaConfigExecute();
    bool actAbreConfigExecute();
    bool termometro() const { return m_termometro; }

    // ---- acquisition and save -------------------------------------------------------------
    AcquisitionControl &acquisition() const { return *m_acq; }
    SaveAll &saver() const { return *m_save; }
    // F4 (tool bar, menu): true when a reading ran.
    bool actAdquireExecute();
    // F2.
    SaveResult actSalvarTodosExecute();
    // F5, the hot key and the command file.
    SaveResult actMedirSalvarExecute(SignalFile::SavePolicy policy = SignalFile::SavePolicy::Ask);
    ChannelTarget *targetOf(TFrmCanal *window);

    // ---- external triggers -----------------------------------------------------------------
    // The command-file poll runs exactly while enabled (the preference "Habilita Comando Externo").
    void setComandoExtEnabled(bool enabled);
    bool comandoExtEnabled() const;
    ExternalCommand::Outcome TimerComandoExtTimer();
    GlobalHotKey *hotKey() const { return m_hotKey; }

    // Settings passes: first (from the constructor), last (after the splash), writer.
    void SetIniMain();
    void SetIni();
    // The preferences of the settings store in effect: the number of decimals and the chart
    // preferences of every frame; run after the first settings pass and whenever the store
    // reports a change, when every tab applies them again.
    void applyPreferences();
    bool SalvaPreferencias(QString *error = nullptr);
    void DefDirBase();
    // Writes the summary-folder marker; a failure is shown in the status bar.
    bool SalvaDirResumo();
    // The summary folder chosen in the preferences (Transf_Json, then the new folder and its
    // marker). While the summary folder was the base folder itself, the alarm-state files move
    // to the same relative place under an existing new folder and the machine registers are
    // copied there; nothing else of the base folder moves. An empty choice means the base
    // folder. Returns the alarm-state files left in place.
    QStringList changeSummaryFolder(const QString &folder);
    // Switches the catalogue after the checked language item and re-translates.
    void EspanholMenuClick();
    // Checks the item of "pt", "en" or "es" and switches to it.
    void setLanguage(const QString &code);
    QString language() const;

    // Files opened by their kind (command line, second start).
    MainFileOpeners &openers() const { return *m_openers; }

    // Saving the machine register is done by its own window; it registers here and returns
    // true only when the data were actually written.
    std::function<bool()> cadastroSaver;
    // The scheduler registers here: starts a schedule file left active, true when it runs.
    std::function<bool(const QString &scheduleFile)> schedulerStarter;
    bool MenuSalvaConfigClick();
    // Copies the demo data folder (when not there yet) below dataHome, makes it the base
    // folder, selects the virtual machine as the link and opens the demo configuration.
    // The configuration's path, or an empty text with *error set.
    QString openDemo(const QString &demoSource, const QString &dataHome, QString *error = nullptr);

    // The tool windows (hidden at start, hidden again at close), in creation order.
    void setToolWindows(const QList<QWidget *> &windows)
    {
        m_toolWindows = windows;
        setupMedia();
        setupBrowser();
    }

    // ---- routes (MainRouteCoordinator) -----------------------------------------------------
    MainRouteCoordinator &routes() const { return *m_routes; }
    // The route window around the frames' questions and its analysis mode.
    bool routeAnalysisMode() const override;
    void routeWindowAside(bool aside) override;

    // ---- inspection export (MainInspection.cpp) -------------------------------------------------
    // Adds every inspection file below Dir to ListaInspec ("Buscando" in StatusPaneDir).
    void BuscaArquivoInspec(const QString &Dir);
    // Exports ListaInspec into the workbook NomeExcel (empty: the user chooses where) on a
    // worker, then opens it; false when no export was started (none chosen, one running).
    bool ExportaInspecExcel(const QString &NomeExcel);
    // "Exporta Inspeção" of a folder: ListaInspec emptied, filled from the folder, exported.
    void exportInspectionFolder(const QString &folder);
    // Opens a written workbook (QDesktopServices; tests replace it).
    std::function<void(const QString &)> openWorkbook;
    std::array<int, 5> Conta_Condicao{};   // items per condition code of the last export
    QLabel *StatusPaneDir = nullptr;
    QObject *m_inspectionExport = nullptr;  // the export's watcher while one runs

    // ---- link panel (MainLinkPanel): network fields, collector buttons, port, repeat ---------
    MainLinkPanel &linkPanel() const { return *m_linkPanel; }

    // ---- bearing and motor look-up (MainBearings.cpp) ----------------------------------------
    // Loads the bearing file's maker list (the file beside the program, else in the data
    // folder); a missing file disables the search button and says so.
    void CarregaRolamentos(const QString &path = QString());
    void BuscaRol();
    BearingSearchPanel *panelBaseRol() const;

    // ---- about box and help (MainAbout.cpp) --------------------------------------------------
    // "&Valdrena": the about box, shown modally; nothing while one is open.
    void MenuValdrenaClick();

    // The window of the split button's last command.
    QToolButton *buttonJanela() const { return m_buttonJanela; }

    // ---- window tools (MainWindowTools.cpp) ---------------------------------------------------
    // Refreshes of the chart preferences, each over every tab of every channel window (a
    // window without tabs is passed over): grid, colours and redraw, background picture, side
    // icons, label angle and font, splitter orientations and positions.
    void Grid_ON();
    void SetGraficos();
    void MostraFiguraFundo();
    void IconesLaterias();
    void InclinaTexto();
    void JanOpEsqV();
    void JanOpCentV();
    void JanOpDirV();
    void SplitEsquerdoChange();
    void SplitCentralChange();
    void SplitDireitoChange();
    // The refreshes of what differs between before and the preferences now in effect; what
    // none of them covers is applied by each window as a whole.
    void refreshPreferences(const FramePreferences &before);
    // PanelPrima, PanelSecunda, PanelTercia.
    void showInfoPanel(InfoPanelId which, bool show) override;
    InformationPanel *infoPanel(InfoPanelId which) const;

    // ---- data tree and folder tools (MainFolderTools) -----------------------------------------
    MainFolderTools &folders() const { return *m_folders; }

    bool repetir() const override;

    // The actions the shortcut editor sets, by the names Shortcuts::actionNames() gives them.
    QHash<QString, QAction *> shortcutActions() const;

signals:
    void stopRequested();
    // The scheduler left active at start-up has stopped (GetParam and the updater follow).
    void agendadorParou();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void TimerFormCloseTimer();
    void rebuildRecentMenu(const QStringList &list);
    void actNovaJanelaExecute();
    void actJanelasHorExecute();
    void actJanelasVerExecute();
    void actCascataExecute();
    void actMinimizarExecute();
    void actFecharExecute();
    void actAjudaExecute();
    void MenuPrefrenciasClick();

private:
    void setupControls();
    void retranslateControls();
    // Battery bar, thermometer display and relay toggle after the collector's capabilities.
    void applyHardwareDisplays();
    // Runs f once, as soon as the link waits for nothing: at the next gap between two blocks of
    // a reading, or once the link is idle and no reading runs (a command sent from inside
    // another command's wait would take its answer).
    void whenLinkIdle(const std::function<void()> &f);
    void runWhenIdle(const std::function<void()> &once);
    void sendRelay(bool on);   // "SW=1" / "SW=0" now (code 12 only)
    bool m_relayQueued = false;
    int m_relayPass = -1;   // the reading pass in which an alarm switched the relay on
    void setupExtras();
    void setupInspectionExport();
    void setupBearings();
    // Camera and word-processor report windows (MainMedia.cpp).
    void setupMedia();
    // The file browser's host (MainBrowser.cpp).
    void setupBrowser();
    bool toggleMediaWindow(QAction *button, const char *windowName, bool on);
    void updateWordLabels(int window, int tab);
    void closeMedia();
    int m_wordWindow = -1, m_wordTab = -1;
    void btnbuscarolClick(bool down);
    void placePanelBaseRol();
    void retranslateExtras();
    void toggleToolWindow(QAction *button, const char *windowName, bool on);
    void takeSplitAction(QAction *menuItem, QAction *action);
    // Tiles the shown channel windows side by side (vertical) or one above the other.
    void tileChannelWindows(bool vertical);
    // Hidden items of "Funções", the split button's items and the information panels.
    void setupWindowTools();
    // The hidden items "Nova Janela", "Janelas Hor." and "Janelas Ver." of "Funções".
    void NJanelaClick();
    void HorizontalClick();
    void VerticalClick();
    // What a tool-bar toggle does besides showing or hiding its window.
    void toggleSideEffects(QAction *button, bool on);
    void forEachFrame(const std::function<void(TFrameSinal *)> &apply, bool skipFailures = false);
    InformationPanel *m_infoPanels[3] = {nullptr, nullptr, nullptr};
    void updateChannelActions();
    void setupLink();
    void showLinkChoice(LinkKind kind);
    void setupAcquisition();
    void forgetWindow(TFrmCanal *window);
    void connectSimulator();
    void connectBalance();
    void connectOrbit();   // MainOrbit.cpp
    bool refuseClosingWhileBusy();
    void hideToolWindows();

    friend class MainAcquisitionHost;
    friend class MainSaveHost;
    friend class MainSchedulerHost;
    friend class MainConfigHost;
    friend class MainCommandHost;
    friend class MainCsvImport;
    friend class MainWizardHost;
    friend class MainFolderTools;

    std::unique_ptr<Ui::TFormMain> ui;
    MainModel *m_model;
    SettingsModel *m_settings;
    std::unique_ptr<LinkModel> m_linkModel;
    std::unique_ptr<InstrumentLinkController> m_link;
    std::unique_ptr<UsbWatcher> m_usb;   // goes before the link it reports to
    std::unique_ptr<MainAcquisitionHost> m_acqHost;
    std::unique_ptr<AcquisitionControl> m_acq;
    std::unique_ptr<MainSaveHost> m_saveHost;
    std::unique_ptr<SaveAll> m_save;
    std::unique_ptr<MainConfigHost> m_configHost;
    std::unique_ptr<ConfigController> m_config;
    std::unique_ptr<MainCommandHost> m_commandHost;
    std::unique_ptr<MainSchedulerHost> m_schedulerHost;
    std::unique_ptr<ExternalCommand> m_command;
    std::unique_ptr<MainFolderTools> m_folders;
    std::unique_ptr<MainRouteCoordinator> m_routes;
    std::unique_ptr<MainLinkPanel> m_linkPanel;
    std::unique_ptr<MainFileOpeners> m_openers;
    QTimer *TimerComandoExt = nullptr;
    GlobalHotKey *m_hotKey = nullptr;
    std::map<const TFrmCanal *, std::unique_ptr<ChannelTarget>> m_targets;
    QString m_pastaSelecionada;
    FramePreferences m_framePrefs;   // built from the settings store by applyPreferences()
    bool m_termometro = false;
    bool m_destroying = false;
    bool m_simulatorJoined = false;
    std::unique_ptr<AcquisitionBalanceHost> m_balanceHost;
    QLabel *StatusPaneWDT = nullptr;
    QLabel *LEDTemperatura = nullptr;
    QProgressBar *ProgressStatusBarBat = nullptr;
    QTimer *TimerFormClose = nullptr;
    QList<const QWidget *> m_closing;   // identities of channel windows waiting for removal
    QActionGroup *m_linkGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QToolButton *m_buttonJanela = nullptr;
    QLabel *StatusPaneComando = nullptr;
    QLabel *StatusPaneComunica = nullptr;
    QLabel *StatusPaneStatus = nullptr;
    ToolBarRows *m_toolBarRows = nullptr;   // the tool bars' rows across the window
    // Channel windows under the simulator (always in front) move into the area it leaves free.
    void keepChannelWindowsClearOfSimulator();
    QList<QWidget *> m_toolWindows;
    QString m_language = QStringLiteral("pt");
    QString m_helpFile;   // the manual's file name, looked up by ProgramData when F1 opens it
    QPointer<BearingSearchPanel> PanelBaseRol;
    MotorPanel *PanelMotores = nullptr;
    QToolButton *btnbuscarol = nullptr;
    QToolButton *ControlDropDownMotores = nullptr;
};

// The one reference to the main window (null while none exists).
extern TFormMain *FormMain;
