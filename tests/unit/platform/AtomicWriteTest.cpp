// The one write path of the program, made to fail at every step a real disk can fail at (open,
// each write, fsync, close, rename): the earlier file keeps every byte, the failure is reported
// with a reason that names the file, no temporary is left, and nothing is reported written.
// Appends are cut back to the earlier length. The reasons a user reads, and the refusals.
// Batches of writes whose folders are synced once at the end.

#include "platform/core/io/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <sys/time.h>
#include <thread>
#include <ctime>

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
