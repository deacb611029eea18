// The tab signal engine with physics as the oracle: sines of known amplitude and frequency,
// sent as the collector sends them, give the RMS, peak and crest factor of each mode.

#include "signal/core/SampleLine.h"
#include "signal/core/TabSignals.h"
#include "signal/core/fft/FftCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr float kSensi = 100.0f;
constexpr int kGain = 2;                  // gain 4
constexpr double kCountsPerUnit = 4 * 100.0 / 2;   // G x Sensi / 2

struct Tone { double freq, amp; };

// 80 whole cycles in a block of 2048 samples at 0.4 ms.
constexpr double kCycles80 = 80.0 / (2048 * 0.4e-3);

TabSetup setupOf(int mode, int averages = 2)
{
    TabSetup s;
    s.modeIndex = mode;
    s.indexFreq = 4;     // 1 kHz, Taqu 0.4 ms
    s.indexPontos = 1;   // NP 2048
    s.averages = averages;
    s.highPassHz = 2.0f;
    return s;
}

ReadingInputs inputsFor(bool accelerometer)
{
    ReadingInputs in;
    in.sensi = kSensi;
    in.gainIndex = kGain;
    in.accelerometer = accelerometer;
    return in;
}

// Counts of a block: tones in the sensor's unit plus an offset, rounded as the collector does.
std::vector<int> blockCounts(const TabSetup &s, const std::vector<Tone> &tones, double offsetCounts = 50.0)
{
    std::vector<int> c(std::size_t(s.np()));
    const double dt = s.taqu() / 1000.0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        double v = 0;
        for (const Tone &t : tones)
            v += t.amp * std::sin(2 * kPi * t.freq * double(i) * dt + 0.3);
        c[i] = int(std::lround(v * kCountsPerUnit + offsetCounts));
    }
    return c;
}

QByteArray lineOf(const std::vector<int> &counts, const std::vector<int> &marks = {})
{
    return SampleLine::encode(counts, marks);
}

// Runs a whole acquisition of identical blocks; the last result.
TabSignals::BlockResult acquire(TabSignals &t, const TabSetup &s, bool accel, const QByteArray &line)
{
    EXPECT_FALSE(t.Inicia_Leitura(s, inputsFor(accel), 45000.5).has_value());
    TabSignals::BlockResult r;
    for (int a = 0; a < s.averages; ++a)
        r = t.GeraGrafico(line);
    return r;
}

// A 97.3 Hz sine of 1.5 sensor units in every mode: RMS, peak (maximum peak or
// peak-to-peak by mode) and crest factor as the physics says.
TEST(TabSignals, SineInEveryModeGivesItsOverallValues)
{
    const double amp = 1.5, f = 97.3;
    const double accel = amp * 9.82;                    // m/s2 from g
    const double vel = accel / (2 * kPi * f) * 1000.0;   // mm/s
    // The velocity waveform is integrated block by block in the frequency domain without a
    // window; the leakage of the block edges, amplified by 1/f, lifts its peak by up to about
    // 13 % (its RMS stays within 1 %). The range below keeps that bias bounded.
    struct Case { int mode; bool accel; double peakAmp; bool peakToPeak; double peakLow, peakHigh; double freq; };
    const Case cases[] = {
        {TabSetup::Envelope, true, amp, true, 0.985, 1.015, f},
        {TabSetup::Acceleration, true, accel, false, 0.985, 1.015, f},
        {TabSetup::Velocity, true, vel, false, 0.985, 1.13, f},
        {TabSetup::OwnUnit, false, amp, true, 0.985, 1.015, f},
        {TabSetup::Acceleration, true, accel, false, 0.985, 1.015, 730.0},   // above half the maximum frequency
    };
    for (const Case &c : cases) {
        const TabSetup s = setupOf(c.mode);
        TabSignals t;
        const auto r = acquire(t, s, c.accel, lineOf(blockCounts(s, {{c.freq, amp}})));
        ASSERT_EQ(r.status, TabSignals::BlockStatus::Final) << "mode " << c.mode;
        EXPECT_EQ(r.statusText, QString::fromUtf8("Médias:2/2"));
        const double rms = c.peakAmp / std::sqrt(2.0);
        const double peak = c.peakToPeak ? 2 * c.peakAmp : c.peakAmp;
        EXPECT_NEAR(t.Dados.Bandas[0], rms, 0.01 * rms) << "mode " << c.mode;
        EXPECT_GE(t.Dados.Bandas[1], c.peakLow * peak) << "mode " << c.mode;
        EXPECT_LE(t.Dados.Bandas[1], c.peakHigh * peak) << "mode " << c.mode;
        EXPECT_NEAR(t.Dados.Bandas[2], t.Dados.Bandas[1] / t.Dados.Bandas[0], 1e-5) << "mode " << c.mode;
        EXPECT_EQ(t.Dados.AmpF.size(), std::size_t(2 * s.np()));
        EXPECT_FLOAT_EQ(t.StepHz, s.finalStepHz());
        // the largest line sits on the tone and holds its RMS
        const auto top = std::max_element(t.Dados.AmpF.begin(), t.Dados.AmpF.end());
        EXPECT_NEAR(double(top - t.Dados.AmpF.begin()) * t.StepHz, c.freq, 2 * t.StepHz);
        EXPECT_NEAR(t.Dados.MaxAmpF, rms, 0.02 * rms);
    }
}

// Acceleration integrates to velocity in mm/s, at any frequency of the band.
TEST(TabSignals, AccelerationIntegratesToVelocity)
{
    for (double f : {23.1, 97.3, kCycles80, 301.7}) {
        const double amp = 1.5;
        const double rms = amp * 9.82 / (2 * kPi * f) * 1000.0 / std::sqrt(2.0);
        const TabSetup s = setupOf(TabSetup::Acceleration);
        TabSignals t;
        acquire(t, s, true, lineOf(blockCounts(s, {{f, amp}})));
        EXPECT_NEAR(t.SinalIntegrado.RMS, rms, 0.03 * rms) << f << " Hz";
        EXPECT_NEAR(TabSignals::overallValues({}, t.SinalIntegrado.AmpF, 0, TabSetup::Velocity).rms, rms, 0.01 * rms)
            << f << " Hz";
        EXPECT_NEAR(t.SinalIntegrado.MaxAmpF, rms, 0.02 * rms) << f << " Hz";
        // the view's peak, like the stored one, skips the block's ends; it carries the bias of
        // the frequency-domain integration described above
        const OverallValues view = TabSignals::overallValues(t.SinalIntegrado.Sinal, t.SinalIntegrado.AmpF,
                                                             t.LimiteSinal, TabSetup::Velocity);
        EXPECT_GE(view.peak, 0.985 * rms * std::sqrt(2.0)) << f << " Hz";
        EXPECT_LE(view.peak, 1.13 * rms * std::sqrt(2.0)) << f << " Hz";
    }
}

TEST(TabSignals, ShortOrDamagedBlocksAreReportedAndNotAveraged)
{
    const TabSetup s = setupOf(TabSetup::Acceleration);
    const std::vector<int> counts = blockCounts(s, {{97.3, 1.5}});
    const QByteArray good = lineOf(counts);
    TabSignals t;
    ASSERT_FALSE(t.Inicia_Leitura(s, inputsFor(true), 45000.5).has_value());

    const auto shortBlock = t.GeraGrafico(good.left(good.size() / 2));
    EXPECT_EQ(shortBlock.status, TabSignals::BlockStatus::Incomplete);
    EXPECT_EQ(shortBlock.decoded, s.np() / 2);
    EXPECT_EQ(t.Adquirido.Sinal.back(), 0.0f);   // the tail is zeroed, never an old block's
    EXPECT_EQ(t.ContaMedia, 1);

    QByteArray damaged = good;
    damaged[100] = '\r';
    EXPECT_EQ(t.GeraGrafico(damaged).status, TabSignals::BlockStatus::Damaged);
    EXPECT_EQ(t.ContaMedia, 1);

    EXPECT_EQ(t.GeraGrafico(good).status, TabSignals::BlockStatus::Intermediate);
    EXPECT_EQ(t.GeraGrafico(good).status, TabSignals::BlockStatus::Final);
    EXPECT_NEAR(t.Dados.Bandas[0], 1.5 * 9.82 / std::sqrt(2.0), 0.1);
    EXPECT_EQ(t.GeraGrafico(good).status, TabSignals::BlockStatus::NotStarted);   // the reading is over
}

TEST(TabSignals, RefusesReadingsItCannotConvertOrMeasure)
{
    struct Case { float sensi; int gain; int freq; bool mede20k; };
    const Case cases[] = {
        {0.0f, 2, 4, true},
        {std::numeric_limits<float>::quiet_NaN(), 2, 4, true},
        {100.0f, 6, 4, true},
        {100.0f, -1, 4, true},
        {100.0f, 2, 8, false},   // 20 kHz on a collector that cannot measure it
    };
    for (const Case &c : cases) {
        TabSetup s = setupOf(TabSetup::Velocity);
        s.indexFreq = c.freq;
        ReadingInputs in = inputsFor(true);
        in.sensi = c.sensi;
        in.gainIndex = c.gain;
        in.mede20kHz = c.mede20k;
        TabSignals t;
        const auto refusal = t.Inicia_Leitura(s, in, 45000.5);
        ASSERT_TRUE(refusal.has_value()) << c.sensi << " " << c.gain;
        EXPECT_FALSE(refusal->isEmpty());
        EXPECT_EQ(t.GeraGrafico(lineOf(std::vector<int>(std::size_t(s.np()), 100))).status,
                  TabSignals::BlockStatus::NotStarted);
    }
}

// The stored values follow the tab's mode and its band exclusion setting, never the views.
TEST(TabSignals, StoredValuesComeFromTheModeAndTheExclusionSetting)
{
    const TabSetup s = setupOf(TabSetup::Acceleration);
    const QByteArray line = lineOf(blockCounts(s, {{50.0, 1.0}, {200.0, 0.5}}));
    const double both = std::sqrt(1.0 + 0.25) * 9.82 / std::sqrt(2.0);
    const double low = 1.0 * 9.82 / std::sqrt(2.0);

    TabSignals t;
    acquire(t, s, true, line);
    EXPECT_NEAR(t.Dados.Bandas[0], both, 0.01 * both);
    const auto stored = t.Dados.Bandas;
    t.FiltraBanda(150, 260, false);     // band-pass view around 50 Hz (0.244 Hz lines)
    EXPECT_NEAR(t.SinalFiltro.RMS, low, 0.03 * low);
    t.FiltraBanda(150, 260, true);      // the integrated one
    EXPECT_EQ(t.Dados.Bandas, stored);

    TAlarme alarme;
    alarme.ExclAtivo[5] = true;
    alarme.ExclInf[5] = 780;            // 190 .. 210 Hz
    alarme.ExclSup[5] = 860;
    alarme.ExclAtivo[6] = true;
    alarme.ExclInf[6] = 900000;         // beyond the spectrum: ignored safely
    alarme.ExclSup[6] = 900010;
    TabSignals e;
    e.setExclusion(true, alarme);
    acquire(e, s, true, line);
    EXPECT_NEAR(e.Dados.Bandas[0], low, 0.015 * low);
    EXPECT_NEAR(e.Dados.Bandas[1], 9.82, 0.03 * 9.82);
    EXPECT_NEAR(e.SinalExclBandas.RMS, e.Dados.Bandas[0], 1e-4);
}

TEST(TabSignals, ZeroSignalGivesZeroValuesNotStaleOnes)
{
    const TabSetup s = setupOf(TabSetup::Velocity, 1);
    TabSignals t;
    acquire(t, s, true, lineOf(blockCounts(s, {{97.3, 1.5}})));
    ASSERT_GT(t.Dados.Bandas[2], 1.0f);
    acquire(t, s, true, lineOf(std::vector<int>(std::size_t(s.np()), 0)));
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(t.Dados.Bandas[std::size_t(b)], 0.0f) << b;
    EXPECT_EQ(t.Dados.MaxAmpF, 0.0f);
}

// The simulator fills the samples itself; the decoded path gives the same reading.
TEST(TabSignals, SimulatorPathSkipsDecoding)
{
    const TabSetup s = setupOf(TabSetup::Acceleration);
    const std::vector<int> counts = blockCounts(s, {{97.3, 1.5}});
    const std::vector<int> marks{10, 626, 1242};
    TabSignals decoded, simulated;
    acquire(decoded, s, true, lineOf(counts, marks));
    EXPECT_EQ(decoded.Tabela_K0, marks);

    ASSERT_FALSE(simulated.Inicia_Leitura(s, inputsFor(true), 45000.5).has_value());
    for (int a = 0; a < s.averages; ++a) {
        std::copy(counts.begin(), counts.end(), simulated.Adquirido.Sinal.begin());
        simulated.Tabela_K0 = marks;
        simulated.GeraGraficoSimulado();
    }
    for (int b = 0; b < 3; ++b)
        EXPECT_NEAR(simulated.Dados.Bandas[std::size_t(b)], decoded.Dados.Bandas[std::size_t(b)], 1e-4);
    EXPECT_EQ(simulated.Tabela_K0, marks);
}

// A reopened reading rebuilds its integrated signal from the waveform as the live path does.
TEST(TabSignals, ReopenedReadingIntegratesLikeTheLiveOne)
{
    for (int mode : {TabSetup::Acceleration}) {
        const TabSetup s = setupOf(mode);
        TabSignals live;
        acquire(live, s, true, lineOf(blockCounts(s, {{kCycles80, 1.5}, {31.0, 0.7}})));
        TabSignals reopened;
        reopened.loadReading(s, live.Dados.Sinal, live.Tabela_K0);
        EXPECT_NEAR(reopened.SinalIntegrado.RMS, live.SinalIntegrado.RMS, 0.02 * live.SinalIntegrado.RMS)
            << "mode " << mode;
        EXPECT_NEAR(TabSignals::overallValues({}, reopened.Dados.AmpF, 0, mode).rms, live.Dados.Bandas[0],
                    0.01 * live.Dados.Bandas[0]);
        EXPECT_FLOAT_EQ(reopened.StepHz, s.finalStepHz());
    }
}

TEST(TabSignals, DegreesPerSampleFromTheMarks)
{
    struct Case { std::vector<int> marks; float degrees; };
    const Case cases[] = {
        {{5, 105, 205, 305, 405}, 3.6f},
        {{5, 5, 5, 5, 5}, 0.0f},          // repeated marks: no division by zero
        {{0, 100, 200}, 0.0f},            // too few marks
        {{0, 1000, 2000, 2047, 2047}, 0.36f},   // marks at the block's last sample do not count
    };
    const TabSetup s = setupOf(TabSetup::Acceleration, 1);
    for (const Case &c : cases) {
        TabSignals t;
        acquire(t, s, true, lineOf(blockCounts(s, {{97.3, 1.5}}), c.marks));
        EXPECT_EQ(t.Tabela_K0, c.marks);
        EXPECT_NEAR(t.Fase_por_Ponto, c.degrees, 1e-4);
    }
}

TEST(TabSignals, RemoveDcDividesByTheSamplesSummed)
{
    std::vector<float> x(11, 0.0f);
    for (int i = 2; i <= 8; ++i)
        x[std::size_t(i)] = 7.0f;   // 7 samples of 7 in 2 .. 8
    TabSignals::Remove_DC(x, 2);
    EXPECT_FLOAT_EQ(x[5], 0.0f);
    EXPECT_FLOAT_EQ(x[0], -7.0f);
    std::vector<float> tiny{3.0f, 5.0f};
    TabSignals::Remove_DC(tiny, 2);   // nothing to sum: unchanged
    EXPECT_EQ(tiny, (std::vector<float>{3.0f, 5.0f}));
}

} // namespace

// Every sampling interval and line count of the tab's tables gives a grid of a whole number of
// points, the block spectrum's and the final one's, once the stored single-precision interval and
// spacing are taken for the values they round; so the frame's transforms take the real-FFT path.
TEST(TabSignals, FrameGridsAreWholeDftGrids)
{
    for (int freq = 0; freq < SamplingIntervalCount; ++freq) {
        for (int lines = 0; lines < 6; ++lines) {
            TabSetup setup;
            setup.indexFreq = freq;
            setup.indexPontos = lines;
            const double dt = TabSignals::exactInterval(setup.taqu());
            EXPECT_NEAR(1.0 / (2.5 * dt), setup.maxFrequencyHz(), 1e-9 * setup.maxFrequencyHz()) << freq;
            const std::int64_t n = setup.np();
            const double block = TabSignals::exactSpacing(setup.stepHz(), dt);
            const double final = TabSignals::exactSpacing(setup.finalStepHz(), dt);
            EXPECT_EQ(FftCore::realGridLength(-block * dt, n, n), n * 5 / 2) << freq << " " << lines;
            EXPECT_EQ(FftCore::realGridLength(-final * dt, n, 2 * n), n * 5) << freq << " " << lines;
        }
    }
    // Values that round no such grid are used as they stand.
    EXPECT_EQ(TabSignals::exactInterval(0.37f), double(0.37f) / 1000.0);
    EXPECT_EQ(TabSignals::exactInterval(0.0f), 0.0);
    EXPECT_EQ(TabSignals::exactSpacing(0.0307f, 0.0004), double(0.0307f));
}
