// Acquire-and-save against the collector emulator over TCP on 127.0.0.1: a whole reading of
// two channel windows with two tabs each written into a temporary base folder (signal files,
// history rows, the alarm-state file); a reading stopped during a block saves nothing; while
// the reading runs, the hot key and the save action are refused by the shared busy flag.
#include "tests/peers/acquisition/AcquisitionSupport.h"
#define ZUNO_PRINTTO_QSTRING
#include "tests/unit/save/SaveSupport.h"

#include "shell/core/acquisition/AcquisitionControl.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The main window's acquisition part over the rig's channel windows.
struct AcquireMain : AcquisitionMain
{
    explicit AcquireMain(SaveRig &rig) : rig(rig) {}
    SaveRig &rig;
    QStringList messages;
    QList<AcquisitionChannel *> channels() override
    {
        // The list borrows raw pointers, while rig.host.chans keeps ownership, so they stay valid
        // only as long as those channel windows exist.
        QList<AcquisitionChannel *> out;
        for (auto &c : rig.host.chans)
            out << c.get();
        return out;
    }
    QString selectedFolder() const override { return rig.dataRoot(); }
    QString diretorioBase() const override { return rig.host.base; }
    void setSaveEnabled(bool e) override { rig.host.saveEnabled = e; }
    void message(const QString &text) override { messages << text; }
};

// Member order matters here: main is built on s, control on main and link.c, and save is a
// reference into s, so each must follow what it uses. Destruction runs the other way round, so
// control goes before the link and the windows it works on.
struct Rig
{
    explicit Rig(QStringList emulatorArgs) : emu(emulatorArgs << "--tcp" << "0")
    {
        control.setTimeScale(0.1);
        // Acquisition and saving share one busy flag, owned by control. This is what lets a save
        // trigger find out that a reading is still running.
        save.setBusyFlag(&control.busyFlag());
        // A constructor cannot use ASSERT, so an emulator that failed to start just leaves the
        // link without a network port. Tests therefore check emu.ready before they do anything
        // else with the rig.
        if (emu.ready)
            link.useNetwork(emu.port);
    }
    Emulator emu;
    TestLink link{0.1};
    SaveRig s;
    AcquireMain main{s};
    AcquisitionControl control{&main, &link.c};
    SaveAll &save = s.save;
};

// Builds 2 channel windows with 2 tabs each, so a complete reading yields 4 signals. indexPontos
// sets the block length: index 0 gives the 1024 samples checked in the first test, index 3 the
// long block that the second one interrupts.
void twoWindowsTwoTabs(SaveRig &s, int indexPontos)
{
    for (int nr : {1, 2}) {
        EngineSaveChannel &ch = s.addChannel(nr, nr == 1 ? "Motor LA" : "Motor LO");
        ch.K0 = false;
        for (int mode : {TabSetup::Acceleration, TabSetup::Velocity}) {
            TabSetup t;
            t.modeIndex = mode;
            t.indexFreq = 4;
            t.indexPontos = indexPontos;
            t.averages = 2;
            ch.addTab(t);
        }
    }
}

} // namespace

TEST(SavePeer, AcquireAndSaveWritesEveryTabAndTheAlarmStateFile)
{
    Rig rig({"--code", "12", "--time-scale", "0.02", "--orders", "1:300,3:40", "--noise", "2"});
    ASSERT_TRUE(rig.emu.ready);
    twoWindowsTwoTabs(rig.s, 0);

    // The call returns only when the reading and the save are both over, so the results and files
    // can be checked straight away.
    const SaveResult r =
        rig.save.actMedirSalvarExecute(SaveAll::acquireWith(rig.control), SaveOptions{SignalFile::SavePolicy::Unattended});
    ASSERT_EQ(r.status, SaveResult::Status::Saved) << r.message.toStdString() << rig.main.messages.join('|').toStdString();
    EXPECT_TRUE(rig.main.messages.isEmpty());
    ASSERT_EQ(r.tabs.size(), 4u);
    for (const TabSaveResult &t : r.tabs) {
        SCOPED_TRACE(t.signalPath.toStdString());
        const SignalFile::ReadResult sf = SignalFile::read(t.signalPath);
        ASSERT_TRUE(sf.ok());
        EXPECT_EQ(sf.reading.samples.size(), 1024u);
        EXPECT_GT(sf.reading.rms, 0.0f);
    }
    EXPECT_EQ(filesBelow(rig.s.host.base, "*.ZUNO8").size(), 4);
    // The base folder starts empty, so each of the 4 tabs gets its own history with exactly one
    // row.
    const QStringList histories = filesBelow(rig.s.host.base, "*.HST9");
    ASSERT_EQ(histories.size(), 4);
    for (const QString &h : histories)
        EXPECT_EQ(historyRows(h), 1);
    const JsonFile::ReadResult doc = JsonFile::read(rig.s.alarmFile());
    ASSERT_TRUE(doc.ok());
    EXPECT_EQ(doc.value["Canais"].size(), 2u);
    EXPECT_EQ(doc.value["Canais"][0]["Medidas"].size(), 2u);
    // After a completed save the shared flag is free again and the save action is left disabled.
    EXPECT_FALSE(rig.control.busy());
    EXPECT_FALSE(rig.s.host.saveEnabled);
}

TEST(SavePeer, AStoppedReadingSavesNothingAndTriggersDuringItAreRefused)
{
    Rig rig({"--code", "12", "--time-scale", "1"});
    ASSERT_TRUE(rig.emu.ready);
    twoWindowsTwoTabs(rig.s, 3);   // 16k samples at 1 kHz: a block of 6.5 s
    QList<SaveResult::Status> duringReading;
    // The timer can fire only because the blocking call further down processes events while it
    // waits. Its lambda captures rig and duringReading by reference, and both are declared earlier
    // so that they outlive it.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (receivedCommands(rig.emu).contains("014300")) {   // the first block is on its way
            // Stopping the timer first keeps a later tick from running this body again, should one
            // of the calls below process events.
            watch.stop();
            // Both triggers must come before the stop, because they are refused only while the
            // reading holds the busy flag. With a block of 6.5 s and a check every 20 ms, there
            // are some 325 ticks in which to catch it.
            duringReading << rig.save.actMedirSalvarExecute(SaveAll::acquireWith(rig.control)).status;
            duringReading << rig.save.actSalvarTodosExecute().status;
            rig.control.ActStopExecute();
        }
    });
    watch.start(20);
    const SaveResult r = rig.save.actMedirSalvarExecute(SaveAll::acquireWith(rig.control));
    // The outer call reports Incomplete, not Busy: it owned the reading, and the refused triggers
    // did not disturb its result.
    EXPECT_EQ(r.status, SaveResult::Status::Incomplete);
    EXPECT_EQ(duringReading, (QList<SaveResult::Status>{SaveResult::Status::Busy, SaveResult::Status::Busy}));
    EXPECT_TRUE(filesBelow(rig.s.host.base, "*.ZUNO8").isEmpty());
    EXPECT_TRUE(filesBelow(rig.s.host.base, "*.HST9").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(rig.s.alarmFile()));
    EXPECT_TRUE(rig.s.prompter.calls.isEmpty());
    EXPECT_FALSE(rig.control.busy());
}
