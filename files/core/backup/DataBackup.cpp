/*
 * Backs up a data folder by moving its signal files and copying its history files to the same
 * relative paths in a target folder. run first asks refusal whether the two folders may be used
 * together, then lets a Walker collect the file names, move the signals one by one and copy the
 * histories in one batch on several threads. A signal's source is deleted only after a rename, or
 * after its counterpart at the target has compared equal. The cancel flag is polled throughout,
 * and the counts and names gathered in Report are turned into the user's text by summary.
 */
#include "files/core/backup/DataBackup.h"

#include "common/core/FastCopy.h"
#include "files/core/datatree/DataFolders.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/io/SideBySide.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <atomic>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace DataBackup {

namespace {

// Files with the first suffix are moved out of the data folder, those with the second are copied
// and stay there.
const QString kSignal = QStringLiteral(".ZUNO8");
const QString kHistory = QStringLiteral(".HST9");
constexpr int kListed = 10;   // names shown per list in the summary

QByteArray native(const QString &path)
{
    // The POSIX calls below take bytes, so names go through Qt's file name encoding.
    return QFile::encodeName(path);
}

bool hasSuffix(const QString &name, const QString &suffix)
{
    // The size test rejects a name that consists of the suffix alone.
    return name.endsWith(suffix, Qt::CaseInsensitive) && name.size() > suffix.size();
}

// The absolute path with links resolved as far as the path exists; the missing tail is kept
// as written.
QString resolved(const QString &path)
{
    QString head = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString tail;
    // Strips one component per round until something exists. If "/mnt/x" links to "/data" and
    // "/mnt/x/new/a" does not exist, tail grows to "/a" and then "/new/a", and the result is
    // "/data/new/a".
    while (!head.isEmpty() && !QFileInfo::exists(head)) {
        const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
        if (slash < 0)
            break;
        tail = head.mid(slash) + tail;
        head = head.left(slash);
    }
    // An empty head means that only the root exists. The doubled slash from joining "/" with the
    // tail is removed by cleanPath.
    const QString canonical = QFileInfo(head.isEmpty() ? QStringLiteral("/") : head).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? head : canonical) + tail);
}

// Byte-for-byte comparison of two files.
bool sameContent(const QString &a, const QString &b)
{
    QFile fa(a);
    QFile fb(b);
    // A file that cannot be opened counts as different. Callers delete a source only on true, so
    // every doubt must end in false.
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size())
        return false;
    std::vector<char> ba(static_cast<std::size_t>(FastCopy::BlockSize));
    std::vector<char> bb(static_cast<std::size_t>(FastCopy::BlockSize));
    for (;;) {
        const qint64 na = fa.read(ba.data(), FastCopy::BlockSize);
        const qint64 nb = fb.read(bb.data(), FastCopy::BlockSize);
        // Read errors and blocks of unequal length also count as different; a size that changes
        // during the comparison shows up here.
        if (na < 0 || nb < 0 || na != nb)
            return false;
        if (na == 0)
            return true;
        if (std::memcmp(ba.data(), bb.data(), std::size_t(na)) != 0)
            return false;
    }
}

bool exists(const QString &path)
{
    // lstat does not follow links, so a dangling link at the target counts as an existing name.
    struct stat st {};
    return ::lstat(native(path).constData(), &st) == 0;
}

// Renames without ever replacing an existing target: 0, or the errno of the failure
// (EEXIST when the target exists, EXDEV across file systems).
int renameNoReplace(const QString &source, const QString &target)
{
    const QByteArray s = native(source);
    const QByteArray t = native(target);
    if (::renameat2(AT_FDCWD, s.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    int err = errno;
    // Only these two errors suggest that the flag itself is not supported; others, EEXIST and
    // EXDEV among them, are the real answer and go to the caller.
    if (err != EINVAL && err != ENOSYS)
        return err;
    // A file system without the flag: a hard link also refuses an existing name.
    if (::link(s.constData(), t.constData()) == 0) {
        // After the link the file has two names, and removing the old one completes the move. If
        // that fails, the new name is taken back so the file stays only at its source; errno is
        // saved first because the second unlink may change it.
        if (::unlink(s.constData()) == 0)
            return 0;
        err = errno;
        ::unlink(t.constData());
        return err;
    }
    err = errno;
    // These have their own handling in moveSignal, so they must not fall through to the plain
    // rename.
    if (err == EEXIST || err == EXDEV)
        return err;
    // Nor links (FAT and the like): checked just before, as close as it gets.
    if (exists(target))
        return EEXIST;
    return ::rename(s.constData(), t.constData()) == 0 ? 0 : errno;
}

QString reason(int err)
{
    return AtomicWrite::reasonText(err);
}

enum class Outcome { Moved, Identical, Conflict, Failed, Cancelled };

class Walker
{
public:
    // m_progress is held by reference and m_cancel by pointer, so both must outlive the Walker.
    // Paths are made absolute and cleaned because collect cuts the relative names out by length.
    Walker(const QString &base, const QString &target, const std::atomic<bool> *cancel, const Progress &progress)
        : m_base(QDir::cleanPath(QFileInfo(base).absoluteFilePath())),
          m_target(QDir::cleanPath(QFileInfo(target).absoluteFilePath())), m_cancel(cancel), m_progress(progress)
    {
    }

    Report run()
    {
        // Signal files first, then histories, each walk in listing order.
        collect(m_base);
        // Fixed before the first file is touched, so the total stays constant for the progress
        // display.
        m_total = int(m_signals.size() + m_histories.size());
        for (const QString &rel : m_signals) {
            if (cancelled())
                break;
            announce(rel);
            moveSignal(rel);
        }
        if (!cancelled())
            copyHistories();
        m_report.cancelled = cancelled();
        // announce reports the files before the current one, so the full count is reached only by
        // this last call, with an empty name. A cancelled run does not send it.
        if (m_progress && !m_report.cancelled)
            m_progress(m_total, m_total, QString());
        return m_report;
    }

private:
    // Relaxed order is enough, as the flag guards no other data.
    bool cancelled() const { return m_cancel && m_cancel->load(std::memory_order_relaxed); }

    // Progress before a file; the history copies call it from several threads.
    void announce(const QString &rel)
    {
        // The lock guards m_done and also keeps the callback from running on two threads at once.
        // A slow callback therefore holds up the other workers.
        const std::lock_guard<std::mutex> lock(m_progressLock);
        if (m_progress)
            m_progress(m_done, m_total, rel);
        // Raised after the call, so the first file is reported as 0 done.
        ++m_done;
    }

    void collect(const QString &folder)
    {
        // The extra 1 skips the slash: with base "/d", folder "/d/x/y" gives "x/y/", and the base
        // itself gives an empty prefix.
        const QString rel = folder.size() > m_base.size() ? folder.mid(m_base.size() + 1) + QLatin1Char('/') : QString();
        const QDir dir(folder);
        // Symbolic links are left out here and for folders below, so no linked file is moved and a
        // link back to a parent cannot make the recursion endless.
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name)) {
            if (hasSuffix(name, kSignal))
                m_signals.push_back(rel + name);
            else if (hasSuffix(name, kHistory))
                m_histories.push_back(rel + name);
        }
        for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
            collect(folder + QLatin1Char('/') + name);
    }

    bool targetFolder(const QString &rel, QString *error)
    {
        const qsizetype slash = rel.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? m_target : m_target + QLatin1Char('/') + rel.left(slash);
        // mkpath also creates missing parent folders. A relative name without a slash belongs
        // directly in the target folder.
        if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
            return true;
        *error = Text::tr("a pasta %1 não pôde ser criada").arg(QDir::toNativeSeparators(folder));
        return false;
    }

    // Changes m_report without a lock, so it must stay out of the worker threads; copyHistories
    // calls it after they have ended.
    void fail(const QString &rel, const QString &why)
    {
        ++m_report.failed;
        m_report.failures << QDir::toNativeSeparators(rel) + QStringLiteral(": ") + why;
    }

    // The file already has a namesake at the target.
    Outcome existing(const QString &src, const QString &dst, QString *error)
    {
        // An unreadable file on either side also ends here as a conflict, and both files stay.
        if (!sameContent(src, dst))
            return Outcome::Conflict;
        // The target holds the same bytes, so deleting the source completes the move. This also
        // finishes an earlier run that copied a file but could not delete the original.
        if (::unlink(native(src).constData()) != 0) {
            *error = reason(errno);
            return Outcome::Failed;
        }
        return Outcome::Identical;
    }

    // Across file systems: copy (fsynced before it takes its name), compare, keep the source's
    // time, then delete the source.
    Outcome copyThenDelete(const QString &src, const QString &dst, QString *error)
    {
        struct stat st {};
        // Taken before the copy, because reading the source can change its access time.
        const bool haveTimes = ::stat(native(src).constData(), &st) == 0;
        const FastCopy::Result r =
            FastCopy::copy(src, dst, FastCopy::Mode::Overwrite,
                           [this](const QString &, qint64, qint64) { return !cancelled(); }, error);
        // The source is untouched at this point, so a cancelled file remains in the data folder.
        if (r == FastCopy::Result::Cancelled)
            return Outcome::Cancelled;
        if (r == FastCopy::Result::Failed)
            return Outcome::Failed;
        // Reading the copy back is the condition for deleting the source. A copy that differs is
        // removed, since it would otherwise block the name and appear as a conflict in the next
        // run.
        if (!sameContent(src, dst)) {
            ::unlink(native(dst).constData());
            *error = Text::tr("a cópia lida de volta difere do original");
            return Outcome::Failed;
        }
        if (haveTimes) {
            // Set after the comparison, because reading the copy back could change its access time
            // again. A failure here does not stop the move.
            const struct timespec times[2] = {st.st_atim, st.st_mtim};
            ::utimensat(AT_FDCWD, native(dst).constData(), times, 0);
        }
        // Both files now exist with equal content, so the next run meets the pair in existing and
        // tries the deletion again.
        if (::unlink(native(src).constData()) != 0) {
            *error = Text::tr("copiado, mas o original não pôde ser apagado (%1)").arg(reason(errno));
            return Outcome::Failed;
        }
        return Outcome::Moved;
    }

    void moveSignal(const QString &rel)
    {
        const QString src = m_base + QLatin1Char('/') + rel;
        const QString dst = m_target + QLatin1Char('/') + rel;
        QString error;
        Outcome outcome = Outcome::Failed;
        if (!targetFolder(rel, &error)) {
            outcome = Outcome::Failed;
        } else if (exists(dst)) {
            // Checked before the rename so that a namesake is compared even where the target is on
            // another file system.
            outcome = existing(src, dst, &error);
        } else {
            // EEXIST is still possible although the name was free a moment ago, because another
            // program can create it in between. EXDEV is the ordinary case of a backup on another
            // disk.
            const int err = renameNoReplace(src, dst);
            if (err == 0)
                outcome = Outcome::Moved;
            else if (err == EEXIST)
                outcome = existing(src, dst, &error);
            else if (err == EXDEV)
                outcome = copyThenDelete(src, dst, &error);
            else
                error = reason(err);
        }
        switch (outcome) {
        case Outcome::Moved:
            ++m_report.moved;
            break;
        case Outcome::Identical:
            ++m_report.identical;
            break;
        case Outcome::Conflict:
            ++m_report.conflicts;
            m_report.conflictFiles << QDir::toNativeSeparators(rel);
            break;
        case Outcome::Failed:
            fail(rel, error);
            break;
        // Counts nowhere: the file was neither moved nor did it fail, and run sets the cancelled
        // flag for the whole report.
        case Outcome::Cancelled:
            break;
        }
    }

    // The copies of the histories go into one AtomicWrite batch: every copy written beside its
    // target first, one syncfs for all of them, then each renamed over its target, so a target is
    // always the old copy or the whole new one. Reading and writing run on a few threads side by
    // side; the folders are made first.
    void copyHistories()
    {
        const int count = int(m_histories.size());
        // The three vectors share the index of m_histories and keep their size while the threads
        // run. Each worker writes only to the index it has taken, so they need no lock.
        std::vector<QString> errors(static_cast<std::size_t>(count));
        std::vector<int> ticket(std::size_t(count), -1);
        std::vector<char> ready(std::size_t(count), 0);
        for (int i = 0; i < count; ++i)
            ready[std::size_t(i)] = targetFolder(m_histories[i], &errors[std::size_t(i)]);
        AtomicWrite::Batch batch;
        std::atomic<int> next{0};
        const auto work = [&] {
            // The cancel test stands before next++, so a thread that stops does not use up an
            // index. The atomic increment gives each file to exactly one thread.
            for (int i; !cancelled() && (i = next++) < count;) {
                const QString &rel = m_histories[i];
                announce(rel);
                // Skipped after announce, so a file without a target folder still counts in the
                // progress. Its error was stored by targetFolder.
                if (!ready[std::size_t(i)])
                    continue;
                QFile in(m_base + QLatin1Char('/') + rel);
                QByteArray bytes;
                if (in.open(QIODevice::ReadOnly))
                    bytes = in.readAll();
                // readAll returns what it got even when reading breaks off, so the error state is
                // checked too; otherwise a truncated history could replace a whole one.
                if (!in.isOpen() || in.error() != QFileDevice::NoError) {
                    errors[std::size_t(i)] = in.errorString();
                    continue;
                }
                ticket[std::size_t(i)] = batch.stage(m_target + QLatin1Char('/') + rel, bytes, &errors[std::size_t(i)]);
            }
        };
        // The lambda uses local variables by reference, and the results are read right after this
        // call, so it depends on all workers having ended.
        SideBySide::onThreads(8, count, work);
        // Runs after a cancellation as well, so copies already staged still take their place.
        batch.commit();
        // next can pass count, because each thread that finds no more work raises it once more: 3
        // files and 8 threads can leave it at 11. After a cancellation it is lower than count, and
        // the files never taken count as neither copied nor failed.
        for (int i = 0; i < next.load() && i < count; ++i) {
            const int k = ticket[std::size_t(i)];
            // A ticket of -1 means the file never reached the batch, so its reason is in errors;
            // from 0 up the batch knows the reason.
            if (k >= 0 && batch.replaced(k))
                ++m_report.copied;
            else
                fail(m_histories[i], k >= 0 ? batch.errorOf(k) : errors[std::size_t(i)]);
        }
    }

    QString m_base;
    QString m_target;
    const std::atomic<bool> *m_cancel;
    const Progress &m_progress;
    QStringList m_signals;
    QStringList m_histories;
    Report m_report;
    std::mutex m_progressLock;
    int m_done = 0;
    int m_total = 0;
};

QString listed(const QStringList &items)
{
    QStringList shown = items.mid(0, kListed);
    // With 13 items the first 10 are shown, followed by a line for the other 3.
    if (items.size() > kListed)
        shown << Text::tr("... e mais %1").arg(items.size() - kListed);
    return shown.join(QLatin1Char('\n'));
}

} // namespace

QString refusal(const QString &base, const QString &target)
{
    if (base.trimmed().isEmpty() || !QFileInfo(base).isDir())
        return Text::tr("A pasta de dados não existe: %1").arg(QDir::toNativeSeparators(base));
    if (target.trimmed().isEmpty())
        return Text::tr("Escolha uma pasta de destino para o backup.");
    if (QFileInfo(target).exists() && !QFileInfo(target).isDir())
        return Text::tr("O destino do backup não é uma pasta: %1").arg(QDir::toNativeSeparators(target));
    // Compared with links resolved, so a link cannot hide that one folder lies in the other. The
    // target may not exist yet, which resolved allows for.
    const QString b = resolved(base);
    const QString t = resolved(target);
    // collect walks every real subfolder of the base, so backups stored inside it would be picked
    // up as data by a later run.
    if (DataFolders::isInside(t, b))
        return Text::tr("A pasta de destino do backup não pode ficar dentro da pasta de dados:\n%1")
            .arg(QDir::toNativeSeparators(target));
    if (DataFolders::isInside(b, t))
        return Text::tr("A pasta de dados não pode ficar dentro da pasta de destino do backup:\n%1")
            .arg(QDir::toNativeSeparators(target));
    return QString();
}

Report run(const QString &base, const QString &target, const std::atomic<bool> *cancel, const Progress &progress)
{
    Report report;
    report.refused = refusal(base, target);
    if (!report.refused.isEmpty())
        return report;
    // Created only after refusal has passed, so a refused run leaves no empty folder behind.
    if (!QFileInfo(target).isDir() && !QDir().mkpath(target)) {
        report.refused = Text::tr("A pasta de destino do backup não pôde ser criada: %1").arg(QDir::toNativeSeparators(target));
        return report;
    }
    Walker walker(base, target, cancel, progress);
    return walker.run();
}

QString summary(const Report &r)
{
    if (!r.refused.isEmpty())
        return r.refused;
    QString heading;
    // The order is the priority: a cancelled run with failures is headed as interrupted, and
    // failures come before conflicts. The counts below still show all of them.
    if (r.cancelled)
        heading = Text::tr("Backup interrompido: os arquivos ainda não transferidos ficaram na pasta de dados.");
    else if (r.failed > 0)
        heading = Text::tr("Backup concluído com falhas.");
    else if (r.conflicts > 0)
        heading = Text::tr("Backup concluído; alguns arquivos não foram movidos.");
    else
        heading = Text::tr("Transferência concluída");
    QStringList lines{heading, QString()};
    lines << Text::tr("Arquivos de medição movidos: %1").arg(r.moved);
    if (r.identical > 0)
        lines << Text::tr("Já estavam no destino (idênticos; removidos da pasta de dados): %1").arg(r.identical);
    lines << Text::tr("Arquivos de histórico copiados: %1").arg(r.copied);
    lines << Text::tr("Ignorados (no destino já existe um arquivo diferente com o mesmo nome; os dois foram mantidos): %1")
                 .arg(r.conflicts);
    lines << Text::tr("Falhas: %1").arg(r.failed);
    if (!r.conflictFiles.isEmpty())
        lines << QString() << Text::tr("Ignorados:") << listed(r.conflictFiles);
    if (!r.failures.isEmpty())
        lines << QString() << Text::tr("Falhas:") << listed(r.failures);
    return lines.join(QLatin1Char('\n'));
}

} // namespace DataBackup
