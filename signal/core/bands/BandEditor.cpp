/*
 * Holds the rules behind the band editor as functions without state of their own: checking a band,
 * proposing its levels and limits, removing it and laying out its drawing. Proposed levels and the
 * drawing share levelFactor, so one percentage sets both the distance between levels and the
 * height of the top zone. Only removeBand changes the alarm set it is given.
 */
#include "signal/core/bands/BandEditor.h"

#include "signal/core/bands/BandEvaluation.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Bands {

QString checkMessage(BandCheck check)
{
    switch (check) {
    case BandCheck::Levels: return QCoreApplication::translate("Bands", "Ajuste os Níveis de Alarmes da Banda");
    case BandCheck::Frequencies: return QCoreApplication::translate("Bands", "Ajuste as Freqüências da Banda");
    case BandCheck::Name: return QCoreApplication::translate("Bands", "Defina um nome para esta Banda");
    case BandCheck::Ok: break;
    }
    return QString();
}

// The first failed check decides the answer, so a band with several errors reports them one at a
// time. Equal levels pass, and so do equal limits, which give a band one line wide.
BandCheck validateBand(double nivel1, double nivel2, double lower, double upper, const QString &name)
{
    // A band is watched only with both levels set: a level of 0 would alarm on any value
    // and could switch the relay.
    if (!(nivel1 > 0.0) || !(nivel2 >= nivel1))
        return BandCheck::Levels;
    // Written as negations so that a NaN limit fails instead of slipping through.
    if (!(lower >= 0.0) || !(lower <= upper))
        return BandCheck::Frequencies;
    if (name.trimmed().isEmpty())
        return BandCheck::Name;
    return BandCheck::Ok;
}

double levelFactor(int percent)
{
    return 1.0 + double(percent) / 100.0;
}

Levels levelsFrom(float value, int percent)
{
    // The factor is applied twice for level 2: a value of 2 at 60 % gives 3.2 and 5.12.
    const double f = levelFactor(percent);
    return {float(double(value) * f), float(double(value) * f * f)};
}

std::optional<Levels> levelsFromMean(std::span<const float> column, int percent)
{
    if (column.empty())
        return std::nullopt;
    double sum = 0.0;
    // A non-number adds 0 but still counts in the divisor: 1, NaN and 2 average to 1, not 1.5.
    for (float v : column)
        sum += std::isfinite(v) ? double(v) : 0.0;
    return levelsFrom(float(sum / double(column.size())), percent);
}

Limits limitsFromCursors(int cursor1, int cursor2, double highPassHz, double stepHz)
{
    Limits l{std::min(cursor1, cursor2), std::max(cursor1, cursor2)};
    if (stepHz > 0.0) {
        if (l.inf == 0)
            l.inf = int(NumberFormat::round(highPassHz / stepHz));
        if (l.sup == 0)
            l.sup = int(NumberFormat::round(1000.0 / stepHz));
    }
    return l;
}

void removeBand(TAlarme &a, int band)
{
    if (band < FirstUserBand || band >= BandCount)
        return;
    // Runs upwards so that each band is read before it is overwritten. All seven fields must move
    // together, or a band would keep the levels or relay of its neighbour.
    for (int b = band; b < BandCount - 1; ++b) {
        const std::size_t to = std::size_t(b), from = std::size_t(b + 1);
        a.Ativo[to] = a.Ativo[from];
        a.Rele[to] = a.Rele[from];
        a.Nome[to] = a.Nome[from];
        a.FreqInf[to] = a.FreqInf[from];
        a.FreqSup[to] = a.FreqSup[from];
        a.Nivel1[to] = a.Nivel1[from];
        a.Nivel2[to] = a.Nivel2[from];
    }
    // The shift leaves the last band in place twice, so the original is emptied and unwatched.
    const std::size_t last = std::size_t(BandCount - 1);
    a.Ativo[last] = false;
    a.Rele[last] = false;
    a.Nome[last].clear();
    a.FreqInf[last] = 0;
    a.FreqSup[last] = 0;
    a.Nivel1[last] = 0.0f;
    a.Nivel2[last] = 0.0f;
}

Drawing bandDrawing(const TAlarme &a, int percent)
{
    Drawing d;
    const float f = float(levelFactor(percent));
    for (int b = FirstUserBand; b < BandCount; ++b) {
        const std::size_t i = std::size_t(b);
        if (!a.Ativo[i])
            continue;
        const int from = a.FreqInf[i], to = a.FreqSup[i];
        // The top zone has no natural upper end, so it is drawn up to level 2 times f: a level 2
        // of 5 at 60 % gives 8. The same top carries the label and feeds maxBanda, which stays 0
        // when no user band is watched.
        const float n1 = a.Nivel1[i], n2 = a.Nivel2[i], top = n2 * f;
        d.zones.push_back({b, from, to, 0.0f, n1, ColourZoneLevel1});
        d.zones.push_back({b, from, to, n1, n2, ColourZoneLevel2});
        d.zones.push_back({b, from, to, n2, top, ColourZoneAbove});
        d.labels.push_back({b, b - 2, from, top, a.Nome[i].text()});
        d.maxBanda = std::max(d.maxBanda, top);
    }
    return d;
}

} // namespace Bands
