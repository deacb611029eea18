// The balancing read's rules and loop without a collector: automatic set-up, the speed gate,
// the cycle text, the decoding of a block (marks take no sample, an empty line removes no
// mean), the automatic gain's limits, a failed average dropped without losing the buffer,
// and the virtual machine's unbalance phase followed by the phase read.
#include "balancing/core/BalanceReading.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "signal/core/SampleLine.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>

namespace {

struct FakeLink : InstrumentLink
{
    InstrumentLinkState st;
    QList<QByteArray> sent;
    std::deque<QByteArray> blocks;   // sample lines handed out by readBlock, in order
    SendResult send(const QByteArray &c) override
    {
        sent << c;
        return st.Stop ? SendResult::Stopped : SendResult::Answered;
    }
    void writeNoWait(const QByteArray &b) override { sent << b; }
    SendResult readBlock(const InstrumentProtocol::BlockRequest &r) override
    {
        sent << InstrumentProtocol::cmdBlock(r);
        if (blocks.empty())
            return SendResult::NoAnswer;
        st.StrDadosMain = blocks.front();
        blocks.pop_front();
        return SendResult::Answered;
    }
    LinkKind linkKind() const override { return LinkKind::Intranet; }
    InstrumentLinkState &linkState() override { return st; }
};

struct FakeHost : BalanceHost
{
    FakeLink l;
    bool virt = false;
    float rpm = 1800;
    // level answers per plane, consumed per Le_Nivel: 'o' over, 'u' under, '-' ok
    std::array<QByteArray, 2> levels;
    QStringList messages;
    InstrumentLink &link() override { return l; }
    bool isVirtual() const override { return virt; }
    bool Le_Nivel(int nr) override
    {
        QByteArray &q = levels[std::size_t(nr - 1)];
        const char c = q.isEmpty() ? '-' : q[0];
        if (q.size() > 1)
            q.remove(0, 1);
        l.st.Over = c == 'o';
        l.st.Under = c == 'u';
        return true;
    }
    bool Mede_RPM() override
    {
        l.st.RotacaoMain = rpm;
        return true;
    }
    void Leitura_Habilitada(bool) override {}
    bool readAllDown() const override { return false; }
    void releaseReadAll() override {}
    void My_Message(const QString &t) override { messages << t; }
};

struct RecordingView : BalanceReadingView
{
    QList<QPair<int, int>> gains;
    void gainIndex(int p, int i) override { gains << qMakePair(p, i); }
};

// A two-channel line of n sample indices: channel 1 a cosine of amp counts lagging phase
// degrees behind the mark, period samples per revolution, marks at every revolution start.
QByteArray block(int n, double period, double amp, double phase, int marksUpTo = 1 << 30)
{
    std::vector<int> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n)), marks;
    for (int i = 0; i < n; ++i) {
        a[std::size_t(i)] = int(std::lround(amp * std::cos(2 * M_PI * i / period - phase * M_PI / 180.0)));
        b[std::size_t(i)] = int(std::lround(0.5 * amp * std::cos(2 * M_PI * i / period)));
    }
    for (int k = 0; k * period < n && int(marks.size()) < marksUpTo; ++k)
        marks.push_back(int(std::ceil(k * period)));
    return SampleLine::encode2(a, b, marks);
}

BalanceReadingSetup quickSetup()
{
    BalanceReadingSetup s;
    s.acel = false;
    s.ganhoAuto = true;
    s.medias = 1;
    return s;
}

} // namespace

TEST(BalanceReading, AutomaticSetUp)
{
    struct Case { float rpm; int f, p; };
    const Case cases[] = {
        {2400, 7, 3},    // 10k, 40 Hz: up to 50 Hz the longest block (8,192 samples)
        {1500, 5, 1},    // 2k, 25 Hz: "4k"
        {1200, 4, 0},    // 20 Hz
        {2100, 7, 3},    // 35 Hz
        {6000, 7, 2},    // 100 Hz
        {6100, 7, 1},    // 101 Hz
        {13000, 7, 0},   // 216 Hz
        {300, 1, 0},
        {2099, 6, 2},
        {2160, 7, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BalanceReading::autoIndices(c.rpm), (std::array<int, 2>{c.f, c.p})) << c.rpm;
}

TEST(BalanceReading, SpeedGate)
{
    struct Case { float rpm, ref; SpeedGate g; };
    const Case cases[] = {
        {0, 1000, SpeedGate::NotMeasured}, {-5, 1000, SpeedGate::NotMeasured},
        {970, 1000, SpeedGate::Ok},        {1029.9f, 1000, SpeedGate::Ok},
        {969, 1000, SpeedGate::Below},     {1031, 1000, SpeedGate::Above},
        {1030, 1000, SpeedGate::AtUpperLimit},
        {1800, 0, SpeedGate::Above},       // no reference: the gate never opens
    };
    for (const Case &c : cases)
        EXPECT_EQ(BalanceReading::checaRotacao(c.rpm, c.ref), c.g) << c.rpm << " " << c.ref;
}

TEST(BalanceReading, CycleText)
{
    EXPECT_EQ(BalanceReading::textoAdquire({0, 100, 200}), QStringLiteral("Pontos insuficientes"));
    EXPECT_EQ(BalanceReading::textoAdquire({0, 100, 199, 300}), QStringLiteral("3Ciclos / 99 Pontos por ciclo"));
}

// A mark takes no sample: the samples after it keep their places, so the 1x vector of a block
// with marks is that of the same block without them; each plane's mean is removed; an empty
// line leaves the buffers at zero (no mean of nothing).
TEST(BalanceReading, DecodingKeepsEverySample)
{
    TVetorBalance p1, p2;
    p1.Sinal.assign(8, 9.0f);
    p2.Sinal.assign(8, 9.0f);
    const std::vector<int> a{10, 20, 30, 40, 50, 60, 70, 80}, b{1, 1, 1, 1, 5, 5, 5, 5};
    const std::vector<int> marks = BalanceReading::decodeLine(SampleLine::encode2(a, b, std::vector<int>{0, 3, 6}), &p1, &p2);
    EXPECT_EQ(marks, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(p1.Sinal, (std::vector<float>{-35, -25, -15, -5, 5, 15, 25, 35}));
    EXPECT_EQ(p2.Sinal, (std::vector<float>{-2, -2, -2, -2, 2, 2, 2, 2}));

    p1.Sinal.assign(4, 9.0f);
    EXPECT_TRUE(BalanceReading::decodeLine(QByteArray(), &p1, nullptr).empty());
    EXPECT_EQ(p1.Sinal, (std::vector<float>(4, 0.0f)));
    for (float x : p1.Sinal)
        EXPECT_TRUE(std::isfinite(x));
}

// Automatic gain: over with index 0 changes nothing; under after over in the same reading
// does not raise the gain again; under alone raises it.
TEST(BalanceReading, AutomaticGainLimits)
{
    FakeHost host;
    RecordingView view;
    BalanceReading r(host, view);
    r.setTimeScale(0);
    r.RPMReferencia = 1800;
    BalanceReadingSetup s = quickSetup();
    s.tab = BalanceTab::MassaPlano1;
    s.gainIndex = {0, 3};
    host.levels = {"o", "ouu"};
    host.l.blocks.push_back(block(2048, 416.67, 500, 45));
    EXPECT_EQ(r.run(s), BalanceReading::Outcome::Done);
    EXPECT_EQ(r.gain, (std::array<int, 2>{0, 2}));
    EXPECT_EQ(view.gains, (QList<QPair<int, int>>{{1, 2}}));
    EXPECT_FALSE(r.FlagOver[0]);
    EXPECT_TRUE(r.FlagOver[1]);

    host.levels = {"uu-", "-"};
    s.gainIndex = {3, 3};
    host.l.blocks.push_back(block(2048, 416.67, 500, 45));
    EXPECT_EQ(r.run(s), BalanceReading::Outcome::Done);
    EXPECT_EQ(r.gain, (std::array<int, 2>{5, 3}));
}

// A block with too few marks gives no vector: that average is dropped, the mean is that of the
// good ones, and the next block still decodes into the planes' buffers.
TEST(BalanceReading, FailedAverageIsDroppedNotCleared)
{
    FakeHost host;
    BalanceReadingView view;
    BalanceReading r(host, view);
    r.setTimeScale(0);
    BalanceReadingSetup s = quickSetup();
    s.ganhoAuto = false;
    s.medias = 3;
    s.doisPlanos = false;
    host.l.blocks.push_back(block(2048, 416.67, 400, 60));
    host.l.blocks.push_back(block(2048, 416.67, 900, 200, 2));   // two marks only
    host.l.blocks.push_back(block(2048, 416.67, 400, 60));
    EXPECT_EQ(r.run(s), BalanceReading::Outcome::Done);
    EXPECT_EQ(r.mediasValidas[0], 2);
    EXPECT_EQ(r.VetorBalance[0].NP, 2048);
    EXPECT_EQ(r.VetorBalance[0].Sinal.size(), 2048u);
    const double expected = 400.0 / (100.0 * 8 / 2) / std::sqrt(2.0);   // counts / (sens x gain / 2), RMS
    EXPECT_NEAR(r.VetorBalance[0].Media.Amp, expected, 0.01 * expected);
    EXPECT_NEAR(std::remainder(r.VetorBalance[0].Media.Fase - 60.0, 360.0), 0.0, 1.0);
}

// The virtual machine with its sensors on the motor bearings: turning the simulator's
// unbalance turns the phase read by the same angle.
TEST(BalanceReading, VirtualMachinePhaseFollowsUnbalance)
{
    FakeHost host;
    host.virt = true;
    BalanceReadingView view;
    BalanceReading r(host, view);
    r.setTimeScale(0);
    VirtualMachine vm;
    vm.setSeed(7);
    vm.LeNivel = true;   // no pacing
    vm.rpm = 1800;
    vm.sensorPoint = {3, 2};
    vm.setLevel(VirtualMachine::DesbalMLA, 80);
    vm.setLevel(VirtualMachine::DesbalMLO, 80);
    r.setSimulator(&vm);
    host.rpm = 1800;
    BalanceReadingSetup s = quickSetup();
    s.medias = 2;
    double phase[2][2];
    for (int k = 0; k < 2; ++k) {
        vm.FaseLA = k == 0 ? 30.0f : 100.0f;
        vm.FaseLO = k == 0 ? 200.0f : 150.0f;
        ASSERT_EQ(r.run(s), BalanceReading::Outcome::Done);
        phase[k][0] = r.VetorBalance[0].Media.Fase;
        phase[k][1] = r.VetorBalance[1].Media.Fase;
        EXPECT_GT(r.VetorBalance[0].Media.Amp, 0.0f);
    }
    EXPECT_TRUE(host.l.sent.isEmpty());   // nothing goes to a collector
    EXPECT_NEAR(std::fabs(std::remainder(phase[1][0] - phase[0][0], 360.0)), 70.0, 2.0);
    EXPECT_NEAR(std::fabs(std::remainder(phase[1][1] - phase[0][1], 360.0)), 50.0, 2.0);
}
