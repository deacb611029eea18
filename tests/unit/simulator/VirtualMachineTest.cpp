// The virtual machine: orders of the speed in the spectrum, one mark per revolution, a
// stopped machine, sensor points, the hammer, re-entry and the level file.
#include "channels/core/simulator/VirtualMachine.h"
#include "signal/core/TabSignals.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Runs the simulated machine with known speeds, fault levels and sensor points and compares its
// blocks with values worked out by hand. GeraSeno is at the centre: it fills a signal and a list
// of marks that the caller owns and leaves the peak in MaxSimula. Its pacer callback lets the
// tests act in the middle of a block, to strike the hammer, call again or ask for a stop. One test
// sends the block on through the tab engine to look at the spectrum, and the last ones cover the
// fault levels and their file. Signals and marks are often filled with odd values first, so that
// an output left unwritten is noticed.
TNorma normaFor(int mode, int indexFreq, int indexPontos)
{
    TNorma n;
    n.Index = std::uint8_t(mode);
    n.IndexFreq = std::uint8_t(indexFreq);
    n.IndexPontos = std::uint8_t(indexPontos);
    return n;
}

// A machine with every fault off except the ones given; Global 1 adds no noise.
VirtualMachine quietMachine(std::initializer_list<std::pair<int, int>> levels)
{
    VirtualMachine vm;
    // The levels are cleared first and the given ones set last, so a caller may also override the
    // level of Global.
    vm.Niveis.fill(0);
    vm.setLevel(VirtualMachine::Global, 1);
    for (auto [f, l] : levels)
        vm.setLevel(f, l);
    // A fixed seed makes each run produce the same signal.
    vm.setSeed(7);
    return vm;
}

// The final spectrum of one simulated block through the tab engine (acceleration mode).
std::vector<float> spectrumOf(VirtualMachine &vm, int nrCanal, TabSetup &setup)
{
    // The three steps depend on each other: Inicia_Leitura prepares the tab, GeraSeno writes
    // directly into its signal buffer, and GeraGraficoSimulado turns that buffer into the
    // spectrum.
    TabSignals tab;
    ReadingInputs in;
    in.sensi = 100.0f;
    in.gainIndex = 3;
    // EXPECT is used here because googletest allows ASSERT only in functions that return void.
    EXPECT_FALSE(tab.Inicia_Leitura(setup, in, 45000.0).has_value());
    const TNorma norma = setup.norma();
    std::vector<int> marks;
    EXPECT_EQ(vm.GeraSeno(norma, nrCanal, 8, false, marks, tab.Adquirido.Sinal), VirtualMachine::Result::Done);
    // One block is enough for a final spectrum only because the caller sets averages to 1.
    EXPECT_EQ(tab.GeraGraficoSimulado().status, TabSignals::BlockStatus::Final);
    return tab.Dados.AmpF;
}

// Searches from the given line onwards but returns the index counted from the start of the
// spectrum. The start must lie inside the spectrum.
int largestLine(const std::vector<float> &spec, int from)
{
    return int(std::max_element(spec.begin() + from, spec.end()) - spec.begin());
}

} // namespace

// With a single fault at full level, the highest line must be the one of that fault, so its
// position shows the frequency that was generated.
TEST(VirtualMachine, SpectrumPeaksSitAtTheOrdersOfTheSetSpeed)
{
    struct Case { const char *name; int fault; int point; double order; double fixedHz; int rpm; };
    // An order counts multiples of the shaft speed: at 1800 rpm the shaft turns at 30 Hz, so 1x
    // lies at 30 Hz and 1/3x at 10 Hz. At 1500 rpm, 2x lies at 50 Hz.
    const Case cases[] = {
        {"unbalance 1x", VirtualMachine::DesbalMLO, 1, 1.0, 0, 1800},
        {"looseness 1/3x", VirtualMachine::Folga, 2, 1.0 / 3.0, 0, 1800},
        {"misalignment 2x", VirtualMachine::Alinhamento, 4, 2.0, 0, 1500},
        {"first stage mesh 12x", VirtualMachine::Red1Est, 3, VirtualMachine::kStage1Order, 0, 1800},
        {"second stage mesh 7.68x", VirtualMachine::Red2Est, 6, VirtualMachine::kStage2Order, 0, 2400},
        {"bearing 2 x 3.585x", VirtualMachine::RolSKF, 5, 2 * VirtualMachine::kBearingOrder, 0, 1200},
        {"electrical 120 Hz at any speed", VirtualMachine::DefEletrico, 0, 0, 120.0, 900},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VirtualMachine vm = quietMachine({{c.fault, 100}});
        vm.rpm = c.rpm;
        // The first entry is the sensor of channel 1, the channel that the spectrum is taken from.
        vm.sensorPoint = {c.point, 0};
        TabSetup setup;
        setup.modeIndex = TabSetup::Acceleration;
        setup.indexFreq = 4;    // 1 kHz
        setup.indexPontos = 1;  // 4k lines
        setup.averages = 1;
        const std::vector<float> spec = spectrumOf(vm, 1, setup);
        // The electrical fault stays at 120 Hz whatever the speed, so a fixed frequency takes
        // precedence over the order.
        const double hz = c.fixedHz > 0 ? c.fixedHz : c.order * c.rpm / 60.0;
        const double expectedLine = hz / setup.finalStepHz();
        const int firstLine = int(2.0 / setup.finalStepHz()) + 2;   // above the high-pass
        // The expected position is a fraction of a line in general, so the peak may sit on either
        // neighbour.
        EXPECT_NEAR(largestLine(spec, firstLine), expectedLine, 1.0);
    }
}

TEST(VirtualMachine, OneMarkPerRevolution)
{
    struct Case { int rpm; int indexFreq; int points; };
    const Case cases[] = {{1780, 4, 8192}, {600, 2, 2048}, {9000, 7, 16384}, {10000, 4, 2048}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rpm);
        VirtualMachine vm;
        vm.rpm = c.rpm;
        std::vector<float> signal(std::size_t(c.points));
        // The old entry 123 must be gone after the call; if marks were only appended, the count
        // and the first distance would be off.
        std::vector<int> marks{123};
        vm.GeraSeno(normaFor(1, c.indexFreq, 0), 1, 1, true, marks, signal);
        // Samples in one revolution: 60000 / rpm is its length in milliseconds, about 33.7 at 1780
        // rpm, which is then divided by the sampling interval.
        const double perRev = 60000.0 / (c.rpm * double(SamplingIntervals[std::size_t(c.indexFreq)]));
        const double revolutions = c.points / perRev;
        // A block seldom holds a whole number of revolutions, so the count may differ by one. The
        // distances below may also differ by one, as marks are whole sample indexes.
        EXPECT_NEAR(double(marks.size()), revolutions, 1.0);
        for (std::size_t i = 1; i < marks.size(); ++i)
            EXPECT_NEAR(marks[i] - marks[i - 1], perRev, 1.0);
        // without the flag the list is emptied, not left with old marks
        vm.GeraSeno(normaFor(1, c.indexFreq, 0), 1, 1, false, marks, signal);
        EXPECT_TRUE(marks.empty());
    }
}

TEST(VirtualMachine, StoppedMachineGivesZerosWithoutMarks)
{
    for (int mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(mode);
        VirtualMachine vm;
        vm.rpm = 0;
        // The 9s and the mark 5 are leftovers that the call has to clear. A stopped machine must
        // still write its zeros and not return early with the old data.
        std::vector<float> signal(4096, 9.0f);
        std::vector<int> marks{5};
        EXPECT_EQ(vm.GeraSeno(normaFor(mode, 3, 1), 1, 32, true, marks, signal), VirtualMachine::Result::Done);
        EXPECT_TRUE(std::all_of(signal.begin(), signal.end(), [](float v) { return v == 0.0f; }));
        EXPECT_TRUE(marks.empty());
        EXPECT_EQ(vm.MaxSimula, 0.0f);
    }
}

TEST(VirtualMachine, SignalIsFiniteAndScalesWithGainAndSpeed)
{
    VirtualMachine vm = quietMachine({{VirtualMachine::DesbalMLO, 50}});
    std::vector<float> a(2048), b(2048);
    std::vector<int> marks;
    vm.rpm = 1000;
    vm.GeraSeno(normaFor(2, 4, 0), 1, 1, false, marks, a);
    // Saved now because the next call overwrites MaxSimula. Only the gain goes from 1 to 4, so the
    // peak has to grow by the same factor.
    const float max1 = vm.MaxSimula;
    vm.GeraSeno(normaFor(2, 4, 0), 1, 4, false, marks, b);
    EXPECT_NEAR(vm.MaxSimula, 4 * max1, 1e-4 * max1);
    // MaxSimula is the largest signed sample, not the largest absolute value.
    EXPECT_EQ(vm.MaxSimula, *std::max_element(b.begin(), b.end()));
    vm.rpm = 1;   // a crawling machine: very long revolutions, still finite
    vm.GeraSeno(normaFor(1, 9, 5), 1, 32, true, marks, b);
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](float v) { return std::isfinite(v); }));
}

TEST(VirtualMachine, ChannelsWithoutASensorUseTheHomeWeights)
{
    VirtualMachine vm;
    // Gives each fault a level of its own, from 10 up to 80, so a mixed-up index shows. All of
    // them stay below the upper limit of 100.
    for (int f = 0; f < VirtualMachine::FaultCount; ++f)
        vm.setLevel(f, 10 + 7 * f);
    vm.sensorPoint = {3, 6};
    VirtualMachine home = vm;
    home.sensorPoint = {0, 0};
    const TDefeito ref = home.amplitudes(1);
    // The two sensors serve channels 1 and 2. These numbers lie below, just above and far above
    // that range, and all must fall back to point 0.
    for (int ch : {0, 3, 8, 255}) {
        SCOPED_TRACE(ch);
        const TDefeito a = vm.amplitudes(ch);
        EXPECT_EQ(a.MotorLO, ref.MotorLO);
        EXPECT_EQ(a.Estagio2, ref.Estagio2);
        // At the home point, looseness counts one fifth, the electrical fault one tenth and the
        // coupling its full level.
        EXPECT_EQ(a.Folga, float(vm.Niveis[VirtualMachine::Folga]) / 5);
        EXPECT_EQ(a.Eletrico, float(vm.Niveis[VirtualMachine::DefEletrico]) / 10);
        EXPECT_EQ(a.Acoplamento, float(vm.Niveis[VirtualMachine::Alinhamento]));
    }
    // sensor n measures channel n
    EXPECT_EQ(vm.amplitudes(1).Acoplamento, 4.0f * float(vm.Niveis[VirtualMachine::Alinhamento]));
    EXPECT_EQ(vm.amplitudes(2).Estagio2, 8.0f * float(vm.Niveis[VirtualMachine::Red2Est]));
}

// Pins the table of weights for points 1 to 7. All levels are 40, so an expected value divided by
// 40 is the weight: at point 1, 200 means 5, 20 means one half and 5 means one eighth.
TEST(VirtualMachine, PointWeights)
{
    VirtualMachine vm;
    vm.Niveis.fill(40);
    struct Row { int point; float lo, la, apoio, bomba, rol, e1, e2; };
    const Row rows[] = {
        {1, 200, 40, 320, 5, 20, 160, 80},
        {2, 200, 120, 20, 4, 8, 40, 40},
        {3, 120, 200, 40, 8, 80, 160, 80},
        {4, 20, 40, 40, 8, 80, 40, 40},
        {5, 40, 200, 320, 8, 80, 160, 80},
        {6, 20, 80, 8, 20, 8, 80, 320},
        {7, 10, 5, 4, 40, 4, 40, 40},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.point);
        vm.sensorPoint = {r.point, 0};
        const TDefeito a = vm.amplitudes(1);
        EXPECT_FLOAT_EQ(a.MotorLO, r.lo);
        EXPECT_FLOAT_EQ(a.MotorLA, r.la);
        EXPECT_FLOAT_EQ(a.Apoio, r.apoio);
        EXPECT_FLOAT_EQ(a.Bomba, r.bomba);
        EXPECT_FLOAT_EQ(a.RolMotor, r.rol);
        EXPECT_FLOAT_EQ(a.Estagio1, r.e1);
        EXPECT_FLOAT_EQ(a.Estagio2, r.e2);
        // The global level is not weighted, so it is the same at every point in the table.
        EXPECT_FLOAT_EQ(a.Global, 40);
    }
}

TEST(VirtualMachine, EnvelopeBlockIsNeverNegative)
{
    VirtualMachine vm;
    vm.setLevel(VirtualMachine::RolSKF, 100);
    vm.sensorPoint = {4, 0};
    std::vector<float> s(8192);
    std::vector<int> marks;
    vm.GeraSeno(normaFor(0, 4, 3), 1, 8, false, marks, s);
    EXPECT_GT(vm.MaxSimula, 0.0f);
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v >= 0.0f && std::isfinite(v); }));
    // A block of zeros would satisfy the check for negative values, so some samples must be above
    // zero.
    EXPECT_GT(std::count_if(s.begin(), s.end(), [](float v) { return v > 0.0f; }), 0);
}

// A blow replaces the rest of the block with a ringing; where the ringing's denominator
// crosses zero inside the block (2 kHz with 4096 samples) no spike appears: no sample
// exceeds 10 over the denominator at the blow's start.
TEST(VirtualMachine, HammerBlowRingsWithoutSpikes)
{
    struct Case { int indexFreq; int points; };
    for (const Case c : {Case{5, 4096}, Case{4, 4096}, Case{3, 2048}, Case{7, 32768}}) {
        SCOPED_TRACE(c.indexFreq);
        VirtualMachine vm;
        vm.hammerVisible = true;
        int steps = 0;
        // Strikes from inside the block at step 3, which is the only moment when the blow can fall
        // at a known sample.
        vm.pacer = [&](int i, int) {
            ++steps;
            if (i == 3)
                vm.strikeHammer();
        };
        std::vector<float> s(std::size_t(c.points));
        std::vector<int> marks;
        ASSERT_EQ(vm.GeraSeno(normaFor(1, c.indexFreq, 1), 1, 8, false, marks, s), VirtualMachine::Result::Done);
        // More than four steps prove that the pacer ran past the blow; without it the hammer would
        // not have been struck at all.
        ASSERT_GT(steps, 4);
        // The ringing has to begin exactly at the sample of the blow: indexes 0 to 2 are zero and
        // index 3 is not.
        EXPECT_TRUE(std::all_of(s.begin(), s.begin() + 3, [](float v) { return v == 0.0f; }));
        EXPECT_NE(s[3], 0.0f);
        const double dt = SamplingIntervals[std::size_t(c.indexFreq)];
        // The limit is computed from the interval and the block length, so each case gets its own.
        // The factor 1.0001 below leaves room for the rounding of float samples.
        const double bound = 1.0 / std::fabs(std::sin(2.0 * M_PI * 20.0 / (dt * (c.points - 1)) / 8.0));
        for (std::size_t j = 3; j < s.size(); ++j)
            ASSERT_TRUE(std::isfinite(s[j]) && std::fabs(s[j]) <= bound * 1.0001) << j << " " << s[j];
        // Only a lower limit for MaxSimula is required here, unlike in the gain test, where it
        // equals the largest sample.
        EXPECT_GE(vm.MaxSimula, *std::max_element(s.begin(), s.end()));
    }
}

TEST(VirtualMachine, HammerHasNoEffectInEnvelopeModeOrWhenHidden)
{
    for (bool visible : {false, true}) {
        // Each pass leaves a single reason for the blow to be ignored: a hidden hammer in mode 1,
        // then a visible one in envelope mode 0.
        const int mode = visible ? 0 : 1;
        VirtualMachine a, b;
        a.setSeed(3);
        b.setSeed(3);
        a.hammerVisible = b.hammerVisible = visible;
        a.pacer = [&](int i, int) { if (i == 2) a.strikeHammer(); };
        // The empty pacer keeps both machines on the paced path. With equal seeds the strike is
        // then the only difference, and the signals must match exactly.
        b.pacer = [](int, int) {};
        std::vector<float> sa(2048), sb(2048);
        std::vector<int> m;
        a.GeraSeno(normaFor(mode, 4, 0), 1, 8, false, m, sa);
        b.GeraSeno(normaFor(mode, 4, 0), 1, 8, false, m, sb);
        EXPECT_EQ(sa, sb);
    }
}

TEST(VirtualMachine, SecondCallWhileRunningIsRefusedAndStopEndsThePacing)
{
    VirtualMachine vm;
    std::vector<float> outer(2048), inner(2048, 5.0f);
    std::vector<int> marks, innerMarks{42};
    VirtualMachine::Result nested = VirtualMachine::Result::Done;
    // The pacer runs while GeraSeno is still working, so calling it from here is a true re-entry.
    // The 5s and the mark 42 must survive, which shows that a refused call does not touch its
    // outputs.
    vm.pacer = [&](int i, int) {
        if (i == 1)
            nested = vm.GeraSeno(normaFor(1, 4, 0), 2, 8, true, innerMarks, inner);
    };
    EXPECT_EQ(vm.GeraSeno(normaFor(1, 4, 0), 1, 8, true, marks, outer), VirtualMachine::Result::Done);
    EXPECT_EQ(nested, VirtualMachine::Result::Busy);
    EXPECT_TRUE(std::all_of(inner.begin(), inner.end(), [](float v) { return v == 5.0f; }));
    EXPECT_EQ(innerMarks, std::vector<int>{42});
    EXPECT_FALSE(vm.running());

    bool stop = false;
    int steps = 0;
    // The machine keeps the address of the flag, so a change made inside the pacer is seen during
    // the running block.
    vm.stop = &stop;
    vm.pacer = [&](int i, int) { ++steps; if (i == 5) stop = true; };
    EXPECT_EQ(vm.GeraSeno(normaFor(1, 4, 0), 1, 8, true, marks, outer), VirtualMachine::Result::Stopped);
    // Steps count from 1, and the flag set in step 5 takes effect before a sixth call to the
    // pacer.
    EXPECT_EQ(steps, 5);
    EXPECT_FALSE(vm.running());
    // a level check is not paced
    stop = false;
    steps = 0;
    vm.LeNivel = true;
    EXPECT_EQ(vm.GeraSeno(normaFor(1, 4, 0), 1, 8, true, marks, outer), VirtualMachine::Result::Done);
    EXPECT_EQ(steps, 0);
}

TEST(VirtualMachine, LevelFileRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("maquina.Defcfg");
    VirtualMachine a;
    // The levels 0, 9 and so on up to 90 all differ and stay below the limit of 100, so none is
    // changed by clamping.
    for (int f = 0; f < VirtualMachine::FaultCount; ++f)
        a.setLevel(f, f * 9);
    QString error;
    ASSERT_TRUE(a.saveLevels(path, &error)) << error.toStdString();
    QFile f(path);
    // Opened without text mode, so the line ends stay as \r\n and can be compared.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("[Niveis]\r\nValor0=0\r\nValor1=9\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("Valor10=90\r\n"));
    VirtualMachine b;
    ASSERT_TRUE(b.loadLevels(path));
    EXPECT_EQ(a.Niveis, b.Niveis);
}

TEST(VirtualMachine, LevelFileValuesAreClampedAndDefaulted)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("n.Defcfg");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Names match in any letter case and blanks around a value are ignored. 300 becomes 100, -5
    // becomes 0 and "abc" becomes the default 20. 256 must also become 100: narrowed to a byte
    // before clamping, it would turn into 0. "Valor6" stands in another section and must not
    // count.
    f.write("[niveis]\r\nvalor0=300\r\nValor1=-5\r\nValor2=abc\r\nValor3=55\r\nValor4=256\r\nValor5= 7 \r\n"
            "[Outro]\r\nValor6=1\r\n");
    // Closing flushes the text to disk before loadLevels reads it, and lets the same object be
    // opened again for reading later.
    f.close();
    VirtualMachine vm;
    // 99 is neither a default nor a value in the file, so an entry that loading leaves alone would
    // show up.
    vm.Niveis.fill(99);
    ASSERT_TRUE(vm.loadLevels(path));
    const std::array<std::uint8_t, VirtualMachine::FaultCount> expected{100, 0, 20, 55, 100, 7, 20, 20, 20, 20, 20};
    EXPECT_EQ(vm.Niveis, expected);
    // saving keeps the other section
    ASSERT_TRUE(vm.saveLevels(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Outro]\r\nValor6=1"));
}

TEST(VirtualMachine, LevelFileFailuresChangeNothing)
{
    QTemporaryDir dir;
    VirtualMachine vm;
    vm.setLevel(0, 77);
    const auto before = vm.Niveis;
    QString error;
    EXPECT_FALSE(vm.loadLevels(dir.filePath("missing.Defcfg"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(vm.Niveis, before);
    // Cleared so that the message of the failed load cannot pass for one from the save.
    error.clear();
    // Saving must fail here, not create the missing folders.
    EXPECT_FALSE(vm.saveLevels(dir.filePath("no/such/folder/x.Defcfg"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(VirtualMachine, ResetPutsEveryLevelAtTwenty)
{
    VirtualMachine vm;
    // Starts from zero so that the 20s can only come from the reset.
    vm.Niveis.fill(0);
    vm.resetLevels();
    for (auto l : vm.Niveis)
        EXPECT_EQ(l, 20);
    // One label for each fault, so a position in the list can serve as an index into the levels.
    EXPECT_EQ(VirtualMachine::faultItems().size(), VirtualMachine::FaultCount);
    EXPECT_EQ(VirtualMachine::faultItems().first(), QString::fromUtf8("Desbal. MLO"));
}
