#pragma once
// The band editor's rules without its widgets: the checks made before a band is watched,
// the levels proposed by "Define %Atual" and "Define %Média", the band limits taken from
// the frequency cursors, "X" (remove a band) and the band drawing on the spectrum.

#include "common/core/Geral.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Bands {

enum class BandCheck { Ok, Levels, Frequencies, Name };

// The message of a failed check ("Ajuste os Níveis de Alarmes da Banda", ...); empty for Ok.
QString checkMessage(BandCheck check);

// Checks made, in this order, when "Ativa" is ticked: level 1 above 0 and level 2 not below
// level 1; lower limit not below 0 and not above the upper one; a name.
BandCheck validateBand(double nivel1, double nivel2, double lower, double upper, const QString &name);

// f = 1 + percent / 100 (preference "SpinEditAlarPadrao", default 60).
double levelFactor(int percent);

struct Levels
{
    float nivel1 = 0.0f;
    float nivel2 = 0.0f;
};

// value x f and value x f^2.
Levels levelsFrom(float value, int percent);

// The mean of a band's trend column (empty texts and non-numbers are data rows worth 0, as
// the table holds them); none without a data row.
std::optional<Levels> levelsFromMean(std::span<const float> column, int percent);

struct Limits
{
    int inf = 0;
    int sup = 0;
};

// User band limits from the two frequency cursor lines ("Define %Atual" for bands 3..14):
// the lower and the higher position; a lower limit of 0 becomes the high-pass frequency
// and an upper limit of 0 becomes 1000 Hz, both as lines of spacing stepHz.
Limits limitsFromCursors(int cursor1, int cursor2, double highPassHz, double stepHz);

// "X": user bands after band move down by one, the last user band is cleared. The excluded
// ranges do not move. Nothing for the three overall values.
void removeBand(TAlarme &alarme, int band);

// Band drawing ("Visualizar Bandas no Gráfico"): three zones per watched user band, from
// its lower to its upper limit (line indices): 0 .. level 1, level 1 .. level 2 and
// level 2 .. level 2 x f, and the band name at (lower limit, top).
struct Zone
{
    int band = 0;
    int lineFrom = 0;
    int lineTo = 0;
    float bottom = 0.0f;
    float top = 0.0f;
    std::uint32_t colour = 0;
};
struct BandLabel
{
    int band = 0;
    int label = 0;   // chart label b - 2 (1..12)
    int line = 0;
    float top = 0.0f;
    QString text;
};
struct Drawing
{
    std::vector<Zone> zones;
    std::vector<BandLabel> labels;
    float maxBanda = 0.0f;   // Max.Banda: the highest top, for the spectrum auto scale
};
Drawing bandDrawing(const TAlarme &alarme, int percent);

} // namespace Bands
