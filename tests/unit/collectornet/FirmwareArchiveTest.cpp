/*
 * Checks how a firmware file is picked out of a downloaded archive and judged. The tests build
 * archives in memory and pass them to extractFirmware(), which returns the chosen entry's name and
 * bytes, or a refusal with an error and no bytes. Choosing among names, reading the version from a
 * name and checking Intel HEX content are also tested on their own inputs.
 */
#include "channels/core/network/FirmwareArchive.h"

#include "tests/support/ArchiveMaker.h"

#include <gtest/gtest.h>

using namespace CollectorNet;

TEST(Firmware, VersionFromTheEntryName)
{
    struct Case { const char *name; std::optional<int> version; };
    // The version is the run of digits between R and the extension, in either letter case, with
    // leading zeros dropped: R007 gives 7. A number too large for an int gives no version.
    for (const Case &c : {Case{"QD510R23.hex", 23}, Case{"qd510r23.HEX", 23}, Case{"Qd510R007.Hex", 7},
                          Case{"QD510R.hex", std::nullopt}, Case{"readme.txt", std::nullopt},
                          Case{"QD510R2x.hex", std::nullopt}, Case{"QD510R99999999999.hex", std::nullopt}})
        EXPECT_EQ(firmwareVersion(c.name), c.version) << c.name;

    struct Choice { QStringList names; int index; };
    // Position decides, not version: in the last list qd510r19.HEX at index 2 wins over
    // QD510R20.hex at index 0. A list without a .hex name still gives its first entry, and an
    // empty list gives -1.
    for (const Choice &c : {Choice{{}, -1}, Choice{{"a.txt"}, 0},
                            Choice{{"QD510R20.hex", "QD510R21.hex", "readme.txt"}, 1},
                            Choice{{"QD510R20.hex", "notes.hex", "qd510r19.HEX"}, 2}})
        EXPECT_EQ(chooseFirmwareEntry(c.names), c.index) << c.names.join(',').toStdString();
}

TEST(Firmware, TakesTheChosenEntryOutOfZipAndTar)
{
    const QByteArray old = makeIntelHex(64, 1), current = makeIntelHex(300, 2);
    for (ArchiveKind kind : {ArchiveKind::Zip, ArchiveKind::Tar}) {
        const QByteArray archive = makeArchive(kind, {{"firmware/QD510R20.hex", old, {}},
                                                      {"firmware/qd510r24.HEX", current, {}},
                                                      {"leia-me.txt", "texto", {}}});
        const FirmwareEntry e = extractFirmware(archive);
        ASSERT_TRUE(e.ok) << e.error.toStdString();
        EXPECT_EQ(e.name, "qd510r24.HEX");
        EXPECT_EQ(e.bytes, current);
        EXPECT_EQ(firmwareVersion(e.name), 24);
    }
}

TEST(Firmware, RefusesUnsafeAndDamagedArchives)
{
    const QByteArray hex = makeIntelHex(32);
    struct Case { const char *what; QByteArray archive; };
    // One bad entry condemns the whole archive, even when a usable firmware entry comes before it,
    // as in the first case. The garbage text holds a zero byte, so its length of 18 must be given
    // or the text would end there.
    const QList<Case> cases = {
        {"dot-dot", makeArchive(ArchiveKind::Tar, {{"QD510R30.hex", hex, {}}, {"../x", "x", {}}})},
        {"dot-dot inside", makeArchive(ArchiveKind::Zip, {{"a/../../QD510R30.hex", hex, {}}})},
        {"absolute", makeArchive(ArchiveKind::Tar, {{"/abs", "x", {}}, {"QD510R30.hex", hex, {}}})},
        {"link", makeArchive(ArchiveKind::Tar, {{"QD510R30.hex", {}, "/etc/passwd"}})},
        {"empty", makeArchive(ArchiveKind::Zip, {})},
        {"garbage", QByteArray("Rar!\x1a\x07\x00 not really", 18)},
        {"truncated", makeArchive(ArchiveKind::Zip, {{"QD510R30.hex", makeIntelHex(4096), {}}}).left(200)},
    };
    for (const Case &c : cases) {
        const FirmwareEntry e = extractFirmware(c.archive);
        EXPECT_FALSE(e.ok) << c.what;
        EXPECT_TRUE(e.bytes.isEmpty()) << c.what;
    }
}

// A small download that unpacks past the bound (or lists too many entries) is given up, even
// when the firmware entry came first; one just below the bound still gives its firmware.
TEST(Firmware, ArchivesThatExpandPastTheBoundAreGivenUp)
{
    const QByteArray hex = makeIntelHex(64);
    struct Case { const char *what; QByteArray archive; bool tooLarge; };
    // The shift by 20 turns MiB into bytes. In the second case the firmware itself is the extra
    // entry on top of kMaxArchiveEntries others.
    const QList<Case> cases = {
        {"80 MiB of zeros after the firmware", makeTarGz({{"QD510R30.hex", hex, {}}}, qint64(80) << 20), true},
        {"one entry more than the bound", makeTarGz({{"QD510R30.hex", hex, {}}}, 0, kMaxArchiveEntries), true},
        {"8 MiB of zeros", makeTarGz({{"QD510R30.hex", hex, {}}}, qint64(8) << 20), false},
    };
    for (const Case &c : cases) {
        EXPECT_LT(c.archive.size(), 1 << 20) << c.what;   // a small download
        const FirmwareEntry e = extractFirmware(c.archive);
        EXPECT_EQ(e.tooLarge, c.tooLarge) << c.what << ": " << e.error.toStdString();
        EXPECT_EQ(e.ok, !c.tooLarge) << c.what;
        if (e.ok)
            EXPECT_EQ(e.bytes, hex) << c.what;
        else
            EXPECT_TRUE(e.bytes.isEmpty()) << c.what;
    }
}

TEST(Firmware, IntelHexCheck)
{
    const QByteArray good = makeIntelHex(100);
    EXPECT_TRUE(isIntelHex(good));
    QByteArray badSum = good;
    // After the colon come two length, four address and two type digits, so index 9 is the first
    // digit behind them. Changing it without adjusting the checksum makes the line's sum wrong.
    badSum[9] = badSum[9] == '0' ? '1' : '0';
    struct Case { const char *what; QByteArray bytes; };
    for (const Case &c : {Case{"empty", {}}, Case{"text", "leia-me\n"}, Case{"checksum", badSum},
                          Case{"no end record", good.left(good.indexOf(":00000001FF"))},
                          Case{"after the end", good + ":0100000000FF\r\n"}, Case{"odd digits", ":00000001F\r\n"}})
        EXPECT_FALSE(isIntelHex(c.bytes)) << c.what;
}
