/*
 * Walks folder trees to repair configuration references after a folder rename, or to copy the
 * configurations elsewhere. The repair has two phases: one thread walks the tree, renaming
 * inspection files and registers and queueing the files that hold a reference, then several
 * threads rewrite the queue. Each worker writes its result to its own slot, and the report is
 * totalled once the workers are done. The copy is a plain recursive walk on the calling thread.
 * Both skip symbolic links, and file problems are counted in a report instead of ending the walk.
 */
#include "files/core/datatree/FolderWalks.h"

#include "common/core/FastCopy.h"
#include "common/core/StoredPath.h"
#include "files/core/datatree/DataFolders.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/io/SideBySide.h"
#include "platform/core/json/JsonFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace FolderWalks {

namespace {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(FolderWalks)
};

const QString kCfg = QStringLiteral(".CFG9");

QString clean(const QString &p)
{
    return QDir::cleanPath(StoredPath::fromStored(p));
}

// Stored reference of a folder below the base, with a trailing "\" (empty for the base).
QString storedFolder(const QString &base, const QString &folder)
{
    // With base D:/d, the folder D:/d/A/P1 gives "A\P1\", ready for a file name to be appended.
    const QString rel = StoredPath::relativeTo(base, folder);
    return rel.isEmpty() ? QString() : rel + QLatin1Char('\\');
}

// The suffix runs from the last dot and includes it: "a.b.cfg9" gives ".CFG9", and a name without
// a dot gives an empty string.
QString upperSuffix(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot).toUpper();
}

bool hasFileNoCase(const QString &folder, const QString &name)
{
    // A direct hit saves listing the folder; the listing is needed only for a name in another
    // letter case.
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        return true;
    for (const QString &e : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Holds the state of one repair. The walk fills the queue before a worker starts, and after that
// the queue is only read; the owner cache and the progress callback are the parts the workers
// share under a lock.
class Fixup
{
public:
    Fixup(const FixupOptions &o) : m_o(o), m_base(clean(o.diretorioBase)) {}

    // Walks dir, renaming on the way, then rewrites the files that name a configuration.
    // Waiting for the disk dominates the rewrites (each file is fsynced before it replaces the
    // old one), so they run on a few threads side by side, sharing the journal commits; the
    // folder fsyncs after the renames are made once per folder at the end.
    void run(const QString &dir)
    {
        // Has to finish first, since the result vectors are sized from the queue. The walk renames
        // only inspection files, registers and photos, so the queued paths stay valid.
        walk(dir);
        // One slot per queued file, set up before the threads start, so workers can store results
        // without a lock and without the vectors moving.
        std::vector<Outcome> outcomes(m_rewrites.size(), Outcome::Unchanged);
        m_errors.assign(m_rewrites.size(), QString());
        {
            // Declared outside the threads and finished after onThreads returns, so that it
            // outlives each worker's Join.
            AtomicWrite::FolderSyncBatch batch;
            constexpr int kThreads = 8;
            const int count = int(m_rewrites.size());
            std::atomic<int> next{0};
            SideBySide::onThreads(kThreads, count, [&] {
                AtomicWrite::FolderSyncBatch::Join join(batch);
                // The atomic increment hands each index to one thread. With three files the
                // indexes 0, 1 and 2 do work, and a thread that draws 3 or more leaves the loop.
                for (int i; (i = next++) < count;)
                    outcomes[std::size_t(i)] = rewrite(m_rewrites[std::size_t(i)], &m_errors[std::size_t(i)]);
            });
            QString error;
            if (!batch.finish(&error))
                report.folderSyncError = error;
        }
        // Counted on one thread and in walk order, so the list of unwritten files does not depend
        // on which worker finished first. A rename that failed during the walk has already set
        // firstWriteError, and that text is kept. Unchanged files are not counted.
        for (std::size_t i = 0; i < outcomes.size(); ++i) {
            if (outcomes[i] == Outcome::Unreadable) {
                ++report.skipped;
                ++report.unreadable;
            } else if (outcomes[i] == Outcome::Unwritten) {
                ++report.skipped;
                report.unwritten << m_rewrites[i].path;
                if (report.firstWriteError.isEmpty())
                    report.firstWriteError = m_errors[i];
            } else if (outcomes[i] == Outcome::Rewritten)
                ++(m_rewrites[i].kind == Kind::Configuration ? report.configurations
                   : m_rewrites[i].kind == Kind::History   ? report.histories
                                                           : report.signalFiles);
        }
    }

    FixupReport report;

private:
    enum class Kind { Configuration, History, Signal };
    // Unreadable also covers a file that parses but is not a JSON object, and a configuration
    // without a text NomeConfig. Unwritten means that a new reference was needed and saving it
    // failed.
    enum class Outcome { Unchanged, Rewritten, Unreadable, Unwritten };
    struct Rewrite
    {
        QString path;
        QString folder;
        Kind kind;
    };

    void walk(const QString &dir)
    {
        // The entries are read in full before the loop, so renaming files of this folder does not
        // disturb the iteration.
        const QFileInfoList entries =
            QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo &e : entries) {
            if (e.isSymLink())
                continue;   // a link may lead out of the tree, or round in a circle
            if (e.isDir()) {
                walk(e.absoluteFilePath());
                continue;
            }
            file(e);
        }
    }

    // A hash lookup would respect letter case, hence the scan. Keys have to include the ".CFG9"
    // ending, because configName supplies names with it, and the value is used as it stands.
    QString mapName(const QString &name) const
    {
        for (auto it = m_o.renamedConfigs.cbegin(); it != m_o.renamedConfigs.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
        return name;
    }

    void file(const QFileInfo &e)
    {
        const QString path = e.absoluteFilePath();
        const QString folder = e.absolutePath();
        const QString ext = upperSuffix(e.fileName());
        // Used only for files that are not queued. Queued files report from rewrite, when their
        // work begins, so a file is not announced twice.
        const auto progress = [&] {
            if (!m_o.progress)
                return;
            QString rel = StoredPath::relativeTo(m_base, path);
            if (rel.endsWith(kCfg, Qt::CaseInsensitive))
                rel.chop(kCfg.size());
            m_o.progress(rel);
        };
        if (ext == QLatin1String(".CFG9"))
            m_rewrites.push_back({path, folder, Kind::Configuration});
        else if (ext == QLatin1String(".HST9"))
            m_rewrites.push_back({path, folder, Kind::History});
        else if (ext == QLatin1String(".ZUNO8"))
            m_rewrites.push_back({path, folder, Kind::Signal});
        else
            progress();
        // An inspection file is renamed in whichever folder it lies, a register only where a
        // configuration lies beside it.
        if (ext == QLatin1String(".INSP1"))
            renameAfterFolder(path, folder, QStringLiteral(".INSP1"));
        else if (ext == QLatin1String(".CDT1") && DataFolders::isMachineFolder(folder))
            renameRegister(path, folder);
    }

    // Runs on a worker thread.
    Outcome rewrite(const Rewrite &w, QString *error)
    {
        if (m_o.progress) {
            QString rel = StoredPath::relativeTo(m_base, w.path);
            if (rel.endsWith(kCfg, Qt::CaseInsensitive))
                rel.chop(kCfg.size());
            // Workers call the callback one at a time, but on their own threads, so it must not
            // assume the thread that started the repair.
            const std::lock_guard<std::mutex> lock(m_progressLock);
            m_o.progress(rel);
        }
        return w.kind == Kind::Signal ? signalFile(w.path, w.folder, error)
                                      : json(w.path, w.folder, w.kind == Kind::Configuration, error);
    }

    // A configuration refers to its own folder, while histories and signal files refer to the
    // folder that machineFolderOf finds. After P1 became P2 below the base, a configuration in P2
    // that holds "P1\x.CFG9" gets "P2\x.CFG9". The file name comes from the old reference, not
    // from the name of the file being rewritten.
    QString newReference(const QString &old, const QString &folder, bool configuration)
    {
        const QString name = mapName(configName(old));
        QString owner = folder;
        if (!configuration) {
            // Every file of a tab folder asks the same question.
            const QString key = folder + QLatin1Char('\n') + name.toUpper();
            // Held during the disk search too, so a second thread with the same question waits for
            // the answer instead of searching again. The result is copied out before the lock is
            // released, since a later insert may move the entries.
            const std::lock_guard<std::mutex> lock(m_ownersLock);
            auto it = m_owners.constFind(key);
            if (it == m_owners.cend())
                it = m_owners.insert(key, machineFolderOf(m_base, folder, name));
            owner = *it;
        }
        return storedFolder(m_base, owner) + name;
    }

    Outcome json(const QString &path, const QString &folder, bool configuration, QString *error)
    {
        // The whole document is loaded and saved again, but only NomeConfig is assigned.
        JsonFile::ReadResult r = JsonFile::read(path);
        if (!r.ok() || !r.value.is_object())
            return Outcome::Unreadable;
        const Json *ref = JsonFile::member(r.value, "NomeConfig");
        if (!ref || !ref->is_string()) {
            // A history without the key is left as it is; a configuration without it is an error.
            return configuration ? Outcome::Unreadable : Outcome::Unchanged;
        }
        const QString old = JsonFile::toQString(*ref);
        const QString now = newReference(old, folder, configuration);
        // Equal text ends here without a write, which also spares the file its fsync.
        if (now == old)
            return Outcome::Unchanged;
        r.value["NomeConfig"] = JsonFile::fromQString(now);
        return JsonFile::save(path, r.value, error) ? Outcome::Rewritten : Outcome::Unwritten;
    }

    Outcome signalFile(const QString &path, const QString &folder, QString *error)
    {
        // The same encoding serves for loading and saving, so accented text comes back as it was.
        IniFile ini(IniFile::Encoding::Windows1252);
        if (!ini.load(path))
            return Outcome::Unreadable;
        const QString section = QStringLiteral("Geral");
        const QString key = QStringLiteral("NomeConfig");
        if (!ini.hasKey(section, key))
            return Outcome::Unchanged;
        const QString old = ini.value(section, key);
        const QString now = newReference(old, folder, false);
        if (now == old)
            return Outcome::Unchanged;
        ini.setValue(section, key, now);
        return ini.save(path, error) ? Outcome::Rewritten : Outcome::Unwritten;
    }

    // With A.INSP1 and B.INSP1 in folder P2, A comes first in name order and becomes P2.INSP1; B
    // then finds the name taken and is counted as skipped.
    void renameAfterFolder(const QString &path, const QString &folder, const QString &ext)
    {
        const QString target = folder + QLatin1Char('/') + QFileInfo(folder).fileName() + ext;
        if (path == target)
            return;
        if (hasFileNoCase(folder, QFileInfo(target).fileName())) {
            ++report.skipped;   // the name is taken: both files stay
            return;
        }
        if (!QFile::rename(path, target)) {
            renameFailed(path);
            return;
        }
        ++report.renamed;
    }

    // Failed renames share the list and the first error text with failed rewrites, so
    // fixupProblems reports both together.
    void renameFailed(const QString &path)
    {
        ++report.skipped;
        report.unwritten << path;
        if (report.firstWriteError.isEmpty())
            report.firstWriteError = Text::tr("Não foi possível renomear %1")
                                         .arg(QDir::toNativeSeparators(path));
    }

    // The register of a renamed machine folder takes the folder's name, and its photo with it.
    void renameRegister(const QString &path, const QString &folder)
    {
        const QString target = DataFolders::registerPath(folder);
        if (path == target || hasFileNoCase(folder, QFileInfo(target).fileName()))
            return;
        if (!QFile::rename(path, target)) {
            renameFailed(path);
            return;
        }
        ++report.renamed;
        // SummaryPhoto needs only the path text to get the old stem, so the register's old path
        // still serves after the rename. The photo is tried only once the register has moved, and
        // its own failure is not counted.
        const QString oldPhoto = QFileInfo(SummaryPhoto(path)).exists() ? SummaryPhoto(path) : QString();
        const QString newPhoto = folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".jpg");
        if (!oldPhoto.isEmpty() && !hasFileNoCase(folder, QFileInfo(newPhoto).fileName()))
            QFile::rename(oldPhoto, newPhoto);
    }

    static QString SummaryPhoto(const QString &registerPath)
    {
        const QFileInfo fi(registerPath);
        const QDir d = fi.dir();
        // Only the last suffix is dropped: "P1.a.CDT1" looks for "P1.a.jpg".
        const QString stem = fi.completeBaseName();
        for (const QString &e : d.entryList(QDir::Files))
            if (e.compare(stem + QStringLiteral(".jpg"), Qt::CaseInsensitive) == 0)
                return d.filePath(e);
        return QString();
    }

    // A reference, so the options must outlive this object.
    const FixupOptions &m_o;
    QString m_base;
    std::vector<Rewrite> m_rewrites;    // in walk order
    std::vector<QString> m_errors;      // the write failure of each rewrite, if any
    // Guards m_owners, which the workers both read and fill.
    std::mutex m_ownersLock;
    QHash<QString, QString> m_owners;
    std::mutex m_progressLock;
};

bool copyHistory(const QString &source, const QString &target)
{
    JsonFile::ReadResult r = JsonFile::read(source);
    if (!r.ok() || !r.value.is_object())
        return false;
    // The two keys are emptied only where they exist, so the copy gains no key its source lacks.
    // The changes are made in memory and the source file is not written.
    if (r.value.contains("NomeConfig"))
        r.value["NomeConfig"] = "";
    if (r.value.contains("Data"))
        r.value["Data"] = Json::array();
    return JsonFile::save(target, r.value);
}

// Source and target stay the same through the recursion; dir is the folder at hand. Both must be
// cleaned, without a trailing slash, because relative paths are cut by length.
void copyWalk(const QString &dir, const QString &source, const QString &target, const Progress &progress,
              CopyReport &report)
{
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &e : entries) {
        if (e.isSymLink())
            continue;
        const QString path = e.absoluteFilePath();
        if (DataFolders::isInside(path, target))
            continue;   // a target inside the source is never copied into itself
        if (e.isDir()) {
            copyWalk(path, source, target, progress, report);
            continue;
        }
        const QString ext = upperSuffix(e.fileName());
        if (ext != QLatin1String(".CFG9") && ext != QLatin1String(".HST9") && ext != QLatin1String(".INSP1"))
            continue;
        if (progress)
            progress(path);
        // The extra 1 skips the slash: with source D:/d/P1 (7 characters), D:/d/P1/M/x.CFG9 is cut
        // at 8 and gives M/x.CFG9.
        const QString rel = path.mid(source.size() + 1);
        QString to = target + QLatin1Char('/') + rel;
        const QString toFolder = QFileInfo(to).absolutePath();
        // Reached only for a file that is to be copied, so folders without such files do not
        // appear in the target.
        if (!QDir().mkpath(toFolder)) {
            ++report.skipped;
            continue;
        }
        bool ok = false;
        if (ext == QLatin1String(".HST9")) {
            ok = copyHistory(path, to);
        } else {
            // The name comes from the folder it lands in: P1/P1.INSP1 copied to "P1 (Cópia)"
            // becomes "P1 (Cópia).INSP1".
            if (ext == QLatin1String(".INSP1"))
                to = toFolder + QLatin1Char('/') + QFileInfo(toFolder).fileName() + QStringLiteral(".INSP1");
            const FastCopy::Result c = FastCopy::copy(path, to, FastCopy::Mode::Overwrite);
            // An empty source counts as copied only if a file stands at the target afterwards.
            ok = c == FastCopy::Result::Copied || (c == FastCopy::Result::EmptySource && QFileInfo::exists(to));
        }
        // The conditional yields one of the two counters itself, so the increment changes the
        // report.
        ++(ok ? report.copied : report.skipped);
    }
}

} // namespace

// "A\P1\x.CFG9" gives "x.CFG9", and "A\P1\" gives "P1.CFG9". Trailing separators are cut first so
// that the last component is never blank for a folder reference.
QString configName(const QString &reference)
{
    QString r = StoredPath::fromStored(reference.trimmed());
    while (r.endsWith(QLatin1Char('/')))
        r.chop(1);
    const qsizetype slash = r.lastIndexOf(QLatin1Char('/'));
    const QString last = r.mid(slash + 1);
    if (last.endsWith(kCfg, Qt::CaseInsensitive) && last.size() > kCfg.size())
        return last;
    return last + kCfg;
}

QString machineFolderOf(const QString &diretorioBase, const QString &fileFolder, const QString &configName)
{
    const QString base = clean(diretorioBase);
    QString f = clean(fileFolder);
    for (QString d = f; DataFolders::isInside(d, base); d = QFileInfo(d).absolutePath()) {
        if (hasFileNoCase(d, configName))
            return d;
        // The walk up must stop here: the parent of a drive root is the root itself, so with such
        // a base the loop would not end.
        if (d == base)
            break;
    }
    // The fallback when no folder on the way up holds the configuration. With base D:/d,
    // D:/d/P1/T/H/BKP first becomes D:/d/P1/T/H, and two levels up is D:/d/P1. If two levels up
    // would leave the base, the base is returned.
    if (QFileInfo(f).fileName().compare(QLatin1String("BKP"), Qt::CaseInsensitive) == 0)
        f = QFileInfo(f).absolutePath();
    const QString up = QFileInfo(QFileInfo(f).absolutePath()).absolutePath();
    return DataFolders::isInside(up, base) ? up : base;
}

// Call it after the folder has its new name on disk, since the new references are built from the
// paths found there. A folder that does not exist gives a report with zero counts.
FixupReport fixReferences(const QString &folder, const FixupOptions &options)
{
    Fixup f(options);
    const QString d = clean(folder);
    if (QFileInfo(d).isDir())
        f.run(d);
    return f.report;
}

QString fixupProblems(const FixupReport &report, const QString &diretorioBase)
{
    QStringList parts;
    if (!report.unwritten.isEmpty()) {
        constexpr int kListed = 20;
        const QString base = clean(diretorioBase);
        QStringList shown;
        // Keeps the message short: 25 unwritten files give 20 lines and a last one that counts the
        // other 5.
        for (const QString &p : report.unwritten.mid(0, kListed)) {
            const QString rel = StoredPath::relativeTo(base, p);
            shown << (rel.isEmpty() ? QDir::toNativeSeparators(p) : rel);
        }
        if (report.unwritten.size() > kListed)
            shown << Text::tr("... e mais %1").arg(report.unwritten.size() - kListed);
        parts << Text::tr("%1 arquivo(s) ainda apontam para o nome antigo da pasta: não puderam ser gravados.")
                     .arg(report.unwritten.size())
              << report.firstWriteError << shown.join(QLatin1Char('\n'));
    }
    if (report.unreadable > 0)
        parts << Text::tr("%1 arquivo(s) não puderam ser lidos e ficaram como estavam.").arg(report.unreadable);
    if (!report.folderSyncError.isEmpty())
        parts << report.folderSyncError;
    // A missing error text would otherwise leave an empty paragraph in the message.
    parts.removeAll(QString());
    return parts.join(QStringLiteral("\n\n"));
}

CopyReport copyConfigurations(const QString &source, const QString &target, const Progress &progress)
{
    CopyReport report;
    const QString s = clean(source);
    const QString t = clean(target);
    // Making the target comes last in the test, so a missing source or a copy onto itself creates
    // no folder. The report then holds zeros.
    if (!QFileInfo(s).isDir() || s == t || !QDir().mkpath(t))
        return report;
    copyWalk(s, s, t, progress, report);
    return report;
}

// Only builds the path and does not look whether the folder exists.
QString copyTarget(const QString &folder)
{
    return clean(folder) + QStringLiteral(" (") + QStringLiteral("Cópia") + QStringLiteral(")");
}

} // namespace FolderWalks
