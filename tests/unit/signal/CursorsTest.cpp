// Cursor arithmetic of the signal frame on small synthetic spectra and waveforms: readouts,
// sidebands, locate, harmonic table, time cursors, phase meter, period lines, the running
// speed line and the principal-frequency list.

#include "signal/core/Cursors.h"
#include "signal/core/SpectrumMarks.h"
#include "common/core/Codecs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Cursors;

namespace {

// 1024 lines with three Gaussian peaks (centre, height) of width 3 lines.
std::vector<float> threePeaks(float c1 = 100.3f, float c2 = 250.0f, float c3 = 400.7f)
{
    std::vector<float> v(1024, 0.0f);
    const float centre[] = {c1, c2, c3};
    const float height[] = {1.0f, 0.5f, 0.25f};
    for (std::size_t i = 0; i < v.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            const float d = (float(i) - centre[k]) / 3.0f;
            v[i] += height[k] * std::exp(-0.5f * d * d);
        }
    return v;
}

}   // namespace

TEST(CursorReadouts, RatiosDifferenceAndLevel)
{
    // both cursors on one line
    const Ratios same = ratios(12.5f, 12.5f);
    EXPECT_FLOAT_EQ(same.fDivFr, 1.0f);
    EXPECT_FLOAT_EQ(same.frDivF, 1.0f);
    EXPECT_EQ(differenceText(12.5f, 12.5f, false), QStringLiteral("F - Fr= ") + FormataValor(0.0f) + " Hz");
    EXPECT_FALSE(levelDifference(0.3f, 0.3f));
    // a zero frequency gives 0, never a division by zero
    EXPECT_EQ(ratios(0.0f, 5.0f).fDivFr, 0.0f);
    EXPECT_EQ(ratios(0.0f, 5.0f).frDivF, 0.0f);
    EXPECT_EQ(ratios(5.0f, 0.0f).fDivFr, 0.0f);
    // kCPM difference in RPM, Hz difference in Hz; the speed from the difference
    EXPECT_EQ(differenceText(1.5f, 0.5f, true), QStringLiteral("F - Fr= ") + FormataValor(1000.0f) + " RPM");
    EXPECT_FLOAT_EQ(speedFromDifference(1.5f, 0.5f, true), 1000.0f);
    EXPECT_FLOAT_EQ(speedFromDifference(10.0f, 25.0f, false), 900.0f);

    const struct { float a1, a2; std::optional<float> db; } levels[] = {
        {1.0f, 0.1f, 20.0f}, {0.1f, 1.0f, -20.0f}, {0.0f, 1.0f, std::nullopt}, {1.0f, 0.0f, std::nullopt},
        {2.0f, 2.0f, std::nullopt},
    };
    for (const auto &c : levels) {
        const auto db = levelDifference(c.a1, c.a2);
        ASSERT_EQ(db.has_value(), c.db.has_value()) << c.a1 << " " << c.a2;
        if (db) {
            EXPECT_NEAR(*db, *c.db, 1e-4f);
        }
    }
}

TEST(CursorReadouts, BandRmsCoversTheInclusiveRangeInEitherOrder)
{
    const std::vector<float> v = {1, 2, 3, 4, 5};
    const float expected = std::sqrt(4.0f + 9.0f + 16.0f) * 0.366f;
    EXPECT_FLOAT_EQ(bandRms(v, 1, 3), expected);
    EXPECT_FLOAT_EQ(bandRms(v, 3, 1), expected);
    EXPECT_FLOAT_EQ(bandRms(v, 2, 2), 3.0f * 0.366f);
    // a range past the spectrum is clamped to it
    EXPECT_FLOAT_EQ(bandRms(v, 3, 900), std::sqrt(16.0f + 25.0f) * 0.366f);
    EXPECT_EQ(bandRms({}, 0, 3), 0.0f);
}

TEST(CursorReadouts, SidebandComb)
{
    std::vector<float> v(100);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = float(i) / 100.0f;
    // spacing 10 lines around line 40: lower lines 30, 20, 10, 0 (not taken: 40 is not < 40)
    Sidebands s = sidebands(v, 40, 50, 0.5f);
    EXPECT_EQ(s.spacing, 10);
    EXPECT_FLOAT_EQ(s.spacingX, 5.0f);
    const float lower[] = {0.30f, 0.20f, 0.10f, 0.0f, 0.0f};
    const float upper[] = {0.50f, 0.60f, 0.70f, 0.80f, 0.90f};
    const float lowerF[] = {15.0f, 10.0f, 5.0f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(s.lowerAmp[i], lower[i]) << i;
        EXPECT_FLOAT_EQ(s.upperAmp[i], upper[i]) << i;
        EXPECT_FLOAT_EQ(s.lowerFreq[i], lowerF[i]) << i;
        EXPECT_FLOAT_EQ(s.upperFreq[i], 20.0f + 5.0f * float(i + 1)) << i;
    }
    EXPECT_FLOAT_EQ(s.top, 0.90f);

    // a spacing above the main frequency leaves every lower value at 0; upper lines at or
    // past the last line are 0 too
    s = sidebands(v, 20, 60, 0.5f);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.lowerAmp[i], 0.0f);
        EXPECT_EQ(s.lowerFreq[i], 0.0f);
    }
    EXPECT_FLOAT_EQ(s.upperAmp[0], 0.60f);
    EXPECT_EQ(s.upperAmp[1], 0.0f);   // line 100 is past the spectrum
    EXPECT_FLOAT_EQ(s.upperFreq[4], 10.0f + 5.0f * 20.0f);
}

TEST(CursorHarmonics, MarkLinesStayInsideTheBar)
{
    const auto lines = cursorHarmonicLines(30, 100);
    ASSERT_EQ(lines.size(), 3u + 2u);   // 15, 10, 7, then 60, 90
    const int expected[] = {15, 10, 7, 60, 90};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].line, expected[i]);
        EXPECT_EQ(lines[i].type, i < 3 ? 34 : 9);
    }
    EXPECT_TRUE(cursorHarmonicLines(0, 100).empty());
    EXPECT_TRUE(cursorMultiples(60, 100).empty());
    // tuned multiples of cursor 2: nearest lines to i p f below the maximum
    const auto t = tunedMultiples(10, 1.04f, 40);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], 10);
    EXPECT_EQ(t[1], 21);
    EXPECT_EQ(t[2], 31);
}

TEST(CursorLocate, LandsOnTheInterpolatedPeak)
{
    const auto v = threePeaks();
    const struct { int start; float centre; float height; } cases[] = {
        {96, 100.3f, 1.0f}, {106, 100.3f, 1.0f}, {245, 250.0f, 0.5f}, {403, 400.7f, 0.25f},
    };
    for (const auto &c : cases) {
        const auto l = locate(v, c.start, 0.5f);
        ASSERT_TRUE(l) << c.start;
        EXPECT_NEAR(l->position, c.centre, 0.05f) << c.start;
        EXPECT_EQ(l->line, int(std::lround(c.centre))) << c.start;
        EXPECT_NEAR(l->peak.MaxFreq, c.centre * 0.5f, 0.03f) << c.start;
        EXPECT_NEAR(l->peak.MaxAmp, c.height, 0.01f * c.height) << c.start;
        ASSERT_EQ(l->curveX.size(), 201u);
        EXPECT_LE(l->curveX.front(), l->peak.MaxFreq);
        EXPECT_GE(l->curveX.back(), l->peak.MaxFreq);
    }
    EXPECT_FALSE(locate({}, 0, 1.0f));
    // order of the located peak from the running speed
    EXPECT_FLOAT_EQ(*order(25.0f, 1500.0f, false), 1.0f);
    EXPECT_FLOAT_EQ(*order(3.0f, 1500.0f, true), 2.0f);
    EXPECT_FALSE(order(25.0f, 0.0f, false));
}

TEST(CursorHarmonics, FineTuningFactor)
{
    EXPECT_EQ(microFactor(0.0390625f, 0, 1024), 1.0f);   // exactly 1 when untuned
    EXPECT_FLOAT_EQ(microFactor(0.1f, 100, 1000), 1.1f);
    EXPECT_FLOAT_EQ(microFactor(0.1f, -100, 1000), 0.9f);
    // no sampling interval or sample count: no tuning instead of a division by zero
    EXPECT_EQ(microFactor(0.0f, 100, 1024), 1.0f);
    EXPECT_EQ(microFactor(0.1f, 100, 0), 1.0f);
}

TEST(CursorHarmonics, TableInValuePercentAndDb)
{
    std::vector<float> v(1024, 0.0f);
    v[100] = 1.0f;
    v[200] = 0.5f;
    v[300] = 0.25f;
    v[50] = 0.1f;
    const auto rows = harmonicTable(v, 100, 1.0f, 1.0f, 1023, 0.5f);
    std::vector<HarmonicRow> listedRows;
    for (const auto &r : rows)
        if (r.listed)
            listedRows.push_back(r);
    ASSERT_EQ(listedRows.size(), 4u);
    const struct { const char *name; int line; float amp, pct, db; } expected[] = {
        {"1/2", 50, 0.1f, 10.0f, -20.0f}, {"1", 100, 1.0f, 100.0f, 0.0f},
        {"2", 200, 0.5f, 50.0f, -6.0206f}, {"3", 300, 0.25f, 25.0f, -12.0412f},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        const HarmonicRow &r = listedRows[i];
        EXPECT_EQ(r.name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(r.line, expected[i].line);
        EXPECT_FLOAT_EQ(r.x, float(expected[i].line) * 0.5f);
        EXPECT_FLOAT_EQ(r.shown(TableUnit::Value), expected[i].amp);
        EXPECT_NEAR(r.shown(TableUnit::Percent), expected[i].pct, 1e-4f);
        EXPECT_NEAR(r.shown(TableUnit::Db), expected[i].db, 1e-3f);
    }
    // every mark stays below the maximum line; the sub-harmonics are of type 34
    for (const auto &r : rows) {
        EXPECT_GT(r.line, 0);
        EXPECT_LT(r.line, 1023);
        EXPECT_EQ(r.type, r.name.contains('/') ? 34 : 9);
    }
    // the maximum is clamped to the array: a bar longer than the spectrum reads nothing past it
    const auto clamped = harmonicTable(v, 100, 1.0f, 1.0f, 1000000, 0.5f);
    EXPECT_LT(clamped.back().line, 1024);
    // tuned 2 %: the table follows the tuned frequency
    const auto tuned = harmonicTable(v, 100, 1.02f, 1.0f, 1023, 0.5f);
    EXPECT_EQ(tuned[3].line, 102);
    // a located amplitude of 0 gives 0 % and 0 dB, no row
    for (const auto &r : harmonicTable(v, 100, 1.0f, 0.0f, 1023, 0.5f))
        EXPECT_FALSE(r.listed);
}

TEST(CursorSpeeds, DefineRpmCallers)
{
    EXPECT_FLOAT_EQ(25.0f * unitToRpm(false), 1500.0f);
    EXPECT_FLOAT_EQ(1.5f * unitToRpm(true), 1500.0f);
    EXPECT_FLOAT_EQ(*speedByOrder(50.0f, false, 2), 1500.0f);
    EXPECT_FALSE(speedByOrder(50.0f, false, 0));
}

TEST(TimeCursors, ReadoutsAndPhase)
{
    std::vector<float> s(100);
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = float(i);
    TimeReadout r = timeReadout(s, 20, 30, 0.1f, 0.0f, true);
    EXPECT_FLOAT_EQ(r.dt, 1.0f);
    ASSERT_TRUE(r.hz);
    EXPECT_FLOAT_EQ(*r.hz, 1000.0f);
    EXPECT_EQ(frequencyText(r), FormataValor(1000.0f) + " Hz (" + FormataValor(60000.0f) + " CPM)");
    EXPECT_FLOAT_EQ(r.dif, -10.0f);
    EXPECT_FALSE(r.phase);   // no phase meter set

    r = timeReadout(s, 20, 20, 0.1f, 36.0f, true);
    EXPECT_FALSE(r.hz);
    EXPECT_TRUE(frequencyText(r).isEmpty());

    const struct { int p1, p2; float fase; bool verK0; std::optional<float> phase; } phases[] = {
        {10, 15, 36.0f, true, 180.0f}, {15, 10, 36.0f, true, 180.0f}, {10, 20, 36.0f, true, 360.0f},
        {10, 15, 36.0f, false, std::nullopt}, {10, 12, 0.0f, true, std::nullopt},
    };
    for (const auto &c : phases) {
        r = timeReadout(s, c.p1, c.p2, 0.1f, c.fase, c.verK0);
        ASSERT_EQ(r.phase.has_value(), c.phase.has_value()) << c.p1 << " " << c.p2;
        if (r.phase) {
            EXPECT_FLOAT_EQ(*r.phase, *c.phase);
        }
    }
    // a cursor past the samples reads 0
    EXPECT_EQ(timeReadout(s, 500, 0, 0.1f, 0.0f, false).a1, 0.0f);
}

TEST(TimeCursors, PhaseMeterAndPeriodLines)
{
    const PhaseMeter m = phaseMeter(30, 10, 75);
    EXPECT_FLOAT_EQ(m.fasePorPonto, 18.0f);
    EXPECT_EQ(m.samples, (std::vector<int>{10, 30, 50, 70}));
    EXPECT_TRUE(phaseMeter(7, 7, 100).samples.empty());
    EXPECT_EQ(phaseMeter(7, 7, 100).fasePorPonto, 0.0f);

    const auto lines = periodLineTimes(12.0f, 5.0f, 0.0, 30.0);
    EXPECT_EQ(lines, (std::vector<float>{2.0f, 7.0f, 12.0f, 17.0f, 22.0f, 27.0f}));
    EXPECT_TRUE(periodLineTimes(12.0f, 0.0f, 0.0, 30.0).empty());
    EXPECT_TRUE(periodLineTimes(12.0f, 1000001.0f, 0.0, 3e7).empty());
    EXPECT_TRUE(periodLineTimes(12.0f, 1e-6f, 0.0, 1000.0).empty());   // too dense to draw
}

TEST(RunningSpeed, LineInsideTheSpectrumOnly)
{
    const struct { float rpm, step; int last; std::optional<int> line; } cases[] = {
        {1500.0f, 0.5f, 1000, 50},           // 25 Hz
        {1500.0f, 0.5f, 50, 50},             // exactly the last line
        {1500.0f, 0.5f, 49, std::nullopt},   // above the maximum frequency: nothing
        {0.0f, 0.5f, 1000, std::nullopt},    // no speed
        {1500.0f, 0.0f, 1000, std::nullopt}, // no line spacing
        {std::numeric_limits<float>::infinity(), 0.5f, 1000, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(runningSpeedLine(c.rpm, c.step, c.last), c.line) << c.rpm << " " << c.last;
}

TEST(PrincipalFrequencies, ThreePeaksInFiveRows)
{
    std::vector<float> v(64, 0.0f);
    v[10] = 3.0f;
    v[20] = 5.0f;
    v[30] = 4.0f;
    std::vector<TFreqPrinc> list(5, TFreqPrinc{9.0f, 9.0f});
    Cal_FreqPrinc(v, 63, 0.5f, list);
    ASSERT_EQ(list.size(), 5u);
    const float amps[] = {5, 4, 3, 0, 0}, freqs[] = {10, 15, 5, 0, 0};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(list[i].Amp, amps[i]) << i;
        EXPECT_EQ(list[i].Freq, freqs[i]) << i;
    }
}

TEST(PrincipalFrequencies, EdgesOfTheScan)
{
    const struct {
        const char *what;
        std::vector<float> v;
        std::vector<float> freqs;   // lines, stepX 1
    } cases[] = {
        {"fall from line 0", {5, 4, 3, 6, 1}, {3, 0}},
        {"peak at the last line not listed", {0, 1, 0, 2, 7}, {1}},
        {"flat top once, at its last line", {0, 5, 5, 5, 0, 0}, {3}},
        {"plateau inside a descent is no peak", {0, 9, 5, 5, 2, 0}, {1}},
        {"equal amplitude to the smallest kept is not inserted", {0, 4, 0, 3, 0, 3, 0}, {1, 3}},
        {"largest kept first", {0, 1, 0, 2, 0, 3, 0, 4, 0}, {7, 5}},
    };
    for (const auto &c : cases) {
        std::vector<TFreqPrinc> list(2);
        Cal_FreqPrinc(c.v, int(c.v.size()) - 1, 1.0f, list);
        std::vector<float> got;
        for (const auto &e : list)
            if (e.Amp > 0)
                got.push_back(e.Freq);
        EXPECT_EQ(got, c.freqs) << c.what;
    }
    std::vector<TFreqPrinc> none;
    Cal_FreqPrinc(std::vector<float>{0, 1, 0}, 2, 1.0f, none);   // N = 0: nothing to fill
    EXPECT_TRUE(none.empty());
    std::vector<TFreqPrinc> one(1);
    Cal_FreqPrinc(std::vector<float>{0, 1, 0}, 99, 1.0f, one);   // last past the array is clamped
    EXPECT_EQ(one[0].Freq, 1.0f);
}

TEST(SpectrumMarksList, AddRemoveEditCompact)
{
    std::vector<TMarca> list(1);
    EXPECT_EQ(SpectrumMarks::add(list, 12, QString()), SpectrumMarks::AddResult::Empty);
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(SpectrumMarks::add(list, 12, QString(60, 'a')), SpectrumMarks::AddResult::Added);
    EXPECT_EQ(SpectrumMarks::add(list, 40, QStringLiteral("rolamento")), SpectrumMarks::AddResult::Added);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Coment.size(), 50);
    EXPECT_TRUE(list[0].Checked);
    EXPECT_EQ(list[1].Position, 40);
    EXPECT_TRUE(list[2].Coment.isEmpty());
    EXPECT_EQ(SpectrumMarks::listed(list), (std::vector<int>{0, 1}));

    // removing the first moves the second up at the next compact
    EXPECT_TRUE(SpectrumMarks::remove(list, 0));
    EXPECT_TRUE(SpectrumMarks::compact(list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Position, 40);
    EXPECT_FALSE(SpectrumMarks::compact(list));
    EXPECT_FALSE(SpectrumMarks::remove(list, 2));
    EXPECT_FALSE(SpectrumMarks::edit(list, -1, QStringLiteral("x")));

    // a stored list without its empty last element gets one back
    std::vector<TMarca> stored(1);
    stored[0].Coment = QStringLiteral("x");
    SpectrumMarks::compact(stored);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored.back().Coment.isEmpty());
    std::vector<TMarca> empty;
    SpectrumMarks::compact(empty);
    EXPECT_EQ(empty.size(), 1u);

    // a full list refuses new marks instead of wrapping an index
    std::vector<TMarca> full(1);
    for (int i = 0; i < SpectrumMarks::kMaxElements - 1; ++i)
        ASSERT_EQ(SpectrumMarks::add(full, i, QStringLiteral("m")), SpectrumMarks::AddResult::Added);
    EXPECT_EQ(SpectrumMarks::add(full, 1, QStringLiteral("m")), SpectrumMarks::AddResult::Full);
    EXPECT_EQ(int(full.size()), SpectrumMarks::kMaxElements);
    EXPECT_TRUE(SpectrumMarks::edit(full, 254, QStringLiteral("last")));
    EXPECT_EQ(full[254].Coment.text(), QStringLiteral("last"));
}

TEST(SpectrumNotes, RelocateInsideTheRims)
{
    const QSize chart(400, 300);
    const QMargins rims(50, 10, 20, 40);   // left, top, right, bottom
    const struct { QPoint in, out; } cases[] = {
        {{100, 100}, {100, 100}},   // inside: kept
        {{10, 100}, {70, 100}},     // left of the left rim
        {{390, 100}, {360, 100}},   // beyond width - right rim
        {{100, 2}, {100, 30}},      // above the top rim
        {{100, 290}, {100, 240}},   // below height - bottom rim
        {{-5, 500}, {70, 240}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SpectrumMarks::relocateNote(c.in, chart, rims), c.out) << c.in.x() << "," << c.in.y();
}
