#pragma once
// The polar plot of the waveform stretch between the two time cursors, taken as one
// revolution: point i lies at radius d + h(i) in the direction i x 360 / n degrees measured
// clockwise from the top, where d is the zero-circle radius.

#include <QString>
#include <functional>
#include <span>
#include <vector>

namespace PolarPlot {

// The five tables of one plot (n elements each; all empty when there is no plot).
struct Tables
{
    std::vector<float> sen, cos;    // zero circle: d sin, d cos
    std::vector<float> fase;        // angle of point i in degrees
    std::vector<float> x, y;        // the plotted points
    bool empty() const { return x.empty(); }
};

// Fewer samples than this between the cursors give no plot.
inline constexpr int MinimumSamples = 10;

// The tables for the cursors at p1 and p2 (in either order) over the shown signal; peak is
// the peak value the zero bar scales, zeroPos / zeroMax its position. A sample past the end
// of the signal counts as 0.
Tables compute(std::span<const float> signal, int p1, int p2, float peak, int zeroPos, int zeroMax);

// "Copiar Dados": the header line, then x, y, sen and cos of each point separated by TAB.
QString dataText(const Tables &t, const QString &header, const std::function<QString(double)> &format);

// A step of the cursor buttons: the position one sample back (not below 0) or forward (not
// above max).
int step(int position, int max, bool forward);

} // namespace PolarPlot
