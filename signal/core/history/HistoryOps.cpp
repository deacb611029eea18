/*
 * Writes the JSON histories, rebuilds their rows from a folder of signal files and picks the old
 * files that can move to a BKP folder. The functions that change an existing history look at what
 * is on disk, put a numbered copy aside when content would be lost, and then replace the file, so
 * a failed copy stops the change. Adding one row first tries to splice bytes through Layout and
 * falls back to loading the whole document. Rows are kept oldest first, with dates as day counts
 * in which 0 means no date. The planning functions return indices into such a row list, and
 * moveIntoBkp takes those indices together with the same list.
 */
#include "signal/core/history/HistoryOps.h"

#include "common/core/DayTime.h"
#include "common/core/FileHelpers.h"
#include "common/core/NumberFormat.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/io/AtomicWrite.h"
#include "signal/core/bands/LevelText.h"
#include "signal/core/history/HistoryLayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <unistd.h>

namespace History {

static QString tr(const char *text)
{
    return QCoreApplication::translate("History", text);
}

namespace {

// Creates missing parent folders as well. error may be null; it is set only on failure.
bool ensureFolder(const QString &filePath, QString *error)
{
    const QDir dir = QFileInfo(filePath).dir();
    if (dir.exists() || QDir().mkpath(dir.absolutePath()))
        return true;
    if (error)
        *error = tr("Não foi possível criar a pasta %1.").arg(QDir::toNativeSeparators(dir.absolutePath()));
    return false;
}

// backup is passed on even though the operation failed, so that the caller can still name the copy
// already made.
WriteResult failure(const QString &message, const QString &backup = QString())
{
    WriteResult r;
    r.ok = false;
    r.error = message;
    r.backupPath = backup;
    return r;
}

// backup is the path of a copy made earlier, or empty. It is reported whether or not the save
// succeeds, and a save that fails without a reason gets a general message.
WriteResult saveDoc(const QString &path, const Json &doc, const QString &backup)
{
    WriteResult r;
    r.backupPath = backup;
    QString why;
    if (!JsonFile::save(path, doc, &why)) {
        r.error = why.isEmpty() ? tr("Não foi possível gravar o histórico %1.").arg(QDir::toNativeSeparators(path))
                                : why;
        return r;
    }
    r.ok = true;
    r.written = true;
    return r;
}

QString damagedMessage(const QString &path, const QString &detail)
{
    QString m = tr("O histórico %1 está danificado.").arg(QDir::toNativeSeparators(path));
    if (!detail.isEmpty())
        m += u'\n' + detail;
    return m;
}

// Keeps the file aside before a write that would drop what could not be read.
bool keepAside(const QString &path, QString *backup, QString *error)
{
    // An empty path from makeNumberedBackup means that no copy exists. Callers must then return
    // without writing, because the message tells the user that the history was not altered.
    QString why;
    *backup = makeNumberedBackup(path, &why);
    if (!backup->isEmpty())
        return true;
    if (error)
        *error = tr("Não foi possível fazer a cópia de segurança do histórico %1; ele não foi alterado.\n%2")
                     .arg(QDir::toNativeSeparators(path), why);
    return false;
}

// The document of a history before a write, without converting its rows.
struct Doc
{
    JsonFile::Status status = JsonFile::Status::Missing;
    Json doc;
    QString error;
    bool dataDamaged = false;    // "Data" is there but not an array
    bool badRows = false;        // some item of "Data" is not a row
    Salvaged salvaged;           // what a damaged file still gives
    // True when writing back only the readable rows would lose something. saveRows uses it to
    // decide on a copy; Missing also counts, so that case has to be handled before asking.
    bool partial() const { return status != JsonFile::Status::Ok || dataDamaged || badRows; }
};

// Reads the file and sorts it into the cases the writers tell apart. doc is filled only when
// status ends as Ok; dataDamaged and badRows can be set only then.
Doc inspect(const QString &path)
{
    Doc d;
    JsonFile::ReadResult r = JsonFile::read(path);
    d.status = r.status;
    d.error = r.error;
    // The parser gave no document, so the raw bytes are read again and handed to salvage. If this
    // second open fails, salvaged stays empty and the status is still Damaged.
    if (r.status == JsonFile::Status::Damaged) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            d.salvaged = salvage(f.readAll());
    }
    if (!r.ok())
        return d;
    // Valid JSON whose top level is, say, a list cannot hold the members of a history. It counts
    // as Damaged, but nothing is salvaged from it.
    if (!r.value.is_object()) {
        d.status = JsonFile::Status::Damaged;
        return d;
    }
    d.doc = std::move(r.value);
    if (const Json *data = JsonFile::member(d.doc, "Data")) {
        // A null "Data" is treated like a missing one, since replacing it loses nothing; a number,
        // text or object there is damage.
        if (!data->is_array())
            d.dataDamaged = !data->is_null();
        else
            d.badRows = std::any_of(data->begin(), data->end(), [](const Json &row) { return !row.is_array(); });
    }
    return d;
}

Json rowsToJson(const std::vector<Row> &rows)
{
    Json a = Json::array();
    for (const Row &r : rows)
        a.push_back(rowToJson(r));
    return a;
}

} // namespace

// Puts row into the history, replacing the row of the same signal file if there is one. The splice
// path needs a file in the canonical layout with at least one row; a missing, empty, damaged or
// differently laid out file goes through inspect and a full save. known may be null; after a
// failure or a full save it is left cleared.
WriteResult appendRow(const QString &historyPath, const Row &row, const QString &nomeConfig,
                      const std::optional<Bands> &bands, Layout::Known *known)
{
    QString why;
    if (!ensureFolder(historyPath, &why))
        return failure(why);

    // A history in the layout the program writes gets the row spliced into its bytes: the
    // same bytes a write of the whole document gives, without formatting every row again. What
    // the last append (or the table's load) learnt of the rows spares reading them again while
    // the file is still the one it saw.
    Layout::Known seen;
    // What the caller knew is moved out and cleared before anything can fail, so an early return
    // cannot leave it describing a file that has since changed. Knowledge of another path, or
    // without rows, is dropped.
    if (known) {
        if (known->path == historyPath && !known->rows.spans.empty())
            seen = std::move(*known);
        known->clear();   // set again below once the file holds the new row
    }
    {
        QFile f(historyPath);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            f.close();
            // The rows learnt before describe these bytes only if the file still has the stamp
            // it had then, taken after the bytes were read: a write before or during the read
            // changes the stamp. A replacement by rename gives a new inode; a write in place
            // moves the change time, which Linux takes from its coarse clock (one tick, 1 to
            // 10 ms, even on file systems that store nanoseconds): the stamp cannot tell an
            // in-place rewrite of the same size within the tick of the last write of this
            // program. The program itself only ever replaces a history by rename.
            if (!seen.path.isEmpty() && Layout::stampOf(historyPath) != std::optional(seen.stamp))
                seen.clear();
            // Set once seen.rows describes exactly these bytes, either from the earlier append or
            // from a fresh scan. placeRow needs at least one row, hence the test for an empty
            // list.
            bool have = false;
            if (f.error() == QFileDevice::NoError) {
                if (!seen.path.isEmpty() && bytes.size() == seen.stamp.size) {
                    have = true;
                } else if (const auto layout = Layout::scan(bytes, true); layout && !layout->elements.empty()) {
                    seen.rows = Layout::rows(bytes, *layout);
                    have = true;
                }
            }
            if (have) {
                // placeRow also updates seen.rows to the positions after the splice, so from here
                // on they no longer fit bytes, only the file about to be written.
                const Layout::Splice splice = Layout::placeRow(seen.rows, row);
                // The new file is made of three pieces: the bytes before cut, the new text, and
                // the old bytes from resume on. The bytes from cut to resume are the ones
                // replaced. A failure in any step returns at once instead of trying the full save.
                AtomicWrite::Writer w(historyPath);
                if (!(w.open() && w.write(bytes.constData(), splice.cut)
                      && w.write(splice.text.data(), qint64(splice.text.size()))
                      && w.write(bytes.constData() + splice.resume, bytes.size() - splice.resume) && w.commit())) {
                    why = w.errorString();
                    return failure(why.isEmpty() ? tr("Não foi possível gravar o histórico %1.")
                                                       .arg(QDir::toNativeSeparators(historyPath))
                                                 : why);
                }
                // Expected length of the new file. With 1000 old bytes, cut 900, resume 940 and 60
                // bytes of text, it is 1000 + 60 - 40 = 1020.
                const qint64 size = bytes.size() + qint64(splice.text.size()) - qint64(splice.resume - splice.cut);
                // The rows are remembered only if the file on disk has the expected size.
                // Otherwise known stays cleared, and the next append scans the file again.
                if (const auto stamp = Layout::stampOf(historyPath); known && stamp && stamp->size == size) {
                    known->path = historyPath;
                    known->stamp = *stamp;
                    known->rows = std::move(seen.rows);
                }
                WriteResult w2;
                w2.ok = w2.written = true;
                return w2;
            }
        }
    }

    // The general path: the whole document is loaded, changed and saved.
    Doc r = inspect(historyPath);
    Json doc;
    QString backup;
    switch (r.status) {
    case JsonFile::Status::Missing:
        doc = Json::object();
        break;
    // A file that exists but cannot be read may be intact, so it is not replaced.
    case JsonFile::Status::Unreadable:
        return failure(r.error.isEmpty() ? tr("Não foi possível ler o histórico %1.").arg(historyPath) : r.error);
    case JsonFile::Status::Damaged:
        if (!keepAside(historyPath, &backup, &why))
            return failure(damagedMessage(historyPath, why));
        // Start anew from what could still be read.
        doc = Json::object();
        // The name given by the caller wins over the salvaged one; the member is left out when
        // both are empty.
        if (const QString name = nomeConfig.isEmpty() ? r.salvaged.nomeConfig : nomeConfig; !name.isEmpty())
            doc["NomeConfig"] = JsonFile::fromQString(name);
        if (bands)
            writeBands(doc, *bands);
        doc["Data"] = Json::array();
        for (Json &row : r.salvaged.rows)
            doc["Data"].push_back(std::move(row));
        break;
    case JsonFile::Status::Ok:
        doc = std::move(r.doc);
        // The other members are readable and stay; only "Data" is replaced, after a copy. Single
        // items that are not rows need no copy here, because they remain in the document.
        if (r.dataDamaged) {
            if (!keepAside(historyPath, &backup, &why))
                return failure(damagedMessage(historyPath, why));
            doc["Data"] = Json::array();
        }
        break;
    }
    // Indexing creates "Data" as null when it is missing, and the next test turns null into an
    // empty list. data refers into doc, so the changes below are what saveDoc writes.
    Json &data = doc["Data"];
    if (!data.is_array())
        data = Json::array();
    // The newest rows are last: look back for a row of the same signal file.
    for (auto it = data.rbegin(); it != data.rend(); ++it) {
        // Items without a first element have no date to compare. They are passed over but stay in
        // the file.
        if (!it->is_array() || it->empty())
            continue;
        // The whole row is replaced at its present place, without sorting again. The two dates can
        // differ by at most two seconds, and if several rows match, only the last one is replaced.
        if (sameSignalFile(dateFromItem((*it)[0]), row.data)) {
            *it = rowToJson(row);
            return saveDoc(historyPath, doc, backup);
        }
    }
    // The file stays in date order (its readers other than the table take it in file order):
    // a reading older than the last rows (an imported one) goes before them.
    std::size_t at = data.size();
    // Moves back only past rows that are strictly newer. With dates 10, 12, 14 and a new 13, at
    // goes from 3 to 2 and the row lands between 12 and 14; a new 12 would land after the old one.
    // An item that is not a row stops the search.
    while (at > 0) {
        const Json &prev = data[at - 1];
        if (prev.is_array() && !prev.empty() && dateFromItem(prev[0]) > row.data)
            --at;
        else
            break;
    }
    data.insert(data.begin() + std::ptrdiff_t(at), rowToJson(row));
    return saveDoc(historyPath, doc, backup);
}

// Dates belong to the same file when they give the same file name and lie within two seconds (2 /
// 86400 of a day). The distance is tested first, which avoids building names for distant rows. A
// date of 0 matches nothing, not even another 0.
bool sameSignalFile(double a, double b)
{
    if (a == 0 || b == 0 || std::fabs(a - b) > 2.0 / 86400.0)
        return false;
    return signalFileName(a) == signalFileName(b);
}

// Replaces the rows and bands of an existing history and keeps its other members. A missing file
// is a success that creates nothing; use writeNew to make one.
WriteResult saveRows(const QString &historyPath, const std::vector<Row> &rowsOldestFirst, const Bands &bands,
                     const QString &nomeConfigFallback)
{
    Doc r = inspect(historyPath);
    if (r.status == JsonFile::Status::Missing) {
        WriteResult ok;
        ok.ok = true;
        return ok;
    }
    if (r.status == JsonFile::Status::Unreadable)
        return failure(r.error.isEmpty() ? tr("Não foi possível ler o histórico %1.").arg(historyPath) : r.error);

    if (r.status == JsonFile::Status::Damaged && rowsOldestFirst.empty()) {
        // Nothing was read and there is nothing to write: the damaged file stays as it is.
        WriteResult ok;
        ok.ok = true;
        return ok;
    }
    QString backup, why;
    // Here "Data" is replaced as a whole, so items that are not rows would be lost. Unlike in
    // appendRow, they are enough to require a copy.
    if (r.partial() && !keepAside(historyPath, &backup, &why))
        return failure(damagedMessage(historyPath, why));

    Json doc;
    if (r.status == JsonFile::Status::Ok) {
        doc = std::move(r.doc);
    } else {
        // Nothing of a damaged document is reused; salvaged rows stay only in the copy, and the
        // name comes from the caller.
        doc = Json::object();
        if (!nomeConfigFallback.isEmpty())
            doc["NomeConfig"] = JsonFile::fromQString(nomeConfigFallback);
    }
    Json rows = rowsToJson(rowsOldestFirst);
    // An existing "Data" is overwritten where it stands. When it is missing, the bands are written
    // first, so that in a document keeping insertion order "Data" comes last.
    if (doc.contains("Data")) {
        doc["Data"] = std::move(rows);
        writeBands(doc, bands);
    } else {
        writeBands(doc, bands);
        doc["Data"] = std::move(rows);
    }
    return saveDoc(historyPath, doc, backup);
}

// Empties "Data" and keeps the other members, such as the name and the bands. A copy is always
// made first, even of an intact file, since the rows are about to go. A missing file counts as
// already cleared.
WriteResult clear(const QString &historyPath)
{
    if (!QFileInfo::exists(historyPath)) {
        WriteResult ok;
        ok.ok = true;
        return ok;
    }
    QString backup, why;
    if (!keepAside(historyPath, &backup, &why))
        return failure(why);
    Doc r = inspect(historyPath);
    // Without a readable document the other members could not be kept, so the file is left alone.
    // The backup path is still returned because the copy has been made.
    if (r.status != JsonFile::Status::Ok)
        return failure(damagedMessage(historyPath, r.error) + u'\n'
                           + tr("O arquivo não foi alterado (cópia em %1).").arg(QDir::toNativeSeparators(backup)),
                       backup);
    r.doc["Data"] = Json::array();
    return saveDoc(historyPath, r.doc, backup);
}

// Writes a complete document and takes nothing over from a file already there, which is only
// copied aside. The folder is created if needed.
WriteResult writeNew(const QString &historyPath, const QString &nomeConfig, const Bands &bands,
                     const std::vector<Row> &rowsOldestFirst)
{
    QString why, backup;
    if (!ensureFolder(historyPath, &why))
        return failure(why);
    if (QFileInfo::exists(historyPath) && !keepAside(historyPath, &backup, &why))
        return failure(why);
    Json doc = Json::object();
    doc["NomeConfig"] = JsonFile::fromQString(nomeConfig);
    doc["Bandas"] = bandsToJson(bands);
    doc["Data"] = rowsToJson(rowsOldestFirst);
    return saveDoc(historyPath, doc, backup);
}

QString asidePath(const QString &historyPath)
{
    return AtomicWrite::asidePath(historyPath);
}

// Puts a finished file in the place of the history by rename, so a reader finds either the old or
// the new content. Both paths must be on the same file system, or the rename fails. On success
// aside no longer exists under its own name.
WriteResult replaceWithAside(const QString &historyPath, const QString &aside)
{
    if (!QFileInfo(aside).isFile())
        return failure(tr("Arquivo não encontrado: %1").arg(QDir::toNativeSeparators(aside)));
    QString backup, why;
    if (QFileInfo::exists(historyPath) && !keepAside(historyPath, &backup, &why))
        return failure(why);
    const QByteArray from = QFile::encodeName(aside), to = QFile::encodeName(historyPath);
    if (::rename(from.constData(), to.constData()) != 0) {
        // errno is saved first, because the calls that build the message may change it.
        const int err = errno;
        return failure(tr("Não foi possível gravar o histórico %1.").arg(QDir::toNativeSeparators(historyPath))
                           + u'\n' + AtomicWrite::reasonText(err),
                       backup);
    }
    WriteResult r;
    r.ok = true;
    r.written = true;
    r.backupPath = backup;
    // The rename reaches the disk with the folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(historyPath).absolutePath());
    // A failure to open or sync the folder is not reported: the rename has already taken effect
    // for other programs.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return r;
}

// --- rebuild ---------------------------------------------------------------------------------

std::optional<SignalHeader> readSignalHeader(const QString &path)
{
    // nullopt means that the file could not be opened. A file without the section gives an empty
    // header instead, so the caller can tell the two apart.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the lines of section "Geral": stop at the next section header.
    QByteArray header;
    bool inGeral = false;
    bool seenGeral = false;
    while (!f.atEnd()) {
        // The read size bounds the memory used for one line, since what follows the header can be
        // large and need not be text.
        const QByteArray line = f.readLine(64 * 1024);
        const QByteArray t = line.trimmed();
        if (t.startsWith('[')) {
            // The section name is compared without regard to case. Sections before it are skipped,
            // and the first different header after it ends the reading.
            const bool geral = t.toLower() == "[geral]";
            if (seenGeral && !geral)
                break;
            inGeral = geral;
            seenGeral = seenGeral || geral;
        }
        if (inGeral) {
            header += line;
            // Also reached by a last line without a line end: the loop then has nothing to skip,
            // and only the line end is added.
            if (!line.endsWith('\n')) {
                // a line longer than the read size: skip the rest of it
                while (!f.atEnd()) {
                    char c;
                    if (!f.getChar(&c) || c == '\n')
                        break;
                }
                header += '\n';
            }
        }
    }
    if (!seenGeral)
        return SignalHeader{};

    IniFile ini(IniFile::Encoding::Windows1252);
    ini.loadFromBytes(header);
    SignalHeader h;
    const QString dataText = ini.value(QStringLiteral("Geral"), QStringLiteral("Data")).trimmed();
    // A "Data" that is the number zero is flagged rather than stored, which lets scanSignalFolder
    // take a date from the file itself. Empty text is not zero and goes to dateFromText.
    if (const auto v = NumberFormat::parse(dataText); v && !dataText.isEmpty() && *v == 0)
        h.dataWasZero = true;
    else
        h.data = dateFromText(dataText);
    // A missing key, empty text, or text that is not a finite number gives nullopt, which keeps an
    // absent value distinct from a real 0.
    auto num = [&](const char *key) -> std::optional<double> {
        if (!ini.hasKey(QStringLiteral("Geral"), QLatin1String(key)))
            return std::nullopt;
        const QString t = ini.value(QStringLiteral("Geral"), QLatin1String(key)).trimmed();
        if (t.isEmpty())
            return std::nullopt;
        const auto v = NumberFormat::parse(t);
        if (!v || !std::isfinite(*v))
            return std::nullopt;
        return *v;
    };
    h.rpm = num("RPM");
    h.pico = num("Pico");
    h.temperatura = num("Temperatura");
    h.rms = num("RMS");
    return h;
}

// Takes the date from a name starting with yymmdd_hhmmss: 240315_142530 gives 15 March 2024,
// 14:25:30, and further characters may follow. Digits that form no valid date, such as month 13,
// fall through to the modification time. 0 means that neither could be used.
double fallbackDate(const QString &path)
{
    const QFileInfo fi(path);
    const QRegularExpression stem(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})_(\\d{2})(\\d{2})(\\d{2})"));
    const auto m = stem.match(fi.completeBaseName());
    if (m.hasMatch()) {
        const QDate d(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (d.isValid() && t.isValid())
            return DayTime::fromDateTime(QDateTime(d, t));
    }
    const QDateTime dt = fi.lastModified();
    if (!dt.isValid())
        return 0;
    return DayTime::fromDateTime(dt.toLocalTime());
}

// Builds one row per readable, dated signal file directly in the folder; subfolders are not
// entered. progress may be empty; it is called before each file and once at the end, and returning
// false cancels. A cancelled result has no rows, because they are handed over only after sorting.
ScanResult scanSignalFolder(const QString &dataFolder, const Progress &progress)
{
    ScanResult out;
    QDir dir(dataFolder);
    QFileInfoList entries;
    for (const QFileInfo &fi : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort))
        if (fi.suffix().compare(QLatin1String("ZUNO8"), Qt::CaseInsensitive) == 0)
            entries.push_back(fi);

    // The path travels with its row through the sort, so that rows[i] and files[i] of the result
    // belong together.
    struct Item { Row row; QString path; };
    std::vector<Item> items;
    items.reserve(std::size_t(entries.size()));
    const int total = int(entries.size());
    for (int i = 0; i < total; ++i) {
        if (progress && !progress(i, total)) {
            out.cancelled = true;
            return out;
        }
        const QString path = entries[i].filePath();
        const auto h = readSignalHeader(path);
        if (!h) {
            out.skipped << path;
            continue;
        }
        double date = h->data;
        if (h->dataWasZero)
            date = fallbackDate(path);
        // No date could be found, and without one the row could be neither ordered nor matched to
        // its file. The path is reported as skipped.
        if (date == 0) {
            out.skipped << path;
            continue;
        }
        Row r;
        r.data = date;
        r.ativo = true;
        // A missing value becomes empty text, not "0".
        auto text = [](const std::optional<double> &v) { return v ? NumberFormat::format(*v) : QString(); };
        r.rpm = text(h->rpm);
        r.temperatura = text(h->temperatura);
        r.bandas[0] = text(h->rms);
        r.bandas[1] = text(h->pico);
        items.push_back({std::move(r), path});
    }
    if (progress && !progress(total, total)) {
        out.cancelled = true;
        return out;
    }
    // Equal dates are ordered by file name, since std::sort does not keep the order of equal items
    // and the folder listing is unsorted.
    std::sort(items.begin(), items.end(), [](const Item &a, const Item &b) {
        if (a.row.data != b.row.data)
            return a.row.data < b.row.data;
        return QFileInfo(a.path).fileName() < QFileInfo(b.path).fileName();
    });
    out.rows.reserve(items.size());
    for (Item &it : items) {
        out.rows.push_back(std::move(it.row));
        out.files << it.path;
    }
    return out;
}

// --- automatic-band history ------------------------------------------------------------------

bool writeAbaHistory(const QString &path, const std::vector<double> &ala1, const std::vector<double> &ala2,
                     const std::vector<AbaRow> &rows, QString *error)
{
    // The document is built from the arguments alone: a file already at path is replaced without
    // being read or copied aside.
    if (!ensureFolder(path, error))
        return false;
    auto texts = [](const std::vector<double> &v) {
        Json a = Json::array();
        for (double x : v)
            a.push_back(JsonFile::fromQString(::Bands::levelText(float(x))));
        return a;
    };
    Json doc = Json::object();
    // The levels form a list inside a list: two levels a and b give [[a, b]].
    doc["Ala1"] = Json::array({texts(ala1)});
    doc["Ala2"] = Json::array({texts(ala2)});
    Json data = Json::array();
    for (const AbaRow &r : rows) {
        // A row is flat: the date text first, then the values as text in their given order.
        Json row = Json::array();
        row.push_back(JsonFile::fromQString(dateToText(r.data)));
        for (double v : r.values)
            row.push_back(JsonFile::fromQString(NumberFormat::format(v)));
        data.push_back(std::move(row));
    }
    doc["Data"] = std::move(data);
    return JsonFile::save(path, doc, error);
}

// --- housekeeping ----------------------------------------------------------------------------

double ageLimit(double newest, int count, bool months)
{
    // A negative count would put the limit after newest, so it is taken as 0.
    if (count < 0)
        count = 0;
    // Dates count days, so days are simply subtracted: newest 100.5 with count 30 gives 70.5.
    if (!months)
        return newest - count;
    const QDateTime dt = DayTime::toDateTime(newest);
    if (!dt.isValid())
        return newest;
    // Calendar months vary in length. addMonths keeps the day where it can and otherwise takes the
    // last day of the month, so 31 March less one month is the end of February.
    return DayTime::fromDateTime(dt.addMonths(-count));
}

// Both sides are rounded to milliseconds so that tiny differences between doubles do not decide. A
// date equal to the limit is not older, and a row without a date (0) never is.
bool olderThan(double date, double limit)
{
    return date != 0 && DayTime::roundToMs(date) < DayTime::roundToMs(limit);
}

std::vector<int> planByAge(const std::vector<Row> &rowsOldestFirst, double limit)
{
    std::vector<int> out;
    for (int i = 0; i < int(rowsOldestFirst.size()); ++i) {
        if (olderThan(rowsOldestFirst[std::size_t(i)].data, limit))
            out.push_back(i);
    }
    return out;
}

// Returns the indices to move out, in ascending order: those that are neither among the last n nor
// within n places of an alarm. With 10 rows, n = 2 and an alarm at 3, rows 8 and 9 and rows 1 to 5
// stay, giving 0, 6 and 7. With n = 0 only the alarm rows stay.
std::vector<int> planStack(const std::vector<bool> &alarm, int n)
{
    const int count = int(alarm.size());
    if (n < 0)
        n = 0;
    std::vector<bool> keep(alarm.size(), false);
    for (int i = std::max(0, count - n); i < count; ++i)
        keep[std::size_t(i)] = true;
    for (int a = 0; a < count; ++a) {
        if (!alarm[std::size_t(a)])
            continue;
        // The window is cut off at both ends of the list. Windows of nearby alarms may overlap, as
        // marking a row twice changes nothing.
        for (int i = std::max(0, a - n); i <= std::min(count - 1, a + n); ++i)
            keep[std::size_t(i)] = true;
    }
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        if (!keep[std::size_t(i)])
            out.push_back(i);
    return out;
}

bool rowInAlarm(const Row &row, const Bands &bands)
{
    for (int b = 0; b < BandCount; ++b)
        if (alarmLevel(bands, b, row.bandas[std::size_t(b)]) > 0)
            return true;
    return false;
}

// Moves the signal files of the chosen rows and returns the source paths that were really moved.
// The rows and the history are not changed. Files that cannot be moved are left out of the result
// without an error, so compare it with indices to notice them.
QStringList moveIntoBkp(const QString &dataFolder, const std::vector<Row> &rows, const std::vector<int> &indices)
{
    QStringList moved;
    const QDir folder(dataFolder);
    if (!folder.exists(QStringLiteral("BKP")) && !folder.mkpath(QStringLiteral("BKP")))
        return moved;
    const QDir bkp(folder.filePath(QStringLiteral("BKP")));
    for (int i : indices) {
        // Indices outside the list are ignored; they must have been planned on this same list, or
        // other files would be moved.
        if (i < 0 || i >= int(rows.size()))
            continue;
        const QString src = signalFilePath(dataFolder, rows[std::size_t(i)].data);
        if (src.isEmpty() || !QFileInfo::exists(src))
            continue;
        const QString dst = bkp.filePath(QFileInfo(src).fileName());
        // A file of the same name already in BKP is not overwritten; the source then stays where
        // it is.
        if (QFileInfo::exists(dst))
            continue;
        if (QFile::rename(src, dst))
            moved << src;
    }
    return moved;
}

qint64 folderSize(const QString &folder)
{
    return TamanhoDiretorio(folder);
}

// Uses decimal units and drops the remainder: 1999999 gives 1Mb, 999999 gives 999kb and 500 gives
// 0kb.
QString sizeText(qint64 bytes)
{
    if (bytes >= 1000000)
        return QString::number(bytes / 1000000) + QStringLiteral("Mb");
    return QString::number(bytes / 1000) + QStringLiteral("kb");
}

QString bkpCaption(const QString &dataFolder)
{
    return tr("Arquivo de Backup") + QStringLiteral(" = ")
           + sizeText(folderSize(QDir(dataFolder).filePath(QStringLiteral("BKP"))));
}

} // namespace History
