// The main window's network fields and collector buttons: the intranet address, port and name
// of the network link, the discovery and collector-window buttons, and the collector status
// pane. The collector window's frame fills the fields ("Usar Esse") and is the link's remote
// reset of a silent collector.

#include "shell/ui/TFormMain.h"
#include "platform/ui/window/TrText.h"

#include "ui_TFormMain.h"

#include "channels/ui/TframeUDP.h"
#include "channels/ui/TfrmConfigUDP.h"
#include "common/iface/SettingsValues.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsModel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Creates the toolbar, its fields and the status label as children of the main window, so Qt
// deletes them with it. Uses m_link right at the end through AjustaConexao, so the link must be
// set before this call.
void TFormMain::setupCollectorNetwork()
{
    ToolBarRede = new QToolBar(this);
    ToolBarRede->setObjectName(QStringLiteral("ToolBarRede"));
    addToolBar(Qt::TopToolBarArea, ToolBarRede);
    IPAddressMain = new QLineEdit(ToolBarRede);
    IPAddressMain->setObjectName(QStringLiteral("IPAddressMain"));
    IPAddressMain->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(\\d{1,3}(\\.\\d{0,3}){0,3})?$")), IPAddressMain));
    IPAddressMain->setMaximumWidth(120);
    EditPortaRede = new QLineEdit(ToolBarRede);
    EditPortaRede->setObjectName(QStringLiteral("EditPortaRede"));
    // Allows an empty field and up to five digits; the value is kept as text and its range is not
    // checked here.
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
    StatusPane510Main = new QLabel(this);
    StatusPane510Main->setObjectName(QStringLiteral("StatusPane510Main"));
    statusBar()->addWidget(StatusPane510Main);

    connect(IPAddressMain, &QLineEdit::textEdited, this, [this](const QString &t) {
        m_link->network.ipAddress = t.isEmpty() ? QStringLiteral("0.0.0.0") : t;
    });
    connect(EditPortaRede, &QLineEdit::textEdited, this, [this](const QString &t) { m_link->network.porta = t; });
    connect(BtnQD510, &QToolButton::clicked, this, &TFormMain::BtnQD510Click);
    connect(btnQD510Info, &QToolButton::clicked, this, &TFormMain::btnQD510InfoClick);
    // The network fields are in place by now, and AjustaConexao follows last because it also calls
    // ajustaLinkControls.
    setupLinkControls();
    AjustaConexao();
}

void TFormMain::AjustaConexao()
{
    // Lets the method be called before setupCollectorNetwork has built the toolbar.
    if (!ToolBarRede)
        return;
    const LinkKind kind = m_link->linkKind();
    const bool network = kind == LinkKind::Intranet || kind == LinkKind::Internet;
    const bool intranet = kind == LinkKind::Intranet;
    // The fields show what the link holds (an opened configuration may have changed it).
    {
        // The values come from the link, so the fields' change signals are held back while they
        // are copied in.
        const QSignalBlocker b1(IPAddressMain), b2(EditPortaRede);
        IPAddressMain->setText(m_link->network.ipAddress);
        EditPortaRede->setText(m_link->network.porta);
    }
    // Matches m_netActions position by position, so both must be changed together. An intranet
    // link shows all six; an Internet link hides the address, the name label and the name, leaving
    // the port and both buttons.
    const bool shown[] = {intranet, network, intranet, intranet, network, network};
    for (int i = 0; i < m_netActions.size(); ++i)
        m_netActions[i]->setVisible(shown[i]);
    ToolBarRede->setVisible(network);
    ajustaLinkControls();
    // The collectors' status belongs to the intranet link: another link leaves no stale line.
    if (!intranet && StatusPane510Main)
        StatusPane510Main->clear();
}

// Safe order for a rejoin: the pointer and the fields are renewed first, then the remote reset is
// either cleared or moved to the new frame.
void TFormMain::joinCollectorWindow(TfrmConfigUDP *window)
{
    m_collectorWindow = window;
    if (EditNomeIP && m_settings) {
        const QSignalBlocker block(EditNomeIP);
        EditNomeIP->setText(m_settings->values().nomeIP);
    }
    AjustaConexao();
    if (!window || !window->UDP) {
        // Without a frame the link must not keep pointing at one from an earlier window.
        m_link->setRemoteReset(nullptr);
        return;
    }
    TframeUDP *frame = window->UDP;
    m_link->setRemoteReset(frame);
    window->statusMain = [this](const QString &text) { StatusPane510Main->setText(text); };
    // A port reported by the frame is written to the link as well, because setText does not run
    // the textEdited handler.
    frame->portShown = [this](const QString &port) {
        EditPortaRede->setText(port);
        m_link->network.porta = port;
    };
    // Takes over a collector picked in the frame: address and port reach the link along with the
    // fields, while the name only fills its field.
    frame->useThis = [this](const QString &address, const QString &port, const QString &name) {
        IPAddressMain->setText(address);
        m_link->network.ipAddress = address;
        EditPortaRede->setText(port);
        m_link->network.porta = port;
        EditNomeIP->setText(name);
    };
    frame->mainAddress = [this] { return IPAddressMain->text(); };
    // Asked for at each call, so the frame gets the current setting, or an empty string when there
    // are no settings.
    frame->firmwareServer = [this] { return m_settings ? m_settings->values().servidorFirmware : QString(); };
}

void TFormMain::BtnQD510Click()
{
    // Discovery is the frame's own; the toolbar button merely presses its button, and does nothing
    // while no window is joined.
    if (m_collectorWindow && m_collectorWindow->UDP)
        m_collectorWindow->UDP->btnDiscoverClick();
}

void TFormMain::btnQD510InfoClick()
{
    // The guarded pointer is null before a window joins and again after it is destroyed.
    if (!m_collectorWindow)
        return;
    m_collectorWindow->show();
    m_collectorWindow->raise();
    m_collectorWindow->activateWindow();
}
