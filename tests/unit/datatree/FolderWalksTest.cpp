// The data tree's folder tools on temporary trees: the reference fix-up after a folder rename,
// the copy of a folder's configurations, configuration rename and copy, legacy names, delete
// to the backup folder or the trash, and the summary folder following a rename.

#include "common/core/StoredPath.h"
#include "files/core/datatree/ConfigTools.h"
#include "files/core/datatree/DataFolders.h"
#include "files/core/datatree/FolderWalks.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike here. Where presence matters, the tests ask QFileInfo::exists.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders and replaces earlier content. The ASSERT leaves only this helper, not
// the calling test, and needs a void return type. The file is closed, and so flushed, when f goes
// out of scope.
void write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

void writeJson(const QString &path, const Json &doc)
{
    write(path, QByteArray::fromStdString(JsonFile::dump(doc)));
}

Json readJson(const QString &path)
{
    return JsonFile::read(path).value;
}

// The configuration reference of a JSON file, as text. Signal files are not JSON, so their
// reference is checked through the whole file's bytes instead.
QString ref(const QString &path)
{
    return JsonFile::str(readJson(path), "NomeConfig");
}

// Signal file lines around the reference, CRLF as the program writes them.
QByteArray signalFile(const QByteArray &reference)
{
    // The reference sits between two other keys, and the samples follow in a second section. Tests
    // compare the complete result, so a rewrite that changed line endings or neighbouring lines
    // would fail.
    return "[Geral]\r\nData=45123,5\r\nNomeConfig=" + reference + "\r\nCanal=MTR\r\n\r\n[Sinal]\r\nAmostras=1;2;3\r\n";
}

// Each test gets its own tree with one machine folder, "Pump 1", two channel folders and files in
// various states of reference. Tests may therefore rename and damage it freely.
class DataTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure during SetUp makes the framework skip the test body, so no test runs on
        // a half-built tree.
        ASSERT_TRUE(tmp.isValid());
        base = tmp.path() + QStringLiteral("/base");
        pump = base + QStringLiteral("/Plant/Pump 1");
        tab = pump + QStringLiteral("/MTR/Tab1");
        // The channel names match the folders MTR and BOMBA below; the configuration rename relies
        // on that pairing to move the folders.
        writeJson(pump + "/Pump 1.CFG9",
                  Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"},
                       {"Canais", Json::array({Json{{"Nome", "MTR"}}, Json{{"Nome", "BOMBA"}}})}});
        // These three files carry the name of the machine folder, not of the configuration. Here
        // both are "Pump 1", so the later tests tell them apart by renaming one or the other.
        write(pump + "/Pump 1.INSP1", "{}");
        write(pump + "/Pump 1.CDT1", "{}");
        write(pump + "/Pump 1.jpg", "jpeg");
        writeJson(tab + "/a.HST9", Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"},
                                        {"Data", Json::array({Json::array({45123.5, "1,2"})})}});
        // A history without a reference key, and with non-ASCII text. It must come through a
        // fix-up unchanged and not gain the key.
        writeJson(tab + "/b.HST9", Json{{"Data", Json::array()}, {"Nome", "Motor ção"}});
        writeJson(tab + "/BKP/a 2023.HST9", Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"}});
        writeJson(pump + "/BOMBA/Tab1/c.HST9", Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"}});
        write(tab + "/s1.ZUNO8", signalFile("Plant\\Pump 1\\Pump 1.CFG9"));
        // Names a configuration that does not exist on disk. The fix-up should still correct the
        // folder part.
        write(tab + "/s2.ZUNO8", signalFile("Plant\\Pump 1\\Gone.CFG9"));
        write(tab + "/BKP/s3.ZUNO8", signalFile("Plant\\Pump 1"));
    }

    // Removes the whole tree when the fixture is destroyed; the paths below all lie inside it.
    QTemporaryDir tmp;
    QString base, pump, tab;
};

TEST_F(DataTree, FixupAfterFolderRenameRewritesEveryReferenceAndNothingElse)
{
    // Read before the rename, because the paths in tab no longer exist afterwards.
    const QByteArray untouched = bytes(tab + "/b.HST9");
    const QByteArray s1 = bytes(tab + "/s1.ZUNO8");
    const QString pump2 = base + "/Plant/Pump 2";
    // The folder is moved first and the fix-up runs on the new place: it corrects what files say,
    // after the fact.
    ASSERT_TRUE(QDir().rename(pump, pump2));
    QStringList progress;
    FolderWalks::FixupOptions o;
    // The base is given with a trailing slash here and without one in the other tests; the stored
    // references must come out the same.
    o.diretorioBase = base + "/";
    o.progress = [&](const QString &p) { progress << p; };
    const FolderWalks::FixupReport r = FolderWalks::fixReferences(pump2, o);

    const QString t2 = pump2 + "/MTR/Tab1";
    // Only the folder part changes. The configuration file was not renamed, so the reference still
    // ends in "Pump 1.CFG9" although the folder is now "Pump 2".
    const QString want = "Plant\\Pump 2\\Pump 1.CFG9";
    EXPECT_EQ(ref(pump2 + "/Pump 1.CFG9"), want);
    EXPECT_EQ(ref(t2 + "/a.HST9"), want);
    EXPECT_EQ(ref(pump2 + "/BOMBA/Tab1/c.HST9"), want);
    // Backups of the housekeeping name the machine's configuration too, not the channel folder.
    EXPECT_EQ(ref(t2 + "/BKP/a 2023.HST9"), want);
    // The rows of a history are kept.
    EXPECT_EQ(readJson(t2 + "/a.HST9")["Data"].size(), 1u);
    EXPECT_EQ(bytes(t2 + "/b.HST9"), untouched);

    // Signal files differ in the reference line only, also one naming a missing configuration
    // and one whose reference names the machine folder alone.
    QByteArray s1want = s1;
    // The search text spans folder and file name, so only the folder part is altered: "Pump 1\Pump
    // 1" becomes "Pump 2\Pump 1".
    s1want.replace("Pump 1\\Pump 1", "Pump 2\\Pump 1");
    EXPECT_EQ(bytes(t2 + "/s1.ZUNO8"), s1want);
    EXPECT_EQ(bytes(t2 + "/s2.ZUNO8"), signalFile("Plant\\Pump 2\\Gone.CFG9"));
    // The old reference was just "Plant\Pump 1". The file name is filled in from the old folder
    // name, which gives "Pump 1.CFG9" and not "Pump 2.CFG9".
    EXPECT_EQ(bytes(t2 + "/BKP/s3.ZUNO8"), signalFile("Plant\\Pump 2\\Pump 1.CFG9"));

    // Inspection file and register (with its photo) follow the folder's name.
    EXPECT_TRUE(QFileInfo::exists(pump2 + "/Pump 2.INSP1"));
    // The inspection file is moved, not copied: the old name must be gone.
    EXPECT_FALSE(QFileInfo::exists(pump2 + "/Pump 1.INSP1"));
    EXPECT_TRUE(QFileInfo::exists(pump2 + "/Pump 2.CDT1"));
    EXPECT_TRUE(QFileInfo::exists(pump2 + "/Pump 2.jpg"));
    EXPECT_EQ(r.configurations, 1);
    // Counts changed files only: a, its backup and c. The history without a reference is neither
    // counted nor skipped.
    EXPECT_EQ(r.histories, 3);
    EXPECT_EQ(r.signalFiles, 3);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_TRUE(progress.contains("Plant\\Pump 2\\Pump 1"));   // without ".CFG9"

    // A second run finds nothing to change and writes nothing.
    const QByteArray a = bytes(t2 + "/a.HST9");
    const FolderWalks::FixupReport again = FolderWalks::fixReferences(pump2, o);
    // Sums all four counters, so a single needless rewrite or rename would show.
    EXPECT_EQ(again.histories + again.signalFiles + again.configurations + again.renamed, 0);
    EXPECT_EQ(bytes(t2 + "/a.HST9"), a);
}

TEST_F(DataTree, FixupAfterRenamingAFolderAboveTheMachine)
{
    // The machine lies one level below the renamed folder, so the walk has to find it and keep the
    // "Pump 1" part of each reference.
    ASSERT_TRUE(QDir().rename(base + "/Plant", base + "/Site"));
    FolderWalks::FixupOptions o;
    o.diretorioBase = base;
    FolderWalks::fixReferences(base + "/Site", o);
    const QString m = base + "/Site/Pump 1";
    for (const QString &f : {m + "/Pump 1.CFG9", m + "/MTR/Tab1/a.HST9", m + "/MTR/Tab1/BKP/a 2023.HST9"})
        EXPECT_EQ(ref(f), "Site\\Pump 1\\Pump 1.CFG9") << f.toStdString();
    // The machine folder kept its name: so do its register and inspection file.
    EXPECT_TRUE(QFileInfo::exists(m + "/Pump 1.CDT1"));
    EXPECT_TRUE(QFileInfo::exists(m + "/Pump 1.INSP1"));
}

TEST_F(DataTree, FixupSkipsDamagedFilesAndKeepsThem)
{
    // Cut off in the middle of the JSON, so it cannot be parsed. The exact bytes must survive.
    write(tab + "/bad.HST9", "{\"NomeConfig\": ");
    // Valid JSON, yet still counted as skipped: a configuration must have the reference key, while
    // a history may lack it.
    write(pump + "/Other.CFG9", "{\"Canais\": []}");   // a configuration without the key
    FolderWalks::FixupOptions o;
    o.diretorioBase = base;
    const FolderWalks::FixupReport r = FolderWalks::fixReferences(pump, o);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(bytes(tab + "/bad.HST9"), "{\"NomeConfig\": ");
    // not ours to rewrite: not listed, only counted
    EXPECT_EQ(r.unreadable, 2);
    // Only files whose rewrite failed belong in this list; a file that could not be read is just a
    // number in the report.
    EXPECT_TRUE(r.unwritten.isEmpty());
    EXPECT_EQ(FolderWalks::fixupProblems(r, base), "2 arquivo(s) não puderam ser lidos e ficaram como estavam.");
}

// Many files rewritten side by side: each one counted once, a failed write leaves its file as it
// was, and a folder that could not be synced at the end is reported.
TEST_F(DataTree, FixupOfManyFilesCountsEachAndKeepsFailedOnes)
{
    // Fan has a configuration named after it, and the folder is then renamed to "Fan B". The
    // correct reference afterwards is "Plant\Fan B\Fan.CFG9".
    const QString fan = base + "/Plant/Fan", m = base + "/Plant/Fan B";
    writeJson(fan + "/Fan.CFG9", Json{{"NomeConfig", "Plant\\Fan\\Fan.CFG9"}, {"Canais", Json::array()}});
    // i % 3 and i % 4 together spread 60 files evenly over 12 folders, five in each. Files 7 and
    // 31 both land in CH1/Tab3, since 7 and 31 leave 1 when divided by 3 and 3 when divided by 4.
    for (int i = 0; i < 60; ++i)
        write(fan + QStringLiteral("/CH%1/Tab%2/s%3.ZUNO8").arg(i % 3).arg(i % 4).arg(i),
              signalFile("Plant\\Fan\\Fan.CFG9"));
    ASSERT_TRUE(QDir().rename(fan, m));
    // A non-zero return makes that step fail with this error number. The hook captures nothing, so
    // writes running side by side share no state through it.
    AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &target) {
        if (step == AtomicWrite::Step::Rename && (target.endsWith("/s7.ZUNO8") || target.endsWith("/s31.ZUNO8")))
            return 28;   // ENOSPC
        // Fails the folder sync only, after the files of that folder are in place. They still
        // count as written; just the sync error is reported.
        if (step == AtomicWrite::Step::FolderSync && target.endsWith("/CH2/Tab1"))
            return 5;    // EIO
        return 0;
    });
    FolderWalks::FixupOptions o;
    o.diretorioBase = base;
    const FolderWalks::FixupReport r = FolderWalks::fixReferences(m, o);
    // The hook is not tied to an object and would stay active for later tests, so it is cleared
    // before any check that could leave the test.
    AtomicWrite::setFaultHook({});
    EXPECT_EQ(r.configurations, 1);
    // 60 files less the two whose rename step failed. The files in the folder with the sync error
    // are included.
    EXPECT_EQ(r.signalFiles, 58);
    EXPECT_EQ(r.skipped, 2);
    EXPECT_TRUE(r.folderSyncError.contains("Tab1")) << r.folderSyncError.toStdString();
    // the files that still name the old folder are listed, with the reason, in one text
    QStringList unwritten = r.unwritten;
    // The order in which parallel writes finish is not fixed. Sorted as text, "s31" comes before
    // "s7".
    unwritten.sort();
    EXPECT_EQ(unwritten, (QStringList{m + "/CH1/Tab3/s31.ZUNO8", m + "/CH1/Tab3/s7.ZUNO8"}));
    EXPECT_EQ(r.unreadable, 0);
    const QString text = FolderWalks::fixupProblems(r, base);
    // The message shows paths relative to the base and with backslashes, and puts the failed
    // writes and the unsynced folder into the same text.
    for (const char *part : {"2 arquivo(s) ainda apontam", "disco cheio", "Plant\\Fan B\\CH1\\Tab3\\s7.ZUNO8",
                             "Plant\\Fan B\\CH1\\Tab3\\s31.ZUNO8", "Tab1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    for (int i = 0; i < 60; ++i) {
        const QString f = m + QStringLiteral("/CH%1/Tab%2/s%3.ZUNO8").arg(i % 3).arg(i % 4).arg(i);
        // A failed write must leave the complete old content, not a partial or empty file, so all
        // 60 files are compared in full.
        EXPECT_EQ(bytes(f), signalFile(i == 7 || i == 31 ? "Plant\\Fan\\Fan.CFG9" : "Plant\\Fan B\\Fan.CFG9"))
            << i;
    }
}

TEST(FolderWalksNames, ConfigNameOfAReference)
{
    // A last component ending in .CFG9, in either case, is taken as it is. Otherwise the reference
    // names a folder, and the extension is added to its last component: "Plant\Pump 1\" gives
    // "Pump 1.CFG9". Both kinds of slash separate components.
    const struct
    {
        const char *reference, *name;
    } cases[] = {
        {"Plant\\Pump 1\\Pump 1.CFG9", "Pump 1.CFG9"},
        {"Plant/Pump 1/Other.cfg9", "Other.cfg9"},
        {"Plant\\Pump 1", "Pump 1.CFG9"},
        {"Plant\\Pump 1\\", "Pump 1.CFG9"},
        {"Pump.CFG9", "Pump.CFG9"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FolderWalks::configName(c.reference), QString::fromUtf8(c.name)) << c.reference;
}

TEST_F(DataTree, FolderCopyTakesConfigurationsEmptiedHistoriesAndTheInspectionFile)
{
    // Proposes the name only. The folder itself comes into being with copyConfigurations().
    const QString target = FolderWalks::copyTarget(pump);
    EXPECT_EQ(target, base + "/Plant/Pump 1 (Cópia)");
    const FolderWalks::CopyReport r = FolderWalks::copyConfigurations(pump, target);
    EXPECT_EQ(r.skipped, 0);
    EXPECT_EQ(bytes(target + "/Pump 1.CFG9"), bytes(pump + "/Pump 1.CFG9"));   // reference unchanged
    const Json h = readJson(target + "/MTR/Tab1/a.HST9");
    // An existing reference is emptied rather than pointed at the copy, and the rows are dropped
    // with the structure kept. The next history shows that a missing key is not added.
    EXPECT_EQ(h["NomeConfig"], "");
    EXPECT_TRUE(h["Data"].is_array() && h["Data"].empty());
    EXPECT_FALSE(readJson(target + "/MTR/Tab1/b.HST9").contains("NomeConfig"));
    EXPECT_EQ(readJson(target + "/MTR/Tab1/b.HST9")["Nome"], "Motor ção");
    // The inspection file is renamed after the new folder during the copy, while the configuration
    // keeps its file name.
    EXPECT_TRUE(QFileInfo::exists(target + "/Pump 1 (Cópia).INSP1"));
    EXPECT_FALSE(QFileInfo::exists(target + "/Pump 1.INSP1"));
    // Measured signals, the register and its photo belong to the original machine. The last entry
    // makes sure the register was not copied under the new folder's name either.
    for (const char *absent : {"/MTR/Tab1/s1.ZUNO8", "/Pump 1.CDT1", "/Pump 1.jpg", "/Pump 1 (Cópia).CDT1"})
        EXPECT_FALSE(QFileInfo::exists(target + absent)) << absent;
    // The source is as it was.
    EXPECT_EQ(readJson(tab + "/a.HST9")["Data"].size(), 1u);
}

TEST_F(DataTree, ConfigurationRenameRenamesChannelFoldersAndTheFile)
{
    // The new name is trimmed and its extension normalised, so " Pump A.cfg9 " becomes "Pump
    // A.CFG9". Channel names are matched by position: MTR turns into MOTOR, BOMBA into BOMBA 2.
    const ConfigTools::RenameResult r = ConfigTools::renameConfiguration(
        base, pump + "/Pump 1.CFG9", " Pump A.cfg9 ", {"MOTOR", "BOMBA 2"});
    ASSERT_EQ(r.outcome, ConfigTools::Outcome::Done) << r.error.toStdString();
    EXPECT_EQ(r.newPath, pump + "/Pump A.CFG9");
    EXPECT_FALSE(QFileInfo::exists(pump + "/Pump 1.CFG9"));
    EXPECT_TRUE(QFileInfo::exists(pump + "/MOTOR/Tab1/a.HST9"));
    EXPECT_TRUE(QFileInfo::exists(pump + "/BOMBA 2/Tab1/c.HST9"));
    EXPECT_EQ(ConfigTools::channelNames(r.newPath), QStringList({"MOTOR", "BOMBA 2"}));
    // The renamed configuration already refers to itself correctly; only the files in the channel
    // folders wait for the fix-up.
    EXPECT_EQ(ref(r.newPath), "Plant\\Pump 1\\Pump A.CFG9");

    // The fix-up the window runs afterwards points every file at the renamed configuration.
    FolderWalks::FixupOptions o;
    o.diretorioBase = base;
    // Tells the fix-up which configuration got which name. A plain fix-up keeps the file name in a
    // reference, so without this the histories would go on naming "Pump 1.CFG9".
    o.renamedConfigs = r.renamedConfigs;
    for (const QString &f : r.fixupFolders)
        FolderWalks::fixReferences(f, o);
    EXPECT_EQ(ref(pump + "/MOTOR/Tab1/a.HST9"), "Plant\\Pump 1\\Pump A.CFG9");
    EXPECT_EQ(ref(pump + "/BOMBA 2/Tab1/c.HST9"), "Plant\\Pump 1\\Pump A.CFG9");
}

TEST_F(DataTree, ConfigurationRenameChecksBeforeChangingAnything)
{
    // Differs from the requested "taken" in case and extension, and must still be recognised as
    // the same target.
    write(pump + "/Taken.CFG9", "{}");
    const QByteArray before = bytes(pump + "/Pump 1.CFG9");
    const ConfigTools::RenameResult taken =
        ConfigTools::renameConfiguration(base, pump + "/Pump 1.CFG9", "taken", {"MOTOR", ""});
    EXPECT_EQ(taken.outcome, ConfigTools::Outcome::TargetExists);
    // The target is checked before the channels are touched: neither the configuration nor the MTR
    // folder may have changed after the refusal.
    EXPECT_EQ(bytes(pump + "/Pump 1.CFG9"), before);
    EXPECT_TRUE(QDir(pump + "/MTR").exists());

    EXPECT_EQ(ConfigTools::renameConfiguration(base, pump + "/Pump 1.CFG9", "  ", {}).outcome,
              ConfigTools::Outcome::Cancelled);

    // A channel whose folder cannot be renamed (the new name is taken) keeps its old name.
    QDir().mkpath(pump + "/BUSY");
    // The configuration keeps its own name, which is not treated as a taken target, so only the
    // channels are renamed.
    const ConfigTools::RenameResult r =
        ConfigTools::renameConfiguration(base, pump + "/Pump 1.CFG9", "Pump 1", {"BUSY", "B2"});
    ASSERT_EQ(r.outcome, ConfigTools::Outcome::Done);
    // One blocked channel does not stop the other. The stored list has to agree with the folders
    // on disk, hence MTR beside B2.
    EXPECT_EQ(ConfigTools::channelNames(r.newPath), QStringList({"MTR", "B2"}));
    EXPECT_EQ(r.keptChannels, QStringList({"MTR"}));
    EXPECT_TRUE(QDir(pump + "/MTR/Tab1").exists());
    // Only the folder that really moved needs a fix-up; MTR stayed where it was.
    EXPECT_EQ(r.fixupFolders, QStringList({pump + "/B2"}));
}

TEST_F(DataTree, ConfigurationCopy)
{
    const QString src = pump + "/Pump 1.CFG9";
    const QByteArray before = bytes(src);
    using O = ConfigTools::Outcome;
    // Keeping every channel name writes nothing; the source's own name is refused.
    EXPECT_EQ(ConfigTools::copyConfiguration(base, src, "Copy", {"MTR", "BOMBA"}, false).outcome, O::NothingToWrite);
    // The refusal has to come before the file is created, or an unwanted copy would be left
    // behind.
    EXPECT_FALSE(QFileInfo::exists(pump + "/Copy.CFG9"));
    // The comparison ignores case, and even the overwrite flag does not permit writing onto the
    // source.
    EXPECT_EQ(ConfigTools::copyConfiguration(base, src, "pump 1", {"X", "Y"}, true).outcome, O::SameAsSource);
    EXPECT_EQ(bytes(src), before);

    // One changed channel name is enough for the copy to be written, though MTR stays the same.
    const ConfigTools::CopyResult c = ConfigTools::copyConfiguration(base, src, "Copy", {"MTR", "B2"}, false);
    ASSERT_EQ(c.outcome, O::Done);
    EXPECT_EQ(ConfigTools::channelNames(c.newPath), QStringList({"MTR", "B2"}));
    // Unlike a folder copy, the copied configuration refers to itself, under its new name.
    EXPECT_EQ(ref(c.newPath), "Plant\\Pump 1\\Copy.CFG9");
    EXPECT_EQ(bytes(src), before);
    // A second copy onto it needs the overwrite.
    EXPECT_EQ(ConfigTools::copyConfiguration(base, src, "Copy", {"M3", "B3"}, false).outcome, O::TargetExists);
    EXPECT_EQ(ConfigTools::copyConfiguration(base, src, "Copy", {"M3", "B3"}, true).outcome, O::Done);
    // The overwrite replaces the channel names of the first copy instead of merging with them.
    EXPECT_EQ(ConfigTools::channelNames(c.newPath), QStringList({"M3", "B3"}));
}

TEST(DataFoldersTest, MachineFolderAndLegacyNames)
{
    QTemporaryDir tmp;
    const QString f = tmp.path() + "/Pump";
    QDir().mkpath(f);
    EXPECT_FALSE(DataFolders::isMachineFolder(f));
    // The extension counts in lower case too.
    write(f + "/x.cfg9", "{}");
    EXPECT_TRUE(DataFolders::isMachineFolder(f));
    // The file name comes from the last folder of the path, so a trailing slash must not yield an
    // empty name.
    EXPECT_EQ(DataFolders::registerPath(f + "/"), f + "/Pump.CDT1");
    EXPECT_EQ(DataFolders::inspectionPath(f), f + "/Pump.INSP1");

    const struct
    {
        bool legacyRegister, legacyInspection, targetRegister, targetInspection;
    } cases[] = {
        {true, false, false, false},   // register only
        {false, true, false, false},   // inspection only
        {true, true, false, false},    // both
        {true, true, true, true},      // the folder-named files exist: both stay
    };
    for (const auto &c : cases) {
        // Each case starts from an empty folder, otherwise files moved by the previous one would
        // pass for existing targets. write() creates the folder again.
        QDir(f).removeRecursively();
        write(f + "/x.CFG9", "{}");
        if (c.legacyRegister)
            write(f + "/Cadastro.CDT1", "legacy");
        if (c.legacyInspection)
            write(f + "/Inspec.INSP1", "legacy");
        if (c.targetRegister)
            write(f + "/Pump.CDT1", "new");
        if (c.targetInspection)
            write(f + "/Pump.INSP1", "new");
        const DataFolders::LegacyRename r = DataFolders::renameLegacy(f);
        // A legacy file moves only if it exists and the folder-named file does not. Register and
        // inspection file are decided separately.
        const bool regMoved = c.legacyRegister && !c.targetRegister;
        const bool inspMoved = c.legacyInspection && !c.targetInspection;
        EXPECT_EQ(r.registerRenamed, regMoved);
        EXPECT_EQ(r.inspectionRenamed, inspMoved);
        EXPECT_EQ(QFileInfo::exists(f + "/Cadastro.CDT1"), c.legacyRegister && !regMoved);
        EXPECT_EQ(QFileInfo::exists(f + "/Inspec.INSP1"), c.legacyInspection && !inspMoved);
        if (c.targetRegister) {
            // The contents differ on purpose: finding "new" proves that the legacy file did not
            // overwrite the existing one.
            EXPECT_EQ(bytes(f + "/Pump.CDT1"), "new");
        } else if (regMoved) {
            EXPECT_EQ(bytes(f + "/Pump.CDT1"), "legacy");
        }
    }
}

TEST(DataFoldersTest, DeleteToBackupOrTrash)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/base";
    const QString backup = tmp.path() + "/backup";
    write(base + "/Plant/Pump/x.CFG9", "one");
    // Redirects the trash into the temporary folder, so the test does not fill the real one of the
    // user running it.
    qputenv("XDG_DATA_HOME", (tmp.path() + "/xdg").toUtf8());
    using D = DataFolders::DeleteOutcome;

    // The base folder is recognised in spite of the trailing slash and refused before anything is
    // moved.
    EXPECT_EQ(DataFolders::deleteFolder(base, backup, base + "/"), D::BaseFolder);
    EXPECT_EQ(DataFolders::deleteFolder(base, backup, base + "/Plant/None"), D::Missing);

    // With a backup folder: the same relative place under it, twice (the second merges).
    EXPECT_EQ(DataFolders::deleteFolder(base, backup, base + "/Plant/Pump"), D::Deleted);
    EXPECT_EQ(bytes(backup + "/Plant/Pump/x.CFG9"), "one");
    // Recreates the folder with other content, so the next delete meets a backup that already
    // exists. The later version must win.
    write(base + "/Plant/Pump/x.CFG9", "two");
    EXPECT_EQ(DataFolders::deleteFolder(base, backup, base + "/Plant/Pump/"), D::Deleted);
    EXPECT_EQ(bytes(backup + "/Plant/Pump/x.CFG9"), "two");
    // Moving a folder onto an existing one could nest it as Pump/Pump; the merge must not.
    EXPECT_FALSE(QFileInfo::exists(backup + "/Plant/Pump/Pump"));

    // Without: the trash of the user's data folder.
    write(base + "/Plant/Fan/y.CFG9", "fan");
    EXPECT_EQ(DataFolders::deleteFolder(base, QString(), base + "/Plant/Fan"), D::Deleted);
    EXPECT_FALSE(QFileInfo::exists(base + "/Plant/Fan"));
    EXPECT_TRUE(QFileInfo::exists(tmp.path() + "/xdg/Trash/files/Fan/y.CFG9"));

    // A backup folder that cannot be made: the folder stays.
    write(tmp.path() + "/file", "x");
    write(base + "/Plant/Gear/z.CFG9", "gear");
    // The backup path is a plain file, so no folder can be made there. The delete must stop rather
    // than fall back to the trash or remove the data.
    EXPECT_EQ(DataFolders::deleteFolder(base, tmp.path() + "/file", base + "/Plant/Gear"), D::BackupFailed);
    EXPECT_EQ(bytes(base + "/Plant/Gear/z.CFG9"), "gear");
}

TEST(DataFoldersTest, SummaryFolderFollowsRenameAndDelete)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + "/base";
    const QString sum = tmp.path() + "/sum";
    qputenv("XDG_DATA_HOME", (tmp.path() + "/xdg").toUtf8());
    write(sum + "/Plant/Pump 1/Pump 1.CDT1", "reg");
    // The summary copy is found by its path relative to the base. The machine folders are not even
    // created here, so this works from the paths alone. The file inside keeps its old name.
    EXPECT_TRUE(DataFolders::followInSummary(base, sum, base + "/Plant/Pump 1", base + "/Plant/Pump 2"));
    EXPECT_EQ(bytes(sum + "/Plant/Pump 2/Pump 1.CDT1"), "reg");
    EXPECT_FALSE(QFileInfo::exists(sum + "/Plant/Pump 1"));
    // A taken target is left alone.
    write(sum + "/Plant/Pump 3/keep", "k");
    // The summary already has a "Pump 3". The call reports false and leaves both folders, so
    // neither set of copies is lost.
    EXPECT_FALSE(DataFolders::followInSummary(base, sum, base + "/Plant/Pump 2", base + "/Plant/Pump 3"));
    EXPECT_TRUE(QFileInfo::exists(sum + "/Plant/Pump 2/Pump 1.CDT1"));
    // A delete sends the copies to the trash; the base folder as summary is never touched.
    EXPECT_TRUE(DataFolders::followInSummary(base, sum, base + "/Plant/Pump 2", QString()));
    EXPECT_FALSE(QFileInfo::exists(sum + "/Plant/Pump 2"));
    write(base + "/Plant/P/P.CDT1", "r");
    // With the base itself as the summary, the supposed copy is the live machine folder. The call
    // must report success and do nothing, or it would put the data itself in the trash.
    EXPECT_TRUE(DataFolders::followInSummary(base, base, base + "/Plant/P", QString()));
    EXPECT_TRUE(QFileInfo::exists(base + "/Plant/P/P.CDT1"));
}

} // namespace
