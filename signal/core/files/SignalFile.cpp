/*
 * Converts a Reading to and from the sections and keys of a Windows-1252 IniFile. Reading goes
 * from read or readBytes to readDocument, which takes the header first, then notes and marks, then
 * the samples scaled by the peak, and reports trouble through a status and a damaged flag. Writing
 * goes from write through bytesFor to encode, which updates the document loaded from the same
 * path, and then to the atomic file write. Marks and samples share one two-character code centred
 * on 16000. storeDateAsNumber and storeRpm each change one key of an existing file.
 */
#include "signal/core/files/SignalFile.h"

#include "platform/core/io/AtomicWrite.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"
#include "platform/core/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <limits>
#include <map>

namespace SignalFile {

namespace {

const QString kGeral = QStringLiteral("Geral");
const QString kFase = QStringLiteral("Fase");
const QString kNotas = QStringLiteral("Notas");
const QString kTempo = QStringLiteral("Tempo");

// Chunk sizes of the coded keys: "Fase" holds 513 codes in K00 and 512 in every further
// key; "Tempo" holds 514 samples in Sinal1 and 512 in every further key.
constexpr std::size_t kFirstMarkChunk = 513;
constexpr std::size_t kFirstSampleChunk = 514;
constexpr std::size_t kChunk = 512;

// The code of a zero sample: minus the peak codes to 0 and plus the peak to 32000. Marks are
// stored as their index plus this number, so mark 0 is 16000 as well.
constexpr int kZeroCode = 16000;
constexpr int kLargestCode = SampleCodeLimit - 1;   // 33855

QString tr(const char *text)
{
    return QCoreApplication::translate("SignalFile", text);
}

// Maps a digit 0..183 to 34..126 and then 160..250. The jump leaves out 127..159, where
// Windows-1252 and Unicode differ, so each digit is one byte of the same value in the file.
inline char16_t digitChar(int d)
{
    return char16_t(d < 93 ? d + 34 : d + 67);
}

inline void putCode(char16_t *&p, int n)
{
    *p++ = digitChar(n / 184);
    *p++ = digitChar(n % 184);
}

// Coded number of a sample at full scale a. Samples beyond the peak (the peak is taken over
// the middle of the block only) keep every value the two characters can carry, up to
// about 1.116 times the peak; beyond that, and below -a, they are held at the limit. The
// small guard makes a decoded sample code back to the same number, so a file rewritten from
// what was read from it (saving the notes) keeps its waveform.
inline int sampleCode(float v, double a)
{
    // With no peak there is no scale to divide by, and a NaN or infinite sample has no code; both
    // are written as silence.
    if (a == 0.0 || !std::isfinite(v))
        return kZeroCode;
    // Half the peak gives 8000 + 16000 + 0.01, floored to 24000.
    const double t = std::floor(double(v) * 16000.0 / a + 16000.0 + 0.01);
    // The limits are applied while t is still a double, because converting an out-of-range double
    // to int is undefined.
    if (!(t > 0.0))
        return 0;
    if (t > double(kLargestCode))
        return kLargestCode;
    return int(t);
}

// Float as the shortest fixed-point text that reads back to the same float, with the
// user's decimal separator.
QString floatText(float value)
{
    if (!std::isfinite(value))
        value = 0.0f;
    if (value == 0.0f)
        value = 0.0f;   // no "-0"
    // Fixed notation of a float needs fewer than 50 characters even for the smallest values, so
    // to_chars cannot run out of room here.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buf, int(res.ptr - buf));
    const QChar sep = NumberFormat::decimalSeparator();
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

float numberOr(const QString &text, float def)
{
    const std::optional<double> v = NumberFormat::parse(text.trimmed());
    // A value beyond a float's range would become infinite, and such a reading could never be
    // written again: it counts as unreadable.
    if (!v || !std::isfinite(*v) || std::abs(*v) > double(std::numeric_limits<float>::max()))
        return def;
    return float(*v);
}

// A date-time written as text by older versions (day first, as the Portuguese locale writes it).
std::optional<double> dateFromText(const QString &text)
{
    // Tried in order, and the first format that fits the text wins. Day-first forms with a time
    // come before the plain dates.
    static const char *const formats[] = {
        "dd/MM/yyyy HH:mm:ss", "d/M/yyyy H:mm:ss", "dd/MM/yyyy HH:mm", "d/M/yyyy H:mm",
        "dd/MM/yy HH:mm:ss",   "d/M/yy H:mm:ss",   "dd/MM/yyyy",       "d/M/yyyy",
        "dd-MM-yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "dd.MM.yyyy HH:mm:ss",
    };
    const QString t = text.simplified();
    const QLocale c = QLocale::c();
    for (const char *f : formats) {
        QDateTime dt = c.toDateTime(t, QLatin1String(f));
        if (dt.isValid()) {
            // Qt reads a two-digit year as 19yy. Years before 1950 are moved up a century: 05
            // becomes 2005, while 75 stays 1975. Four-digit formats are left as read.
            if (QLatin1String(f).contains(QLatin1String("yy")) && !QLatin1String(f).contains(QLatin1String("yyyy"))
                && dt.date().year() < 1950)
                dt = dt.addYears(100);
            return DayTime::fromDateTime(dt);
        }
    }
    return std::nullopt;
}

// Concatenated values of <prefix><n>, n = first, first + 1, ... up to the first missing or empty key.
QString joinedKeys(const IniFile &doc, const QString &section, const QString &prefix, int first)
{
    QString out;
    for (int n = first;; ++n) {
        const QString v = doc.value(section, prefix + QString::number(n));
        // A gap ends the sequence: with Sinal1, Sinal2 and Sinal4 present, Sinal4 is not read,
        // since joining it would shift its samples in time.
        if (v.isEmpty())
            break;
        out += v;
    }
    return out;
}

// Keeps indices that lie in the block and increase.
void keepValidMarks(std::vector<int> &marks, std::size_t sampleCount)
{
    std::vector<int> out;
    out.reserve(marks.size());
    for (int m : marks) {
        if (m < 0)
            continue;
        // A sampleCount of 0 means the block length is not known, so there is no upper bound to
        // check.
        if (sampleCount > 0 && std::size_t(m) >= sampleCount)
            continue;
        // Each mark is compared with the last one kept, so duplicates go too: 5, 3, 5, 9 becomes
        // 5, 9.
        if (!out.empty() && m <= out.back())
            continue;
        out.push_back(m);
    }
    marks.swap(out);
}

// Fills the marks from the decimal list if there is one, otherwise from the coded K0 keys. Values
// are taken unchecked here; readDocument passes them through keepValidMarks once the number of
// samples is known.
void readMarks(const IniFile &doc, ReadResult &r)
{
    std::vector<int> &marks = r.reading.marks;
    marks.clear();
    const QString list = doc.value(kFase, QLatin1String(MarkListKey)).trimmed();
    if (!list.isEmpty()) {
        bool allOk = true;
        const QStringList parts = list.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &p : parts) {
            bool ok = false;
            const int v = p.trimmed().toInt(&ok);
            if (!ok) {
                allOk = false;
                break;
            }
            marks.push_back(v);
        }
        if (allOk)
            return;
        // One unreadable entry discards the whole list, including the marks already taken from it,
        // and the coded keys are used instead.
        marks.clear();
        r.damaged = true;
    }
    const QString codes = joinedKeys(doc, kFase, QStringLiteral("K0"), 0);
    const QStringView view(codes);
    for (qsizetype k = 0; k + 1 < view.size(); k += 2) {
        const int n = sampleCodeNumber(view.sliced(k, 2));
        // A bad pair is skipped and the following ones still count, as each mark stands alone.
        if (n < 0) {
            r.damaged = true;
            continue;
        }
        marks.push_back(n - kZeroCode);
    }
}

// Collects the notes in a map, so they come out in index order whatever the order of keys in the
// file. Notes with an empty text are left out.
void readNotes(const IniFile &doc, Reading &reading)
{
    std::map<int, Note> byIndex;
    const QString prefix = QStringLiteral("Nota");
    for (const QString &key : doc.keys(kNotas)) {
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool ok = false;
        const int i = key.mid(prefix.size()).toInt(&ok);
        // toInt accepts a leading plus sign, so "Nota+1" has to be refused explicitly or it would
        // pass for note 1.
        if (!ok || i < 0 || key.mid(prefix.size()).startsWith(QLatin1Char('+')))
            continue;
        const QString text = DecodificaQuebras(doc.value(kNotas, key));
        if (text.isEmpty())
            continue;
        const QString n = QString::number(i);
        Note note;
        note.index = i;
        note.text = text;
        note.x = int(std::lround(std::clamp(doc.valueDouble(kNotas, QStringLiteral("X") + n, 500.0), -1e6, 1e6)));
        // Without a stored position the notes are stacked 40 apart: note 2 gets y = 81. Clamping
        // comes before rounding so that a huge stored value cannot overflow the int.
        note.y = int(std::lround(std::clamp(doc.valueDouble(kNotas, QStringLiteral("Y") + n, 40.0 * i + 1.0), -1e6, 1e6)));
        note.show = doc.valueBool(kNotas, QStringLiteral("Show") + n, false);
        byIndex[i] = note;
    }
    reading.notes.clear();
    for (auto &entry : byIndex)
        reading.notes.push_back(entry.second);
}

// Spreads codes over numbered keys, the first taking firstChars characters and the others
// chunkChars. Both are even in the calls here, so a two-character code is never cut. 1500 samples
// become Sinal1 with 514, Sinal2 with 512 and Sinal3 with 474. Empty codes write no key.
void appendChunks(IniFile &doc, const QString &section, const QString &prefix, int firstNumber,
                  const QString &codes, std::size_t firstChars, std::size_t chunkChars)
{
    std::size_t pos = 0;
    std::size_t len = firstChars;
    int number = firstNumber;
    const std::size_t total = std::size_t(codes.size());
    while (pos < total) {
        const std::size_t take = std::min(len, total - pos);
        doc.setValue(section, prefix + QString::number(number), codes.mid(qsizetype(pos), qsizetype(take)));
        pos += take;
        len = chunkChars;
        ++number;
    }
}

} // namespace

// Builds a reading from a loaded document. Without a usable date it stops early with only the
// collector, configuration and name filled in; without a signal it still returns header, notes and
// marks.
ReadResult readDocument(const IniFile &doc)
{
    ReadResult r;
    r.status = Status::Ok;
    Reading &rd = r.reading;

    rd.coletor = doc.value(kGeral, QStringLiteral("Coletor"));
    rd.nomeConfig = doc.value(kGeral, QStringLiteral("NomeConfig"));
    rd.nome = doc.value(kGeral, QStringLiteral("Nome"));

    const QString dataText = doc.value(kGeral, QStringLiteral("Data"), QStringLiteral("0")).trimmed();
    if (const std::optional<double> v = NumberFormat::parse(dataText); v && std::isfinite(*v)) {
        rd.dataHora = *v;
    } else if (const std::optional<double> d = dateFromText(dataText)) {
        rd.dataHora = *d;
        r.dateWasText = true;
    }
    // Zero is also what a missing Data key gives, so it counts as no date, like a number that is
    // not a valid date-time.
    if (rd.dataHora == 0.0 || !DayTime::toDateTime(rd.dataHora).isValid()) {
        rd.dataHora = 0.0;
        r.status = Status::NoDate;
        return r;
    }

    // The peak has to be read before the samples, which are decoded against it.
    rd.pico = numberOr(doc.value(kGeral, QStringLiteral("Pico")), 0.0f);
    rd.rms = numberOr(doc.value(kGeral, QStringLiteral("RMS")), 0.0f);
    rd.temperatura = numberOr(doc.value(kGeral, QStringLiteral("Temperatura")), 0.0f);
    rd.rpm = numberOr(doc.value(kGeral, QStringLiteral("RPM")), 0.0f);
    rd.sensi = doc.value(kGeral, QStringLiteral("Sensi"));
    rd.ganho = doc.valueInt(kGeral, QStringLiteral("Ganho"), 0);
    rd.norma = doc.valueInt(kGeral, QStringLiteral("Norma"), 0);
    rd.np = doc.valueInt(kGeral, QStringLiteral("NP"), 0);
    rd.fq = doc.valueInt(kGeral, QStringLiteral("FQ"), 0);
    {
        // Read again with -1 as the default, to tell a missing key from a stored 0: the block is
        // known only if both keys are there and in range.
        const int np = doc.valueInt(kGeral, QStringLiteral("NP"), -1);
        const int fq = doc.valueInt(kGeral, QStringLiteral("FQ"), -1);
        r.blockKnown = np >= 0 && np <= 5 && fq >= 0 && fq < SamplingIntervalCount;
    }
    rd.acel = doc.valueBool(kGeral, QStringLiteral("Acel"), true);

    readNotes(doc, rd);
    readMarks(doc, r);

    const QString codes = joinedKeys(doc, kTempo, QStringLiteral("Sinal"), 1);
    if (codes.isEmpty()) {
        keepValidMarks(rd.marks, 0);
        r.status = Status::NoSignal;
        return r;
    }
    // Pairs are decoded up to the first character outside the code; an odd last
    // character is not a sample.
    if (!decodeSamples(QStringView(codes).first(codes.size() & ~qsizetype(1)), rd.pico, rd.samples))
        r.damaged = true;
    // Done after decoding, so that marks past the end of a signal cut short by damage are dropped.
    keepValidMarks(rd.marks, rd.samples.size());
    return r;
}

// Reads from memory with the same encoding as read; the coded keys use characters up to 250, which
// another encoding could turn into something else.
ReadResult readBytes(const QByteArray &bytes)
{
    IniFile doc(IniFile::Encoding::Windows1252);
    doc.loadFromBytes(bytes);
    return readDocument(doc);
}

ReadResult read(const QString &path)
{
    ReadResult r;
    QFileInfo info(path);
    if (!info.exists() || info.isDir()) {
        r.status = Status::Missing;
        r.error = tr("Arquivo não encontrado: %1").arg(QDir::toNativeSeparators(path));
        return r;
    }
    IniFile doc(IniFile::Encoding::Windows1252);
    QString error;
    if (!doc.load(path, &error)) {
        r.status = Status::Unreadable;
        r.error = error;
        return r;
    }
    return readDocument(doc);
}

QString fileName(double dataHora)
{
    return DataParaNome(dataHora) + QStringLiteral(".ZUNO8");
}

// Writes the reading into doc, which may already hold an earlier version of the file. It fails
// without samples or with a peak that is not finite, and checks this before changing anything in
// doc.
bool encode(IniFile &doc, const Reading &rd, QString *error)
{
    if (rd.samples.empty() || !std::isfinite(rd.pico)) {
        if (error)
            *error = tr("Erro ao salvar arquivo");
        return false;
    }

    // "Geral" key by key: keys written by others ("Coletor", unknown ones) stay.
    doc.setValue(kGeral, QStringLiteral("NomeConfig"), rd.nomeConfig);
    doc.setValue(kGeral, QStringLiteral("Nome"), rd.nome);
    doc.setValue(kGeral, QStringLiteral("Data"), DayTime::toText(rd.dataHora));
    doc.setValue(kGeral, QStringLiteral("Sensi"), rd.sensi);
    doc.setInt(kGeral, QStringLiteral("Ganho"), rd.ganho);
    doc.setValue(kGeral, QStringLiteral("Pico"), floatText(rd.pico));
    doc.setValue(kGeral, QStringLiteral("RMS"), floatText(rd.rms));
    doc.setValue(kGeral, QStringLiteral("RPM"), floatText(rd.rpm));
    doc.setValue(kGeral, QStringLiteral("Temperatura"), NumberFormat::format(double(rd.temperatura)));
    doc.setInt(kGeral, QStringLiteral("Norma"), rd.norma);
    doc.setInt(kGeral, QStringLiteral("NP"), rd.np);
    doc.setInt(kGeral, QStringLiteral("FQ"), rd.fq);
    doc.setBool(kGeral, QStringLiteral("Acel"), rd.acel);
    if (!rd.coletor.isEmpty())
        doc.setValue(kGeral, QStringLiteral("Coletor"), rd.coletor);

    // The other sections are rewritten whole: nothing of a longer earlier content survives.
    doc.removeSection(kFase);
    doc.removeSection(kNotas);
    doc.removeSection(kTempo);

    if (!rd.marks.empty()) {
        QString codes;
        codes.resize(qsizetype(2 * rd.marks.size()));
        char16_t *p = reinterpret_cast<char16_t *>(codes.data());
        bool allCoded = true;
        for (int m : rd.marks) {
            // The mark is left out of the codes only; one such mark is enough to have the full
            // decimal list written below.
            if (m < 0 || m > MaxCodedMark) {
                allCoded = false;
                continue;
            }
            putCode(p, m + kZeroCode);
        }
        // The buffer was sized for every mark. Those left out leave unused characters at the end,
        // which must not be written as codes.
        codes.truncate(qsizetype(p - reinterpret_cast<const char16_t *>(codes.constData())));
        appendChunks(doc, kFase, QStringLiteral("K0"), 0, codes, 2 * kFirstMarkChunk, 2 * kChunk);
        if (!allCoded) {
            // Indices the code cannot carry: the full list in decimal, which readers prefer.
            QStringList list;
            list.reserve(qsizetype(rd.marks.size()));
            for (int m : rd.marks)
                list.append(QString::number(m));
            doc.setValue(kFase, QLatin1String(MarkListKey), list.join(QLatin1Char(',')));
        }
    }

    // Notes that readNotes would ignore, with no text or a negative index, are not written.
    for (const Note &note : rd.notes) {
        if (note.text.isEmpty() || note.index < 0)
            continue;
        const QString n = QString::number(note.index);
        doc.setValue(kNotas, QStringLiteral("Nota") + n, CodificaQuebras(note.text));
        doc.setInt(kNotas, QStringLiteral("X") + n, note.x);
        doc.setInt(kNotas, QStringLiteral("Y") + n, note.y);
        doc.setBool(kNotas, QStringLiteral("Show") + n, note.show);
    }

    QString codes;
    codes.resize(qsizetype(2 * rd.samples.size()));
    char16_t *p = reinterpret_cast<char16_t *>(codes.data());
    const double a = double(rd.pico);
    for (float v : rd.samples)
        putCode(p, sampleCode(v, a));
    appendChunks(doc, kTempo, QStringLiteral("Sinal"), 1, codes, 2 * kFirstSampleChunk, 2 * kChunk);
    return true;
}

bool write(const QString &path, const Reading &reading, QString *error)
{
    QByteArray bytes;
    return bytesFor(path, reading, &bytes, error) && AtomicWrite::writeFile(path, bytes, error);
}

// Produces the new content of the file without writing it, though it does create the folder.
// Loading the present file first is what lets encode keep keys it does not know. *bytes is set
// only on success.
bool bytesFor(const QString &path, const Reading &reading, QByteArray *bytes, QString *error)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = tr("Não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    IniFile doc(IniFile::Encoding::Windows1252);
    QString loadError;
    if (!doc.load(path, &loadError)) {
        if (error)
            *error = loadError;
        return false;
    }
    Reading rd = reading;
    // The stored name follows the path being written, not the one in the caller's reading, which
    // stays unchanged.
    rd.nome = info.fileName();
    if (!encode(doc, rd, error))
        return false;
    *bytes = doc.toBytes();
    return true;
}

// Replaces a date stored as text by its number, for files where readDocument set dateWasText. An
// empty or already numeric date is left alone and gives false, as do a missing file and a zero or
// non-finite date.
bool storeDateAsNumber(const QString &path, double dataHora)
{
    if (!QFileInfo(path).isFile() || dataHora == 0.0 || !std::isfinite(dataHora))
        return false;
    IniFile doc(IniFile::Encoding::Windows1252);
    if (!doc.load(path))
        return false;
    const QString current = doc.value(kGeral, QStringLiteral("Data")).trimmed();
    if (current.isEmpty() || NumberFormat::parse(current))
        return false;
    doc.setValue(kGeral, QStringLiteral("Data"), DayTime::toText(dataHora));
    return doc.save(path);
}

// Stores the text as given, without checking it; text that is not a number will be read back as 0
// by numberOr. Only an existing file is changed, none is created.
bool storeRpm(const QString &path, const QString &text)
{
    if (!QFileInfo(path).isFile())
        return false;
    IniFile doc(IniFile::Encoding::Windows1252);
    if (!doc.load(path))
        return false;
    doc.setValue(kGeral, QStringLiteral("RPM"), text);
    return doc.save(path);
}

} // namespace SignalFile
