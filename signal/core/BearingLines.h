#pragma once
// Positions and texts of the fault-frequency lines drawn on a spectrum: the four defect
// families of a bearing, and one family of a calculator (a frequency and its harmonics),
// with the period of that frequency for the waveform.

#include "common/core/Geral.h"

#include <QString>
#include <array>
#include <vector>

namespace BearingLines {

// Chart item class shared by the bearing lines, the calculators' lines and the waveform's
// period lines: drawing any of them removes the others.
inline constexpr int CalculatorLineClass = 4;
// Height of a line in chart units.
inline constexpr double LineTop = 500.0;

// A defect line of a bearing: its position on the spectrum axis and its name.
struct Mark
{
    float x = 0.0f;
    const char *name = "";
};

// Frequency of a factor (thousandths of the shaft speed) at rot RPM on the spectrum axis,
// in kCPM or Hz, computed in single precision.
float axisFrequency(std::int32_t factor, float rot, bool cpm);
// The four lines in drawing order: BSF, FTF, BPFO, BPFI.
std::array<Mark, 4> bearingMarks(const TRol &rol, float rot, bool cpm);
// The bearing's title: maker, one blank and model, at most 19 characters.
QString bearingTitle(const TRol &rol);

// One family of a calculator: rot RPM times val thousandths.
struct Family
{
    double f = 0.0;            // frequency on the spectrum axis (Hz or kCPM)
    double periodMs = 0.0;     // period on the waveform axis
    bool valid() const { return f > 0.0; }
};
// Nothing to draw (f 0) unless both rot and val are above 0 and the result is finite.
Family family(float rot, float val, bool cpm);
// Line positions i x f for i = 1, 2, ... while the previous line lies below top and i < 100
// (the last one may pass the top); one line at f when not showAll.
std::vector<double> familyPositions(double f, double top, bool showAll);

} // namespace BearingLines
