// The instrument link against the collector emulator, over a loopback TCP socket and
// over socat pty pairs.
#include "tests/peers/link/PeerSupport.h"
#include "signal/core/SampleLine.h"

#include <gtest/gtest.h>

#include <QTcpSocket>
#include <QTimer>

#include <cmath>

namespace P = InstrumentProtocol;

namespace {

const QStringList kFast = {"--time-scale", "0.01"};

P::BlockRequest block(int indexPontos, int indexFreq, bool k0 = true)
{
    P::BlockRequest r;
    r.nrCanal = 1;
    r.modeIndex = 2;
    r.indexFreq = indexFreq;
    r.indexPontos = indexPontos;
    r.useK0 = k0;
    r.gainIndex = 1;
    return r;
}

} // namespace

TEST(LinkPeer, IdentificationOverTcpSetsCodeAndCapabilities)
{
    for (int code : {6, 7, 9, 10, 11, 12, 13}) {
        SCOPED_TRACE(code);
        Emulator emu(QStringList{"--tcp", "0", "--code", QString::number(code), "--bat", "090"} + kFast);
        ASSERT_TRUE(emu.ready);
        TestLink l;
        l.useNetwork(emu.port);
        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        EXPECT_EQ(l.model.s.Versao_Hardware, code);
        EXPECT_EQ(l.model.caps.numeroCanais, capabilitiesFor(code).numeroCanais);
        EXPECT_EQ(l.model.caps.mede64kLinhas, capabilitiesFor(code).mede64kLinhas);
        EXPECT_TRUE(l.c.socketConnected());
        // Temperature and battery came in the identification's chunk and were parsed with it.
        if (code == 11) {
            EXPECT_NEAR(l.model.s.TemperaturaMain, 20.0, 0.05);
        }
        EXPECT_EQ(l.model.s.Bat, (code == 6 || code == 7) ? 80 : 100);
        EXPECT_GE(emu.count("RX ATT"), 2);   // connection set-up, then the command itself
    }
}

TEST(LinkPeer, CommandsOverSerialPtySetTheirFlags)
{
    QTemporaryDir dir;
    struct Row { QStringList options; bool nivelOk, over, under, aberto, curto; };
    const Row rows[] = {
        {{}, true, false, false, false, false},
        {{"--over", "--cable", "short"}, false, true, false, false, true},
        {{"--level", "under", "--cable", "open"}, false, false, true, true, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.options.join(' ').toStdString());
        PtyPair pty(dir, "cmd" + QString::number(&r - rows));
        ASSERT_TRUE(pty.ready);
        Emulator emu(QStringList{"--serial", pty.b(), "--code", "12"} + kFast + r.options);
        ASSERT_TRUE(emu.ready);
        TestLink l;
        l.useSerial({pty.a()});
        auto &s = l.model.s;

        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        EXPECT_EQ(s.Versao_Hardware, 12);
        EXPECT_EQ(l.c.send(P::cmdIcp(1, true)), SendResult::Answered);
        EXPECT_EQ(l.c.send(P::cmdGain(1, 3)), SendResult::Answered);
        EXPECT_EQ(l.c.send(P::cmdLevel(1)), SendResult::Answered);
        EXPECT_EQ(l.c.send(P::cmdCable(1)), SendResult::Answered);
        EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Answered);
        EXPECT_EQ(s.Nivel_Ok, r.nivelOk);
        EXPECT_EQ(s.Over, r.over);
        EXPECT_EQ(s.Under, r.under);
        EXPECT_EQ(s.FlagCaboAberto, r.aberto);
        EXPECT_EQ(s.FlagCaboCurto, r.curto);
        EXPECT_NEAR(s.RotacaoMain, 1800.0, 0.1);
        EXPECT_EQ(l.c.BtnReleClick(true), QStringLiteral("Teste de Relê: Ligado"));
        EXPECT_TRUE(s.RespostaOk);

        EXPECT_EQ(l.c.readBlock(block(0, 8)), SendResult::Answered);
        EXPECT_TRUE(s.FimPontos);
        EXPECT_EQ(s.EcoRecebido, s.EcoEsperado);
        EXPECT_EQ(s.StrDadosMain, emu.lastBlock());
        EXPECT_TRUE(s.StrDadosMain.contains("K0K0"));

        const QStringList log = emu.log();
        for (const char *line : {"RX I11", "RX G13", "RX NIVEL04", "RX CABO0", "RX CPM", "RX SW=1", "RX 018011"})
            EXPECT_TRUE(log.contains(line)) << line;
    }
}

TEST(LinkPeer, ChannelNumbersCountAsEachCommandDoes)
{
    // A two-channel collector: "I" and "G" take 1 and 2, "NIVEL", "CABO" and the block 0 and 1.
    Emulator emu(QStringList{"--tcp", "0", "--code", "9"} + kFast);
    ASSERT_TRUE(emu.ready);
    TestLink l;
    l.useNetwork(emu.port);
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    for (const QByteArray &cmd : {P::cmdIcp(2, true), P::cmdGain(2, 1), P::cmdLevel(2), P::cmdCable(2)}) {
        SCOPED_TRACE(cmd.toStdString());
        EXPECT_EQ(l.c.send(cmd), SendResult::Answered);
    }
    P::BlockRequest second = block(0, 8);
    second.nrCanal = 2;
    EXPECT_EQ(l.c.readBlock(second), SendResult::Answered);
    EXPECT_EQ(l.model.s.EcoRecebido, "E=1 N=1 F=8 P=0 K=1 G=1\r");
    // A third channel does not exist, whichever way it is counted.
    EXPECT_EQ(l.c.send(P::cmdLevel(3)), SendResult::NoAnswer);
    EXPECT_EQ(l.c.send(P::cmdIcp(3, true)), SendResult::NoAnswer);
    const QStringList log = emu.log();
    for (const char *line : {"RX I21", "RX G21", "RX NIVEL14", "RX CABO1", "RX 118011", "BAD-CHANNEL NIVEL24", "BAD-CHANNEL I31"})
        EXPECT_TRUE(log.contains(line)) << line;
}

TEST(LinkPeer, PortSearchFindsTheCollectorOnItsPort)
{
    QTemporaryDir dir;
    {   // nobody answers: every port is tried and the search ends without a link
        PtyPair q0(dir, "q0"), q1(dir, "q1"), q2(dir, "q2");
        ASSERT_TRUE(q0.ready && q1.ready && q2.ready);
        TestLink l;
        l.useSerial({q0.a(), q1.a(), q2.a()});
        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::NoLink);
        EXPECT_FALSE(l.c.serialOpen());
        EXPECT_EQ(l.model.s.Versao_Hardware, 0);
    }
    PtyPair p0(dir, "p0"), p1(dir, "p1"), p2(dir, "p2");
    ASSERT_TRUE(p0.ready && p1.ready && p2.ready);
    const QStringList ports = {p0.a(), p1.a(), p2.a()};
    Emulator emu(QStringList{"--serial", p1.b(), "--code", "10"} + kFast);
    ASSERT_TRUE(emu.ready);
    {   // "Fixa" keeps trying the chosen port until the stop
        TestLink l;
        l.useSerial(ports);
        l.c.setFixaSerial(true);
        QTimer::singleShot(400, [&] { l.model.s.Stop = true; });
        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Stopped);
        EXPECT_EQ(emu.count("RX ATT"), 0);
    }
    {   // the same with a port that cannot be opened (the converter is gone): each try still
        // waits its watchdog ticks, so the stop gets through
        TestLink l;
        l.useSerial({dir.filePath("gone")});
        l.c.setFixaSerial(true);
        QTimer::singleShot(400, [&] { l.model.s.Stop = true; });
        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Stopped);
    }
    {
        TestLink l;
        l.useSerial(ports);
        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        EXPECT_EQ(l.c.openPortName(), p1.a());
        EXPECT_EQ(l.model.s.Versao_Hardware, 10);
    }
}

TEST(LinkPeer, UnansweredCommandEndsByTheWatchdog)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "wd");
    ASSERT_TRUE(pty.ready);
    for (bool network : {true, false}) {
        SCOPED_TRACE(network ? "tcp" : "pty");
        // Answers "R" and "ATT" of the connection set-up and one identification, then nothing.
        Emulator emu(network ? QStringList{"--tcp", "0", "--silent-after", "3"} + kFast
                             : QStringList{"--serial", pty.b(), "--silent-after", "3"} + kFast);
        ASSERT_TRUE(emu.ready);
        TestLink l;
        network ? l.useNetwork(emu.port) : l.useSerial({pty.a()});
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);

        EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::NoAnswer);
        EXPECT_FALSE(l.model.s.RespostaOk);
        EXPECT_EQ(l.model.statusComunica(), QStringLiteral("Sem Resposta!"));
        // The link is closed, so the next send searches or reconnects.
        EXPECT_FALSE(network ? l.c.socketConnected() : l.c.serialOpen());

        // A stop during the wait is a stop, never an answer.
        TestLink l2;
        network ? l2.useNetwork(emu.port) : l2.useSerial({pty.a()});
        QTimer::singleShot(60, [&] { l2.model.s.Stop = true; });
        EXPECT_EQ(l2.c.send(P::cmdSpeed()), SendResult::Stopped);
        EXPECT_FALSE(l2.model.s.RespostaOk);
    }
}

TEST(LinkPeer, SilentNetworkCollectorIsReconnectedAfterOneRemoteReset)
{
    Emulator emu(QStringList{"--tcp", "0", "--udp", "0", "--silent-after", "3"} + kFast);
    ASSERT_TRUE(emu.ready);
    ASSERT_GT(emu.udpPort, 0);
    LoopbackReset reset(emu.udpPort);
    TestLink l;
    l.c.setRemoteReset(&reset);
    l.useNetwork(emu.port);

    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::NoAnswer);   // gone silent: socket closed
    EXPECT_TRUE(reset.addresses.isEmpty());

    EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Answered);   // silent round, reset, answered round
    EXPECT_NEAR(l.model.s.RotacaoMain, 1800.0, 0.1);
    ASSERT_EQ(reset.addresses.size(), 1);
    EXPECT_EQ(reset.addresses[0], 0x7f000001u);
    EXPECT_TRUE(eventually([&] { return emu.count("RESET-REMOTO 127.0.0.1") == 1; }));
}

TEST(LinkPeer, NetworkCollectorThatNeverAnswersGetsTwoRoundsAndOneReset)
{
    Emulator emu(QStringList{"--tcp", "0", "--udp", "0", "--silent"} + kFast);
    ASSERT_TRUE(emu.ready);
    LoopbackReset reset(emu.udpPort);
    TestLink l;
    l.c.setRemoteReset(&reset);
    l.useNetwork(emu.port);
    EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::NoLink);
    EXPECT_EQ(reset.addresses.size(), 1);
    EXPECT_EQ(emu.count("CONNECT"), 2);
}

TEST(LinkPeer, ACollectorThatServesOneClientAcceptsTheReconnectionAtOnce)
{
    // The collector keeps a closed connection for 10 ms before it accepts the next client (the
    // link waits 50 ms after a close); the answers to "I" come after 1.5 s, past the
    // watchdog's 10 ticks of 100 ms.
    Emulator emu(QStringList{"--tcp", "0", "--udp", "0", "--single-client", "--release-ms", "1000", "--late-answer",
                             "150000"}
                 + kFast);
    ASSERT_TRUE(emu.ready);
    LoopbackReset reset(emu.udpPort);
    TestLink l;
    l.c.setRemoteReset(&reset);
    l.useNetwork(emu.port);
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);

    // A reconnection while the link is up: the first round is answered.
    EXPECT_TRUE(l.c.ReconectaRede());
    // A command that goes unanswered closes the link; the next one reconnects in its first round.
    EXPECT_EQ(l.c.send(P::cmdIcp(1, true)), SendResult::NoAnswer);
    EXPECT_FALSE(l.c.socketConnected());
    EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Answered);
    EXPECT_NEAR(l.model.s.RotacaoMain, 1800.0, 0.1);

    EXPECT_TRUE(reset.addresses.isEmpty());
    EXPECT_EQ(emu.count("REFUSED"), 0);
    EXPECT_TRUE(eventually([&] { return emu.count("CONNECT") == 3 && emu.count("DISCONNECT") == 2; }));

    // The collector really serves one client: a second one is refused while the link holds it.
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, quint16(emu.port));
    EXPECT_TRUE(eventually([&] { return emu.count("REFUSED") == 1; }));
    EXPECT_TRUE(eventually([&] { return second.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Answered);
}

TEST(LinkPeer, GarbageAndCutLinesAreReportedAndTheLinkRecovers)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "gc");
    ASSERT_TRUE(pty.ready);
    for (const char *fault : {"--garbage-on", "--cut-on"}) {
        for (bool network : {true, false}) {
            SCOPED_TRACE(std::string(fault) + (network ? " tcp" : " pty"));
            Emulator emu((network ? QStringList{"--tcp", "0"} : QStringList{"--serial", pty.b()}) + kFast
                         + QStringList{fault, "CPM"});
            ASSERT_TRUE(emu.ready);
            TestLink l;
            network ? l.useNetwork(emu.port) : l.useSerial({pty.a()});
            ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
            EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::NoAnswer);
            EXPECT_EQ(l.model.statusComunica(), QStringLiteral("Sem Resposta!"));
            EXPECT_EQ(l.model.s.ContaMediaRotacao, 0);
            EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Answered);
            EXPECT_NEAR(l.model.s.RotacaoMain, 1800.0, 0.1);
            EXPECT_EQ(l.model.s.ContaMediaRotacao, 1);
            EXPECT_EQ(l.model.s.Versao_Hardware, 12);
        }
    }
}

TEST(LinkPeer, DisconnectMidBlockIsReportedAndNothingHangs)
{
    Emulator emu(QStringList{"--tcp", "0", "--disconnect-mid-block", "--chunk", "4096"} + kFast);
    ASSERT_TRUE(emu.ready);
    TestLink l;
    l.useNetwork(emu.port);
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    EXPECT_EQ(l.c.readBlock(block(5, 8)), SendResult::NoLink);
    EXPECT_FALSE(l.model.s.FimPontos);
    EXPECT_TRUE(l.model.s.StrDadosMain.isEmpty());
    EXPECT_TRUE(l.messages.contains(QStringLiteral("Conexão com o coletor perdida")));
    EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);   // the next command reconnects
}

TEST(LinkPeer, BlocksArriveWhole)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "blk");
    ASSERT_TRUE(pty.ready);
    struct Row { const char *name; bool network; QStringList options; P::BlockRequest request; double linkScale; };
    const Row rows[] = {
        {"64k lines in 4 KiB chunks over tcp", true, {"--chunk", "4096", "--time-scale", "0.01"}, block(5, 8), 0.1},
        {"64k lines in 4 KiB chunks over a pty", false, {"--chunk", "4096", "--time-scale", "0.01"}, block(5, 8), 0.1},
        {"byte by byte over a pty", false, {"--slow-bytes", "1", "--time-scale", "0.01"}, block(0, 8), 0.1},
        {"CR LF line ends and TAB marks", true, {"--crlf", "--mark-tab", "--time-scale", "0.01"}, block(2, 6), 0.1},
        // The block lasts 26 s x 0.02 = 524 ms, longer than the watchdog's 10 ticks of 30 ms:
        // the progress lines (every 20 ms) keep it alive, or the waiting lines, or both.
        {"long block kept alive by progress", true, {"--time-scale", "0.02", "--keep-alive", "progress"}, block(5, 3), 0.03},
        {"long block kept alive by waiting lines", true, {"--time-scale", "0.02", "--keep-alive", "waiting"}, block(5, 3), 0.03},
        {"long block kept alive by both", true, {"--time-scale", "0.02", "--keep-alive", "both"}, block(5, 3), 0.03},
        {"long block kept alive by waiting lines over a pty", false, {"--time-scale", "0.02", "--keep-alive", "waiting"}, block(5, 3), 0.03},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        Emulator emu((r.network ? QStringList{"--tcp", "0"} : QStringList{"--serial", pty.b()}) + r.options);
        ASSERT_TRUE(emu.ready);
        TestLink l(r.linkScale);
        r.network ? l.useNetwork(emu.port) : l.useSerial({pty.a()});
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        EXPECT_EQ(l.c.readBlock(r.request), SendResult::Answered);
        auto &s = l.model.s;
        EXPECT_TRUE(s.FimPontos);
        EXPECT_EQ(s.EcoRecebido, s.EcoEsperado);
        const QByteArray sent = emu.lastBlock();
        EXPECT_GE(sent.size(), 2 * P::blockSamples(r.request.indexPontos));
        EXPECT_EQ(s.StrDadosMain, sent);
        EXPECT_EQ(emu.count("RX " + QString::fromLatin1(P::cmdBlock(r.request).chopped(1))), 1);
        EXPECT_EQ(emu.count("CONNECT"), 1);   // the link was kept
        EXPECT_EQ(emu.count("RX R"), 1);      // only the connection set-up's reset
        // The program's decoder reads every sample back, and one mark per revolution.
        std::vector<float> out(std::size_t(P::blockSamples(r.request.indexPontos)));
        const SampleLine::Decoded d = SampleLine::decode(s.StrDadosMain, out);
        EXPECT_TRUE(d.complete);
        EXPECT_FALSE(d.damaged);
        const double seconds = out.size() * P::kSamplingIntervalMs[r.request.indexFreq] / 1000.0;
        EXPECT_EQ(int(d.marks.size()), int(std::ceil(seconds * 1800 / 60)));
    }
}

TEST(LinkPeer, SamplesThatSpellAMarkOrAKeyAreReadAsTheWireCodeSays)
{
    // Every block opens with two samples of -319, "K0K0": no key is set and the decoder reads
    // a mark there (the collector itself never sends the pair).
    Emulator emu(QStringList{"--tcp", "0", "--code", "12", "--mark-collision"} + kFast);
    ASSERT_TRUE(emu.ready);
    TestLink l;
    l.useNetwork(emu.port);
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    const P::BlockRequest r = block(0, 8, false);
    ASSERT_EQ(l.c.readBlock(r), SendResult::Answered);
    EXPECT_TRUE(l.model.s.StrDadosMain.startsWith("K0K0"));
    EXPECT_EQ(l.model.s.Versao_Hardware, 12);
    std::vector<float> out(std::size_t(P::blockSamples(r.indexPontos)));
    const SampleLine::Decoded d = SampleLine::decode(l.model.s.StrDadosMain, out);
    EXPECT_EQ(d.marks, std::vector<int>{0});
    EXPECT_EQ(d.samples, int(out.size()) - 2);
    EXPECT_FALSE(d.complete);
}

TEST(LinkPeer, ABlockThatNeverEndsIsRequestedABoundedNumberOfTimes)
{
    Emulator emu(QStringList{"--tcp", "0", "--block-stall"} + kFast);
    ASSERT_TRUE(emu.ready);
    TestLink l(0.03);
    l.useNetwork(emu.port);
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    EXPECT_EQ(l.c.readBlock(block(0, 8)), SendResult::NoAnswer);
    EXPECT_EQ(emu.count("RX 018011"), P::kMaxBlockRequests);
    EXPECT_EQ(l.model.statusComunica(), QStringLiteral("Sem Resposta!"));
}

TEST(LinkPeer, ABlockThatEndsWithoutItsWholeSampleLineIsRequestedAgain)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "short");
    ASSERT_TRUE(pty.ready);
    // The first block's sample line loses its second half; "PRONTO" follows all the same.
    Emulator emu(QStringList{"--serial", pty.b(), "--cut-on", "018011"} + kFast);
    ASSERT_TRUE(emu.ready);
    TestLink l;
    l.useSerial({pty.a()});
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    const P::BlockRequest r = block(0, 8);
    EXPECT_EQ(l.c.readBlock(r), SendResult::Answered);
    EXPECT_EQ(emu.count("CUT"), 1);
    EXPECT_EQ(emu.count("RX 018011"), 2);
    EXPECT_EQ(l.model.s.StrDadosMain, emu.lastBlock());
    EXPECT_GE(l.model.s.StrDadosMain.size(), 2 * P::blockSamples(r.indexPontos));
}

TEST(LinkPeer, LateAnswerToACommandWrittenWithoutWaitIsNotTheNextAnswer)
{
    // Hardware code 6 writes "I" without waiting; its answer comes late. The next command
    // gets garbage only, so it must end without an answer.
    Emulator emu(QStringList{"--tcp", "0", "--code", "6", "--late-answer", "20", "--garbage-on", "CPM", "--time-scale", "0.05"});
    ASSERT_TRUE(emu.ready);
    TestLink l(0.1);
    l.useNetwork(emu.port);
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    l.c.writeNoWait(P::cmdIcp(1, true));
    EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::NoAnswer);
    EXPECT_TRUE(emu.log().contains("RX I11"));
}

TEST(LinkPeer, UsbArrivalDuringAWaitStopsItAndIdentifiesAfterwards)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "usb");
    ASSERT_TRUE(pty.ready);
    Emulator emu(QStringList{"--serial", pty.b(), "--silent-after", "3"} + kFast);
    ASSERT_TRUE(emu.ready);
    TestLink l;
    l.useSerial({pty.a()});
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    const int before = emu.count("RX ATT");
    QTimer::singleShot(30, [&] { l.c.UsbConectado(QStringLiteral("FT232R USB Serial Converter"), {}, {}); });
    EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Stopped);
    EXPECT_TRUE(l.model.s.USBPresent);
    EXPECT_EQ(emu.count("RX ATT"), before);   // nothing was sent inside the wait
    EXPECT_TRUE(eventually([&] { return emu.count("RX ATT") > before; }));
    EXPECT_TRUE(eventually([&] { return !l.c.waiting(); }));
    EXPECT_TRUE(l.model.s.Stop);

    l.c.UsbDesconectado(QStringLiteral("FT232R USB Serial Converter"), {}, {});
    EXPECT_FALSE(l.model.s.USBPresent);
    EXPECT_FALSE(l.c.serialOpen());
}

TEST(LinkPeer, SerialConverterPulledOutMidBlockIsReportedAndNothingHangs)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "pull");
    ASSERT_TRUE(pty.ready);
    // The sample line trickles in 256-byte pieces; the pair is ended once part of it arrived.
    Emulator emu(QStringList{"--serial", pty.b(), "--chunk", "256", "--chunk-delay", "20"});
    ASSERT_TRUE(emu.ready);
    TestLink l;
    l.useSerial({pty.a()});
    ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    QStringList panes;
    QObject::connect(&l.model, &LinkModel::statusComunicaChanged, [&](const QString &t) { panes << t; });
    bool pulled = false;
    QObject::connect(&l.model, &LinkModel::progressSinalChanged, [&](int) {
        if (!pulled && l.model.s.BufferResposta.size() > 300) {
            pulled = true;
            QTimer::singleShot(0, [&] { pty.unplug(); });
        }
    });
    EXPECT_EQ(l.c.readBlock(block(0, 8)), SendResult::NoLink);
    EXPECT_TRUE(pulled);
    // The hang-up closed the port and said so; the wait did not run into its time-out.
    EXPECT_TRUE(panes.contains(QStringLiteral("Porta ") + pty.a() + QStringLiteral(" Fechada")));
    EXPECT_FALSE(panes.contains(QStringLiteral("Sem Resposta!")));
    EXPECT_FALSE(l.c.serialOpen());
    EXPECT_FALSE(l.model.s.FimPontos);
    EXPECT_TRUE(l.model.s.StrDadosMain.isEmpty());
    EXPECT_TRUE(l.messages.contains(QStringLiteral("Conexão com o coletor perdida")));
    EXPECT_EQ(emu.count("RX 018011"), 1);   // a lost link is not asked again
}
