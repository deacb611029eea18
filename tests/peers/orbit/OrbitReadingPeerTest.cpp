// The orbit read against the collector emulator over TCP and over a socat pty: the relative phase and amplitude
// of two channels with different 1x vectors, the commands in order (ICP, gain, level, block),
// the stop during a block, continuous reading that averages until stopped, the checks before
// anything is sent, a collector that stops answering (blocks, or a command of the set-up), and
// two-channel blocks with and without marks.
#include "balancing/core/OrbitReading.h"
#include "shell/core/acquisition/AcquisitionBalanceHost.h"
#include "signal/core/SampleLine.h"
#include "tests/peers/acquisition/AcquisitionSupport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct View : OrbitReadingView
{
    int blocks = 0;
    int ended = 0;
    QList<QPair<int, int>> gains;
    std::array<QString, 2> over;
    void gainIndex(int c, int i) override { gains << qMakePair(c, i); }
    void overUnder(int c, const QString &t) override { over[std::size_t(c)] = t; }
    void blockDone() override { ++blocks; }
    void readingEnded() override { ++ended; }
};

struct Rig
{
    // serial: the collector behind a socat pty pair instead of TCP.
    explicit Rig(QStringList args, bool serial = false)
        : pty(dir, QStringLiteral("orb")),
          emu(serial ? (args << "--serial" << pty.b()) : (args << "--tcp" << "0"))
    {
        control.setTimeScale(0.1);
        reading.setTimeScale(0.1);
        if (!emu.ready)
            return;
        if (serial)
            link.useSerial({pty.a()});
        else
            link.useNetwork(emu.port);
    }
    QStringList rx() const
    {
        QStringList out;
        for (const QString &c : receivedCommands(emu))
            if (c != QLatin1String("ATT") && c != QLatin1String("R"))
                out << c;
        return out;
    }
    QTemporaryDir dir;
    PtyPair pty;
    Emulator emu;
    TestLink link{0.1};
    TestMain main;
    AcquisitionControl control{&main, &link.c};
    AcquisitionBalanceHost host{control, link.c, main};
    View view;
    OrbitReading reading{host, view};
};

OrbitReadingSetup setup()
{
    OrbitReadingSetup s;
    s.indexFreq = 6;        // 5 kHz
    s.indexPontos = 0;      // 1k lines
    s.acel = false;
    s.norma = 3;            // the sensor's own unit
    s.ganhoAuto = false;
    s.gainIndex = {2, 2};
    s.names = {QStringLiteral("H"), QStringLiteral("V")};
    return s;
}

double angleDiff(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d < -180.0)
        d += 360.0;
    return d;
}

// The line of the largest amplitude of a spectrum (0 Hz excluded).
int peakLine(const std::vector<float> &a)
{
    return int(std::max_element(a.begin() + 1, a.end()) - a.begin());
}

// 1757.8125 RPM puts 1x on line 6 of a 1k block at 5 kHz.
const QStringList kMachine{"--code", "12", "--time-scale", "0.02", "--rpm", "1757.8125", "--orders", "1:0", "--noise", "1"};

} // namespace

// Channels with different 1x vectors: the principal line is the 1x line, and the relative
// phase and amplitude there are the vectors'. The emulator's phase is a lag after the mark,
// so channel 1 leads channel 2 by (phase 2 - phase 1).
TEST(OrbitReadingPeer, RelativePhaseAndAmplitudeOfTwoChannels)
{
    const struct { const char *v1, *v2; double phase, db; } cases[] = {
        {"300@30", "200@250", 250.0 - 30.0, 20.0 * std::log10(1.5)},
        {"200@0", "200@90", 90.0, 0.0},
        {"100@-45", "400@-45", 0.0, 20.0 * std::log10(0.25)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.v1);
        Rig rig(QStringList(kMachine) << "--vector1" << c.v1 << "--vector2" << c.v2);
        ASSERT_TRUE(rig.emu.ready);
        ASSERT_EQ(rig.reading.run(setup()), OrbitReading::Outcome::Done);
        EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();
        const int line = peakLine(rig.reading.spectrum[0].ampF);
        EXPECT_EQ(line, 6);
        const Orbit::Relative rel = Orbit::relativeAt(rig.reading.spectrum[0], rig.reading.spectrum[1], line);
        EXPECT_NEAR(angleDiff(rel.faseDeg, c.phase), 0.0, 2.0);
        EXPECT_NEAR(rel.ampDb, c.db, 0.5);   // a wrong gain is 6 dB or more
        EXPECT_EQ(rig.view.blocks, 1);
        EXPECT_EQ(rig.view.ended, 1);
    }
}

// The log of a reading with ICP and automatic gain: ICP of both channels, the gain commands
// with their level checks, then the block at channel 1's gain with the mark digit.
TEST(OrbitReadingPeer, CommandsOfAReading)
{
    Rig rig(kMachine);
    ASSERT_TRUE(rig.emu.ready);
    OrbitReadingSetup s = setup();
    s.icp = true;
    s.ganhoAuto = true;
    s.useK0 = true;
    s.gainIndex = {3, 1};
    ASSERT_EQ(rig.reading.run(s), OrbitReading::Outcome::Done);
    const QStringList rx = rig.rx();
    ASSERT_GE(rx.size(), 6);
    EXPECT_EQ(rx.mid(0, 2), (QStringList{"I11", "I21"}));
    EXPECT_EQ(rx[2], QStringLiteral("CPM"));
    EXPECT_TRUE(rx.contains(QStringLiteral("G13")) || rx.contains(QStringLiteral("G12"))) << rx.join(' ').toStdString();
    const QString block = QStringLiteral("O1601") + QString::number(rig.reading.gain[0]);
    EXPECT_EQ(rx.last(), block) << rx.join(' ').toStdString();
    EXPECT_TRUE(rx.indexOf(QRegularExpression(QStringLiteral("^NIVEL.*"))) > 2);
    EXPECT_NEAR(rig.reading.Rotacao, 1757.8f, 2.0f);
    EXPECT_FALSE(rig.reading.Tabela_K0.empty());

    // Without ICP and with a fixed gain: "0" ICP digits, both gains set once, never changed.
    Rig plain(kMachine);
    ASSERT_TRUE(plain.emu.ready);
    s.icp = false;
    s.ganhoAuto = false;
    s.useK0 = false;
    ASSERT_EQ(plain.reading.run(s), OrbitReading::Outcome::Done);
    EXPECT_EQ(plain.rx().mid(0, 4), (QStringList{"I10", "I20", "G13", "G21"}));
    EXPECT_EQ(plain.rx().last(), QStringLiteral("O16003"));
    EXPECT_TRUE(plain.view.gains.isEmpty());
    EXPECT_TRUE(plain.reading.Tabela_K0.empty());   // the block came without marks
}

// A two-channel block is sent as its command asks: marks only with the K digit 1, every sample
// index of both channels either way.
TEST(OrbitReadingPeer, TwoChannelBlockFollowsItsMarkDigit)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "300@0" << "--vector2" << "150@90");
    ASSERT_TRUE(rig.emu.ready);
    for (const bool k0 : {true, false}) {
        SCOPED_TRACE(testing::Message() << "K=" << k0);
        InstrumentProtocol::BlockRequest r = InstrumentProtocol::twoChannelBlock(6, 0, 2);
        r.useK0 = k0;
        ASSERT_EQ(rig.link.c.readBlock(r), SendResult::Answered);
        EXPECT_TRUE(receivedCommands(rig.emu).contains(QString::fromLatin1(r.code())));
        std::vector<float> a(1024), b(1024);
        const SampleLine::Decoded d = SampleLine::decode2(rig.link.model.s.StrDadosMain, a, b);
        EXPECT_EQ(d.samples, 1024);
        EXPECT_TRUE(d.complete);
        EXPECT_EQ(d.marks.empty(), !k0);
        EXPECT_EQ(rig.link.model.s.StrDadosMain.size(), 4 * 1024 + 4 * qsizetype(d.marks.size()));
    }
}

// Stop while the block is acquired puts "R" on the wire and ends the reading.
TEST(OrbitReadingPeer, StopDuringBlockSendsReset)
{
    Rig rig(QStringList(kMachine) << "--block-stall");
    ASSERT_TRUE(rig.emu.ready);
    rig.reading.setRepeat(true);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rig.emu.log().contains(QStringLiteral("RX O16002")))
            rig.reading.stop();
    });
    poll.start(20);
    EXPECT_EQ(rig.reading.run(setup()), OrbitReading::Outcome::Stopped);
    poll.stop();
    EXPECT_TRUE(eventually([&] { return rig.emu.log().contains(QStringLiteral("RX R")); }));
    EXPECT_FALSE(rig.reading.repeat());
    EXPECT_EQ(rig.view.blocks, 0);
    EXPECT_EQ(rig.view.ended, 1);
    EXPECT_TRUE(rig.main.messages.isEmpty());
}

// Continuous reading: blocks follow each other until the stop; the spectrum is the average
// of every block read and the transfer function is averaged over the same readings.
TEST(OrbitReadingPeer, ContinuousReadingAveragesUntilStopped)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "300@0" << "--vector2" << "150@0");
    ASSERT_TRUE(rig.emu.ready);
    rig.reading.setRepeat(true);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (rig.view.blocks >= 4)
            rig.reading.stop();
    });
    poll.start(10);
    EXPECT_EQ(rig.reading.run(setup()), OrbitReading::Outcome::Stopped);
    poll.stop();
    const int blocks = rig.view.blocks;
    EXPECT_GE(blocks, 4);
    EXPECT_EQ(rig.reading.ContaMediaTransfer, blocks);
    EXPECT_EQ(rig.reading.transfer.count(), blocks);
    // The block being read when the stop came is requested but not counted.
    EXPECT_GE(rig.rx().count(QStringLiteral("O16002")), blocks);
    EXPECT_LE(rig.rx().count(QStringLiteral("O16002")), blocks + 1);
    // Channel 2 at half of channel 1: about -6 dB at the 1x line.
    const int line = peakLine(rig.reading.spectrum[0].ampF);
    EXPECT_NEAR(rig.reading.transfer.result()[std::size_t(line)], 20.0 * std::log10(0.5), 0.3);
}

// Checks before anything is sent, in order: sensitivity, name, sensor kind.
TEST(OrbitReadingPeer, ChecksBeforeSending)
{
    Rig rig(kMachine);
    ASSERT_TRUE(rig.emu.ready);
    const struct { void (*edit)(OrbitReadingSetup &); const char *message; } cases[] = {
        {[](OrbitReadingSetup &s) { s.sensi[1] = QStringLiteral("0"); }, "Defina Sensibilidade para o canal 2"},
        {[](OrbitReadingSetup &s) { s.sensi[0] = QStringLiteral("abc"); }, "Defina Sensibilidade para o canal 1"},
        {[](OrbitReadingSetup &s) { s.names[0] = QStringLiteral("  "); }, "Defina um Nome para o Canal 1"},
        {[](OrbitReadingSetup &s) { s.norma = 2; }, "O Sensor desse canal não é um acelerômetro"},
    };
    for (const auto &c : cases) {
        OrbitReadingSetup s = setup();
        c.edit(s);
        rig.main.messages.clear();
        EXPECT_EQ(rig.reading.run(s), OrbitReading::Outcome::Failed);
        EXPECT_EQ(rig.main.messages, QStringList{QString::fromUtf8(c.message)});
    }
    EXPECT_TRUE(rig.rx().isEmpty());
}

// A collector that stops answering blocks ends the reading with one message, in bounded time.
TEST(OrbitReadingPeer, SilentCollectorEndsWithMessage)
{
    Rig rig(QStringList(kMachine) << "--block-stall");
    ASSERT_TRUE(rig.emu.ready);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(rig.reading.run(setup()), OrbitReading::Outcome::Failed);
    EXPECT_LT(t.elapsed(), 8000);
    EXPECT_EQ(rig.main.messages.size(), 1);
}

// A collector that falls silent at an ICP, gain or level command: the reading ends at once with
// one message and the controls enabled. The unanswered command went out once, on the first
// connection (no reconnection), and no block was asked for. (A timer stops a reading that would
// wait on, so that such a fault fails here instead of hanging.)
TEST(OrbitReadingPeer, SilentCollectorAtASetUpCommandEndsAtOnce)
{
    struct Case
    {
        const char *silentFrom;   // the emulator's --silent-from
        const char *unanswered;
        bool ganhoAuto;
    };
    const Case cases[] = {
        {"I", "I11", false},
        {"I:2", "I21", true},
        {"G", "G12", false},
        {"G:2", "G22", true},
        {"NIVEL", "NIVEL04", true},
        {"NIVEL:2", "NIVEL14", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.silentFrom);
        Rig rig(QStringList(kMachine) << "--silent-from" << c.silentFrom);
        ASSERT_TRUE(rig.emu.ready);
        OrbitReadingSetup s = setup();
        s.ganhoAuto = c.ganhoAuto;
        rig.reading.setRepeat(true);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] { rig.reading.stop(); });
        guard.start(15000);
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(rig.reading.run(s), OrbitReading::Outcome::Failed);
        // One watchdog of 10 ticks of 0.1 s, and the pauses of the set-up.
        EXPECT_LT(t.elapsed(), 4000);
        EXPECT_EQ(rig.main.messages, QStringList{"O coletor não respondeu. Leitura interrompida."});
        EXPECT_TRUE(rig.link.messages.isEmpty()) << rig.link.messages.join('|').toStdString();
        EXPECT_EQ(rig.view.ended, 1);
        EXPECT_EQ(rig.view.blocks, 0);
        EXPECT_TRUE(rig.main.acquireEnabled_);
        EXPECT_FALSE(rig.reading.running());
        EXPECT_EQ(rig.emu.count(QStringLiteral("CONNECT")), 1);
        const QStringList rx = rig.rx();
        EXPECT_EQ(rx.count(QLatin1String(c.unanswered)), 1) << rx.join(' ').toStdString();
        EXPECT_EQ(rx.last(), QLatin1String(c.unanswered)) << rx.join(' ').toStdString();
        for (const QString &cmd : rx)
            EXPECT_FALSE(cmd.startsWith(QLatin1Char('O'))) << cmd.toStdString();
    }
}

// Over a serial line (socat pty pair): the same commands and block, and the relative phase and
// amplitude of the two channels come through the serial framing unchanged.
TEST(OrbitReadingPeer, ReadingOverPty)
{
    Rig rig(QStringList(kMachine) << "--vector1" << "300@30" << "--vector2" << "200@250", true);
    ASSERT_TRUE(rig.pty.ready);
    ASSERT_TRUE(rig.emu.ready);
    OrbitReadingSetup s = setup();
    s.icp = true;
    ASSERT_EQ(rig.reading.run(s), OrbitReading::Outcome::Done);
    EXPECT_TRUE(rig.main.messages.isEmpty()) << rig.main.messages.join('|').toStdString();
    const QStringList rx = rig.rx();
    ASSERT_GE(rx.size(), 5) << rx.join(' ').toStdString();
    EXPECT_EQ(rx.mid(0, 4), (QStringList{"I11", "I21", "G12", "G22"})) << rx.join(' ').toStdString();
    EXPECT_EQ(rx.last(), QStringLiteral("O16002"));
    const int line = peakLine(rig.reading.spectrum[0].ampF);
    EXPECT_EQ(line, 6);
    const Orbit::Relative rel = Orbit::relativeAt(rig.reading.spectrum[0], rig.reading.spectrum[1], line);
    EXPECT_NEAR(angleDiff(rel.faseDeg, 250.0 - 30.0), 0.0, 2.0);
    EXPECT_NEAR(rel.ampDb, 20.0 * std::log10(1.5), 0.5);
    EXPECT_EQ(rig.view.blocks, 1);
}
