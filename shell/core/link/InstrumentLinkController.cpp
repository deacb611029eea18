/*
 * Sends commands to a collector over a serial port or a TCP socket and waits, with events still
 * being handled, until the parser reports an answer through the shared link state. A send opens a
 * closed link first and repeats the command on it, then waits under a tick-counting watchdog; a
 * block read adds a second wait for the end of the data. The Stop flag, the answer flag, the
 * counter and its limit are shared by all the waits, so they are set again before each one that
 * depends on them, and a nested wait disturbs the outer one's count.
 */
#include "shell/core/link/InstrumentLinkController.h"

#include "common/iface/InstrumentSerial.h"
#include "common/iface/LinkRemoteReset.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/acquisition/Unattended.h"

#include <QHostAddress>

namespace P = InstrumentProtocol;

namespace {
// The waits look at their flags this often (answers, watchdog, stop, link state). Longer
// means less processor time while a collector is silent, shorter a quicker reaction.
constexpr int kWaitPollMs = 50;
} // namespace

InstrumentLinkController::InstrumentLinkController(LinkModel *model, QObject *parent)
    : QObject(parent), m_model(model), m_parser(*model)
{
    TimerWDT.setInterval(m_tickMs);
    connect(&TimerWDT, &QTimer::timeout, this, &InstrumentLinkController::TimerWDTTimer);

    ComPort.setReadBufferSize(P::kSerialReadBuffer);
    connect(&ComPort, &QSerialPort::readyRead, this, &InstrumentLinkController::Recebe_Serial);
    connect(&ComPort, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A converter pulled out shows as a hang-up: reads fail from then on (ReadError, or
        // ResourceError), and the port would report it again on every event. Close it, so the
        // wait sees the link gone and the next send searches the ports. The port is closed
        // from the event loop, not from inside its own notification.
        const bool lost = e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError;
        if (!lost || !ComPort.isOpen() || m_closePending)
            return;
        // One hang-up can raise several errors before the queued call runs; the flag lets the
        // first of them queue the close and turns the others away.
        m_closePending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_closePending = false;
            // By now the port may have been closed, or closed and opened again. A port without an
            // error is a working one and must stay open.
            if (!ComPort.isOpen() || ComPort.error() == QSerialPort::NoError)
                return;
            ComPort.close();
            m_model->setStatusComunica(tr("Porta") + QStringLiteral(" ") + ComPort.portName() + QStringLiteral(" ")
                                       + tr("Fechada"));
        }, Qt::QueuedConnection);
    });

    connect(&WSocket, &QTcpSocket::readyRead, this, &InstrumentLinkController::onSocketRead);
    connect(&WSocket, &QTcpSocket::connected, this, [this] {
        m_model->s.ServidorRespondeu = true;
        m_model->setStatusComunica(tr("Servidor Remoto") + QStringLiteral(" ") + currentAddress() + QStringLiteral(" ")
                                   + tr("Conectado"));
    });
    // This clock is what ConectaRede reads to keep a minimum gap between the end of one connection
    // and the start of the next.
    connect(&WSocket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
        if (state == QAbstractSocket::UnconnectedState)
            m_sinceSocketClosed.start();   // by either end, or a connection that failed
    });
    connect(&WSocket, &QTcpSocket::disconnected, this, [this] {
        m_model->setStatusComunica(tr("Servidor Remoto") + QStringLiteral(" ") + currentAddress() + QStringLiteral(" ")
                                   + tr("Desconectado"));
    });
    connect(&WSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError e) {
        switch (e) {
        case QAbstractSocket::ConnectionRefusedError:
        case QAbstractSocket::SocketTimeoutError:
        case QAbstractSocket::HostNotFoundError:
            m_model->setStatusComunica(tr("Não foi possível se conectar ao servidor.") + QStringLiteral("\r")
                                       + tr("Verifique se o mesmo está ativo."));
            break;
        case QAbstractSocket::NetworkError:
            m_model->setStatusComunica(tr("Rede Intranet indisponível. Verifique sua rede interna"));
            break;
        default:
            break;
        }
        // A close by the collector is left to finish in the normal way. Other errors drop the
        // socket at once, so a wait that watches the link sees it down instead of running to its
        // limit.
        if (e != QAbstractSocket::RemoteHostClosedError)
            WSocket.abort();
    });
}

InstrumentLinkController::~InstrumentLinkController()
{
    TimerWDT.stop();
    ComPort.close();
    // Aborting can still fire the handlers connected in the constructor, and they write to the
    // model, so the model must outlive this object.
    WSocket.abort();
}

void InstrumentLinkController::setTimeScale(double scale)
{
    m_scale = scale > 0 ? scale : 1.0;
    // Watchdog limits count ticks, so scaling the tick scales those timeouts without touching the
    // limits. The floor of 1 matters because a QTimer with interval 0 fires on every pass of the
    // event loop.
    m_tickMs = qMax(1, int(P::kWatchdogTickMs * m_scale));
    TimerWDT.setInterval(m_tickMs);
}

int InstrumentLinkController::scaled(int ms) const
{
    // The product is cut to a whole number: 5 ms at a scale of 0.1 gives 0.5, then 0, and is
    // raised to 1 so that a wait does not vanish.
    return qMax(1, int(ms * m_scale));
}

void InstrumentLinkController::pause(int ms)
{
    // No stop flag is handed over, so Stop does not shorten a pause; callers check it afterwards.
    waitFor(scaled(ms), nullptr);
}

void InstrumentLinkController::say(const QString &text)
{
    if (!m_unattended) {
        emit message(text);
        return;
    }
    qCWarning(lcUnattended).noquote() << text;
    emit notice(text);
}

void InstrumentLinkController::TimerWDTTimer()
{
    InstrumentLinkState &s = m_model->s;
    // Counting halts at the ceiling, so a timer left running cannot overflow the counter.
    if (s.ContadorWDT < P::kCounterCeiling)
        ++s.ContadorWDT;
    if (m_waitDepth > 0)
        m_model->showCounter();
}

void InstrumentLinkController::startWatchdog()
{
    // The counter and the tick restart together. Otherwise the first tick could come almost at
    // once and shorten the wait by nearly one tick.
    m_model->s.ContadorWDT = 0;
    TimerWDT.start(m_tickMs);   // restarting also restarts the tick's phase
}

// ---- receiving -----------------------------------------------------------------------

void InstrumentLinkController::Recebe_Serial()
{
    // A chunk can end in the middle of a line. The parser holds the cut part until the rest
    // arrives, which is why a new command or connection calls resetLine first.
    const QByteArray chunk = ComPort.readAll();
    if (!chunk.isEmpty())
        m_parser.Separa_Comando(chunk);
}

void InstrumentLinkController::onSocketRead()
{
    const QByteArray chunk = WSocket.readAll();
    if (!chunk.isEmpty())
        m_parser.Separa_Comando(chunk);
}

bool InstrumentLinkController::writeLink(const QByteArray &bytes)
{
    switch (m_kind) {
    case LinkKind::Usb:
    case LinkKind::Hid:
        if (!ComPort.isOpen())
            return false;
        // The write only queues the bytes, so true means they were accepted, not that the
        // collector received them.
        return ComPort.write(bytes) == bytes.size();
    case LinkKind::Intranet:
    case LinkKind::Internet:
        if (!socketConnected())
            return false;
        return WSocket.write(bytes) == bytes.size();
    default:
        return false;
    }
}

void InstrumentLinkController::writeNoWait(const QByteArray &bytes)
{
    // The clock starts only when something was really written. The next command reads it to wait
    // out a late answer.
    if (writeLink(bytes))
        m_sinceNoWait.start();
}

// ---- waiting ---------------------------------------------------------------------------

bool InstrumentLinkController::linkDown() const
{
    switch (m_kind) {
    case LinkKind::Usb:
    case LinkKind::Hid:
        return !ComPort.isOpen();
    case LinkKind::Intranet:
    case LinkKind::Internet:
        return !socketConnected();
    default:
        // The simulator and an unset link have nothing that can drop, so they do not count as
        // down.
        return false;
    }
}

void InstrumentLinkController::closeLink()
{
    if (m_kind == LinkKind::Usb || m_kind == LinkKind::Hid)
        ComPort.close();
    else
        closeSocket();
}

void InstrumentLinkController::closeSocket()
{
    if (WSocket.state() == QAbstractSocket::UnconnectedState)
        return;
    // An orderly disconnect lets queued bytes, such as a reset command, still go out; an immediate
    // abort would throw them away.
    if (WSocket.state() == QAbstractSocket::ConnectedState)
        WSocket.disconnectFromHost();
    if (WSocket.state() == QAbstractSocket::ClosingState) {   // its last bytes still going out
        WaitOptions o;
        o.timeoutMs = scaled(P::kCloseWaitMs);
        o.pollMs = 5;
        waitUntil([this] { return WSocket.state() == QAbstractSocket::UnconnectedState; }, o);
    }
    // This ends what is left: a close that outlasted the timeout, or a connection still being set
    // up, which the orderly path does not cover.
    WSocket.abort();
}

// Waits until done() holds, Stop is set, the limit is reached or a watched link drops. The caller
// sets LimiteWDT beforehand and stops the timer afterwards, as it is left running here. If the
// limit were 30 and the tick 100 ms, silence would end the wait after about 3 seconds.
SendResult InstrumentLinkController::waitWatchdog(const std::function<bool()> &done, bool watchLink)
{
    InstrumentLinkState &s = m_model->s;
    ++m_waitDepth;
    bool lost = false;
    m_model->setStatusWDT(QString());
    startWatchdog();
    WaitOptions o;
    o.stop = &s.Stop;
    o.pollMs = kWaitPollMs;
    waitUntil([&] {
        lost = watchLink && linkDown();
        return s.Stop || done() || s.ContadorWDT >= s.LimiteWDT || lost;
    }, o);
    --m_waitDepth;
    // The order decides when several things happen together: Stop outranks an answer, and an
    // answer that arrived just before the link dropped still counts as an answer.
    SendResult r = SendResult::NoAnswer;
    if (s.Stop)
        r = SendResult::Stopped;
    else if (done())
        r = SendResult::Answered;
    else if (lost)
        r = SendResult::NoLink;
    // Only the outermost wait starts a postponed identification; started from an inner one, it
    // would cut into the operation still in progress.
    if (m_waitDepth == 0 && m_identifyPending)
        identifyWhenIdle();
    return r;
}

// The command again on the link a reconnection has just opened; a link that keeps
// dropping ends after two such rounds instead of nesting further.
SendResult InstrumentLinkController::resend(const QByteArray &command)
{
    // The depth limits the recursion between sending and reconnecting: at depth 0 or 1 a closed
    // link may be reopened, at depth 2 sendCommand returns NoLink.
    ++m_resendDepth;
    const SendResult r = send(command);
    --m_resendDepth;
    return r;
}

// Silence closes the link here, so the next command begins with a reconnection.
SendResult InstrumentLinkController::send(const QByteArray &command)
{
    return sendCommand(command, false);
}

// For commands where silence is an acceptable outcome: the link stays open after a timeout.
SendResult InstrumentLinkController::query(const QByteArray &command)
{
    return sendCommand(command, true);
}

SendResult InstrumentLinkController::sendCommand(const QByteArray &command, bool silenceKeepsLink)
{
    InstrumentLinkState &s = m_model->s;
    m_model->setStatusComunica(QString());
    // Stop is not cleared here. A caller that wants to talk after a stop clears it first, as
    // BtnReleClick does; otherwise every command ends at this line.
    if (s.Stop)
        return SendResult::Stopped;

    // An unset or HID link becomes USB, so the code below has just the serial and network cases to
    // handle.
    if (m_kind != LinkKind::Intranet && m_kind != LinkKind::Internet && m_kind != LinkKind::Virtual)
        m_kind = LinkKind::Usb;
    if (m_kind == LinkKind::Virtual) {
        s.RespostaOk = true;
        return SendResult::Answered;
    }

    // A command written without waiting may still be answered: let that answer arrive
    // now and drop it, so that it cannot end this command's wait.
    if (m_sinceNoWait.isValid()) {
        // Only the rest of the settling time is waited for: with 300 ms to settle and 100 ms
        // already gone, 200 ms remain.
        const qint64 left = scaled(P::kNoWaitSettleMs) - m_sinceNoWait.elapsed();
        if (left > 0)
            waitFor(int(left), &s.Stop);
        // Cleared so that just the first command after an unawaited write pays for the settling
        // time.
        m_sinceNoWait.invalidate();
        if (s.Stop)
            return SendResult::Stopped;
    }
    // Set for each command, because a port search or a reconnection leaves its own limit in the
    // shared state.
    s.LimiteWDT = (s.Versao_Hardware == 7 || s.Versao_Hardware == 12) ? P::kLimitSlow : P::kLimitDefault;
    // This must follow the settling wait: a late answer arriving there sets the flag, and this
    // command would then seem answered at once.
    s.RespostaOk = false;
    m_parser.resetLine();   // the rest of a cut line belongs to no answer of this command
    startWatchdog();

    if (m_kind == LinkKind::Usb) {
        if (!ComPort.isOpen()) {
            // A search needs its own waits and limits, so after success the command starts over
            // through resend instead of continuing with the changed state.
            const bool found = m_resendDepth < 2 && ReconectaPorta();
            if (!found || s.Stop) {
                TimerWDT.stop();
                return s.Stop ? SendResult::Stopped : SendResult::NoLink;
            }
            return resend(command);
        }
        ComPort.write(command);
    } else {
        s.LimiteWDT = P::kLimitSlow;
        if (!socketConnected()) {
            const bool incomplete = (m_kind == LinkKind::Intranet
                                     && (network.ipAddress == QLatin1String("0.0.0.0") || network.ipAddress.isEmpty()
                                         || network.porta.isEmpty()))
                                    || (m_kind == LinkKind::Internet && network.internetAddress.isEmpty());
            // The callback receives the settings by reference and can fill in the missing address
            // or port before the connection is tried.
            if (incomplete && reloadNetworkSettings)
                reloadNetworkSettings(network);
            const bool ok = m_resendDepth < 2 && ReconectaRede();
            if (!ok || s.Stop) {
                TimerWDT.stop();
                return s.Stop ? SendResult::Stopped : SendResult::NoLink;
            }
            return resend(command);
        }
        WSocket.write(command);
    }

    const SendResult r = waitWatchdog([&s] { return s.RespostaOk; });
    TimerWDT.stop();
    // A stopped wait leaves the link open. After silence the link is closed unless the caller
    // asked to keep it, and a dropped link is closed in any case so that the next command starts
    // cleanly.
    if (r == SendResult::NoLink || (r == SendResult::NoAnswer && !silenceKeepsLink))
        closeLink();
    if (r == SendResult::NoAnswer)
        m_model->setStatusComunica(tr("Sem Resposta!"));
    return r;
}

// ---- block --------------------------------------------------------------------------------

SendResult InstrumentLinkController::readBlock(const P::BlockRequest &request)
{
    InstrumentLinkState &s = m_model->s;
    if (m_kind == LinkKind::Virtual)
        return SendResult::NoLink;   // the simulator fills the blocks itself
    SendResult r = SendResult::NoAnswer;
    bool incomplete = false;
    bool echoDiffers = false;
    // A collector that echoes another block than the one asked for (the balancing and orbit
    // reads compare): its block is aborted and asked for again, within the same bound.
    const auto wrongEcho = [&s, &request] {
        // An empty echo means that none has arrived yet, which is not a mismatch.
        return request.compareEcho && !s.EcoRecebido.isEmpty() && s.EcoRecebido != s.EcoEsperado;
    };
    // Each round clears the shared block fields, sends the request, waits for the data and checks
    // it. Only a result of NoAnswer from those checks leads to another round, up to the fixed
    // bound.
    for (int attempt = 0; attempt < P::kMaxBlockRequests; ++attempt) {
        incomplete = false;
        echoDiffers = false;
        // These fields are cleared before the send, since the echo and even samples may arrive
        // while the send is still waiting for its answer.
        s.EcoRecebido.clear();
        s.EcoEsperado = P::expectedEcho(request);
        s.FimPontos = false;
        s.StrDadosMain.clear();   // a block without a sample line must not hand on the previous one
        // Both channels come in one transfer, so 1024 samples per channel would make 2048 to
        // receive.
        s.ContaRecebeSerial = P::blockSamples(request.indexPontos) * (request.twoChannels ? 2 : 1);
        r = send(P::cmdBlock(request));
        // A request that got no answer is not repeated here, because send has already closed the
        // link.
        if (r != SendResult::Answered)
            break;
        m_model->setProgressSinal(0);
        // The echo may already have proved wrong during the send; waiting for the end of that
        // block would only lose time.
        if (!wrongEcho())
            r = waitWatchdog([&s, &wrongEcho] { return s.FimPontos || wrongEcho(); });
        TimerWDT.stop();
        if (r == SendResult::NoLink)
            closeLink();
        if (r == SendResult::Answered && wrongEcho()) {
            echoDiffers = true;
            // Turning the mismatch into NoAnswer makes the loop abort this block and ask again;
            // echoDiffers keeps the reason for the final status text.
            r = SendResult::NoAnswer;
        }
        // The end of data without a whole sample line (part of it lost on the way): the
        // missing samples would read as zeros, so the block is asked for again.
        const qsizetype expected = request.lineChars();
        if (r == SendResult::Answered && s.StrDadosMain.size() < expected) {
            incomplete = true;
            r = SendResult::NoAnswer;
        }
        if (r != SendResult::NoAnswer)
            break;
        // The block did not end within the watchdog, ended short or is another block: abort
        // it and ask again.
        writeNoWait(P::cmdReset());
        // This pause counts towards the settling time that the next send keeps after an unawaited
        // write, so the two do not add up in full.
        pause(P::kSetupPauseMs);
    }
    s.ContaRecebeSerial = 0;
    // A stop can leave the collector in the middle of a block, so it is told to abort. In the
    // other branches the flags describe the last round only, since each round clears them.
    if (r == SendResult::Stopped)
        writeNoWait(P::cmdReset());
    else if (r == SendResult::NoAnswer && echoDiffers)
        m_model->setStatusComunica(tr("Eco diferente do comando"));
    else if (r == SendResult::NoAnswer && incomplete)
        m_model->setStatusComunica(tr("Bloco incompleto"));
    else if (r == SendResult::NoAnswer)
        m_model->setStatusComunica(tr("Sem Resposta!"));
    else if (r == SendResult::NoLink)
        say(tr("Conexão com o coletor perdida"));
    return r;
}

// ---- serial --------------------------------------------------------------------------------

void InstrumentLinkController::setupSequence()
{
    // writeLink chooses the port or the socket by m_kind, so the right kind must be set before
    // this call. The answer to the identify command is not checked here; the caller clears
    // RespostaOk beforehand and waits for it afterwards.
    writeLink(P::cmdReset());
    pause(P::kSetupPauseMs);
    writeLink(P::cmdIdentify());
    pause(P::kSetupPauseMs);
}

bool InstrumentLinkController::tryPort()
{
    ComPort.close();
    // value() gives an empty name for an index beyond the list, so an empty or shortened list ends
    // here without a separate range check.
    const QString name = m_ports.value(m_portIndex);
    if (name.isEmpty())
        return false;
    ComPort.setPortName(name);
    P::applySerialSettings(ComPort);
    if (!ComPort.open(QIODevice::ReadWrite))
        return false;
    // Bytes left in the buffers from before the opening could be taken for an answer to the first
    // command.
    ComPort.clear();
    m_model->setStatusComunica(tr("Porta") + QStringLiteral(" ") + name + QStringLiteral(" ") + tr("Aberta"));
    const LinkKind kind = m_kind;
    // Switched for the setup commands only and restored below, so trying a port does not change
    // the chosen link.
    m_kind = LinkKind::Usb;
    setupSequence();
    m_kind = kind;
    // True means that the port opened, not that a collector is on it; ReconectaPorta finds that
    // out by waiting for the identification.
    return true;
}

bool InstrumentLinkController::openSerialPort()
{
    if (historyRebuildActive && historyRebuildActive())
        return false;
    if (tryPort())
        return true;
    // After a failure the list is renewed and the position reset, so a later search begins at the
    // first port.
    ComPort.close();
    m_portIndex = 0;
    if (refreshPorts)
        m_ports = refreshPorts();
    m_searchPos = 0;
    return false;
}

// Tries the current port first and then walks the list until a collector identifies itself. With
// three ports, index 1 current and the search position at 0, the order is 1, 0, 1, 2; the next
// step passes the end, resets the position and returns false.
bool InstrumentLinkController::ReconectaPorta()
{
    InstrumentLinkState &s = m_model->s;
    if (historyRebuildActive && historyRebuildActive())
        return false;
    ComPort.close();
    m_parser.resetLine();

    bool advance = m_ports.value(m_portIndex).isEmpty();
    for (;;) {
        if (s.Stop)
            return false;
        if (advance) {
            ++m_searchPos;
            if (m_searchPos > m_ports.size()) {
                m_searchPos = 0;
                return false;
            }
            m_portIndex = m_searchPos - 1;
        }
        advance = true;
        m_model->setStatusComunica(tr("Procurando ZUNO Porta") + QStringLiteral("  ") + m_ports.value(m_portIndex));
        s.LimiteWDT = P::kLimitPortSearch;
        // Cleared before the port is tried, because tryPort sends the identify command and the
        // answer can arrive during its pauses.
        s.RespostaOk = false;
        // A port that cannot be opened still gets its watchdog ticks: with "Fixa" ticked the
        // search would otherwise retry it without pause and never see the stop.
        const bool opened = tryPort();
        // For an unopened port neither the answer nor the link is looked at, so the wait lasts the
        // full limit unless stopped, instead of ending at once with NoLink.
        const SendResult r = waitWatchdog([&s, opened] { return opened && s.RespostaOk; }, opened);
        TimerWDT.stop();
        if (r == SendResult::Stopped)
            return false;
        if (r == SendResult::Answered) {
            applyIdentification();
            return true;
        }
        ComPort.close();
        // Renewed after each failed port, so a converter plugged in during the search is found in
        // the same run.
        if (refreshPorts)
            m_ports = refreshPorts();
        // With this flag set the search stays on one port and repeats it until it answers or Stop
        // is set.
        if (m_fixa)
            advance = false;
    }
}

// ---- network --------------------------------------------------------------------------------

QString InstrumentLinkController::currentAddress() const
{
    return m_kind == LinkKind::Internet ? network.internetAddress : network.ipAddress;
}

bool InstrumentLinkController::VerificaPortaRede()
{
    // A scheduler run gets no messages, but missing settings still make the check fail.
    const bool quiet = schedulerRunning && schedulerRunning();
    bool ok = true;
    // Failures are collected rather than returned at the first one, so a missing port and a
    // missing address are both reported.
    auto fail = [&](const QString &text) {
        ok = false;
        if (!quiet)
            say(text);
    };
    if (network.porta.trimmed().isEmpty() || network.porta.trimmed() == QLatin1String("0"))
        fail(tr("Defina uma Porta de Comunicação"));
    if (m_kind == LinkKind::Intranet && (network.ipAddress.isEmpty() || network.ipAddress == QLatin1String("0.0.0.0")))
        fail(tr("Defina um endereço de IP"));
    if (m_kind == LinkKind::Internet && network.internetAddress.trimmed().isEmpty())
        fail(tr("Defina um endereço de URL"));
    return ok;
}

bool InstrumentLinkController::ConectaRede()
{
    InstrumentLinkState &s = m_model->s;
    if (!VerificaPortaRede())
        return false;
    // The old connection is closed, and the collector given the moment it needs to let it go,
    // before the new one is opened: a collector that serves one client refuses it otherwise.
    closeSocket();
    bool portOk = false;
    // The conversion refuses text that is not a number or does not fit 16 bits, so "70000" ends
    // the attempt here.
    const quint16 port = network.porta.trimmed().toUShort(&portOk);
    if (!portOk)
        return false;
    if (m_sinceSocketClosed.isValid()) {
        const qint64 left = scaled(P::kReconnectSettleMs) - m_sinceSocketClosed.elapsed();
        if (left > 0 && waitFor(int(left), &s.Stop) == WaitResult::Stopped)
            return false;
    }
    // The call returns before the connection exists; success is read from the socket state further
    // down.
    WSocket.connectToHost(currentAddress().trimmed(), port);
    pause(P::kSetupPauseMs);
    const auto settled = [this] {
        return WSocket.state() == QAbstractSocket::ConnectedState || WSocket.state() == QAbstractSocket::UnconnectedState;
    };
    // The link is not watched here, since a socket still connecting counts as down and would end
    // the wait at its first check.
    if (!settled())
        waitWatchdog(settled, false);
    TimerWDT.stop();
    if (s.Stop || !socketConnected())
        return false;
    // Success means connected with the identify command sent; ReconectaRede waits for the answer
    // itself.
    setupSequence();
    return true;
}

bool InstrumentLinkController::ReconectaRede()
{
    InstrumentLinkState &s = m_model->s;
    for (int round = 0; round < 2; ++round) {
        closeSocket();
        m_parser.resetLine();
        m_model->setStatusComunica(tr("Reconectando ao socket no IP") + QStringLiteral(": ") + currentAddress()
                                   + QStringLiteral(" ") + tr("e na porta") + QStringLiteral(" ") + network.porta);
        if (s.Stop)
            return false;
        // Cleared before connecting, because the identification may be answered during the pauses
        // inside ConectaRede.
        s.RespostaOk = false;
        s.LimiteWDT = P::kLimitSlow;
        // The result can be ignored: without a connection the wait below finds the link down and
        // ends with NoLink.
        ConectaRede();
        if (s.Stop)
            return false;
        const SendResult r = waitWatchdog([&s] { return s.RespostaOk; });
        TimerWDT.stop();
        if (r == SendResult::Stopped)
            return false;
        if (r == SendResult::Answered && socketConnected()) {
            applyIdentification();
            return true;
        }
        // Between the two rounds the collector is asked to restart through a separate path, so the
        // second round meets a fresh one. This needs a numeric IPv4 address; a host name fails the
        // conversion and the second round runs without the reset.
        if (round == 0 && m_reset) {
            QHostAddress a(m_kind == LinkKind::Internet ? network.internetAddress.trimmed() : network.ipAddress);
            bool ok = false;
            const quint32 v = a.toIPv4Address(&ok);
            if (ok)
                m_reset->resetRemote(v);
        }
    }
    // The socket is left closed, so the next command tries to reconnect instead of writing to a
    // silent connection.
    WSocket.abort();
    return false;
}

void InstrumentLinkController::applyIdentification()
{
    m_model->SetVersaoHardware(m_model->s.Versao_Hardware);
}

// ---- link choice, relay, USB ------------------------------------------------------------------

bool InstrumentLinkController::selectLink(LinkKind kind)
{
    // Checked before anything changes, so a refused choice leaves the present link working.
    if (kind == LinkKind::Internet && internetCheck && !internetCheck()) {
        say(tr("Internet não conectada"));
        return false;
    }
    InstrumentLinkState &s = m_model->s;
    // This ends a wait still running on the old link. It stays set, so commands return Stopped
    // until a caller clears it.
    s.Stop = true;
    m_kind = kind;
    switch (kind) {
    case LinkKind::Usb: m_model->setStatusComando(QStringLiteral("USB")); break;
    case LinkKind::Intranet: m_model->setStatusComando(QStringLiteral("Intranet")); break;
    case LinkKind::Internet: m_model->setStatusComando(QStringLiteral("Internet")); break;
    case LinkKind::Virtual: m_model->setStatusComando(tr("Simulador")); break;
    case LinkKind::Hid: m_model->setStatusComando(QStringLiteral("USB HID")); break;
    case LinkKind::None: m_model->setStatusComando(QString()); break;
    }
    ComPort.close();
    if (kind == LinkKind::Usb && refreshPorts)
        m_ports = refreshPorts();
    WSocket.abort();
    // The simulator has its own version number, which must not be taken for a real collector's:
    // leaving it gives 0, while a real version such as 12 is kept when switching from USB to a
    // network.
    m_model->SetVersaoHardware(kind == LinkKind::Virtual ? kHardwareSimulator : s.Versao_Hardware == kHardwareSimulator ? 0 : s.Versao_Hardware);
    m_model->setStatusComunica(QString());
    return true;
}

QString InstrumentLinkController::BtnReleClick(bool pressed)
{
    InstrumentLinkState &s = m_model->s;
    s.Stop = false;
    // Other hardware versions get no command, and the empty text tells the caller that nothing was
    // switched.
    if (s.Versao_Hardware != 12)
        return QString();
    const QString caption = tr("Teste de Relê") + QStringLiteral(": ") + (pressed ? tr("Ligado") : tr("Desligado"));
    send(P::cmdRelay(pressed));
    // The text reflects the requested state, whatever the collector answered.
    return caption;
}

void InstrumentLinkController::LEDTemperaturaDblClick()
{
    // Identification from here goes over USB, even when a network link was selected before.
    m_kind = LinkKind::Usb;
    m_model->s.Stop = false;
    send(P::cmdIdentify());
}

void InstrumentLinkController::identifyWhenIdle()
{
    // The zero timer runs the identification from the event loop, after the interrupted operation
    // has returned through its callers; sent directly, it would run inside that operation.
    QTimer::singleShot(0, this, [this] {
        // More than one timer may be queued before the first runs; the flag makes the later ones
        // do nothing.
        if (!m_identifyPending)
            return;
        if (m_waitDepth > 0)
            return;   // the wait that is running will call again when it ends
        m_identifyPending = false;
        InstrumentLinkState &s = m_model->s;
        s.Stop = false;
        send(P::cmdIdentify());
        // Stop is set again, so the next operation has to clear it before it sends.
        s.Stop = true;
    });
}

bool InstrumentLinkController::isSerialConverter(const QString &devType)
{
    // The match is on the driver's description text, so other USB devices that come and go do not
    // disturb the link.
    return devType.contains(QLatin1String("USB Serial Converter"));
}

void InstrumentLinkController::UsbConectado(const QString &devType, const QString &, const QString &)
{
    if (!isSerialConverter(devType))
        return;
    InstrumentLinkState &s = m_model->s;
    // The old handle may belong to a converter that has gone; closed, it makes the send below
    // search the ports.
    ComPort.close();
    // The new port is searched for in the list as it is now.
    if (refreshPorts) {
        m_ports = refreshPorts();
        m_searchPos = 0;
    }
    s.USBPresent = true;
    m_kind = LinkKind::Usb;
    if (m_waitDepth > 0) {
        // An operation is waiting on the link: end it, and identify once it has unwound.
        s.Stop = true;
        // waitWatchdog picks this up when its outermost wait ends.
        m_identifyPending = true;
        return;
    }
    s.Stop = false;
    send(P::cmdIdentify());
    s.Stop = true;
}

void InstrumentLinkController::UsbDesconectado(const QString &devType, const QString &, const QString &)
{
    InstrumentLinkState &s = m_model->s;
    if (isSerialConverter(devType)) {
        ComPort.close();
        // Stop ends a running wait on the lost port, which would otherwise go on to search or
        // report silence.
        s.Stop = true;
        s.USBPresent = false;
    }
    m_model->setStatusComunica(QString());
}
