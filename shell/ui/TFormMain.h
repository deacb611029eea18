#pragma once
// The main window: an MDI parent that hosts the channel windows, holds the shared state of the
// running program (MainModel), applies and writes the settings (SettingsModel), switches the
// language and closes everything in order. Each section of the window is a class of its own,
// owned here and reached through its accessor: the channel windows (MainChannelWindows), the
// instrument and configuration controls (MainControls), the settings (MainSettings), the
// bearings (MainBearings), the inspection export (MainInspection), media, logo and about box
// (MainMedia), the external triggers (MainTriggers), the data folder (MainFolderTools), the
// routes (MainRouteCoordinator), the link panel (MainLinkPanel) and the file openers
// (MainFileOpeners).

#include "common/iface/InstrumentLink.h"
#include "shell/core/link/ReachabilityProbe.h"
#include "shell/core/save/SaveAll.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class AcquisitionControl;
class ChannelTarget;
class ConfigController;
class InstrumentLinkController;
class LinkModel;
class MainModel;
class QAction;
class QActionGroup;
class QLabel;
class QProgressBar;
class SettingsModel;
class TFrmCanal;
class ToolBarRows;
class UsbWatcher;
class MainAcquisitionHost;
class AcquisitionBalanceHost;
class MainSaveHost;
class MainConfigHost;
class MainFolderTools;
class MainRouteCoordinator;
class MainLinkPanel;
class MainFileOpeners;
class MainSchedulerHost;
class MainChannelWindows;
class MainControls;
class MainSettings;
class MainBearings;
class MainInspection;
class MainMedia;
class MainTriggers;

namespace Ui { class TFormMain; }

class TFormMain : public QMainWindow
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

    // Channel windows, element i has MyIndex i (managed by windows()).
    QList<QPointer<TFrmCanal>> FCanal;
    // ---- channel windows (MainChannelWindows) ----------------------------------------------
    MainChannelWindows &windows() const { return *m_windows; }
    // Creates a channel window; its index, or -1 when it could not be created.
    int NovaJanela(bool unused = false);
    // Every channel window but the ones closing, in FCanal order.
    QList<TFrmCanal *> channelWindows() const;
    // The folder selected in the data tree (readings go below it); opening a configuration
    // selects the configuration's folder.
    QString pastaSelecionada() const { return m_pastaSelecionada; }
    void setPastaSelecionada(const QString &folder);

    // ---- instrument and configuration controls (MainControls) -------------------------------
    MainControls &controls() const { return *m_controls; }

    // ---- configurations -----------------------------------------------------------------
    ConfigController &configuration() const { return *m_config; }
    bool AbreConfig(const QString &path);
    // The same for a reading without a person: no message box, the reason in *problem.
    bool AbreConfigSemAviso(const QString &path, QString *problem);
    bool actSalvaConfigExecute();
    bool actAbreConfigExecute();
    bool MenuSalvaConfigClick();

    // ---- acquisition and save -------------------------------------------------------------
    AcquisitionControl &acquisition() const { return *m_acq; }
    SaveAll &saver() const { return *m_save; }
    // The acquire button is down or a reading runs.
    bool adquirindo() const;
    // F4 (tool bar, menu): true when a reading ran.
    bool actAdquireExecute();
    // F2.
    SaveResult actSalvarTodosExecute();
    // F5, the hot key and the command file.
    SaveResult actMedirSalvarExecute(SignalFile::SavePolicy policy = SignalFile::SavePolicy::Ask);
    ChannelTarget *targetOf(TFrmCanal *window);

    // ---- external triggers: command file and hot key (MainTriggers) -----------------------
    MainTriggers &triggers() const { return *m_triggers; }

    // ---- settings, preferences and language (MainSettings) ----------------------------------
    MainSettings &mainSettings() const { return *m_mainSettings; }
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
    // Copies the demo data folder (when not there yet) below dataHome, makes it the base
    // folder, selects the virtual machine as the link and opens the demo configuration.
    // The configuration's path, or an empty text with *error set.
    QString openDemo(const QString &demoSource, const QString &dataHome, QString *error = nullptr);

    // The tool windows (hidden at start, hidden again at close), in creation order.
    void setToolWindows(const QList<QWidget *> &windows);

    // ---- routes (MainRouteCoordinator) -----------------------------------------------------
    MainRouteCoordinator &routes() const { return *m_routes; }

    // ---- inspection export (MainInspection) ---------------------------------------------------
    MainInspection &inspection() const { return *m_inspection; }

    // ---- link panel (MainLinkPanel): network fields, collector buttons, port, repeat ---------
    MainLinkPanel &linkPanel() const { return *m_linkPanel; }

    // ---- bearing and motor look-up (MainBearings) --------------------------------------------
    MainBearings &bearings() const { return *m_bearings; }

    // ---- camera and word windows, logo, about box and manual (MainMedia) -----------------------
    MainMedia &media() const { return *m_media; }

    // ---- data tree and folder tools (MainFolderTools) -----------------------------------------
    MainFolderTools &folders() const { return *m_folders; }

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
    void rebuildRecentMenu(const QStringList &list);
    void MenuPrefrenciasClick();

private:
    void setupExtras();
    void retranslateExtras();
    void toggleToolWindow(QAction *button, const char *windowName, bool on);
    // The file browser's host (MainBrowser.cpp).
    void setupBrowser();
    void setupLink();
    void showLinkChoice(LinkKind kind);
    void setupAcquisition();
    void connectSimulator();   // MainLink.cpp
    void connectBalance();     // MainOrbit.cpp
    void connectOrbit();       // MainOrbit.cpp
    bool refuseClosingWhileBusy();
    void hideToolWindows();
    // Channel windows under the simulator (always in front) move into the area it leaves free.
    void keepChannelWindowsClearOfSimulator();

    friend class MainAcquisitionHost;
    friend class MainSaveHost;
    friend class MainSchedulerHost;
    friend class MainConfigHost;
    friend class MainCommandHost;
    friend class MainCsvImport;
    friend class MainWizardHost;
    friend class MainFolderTools;
    friend class MainChannelWindows;
    friend class MainControls;
    friend class MainSettings;
    friend class MainMedia;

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
    std::unique_ptr<MainSchedulerHost> m_schedulerHost;
    std::unique_ptr<MainFileOpeners> m_openers;
    std::unique_ptr<MainChannelWindows> m_windows;
    std::unique_ptr<MainMedia> m_media;
    std::unique_ptr<MainRouteCoordinator> m_routes;
    std::unique_ptr<MainBearings> m_bearings;
    std::unique_ptr<MainFolderTools> m_folders;
    std::unique_ptr<MainInspection> m_inspection;
    std::unique_ptr<MainSettings> m_mainSettings;
    std::unique_ptr<MainLinkPanel> m_linkPanel;
    std::unique_ptr<MainControls> m_controls;
    std::unique_ptr<MainTriggers> m_triggers;
    QString m_pastaSelecionada;
    bool m_simulatorJoined = false;
    std::unique_ptr<AcquisitionBalanceHost> m_balanceHost;
    QLabel *StatusPaneWDT = nullptr;
    QLabel *LEDTemperatura = nullptr;
    QProgressBar *ProgressStatusBarBat = nullptr;
    QActionGroup *m_linkGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QLabel *StatusPaneComando = nullptr;
    QLabel *StatusPaneComunica = nullptr;
    QLabel *StatusPaneStatus = nullptr;
    ToolBarRows *m_toolBarRows = nullptr;   // the tool bars' rows across the window
    QList<QWidget *> m_toolWindows;
};

// The one reference to the main window (null while none exists).
extern TFormMain *FormMain;
