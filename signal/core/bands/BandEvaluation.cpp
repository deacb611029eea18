/*
 * Turns a spectrum into band values, compares them with the alarm levels and passes the results on
 * as flags, colours and texts. computeBandValues fills the user bands through bandValue and
 * spectralValue, while the overall values must already be in the array. evaluate then judges all
 * watched bands, and alarmTexts and reportAlarms work from its flags, so they need the same alarm
 * set and values. Nothing is kept between calls.
 */
#include "signal/core/bands/BandEvaluation.h"

#include "signal/core/bands/AlarmSink.h"

#include "common/core/Codecs.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace Bands {

QString defaultName(int band)
{
    switch (band) {
    case 0: return QStringLiteral("RMS");
    case 1: return QStringLiteral("Pico Max.");
    case 2: return QStringLiteral("F. Crista");
    default: return QString();
    }
}

std::uint8_t frameLevelState(float value, float nivel1, float nivel2)
{
    // Strict: a value equal to a level is not above it. A level of 0 is a level like any
    // other, so a positive value above it alarms (not a number is above nothing).
    if (value > nivel2)
        return 2;
    if (value > nivel1)
        return 1;
    return 0;
}

float spectralValue(std::span<const float> amp, int first, int last)
{
    if (amp.empty())
        return 0.0f;
    // Both ends are inclusive and cut to the array, so a range partly outside still sums the lines
    // it has. Two lines of 3 and 4 give 5 times SpectralFactor.
    if (first < 0)
        first = 0;
    const int top = int(amp.size()) - 1;
    if (last > top)
        last = top;
    if (last < first)
        return 0.0f;
    double sum = 0.0;
    for (int k = first; k <= last; ++k)
        sum += double(amp[std::size_t(k)]) * double(amp[std::size_t(k)]);
    return float(double(SpectralFactor) * std::sqrt(sum));
}

float bandValue(const TAlarme &alarme, int band, std::span<const float> amp)
{
    if (band < FirstUserBand || band >= BandCount || !alarme.Ativo[std::size_t(band)] || amp.empty())
        return 0.0f;
    const int inf = alarme.FreqInf[std::size_t(band)];
    const int sup = alarme.FreqSup[std::size_t(band)];
    const int lastLine = int(amp.size()) - 1;
    // Unlike spectralValue alone, a band reaching past the spectrum is not cut but gives 0: with
    // 100 lines the last is 99, and a band from 90 to 100 has no value.
    if (inf > lastLine || sup > lastLine)
        return 0.0f;
    return spectralValue(amp, inf, sup);
}

void applyExclusions(const TAlarme &alarme, std::span<float> amp)
{
    if (amp.empty())
        return;
    const int top = int(amp.size()) - 1;
    // Exclusions have their own active flags and slots, independent of the watched bands. They
    // zero lines in place, so they affect only band values computed afterwards from the same
    // array, and a caller needing the untouched spectrum must keep a copy. A reversed range clears
    // nothing.
    for (std::size_t e = 0; e < std::size_t(BandCount); ++e) {
        if (!alarme.ExclAtivo[e])
            continue;
        const int from = std::max(alarme.ExclInf[e], 0);
        const int to = std::min(alarme.ExclSup[e], top);
        for (int k = from; k <= to; ++k)
            amp[std::size_t(k)] = 0.0f;
    }
}

void computeBandValues(const TAlarme &alarme, std::span<const float> amp, Values &values)
{
    // Starts after the overall values, which stay as the caller stored them. Unwatched bands are
    // written too, as 0, so no old value remains.
    for (int b = FirstUserBand; b < BandCount; ++b)
        values[std::size_t(b)] = bandValue(alarme, b, amp);
}

Evaluation evaluate(const TAlarme &alarme, const Values &values)
{
    Evaluation e;
    for (std::size_t b = 0; b < std::size_t(BandCount); ++b) {
        if (!alarme.Ativo[b])
            continue;
        const std::uint8_t s = frameLevelState(values[b], alarme.Nivel1[b], alarme.Nivel2[b]);
        e.flags[b] = s;
        // Only level 2 on a band with its relay flag set switches the relay; one such band is
        // enough.
        if (s == 2 && alarme.Rele[b])
            e.relay = true;
        // The frame keeps the worst state whatever the band order: a level 2 sets 3, and a later
        // level 1 cannot bring it back to 2.
        if (s == 2)
            e.alarmeFrame = 3;
        else if (s == 1 && e.alarmeFrame < 2)
            e.alarmeFrame = 2;
    }
    return e;
}

std::optional<std::uint32_t> frameColour(std::uint8_t alarmeFrame)
{
    if (alarmeFrame >= 3)
        return ColourAlarm2;
    if (alarmeFrame == 2)
        return ColourAlarm1;
    return std::nullopt;
}

EditorHighlight editorHighlight(const TAlarme &alarme, int band, float value)
{
    EditorHighlight h;
    if (band < 0 || band >= BandCount || !alarme.Ativo[std::size_t(band)])
        return h;
    const std::uint8_t s = frameLevelState(value, alarme.Nivel1[std::size_t(band)], alarme.Nivel2[std::size_t(band)]);
    // A value above level 2 highlights both levels, not just the higher one.
    h.level1 = s >= 1;
    h.level2 = s == 2;
    return h;
}

QString alarmPoint(const QString &channelName, const QString &tabName)
{
    // A tab name of blanks counts as none, which avoids empty brackets; "Motor" with tab " Env "
    // gives "Motor (Env)".
    if (tabName.trimmed().isEmpty())
        return channelName;
    return channelName + QStringLiteral(" (") + tabName.trimmed() + QLatin1Char(')');
}

QStringList alarmTexts(const QString &channelName, const TAlarme &alarme, const Values &values,
                       const Evaluation &evaluation)
{
    QStringList out;
    for (std::size_t b = 0; b < std::size_t(BandCount); ++b) {
        const std::uint8_t s = evaluation.flags[b];
        if (s == 0)
            continue;
        // Exactly six texts per value, in this order: reportAlarms divides by six to count the
        // values.
        out << channelName << alarme.Nome[b].text() << FormataValor(values[b]) << FormataValor(alarme.Nivel1[b])
            << FormataValor(alarme.Nivel2[b])
            << (s == 2 ? QCoreApplication::translate("Bands", "Alarme 2") : QCoreApplication::translate("Bands", "Alarme 1"));
    }
    return out;
}

int reportAlarms(AlarmSink *sink, const QString &channelName, const TAlarme &alarme, const Values &values,
                 const Evaluation &evaluation)
{
    // Without a running sink the texts are not even built, and 0 tells the caller that nothing was
    // handed over.
    if (!sink || !sink->isRunning())
        return 0;
    const QStringList texts = alarmTexts(channelName, alarme, values, evaluation);
    if (!texts.isEmpty())
        sink->appendAlarmTexts(texts);
    return int(texts.size() / 6);
}

} // namespace Bands
