// The backup of the base data folder on temporary trees: signal files moved and histories
// copied to the same relative places, a second run, name conflicts, a target on another file
// system (and a full one), refused targets, Cancel, and the closing summary.

#include "files/core/backup/DataBackup.h"

#include "tests/support/SmallDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// WriteOnly alone truncates, so writing a path twice replaces its content; the second run relies
// on that for the grown history.
void write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

dev_t deviceOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(0);
}

// Every file below folder, relative path -> bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
    // The map is sorted and keyed by relative path, so two trees compare equal whatever order the
    // walk took and wherever they lie. Hidden files are in it, which exposes leftovers; empty
    // folders are not.
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        out.insert(QDir(folder).relativeFilePath(p), bytes(p));
    }
    return out;
}

const QString kTab = QStringLiteral("Plant/Pump 1/Motor LA/V 2kHz 8k");
const QString kOld = QStringLiteral("Plant/Pump 1/Motor LA/A 1kHz 2k");   // a tab without signal files

class Backup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path() + QStringLiteral("/base");
        target = tmp.path() + QStringLiteral("/backup");
        QDir().mkpath(target);
        // Three signal files, two histories and three files the backup must leave alone. The
        // signal extensions differ in case, and BK1_HST9 ends like a history without being one.
        write(base + "/" + kTab + "/170310_142205.ZUNO8", "[Geral]\r\nData=42804,6\r\n");
        write(base + "/" + kTab + "/170311_090000.zuno8", "[Geral]\r\nData=42805,3\r\n");
        write(base + "/" + kTab + "/V 2kHz 8k.HST9", R"({"Data": [[42804.6, "1,2"]]})");
        write(base + "/" + kTab + "/V 2kHz 8k.BK1_HST9", "{}");
        write(base + "/" + kOld + "/A 1kHz 2k.HST9", R"({"Data": []})");
        write(base + "/Plant/Pump 1/Pump 1.CFG9", "{}");
        write(base + "/Plant/Pump 1/Pump 1.jpg", "jpeg");
        write(base + "/170101_000000.ZUNO8", "top");
    }

    DataBackup::Report run(const std::atomic<bool> *cancel = nullptr, const DataBackup::Progress &progress = {})
    {
        // Reads base and target at the moment of the call, so a test that wants another target
        // assigns it before calling.
        return DataBackup::run(base, target, cancel, progress);
    }

    QTemporaryDir tmp;
    QString base;
    QString target;
};

TEST_F(Backup, FirstRunMovesSignalFilesAndCopiesHistoriesToTheSameRelativePlaces)
{
    // Taken before the run, since the moves take files out of base and the expected contents can
    // no longer be read there.
    const QMap<QString, QByteArray> before = tree(base);
    const DataBackup::Report r = run();

    const QStringList moved = {kTab + "/170310_142205.ZUNO8", kTab + "/170311_090000.zuno8", "170101_000000.ZUNO8"};
    const QStringList copied = {kTab + "/V 2kHz 8k.HST9", kOld + "/A 1kHz 2k.HST9"};
    QMap<QString, QByteArray> expectedTarget;
    QMap<QString, QByteArray> expectedBase = before;
    for (const QString &m : moved) {
        expectedTarget.insert(m, before.value(m));
        expectedBase.remove(m);
    }
    for (const QString &c : copied)
        expectedTarget.insert(c, before.value(c));
    EXPECT_EQ(tree(target), expectedTarget);
    EXPECT_EQ(tree(base), expectedBase);   // configurations, pictures and numbered backups stay

    EXPECT_EQ(r.moved, 3);
    EXPECT_EQ(r.copied, 2);
    EXPECT_EQ(r.conflicts + r.failed + r.identical, 0);
    EXPECT_TRUE(r.clean());
    EXPECT_TRUE(DataBackup::summary(r).startsWith(QStringLiteral("Transferência concluída")));

    // Second run: only what was acquired since moves; histories are brought up to date.
    write(base + "/" + kTab + "/170312_080000.ZUNO8", "new");
    // The history has grown since the first run, so its copy has to be replaced, where a signal
    // file with other content would be a conflict. The count of 2 below includes the other
    // history, which did not change.
    write(base + "/" + kTab + "/V 2kHz 8k.HST9", R"({"Data": [[42804.6, "1,2"], [42806.3, "1,4"]]})");
    const DataBackup::Report second = run();
    EXPECT_EQ(second.moved, 1);
    EXPECT_EQ(second.copied, 2);
    EXPECT_EQ(second.conflicts + second.failed + second.identical, 0);
    EXPECT_EQ(bytes(target + "/" + kTab + "/170312_080000.ZUNO8"), "new");
    EXPECT_EQ(bytes(target + "/" + kTab + "/V 2kHz 8k.HST9"), bytes(base + "/" + kTab + "/V 2kHz 8k.HST9"));
    // Its source left base in the first run; a backup that mirrored the base folder would have
    // deleted it.
    EXPECT_EQ(bytes(target + "/" + kTab + "/170310_142205.ZUNO8"), "[Geral]\r\nData=42804,6\r\n");
}

TEST_F(Backup, ANameAlreadyAtTheTargetIsNeverOverwrittenAndOnlyAnIdenticalCopyLetsTheSourceGo)
{
    const QString same = kTab + "/170310_142205.ZUNO8";
    const QString other = kTab + "/170311_090000.zuno8";
    write(target + "/" + same, bytes(base + "/" + same));   // backed up before
    write(target + "/" + other, "another reading");        // a different file of that name

    const DataBackup::Report r = run();
    EXPECT_EQ(r.identical, 1);
    EXPECT_EQ(r.conflicts, 1);
    // Just the file at the top. The identical one leaves the base folder too but is counted apart,
    // so moved is not the number of sources that disappeared.
    EXPECT_EQ(r.moved, 1);
    EXPECT_EQ(r.failed, 0);
    EXPECT_FALSE(QFileInfo::exists(base + "/" + same));
    EXPECT_EQ(bytes(target + "/" + same), "[Geral]\r\nData=42804,6\r\n");
    EXPECT_EQ(bytes(base + "/" + other), "[Geral]\r\nData=42805,3\r\n");
    EXPECT_EQ(bytes(target + "/" + other), "another reading");

    EXPECT_EQ(r.conflictFiles, QStringList{QDir::toNativeSeparators(other)});
    const QString text = DataBackup::summary(r);
    EXPECT_FALSE(text.startsWith(QStringLiteral("Transferência concluída")));
    EXPECT_TRUE(text.contains(QStringLiteral("Arquivos de medição movidos: 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("os dois foram mantidos): 1")));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(other)));
}

TEST_F(Backup, OnAnotherFileSystemAMoveCopiesComparesAndDeletesAndACancelledCopyLeavesNothing)
{
    if (!QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        GTEST_SKIP() << "/dev/shm is not writable";
    // Within one file system a rename could do the move, and the copy, compare and delete steps
    // would go untested.
    if (deviceOf(QStringLiteral("/dev/shm")) == deviceOf(tmp.path()))
        GTEST_SKIP() << "/dev/shm is on the same file system as the temporary folder";
    QTemporaryDir shm(QStringLiteral("/dev/shm/zuno-backup-XXXXXX"));
    ASSERT_TRUE(shm.isValid());
    target = shm.path();

    const QString signal = base + "/" + kTab + "/170310_142205.ZUNO8";
    // A copy is a new file and would carry the time of the backup, so the source's modification
    // time has to be set on it. A date years back cannot match by accident.
    const QDateTime stamp = QDateTime::fromString(QStringLiteral("2017-03-10T14:22:05"), Qt::ISODate);
    {
        QFile f(signal);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(stamp, QFileDevice::FileModificationTime));
    }
    const QMap<QString, QByteArray> before = tree(base);
    DataBackup::Report r = run();
    EXPECT_EQ(r.moved, 3);
    EXPECT_EQ(r.copied, 2);
    EXPECT_EQ(r.failed, 0);
    EXPECT_FALSE(QFileInfo::exists(signal));
    EXPECT_EQ(bytes(target + "/" + kTab + "/170310_142205.ZUNO8"), before.value(kTab + "/170310_142205.ZUNO8"));
    EXPECT_EQ(QFileInfo(target + "/" + kTab + "/170310_142205.ZUNO8").lastModified(), stamp);

    // A large file whose copy is cancelled after its first block: nothing at the target.
    QByteArray big(3 * 524288 + 17, 'x');
    big[100] = 'y';
    write(base + "/" + kTab + "/170401_000000.ZUNO8", big);
    std::atomic<bool> cancel = false;
    // Raises Cancel when this file is reported. Since the file must then be missing at the target,
    // the report has to come before its copy is finished, and the flag has to be read again after
    // the report.
    r = run(&cancel, [&](int, int, const QString &rel) {
        if (rel.endsWith(QLatin1String("170401_000000.ZUNO8")))
            cancel = true;
    });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(bytes(base + "/" + kTab + "/170401_000000.ZUNO8"), big);
    EXPECT_FALSE(QFileInfo::exists(target + "/" + kTab + "/170401_000000.ZUNO8"));
    const QStringList leftovers = QDir(target + "/" + kTab).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : leftovers)
        EXPECT_FALSE(name.endsWith(QLatin1String(".tmp"))) << name.toStdString();
}

TEST_F(Backup, AFullTargetDiskFailsTheMoveAndKeepsTheSource)
{
    // The disk has to be smaller than the 204,800-byte file written below. Where it cannot be
    // mounted, the test is skipped with the reason.
    SmallDisk disk(tmp.path() + QStringLiteral("/small"), 64);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    target = disk.path();
    write(base + "/" + kTab + "/170402_000000.ZUNO8", QByteArray(200 * 1024, 'z'));

    const DataBackup::Report r = run();
    // At least one: the large file cannot fit, while whether the small ones still do depends on
    // the space left when their turn comes.
    EXPECT_GE(r.failed, 1);
    EXPECT_EQ(bytes(base + "/" + kTab + "/170402_000000.ZUNO8"), QByteArray(200 * 1024, 'z'));
    EXPECT_FALSE(QFileInfo::exists(target + "/" + kTab + "/170402_000000.ZUNO8"));
    const QString text = DataBackup::summary(r);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Backup concluído com falhas.")));
    EXPECT_TRUE(text.contains(QStringLiteral("170402_000000.ZUNO8")));
    EXPECT_TRUE(text.contains(QStringLiteral("Falhas: %1").arg(r.failed)));
}

TEST_F(Backup, AFolderThatCannotBeMadeAtTheTargetIsAFailureAndTheWalkGoesOn)
{
    // A file named Plant blocks the folder of that name, so nothing below it can be placed, while
    // the file at the top needs no folder and still goes.
    write(target + "/Plant", "a file where a folder should be");
    const DataBackup::Report r = run();
    EXPECT_EQ(r.failed, 4);    // two signal files and two histories below Plant
    EXPECT_EQ(r.moved, 1);     // the one at the top
    EXPECT_TRUE(QFileInfo::exists(base + "/" + kTab + "/170310_142205.ZUNO8"));
    EXPECT_TRUE(QFileInfo::exists(target + "/170101_000000.ZUNO8"));
    EXPECT_FALSE(r.clean());
}

TEST_F(Backup, TargetsThatOverlapTheBaseFolderAreRefusedAndNothingMoves)
{
    write(tmp.path() + "/afile", "x");
    QDir().mkpath(tmp.path() + "/links");
    // links/plant/bk does not exist yet, so the overlap shows once the link in its existing parent
    // is resolved; comparing the paths as text would accept it.
    ASSERT_TRUE(QFile::link(base + "/Plant", tmp.path() + "/links/plant"));
    const struct
    {
        const char *name;
        QString base;
        QString target;
    } cases[] = {
        {"target inside the base", base, base + "/Plant/backup"},
        {"target not yet made inside the base", base, base + "/new/deeper"},
        {"the base itself", base, base + "/"},
        {"base inside the target", base, tmp.path()},
        {"target reached through a link into the base", base, tmp.path() + "/links/plant/bk"},
        {"target is a file", base, tmp.path() + "/afile"},
        {"no target", base, QString()},
        {"base missing", tmp.path() + "/nobase", target},
    };
    // Covers base and target together, being taken above both. The link is not followed, so the
    // files below Plant appear once.
    const QMap<QString, QByteArray> before = tree(tmp.path());
    for (const auto &c : cases) {
        EXPECT_FALSE(DataBackup::refusal(c.base, c.target).isEmpty()) << c.name;
        // run is called even though refusal has already said no: it must check by itself, stop
        // before touching a file, and hand the reason over as the whole summary.
        const DataBackup::Report r = DataBackup::run(c.base, c.target);
        EXPECT_FALSE(r.refused.isEmpty()) << c.name;
        EXPECT_EQ(r.moved + r.copied + r.failed, 0) << c.name;
        EXPECT_EQ(DataBackup::summary(r), r.refused) << c.name;
    }
    EXPECT_EQ(tree(tmp.path()), before);
    // An existing folder and one still to be made are both accepted when they lie beside the base
    // folder.
    EXPECT_TRUE(DataBackup::refusal(base, target).isEmpty());
    EXPECT_TRUE(DataBackup::refusal(base, tmp.path() + "/base2").isEmpty());   // a sibling sharing the prefix
}

TEST_F(Backup, AfterCancelEveryFileIsWholeInExactlyOnePlace)
{
    // Twenty more signal files, 170500 to 170519, make 23 in all. Each holds its own number
    // repeated 100 times, so content that ended up under the wrong name shows: file 1 has 100
    // ones, file 11 has 200.
    for (int i = 0; i < 20; ++i)
        write(base + QStringLiteral("/Plant/Fan/CH1/V/1705%1_000000.ZUNO8").arg(i, 2, 10, QLatin1Char('0')),
              QByteArray::number(i).repeated(100));
    const QMap<QString, QByteArray> before = tree(base);
    std::atomic<bool> cancel = false;
    int calls = 0;
    const DataBackup::Report r = run(&cancel, [&](int done, int total, const QString &) {
        EXPECT_LE(done, total);
        // Raised in the ninth call, and nine moves are expected: the file being reported at that
        // moment is still finished.
        if (++calls == 9)
            cancel = true;
    });
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.moved, 9);
    // The cancel falls while signal files are being moved, so no history has been copied yet.
    EXPECT_EQ(r.copied, 0);

    const QMap<QString, QByteArray> inBase = tree(base);
    const QMap<QString, QByteArray> inTarget = tree(target);
    for (auto it = before.begin(); it != before.end(); ++it) {
        // Histories are copied and may rightly be in both places, so the one-place rule is tested
        // on signal files.
        if (!it.key().endsWith(QLatin1String(".ZUNO8"), Qt::CaseInsensitive))
            continue;
        const bool here = inBase.contains(it.key());
        const bool there = inTarget.contains(it.key());
        EXPECT_NE(here, there) << it.key().toStdString();
        EXPECT_EQ(here ? inBase.value(it.key()) : inTarget.value(it.key()), it.value()) << it.key().toStdString();
    }
    EXPECT_EQ(inTarget.size(), 9);
    EXPECT_TRUE(DataBackup::summary(r).startsWith(QStringLiteral("Backup interrompido")));
}

} // namespace
