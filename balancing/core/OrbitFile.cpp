/*
 * Stores an orbit measurement as a Windows-1252 INI document and reads it back. write and toBytes
 * fill a new document through encode; read and readBytes hand theirs to readDocument, which puts
 * defaults in place of unusable settings and sets damaged when marks or samples do not decode.
 * Marks and samples are kept as character codes spread over numbered keys. Both directions share
 * the key names, the offset kZeroCode and the full scale MaxP, so a change to one needs the same
 * change in the other.
 */
#include "balancing/core/OrbitFile.h"

#include "common/core/Codecs.h"
#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"
#include "platform/core/ini/IniFile.h"
#include "signal/core/files/SignalFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace OrbitFile {

namespace {

const QString kGeral = QStringLiteral("Geral");
const QString kFase = QStringLiteral("Fase");
const QString kNotas = QStringLiteral("Notas");

QString tempoSection(int channel) { return QStringLiteral("Tempo") + QString::number(channel + 1); }

constexpr int kZeroCode = 16000;
constexpr int kMarkChunk = 512;

// Digits 0..92 become characters 34..126 and 93..183 become 160..250. The gap leaves out 128..159,
// where Windows-1252 departs from Unicode, so each digit is stored as one byte.
inline QChar digitChar(int d) { return QChar(char16_t(d < 93 ? d + 34 : d + 67)); }

// Writes n as two base-184 digits, the high one first, so n must lie in 0..33855. Mark 0 is stored
// as 16000 = 86 x 184 + 176, characters 120 and 243.
void putCode(QString &out, int n)
{
    out.append(digitChar(n / 184));
    out.append(digitChar(n % 184));
}

// Shortest text that reads back to the same float, "." as the separator (readers take both).
QString floatText(float v)
{
    // The test for 0 also catches negative zero, which would be written as "-0".
    if (!std::isfinite(v) || v == 0.0f)
        v = 0.0f;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

// Reading stops at the first missing or empty key, so keys numbered after a gap are ignored.
QString joinedKeys(const IniFile &doc, const QString &section, const QString &prefix, int first)
{
    QString out;
    for (int n = first;; ++n) {
        const QString v = doc.value(section, prefix + QString::number(n));
        if (v.isEmpty())
            break;
        out += v;
    }
    return out;
}

} // namespace

Record::Record()
{
    // The heights 40, 80 and so on match the defaults readDocument uses for a missing Y.
    for (int r = 0; r < NoteCount; ++r)
        notes[std::size_t(r)].y = 40 * (r + 1);
}

// Largest finite magnitude over both channels, 0 when there is none. One scale for both channels
// lets a single MaxP decode either of them.
float fullScale(const Record &record)
{
    float m = 0.0f;
    for (const auto &sig : record.sinais)
        for (float v : sig)
            if (std::isfinite(v))
                m = std::max(m, std::fabs(v));
    return m;
}

// Sets keys but removes none, so doc must be new: keys of an earlier record with more notes, marks
// or samples would remain and be read back.
void encode(IniFile &doc, const Record &rd)
{
    const float maxP = fullScale(rd);
    doc.setValue(kGeral, QStringLiteral("Nome"), rd.nome);
    doc.setValue(kGeral, QStringLiteral("Data"), rd.dataText);
    doc.setValue(kGeral, QStringLiteral("RPM"), rd.rpm);
    doc.setInt(kGeral, QStringLiteral("Norma"), rd.norma);
    doc.setInt(kGeral, QStringLiteral("Taqu"), std::max(0, rd.taqu));
    doc.setInt(kGeral, QStringLiteral("Pontos"), std::max(0, rd.pontos));
    doc.setBool(kGeral, QStringLiteral("Acel"), rd.acel);
    doc.setValue(kGeral, QStringLiteral("MaxP"), floatText(maxP));

    // Marks: key K00 closes after list position 512, each later key 512 positions further.
    if (!rd.marks.empty()) {
        QString codes;
        int key = 0;
        int pos = 0;
        bool allCoded = true;
        for (int m : rd.marks) {
            // A mark outside the code's range is left out of the codes; the complete list is then
            // written in decimal as well, and readDocument prefers that list.
            if (m < 0 || m > SignalFile::MaxCodedMark) {
                allCoded = false;
                continue;
            }
            putCode(codes, m + kZeroCode);
            // The mark is already appended and pos counts from 0, so K00 holds 513 marks,
            // positions 0..512, and K01 the next 512.
            if (pos == kMarkChunk * (key + 1)) {
                doc.setValue(kFase, QStringLiteral("K0") + QString::number(key), codes);
                codes.clear();
                ++key;
            }
            ++pos;
        }
        if (!codes.isEmpty())
            doc.setValue(kFase, QStringLiteral("K0") + QString::number(key), codes);
        if (!allCoded) {
            QStringList list;
            list.reserve(qsizetype(rd.marks.size()));
            for (int m : rd.marks)
                list.append(QString::number(m));
            doc.setValue(kFase, QLatin1String(SignalFile::MarkListKey), list.join(QLatin1Char(',')));
        }
    }

    for (int r = 0; r < NoteCount; ++r) {
        const Note &note = rd.notes[std::size_t(r)];
        // A note without text leaves no keys, so its position and visibility come back as the
        // reader's defaults.
        if (note.text.isEmpty())
            continue;
        const QString n = QString::number(r + 1);
        doc.setValue(kNotas, QStringLiteral("Nota") + n, CodificaQuebras(note.text));
        doc.setInt(kNotas, QStringLiteral("X") + n, note.x);
        doc.setInt(kNotas, QStringLiteral("Y") + n, note.y);
        doc.setBool(kNotas, QStringLiteral("Show") + n, note.show);
    }

    // Samples: a key closes after sample i when i > 512 k; the rest, even empty, is the last key.
    for (int c = 0; c < 2; ++c) {
        const std::vector<float> &sig = rd.sinais[std::size_t(c)];
        const QString section = tempoSection(c);
        QString codes;
        codes.reserve(2 * 514);
        int key = 1;
        std::size_t start = 0;
        for (std::size_t i = 0; i < sig.size(); ++i) {
            // Sinal1 closes at i = 513 with 514 samples, and later full keys hold 512. A block of
            // 1024 samples gives 514 in Sinal1 and the remaining 510 in Sinal2.
            if (i > std::size_t(kMarkChunk) * std::size_t(key)) {
                codes.clear();
                encodeSamples(sig.data() + start, i + 1 - start, maxP, codes);
                doc.setValue(section, QStringLiteral("Sinal") + QString::number(key), codes);
                start = i + 1;
                ++key;
            }
        }
        codes.clear();
        encodeSamples(sig.data() + start, sig.size() - start, maxP, codes);
        doc.setValue(section, QStringLiteral("Sinal") + QString::number(key), codes);
    }
}

QByteArray toBytes(const Record &record)
{
    IniFile doc(IniFile::Encoding::Windows1252);
    encode(doc, record);
    return doc.toBytes();
}

ReadResult readDocument(const IniFile &doc)
{
    ReadResult r;
    r.status = Status::Ok;
    Record &rd = r.record;
    rd.nome = doc.value(kGeral, QStringLiteral("Nome"));
    rd.dataText = doc.value(kGeral, QStringLiteral("Data"));
    rd.rpm = doc.value(kGeral, QStringLiteral("RPM"), QStringLiteral("0"));
    rd.norma = doc.valueInt(kGeral, QStringLiteral("Norma"), 1);
    if (rd.norma < 1 || rd.norma > 3)
        rd.norma = 1;
    rd.taqu = std::clamp(doc.valueInt(kGeral, QStringLiteral("Taqu"), 0), 0, int(MaxFrequencyTexts.size()) - 1);
    // This index sets the block length n, which decides how many samples are read and which marks
    // are kept.
    rd.pontos = std::clamp(doc.valueInt(kGeral, QStringLiteral("Pontos"), 0), 0, 5);
    rd.acel = doc.valueBool(kGeral, QStringLiteral("Acel"), true);
    const std::optional<double> maxP = NumberFormat::parse(doc.value(kGeral, QStringLiteral("MaxP")).trimmed());
    const std::optional<float> maxPSingle = maxP ? NumberFormat::toSingle(*maxP) : std::nullopt;
    // A full scale that is missing, unreadable, not positive, or 1e30 and above is taken as 0.
    r.maxP = (maxPSingle && *maxPSingle > 0.0f && *maxPSingle < 1e30f) ? *maxPSingle : 0.0f;

    for (int row = 0; row < NoteCount; ++row) {
        const QString n = QString::number(row + 1);
        Note &note = rd.notes[std::size_t(row)];
        note.text = DecodificaQuebras(doc.value(kNotas, QStringLiteral("Nota") + n));
        // The clamp comes before rounding so that a huge coordinate still fits an int.
        note.x = int(std::lround(std::clamp(doc.valueDouble(kNotas, QStringLiteral("X") + n, 500.0), -1e6, 1e6)));
        note.y = int(std::lround(
            std::clamp(doc.valueDouble(kNotas, QStringLiteral("Y") + n, 40.0 * (row + 1)), -1e6, 1e6)));
        note.show = doc.valueBool(kNotas, QStringLiteral("Show") + n, false);
    }

    const std::size_t n = std::size_t(blockLength(rd.pontos));

    // Marks: the decimal list when present and whole, else the codes.
    const QString list = doc.value(kFase, QLatin1String(SignalFile::MarkListKey)).trimmed();
    bool fromList = false;
    if (!list.isEmpty()) {
        std::vector<int> marks;
        fromList = true;
        for (const QString &p : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int v = p.trimmed().toInt(&ok);
            // One unreadable entry discards the whole list and falls back to the codes, so marks
            // from the two sources are never mixed.
            if (!ok) {
                fromList = false;
                r.damaged = true;
                break;
            }
            marks.push_back(v);
        }
        if (fromList)
            rd.marks = std::move(marks);
    }
    if (!fromList) {
        const QString codes = joinedKeys(doc, kFase, QStringLiteral("K0"), 0);
        const QStringView view(codes);
        // A single character left at the end is ignored. A pair that is no code is skipped and
        // flagged, and the pairs after it stay aligned.
        for (qsizetype k = 0; k + 1 < view.size(); k += 2) {
            const int c = sampleCodeNumber(view.sliced(k, 2));
            if (c < 0) {
                r.damaged = true;
                continue;
            }
            rd.marks.push_back(c - kZeroCode);
        }
    }
    // Only indices inside the block can mark a sample.
    std::erase_if(rd.marks, [n](int m) { return m < 0 || std::size_t(m) >= n; });

    for (int c = 0; c < 2; ++c) {
        std::vector<float> &sig = rd.sinais[std::size_t(c)];
        // Both channels get the full block length whatever the document holds: missing samples
        // stay 0, and surplus ones are dropped by the test j < n.
        sig.assign(n, 0.0f);
        std::vector<float> part;
        std::size_t j = 0;
        const QString section = tempoSection(c);
        for (int key = 1; j < n; ++key) {
            const QString v = doc.value(section, QStringLiteral("Sinal") + QString::number(key));
            if (v.isEmpty())
                break;
            const bool whole = decodeSamples(v, r.maxP, part);
            for (std::size_t k = 0; k < part.size() && j < n; ++k)
                sig[j++] = part[k];
            // The samples decoded from a broken key are kept, but the later keys are not read, as
            // their place in the block would be uncertain.
            if (!whole) {
                r.damaged = true;
                break;
            }
        }
    }
    return r;
}

// Unlike read, this makes no check for the Geral section, so the status is Ok even when the record
// holds only defaults.
ReadResult readBytes(const QByteArray &bytes)
{
    IniFile doc(IniFile::Encoding::Windows1252);
    doc.loadFromBytes(bytes);
    return readDocument(doc);
}

ReadResult read(const QString &path)
{
    ReadResult r;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile()) {
        r.status = Status::Missing;
        r.error = QCoreApplication::translate("OrbitFile", "Arquivo não encontrado") + QStringLiteral(": ") + path;
        return r;
    }
    IniFile doc(IniFile::Encoding::Windows1252);
    QString error;
    if (!doc.load(path, &error)) {
        r.status = Status::Unreadable;
        r.error = error;
        return r;
    }
    // Without this check any other INI file would pass as a record made of defaults, since
    // readDocument itself reports Ok.
    if (!doc.hasSection(kGeral)) {
        r.status = Status::Damaged;
        r.error = QCoreApplication::translate("OrbitFile", "O arquivo não é um arquivo de órbita") + QStringLiteral(": ")
                  + path;
        return r;
    }
    r = readDocument(doc);
    return r;
}

bool write(const QString &path, const Record &record, QString *error)
{
    const QFileInfo info(path);
    // The folder is made first so that save has a place to write; mkpath also succeeds when it
    // already exists.
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("OrbitFile", "Não foi possível criar a pasta") + QStringLiteral(": ")
                     + info.absolutePath();
        return false;
    }
    IniFile doc(IniFile::Encoding::Windows1252);
    encode(doc, record);
    return doc.save(path, error);
}

// Replaces characters that file names cannot hold. Different names can end up the same: "A/B" and
// "A:B" both give "A_B".
QString safeFolderName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (QChar ch : name) {
        const char16_t u = ch.unicode();
        const bool bad = u < 32 || u == '/' || u == '\\' || u == ':' || u == '*' || u == '?' || u == '"' || u == '<'
                         || u == '>' || u == '|';
        out.append(bad ? QLatin1Char('_') : ch);
    }
    // Trimming comes before the test for dots, so surrounding spaces cannot hide a name such as
    // "..", which becomes "__". An empty name becomes "_".
    out = out.trimmed();
    // A name of dots only would climb out of the data folder.
    if (out.isEmpty() || std::all_of(out.cbegin(), out.cend(), [](QChar c) { return c == QLatin1Char('.'); }))
        out = QString(out.size() > 0 ? out.size() : 1, QLatin1Char('_'));
    return out;
}

} // namespace OrbitFile
