/*
 * Converts numbers, delimited texts, line breaks, samples and reading names to and from their text
 * forms, with a few small tests beside them. In the sample code, codeNumber turns a sample into a
 * whole number, digitChar writes it as two base-184 digits, and charDigit and decodeNumber take
 * the way back. The single-sample and block functions share these helpers, so both give the same
 * characters for the same input. Unusable input is answered with an empty, negative, false or
 * nullopt result, depending on the function.
 */
#include "common/core/Codecs.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"

#include <QDir>
#include <QRegularExpression>
#include <cmath>

// ---------------------------------------------------------------------------------------------
// Numbers as text

QString FormataValor(float value)
{
    return NumberFormat::format(double(value));
}

std::optional<double> MyStrToFloat(const QString &S)
{
    return NumberFormat::parse(S);
}

void AjustaSeparadorDecimal(QString &S)
{
    const QChar sep = NumberFormat::decimalSeparator();
    S.replace(QLatin1Char('.'), sep);
    S.replace(QLatin1Char(','), sep);
}

std::uint8_t CasasPorGrandeza(float value)
{
    // Both limits are strict: exactly 10 gives 1 decimal and exactly 1 gives 2. The sign counts,
    // so -50 falls through to 2, as does NaN.
    if (value > 10.0f)
        return 0;
    if (value > 1.0f)
        return 1;
    return 2;
}

// ---------------------------------------------------------------------------------------------
// Delimited texts

void SeparaTexto(QChar separator, const QString &text, QStringList &list)
{
    list.clear();
    if (text.isEmpty())
        return;
    list = text.split(separator);
    // Only one closing piece is dropped: "a;b;" gives a and b, while "a;;" gives a and an empty
    // piece.
    if (text.endsWith(separator))
        list.removeLast();
}

QString PegaCampo(int N, const QString &separator, const QString &text)
{
    if (N < 1)
        return QString();
    QString t = text;
    // Separators become line breaks so that a single split serves both: with ";" the text "a;b\nc"
    // has b as field 2 and c as field 3. An empty separator is skipped, because replacing an empty
    // string would insert breaks between the characters.
    if (!separator.isEmpty())
        t.replace(separator, QStringLiteral("\n"), Qt::CaseInsensitive);
    // Line breaks already in the text separate fields too (CRLF counts once).
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Must follow the CRLF replacement; done first, it would turn each CRLF into two breaks and
    // shift the later fields.
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = t.split(QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    if (N > lines.size())
        return QString();
    return lines.at(N - 1);
}

// ---------------------------------------------------------------------------------------------
// Line breaks

// Stored texts keep one line break as "#13". Any break (CRLF, CR alone, LF alone) is written
// as one "#13", and "#13" reads back as Qt's line break "\n": a text typed here and one typed
// on Windows read the same, and the stored form is the one every existing file uses.
QString CodificaQuebras(const QString &text)
{
    QString out;
    out.reserve(text.size() + 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("#13");
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("#13");
        } else {
            out += c;
        }
    }
    return out;
}

QString DecodificaQuebras(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // The bound on i + 2 keeps the look-ahead inside the text, so a cut "#1" at the end is
        // copied as it stands. After a match, i += 2 and the loop's own step pass over all three
        // characters.
        if (text.at(i) == QLatin1Char('#') && i + 2 < n && text.at(i + 1) == QLatin1Char('1')
            && text.at(i + 2) == QLatin1Char('3')) {
            out += QLatin1Char('\n');
            i += 2;
        } else {
            out += text.at(i);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Sample code

namespace {

inline char16_t digitChar(int d)
{
    // Digit 92 is character 126 and digit 93 jumps to 160, leaving out 127..159; the highest
    // digit, 183, is character 250.
    return char16_t(d < 93 ? d + 34 : d + 67);
}

// Digit of one code character, or -1 outside 34..126 and 160..250.
inline int charDigit(char16_t c)
{
    if (c >= 34 && c <= 126)
        return c - 34;
    if (c >= 160 && c <= 250)
        return c - 67;
    return -1;
}

// Coded number of v at full scale a (a finite and not 0, v finite and within +-|a|).
inline int codeNumber(double v, double a)
{
    // Shifts the range -a..a to 0..32000 with zero at 16000. For v = 0.5 and a = 2 this is 20000,
    // later written as the digits 108 and 128. A negative a works too, because decoding multiplies
    // by the same sign.
    const double t = v * 16000.0 / a + 16000.0;
    // The small lift keeps decode -> encode stable for every one of the 32,001 codes. Against a
    // single-precision truncation one code step differs in about 0.6 % of samples: 1/16000 of
    // full scale, far below anything a chart or a value shows.
    int n = int(std::floor(t + 0.01));
    if (n < 0)
        n = 0;
    else if (n > SampleCodeMax)
        n = SampleCodeMax;
    return n;
}

inline bool usableScale(double a)
{
    return a != 0.0 && std::isfinite(a);
}

inline void appendCode(QString &out, int n)
{
    out += QChar(digitChar(n / 184));
    out += QChar(digitChar(n % 184));
}

inline float decodeNumber(int n, float a)
{
    // Numbers above 32000 are not refused and decode beyond full scale: 33855 gives about 1.116
    // times a.
    return float(double(a) * double(n - 16000) / 16000.0);
}

inline double clampSample(float v, double limit)
{
    // NaN needs its own test: it compares false with both limits and would reach the conversion to
    // int, which is undefined for it. Infinities are caught by the limits.
    if (std::isnan(v))
        return 0.0;
    double d = double(v);
    if (d > limit)
        d = limit;
    else if (d < -limit)
        d = -limit;
    return d;
}

} // namespace

QString CodificaAmostra(float v, float a)
{
    const double da = double(a);
    if (!usableScale(da))
        return QString();
    QString out;
    out.reserve(2);
    appendCode(out, codeNumber(clampSample(v, std::fabs(da)), da));
    return out;
}

std::optional<QString> encodeSampleStrict(double v, double a)
{
    // Nothing is clamped here. At full scale 16000 one code step is 1, so v = 5 becomes 16005 and
    // decodes to exactly 5.
    if (!usableScale(a) || !std::isfinite(v) || std::fabs(v) > std::fabs(a))
        return std::nullopt;
    QString out;
    out.reserve(2);
    appendCode(out, codeNumber(v, a));
    return out;
}

int sampleCodeNumber(QStringView text)
{
    if (text.size() < 2)
        return -1;
    const int d1 = charDigit(text[0].unicode());
    const int d2 = charDigit(text[1].unicode());
    if (d1 < 0 || d2 < 0)
        return -1;
    return d1 * 184 + d2;
}

std::optional<float> DecodificaAmostra(QStringView text, float a)
{
    const int n = sampleCodeNumber(text);
    if (n < 0)
        return std::nullopt;
    return decodeNumber(n, a);
}

void encodeSamples(const float *samples, std::size_t count, float a, QString &out)
{
    const double da = double(a);
    if (!usableScale(da) || count == 0)
        return;
    const double limit = std::fabs(da);
    const qsizetype start = out.size();
    out.resize(start + qsizetype(2 * count));
    // Taken after resize(), which may move the buffer. Writing starts behind the text already in
    // out, two characters for each sample.
    char16_t *p = reinterpret_cast<char16_t *>(out.data()) + start;
    for (std::size_t k = 0; k < count; ++k) {
        const int n = codeNumber(clampSample(samples[k], limit), da);
        *p++ = digitChar(n / 184);
        *p++ = digitChar(n % 184);
    }
}

bool decodeSamples(QStringView text, float a, std::vector<float> &out)
{
    out.clear();
    const qsizetype pairs = text.size() / 2;
    out.reserve(std::size_t(pairs));
    const char16_t *p = text.utf16();
    for (qsizetype k = 0; k < pairs; ++k) {
        const int d1 = charDigit(p[2 * k]);
        const int d2 = charDigit(p[2 * k + 1]);
        if (d1 < 0 || d2 < 0)
            return false;
        // The scale is not checked as it is in encoding; with a = 0 every valid pair decodes to 0.
        out.push_back(decodeNumber(d1 * 184 + d2, a));
    }
    // With an odd length the complete pairs are already in out; only the last lone character is
    // left over.
    return text.size() % 2 == 0;
}

// ---------------------------------------------------------------------------------------------
// Reading names

QString DataParaNome(double dayTime)
{
    QDate date;
    QTime time;
    // split() also does the rounding to milliseconds. 45000.5 is noon on 2023-03-15 and gives
    // "230315_120000"; the milliseconds left are cut off, not rounded into the seconds.
    if (!DayTime::split(dayTime, &date, &time))
        return QString();
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    int year = date.year() % 100;
    if (year < 0)
        year += 100;
    return two(year) + two(date.month()) + two(date.day()) + QLatin1Char('_') + two(time.hour())
           + two(time.minute()) + two(time.second());
}

QString NomeParaData(const QString &name)
{
    // Positions counted from 1 as in the stem YYMMDD_hhmmss.
    const auto at = [&name](int pos) { return name.mid(pos - 1, 2); };
    // Position 7, the underscore, is skipped: "230315_120000" reads "15/03/23 12:00:00". The name
    // is not checked, and missing characters leave their fields empty between the separators.
    return at(5) + QLatin1Char('/') + at(3) + QLatin1Char('/') + at(1) + QLatin1Char(' ') + at(8)
           + QLatin1Char(':') + at(10) + QLatin1Char(':') + at(12);
}

// ---------------------------------------------------------------------------------------------
// Scale steps and small tests

int IndiceEscala(float value)
{
    const float target = 1.1f * value;
    // The first step that fits wins. NaN compares false with every step and so ends at EscalaCount
    // + 1.
    for (int k = 1; k <= EscalaCount; ++k) {
        if (Escala[std::size_t(k - 1)] > target)
            return k;
    }
    return EscalaCount + 1;
}

float escalaStep(int k)
{
    if (k < 1)
        k = 1;
    if (k > EscalaCount)
        k = EscalaCount;
    return Escala[std::size_t(k - 1)];
}

namespace {

// Components of a path with "\" or "/" separators; "." dropped, ".." folded back.
QStringList pathComponents(const QString &path, bool *absolute)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    *absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList out;
    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            // A ".." removes the folder before it: "/a/b/../c" gives a and c. Above the root of an
            // absolute path it is dropped, while a relative path keeps it, since its starting
            // folder is unknown here.
            if (!out.isEmpty() && out.last() != QLatin1String(".."))
                out.removeLast();
            else if (!*absolute)
                out.append(part);
            continue;
        }
        out.append(part);
    }
    return out;
}

} // namespace

bool ComecaCom(const QString &path, const QString &base)
{
    if (base.isEmpty() || path.isEmpty())
        return false;
    bool baseAbs = false;
    bool pathAbs = false;
    const QStringList b = pathComponents(base, &baseAbs);
    const QStringList p = pathComponents(path, &pathAbs);
    if (baseAbs != pathAbs)
        return false;
    if (b.isEmpty() && !baseAbs)
        return false;              // a base of only "." parts names no folder
    // An absolute base "/" has no components and therefore holds every absolute path. The
    // comparison below is case-sensitive and works on the text alone, without resolving links.
    if (p.size() < b.size())
        return false;
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (p.at(i) != b.at(i))
            return false;
    }
    return true;
}

std::uint8_t DiaDaSemana(const QString &name)
{
    // Upper case comes first so that a small ç or á is also caught by the two replacements.
    QString s = name.toUpper();
    s.replace(QChar(0x00C7), QLatin1Char('C'));   // Ç
    s.replace(QChar(0x00C1), QLatin1Char('A'));   // Á
    static const char *const days[7] = {"DOMINGO", "SEGUNDA", "TERCA", "QUARTA",
                                        "QUINTA", "SEXTA", "SABADO"};
    for (int i = 0; i < 7; ++i) {
        if (s == QLatin1String(days[i]))
            return std::uint8_t(i + 1);
    }
    return 0;
}

bool EmailValido(const QString &address)
{
    for (const QChar c : address) {
        if (c.isSpace() || c.category() == QChar::Other_Control || c.unicode() == 0x7F)
            return false;
    }
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    if (at < 1)
        return false;
    const QString after = address.mid(at + 1);
    const qsizetype dot = after.indexOf(QLatin1Char('.'));
    return dot >= 1 && dot < after.size() - 1;
}

std::uint32_t InverteBytes(std::uint32_t value)
{
    // Reverses the byte order: 0x11223344 becomes 0x44332211.
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8)
           | ((value & 0x00FF0000u) >> 8) | ((value & 0xFF000000u) >> 24);
}

std::uint8_t InverteBits(std::uint8_t value)
{
    std::uint8_t r = 0;
    for (int b = 0; b < 8; ++b) {
        // Bit b moves to bit 7 - b, so 0x06 becomes 0x60.
        if (value & (1u << b))
            r = std::uint8_t(r | (0x80u >> b));
    }
    return r;
}
