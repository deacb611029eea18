// The main window's instrument link: the controller, the USB watcher, the status-bar panes and the
// transport menu.

#include "shell/ui/TFormMain.h"
#include "shell/ui/MainHosts.h"
#include "shell/ui/MainLinkPanel.h"

#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmSimula.h"
#include "shell/core/MainModel.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/UsbWatcher.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "ui_TFormMain.h"

#include <QLabel>
#include <QProgressBar>
#include <QSerialPortInfo>
#include <QStatusBar>

// ---- instrument link -----------------------------------------------------------------------

void TFormMain::setupLink()
{
    m_linkModel = std::make_unique<LinkModel>();
    m_link = std::make_unique<InstrumentLinkController>(m_linkModel.get());
    m_link->historyRebuildActive = [this] { return m_model->refazHist(); };
    m_link->refreshPorts = [] {
        QStringList ports;
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
            ports << info.systemLocation();
        return ports;
    };
    // A send that needs the network settings re-reads only those keys of the open configuration.
    m_link->reloadNetworkSettings = [this](NetworkSettings &n) {
        if (m_model->NomeConfig.isEmpty())
            return false;
        const ConfigFile::Parsed p = ConfigFile::read(m_model->NomeConfig);
        if (!p.doc)
            return false;
        n.ipAddress = p.doc->link.ip;
        n.internetAddress = p.doc->link.url;
        n.porta = p.doc->link.porta;
        return true;
    };
    m_link->schedulerRunning = [this] { return m_model->AgendadorAtivo; };
    m_link->internetCheck = [this] { return ReachabilityProbe::ping(internetProbe); };
    connect(m_link.get(), &InstrumentLinkController::message, this, &TFormMain::My_Message);
    connect(m_link.get(), &InstrumentLinkController::notice, this, &TFormMain::showNotice);

    // A serial converter plugged in becomes the link (its item is checked before the
    // identification goes out); pulling it out stops what runs on it.
    m_usb = std::make_unique<UsbWatcher>();
    connect(m_usb.get(), &UsbWatcher::usbInsertion, this,
            [this](const QString &devType, const QString &driverName, const QString &friendlyName) {
                if (InstrumentLinkController::isSerialConverter(devType))
                    showLinkChoice(LinkKind::Usb);
                m_link->UsbConectado(devType, driverName, friendlyName);
            });
    connect(m_usb.get(), &UsbWatcher::usbRemoval, m_link.get(), &InstrumentLinkController::UsbDesconectado);

    StatusPaneWDT = new QLabel(this);
    StatusPaneWDT->setObjectName(QStringLiteral("StatusPaneWDT"));
    LEDTemperatura = new QLabel(m_linkModel->temperatureText(), this);
    LEDTemperatura->setObjectName(QStringLiteral("LEDTemperatura"));
    ProgressStatusBarBat = new QProgressBar(this);
    ProgressStatusBarBat->setObjectName(QStringLiteral("ProgressStatusBarBat"));
    ProgressStatusBarBat->setRange(0, 100);
    ProgressStatusBarBat->setValue(100);
    ProgressStatusBarBat->setMaximumWidth(60);
    statusBar()->addPermanentWidget(StatusPaneWDT);
    statusBar()->addPermanentWidget(LEDTemperatura);
    statusBar()->addPermanentWidget(ProgressStatusBarBat);
    LinkModel *lm = m_linkModel.get();
    connect(lm, &LinkModel::statusComunicaChanged, StatusPaneComunica, &QLabel::setText);
    connect(lm, &LinkModel::statusComandoChanged, StatusPaneComando, &QLabel::setText);
    connect(lm, &LinkModel::statusWDTChanged, StatusPaneWDT, &QLabel::setText);
    connect(lm, &LinkModel::temperatureChanged, LEDTemperatura, &QLabel::setText);
    connect(lm, &LinkModel::batteryChanged, this, [this](int percent, const QString &color) {
        ProgressStatusBarBat->setValue(percent);
        ProgressStatusBarBat->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: %1; }").arg(color));
    });
    connect(lm, &LinkModel::hardwareChanged, this, [this] {
        m_model->setHardware(m_linkModel->s.Versao_Hardware, m_linkModel->NumeroCanais(), m_linkModel->Mede20kHz(),
                             m_linkModel->Mede64kLinhas());
    });

    const std::pair<QAction *, LinkKind> items[] = {{ui->MenuUSB, LinkKind::Usb},
                                                    {ui->MenuIntranet, LinkKind::Intranet},
                                                    {ui->MenuInternet, LinkKind::Internet},
                                                    {ui->MenuMqVirtual, LinkKind::Virtual},
                                                    {ui->MenuHID, LinkKind::Hid}};
    for (const auto &[item, kind] : items) {
        const LinkKind k = kind;
        connect(item, &QAction::triggered, this, [this, k] {
            // The intranet, chosen by hand, ends by looking for the collectors on the network;
            // the settings and an opened configuration choose it without a discovery.
            if (selectLink(k) && k == LinkKind::Intranet)
                m_linkPanel->BtnQD510Click();
        });
    }
    m_linkPanel = std::make_unique<MainLinkPanel>(*this, *m_link, m_settings, *m_usb, *ui);
}

void TFormMain::connectSimulator()
{
    // The virtual machine serves the reads when it is the link; it is created after this
    // window, so it joins here.
    if (!FrmSimula || m_simulatorJoined)
        return;
    m_simulatorJoined = true;
    m_acq->setSimulator(&FrmSimula->machine());
    FrmSimula->setStopFlag(&m_linkModel->s.Stop);
    FrmSimula->statusComunica = [this](const QString &t) {
        // The simulator's state texts follow a language switch.
        const char *source = FrmSimula ? FrmSimula->machine().statusSource : nullptr;
        if (source && t == VirtualMachine::tr(source))
            m_linkModel->setStatusComunicaTr("VirtualMachine", source);
        else
            m_linkModel->setStatusComunica(t);
    };
    FrmSimula->progressSinal = [this](int v) { m_linkModel->setProgressSinal(v); };
    FrmSimula->diretorioBase = [this] { return m_model->DiretorioBase; };
    FrmSimula->closed = [this] {
        if (ui->MenuMqVirtual->isChecked())
            selectLink(LinkKind::Usb);
    };
}

bool TFormMain::selectLink(LinkKind kind)
{
    connectSimulator();
    const LinkKind before = m_link->linkKind();
    const bool made = m_link->selectLink(kind);
    showLinkChoice(made ? kind : before);
    return made;
}

void TFormMain::showLinkChoice(LinkKind kind)
{
    QAction *item = kind == LinkKind::Intranet  ? ui->MenuIntranet
                    : kind == LinkKind::Internet ? ui->MenuInternet
                    : kind == LinkKind::Virtual  ? ui->MenuMqVirtual
                    : kind == LinkKind::Hid      ? ui->MenuHID
                                                 : ui->MenuUSB;
    // Not blocked: the exclusive group unchecks the other items through the item's signals
    // (the handlers run on "triggered", which checking does not emit).
    item->setChecked(true);
    if (m_linkPanel)
        m_linkPanel->AjustaConexao();
    if (FrmSimula) {
        if (kind == LinkKind::Virtual)
            FrmSimula->show();
        else
            FrmSimula->hide();
    }
}

bool MainAcquisitionHost::repeat() const
{
    return m.m_linkPanel && m.m_linkPanel->repetir();
}

LinkKind TFormMain::linkKind() const
{
    return m_link->linkKind();
}
