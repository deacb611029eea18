#pragma once
// The two-pulley belt drive of a channel window: pulley speeds, belt length and pass
// frequency, and for tensioning the natural frequency of the free span and the tension a
// measured frequency implies. Lengths in mm, speeds and frequencies per minute unless named Hz.

#include <QString>
#include <optional>

namespace BeltDrive {

struct Input
{
    double d1 = 0;          // pulley 1 diameter (the smaller one)
    double d2 = 0;          // pulley 2 diameter
    double c = 0;           // centre distance
    double rpm = 0;         // the window's real speed, on pulley 1 or 2
    bool inputP1 = true;
    bool tensioning = false;
    double massGm = 0;      // belt mass, g/m
    double tensionN = 0;    // nominal tension
    double cursorHz = 0;    // frequency of the last moved main cursor
};

enum class Thumb { Left, Centre, Right };

struct Result
{
    bool geometry = false;              // D1 > 0, D2 >= D1: speeds computed
    double rotP1 = 0, rotP2 = 0;
    bool lengthCaptionOnly = false;     // D2 >= C
    std::optional<double> lengthMm;     // belt length
    std::optional<double> freqCpm;      // belt pass frequency
    std::optional<double> naturalHz;    // free-span natural frequency
    std::optional<double> tensionAtCursor;
    std::optional<Thumb> thumb;
    std::optional<int> percent;         // deviation from the nominal tension, % (Tc > 0)
};

Result compute(const Input &in);

// Track bar range for a nominal tension: minimum T / 2, maximum T + minimum, both rounded.
struct Range { int min = 0; int max = 0; };
Range trackRange(double tensionN);

// Texts of the results (cpm: frequencies per minute with " CPM", else Hz).
struct Texts
{
    QString p1, p2, length, belt, natural, tension, percent;
};
Texts texts(const Input &in, const Result &r, bool cpm);

} // namespace BeltDrive
