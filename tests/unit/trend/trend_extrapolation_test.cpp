#include "TrendFixture.h"

#include "signal/core/trend/TrendExtrapolation.h"

#include <cmath>

using namespace TrendTest;
using Trend::Extrapolation;
using Trend::Target;

namespace {

class ExtrapolationTest : public Env
{
protected:
    // Readings every 10 days from 2025-01-01, band 0 = a + b * days.
    void line(int count, double a, double b)
    {
        std::vector<History::Row> rows;
        for (int k = 0; k < count; ++k) {
            History::Row r;
            r.data = at(2025, 1, 1) + 10.0 * k;
            r.bandas[0] = num(a + b * 10.0 * k);
            rows.push_back(r);
        }
        model.setRows(rows);
    }
    Trend::ExtrapolationInput whole(int degree, Target target)
    {
        Trend::ExtrapolationInput in;
        in.startRow = model.rowCount() - 1;
        in.endRow = 0;
        in.band = 0;
        in.degree = degree;
        in.target = target;
        return in;
    }
};

TEST_F(ExtrapolationTest, RefusalsAndTheDegreeLimit)
{
    using S = Extrapolation::Status;
    line(6, 1.0, 0.01);
    struct Case {
        const char *what;
        std::function<void(Trend::ExtrapolationInput &, std::vector<History::Row> &)> set;
        S status;
    };
    const Case cases[] = {
        {"three ticked readings",
         [](auto &, auto &rows) { rows[0].ativo = rows[1].ativo = rows[2].ativo = false; }, S::TooFewPoints},
        {"interval upside down", [](auto &in, auto &) { std::swap(in.startRow, in.endRow); }, S::TooFewPoints},
        {"four ticked but one usable value",
         [](auto &, auto &rows) {
             for (int k = 1; k < 6; ++k)
                 rows[std::size_t(k)].bandas[0] = QString();
         },
         S::TooFewPoints},
        {"every reading on one date",
         [](auto &, auto &rows) {
             for (auto &r : rows)
                 r.data = at(2025, 1, 1);
         },
         S::TooFewPoints},
        {"typed level of 0", [](auto &in, auto &) { in.target = Target::Level; }, S::NeedLevel},
        {"level 2 of 0",
         [this](auto &, auto &) { bands.nivel2[0] = 0; }, S::NoTarget},
        {"start without a date", [](auto &, auto &rows) { rows[0].data = 0; }, S::NoStart},
        {"typed level", [](auto &in, auto &) { in.target = Target::Level, in.level = 3; }, S::Drawn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bands.nivel2[0] = 4.0;
        line(6, 1.0, 0.01);
        auto rows = model.rowsOldestFirst();
        auto in = whole(3, Target::Alarm2);
        c.set(in, rows);
        model.setRows(rows);
        EXPECT_EQ(Trend::extrapolate(model, bands, in).status, c.status);
    }

    // Five ticked readings allow degree 4 at most; ten and more allow 9.
    line(5, 1.0, 0.01);
    Extrapolation r = Trend::extrapolate(model, bands, whole(9, Target::Alarm2));
    EXPECT_EQ(r.maxDegree, 4);
    EXPECT_EQ(r.degree, 4);
    line(12, 1.0, 0.01);
    EXPECT_EQ(Trend::extrapolate(model, bands, whole(9, Target::Alarm2)).maxDegree, 9);
}

TEST_F(ExtrapolationTest, RisingLineReachesLevelTwoAtItsCrossingDate)
{
    line(8, 1.0, 0.02);    // 1,00 + 0,02 per day: level 2 (4,00) on day 150
    const Extrapolation r = Trend::extrapolate(model, bands, whole(1, Target::Alarm2));
    ASSERT_EQ(r.status, Extrapolation::Status::Drawn);
    const double x0 = at(2025, 1, 1);
    const double step = 70.0 / 8 / 20;
    EXPECT_GE(r.endY, 4.0);
    EXPECT_NEAR(r.endX, x0 + 150.0, step);
    EXPECT_GE(r.endX, x0 + 150.0 - 1e-9);
    // From the first reading, then on from the second.
    EXPECT_DOUBLE_EQ(r.curve.front().x(), x0);
    EXPECT_NEAR(r.curve.front().y(), 1.0, 1e-9);
    EXPECT_NEAR(r.curve[1].x(), x0 + 10 + step, 1e-9);
    EXPECT_TRUE(r.alarmLines);
    EXPECT_EQ(Trend::extrapolationLabel(r.endX, r.endY, QStringLiteral("mm/s")),
              QStringLiteral("31/05/2025\n") + num(r.endY) + QStringLiteral("mm/s"));

    // Alarm 1 (2,00) is reached on day 50, inside the interval, walking on from day 10.
    const Extrapolation a1 = Trend::extrapolate(model, bands, whole(1, Target::Alarm1));
    EXPECT_NEAR(a1.endX, x0 + 50.0, step);
}

TEST_F(ExtrapolationTest, FallingTrendStopsAtZero)
{
    line(6, 3.0, -0.01);   // reaches 0 on day 300
    const Extrapolation r = Trend::extrapolate(model, bands, whole(1, Target::Alarm2));
    ASSERT_EQ(r.status, Extrapolation::Status::Drawn);
    EXPECT_LE(r.endY, 0.0);
    EXPECT_LT(r.steps, Trend::kMaxExtrapolationSteps);
    EXPECT_NEAR(r.endX, at(2025, 1, 1) + 300.0, 50.0 / 6 / 20 + 1e-9);
}

TEST_F(ExtrapolationTest, DateTargets)
{
    line(6, 1.0, 0.01);
    const double x0 = at(2025, 1, 1);
    struct Case {
        double date;
        double endX;
        std::size_t points;   // 1: nothing drawn beyond the start
    };
    const Case cases[] = {
        {x0 + 10.0, x0 + 10.0, 1},    // the second reading: no line, label there
        {x0 + 5.0, x0 + 10.0, 1},     // before it: the same
        {x0 + 30.0, x0 + 30.0, 6 * 20 + 1},   // inside the interval: forwards, never backwards
        {x0 + 400.0, x0 + 400.0, 6 * 20 + 1},
    };
    for (const Case &c : cases) {
        auto in = whole(2, Target::Date);
        in.date = c.date;
        const Extrapolation r = Trend::extrapolate(model, bands, in);
        SCOPED_TRACE(c.date - x0);
        ASSERT_EQ(r.status, Extrapolation::Status::Drawn);
        EXPECT_DOUBLE_EQ(r.endX, c.endX);
        EXPECT_EQ(r.curve.size(), c.points);
        for (std::size_t k = 2; k < r.curve.size(); ++k)
            EXPECT_GT(r.curve[k].x(), r.curve[k - 1].x());
        EXPECT_NEAR(r.endY, 1.0 + 0.01 * (r.endX - x0), 1e-9);
    }

    // Many readings: the date is still reached within the step limit.
    line(5000, 1.0, 0.0001);
    auto in = whole(1, Target::Date);
    in.date = x0 + 60000.0;
    const Extrapolation far = Trend::extrapolate(model, bands, in);
    EXPECT_DOUBLE_EQ(far.endX, in.date);
    EXPECT_LE(far.steps, Trend::kMaxExtrapolationSteps);
}

TEST(PolynomialFit, DegreeNineOverTenYearsOfDailyReadings)
{
    // A degree-9 polynomial of days 0 .. 3652, given by its coefficients in the day number
    // mapped onto [-1, 1]; in days its top coefficient is about 1e-35, out of reach of the
    // normal equations.
    const double c[] = {5.0, 1.5, -2.0, 0.8, 1.2, -0.6, 0.4, 0.3, -0.2, 0.1};
    const int n = 3653;
    std::vector<double> x(n), y(n);
    double scale = 0;
    for (int i = 0; i < n; ++i) {
        x[std::size_t(i)] = i;
        const double u = (i - 1826.0) / 1826.0;
        double v = 0;
        for (int j = 9; j >= 0; --j)
            v = v * u + c[j];
        y[std::size_t(i)] = v;
        scale = std::max(scale, std::abs(v));
    }
    const Trend::Polynomial p = Trend::Polynomial::fit(x, y, 9);
    ASSERT_EQ(p.degree(), 9);
    double worst = 0;
    for (int i = 0; i < n; i += 7)
        worst = std::max(worst, std::abs(p(i) - y[std::size_t(i)]));
    EXPECT_LT(worst / scale, 1e-6);
    // Beyond the data it continues the same polynomial.
    const double u = (4000.0 - 1826.0) / 1826.0;
    double v = 0;
    for (int j = 9; j >= 0; --j)
        v = v * u + c[j];
    EXPECT_NEAR(p(4000.0), v, 1e-6 * std::abs(v));

    // Degenerate inputs: nothing, or only the mean for points on one x.
    EXPECT_TRUE(Trend::Polynomial::fit({}, {}, 3).isEmpty());
    const std::vector<double> sx{2, 2, 2}, sy{1, 2, 3};
    const Trend::Polynomial flat = Trend::Polynomial::fit(sx, sy, 2);
    EXPECT_EQ(flat.degree(), 0);
    EXPECT_NEAR(flat(10.0), 2.0, 1e-12);
}

TEST(ExtrapolationInterval, BarsKeepTheStartBeforeTheEnd)
{
    struct Case {
        Trend::Interval in;
        int maximum;
        bool startMoved;
        Trend::Interval out;
    };
    const Case cases[] = {
        {{12, 12}, 12, true, {11, 12}},   // start at the maximum steps back
        {{5, 3}, 12, true, {5, 6}},       // end follows the start
        {{3, 8}, 12, true, {3, 8}},
        {{1, 1}, 12, false, {1, 2}},      // end at 1 moves to 2
        {{7, 5}, 12, false, {4, 5}},      // start follows the end
        {{1, 1}, 1, true, {1, 1}},        // a single reading: both stay in range
    };
    for (const Case &c : cases) {
        const Trend::Interval r = Trend::adjustInterval(c.in, c.maximum, c.startMoved);
        EXPECT_EQ(r.start, c.out.start) << c.in.start << "," << c.in.end;
        EXPECT_EQ(r.end, c.out.end) << c.in.start << "," << c.in.end;
    }
}

} // namespace
