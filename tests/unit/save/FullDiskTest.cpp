// A full disk and a read-only data folder, for every file a reading writes (.HST9, .ZUNO8,
// .CFG9, the alarm-state file, Command.json, the settings file): an earlier file never gets
// shorter or different after a failed save, every failure is reported, and nothing is reported
// saved that was not. First with a write path made to fail at each step, then on a real small
// tmpfs (mounted when the test runs as root, as CI does; skipped with the reason otherwise),
// then save-all end to end on that disk, full and read-only.

#include "tests/unit/save/SaveSupport.h"
#include "tests/support/SmallDisk.h"

#include "channels/core/config/ConfigFile.h"
#include "common/iface/SettingsValues.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "platform/core/io/AtomicWrite.h"
#include "shell/core/command/ExternalCommand.h"
#include "shell/core/settings/SettingsFile.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryOps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Step = AtomicWrite::Step;

// Equal n gives equal rows, and neighbouring rows differ in every field but the temperature. For n
// = 3 the time is 46000 + 3/24, rpm is 1783 and the second band is 0.5 + 1 + 0.03 = "1.53".
History::Row historyRow(int n)
{
    History::Row r;
    r.data = 46000.0 + n / 24.0;
    r.rpm = QString::number(1780 + n % 7);
    r.temperatura = QStringLiteral("41.50");
    for (std::size_t b = 0; b < r.bandas.size(); ++b)
        r.bandas[b] = QString::number(0.5 + double(b) + n * 0.01, 'f', 2);
    return r;
}

// One writer of the program for one kind of file; version v makes content different from v - 1
// and larger, so that later versions need more room.
struct Format
{
    // Also the key under which the real-disk test remembers the version last saved.
    const char *name;
    // Must give the same path that write saves to, because the tests compare the bytes found there
    // before and after a save.
    QString (*file)(const QString &folder);
    // Returns false on failure and then puts a text into error; the tests expect that text to
    // contain the file's name.
    bool (*write)(const QString &folder, int v, QString *error);
};

// The order matters: the end of the real-disk test picks entries by index to choose the matching
// reader.
const Format kFormats[] = {
    {".HST9", [](const QString &f) { return f + "/V 2kHz 8k.HST9"; },
     [](const QString &f, int v, QString *error) {
         const QString path = f + "/V 2kHz 8k.HST9";
         // The first row creates the file (a table save writes only an existing history).
         History::WriteResult w = QFileInfo::exists(path) ? History::WriteResult{true, false, {}, {}}
                                                          : History::appendRow(path, historyRow(0));
         // The table grows by 20 rows per version: 20 for v = 1, 40 for v = 2.
         std::vector<History::Row> rows;
         for (int n = 0; n < 20 * v; ++n)
             rows.push_back(historyRow(n));
         // A failed first append skips the table save, so w still holds the error of the append.
         if (w.ok)
             w = History::saveRows(path, rows, History::Bands{}, QStringLiteral("Plant\\Pump 1\\Pump 1.CFG9"));
         if (!w.ok && error)
             *error = w.error;
         return w.ok;
     }},
    {".ZUNO8", [](const QString &f) { return f + "/260303_101530.ZUNO8"; },
     [](const QString &f, int v, QString *error) {
         SignalFile::Reading r;
         r.nomeConfig = QStringLiteral("Plant\\Pump 1\\Pump 1.CFG9");
         r.nome = QStringLiteral("260303_101530.ZUNO8");
         r.dataHora = 46084.4274;
         r.sensi = QStringLiteral("100");
         r.norma = 2;
         // v sets both the length and the frequency, so a new version differs from the second
         // sample on, not just in its added tail: sample 1 is 3 sin(0.1) for v = 1 and 3 sin(0.2)
         // for v = 2.
         for (int i = 0; i < 1024 * v; ++i)
             r.samples.push_back(float(3.0 * std::sin(i * 0.1 * v)));
         r.pico = 3.0f;
         r.rms = 2.1f;
         return SignalFile::write(f + "/260303_101530.ZUNO8", r, error);
     }},
    {".CFG9", [](const QString &f) { return f + "/Pump 1.CFG9"; },
     [](const QString &f, int v, QString *error) {
         ConfigDocument doc;
         doc.versao = QStringLiteral("1.0.%1").arg(v);
         doc.nomeConfig = QStringLiteral("Plant\\Pump 1\\Pump 1.CFG9");
         // Each channel adds a name of 200 equal letters; v = 2 gives four channels, named with a,
         // b, c and d.
         for (int c = 0; c < 2 * v; ++c)
             doc.canais.push_back(Json{{"Nome", std::string(200, char('a' + c % 26))}});
         return JsonFile::save(f + "/Pump 1.CFG9", ConfigFile::toJson(doc), error);
     }},
    {"alarm-state", [](const QString &f) { return f + "/Pump 1.json"; },
     [](const QString &f, int v, QString *error) {
         AlarmState::Input in;
         in.configurationName = QStringLiteral("Plant\\Pump 1");
         // Two more channels per version, each with one read tab and two rows, so the state grows
         // while every channel keeps the same shape.
         for (int c = 1; c <= 2 * v; ++c) {
             AlarmState::ChannelInput ch;
             ch.nrCanal = c;
             ch.nomeCanal = QStringLiteral("Motor LA %1").arg(c);
             AlarmState::TabInput t;
             t.norma = QStringLiteral("V 2kHz 8k");
             t.sinalLido = true;
             t.newestRows = {historyRow(c), historyRow(c + 1)};
             ch.tabs.push_back(t);
             in.channels.push_back(ch);
         }
         return AlarmState::write(f + "/Pump 1.json", in, error);
     }},
    {"Command.json", [](const QString &f) { return f + "/Command.json"; },
     [](const QString &f, int v, QString *error) {
         // The configuration path only supplies length, 40 more letters per version; no such file
         // is created here.
         return ExternalCommand::create(f, f + "/Plant/" + QString(40 * v, u'p') + ".CFG9", error);
     }},
    {"settings", [](const QString &f) { return f + "/ZUNO 2017.ini"; },
     [](const QString &f, int v, QString *error) {
         SettingsValues values;
         // The folder name grows by 60 letters per version, which is the only setting changed from
         // its default.
         values.diretorioBase = QStringLiteral("/dados/") + QString(60 * v, u'd') + u'/';
         return SettingsFile::save(f + "/ZUNO 2017.ini", values, error);
     }},
};

// An absent file gives a marker text instead of an empty array, so a file that vanished is not
// mistaken for one that was emptied.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Finds what an interrupted save left behind: a failed write must remove its temporary file as
// well as keep the old target.
QStringList temporaries(const QString &folder)
{
    QStringList out;
    for (const QString &p : snapshot(folder).keys())
        if (p.endsWith(QLatin1String(".tmp")))
            out << p;
    return out;
}

// The cast requires every tab of the host to be an EngineSaveTab. A failed assertion leaves only
// this helper, and the calling test goes on.
void readAllTabs(TestSaveHost &host, double when)
{
    for (auto &ch : host.chans)
        for (SaveTab *tab : ch->tabs())
            ASSERT_TRUE(SaveRig::read(*ch, *static_cast<EngineSaveTab *>(tab), when));
}

// Two channels with an acceleration and a velocity tab each.
void addTwoChannels(SaveRig &rig)
{
    for (int nr : {1, 2}) {
        EngineSaveChannel &ch = rig.addChannel(nr, nr == 1 ? "Motor LA" : "Motor LO");
        for (int mode : {TabSetup::Acceleration, TabSetup::Velocity})
            SaveRig::addTab(ch, mode);
    }
}

// The base and summary folders of the rig moved onto the small disk.
void moveOnto(SaveRig &rig, const SmallDisk &disk)
{
    // Both folders keep a trailing slash because the paths below are made by plain joining.
    rig.host.base = disk.path("base") + '/';
    rig.host.summary = disk.path("resumo") + '/';
    QDir().mkpath(rig.host.base + "Plant/Pump 1");
    QDir().mkpath(rig.host.summary);
    // The configuration gets a small real file on the disk, so the snapshots also show whether a
    // save touches it.
    rig.host.config = rig.host.base + "Plant/Pump 1/Pump 1.CFG9";
    QFile f(rig.host.config);
    if (f.open(QIODevice::WriteOnly))
        f.write("{}\n");
}

// Goes channel by channel. The tests match entry i of this list with entry i of SaveResult::tabs,
// so both must keep the same order.
std::vector<SaveTab *> allTabs(TestSaveHost &host)
{
    std::vector<SaveTab *> out;
    for (auto &ch : host.chans)
        for (SaveTab *tab : ch->tabs())
            out.push_back(tab);
    return out;
}

} // namespace

// For each step the test fails operation 0, then 1, and so on until the hook is no longer hit. A
// writer with three Write operations thus fails at 0, 1 and 2 and succeeds at 3, so the test needs
// no knowledge of how many operations a format uses.
TEST(FullDisk, EveryWriterKeepsItsOldFileWhenAnyStepFails)
{
    const Step steps[] = {Step::Open, Step::Write, Step::Sync, Step::Close, Step::Rename};
    for (const Format &fmt : kFormats) {
        SCOPED_TRACE(fmt.name);
        QTemporaryDir tmp;
        const QString folder = tmp.path();
        const QString file = fmt.file(folder);
        const QString name = QFileInfo(file).fileName();
        // The version now on disk. It rises once per step, when the save finally goes through, so
        // it ends at 6 after the five steps.
        int v = 1;
        QString error;
        ASSERT_TRUE(fmt.write(folder, v, &error)) << error.toStdString();
        for (const Step step : steps) {
            for (int index = 0;; ++index) {
                SCOPED_TRACE(testing::Message() << "step " << int(step) << " #" << index);
                int hits = 0;
                // The hook returns 0 to let an operation proceed or an errno value to make it
                // fail. Matching the target's name keeps faults away from any other file the
                // writer might touch.
                AtomicWrite::setFaultHook([&](Step s, int i, const QString &target) {
                    if (s != step || i != index || QFileInfo(target).fileName() != name)
                        return 0;
                    ++hits;
                    return ENOSPC;
                });
                // Taken anew in each pass, because the successful pass at the end of a step
                // replaces the content.
                const QByteArray before = bytesOf(file);
                error.clear();
                // After a failure the same version is tried again, since the file still holds
                // version v.
                const bool ok = fmt.write(folder, v + 1, &error);
                // Removed before the checks and before this pass ends, as the hook holds
                // references to hits, step and index.
                AtomicWrite::setFaultHook({});
                if (hits == 0) {   // past the last write of this step: the save went through
                    EXPECT_TRUE(ok) << error.toStdString();
                    // Changed bytes prove that the hook was missed because the save had finished,
                    // not because nothing was written.
                    EXPECT_NE(bytesOf(file), before);
                    ++v;
                    break;
                }
                EXPECT_FALSE(ok);
                EXPECT_TRUE(error.contains(name)) << error.toStdString();
                // The reason must be the injected one, so a failure with another cause does not
                // pass unnoticed.
                EXPECT_TRUE(error.contains(AtomicWrite::reasonText(ENOSPC))) << error.toStdString();
                EXPECT_EQ(bytesOf(file), before);
                EXPECT_TRUE(temporaries(folder).isEmpty());
            }
        }
    }
}

TEST(FullDisk, OnARealFullFileSystemNoWriterShortensOrChangesItsFile)
{
    QTemporaryDir tmp;
    // Declared after tmp, so it is destroyed before the temporary folder that contains its mount
    // point.
    SmallDisk disk(tmp.filePath("disk"), 256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    // All formats share this one folder, so a file that grows in a round takes room from the
    // writers after it.
    const QString folder = disk.path();
    // Kept per format, because with little room some writers succeed and move on while others stay
    // at their old version.
    std::map<std::string, int> version;
    for (const Format &fmt : kFormats) {
        QString error;
        ASSERT_TRUE(fmt.write(folder, 1, &error)) << fmt.name << ": " << error.toStdString();
        version[fmt.name] = 1;
    }
    // No room at all, then a little room: less than most new versions need, so that writes stop
    // in the middle of a file as they do on a real disk.
    for (const qint64 slack : {qint64(0), qint64(4096), qint64(12288), qint64(40960)}) {
        SCOPED_TRACE(testing::Message() << "free " << slack);
        // Filled anew for each round and released at its end, so every round starts from the
        // intended amount of free space.
        disk.fill(slack);
        int failures = 0;
        for (const Format &fmt : kFormats) {
            SCOPED_TRACE(fmt.name);
            const QString file = fmt.file(folder);
            const QByteArray before = bytesOf(file);
            QString error;
            const int v = version[fmt.name] + 1;
            // With some room left either outcome is accepted, and each has its own checks: a
            // success must change the file, a failure must leave it byte for byte as it was.
            if (fmt.write(folder, v, &error)) {
                version[fmt.name] = v;
                EXPECT_NE(bytesOf(file), before);
                EXPECT_TRUE(error.isEmpty());
            } else {
                ++failures;
                EXPECT_EQ(bytesOf(file), before);   // not shorter, not different
                EXPECT_TRUE(error.contains(QFileInfo(file).fileName())) << error.toStdString();
            }
            EXPECT_TRUE(temporaries(folder).isEmpty());
        }
        if (slack == 0) {
            // Only the round without free space has a fixed outcome: all six writers must fail.
            EXPECT_EQ(failures, int(std::size(kFormats)));   // nothing fits on a full disk
        }
        disk.freeAll();
    }
    // What was kept still reads.
    EXPECT_TRUE(History::read(kFormats[0].file(folder)).rows.size() > 0);
    // The indexes follow kFormats: 1 is the signal, 2 the configuration, 3 the alarm state and 4
    // the command file. The settings file at 5 is not parsed here.
    EXPECT_TRUE(SignalFile::read(kFormats[1].file(folder)).ok());
    EXPECT_TRUE(JsonFile::read(kFormats[2].file(folder)).ok());
    EXPECT_TRUE(JsonFile::read(kFormats[3].file(folder)).ok());
    EXPECT_TRUE(JsonFile::read(kFormats[4].file(folder)).ok());
}

// Each round reads new data, saves on a nearly full disk, checks every tab by its own result, then
// frees the disk and saves again. The checks follow what the save reports, so a round with some
// tabs saved and others not is valid.
TEST(FullDisk, SaveAllOnAFullDiskReportsEachFileAndLeavesTheTabsUnsaved)
{
    SaveRig rig;
    SmallDisk disk(rig.dir.filePath("disk"), 256);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    moveOnto(rig, disk);
    addTwoChannels(rig);
    readAllTabs(rig.host, dayAt(2, 8, 0, 0));
    // This save with enough room gives the later rounds earlier histories and an alarm-state file
    // to protect.
    ASSERT_TRUE(rig.save.actSalvarTodosExecute().ok());
    const std::vector<SaveTab *> tabs = allTabs(rig.host);

    int round = 0;
    for (const qint64 slack : {qint64(0), qint64(4096), qint64(8192), qint64(16384)}) {
        SCOPED_TRACE(testing::Message() << "free " << slack);
        ++round;
        // Every round has its own reading time, from day 4 to day 7, so no round repeats the data
        // of an earlier one.
        readAllTabs(rig.host, dayAt(3 + round, 9, 0, 0));
        std::vector<std::vector<History::Row>> rowsBefore;
        for (SaveTab *tab : tabs)
            rowsBefore.push_back(History::read(tab->history().nomeHistorico()).rows);
        const QMap<QString, QByteArray> before = snapshot(disk.path());
        // Cleared so that the later count of one message covers this round alone.
        rig.host.messages.clear();
        // Set by hand, so that a cleared value at the end can only come from this save.
        rig.host.saveEnabled = true;
        disk.fill(slack);

        const SaveResult r = rig.save.actSalvarTodosExecute();
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(r.tabs.size(), tabs.size());
        const QMap<QString, QByteArray> after = snapshot(disk.path());
        bool anyUnsaved = false;
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            SCOPED_TRACE(r.tabs[i].signalPath.toStdString());
            const QString hst = tabs[i]->history().nomeHistorico();
            const std::vector<History::Row> rows = History::read(hst).rows;
            if (r.tabs[i].saved()) {
                EXPECT_TRUE(tabs[i]->engine().SalvouSinal);
                EXPECT_TRUE(SignalFile::read(r.tabs[i].signalPath).ok());
                // A saved tab adds exactly one row, and the next check shows that the older rows
                // still stand unchanged before it.
                ASSERT_EQ(rows.size(), rowsBefore[i].size() + 1);
                EXPECT_TRUE(std::equal(rowsBefore[i].begin(), rowsBefore[i].end(), rows.begin()));
            } else {
                anyUnsaved = true;
                EXPECT_FALSE(tabs[i]->engine().SalvouSinal);
                // Holds for every unsaved tab, whatever stopped it: no signal file may remain
                // without its history row.
                EXPECT_FALSE(QFileInfo::exists(r.tabs[i].signalPath));
                EXPECT_EQ(after.value(hst), before.value(hst));   // every earlier row kept
                EXPECT_FALSE(r.tabs[i].message.isEmpty());
                // The overall message must include the text of each failed tab, since it is the
                // only one shown.
                EXPECT_TRUE(r.message.contains(r.tabs[i].message)) << r.message.toStdString();
            }
        }
        // Nothing else changed; the only new files are the signal files of saved tabs.
        for (auto it = before.begin(); it != before.end(); ++it) {
            // These two kinds may change in a save and are compared by their own checks.
            if (it.key().endsWith(".HST9") || it.key() == rig.alarmFile())
                continue;
            // A missing key gives an empty array, so a deleted file that had content fails here
            // too.
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
        for (auto it = after.begin(); it != after.end(); ++it) {
            if (before.contains(it.key()))
                continue;
            EXPECT_TRUE(it.key().endsWith(".ZUNO8")) << it.key().toStdString();
        }
        // A file reported as written must parse; one reported as not written must still have its
        // earlier bytes.
        if (r.alarmStateWritten)
            EXPECT_TRUE(JsonFile::read(rig.alarmFile()).ok());
        else
            EXPECT_EQ(after.value(rig.alarmFile()), before.value(rig.alarmFile()));

        if (slack == 0) {
            // Without any free space at least one tab and the alarm-state file must fail; the
            // other rounds may end either way.
            EXPECT_TRUE(anyUnsaved);
            EXPECT_FALSE(r.alarmStateWritten);
        }
        // Success needs both parts: with all four tabs saved but the alarm-state file failed, the
        // result is still not ok.
        EXPECT_EQ(r.ok(), !anyUnsaved && r.alarmStateWritten);
        if (!r.ok()) {
            ASSERT_EQ(rig.host.messages.size(), 1) << "one message for the whole save";
            EXPECT_EQ(rig.host.messages.front(), r.message);
            EXPECT_TRUE(r.message.contains(AtomicWrite::reasonText(ENOSPC))) << r.message.toStdString();
            if (!r.alarmStateWritten) {
                // The report shows paths with the platform's separators, so the expected path is
                // converted before the search.
                EXPECT_TRUE(r.message.contains(QDir::toNativeSeparators(rig.alarmFile()))) << r.message.toStdString();
            }
        } else {
            EXPECT_TRUE(rig.host.messages.isEmpty());
        }
        // "Salvar Todos" stays for the unsaved tabs and an alarm-state file not written.
        EXPECT_EQ(rig.host.saveEnabled, anyUnsaved || !r.alarmStateWritten);
        // The save must not ask the user anything, even when files fail.
        EXPECT_TRUE(rig.prompter.calls.isEmpty());

        // With room again the same save finishes what was left.
        disk.freeAll();
        // After a complete save there is nothing left to repeat. Otherwise the second call must
        // finish with Saved, even if only the alarm-state file was missing.
        if (!r.ok()) {
            const SaveResult again = rig.save.actSalvarTodosExecute();
            EXPECT_EQ(again.status, SaveResult::Status::Saved) << again.message.toStdString();
        }
        // Each history ends one row longer, whether its tab was saved in the first or the second
        // call; a second new row would mean that a saved tab was written again.
        for (std::size_t i = 0; i < tabs.size(); ++i)
            EXPECT_EQ(History::read(tabs[i]->history().nomeHistorico()).rows.size(), rowsBefore[i].size() + 1);
    }
}

TEST(FullDisk, AReadOnlyDataFolderGivesOneMessageListingEveryFile)
{
    SaveRig rig;
    SmallDisk disk(rig.dir.filePath("disk"), 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    moveOnto(rig, disk);
    addTwoChannels(rig);
    readAllTabs(rig.host, dayAt(2, 8, 0, 0));
    ASSERT_TRUE(rig.save.actSalvarTodosExecute().ok());
    // This second reading leaves every tab with unsaved data while the files of the first save are
    // already on the disk.
    readAllTabs(rig.host, dayAt(3, 8, 0, 0));
    const QMap<QString, QByteArray> before = snapshot(disk.path());
    // Switched only after the setup and the snapshot, so what follows tests the save alone.
    ASSERT_TRUE(disk.setReadOnly(true));

    rig.host.messages.clear();
    SaveResult r = rig.save.actSalvarTodosExecute();
    EXPECT_EQ(r.status, SaveResult::Status::Failed);
    ASSERT_EQ(rig.host.messages.size(), 1);
    const QString report = rig.host.messages.front();
    for (const TabSaveResult &t : r.tabs) {
        // Every tab is expected to stop at its signal file, so each path in the report is a signal
        // path and no history is named.
        EXPECT_EQ(t.status, TabSaveResult::Status::SignalFailed);
        EXPECT_TRUE(report.contains(QDir::toNativeSeparators(t.signalPath))) << report.toStdString();
    }
    EXPECT_TRUE(report.contains(QDir::toNativeSeparators(rig.alarmFile()))) << report.toStdString();
    EXPECT_TRUE(report.contains(AtomicWrite::reasonText(EROFS))) << report.toStdString();
    EXPECT_TRUE(rig.prompter.calls.isEmpty());   // no box of its own from any tab
    EXPECT_TRUE(rig.host.saveEnabled);
    for (SaveTab *tab : allTabs(rig.host))
        EXPECT_FALSE(tab->engine().SalvouSinal);
    // Byte equality of the whole folder also rules out new files and leftover temporaries.
    EXPECT_EQ(snapshot(disk.path()), before);

    // Unattended (hot key, command file): the same single report, to the status bar and log.
    r = rig.save.actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    EXPECT_EQ(r.status, SaveResult::Status::Failed);
    // Still the one message of the attended save above, as the list was not cleared: the
    // unattended save adds nothing to it and reports through host.unattended instead.
    EXPECT_EQ(rig.host.messages.size(), 1);
    ASSERT_EQ(rig.host.unattended.size(), 1);
    EXPECT_EQ(rig.host.unattended.front(), r.message);
    EXPECT_EQ(snapshot(disk.path()), before);

    // The tabs kept their readings through two failed saves, so the next save succeeds without
    // reading again.
    ASSERT_TRUE(disk.setReadOnly(false));
    r = rig.save.actSalvarTodosExecute();
    EXPECT_EQ(r.status, SaveResult::Status::Saved) << r.message.toStdString();
}

// Every tab saved, only the alarm-state file failed: reported, "Salvar Todos" stays, and the next
// F2 writes that file alone.
TEST(FullDisk, AnAlarmStateFileThatFailedIsWrittenByTheNextSave)
{
    // No small disk is needed here, so this test also runs where mounting is not possible.
    SaveRig rig;
    addTwoChannels(rig);
    readAllTabs(rig.host, dayAt(2, 8, 0, 0));
    // Fails the Rename step of this one file; every other target gets 0 and is saved normally.
    AtomicWrite::setFaultHook([](Step step, int, const QString &target) {
        return step == Step::Rename && target.endsWith(QLatin1String("Pump 1.json")) ? ENOSPC : 0;
    });
    SaveResult r = rig.save.actSalvarTodosExecute();
    // Removed before the second save, which must be able to write the file.
    AtomicWrite::setFaultHook({});
    EXPECT_EQ(r.status, SaveResult::Status::Failed);
    for (const TabSaveResult &t : r.tabs)
        EXPECT_TRUE(t.saved());
    EXPECT_FALSE(r.alarmStateWritten);
    // This was the first save, so there is no earlier alarm-state file and the failed one must not
    // appear at all.
    EXPECT_FALSE(QFileInfo::exists(rig.alarmFile()));
    ASSERT_EQ(rig.host.messages.size(), 1);
    EXPECT_TRUE(rig.host.messages.front().contains(QDir::toNativeSeparators(rig.alarmFile())));
    EXPECT_TRUE(rig.host.saveEnabled);

    r = rig.save.actSalvarTodosExecute();
    EXPECT_EQ(r.status, SaveResult::Status::Saved);
    EXPECT_TRUE(JsonFile::read(rig.alarmFile()).ok());
    EXPECT_FALSE(rig.host.saveEnabled);
    // The count stays at one because the successful second save shows no message.
    EXPECT_EQ(rig.host.messages.size(), 1);
    // One row per history proves that the second save left the tabs alone, although it ran through
    // the same call.
    for (SaveTab *tab : allTabs(rig.host))
        EXPECT_EQ(historyRows(tab->history().nomeHistorico()), 1);   // no tab written twice
    // A third call finds neither an unsaved tab nor a pending alarm-state file, so the failure is
    // not remembered after it has been made good.
    EXPECT_EQ(rig.save.actSalvarTodosExecute().status, SaveResult::Status::NothingToSave);
}
