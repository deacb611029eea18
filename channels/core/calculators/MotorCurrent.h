#pragma once
// Squirrel-cage motor current analysis: synchronous speed, slip, the rotor slot-pass
// frequencies, the slip side band of the supply frequency and the grade of the rotor bars
// from the difference in dB between the supply peak and its lower side band.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace MotorCurrent {

struct SlotPass
{
    std::optional<double> syncRpm;     // 120 f / p, when f is a number and p an integer above 1
    bool valid = false;                // the list holds values (slip >= 0)
    std::vector<double> hz;            // (1 - s) R f / p, then pairs over p + 2k and p - 2k
};

// Texts as the edits hold them; rpm the real speed. Values that are not numbers, p odd or
// below 2, R not a positive integer, f not above 0, rpm not above 0 or a negative slip give
// an invalid (empty) list.
SlotPass slotPass(const QString &freqText, const QString &polesText, const QString &slotsText, double rpm);

// Ns = 120 f / p and f (1 - 2 s).
double syncSpeed(double f, int poles);
double sideBandHz(double f, int poles, double rpm);

// 20 log10(main / side); none unless both amplitudes are above 0.
std::optional<double> severityDb(double mainAmplitude, double sideAmplitude);

// Grade lines for a severity (dB), from "Condição Severa" below 25 to "Excelente" at 50.
QStringList gradeLines(double db);

// The whole report: side band, severity, grade and the credit lines (empty grade for d <= 0).
QStringList report(double sideHz, double db);

} // namespace MotorCurrent
