// Positions of the bearing and calculator lines, and the polar plot's tables.
#include "signal/core/BearingLines.h"
#include "signal/core/PolarPlot.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BearingLines, DefectLinesOnBothAxes)
{
    TRol r;
    r.Marca = QStringLiteral("ZNR");
    r.Tipo = QStringLiteral("6205-2Z-C3-EXTRA");   // cut to 15 on assignment
    r.FTF = 400, r.BSF = 2500, r.BPFO = 3050, r.BPFI = 5430;
    // The marks come in the order BSF, FTF, BPFO, BPFI, which is not the order in which the fields
    // are set above; code that picks a mark by index depends on it.
    const auto hz = BearingLines::bearingMarks(r, 1800.0f, false);
    EXPECT_STREQ(hz[0].name, "BSF");
    EXPECT_STREQ(hz[1].name, "FTF");
    EXPECT_STREQ(hz[2].name, "BPFO");
    EXPECT_STREQ(hz[3].name, "BPFI");
    // 3.050 x 1800 / 60 = 91.5 Hz; on the kCPM axis the same line is at 3.050 x 1800 / 1000 =
    // 5.49.
    EXPECT_FLOAT_EQ(hz[2].x, 91.5f);
    EXPECT_FLOAT_EQ(hz[3].x, 162.9f);
    EXPECT_FLOAT_EQ(BearingLines::bearingMarks(r, 1800.0f, true)[2].x, 5.49f);
    EXPECT_EQ(BearingLines::bearingTitle(r), QStringLiteral("ZNR 6205-2Z-C3-EXTR"));
}

TEST(BearingLines, FamilyStopsAtTheTopOrAt99)
{
    // The lines are multiples of f. 91 x 11 = 1001 is the first to reach 1000, so it closes the
    // family; 10 x 99 = 990 stays below the top and stops at the limit of 99. Without "all" just
    // the first line remains, and f = 0 gives none.
    struct Case {
        double f, top;
        bool all;
        std::size_t count;
        double last;
    } cases[] = {
        {11, 1000, true, 91, 1001},   // the first line at or above the top is the last one drawn
        {1, 1000, true, 99, 99},
        {10, 1000, true, 99, 990},
        {10, 30, true, 3, 30},
        {2000, 1000, true, 1, 2000},
        {11, 1000, false, 1, 11},
        {0, 1000, true, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " " << c.top);
        const auto xs = BearingLines::familyPositions(c.f, c.top, c.all);
        ASSERT_EQ(xs.size(), c.count);
        // The f = 0 case returns an empty vector, on which back() is undefined.
        if (c.count) {
            EXPECT_DOUBLE_EQ(xs.back(), c.last);
        }
    }
    // The period is in milliseconds, 1000 / 162.9 = about 6.14.
    const BearingLines::Family f = BearingLines::family(1800.0f, 5430.0f, false);
    EXPECT_DOUBLE_EQ(f.f, 162.9);
    EXPECT_NEAR(f.periodMs, 1000.0 / 162.9, 1e-9);
    EXPECT_NEAR(BearingLines::family(1800.0f, 5430.0f, true).f, 9.774, 1e-9);
    EXPECT_FALSE(BearingLines::family(0.0f, 5430.0f, false).valid());
    EXPECT_FALSE(BearingLines::family(1800.0f, 0.0f, false).valid());
    EXPECT_FALSE(BearingLines::family(-5.0f, 100.0f, false).valid());
    // Comparisons with NaN are false, so a check that merely rejects f <= 0 would let this one
    // through.
    EXPECT_FALSE(BearingLines::family(NAN, 100.0f, false).valid());
}

TEST(PolarPlot, NeedsTenSamplesAndIgnoresCursorOrder)
{
    // The samples run from -3 to 3 and repeat every 7, so the ten points differ enough to show a
    // shift or a wrong order.
    std::vector<float> sig(64);
    for (std::size_t i = 0; i < sig.size(); ++i)
        sig[i] = float(i % 7) - 3.0f;
    // The end cursor is not included: 5 to 14 holds nine samples, one too few, and 5 to 15 holds
    // ten.
    EXPECT_TRUE(PolarPlot::compute(sig, 5, 14, 3.0f, 50, 100).empty());
    const PolarPlot::Tables t = PolarPlot::compute(sig, 5, 15, 3.0f, 50, 100);
    ASSERT_EQ(t.x.size(), 10u);
    EXPECT_EQ(t.sen.size(), 10u);
    EXPECT_EQ(t.fase.size(), 10u);
    // Ten points share 360 degrees, 36 each, so point 5 is at 180.
    EXPECT_FLOAT_EQ(t.fase[5], 180.0f);
    const PolarPlot::Tables swapped = PolarPlot::compute(sig, 15, 5, 3.0f, 50, 100);
    EXPECT_EQ(swapped.x, t.x);
    EXPECT_EQ(swapped.y, t.y);
    // Point i lies at radius d + h(i), clockwise from the top; d = 3 x 50 / 100.
    for (std::size_t i = 0; i < 10; ++i) {
        const double h = sig[5 + i];
        // sen and cos hold the base circle of radius d, without the signal. Where h is below -1.5
        // the radius turns negative and the point crosses to the opposite side; sample 7, at -3,
        // does so.
        EXPECT_NEAR(std::hypot(t.sen[i], t.cos[i]), 1.5, 1e-5);
        const double theta = double(i) * 2 * M_PI / 10;
        EXPECT_NEAR(t.x[i], (1.5 + h) * std::sin(theta), 1e-4);
        EXPECT_NEAR(t.y[i], (1.5 + h) * std::cos(theta), 1e-4);
    }
    // A cursor past the end of the signal: the missing samples count as 0.
    const PolarPlot::Tables past = PolarPlot::compute(sig, 60, 80, 3.0f, 0, 100);
    ASSERT_EQ(past.x.size(), 20u);
    // Point 19 would be sample 79 of a signal of 64. With the bar at 0 the base radius is 0 too,
    // so a missing sample falls on the centre.
    EXPECT_FLOAT_EQ(past.x[19], 0.0f);
}

TEST(PolarPlot, ZeroBarAtZeroGivesTheSignalItself)
{
    // Twelve samples stand 30 degrees apart, so indexes 3 and 6 fall on 90 and 180 degrees.
    const std::vector<float> sig{2, 2, 2, 2, -2, -2, -2, -2, 0, 0, 0, 0};
    const PolarPlot::Tables t = PolarPlot::compute(sig, 0, 12, 2.0f, 0, 100);
    ASSERT_EQ(t.x.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_FLOAT_EQ(t.sen[i], 0.0f);
        EXPECT_FLOAT_EQ(t.cos[i], 0.0f);
    }
    EXPECT_FLOAT_EQ(t.y[0], 2.0f);              // top
    EXPECT_NEAR(t.x[3], 2.0f, 1e-6);            // 90 degrees: right
    EXPECT_NEAR(t.y[6], 2.0f, 1e-5);            // -2 at 180 degrees lies on the opposite side (top)
    EXPECT_NEAR(t.x[4], -2.0f * std::sin(float(4 * 2 * M_PI / 12)), 1e-5);
}

TEST(PolarPlot, DataTextAndSteps)
{
    const std::vector<float> sig(20, 1.0f);
    const PolarPlot::Tables t = PolarPlot::compute(sig, 0, 10, 1.0f, 100, 100);
    const QString text = PolarPlot::dataText(t, QStringLiteral("Tempo (ms)"),
                                             [](double v) { return QString::number(v, 'f', 2); });
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0], QStringLiteral("Tempo (ms)"));
    // The columns are x, y, sen and cos. The base radius is 1 x 100 / 100 = 1 and the sample adds
    // 1, so the first point is at the top with y = 2 and its circle point at 1.
    EXPECT_EQ(lines[1], QStringLiteral("0.00\t2.00\t0.00\t1.00"));
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].split(QLatin1Char('\t')).size(), 4);
    // Empty tables still give the header line with its line end.
    EXPECT_EQ(PolarPlot::dataText({}, QStringLiteral("h"), [](double) { return QString(); }), QStringLiteral("h\n"));

    // Steps stay between 0 and the maximum, even when already at either end.
    EXPECT_EQ(PolarPlot::step(0, 100, false), 0);
    EXPECT_EQ(PolarPlot::step(1, 100, false), 0);
    EXPECT_EQ(PolarPlot::step(100, 100, true), 100);
    EXPECT_EQ(PolarPlot::step(99, 100, true), 100);
}
