// The route log grid: finding and writing point rows, the lines of a reading (newest first,
// alarm and band lines only from alarm state 2), nodes, the folder a double click selects, and
// the .LogRota8 file (round trip; a file that is not ours is copied aside, never overwritten).

#include "platform/core/json/JsonFile.h"
#include "routes/core/RouteLog.h"
#include "tests/unit/routes/RouteSupport.h"

#include "common/core/NumberFormat.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

RouteReading readingWith(int highest, std::vector<int> states)
{
    RouteReading r;
    r.highestAlarm = highest;
    r.allSaved = true;
    RouteReading::Tab t;
    t.tabName = QStringLiteral("Velocidade");
    t.unit = QStringLiteral("mm/s");
    for (std::size_t b = 0; b < states.size(); ++b) {
        t.bandNames[b] = QStringLiteral("B%1").arg(b);
        t.values[b] = 1.5f + float(b);
        t.states[b] = states[b];
    }
    r.tabs.push_back(t);
    return r;
}

QStringList row(const RouteLog &log, int r)
{
    QStringList out;
    for (int c = 0; c < log.columnCount(); ++c)
        out << log.cell(c, r);
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

class RouteLogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        NumberFormat::setDecimals(2);
        NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    }
};

TEST_F(RouteLogTest, FirstPointGoesBelowTheEmptyFirstRow)
{
    RouteLog log;
    EXPECT_EQ(log.ProcuraLinha(QStringLiteral("P\\M\\Cfg")), 2);
    log.writeReading(QStringLiteral("P\\M\\Cfg"), readingWith(1, {1}), QStringLiteral("d1"));
    EXPECT_EQ(row(log, 1), QStringList());
    EXPECT_EQ(row(log, 2), (QStringList{"", "P", "M", "Cfg"}));
    EXPECT_EQ(row(log, 3), (QStringList{"", "", "Lido em", "d1"}));
    EXPECT_EQ(log.rowCount(), 4);
    EXPECT_EQ(log.ProcuraLinha(QStringLiteral("P\\M\\Cfg")), 2);
    // A shorter path is another point, even where the pieces it has agree.
    EXPECT_EQ(log.ProcuraLinha(QStringLiteral("P\\M")), 4);
    EXPECT_EQ(log.ProcuraLinha(QStringLiteral("P\\M\\Other")), 4);
}

TEST_F(RouteLogTest, ReadingLinesNewestFirstWithAlarmBands)
{
    RouteLog log;
    log.writeReading(QStringLiteral("P\\Cfg"), readingWith(1, {1, 0}), QStringLiteral("d1"));
    log.writeReading(QStringLiteral("Q\\Cfg"), readingWith(0, {}), QStringLiteral("q1"));
    // Highest state 2: the band of state 1 is listed too, each with its image.
    log.writeReading(QStringLiteral("P\\Cfg"), readingWith(2, {1, 0, 2}), QStringLiteral("d2"));

    const std::vector<QStringList> expected{
        {},
        {},
        {"", "P", "Cfg"},
        {"", "", "Lido em", "d2"},
        {"", "", "Alarme em P", "Cfg"},
        {"", "", " ", "B0", "1.50 (Velocidade)"},
        {"", "", " ", "B2", "3.50 (Velocidade)"},
        {"", "", "Lido em", "d1"},
        {"", "Q", "Cfg"},
        {"", "", "Lido em", "q1"},
    };
    ASSERT_EQ(log.rowCount(), int(expected.size()));
    for (int r = 0; r < log.rowCount(); ++r)
        EXPECT_EQ(row(log, r), expected[std::size_t(r)]) << "row " << r;
    EXPECT_EQ(log.images(), (std::vector<RouteLog::Image>{{5, 2, 20}, {6, 2, 21}}));

    ASSERT_EQ(log.nodes().size(), 2u);
    EXPECT_EQ(log.nodes()[0].first, 2);
    EXPECT_EQ(log.nodes()[0].last, 7);
    EXPECT_EQ(log.nodes()[1].first, 8);
    EXPECT_EQ(log.nodes()[1].last, 9);
}

TEST_F(RouteLogTest, DoubleClickFolderDropsTheConfigurationName)
{
    RouteLog log;
    log.writeReading(QStringLiteral("Plant\\Line\\M1\\Cfg"), readingWith(1, {}), QStringLiteral("d"));
    log.writeReading(QStringLiteral("P\\Cfg"), readingWith(1, {}), QStringLiteral("d"));
    // The second point is shorter than the widest row: its folder is still just "P".
    EXPECT_EQ(log.folderOfRow(log.rowCount() - 1), QStringLiteral("P"));
    EXPECT_EQ(log.folderOfRow(3), QStringLiteral("Plant\\Line\\M1"));
    EXPECT_EQ(log.folderOfRow(0), QString());
    EXPECT_EQ(log.folderOfRow(1), QString());
}

TEST_F(RouteLogTest, LongPathsAreWrittenWhole)
{
    RouteLog log;
    QStringList parts;
    for (int i = 0; i < 300; ++i)
        parts << QStringLiteral("folder%1").arg(i);
    const QString path = parts.join(QLatin1Char('\\'));
    log.writeReading(path, readingWith(3, {2}), QStringLiteral("d"));
    EXPECT_EQ(log.cell(300, 2), QStringLiteral("folder299"));
    EXPECT_EQ(log.ProcuraLinha(path), 2);
}

TEST_F(RouteLogTest, FileRoundTripAndForeignFileKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.LogRota8"));
    RouteLog log;
    log.setCell(1, 0, QStringLiteral("r.ROTA8"));
    log.writeReading(QStringLiteral("P\\Ção"), readingWith(2, {2}), QStringLiteral("d"));
    ASSERT_TRUE(log.save(path));

    RouteLog back;
    EXPECT_EQ(back.load(path), RouteLog::LoadStatus::Loaded);
    EXPECT_EQ(back.toJson(), log.toJson());
    EXPECT_EQ(back.nodes().size(), 1u);
    EXPECT_EQ(back.image(5, 2), 21);

    // A file of another program: loads empty, is copied aside before the first write, and an
    // earlier copy is not replaced.
    const QByteArray foreign("\x01\x02GRID binary", 13);
    ASSERT_TRUE(routetest::write(path, foreign));
    ASSERT_TRUE(routetest::write(path + QStringLiteral(".bak"), "older copy"));
    RouteLog other;
    QString why;
    EXPECT_EQ(other.load(path, &why), RouteLog::LoadStatus::Foreign);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(other.rowCount(), 2);
    QString aside;
    ASSERT_TRUE(other.save(path, nullptr, &aside));
    EXPECT_EQ(aside, path + QStringLiteral(".bak2"));
    EXPECT_EQ(routetest::read(aside), foreign);
    EXPECT_EQ(routetest::read(path + QStringLiteral(".bak")), QByteArray("older copy"));
    aside.clear();
    ASSERT_TRUE(other.save(path, nullptr, &aside));
    EXPECT_TRUE(aside.isEmpty());   // told once

    // A foreign file that appeared without being loaded is kept as well.
    const QString fresh = dir.filePath(QStringLiteral("s.LogRota8"));
    ASSERT_TRUE(routetest::write(fresh, "not json"));
    RouteLog third;
    ASSERT_TRUE(third.save(fresh, nullptr, &aside));
    EXPECT_EQ(routetest::read(fresh + QStringLiteral(".bak")), QByteArray("not json"));
}

TEST_F(RouteLogTest, DamagedCellsAndImagesAreSkipped)
{
    RouteLog log;
    const Json doc = Json::parse(R"({"Celulas": [[""], ["", "P", 5], 7], "Imagens": [[1, 2, 20], [99, 1, 20], "x"]})");
    ASSERT_TRUE(log.fromJson(doc));
    EXPECT_EQ(row(log, 1), (QStringList{"", "P"}));
    EXPECT_EQ(log.rowCount(), 3);
    EXPECT_EQ(log.images(), (std::vector<RouteLog::Image>{{1, 2, 20}}));
    EXPECT_FALSE(log.fromJson(Json::parse("[1, 2]")));
}

} // namespace

TEST_F(RouteLogTest, AlarmBandRowsNameTheirChannel)
{
    // Two channels of one point with the same tab set-up: each row says whose band it is.
    RouteReading r = readingWith(3, {2});
    r.tabs[0].tabName = QStringLiteral("V 1kHz 8k");
    r.tabs.push_back(r.tabs[0]);
    r.tabs[0].channelName = QStringLiteral("Motor LA");
    r.tabs[1].channelName = QStringLiteral("Motor LO");
    RouteLog log;
    log.writeReading(QStringLiteral("P\\Cfg"), r, QStringLiteral("d1"));
    EXPECT_EQ(row(log, 5), (QStringList{"", "", " ", "B0", "1.50 (Motor LA - V 1kHz 8k)"}));
    EXPECT_EQ(row(log, 6), (QStringList{"", "", " ", "B0", "1.50 (Motor LO - V 1kHz 8k)"}));
}
