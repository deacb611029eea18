// The acquisition control against the collector emulator over TCP on 127.0.0.1: a whole
// reading of two channel windows with two tabs each, the stop during a block, a collector
// that goes silent, and over- and under-range with and without automatic gain.
#include "tests/peers/acquisition/AcquisitionSupport.h"

#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"

#include <QScopeGuard>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Rig
{
    explicit Rig(QStringList emulatorArgs) : emu(emulatorArgs << "--tcp" << "0")
    {
        control.setTimeScale(0.1);
        if (emu.ready)
            link.useNetwork(emu.port);
    }
    Emulator emu;
    TestLink link{0.1};
    TestMain main;
    AcquisitionControl control{&main, &link.c};
};

QStringList channelCommands(int nr, int gain, int mode1, int mode2, int freq, int pts, int averages, bool k0)
{
    const QString n = QString::number(nr), g = QString::number(gain);
    QStringList out{"ATT", "I" + n + "1", "G" + n + g, "I" + n + "1", "G" + n + g, "NIVEL" + QString::number(nr - 1) + "4"};
    for (int mode : {mode1, mode2}) {
        const QString block = QString::number(nr - 1) + (mode != 0 ? "1" : "0") + QString::number(freq)
            + QString::number(pts) + (k0 ? "1" : "0") + g;
        for (int a = 0; a < averages; ++a) {
            out << block;
            if (k0)
                out << "CPM";
        }
    }
    return out;
}

} // namespace

TEST(AcquisitionPeer, TwoWindowsTwoTabsFourAverages)
{
    Rig rig({"--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--orders", "1:300,3:40", "--noise", "2"});
    ASSERT_TRUE(rig.emu.ready);
    for (int nr : {1, 2}) {
        TestChannel &ch = rig.main.add(nr, nr == 1 ? "Motor LA" : "Motor LO");
        ch.addTab(TabSetup::Acceleration, 4, 0, 4);
        ch.addTab(TabSetup::Velocity, 4, 0, 4);
    }
    ASSERT_TRUE(rig.control.actAdquireExecute());
    EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();

    const QStringList rx = receivedCommands(rig.emu);
    QStringList expected = channelCommands(1, 3, 1, 2, 4, 0, 4, true);
    expected << channelCommands(2, 3, 1, 2, 4, 0, 4, true);
    ASSERT_GE(rx.size(), expected.size());
    EXPECT_EQ(rx.mid(rx.size() - expected.size()), expected) << rx.join(' ').toStdString();

    for (auto &ch : rig.main.chans) {
        SCOPED_TRACE(ch->nr);
        EXPECT_NEAR(NumberFormat::parse(ch->rpmText).value_or(0), 1800.0, 0.5);
        EXPECT_EQ(ch->caption, ch->nome);
        for (auto &tab : ch->tabs) {
            EXPECT_EQ(tab->shown, (QList<TabSignals::BlockStatus>{TabSignals::BlockStatus::Intermediate,
                                                                   TabSignals::BlockStatus::Intermediate,
                                                                   TabSignals::BlockStatus::Intermediate,
                                                                   TabSignals::BlockStatus::Final}));
            EXPECT_TRUE(tab->eng.Sinal_Lido);
            EXPECT_EQ(tab->finished, 1);
            EXPECT_TRUE(tab->marksDrawn);
            EXPECT_NEAR(tab->eng.Dados.RPM, 1800.0f, 0.5f);
            // the running speed's first order is the largest line of the spectrum
            const float step = tab->setup.finalStepHz();
            EXPECT_NEAR(largestLine(tab->eng.Dados.AmpF, int(3.0f / step)), 30.0f / step, 1.0f);
        }
    }
    EXPECT_FALSE(rig.main.acquireDown);
    EXPECT_TRUE(rig.main.acquireEnabled_);
    EXPECT_TRUE(rig.main.saveEnabled);
    EXPECT_EQ(rig.main.captionFolder, QStringLiteral("Maquina"));
    EXPECT_FALSE(rig.control.busy());
}

TEST(AcquisitionPeer, EscDuringABlockPutsTheAbortOnTheWire)
{
    Rig rig({"--code", "12", "--time-scale", "1"});
    ASSERT_TRUE(rig.emu.ready);
    TestChannel &ch = rig.main.add(1, "Bomba");
    ch.k0 = false;
    TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 3, 2);   // 16k samples at 1 kHz: a block of 6.5 s
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (receivedCommands(rig.emu).contains("014303")) {
            watch.stop();
            rig.control.ActStopExecute();
        }
    });
    watch.start(20);
    rig.control.actAdquireExecute();
    // the first "R" belongs to the connection set-up
    ASSERT_TRUE(eventually([&] { return receivedCommands(rig.emu).count("R") == 2; }));
    const QStringList rx = receivedCommands(rig.emu);
    EXPECT_EQ(rx.lastIndexOf("R"), rx.size() - 1);
    EXPECT_GT(rx.lastIndexOf("R"), rx.indexOf("014303"));
    EXPECT_EQ(rx.count("014303"), 1);
    EXPECT_TRUE(tab.eng.FimThreadGrafico);
    EXPECT_FALSE(tab.eng.Sinal_Lido);
    EXPECT_TRUE(tab.shown.isEmpty());
    EXPECT_FALSE(rig.main.acquireDown);
    EXPECT_TRUE(rig.main.stopDown);
    EXPECT_TRUE(rig.main.messages.isEmpty());
    EXPECT_FALSE(rig.control.busy());
}

// The collector answers the channel checks and the first block, then says nothing more.
TEST(AcquisitionPeer, SilentCollectorEndsWithAMessage)
{
    Rig probe({"--code", "12", "--time-scale", "0.02"});
    ASSERT_TRUE(probe.emu.ready);
    TestChannel &p = probe.main.add(1, "Redutor");
    p.k0 = false;
    p.addTab(TabSetup::Velocity, 4, 0, 2);
    ASSERT_TRUE(probe.control.actAdquireExecute());
    // answered commands up to and including the first block
    const QStringList all = receivedCommands(probe.emu);
    const int firstBlock = int(all.indexOf("014003"));
    ASSERT_GT(firstBlock, 0);

    Rig rig({"--code", "12", "--time-scale", "0.02", "--silent-after", QString::number(firstBlock + 1)});
    ASSERT_TRUE(rig.emu.ready);
    TestChannel &ch = rig.main.add(1, "Redutor");
    ch.k0 = false;
    TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 0, 2);
    rig.main.add(2, "Bomba").addTab(TabSetup::Velocity, 4, 0, 1);
    rig.control.actAdquireExecute();
    ASSERT_EQ(rig.main.messages.size(), 1);
    EXPECT_EQ(rig.main.messages.first(), QStringLiteral("O coletor não respondeu. A leitura foi interrompida."));
    EXPECT_TRUE(rig.control.stopped());
    EXPECT_GE(rig.control.linkFailures(), AcquisitionControl::kMaxLinkFailures);
    EXPECT_FALSE(tab.eng.Sinal_Lido);
    EXPECT_FALSE(rig.main.acquireDown);
    EXPECT_FALSE(rig.control.busy());
}

TEST(AcquisitionPeer, OverRangeEndsAfterBoundedRetries)
{
    struct Case { bool autoGain; int gainAfter; QStringList gainCommands; int blocks; };
    const Case cases[] = {
        {false, 3, {"G13", "G13"}, 2},
        {true, 0, {"G13", "G13", "G12", "G11", "G10"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.autoGain);
        Rig rig({"--code", "12", "--time-scale", "0.02", "--over"});
        ASSERT_TRUE(rig.emu.ready);
        TestChannel &ch = rig.main.add(1, "Acoplamento");
        ch.k0 = false;
        ch.autoGain = c.autoGain;
        TestFrame &tab = ch.addTab(TabSetup::Acceleration, 4, 0, 2);
        ASSERT_TRUE(rig.control.actAdquireExecute());
        const QStringList rx = receivedCommands(rig.emu);
        QStringList gains, blocks;
        for (const QString &r : rx) {
            if (r.startsWith("G1"))
                gains << r;
            if (r.size() == 6 && r.startsWith("0140"))
                blocks << r;
        }
        EXPECT_EQ(gains, c.gainCommands);
        EXPECT_EQ(blocks.size(), c.blocks);
        EXPECT_EQ(ch.gain, c.gainAfter);
        EXPECT_TRUE(ch.overVisible);
        EXPECT_EQ(ch.overText, QStringLiteral("OVER"));
        EXPECT_TRUE(ch.FlagOver);
        EXPECT_TRUE(tab.eng.Sinal_Lido);   // the reading is kept
        EXPECT_TRUE(rig.main.messages.isEmpty());
    }
}

// A signal well below full scale at gain index 0: the collector answers the level check with
// "UNDER". With automatic gain the gain steps up, one level check per step, until the level is
// sound (x8: 984 counts of 2048), and the block is read at that gain; without it the gain stays
// and the level pane says "UNDER".
TEST(AcquisitionPeer, UnderRangeSignalStepsTheGainUp)
{
    struct Case { bool autoGain; int gainAfter; QStringList gainCommands; int levelChecks; bool paneShown; };
    const Case cases[] = {
        {true, 3, {"G10", "G10", "G11", "G12", "G13"}, 4, false},
        {false, 0, {"G10", "G10"}, 1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.autoGain);
        Rig rig({"--code", "12", "--time-scale", "0.02", "--orders", "1:120", "--noise", "1"});
        ASSERT_TRUE(rig.emu.ready);
        TestChannel &ch = rig.main.add(1, "Mancal");
        ch.k0 = false;
        ch.gain = 0;
        ch.autoGain = c.autoGain;
        TestFrame &tab = ch.addTab(TabSetup::Acceleration, 4, 0, 1);
        ASSERT_TRUE(rig.control.actAdquireExecute());
        const QStringList rx = receivedCommands(rig.emu);
        QStringList gains, blocks;
        for (const QString &r : rx) {
            if (r.startsWith("G1"))
                gains << r;
            if (r.size() == 6 && r.startsWith("0140"))
                blocks << r;
        }
        EXPECT_EQ(gains, c.gainCommands);
        EXPECT_EQ(rx.count(QStringLiteral("NIVEL04")), c.levelChecks);
        EXPECT_EQ(blocks, QStringList{"01400" + QString::number(c.gainAfter)});
        EXPECT_EQ(ch.gain, c.gainAfter);
        EXPECT_EQ(ch.overVisible, c.paneShown);
        EXPECT_EQ(ch.overText, c.paneShown ? QStringLiteral("UNDER") : QString());
        EXPECT_FALSE(ch.FlagOver);
        EXPECT_TRUE(tab.eng.Sinal_Lido);
        EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();
    }
}

TEST(AcquisitionPeer, OpenCableRefusesTheChannel)
{
    Rig rig({"--code", "12", "--time-scale", "0.02", "--cable", "open"});
    ASSERT_TRUE(rig.emu.ready);
    TestChannel &ch = rig.main.add(1, "Mancal");
    ch.cabo = true;
    TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 0, 1);
    // A second channel without the cable check gets no cable answer of its own, whatever the
    // link's last cable answer was.
    TestChannel &other = rig.main.add(2, "Motor");
    TestFrame &otherTab = other.addTab(TabSetup::Velocity, 4, 0, 1);
    ASSERT_TRUE(rig.control.actAdquireExecute());
    EXPECT_TRUE(ch.overVisible);
    EXPECT_EQ(ch.overText, QStringLiteral("CABO EM ABERTO"));
    EXPECT_EQ(ch.cableAnswer, std::make_optional(std::make_pair(false, true)));
    EXPECT_FALSE(other.cableAnswer.has_value());
    EXPECT_TRUE(otherTab.eng.Sinal_Lido);
    EXPECT_EQ(ch.caption, QStringLiteral("Mancal (Não Lido)"));
    EXPECT_FALSE(tab.eng.Sinal_Lido);
    EXPECT_TRUE(receivedCommands(rig.emu).contains("CABO0"));
    EXPECT_FALSE(receivedCommands(rig.emu).contains("NIVEL04"));
}

// The speed wait ends under the watchdog: a damaged speed answer leaves that average
// without a speed, and the mean counts only the speeds that came; a stopped shaft reads 0.
// A speed request left unanswered is no lost link: the reading goes on over the same
// connection, without a reset or a new identification.
TEST(AcquisitionPeer, SpeedAnswersThatDoNotCome)
{
    struct Case { const char *name; QStringList args; double rpm; bool marks; };
    const Case cases[] = {
        {"first answer damaged", {"--garbage-on", "CPM", "--rpm", "1500"}, 1500.0, true},
        {"shaft stopped", {"--rpm", "0"}, 0.0, false},
        {"shaft at standstill, never answered", {"--no-speed-answer"}, 0.0, false},
        // 60 s x 0.02 = 1.2 s, past the watchdog's 10 ticks of 100 ms: the first answer comes
        // during the second block's request and counts once
        {"answers after the watchdog", {"--speed-delay", "60000", "--rpm", "1500"}, 1500.0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(QStringList{"--code", "12", "--time-scale", "0.02"} << c.args);
        ASSERT_TRUE(rig.emu.ready);
        TestChannel &ch = rig.main.add(1, "Motor");
        TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 0, 2);
        ASSERT_TRUE(rig.control.actAdquireExecute());
        EXPECT_TRUE(tab.eng.Sinal_Lido);
        EXPECT_EQ(receivedCommands(rig.emu).count("CPM"), 2);
        EXPECT_NEAR(NumberFormat::parse(ch.rpmText).value_or(-1), c.rpm, 0.5);
        EXPECT_NEAR(tab.eng.Dados.RPM, c.rpm, 0.5);
        EXPECT_EQ(tab.marksDrawn, c.marks);
        EXPECT_TRUE(rig.main.messages.isEmpty());
        EXPECT_EQ(rig.emu.count("CONNECT"), 1);
        EXPECT_EQ(receivedCommands(rig.emu).count("R"), 1);     // the connection set-up's
        EXPECT_EQ(receivedCommands(rig.emu).count("ATT"), 2);   // set-up and channel verification
        EXPECT_TRUE(rig.link.c.socketConnected());
    }
}

// A reading started without a person never waits for a click. The collector drops the link
// halfway through every block: attended, the user is told in boxes; unattended, nothing is
// asked, the messages go to the status bar and the log, and the reading ends by itself.
TEST(AcquisitionPeer, UnattendedReadingThatLosesTheLinkAsksNothing)
{
    const QString lost = QStringLiteral("Conexão com o coletor perdida");
    for (Attendance attendance : {Attendance::Unattended, Attendance::Attended}) {
        const bool unattended = attendance == Attendance::Unattended;
        SCOPED_TRACE(unattended ? "unattended" : "attended");
        ScriptedPrompter prompter;
        Prompter *const before = &Prompter::instance();
        Prompter::setInstance(&prompter);
        const auto restore = qScopeGuard([before] { Prompter::setInstance(before); });

        Rig rig({"--code", "12", "--time-scale", "0.02", "--disconnect-mid-block", "--chunk", "512"});
        ASSERT_TRUE(rig.emu.ready);
        // The link's messages go where the main window sends them: its one message box.
        QObject::connect(&rig.link.c, &InstrumentLinkController::message,
                         [](const QString &text) { Prompter::instance().warning(QStringLiteral("ATENÇÃO"), text); });
        TestChannel &ch = rig.main.add(1, "Motor");
        ch.k0 = false;
        TestFrame &tab = ch.addTab(TabSetup::Velocity, 4, 0, 2);

        EXPECT_TRUE(rig.control.actAdquireExecute(attendance));
        EXPECT_FALSE(tab.eng.Sinal_Lido);
        EXPECT_FALSE(rig.control.busy());
        EXPECT_FALSE(rig.main.acquireDown);
        EXPECT_TRUE(rig.main.stopDown);
        EXPECT_GE(rig.emu.count("DISCONNECT-MID-BLOCK"), 2);
        const QStringList boxes = prompter.texts(Prompter::Kind::Warning) + rig.main.messages;
        const QStringList notices = rig.link.notices + rig.main.notices;
        if (unattended) {
            EXPECT_TRUE(prompter.calls.isEmpty()) << boxes.join('|').toStdString();
            EXPECT_TRUE(rig.main.messages.isEmpty()) << boxes.join('|').toStdString();
            EXPECT_TRUE(notices.contains(lost)) << notices.join('|').toStdString();
            EXPECT_EQ(rig.main.notices.size(), 1);   // the reading's end, once
        } else {
            EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
            EXPECT_TRUE(boxes.contains(lost)) << boxes.join('|').toStdString();
            EXPECT_EQ(rig.main.messages.size(), 1);
        }
        // The mode ends with the reading: the next one is attended again.
        EXPECT_FALSE(rig.control.unattended());
        EXPECT_FALSE(rig.link.c.unattended());
        EXPECT_EQ(&Prompter::instance(), &prompter);
    }
}

TEST(AcquisitionPeer, ReadingOverASerialPty)
{
    QTemporaryDir dir;
    PtyPair pty(dir, "acq");
    ASSERT_TRUE(pty.ready);
    Emulator emu({"--serial", pty.b(), "--code", "11", "--time-scale", "0.02", "--rpm", "2400"});
    ASSERT_TRUE(emu.ready);
    TestLink link{0.1};
    link.useSerial({pty.a()});
    TestMain main;
    AcquisitionControl control(&main, &link.c);
    control.setTimeScale(0.1);
    TestChannel &ch = main.add(2, "Redutor entrada");
    ch.icpOn = false;
    TestFrame &tab = ch.addTab(TabSetup::Acceleration, 5, 1, 2);
    ASSERT_TRUE(control.actAdquireExecute());
    EXPECT_TRUE(main.messages.isEmpty()) << main.messages.join('|').toStdString();
    EXPECT_TRUE(tab.eng.Sinal_Lido);
    const QStringList rx = receivedCommands(emu);
    const QStringList expected{"ATT", "I20", "G23", "I20", "G23", "NIVEL14", "115113", "CPM", "115113", "CPM"};
    ASSERT_GE(rx.size(), expected.size());
    EXPECT_EQ(rx.mid(rx.size() - expected.size()), expected) << rx.join(' ').toStdString();
    EXPECT_NEAR(NumberFormat::parse(ch.rpmText).value_or(0), 2400.0, 0.5);
}
