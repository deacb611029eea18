/*
 * Starts the emulator and socat as child processes and wires an InstrumentLinkController to them,
 * so a test can drive the link over loopback TCP or a pty and then check what the other side
 * logged. Emulator reports its port numbers on standard output and everything else through files
 * in its own temporary directory. For a serial link the PtyPair has to exist first, because its
 * b() end goes into the emulator's arguments while a() goes to TestLink::useSerial. The PrintTo
 * overloads make failed gtest comparisons readable.
 */
#pragma once
// Real peers for the link tests: the collector emulator as a process, socat pty pairs,
// and the remote reset sent to the emulator over UDP on 127.0.0.1.

#include "common/iface/InstrumentProtocol.h"
#include "common/iface/LinkRemoteReset.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/link/InstrumentLinkController.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// Cut to 120 bytes, so that a failed comparison of a whole sample block doesn't flood the test
// output.
inline void PrintTo(const QByteArray &s, std::ostream *os) { *os << '"' << s.left(120).toStdString() << (s.size() > 120 ? "...\"" : "\""); }
inline void PrintTo(SendResult r, std::ostream *os)
{
    // Indexed by the numeric value of SendResult, so the order here must follow the enumerators.
    static const char *const names[] = {"Answered", "Stopped", "NoAnswer", "NoLink"};
    *os << names[int(r)];
}

inline QString emulatorPath() { return QStringLiteral(ZUNO_BIN_DIR "/collector-emulator"); }

class Emulator
{
public:
    // Blocks until each requested transport has announced itself. With "--tcp 0" the real port is
    // known only from the "PORT " line, so callers read port after this returns. A failed start,
    // or an exit during the wait, leaves ready false.
    explicit Emulator(QStringList args)
    {
        m_log = m_dir.filePath("emulator.log");
        m_dump = m_dir.filePath("block.txt");
        const bool wantUdp = args.contains("--udp");
        args << "--log" << m_log << "--dump-block" << m_dump;
        m_proc.start(emulatorPath(), args);
        if (!m_proc.waitForStarted(5000))
            return;
        QByteArray out;
        // At most 100 turns of up to 100 ms each, about 10 s; a transport that wasn't asked for
        // counts as present from the start.
        for (int i = 0; i < 100; ++i) {
            const bool haveTcp = !args.contains("--tcp") || port > 0;
            const bool haveSerial = !args.contains("--serial") || out.contains("SERIAL");
            if (haveTcp && haveSerial && (!wantUdp || udpPort > 0))
                break;
            m_proc.waitForReadyRead(100);
            out += m_proc.readAllStandardOutput();
            for (const QByteArray &line : out.split('\n')) {
                if (line.startsWith("PORT "))
                    port = line.mid(5).trimmed().toInt();
                if (line.startsWith("UDP "))
                    udpPort = line.mid(4).trimmed().toInt();
            }
            if (m_proc.state() == QProcess::NotRunning)
                break;
        }
        ready = m_proc.state() == QProcess::Running;
    }
    ~Emulator()
    {
        // Waits for the process to end before the members go, since m_dir deletes the directory
        // that holds its log and dump.
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }
    QStringList log() const
    {
        QFile f(m_log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Matches whole lines, not prefixes: "RX G1" doesn't count "RX G12".
    int count(const QString &line) const { return int(log().count(line)); }
    // A control line on the emulator's standard input; returns once the emulator logged it.
    bool control(const QByteArray &line)
    {
        // Taken before the write, so that an earlier CONTROL line isn't mistaken for the reply to
        // this one. The wait is about 1 s (200 turns of 5 ms), then false.
        const int before = int(log().size());
        m_proc.write(line + "\n");
        m_proc.waitForBytesWritten(1000);
        for (int i = 0; i < 200; ++i) {
            if (log().size() > before && log().last().startsWith("CONTROL"))
                return true;
            QThread::msleep(5);
        }
        return false;
    }
    QByteArray lastBlock() const
    {
        QFile f(m_dump);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    bool ready = false;
    int port = 0;
    int udpPort = 0;

private:
    // Declared before m_proc, so it is destroyed after it.
    QTemporaryDir m_dir;
    QString m_log, m_dump;
    QProcess m_proc;
};

// Two connected ptys made by socat: the program opens a(), the emulator b().
class PtyPair
{
public:
    PtyPair(const QTemporaryDir &dir, const QString &name)
    {
        m_a = dir.filePath(name + "-program");
        m_b = dir.filePath(name + "-collector");
        // Raw mode without echo passes binary sample bytes unchanged and keeps commands from
        // coming back to their sender.
        m_proc.start("socat", {"pty,raw,echo=0,link=" + m_a, "pty,raw,echo=0,link=" + m_b});
        if (!m_proc.waitForStarted(5000))
            return;
        // A started process doesn't yet mean that the links exist, so this polls for both for
        // about 2 s.
        for (int i = 0; i < 100 && !(QFileInfo::exists(m_a) && QFileInfo::exists(m_b)); ++i)
            QThread::msleep(20);
        ready = QFileInfo::exists(m_a) && QFileInfo::exists(m_b);
    }
    ~PtyPair() { unplug(); }
    // Ends the pair, as when the converter is pulled out: both ends see a hang-up.
    void unplug()
    {
        // Makes a second call harmless: the destructor also runs this after a test has unplugged
        // the pair itself.
        if (m_proc.state() == QProcess::NotRunning)
            return;
        m_proc.terminate();
        if (!m_proc.waitForFinished(2000)) {
            m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }
    QString a() const { return m_a; }
    QString b() const { return m_b; }
    bool ready = false;

private:
    QString m_a, m_b;
    QProcess m_proc;
};

// Sends the remote-reset record to the emulator's UDP port on loopback.
class LoopbackReset : public LinkRemoteReset
{
public:
    explicit LoopbackReset(int port) : m_port(quint16(port)) {}
    void resetRemote(quint32 address) override
    {
        // Kept in call order, so a test can check which addresses were reset.
        addresses.append(address);
        QUdpSocket udp;
        udp.writeDatagram(InstrumentProtocol::remoteResetRecord(address), QHostAddress::LocalHost, m_port);
        udp.waitForBytesWritten(1000);
    }
    QList<quint32> addresses;

private:
    quint16 m_port;
};

// A link as the main window holds it, with fast ticks.
struct TestLink
{
    explicit TestLink(double scale = 0.1)
    {
        c.setTimeScale(scale);
        QObject::connect(&c, &InstrumentLinkController::message, [this](const QString &m) { messages << m; });
        QObject::connect(&c, &InstrumentLinkController::notice, [this](const QString &m) { notices << m; });
    }
    void useNetwork(int port)
    {
        c.selectLink(LinkKind::Intranet);
        c.network.ipAddress = QStringLiteral("127.0.0.1");
        c.network.porta = QString::number(port);
        model.s.Stop = false;
    }
    void useSerial(const QStringList &ports)
    {
        c.selectLink(LinkKind::Usb);
        c.setPortList(ports);
        // The index refers to the list set just above, so the list has to come first.
        c.setCurrentPort(0);
        model.s.Stop = false;
    }
    // Must stay above c, which is built with a pointer to it and is destroyed before it.
    LinkModel model;
    InstrumentLinkController c{&model};
    QStringList messages;
    QStringList notices;   // messages while unattended
};

// Lets queued work run (the emulator's log is written by another process).
inline bool eventually(const std::function<bool()> &cond, int ms = 5000)
{
    WaitOptions o;
    o.timeoutMs = ms;
    return waitUntil(cond, o) == WaitResult::Done;
}
