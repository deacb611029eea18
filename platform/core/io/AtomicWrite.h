#pragma once
// The one way the program writes a file.
//
// Replacing a file (writeFile, Writer): the content goes into a temporary file in the target's
// own folder ("." + name + ".XXXXXX.tmp"); every write is checked, the temporary is fsynced and
// closed, and only when all of that succeeded is it renamed over the target (then the folder
// is fsynced where the file system allows it). On any error the temporary is removed, the
// target keeps its old bytes, and the reason comes back as translated text that names the file
// ("disco cheio", "permissão negada", "a pasta não existe", ...). A success is never reported
// for content that did not reach the disk: unlike QSaveFile::commit() in Qt 6.4, which can
// report success after a failed flush on a full disk, nothing here trusts a buffered write.
//
// Temporaries that an interrupted write of an earlier run left behind (a crash, a kill) are
// removed the first time this run writes into their folder: only names of the pattern above,
// and only files last changed before this program started, so a write in progress (another
// thread's, or this run's) and every other program's file stay. Files built aside to replace
// their target later in one rename (asidePath: "." + name + ".rebuild") are swept the same way.
//
// The new file keeps the permission bits of the file it replaces. A link is followed: the file
// it names is replaced and the link stays. A target that exists but is not writable, is a
// folder, or is not a regular file (a device, a pipe) is refused and left alone.
//
// Appending (Appender): bytes are added at the end of a file (created when missing); every write
// is checked and the file fsynced. On any error, or a cancel, the file is cut back to its length
// before the append (a file the append created is removed), so earlier content is never lost.
//
// Batches (FolderSyncBatch): while a batch is active on a thread, the folder fsync that follows
// each rename (or the creation of a file by an append) is deferred to the batch's finish(), which
// syncs each distinct folder once and reports a failure. The file's own fsync before its rename
// is never deferred, so a file is still only ever replaced by bytes that reached the disk.
//
// Replacing many files at once (Batch): every file's temporary is written and checked first,
// without a sync of its own; then one syncfs() per file system makes them all durable at once,
// then each is renamed over its target (a folder's files in the order staged, folders side by
// side) and the file system is synced once more for the renames. Each file is still either its old bytes or its whole new bytes at every
// moment, a file is only ever replaced by bytes that reached the disk, and a failure of one file
// leaves the others going. Whenever syncfs() cannot be trusted to report a failure (a network or
// FUSE file system, a kernel before 5.8, any error of syncfs() itself) the batch falls back to the
// single write's way for the files concerned: each temporary fsynced, each folder fsynced. A
// file's content may be staged in pieces, some of them copied from another open file inside the
// kernel (Writer::copyFrom): each piece is checked as any write is.
//
// Test seam: setFaultHook() makes any step of any writer fail with a chosen errno, so a test can
// walk every point where a real disk can fail.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <initializer_list>

namespace AtomicWrite {

// The steps of a write, in order. Write counts every write(2) call of one writer from 0.
enum class Step { Open, Write, Sync, Close, Rename, FolderSync, FileSystemSync };

// FolderSync is the deferred folder fsync of a FolderSyncBatch, or a Batch's fsync of one folder
// (target: the folder). FileSystemSync is a Batch's syncfs() of one file system (target: the
// folder of the first file staged on it; index 0 before the renames, 1 after them).
// Called before each step with the target path and the index of that step within one writer
// (0 for the first write, 1 for the second, ...). Returning 0 lets the step run; any other
// value makes it fail as if the system had set errno to that value.
using FaultHook = std::function<int(Step step, int index, const QString &target)>;
void setFaultHook(FaultHook hook);   // an empty hook removes it

// Replaces path with bytes. False with the reason in *error (the old file is then unchanged).
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);
[[nodiscard]] bool writeFile(const QString &path, const char *data, qint64 size, QString *error = nullptr);

// The translated reason for an errno value, e.g. "disco cheio".
QString reasonText(int errnoValue);

// Where a new version of target is built in steps before it replaces target in one rename:
// "." + name + ".rebuild" in target's folder (hidden, and matched by no "*.<extension>" walk).
// One left by a run that was cut short is removed as a stale temporary.
QString asidePath(const QString &target);

// Replaces a file with content written piece by piece: open(), write()..., commit().
// Without a successful commit() (cancel(), an error, or destruction) the target is untouched.
class Writer
{
public:
    explicit Writer(const QString &path);
    ~Writer();
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // Before open(): the new file is readable and writable by its owner only (0600), whatever
    // the file it replaces allowed; set on the temporary before any byte goes into it.
    void setOwnerOnly(bool ownerOnly) { m_ownerOnly = ownerOnly; }
    bool open();
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    // Appends length bytes of the open file fd from offset on, copied inside the kernel where the
    // file systems allow it (the bytes do not pass through this program). A file shorter than
    // offset + length is an error: the new file never holds less than was asked for.
    bool copyFrom(int fd, qint64 offset, qint64 length);
    [[nodiscard]] bool commit();
    void cancel();

    bool isOpen() const { return m_fd >= 0; }
    // The translated message of the first failure (names the file); empty while all went well.
    QString errorString() const { return m_error; }

private:
    friend class Batch;
    bool fail(int err);
    int fault(Step step);

    QString m_path;        // as given (for messages)
    QString m_target;      // the file replaced (a link followed)
    QString m_temp;
    int m_fd = -1;
    int m_writes = 0;
    bool m_failed = false;
    bool m_ownerOnly = false;
    QString m_error;
};

// Adds bytes at the end of a file: open(), write()..., commit(). Without a successful commit()
// the file is cut back to its length before open() (removed when open() created it).
class Appender
{
public:
    explicit Appender(const QString &path);
    ~Appender();
    Appender(const Appender &) = delete;
    Appender &operator=(const Appender &) = delete;

    bool open();
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    [[nodiscard]] bool commit();
    void cancel();

    qint64 originalSize() const { return m_original; }
    QString errorString() const { return m_error; }

private:
    bool fail(int err);
    int fault(Step step);
    void rollBack();

    QString m_path;
    int m_fd = -1;
    qint64 m_original = 0;
    bool m_opened = false;    // open() succeeded and no commit or roll-back followed yet
    bool m_created = false;
    int m_writes = 0;
    bool m_failed = false;
    QString m_error;
};

// Defers the folder fsyncs of the writes made on this thread (and on threads that Join it) to
// finish(), each distinct folder once. Batches nest: the innermost one active on a thread
// collects. Safe to join from several threads at once.
class FolderSyncBatch
{
public:
    FolderSyncBatch();    // becomes the calling thread's batch
    ~FolderSyncBatch();   // finish() when not called; the previous batch of the thread returns
    FolderSyncBatch(const FolderSyncBatch &) = delete;
    FolderSyncBatch &operator=(const FolderSyncBatch &) = delete;

    // Syncs every folder noted so far. False with a message naming the first folder that could
    // not be synced; a file system that does not sync folders is not a failure.
    bool finish(QString *error = nullptr);
    int pendingFolders() const;

    // Makes a batch the current one of another thread for the scope of this object.
    class Join
    {
    public:
        explicit Join(FolderSyncBatch &batch);
        ~Join();
        Join(const Join &) = delete;
        Join &operator=(const Join &) = delete;

    private:
        FolderSyncBatch *m_previous;
    };

    // The batch collecting on the calling thread, or null.
    static FolderSyncBatch *current();
    void note(const QString &folder);

private:
    struct State;
    State *m_state;
    FolderSyncBatch *m_previous;
};

// Replaces many files with one syncfs() per file system instead of one fsync per file (see the
// top of this file). stage() may be called from several threads at once; commit() once, after the
// last stage(). A batch destroyed without commit() leaves every target untouched.
class Batch
{
public:
    Batch();
    ~Batch();
    Batch(const Batch &) = delete;
    Batch &operator=(const Batch &) = delete;

    // Writes the new content of path into its temporary. The ticket of the file (0, 1, ...), or
    // -1 with the reason in *error (nothing is then staged for it and path is untouched).
    int stage(const QString &path, const QByteArray &bytes, QString *error = nullptr);
    int stage(const QString &path, const char *data, qint64 size, QString *error = nullptr);
    // The content given as pieces written one after the other (a file's old bytes around a
    // change, without joining them first).
    int stage(const QString &path, std::initializer_list<QByteArrayView> pieces, QString *error = nullptr);
    // The content written by fill into the open writer (write(), copyFrom()); fill returns false
    // to give up (with *error set by it, or the writer's own message).
    int stage(const QString &path, const std::function<bool(Writer &)> &fill, QString *error = nullptr);

    // Makes every staged file durable and puts it in place. True when every stage() succeeded and
    // all the files were replaced and confirmed on disk; otherwise the message of each failure
    // found here (naming its file or folder) is appended to *errors (a failed stage() gave its
    // own to its caller).
    bool commit(QStringList *errors = nullptr);

    // After commit(): the file of a ticket holds its new bytes, confirmed on disk.
    bool replaced(int ticket) const;
    // After commit(): why the file of a ticket was not replaced or not confirmed (empty if it was).
    QString errorOf(int ticket) const;
    int staged() const;

private:
    struct State;
    State *d;
};

} // namespace AtomicWrite
