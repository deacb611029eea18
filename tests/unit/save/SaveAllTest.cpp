// Save all and acquire-and-save over real tab engines in a temporary base folder: the signal
// file of every tab, one new history row per tab, the alarm-state file of the summary folder,
// the refusals, a failed tab that adds no history row and is saved on the next try, the busy
// flag, and acquisitions that were stopped or left tabs unread.

#include "tests/unit/save/SaveSupport.h"

#include "files/core/alarmstate/AlarmStateFile.h"
#include "signal/core/files/SignalFile.h"
#include "platform/core/io/AtomicWrite.h"

#include <gtest/gtest.h>

namespace {

using Status = SaveResult::Status;

// Two channels with an acceleration and a velocity tab each, all read at `when`.
void twoChannelsRead(SaveRig &rig, double when)
{
    // gtest's ASSERT macros return from the enclosing function, so this helper has to be void, and
    // a failed read ends the helper but not the test that called it.
    for (int nr : {1, 2}) {
        EngineSaveChannel &ch = rig.addChannel(nr, nr == 1 ? "Motor LA" : "Motor LO");
        for (int mode : {TabSetup::Acceleration, TabSetup::Velocity})
            ASSERT_TRUE(SaveRig::read(ch, SaveRig::addTab(ch, mode), when));
    }
}

// Both arguments are zero-based positions, not the channel number given to addChannel: channel 0
// is number 1, "Motor LA", and tab 1 is the velocity tab added second.
QString tabFolder(SaveRig &rig, int channel, int tab)
{
    return rig.host.chans[std::size_t(channel)]->tabs()[tab]->dataFolder();
}

} // namespace

TEST(SaveAll, WritesEverySignalFileOneHistoryRowPerTabAndTheAlarmStateFile)
{
    SaveRig rig;
    const double earlier = dayAt(2, 8, 0, 0);
    const double when = dayAt(3, 10, 15, 30);
    // The first round of readings is saved before the second is taken, so the save under test has
    // to append to existing histories and leave two rows in them rather than create them.
    twoChannelsRead(rig, earlier);
    rig.host.temperatura = 41.5f;
    ASSERT_TRUE(rig.save.actSalvarTodosExecute().ok());   // a first reading in every history
    for (auto &ch : rig.host.chans)
        for (SaveTab *tab : ch->tabs())
            ASSERT_TRUE(SaveRig::read(*ch, *static_cast<EngineSaveTab *>(tab), when));
    // Set back to true by hand, because the first save may already have cleared it. The check for
    // false below then shows what the second save did.
    rig.host.saveEnabled = true;

    const SaveResult r = rig.save.actSalvarTodosExecute();
    EXPECT_EQ(r.status, Status::Saved) << r.message.toStdString();
    EXPECT_TRUE(rig.prompter.calls.isEmpty());
    EXPECT_TRUE(rig.host.messages.isEmpty());
    EXPECT_FALSE(rig.host.saveEnabled);
    ASSERT_EQ(r.tabs.size(), 4u);

    for (int c = 0; c < 2; ++c) {
        for (int t = 0; t < 2; ++t) {
            SCOPED_TRACE(tabFolder(rig, c, t).toStdString());
            const QString folder = tabFolder(rig, c, t);
            EXPECT_TRUE(folder.startsWith(rig.dataRoot() + (c == 0 ? "Motor LA/" : "Motor LO/")));
            // Results come channel by channel in tab order, two tabs to a channel: c = 1, t = 0
            // gives index 2, the acceleration tab of "Motor LO".
            EXPECT_TRUE(r.tabs[std::size_t(2 * c + t)].saved());
            EXPECT_EQ(filesBelow(folder, "*.ZUNO8").size(), 2);
            // The file name is the reading's own date and time as yyMMdd_HHmmss: 3 March 2026 at
            // 10:15:30 gives 260303_101530. The earlier reading, 260302_080000, is the other of
            // the two files counted above.
            const SignalFile::ReadResult sf = SignalFile::read(folder + "260303_101530.ZUNO8");
            ASSERT_TRUE(sf.ok());
            EXPECT_NEAR(sf.reading.dataHora, when, 1e-9);   // 15 significant digits
            EXPECT_EQ(sf.reading.nomeConfig, "Plant\\Pump 1\\Pump 1.CFG9");
            EXPECT_EQ(sf.reading.samples.size(), 1024u);
            EXPECT_FLOAT_EQ(sf.reading.temperatura, 41.5f);
            EXPECT_EQ(sf.reading.sensi, "100");

            const History::ReadResult h = History::read(rig.host.chans[std::size_t(c)]->tabs()[t]->history().nomeHistorico());
            ASSERT_EQ(h.rows.size(), 2u);
            // The history file runs from oldest to newest, so the new row is at the back. The
            // alarm-state file checked below has the opposite order.
            EXPECT_NEAR(h.rows.back().data, when, 1e-9);
            // The two decimals and the point come from the NumberFormat settings made by SaveRig,
            // not from the Brazilian default locale it also installs, which would write a comma.
            EXPECT_EQ(h.rows.back().temperatura, "41.50");
            EXPECT_TRUE(rig.host.chans[std::size_t(c)]->tabs()[t]->engine().SalvouSinal);
        }
    }

    // The summary path mirrors the configuration's path below the base folder, with the extension
    // changed: Plant/Pump 1/Pump 1.CFG9 becomes Plant/Pump 1/Pump 1.json.
    ASSERT_EQ(r.alarmStatePath, rig.alarmFile());
    EXPECT_TRUE(r.alarmStateWritten);
    const JsonFile::ReadResult doc = JsonFile::read(rig.alarmFile());
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(JsonFile::str(doc.value, AlarmState::Key::NomeDaConfiguracao), "Plant\\Pump 1");
    EXPECT_EQ(JsonFile::str(doc.value, AlarmState::Key::NomeDoMonitor), QString::fromUtf8("Máquina Virtual"));
    // canais, and datas further down, are references into doc.value, so doc has to stay alive
    // while they are used.
    const Json &canais = doc.value[AlarmState::Key::Canais];
    ASSERT_EQ(canais.size(), 2u);
    EXPECT_EQ(JsonFile::str(canais[1], AlarmState::Key::NomeDoCanal), "Motor LO");
    ASSERT_EQ(canais[0][AlarmState::Key::Medidas].size(), 2u);
    const Json &datas = canais[0][AlarmState::Key::Medidas][1][AlarmState::Key::Data];
    ASSERT_EQ(datas.size(), 2u);   // the newest reading first
    EXPECT_DOUBLE_EQ(JsonFile::num(datas[0], AlarmState::Key::Data), when);

    // Nothing left to save: a second save writes nothing.
    EXPECT_EQ(rig.save.actSalvarTodosExecute().status, Status::NothingToSave);
    // Still two rows: the tabs were marked with SalvouSinal by the save above, so the repeated
    // call found no unsaved reading and appended no duplicate.
    EXPECT_EQ(historyRows(rig.host.chans[0]->tabs()[0]->history().nomeHistorico()), 2);
}

TEST(SaveAll, AFailedSignalFileAddsNoHistoryRowAndIsSavedOnTheNextTry)
{
    SaveRig rig;
    const double when = dayAt(4, 9, 0, 0);
    twoChannelsRead(rig, when);
    // A file where the second channel's folder should be: its tabs cannot be written.
    QDir().mkpath(rig.dataRoot());
    const QString blocker = rig.dataRoot() + "Motor LO";
    {
        // The inner scope closes the file before the save starts. Opening it for writing is enough
        // to create it, and no content is needed to occupy the folder's name.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    SaveResult r = rig.save.actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(r.message.isEmpty());
    ASSERT_EQ(r.tabs.size(), 4u);
    // The first channel's tabs are saved although the second channel fails: one tab's failure
    // neither stops the others nor undoes them, but it does make the status of the whole save
    // Failed.
    EXPECT_TRUE(r.tabs[0].saved());
    EXPECT_TRUE(r.tabs[1].saved());
    EXPECT_EQ(r.tabs[2].status, TabSaveResult::Status::SignalFailed);
    EXPECT_EQ(r.tabs[3].status, TabSaveResult::Status::SignalFailed);
    for (int t = 0; t < 2; ++t) {
        SaveTab &failed = *rig.host.chans[1]->tabs()[t];
        EXPECT_FALSE(QFileInfo::exists(failed.history().nomeHistorico()));
        EXPECT_EQ(failed.history().model()->rowCount(), 0);
        // This flag staying false is what lets the second save below pick these tabs up again,
        // while the two tabs already saved are left out.
        EXPECT_FALSE(failed.engine().SalvouSinal);
    }
    EXPECT_TRUE(rig.host.saveEnabled);   // the unsaved readings can be saved again
    EXPECT_TRUE(r.alarmStateWritten);    // the summary shows what was saved

    ASSERT_TRUE(QFile::remove(blocker));
    r = rig.save.actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    EXPECT_EQ(r.status, Status::Saved) << r.message.toStdString();
    ASSERT_EQ(r.tabs.size(), 2u);   // only the tabs that failed
    // nrCanal is the number passed to addChannel, not a position. The result list now starts with
    // the second channel, since the first had nothing left to save.
    EXPECT_EQ(r.tabs[0].nrCanal, 2);
    for (auto &ch : rig.host.chans)
        for (SaveTab *tab : ch->tabs())
            EXPECT_EQ(historyRows(tab->history().nomeHistorico()), 1);
    EXPECT_FALSE(rig.host.saveEnabled);
}

// The signal files of a save go in one batch: no fsync of their own, the file system synced
// once for all of them. A signal file the batch could not put in place (its rename refused) is
// reported naming it, its tab gets no history row and stays unsaved; the other tabs are saved.
TEST(SaveAll, TheSignalFilesGoInOneBatchAndOneItCouldNotPutInPlaceAddsNoRow)
{
    SaveRig rig;
    twoChannelsRead(rig, dayAt(5, 9, 0, 0));
    int ownSyncs = 0, fileSystemSyncs = 0;
    // The hook sees the steps of the atomic writes and returns an errno value to make a step fail,
    // or 0 to let it go on. Here it counts syncs and refuses with EROFS just the renames of signal
    // files whose path contains "Motor LO", so history and summary files are not disturbed.
    AtomicWrite::setFaultHook([&](AtomicWrite::Step step, int, const QString &target) {
        const bool signal = target.endsWith(QLatin1String(".ZUNO8"));
        if (step == AtomicWrite::Step::Sync && signal)
            ++ownSyncs;
        if (step == AtomicWrite::Step::FileSystemSync)
            ++fileSystemSyncs;
        return step == AtomicWrite::Step::Rename && signal && target.contains(QLatin1String("Motor LO")) ? EROFS : 0;
    });
    const SaveResult r = rig.save.actSalvarTodosExecute();
    // The hook holds references to the two local counters and is installed globally, so it is
    // removed before the first ASSERT. An early return with it still in place would leave later
    // writes calling into dead variables.
    AtomicWrite::setFaultHook({});
    EXPECT_EQ(ownSyncs, 0);
    // A lower bound rather than an exact count, so further file system syncs during the save do
    // not fail the test.
    EXPECT_GE(fileSystemSyncs, 1);
    EXPECT_EQ(r.status, Status::Failed);
    ASSERT_EQ(r.tabs.size(), 4u);
    for (std::size_t t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        // Turns the flat result index back into channel and tab: t = 3 gives channel position 1
        // and tab 1, the velocity tab of "Motor LO".
        SaveTab &tab = *rig.host.chans[t / 2]->tabs()[int(t % 2)];
        if (t < 2) {
            EXPECT_TRUE(r.tabs[t].saved());
            EXPECT_EQ(historyRows(tab.history().nomeHistorico()), 1);
            continue;
        }
        EXPECT_EQ(r.tabs[t].status, TabSaveResult::Status::SignalFailed);
        // The path is compared with native separators because that is how the message shows it to
        // the user. The next check requires the same text inside the message of the whole save, so
        // the user learns which file failed.
        EXPECT_TRUE(r.tabs[t].message.contains(QDir::toNativeSeparators(r.tabs[t].signalPath))) << r.tabs[t].message.toStdString();
        EXPECT_TRUE(r.message.contains(r.tabs[t].message)) << r.message.toStdString();
        // signalPath is filled in even for a failed tab: it tells where the file was meant to go,
        // not that one exists there.
        EXPECT_FALSE(QFileInfo::exists(r.tabs[t].signalPath));
        EXPECT_FALSE(QFileInfo::exists(tab.history().nomeHistorico()));
        EXPECT_FALSE(tab.engine().SalvouSinal);
    }
    EXPECT_TRUE(rig.host.saveEnabled);
    ASSERT_EQ(rig.host.messages.size(), 1);   // one report for the whole save
}

TEST(SaveAll, AnUnattendedSaveKeepsAnExistingSignalFileAndIsNotReportedSaved)
{
    SaveRig rig;
    const double when = dayAt(5, 7, 30, 0);
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    EngineSaveTab &tab = SaveRig::addTab(ch, TabSetup::Velocity);
    ASSERT_TRUE(SaveRig::read(ch, tab, when));
    QDir().mkpath(tab.dataFolder());
    // The name the reading taken on 5 March at 07:30:00 will get, so the save meets a file already
    // in its place.
    const QString existing = tab.dataFolder() + "260305_073000.ZUNO8";
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content differs from anything the save would write, so the byte comparison at the
        // end shows that the file was neither replaced nor appended to.
        f.write("[Geral]\r\nData=1\r\n");
    }
    const SaveResult r = rig.save.actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    // Keeping the old file raises no write error, yet it counts as a failure, because the new
    // reading is not on disk. For the same reason it gets no history row.
    EXPECT_EQ(r.status, Status::Failed);
    ASSERT_EQ(r.tabs.size(), 1u);
    EXPECT_EQ(r.tabs[0].status, TabSaveResult::Status::KeptExisting);
    QFile f(existing);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Geral]\r\nData=1\r\n"));
    EXPECT_EQ(historyRows(tab.history().nomeHistorico()), 0);
    EXPECT_TRUE(rig.prompter.calls.isEmpty());
}

TEST(SaveAll, RefusalsShowTheirMessageAndWriteNothing)
{
    struct Case
    {
        const char *name;
        // Changes the rig after its two channels exist but before they are read. Some cases index
        // chans[0] and chans[1], so it cannot run earlier.
        std::function<void(SaveRig &)> arrange;
        QString message;
        // How often the save-as dialog must have opened: once in the configuration cases, and not
        // at all when the temperature or the point names are the reason, since a dialog cannot
        // settle those.
        int saveAsCalls;
    };
    const QString configFirst = QString::fromUtf8("Salve a Configuração antes de salvar o Sinal");
    const std::vector<Case> cases = {
        {"no configuration open", [](SaveRig &r) { r.host.config.clear(); }, configFirst, 1},
        {"configuration file missing", [](SaveRig &r) { QFile::remove(r.host.config); }, configFirst, 1},
        {"changed configuration, save-as cancelled and file gone",
         [](SaveRig &r) {
             // The changed flag makes the save open the dialog, and the callback removes the file
             // while it is open. The refusal therefore depends on a check made after the dialog
             // returns. In the two cases above, onSaveAs is unset, which acts as a cancelled
             // dialog.
             r.host.mudou = true;
             r.host.onSaveAs = [&r] { QFile::remove(r.host.config); };
         },
         configFirst, 1},
        {"thermometer down without a temperature", [](SaveRig &r) { r.host.termo = true; },
         QStringLiteral("Falta Medida Temperatura"), 0},
        {"point names equal but for letter case",
         [](SaveRig &r) { r.host.chans[1]->Nome = QStringLiteral("motor la"); },
         QString::fromUtf8("Configuração Repetida! para o canal 2"), 0},
        {"point names naming one folder",
         [](SaveRig &r) {
             r.host.chans[0]->Nome = QStringLiteral("Motor/LA");
             r.host.chans[1]->Nome = QStringLiteral("Motor_LA");
         },
         QString::fromUtf8("Configuração Repetida! para o canal 2"), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SaveRig rig;
        for (int nr : {1, 2}) {
            EngineSaveChannel &ch = rig.addChannel(nr, nr == 1 ? "Motor LA" : "Motor LO");
            SaveRig::addTab(ch, TabSetup::Velocity);
        }
        c.arrange(rig);
        for (auto &ch : rig.host.chans)
            ASSERT_TRUE(SaveRig::read(*ch, *static_cast<EngineSaveTab *>(ch->tabs()[0]), dayAt(6, 12, 0, 0)));
        const SaveResult r = rig.save.actSalvarTodosExecute();
        EXPECT_EQ(r.status, Status::Refused);
        EXPECT_EQ(r.message, c.message);
        // Comparing the whole list also proves that the message was shown once, with the same text
        // as in the result.
        EXPECT_EQ(rig.host.messages, QStringList{c.message});
        EXPECT_EQ(rig.host.saveAsCalls, c.saveAsCalls);
        EXPECT_TRUE(filesBelow(rig.host.base, "*.ZUNO8").isEmpty());
        EXPECT_TRUE(filesBelow(rig.host.base, "*.HST9").isEmpty());
        EXPECT_TRUE(filesBelow(rig.host.summary, "*.json").isEmpty());
        EXPECT_TRUE(rig.host.saveEnabled);
    }
}

TEST(SaveAll, AnUnattendedRefusalIsReportedWithoutAMessageBox)
{
    SaveRig rig;
    EngineSaveChannel &ch = rig.addChannel(1, "Motor LA");
    SaveRig::addTab(ch, TabSetup::Velocity);
    rig.host.termo = true;
    ASSERT_TRUE(SaveRig::read(ch, *static_cast<EngineSaveTab *>(ch.tabs()[0]), dayAt(6, 12, 0, 0)));
    const SaveResult r = rig.save.actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    EXPECT_EQ(r.status, Status::Refused);
    EXPECT_EQ(r.message, QStringLiteral("Falta Medida Temperatura"));
    // The reason reaches an unattended caller through the result. The host's message list, which
    // stands for message boxes, has to stay empty because nobody is there to close one.
    EXPECT_TRUE(rig.host.messages.isEmpty());
    EXPECT_TRUE(filesBelow(rig.host.base, "*.ZUNO8").isEmpty());
}

TEST(SaveAll, TheSaveAsDialogThatSavesTheConfigurationLetsTheSaveGoOn)
{
    SaveRig rig;
    const QString saved = rig.host.base + "Plant/Pump 1/Nova.CFG9";
    rig.host.config.clear();
    // Plays the user saving under a new name. It has to create the file as well as set the path,
    // because a path without a file is refused like having no configuration.
    rig.host.onSaveAs = [&] {
        QFile f(saved);
        if (f.open(QIODevice::WriteOnly))
            f.write("{}\n");
        rig.host.config = saved;
    };
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    EngineSaveTab &tab = SaveRig::addTab(ch, TabSetup::Velocity);
    ASSERT_TRUE(SaveRig::read(ch, tab, dayAt(7, 8, 0, 0)));
    const SaveResult r = rig.save.actSalvarTodosExecute();
    EXPECT_EQ(r.status, Status::Saved);
    EXPECT_EQ(rig.host.saveAsCalls, 1);
    // The summary file is named after Nova, so its path is worked out from the configuration in
    // force after the dialog, not from the one at the start of the call.
    EXPECT_EQ(r.alarmStatePath, rig.host.summary + "Plant/Pump 1/Nova.json");
    EXPECT_TRUE(QFileInfo::exists(r.alarmStatePath));
}

TEST(SaveAll, WhileBusyNothingIsDone)
{
    SaveRig rig;
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    EngineSaveTab &tab = SaveRig::addTab(ch, TabSetup::Velocity);
    ASSERT_TRUE(SaveRig::read(ch, tab, dayAt(8, 8, 0, 0)));
    bool busy = true;   // a reading or the scheduler holds the shared flag
    // The save keeps a pointer to the flag, not a copy: the later change to busy takes effect
    // without another call. The variable must therefore outlive the saves made here.
    rig.save.setBusyFlag(&busy);
    int acquired = 0;
    EXPECT_EQ(rig.save.actSalvarTodosExecute().status, Status::Busy);
    // The flag is tested before the callback is run, so acquired stays 0. Testing it afterwards
    // would start a second acquisition during the one that holds the flag.
    EXPECT_EQ(rig.save.actMedirSalvarExecute([&] { ++acquired; return AcquireOutcome{true, false}; }).status,
              Status::Busy);
    EXPECT_EQ(acquired, 0);
    EXPECT_TRUE(filesBelow(rig.host.base, "*.ZUNO8").isEmpty());
    busy = false;
    EXPECT_EQ(rig.save.actSalvarTodosExecute().status, Status::Saved);
    EXPECT_FALSE(busy);   // released after the save
}

TEST(SaveAll, AcquireAndSaveSavesOnlyACompletedReading)
{
    struct Case
    {
        const char *name;
        // ran and stopped are handed back in AcquireOutcome, in that order. readSecondTab decides
        // whether the velocity tab gets its reading, which the save has to find out from the tabs
        // themselves.
        bool ran;
        bool stopped;
        bool readSecondTab;
        Status expected;
    };
    const std::vector<Case> cases = {
        {"completed", true, false, true, Status::Saved},
        {"stopped by the user", true, true, false, Status::Incomplete},
        {"stopped after every tab was read", true, true, true, Status::Incomplete},
        {"an active tab left unread", true, false, false, Status::Incomplete},
        {"the acquire action refused", false, false, false, Status::NotAcquired},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SaveRig rig;
        EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
        EngineSaveTab &a = SaveRig::addTab(ch, TabSetup::Acceleration);
        EngineSaveTab &v = SaveRig::addTab(ch, TabSetup::Velocity);
        const SaveResult r = rig.save.actMedirSalvarExecute([&] {
            // EXPECT rather than ASSERT, because a failed ASSERT executes a plain return, which
            // does not compile in a lambda that returns a value. The first tab is read in all
            // cases, even the refused one, so there is an unsaved reading that must not be
            // written.
            EXPECT_TRUE(SaveRig::read(ch, a, dayAt(9, 10, 0, 0)));
            if (c.readSecondTab) {
                EXPECT_TRUE(SaveRig::read(ch, v, dayAt(9, 10, 0, 0)));
            }
            return AcquireOutcome{c.ran, c.stopped};
        });
        EXPECT_EQ(r.status, c.expected);
        // One signal file and one history file per tab when saved, hence 2 of both kinds.
        // Otherwise 0: an incomplete acquisition does not save even the tabs that were read.
        const int files = c.expected == Status::Saved ? 2 : 0;
        EXPECT_EQ(filesBelow(rig.host.base, "*.ZUNO8").size(), files);
        EXPECT_EQ(filesBelow(rig.host.base, "*.HST9").size(), files);
        EXPECT_EQ(QFileInfo::exists(rig.alarmFile()), c.expected == Status::Saved);
    }
}

TEST(SaveAll, AnInactiveTabDoesNotKeepAReadingFromBeingComplete)
{
    SaveRig rig;
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    EngineSaveTab &a = SaveRig::addTab(ch, TabSetup::Acceleration);
    // addTab leaves the tab active, so its setup is copied, switched off and put back through
    // setSetup. The tab stays in the channel's list, unread.
    TabSetup off = SaveRig::addTab(ch, TabSetup::Velocity).tabSetup();
    off.active = false;
    static_cast<EngineSaveTab *>(ch.tabs()[1])->setSetup(off);
    const SaveResult r = rig.save.actMedirSalvarExecute([&] {
        EXPECT_TRUE(SaveRig::read(ch, a, dayAt(10, 10, 0, 0)));
        return AcquireOutcome{true, false};
    });
    EXPECT_EQ(r.status, Status::Saved);
    // The inactive tab is skipped rather than saved empty, so the single file is the acceleration
    // tab's.
    EXPECT_EQ(filesBelow(rig.host.base, "*.ZUNO8").size(), 1);
}

TEST(SaveAll, TheSignalFileKeepsTheSensitivityTheReadingWasTakenWith)
{
    const struct
    {
        const char *typedAfterReading;
        const char *stored;
    } cases[] = {
        {"100", "100"},
        {"100,0", "100,0"},   // the user's own text for the same value
        {"250", "100"},       // changed after the reading: the reading's value is stored
        {"", "100"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typedAfterReading);
        SaveRig rig;
        EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
        EngineSaveTab &tab = SaveRig::addTab(ch, TabSetup::Velocity);
        ASSERT_TRUE(SaveRig::read(ch, tab, dayAt(13, 8, 0, 0)));
        // Typed after the reading, which SaveRig::read takes with a sensitivity of 100. The
        // channel's text is stored if it still means that value, as "100,0" does; with "250" or an
        // empty field the file gets "100".
        ch.Sensi = QString::fromUtf8(c.typedAfterReading);
        const SaveResult r = rig.save.actSalvarTodosExecute();
        // ASSERT, because the next line indexes the first result, which a refused save might not
        // have.
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(SignalFile::read(r.tabs[0].signalPath).reading.sensi, QString::fromUtf8(c.stored));
    }
}

TEST(SaveAll, WithoutAnUnsavedReadingNothingIsAskedOrWritten)
{
    SaveRig rig;
    // With these two settings a save that had something to write would open the dialog or be
    // refused. Getting NothingToSave instead shows that the search for unsaved readings comes
    // before both checks.
    rig.host.config.clear();   // would otherwise open the save-as dialog
    rig.host.termo = true;     // and refuse for the temperature
    EngineSaveChannel &ch = rig.addChannel(1, "Bomba");
    // The tab is active but never read, so the save has a tab to look at and still finds no
    // reading in it.
    SaveRig::addTab(ch, TabSetup::Velocity);
    EXPECT_EQ(rig.save.actSalvarTodosExecute().status, SaveResult::Status::NothingToSave);
    EXPECT_EQ(rig.host.saveAsCalls, 0);
    EXPECT_TRUE(rig.host.messages.isEmpty());
    EXPECT_TRUE(filesBelow(rig.host.summary, "*.json").isEmpty());
}
