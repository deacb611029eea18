/*
 * Cuts a device into lines, turns a line into a record of typed values and brings samples onto
 * another sampling grid. LineReader hands out the raw bytes of a line; LeLinhaCSV walks them with
 * FieldCursor, passes the leading fields through location, dateTime, unitIndex and number, and
 * stops at the first one that fails. choices maps sample count and duration to item indexes, and
 * resample goes through the spectrum of the samples. errorEntry applies the path rules again to
 * name a line in the error list. Only LineReader and FieldCursor keep a position between calls.
 */
#include "files/core/csv/CsvLine.h"

#include "channels/core/channel/ChannelConfig.h"
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "common/core/StoredPath.h"
#include "platform/core/ini/Windows1252.h"
#include "platform/core/text/PlainNumber.h"
#include "signal/core/TabSetup.h"
#include "signal/core/uFFT.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QIODevice>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace Csv {

namespace {

// Gives the free functions below a tr() in the CsvImport context, so their messages are translated
// with those of that class.
class Text
{
    Q_DECLARE_TR_FUNCTIONS(CsvImport)
};

constexpr qint64 ReadChunk = 256 * 1024;

// Walks the fields of a line without copying unquoted ones.
class FieldCursor
{
public:
    explicit FieldCursor(QByteArrayView line) : m_line(line) {}

    bool atEnd() const { return m_done; }

    // The next field; false when the line has no more.
    bool next(QByteArrayView &field)
    {
        // The end is a flag and not a position, because a separator at the very end still
        // announces one more field: "a;" gives "a" and "", and an empty line gives one empty
        // field.
        if (m_done)
            return false;
        const char *p = m_line.data();
        const qsizetype n = m_line.size();
        qsizetype i = m_pos;
        // a field beginning with a quote (after blanks) is quoted
        qsizetype q = i;
        while (q < n && p[q] == ' ')
            ++q;
        if (q < n && p[q] == '"') {
            m_scratch.clear();
            qsizetype j = q + 1;
            // A quote left open runs to the end of the line, separators included.
            while (j < n) {
                if (p[j] == '"') {
                    if (j + 1 < n && p[j + 1] == '"') {
                        m_scratch.append('"');
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                m_scratch.append(p[j]);
                ++j;
            }
            // anything after the closing quote up to the separator belongs to the field
            while (j < n && p[j] != ';')
                m_scratch.append(p[j++]);
            advance(j);
            // This view points into m_scratch and is overwritten by the next quoted field; a
            // caller that needs the field longer has to copy it.
            field = QByteArrayView(m_scratch);
            return true;
        }
        qsizetype j = i;
        while (j < n && p[j] != ';')
            ++j;
        field = QByteArrayView(p + i, j - i);
        advance(j);
        return true;
    }

private:
    void advance(qsizetype sep)
    {
        if (sep >= m_line.size())
            m_done = true;
        else
            m_pos = sep + 1;
    }

    QByteArrayView m_line;
    qsizetype m_pos = 0;
    bool m_done = false;
    QByteArray m_scratch;
};

QString textOf(QByteArrayView bytes, bool utf8)
{
    return utf8 ? QString::fromUtf8(bytes) : Windows1252::decode(bytes);
}

bool hasControl(const QString &s)
{
    return std::any_of(s.cbegin(), s.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

} // namespace

// ---- LineReader ----------------------------------------------------------------------------------

LineReader::LineReader(QIODevice &device, qsizetype maxLine) : m_device(device), m_maxLine(maxLine) {}

// next() calls this only when it has used up the buffer, so the old bytes are dropped first and
// the buffer never grows past one chunk. m_eof is final: the device is not asked again.
bool LineReader::fill()
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    // A file or buffer says how much is left: a small one is read without a chunk-sized
    // buffer (QIODevice::read allocates the whole size asked for).
    qint64 chunk = ReadChunk;
    if (!m_device.isSequential()) {
        const qint64 left = m_device.bytesAvailable();
        if (left <= 0) {
            m_eof = true;
            return false;
        }
        chunk = std::min(ReadChunk, left);
    }
    const QByteArray more = m_device.read(chunk);
    if (more.isEmpty()) {
        m_eof = true;
        return false;
    }
    m_buffer.append(more);
    return true;
}

bool LineReader::next(QByteArray &line, bool *tooLong)
{
    line.clear();
    bool overflow = false;
    qsizetype scanned = m_pos;
    for (;;) {
        const qsizetype lf = m_buffer.indexOf('\n', scanned);
        if (lf >= 0) {
            if (!overflow)
                line.append(m_buffer.constData() + m_pos, lf - m_pos);
            m_pos = lf + 1;
            break;
        }
        // no end of line yet: keep what we have (unless the line is already too long) and read on
        if (!overflow && line.size() + (m_buffer.size() - m_pos) > m_maxLine) {
            overflow = true;
            line.clear();
        }
        if (!overflow)
            line.append(m_buffer.constData() + m_pos, m_buffer.size() - m_pos);
        // The bytes count as used even when the line is too long; that is how the rest of such a
        // line is skipped up to its LF.
        m_pos = m_buffer.size();
        if (!fill()) {
            // A last line without LF is still handed back, and so is one that was too long.
            if (line.isEmpty() && !overflow)
                return false;   // end of the device
            break;
        }
        scanned = m_pos;
    }
    // The test in the loop sees only lines that run past the buffer; one whose LF came with the
    // last piece is measured here. A final CR still counts towards the limit, as it is dropped
    // afterwards.
    if (!overflow && line.size() > m_maxLine) {
        overflow = true;
        line.clear();
    }
    if (line.endsWith('\r'))
        line.chop(1);
    ++m_lineNumber;
    if (tooLong)
        *tooLong = overflow;
    return true;
}

// ---- fields -----------------------------------------------------------------------------------

std::vector<QByteArray> splitFields(QByteArrayView line)
{
    std::vector<QByteArray> out;
    FieldCursor c(line);
    QByteArrayView f;
    while (c.next(f))
        out.emplace_back(f.toByteArray());
    return out;
}

std::optional<double> number(QByteArrayView field)
{
    return PlainNumber::read(field, {.maxLength = 64, .skipBlanks = true, .plus = true});
}

std::optional<double> dateTime(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // A text that reads as a number is a day count or refused; it does not go on to the text
    // formats below.
    if (auto v = number(t.toLatin1()); v && t.size() < 40) {
        QDate d;
        QTime tm;
        if (DayTime::split(*v, &d, &tm))
            return *v;
        return std::nullopt;
    }
    QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (!dt.isValid()) {
        // Day-first formats come before the system locale, so "03/04/2024 10:00:00" is 3 April
        // even where the locale puts the month first.
        for (const char *fmt : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy H:mm:ss", "dd/MM/yy HH:mm:ss"}) {
            dt = QDateTime::fromString(t, QString::fromLatin1(fmt));
            if (dt.isValid())
                break;
        }
    }
    if (!dt.isValid())
        dt = QLocale::system().toDateTime(t, QLocale::ShortFormat);
    if (!dt.isValid())
        return std::nullopt;
    return DayTime::fromDateTime(dt);
}

std::optional<int> unitIndex(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("gE"))
        return 0;
    if (t == QLatin1String("g"))
        return 1;
    if (t == QLatin1String("mm/s"))
        return 2;
    return std::nullopt;
}

std::optional<Location> location(const QString &field0, QString *why)
{
    auto fail = [why](const QString &w) -> std::optional<Location> {
        if (why)
            *why = w;
        return std::nullopt;
    };
    // Characters are taken out before anything is checked: ".:." becomes ".." here and is refused
    // below, and blanks brought together by a removal ("a / b") are merged after it.
    QString s = field0;
    for (QChar c : {u'/', u'*', u'?', u'>', u'<', u':'})
        s.remove(c);
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    if (hasControl(s))
        return fail(Text::tr("Caminho com caracteres de controle"));

    QStringList parts = s.split(QLatin1Char('\\'));
    // "\Hierarquia\..." : the first piece is empty, the second names the base folder
    if (parts.size() < 3 || !parts[0].trimmed().isEmpty()
        || parts[1].trimmed().compare(QLatin1String("Hierarquia"), Qt::CaseInsensitive) != 0)
        return fail(Text::tr("O caminho não começa com \\Hierarquia\\"));
    // "\Hierarquia\Area 1\Bomba 1A" splits into "", "Hierarquia", "Area 1" and "Bomba 1A"; the
    // first two go, which leaves caminho "Area 1" and ponto "Bomba 1". With no folder between,
    // caminho is empty.
    parts.erase(parts.begin(), parts.begin() + 2);

    QStringList folders;
    for (const QString &p : std::as_const(parts)) {
        if (p.isEmpty() || p == QLatin1String("."))
            continue;
        if (p.trimmed() == QLatin1String(".."))
            return fail(Text::tr("Caminho com \"..\""));
        if (p.trimmed().isEmpty())
            continue;
        folders << p;
    }
    if (folders.isEmpty())
        return fail(Text::tr("Falta o nome do ponto"));
    QString point = folders.takeLast().trimmed();
    if (point.endsWith(QLatin1String("E3")))
        point.chop(2);
    else if (point.endsWith(QLatin1Char('A')))
        point.chop(1);
    else
        return fail(Text::tr("O nome do ponto não termina com \"A\" ou \"E3\""));
    // "Bomba 1 A" gives "Bomba 1". The checks follow on this final name, since the suffix can hide
    // a dot at the end, as in "P1.A".
    point = point.trimmed();
    if (PointName::problem(point) || point.endsWith(QLatin1Char('.')))
        return fail(Text::tr("Nome de ponto inválido"));
    for (const QString &f : std::as_const(folders)) {
        if (!TabSetup::folderNameOf(f))
            return fail(Text::tr("Nome de pasta inválido"));
    }
    return Location{folders.join(QLatin1Char('\\')), point};
}

QString errorEntry(const QString &field0, const QString &diretorioBase)
{
    QString base = QDir::cleanPath(StoredPath::fromStored(diretorioBase));
    if (const std::optional<Location> loc = location(field0)) {
        const StoredPath::Inside inside = StoredPath::resolveInside(base, loc->caminho);
        // A location the import refuses is still named as found on disk.
        QString folder = inside.ok() ? inside.path : StoredPath::resolve(base, loc->caminho);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return QDir::toNativeSeparators(folder) + loc->ponto;
    }
    // location() gave no result to build on, so its removals are repeated here; a change to the
    // character rules has to be made in both.
    QString s = field0;
    for (QChar c : {u'/', u'*', u'?', u'>', u'<', u':'})
        s.remove(c);
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    // The base goes in after the removals, so that its own "/" and drive ":" stay.
    s.replace(QRegularExpression(QStringLiteral("\\\\hierarquia\\\\"), QRegularExpression::CaseInsensitiveOption),
              base + QLatin1Char('/'));
    return QDir::toNativeSeparators(StoredPath::fromStored(s.trimmed()));
}

TValCSV LeLinhaCSV(QByteArrayView line, QString *why)
{
    TValCSV r;
    // A failed record keeps the fields read so far, so Erro must be looked at before any other
    // value.
    auto fail = [&](const QString &w) {
        r.Erro = true;
        if (why)
            *why = w;
        return r;
    };
    // Decided once for the whole line: a single invalid sequence anywhere makes all its text
    // fields Windows-1252.
    const bool utf8 = line.isValidUtf8();
    FieldCursor c(line);
    QByteArrayView f;
    QString head[10];
    QByteArray raw[10];
    for (int i = 0; i < 10; ++i) {
        if (!c.next(f))
            return fail(Text::tr("Faltam campos"));
        raw[i] = f.toByteArray();
        head[i] = textOf(f, utf8);
    }
    QString locWhy;
    const std::optional<Location> loc = location(head[0], &locWhy);
    if (!loc)
        return fail(locWhy);
    r.Caminho = loc->caminho;
    r.Ponto = loc->ponto;
    const std::optional<double> dts = dateTime(head[1]);
    if (!dts)
        return fail(Text::tr("Data inválida"));
    r.DTS = *dts;
    const std::optional<int> unit = unitIndex(head[2]);
    if (!unit)
        return fail(Text::tr("Unidade desconhecida"));
    r.Unidade = std::uint8_t(*unit);
    r.Deteccao = head[3];
    r.Canal = head[4];
    // A whole number from 1 to 1048576, which also keeps the cast below in range; choices() is
    // stricter about the count.
    const std::optional<double> n = number(raw[5]);
    if (!n || *n < 1 || *n > 1 << 20 || *n != std::floor(*n))
        return fail(Text::tr("Número de amostras inválido"));
    r.Amostras = std::int32_t(*n);
    // Duration, speed and samples are kept in single precision: a value beyond it is an error
    // of the line, never an infinity in the stored files.
    const std::optional<double> dur = number(raw[6]);
    // The test for above zero is made on the single value, so a duration too small for single
    // precision is refused as well.
    const std::optional<float> durSingle = dur ? NumberFormat::toSingle(*dur) : std::nullopt;
    if (!durSingle || !(*durSingle > 0.0f))
        return fail(Text::tr("Duração inválida"));
    r.Tempo_Max = *durSingle;
    // a speed left empty is an unknown speed (0)
    std::optional<double> hz = raw[7].trimmed().isEmpty() ? std::optional<double>(0.0) : number(raw[7]);
    // Hz become revolutions per minute: 29.5 gives 1770. An unreadable or negative speed ends as
    // no value and fails the line.
    const std::optional<float> rpm = hz && *hz >= 0 ? NumberFormat::toSingle(*hz * 60.0) : std::nullopt;
    if (!rpm)
        return fail(Text::tr("Rotação inválida"));
    r.RPM = *rpm;
    r.Processo = head[8];
    r.Uni = head[9];
    // Room for the samples the line can hold (each takes a digit and a separator at least),
    // not for any count it claims.
    r.Dados.reserve(std::min(std::size_t(r.Amostras), std::size_t(line.size()) / 2 + 1));
    // The scale serves only the range test; Dados keeps the value as read, in g.
    const double scale = r.Unidade == TabSetup::Acceleration ? double(GravityToMs2) : 1.0;
    for (int i = 0; i < r.Amostras; ++i) {
        if (!c.next(f))
            return fail(Text::tr("Faltam amostras"));
        // an acceleration is stored in m/s2 (x 9.82): that value must fit too
        const std::optional<double> v = number(f);
        if (!v || !NumberFormat::fitsSingle(*v * scale))
            return fail(Text::tr("Amostra inválida"));
        r.Dados.push_back(float(*v));
    }
    return r;
}

// ---- choices and resampling --------------------------------------------------------------------

Choices choices(int amostras, double duration, int unidade)
{
    Choices c;
    // Only exact powers of two match: 1024 gives 0, 4096 gives 2, 32768 gives 5. Any other count
    // leaves -1, and ok() is false.
    for (int i = 0; i <= 5; ++i) {
        if (amostras == 1 << (i + 10))
            c.indexPontos = i;
    }
    if (!(duration > 0.0) || !std::isfinite(duration))
        return c;
    // 4096 samples over 1.6 s give 4096 / 4 = 1024, which is above 700 but not above 1500 and so
    // takes item 4.
    const double raw = double(amostras) / (duration * 2.5);
    if (!std::isfinite(raw) || raw > 1e12)
        return c;
    c.d = (long long)NumberFormat::round(raw);
    static constexpr long long upper[] = {60, 150, 300, 700, 1500, 3000, 7000, 15000};
    // The first limit not below d wins, so upper must stay ascending. Above 15000 nothing matches,
    // for an envelope too: the rule below lowers an item found but never supplies one.
    for (int i = 0; i < 8; ++i) {
        if (c.d <= upper[i]) {
            c.indexFreq = i;
            break;
        }
    }
    if (unidade == TabSetup::Envelope && c.indexFreq > 4)
        c.indexFreq = 4;
    return c;
}

std::vector<float> resample(std::span<const float> samples, double duration, int np, double dtTab,
                            double maxFrequency)
{
    std::vector<float> out(std::size_t(std::max(np, 0)), 0.0f);
    const std::size_t n = samples.size();
    if (n == 0 || np <= 0 || !(duration > 0.0) || !(dtTab > 0.0))
        return out;
    const double dtRaw = duration / double(n);
    // A spacing within one part in a million counts as equal, since rounding can keep duration / n
    // from matching dtTab exactly.
    if (std::size_t(np) == n && std::abs(dtRaw - dtTab) <= 1e-6 * dtTab) {
        std::copy(samples.begin(), samples.end(), out.begin());
        return out;
    }
    const double df = 1.0 / duration;
    const double top = std::min(maxFrequency, 0.5 / dtRaw);
    // With 4096 samples over 1.6 s and a maximum of 1000 Hz, half the rate is 1280 Hz, the lines
    // are 0.625 Hz apart and k is 1600. The small addition keeps a quotient just under a whole
    // number from losing its top line.
    std::size_t k = std::size_t(std::floor(top / df + 1e-9));
    k = std::min(k, n / 2);
    std::vector<TFFTComplex> lines(n);
    uFFT::FFT(samples, lines);
    lines.resize(k + 1);
    lines[0].r *= 0.5f;
    lines[0].i *= 0.5f;
    if (2 * k == n) {
        lines[k].r *= 0.5f;
        lines[k].i *= 0.5f;
    }
    uFFT::ZoomIDFT(lines, out, float(2.0 / double(n)), dtTab, 0.0, df, 0.0);
    return out;
}

} // namespace Csv
