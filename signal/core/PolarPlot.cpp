/*
 * Wraps the samples between two cursors once around a circle and gives the points to draw,
 * together with the zero circle they are measured from. compute() fills five tables of equal
 * length, which dataText() writes out row by row.
 */
#include "signal/core/PolarPlot.h"

#include <algorithm>
#include <cmath>

namespace PolarPlot {

Tables compute(std::span<const float> signal, int p1, int p2, float peak, int zeroPos, int zeroMax)
{
    Tables t;
    const int a = std::min(p1, p2);
    const int b = std::max(p1, p2);
    const long long span = (long long)b - a;
    // Too short a range, or one starting below 0, returns empty tables.
    if (a < 0 || span < MinimumSamples)
        return t;
    const int n = int(span);
    // Radius of the zero circle: peak 4 at position 25 of 100 gives 1.
    const float d = zeroMax > 0 ? peak * float(zeroPos) / float(zeroMax) : 0.0f;
    t.sen.resize(std::size_t(n));
    t.cos.resize(std::size_t(n));
    t.fase.resize(std::size_t(n));
    t.x.resize(std::size_t(n));
    t.y.resize(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        const auto k = std::size_t(i);
        const float theta = float(i) * 6.2831855f / float(n);
        t.sen[k] = std::sin(theta) * d;
        t.cos[k] = std::cos(theta) * d;
        t.fase[k] = float(i) * 360.0f / float(n);
        const float phi = t.fase[k] * 0.017453292f;
        const std::size_t s = std::size_t(a) + k;
        // Samples past the end of the signal count as 0, so their points fall on the zero circle.
        const float h = s < signal.size() ? signal[s] : 0.0f;
        t.x[k] = h * std::sin(phi) + t.sen[k];
        t.y[k] = h * std::cos(phi) + t.cos[k];
    }
    return t;
}

QString dataText(const Tables &t, const QString &header, const std::function<QString(double)> &format)
{
    QString out = header;
    out += QLatin1Char('\n');
    for (std::size_t i = 0; i < t.sen.size(); ++i) {
        out += format(t.x[i]) + QLatin1Char('\t') + format(t.y[i]) + QLatin1Char('\t') + format(t.sen[i])
               + QLatin1Char('\t') + format(t.cos[i]) + QLatin1Char('\n');
    }
    return out;
}

int step(int position, int max, bool forward)
{
    // Stays put at either end of the range.
    if (forward)
        return position < max ? position + 1 : position;
    return position > 0 ? position - 1 : position;
}

} // namespace PolarPlot
