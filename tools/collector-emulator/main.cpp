// collector-emulator: a collector of ours for tests and demos.
//   --tcp PORT      listen on 127.0.0.1 (0: a free port); prints "PORT <n>"
//   --serial PATH   serve a serial or pty device
//   --udp PORT      the network side on --net-ip (default 127.0.0.1; 0: a free port); prints "UDP <n>"
// See --help for the signal and fault options.
#include "tools/collector-emulator/CardMode.h"
#include "tools/collector-emulator/Collector.h"
#include "common/iface/InstrumentSerial.h"
#include "tools/collector-emulator/NetworkSide.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSerialPort>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QSocketNotifier>
#include <QUdpSocket>
#include <unistd.h>
#include <cstdio>
#include <memory>

namespace P = InstrumentProtocol;

// Turns the command line into one emulated collector and runs it in a single-threaded event loop.
// With --card it does a card job and exits instead. Otherwise the options fill a CollectorConfig,
// and the Collector built from it is attached to a TCP client, a serial port or both kinds of
// link. An optional UDP side and control lines on standard input reach the same Collector. The
// handlers share the current client, the release timer and the log by reference, so these live in
// main. TCP must listen before the UDP record is built, because the record takes its port from the
// server.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cl;
    cl.addHelpOption();
    // The last string of an entry is the default that value() returns when the option is absent.
    // Options without one, such as net-port or silent-after, are tested with isSet further down,
    // because their absence means something other than a number.
    const QList<QCommandLineOption> opts = {
        {"tcp", "Listen on 127.0.0.1:<port> (0 = any free port).", "port"},
        {"serial", "Serve the serial/pty device <path>.", "path"},
        {"udp", "The network side: settings record, discovery and resets on <net-ip>:<port>.", "port"},
        {"net-ip", "Loopback address of this collector (bound and sent in its record).", "address", "127.0.0.1"},
        {"net-mask", "Subnet mask of the record.", "address", "255.0.0.0"},
        {"net-gateway", "Gateway of the record.", "address", "0.0.0.0"},
        {"net-dns1", "First DNS server of the record.", "address", "0.0.0.0"},
        {"net-dns2", "Second DNS server of the record.", "address", "0.0.0.0"},
        {"net-name", "Name of the record (at most 16 characters).", "name", "QD510"},
        {"net-mac", "MAC of the record, 12 hex digits.", "hex", "0004A3000001"},
        {"net-flags", "Flags byte of the record (0x40: DHCP).", "n", "0"},
        {"net-port", "TCP port in the record (default: the --tcp port).", "port"},
        {"net-version", "Firmware version in the record.", "n", "20"},
        {"net-fault", "Network side fault: short, zero, repeat, silent.", "fault"},
        {"code", "Hardware code (6, 7, 9, 10, 11, 12, 13).", "code", "12"},
        {"time-scale", "Multiply every delay and acquisition time.", "x", "1"},
        {"log", "Write what was received to <file> (default stdout).", "file"},
        {"rpm", "Machine speed.", "rpm", "1800"},
        {"orders", "Sines as order:amplitude,... in counts.", "list", "1:150,2:60,3:25"},
        {"noise", "Noise standard deviation in counts.", "counts", "10"},
        {"impact-rate", "Impacts per second.", "hz", "0"},
        {"impact-amp", "Impact amplitude in counts.", "counts", "0"},
        {"level", "Answer to the level command: ok (follows the signal at the channel's gain), over, under.", "level", "ok"},
        {"over", "Over-range: the signal is 50 times larger and clips; the level answer follows it."},
        {"cable", "Cable answer: ok, open, short.", "state", "ok"},
        {"temp", "Four hex digits of the temperature answer (code 11).", "hex", "3942"},
        {"bat", "Battery digits of the battery answer (codes 6, 7).", "n", "90"},
        {"crlf", "End answers with CR LF."},
        {"mark-tab", "Once-per-revolution marks as TAB instead of K0K0."},
        {"mark-collision", "Start every block with two samples of -319."},
        {"keep-alive", "Lines that keep a block alive while it is acquired: progress (P=nn), waiting (AGUARDANDO) or both.", "form", "both"},
        {"speed-delay", "Delay the speed answer by <ms>.", "ms", "0"},
        {"no-speed-answer", "Never answer the speed request (a shaft at standstill)."},
        {"single-client", "Refuse a second TCP client while one is connected."},
        {"release-ms", "With --single-client: the connection stays taken <ms> after its client closed it.", "ms", "100"},
        {"silent", "Never answer."},
        {"silent-after", "Answer <n> commands, then stay silent until a remote reset.", "n"},
        {"silent-from", "Stay silent from the <n>-th command beginning with <command> (<command>[:n], n 1 when left out) until a remote reset.", "command"},
        {"garbage-on", "The first answer to <command> (its beginning) is garbage.", "command"},
        {"cut-on", "The first answer to <command> (its beginning) is cut before its carriage return; a block command's sample line is cut to half.", "command"},
        {"disconnect-mid-block", "Drop the connection halfway through a sample line."},
        {"block-stall", "Blocks never end."},
        {"chunk", "Write sample lines in chunks of <bytes>.", "bytes", "0"},
        {"chunk-delay", "Pause between chunks in ms.", "ms", "0"},
        {"slow-bytes", "Write sample lines one byte per <ms> (same as --chunk 1 --chunk-delay ms).", "ms"},
        {"late-answer", "Delay the answers to I and G by <ms>.", "ms", "0"},
        {"dump-block", "Write each sample line to <file>.", "file"},
        {"vector1", "1x vector of channel 1 as <peak counts>@<phase degrees after the mark>.", "vector"},
        {"vector2", "1x vector of channel 2, as --vector1.", "vector"},
        {"wrong-echo", "The echoes of the first <n> blocks name another block.", "n", "0"},
        {"card", "Card mode: read the route <file> (.RotaQD1) as a portable collector and append readings.", "file"},
        {"card-date", "Card mode: day count of the first reading (default: now).", "days", "0"},
        {"card-step", "Card mode: days between the readings of one section.", "days", "0.041666666667"},
        {"card-readings", "Card mode: readings appended to every section.", "n", "1"},
        {"card-rms", "Card mode: RMS values, colon-separated, taken in turn.", "list", "1.5"},
        {"card-peak", "Card mode: peak values, colon-separated, taken in turn.", "list", "4.5"},
        {"card-lf", "Card mode: write the card files with LF line ends."},
    };
    cl.addOptions(opts);
    cl.process(app);

    if (cl.isSet("card")) {
        CardOptions card;
        card.routeFile = cl.value("card");
        card.date = cl.value("card-date").toDouble();
        card.stepDays = cl.value("card-step").toDouble();
        // At least one reading per section, so 0 or a text that is no number counts as 1.
        card.readings = qMax(1, cl.value("card-readings").toInt());
        // The values stay texts and empty parts are dropped: "1.5:2.0" gives two values, ":" gives
        // none and is refused below.
        card.rms = cl.value("card-rms").split(':', Qt::SkipEmptyParts);
        card.peak = cl.value("card-peak").split(':', Qt::SkipEmptyParts);
        if (card.rms.isEmpty() || card.peak.isEmpty()) {
            std::fprintf(stderr, "--card-rms and --card-peak need values\n");
            return 2;
        }
        card.lf = cl.isSet("card-lf");
        return runCardMode(card);
    }

    CollectorConfig c;
    c.hardwareCode = cl.value("code").toInt();
    c.timeScale = cl.value("time-scale").toDouble();
    // A factor of 0, a negative one or a text that is no number falls back to real time. This
    // comes before the --release-ms calculation, which uses the factor.
    if (c.timeScale <= 0)
        c.timeScale = 1;
    c.rpm = cl.value("rpm").toDouble();
    // Emptied first, so that the option replaces the list instead of adding to it.
    c.orders.clear();
    for (const QString &item : cl.value("orders").split(',', Qt::SkipEmptyParts)) {
        // "1:150,2:60" becomes the pairs (1, 150) and (2, 60). An item without exactly one colon
        // is passed over without a message.
        const QStringList p = item.split(':');
        if (p.size() == 2)
            c.orders.append({p[0].toInt(), p[1].toDouble()});
    }
    c.noise = cl.value("noise").toDouble();
    c.impactRate = cl.value("impact-rate").toDouble();
    c.impactAmp = cl.value("impact-amp").toDouble();
    c.level = cl.value("level");
    c.overRange = cl.isSet("over");
    c.cable = cl.value("cable");
    c.tempHex = cl.value("temp").toLatin1();
    c.batteryDigits = cl.value("bat").toInt();
    c.crlf = cl.isSet("crlf");
    c.markTab = cl.isSet("mark-tab");
    c.markCollision = cl.isSet("mark-collision");
    // An unknown form ends the program here, unlike the level and cable texts, which are handed to
    // the collector as given.
    const QString keepAlive = cl.value("keep-alive");
    if (keepAlive == QLatin1String("progress"))
        c.keepAlive = KeepAlive::Progress;
    else if (keepAlive == QLatin1String("waiting"))
        c.keepAlive = KeepAlive::Waiting;
    else if (keepAlive == QLatin1String("both"))
        c.keepAlive = KeepAlive::Both;
    else {
        std::fprintf(stderr, "--keep-alive: progress, waiting or both\n");
        return 2;
    }
    // -1 stands for no answer at all, and --no-speed-answer wins over --speed-delay. A negative
    // delay is raised to 0 so that it cannot be taken for that mark.
    c.speedDelayMs = cl.isSet("no-speed-answer") ? -1 : qMax(0, cl.value("speed-delay").toInt());
    const bool singleClient = cl.isSet("single-client");
    // The hold time follows the time scale: 100 ms at a scale of 0.5 gives 50 ms.
    const int releaseMs = qMax(0, int(cl.value("release-ms").toInt() * c.timeScale));
    c.silent = cl.isSet("silent");
    // -1 means the option is off, because 0 is a usable count.
    c.silentAfter = cl.isSet("silent-after") ? cl.value("silent-after").toInt() : -1;
    if (cl.isSet("silent-from")) {
        const QStringList parts = cl.value("silent-from").split(QLatin1Char(':'));
        c.silentFrom = parts.value(0).toLatin1();
        c.silentFromCount = parts.size() > 1 ? qMax(1, parts[1].toInt()) : 1;
    }
    c.garbageOn = cl.value("garbage-on").toLatin1();
    c.cutOn = cl.value("cut-on").toLatin1();
    c.disconnectMidBlock = cl.isSet("disconnect-mid-block");
    c.blockStall = cl.isSet("block-stall");
    c.chunk = cl.value("chunk").toInt();
    c.chunkDelayMs = cl.value("chunk-delay").toInt();
    // Read after --chunk and --chunk-delay, so it overrides both when they are given together.
    if (cl.isSet("slow-bytes")) {
        c.chunk = 1;
        c.chunkDelayMs = cl.value("slow-bytes").toInt();
    }
    c.lateAnswerMs = cl.value("late-answer").toInt();
    c.dumpBlock = cl.value("dump-block");
    for (int ch = 0; ch < 2; ++ch) {
        const QString opt = ch == 0 ? QStringLiteral("vector1") : QStringLiteral("vector2");
        if (!cl.isSet(opt))
            continue;
        // "150@90" gives a peak of 150 counts at 90 degrees. value() returns an empty text for a
        // missing part, which then fails the number conversion; the size test also refuses a text
        // with a second @.
        const QStringList p = cl.value(opt).split('@');
        bool ok1 = false, ok2 = false;
        const double amp = p.value(0).toDouble(&ok1), phase = p.value(1).toDouble(&ok2);
        if (p.size() != 2 || !ok1 || !ok2) {
            std::fprintf(stderr, "--%s: <peak counts>@<phase degrees>\n", qPrintable(opt));
            return 2;
        }
        // Reached only for an option that was given and read well, so a channel without its option
        // keeps its initial state.
        c.vectors[std::size_t(ch)] = QPair<double, double>(amp, phase);
    }
    c.wrongEcho = cl.value("wrong-echo").toInt();

    // Declared before the collector and the network side, which hold a pointer to it, so that it
    // is destroyed after them.
    QFile log;
    if (cl.isSet("log")) {
        log.setFileName(cl.value("log"));
        // Append keeps the lines of earlier runs in the same file. Unbuffered lets a test that
        // watches the file see each line as soon as it is written.
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            std::fprintf(stderr, "cannot open log %s\n", qPrintable(log.fileName()));
            return 2;
        }
    } else if (!log.open(stdout, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return 2;
    }

    Collector collector(c, &log);
    QTcpServer server;
    QPointer<QTcpSocket> client;
    QTimer taken;   // runs while a closed connection is not yet released
    taken.setSingleShot(true);
    QSerialPort serial;

    if (cl.isSet("tcp")) {
        if (!server.listen(QHostAddress::LocalHost, quint16(cl.value("tcp").toUInt()))) {
            std::fprintf(stderr, "cannot listen: %s\n", qPrintable(server.errorString()));
            return 2;
        }
        QObject::connect(&server, &QTcpServer::newConnection, [&] {
            // One signal may stand for several waiting connections, so the queue is emptied. Of
            // two that arrive together the later one wins, or is refused with --single-client.
            while (QTcpSocket *s = server.nextPendingConnection()) {
                // One connection at a time. With --single-client a new client is refused while
                // the connection is taken (its client connected, or closed less than
                // --release-ms ago); otherwise the newer client wins.
                if (singleClient && (client || taken.isActive())) {
                    log.write("REFUSED\n");
                    // The refused socket never becomes the client and has no disconnected handler,
                    // so it must be deleted here.
                    s->abort();
                    s->deleteLater();
                    continue;
                }
                if (QPointer<QTcpSocket> old = client) {
                    // Cleared before abort(), which can emit disconnected at once. The old
                    // socket's handler then sees that it is no longer the client and returns after
                    // its log line, without detaching again or starting the release timer.
                    client = nullptr;
                    collector.detach();
                    old->abort();
                    // A QPointer turns null when its object is destroyed, so the test covers a
                    // socket that went away during abort().
                    if (old)
                        old->deleteLater();
                }
                client = s;
                // The socket is also the context object, so the connection ends with it. The
                // handler compares its own s with client to tell a normal close from a replaced
                // connection, whose clean-up is done by the code that replaced it.
                QObject::connect(s, &QTcpSocket::disconnected, s, [&collector, &client, &taken, releaseMs, s, &log] {
                    log.write("DISCONNECT\n");
                    if (client != s)
                        return;
                    collector.detach();
                    client = nullptr;
                    s->deleteLater();
                    // Started on each normal close, but looked at only with --single-client. Until
                    // it runs out a new client is refused although client is already null.
                    taken.start(releaseMs);
                });
                collector.attach(s);
            }
        });
        QObject::connect(&collector, &Collector::dropClient, [&] {
            // A local copy, because the disconnected handler sets client to null while this code
            // still needs the socket. client itself is left set, so that handler does its full
            // work, including the release timer.
            if (const QPointer<QTcpSocket> c = client) {
                collector.detach();
                c->disconnectFromHost();
                // disconnectFromHost() waits for unsent bytes; abort() then closes at once and
                // discards them.
                if (c)
                    c->abort();
            }
        });
        // Asks the server for the port, since --tcp 0 leaves the choice to the system.
        std::printf("PORT %u\n", unsigned(server.serverPort()));
    }
    if (cl.isSet("serial")) {
        serial.setPortName(cl.value("serial"));
        P::applySerialSettings(serial);
        if (!serial.open(QIODevice::ReadWrite)) {
            std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(serial.portName()), qPrintable(serial.errorString()));
            return 2;
        }
        collector.attach(&serial);
        // A serial line has no connection to drop, so only the bytes pending in both directions
        // are discarded and the port stays open.
        QObject::connect(&collector, &Collector::dropClient, [&] { serial.clear(); });
        // The pty pair ended (the program's side "pulled out"): stop serving instead of
        // being told about the hang-up on every event.
        QObject::connect(&serial, &QSerialPort::errorOccurred, [&](QSerialPort::SerialPortError e) {
            // The signal also reports other conditions, including NoError; only these two are
            // taken as the end of the line.
            if (e != QSerialPort::ResourceError && e != QSerialPort::ReadError)
                return;
            // Queued, because the signal can come from inside the port's own read or write
            // handling, where closing it would pull the device away from running code.
            QMetaObject::invokeMethod(&serial, [&] {
                // Several errors may queue several calls; the first closes the port and the rest
                // stop here.
                if (!serial.isOpen())
                    return;
                collector.detach();
                serial.close();
                log.write("DISCONNECT\n");
            }, Qt::QueuedConnection);
        });
        std::printf("SERIAL %s\n", qPrintable(serial.portName()));
    }
    // Declared outside the block so that the UDP side stays alive while the event loop runs.
    std::unique_ptr<NetworkSide> net;
    if (cl.isSet("udp")) {
        NetworkConfig n;
        // ok is overwritten by each parse, so all gathers the results and one test below refuses
        // the whole set.
        bool ok = true, all = true;
        n.ip = parseDotted(cl.value("net-ip"), &ok);
        all = all && ok && (n.ip >> 24) == 127;   // loopback only
        n.mask = parseDotted(cl.value("net-mask"), &ok);
        all = all && ok;
        n.gateway = parseDotted(cl.value("net-gateway"), &ok);
        all = all && ok;
        n.dns1 = parseDotted(cl.value("net-dns1"), &ok);
        all = all && ok;
        n.dns2 = parseDotted(cl.value("net-dns2"), &ok);
        all = all && ok;
        // Cut after the conversion to Latin-1, where one character is one byte, so the name takes
        // at most 16 bytes.
        n.name = cl.value("net-name").toLatin1().left(16);
        // fromHex skips characters that are not hex digits, so a MAC written with colons also
        // gives 6 bytes. The size is tested below.
        n.mac = QByteArray::fromHex(cl.value("net-mac").toLatin1());
        // Base 0 takes the base from the prefix, so 0x40 and 64 give the same flags.
        n.flags = quint8(cl.value("net-flags").toUInt(nullptr, 0));
        // Without --net-port this is the port really in use, also after --tcp 0. If TCP is not
        // served, serverPort() returns 0.
        n.port = quint16(cl.isSet("net-port") ? cl.value("net-port").toUInt() : server.serverPort());
        n.version = quint16(cl.value("net-version").toUInt());
        const QString fault = cl.value("net-fault");
        n.fault = fault == "short" ? NetworkConfig::Short : fault == "zero" ? NetworkConfig::ZeroAddress
                : fault == "repeat" ? NetworkConfig::Repeat : fault == "silent" ? NetworkConfig::Silent : NetworkConfig::None;
        // None is also what an unknown fault name gives, so it counts as an error only when a name
        // was given.
        if (!all || n.mac.size() != 6 || (!fault.isEmpty() && n.fault == NetworkConfig::None)) {
            std::fprintf(stderr, "bad --net-* option (addresses a.b.c.d, --net-ip on 127.0.0.0/8, 12 hex digits of MAC)\n");
            return 2;
        }
        // Passes a remote reset that arrives by UDP on to the collector, which serves the other
        // link. The collector is declared earlier and so outlives this reference to it.
        net = std::make_unique<NetworkSide>(n, &log, [&collector](const QByteArray &a) { collector.remoteReset(a); });
        QString error;
        if (!net->bind(quint16(cl.value("udp").toUInt()), &error)) {
            std::fprintf(stderr, "cannot bind udp: %s\n", qPrintable(error));
            return 2;
        }
        std::printf("UDP %u\n", unsigned(net->port()));
    }
    // --udp alone is not enough: the network side only accompanies a TCP or serial link.
    if (!cl.isSet("tcp") && !cl.isSet("serial")) {
        std::fprintf(stderr, "give --tcp or --serial\n");
        return 2;
    }
    // Control lines on the standard input change the machine between blocks (Collector::control).
    QSocketNotifier control(0, QSocketNotifier::Read);
    // Holds the start of a line whose end has not arrived yet, so it must outlast a single call of
    // the handler.
    QByteArray controlBuffer;
    QObject::connect(&control, &QSocketNotifier::activated, [&] {
        char buf[512];
        // Read straight from the descriptor: a buffered reader could take in more lines than it
        // returns, and the notifier would not fire again for those. Only what is there is read, so
        // the event loop does not wait for a full line.
        const ssize_t n = ::read(0, buf, sizeof buf);
        if (n <= 0) {
            // At end of input the descriptor stays readable, so an enabled notifier would fire
            // without pause. An unfinished last line is dropped.
            control.setEnabled(false);   // standard input closed: no more control lines
            return;
        }
        controlBuffer.append(buf, qsizetype(n));
        // Takes out each complete line: after "ab\ncd" the line "ab" is handled and "cd" waits for
        // its end. trimmed() also removes the CR of a CR LF ending.
        for (qsizetype nl; (nl = controlBuffer.indexOf('\n')) >= 0;) {
            const QByteArray line = controlBuffer.left(nl).trimmed();
            controlBuffer.remove(0, nl + 1);
            if (!line.isEmpty())
                collector.control(line);
        }
    });
    // Standard output to a pipe is buffered, so a program that started this one may get the PORT,
    // SERIAL and UDP lines only now, when all the links are open.
    std::fflush(stdout);
    return app.exec();
}
