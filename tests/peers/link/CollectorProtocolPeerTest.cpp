// The collector emulator keeps to the command protocol where the link's own tests lean on
// it: marks where each revolution starts, "R" on its own line in the middle of a sample
// line and after half a command. (The keep-alive forms are read in LinkPeerTest.)
#include "tests/peers/link/PeerSupport.h"
#include "signal/core/SampleLine.h"
#include "tools/collector-emulator/RevolutionMarks.h"

#include <gtest/gtest.h>

namespace P = InstrumentProtocol;

namespace {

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

QStringList transport(bool network, const PtyPair &pty)
{
    return network ? QStringList{"--tcp", "0"} : QStringList{"--serial", pty.b()};
}

void connect(TestLink &l, bool network, const Emulator &emu, const PtyPair &pty)
{
    network ? l.useNetwork(emu.port) : l.useSerial({pty.a()});
}

} // namespace

TEST(CollectorProtocol, MarksStandBeforeTheFirstSampleOfEachRevolution)
{
    struct Row { int rpm; int f; int p; std::vector<int> first; };
    const Row rows[] = {
        {1250, 0, 0, {0, 6, 12, 18, 24, 30, 36}},   // 6 samples a revolution at 8 ms
        {1500, 8, 2, {0, 2000}},              // 2000 samples at 0.02 ms
        {1800, 8, 3, {0, 1667, 3334, 5000}},  // the third revolution starts on sample 5000
        {3000, 7, 1, {0, 500, 1000, 1500}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.rpm << " RPM, F=" << r.f << ", P=" << r.p);
        Emulator emu(QStringList{"--tcp", "0", "--rpm", QString::number(r.rpm), "--time-scale", "0.01"});
        ASSERT_TRUE(emu.ready);
        TestLink l;
        l.useNetwork(emu.port);
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        ASSERT_EQ(l.c.readBlock(block(r.p, r.f)), SendResult::Answered);
        std::vector<float> out(std::size_t(P::blockSamples(r.p)));
        const SampleLine::Decoded d = SampleLine::decode(l.model.s.StrDadosMain, out);
        EXPECT_TRUE(d.complete);
        EXPECT_EQ(d.marks, RevolutionMarks::marks(r.rpm, r.f, int(out.size())));
        ASSERT_GE(d.marks.size(), r.first.size());
        EXPECT_EQ(std::vector<int>(d.marks.begin(), d.marks.begin() + std::ptrdiff_t(r.first.size())), r.first);
    }
}

TEST(CollectorProtocol, ResetDuringASampleLineEndsTheHalfLineFirst)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "rst");
    ASSERT_TRUE(pty.ready);
    for (bool network : {true, false}) {
        SCOPED_TRACE(network ? "tcp" : "pty");
        // 2048 characters in chunks of 256, 40 ms apart: the line takes about 300 ms.
        Emulator emu(transport(network, pty) + QStringList{"--chunk", "256", "--chunk-delay", "40"});
        ASSERT_TRUE(emu.ready);
        TestLink l;
        connect(l, network, emu, pty);
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        auto &s = l.model.s;
        s.StrDadosMain.clear();
        l.c.writeNoWait(P::cmdBlock(block(0, 9)));
        ASSERT_TRUE(eventually([&] { return s.BufferResposta.size() > 300; }));
        l.c.writeNoWait(P::cmdReset());
        ASSERT_TRUE(eventually([&] { return l.model.statusComunica() == QLatin1String("RESET"); }));
        // The half line arrived as a short sample line of its own, nothing glued to it.
        EXPECT_GT(s.StrDadosMain.size(), 300);
        EXPECT_LT(s.StrDadosMain.size(), 2048);
        EXPECT_FALSE(s.StrDadosMain.contains("RESET"));
        EXPECT_TRUE(s.BufferResposta.isEmpty());
        // The block was aborted: no end of data follows.
        waitFor(150, nullptr);
        EXPECT_FALSE(s.FimPontos);
        EXPECT_EQ(emu.count("BLOCK-SENT 2048"), 0);
    }
}

TEST(CollectorProtocol, ResetAfterHalfACommandIsRecognised)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "half");
    ASSERT_TRUE(pty.ready);
    for (bool network : {true, false}) {
        SCOPED_TRACE(network ? "tcp" : "pty");
        Emulator emu(transport(network, pty) + QStringList{"--time-scale", "0.01"});
        ASSERT_TRUE(emu.ready);
        TestLink l;
        connect(l, network, emu, pty);
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        l.c.writeNoWait("CP");
        l.c.writeNoWait(P::cmdReset());
        EXPECT_EQ(l.c.send(P::cmdSpeed()), SendResult::Answered);
        EXPECT_NEAR(l.model.s.RotacaoMain, 1800.0, 0.1);
        EXPECT_TRUE(eventually([&] { return emu.count("DROPPED CP") == 1; }));
        const QStringList log = emu.log();
        EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"DROPPED CP", "RX R", "RX CPM"}));
    }
}
