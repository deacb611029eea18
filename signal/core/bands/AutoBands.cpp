/*
 * Cuts a spectrum into consecutive bands that widen by a percentage, gives each a value and two
 * levels, and derives states, table texts and step curves from them. A Set carries all the state:
 * define builds it, rescale moves its edges to a new line spacing, and updateValues then sums
 * again over those edges. Neighbouring bands share an edge, so n bands need n + 1 elements in ala
 * and n in val. normalize restores that relation, and the functions that take a band index check
 * it before touching the arrays.
 */
#include "signal/core/bands/AutoBands.h"

#include "signal/core/bands/BandEvaluation.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace AutoBands {

namespace {

// Sum of squares over [from, to) (to included for the last band), cut to the array.
float valueOver(std::span<const float> amp, int from, int to, bool includeTo)
{
    if (amp.empty())
        return 0.0f;
    const int end = std::min(includeTo ? to + 1 : to, int(amp.size()));
    double sum = 0.0;
    for (int k = std::max(from, 0); k < end; ++k)
        sum += double(amp[std::size_t(k)]) * double(amp[std::size_t(k)]);
    return float(double(Bands::SpectralFactor) * std::sqrt(sum));
}

int roundToInt(double v)
{
    // Converting a double outside the int range is undefined in C++, so non-numbers become 0 and
    // the rest is held within 2.0e9, just under the limit of a 32-bit int.
    if (!std::isfinite(v))
        return 0;
    v = std::clamp(v, -2.0e9, 2.0e9);
    return int(NumberFormat::round(v));
}

bool validBand(const Set &set, int band)
{
    // Asks for ala[band + 1] as well, because callers read the upper edge there.
    return band >= 0 && band < set.count && std::size_t(band + 1) < set.ala.size()
           && std::size_t(band) < set.val.size();
}

QString oneDecimal(double v)
{
    return NumberFormat::format(v, 1);
}

} // namespace

// With 21 lines at 1 Hz, high-pass 2 Hz, first edge 10 Hz and 23 % growth, the edges become 2, 10,
// 12, 15, 18 and 20: five bands. The next step, 22, lies past the last line and ends the loop.
Set define(std::span<const float> amp, double stepHz, const Params &p)
{
    Set set;
    const int last = int(amp.size()) - 1;
    // The negated comparison also refuses a NaN spacing. Fewer than three lines would leave the
    // clamp below with an upper bound under its lower one.
    if (!(stepHz > 0.0) || !std::isfinite(stepHz) || last < 2)
        return set;

    const int lowest = std::clamp(roundToInt(p.highPassHz / stepHz), 1, last - 1);
    const double growth = 1.0 + double(p.growthPercent) / 100.0;

    std::vector<int> edges{lowest};
    int d = std::max(roundToInt(p.firstEdgeHz / stepHz), lowest + 1);
    while (d < last) {
        edges.push_back(d);
        // A small edge may not grow by rounding: the next edge is at least one line higher.
        d = std::max(d + 1, roundToInt(double(d) * growth));
    }
    // Every edge pushed so far is below last, so the closing band is never empty.
    edges.push_back(last);

    set.count = int(edges.size()) - 1;
    set.ala.resize(edges.size());
    set.val.resize(std::size_t(set.count));
    for (std::size_t i = 0; i < edges.size(); ++i)
        set.ala[i].Freq = edges[i];

    // Level 2 is built on level 1 after the minimum is applied, so it stays a factor f above it.
    // At 60 %, a value of 2 gives 3.2 and 5.12; with a minimum of 0.1, a value of 0.01 gives 0.1
    // and 0.16.
    const double f = 1.0 + double(p.alarmPercent) / 100.0;
    set.maxLevel = 0.0f;
    for (int i = 0; i < set.count; ++i) {
        const std::size_t k = std::size_t(i);
        const float v = valueOver(amp, edges[k], edges[k + 1], i == set.count - 1);
        set.val[k] = v;
        TAla_CPB &a = set.ala[k];
        a.Ala1 = std::max(float(double(v) * f), p.minLevel);
        a.Ala2 = float(double(a.Ala1) * f);
        set.maxLevel = std::max(set.maxLevel, a.Ala2);
    }
    return set;
}

void updateValues(Set &set, std::span<const float> amp)
{
    // Must come first: the loop reads ala[k + 1] and val[k] for each band up to count. It also
    // recomputes maxLevel, while the levels themselves stay as set.
    normalize(set);
    for (int i = 0; i < set.count; ++i) {
        const std::size_t k = std::size_t(i);
        set.val[k] = valueOver(amp, set.ala[k].Freq, set.ala[k + 1].Freq, i == set.count - 1);
    }
}

void normalize(Set &set)
{
    // n edges bound n - 1 bands. With 6 edges, 4 values and a count of 9, four bands remain and
    // ala is cut to 5. An empty ala gives -1 here, which the max below lifts to 0 so that the
    // clamp has a valid range.
    const int available = std::min(int(set.ala.size()) - 1, int(set.val.size()));
    set.count = std::clamp(set.count, 0, std::max(available, 0));
    if (set.count == 0) {
        set.ala.clear();
        set.val.clear();
        set.maxLevel = 0.0f;
        return;
    }
    set.ala.resize(std::size_t(set.count) + 1);
    set.val.resize(std::size_t(set.count));
    set.maxLevel = 0.0f;
    for (std::size_t i = 0; i < set.ala.size(); ++i) {
        TAla_CPB &a = set.ala[i];
        a.Freq = std::max(a.Freq, 0);
        // The last element carries only an edge, so its levels must not influence the scale; a
        // level that is infinite or NaN is passed over too.
        if (i + 1 < set.ala.size() && std::isfinite(a.Ala2))
            set.maxLevel = std::max(set.maxLevel, a.Ala2);
    }
}

void rescale(Set &set, double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor) || factor == 1.0)
        return;
    for (TAla_CPB &a : set.ala) {
        const double scaled = double(a.Freq) * factor;
        a.Freq = factor < 1.0 ? int(std::trunc(scaled)) : roundToInt(scaled);
    }
}

std::uint8_t bandState(const Set &set, int band)
{
    if (!validBand(set, band))
        return 0;
    const TAla_CPB &a = set.ala[std::size_t(band)];
    return Bands::frameLevelState(set.val[std::size_t(band)], a.Ala1, a.Ala2);
}

std::uint8_t state(const Set &set)
{
    std::uint8_t s = 0;
    for (int i = 0; i < set.count; ++i)
        s = std::max(s, bandState(set, i));
    return s;
}

void adjustUp(Set &set, int band, int column)
{
    if (!validBand(set, band))
        return;
    TAla_CPB &a = set.ala[std::size_t(band)];
    switch (column) {
    // This edge is also the upper edge of the band below, which widens as this one narrows. It may
    // meet the next edge but not pass it.
    case 0:
        if (a.Freq < set.ala[std::size_t(band) + 1].Freq)
            ++a.Freq;
        break;
    case 2:
        // Level 1 pushes level 2 ahead of it: from 10 and 10.2, level 1 becomes 10.5 and level 2
        // follows to 10.71.
        a.Ala1 *= 1.05f;
        if (a.Ala1 >= a.Ala2)
            a.Ala2 *= 1.05f;
        break;
    case 3:
        a.Ala2 *= 1.05f;
        break;
    default:
        break;
    }
    // Can only raise the maximum. After a level is lowered, the old maximum stays until normalize
    // recomputes it.
    set.maxLevel = std::max(set.maxLevel, a.Ala2);
}

void adjustDown(Set &set, int band, int column, double highPassHz, double stepHz)
{
    if (!validBand(set, band))
        return;
    TAla_CPB &a = set.ala[std::size_t(band)];
    switch (column) {
    case 0:
        if (band == 0) {
            const double floorLine = stepHz > 0.0 ? highPassHz / stepHz : 0.0;
            if (double(a.Freq) > floorLine && a.Freq > 0)
                --a.Freq;
        } else if (a.Freq > set.ala[std::size_t(band) - 1].Freq) {
            --a.Freq;
        }
        break;
    case 2:
        a.Ala1 *= 0.95f;
        break;
    case 3:
        // Mirror of adjustUp: level 2 pushes level 1 down when it reaches it. From 10.2 and 10,
        // level 2 becomes 9.69 and level 1 follows to 9.5.
        a.Ala2 *= 0.95f;
        if (!(a.Ala2 > a.Ala1))
            a.Ala1 *= 0.95f;
        break;
    default:
        break;
    }
}

void adjustTo(Set &set, int band, int column, float value)
{
    if (!validBand(set, band) || !std::isfinite(value))
        return;
    TAla_CPB &a = set.ala[std::size_t(band)];
    // A value equal to the other level is refused, so an accepted entry keeps level 1 strictly
    // below level 2.
    if (column == 2 && value < a.Ala2)
        a.Ala1 = value;
    else if (column == 3 && value > a.Ala1) {
        a.Ala2 = value;
        set.maxLevel = std::max(set.maxLevel, a.Ala2);
    }
}

QStringList rowTexts(const Set &set, int band, double stepHz, bool cpm)
{
    if (!validBand(set, band))
        return {};
    const double x = stepHz * (cpm ? 0.06 : 1.0);
    const std::size_t k = std::size_t(band);
    return {oneDecimal(set.ala[k].Freq * x) + QStringLiteral(" - ") + oneDecimal(set.ala[k + 1].Freq * x),
            oneDecimal(set.val[k]), oneDecimal(set.ala[k].Ala1), oneDecimal(set.ala[k].Ala2)};
}

QStringList headerTexts(const QString &abscissaTitle, const QString &ordinateTitle)
{
    const QString br = QStringLiteral("\n");
    return {QCoreApplication::translate("AutoBands", "F.Inf. - F.Sup.") + br + abscissaTitle,
            QCoreApplication::translate("AutoBands", "Val.") + br + ordinateTitle,
            QCoreApplication::translate("AutoBands", "Ala 1") + br + ordinateTitle,
            QCoreApplication::translate("AutoBands", "Ala 2") + br + ordinateTitle};
}

std::vector<QPointF> stepCurve(const Set &set, Curve curve, double xStep)
{
    std::vector<QPointF> pts;
    if (set.isEmpty() || set.ala.size() < std::size_t(set.count) + 1 || set.val.size() < std::size_t(set.count))
        return pts;
    auto height = [&](std::size_t i) -> double {
        switch (curve) {
        case Curve::Values: return set.val[i];
        case Curve::Level1: return set.ala[i].Ala1;
        case Curve::Level2: return set.ala[i].Ala2;
        }
        return 0.0;
    };
    // The first band takes three points and each further one two, hence 2 count + 1. The first
    // step starts at x = 0, not at its own lower edge, and the curve ends at the height of the
    // last band.
    pts.reserve(std::size_t(2 * set.count + 1));
    pts.emplace_back(0.0, 0.0);
    pts.emplace_back(0.0, height(0));
    pts.emplace_back(set.ala[1].Freq * xStep, height(0));
    for (std::size_t i = 1; i < std::size_t(set.count); ++i) {
        pts.emplace_back(set.ala[i].Freq * xStep, height(i));
        pts.emplace_back(set.ala[i + 1].Freq * xStep, height(i));
    }
    return pts;
}

} // namespace AutoBands
