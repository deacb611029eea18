// Histories in the program's own layout are read and extended without the whole document: the
// results must be exactly those of the general reader and of a write of the whole document.
#include "HistoryTestSupport.h"

#include "signal/core/history/HistoryLayout.h"
#include "signal/core/history/HistoryOps.h"

#include <QDirIterator>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
// the bytes of one write of the whole document holding the same rows: each append reading the
// file's rows again, and each trusting what the table's load and the last append learnt of them.
TEST_F(HistoryLayoutTest, AppendingRowByRowGivesTheBytesOfAWholeWrite)
{
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "rows kept between appends" : "rows read again");
        const QString spliced = dir.filePath(keep ? "a/kept/V 2kHz 8k.HST9" : "a/read/V 2kHz 8k.HST9");
        const QString whole = dir.filePath("b/V 2kHz 8k.HST9");
        History::Bands bands;
        bands.nome[0] = QStringLiteral("Global \u00e7");
        bands.nivel1[0] = 2.5;
        std::vector<History::Row> rows = {makeRow(at(2023, 12, 31), 0)};
        ASSERT_TRUE(History::writeNew(spliced, QStringLiteral("Planta\\Bomba \u00c9.CFG9"), bands, rows).ok);
        History::Layout::Known known;
        History::Layout::Known *const k = keep ? &known : nullptr;
        ASSERT_EQ(History::readTable(spliced, k).rows, rows);
        EXPECT_EQ(known.rows.spans.size(), keep ? 1u : 0u);

        for (int i = 0; i < 100; ++i) {
            // Every seventh reading is older than the last ones (an imported reading), every
            // eleventh is saved again over an earlier reading's file.
            double date = at(2024, 1, 1) + i * 0.01;
            if (i % 7 == 6)
                date -= 0.035;
            History::Row r = makeRow(date, i);
            if (i % 11 == 10)
                r.data = rows[rows.size() / 2].data;
            ASSERT_TRUE(History::appendRow(spliced, r, {}, {}, k).ok) << i;
            auto same = std::find_if(rows.begin(), rows.end(), [&](const History::Row &x) { return History::sameSignalFile(x.data, r.data); });
            if (same != rows.end())
                *same = r;
            else
                rows.insert(std::upper_bound(rows.begin(), rows.end(), r, [](const History::Row &a, const History::Row &b) { return a.data < b.data; }), r);
        }
        EXPECT_EQ(known.rows.spans.size(), keep ? rows.size() : 0u);
        ASSERT_TRUE(History::writeNew(whole, QStringLiteral("Planta\\Bomba \u00c9.CFG9"), bands, rows).ok);
        const QByteArray got = readBytes(spliced);
        ASSERT_TRUE(History::Layout::scan(got).has_value());
        EXPECT_EQ(got, readBytes(whole));
        expectSameRead(got);
        EXPECT_EQ(History::readTable(spliced).rows, History::read(whole).rows);
    }
}

// What was learnt of a file's rows is not trusted once the file changed behind it (replaced,
// rewritten in place at the same size, cut short): the append then reads the rows again and
// gives what it gives without that knowledge.
TEST_F(HistoryLayoutTest, KnownRowsAreDroppedWhenTheFileChangedBehindThem)
{
    const QString path = dir.filePath("t/V 2kHz 8k.HST9");
    const QString copy = dir.filePath("c/V 2kHz 8k.HST9");
    const double day = at(2024, 3, 1);
    const std::vector<History::Row> rows = {makeRow(day, 1), makeRow(day + 0.1, 2), makeRow(day + 0.2, 3)};
    ASSERT_TRUE(History::writeNew(path, QStringLiteral("P"), {}, rows).ok);
    const QByteArray original = readBytes(path);
    // The newest date moved past the next reading, at the same length: that reading now goes before it.
    const QString newest = History::dateToText(day + 0.2), later = History::dateToText(day + 0.9);
    ASSERT_EQ(newest.size(), later.size());
    QByteArray sameSize = original;
    sameSize.replace(newest.toLatin1(), later.toLatin1());
    const struct
    {
        const char *what;
        std::function<void()> change;
    } cases[] = {
        {"replaced by another history", [&] { ASSERT_TRUE(History::writeNew(path, QStringLiteral("P"), {}, {rows[0], rows[2]}).ok); }},
        {"rewritten in place at the same size", [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write(sameSize);
             f.close();
             // Later than the write the rows were learnt from, whatever the clock's step.
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
         }},
        {"cut short in place", [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(original.left(original.size() / 2));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(path, original);
        History::Layout::Known known;
        ASSERT_EQ(History::readTable(path, &known).rows.size(), rows.size());
        ASSERT_EQ(known.rows.spans.size(), rows.size());
        c.change();
        writeBytes(copy, readBytes(path));
        const History::Row r = makeRow(day + 0.5, 9);
        const History::WriteResult expected = History::appendRow(copy, r);
        const History::WriteResult got = History::appendRow(path, r, {}, {}, &known);
        EXPECT_EQ(got.ok, expected.ok);
        EXPECT_EQ(readBytes(path), readBytes(copy));
    }
}

// A rewrite in place at the same size that lands after the append looked at the file's stamp
// but before it read the bytes: the rows learnt before no longer describe the bytes read. A
// write lease makes the append's open of the file wait while its holder rewrites the file.
TEST_F(HistoryLayoutTest, ARewriteJustBeforeTheAppendReadsTheFileIsSeen)
{
    const QString path = dir.filePath("t/V 2kHz 8k.HST9");
    const QString copy = dir.filePath("c/V 2kHz 8k.HST9");
    const double day = at(2024, 3, 1);
    const std::vector<History::Row> rows = {makeRow(day, 1), makeRow(day + 0.1, 2), makeRow(day + 0.2, 3)};
    ASSERT_TRUE(History::writeNew(path, QStringLiteral("P"), {}, rows).ok);
    // The newest date moved past the next reading, at the same length.
    const QString newest = History::dateToText(day + 0.2), later = History::dateToText(day + 0.9);
    ASSERT_EQ(newest.size(), later.size());
    const QByteArray sameSize = QByteArray(readBytes(path)).replace(newest.toLatin1(), later.toLatin1());
    History::Layout::Known known;
    ASSERT_EQ(History::readTable(path, &known).rows.size(), rows.size());
    const History::Row r = makeRow(day + 0.5, 9);
    writeBytes(copy, sameSize);
    ASSERT_TRUE(History::appendRow(copy, r).ok);

    // The lease's break signal is not wanted here.
    struct sigaction ignore {}, previous {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGIO, &ignore, &previous), 0);
    const QByteArray native = QFile::encodeName(path);
    std::atomic<int> lease{0};   // 1 held, -1 not available
    std::thread holder([&] {
        const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0 || ::fcntl(fd, F_SETLEASE, F_WRLCK) != 0) {
            if (fd >= 0)
                ::close(fd);
            lease = -1;
            return;
        }
        lease = 1;
        // Until the append opens the file (its open waits for the lease to go).
        for (int i = 0; i < 10000 && ::fcntl(fd, F_GETLEASE) == F_WRLCK; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const bool written = ::pwrite(fd, sameSize.constData(), std::size_t(sameSize.size()), 0) == sameSize.size();
        // Later than the write the rows were learnt from, whatever the clock's step.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
        const bool stamped = ::futimens(fd, times) == 0;
        ::fcntl(fd, F_SETLEASE, F_UNLCK);
        ::close(fd);
        if (!written || !stamped)
            lease = -2;
    });
    while (lease == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (lease < 0) {
        holder.join();
        ::sigaction(SIGIO, &previous, nullptr);
        GTEST_SKIP() << "no write lease on this file system";
    }
    const History::WriteResult got = History::appendRow(path, r, {}, {}, &known);
    holder.join();
    ::sigaction(SIGIO, &previous, nullptr);
    ASSERT_EQ(lease, 1);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(readBytes(path), readBytes(copy));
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

namespace {

// A history of rows long enough for the quick scan, with a member after "Data", rows whose
// first item is a number, a text with a comma and a text with escapes, and one row out of order.
Json longHistory()
{
    Json doc = Json::object();
    doc["NomeConfig"] = "P\\M\\M.CFG9";
    History::writeBands(doc, History::Bands());
    Json data = Json::array();
    for (int i = 0; i < 600; ++i) {
        Json row = History::rowToJson(makeRow(45000.0 + i * 0.25 + (i == 300 ? 500 : 0), i));
        if (i % 7 == 0)
            row[0] = NumberFormat::format(45000.0 + i * 0.25).toStdString();
        if (i == 11)
            row[0] = "45002,75 \"x\"\\";
        data.push_back(row);
    }
    doc["Data"] = std::move(data);
    doc["Extra"] = Json::array({Json::array({1, 2}), "z"});
    return doc;
}

void expectSameLayout(const JsonLayout::Layout &a, const JsonLayout::Layout &b)
{
    const auto same = [](const JsonLayout::Item &x, const JsonLayout::Item &y) {
        return x.kind == y.kind && x.span.begin == y.span.begin && x.span.end == y.span.end;
    };
    ASSERT_EQ(a.chosen, b.chosen);
    ASSERT_EQ(a.members.size(), b.members.size());
    for (std::size_t i = 0; i < a.members.size(); ++i) {
        EXPECT_TRUE(same(a.members[i].value, b.members[i].value)) << i;
        EXPECT_EQ(a.members[i].key.begin, b.members[i].key.begin) << i;
        EXPECT_EQ(a.members[i].key.end, b.members[i].key.end) << i;
    }
    ASSERT_EQ(a.elements.size(), b.elements.size());
    for (std::size_t i = 0; i < a.elements.size(); ++i) {
        ASSERT_TRUE(same(a.elements[i].value, b.elements[i].value)) << i;
        ASSERT_EQ(a.elements[i].itemCount, b.elements[i].itemCount) << i;
        ASSERT_TRUE(same(a.items[a.elements[i].firstItem], b.items[b.elements[i].firstItem])) << i;
    }
}

} // namespace

// The scan an append needs, taken without reading every item of a long file, lists exactly what
// the full scan lists, and rows put at the end or between give the bytes of a whole write.
TEST_F(HistoryLayoutTest, QuickScanForAnAppendListsWhatTheFullScanLists)
{
    Json doc = longHistory();
    const QByteArray bytes = QByteArray::fromStdString(JsonFile::dump(doc));
    const auto full = History::Layout::scan(bytes, true);
    const auto quick = History::Layout::scanForAppend(bytes);
    ASSERT_TRUE(full && quick);
    expectSameLayout(*quick, *full);

    for (const double date : {46000.0, 45010.0}) {   // after the last row, then between rows
        SCOPED_TRACE(date);
        const std::vector<Json> added{History::rowToJson(makeRow(date, 2)), History::rowToJson(makeRow(date + 1, 3))};
        Json whole = doc;
        std::vector<std::optional<double>> existing, fresh;
        for (const Json &row : whole["Data"])
            existing.push_back(History::dateFromItem(row[0]));
        for (const Json &row : added)
            fresh.push_back(History::dateFromItem(row[0]));
        Json merged = Json::array();
        for (std::size_t i : History::Layout::dateOrder(existing, fresh))
            merged.push_back(i < existing.size() ? whole["Data"][i] : added[i - existing.size()]);
        whole["Data"] = merged;
        const QByteArray expected = QByteArray::fromStdString(JsonFile::dump(whole));
        EXPECT_EQ(History::Layout::withRowsInDateOrder(bytes, *quick, added), expected);
        EXPECT_EQ(History::Layout::apply(bytes, History::Layout::rowsInDateOrder(bytes, *quick, added)), expected);
    }
}

// What the quick scan does not read item by item: a row between the first and the last whose
// inside was changed by hand is taken as it stands (its bytes kept by an append); anything that
// breaks the rows' own lines, or the head, the first or the last row, gives what the full scan
// gives (nothing: the general reader takes the file).
TEST_F(HistoryLayoutTest, QuickScanForAnAppendChecksTheRowsLinesAndTheEnds)
{
    const QByteArray bytes = QByteArray::fromStdString(JsonFile::dump(longHistory()));
    const qsizetype middle = bytes.indexOf("\r\n    [", bytes.size() / 2) + 2;
    const qsizetype last = bytes.lastIndexOf("\r\n    [", bytes.indexOf("\"Extra\"")) + 2;
    const auto changed = [&](qsizetype at, qsizetype length, const QByteArray &with) {
        return QByteArray(bytes).replace(at, length, with);
    };
    const qsizetype item = middle + 1 + 8;   // the middle row's first item
    const qsizetype second = bytes.indexOf(",\r\n", item) + 1 + 8;   // and its second
    // Inside a middle row: kept.
    const QByteArray handEdited = changed(second, 0, "  ");
    ASSERT_FALSE(History::Layout::scan(handEdited, true).has_value());
    const auto kept = History::Layout::scanForAppend(handEdited);
    ASSERT_TRUE(kept.has_value());
    const std::vector<Json> added{History::rowToJson(makeRow(47000, 1))};
    const QByteArray appended = History::Layout::withRowsAtEnd(handEdited, *kept, added);
    EXPECT_TRUE(appended.startsWith(handEdited.left(handEdited.indexOf("\r\n  ],\r\n  \"Extra\""))));
    std::string row;
    JsonFile::appendDump(row, added[0], 2);
    EXPECT_EQ(appended.size(), handEdited.size() + 7 + qsizetype(row.size()));

    const struct { const char *what; QByteArray bytes; } broken[] = {
        {"a middle row not closed", changed(bytes.indexOf("\r\n    ]", middle), 7, "\r\n     ")},
        {"a middle row's line above the rows", changed(second, 0, "\r\n  ")},
        {"a middle row's line of its own level", changed(second, 0, "\r\n    x")},
        {"a middle row's line end without CR", changed(second - 8, 1, "")},
        {"a middle row that is an object", changed(middle, 1, "{")},
        {"a middle date that is a word", changed(item, 1, "x")},
        {"a middle date that is infinite", changed(item, bytes.indexOf(',', item) - item, "inf")},
        {"a middle date on two lines", changed(item, 0, "\r\n")},
        {"the first row changed", changed(bytes.indexOf("\r\n    [") + 2 + 9, 0, " ")},
        {"the last row changed", changed(last + 9, 0, " ")},
        {"a space after the end", bytes + " "},
        {"the head changed", changed(bytes.indexOf("\"NomeConfig\""), 0, " ")},
    };
    for (const auto &c : broken) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.bytes, bytes);
        EXPECT_FALSE(History::Layout::scan(c.bytes, true).has_value());
        EXPECT_FALSE(History::Layout::scanForAppend(c.bytes).has_value());
    }
}
