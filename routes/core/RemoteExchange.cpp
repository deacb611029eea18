/*
 * Copies the files of a route's points between a local and a remote base folder, in either
 * direction, as data or as structure only. run() checks the folders and the route before writing
 * anything, copies the route file, then walks each point's folder with a Walk. After the walks, a
 * data export can clear the local folders and a data import can fetch the summary folder named by
 * the remote marker file. One Result gathers counts, failures and refusals from all steps, and the
 * clearing depends on what each walk recorded, so it must come last.
 */
#include "routes/core/RemoteExchange.h"

#include "common/core/FastCopy.h"
#include "common/core/FileHelpers.h"
#include "common/core/StoredPath.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/RouteFile.h"
#include "signal/core/history/HistoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>

namespace RemoteExchange {

namespace {


// cleanPath removes "." parts and doubled slashes, which the prefix comparisons below rely on.
QString clean(const QString &path) { return QDir::cleanPath(StoredPath::fromStored(path)); }

QString canonicalOrClean(const QString &path)
{
    // canonicalFilePath() is empty for a path that does not exist; the cleaned text is used then,
    // so a target still to be made can be compared too.
    const QString c = QFileInfo(clean(path)).canonicalFilePath();
    return c.isEmpty() ? clean(path) : c;
}

bool insideOrSame(const QString &folder, const QString &path)
{
    const QString f = canonicalOrClean(folder);
    const QString p = canonicalOrClean(path);
    if (p.compare(f, Qt::CaseInsensitive) == 0)
        return true;
    // The closing slash keeps "/base2/x" from counting as inside "/base"; a root folder already
    // ends with one.
    const QString prefix = f.endsWith(u'/') ? f : f + u'/';
    return p.startsWith(prefix, Qt::CaseInsensitive);
}

// Without a cancel flag the run cannot be cancelled.
bool cancelled(const Options &o) { return o.cancel && o.cancel->load(); }

enum class Kind { Other, Config, History, Signal };

// Goes by the text after the last dot, ignoring letter case: "p1.old.hst9" is a history, and a
// name without a dot is Other.
Kind kindOf(const QString &name)
{
    const int dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return Kind::Other;
    const QString ext = name.mid(dot + 1).toUpper();
    if (ext == QLatin1String("CFG9"))
        return Kind::Config;
    if (ext == QLatin1String("HST9"))
        return Kind::History;
    if (ext == QLatin1String("ZUNO8"))
        return Kind::Signal;
    return Kind::Other;
}

// The copying of one point's folder. allCopied turns false at the first file that should have been
// copied and was not, complete when the walk was cancelled; run() clears a folder only if both are
// still true.
struct Walk
{
    const Options &o;
    Result &res;
    bool exporting;     // local to remote
    bool data;
    bool stopsOnCancel;
    QString from, to;   // base folders, source and target side
    bool allCopied = true;
    bool complete = true;

    // A failure is recorded and the walk goes on with the next file. The number given to onCopy is
    // the total of the whole run, as res is shared by all walks.
    bool copyOne(const QString &source, const QString &target)
    {
        if (!QDir().mkpath(QFileInfo(target).path())) {
            res.failures.append(source);
            allCopied = false;
            return false;
        }
        QString error;
        if (FastCopy::copy(source, target, FastCopy::Mode::Overwrite, {}, &error) == FastCopy::Result::Copied) {
            ++res.copies;
            if (o.onCopy)
                o.onCopy(res.copies);
            return true;
        }
        res.failures.append(source);
        allCopied = false;
        return false;
    }

    void file(const QFileInfo &fi)
    {
        const Kind k = kindOf(fi.fileName());
        if (k == Kind::Other)
            return;
        const QString source = fi.filePath();
        const QString mapped = mapPath(source, from, to);
        if (mapped.isEmpty())
            return;
        // Finds a target whose name differs only in letter case, so that no second file is made
        // beside it on a case-sensitive disk.
        const QString target = StoredPath::findExisting(mapped);
        // A link on the other side never takes a copy out of its base folder.
        if (!StoredPath::isInside(to, target)) {
            res.failures.append(source);
            allCopied = false;
            return;
        }
        const bool exists = QFileInfo(target).isFile();
        // Structure only: configurations and histories missing on the other side are copied,
        // existing ones are never replaced, and signals are left out.
        if (!data) {
            if ((k == Kind::Config || k == Kind::History) && !exists)
                copyOne(source, target);
            return;
        }
        // In a data transfer a signal is copied only when missing, and a history by its newest
        // date; a configuration matches neither branch.
        if (k == Kind::Signal) {
            if (!exists)
                copyOne(source, target);
        } else if (k == Kind::History) {
            // An unreadable source is never copied; an unreadable target counts as 0 and is
            // kept aside before it is replaced.
            const auto src = newestHistoryDate(source);
            if (!src)
                return;
            // Starts as 0 for a missing target and becomes nullopt only for an existing one that
            // cannot be read; the copy-aside test below depends on this difference.
            std::optional<double> dst = 0.0;
            if (exists)
                dst = newestHistoryDate(target);
            // Strictly newer: 45010.5 replaces 45010.25, while equal dates leave the target alone.
            // A source without dates gives 0 and is not copied even when the target is missing.
            if (*src > dst.value_or(0.0)) {
                if (exists && !dst && JsonFile::copyAside(target).isEmpty()) {
                    res.failures.append(source);
                    allCopied = false;
                    return;
                }
                copyOne(source, target);
            }
        }
    }

    // Depth first in listing order; false when cancelled part-way.
    bool folder(const QString &path)
    {
        const QFileInfoList entries =
            QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                     QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &e : entries) {
            // Tested before each entry, so a copy in progress is finished before the walk stops.
            if (stopsOnCancel && cancelled(o)) {
                complete = false;
                return false;
            }
            // Links are neither copied nor followed, so the walk cannot leave the folder or run in
            // a circle.
            if (e.isSymLink())
                continue;
            if (e.isDir()) {
                // A cancelled subfolder ends each level above it as well.
                if (!folder(e.filePath()))
                    return false;
            } else if (e.isFile()) {
                file(e);
            }
        }
        return true;
    }
};

// The local summary gets the remote one's files; a local alarm-state file with a later
// newest date stays. Links are skipped as the data walk skips them (a link inside the remote
// summary may name any file of this computer), and nothing is copied when the folder holds
// more than the bounds allow: the files are counted first, the count stopping at the bound.
void copySummary(const Options &o, const QString &remoteSummary, Result &res)
{
    const QString &localSummary = o.summaryFolder;
    struct Item
    {
        QString source, rel;
    };
    std::vector<Item> items;
    qint64 bytes = 0;
    const QString root = clean(remoteSummary);
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QFileInfo fi = it.fileInfo();
        if (fi.isSymLink())
            continue;
        bytes += fi.size();
        items.push_back({source, QDir(root).relativeFilePath(source)});
        // The list is completed before the first copy, so a refusal leaves the local summary
        // untouched.
        if (int(items.size()) > o.summaryMaxFiles || bytes > o.summaryMaxBytes) {
            res.summaryRefusal = QCoreApplication::translate(
                                     "RemoteExchange",
                                     "A pasta de resumo remota passa de %1 arquivos ou %2 MB e não foi copiada: %3")
                                     .arg(o.summaryMaxFiles)
                                     .arg(o.summaryMaxBytes >> 20)
                                     .arg(QDir::toNativeSeparators(root));
            return;
        }
    }
    for (const Item &item : items) {
        const QString target = clean(localSummary) + u'/' + item.rel;
        if (!StoredPath::isInside(localSummary, target))
            continue;   // a link in the local summary folder never takes a copy elsewhere
        if (QFileInfo(target).isFile() && item.rel.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
            const auto local = newestAlarmStateDate(target);
            const auto remote = newestAlarmStateDate(item.source);
            // An unreadable remote file counts as 0 and so loses to a local one with any later
            // date. An unreadable local file, or one with an equal date, is replaced.
            if (local && *local > remote.value_or(0.0)) {
                ++res.summaryKept;
                continue;
            }
        }
        if (!QDir().mkpath(QFileInfo(target).path()))
            continue;
        // A file made a link since it was counted is not followed either.
        if (QFileInfo(item.source).isSymLink())
            continue;
        if (FastCopy::copy(item.source, target, FastCopy::Mode::Overwrite) == FastCopy::Result::Copied)
            ++res.summaryCopies;
    }
}

// A marker that cannot be opened gives an empty text, which run() takes as no summary to fetch.
QString readMarker(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // Reading is limited to 64 KB, so an oversized file in the marker's place is not loaded whole.
    const QByteArray bytes = f.read(64 * 1024);
    QString text = QString::fromUtf8(bytes);
    // A replacement character means the bytes were not valid UTF-8: "Março" with the single byte
    // E7 for "ç" is then read again as Latin-1.
    if (text.contains(QChar::ReplacementCharacter))
        text = QString::fromLatin1(bytes);
    return text.trimmed();
}

} // namespace

namespace {

// Reads only the first item of every row of the root's "Data" array, without building the
// document: a 20,000-row history is scanned, not loaded.
class NewestDateScan : public nlohmann::json_sax<Json>
{
public:
    // Stays 0 when no row holds a date, which newestHistoryDate() returns as a valid answer.
    double newest = 0;
    // These two flags do not stop the parse; newestHistoryDate() tests them afterwards and treats
    // the file as unreadable.
    bool dataNotArray = false;
    bool rootNotObject = false;

    // Each kind of plain value is wrapped as Json and sent to scalar(), so the depth rules stand
    // in one place. Null and binary arrive as null.
    bool null() override { return scalar(Json()); }
    bool boolean(bool v) override { return scalar(Json(v)); }
    bool number_integer(number_integer_t v) override { return scalar(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return scalar(Json(v)); }
    bool number_float(number_float_t v, const string_t &) override { return scalar(Json(v)); }
    bool string(string_t &v) override { return scalar(Json(v)); }
    bool binary(binary_t &) override { return scalar(Json()); }
    bool start_object(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool key(string_t &k) override
    {
        // Only keys of the root object count; a "Data" key nested deeper does not touch the flag.
        if (m_stack.size() == 1)
            m_dataKey = k == "Data";
        return true;
    }
    // Returning false makes sax_parse fail, so a file damaged after some good rows gives no date
    // at all.
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    // Depth 1: the root object; 2: the "Data" array; 3: a row.
    bool scalar(const Json &v)
    {
        if (m_stack.empty()) {
            rootNotObject = true;
            return true;
        }
        if (m_stack.size() == 1 && m_dataKey)
            dataNotArray = true;
        // The counter moves only inside a row. For {"Data": [[45000.5, 3], [45001, 4]]} the values
        // 45000.5 and 45001 are taken as first items, 3 and 4 are passed over, and newest ends as
        // 45001.
        if (m_stack.size() == 3 && m_inDataArray && m_item++ == 0)
            newest = std::max(newest, History::dateFromItem(v));
        return true;
    }
    bool open(bool array)
    {
        if (m_stack.empty() && array)
            rootNotObject = true;
        if (m_stack.size() == 1 && m_dataKey) {
            if (array)
                m_inDataArray = true;
            else
                dataNotArray = true;
        }
        // Without this count, in a row such as [[1], 45000.5] the second item would be taken for
        // the first.
        if (m_stack.size() == 3 && m_inDataArray)
            ++m_item;   // a container as a row item
        // Depth 2 inside "Data" means a new row begins, so its item count starts again. This and
        // the test above must see the depth before the push below.
        if (m_stack.size() == 2 && m_inDataArray)
            m_item = 0;
        m_stack.push_back(array);
        return true;
    }
    bool close()
    {
        m_stack.pop_back();
        // Back at the root object, the value of the current key has ended; clearing both flags
        // keeps the arrays of later keys from being read as "Data".
        if (m_stack.size() == 1) {
            m_inDataArray = false;
            m_dataKey = false;
        }
        return true;
    }

    // One element for each container now open, true for an array; the code uses only its size, as
    // the depth.
    std::vector<bool> m_stack;
    bool m_dataKey = false;
    bool m_inDataArray = false;
    int m_item = 0;
};

} // namespace

// nullopt means the file could not be opened or parsed, or has the wrong shape; 0 means it is well
// formed but holds no date, as when "Data" is absent. Walk::file() treats the two differently.
std::optional<double> newestHistoryDate(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    NewestDateScan scan;
    if (!Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &scan) || scan.rootNotObject || scan.dataNotArray)
        return std::nullopt;
    return scan.newest;
}

// Like newestHistoryDate(), separates unreadable (nullopt) from undated (0). Channels or
// measurements of the wrong shape are passed over and the others still count.
std::optional<double> newestAlarmStateDate(const QString &path)
{
    const JsonFile::ReadResult r = JsonFile::read(path);
    if (!r.ok() || !r.value.is_object())
        return std::nullopt;
    double newest = 0;
    const Json *canais = JsonFile::member(r.value, "Canais");
    if (!canais || !canais->is_array())
        return newest;
    for (const Json &c : *canais) {
        const Json *medidas = JsonFile::member(c, "Medidas");
        if (!medidas || !medidas->is_array())
            continue;
        for (const Json &m : *medidas) {
            const Json *dates = JsonFile::member(m, "Data");
            if (!dates || !dates->is_array())
                continue;
            for (const Json &d : *dates)
                newest = std::max(newest, JsonFile::num(d, "Data"));
        }
    }
    return newest;
}

// Swaps one base for the other: "/base/M1/a.hst9" from "/base" to "/remote" gives
// "/remote/M1/a.hst9". A path outside from gives an empty text, and so does from itself, since it
// lacks the closing slash.
QString mapPath(const QString &path, const QString &from, const QString &to)
{
    const QString p = clean(path);
    QString f = clean(from);
    const QString prefix = f.endsWith(u'/') ? f : f + u'/';
    if (!p.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    const QString t = clean(to);
    return (t.endsWith(u'/') ? t : t + u'/') + p.mid(prefix.size());
}

// Both directions are needed: with either folder inside the other, a walk could meet its own
// copies.
bool overlapping(const QString &a, const QString &b) { return insideOrSame(a, b) || insideOrSame(b, a); }

// The marker's path may have been written for another computer, so it is matched by its tail:
// leading parts are dropped until the rest names a folder below the remote base. An empty result
// with an empty *refusal means nothing was found; a filled one means the path was rejected.
QString summaryFolderOfMarker(const QString &markerText, const QString &remoteBase, QString *refusal)
{
    const QString text = markerText.trimmed();
    const auto refuse = [&](const QString &why) {
        if (refusal)
            *refusal = why;
        return QString();
    };
    if (refusal)
        refusal->clear();
    if (text.isEmpty())
        return QString();
    if (StoredPath::hasControlCharacters(text))
        return refuse(StoredPath::refusalText(text));
    // Both kinds of slash separate, and empty parts are skipped, so leading, doubled or trailing
    // slashes make no difference.
    QStringList parts = text.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts);
    for (const QString &p : parts)
        if (p == QLatin1String("..") || p == u'.')
            return refuse(StoredPath::refusalText(text));
    StoredPath::Resolver resolver(remoteBase);
    // A whole path of this computer names the remote summary only when it lies inside the
    // remote base; anywhere else it is some other folder of this computer.
    const bool whole = text.startsWith(u'/') && !text.startsWith(QLatin1String("//"));
    if (whole) {
        const StoredPath::Inside in = resolver.resolve(text);
        if (in.ok() && QFileInfo(in.path).isDir())
            return clean(in.path);
    }
    // A drive such as "D:" means nothing below the remote base.
    if (!parts.isEmpty() && parts.first().endsWith(u':'))
        parts.removeFirst();
    QString why;
    // The longest tail is tried first: "D:\Dados\Resumo" looks for "Dados\Resumo", then "Resumo",
    // and the first existing folder wins.
    for (int i = 0; i < parts.size(); ++i) {
        const StoredPath::Inside in = resolver.resolve(parts.mid(i).join(u'\\'));
        if (!in.ok()) {
            // Only the first refusal is kept, and it is reported only if no shorter tail finds a
            // folder.
            if (why.isEmpty())
                why = in.refusal;
            continue;
        }
        if (QFileInfo(in.path).isDir())
            return clean(in.path);
    }
    // An existing folder or file outside the remote base is reported as refused; a path that does
    // not exist just gives no summary.
    if (why.isEmpty() && whole && QFileInfo::exists(clean(text)))
        why = StoredPath::refusalText(text);
    return why.isEmpty() ? QString() : refuse(why);
}

Result run(const Options &o)
{
    Result res;
    const bool exporting = o.operation == Operation::ExportData || o.operation == Operation::ExportStructure;
    const bool data = o.operation == Operation::ExportData || o.operation == Operation::ImportData;
    // This and the next checks come before any write, so a refused run leaves both sides
    // unchanged.
    if (!QFileInfo(clean(o.localBase)).isDir() || !QFileInfo(clean(o.remoteBase)).isDir()) {
        res.refusal = QCoreApplication::translate("RemoteExchange", "A pasta base ou a pasta base remota não existe.");
        return res;
    }
    if (overlapping(o.localBase, o.remoteBase)) {
        res.refusal =
            QCoreApplication::translate("RemoteExchange", "A pasta base remota não pode ser a pasta base nem estar dentro dela (ou contê-la).");
        return res;
    }
    if (!QFileInfo(o.routeFile).isFile()) {
        res.refusal = QCoreApplication::translate("RemoteExchange", "Arquivo de rota não encontrado: %1")
            .arg(QDir::toNativeSeparators(o.routeFile));
        return res;
    }
    const QString from = exporting ? o.localBase : o.remoteBase;
    const QString to = exporting ? o.remoteBase : o.localBase;
    const QString routeTarget = mapPath(o.routeFile, from, to);
    // mapPath() compares the text, insideOrSame() the path with links resolved. Both must hold, so
    // a route file that only appears to be in the base through a link is refused.
    if (routeTarget.isEmpty() || !insideOrSame(from, o.routeFile)) {
        res.refusal =
            QCoreApplication::translate("RemoteExchange", "O arquivo de rota deve estar dentro da pasta base: %1")
                          .arg(QDir::toNativeSeparators(o.routeFile));
        return res;
    }
    const RouteFile::Loaded route = RouteFile::load(o.routeFile);
    if (!route.ok()) {
        res.refusal = route.error;
        return res;
    }
    // From here on the result counts as ok; later problems are listed in failures and refused
    // instead of ending the run.
    res.ok = true;

    // The route file on the other side.
    if (o.operation != Operation::ImportData)
        QDir().mkpath(QFileInfo(routeTarget).path());
    // Skipped when both names lead to the same file, which would otherwise be copied onto itself.
    if (canonicalOrClean(routeTarget) != canonicalOrClean(o.routeFile)) {
        if (FastCopy::copy(o.routeFile, routeTarget, FastCopy::Mode::Overwrite) != FastCopy::Result::Copied)
            res.failures.append(o.routeFile);
    }

    struct Walked
    {
        QString folder;
        bool clean;
    };
    std::vector<Walked> walked;
    // Folder texts in lower case, since several points often share one folder and it needs only
    // one walk.
    std::set<QString> seen;
    const int count = int(route.points.size());
    for (int p = 0; p < count; ++p) {
        if (cancelled(o)) {
            res.cancelled = true;
            break;
        }
        const QString arquivo = route.points[std::size_t(p)].arquivo;
        const QString rel = RouteFile::folderOf(arquivo);
        const QString key = rel.toLower();
        const bool again = seen.count(key) > 0;
        // The structure import shows only the points whose folder it walks.
        if (o.onPoint && !(again && o.operation == Operation::ImportStructure))
            o.onPoint(p, count, rel);
        // A folder that leads outside either base folder is never walked, copied or cleaned.
        const StoredPath::Inside inside = StoredPath::resolveInside(from, rel);
        const StoredPath::Inside other = StoredPath::resolveInside(to, rel);
        if (!inside.ok() || !other.ok()) {
            res.refused.append(QStringLiteral("%1: %2").arg(arquivo, inside.ok() ? other.refusal : inside.refusal));
            continue;
        }
        if (again)
            continue;
        // Added only after the checks on both sides, so each point of a refused folder gets its
        // own line in refused.
        seen.insert(key);
        const QString folder = inside.path;
        if (!QFileInfo(folder).isDir())
            continue;
        // A data import does not stop inside a folder: a cancel request takes effect before the
        // next point.
        Walk w{o, res, exporting, data, o.operation != Operation::ImportData, from, to};
        w.folder(folder);
        ++res.foldersWalked;
        if (!w.complete)
            res.cancelled = true;
        walked.push_back({folder, w.complete && w.allCopied});
        if (res.cancelled)
            break;
    }

    if (o.operation == Operation::ExportData && o.cleanAfterExport) {
        // Tells whether the route file may go too: the run was not cancelled, the route file was
        // copied, no point was refused and, after the loop, every walked folder was cleared.
        bool all = !res.cancelled && !res.failures.contains(o.routeFile) && res.refused.isEmpty();
        for (const Walked &w : walked) {
            // Only what this run walked below the base folder, checked again now (a link may
            // have been put in its place meanwhile).
            if (!w.clean || !StoredPath::isInside(o.localBase, w.folder)) {
                res.notCleaned.append(w.folder);
                all = false;
                continue;
            }
            if (!QFileInfo(w.folder).isDir()) {
                res.cleaned.append(w.folder);   // went with a folder cleaned before it
                continue;
            }
            // The base folder itself (a point at its root) and a folder holding the backup
            // folder are never moved or trashed.
            const bool backupInside = !o.backupFolder.trimmed().isEmpty() && insideOrSame(w.folder, o.backupFolder);
            if (insideOrSame(w.folder, o.localBase) || backupInside) {
                res.notCleaned.append(w.folder);
                all = false;
                continue;
            }
            bool done;
            if (!o.backupFolder.trimmed().isEmpty()) {
                // Rebuilds the folder's place below the backup folder: for "/base/A/M1" and backup
                // "/bk" the target is "/bk/A". For "/base/M1" the parent is the base itself, which
                // mapPath() answers with an empty text, so "/bk" is used.
                const QString parent = mapPath(QFileInfo(w.folder).path(), o.localBase, o.backupFolder);
                const QString target = parent.isEmpty() ? clean(o.backupFolder) : parent;
                done = QDir().mkpath(target) && MovePasta(w.folder, target);
            } else {
                done = ApagaPasta(w.folder);
            }
            (done ? res.cleaned : res.notCleaned).append(w.folder);
            all = all && done;
        }
        // When no folder was walked, all can still be true although nothing was exported; the
        // route file is kept then.
        if (all && !walked.empty())
            res.routeDeleted = QFile::remove(o.routeFile);
    }

    if (o.operation == Operation::ImportData && !o.summaryFolder.trimmed().isEmpty()) {
        const QString marker = StoredPath::findExisting(clean(o.remoteBase) + u'/' + QLatin1String(MarkerFile));
        const QString text = readMarker(marker);
        if (!text.isEmpty()) {
            // enderJson always ends with a separator: "Resumo" becomes "Resumo\".
            res.enderJson = text.endsWith(u'\\') || text.endsWith(u'/') ? text : text + u'\\';
            const QString folder = summaryFolderOfMarker(text, o.remoteBase, &res.summaryRefusal);
            // A remote folder that is, contains or lies in the local summary folder is not copied,
            // as files would land on their own sources.
            if (!folder.isEmpty() && !overlapping(folder, o.summaryFolder)) {
                res.remoteSummary = folder;
                copySummary(o, folder, res);
            }
        }
    }
    return res;
}

} // namespace RemoteExchange
