#include "platform/core/io/AtomicWrite.h"
#include "platform/core/io/SideBySide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <QSet>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace AtomicWrite {

namespace {

// Pseudo errno values for refusals that have no system code of their own.
constexpr int NotRegularFile = -1;
constexpr int NotWritten = -2;          // a write that took no bytes without telling why

constexpr qint64 ChunkSize = qint64(1) << 20;

FaultHook &hook()
{
    static FaultHook h;
    return h;
}

class Text
{
    Q_DECLARE_TR_FUNCTIONS(AtomicWrite)
};

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString message(const QString &path, int err)
{
    return Text::tr("Não foi possível gravar o arquivo %1: %2").arg(QDir::toNativeSeparators(path), reasonText(err));
}

// The file that is really written: a link is followed (also a dangling one).
QString resolved(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return info.absoluteFilePath();
}

// 0 when the target may be replaced or appended to; otherwise the reason.
int checkTarget(const QString &target, struct stat *st, bool *exists)
{
    *exists = false;
    if (::stat(encoded(target).constData(), st) != 0)
        return errno == ENOENT ? 0 : errno;
    *exists = true;
    if (S_ISDIR(st->st_mode))
        return EISDIR;
    if (!S_ISREG(st->st_mode))
        return NotRegularFile;
    if (::access(encoded(target).constData(), W_OK) != 0)
        return errno;
    return 0;
}

int folderError(const QString &target)
{
    struct stat st {};
    const QString folder = QFileInfo(target).absolutePath();
    if (::stat(encoded(folder).constData(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

thread_local FolderSyncBatch *t_batch = nullptr;

void syncFolder(const QString &target)
{
    if (t_batch) {
        t_batch->note(QFileInfo(target).absolutePath());
        return;
    }
    const int fd = ::open(encoded(QFileInfo(target).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);   // not every file system syncs folders; the rename has happened either way
    ::close(fd);
}

// Writes all bytes; 0 or the errno of the failure. The fault callback runs before every call.
template <typename Fault>
int writeAll(int fd, const char *data, qint64 size, Fault fault)
{
    while (size > 0) {
        if (const int err = fault())
            return err;
        const qint64 want = qMin(size, ChunkSize);
        const ssize_t n = ::write(fd, data, size_t(want));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return NotWritten;
        data += n;
        size -= n;
    }
    return 0;
}

// When this program started (taken as the library loads). A temporary last touched before
// then belongs to a write that can no longer be running in this program.
const struct timespec kProgramStart = [] {
    struct timespec t {};
    ::clock_gettime(CLOCK_REALTIME, &t);
    return t;
}();

bool olderThanStart(const struct stat &st)
{
    if (st.st_mtim.tv_sec != kProgramStart.tv_sec)
        return st.st_mtim.tv_sec < kProgramStart.tv_sec;
    return st.st_mtim.tv_nsec < kProgramStart.tv_nsec;
}

// Exactly the names Writer::open() gives its temporaries: "." + name + "." + up to five base-36
// digits + ".tmp"; and the names asidePath() gives: "." + name + ".rebuild".
bool isOurTemporaryName(const char *name)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.(?:[0-9a-z]{1,5}\\.tmp|rebuild)$"));
    return pattern.match(QFile::decodeName(name)).hasMatch();
}

// Removes the temporaries an interrupted write of an earlier run left in a folder: only names of
// our own pattern, only regular files of our own user, only those last changed before this
// program started (a write in progress, on any thread of this run, has touched its temporary
// since). Each folder is looked at once per run, the first time something is written into it.
void sweepStaleTemporaries(const QString &folder)
{
    static std::mutex mutex;
    static QSet<QString> swept;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (swept.contains(folder))
            return;
        swept.insert(folder);
    }
    const QByteArray native = encoded(folder);
    DIR *dir = ::opendir(native.constData());
    if (!dir)
        return;
    const int dfd = ::dirfd(dir);
    while (const struct dirent *e = ::readdir(dir)) {
        if (e->d_name[0] != '.' || !isOurTemporaryName(e->d_name))
            continue;
        struct stat st {};
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid() || !olderThanStart(st))
            continue;
        ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(dir);
}

int runHook(Step step, int index, const QString &target)
{
    const FaultHook &h = hook();
    return h ? h(step, index, target) : 0;
}

} // namespace

void setFaultHook(FaultHook h)
{
    hook() = std::move(h);
}

QString asidePath(const QString &target)
{
    const QFileInfo fi(target);
    return fi.dir().filePath(u'.' + fi.fileName() + QStringLiteral(".rebuild"));
}

QString reasonText(int err)
{
    switch (err) {
    case ENOSPC:
    case EDQUOT:
        return Text::tr("disco cheio");
    case EACCES:
    case EPERM:
        return Text::tr("permissão negada");
    case EROFS:
        return Text::tr("a pasta é somente leitura");
    case ENOENT:
    case ENOTDIR:
        return Text::tr("a pasta não existe");
    case EISDIR:
        return Text::tr("é uma pasta");
    case EIO:
        return Text::tr("erro de leitura ou escrita no disco");
    case ENAMETOOLONG:
        return Text::tr("nome longo demais");
    case NotRegularFile:
        return Text::tr("não é um arquivo comum");
    case NotWritten:
        return Text::tr("o disco não aceitou os dados");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

bool writeFile(const QString &path, const char *data, qint64 size, QString *error)
{
    Writer w(path);
    if (w.open() && w.write(data, size) && w.commit())
        return true;
    if (error)
        *error = w.errorString();
    return false;
}

bool writeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeFile(path, bytes.constData(), bytes.size(), error);
}

// ---- Writer -----------------------------------------------------------------------------------

Writer::Writer(const QString &path) : m_path(path) {}

Writer::~Writer()
{
    cancel();
}

int Writer::fault(Step step)
{
    const int index = step == Step::Write ? m_writes++ : 0;
    return runHook(step, index, m_path);
}

bool Writer::fail(int err)
{
    if (!m_failed) {
        m_failed = true;
        m_error = message(m_path, err);
    }
    cancel();
    return false;
}

void Writer::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temp.isEmpty()) {
        ::unlink(encoded(m_temp).constData());
        m_temp.clear();
    }
}

bool Writer::open()
{
    if (m_failed)
        return false;
    if (m_fd >= 0)
        return true;
    m_target = resolved(m_path);
    struct stat st {};
    bool exists = false;
    if (const int err = checkTarget(m_target, &st, &exists))
        return fail(err);
    if (const int err = fault(Step::Open))
        return fail(err);
    if (!exists) {
        if (const int err = folderError(m_target))
            return fail(err);
    }
    const QFileInfo info(m_target);
    sweepStaleTemporaries(info.absolutePath());
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = stem + QString::number(QRandomGenerator::global()->bounded(0x1000000), 36)
            + QStringLiteral(".tmp");
        const int fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = name;
            break;
        }
        if (errno != EEXIST)
            return fail(errno);
    }
    if (m_fd < 0)
        return fail(EEXIST);
    if (m_ownerOnly) {
        if (::fchmod(m_fd, S_IRUSR | S_IWUSR) != 0)
            return fail(errno);
    } else if (exists) {
        ::fchmod(m_fd, st.st_mode & 07777);   // the new file keeps the old one's permissions
    }
    return true;
}

bool Writer::write(const char *data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return false;
    if (const int err = writeAll(m_fd, data, size, [this] { return fault(Step::Write); }))
        return fail(err);
    return true;
}

bool Writer::copyFrom(int fd, qint64 offset, qint64 length)
{
    if (m_failed || m_fd < 0)
        return false;
    bool inKernel = true;
    std::vector<char> buffer;
    while (length > 0) {
        if (const int err = fault(Step::Write))
            return fail(err);
        const qint64 want = qMin(length, ChunkSize);
        ssize_t n = -1;
        if (inKernel) {
            loff_t from = offset;
            n = ::copy_file_range(fd, &from, m_fd, nullptr, std::size_t(want), 0);
            if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP
                          || errno == EBADF || errno == EPERM)) {
                inKernel = false;   // across file systems or not offered: through a buffer
                continue;
            }
        } else {
            buffer.resize(std::size_t(want));
            n = ::pread(fd, buffer.data(), std::size_t(want), offset);
            if (n > 0) {
                if (const int err = writeAll(m_fd, buffer.data(), n, [] { return 0; }))
                    return fail(err);
            }
        }
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errno);
        }
        if (n == 0)
            return fail(ENODATA);   // the source is shorter than it was
        offset += n;
        length -= n;
    }
    return true;
}

bool Writer::commit()
{
    if (m_failed || m_fd < 0)
        return false;
    if (const int err = fault(Step::Sync))
        return fail(err);
    if (::fsync(m_fd) != 0)
        return fail(errno);
    {
        const int injected = fault(Step::Close);
        const int closed = ::close(m_fd);
        const int err = errno;
        m_fd = -1;
        if (injected)
            return fail(injected);
        if (closed != 0 && err != EINTR)
            return fail(err);
    }
    if (const int err = fault(Step::Rename))
        return fail(err);
    if (::rename(encoded(m_temp).constData(), encoded(m_target).constData()) != 0)
        return fail(errno);
    m_temp.clear();
    syncFolder(m_target);
    return true;
}

// ---- Appender ---------------------------------------------------------------------------------

Appender::Appender(const QString &path) : m_path(path) {}

Appender::~Appender()
{
    cancel();
}

int Appender::fault(Step step)
{
    const int index = step == Step::Write ? m_writes++ : 0;
    return runHook(step, index, m_path);
}

void Appender::rollBack()
{
    if (!m_opened)
        return;
    m_opened = false;
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    const QByteArray name = encoded(resolved(m_path));
    if (m_created) {
        ::unlink(name.constData());
    } else {
        // Cutting back never needs free space.
        if (::truncate(name.constData(), off_t(m_original)) == 0) {
            const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
            if (fd >= 0) {
                ::fsync(fd);
                ::close(fd);
            }
        }
    }
    m_created = false;
}

bool Appender::fail(int err)
{
    if (!m_failed) {
        m_failed = true;
        m_error = message(m_path, err);
    }
    rollBack();
    return false;
}

void Appender::cancel()
{
    rollBack();
}

bool Appender::open()
{
    if (m_failed)
        return false;
    if (m_fd >= 0)
        return true;
    const QString target = resolved(m_path);
    struct stat st {};
    bool exists = false;
    if (const int err = checkTarget(target, &st, &exists))
        return fail(err);
    if (const int err = fault(Step::Open))
        return fail(err);
    const int fd = ::open(encoded(target).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
        return fail(errno);
    m_fd = fd;
    m_opened = true;
    m_created = !exists;
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return fail(errno);
    m_original = qint64(now.st_size);
    return true;
}

bool Appender::write(const char *data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return false;
    if (const int err = writeAll(m_fd, data, size, [this] { return fault(Step::Write); }))
        return fail(err);
    return true;
}

bool Appender::commit()
{
    if (m_failed || m_fd < 0)
        return false;
    if (const int err = fault(Step::Sync))
        return fail(err);
    if (::fsync(m_fd) != 0)
        return fail(errno);
    const int injected = fault(Step::Close);
    if (injected)
        return fail(injected);
    const int closed = ::close(m_fd);
    const int err = errno;
    m_fd = -1;
    if (closed != 0 && err != EINTR)
        return fail(err);
    m_opened = false;
    if (m_created)
        syncFolder(resolved(m_path));
    m_created = false;
    return true;
}

// ---- FolderSyncBatch --------------------------------------------------------------------------

struct FolderSyncBatch::State
{
    mutable std::mutex mutex;
    QSet<QString> folders;
    QStringList order;   // first noted first synced
};

FolderSyncBatch::FolderSyncBatch() : m_state(new State), m_previous(t_batch)
{
    t_batch = this;
}

FolderSyncBatch::~FolderSyncBatch()
{
    finish();
    if (t_batch == this)
        t_batch = m_previous;
    delete m_state;
}

FolderSyncBatch *FolderSyncBatch::current()
{
    return t_batch;
}

void FolderSyncBatch::note(const QString &folder)
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    if (!m_state->folders.contains(folder)) {
        m_state->folders.insert(folder);
        m_state->order.append(folder);
    }
}

int FolderSyncBatch::pendingFolders() const
{
    const std::lock_guard<std::mutex> lock(m_state->mutex);
    return int(m_state->order.size());
}

bool FolderSyncBatch::finish(QString *error)
{
    QStringList folders;
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        folders.swap(m_state->order);
        m_state->folders.clear();
    }
    bool ok = true;
    for (const QString &folder : folders) {
        int err = runHook(Step::FolderSync, 0, folder);
        if (!err) {
            const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (fd < 0) {
                err = errno;
            } else {
                if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
                    err = errno;   // EINVAL and the like: the file system does not sync folders
                ::close(fd);
            }
        }
        if (err && ok) {
            ok = false;
            if (error)
                *error = Text::tr("Não foi possível confirmar a gravação na pasta %1: %2")
                             .arg(QDir::toNativeSeparators(folder), reasonText(err));
        }
    }
    return ok;
}

FolderSyncBatch::Join::Join(FolderSyncBatch &batch) : m_previous(t_batch)
{
    t_batch = &batch;
}

FolderSyncBatch::Join::~Join()
{
    t_batch = m_previous;
}

} // namespace AtomicWrite

// ---- Batch ------------------------------------------------------------------------------------

namespace AtomicWrite {

namespace {

// syncfs() reports the write-back errors of its file system from Linux 5.8 on; before, it may
// return 0 after losing data, and the batch cannot lean on it.
bool syncfsReportsErrors()
{
    static const bool reports = [] {
        struct utsname u {};
        if (::uname(&u) != 0)
            return false;
        int major = 0, minor = 0;
        if (std::sscanf(u.release, "%d.%d", &major, &minor) != 2)
            return false;
        return major > 5 || (major == 5 && minor >= 8);
    }();
    return reports;
}

// File systems whose syncfs() does not stand for the server's or the daemon's disk: network
// shares, FUSE, cluster file systems. Their files are fsynced one by one.
bool syncedFileByFile(int folderFd)
{
    struct statfs sf {};
    if (::fstatfs(folderFd, &sf) != 0)
        return true;
    switch (static_cast<unsigned long>(sf.f_type)) {
    case 0x6969UL:        // NFS
    case 0x517BUL:        // SMB
    case 0xFF534D42UL:    // CIFS
    case 0xFE534D42UL:    // SMB2
    case 0x65735546UL:    // FUSE
    case 0x00C36400UL:    // Ceph
    case 0x01021997UL:    // 9P
    case 0x5346414FUL:    // AFS
    case 0x73757245UL:    // Coda
    case 0x564CUL:        // NCP
    case 0x7461636FUL:    // OCFS2
    case 0x01161970UL:    // GFS2
        return true;
    default:
        return false;
    }
}

// How many temporaries a batch keeps open (each is fsynced through its own descriptor when
// syncfs() fails): half of what the process may open; beyond that the open ones are made durable
// first (one syncfs()) and closed.
int openLimit()
{
    struct rlimit rl {};
    if (::getrlimit(RLIMIT_NOFILE, &rl) != 0 || rl.rlim_cur == RLIM_INFINITY)
        return 512;
    return int(std::max<rlim_t>(16, std::min<rlim_t>(rl.rlim_cur / 2, 65536)));
}

int fsyncFolder(const QString &folder)
{
    if (const int err = runHook(Step::FolderSync, 0, folder))
        return err;
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP && errno != EROFS)
        err = errno;   // EINVAL and the like: the file system does not sync folders
    ::close(fd);
    return err;
}

QString folderMessage(const QString &folder, int err)
{
    return Text::tr("Não foi possível confirmar a gravação na pasta %1: %2")
        .arg(QDir::toNativeSeparators(folder), reasonText(err));
}

} // namespace

struct Batch::State
{
    struct Entry
    {
        QString path;      // as given (for messages)
        QString target;
        QString temp;
        QString folder;
        dev_t device = 0;
        int fd = -1;       // the temporary, open until it is durable
        bool durable = false;
        bool renamed = false;
        bool done = false;
        QString error;
    };
    struct Device
    {
        int fd = -1;       // a folder of it, opened before any temporary on it was written
        QString folder;
        bool fileByFile = false;
    };

    mutable std::mutex mutex;
    std::vector<Entry> entries;
    std::map<dev_t, Device> devices;
    int open = 0;
    int limit = openLimit();
    int stageFailures = 0;    // stage() calls that failed (their reasons went to their callers)
    bool committed = false;

    void failEntry(Entry &e, int err)
    {
        if (e.error.isEmpty())
            e.error = message(e.path, err);
        if (e.fd >= 0) {
            ::close(e.fd);
            e.fd = -1;
            --open;
        }
        if (!e.temp.isEmpty()) {
            ::unlink(encoded(e.temp).constData());
            e.temp.clear();
        }
    }

    // The temporary's own fsync and close, as a single write does it.
    void syncOne(Entry &e)
    {
        if (e.fd < 0 || !e.error.isEmpty())
            return;
        int err = runHook(Step::Sync, 0, e.path);
        if (!err && ::fsync(e.fd) != 0)
            err = errno;
        if (err)
            return failEntry(e, err);
        e.durable = true;
        closeOne(e);
    }

    void closeOne(Entry &e)
    {
        if (e.fd < 0)
            return;
        const int injected = runHook(Step::Close, 0, e.path);
        const int closed = ::close(e.fd);
        const int err = errno;
        e.fd = -1;
        --open;
        if (injected)
            return failEntry(e, injected);
        if (closed != 0 && err != EINTR)
            return failEntry(e, err);
    }

    // Every open temporary made durable: one syncfs() per file system, or after its failure each
    // temporary's own fsync (through the descriptor it was written with, so that a lost write-back
    // is reported for that file).
    void makeDurable()
    {
        for (auto &[dev, device] : devices) {
            bool any = false;
            for (const Entry &e : entries)
                any |= e.device == dev && e.fd >= 0 && e.error.isEmpty();
            if (!any)
                continue;
            int err = runHook(Step::FileSystemSync, 0, device.folder);
            if (!err && ::syncfs(device.fd) != 0)
                err = errno;
            for (Entry &e : entries) {
                if (e.device != dev || e.fd < 0 || !e.error.isEmpty())
                    continue;
                if (err) {
                    syncOne(e);
                } else {
                    e.durable = true;
                    closeOne(e);
                }
            }
        }
    }
};

Batch::Batch() : d(new State) {}

Batch::~Batch()
{
    for (State::Entry &e : d->entries)
        if (!e.renamed)
            d->failEntry(e, 0);
    for (auto &[dev, device] : d->devices)
        if (device.fd >= 0)
            ::close(device.fd);
    delete d;
}

int Batch::stage(const QString &path, const QByteArray &bytes, QString *error)
{
    return stage(path, bytes.constData(), bytes.size(), error);
}

int Batch::stage(const QString &path, const char *data, qint64 size, QString *error)
{
    return stage(path, {QByteArrayView(data, size)}, error);
}

int Batch::stage(const QString &path, std::initializer_list<QByteArrayView> pieces, QString *error)
{
    return stage(
        path,
        [&](Writer &w) {
            for (const QByteArrayView piece : pieces)
                if (!w.write(piece.data(), piece.size()))
                    return false;
            return true;
        },
        error);
}

int Batch::stage(const QString &path, const std::function<bool(Writer &)> &fill, QString *error)
{
    Writer w(path);
    QString own;   // a reason fill gave
    const auto failed = [&](int err) {
        if (err)
            w.fail(err);
        if (error)
            *error = own.isEmpty() ? w.errorString() : own;
        const std::lock_guard<std::mutex> lock(d->mutex);
        ++d->stageFailures;
        return -1;
    };
    if (!w.open())
        return failed(0);
    struct stat st {};
    if (::fstat(w.m_fd, &st) != 0)
        return failed(errno);
    State::Entry e;
    e.path = path;
    e.target = w.m_target;
    e.folder = QFileInfo(w.m_target).absolutePath();
    e.device = st.st_dev;
    bool fileByFile = true;
    {
        // The file system's descriptor is opened before the first byte goes to it: syncfs()
        // reports the write-back errors that happen after that.
        const std::lock_guard<std::mutex> lock(d->mutex);
        auto it = d->devices.find(st.st_dev);
        if (it == d->devices.end()) {
            State::Device device;
            device.folder = e.folder;
            device.fd = ::open(encoded(e.folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            device.fileByFile = device.fd < 0 || !syncfsReportsErrors() || syncedFileByFile(device.fd);
            it = d->devices.emplace(st.st_dev, device).first;
        }
        fileByFile = it->second.fileByFile;
    }
    if (error)
        error->clear();
    if (!fill(w)) {
        if (w.isOpen())
            w.cancel();
        if (error)
            own = *error;
        return failed(0);
    }
    if (fileByFile) {
        // The single write's way, up to the rename.
        if (const int err = w.fault(Step::Sync))
            return failed(err);
        if (::fsync(w.m_fd) != 0)
            return failed(errno);
        const int injected = w.fault(Step::Close);
        const int closed = ::close(w.m_fd);
        const int err = errno;
        w.m_fd = -1;
        if (injected || (closed != 0 && err != EINTR))
            return failed(injected ? injected : err);
        e.durable = true;
    }
    e.fd = w.m_fd;
    e.temp = w.m_temp;
    w.m_fd = -1;          // the batch owns the temporary now
    w.m_temp.clear();

    const std::lock_guard<std::mutex> lock(d->mutex);
    const int ticket = int(d->entries.size());
    if (e.fd >= 0)
        ++d->open;
    d->entries.push_back(std::move(e));
    if (d->open >= d->limit)
        d->makeDurable();
    return ticket;
}

bool Batch::commit(QStringList *errors)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    if (d->committed)
        return false;
    d->committed = true;
    d->makeDurable();

    // The renames, each folder's in the order staged. A rename over a large file also frees the
    // old file's blocks, so the folders are taken by a few threads side by side (files of
    // different folders do not depend on each other).
    std::map<QString, std::vector<std::size_t>> byFolder;
    for (std::size_t i = 0; i < d->entries.size(); ++i)
        if (d->entries[i].error.isEmpty() && d->entries[i].durable)
            byFolder[d->entries[i].folder].push_back(i);
    std::vector<const std::vector<std::size_t> *> groups;
    for (const auto &[folder, list] : byFolder)
        groups.push_back(&list);
    std::atomic<std::size_t> nextGroup{0};
    const auto renameGroups = [&] {
        for (std::size_t g; (g = nextGroup++) < groups.size();)
            for (std::size_t i : *groups[g]) {
                State::Entry &e = d->entries[i];
                int err = runHook(Step::Rename, 0, e.path);
                if (!err && ::rename(encoded(e.temp).constData(), encoded(e.target).constData()) != 0)
                    err = errno;
                if (err) {
                    e.error = message(e.path, err);
                    ::unlink(encoded(e.temp).constData());
                    e.temp.clear();
                    continue;
                }
                e.temp.clear();
                e.renamed = true;
            }
    };
    SideBySide::onThreads(8, int(groups.size()), renameGroups);

    // The renames made durable: one syncfs() per file system, else each folder's fsync.
    std::map<QString, int> folderErrors;
    for (auto &[dev, device] : d->devices) {
        bool any = false;
        for (const State::Entry &e : d->entries)
            any |= e.device == dev && e.renamed;
        if (!any)
            continue;
        int err = 0;
        if (device.fileByFile) {
            err = -1;
        } else {
            err = runHook(Step::FileSystemSync, 1, device.folder);
            if (!err && ::syncfs(device.fd) != 0)
                err = errno;
        }
        if (!err)
            continue;
        for (const State::Entry &e : d->entries)
            if (e.device == dev && e.renamed && !folderErrors.count(e.folder))
                folderErrors[e.folder] = fsyncFolder(e.folder);
    }
    bool ok = d->stageFailures == 0;
    for (State::Entry &e : d->entries) {
        if (e.renamed) {
            const auto it = folderErrors.find(e.folder);
            if (it != folderErrors.end() && it->second != 0)
                e.error = folderMessage(e.folder, it->second);
            else
                e.done = true;
        }
        if (!e.done) {
            ok = false;
            if (errors && !e.error.isEmpty())
                errors->append(e.error);
        }
    }
    for (auto &[dev, device] : d->devices)
        if (device.fd >= 0) {
            ::close(device.fd);
            device.fd = -1;
        }
    return ok;
}

bool Batch::replaced(int ticket) const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return ticket >= 0 && std::size_t(ticket) < d->entries.size() && d->entries[std::size_t(ticket)].done;
}

QString Batch::errorOf(int ticket) const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    if (ticket < 0 || std::size_t(ticket) >= d->entries.size())
        return QString();
    return d->entries[std::size_t(ticket)].error;
}

int Batch::staged() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return int(d->entries.size());
}

} // namespace AtomicWrite
