/*
 * Turns received bytes into lines and lines into state on the shared LinkModel. Separa_Comando
 * splits each chunk at CR and LF, and appendSegment gathers the pieces in BufferResposta, which
 * keeps its content between calls, so one line may span several chunks. Interpreta_Resposta stores
 * a line longer than kMaxAnswerLength as sample data and matches a shorter one by its opening key
 * to set flags, texts or measurements. Recognised answers end in countAsAnswer; progress lines and
 * unknown lines return before it, so they do not set RespostaOk.
 */
#include "shell/core/link/ReplyParser.h"

#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentProtocol.h"
#include "shell/core/link/LinkModel.h"

#include <QCoreApplication>

#include <cstring>
#include <optional>

namespace P = InstrumentProtocol;

namespace {

// Characters from..to (1-based, inclusive) of s, shorter when s ends first.
QByteArray chars(const QByteArray &s, int from, int to)
{
    if (from > s.size())
        return {};
    // For "CPM=0001E240", positions 5 to 8 give "0001" and 9 to 12 give "E240".
    return s.mid(from - 1, to - from + 1);
}

// An empty, non-hexadecimal or negative field gives nullopt, so the caller can tell it from a real
// zero.
std::optional<qint64> hexValue(const QByteArray &t)
{
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok, 16);
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}

} // namespace

void ReplyParser::appendSegment(QByteArrayView seg, int &lastShown)
{
    InstrumentLinkState &s = m.s;
    // The rest of an overlong line is ignored until Separa_Comando meets its carriage return and
    // clears the flag.
    if (m_overlong)
        return;
    if (s.BufferResposta.size() + seg.size() > P::kMaxLineLength) {
        // No collector sends such a line: drop it up to its carriage return.
        m_overlong = true;
        s.BufferResposta.clear();
        s.BufferResposta.squeeze();
        m.setStatusComunica(QCoreApplication::translate("ReplyParser", "Linha recebida longa demais: descartada"));
        return;
    }
    // Once a line outgrows any answer it is the block's sample line: make room for all of it.
    const qsizetype grown = s.BufferResposta.size() + seg.size();
    // Two characters are expected per unit of ContaRecebeSerial: a count of 10000 reserves at
    // least 24096 bytes, so the long line does not reallocate with every chunk.
    if (s.ContaRecebeSerial > 0 && grown > P::kMaxAnswerLength && s.BufferResposta.capacity() < grown)
        s.BufferResposta.reserve(qMax(grown, 2 * qsizetype(s.ContaRecebeSerial) + 4096));
    s.BufferResposta.append(seg);
    if (s.ContaRecebeSerial > 0) {
        // With ContaRecebeSerial at 1000, 500 characters give 500 / 1000 / 2 * 100 = 25. The value
        // can pass 100, so it is capped when shown.
        s.Percent = int(double(s.BufferResposta.size()) / s.ContaRecebeSerial / 2.0 * 100.0);
        if (s.BufferResposta.size() > 20 && s.Percent != lastShown) {
            lastShown = s.Percent;
            m.setProgressSinal(qMin(s.Percent, 100));
        }
    }
}

void ReplyParser::resetLine()
{
    m.s.BufferResposta.clear();
    // Without this, the first line after the reset would be swallowed up to its carriage return.
    m_overlong = false;
}

void ReplyParser::Separa_Comando(QByteArrayView chunk)
{
    InstrumentLinkState &s = m.s;
    // While a conversion is announced, any received chunk, even part of a line, holds the watchdog
    // counter at zero.
    if (s.Convertendo_Dados)
        s.ContadorWDT = 0;
    // -1 differs from every percentage, so the first one reached in this chunk is shown; repeats
    // are skipped.
    int lastShown = -1;
    const char *p = chunk.data();
    const char *end = p + chunk.size();
    while (p < end) {
        // Runs of ordinary characters are appended whole; CR ends a line, LF is dropped.
        const char *q = p;
        while (q < end && *q != P::kCR && *q != P::kLF)
            ++q;
        if (q > p)
            appendSegment(QByteArrayView(p, q - p), lastShown);
        // The chunk ended inside a line: what was gathered waits in BufferResposta for the next
        // chunk.
        if (q == end)
            break;
        if (*q == P::kCR && m_overlong) {
            m_overlong = false;
            s.BufferResposta.clear();
        } else if (*q == P::kCR) {
            s.BufferResposta.append(P::kCR);
            // The size includes the carriage return, so a line needs at least two characters of
            // text to be interpreted.
            if (s.BufferResposta.size() > 2) {
                QByteArray line;
                // The swap leaves BufferResposta empty before the line is interpreted, without
                // copying the text.
                line.swap(s.BufferResposta);
                Interpreta_Resposta(line);
            }
            s.BufferResposta.clear();
        }
        p = q + 1;
    }
}

void ReplyParser::countAsAnswer()
{
    m.setProgressSinal(0);
    m.s.RespostaOk = true;
    m.s.ContadorWDT = 0;
}

void ReplyParser::Interpreta_Resposta(const QByteArray &line)
{
    InstrumentLinkState &s = m.s;
    if (line.isEmpty())
        return;
    // Any line ends the conversion state; a CONVERTENDO line sets it again further down.
    s.Convertendo_Dados = false;

    // A sample block is a sample line and nothing else: its first samples may spell any key.
    if (line.size() > P::kMaxAnswerLength) {
        s.RespostaOk = true;
        s.ContadorWDT = 0;
        s.StrDadosMain = line.endsWith(P::kCR) ? line.left(line.size() - 1) : line;
        m.setProgressSinal(0);
        return;
    }
    QByteArray shown = line;
    while (shown.endsWith(P::kCR))
        shown.chop(1);
    m.setStatusComunica(QString::fromLatin1(shown));

    // The echo has its keys at fixed offsets 0, 4, 8, 12 and 16 with two characters between them,
    // as in "E=01N=02F=03P=04K=05". It is kept whole, carriage return included.
    if (line.size() >= 18 && line[0] == 'E' && line[1] == '=' && line.mid(4, 2) == "N=" && line.mid(8, 2) == "F="
        && line.mid(12, 2) == "P=" && line.mid(16, 2) == "K=")
        s.EcoRecebido = line;

    if (line.startsWith("E=") || line.startsWith("RE")) {
        countAsAnswer();
        return;
    }

    // Keys are compared without spaces and in capitals: "Cabo em curto" becomes CABOEMCURTO. The
    // positions passed to chars() below count in this compacted text.
    QByteArray t;
    t.reserve(shown.size());
    for (char c : shown)
        if (c != ' ')
            t.append(c);
    t = t.toUpper();

    auto starts = [&t](const char *key) { return t.startsWith(key); };

    // The first matching key wins. A branch with an empty body still counts as an answer, because
    // control reaches countAsAnswer at the end.
    if (starts("CABOEMABERTO") || starts("CABOABERTO")) {
        s.FlagCaboAberto = true;
    } else if (starts("CABOEMCURTO") || starts("CABOCURTO")) {
        s.FlagCaboCurto = true;
    } else if (starts("CABOOK")) {
    } else if (starts("TEMP")) {
        MostraTemperatura(chars(t, 5, 8));
    } else if (starts("GANHO") || starts("RESET")) {
    } else if (starts("P=")) {
        // Progress of the acquisition: advances the bar, keeps the watchdog alive, is no answer.
        const int shownProgress = m.progressSinal() >= 100 ? 0 : m.progressSinal();
        m.setProgressSinal(shownProgress + 1);
        if (P::kProgressKeepsAlive)
            s.ContadorWDT = 0;
        return;
    } else if (starts("ICP")) {
    } else if (starts("BAT")) {
        bool ok = false;
        const int v = chars(t, 5, 7).toInt(&ok, 10);
        // "BAT=085" gives 2 * (85 - 50) = 70; values up to 50 give 0 and from 100 on give 100. An
        // unreadable number leaves the battery as it was.
        if (ok)
            m.setBattery(qBound(0, 2 * (v - 50), 100));
    } else if (starts("AJUSTANDO")) {
        // The digit is the gain index; the display shows the gain it selects.
        const QByteArray d = chars(t, 17, 17);
        QString value = QString::fromLatin1(d);
        // Anything but a digit from 0 to 5 is shown as received, which also keeps the index inside
        // the part of the table used here.
        if (d.size() == 1 && d[0] >= '0' && d[0] <= '5')
            value = QString::number(P::kGainTable[d[0] - '0']);
        m.setGainText(value);
    } else if (starts("ORBITA")) {
    } else {
        bool matched = false;
        for (const auto &a : kIdentificationAnswers) {
            if (starts(a.key)) {
                if (a.code == 12 || a.code == 13)
                    m.setStatusComando(QString());
                m.SetVersaoHardware(a.code);
                matched = true;
                break;
            }
        }
        if (matched) {
        } else if (starts("UNDER")) {
            s.Under = true;
        } else if (starts("OVER")) {
            s.Over = true;
        } else if (starts("NIVELOK")) {
            s.Nivel_Ok = true;
        } else if (starts("CPM=")) {
            const auto h1 = hexValue(chars(t, 5, 8));
            const auto h2 = hexValue(chars(t, 9, 12));
            if (h1 && h2) {
                // The two fields are the high and low 16 bits of one count: "CPM=00010002" gives
                // 65536 + 2 = 65538. A count of zero gives speed 0 instead of a division by zero,
                // and still enters the sum and its counter.
                const qint64 c = *h1 * 65536 + *h2;
                s.RotacaoMain = c == 0 ? 0.0f : float(P::speedClock(s.Versao_Hardware) / double(c));
                s.SomaRotacaoMain += s.RotacaoMain;
                s.ContaMediaRotacao += 1;
            }
        } else if (starts("AGUARDANDO")) {
        } else if (starts("PRONTO")) {
            s.FimPontos = true;
        } else if (starts("CONVERTENDO")) {
            s.Convertendo_Dados = true;
        } else {
            // An unknown line clears the bar but leaves RespostaOk and the watchdog counter alone.
            m.setProgressSinal(0);
            return;
        }
    }
    countAsAnswer();
}

void ReplyParser::MostraTemperatura(QByteArrayView digits)
{
    float celsius = 0;
    QString text = QStringLiteral("--.- C");
    if (!digits.isEmpty()) {
        const uchar c0 = uchar(digits[0]);
        // Codes 49 to 69 let through a first character from '1' to 'E'. The few signs between '9'
        // and 'A' pass too, but fail the hexadecimal conversion and end as 0.
        if (c0 > 48 && c0 < 70) {
            bool ok = false;
            qint64 v = digits.toByteArray().toLongLong(&ok, 16);
            if (!ok || v < 0)
                v = 0;
            // 0 and 32767 (7FFF) carry no reading: the text stays "--.- C" and the value 0.
            if (v != 32767 && v != 0) {
                // Steps of 0.02 above -273.16: "3A98" is 15000, so 300 - 273.16 = 26.84, shown
                // with one decimal.
                celsius = float(v * 0.02 - 273.16);
                text = NumberFormat::format(celsius, 1) + QStringLiteral(" C");
            }
        }
    }
    m.setTemperature(celsius, text);
}
