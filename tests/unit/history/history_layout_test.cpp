// Histories in the program's own layout are read and extended without the whole document: the
// results must be exactly those of the general reader and of a write of the whole document.
#include "HistoryTestSupport.h"

#include "signal/core/history/HistoryLayout.h"
#include "signal/core/history/HistoryOps.h"

#include <QDirIterator>

using namespace HistoryTest;

namespace {

History::Row makeRow(double date, int i)
{
    History::Row r;
    r.data = date;
    r.ativo = i % 5 != 0;
    r.rpm = NumberFormat::format(1780 + i % 7);
    r.temperatura = i % 3 ? NumberFormat::format(30.5 + i) : QString();
    for (int b = 0; b < History::BandCount; ++b)
        r.bandas[std::size_t(b)] = NumberFormat::format(0.1 + b * 0.37 + i * 0.01);
    r.bandas[14] = QStringLiteral("Motor \u03a9 \"LA\"\\\t");   // escapes of every kind the writer makes
    return r;
}

void expectSameRead(const QByteArray &bytes)
{
    const auto layout = History::Layout::scan(bytes);
    ASSERT_TRUE(layout.has_value());
    const History::ReadResult fast = History::Layout::read(bytes, *layout);
    const History::ReadResult general = History::parse(bytes);
    EXPECT_EQ(fast.status, general.status);
    EXPECT_EQ(fast.rows, general.rows);
    EXPECT_EQ(fast.nomeConfig, general.nomeConfig);
    EXPECT_EQ(fast.bands, general.bands);
    EXPECT_EQ(fast.skippedRows, general.skippedRows);
    EXPECT_EQ(fast.dataDamaged, general.dataDamaged);
}

class HistoryLayoutTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
};

} // namespace

// Rows appended one by one (in order, out of order, and saved again over their own file) give
// the bytes of one write of the whole document holding the same rows.
TEST_F(HistoryLayoutTest, AppendingRowByRowGivesTheBytesOfAWholeWrite)
{
    const QString spliced = dir.filePath("a/V 2kHz 8k.HST9");
    const QString whole = dir.filePath("b/V 2kHz 8k.HST9");
    History::Bands bands;
    bands.nome[0] = QStringLiteral("Global \u00e7");
    bands.nivel1[0] = 2.5;
    ASSERT_TRUE(History::writeNew(spliced, QStringLiteral("Planta\\Bomba \u00c9.CFG9"), bands, {}).ok);

    std::vector<History::Row> rows;
    for (int i = 0; i < 100; ++i) {
        // Every seventh reading is older than the last ones (an imported reading), every
        // eleventh is saved again over an earlier reading's file.
        double date = at(2024, 1, 1) + i * 0.01;
        if (i % 7 == 6)
            date -= 0.035;
        History::Row r = makeRow(date, i);
        if (i % 11 == 10 && !rows.empty())
            r.data = rows[rows.size() / 2].data;
        ASSERT_TRUE(History::appendRow(spliced, r).ok) << i;
        auto same = std::find_if(rows.begin(), rows.end(), [&](const History::Row &x) { return History::sameSignalFile(x.data, r.data); });
        if (same != rows.end())
            *same = r;
        else
            rows.insert(std::upper_bound(rows.begin(), rows.end(), r, [](const History::Row &a, const History::Row &b) { return a.data < b.data; }), r);
    }
    ASSERT_TRUE(History::writeNew(whole, QStringLiteral("Planta\\Bomba \u00c9.CFG9"), bands, rows).ok);
    const QByteArray got = readBytes(spliced);
    ASSERT_TRUE(History::Layout::scan(got).has_value());
    EXPECT_EQ(got, readBytes(whole));
    expectSameRead(got);
    EXPECT_EQ(History::readTable(spliced).rows, History::read(whole).rows);
}

// Files in another layout are not spliced: the general reader and writer handle them, and
// append gives exactly what it gave before.
TEST_F(HistoryLayoutTest, OtherLayoutsGoThroughTheGeneralPath)
{
    const QByteArray canonical = "{\r\n  \"NomeConfig\": \"P\\\\B.CFG9\",\r\n  \"Data\": [\r\n    [\r\n      \"45000.5\",\r\n"
                                 "      true,\r\n      \"1780\"\r\n    ]\r\n  ]\r\n}";
    ASSERT_TRUE(History::Layout::scan(canonical).has_value());
    expectSameRead(canonical);
    auto swap = [&](const char *from, const char *to) { return QByteArray(canonical).replace(from, to); };
    const struct { const char *what; QByteArray bytes; } cases[] = {
        {"trailing line end", canonical + "\r\n"},
        {"LF line ends", QByteArray(canonical).replace("\r\n", "\n")},
        {"four-space indent", swap("\r\n  \"Data\"", "\r\n    \"Data\"")},
        {"escaped slash", swap("P\\\\B", "P\\/B")},
        {"upper-case hex", swap("P\\\\B", "P\\u00C9B")},
        {"raw byte above ASCII", swap("P\\\\B", "P\xc3\x89" "B")},
        {"exponent", swap("true", "1e5")},
        {"minus zero", swap("true", "-0")},
        {"whole float", swap("true", "2.50")},
        {"repeated key", swap("\"NomeConfig\": \"P\\\\B.CFG9\"", "\"Data\": 1,\r\n  \"Data\": 2")},
        {"space before colon", swap("\"NomeConfig\": ", "\"NomeConfig\" : ")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(History::Layout::scan(c.bytes).has_value());
        const QString path = dir.filePath(QStringLiteral("%1.HST9").arg(QString::fromLatin1(c.what)));
        writeBytes(path, c.bytes);
        const History::ReadResult before = History::read(path);
        EXPECT_EQ(History::readTable(path).rows, before.rows);
        if (before.status != JsonFile::Status::Ok)
            continue;
        const History::Row r = makeRow(45001.25, 3);
        ASSERT_TRUE(History::appendRow(path, r).ok);
        const History::ReadResult after = History::read(path);
        ASSERT_EQ(after.rows.size(), before.rows.size() + 1);
        EXPECT_EQ(after.rows.back(), r);
        // What a whole write of the file gives: from now on the file is in the program's layout.
        EXPECT_EQ(readBytes(path), QByteArray::fromStdString(JsonFile::dump(after.doc)));
    }
}

// Every history file of the fixtures and fuzz seeds that is in the program's layout reads the
// same through both readers.
TEST_F(HistoryLayoutTest, FixturesAndSeedsReadTheSameThroughBothReaders)
{
    int canonical = 0;
    for (const char *root : {ZUNO_FIXTURES, ZUNO_FIXTURES "/../fuzz/seeds"}) {
        QDirIterator it(QString::fromUtf8(root), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QByteArray bytes = readBytes(it.next());
            // A whole write of what the general reader gives is in the layout by definition.
            const JsonFile::ReadResult r = JsonFile::parse(bytes);
            if (!r.ok() || !r.value.is_object())
                continue;
            for (const QByteArray &b : {bytes, QByteArray::fromStdString(JsonFile::dump(r.value))}) {
                if (!History::Layout::scan(b))
                    continue;
                SCOPED_TRACE(it.filePath().toStdString());
                expectSameRead(b);
                EXPECT_EQ(QByteArray::fromStdString(JsonFile::dump(JsonFile::parse(b).value)), b);
                ++canonical;
            }
        }
    }
    EXPECT_GT(canonical, 0);
}
