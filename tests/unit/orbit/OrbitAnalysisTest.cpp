#include "balancing/core/OrbitAnalysis.h"

#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

using namespace Orbit;

namespace {

constexpr double kPi = std::numbers::pi;

// A block of the 500 Hz list item (dt 0.8 ms) with 4096 samples: df = 0.1220703125 Hz.
Block block4k() { return Block::of(3, 2); }

std::vector<float> sines(const Block &b, std::initializer_list<std::array<double, 3>> parts)   // {A, f, phase}
{
    std::vector<float> s(std::size_t(b.n));
    for (int i = 0; i < b.n; ++i) {
        double v = 0.0;
        for (const auto &p : parts)
            v += p[0] * std::cos(2 * kPi * p[1] * i * b.dtMs / 1000.0 + p[2]);
        s[std::size_t(i)] = float(v);
    }
    return s;
}

double rmsOf(const std::vector<float> &s, int from, int to)
{
    double q = 0;
    for (int i = from; i < to; ++i)
        q += double(s[std::size_t(i)]) * s[std::size_t(i)];
    return std::sqrt(q / (to - from));
}

} // namespace

TEST(OrbitFilter, OneTimesBandKeepsTheRunningSpeedAndDropsTheThird)
{
    const Block b = block4k();
    EXPECT_NEAR(b.df, 1000.0 / 0.8 / 2.5 / 4096, 1e-6);
    const double f1 = 300 * b.df;   // on a line
    const auto raw = sines(b, {{{1.0, f1, 0.3}}, {{0.8, 3 * f1, 1.0}}});
    const Band band = harmonicBand(1, f1 * 60, b.df, 10, b.n);
    const Filtered f = bandFilter(raw, b, band);
    // Away from the block's ends: the 1x amplitude is kept, the 3x one is gone.
    const int from = b.n / 8, to = b.n - b.n / 8;
    auto component = [&](double freq) {
        double c = 0, s = 0;
        for (int i = from; i < to; ++i) {
            const double a = 2 * kPi * freq * i * b.dtMs / 1000.0;
            c += double(f.sinal[std::size_t(i)]) * std::cos(a);
            s += double(f.sinal[std::size_t(i)]) * std::sin(a);
        }
        return 2.0 * std::hypot(c, s) / (to - from);
    };
    EXPECT_NEAR(component(f1), 1.0, 0.01);
    EXPECT_LT(component(3 * f1), 0.01 * 0.8);
    EXPECT_NEAR(rmsOf(f.sinal, from, to), 1.0 / std::sqrt(2.0), 0.01);
}

TEST(OrbitFilter, HarmonicBandsAndClamping)
{
    // "1n" at 1800 RPM, 1 Hz lines, band 2: P 28, W 4, so lines 29..31 pass.
    const Band one = harmonicBand(1, 1800, 1.0, 2, 1024);
    EXPECT_EQ(one.first, 28);
    EXPECT_EQ(one.width, 4);
    const Band two = harmonicBand(2, 1800, 1.0, 2, 1024);
    EXPECT_EQ(two.first, 58);
    struct Case { int k; double rpm; int b; int n; int first; int width; };
    const Case cases[] = {
        {1, 30, 5, 1024, 0, 10},          // low speed: P would be negative
        {2, 1e6, 5, 1024, 1023, 0},      // above the maximum frequency
        {1, 61200, 10, 1024, 1010, 13},  // P + W would pass N - 1
    };
    for (const Case &c : cases) {
        const Band r = harmonicBand(c.k, c.rpm, 1.0, c.b, c.n);
        EXPECT_EQ(r.first, c.first) << c.rpm;
        EXPECT_EQ(r.width, c.width) << c.rpm;
        EXPECT_LE(r.first + r.width, c.n - 1);
    }
}

TEST(OrbitMarks, ZeroCrossingsOfTheLargerChannelOnePerRevolution)
{
    const Block b = block4k();
    const double f = 20 * b.df * 2.5;
    const auto ch1 = sines(b, {{{0.5, f, -kPi / 2}}});    // sin: starts at 0, rising
    const auto ch2 = sines(b, {{{2.0, f, 0.0}}});
    const std::vector<int> marks = zeroCrossingMarks(ch1, ch2);
    const double period = 1000.0 / f / b.dtMs;   // samples per revolution
    ASSERT_NEAR(double(marks.size()), b.n / period, 1.0);
    // The cosine of channel 2 begins non-negative: index 0 is a mark, then every rising crossing.
    ASSERT_GE(marks.size(), 3u);
    EXPECT_EQ(marks[0], 0);
    EXPECT_NEAR(marks[1], 0.75 * period, 1.0);
    for (std::size_t k = 2; k < marks.size(); ++k)
        EXPECT_NEAR(marks[k] - marks[k - 1], period, 1.0);

    EXPECT_TRUE(zeroCrossingMarks(std::vector<float>(8, -1.0f), std::vector<float>(8, 0.0f)).empty());
    EXPECT_EQ(marksInWindow({1, 5, 9, 12}, {5, 7}), (std::vector<int>{5, 9}));
}

TEST(OrbitValues, KnownSineGivesItsValuesAndPhase)
{
    const Block b = block4k();
    const int period = 128;                      // samples per revolution
    const double f = 1000.0 / (period * b.dtMs);
    std::vector<int> marks;
    for (int m = 64; m < b.n; m += period)
        marks.push_back(m);
    for (double phase : {0.0, 90.0, -45.0}) {
        // Phase is measured from the mark: the sample at mark m0 has angle 0.
        std::vector<float> x(std::size_t(b.n));
        for (int i = 0; i < b.n; ++i)
            x[std::size_t(i)] = float(3.0 * std::cos(2 * kPi * f * (i - 64) * b.dtMs / 1000.0 + phase * kPi / 180));
        const Values v = valuesOf(x, marks);
        EXPECT_NEAR(v.rms, 3.0 / std::sqrt(2.0), 1e-3) << phase;
        EXPECT_NEAR(v.pp, 6.0, 0.01) << phase;
        EXPECT_NEAR(v.fc, 2 * std::sqrt(2.0), 0.01) << phase;
        EXPECT_NEAR(v.fase, phase, 0.1) << phase;
    }
    // A window entirely below zero: PP is the real spread, not the distance to 0.
    std::vector<float> low(std::size_t(b.n));
    for (int i = 0; i < b.n; ++i)
        low[std::size_t(i)] = float(-10.0 + std::cos(2 * kPi * i / period));
    EXPECT_NEAR(valuesOf(low, marks).pp, 2.0, 0.01);
}

TEST(OrbitValues, ThreeMarksOrFewerGiveZeros)
{
    const std::vector<float> x(256, 1.0f);
    for (const std::vector<int> &marks : {std::vector<int>{}, {5}, {5, 50, 100}}) {
        const Values v = valuesOf(x, marks);
        EXPECT_EQ(v.rms, 0.0f);
        EXPECT_EQ(v.pp, 0.0f);
        EXPECT_EQ(v.fc, 0.0f);
        EXPECT_EQ(v.fase, 0.0f);
    }
    // A flat signal over enough marks: RMS 0 gives crest factor 5.
    EXPECT_EQ(valuesOf(std::vector<float>(256, 0.0f), {0, 50, 100, 150}).fc, 5.0f);
}

TEST(OrbitPrincipal, RelativePhaseAndAmplitudeAtTheLine)
{
    const Block b = block4k();
    const int line = 250;
    const double f = line * b.df;
    const Spectrum s1 = spectrumOf(sines(b, {{{2.0, f, 170 * kPi / 180}}}), b);
    const Spectrum s2 = spectrumOf(sines(b, {{{1.0, f, -150 * kPi / 180}}}), b);
    const Relative r = relativeAt(s1, s2, line);
    EXPECT_NEAR(r.faseDeg, -40.0, 0.5);   // 170 - (-150) = 320, wrapped
    EXPECT_NEAR(r.ampDb, 20 * std::log10(2.0), 0.05);
    EXPECT_NEAR(s1.ampF[std::size_t(line)], 2.0 * 0.7071, 0.01);
    const Spectrum silent = spectrumOf(std::vector<float>(std::size_t(b.n), 0.0f), b);
    EXPECT_EQ(relativeAt(s1, silent, line).ampDb, 0.0f);
    EXPECT_NEAR(rpmOfLine(line, b.df), f * 60, 1e-9);
}

TEST(OrbitTransfer, AveragesOverReadingsAndNotOverRedraws)
{
    Transfer t;
    t.reset(4);
    const std::vector<float> a1{0, 0.99f, 0.09f, 1.99f};
    const std::vector<float> a2{0, 9.99f, 0.09f, 0.99f};
    t.addReading(a1, a2);
    const std::vector<float> first = t.result();
    EXPECT_NEAR(first[1], 20.0, 1e-4);
    EXPECT_NEAR(first[2], 0.0, 1e-4);
    // Reading the result again (a redraw) changes nothing.
    EXPECT_EQ(t.result(), first);
    t.addReading(a1, std::vector<float>{0, 0.99f, 0.09f, 0.99f});
    EXPECT_NEAR(t.result()[1], 10.0, 1e-4);
    EXPECT_EQ(t.count(), 2);
}

TEST(OrbitReading, VelocityAndAveraging)
{
    const Block b = block4k();
    const int line = 400;
    const double f = line * b.df;
    const double a = 9.81;   // m/s2 peak
    auto sig = sines(b, {{{a, f, 0.0}}});
    const Spectrum v = velocityOf(sig, b, 2.0f);
    const double vPeak = a / (2 * kPi * f) * 1000.0;   // mm/s
    EXPECT_NEAR(v.ampF[std::size_t(line)], vPeak * 0.7071, vPeak * 0.01);
    EXPECT_NEAR(rmsOf(sig, b.n / 8, b.n - b.n / 8), vPeak / std::sqrt(2.0), vPeak * 0.01);

    SpectrumAverage avg;
    avg.reset(2);
    std::vector<float> r1{1, 4}, r2{3, 8};
    avg.add(r1);
    avg.add(r2);
    EXPECT_EQ(r2, (std::vector<float>{2, 6}));

    std::vector<float> counts{1000.0f, -500.0f};
    toUnits(counts, 4, 100.0, true);   // / (4 x 100 / 2) x 9.82
    EXPECT_NEAR(counts[0], 1000.0 / 200.0 * 9.82, 1e-4);
    EXPECT_NEAR(counts[1], -500.0 / 200.0 * 9.82, 1e-4);
}

TEST(OrbitScale, StepsStayBetweenTwoAndTwentySix)
{
    EXPECT_EQ(scaleUp(2), 2);
    EXPECT_EQ(scaleUp(10), 9);
    EXPECT_EQ(scaleDown(26), 26);
    EXPECT_EQ(scaleDown(0), 1);
    EXPECT_EQ(scaleDown(25), 26);
    const int k = scaleIndexBelow(Escala[10] * 1.01f);
    EXPECT_EQ(k, 11);
}

TEST(OrbitCopies, TextsHoldHeadersAndRowsFromTimeZero)
{
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    const std::vector<float> f1{1, 2, 3}, f2{-1, -2, -3};
    const QStringList time = timeData(f1, f2, 0.5).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(time.size(), 3);
    EXPECT_EQ(time[0], QStringLiteral("0,00\t1,00\t-1,00"));
    EXPECT_EQ(time[2], QStringLiteral("1,00\t3,00\t-3,00"));

    const QStringList orbit = orbitData(QStringLiteral("A"), QStringLiteral("B"), f1, f2, {1, 1})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(orbit, (QStringList{QStringLiteral("A\tB"), QStringLiteral("2,00\t-2,00"), QStringLiteral("3,00\t-3,00")}));

    const QStringList spec = spectrumData(QStringLiteral("kCPM"), QStringLiteral("A"), QStringLiteral("B"), f1, f2, 100.0,
                                          true)
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(spec[0], QStringLiteral("kCPM\tA\tB"));
    EXPECT_EQ(spec[2], QStringLiteral("6,00\t2,00\t-2,00"));   // 100 Hz = 6 kCPM

    const QStringList tr = transferData(QStringLiteral("Hz"), {0, 1.5f}, 2.0, false).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(tr, (QStringList{QStringLiteral("db\tHz"), QStringLiteral("0,00\t0,00"), QStringLiteral("2,00\t1,50")}));
}

// A cursor dragged on a spectrum or time chart names the line or sample the scroll bars take,
// in Hz and in kCPM; a block without a step names 0.
TEST(OrbitCursors, SpectrumAndTimeCursorsNameTheirLineAndSample)
{
    EXPECT_EQ(lineAt(30.4, 1.0, false), 30);
    EXPECT_EQ(lineAt(30.6, 1.0, false), 31);
    EXPECT_EQ(lineAt(1.8, 1.0, true), 30);          // 30 Hz = 1.8 kCPM
    EXPECT_EQ(lineAt(-0.2, 1.0, false), 0);
    EXPECT_EQ(lineAt(12.0, 0.0, false), 0);
    EXPECT_EQ(lineAt(std::nan(""), 1.0, false), 0);
    EXPECT_EQ(sampleAt(8.0, 0.8), 11);               // round(10 + 0.5)
    EXPECT_EQ(sampleAt(7.7, 0.8), 10);
    EXPECT_EQ(sampleAt(5.0, 0.0), 0);
}

TEST(OrbitCursors, ReadoutShowsPointsLegsAndDistance)
{
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    const CursorReadout r = orbitCursors(4.0, -1.0, 1.0, 3.0);
    EXPECT_EQ(r.at1, QStringLiteral("4.00\n-1.00"));
    EXPECT_EQ(r.at2, QStringLiteral("1.00\n3.00"));
    EXPECT_EQ(r.dx, QStringLiteral("3.00"));
    EXPECT_EQ(r.dy, QStringLiteral("4.00"));
    EXPECT_EQ(r.distance, QStringLiteral("5.00"));
    EXPECT_FALSE(r.firstLeft);
    EXPECT_TRUE(orbitCursors(1.0, 0.0, 4.0, 0.0).firstLeft);
}

// "Realoca Notas": a label keeps its place inside the plot area less 10 pixels, is pulled back
// from any side, and a label larger than the area sits at its top left.
TEST(OrbitNotes, RelocationKeepsLabelsTenPixelsInside)
{
    struct Case { NotePlace at; int w, h; NotePlace want; };
    const Case cases[] = {
        {{200, 100}, 40, 20, {200, 100}},   // inside: unchanged
        {{500, 40}, 40, 20, {350, 60}},     // right of the area: pulled to 400 - 10 - 40
        {{-30, 900}, 40, 20, {60, 270}},    // left and below
        {{100, 100}, 500, 400, {60, 60}},   // larger than the area
    };
    for (const Case &c : cases) {
        const NotePlace p = keepInside(c.at, c.w, c.h, 50, 50, 400, 300);
        EXPECT_EQ(p.x, c.want.x) << c.at.x << "," << c.at.y;
        EXPECT_EQ(p.y, c.want.y) << c.at.x << "," << c.at.y;
    }
}
