#pragma once
// Cursor arithmetic of the signal frame, free of widgets: frequency-cursor readouts (ratios,
// level difference, band RMS), the sideband comb, the peak locate with its interpolating
// curve, harmonic marks and the harmonic table with its fine tuning, time-cursor readouts
// and phase, the phase meter, period lines, the running-speed line and the speeds handed to
// DefineRPM, and the principal-frequency list.
//
// Spectra are the arrays the curve shows; a line index i stands for x = i * stepX, stepX
// being the x of line 1 in the axis unit (Hz or kCPM). Every index computed here is clamped
// to the array it reads.

#include "common/core/Geral.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Cursors {

// Value of line i of a spectrum, 0 outside it.
float valueAt(std::span<const float> values, int i);

// ---- frequency cursors ------------------------------------------------------------------------

struct Ratios
{
    float fDivFr = 0.0f;   // F / Fr, 0 when Fr is 0
    float frDivF = 0.0f;   // Fr / F, 0 when F is 0
    float diff = 0.0f;     // |F - Fr| in the axis unit
};
Ratios ratios(float f, float fr);

// "F - Fr= " pane: |F - Fr| x 1000 " RPM" on a kCPM axis, else |F - Fr| " Hz".
QString differenceText(float f, float fr, bool cpm);
// Speed in RPM from the cursor difference: |F - Fr| x 1000 (kCPM) or x 60 (Hz).
float speedFromDifference(float f, float fr, bool cpm);

// Level difference 20 log10(a1 / a2) of two unintegrated amplitudes; nothing when they are
// equal or either is not above 0.
std::optional<float> levelDifference(float a1, float a2);

// 0.366 x sqrt(sum of the squared values of the lines from the lower to the higher index,
// both included), the range clamped to the array.
float bandRms(std::span<const float> values, int p1, int p2);

// Sideband comb of cursor 1 with the spacing of the two cursors.
struct Sidebands
{
    std::array<float, 5> lowerAmp{}, upperAmp{}, lowerFreq{}, upperFreq{};
    float top = 0.0f;       // largest of A1 and the ten amplitudes
    int spacing = 0;        // |p1 - p2| lines
    float spacingX = 0.0f;  // |F1 - F2|
};
Sidebands sidebands(std::span<const float> values, int p1, int p2, float stepX);

// ---- harmonic marks and locate --------------------------------------------------------------

struct MarkLine
{
    int line = 0;
    int type = 9;   // 9 harmonics, 34 sub-harmonics
};
// Marks of a moved cursor 1 while locate is down: the sub-harmonic lines trunc(p/2), trunc(p/3),
// trunc(p/4) and then trunc(p k), k = 2, 3, ... while above 0 and below maxLine.
std::vector<MarkLine> cursorHarmonicLines(int p, int maxLine);
// Marks of cursor 2 while its locate is down: trunc(p k), k = 2, 3, ... below maxLine.
std::vector<int> cursorMultiples(int p, int maxLine);
// Marks after locate on cursor 2: the lines nearest to i p f, i = 1..99, below maxLine.
std::vector<int> tunedMultiples(int p, float f, int maxLine);

struct Located
{
    TLocate peak;            // MaxFreq in the axis unit, MaxAmp
    int line = 0;            // line nearest to the peak
    float position = 0.0f;   // fractional line of the peak
    std::vector<float> curveX, curveY;   // the locator's 201 evaluations (x in the axis unit)
};
// The locator on the shown values from line start; nothing for an empty array.
std::optional<Located> locate(std::span<const float> values, int start, float stepX);

// Order of a located frequency: f x (1000 kCPM, else 60) / rpm; nothing without a speed.
std::optional<float> order(float located, float rpm, bool cpm);

// Fine-tuning factor: 0.1 / Taqu x track / NP + 1; exactly 1 at track 0 or without a
// sampling interval or sample count.
float microFactor(float taqu, int track, int np);

enum class TableUnit { Value, Percent, Db };
struct HarmonicRow
{
    QString name;       // "1/4", "1/3", "1/2", "1", "2", ...
    int line = 0;
    float x = 0.0f;
    float amp = 0.0f;
    float percent = 0.0f;
    float db = 0.0f;
    int type = 9;       // mark type
    bool listed = false;   // percent above 0.05: a row of the table
    float shown(TableUnit unit) const { return unit == TableUnit::Value ? amp : unit == TableUnit::Percent ? percent : db; }
};
// Harmonics of the tuned peak: p1 cursor-1 line, ratio = tuned frequency / x of cursor 1,
// m the located amplitude; lines above 0 and below maxLine.
std::vector<HarmonicRow> harmonicTable(std::span<const float> values, int p1, float ratio, float m, int maxLine,
                                       float stepX);

// ---- speeds handed to DefineRPM ---------------------------------------------------------------
float unitToRpm(bool cpm);   // 1000 on a kCPM axis, else 60
// " Definir RPM pela Ordem": nothing for order 0.
std::optional<float> speedByOrder(float located, bool cpm, int order);

// ---- time cursors ------------------------------------------------------------------------------

struct TimeReadout
{
    float t1 = 0.0f, a1 = 0.0f, t2 = 0.0f, a2 = 0.0f;
    float dt = 0.0f;
    std::optional<float> hz;       // 1000 / dt, nothing when dt is 0
    std::optional<float> phase;    // degrees in 0..360
    float dif = 0.0f;              // a1 - a2
};
TimeReadout timeReadout(std::span<const float> samples, int p1, int p2, float taqu, float fasePorPonto, bool verK0);
// "x Hz (y CPM)" or empty.
QString frequencyText(const TimeReadout &r);

struct PhaseMeter
{
    float fasePorPonto = 0.0f;   // 360 / n, 0 when the cursors coincide
    std::vector<int> samples;    // every n samples from the smaller cursor, below lastSample
};
PhaseMeter phaseMeter(int p1, int p2, int lastSample);

// Period lines t1 + k espaco inside [lo, hi]; nothing unless 0 < espaco <= 1000000.
std::vector<float> periodLineTimes(float t1, float espaco, double lo, double hi);

// Line of the running speed round(rpm / 60 / stepHz); nothing without a speed or outside
// 0..lastLine.
std::optional<int> runningSpeedLine(float rpm, float stepHz, int lastLine);

// ---- principal frequencies ---------------------------------------------------------------------

// Fills list (its length kept) with the largest peaks of values[0..last], largest first;
// unfilled entries are (0, 0). Freq = line x stepX.
void Cal_FreqPrinc(std::span<const float> values, int last, float stepX, std::vector<TFreqPrinc> &list);

}   // namespace Cursors
