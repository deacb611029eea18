// The one write path of the program, made to fail at every step a real disk can fail at (open,
// each write, fsync, close, rename): the earlier file keeps every byte, the failure is reported
// with a reason that names the file, no temporary is left, and nothing is reported written.
// Appends are cut back to the earlier length. The reasons a user reads, and the refusals.
// Batches of writes whose folders are synced once at the end. Batches of replacements made
// durable with one syncfs(): each step failing, a full file system, and a program killed mid-batch.

#include "platform/core/io/AtomicWrite.h"
#include "tests/support/SmallDisk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <ctime>
#include <tuple>
#include <vector>

namespace {

using AtomicWrite::Step;

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A content of three write calls (the writer writes at most 1 MiB per call).
QByteArray bigContent()
{
    QByteArray b((qint64(5) << 20) / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i)
        b[i] = char('a' + (i * 7 + i / 4093) % 26);
    return b;
}

struct Fault
{
    Step step;
    int index;
    int err;
    const char *reason;
};

// Every point of a replacing write, and of an append (which has no rename).
const Fault kFaults[] = {
    {Step::Open, 0, EACCES, "permissão negada"},
    {Step::Write, 0, ENOSPC, "disco cheio"},
    {Step::Write, 1, ENOSPC, "disco cheio"},
    {Step::Write, 2, EIO, "erro de leitura ou escrita no disco"},
    {Step::Sync, 0, ENOSPC, "disco cheio"},
    {Step::Close, 0, EIO, "erro de leitura ou escrita no disco"},
    {Step::Rename, 0, EROFS, "a pasta é somente leitura"},
};

class FaultAt
{
public:
    explicit FaultAt(const Fault &f)
    {
        AtomicWrite::setFaultHook([f, this](Step step, int index, const QString &) {
            if (step != f.step || index != f.index)
                return 0;
            ++hits;
            return f.err;
        });
    }
    ~FaultAt() { AtomicWrite::setFaultHook({}); }
    int hits = 0;
};

} // namespace

TEST(AtomicWrite, AFailureAtAnyStepLeavesTheOldFileAndNoTemporary)
{
    const QByteArray content = bigContent();
    for (const Fault &f : kFaults) {
        for (const bool hadFile : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << int(f.step) << " #" << f.index << (hadFile ? " over a file" : " new"));
            QTemporaryDir tmp;
            const QString path = tmp.filePath(QStringLiteral("Pump 1.HST9"));
            if (hadFile)
                put(path, "{\n  \"Data\": [[\"1\"]]\n}\n");
            const QStringList before = entries(tmp.path());

            FaultAt fault(f);
            QString error;
            EXPECT_FALSE(AtomicWrite::writeFile(path, content, &error));
            EXPECT_EQ(fault.hits, 1);
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(path))) << error.toStdString();
            EXPECT_TRUE(error.contains(QString::fromUtf8(f.reason))) << error.toStdString();
            EXPECT_EQ(entries(tmp.path()), before);
            EXPECT_EQ(readAll(path), hadFile ? QByteArray("{\n  \"Data\": [[\"1\"]]\n}\n") : QByteArray("<missing>"));
        }
    }
}

TEST(AtomicWrite, AFailedAppendCutsTheFileBackToItsEarlierLength)
{
    const QByteArray earlier = "earlier rows\r\n";
    const QByteArray more = bigContent();
    for (const Fault &f : kFaults) {
        if (f.step == Step::Rename)
            continue;
        for (const bool hadFile : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << int(f.step) << " #" << f.index << (hadFile ? " over a file" : " new"));
            QTemporaryDir tmp;
            const QString path = tmp.filePath(QStringLiteral("copia.bin"));
            if (hadFile)
                put(path, earlier);
            const QStringList before = entries(tmp.path());

            FaultAt fault(f);
            AtomicWrite::Appender a(path);
            const bool ok = a.open() && a.write(more.left(1 << 20)) && a.write(more.mid(1 << 20)) && a.commit();
            EXPECT_FALSE(ok);
            EXPECT_EQ(fault.hits, 1);
            EXPECT_TRUE(a.errorString().contains(QString::fromUtf8(f.reason))) << a.errorString().toStdString();
            EXPECT_EQ(entries(tmp.path()), before);
            EXPECT_EQ(readAll(path), hadFile ? earlier : QByteArray("<missing>"));
        }
    }
    // Without a fault the bytes are added; a cancel takes them back.
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("copia.bin"));
    put(path, earlier);
    {
        AtomicWrite::Appender a(path);
        ASSERT_TRUE(a.open() && a.write("x", 1));
        EXPECT_EQ(a.originalSize(), earlier.size());
        a.cancel();
    }
    EXPECT_EQ(readAll(path), earlier);
    {
        AtomicWrite::Appender a(path);
        ASSERT_TRUE(a.open() && a.write("tail", 4) && a.commit());
    }
    EXPECT_EQ(readAll(path), earlier + "tail");
}

TEST(AtomicWrite, ReplacesWholeKeepsPermissionsAndFollowsLinks)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("ZUNO 2017.ini"));
    put(path, QByteArray(10000, 'x'));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QString error;
    ASSERT_TRUE(AtomicWrite::writeFile(path, QByteArray("[Idioma]\r\n"), &error)) << error.toStdString();
    EXPECT_EQ(readAll(path), QByteArray("[Idioma]\r\n"));   // shorter: nothing of the old tail survives
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(tmp.path()), QStringList{QStringLiteral("ZUNO 2017.ini")});

    // A link: the file it names gets the bytes, the link stays a link.
    const QString link = tmp.filePath(QStringLiteral("atalho.ini"));
    ASSERT_TRUE(QFile::link(path, link));
    ASSERT_TRUE(AtomicWrite::writeFile(link, QByteArray("novo"), &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(path), QByteArray("novo"));

    // Piece by piece; nothing appears before commit, and a writer dropped unfinished leaves nothing.
    const QString pieces = tmp.filePath(QStringLiteral("sinal.ZUNO8"));
    {
        AtomicWrite::Writer w(pieces);
        ASSERT_TRUE(w.open() && w.write("[Geral]\r\n") && w.write("Data=1\r\n"));
        EXPECT_FALSE(QFileInfo::exists(pieces));
    }
    EXPECT_FALSE(QFileInfo::exists(pieces));
    EXPECT_EQ(entries(tmp.path()).size(), 2);
    AtomicWrite::Writer w(pieces);
    ASSERT_TRUE(w.open() && w.write("[Geral]\r\n") && w.write("Data=1\r\n") && w.commit());
    EXPECT_EQ(readAll(pieces), QByteArray("[Geral]\r\nData=1\r\n"));
    EXPECT_FALSE(w.write("more"));   // a committed writer takes nothing more
}

TEST(AtomicWrite, RefusesWhatIsNotAWritableFileAndSaysWhy)
{
    QTemporaryDir tmp;
    struct Case
    {
        QString path;
        const char *reason;
    };
    QDir(tmp.path()).mkdir(QStringLiteral("pasta"));
    const Case cases[] = {
        {tmp.filePath(QStringLiteral("sem pasta/arquivo.json")), "a pasta não existe"},
        {tmp.filePath(QStringLiteral("pasta")), "é uma pasta"},
        {QStringLiteral("/dev/null"), "não é um arquivo comum"},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_FALSE(AtomicWrite::writeFile(c.path, QByteArray("x"), &error)) << c.path.toStdString();
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
        AtomicWrite::Appender a(c.path);
        EXPECT_FALSE(a.open() && a.write("x", 1) && a.commit()) << c.path.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath(QStringLiteral("sem pasta"))));
    EXPECT_TRUE(QFileInfo(tmp.filePath(QStringLiteral("pasta"))).isDir());
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
}

// Temporaries that an interrupted write of an earlier run left behind are removed when the next
// write goes into their folder; a temporary touched during this run (a write still in progress
// on another thread), every name that is not exactly ours, links, folders and other folders stay.
TEST(AtomicWrite, TheNextWriteIntoAFolderRemovesStaleTemporariesOfEarlierRunsOnly)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("Usina/Motor"));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Canal")));
    const auto age = [](const QString &path) {
        struct timeval past[2] = {{::time(nullptr) - 3 * 86400, 0}, {::time(nullptr) - 3 * 86400, 0}};
        ASSERT_EQ(::lutimes(QFile::encodeName(path).constData(), past), 0) << path.toStdString();
    };
    struct Entry
    {
        const char *name;
        bool old;
        bool removed;
    };
    const Entry files[] = {
        {".sinal.ZUNO8.k3x9a.tmp", true, true},   // ours, from a run that was killed
        {".Motor.HST9.7.tmp", true, true},
        {".Motor.CFG9.zz.tmp", false, false},     // ours, but written during this run
        {".outro.tmp", true, false},              // not our pattern
        {"sinal.ZUNO8.k3x9a.tmp", true, false},
        {".sinal.ZUNO8.K3X9A.tmp", true, false},
        {".sinal.ZUNO8.abcdef.tmp", true, false},
        {".sinal.ZUNO8.k3x9a.tmp.bak", true, false},
        {".Motor LA.HST9.rebuild", true, true},     // a rebuild of an earlier run, cut short
        {".V 2kHz 8k.HST9.rebuild", false, false},  // a rebuild running now
        {"Motor.HST9.rebuild", true, false},
        {".Motor.HST9.rebuild.1", true, false},
        {"Canal/.h.HST9.ab.tmp", true, false},    // another folder: not written into
    };
    for (const Entry &e : files) {
        const QString path = folder + u'/' + QString::fromLatin1(e.name);
        put(path, QByteArray(64, 't'));
        if (e.old)
            age(path);
    }
    const QString outside = tmp.filePath(QStringLiteral("fora.txt"));
    put(outside, "user's");
    const QString link = folder + QStringLiteral("/.link.ab.tmp");
    ASSERT_TRUE(QFile::link(outside, link));
    age(link);
    const QString dir = folder + QStringLiteral("/.pasta.ab.tmp");
    ASSERT_TRUE(QDir().mkdir(dir));
    age(dir);

    QString error;
    ASSERT_TRUE(AtomicWrite::writeFile(folder + QStringLiteral("/novo.json"), QByteArray("{}"), &error))
        << error.toStdString();
    for (const Entry &e : files)
        EXPECT_EQ(QFileInfo::exists(folder + u'/' + QString::fromLatin1(e.name)), !e.removed) << e.name;
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(outside), QByteArray("user's"));
    EXPECT_TRUE(QFileInfo(dir).isDir());

    // A write in progress in a folder not looked at yet: the sweep its open() makes keeps the old
    // temporary only if it is not ours, and the write itself goes through.
    const QString other = tmp.filePath(QStringLiteral("Outra"));
    ASSERT_TRUE(QDir().mkpath(other));
    put(other + QStringLiteral("/.a.json.1.tmp"), "old");
    age(other + QStringLiteral("/.a.json.1.tmp"));
    AtomicWrite::Writer inProgress(other + QStringLiteral("/a.json"));
    ASSERT_TRUE(inProgress.open() && inProgress.write("x"));
    EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral("/.a.json.1.tmp")));
    ASSERT_TRUE(AtomicWrite::writeFile(other + QStringLiteral("/b.json"), QByteArray("b")));
    ASSERT_TRUE(inProgress.commit()) << inProgress.errorString().toStdString();
    EXPECT_EQ(readAll(other + QStringLiteral("/a.json")), QByteArray("x"));
    EXPECT_EQ(entries(other), (QStringList{QStringLiteral("a.json"), QStringLiteral("b.json")}));
}

// A batch defers the folder fsyncs of the writes on its threads to its end, each folder once;
// the files themselves are complete and in place as soon as each write returns, and a folder
// that cannot be synced makes finish() fail with a message naming it.
TEST(AtomicWrite, AFolderSyncBatchSyncsEachFolderOnceAtItsEnd)
{
    QTemporaryDir tmp;
    const QString a = tmp.filePath(QStringLiteral("A")), b = tmp.filePath(QStringLiteral("B"));
    ASSERT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    QStringList synced;
    AtomicWrite::setFaultHook([&synced](Step step, int, const QString &target) {
        if (step == Step::FolderSync)
            synced.append(target);
        return 0;
    });
    {
        AtomicWrite::FolderSyncBatch batch;
        EXPECT_EQ(AtomicWrite::FolderSyncBatch::current(), &batch);
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(AtomicWrite::writeFile(a + QStringLiteral("/%1.ZUNO8").arg(i), QByteArray::number(i)));
        std::thread other([&] {
            AtomicWrite::FolderSyncBatch::Join join(batch);
            EXPECT_TRUE(AtomicWrite::writeFile(b + QStringLiteral("/h.HST9"), QByteArray("{}")));
            AtomicWrite::Appender app(a + QStringLiteral("/novo.bin"));   // a file an append creates
            EXPECT_TRUE(app.open() && app.write("x", 1) && app.commit());
        });
        other.join();
        EXPECT_EQ(readAll(a + QStringLiteral("/2.ZUNO8")), QByteArray("2"));
        EXPECT_EQ(readAll(b + QStringLiteral("/h.HST9")), QByteArray("{}"));
        EXPECT_EQ(batch.pendingFolders(), 2);
        EXPECT_TRUE(synced.isEmpty());
        {
            AtomicWrite::FolderSyncBatch inner;   // the innermost batch collects
            ASSERT_TRUE(AtomicWrite::writeFile(b + QStringLiteral("/x"), QByteArray("x")));
            EXPECT_EQ(inner.pendingFolders(), 1);
        }
        EXPECT_EQ(synced, QStringList{b});
        EXPECT_EQ(AtomicWrite::FolderSyncBatch::current(), &batch);
        QString error;
        EXPECT_TRUE(batch.finish(&error)) << error.toStdString();
        EXPECT_EQ(synced, (QStringList{b, a, b}));
        EXPECT_EQ(batch.pendingFolders(), 0);
    }
    EXPECT_EQ(AtomicWrite::FolderSyncBatch::current(), nullptr);
    synced.clear();
    ASSERT_TRUE(AtomicWrite::writeFile(a + QStringLiteral("/0.ZUNO8"), QByteArray("0")));   // synced at once again
    EXPECT_TRUE(synced.isEmpty());

    // A folder that cannot be synced is reported; every other folder of the batch is still synced.
    AtomicWrite::setFaultHook([&synced, b](Step step, int, const QString &target) {
        if (step != Step::FolderSync)
            return 0;
        synced.append(target);
        return target == b ? EIO : 0;
    });
    AtomicWrite::FolderSyncBatch batch;
    ASSERT_TRUE(AtomicWrite::writeFile(b + QStringLiteral("/h.HST9"), QByteArray("[]")));
    ASSERT_TRUE(AtomicWrite::writeFile(a + QStringLiteral("/1.ZUNO8"), QByteArray("1")));
    QString error;
    EXPECT_FALSE(batch.finish(&error));
    EXPECT_TRUE(error.contains(QDir::toNativeSeparators(b))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("erro de leitura ou escrita no disco"))) << error.toStdString();
    EXPECT_EQ(synced, (QStringList{b, a}));
    EXPECT_EQ(readAll(b + QStringLiteral("/h.HST9")), QByteArray("[]"));
    AtomicWrite::setFaultHook({});
}

// ---- Batches of replacements ----------------------------------------------------------------

namespace {

// Three files in two folders, each with its old content.
struct BatchFiles
{
    QTemporaryDir tmp;
    QStringList paths;
    explicit BatchFiles(const QString &root = QString())
    {
        const QString base = root.isEmpty() ? tmp.path() : root;
        for (const char *rel : {"A/Motor LA.HST9", "A/Motor LO.HST9", "B/Bomba.CFG9"}) {
            const QString p = base + u'/' + QLatin1String(rel);
            QDir().mkpath(QFileInfo(p).absolutePath());
            put(p, oldBytes(int(paths.size())));
            paths << p;
        }
    }
    static QByteArray oldBytes(int i) { return "old " + QByteArray::number(i); }
    static QByteArray newBytes(int i) { return "new " + QByteArray::number(i) + ' ' + QByteArray(3000, char('a' + i)); }
    QStringList temporaries() const
    {
        QStringList out;
        for (const QString &p : paths)
            for (const QString &e : entries(QFileInfo(p).absolutePath()))
                if (e.endsWith(QLatin1String(".tmp")) && !out.contains(e))
                    out << e;
        return out;
    }
};

} // namespace

// A step of a batch made to fail, for one file or for a file system: that file keeps its old
// bytes and its failure is reported naming it, every other file gets its new bytes, a syncfs()
// that fails falls back to each file's own fsync, and no temporary is left anywhere.
TEST(AtomicWriteBatch, AFailureAtAnyStepKeepsThatFileOldAndTheOthersGoThrough)
{
    struct Case
    {
        const char *name;
        std::vector<std::tuple<Step, int, const char *, int>> faults;   // step, index, target contains, errno
        int oldFile;         // the file that keeps its old bytes (-1: none)
        int unconfirmed;     // the file replaced but not confirmed on disk (-1: none)
        const char *reason;
    };
    const Case cases[] = {
        {"open", {{Step::Open, 0, "Motor LO", EACCES}}, 1, -1, "permissão negada"},
        {"first write", {{Step::Write, 0, "Motor LO", ENOSPC}}, 1, -1, "disco cheio"},
        {"syncfs fails: each file fsynced", {{Step::FileSystemSync, 0, "", EIO}}, -1, -1, nullptr},
        {"syncfs, then a file's own fsync", {{Step::FileSystemSync, 0, "", EIO}, {Step::Sync, 0, "Bomba", ENOSPC}}, 2, -1,
         "disco cheio"},
        {"close after syncfs", {{Step::Close, 0, "Motor LA", EIO}}, 0, -1, "erro de leitura ou escrita no disco"},
        {"rename", {{Step::Rename, 0, "Bomba", EROFS}}, 2, -1, "a pasta é somente leitura"},
        {"syncfs after the renames: each folder fsynced", {{Step::FileSystemSync, 1, "", EIO}}, -1, -1, nullptr},
        {"syncfs after the renames, then a folder", {{Step::FileSystemSync, 1, "", EIO}, {Step::FolderSync, 0, "/B", EIO}},
         -1, 2, "erro de leitura ou escrita no disco"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BatchFiles files;
        int hits = 0;
        AtomicWrite::setFaultHook([&](Step step, int index, const QString &target) {
            for (const auto &[s, i, part, err] : c.faults)
                if (s == step && i == index && target.contains(QLatin1String(part))) {
                    ++hits;
                    return err;
                }
            return 0;
        });
        AtomicWrite::Batch batch;
        std::vector<int> tickets;
        QStringList errors;
        for (int i = 0; i < 3; ++i) {
            QString error;
            tickets.push_back(batch.stage(files.paths[i], BatchFiles::newBytes(i), &error));
            if (tickets.back() < 0)
                errors << error;
        }
        const bool ok = batch.commit(&errors);
        AtomicWrite::setFaultHook({});
        EXPECT_EQ(hits, int(c.faults.size()));
        EXPECT_EQ(ok, c.oldFile < 0 && c.unconfirmed < 0);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(readAll(files.paths[i]), i == c.oldFile ? BatchFiles::oldBytes(i) : BatchFiles::newBytes(i));
            EXPECT_EQ(batch.replaced(tickets[std::size_t(i)]), i != c.oldFile && i != c.unconfirmed);
        }
        if (c.reason) {
            ASSERT_EQ(errors.size(), 1) << errors.join(u'\n').toStdString();
            const int failed = c.oldFile >= 0 ? c.oldFile : c.unconfirmed;
            const QString named = c.oldFile >= 0 ? QDir::toNativeSeparators(files.paths[failed])
                                                 : QDir::toNativeSeparators(QFileInfo(files.paths[failed]).absolutePath());
            EXPECT_TRUE(errors[0].contains(named)) << errors[0].toStdString();
            EXPECT_TRUE(errors[0].contains(QString::fromUtf8(c.reason))) << errors[0].toStdString();
        } else {
            EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
        }
        EXPECT_TRUE(files.temporaries().isEmpty()) << files.temporaries().join(u' ').toStdString();
    }
}

// A batch that is never committed leaves every file as it was and no temporary; one that stages
// more files than it keeps open makes the open ones durable on the way and still replaces all.
TEST(AtomicWriteBatch, AnUncommittedBatchChangesNothingAndALargeOneReplacesAll)
{
    BatchFiles files;
    {
        AtomicWrite::Batch batch;
        for (int i = 0; i < 3; ++i)
            ASSERT_GE(batch.stage(files.paths[i], BatchFiles::newBytes(i)), 0);
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readAll(files.paths[i]), BatchFiles::oldBytes(i));
    EXPECT_TRUE(files.temporaries().isEmpty());

    // A process that may open 256 files: the batch keeps at most 128 temporaries open.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    struct rlimit low = saved;
    low.rlim_cur = 256;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    QTemporaryDir many;
    AtomicWrite::Batch batch;
    ::setrlimit(RLIMIT_NOFILE, &saved);
    std::vector<std::thread> pool;
    const int count = 600;
    std::atomic<int> failed{0};
    for (int t = 0; t < 4; ++t)
        pool.emplace_back([&, t] {
            for (int i = t; i < count; i += 4)
                if (batch.stage(many.filePath(QStringLiteral("%1.json").arg(i)), QByteArray::number(i)) < 0)
                    ++failed;
        });
    for (std::thread &t : pool)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    QStringList errors;
    EXPECT_TRUE(batch.commit(&errors)) << errors.join(u'\n').toStdString();
    for (int i = 0; i < count; i += 97)
        EXPECT_EQ(readAll(many.filePath(QStringLiteral("%1.json").arg(i))), QByteArray::number(i));
    EXPECT_EQ(entries(many.path()).size(), count);
}

// A file staged from pieces, part of it copied from another open file: the copy is checked as
// every write is (a failure in any of its chunks, a source shorter than asked, a fill that gives
// up with its own reason keep the old file and leave no temporary), and a source on another file
// system is copied through a buffer.
TEST(AtomicWriteBatch, AFileStagedWithACopyOfAnotherIsCheckedLikeAnyWrite)
{
    const QByteArray source = bigContent() + bigContent();   // two chunks of the copy and more
    const qint64 from = 5, length = source.size() - 9;
    struct Case
    {
        const char *name;
        int faultAt;           // the write (0 the head, 1 and 2 the copy's chunks) that fails, or -1
        qint64 length;
        const char *reason;    // of the failure; null: the file is replaced
        bool otherFileSystem = false;
        bool givesUp = false;
    };
    const Case cases[] = {
        {"whole", -1, length, nullptr},
        {"the copy's first chunk", 1, length, "disco cheio"},
        {"the copy's second chunk", 2, length, "disco cheio"},
        {"a source shorter than asked", -1, source.size() - from + 1, ""},
        {"the fill gives up", -1, length, "mudou", false, true},
        {"a source on another file system", -1, length, nullptr, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherFileSystem && !QFileInfo(QStringLiteral("/dev/shm")).isWritable())
            continue;
        BatchFiles files;
        QTemporaryDir shm(QStringLiteral("/dev/shm/zuno-test-XXXXXX"));
        const QString src = c.otherFileSystem ? shm.filePath(QStringLiteral("src")) : files.tmp.filePath(QStringLiteral("src"));
        put(src, source);
        QFile in(src);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        AtomicWrite::setFaultHook([&](Step step, int index, const QString &) {
            return step == Step::Write && index == c.faultAt ? ENOSPC : 0;
        });
        AtomicWrite::Batch batch;
        QString error;
        const int ticket = batch.stage(
            files.paths[0],
            [&](AtomicWrite::Writer &w) {
                if (c.givesUp) {
                    error = QStringLiteral("mudou");
                    return false;
                }
                return w.write("head ") && w.copyFrom(in.handle(), from, c.length) && w.write(" tail");
            },
            &error);
        AtomicWrite::setFaultHook({});
        EXPECT_TRUE(batch.commit() == (c.reason == nullptr));
        if (c.reason) {
            EXPECT_LT(ticket, 0);
            EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason))) << error.toStdString();
            if (!c.givesUp) {
                EXPECT_TRUE(error.contains(QDir::toNativeSeparators(files.paths[0]))) << error.toStdString();
            }
            EXPECT_EQ(readAll(files.paths[0]), BatchFiles::oldBytes(0));
        } else {
            EXPECT_TRUE(batch.replaced(ticket));
            EXPECT_EQ(readAll(files.paths[0]), "head " + source.mid(from, length) + " tail");
        }
        EXPECT_TRUE(files.temporaries().isEmpty()) << files.temporaries().join(u' ').toStdString();
    }
}

// On a real full file system: the files whose temporaries found no room keep their old bytes and
// are reported as "disco cheio", the others are replaced; once there is room again, all go through.
TEST(AtomicWriteBatch, AFullFileSystemKeepsTheFilesThatFoundNoRoomWhole)
{
    QTemporaryDir tmp;
    SmallDisk disk(tmp.filePath(QStringLiteral("disk")), 256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    BatchFiles files(disk.path());
    const auto big = [](int i) { return QByteArray(40 * 1024, char('k' + i)); };
    disk.fill(48 * 1024);   // room for one new file, not for three
    AtomicWrite::Batch batch;
    std::vector<int> tickets;
    QStringList errors;
    for (int i = 0; i < 3; ++i) {
        QString error;
        tickets.push_back(batch.stage(files.paths[i], big(i), &error));
        if (tickets.back() < 0)
            errors << error;
    }
    EXPECT_FALSE(batch.commit(&errors));
    int replaced = 0;
    for (int i = 0; i < 3; ++i) {
        const QByteArray now = readAll(files.paths[i]);
        EXPECT_TRUE(now == BatchFiles::oldBytes(i) || now == big(i)) << i;
        EXPECT_EQ(batch.replaced(tickets[std::size_t(i)]), now == big(i)) << i;
        replaced += now == big(i);
    }
    EXPECT_GE(replaced, 1);
    EXPECT_LE(replaced, 2);
    ASSERT_EQ(errors.size(), 3 - replaced);
    for (const QString &e : errors)
        EXPECT_TRUE(e.contains(AtomicWrite::reasonText(ENOSPC))) << e.toStdString();
    EXPECT_TRUE(files.temporaries().isEmpty());

    disk.freeAll();
    AtomicWrite::Batch again;
    for (int i = 0; i < 3; ++i)
        ASSERT_GE(again.stage(files.paths[i], big(i)), 0);
    EXPECT_TRUE(again.commit());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readAll(files.paths[i]), big(i));
}

namespace {

constexpr int kKillFiles = 40;

// Version v of file i: its own length and a last line that only a whole file has.
QByteArray version(int i, int v)
{
    const QByteArray head = "v=" + QByteArray::number(v) + " i=" + QByteArray::number(i) + '\n';
    return head + QByteArray(2000 + (v * 7919 + i * 104729) % 60000, char('a' + v % 26)) + "\nend " + head;
}

QString killFile(const QString &folder, int i)
{
    return folder + QStringLiteral("/M%1/V 2kHz 8k.HST9").arg(i % 8) + QString(i / 8, u'x');
}

// Which version a file holds whole, or -1.
int wholeVersion(const QByteArray &bytes, int i)
{
    const int space = int(bytes.indexOf(' '));
    if (!bytes.startsWith("v=") || space < 0)
        return -1;
    bool ok = false;
    const int v = bytes.mid(2, space - 2).toInt(&ok);
    return ok && bytes == version(i, v) ? v : -1;
}

} // namespace

// What the kill test below runs in a program of its own (started with ZUNO_BATCH_CHILD set):
// "batch:<folder>" rewrites the files of the folder in batches, one version after the other,
// printing each version once it is committed; "write:<folder>" writes one file into every folder.
TEST(AtomicWriteBatch, ChildProgram)
{
    const QString job = qEnvironmentVariable("ZUNO_BATCH_CHILD");
    if (job.isEmpty())
        GTEST_SKIP() << "only run by AProgramKilledDuringABatchLeavesEveryFileOldOrWholeNew";
    const QString folder = job.section(u':', 1);
    if (job.startsWith(QLatin1String("write:"))) {
        for (int m = 0; m < 8; ++m)
            ASSERT_TRUE(AtomicWrite::writeFile(folder + QStringLiteral("/M%1/next.json").arg(m), QByteArray("{}")));
        return;
    }
    for (int v = 1;; ++v) {
        AtomicWrite::Batch batch;
        for (int i = 0; i < kKillFiles; ++i)
            ASSERT_GE(batch.stage(killFile(folder, i), version(i, v)), 0);
        ASSERT_TRUE(batch.commit());
        std::printf("%d\n", v);
        std::fflush(stdout);
    }
}

// The program killed (SIGKILL) at random moments of a batch: every file is its old version or a
// whole new one, never a mix or a part, and no later version is older than a committed one; the
// temporaries left behind are removed by the next write of a later program run into their folder.
TEST(AtomicWriteBatch, AProgramKilledDuringABatchLeavesEveryFileOldOrWholeNew)
{
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    for (int i = 0; i < kKillFiles; ++i) {
        QDir().mkpath(QFileInfo(killFile(folder, i)).absolutePath());
        put(killFile(folder, i), version(i, 0));
    }
    const QString self = QCoreApplication::applicationFilePath();
    const auto child = [&](const QString &job) {
        auto *p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZUNO_BATCH_CHILD"), job);
        p->setProcessEnvironment(env);
        p->start(self, {QStringLiteral("--gtest_filter=AtomicWriteBatch.ChildProgram")});
        return p;
    };
    bool leftTemporaries = false;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<QProcess> p(child(QStringLiteral("batch:") + folder));
        ASSERT_TRUE(p->waitForStarted(10000));
        // Killed at a random moment of its batches: it has committed the first one (a slow start
        // under a sanitizer or a loaded machine would otherwise take every kill before any batch),
        // and from then on it is inside one batch after another.
        ASSERT_TRUE(p->waitForReadyRead(30000));
        QThread::usleep(QRandomGenerator::global()->bounded(0, 40000));
        ::kill(pid_t(p->processId()), SIGKILL);
        ASSERT_TRUE(p->waitForFinished(10000));
        const QList<QByteArray> done = p->readAllStandardOutput().split('\n');
        int committed = 0;
        for (const QByteArray &line : done)
            if (!line.trimmed().isEmpty())
                committed = std::max(committed, line.trimmed().toInt());
        for (int i = 0; i < kKillFiles; ++i) {
            const int v = wholeVersion(readAll(killFile(folder, i)), i);
            EXPECT_GE(v, 0) << "file " << i << " is not a whole version";
            EXPECT_GE(v, committed) << "file " << i;
        }
        for (int m = 0; m < 8; ++m)
            for (const QString &e : entries(folder + QStringLiteral("/M%1").arg(m)))
                leftTemporaries |= e.endsWith(QLatin1String(".tmp"));
        // Back to version 0 for the next round, as an earlier state to be replaced.
        for (int i = 0; i < kKillFiles; ++i)
            put(killFile(folder, i), version(i, 0));
    }
    EXPECT_TRUE(leftTemporaries) << "no kill fell inside a batch";
    std::unique_ptr<QProcess> next(child(QStringLiteral("write:") + folder));
    ASSERT_TRUE(next->waitForFinished(30000));
    EXPECT_EQ(next->exitCode(), 0) << next->readAllStandardOutput().toStdString();
    for (int m = 0; m < 8; ++m)
        for (const QString &e : entries(folder + QStringLiteral("/M%1").arg(m)))
            EXPECT_FALSE(e.endsWith(QLatin1String(".tmp"))) << e.toStdString();
}
