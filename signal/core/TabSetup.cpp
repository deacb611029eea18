/*
 * Turns a tab's mode, frequency and line indices into display texts, numeric settings and storage
 * paths. The numeric getters clamp a bad index into their tables, the composed name leaves its
 * frequency or line part blank, and acquisition and folder building refuse it. That name is also
 * used for the data folder and the history files, so changing one of its texts changes where data
 * is looked for. Alarm band limits are line numbers and are rescaled when the line spacing
 * changes.
 */
#include "signal/core/TabSetup.h"

#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Maximum frequency of each sampling-interval index in whole hertz (1000 / (2.5 x Taqu)),
// so that spacing ratios are computed exactly.
constexpr std::array<std::int64_t, 10> kMaxFreqHz = {50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 40000};

QString tr(const char *text)
{
    return QCoreApplication::translate("TabSetup", text);
}

int validFreq(int i)
{
    return std::clamp(i, 0, SamplingIntervalCount - 1);
}

int validPontos(int i)
{
    return std::clamp(i, 0, 5);
}

// Text of a maximum-frequency index: the list text, "40kHz" for interval entry 9 (no list
// item), and nothing for an index outside the interval table, as an unselected list shows.
QString frequencyText(int item)
{
    if (item >= 0 && item < int(MaxFrequencyTexts.size()))
        return QString::fromLatin1(MaxFrequencyTexts[std::size_t(item)]);
    if (item == SamplingIntervalCount - 1)
        return QStringLiteral("40kHz");
    return {};
}

QString lineText(int item)
{
    // value() gives an empty string for an index outside the list, where at() would require a
    // valid one.
    return TabSetup::lineItems().value(item);
}

std::int32_t rescale(std::int32_t v, std::int64_t num, std::int64_t den)
{
    // The product is formed in 64 bits before dividing. With the tables here it stays below 2^53,
    // so its conversion to double further down is exact.
    const std::int64_t p = std::int64_t(v) * num;
    std::int64_t r;
    // Falling line numbers are truncated and rising ones rounded, so going there and back can lose
    // a line: halving 101 gives 50, and doubling that gives 100.
    if (num < den) {
        r = p / den;   // toward zero
    } else {
        r = std::int64_t(NumberFormat::round(double(p) / double(den)));
    }
    // A rising limit can exceed 32 bits, so it saturates instead of wrapping.
    return std::int32_t(std::clamp<std::int64_t>(r, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

QStringList TabSetup::frequencyItems()
{
    QStringList l;
    for (const char *t : MaxFrequencyTexts)
        l << QString::fromLatin1(t);
    return l;
}

QStringList TabSetup::lineItems()
{
    return {QStringLiteral("2k"), QStringLiteral("4k"), QStringLiteral("8k"),
            QStringLiteral("16k"), QStringLiteral("32k"), QStringLiteral("64k")};
}

QString TabSetup::caption(int mode)
{
    static const char *const letters[] = {"E", "A", "V", "X"};
    // Modes below 0 read as "E" and modes above 3 as "X".
    return QString::fromLatin1(letters[std::clamp(mode, 0, 3)]);
}

QString TabSetup::unit(int mode, const QString &channelUnit)
{
    switch (mode) {
    case Envelope: return QStringLiteral("g");
    case Acceleration: return QStringLiteral("m/s2");
    case Velocity: return QStringLiteral("mm/s");
    default: return channelUnit;
    }
}

QString TabSetup::peakName(int mode)
{
    return (mode == Acceleration || mode == Velocity) ? QStringLiteral("Pico Max.") : QStringLiteral("Pico-Pico");
}

QString TabSetup::modeHint(int mode, const QString &channelButtonText)
{
    switch (mode) {
    case Envelope: return QCoreApplication::translate("TFrameSinal", "Envelope");
    case Acceleration:
        return QCoreApplication::translate("TFrameSinal", "Aceleração") + QLatin1Char('\r')
            + QCoreApplication::translate("TFrameSinal", "(shift)");
    case Velocity: return QCoreApplication::translate("TFrameSinal", "Velocidade");
    default:
        if (channelButtonText.isEmpty())
            return QCoreApplication::translate("TFrameSinal", "O Sensor desse canal não é um acelerômetro");
        return QCoreApplication::translate("TFrameSinal", "O Sensor") + QLatin1Char(' ') + channelButtonText
            + QLatin1Char(' ') + QCoreApplication::translate("TFrameSinal", "não é um acelerômetro");
    }
}

int TabSetup::nextMode(int mode, bool accelerometer)
{
    if (!accelerometer)
        return OwnUnit;
    if (mode == Envelope)
        return Acceleration;
    if (mode == Velocity)
        return Envelope;
    // An accelerometer tab cycles envelope, acceleration, velocity and back to envelope; a tab
    // showing its own unit enters the cycle at velocity.
    return Velocity;
}

bool TabSetup::applyEnvelopeLimit()
{
    // Index 4 is 1000 Hz, the highest an envelope tab may keep. True is returned only when the
    // index was changed.
    if (modeIndex == Envelope && indexFreq > 4) {
        indexFreq = 4;
        return true;
    }
    return false;
}

int TabSetup::np() const
{
    // Index 0 gives 1024 and index 5 gives 32768.
    return 1 << (validPontos(indexPontos) + 10);
}

float TabSetup::taqu() const
{
    return SamplingIntervals[std::size_t(validFreq(indexFreq))];
}

double TabSetup::maxFrequencyHz() const
{
    return double(kMaxFreqHz[std::size_t(validFreq(indexFreq))]);
}

float TabSetup::stepHz() const
{
    const float rate = 1000.0f / taqu();
    // Dividing the sampling rate by 2.5 gives the maximum frequency. At 0.4 ms the rate is 2500
    // Hz, so 1000 Hz over 1024 points is about 0.98 Hz.
    return rate / 2.5f / float(np());
}

float TabSetup::finalStepHz() const
{
    // Half the step means twice as many lines as np(), which agrees with the list texts: 1024
    // points go with "2k".
    return stepHz() / 2.0f;
}

int TabSetup::limiteSinal() const
{
    // For 1024 points this is 153.6, rounded to 154.
    return int(NumberFormat::round(0.15 * double(np())));
}

float TabSetup::blockMs() const
{
    return float(np()) * taqu();
}

int TabSetup::frequencyCursorMinimum() const
{
    return int(NumberFormat::round(double(highPassHz) / double(finalStepHz())));
}

TNorma TabSetup::norma(const QString &channelUnit) const
{
    TNorma n;
    n.Index = std::uint8_t(std::clamp(modeIndex, 0, 3));
    // The texts are taken from the clamped n.Index so that they agree with the stored mode. The
    // name below uses the raw indices, so a bad one shows as a blank part there.
    n.Caption = caption(n.Index);
    n.Unidade = unit(n.Index, channelUnit);
    n.Nome = nome();
    n.PicoNome = peakName(n.Index);
    n.IndexPontos = std::uint8_t(validPontos(indexPontos));
    n.IndexFreq = std::uint8_t(validFreq(indexFreq));
    return n;
}

QString TabSetup::nome() const
{
    // Mode 1 with frequency index 9 and line index 5 gives "A 40kHz 64k".
    return caption(modeIndex) + QLatin1Char(' ') + frequencyText(indexFreq) + QLatin1Char(' ') + lineText(indexPontos);
}

bool TabSetup::inTables() const
{
    return indexFreq >= 0 && indexFreq < SamplingIntervalCount && indexPontos >= 0 && indexPontos <= 5;
}

bool TabSetup::frequencyItemAvailable(int item, bool mede20kHz)
{
    // Only list items: interval entry 9 (40 kHz) has none and is never acquired.
    if (item < 0 || item >= int(MaxFrequencyTexts.size()))
        return false;
    // Items 0..7 reach 10 kHz; item 8, 20 kHz, needs a collector that measures it.
    return item < 8 || mede20kHz;
}

bool TabSetup::lineItemAvailable(int item, bool mede64kLinhas)
{
    if (item < 0 || item > 5)
        return false;
    // The 32k and 64k items both depend on the same collector capability.
    return item < 4 || mede64kLinhas;
}

std::optional<QString> TabSetup::acquisitionRefusal(bool mede20kHz, bool mede64kLinhas) const
{
    // Must be the first test: the texts below read the line list with at(), which needs a valid
    // index. An empty result means the acquisition may go ahead.
    if (!inTables())
        return tr("A configuração desta aba não é válida: escolha a frequência máxima e o número de linhas.");
    if (!frequencyItemAvailable(indexFreq, mede20kHz))
        return tr("O coletor conectado não mede a frequência máxima %1 desta aba (%2). "
                  "Escolha outra frequência ou conecte um coletor que a meça.")
            .arg(frequencyText(indexFreq), nome());
    if (!lineItemAvailable(indexPontos, mede64kLinhas))
        return tr("O coletor conectado não mede %1 linhas nesta aba (%2). "
                  "Escolha outro número de linhas ou conecte um coletor que o meça.")
            .arg(lineItems().at(indexPontos), nome());
    return std::nullopt;
}

namespace {

QString timeText(const QString &prefix, double ms)
{
    // Exactly 1000 ms is still shown in milliseconds.
    if (ms > 1000.0)
        return prefix + FormataValor(float(ms / 1000.0)) + QStringLiteral(" s");
    return prefix + FormataValor(float(ms)) + QStringLiteral(" ms");
}

} // namespace

QString TabSetup::acquisitionTimeText() const
{
    return timeText(QStringLiteral("Aqu.= "), double(float(np()) * taqu()));
}

QString TabSetup::totalTimeText() const
{
    return timeText(QStringLiteral("Total= "), double(float(np()) * taqu()) * double(averages));
}

void TabSetup::AjustaBandas(TAlarme &alarme, int &indexPontosAnt, int &indexFreqAnt, int indexPontos, int indexFreq)
{
    const bool validNew = indexPontos >= 0 && indexPontos <= 5 && indexFreq >= 0 && indexFreq < SamplingIntervalCount;
    const bool validOld = indexPontosAnt >= 0 && indexPontosAnt <= 5 && indexFreqAnt >= 0
        && indexFreqAnt < SamplingIntervalCount;
    // The two reference arguments tell which spacing the limits are expressed in, so equal indices
    // mean there is nothing to convert.
    if (validNew && validOld && (indexPontos != indexPontosAnt || indexFreq != indexFreqAnt)) {
        // spacing = Fmax / NP, so old / new = Fmax_old NP_new / (Fmax_new NP_old)
        const std::int64_t num = kMaxFreqHz[std::size_t(indexFreqAnt)] * (std::int64_t(1) << indexPontos);
        // Going from 1000 Hz and line index 0 to 2000 Hz and line index 1 gives 1000 * 2 over 2000
        // * 1: the spacing is the same and the limits do not change.
        const std::int64_t den = kMaxFreqHz[std::size_t(indexFreq)] * (std::int64_t(1) << indexPontosAnt);
        for (auto *limits : {&alarme.FreqInf, &alarme.FreqSup, &alarme.ExclInf, &alarme.ExclSup})
            for (std::int32_t &v : *limits)
                v = rescale(v, num, den);
    }
    // Limits whose spacing is unknown (indices from a damaged configuration) stay as they are,
    // and from now on are taken as expressed in the current spacing.
    if (validNew) {
        // Recorded after the conversion; without this the next call would scale the same limits
        // again.
        indexPontosAnt = indexPontos;
        indexFreqAnt = indexFreq;
    }
}

std::optional<QString> TabSetup::folderNameOf(const QString &channelName)
{
    QString s = channelName.trimmed();
    for (QChar &c : s) {
        switch (c.unicode()) {
        case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            // Replaces rather than drops the character, so "Pump 1/2" becomes "Pump 1_2".
            c = QLatin1Char('_');
            break;
        default:
            // control characters, NUL among them: no Windows folder could hold them either
            if (c.unicode() < 32)
                c = QLatin1Char('_');
            break;
        }
    }
    // "." and ".." name the current and the parent folder, so neither can serve as a channel
    // folder.
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
        return std::nullopt;
    return s;
}

std::optional<QString> TabSetup::dataFolder(const QString &selectedFolder, const QString &channelName) const
{
    const QString base = selectedFolder.trimmed();
    if (base.isEmpty() || !inTables())
        return std::nullopt;
    const std::optional<QString> channel = folderNameOf(channelName);
    if (!channel)
        return std::nullopt;
    QString d = base;
    // Either kind of separator at the end is accepted, and one is added only when both are absent.
    // "D:/Data" with channel "Pump 1" gives "D:/Data/Pump 1/" followed by the tab name and a
    // slash.
    if (!d.endsWith(QLatin1Char('/')) && !d.endsWith(QLatin1Char('\\')))
        d += QLatin1Char('/');
    return d + *channel + QLatin1Char('/') + nome() + QLatin1Char('/');
}

QString TabSetup::historyFile(const QString &dataFolder) const
{
    // The folder is joined without a separator, so it must end with one, as the result of
    // dataFolder() does.
    return dataFolder + nome() + QStringLiteral(".HST9");
}

QString TabSetup::historyFileCPB(const QString &dataFolder) const
{
    return dataFolder + nome() + QStringLiteral(".HSTABA");
}

QString TabSetup::signalFile(const QString &dataFolder, double dataHora)
{
    // The file name comes from the date value alone; the tab is told apart only by the folder.
    return dataFolder + DataParaNome(dataHora) + QStringLiteral(".ZUNO8");
}
