// The history file format: rows, dates, band arrays, alarm rule, numbered backups.
#include "HistoryTestSupport.h"

#include "signal/core/history/HistoryOps.h"

using namespace History;
using namespace HistoryTest;

// Env's SetUp runs before each test and restores the decimal comma, two decimals and the locale,
// so a test may change the number format without upsetting the next one.
class HistoryFileTest : public Env {};

TEST_F(HistoryFileTest, DateItemsReadAsNumbersOrDateTexts)
{
    struct Case { Json item; double expected; };
    const double march5 = at(2024, 3, 5, 7, 8, 9);
    // Either decimal separator is accepted in a number text, and a JSON number is taken as it is.
    // Whatever cannot be read as a date gives 0, including "nan", which a plain number parser
    // could accept, and true, which must not become 1.
    const Case cases[] = {
        {Json("45356,5"), 45356.5},
        {Json("45356.5"), 45356.5},
        {Json(45356.25), 45356.25},
        {Json("05/03/2024 07:08:09"), march5},
        {Json("05/03/24 07:08:09"), march5},      // a two-digit year is 20yy, never 19yy
        {Json("2024-03-05 07:08:09"), march5},
        {Json("not a date"), 0},
        {Json(""), 0},
        {Json("nan"), 0},
        {Json(nullptr), 0},
        {Json(true), 0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(dateFromItem(c.item), c.expected) << c.item.dump();
}

TEST_F(HistoryFileTest, DateTextKeepsTheSecondOfTheSignalFileName)
{
    // Every second of a day, written as the file stores it and read back, names the same file.
    const double day = at(2024, 2, 29, 0, 0, 0);
    for (int s = 0; s < 86400; s += 7) {
        // The extra 0.000123 s puts the time just after a whole second. A text with too few digits
        // could round it to just before that second, and the file name built from it would then be
        // one second early.
        const double d = day + s / 86400.0 + 0.000123 / 86400.0;
        const QString text = dateToText(d);
        ASSERT_EQ(signalFileName(dateFromText(text)), signalFileName(d)) << text.toStdString();
    }
}

TEST_F(HistoryFileTest, RowsReadLenientlyAndWriteNineteenTexts)
{
    const Json file = Json::parse(R"({
        "Data": [
            ["45356,5", true, "1780,00", "35,0", "1,2", "3,4", "2,8", "0,9"],
            ["05/03/2024 07:08:09", "TRUE", "0", "", null, null, null],
            "garbage",
            [45357, false, 1500, 20.5]
        ]})");
    const ReadResult r = parse(QByteArray::fromStdString(file.dump()));
    ASSERT_EQ(r.status, JsonFile::Status::Ok);
    ASSERT_EQ(r.rows.size(), 3u);
    // The text "garbage" is counted and passed over while the row after it is still read. The
    // status stays Ok, so partial() is what tells a caller that something was lost.
    EXPECT_EQ(r.skippedRows, 1);
    EXPECT_TRUE(r.partial());

    EXPECT_DOUBLE_EQ(r.rows[0].data, 45356.5);
    EXPECT_TRUE(r.rows[0].ativo);
    EXPECT_EQ(r.rows[0].rpm, "1780,00");
    // Band i is item 4 + i of the row: "2,8" is item 6 and "0,9" item 7. The row ends there, so
    // band 14, item 18, reads as an empty text.
    EXPECT_EQ(r.rows[0].bandas[2], "2,8");
    EXPECT_EQ(r.rows[0].bandas[3], "0,9");
    EXPECT_EQ(r.rows[0].bandas[14], "");

    EXPECT_DOUBLE_EQ(r.rows[1].data, at(2024, 3, 5, 7, 8, 9));
    EXPECT_TRUE(r.rows[1].ativo);
    EXPECT_EQ(r.rows[1].bandas[2], "");

    EXPECT_FALSE(r.rows[2].ativo);
    EXPECT_EQ(r.rows[2].rpm, "1500");

    // This row was read from seven items and is still written with all nineteen: four leading ones
    // and fifteen bands.
    const Json out = rowToJson(r.rows[1]);
    ASSERT_EQ(out.size(), 19u);
    EXPECT_TRUE(out[1].is_boolean());
    for (std::size_t i : {0u, 2u, 3u, 4u, 18u})
        EXPECT_TRUE(out[i].is_string()) << i;
    // The date text item is written back as a number text.
    EXPECT_DOUBLE_EQ(dateFromText(JsonFile::toQString(out[0])), at(2024, 3, 5, 7, 8, 9));
    // dateFromText also accepts date texts, so the check above would pass on an unconverted one;
    // parsing as a number rules that out.
    EXPECT_TRUE(NumberFormat::parse(JsonFile::toQString(out[0])).has_value());
}

TEST_F(HistoryFileTest, DamagedOrOddDocumentsAreReportedNotEmpty)
{
    struct Case { const char *bytes; JsonFile::Status status; bool partial; };
    // An empty file or a top level that is not an object is Damaged. A "Data" of the wrong type is
    // Ok but partial, whereas a document with no "Data" at all is complete and simply has no rows.
    const Case cases[] = {
        {R"({"Data": [["45356,5", true)", JsonFile::Status::Damaged, true},
        {"", JsonFile::Status::Damaged, true},
        {"[1,2,3]", JsonFile::Status::Damaged, true},
        {R"({"Data": "x"})", JsonFile::Status::Ok, true},
        {R"({"NomeConfig": "A\\b.CFG9"})", JsonFile::Status::Ok, false},
    };
    for (const Case &c : cases) {
        const ReadResult r = parse(QByteArray(c.bytes));
        EXPECT_EQ(r.status, c.status) << c.bytes;
        EXPECT_EQ(r.partial(), c.partial) << c.bytes;
        EXPECT_TRUE(r.rows.empty());
    }
}

TEST_F(HistoryFileTest, DamagedFileGivesTheRowsBeforeTheDamage)
{
    struct Case { const char *bytes; int rows; const char *nomeConfig; };
    // Only rows closed before the damage are kept: the first case returns "1" and "2", drops the
    // row cut at "tr", and must not take the bracket inside "a]b" for the end of a row. Reading
    // stops at a nested row, so ["3"] after it is not returned either. In the fifth case "Data" is
    // first met as a band name, and only the later key may start the rows.
    const Case cases[] = {
        {R"({"NomeConfig": "Planta\\B\"x\".CFG9", "Data": [["1", true], ["2", false, "a]b"], ["3", tr)", 2, R"(Planta\B"x".CFG9)"},
        {R"({"Data" : [ ["1"] , ["2"]  )", 2, ""},
        {R"({"Data": [["1", [2]], ["3"]]x)", 0, ""},        // nested items are not rows
        {R"({"Data": [)", 0, ""},
        {R"({"Bandas": {"Nome": ["Data"]}, "Data": [["7"]] ,)", 1, ""},
        {R"("Data")", 0, ""},
    };
    for (const Case &c : cases) {
        const ReadResult r = parse(QByteArray(c.bytes));
        EXPECT_EQ(r.status, JsonFile::Status::Damaged) << c.bytes;
        EXPECT_TRUE(r.partial());
        EXPECT_EQ(int(r.rows.size()), c.rows) << c.bytes;
        EXPECT_EQ(r.nomeConfig, QString::fromUtf8(c.nomeConfig)) << c.bytes;
    }
}

TEST_F(HistoryFileTest, BandArraysRoundTripAndKeepOtherKeys)
{
    Bands b;
    // The patterns differ from field to field, so swapped arrays would show. The levels are
    // multiples of 0.5 and 1.25, which two decimals hold exactly, as the equality check below
    // needs.
    for (int i = 0; i < BandCount; ++i) {
        b.nome[i] = QStringLiteral("Banda %1 ção").arg(i);
        b.ativo[i] = i % 2 == 0;
        b.rele[i] = i % 3 == 0;
        b.freqInf[i] = i * 10;
        b.freqSup[i] = i * 10 + 5;
        b.nivel1[i] = i * 0.5;
        b.nivel2[i] = i * 1.25;
    }
    // "ExclInf" is not a field of Bands; writeBands has to fill the existing object rather than
    // replace it, or this key would be lost.
    Json doc = Json::parse(R"({"NomeConfig": "x", "Bandas": {"ExclInf": [1]}, "Data": []})");
    writeBands(doc, b);
    const std::string text = JsonFile::dump(doc);
    EXPECT_NE(text.find("\\u00e7\\u00e3o"), std::string::npos);
    const Json back = Json::parse(text);
    EXPECT_TRUE(back["Bandas"].contains("ExclInf"));
    // Levels are stored as texts in the current number format: 3 * 0.5 gives "1,50". This has to
    // be checked before the decimals are set to 0 below.
    EXPECT_EQ(back["Bandas"]["Nivel1"][3], "1,50");
    EXPECT_EQ(bandsFromJson(back["Bandas"]), b);
    // Key order of the top object is kept.
    EXPECT_EQ(back.begin().key(), "NomeConfig");

    // With no decimals shown, small or fractional levels are still stored whole.
    NumberFormat::setDecimals(0);
    Bands small;
    small.nivel1[0] = 0.004;
    small.nivel2[0] = 2.5;
    const Bands again = bandsFromJson(Json::parse(JsonFile::dump(bandsToJson(small))));
    EXPECT_DOUBLE_EQ(again.nivel1[0], 0.004);
    EXPECT_DOUBLE_EQ(again.nivel2[0], 2.5);
}

TEST_F(HistoryFileTest, AlarmNeedsAnActiveBandWithBothLevels)
{
    Bands b;
    b.ativo = {true, true, true, false};
    b.nivel1 = {1, 1, 0, 1};
    b.nivel2 = {2, 0, 2, 2};
    struct Case { int band; double value; int level; };
    // A level is passed only when the value is above it: with levels 1 and 2, 1.0 gives 0, 1.5 and
    // 2.0 give 1, and 2.5 gives 2.
    const Case cases[] = {
        {0, 0.5, 0}, {0, 1.0, 0}, {0, 1.5, 1}, {0, 2.0, 1}, {0, 2.5, 2},
        {1, 5.0, 0},              // level 2 is 0
        {2, 5.0, 0},              // level 1 is 0
        {3, 5.0, 0},              // inactive
        {0, 0.0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(alarmLevel(b, c.band, c.value), c.level) << c.band << " " << c.value;
    // The text form reads the decimal comma, and a text that is no number raises no alarm.
    EXPECT_EQ(alarmLevel(b, 0, QStringLiteral("2,5")), 2);
    EXPECT_EQ(alarmLevel(b, 0, QStringLiteral("x")), 0);
}

TEST_F(HistoryFileTest, NumberedBackupsTakeTheFirstFreeNumber)
{
    writeBytes(hst, R"({"Data": []})");
    QString e1, e2;
    const QString b1 = makeNumberedBackup(hst, &e1);
    EXPECT_EQ(QFileInfo(b1).fileName(), "V 2kHz 8k.BK1_HST9") << e1.toStdString();
    // A backup made on another system with other letter case also counts as taken.
    writeBytes(QDir(folder).filePath(QStringLiteral("v 2khz 8k.bk2_hst9")), "old");
    // Number 2 is taken only by a name in other letter case, which a plain existence test would
    // miss on a case-sensitive file system, so the next free number is 3.
    const QString b3 = makeNumberedBackup(hst, &e2);
    EXPECT_EQ(QFileInfo(b3).fileName(), "V 2kHz 8k.BK3_HST9") << e2.toStdString();
    EXPECT_EQ(readBytes(b3), readBytes(hst));
    // With no source file there is nothing to copy and the returned path is empty.
    EXPECT_TRUE(makeNumberedBackup(QDir(folder).filePath(QStringLiteral("missing.HST9"))).isEmpty());
}

TEST_F(HistoryFileTest, SizeTextOfTheBackupFolder)
{
    struct Case { qint64 bytes; const char *text; };
    // Units are decimal and the division drops the remainder: 999999 bytes are 999kb, 1500000 are
    // 1Mb, and anything under 1000 shows as 0kb.
    const Case cases[] = {{1500000, "1Mb"}, {999999, "999kb"}, {1000000, "1Mb"}, {999, "0kb"}, {0, "0kb"}};
    for (const Case &c : cases)
        EXPECT_EQ(sizeText(c.bytes), c.text);
    writeBytes(QDir(folder).filePath(QStringLiteral("BKP/a.ZUNO8")), QByteArray(1200, 'a'));
    writeBytes(QDir(folder).filePath(QStringLiteral("BKP/sub/b.ZUNO8")), QByteArray(1000, 'b'));
    // Subfolders count too: 1200 + 1000 = 2200 bytes give 2kb, while the top file alone would give
    // 1kb.
    EXPECT_EQ(bkpCaption(folder), "Arquivo de Backup = 2kb");
}
