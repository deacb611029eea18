// The commands of a channel window as the collector emulator receives them, over a loopback
// TCP socket and over a socat pty pair, with the main state the program uses.
#include "channels/core/channel/ChannelCommands.h"
#include "shell/core/MainModel.h"
#include "tests/peers/link/PeerSupport.h"

#include <gtest/gtest.h>

namespace P = InstrumentProtocol;

namespace {

// Appended to the arguments of each emulator in these tests.
const QStringList kFast = {"--time-scale", "0.01"};

// One way of reaching the emulator: serial selects the pty pair or the TCP socket, and name only
// labels the failure trace.
struct Transport
{
    const char *name;
    bool serial;
};

} // namespace

TEST(ChannelCommandsPeer, IcpAndGainCommandsOnTheWire)
{
    // Shared by the pty pairs of all runs, so each pair takes a name from its code: c12 and c6.
    QTemporaryDir dir;
    const Transport transports[] = {{"tcp", false}, {"pty", true}};
    for (const Transport &t : transports) {
        for (int code : {12, 6}) {
            SCOPED_TRACE(std::string(t.name) + " code " + std::to_string(code));
            // Stays null on the TCP runs. Declared before the emulator and the link, it is
            // destroyed after both, so the pty outlives its users.
            std::unique_ptr<PtyPair> pty;
            QStringList args{"--code", QString::number(code)};
            if (t.serial) {
                pty = std::make_unique<PtyPair>(dir, QStringLiteral("c%1").arg(code));
                ASSERT_TRUE(pty->ready);
                args << "--serial" << pty->b();
            } else {
                // Port 0 leaves the choice to the system; the link then takes the real number from
                // emu.port.
                args << "--tcp" << "0";
            }
            Emulator emu(args + kFast);
            ASSERT_TRUE(emu.ready);
            TestLink l;
            if (t.serial)
                l.useSerial({pty->a()});
            else
                l.useNetwork(emu.port);
            // Identification comes first because the hardware code it leaves in the link's state
            // is copied into the main state below, and that code decides whether a command waits
            // for its answer.
            ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);

            MainModel state;
            state.Versao_Hardware = l.model.s.Versao_Hardware;
            state.Stop = true;   // a command clears the stop flag first
            // The channel number and then the value follow the letter: channel 2 on gives I21 and
            // off I20, gain index 4 gives G24, and channel 8 with index 0 gives G80.
            EXPECT_TRUE(ChannelCommands::sendIcp(l.c, &state, 2, true));
            EXPECT_FALSE(state.Stop);
            EXPECT_TRUE(ChannelCommands::sendIcp(l.c, &state, 2, false));
            EXPECT_TRUE(ChannelCommands::sendGain(l.c, &state, 2, 4));
            EXPECT_TRUE(ChannelCommands::sendGain(l.c, &state, 8, 0));
            // While a configuration is being opened nothing goes out.
            state.AbrindoConfig = true;
            // A command held back this way still returns true, so callers do not take it for a
            // link failure.
            EXPECT_TRUE(ChannelCommands::sendIcp(l.c, &state, 3, true));
            EXPECT_TRUE(ChannelCommands::sendGain(l.c, &state, 3, 5));
            state.AbrindoConfig = false;

            // Code 6 does not wait for answers, so a true result does not yet mean the emulator
            // has the command. G80 is the last one sent, and once it is logged the earlier ones
            // are too.
            EXPECT_TRUE(eventually([&] { return emu.count("RX G80") == 1; }));
            for (const char *line : {"RX I21", "RX I20", "RX G24", "RX G80"})
                EXPECT_EQ(emu.count(line), 1) << line;
            EXPECT_EQ(emu.count("RX I31"), 0);
            EXPECT_EQ(emu.count("RX G35"), 0);
        }
    }
}

TEST(ChannelCommandsPeer, SilentCollectorFailsAWaitedCommandButNotAWrittenOne)
{
    // Code 12 waits for the answer; code 6 writes without waiting and takes true.
    for (int code : {12, 6}) {
        SCOPED_TRACE(code);
        Emulator emu(QStringList{"--tcp", "0", "--code", QString::number(code), "--silent-after", "3"} + kFast);
        ASSERT_TRUE(emu.ready);
        TestLink l;
        l.useNetwork(emu.port);
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        MainModel state;
        state.Versao_Hardware = code;
        // The expected result is the comparison itself: false for code 12, true for code 6.
        EXPECT_EQ(ChannelCommands::sendGain(l.c, &state, 1, 3), code == 6);
        // Shows that the command went out for both codes, so the false of code 12 comes from the
        // missing answer and not from a failed write.
        EXPECT_TRUE(eventually([&] { return emu.count("RX G13") == 1; }));   // received, never answered
    }
}

TEST(ChannelCommandsPeer, CableCheckAnswersGiveTheTextShown)
{
    QTemporaryDir dir;
    const struct { const char *cable; const char *text; } rows[] = {
        {"ok", ""}, {"open", "CABO EM ABERTO"}, {"short", "CABO EM CURTO"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.cable);
        PtyPair pty(dir, QString::fromLatin1(row.cable));
        ASSERT_TRUE(pty.ready);
        Emulator emu(QStringList{"--serial", pty.b(), "--code", "13", "--cable", row.cable} + kFast);
        ASSERT_TRUE(emu.ready);
        TestLink l;
        l.useSerial({pty.a()});
        ASSERT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
        // With both flags raised beforehand, the check has to lower the ones that do not apply;
        // the "ok" row expects an empty text.
        l.model.s.FlagCaboCurto = l.model.s.FlagCaboAberto = true;   // left from an earlier check
        EXPECT_TRUE(ChannelCommands::checkCable(l.c, 2));
        EXPECT_EQ(ChannelCommands::cableText(l.model.s), QString::fromLatin1(row.text));
        EXPECT_EQ(emu.count("RX CABO1"), 1);
    }
}
