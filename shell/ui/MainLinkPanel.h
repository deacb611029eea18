#pragma once
// The main window's link panel: the network fields of the link and the collector buttons (the
// intranet address, port and name, discovery and the collector window, the collector status
// pane), the internet address with its example-server button, the serial port drop-down with
// the port list, "Fixa" and the open button, and the continuous-reading toggle. The collector
// window's frame fills the fields ("Usar Esse") and is the link's remote reset of a silent
// collector. Owned by the main window.

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>

class InstrumentLinkController;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class SettingsModel;
class TFormMain;
class TfrmConfigUDP;
class UsbWatcher;
namespace Ui { class TFormMain; }

class MainLinkPanel : public QObject
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    MainLinkPanel(TFormMain &main, InstrumentLinkController &link, SettingsModel *settings, UsbWatcher &usb,
                  Ui::TFormMain &form);

    // ---- collector network -------------------------------------------------------------------
    // The network fields of the link and the collector buttons; the collector window joins once
    // it exists: its frame becomes the link's remote reset and writes StatusPane510Main.
    void joinCollectorWindow(TfrmConfigUDP *window);
    // Shows the chosen link's network fields and collector buttons.
    void AjustaConexao();
    void BtnQD510Click();        // discovery of the network collectors
    void btnQD510InfoClick();    // the collector window in front
    QToolBar *ToolBarRede = nullptr;
    QLineEdit *IPAddressMain = nullptr;
    QLineEdit *EditPortaRede = nullptr;
    QLineEdit *EditNomeIP = nullptr;
    QToolButton *BtnQD510 = nullptr;
    QToolButton *btnQD510Info = nullptr;
    QLabel *StatusPane510Main = nullptr;

    // ---- link and reading controls -------------------------------------------------------------
    // The internet address (EditInternet) and its example-server button, the serial port
    // drop-down with the port list, "Fixa" and the open button, the continuous-reading toggle.
    QLineEdit *EditInternet = nullptr;
    QToolButton *BtnSetEnderValdrena = nullptr;
    QToolButton *ControlDropDownPortaUSB = nullptr;
    QComboBox *PortComboBox = nullptr;
    QCheckBox *CheckBoxFixaSerial = nullptr;
    QPushButton *BtnAbrePorta = nullptr;
    QAction *BtnRepeat = nullptr;
    void BtnSetEnderValdrenaClick();
    // Opens the port chosen in the list; false when it could not be opened.
    bool ControlDropDownPortaUSBDropDownFooterButtonClick();
    void BtnRepeatClick(bool down);
    bool repetir() const;
    // The port list read again (USB arrival and removal, a port that failed to open).
    void fillPortList();

private:
    void setupLinkControls();
    void ajustaLinkControls();

    TFormMain &m;
    InstrumentLinkController *m_link;
    SettingsModel *m_settings;
    UsbWatcher *m_usb;
    Ui::TFormMain *ui;
    QLabel *lblNomeIP = nullptr;
    QPointer<TfrmConfigUDP> m_collectorWindow;
    QList<QAction *> m_netActions;
    QList<QAction *> m_internetActions;
    QAction *m_portaUsbAction = nullptr;
};
