/*
 * Computes what the cursors show and mark on spectra and time signals, as plain functions that
 * share no state. A frequency readout usually starts from locate(), whose peak gives the located
 * frequency and amplitude that order(), speedByOrder() and harmonicTable() take as arguments. Time
 * readouts start from timeReadout(), whose result frequencyText() formats, and phaseMeter()
 * supplies a phase per sample of the kind timeReadout() accepts. Positions are line or sample
 * indexes until they are multiplied by the axis step or the sampling interval.
 */
#include "signal/core/Cursors.h"

#include "common/core/Codecs.h"
#include "signal/core/SpectralHelpers.h"

#include <algorithm>
#include <cmath>

namespace Cursors {

// The sideband, harmonic and time readouts pass positions here without checking them first and
// count on the 0 for those outside.
float valueAt(std::span<const float> values, int i)
{
    return i >= 0 && std::size_t(i) < values.size() ? values[std::size_t(i)] : 0.0f;
}

Ratios ratios(float f, float fr)
{
    Ratios r;
    r.fDivFr = fr == 0.0f ? 0.0f : f / fr;
    r.frDivF = f == 0.0f ? 0.0f : fr / f;
    r.diff = std::abs(f - fr);
    return r;
}

QString differenceText(float f, float fr, bool cpm)
{
    const float d = std::abs(f - fr);
    return cpm ? QStringLiteral("F - Fr= ") + FormataValor(d * 1000.0f) + QStringLiteral(" RPM")
               : QStringLiteral("F - Fr= ") + FormataValor(d) + QStringLiteral(" Hz");
}

float speedFromDifference(float f, float fr, bool cpm)
{
    return std::abs(f - fr) * unitToRpm(cpm);
}

std::optional<float> levelDifference(float a1, float a2)
{
    // Written as negated comparisons so that NaN gives no result either.
    if (!(a1 > 0.0f) || !(a2 > 0.0f) || a1 == a2)
        return std::nullopt;
    return 20.0f * std::log10(a1 / a2);
}

float bandRms(std::span<const float> values, int p1, int p2)
{
    if (values.empty())
        return 0.0f;
    // The cursors may come in either order and lie outside the array; clamping keeps the loop on
    // existing lines. Two lines of 3 and 4 give 5 x 0.366 = 1.83.
    const int last = int(values.size()) - 1;
    const int lo = std::clamp(std::min(p1, p2), 0, last);
    const int hi = std::clamp(std::max(p1, p2), 0, last);
    double sum = 0.0;
    for (int i = lo; i <= hi; ++i)
        sum += double(values[std::size_t(i)]) * double(values[std::size_t(i)]);
    return float(std::sqrt(sum)) * 0.366f;
}

Sidebands sidebands(std::span<const float> values, int p1, int p2, float stepX)
{
    Sidebands s;
    const int last = int(values.size()) - 1;
    s.spacing = std::abs(p1 - p2);
    const float f1 = float(p1) * stepX;
    s.spacingX = std::abs(f1 - float(p2) * stepX);
    s.top = valueAt(values, p1);
    for (int i = 1; i <= 5; ++i) {
        const std::size_t k = std::size_t(i - 1);
        // Widened before multiplying, since five times a large spacing may not fit an int.
        const long long off = static_cast<long long>(i) * s.spacing;
        if (off < p1)
            s.lowerAmp[k] = valueAt(values, int(p1 - off));
        if (p1 + off < last)
            s.upperAmp[k] = valueAt(values, int(p1 + off));
        const float offX = float(i) * s.spacingX;
        if (offX < f1)
            s.lowerFreq[k] = f1 - offX;
        s.upperFreq[k] = f1 + offX;
        s.top = std::max({s.top, s.lowerAmp[k], s.upperAmp[k]});
    }
    return s;
}

// For p 100 and maxLine 350 the result is 50, 33, 25 with type 34, then 200 and 300 with type 9.
std::vector<MarkLine> cursorHarmonicLines(int p, int maxLine)
{
    std::vector<MarkLine> out;
    for (double r : {0.5, 1.0 / 3.0, 0.25}) {
        const int d = int(std::trunc(p * r));
        if (d > 0 && d < maxLine)
            out.push_back({d, 34});
    }
    for (int d : cursorMultiples(p, maxLine))
        out.push_back({d, 9});
    return out;
}

std::vector<int> cursorMultiples(int p, int maxLine)
{
    std::vector<int> out;
    if (p <= 0)
        return out;
    for (long long k = 2;; ++k) {
        // The 64-bit product cannot wrap round before it is compared with maxLine, so the cast
        // below always fits.
        const long long d = p * k;
        if (d <= 0 || d >= maxLine)
            break;
        out.push_back(int(d));
    }
    return out;
}

std::vector<int> tunedMultiples(int p, float f, int maxLine)
{
    std::vector<int> out;
    for (int i = 1; i <= 99; ++i) {
        // Each multiple is rounded from the exact product, so errors do not add up: p 10 and f
        // 1.04 give 10, 21, 31. Unlike cursorMultiples(), the list begins with the first multiple.
        const double d = std::round(double(i) * p * double(f));
        if (!std::isfinite(d) || d >= maxLine)
            break;
        if (d >= 0)
            out.push_back(int(d));
    }
    return out;
}

std::optional<Located> locate(std::span<const float> values, int start, float stepX)
{
    if (values.empty())
        return std::nullopt;
    Located l;
    TLocate raw;
    LocateCurve curve;
    LocalizaPico(values, int(values.size()) - 1, start, raw, &curve);
    // LocalizaPico works in line numbers, so the position is kept as it comes and multiplied by
    // stepX only for the peak and the curve.
    l.position = raw.MaxFreq;
    l.line = std::clamp(int(std::lround(raw.MaxFreq)), 0, int(values.size()) - 1);
    l.peak = {raw.MaxFreq * stepX, raw.MaxAmp};
    // Without a valid curve both vectors stay empty, while the peak is still returned.
    if (curve.valid) {
        l.curveX.resize(curve.x.size());
        l.curveY.assign(curve.y.begin(), curve.y.end());
        for (std::size_t i = 0; i < curve.x.size(); ++i)
            l.curveX[i] = curve.x[i] * stepX;
    }
    return l;
}

std::optional<float> order(float located, float rpm, bool cpm)
{
    if (!(rpm > 0.0f))
        return std::nullopt;
    // A peak at 30 Hz with 1800 RPM gives 30 x 60 / 1800 = order 1.
    return located * unitToRpm(cpm) / rpm;
}

float microFactor(float taqu, int track, int np)
{
    if (track == 0 || !(taqu > 0.0f) || np <= 0)
        return 1.0f;
    // With taqu 0.5, track 10 and np 1000 the factor is 1.002; a negative track brings it below 1.
    return 0.1f / taqu * float(track) / float(np) + 1.0f;
}

std::vector<HarmonicRow> harmonicTable(std::span<const float> values, int p1, float ratio, float m, int maxLine,
                                       float stepX)
{
    std::vector<HarmonicRow> rows;
    // Limited to the array as well, so each row's amplitude is read from a line that exists.
    maxLine = std::min<long long>(maxLine, static_cast<long long>(values.size()));
    auto add = [&](double r, const QString &name, int type) {
        const double exact = double(p1) * r * double(ratio);
        if (!std::isfinite(exact))
            return false;
        const long long d = std::llround(exact);
        if (d <= 0 || d >= maxLine)
            return false;
        HarmonicRow row;
        row.name = name;
        row.line = int(d);
        row.x = float(d) * stepX;
        row.amp = valueAt(values, row.line);
        row.type = type;
        // A zero m or amplitude leaves percent and db at 0, so the row is kept but not listed. An
        // amplitude of 0.5 against m 2 gives 25 percent and about -12 dB.
        if (m != 0.0f && row.amp != 0.0f) {
            row.percent = row.amp * 100.0f / m;
            const float q = row.amp / m;
            row.db = q > 0.0f ? 20.0f * std::log10(q) : 0.0f;
        }
        row.listed = row.percent > 0.05f;
        rows.push_back(row);
        return true;
    };
    // The sub-harmonics are each taken when inside the spectrum; the harmonics run until the
    // first one past it.
    add(0.25, QStringLiteral("1/4"), 34);
    add(1.0 / 3.0, QStringLiteral("1/3"), 34);
    add(0.5, QStringLiteral("1/2"), 34);
    for (int k = 1; add(double(k), QString::number(k), 9); ++k) {
    }
    return rows;
}

float unitToRpm(bool cpm)
{
    return cpm ? 1000.0f : 60.0f;
}

std::optional<float> speedByOrder(float located, bool cpm, int ord)
{
    if (ord == 0)
        return std::nullopt;
    return located * unitToRpm(cpm) / float(ord);
}

TimeReadout timeReadout(std::span<const float> samples, int p1, int p2, float taqu, float fasePorPonto, bool verK0)
{
    TimeReadout r;
    r.t1 = float(p1) * taqu;
    r.t2 = float(p2) * taqu;
    r.a1 = valueAt(samples, p1);
    r.a2 = valueAt(samples, p2);
    r.dt = std::abs(r.t1 - r.t2);
    // Equal times leave hz empty, and frequencyText() tests that before it divides by dt.
    if (r.dt > 0.0f)
        r.hz = 1000.0f / r.dt;
    if (fasePorPonto > 0.0f && verK0) {
        // The difference is signed: 3.6 degrees per sample and cursor 2 lying 25 samples before
        // cursor 1 give -90, which is then normalised.
        float a = fasePorPonto * float(p2 - p1);
        NormalizaAngulo(a);
        r.phase = a;
    }
    r.dif = r.a1 - r.a2;
    return r;
}

QString frequencyText(const TimeReadout &r)
{
    if (!r.hz)
        return QString();
    return FormataValor(*r.hz) + QStringLiteral(" Hz (") + FormataValor(60000.0f / r.dt) + QStringLiteral(" CPM)");
}

PhaseMeter phaseMeter(int p1, int p2, int lastSample)
{
    PhaseMeter m;
    const int n = std::abs(p1 - p2);
    // A zero spacing would divide by zero and keep the loop below from advancing.
    if (n == 0)
        return m;
    m.fasePorPonto = 360.0f / float(n);
    // Cursors at 10 and 46 give 10 degrees per sample and, with lastSample 100, the samples 10, 46
    // and 82.
    for (long long s = std::max(0, std::min(p1, p2)); s < lastSample; s += n)
        m.samples.push_back(int(s));
    return m;
}

std::vector<float> periodLineTimes(float t1, float espaco, double lo, double hi)
{
    std::vector<float> out;
    if (!(espaco > 0.0f) || espaco > 1000000.0f || !(hi >= lo) || !std::isfinite(t1))
        return out;
    // At most one line per pixel column is useful; a range holding more is not drawn at all.
    constexpr double kMaxLines = 100000;
    if ((hi - lo) / double(espaco) > kMaxLines)
        return out;
    // First multiple at or after lo, negative when lo lies before t1. With t1 5, espaco 20 and the
    // range -20 to 50, k starts at -1 and the lines are -15, 5, 25 and 45.
    const double kFirst = std::ceil((lo - double(t1)) / double(espaco));
    for (double k = kFirst;; k += 1.0) {
        const double t = double(t1) + k * double(espaco);
        if (t > hi)
            break;
        // Rounding in the division can put the first line just below lo.
        if (t >= lo)
            out.push_back(float(t));
    }
    return out;
}

std::optional<int> runningSpeedLine(float rpm, float stepHz, int lastLine)
{
    if (!(rpm > 0.0f) || !(stepHz > 0.0f))
        return std::nullopt;
    const double a = std::round(double(rpm) / 60.0 / double(stepHz));
    if (!std::isfinite(a) || a < 0 || a > lastLine)
        return std::nullopt;
    return int(a);
}

void Cal_FreqPrinc(std::span<const float> values, int last, float stepX, std::vector<TFreqPrinc> &list)
{
    // Entries of amplitude 0 mark free places, so only peaks above 0 can enter the list.
    std::fill(list.begin(), list.end(), TFreqPrinc{});
    if (list.empty() || values.empty())
        return;
    last = std::min(last, int(values.size()) - 1);
    const float *v = values.data();
    int i = 0;
    while (i < last) {
        if (v[i] > v[i + 1] && (i == 0 || v[i - 1] <= v[i])) {
            const float amp = v[i];
            if (amp > list.back().Amp) {
                // The list stays sorted with the largest first. The test above ensures that a
                // smaller entry exists, and the strict comparison keeps the earlier of two equal
                // peaks in front.
                auto at = std::find_if(list.begin(), list.end(), [amp](const TFreqPrinc &e) { return e.Amp < amp; });
                // Shifts the smaller entries down one place and drops the last: with two places,
                // peaks 3, 5, 4 leave 5 and 4.
                std::move_backward(at, list.end() - 1, list.end());
                *at = {amp, float(i) * stepX};
            }
            // the rest of this descent holds no further peak
            while (i < last && !(v[i + 1] > v[i]))
                ++i;
            continue;
        }
        ++i;
    }
}

}   // namespace Cursors
