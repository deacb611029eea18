// The acquisition control with the virtual machine as the link: the checks before a reading,
// spectra at the orders of the set speed, marks, a stopped machine, re-entry and continuous
// reading.
#include "tests/peers/acquisition/AcquisitionSupport.h"

#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/NumberFormat.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Rig for a reading with no hardware: the control gets pointers to the window, the link and the
// virtual machine. Member order matters, since control is built last from the addresses of the
// three above it and destroyed first, so it never outlives what it points to.
struct SimRig
{
    SimRig()
    {
        // The virtual link must be chosen before a reading; the two network cases below switch it
        // afterwards to reach the checks of those links.
        link.c.selectLink(LinkKind::Virtual);
        link.model.s.Stop = false;
        control.setTimeScale(0.01);
        // A fixed seed keeps the simulated signal the same from run to run, which the numeric
        // tolerances below rely on.
        vm.setSeed(11);
    }
    TestLink link{0.1};
    TestMain main;
    VirtualMachine vm;
    AcquisitionControl control{&main, &link.c, &vm};
};

} // namespace

TEST(AcquisitionChecks, MessagesThatStopTheReadingBeforeAnythingIsRead)
{
    struct Case {
        const char *name;
        // Runs on a rig that already holds a valid channel 2, "Motor LA", with one velocity tab,
        // and spoils one thing in it, so the expected message can come from that change alone.
        std::function<void(SimRig &)> arrange;
        QString message;
        // Whether the refusal also opens the settings of the first window, as it does for a
        // missing sensitivity, name or unit.
        bool settingsOpened;
    };
    const QString cr = QStringLiteral("\n");
    const Case cases[] = {
        {"no window", [](SimRig &r) { r.main.chans.clear(); }, "Não há nenhuma janela criada", false},
        {"intranet without address", [](SimRig &r) {
             r.link.c.selectLink(LinkKind::Intranet);
             r.link.c.network.ipAddress = "0.0.0.0";
             r.link.c.network.porta = "9760";
         }, "Defina os parametros de comunicação de Intranet", false},
        {"internet without port", [](SimRig &r) {
             r.link.c.selectLink(LinkKind::Internet);
             r.link.c.network.internetAddress = "127.0.0.1";
             r.link.c.network.porta = "";
         }, "Defina os parametros de comunicação de Internet", false},
        {"base folder selected", [](SimRig &r) { r.main.selected = "/dados/base"; }, "Defina um Diretório de Dados", false},
        {"nothing selected", [](SimRig &r) { r.main.selected = ""; }, "Defina um Diretório de Dados", false},
        {"two windows on channel 2", [](SimRig &r) { r.main.add(2, "Outro ponto").addTab(2, 4, 0, 1); },
         "Configuração Repetida!", false},
        {"same name in other case", [](SimRig &r) { r.main.add(1, "MOTOR LA").addTab(2, 4, 0, 1); },
         "Configuração Repetida!", false},
        {"sensitivity 0", [](SimRig &r) { r.main.chans[0]->sensi = "0"; }, "Defina Sensibilidade" + cr + "para o canal 2",
         true},
        {"sensitivity empty", [](SimRig &r) { r.main.chans[0]->sensi = ""; }, "Defina Sensibilidade" + cr + "para o canal 2",
         true},
        {"no name", [](SimRig &r) { r.main.chans[0]->nome = "  "; }, "Defina um Nome para o canal 2", true},
        {"no unit", [](SimRig &r) { r.main.chans[0]->unit = ""; }, "Defina uma Unidade para o canal 2", true},
        {"not an accelerometer", [](SimRig &r) { r.main.chans[0]->accel = false; r.main.chans[0]->unit = "A"; },
         "O Sensor 2 não é um acelerômetro", false},
        {"two tabs alike", [](SimRig &r) { r.main.chans[0]->addTab(2, 4, 0, 5); },
         "Configuração Repetida! para o canal 2\nAs abas 1 e 2 têm o mesmo modo, a mesma frequência máxima e o mesmo "
         "número de linhas: mude um deles em \"Config.\" da aba 2.",
         false},
    };
    // A new rig per case keeps messages and flags of one refusal out of the next. The tab "two
    // tabs alike" adds differs from this one in its last argument, 5 against 1, and is still a
    // repeat: that argument, the number of blocks to read, does not tell tabs apart.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimRig rig;
        TestChannel &ch = rig.main.add(2, "Motor LA");
        ch.addTab(TabSetup::Velocity, 4, 0, 1);
        // Do not use ch after this call: "no window" empties the list that holds it.
        c.arrange(rig);
        rig.control.actAdquireExecute();
        // Comparing the whole list demands exactly one message: the checks end at the first
        // failure and do not pile up.
        ASSERT_EQ(rig.main.messages, QStringList{c.message});
        for (auto &chan : rig.main.chans) {
            EXPECT_FALSE(chan->tabs.front()->eng.Sinal_Lido);
            EXPECT_TRUE(chan->readEnabled);   // the read controls come back
        }
        // The "no window" case has no first window to look at.
        if (!rig.main.chans.empty()) {
            EXPECT_EQ(rig.main.chans[0]->settingsOpened, c.settingsOpened);
        }
        // A refused reading must leave the button up and the control free, or the next trigger
        // would be ignored.
        EXPECT_FALSE(rig.main.acquireDown);
        EXPECT_FALSE(rig.control.busy());
    }
}

// Both windows are valid apart from sharing channel 2. The refusal must raise the first of the
// pair and leave the control and the stop button in the stopped state.
TEST(AcquisitionChecks, RepeatedChannelBringsTheFirstWindowToTheFront)
{
    SimRig rig;
    rig.main.add(2, "A").addTab(2, 4, 0, 1);
    rig.main.add(2, "B").addTab(2, 4, 0, 1);
    rig.control.actAdquireExecute();
    EXPECT_TRUE(rig.main.chans[0]->raised);
    EXPECT_FALSE(rig.main.chans[1]->raised);
    EXPECT_TRUE(rig.control.stopped());
    EXPECT_TRUE(rig.main.stopDown);
}

TEST(AcquisitionSimulator, SpectraPeakAtTheOrdersOfTheSetSpeed)
{
    // The order is the multiple of the rotation frequency where the fault should peak: order 1 at
    // 1780 rpm is 1780 / 60 = 29.67 Hz.
    struct Case { int fault; int point; double order; int rpm; };
    const Case cases[] = {
        {VirtualMachine::DesbalMLO, 1, 1.0, 1780},
        {VirtualMachine::Red1Est, 3, VirtualMachine::kStage1Order, 1200},
        {VirtualMachine::Red2Est, 6, VirtualMachine::kStage2Order, 3000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.order);
        SimRig rig;
        // Clear the levels first, since fill would wipe the two set next. With the overall level
        // at 1 and the fault at 100, the fault's line stands well above the rest.
        rig.vm.Niveis.fill(0);
        rig.vm.setLevel(VirtualMachine::Global, 1);
        rig.vm.setLevel(c.fault, 100);
        rig.vm.sensorPoint = {c.point, 0};
        rig.vm.rpm = c.rpm;
        TestChannel &ch = rig.main.add(1, "Motor");
        TestFrame &a = ch.addTab(TabSetup::Acceleration, 4, 1, 3);
        ASSERT_TRUE(rig.control.actAdquireExecute());
        EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();
        ASSERT_TRUE(a.eng.Sinal_Lido);
        EXPECT_EQ(a.shown.size(), 3);
        const float step = a.setup.finalStepHz();
        EXPECT_NEAR(largestLine(a.eng.Dados.AmpF, int(3.0f / step)), c.order * c.rpm / 60.0 / step, 1.0);
        // the speed is the set speed (and at most one more)
        const double rpm = NumberFormat::parse(ch.rpmText).value_or(-1);
        // Text that does not parse has become -1 and fails here.
        EXPECT_GE(rpm, c.rpm);
        EXPECT_LE(rpm, c.rpm + 1);
        // one mark per revolution in the last block
        const double perRev = 60000.0 / (c.rpm * double(a.setup.taqu()));
        // perRev is samples per revolution, from 60000 ms in a minute. At 1200 rpm a revolution
        // lasts 50 ms; a sample interval of 0.1 ms would give 500 samples, and a block of 4096
        // about 8.2 marks. The tolerance of 1 covers where the first mark falls.
        EXPECT_NEAR(double(a.eng.Tabela_K0.size()), a.setup.np() / perRev, 1.0);
    }
}

// Speed 0 is a valid reading, not a failure: the reading succeeds and the tabs count as read. A
// division by the speed or by an empty signal would show up here as a band that is not finite.
TEST(AcquisitionSimulator, StoppedMachineReadsZerosAndNoSpeed)
{
    SimRig rig;
    rig.vm.rpm = 0;
    TestChannel &ch = rig.main.add(1, "Motor");
    // Tabs are held through pointers, so this reference stays good when the next tab is added.
    TestFrame &v = ch.addTab(TabSetup::Velocity, 4, 0, 2);
    TestFrame &e = ch.addTab(TabSetup::Envelope, 4, 0, 2);
    ASSERT_TRUE(rig.control.actAdquireExecute());
    for (TestFrame *f : {&v, &e}) {
        ASSERT_TRUE(f->eng.Sinal_Lido);
        EXPECT_TRUE(std::all_of(f->eng.Dados.Sinal.begin(), f->eng.Dados.Sinal.end(), [](float x) { return x == 0.0f; }));
        for (float b : f->eng.Dados.Bandas)
            EXPECT_TRUE(std::isfinite(b));
        EXPECT_EQ(f->eng.Dados.Bandas[0], 0.0f);
        EXPECT_TRUE(f->eng.Tabela_K0.empty());
        EXPECT_FALSE(f->marksDrawn);
        EXPECT_EQ(f->eng.Dados.RPM, 0.0f);
    }
    // The speed must be shown as zero; an empty text would give -1 and fail.
    EXPECT_EQ(NumberFormat::parse(ch.rpmText).value_or(-1), 0.0);
}

// The hot key or the command file during a reading is ignored: the read controls stay off
// until the reading that holds them ends.
TEST(AcquisitionSimulator, SecondTriggerDuringAReadingIsIgnored)
{
    SimRig rig;
    int steps = 0;
    bool refused = false;
    QList<bool> enabledDuringReading;
    TestChannel &ch = rig.main.add(1, "Motor");
    TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 0, 2);
    // The machine calls the pacer while it makes a block, so the second trigger comes from inside
    // the running reading. Step 2 can come again in the second block; the refused flag keeps the
    // list to the two values of one attempt.
    rig.vm.pacer = [&](int i, int) {
        ++steps;
        if (i == 2 && !refused) {
            refused = !rig.control.actAdquireExecute();
            enabledDuringReading << ch.readEnabled << rig.main.acquireEnabled_;
        }
    };
    ASSERT_TRUE(rig.control.actAdquireExecute());
    EXPECT_TRUE(refused);
    EXPECT_EQ(enabledDuringReading, (QList<bool>{false, false}));
    EXPECT_TRUE(tab.eng.Sinal_Lido);
    EXPECT_EQ(tab.shown.size(), 2);
    EXPECT_TRUE(ch.readEnabled);
    EXPECT_GT(steps, 0);
}

// The stop comes at step 5 with one block shown, so during the second of three. The unfinished
// block is not shown, and the tab does not count as read although one block was complete.
TEST(AcquisitionSimulator, StopDuringASimulatedBlock)
{
    SimRig rig;
    TestChannel &ch = rig.main.add(1, "Motor");
    TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 0, 3);
    // Lets the machine watch the link's stop flag while it makes a block.
    rig.vm.stop = &rig.link.model.s.Stop;
    rig.vm.pacer = [&](int i, int) {
        if (i == 5 && tab.shown.size() == 1)
            rig.control.ActStopExecute();
    };
    rig.control.actAdquireExecute();
    EXPECT_EQ(tab.shown.size(), 1);
    EXPECT_TRUE(tab.eng.FimThreadGrafico);
    EXPECT_FALSE(tab.eng.Sinal_Lido);
    EXPECT_EQ(rig.main.comando, QStringLiteral("Parado"));
    EXPECT_FALSE(rig.main.acquireDown);
}

TEST(AcquisitionSimulator, ContinuousReadingRepeatsUntilReleased)
{
    struct RepeatMain : TestMain
    {
        // Mutable because repeat() is const. The answers are true, true, false, so the reading
        // runs three times and the question is put once after each run.
        mutable int asked = 0;
        bool repeat() const override { return ++asked < 3; }
    };
    // Set up by hand because SimRig holds a plain TestMain, while this test needs its own
    // repeat().
    TestLink link{0.1};
    link.c.selectLink(LinkKind::Virtual);
    link.model.s.Stop = false;
    RepeatMain main;
    VirtualMachine vm;
    AcquisitionControl control(&main, &link.c, &vm);
    TestFrame &tab = main.add(1, "Motor").addTab(TabSetup::Acceleration, 3, 0, 1);
    ASSERT_TRUE(control.actAdquireExecute());
    EXPECT_EQ(tab.finished, 3);
    EXPECT_EQ(main.asked, 3);
}

TEST(AcquisitionSimulator, UnderRangeWithTheHighestGainHidesTheLevelPane)
{
    SimRig rig;   // the virtual machine's small signal always reads as under-range
    TestChannel &ch = rig.main.add(1, "Motor");
    ch.autoGain = true;
    ch.addTab(TabSetup::Velocity, 4, 0, 1);
    ASSERT_TRUE(rig.control.actAdquireExecute());
    // Index 5 is the highest gain, so nothing is left to raise: the pane is hidden but keeps its
    // text. With automatic gain off, the second reading leaves index 2 alone and shows the pane.
    EXPECT_EQ(ch.gain, 5);
    EXPECT_FALSE(ch.overVisible);
    EXPECT_EQ(ch.overText, QStringLiteral("UNDER"));
    ch.autoGain = false;
    ch.gain = 2;
    ASSERT_TRUE(rig.control.actAdquireExecute());
    EXPECT_TRUE(ch.overVisible);
    EXPECT_EQ(ch.gain, 2);
}

// The level pane states the level of the latest check only: an OVER shown by an earlier
// reading, or cleared by the automatic gain within this one, is gone once the level is sound.
TEST(AcquisitionSimulator, LevelPaneShowsOnlyWhileTheLevelIsOverOrUnder)
{
    struct Step
    {
        int gain;
        bool autoGain;
        bool visible;
        const char *text;   // what the pane holds (empty once hidden by a sound level)
        int gainAfter;
    };
    struct Case
    {
        const char *name;
        // Run in order on one rig, so what the pane showed after one reading is the starting state
        // of the next.
        std::vector<Step> readings;
    };
    // The machine at 50 % overall level with sensor 1 on the motor: sound at gain index 3,
    // over at 4 and 5.
    const Case cases[] = {
        {"over, then a reading at a sound level", {{5, false, true, "OVER", 5}, {3, false, false, "", 3}}},
        {"automatic gain clears the over", {{5, true, false, "", 3}}},
        {"over shown, automatic gain clears it on the next reading",
         {{4, false, true, "OVER", 4}, {4, true, false, "", 3}}},
        {"sound, then over", {{3, false, false, "", 3}, {5, false, true, "OVER", 5}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimRig rig;
        rig.vm.sensorPoint[0] = 1;
        rig.vm.setLevel(VirtualMachine::Global, 50);
        TestChannel &ch = rig.main.add(1, "Motor");
        ch.addTab(TabSetup::Acceleration, 4, 0, 1);
        int n = 0;
        for (const Step &s : c.readings) {
            SCOPED_TRACE(++n);
            // Replaces the gain the previous reading left. With automatic gain, a start at 5 must
            // end at 3, because 4 is still over.
            ch.gain = s.gain;
            ch.autoGain = s.autoGain;
            ASSERT_TRUE(rig.control.actAdquireExecute());
            EXPECT_EQ(ch.overVisible, s.visible);
            // A sound level also empties the text, unlike the under-range case above, where the
            // hidden pane keeps "UNDER".
            EXPECT_EQ(ch.overText, QString::fromUtf8(s.text));
            EXPECT_EQ(ch.gain, s.gainAfter);
        }
    }
}

// A channel window, or one of its tabs, closed while its block is being made: the reading
// leaves it alone and goes on with the rest.
TEST(AcquisitionSimulator, WindowOrTabClosedDuringAReading)
{
    for (bool wholeWindow : {true, false}) {
        SCOPED_TRACE(wholeWindow);
        SimRig rig;
        // When the whole window is closed this reference dangles, so it is used after the reading
        // only in the tab case.
        TestChannel &first = rig.main.add(1, "Motor");
        first.addTab(TabSetup::Velocity, 4, 0, 2);
        first.addTab(TabSetup::Acceleration, 4, 0, 2);
        // The list holds pointers, so erasing the first window does not move this one.
        TestFrame &other = rig.main.add(2, "Bomba").addTab(TabSetup::Velocity, 4, 0, 1);
        bool closed = false;
        rig.vm.pacer = [&](int i, int) {
            // Step 3 first comes in the first block of the first tab. Testing closed first makes
            // the removal happen once; a second erase would take the window or tab that must
            // survive.
            if (closed || i != 3 || rig.main.chans.front()->nr != 1)
                return;
            closed = true;
            if (wholeWindow)
                rig.main.chans.erase(rig.main.chans.begin());
            else
                first.tabs.erase(first.tabs.begin() + 1);   // the tab not being read
        };
        ASSERT_TRUE(rig.control.actAdquireExecute());
        EXPECT_TRUE(closed);
        EXPECT_TRUE(other.eng.Sinal_Lido);
        if (!wholeWindow) {
            // Stops the test before front() is called on an empty list.
            ASSERT_EQ(first.tabs.size(), 1u);
            EXPECT_TRUE(first.tabs.front()->eng.Sinal_Lido);
        }
        EXPECT_TRUE(rig.main.messages.isEmpty());
    }
}
