// Automatic bands: definition over every set-up, the one summing rule, levels, state,
// adjustments, loading repairs and rescaling.
#include "signal/core/bands/AutoBands.h"

#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

float rmsOver(const std::vector<float> &amp, int from, int toExcl)
{
    double s = 0;
    for (int k = from; k < toExcl; ++k)
        s += double(amp[std::size_t(k)]) * amp[std::size_t(k)];
    return float(0.366 * std::sqrt(s));
}

void expectWellFormed(const AutoBands::Set &set, int lowest, int last, const std::string &what)
{
    ASSERT_GE(set.count, 1) << what;
    ASSERT_EQ(set.ala.size(), std::size_t(set.count) + 1) << what;
    ASSERT_EQ(set.val.size(), std::size_t(set.count)) << what;
    EXPECT_EQ(set.ala.front().Freq, lowest) << what;
    EXPECT_EQ(set.ala.back().Freq, last) << what;
    for (std::size_t i = 1; i < set.ala.size(); ++i)
        ASSERT_GT(set.ala[i].Freq, set.ala[i - 1].Freq) << what << " edge " << i;
}

} // namespace

TEST(AutoBands, DefinitionEndsOnEverySetUp)
{
    // Every maximum frequency (sampling-interval table) with every line count, the default
    // parameters and the ones that used to loop for ever (first edge below one line, small growth).
    const double intervalsMs[] = {8, 4, 2, 0.8, 0.4, 0.2, 0.08, 0.04, 0.02};
    const AutoBands::Params params[] = {
        {},                                   // defaults: high-pass 0, first edge 10 Hz, 23 %
        {2.0, 10.0, 23, 60, 0.1f},
        {0.0, 0.0, 5, 60, 0.1f},
        {0.0, 0.5, 5, 60, 0.1f},
        {10.0, 10.0, 100, 60, 0.1f},          // first edge at the high-pass frequency
        {50.0, 10.0, 23, 60, 0.1f},           // first edge below the high-pass frequency
        {5.0, 1e6, 23, 60, 0.1f},             // first edge above the maximum frequency
    };
    for (int np = 0; np < 6; ++np) {
        const std::size_t lines = std::size_t(2) << (np + 10);    // 2 NP lines
        std::vector<float> amp(lines, 0.01f);
        for (double ms : intervalsMs) {
            const double fmax = 1000.0 / (2.5 * ms);
            const double step = fmax / double(lines);
            for (const AutoBands::Params &p : params) {
                const AutoBands::Set set = AutoBands::define(amp, step, p);
                const int last = int(lines) - 1;
                const int lowest = std::clamp(int(NumberFormat::round(p.highPassHz / step)), 1, last - 1);
                const std::string what = "lines " + std::to_string(lines) + " fmax " + std::to_string(fmax) +
                                         " first " + std::to_string(p.firstEdgeHz);
                expectWellFormed(set, lowest, last, what);
                EXPECT_LE(set.count, last) << what;
                for (float v : set.val)
                    ASSERT_GT(v, 0.0f) << what;
            }
        }
    }
}

TEST(AutoBands, DefinitionOfTheWorkedExample)
{
    // High-pass 2 Hz, first edge 10 Hz, 23 %, 0..1000 Hz in 16384 lines.
    std::vector<float> amp(16384);
    for (std::size_t k = 0; k < amp.size(); ++k)
        amp[k] = float(1.0 + 0.001 * double(k % 97));
    const double step = 1000.0 / 16384.0;
    const AutoBands::Params p{2.0, 10.0, 23, 60, 0.1f};
    const AutoBands::Set set = AutoBands::define(amp, step, p);

    EXPECT_NEAR(set.ala[0].Freq * step, 2.0, step);
    EXPECT_NEAR(set.ala[1].Freq * step, 10.0, step);
    EXPECT_NEAR(set.ala[2].Freq * step, 12.3, 0.05);
    EXPECT_EQ(set.ala.back().Freq, 16383);

    // One summing rule: [lower, upper), the last band with its upper edge.
    for (int i = 0; i < set.count; ++i) {
        const int to = set.ala[std::size_t(i) + 1].Freq + (i == set.count - 1 ? 1 : 0);
        EXPECT_FLOAT_EQ(set.val[std::size_t(i)], rmsOver(amp, set.ala[std::size_t(i)].Freq, to)) << i;
    }
    AutoBands::Set updated = set;
    AutoBands::updateValues(updated, amp);
    EXPECT_EQ(updated.val, set.val);

    // Levels: value x 1.6, at least the minimum, and level 2 = level 1 x 1.6.
    float maxLevel = 0;
    for (int i = 0; i < set.count; ++i) {
        const TAla_CPB &a = set.ala[std::size_t(i)];
        EXPECT_FLOAT_EQ(a.Ala1, std::max(set.val[std::size_t(i)] * 1.6f, 0.1f));
        EXPECT_FLOAT_EQ(a.Ala2, a.Ala1 * 1.6f);
        maxLevel = std::max(maxLevel, a.Ala2);
    }
    EXPECT_FLOAT_EQ(set.maxLevel, maxLevel);
}

TEST(AutoBands, MinimumLevelFirstEdgeBeyondAndNoSpectrum)
{
    std::vector<float> quiet(2048, 0.0001f);
    const AutoBands::Set low = AutoBands::define(quiet, 1.0, {0.0, 10.0, 23, 60, 0.5f});
    for (int i = 0; i < low.count; ++i) {
        EXPECT_FLOAT_EQ(low.ala[std::size_t(i)].Ala1, 0.5f);
        EXPECT_FLOAT_EQ(low.ala[std::size_t(i)].Ala2, 0.8f);
    }

    std::vector<float> amp(2048, 1.0f);
    const AutoBands::Set one = AutoBands::define(amp, 1.0, {3.0, 5000.0, 23, 60, 0.1f});
    ASSERT_EQ(one.count, 1);
    EXPECT_EQ(one.ala[0].Freq, 3);
    EXPECT_EQ(one.ala[1].Freq, 2047);
    EXPECT_FLOAT_EQ(one.val[0], rmsOver(amp, 3, 2048));

    EXPECT_TRUE(AutoBands::define(amp, 0.0, {}).isEmpty());
    EXPECT_TRUE(AutoBands::define({}, 1.0, {}).isEmpty());

    // A new definition starts its auto-scale maximum afresh.
    std::vector<float> loud(2048, 10.0f);
    const AutoBands::Set big = AutoBands::define(loud, 1.0, {});
    const AutoBands::Set after = AutoBands::define(quiet, 1.0, {});
    EXPECT_LT(after.maxLevel, big.maxLevel);
}

TEST(AutoBands, StateAndAdjustments)
{
    AutoBands::Set set;
    set.count = 3;
    set.ala = {{1.0f, 2.0f, 10}, {1.0f, 2.0f, 20}, {0.0f, 0.0f, 40}, {0.0f, 0.0f, 80}};
    set.val = {0.5f, 1.5f, 2.5f};
    EXPECT_EQ(AutoBands::bandState(set, 0), 0);
    EXPECT_EQ(AutoBands::bandState(set, 1), 1);
    EXPECT_EQ(AutoBands::bandState(set, 2), 2);   // levels of 0: a positive value is above both
    EXPECT_EQ(AutoBands::state(set), 2);
    set.ala[2].Ala1 = 3.0f;
    set.ala[2].Ala2 = 4.0f;
    EXPECT_EQ(AutoBands::state(set), 1);
    set.ala[2].Ala1 = 1.0f;
    set.ala[2].Ala2 = 2.0f;
    EXPECT_EQ(AutoBands::state(set), 2);
    EXPECT_EQ(AutoBands::bandState(set, 7), 0);

    // Up on level 1 until it passes level 2 raises both together.
    AutoBands::Set s = set;
    for (int k = 0; k < 20; ++k)
        AutoBands::adjustUp(s, 0, 2);
    EXPECT_LT(s.ala[0].Ala1, s.ala[0].Ala2 * 1.0001f);
    EXPECT_GT(s.ala[0].Ala2, 2.0f);
    EXPECT_GE(s.maxLevel, s.ala[0].Ala2);

    // Down on level 2 below level 1 lowers level 1 as well.
    s = set;
    for (int k = 0; k < 20; ++k)
        AutoBands::adjustDown(s, 1, 3, 0.0, 1.0);
    EXPECT_LT(s.ala[1].Ala1, 1.0f);

    // Edges: up while below the upper edge; down not below the high-pass line (first band)
    // or the previous band's lower edge.
    s = set;
    for (int k = 0; k < 30; ++k)
        AutoBands::adjustUp(s, 0, 0);
    EXPECT_EQ(s.ala[0].Freq, 20);
    s = set;
    for (int k = 0; k < 30; ++k)
        AutoBands::adjustDown(s, 0, 0, 5.0, 1.0);
    EXPECT_EQ(s.ala[0].Freq, 5);
    for (int k = 0; k < 30; ++k)
        AutoBands::adjustDown(s, 1, 0, 5.0, 1.0);
    EXPECT_EQ(s.ala[1].Freq, 5);

    // OK keeps level 1 below level 2 and level 2 above level 1.
    s = set;
    AutoBands::adjustTo(s, 0, 2, 3.0f);
    EXPECT_EQ(s.ala[0].Ala1, 1.0f);
    AutoBands::adjustTo(s, 0, 2, 1.5f);
    EXPECT_EQ(s.ala[0].Ala1, 1.5f);
    AutoBands::adjustTo(s, 0, 3, 1.0f);
    EXPECT_EQ(s.ala[0].Ala2, 2.0f);
    AutoBands::adjustTo(s, 0, 3, 4.0f);
    EXPECT_EQ(s.ala[0].Ala2, 4.0f);
}

TEST(AutoBands, DamagedSetsAreRepairedAndEdgesRescaled)
{
    struct Case { int count; std::size_t ala, val; int want; };
    const Case cases[] = {
        {3, 4, 3, 3}, {10, 4, 3, 3}, {3, 2, 3, 1}, {3, 4, 1, 1}, {-4, 4, 3, 0}, {2000000000, 0, 0, 0},
    };
    for (const Case &c : cases) {
        AutoBands::Set s;
        s.count = c.count;
        s.ala.assign(c.ala, TAla_CPB{1.0f, 2.0f, -5});
        s.val.assign(c.val, 1.0f);
        AutoBands::normalize(s);
        EXPECT_EQ(s.count, c.want);
        EXPECT_EQ(s.ala.size(), c.want ? std::size_t(c.want) + 1 : 0u);
        EXPECT_EQ(s.val.size(), std::size_t(c.want));
        for (const TAla_CPB &a : s.ala)
            EXPECT_GE(a.Freq, 0);
        std::vector<float> amp(16, 1.0f);
        AutoBands::updateValues(s, amp);   // never reads past the arrays
    }

    AutoBands::Set s;
    s.count = 2;
    s.ala = {{1, 2, 10}, {1, 2, 25}, {0, 0, 101}};
    s.val = {1, 1};
    AutoBands::rescale(s, 2.0);
    EXPECT_EQ(s.ala[1].Freq, 50);
    AutoBands::rescale(s, 0.5);
    EXPECT_EQ(s.ala[1].Freq, 25);
    EXPECT_EQ(s.ala[2].Freq, 101);
    AutoBands::rescale(s, 0.4);      // 2 kHz -> 5 kHz at the same line count
    EXPECT_EQ(s.ala[1].Freq, 10);    // 25 x 0.4
    AutoBands::rescale(s, 2.5);      // and back
    EXPECT_EQ(s.ala[1].Freq, 25);
}

TEST(AutoBands, TableTextsAndStepCurves)
{
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    AutoBands::Set set;
    set.count = 2;
    set.ala = {{1.24f, 2.0f, 20}, {3.0f, 4.8f, 100}, {0.0f, 0.0f, 400}};
    set.val = {0.76f, 2.0f};
    EXPECT_EQ(AutoBands::rowTexts(set, 0, 0.5, false), (QStringList{"10,0 - 50,0", "0,8", "1,2", "2,0"}));
    EXPECT_EQ(AutoBands::rowTexts(set, 1, 0.5, true), (QStringList{"3,0 - 12,0", "2,0", "3,0", "4,8"}));
    EXPECT_TRUE(AutoBands::rowTexts(set, 2, 0.5, false).isEmpty());
    EXPECT_EQ(AutoBands::headerTexts("Hz", "mm/s").at(3), QStringLiteral("Ala 2\nmm/s"));

    const std::vector<QPointF> v = AutoBands::stepCurve(set, AutoBands::Curve::Level2, 0.5);
    const std::vector<QPointF> want{{0, 0}, {0, 2.0}, {50, 2.0}, {50, 4.8f}, {200, 4.8f}};
    ASSERT_EQ(v.size(), want.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_DOUBLE_EQ(v[i].x(), want[i].x());
        EXPECT_FLOAT_EQ(float(v[i].y()), float(want[i].y()));
    }
    EXPECT_TRUE(AutoBands::stepCurve(AutoBands::Set{}, AutoBands::Curve::Values, 1.0).empty());
    NumberFormat::setDecimalSeparator(QChar());
}
