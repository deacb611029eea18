/*
 * Grades a measurement history against its alarm levels and searches its bands for growth, very
 * high levels and outliers. evaluate picks the latest reading in a window and passes it to
 * gradeOf, which grades band by band. Growth is judged by fitting a cubic through the readings and
 * comparing its last sample with the mean of ten. The finding functions return an entry for each
 * band that stands out, and nothing here changes the history.
 */
#include "files/core/report/HistoryEvaluation.h"

#include "common/core/NumberFormat.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/trend/TrendExtrapolation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <set>

namespace HistReport {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("HistReport", text); }

void appendItem(QString &list, const QString &item)
{
    if (!list.isEmpty())
        list += QStringLiteral("; ");
    list += item;
}

} // namespace

// The first letter decides, in either letter case. An unknown letter or an empty name falls back
// to Envelope, with an empty unit to tell it from a real envelope file.
TypeInfo typeOf(const QString &fileName)
{
    const QChar c = fileName.isEmpty() ? QChar() : fileName.at(0).toUpper();
    if (c == u'A')
        return {MeasureType::Acceleration, QStringLiteral("m/s2")};
    if (c == u'V')
        return {MeasureType::Velocity, QStringLiteral("mm/s")};
    if (c == u'E')
        return {MeasureType::Envelope, QStringLiteral("g")};
    return {MeasureType::Envelope, QString()};
}

// The result is an index into the band arrays of a reading.
int mainBand(MeasureType type) { return type == MeasureType::Velocity ? 0 : 1; }

qint64 dayNumber(const QDate &date)
{
    // Day 0 is 30 December 1899, as in OLE dates, so 1 January 1900 is day 2. An invalid date also
    // gives 0.
    static const qint64 origin = QDate(1899, 12, 30).toJulianDay();
    return date.isValid() ? date.toJulianDay() - origin : 0;
}

Grade gradeOf(const HistoryData &data, const Reading &reading)
{
    Grade g;
    for (int b = 0; b < BandCount; ++b) {
        const std::size_t k = std::size_t(b);
        if (!data.ativo[k] || data.nome[k].isEmpty() || !reading.has(b))
            continue;
        const double n1 = data.nivel1[k];
        const double n2 = data.nivel2[k];
        // Both levels must be positive for a band to be graded. Written as a negation, the test
        // also turns away NaN.
        if (!(n1 > 0) || !(n2 > 0))
            continue;
        const double v = reading.values[k];
        int band = 1;
        // The higher level is tested first, so a value above both is listed only under alarm 2. A
        // value equal to a level does not exceed it: with levels 4 and 7, 4 grades 1, 5 grades 2
        // and 8 grades 3.
        if (v > n2) {
            band = 3;
            appendItem(g.alarm2, data.nivel2Text[k] + u'(' + data.nome[k] + u')');
        } else if (v > n1) {
            band = 2;
            appendItem(g.alarm1, data.nivel1Text[k] + u'(' + data.nome[k] + u')');
        }
        g.bands[k] = band;
        // The overall grade is that of the worst band.
        g.grade = std::max(g.grade, band);
    }
    return g;
}

Evaluation evaluate(const HistoryData &data, const QString &fileName, const Window &window)
{
    Evaluation e;
    e.type = typeOf(fileName);
    const auto &rs = data.readings;
    qint64 bestDay = 0;
    for (std::size_t i = 0; i < rs.size(); ++i) {
        if (!window.contains(rs[i]))
            continue;
        // Whole days are compared, and on a tie the later entry wins: days 10, 12, 12, 11 pick
        // index 2. The readings need not be in date order.
        if (e.reported < 0 || rs[i].day() >= bestDay) {
            e.reported = int(i);
            bestDay = rs[i].day();
        }
    }
    if (e.reported < 0)
        return e;
    e.status = Evaluation::Status::Ok;
    const Reading &r = rs[std::size_t(e.reported)];
    e.mainValue = r.values[std::size_t(mainBand(e.type.type))];
    e.grade = gradeOf(data, r);
    return e;
}

std::optional<GrowthFit> fitGrowth(const std::vector<double> &x, const std::vector<double> &y)
{
    // Surplus values of the longer vector are ignored. At least five points are needed.
    const std::size_t n = std::min(x.size(), y.size());
    if (n < 5)
        return std::nullopt;
    if (std::set<double>(x.begin(), x.begin() + std::ptrdiff_t(n)).size() < 4)
        return std::nullopt;   // a cubic needs four distinct abscissas
    GrowthFit g;
    g.x.assign(x.begin(), x.begin() + std::ptrdiff_t(n));
    g.y.assign(y.begin(), y.begin() + std::ptrdiff_t(n));
    g.curve = Trend::Polynomial::fit(std::span(g.x.data(), n), std::span(g.y.data(), n), 3);
    if (g.curve.isEmpty() || g.curve.degree() < 3)
        return std::nullopt;
    const auto [lo, hi] = std::minmax_element(g.x.begin(), g.x.end());
    g.first = *lo;
    g.last = *hi;
    double sum = 0;
    bool allZero = true;
    for (int i = 0; i < 10; ++i) {
        const double s = g.curve(g.sampleX(i));
        g.samples[std::size_t(i)] = s;
        sum += s;
        allZero = allZero && s == 0;
    }
    const double mean = sum / 10;
    // The ratio below has meaning only for a positive, finite mean; a NaN mean fails the test too.
    if (allZero || !(mean > 0) || !std::isfinite(mean))
        return std::nullopt;
    // With a mean of 5 and a last sample of 9 the ratio is 1.8: above 1.6, so it grows, by 80
    // percent.
    const double ratio = g.samples[9] / mean;
    g.grows = ratio > 1.6;
    // An infinite ratio must not reach the conversion to int, so it gives 0.
    g.percent = std::isfinite(ratio) ? int(NumberFormat::round((ratio - 1) * 100)) : 0;
    return g;
}

std::optional<int> growthPercent(const std::vector<double> &x, const std::vector<double> &y,
                                 std::array<double, 10> *samples)
{
    const std::optional<GrowthFit> g = fitGrowth(x, y);
    // The samples are handed out even when the curve does not grow; without a fit the caller's
    // array is left untouched.
    if (g && samples)
        *samples = g->samples;
    if (!g || !g->grows)
        return std::nullopt;
    return g->percent;
}

std::vector<Finding> growthFindings(const HistoryData &data, const Window &window)
{
    std::vector<Finding> out;
    // fitGrowth would refuse so few readings anyway, and this also protects front() below from an
    // empty list.
    if (data.readings.size() <= 4)
        return out;
    // Dates are measured from the first reading, even one outside the window, which keeps the
    // cubed abscissas small enough to fit accurately. The origin travels with the fit so that x
    // can be turned back into dates.
    const double origin = data.readings.front().date;
    std::vector<double> x, y;
    for (int b = 0; b < BandCount; ++b) {
        if (!data.reportedBand(b))
            continue;
        x.clear();
        y.clear();
        for (const Reading &r : data.readings) {
            if (window.contains(r) && r.has(b)) {
                x.push_back(r.date - origin);
                y.push_back(r.values[std::size_t(b)]);
            }
        }
        if (std::optional<GrowthFit> g = fitGrowth(x, y); g && g->grows) {
            g->origin = origin;
            const int pct = g->percent;
            out.push_back({b, QStringLiteral("+%1%").arg(pct), {}, std::make_shared<const GrowthFit>(std::move(*g))});
        }
    }
    return out;
}

std::vector<Finding> levelFindings(const HistoryData &data)
{
    std::vector<Finding> out;
    for (int b = 0; b < BandCount; ++b) {
        const std::size_t k = std::size_t(b);
        // One level above 200 is enough, and the finding then shows both texts. Bands are not
        // filtered by reportedBand here.
        if (data.nivel1[k] > 200 || data.nivel2[k] > 200)
            out.push_back({b, tr("Alarme 1 = ") + data.nivel1Text[k], tr("Alarme 2 = ") + data.nivel2Text[k], {}});
    }
    return out;
}

std::vector<Finding> outlierFindings(const HistoryData &data)
{
    std::vector<Finding> out;
    for (int b = 0; b < BandCount; ++b) {
        if (!data.reportedBand(b))
            continue;
        double sum = 0;
        int count = 0;
        int largest = -1;
        for (std::size_t i = 0; i < data.readings.size(); ++i) {
            const Reading &r = data.readings[i];
            if (!r.has(b))
                continue;
            const double v = r.values[std::size_t(b)];
            sum += v;
            ++count;
            // On equal values the earliest reading stays the largest.
            if (largest < 0 || v > data.readings[std::size_t(largest)].values[std::size_t(b)])
                largest = int(i);
        }
        if (count == 0)
            continue;
        const double mean = sum / count;
        // The largest value is part of its own mean, so with no negative values more than five
        // readings are needed to pass. Nine readings of 1 and one of 20 have a mean of 2.9, and 20
        // is above 14.5.
        if (mean > 0 && data.readings[std::size_t(largest)].values[std::size_t(b)] > 5 * mean)
            out.push_back({b, History::displayDate(data.readings[std::size_t(largest)].date), {}, {},
                           data.readings[std::size_t(largest)].date});
    }
    return out;
}

} // namespace HistReport
