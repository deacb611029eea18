// An import cut short (a write failing at any step, a real full file system) never leaves a
// history row without its signal summary, says the card is not done, and the next import
// completes every reading: the summary of a row already in the history included.
#include "ExchangeSupport.h"

#include "files/core/alarmstate/CollectorAlarmState.h"
#include "platform/core/io/AtomicWrite.h"
#include "routes/core/CollectorExchange.h"
#include "signal/core/history/HistoryFile.h"
#include "tests/support/SmallDisk.h"

#include <QDirIterator>

#include <atomic>
#include <cerrno>
#include <set>

using namespace exchangetest;
namespace CE = CollectorExchange;

namespace {

class CollectorImportWhole : public ExchangeTest
{
protected:
    QString routeFile() const { return card + "/R/R.RotaQD1"; }
    QString pointFile(int k) const { return card + QStringLiteral("/R/R_%1.QDRT1").arg(k); }

    // Route "R" with `points` point files, each a channel of its own with a velocity and an
    // envelope section of `perSection` readings a day apart.
    void makeCard(int points, int perSection, int firstDay = 0)
    {
        ASSERT_TRUE(write(routeFile(), "[Geral]\nNome=Rotas\\R\nNR_P=" + QByteArray::number(points) + "\nPL=1\n"));
        for (int k = 0; k < points; ++k) {
            QByteArray p = "[Dir]\n0=Planta\n1=M\n2=M\n[Geral]\nNr_Dir=3\nColetor=QD310\nNome=C"
                           + QByteArray::number(k) + "\nNr_N=2\n";
            for (int t = 0; t < 2; ++t) {
                p += "[N_" + QByteArray::number(t) + "]\nN=" + (t ? "0" : "2") + "\nAR1=20\nAR2=40\n";
                for (int j = 0; j < perSection; ++j)
                    p += "D_" + QByteArray::number(j) + "=" + QByteArray::number(46000 + firstDay + j) + ".5\t"
                         + QByteArray::number(1 + j % 5) + ".25\t" + QByteArray::number(3 + j % 7) + "\n";
            }
            ASSERT_TRUE(write(pointFile(k), p));
        }
    }
    CE::ImportResult import()
    {
        QDir().mkpath(at(QStringLiteral("Planta/M")));   // the route's machine folder
        CE::ImportOptions o;
        o.diretorioBase = base;
        o.summaryFolder = summary;
        o.alarmWriter = &writer;
        return CE::importReadings(o, routeFile());
    }
    AlarmState::CollectorAlarmStateWriter writer;
};

struct Tally
{
    int rows = 0;
    int rowsWithoutSummary = 0;
    int duplicateRows = 0;
    QStringList unreadable;
};

// Every history below base, read back: its rows, those without their signal summary, rows
// twice in one file, and histories that do not read whole.
Tally tally(const QString &base)
{
    Tally t;
    QDirIterator it(base, {QStringLiteral("*.HST9")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString h = it.next();
        const History::ReadResult r = History::read(h);
        if (r.status != JsonFile::Status::Ok || r.partial())
            t.unreadable << h;
        std::set<qint64> seen;
        for (const History::Row &row : r.rows) {
            ++t.rows;
            if (!seen.insert(std::llround(row.data * 86400)).second)
                ++t.duplicateRows;
            if (!QFileInfo::exists(History::signalFilePath(QFileInfo(h).absolutePath() + u'/', row.data)))
                ++t.rowsWithoutSummary;
        }
    }
    return t;
}

QStringList temporaries(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        if (const QString f = it.next(); f.endsWith(QLatin1String(".tmp")))
            out << f;
    return out;
}

std::string notes(const CE::ImportResult &r) { return r.skipped.join(u'\n').toStdString(); }

// The n-th step of the import's writes (open, each write, sync, close, rename, folder sync of
// any file, a batch's file-system sync) fails, for every n until the import goes through: each
// time no row is left without its summary, the card is not reported done (unless only a
// file-system sync failed, which each file's own sync makes up for), and a second import makes
// every reading whole.
TEST_F(CollectorImportWhole, AWriteFailingAtAnyStepIsCompletedByTheNextImport)
{
    // On a memory file system where one can be mounted: the fsyncs of the walk then cost nothing.
    SmallDisk fast(tmp.filePath("fast"), 16384);
    if (fast.mounted()) {
        base = fast.path("base");
        summary = fast.path("resumo");
    }
    makeCard(2, 2);
    const int readings = 2 * 2 * 2;
    int n = 0;
    for (;; ++n) {
        SCOPED_TRACE(testing::Message() << "failing step call #" << n);
        QDir(base).removeRecursively();
        QDir(summary).removeRecursively();
        QDir().mkpath(base);
        std::atomic<int> calls{0}, hits{0};
        std::atomic<bool> fileSystemSync{false};
        AtomicWrite::setFaultHook([&](AtomicWrite::Step step, int, const QString &) {
            if (calls++ != n)
                return 0;
            ++hits;
            fileSystemSync = step == AtomicWrite::Step::FileSystemSync;
            return ENOSPC;
        });
        CE::ImportResult r = import();
        AtomicWrite::setFaultHook({});
        if (hits == 0) {
            EXPECT_TRUE(r.complete()) << notes(r);
            break;
        }
        // A batch's file-system sync that fails is made up for by each file's own sync.
        EXPECT_EQ(r.complete(), fileSystemSync.load()) << notes(r);
        EXPECT_EQ(r.readingsComplete + r.readingsIncomplete, readings);
        Tally t = tally(base);
        EXPECT_EQ(t.rowsWithoutSummary, 0);
        EXPECT_TRUE(t.unreadable.isEmpty()) << t.unreadable.join(u' ').toStdString();
        EXPECT_TRUE(temporaries(tmp.path()).isEmpty());

        r = import();
        EXPECT_TRUE(r.complete()) << notes(r);
        EXPECT_EQ(r.readingsComplete, readings);
        t = tally(base);
        EXPECT_EQ(t.rows, readings);
        EXPECT_EQ(t.rowsWithoutSummary, 0);
        EXPECT_EQ(t.duplicateRows, 0);
    }
    EXPECT_GT(n, readings);   // the walk went through the writes of every reading
}

// The state an interrupted import of an older build left: rows whose summaries are missing.
// The next import writes those summaries (and only those) and only then says the card is done.
TEST_F(CollectorImportWhole, RowsWithoutTheirSummaryAreCompleted)
{
    makeCard(1, 3);
    ASSERT_TRUE(import().complete());
    const QString folder = at("Planta/M/C0/V 2kHz 8k/");
    const QString hist = folder + "V 2kHz 8k.HST9";
    const QString gone = History::signalFilePath(folder, 46001.5);
    const QString kept = History::signalFilePath(folder, 46000.5);
    ASSERT_TRUE(QFile::remove(gone));
    ASSERT_TRUE(write(kept, "[Geral]\r\nRMS=9\r\n"));   // a summary present is never replaced
    const QByteArray before = read(hist);

    const CE::ImportResult r = import();
    EXPECT_TRUE(r.complete()) << notes(r);
    EXPECT_EQ(r.signalFiles, 1);
    EXPECT_EQ(r.rowsAdded, 0);
    EXPECT_TRUE(QFileInfo::exists(gone));
    EXPECT_EQ(read(kept), QByteArray("[Geral]\r\nRMS=9\r\n"));
    EXPECT_EQ(read(hist), before);
}

// A history that cannot be read keeps its readings on the card: the card is not done.
TEST_F(CollectorImportWhole, ReadingsNotImportedKeepTheCard)
{
    makeCard(1, 1);
    ASSERT_TRUE(write(at("Planta/M/C0/E 1kHz 8k/E 1kHz 8k.HST9"), "{\"Data\": [["));
    const CE::ImportResult r = import();
    EXPECT_EQ(r.readingsComplete, 1);
    EXPECT_EQ(r.readingsIncomplete, 1);
    EXPECT_FALSE(r.complete());
}

// On a real small file system: full, then a little room, each time an import of a card of 160
// readings. Rows already in a history are never lost, no row is ever without its summary and
// no temporary file stays; with room again the same card is imported whole.
TEST_F(CollectorImportWhole, OnARealFullFileSystem)
{
    SmallDisk disk(tmp.filePath("disk"), 1024);
    if (!disk.mounted())
        GTEST_SKIP() << disk.why();
    base = disk.path("base");
    summary = disk.path("resumo");
    QDir().mkpath(base);
    makeCard(4, 4);
    ASSERT_TRUE(import().complete());
    const int first = tally(base).rows;
    ASSERT_EQ(first, 32);

    makeCard(4, 20, 10);
    const int readings = 4 * 2 * 20;
    for (const qint64 slack : {qint64(0), qint64(16384), qint64(65536)}) {
        SCOPED_TRACE(testing::Message() << "free " << slack);
        disk.fill(slack);
        const CE::ImportResult r = import();
        EXPECT_FALSE(r.complete());
        EXPECT_GT(r.writeFailures, 0);
        EXPECT_TRUE(r.skipped.join(u'\n').contains(AtomicWrite::reasonText(ENOSPC))) << notes(r);
        const Tally t = tally(base);
        EXPECT_GE(t.rows, first);
        EXPECT_EQ(t.rowsWithoutSummary, 0);
        EXPECT_EQ(t.duplicateRows, 0);
        EXPECT_TRUE(t.unreadable.isEmpty()) << t.unreadable.join(u' ').toStdString();
        EXPECT_TRUE(temporaries(disk.path()).isEmpty());
        disk.freeAll();
    }
    const CE::ImportResult r = import();
    EXPECT_TRUE(r.complete()) << notes(r);
    EXPECT_EQ(r.readingsComplete, readings);
    const Tally t = tally(base);
    EXPECT_EQ(t.rows, first + readings);
    EXPECT_EQ(t.rowsWithoutSummary, 0);
}

} // namespace
