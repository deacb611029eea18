// Hardware capabilities, tab list adjustments and the command texts.
#include "common/iface/InstrumentCapabilities.h"
#include "common/iface/InstrumentProtocol.h"

#include <gtest/gtest.h>

using D = InstrumentCapabilities::Display;

// Checks the plain functions that link and screens depend on: what a hardware code allows, how the
// frequency and line lists are adapted to it, and the exact bytes of the commands. No collector or
// connection is involved; each test compares return values with fixed tables or texts. The list
// functions also change the list passed to them, so the order of calls within that test matters.
TEST(Capabilities, TableOfHardwareCodes)
{
    // The rows below fill these fields by position. The last five are all flags, so a swapped pair
    // would still compile.
    struct Row { int code; int channels; bool battery; D thermo; bool f20k; bool l64k; bool orbit; bool balancing; bool cable; };
    // Codes 0 and 42 differ only in the cable check, which is off for 0.
    const Row rows[] = {
        {6, 4, true, D::Hidden, false, false, false, false, false},
        {7, 4, true, D::Hidden, false, true, false, true, false},
        {9, 2, false, D::Hidden, false, false, false, true, false},
        {10, 2, false, D::Hidden, false, true, true, true, false},
        {11, 2, false, D::Unchanged, true, true, true, true, false},
        {12, 8, false, D::Hidden, false, true, true, true, true},
        {13, 2, false, D::Hidden, true, true, true, true, true},
        {100, 2, false, D::Hidden, true, true, true, true, true},
        {0, 8, false, D::Unchanged, true, true, true, true, false},
        {42, 8, false, D::Unchanged, true, true, true, true, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.code);
        const InstrumentCapabilities c = capabilitiesFor(r.code);
        EXPECT_EQ(c.numeroCanais, r.channels);
        EXPECT_EQ(c.batteryBar, r.battery);
        EXPECT_EQ(c.thermometer, r.thermo);
        EXPECT_EQ(c.mede20kHz, r.f20k);
        EXPECT_EQ(c.mede64kLinhas, r.l64k);
        EXPECT_EQ(c.orbit, r.orbit);
        EXPECT_EQ(c.balancing, r.balancing);
        EXPECT_EQ(c.cableCheck, r.cable);
    }
}

// Each function changes the list in place and returns the index to select. An index that still
// exists is kept; one whose entry was removed moves to the last entry left, such as 8 to 7.
TEST(Capabilities, TabListsFollowTheCollector)
{
    const QStringList freq8 = {"50Hz", "100Hz", "200Hz", "500Hz", "1kHz", "2kHz", "5kHz", "10kHz"};
    const QStringList lines4 = {"2k", "4k", "8k", "16k"};

    QStringList f = freq8 + QStringList{"20kHz"};
    EXPECT_EQ(adjustFrequencyList(f, 8, false), 7);   // "20kHz" was chosen: "10kHz"
    EXPECT_EQ(f, freq8);
    // The call above removed "20kHz" from the list, so it is filled again to test removal with an
    // index that stays valid.
    f = freq8 + QStringList{"20kHz"};
    EXPECT_EQ(adjustFrequencyList(f, 2, false), 2);
    EXPECT_EQ(adjustFrequencyList(f, 2, true), 2);
    EXPECT_EQ(f.size(), 9);
    EXPECT_EQ(adjustFrequencyList(f, 2, true), 2);
    EXPECT_EQ(f.size(), 9);   // appended once

    QStringList l = lines4 + QStringList{"32k", "64k"};
    EXPECT_EQ(adjustLineList(l, 5, false), 3);   // "16k"
    EXPECT_EQ(l, lines4);
    // Both missing entries are appended to the four that were left, which gives six.
    EXPECT_EQ(adjustLineList(l, 1, true), 1);
    EXPECT_EQ(l.size(), 6);
    // A list without "16k" is not extended, even though the last argument allows the longer ones.
    QStringList odd = {"2k", "4k", "8k"};
    EXPECT_EQ(adjustLineList(odd, 0, true), 0);
    EXPECT_EQ(odd.size(), 3);
}

// In a block command the digits after the first character are channel, frequency, points, K0 and
// gain, so "017213" matches the echo N=1 F=7 P=2 K=1 G=3. Most commands end with a carriage
// return; the relay command does not.
TEST(Protocol, CommandTexts)
{
    namespace P = InstrumentProtocol;
    P::BlockRequest r;
    r.nrCanal = 1;
    r.modeIndex = 2;
    r.indexFreq = 7;
    r.indexPontos = 2;
    r.useK0 = true;
    r.gainIndex = 3;
    EXPECT_EQ(P::cmdBlock(r), "017213\r");
    EXPECT_EQ(P::expectedEcho(r), "E=0 N=1 F=7 P=2 K=1 G=3\r");
    // The two-channel block of the balancing read, and plane 2's one-channel block (code 7).
    const P::BlockRequest two = P::twoChannelBlock(5, 2, 4);
    EXPECT_EQ(P::cmdBlock(two), "O15214\r");
    EXPECT_EQ(P::expectedEcho(two), "E=O N=1 F=5 P=2 K=1 G=4\r");
    EXPECT_EQ(two.lineChars(), 4 * 4096);
    EXPECT_TRUE(P::isBlockCommand("O15214"));
    EXPECT_TRUE(P::isBlockCommand("115214"));
    // Rejected in turn: channel 0, an unknown first character, and a text one character short.
    EXPECT_FALSE(P::isBlockCommand("O05214"));
    EXPECT_FALSE(P::isBlockCommand("X15214"));
    EXPECT_FALSE(P::isBlockCommand("O1521"));
    EXPECT_EQ(P::cmdIcp(2, true), "I21\r");
    EXPECT_EQ(P::cmdGain(3, 5), "G35\r");
    EXPECT_EQ(P::cmdLevel(1), "NIVEL04\r");
    // The channel is sent counting from zero, so 8 becomes 7.
    EXPECT_EQ(P::cmdCable(8), "CABO7\r");
    EXPECT_EQ(P::cmdRelay(true), "SW=1");
    const QByteArray reset = P::remoteResetRecord(0x7f000001);
    EXPECT_TRUE(P::isRemoteResetRecord(reset));
    // The address is written with its highest byte first. The length is given explicitly because
    // the bytes contain zeros, which would otherwise end the text.
    EXPECT_EQ(reset.left(4), QByteArray("\x7f\x00\x00\x01", 4));
    EXPECT_FALSE(P::isRemoteResetRecord(QByteArray(56, '\0')));   // a discovery request
}
