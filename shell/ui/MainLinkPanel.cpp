/*
 * Builds the network toolbar, the serial port drop-down and the repeat toggle, and keeps them in
 * step with the link controller. What the user types goes straight into m_link->network; in the
 * other direction AjustaConexao copies the link's values back into the fields and shows the
 * controls that suit the current link kind. QLineEdit emits textEdited for typing but not for
 * setText, so code that puts a new address or port into a field must also write the link. The
 * toolbar has to exist before setupLinkControls, and both before AjustaConexao;
 * joinCollectorWindow then gives the collector frame callbacks that reach these same fields.
 */
#include "shell/ui/MainLinkPanel.h"

#include "platform/ui/window/TrText.h"
#include "shell/ui/TFormMain.h"

#include "ui_TFormMain.h"

#include "channels/ui/TframeUDP.h"
#include "channels/ui/TfrmConfigUDP.h"
#include "common/iface/SettingsValues.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/UsbWatcher.h"
#include "shell/core/settings/SettingsModel.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>

namespace {
// The port the example server listens on.
const QString kPortaExemplo = QStringLiteral("9704");
} // namespace

// The link, the USB watcher and the form are kept as plain pointers, so they must outlive the
// panel. Settings may be null, and each use of m_settings tests it first.
MainLinkPanel::MainLinkPanel(TFormMain &main, InstrumentLinkController &link, SettingsModel *settings, UsbWatcher &usb,
                             Ui::TFormMain &form)
    : QObject(&main), m(main), m_link(&link), m_settings(settings), m_usb(&usb), ui(&form)
{
    ToolBarRede = new QToolBar(&m);
    ToolBarRede->setObjectName(QStringLiteral("ToolBarRede"));
    m.addToolBar(Qt::TopToolBarArea, ToolBarRede);
    IPAddressMain = new QLineEdit(ToolBarRede);
    IPAddressMain->setObjectName(QStringLiteral("IPAddressMain"));
    // Takes an empty field or up to four dotted groups of at most three digits, so a half-typed
    // "192.168." is accepted. The numeric range of a group is not checked here.
    IPAddressMain->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(\\d{1,3}(\\.\\d{0,3}){0,3})?$")), IPAddressMain));
    IPAddressMain->setMaximumWidth(120);
    EditPortaRede = new QLineEdit(ToolBarRede);
    EditPortaRede->setObjectName(QStringLiteral("EditPortaRede"));
    EditPortaRede->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\d{0,5}$")), EditPortaRede));
    EditPortaRede->setMaximumWidth(60);
    lblNomeIP = TrText::made(new QLabel(ToolBarRede), "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Nome"));
    lblNomeIP->setObjectName(QStringLiteral("lblNomeIP"));
    EditNomeIP = new QLineEdit(ToolBarRede);
    EditNomeIP->setObjectName(QStringLiteral("EditNomeIP"));
    EditNomeIP->setMaximumWidth(120);
    BtnQD510 = new QToolButton(ToolBarRede);
    BtnQD510->setObjectName(QStringLiteral("BtnQD510"));
    BtnQD510->setText(tr("QD510"));
    btnQD510Info = new QToolButton(ToolBarRede);
    btnQD510Info->setObjectName(QStringLiteral("btnQD510Info"));
    btnQD510Info->setText(tr("QD510 Info."));
    // Toolbar actions own the widgets' visibility.
    m_netActions = {ToolBarRede->addWidget(IPAddressMain), ToolBarRede->addWidget(EditPortaRede),
                    ToolBarRede->addWidget(lblNomeIP), ToolBarRede->addWidget(EditNomeIP),
                    ToolBarRede->addWidget(BtnQD510), ToolBarRede->addWidget(btnQD510Info)};
    StatusPane510Main = new QLabel(&m);
    StatusPane510Main->setObjectName(QStringLiteral("StatusPane510Main"));
    m.statusBar()->addWidget(StatusPane510Main);

    connect(IPAddressMain, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_link->network.ipAddress = t.isEmpty() ? QStringLiteral("0.0.0.0") : t;
    });
    connect(EditPortaRede, &QLineEdit::textEdited, this, [this](const QString &t) { m_link->network.porta = t; });
    connect(BtnQD510, &QToolButton::clicked, this, &MainLinkPanel::BtnQD510Click);
    connect(btnQD510Info, &QToolButton::clicked, this, &MainLinkPanel::btnQD510InfoClick);
    // Runs after m_netActions is filled because it inserts its widgets ahead of those already on
    // the toolbar, and before AjustaConexao, which relies on the controls it creates.
    setupLinkControls();
    AjustaConexao();
}

// Call this again whenever the link kind or the link's network values change from outside the
// fields; nothing here listens for such a change.
void MainLinkPanel::AjustaConexao()
{
    if (!ToolBarRede)
        return;
    const LinkKind kind = m_link->linkKind();
    const bool network = kind == LinkKind::Intranet || kind == LinkKind::Internet;
    const bool intranet = kind == LinkKind::Intranet;
    // The fields show what the link holds (an opened configuration may have changed it).
    {
        const QSignalBlocker b1(IPAddressMain), b2(EditPortaRede);
        IPAddressMain->setText(m_link->network.ipAddress);
        EditPortaRede->setText(m_link->network.porta);
    }
    // One flag per entry of m_netActions, in the same order: address, port, name label, name,
    // discovery, info. For an Internet link this gives {false, true, false, false, true, true}, so
    // the port and the two buttons stay. A widget added to m_netActions needs its flag here too,
    // or the loop reads past the array.
    const bool shown[] = {intranet, network, intranet, intranet, network, network};
    for (int i = 0; i < m_netActions.size(); ++i)
        m_netActions[i]->setVisible(shown[i]);
    ToolBarRede->setVisible(network);
    ajustaLinkControls();
    // The collectors' status belongs to the intranet link: another link leaves no stale line.
    if (!intranet && StatusPane510Main)
        StatusPane510Main->clear();
}

// Accepts null, or a window without its UDP frame: the link then loses its remote reset and no
// callbacks are set. The name field and the visible controls are refreshed in either case.
void MainLinkPanel::joinCollectorWindow(TfrmConfigUDP *window)
{
    m_collectorWindow = window;
    if (EditNomeIP && m_settings) {
        const QSignalBlocker block(EditNomeIP);
        EditNomeIP->setText(m_settings->values().nomeIP);
    }
    AjustaConexao();
    if (!window || !window->UDP) {
        m_link->setRemoteReset(nullptr);
        return;
    }
    TframeUDP *frame = window->UDP;
    m_link->setRemoteReset(frame);
    // The callbacks below hold a bare pointer to this panel, so the window and its frame must not
    // call them once the panel is gone.
    window->statusMain = [this](const QString &text) { StatusPane510Main->setText(text); };
    // setText does not emit textEdited, so the port is written to the link by hand.
    frame->portShown = [this](const QString &port) {
        EditPortaRede->setText(port);
        m_link->network.porta = port;
    };
    // Address and port go both to the fields and to the link, so the two agree at once. The name
    // is put in its field only.
    frame->useThis = [this](const QString &address, const QString &port, const QString &name) {
        IPAddressMain->setText(address);
        m_link->network.ipAddress = address;
        EditPortaRede->setText(port);
        m_link->network.porta = port;
        EditNomeIP->setText(name);
    };
    frame->mainAddress = [this] { return IPAddressMain->text(); };
    // Settings are read at each call, so a firmware server changed later is picked up without
    // joining again.
    frame->firmwareServer = [this] { return m_settings ? m_settings->values().servidorFirmware : QString(); };
}

void MainLinkPanel::BtnQD510Click()
{
    // m_collectorWindow is a QPointer and turns null when the window is destroyed, so a late click
    // does nothing.
    if (m_collectorWindow && m_collectorWindow->UDP)
        m_collectorWindow->UDP->btnDiscoverClick();
}

void MainLinkPanel::btnQD510InfoClick()
{
    if (!m_collectorWindow)
        return;
    // A window that is already visible but covered is not brought forward by show() alone, hence
    // the raise and the activation.
    m_collectorWindow->show();
    m_collectorWindow->raise();
    m_collectorWindow->activateWindow();
}

// Needs ToolBarRede and the form's ToolBarMain. EditInternet is created first and m_portaUsbAction
// later, so ajustaLinkControls may only run at the end.
void MainLinkPanel::setupLinkControls()
{
    // Internet address: what the internet link connects to, kept in the settings ("URL").
    EditInternet = new QLineEdit(ToolBarRede);
    EditInternet->setObjectName(QStringLiteral("EditInternet"));
    EditInternet->setMinimumWidth(160);
    EditInternet->setMaximumWidth(260);
    TrText::set(EditInternet, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Endereço de Internet"), "toolTip");
    BtnSetEnderValdrena = new QToolButton(ToolBarRede);
    BtnSetEnderValdrena->setObjectName(QStringLiteral("BtnSetEnderValdrena"));
    TrText::set(BtnSetEnderValdrena, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Servidor Exemplo"));
    TrText::set(BtnSetEnderValdrena, "TFormMain",
                QT_TRANSLATE_NOOP("TFormMain", "Usa o endereço do servidor de exemplo"), "toolTip");
    // The first insert goes before the action at 0. The address field of the intranet link has
    // then moved to 1, and the second insert lands before it, giving EditInternet, its button,
    // then the older widgets. The braces guarantee this left-to-right order.
    m_internetActions = {ToolBarRede->insertWidget(ToolBarRede->actions().value(0), EditInternet),
                         ToolBarRede->insertWidget(ToolBarRede->actions().value(1), BtnSetEnderValdrena)};
    // The trimmed text goes to the link, for the connection, and to the settings, so both hold the
    // same address.
    connect(EditInternet, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_link->network.internetAddress = t.trimmed();
        if (m_settings)
            m_settings->values().url = t.trimmed();
    });
    connect(BtnSetEnderValdrena, &QToolButton::clicked, this, &MainLinkPanel::BtnSetEnderValdrenaClick);

    // Serial port: the drop-down holds the port list, the "Fixa" box and the open button.
    ControlDropDownPortaUSB = new QToolButton(&m);
    ControlDropDownPortaUSB->setObjectName(QStringLiteral("ControlDropDownPortaUSB"));
    TrText::set(ControlDropDownPortaUSB, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Porta USB"));
    ControlDropDownPortaUSB->setPopupMode(QToolButton::InstantPopup);
    ControlDropDownPortaUSB->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto *menu = new QMenu(ControlDropDownPortaUSB);
    menu->setObjectName(QStringLiteral("MenuPortaUSB"));
    auto *panel = new QWidget(menu);
    panel->setObjectName(QStringLiteral("PanelPortaUSB"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(6, 4, 6, 4);
    PortComboBox = new QComboBox(panel);
    PortComboBox->setObjectName(QStringLiteral("PortComboBox"));
    PortComboBox->setMinimumWidth(140);
    TrText::set(PortComboBox, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Número da Porta"), "toolTip");
    CheckBoxFixaSerial = TrText::made(new QCheckBox(panel), "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Fixa"));
    CheckBoxFixaSerial->setObjectName(QStringLiteral("CheckBoxFixaSerial"));
    BtnAbrePorta = TrText::made(new QPushButton(panel), "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Abrir"));
    BtnAbrePorta->setObjectName(QStringLiteral("BtnAbrePorta"));
    row->addWidget(PortComboBox, 1);
    row->addWidget(CheckBoxFixaSerial);
    row->addWidget(BtnAbrePorta);
    // A menu takes actions, not widgets, so the panel is wrapped in a QWidgetAction, which takes
    // ownership of it. Clicks inside the panel leave the menu open, and the open button's handler
    // has to hide it.
    auto *holder = new QWidgetAction(menu);
    holder->setDefaultWidget(panel);
    menu->addAction(holder);
    ControlDropDownPortaUSB->setMenu(menu);
    // The returned action is kept because a widget on a toolbar is shown and hidden through its
    // action.
    m_portaUsbAction = ui->ToolBarMain->insertWidget(ui->ToolBarMain->actions().value(0), ControlDropDownPortaUSB);
    connect(CheckBoxFixaSerial, &QCheckBox::toggled, this, [this](bool on) { m_link->setFixaSerial(on); });
    connect(BtnAbrePorta, &QPushButton::clicked, this, &MainLinkPanel::ControlDropDownPortaUSBDropDownFooterButtonClick);
    // The port list follows the ports that come and go.
    connect(m_usb, &UsbWatcher::usbInsertion, this, [this] { fillPortList(); });
    connect(m_usb, &UsbWatcher::usbRemoval, this, [this] { fillPortList(); });
    fillPortList();

    // Continuous reading: the whole pass repeats while the toggle is down.
    BtnRepeat = new QAction(&m);
    BtnRepeat->setObjectName(QStringLiteral("BtnRepeat"));
    BtnRepeat->setCheckable(true);
    TrText::set(BtnRepeat, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Repetir"));
    TrText::set(BtnRepeat, "TFormMain", QT_TRANSLATE_NOOP("TFormMain", "Leituras contínuas"), "toolTip");
    const QList<QAction *> bar = ui->ToolBarMain->actions();
    // Places the toggle right after ActStop: with ActStop at 4 it goes before the action at 5. If
    // ActStop is last, value() gives null and the toggle is appended; if it is absent, indexOf
    // gives -1 and the toggle comes first.
    const qsizetype stop = bar.indexOf(ui->ActStop);
    ui->ToolBarMain->insertAction(bar.value(stop + 1), BtnRepeat);
    connect(BtnRepeat, &QAction::toggled, this, &MainLinkPanel::BtnRepeatClick);

    ajustaLinkControls();
}

void MainLinkPanel::ajustaLinkControls()
{
    // EditInternet stands for the whole setup here: once it is there, m_portaUsbAction is used
    // without a test of its own.
    if (!EditInternet)
        return;
    const LinkKind kind = m_link->linkKind();
    {
        const QSignalBlocker block(EditInternet);
        EditInternet->setText(m_link->network.internetAddress);
    }
    for (QAction *a : m_internetActions)
        a->setVisible(kind == LinkKind::Internet);
    m_portaUsbAction->setVisible(kind == LinkKind::Usb);
}

void MainLinkPanel::BtnSetEnderValdrenaClick()
{
    const QString address = m_settings ? m_settings->values().servidorExemplo.trimmed() : QString();
    // Without settings or with a blank entry the user gets the message, and fields, link and
    // settings stay as they were.
    if (address.isEmpty()) {
        m.My_Message(tr("Nenhum servidor de exemplo foi definido nas configurações (chave \"%1\").")
                       .arg(QStringLiteral("ServidorExemplo")));
        return;
    }
    EditInternet->setText(address);
    EditPortaRede->setText(kPortaExemplo);
    // setText above did not trigger the textEdited handlers, so the link and the settings are
    // brought into line here.
    m_link->network.internetAddress = address;
    m_link->network.porta = kPortaExemplo;
    if (m_settings) {
        m_settings->values().url = address;
        m_settings->values().portaRemota = kPortaExemplo;
    }
}

void MainLinkPanel::fillPortList()
{
    if (!PortComboBox)
        return;
    // The choice is remembered by text, since indexes shift when a port comes or goes. With A and
    // B listed and B chosen, losing A leaves B at index 0, still chosen; losing B makes keep -1
    // and selects A. An empty list selects nothing.
    const QString chosen = PortComboBox->currentText();
    // refreshPorts is an optional callback; when it is not set, the list the link already holds is
    // used.
    const QStringList ports = m_link->refreshPorts ? m_link->refreshPorts() : m_link->portList();
    const QSignalBlocker block(PortComboBox);
    PortComboBox->clear();
    PortComboBox->addItems(ports);
    const int keep = int(ports.indexOf(chosen));
    PortComboBox->setCurrentIndex(keep >= 0 ? keep : (ports.isEmpty() ? -1 : 0));
}

bool MainLinkPanel::ControlDropDownPortaUSBDropDownFooterButtonClick()
{
    if (ControlDropDownPortaUSB->menu())
        ControlDropDownPortaUSB->menu()->hide();
    QStringList ports;
    for (int i = 0; i < PortComboBox->count(); ++i)
        ports << PortComboBox->itemText(i);
    // The link receives the same list the user sees before it gets an index, so that the index
    // means the same port on both sides.
    m_link->setPortList(ports);
    m_link->setCurrentPort(std::max(0, PortComboBox->currentIndex()));
    // An empty list has index -1, which max() above turns into 0 for the link. This test then
    // keeps openSerialPort from being called with nothing chosen.
    if (PortComboBox->currentIndex() >= 0 && m_link->openSerialPort())
        return true;
    // The port could not be opened: the list is read again and the search starts over.
    fillPortList();
    return false;
}

// Changes only the tooltip, to name what the next press does. The state itself stays in the action
// and is read through repetir().
void MainLinkPanel::BtnRepeatClick(bool down)
{
    TrText::set(BtnRepeat, "TFormMain",
                down ? QT_TRANSLATE_NOOP("TFormMain", "Pausar") : QT_TRANSLATE_NOOP("TFormMain", "Repetir"), "toolTip");
}

bool MainLinkPanel::repetir() const
{
    // Gives false while the toggle has not been created yet.
    return BtnRepeat && BtnRepeat->isChecked();
}
