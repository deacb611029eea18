#pragma once
// The instrument link of the main window: the serial port and the TCP socket, the port
// search and the network reconnection, the one-second command watchdog, and the send
// and wait of commands. Received bytes go through ReplyParser into the LinkModel.
//
// Outcome of a wait: Answered, Stopped (the stop flag was set), NoAnswer (the watchdog
// reached its limit) or NoLink (no link could be opened, or it dropped while waiting).
// After a time-out the serial port is closed, so that the next send searches the ports,
// and the socket is closed too, so that the next send reconnects, with the remote reset
// of the collector when the first round stays silent. A reconnection first closes the old
// connection and gives the collector a moment to let it go (kReconnectSettleMs): a collector
// that serves one client refuses a connection opened while it still holds the old one. A
// query (the speed request) that goes unanswered leaves the link open.

#include "common/iface/InstrumentLink.h"
#include "common/iface/InstrumentProtocol.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/ReplyParser.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>
#include <QStringList>
#include <QTcpSocket>
#include <QTimer>
#include <functional>

class LinkRemoteReset;

struct NetworkSettings
{
    QString porta;             // EditPortaRede
    QString ipAddress = QStringLiteral("0.0.0.0");   // IPAddressMain (intranet)
    QString internetAddress;   // EditInternet
};

class InstrumentLinkController : public QObject, public InstrumentLink
{
    Q_OBJECT
public:
    explicit InstrumentLinkController(LinkModel *model, QObject *parent = nullptr);
    ~InstrumentLinkController() override;

    LinkModel &model() { return *m_model; }
    ReplyParser &parser() { return m_parser; }

    // InstrumentLink
    SendResult send(const QByteArray &command) override;   // Envia_Comando
    // A request the collector may leave unanswered while the link is sound (the speed of a
    // shaft at standstill): no answer within the watchdog gives NoAnswer and the link stays
    // open; only a link that dropped is closed.
    SendResult query(const QByteArray &command);
    void writeNoWait(const QByteArray &bytes) override;
    LinkKind linkKind() const override { return m_kind; }
    InstrumentLinkState &linkState() override { return m_model->s; }

    // Choice of link (the transport menu). Stops, closes the links not chosen and applies
    // the capabilities. Internet is checked first (internetCheck); when that fails the
    // previous choice stays and the result is false.
    bool selectLink(LinkKind kind);
    std::function<bool()> internetCheck;

    // Serial link.
    void setPortList(const QStringList &ports) { m_ports = ports; }   // PortComboBox
    QStringList portList() const { return m_ports; }
    void setCurrentPort(int index) { m_portIndex = index; }
    int currentPort() const { return m_portIndex; }
    void setFixaSerial(bool fixed) { m_fixa = fixed; }                 // CheckBoxFixaSerial
    bool fixaSerial() const { return m_fixa; }
    std::function<QStringList()> refreshPorts;                        // fills PortComboBox again
    QString openPortName() const { return ComPort.isOpen() ? ComPort.portName() : QString(); }
    bool serialOpen() const { return ComPort.isOpen(); }
    // Opens the port of the list and sends "R", then "ATT" (the open button of the port list).
    bool openSerialPort();
    bool ReconectaPorta();

    // Network link.
    NetworkSettings network;
    std::function<bool(NetworkSettings &)> reloadNetworkSettings;     // the network keys of NomeConfig
    void setRemoteReset(LinkRemoteReset *reset) { m_reset = reset; }
    LinkRemoteReset *remoteReset() const { return m_reset; }
    bool VerificaPortaRede();
    bool ConectaRede();
    bool ReconectaRede();
    bool socketConnected() const { return WSocket.state() == QAbstractSocket::ConnectedState; }

    // While set (the history rebuild toggle), the serial link does not reconnect.
    std::function<bool()> historyRebuildActive;
    // While set (the scheduler runs), the network checks do not show messages.
    std::function<bool()> schedulerRunning;

    // Waits under the watchdog until done() holds: the counter is zeroed and the tick
    // restarted, so every wait gets its full limit. Used by the block read of the
    // acquisition, which waits for FimPontos.
    SendResult waitWatchdog(const std::function<bool()> &done, bool watchLink = true);

    // One block: block command with its expected echo, then the wait for "PRONTO".
    // A block that does not end within the watchdog, or ends without a whole sample line
    // (fewer than two characters per sample), is aborted with "R" and requested again, at
    // most kMaxBlockRequests times in all.
    SendResult readBlock(const InstrumentProtocol::BlockRequest &request) override;

    // Relay test (hardware code 12 only): returns the caption of the toggle button.
    QString BtnReleClick(bool pressed);
    // Double click on the thermometer: USB link, identification.
    void LEDTemperaturaDblClick();

    // USB arrival and removal (events of the USB watcher). An arriving serial converter
    // becomes the link: the port list is read again and the collector identified.
    static bool isSerialConverter(const QString &devType);   // the watcher's type text names one
    void UsbConectado(const QString &devType, const QString &driverName, const QString &friendlyName);
    void UsbDesconectado(const QString &devType, const QString &driverName, const QString &friendlyName);

    // Time scale of the watchdog tick and of the set-up pauses (1.0 in the program).
    void setTimeScale(double scale);
    int tickMs() const { return m_tickMs; }
    bool waiting() const { return m_waitDepth > 0; }

    void TimerWDTTimer();

    // While set (a reading without a person), the link's messages are notices, never boxes.
    void setUnattended(bool unattended) { m_unattended = unattended; }
    bool unattended() const { return m_unattended; }

signals:
    // A message for the user (My_Message).
    void message(const QString &text);
    // The same while unattended: for the status bar (already written to the log).
    void notice(const QString &text);

private:
    void Recebe_Serial();
    void onSocketRead();
    bool writeLink(const QByteArray &bytes);
    void pause(int ms);
    int scaled(int ms) const;
    void startWatchdog();
    bool tryPort();
    void setupSequence();
    QString currentAddress() const;
    void applyIdentification();
    void identifyWhenIdle();
    void say(const QString &text);
    bool linkDown() const;
    SendResult resend(const QByteArray &command);
    SendResult sendCommand(const QByteArray &command, bool silenceKeepsLink);
    void closeLink();
    // Closes the socket (its last bytes first, within kCloseWaitMs) and waits until it is
    // closed; the time of the close is kept for the next connection.
    void closeSocket();

    LinkModel *m_model;
    ReplyParser m_parser;
    QSerialPort ComPort;
    QTcpSocket WSocket;
    QTimer TimerWDT;
    LinkKind m_kind = LinkKind::Usb;
    QStringList m_ports;
    int m_portIndex = 0;
    int m_searchPos = 0;
    bool m_fixa = false;
    LinkRemoteReset *m_reset = nullptr;
    int m_waitDepth = 0;
    int m_resendDepth = 0;   // sends repeated after a reconnection
    bool m_identifyPending = false;
    bool m_closePending = false;   // a lost serial port is closed from the event loop
    double m_scale = 1.0;
    bool m_unattended = false;
    int m_tickMs = InstrumentProtocol::kWatchdogTickMs;
    QElapsedTimer m_sinceNoWait;
    QElapsedTimer m_sinceSocketClosed;   // since the last connection closed (invalid: none yet)
};
