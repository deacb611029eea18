#pragma once
// Band values and alarm evaluation of a measurement tab: the 15 watched values (0 RMS,
// 1 peak, 2 crest factor, 3..14 user bands over the spectrum), their states against the
// two alarm levels, the worst state of the tab, its colours and the texts handed to the
// scheduler. Plain inputs: the band definitions and the spectrum amplitudes.
//
// Levels: see frameLevelState. The alarm-state files of the summary folder judge with their
// own rule (AlarmState::summaryBandState), which is kept apart on purpose.
//
// The re-arm percentage of the preferences is kept and stored but has no effect here:
// states are recomputed from the current values at every evaluation, so that a reading
// judged again later (history rebuild, reopened file) gets the same state.

#include "common/core/Geral.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Bands {

using Values = std::array<float, BandCount>;   // Dados.Bandas

inline constexpr float SpectralFactor = 0.366f;   // spectral RMS = 0.366 x sqrt(sum of squared lines)
inline constexpr int FirstUserBand = 3;

// Band names given to the three overall values when a frame is created.
QString defaultName(int band);   // "RMS", "Pico Max.", "F. Crista"; empty for user bands

// Stored colour numbers (blue-green-red byte order).
inline constexpr std::uint32_t ColourAlarm2 = 3158271;      // a red
inline constexpr std::uint32_t ColourAlarm1 = 55295;        // a gold
inline constexpr std::uint32_t ColourZoneLevel1 = 7405514;  // 0 .. level 1, light green
inline constexpr std::uint32_t ColourZoneLevel2 = 9434879;  // level 1 .. level 2, light yellow
inline constexpr std::uint32_t ColourZoneAbove = 8421616;   // level 2 .. level 2 x f, light red
inline constexpr std::uint32_t ColourFieldAlarm = 255;      // a level field whose level is exceeded

// The frame's rule for one watched value: 0 none, 1 above level 1, 2 above level 2. Strict
// comparisons (a value equal to a level is not above it); a level of 0 counts like any other,
// so a watched value above 0 with both levels 0 is in alarm 2 (and switches the relay when the
// band is tied to it). The summary folder's files use ">=" instead:
// AlarmState::summaryBandState.
std::uint8_t frameLevelState(float value, float nivel1, float nivel2);

// 0.366 x sqrt(sum of amp[k]^2, k = first..last); 0 for an empty or reversed range.
// The range is cut to the array.
float spectralValue(std::span<const float> amp, int first, int last);

// Value of user band b (3..14) over the spectrum amp (Dados.AmpF, or the band-excluded
// spectrum when "Exclui Bandas" is ticked). 0 when the band is not watched, when a limit
// lies beyond the last line (after a change of the maximum frequency) or when the upper
// limit is below the lower one. A negative lower limit counts from line 0.
float bandValue(const TAlarme &alarme, int band, std::span<const float> amp);

// Sets to 0 the lines of every active excluded range (ExclInf..ExclSup, cut to the array;
// nothing for a reversed range). The signal engine applies it to the band-excluded
// spectrum that the evaluation reads while "Exclui Bandas" is ticked.
void applyExclusions(const TAlarme &alarme, std::span<float> amp);

// Fills values[3..14]; values[0..2] (RMS, peak, crest factor) are left as they are.
void computeBandValues(const TAlarme &alarme, std::span<const float> amp, Values &values);

struct Evaluation
{
    std::array<std::uint8_t, BandCount> flags{};   // FlagAlarme
    std::uint8_t alarmeFrame = 1;                   // 1 none, 2 alarm 1, 3 alarm 2
    bool relay = false;                             // a band tied to the relay is above level 2

    bool inAlarm(int band) const { return flags[std::size_t(band)] != 0; }
};

// The evaluation of GetAlarme over the 15 values.
Evaluation evaluate(const TAlarme &alarme, const Values &values);

// Colour of the tab sheet, the channel window and the spectrum background for a frame
// state; none (the normal colours) below alarm 1.
std::optional<std::uint32_t> frameColour(std::uint8_t alarmeFrame);

// Which level fields of the band editor turn red for the band shown in it.
struct EditorHighlight
{
    bool level1 = false;
    bool level2 = false;
};
EditorHighlight editorHighlight(const TAlarme &alarme, int band, float value);

// The point of an alarm's texts: the channel's point name and, in parentheses, the tab's name
// (mode, maximum frequency and lines). The tabs of one channel share the point name and often
// the band names and values too (the overall RMS of two line counts), so without the tab two
// alarms would read alike in the scheduler's rows and notices.
QString alarmPoint(const QString &channelName, const QString &tabName);

// The six texts of every value in alarm, in band order: channel name, band name, value,
// level 1, level 2 (numbers with the user's decimals) and "Alarme 1" or "Alarme 2".
QStringList alarmTexts(const QString &channelName, const TAlarme &alarme, const Values &values,
                       const Evaluation &evaluation);

} // namespace Bands
