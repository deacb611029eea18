#pragma once
// Automatic bands (A.B.A., constant-percentage bands): from the high-pass frequency to the
// maximum frequency the spectrum is cut into consecutive bands, each p_f % wider than the
// one before, and each band gets two levels derived from its value.
//
// Band i covers the lines [ala[i].Freq, ala[i + 1].Freq); the last band also includes its
// upper edge (the last line of the spectrum when the bands were defined). Definition and
// every later update sum by this one rule.

#include "common/core/Geral.h"

#include <QPointF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

namespace AutoBands {

struct Params
{
    double highPassHz = 0.0;     // lower edge of the first band (the tab's high-pass frequency)
    double firstEdgeHz = 10.0;   // "Banda Freq. Inicial": upper edge of the first band
    int growthPercent = 23;      // "Banda Freq." p_f, 5..100
    int alarmPercent = 60;       // "Nível Alarme" p_a, 1..500
    float minLevel = 0.1f;       // "Alar. Mín.": lowest level 1
};

struct Set
{
    std::vector<TAla_CPB> ala;   // Ala_CPB: count + 1 elements (the last carries only an edge)
    std::vector<float> val;      // Val_CPB: count elements
    int count = 0;               // NrBandas_CPB
    float maxLevel = 0.0f;       // Max.CPB: the highest level 2, for the spectrum auto scale

    bool isEmpty() const { return count <= 0; }
};

// "Define ": bands over the spectrum amp (2 NP lines at spacing stepHz). Always ends (each
// edge lies at least one line above the one before); a first edge above the maximum
// frequency gives one band up to the last line, with its value. Empty without a spectrum
// or a line spacing.
Set define(std::span<const float> amp, double stepHz, const Params &params);

// New band values from the current spectrum (lines beyond the array count as absent).
void updateValues(Set &set, std::span<const float> amp);

// Brings a set read from a file into shape: the count is cut to what the arrays hold and
// is never negative, the arrays are cut to the count, edges are never negative, and the
// auto-scale maximum is the largest level 2.
void normalize(Set &set);

// Rescales the edges for a new line spacing: factor = old spacing / new spacing; edges are
// truncated towards zero when the factor is below 1 and multiplied otherwise (the rule of
// the user bands).
void rescale(Set &set, double factor);

// State of one band: 0, 1 above level 1, 2 above level 2 (strict; a level of 0 counts like
// any other, as for the user bands).
std::uint8_t bandState(const Set &set, int band);
// Estado_Ala_CPB: the worst band state.
std::uint8_t state(const Set &set);

// Cell colours of the table for a band state (none: the tool-tip background).
inline constexpr std::uint32_t ColourLevel1Cell = 65535;   // yellow, column 2
inline constexpr std::uint32_t ColourLevel2Cell = 255;     // red, column 3

// Adjusting from the table (band a, column c: 0 edges, 2 level 1, 3 level 2).
void adjustUp(Set &set, int band, int column);
void adjustDown(Set &set, int band, int column, double highPassHz, double stepHz);
// "OK": level 1 takes value when below level 2; level 2 when above level 1.
void adjustTo(Set &set, int band, int column, float value);

// Table texts: one row per band: "lower - upper" edge frequencies, value, level 1, level 2,
// each "%1.1f" (frequencies in Hz, or kCPM = Hz x 0.06 when cpm).
QStringList rowTexts(const Set &set, int band, double stepHz, bool cpm);
// Header cells: "F.Inf. - F.Sup.", "Val.", "Ala 1", "Ala 2", each with a line break and the
// axis title.
QStringList headerTexts(const QString &abscissaTitle, const QString &ordinateTitle);

enum class Curve { Values, Level1, Level2 };
// Step curve of the values or levels over the frequency axis (x of a line = line x xStep):
// (0, 0), (0, h0), (upper edge of band 0, h0), then across every further band at its height.
std::vector<QPointF> stepCurve(const Set &set, Curve curve, double xStep);

} // namespace AutoBands
