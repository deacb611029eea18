/*
 * Turns an interval of ticked table rows into a forecast curve: extrapolate collects date and
 * value pairs, fits a Polynomial to them and samples it until it meets the level or date, falls to
 * zero or uses up its steps. Dates become days from the start row before the fit and are shifted
 * back when curve points are stored. An early return carries its reason in the status, with the
 * fields filled so far left in the result.
 */
#include "signal/core/trend/TrendExtrapolation.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "signal/core/history/TrendTableModel.h"

#include <Eigen/QR>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Trend {

Polynomial Polynomial::fit(std::span<const double> x, std::span<const double> y, int degree)
{
    Polynomial p;
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0 || degree < 0)
        return p;
    const auto [lo, hi] = std::minmax_element(x.begin(), x.begin() + std::ptrdiff_t(n));
    // For x from 0 to 200 the centre and half-span are both 100, so x = 50 maps to -0.5 and high
    // powers stay within [-1, 1].
    p.m_centre = (*lo + *hi) / 2;
    p.m_halfSpan = (*hi - *lo) / 2;
    if (!(p.m_halfSpan > 0)) {
        // Every point at one x: only the constant is determined.
        p.m_halfSpan = 1;
        degree = 0;
    }
    // Three points determine at most a parabola, so more coefficients than points are never asked
    // for.
    degree = std::min(degree, int(n) - 1);
    const Eigen::Index rows = Eigen::Index(n);
    const Eigen::Index cols = degree + 1;
    Eigen::MatrixXd a(rows, cols);
    Eigen::VectorXd b(rows);
    for (Eigen::Index i = 0; i < rows; ++i) {
        const double u = (x[std::size_t(i)] - p.m_centre) / p.m_halfSpan;
        double power = 1;
        for (Eigen::Index j = 0; j < cols; ++j) {
            a(i, j) = power;
            power *= u;
        }
        b(i) = y[std::size_t(i)];
    }
    const Eigen::VectorXd c = a.colPivHouseholderQr().solve(b);
    if (!c.allFinite())
        return Polynomial{};
    p.m_coef.assign(c.data(), c.data() + c.size());
    return p;
}

double Polynomial::operator()(double x) const
{
    const double u = (x - m_centre) / m_halfSpan;
    double v = 0;
    // Horner's scheme from the highest power down: coefficients 1, 2, 3 at u = 2 give 3, then 8,
    // then 17.
    for (auto it = m_coef.rbegin(); it != m_coef.rend(); ++it)
        v = v * u + *it;
    return v;
}

Interval adjustInterval(Interval bars, int maximum, bool startMoved)
{
    const int m = std::max(1, maximum);
    // The bar that was moved keeps its place where it can and the other one gives way: an end
    // moved to 5 with the start at 7 pulls the start to 4. With a maximum of 1 both finish at 1.
    if (startMoved) {
        if (bars.start >= m)
            bars.start = m - 1;
        if (bars.end <= bars.start)
            bars.end = bars.start + 1;
    } else {
        if (bars.end <= 1)
            bars.end = 2;
        if (bars.end <= bars.start)
            bars.start = bars.end - 1;
    }
    bars.start = std::clamp(bars.start, 1, m);
    bars.end = std::clamp(bars.end, 1, m);
    return bars;
}

Extrapolation extrapolate(const TrendTableModel &model, const History::Bands &bands, const ExtrapolationInput &in)
{
    using S = Extrapolation::Status;
    Extrapolation r;
    // Written as a negation so that a NaN level is refused too.
    if (in.target == Target::Level && !(in.level > 0)) {
        r.status = S::NeedLevel;
        return r;
    }
    const int rows = model.rowCount();
    const int s = in.startRow;
    const int e = in.endRow;
    // The newest row is 0, so the older start has the larger number.
    const bool inside = s >= 0 && e >= 0 && s < rows && e < rows && e <= s;
    if (inside)
        for (int i = s; i >= e; --i)
            r.ticked += model.row(i).ativo ? 1 : 0;
    r.maxDegree = maxDegreeFor(r.ticked);
    if (r.ticked < 4 || in.band < 0 || in.band >= History::BandCount)
        return r;   // TooFewPoints

    // The start row supplies the origin even when it is not ticked, so xs[0] can be above 0.
    const double x0 = model.dateAt(s);
    if (x0 == 0) {
        r.status = S::NoStart;
        return r;
    }
    std::vector<double> xs, ys;
    xs.reserve(std::size_t(s - e + 1));
    ys.reserve(std::size_t(s - e + 1));
    for (int i = s; i >= e; --i) {
        const History::Row &row = model.row(i);
        if (!row.ativo || row.data == 0)
            continue;
        const double v = History::cellNumber(row.bandas[std::size_t(in.band)]);
        // An empty band cell reads as 0 and would drag the curve down, so it is left out; n can
        // therefore be smaller than ticked.
        if (v == 0)
            continue;
        xs.push_back(row.data - x0);
        ys.push_back(v);
    }
    const int n = int(xs.size());
    // Two usable readings at least, on two dates: the curve starts at the second one and its
    // step is a share of their spread.
    if (n < 2 || !(xs.back() > xs.front()))
        return r;   // TooFewPoints

    r.level1 = bands.nivel1[std::size_t(in.band)];
    r.level2 = bands.nivel2[std::size_t(in.band)];
    double target = in.level;
    if (in.target == Target::Alarm1)
        target = r.level1;
    else if (in.target == Target::Alarm2)
        target = r.level2;
    if (in.target != Target::Date && target == 0) {
        r.status = S::NoTarget;
        return r;
    }

    // With 12 ticked rows but only 5 usable values, a requested degree of 9 is cut to 4.
    r.degree = std::clamp(in.degree, 1, std::min(r.maxDegree, n - 1));
    const Polynomial p = Polynomial::fit(xs, ys, r.degree);

    r.curve.reserve(256);
    r.curve.emplace_back(xs[0] + x0, p(xs[0]));
    const double t1 = xs[1];
    double t = t1;
    double y = p(t);
    int k = 0;
    if (in.target != Target::Date) {
        // Ten readings over 100 days give steps of half a day. If the curve is already at the
        // level at t1, no step is taken and the end point is the second reading.
        const double step = (xs[std::size_t(n - 1)] - xs[0]) / n / 20;
        while (y < target && k < kMaxExtrapolationSteps) {
            ++k;
            // Multiplying from t1 keeps rounding errors from adding up over thousands of steps.
            t = t1 + k * step;
            y = p(t);
            r.curve.emplace_back(t + x0, y);
            if (y <= 0)
                break;
        }
    } else {
        const double tEnd = in.date - x0;
        if (tEnd > t1) {
            // Reaches the date within the step limit, at the usual smoothness when it can.
            const double span = tEnd - t1;
            // The first term gives 20 steps per reading, 200 for 10 readings; above 2500 readings
            // that would pass the step limit, and the second term takes over.
            const double step = std::max(span / n / 20, span / kMaxExtrapolationSteps);
            while (t < tEnd && k < kMaxExtrapolationSteps) {
                ++k;
                // The last step lands exactly on the target date.
                t = std::min(t1 + k * step, tEnd);
                y = p(t);
                r.curve.emplace_back(t + x0, y);
                if (y <= 0)
                    break;
            }
        }
    }
    r.steps = k;
    r.endX = t + x0;
    r.endY = y;
    r.alarmLines = r.level1 != 0 && r.level2 != 0;
    // Also set when the curve stopped at zero or at the step limit, so endY is what tells whether
    // a level was reached.
    r.status = S::Drawn;
    return r;
}

QString extrapolationLabel(double endX, double endY, const QString &unit)
{
    return QLocale().toString(DayTime::toDateTime(endX).date(), QLocale::ShortFormat) + u'\n'
           + FormataValor(float(endY)) + unit;
}

} // namespace Trend
