#include "TrendFixture.h"

#include "signal/core/trend/TrendView.h"

using namespace TrendTest;
using Trend::Axis;

namespace {

class TrendViewTest : public Env
{
};

TEST_F(TrendViewTest, PointsAndMaxTendPerView)
{
    auto rows = twelve();
    rows[3].ativo = false;                         // unticked: no point
    rows[5].bandas[0] = QStringLiteral("abc");     // not a number: 0
    rows[7].data = 0;                              // undated: no point (sorts oldest)
    rows[11].bandas[0] = QStringLiteral("9,5");    // the largest value
    rows[11].temperatura = QStringLiteral("x");
    model.setRows(rows);

    struct Case {
        Axis axis;
        float previous;
        float maxTend;
        double firstY;    // y of the oldest point
    };
    const Case cases[] = {
        {Axis::Time, 0.0f, 9.5f, 1.0},
        {Axis::Speed, 20.0f, 20.0f, 1.0},       // the speed view starts from the previous Max.Tend
        {Axis::Temperature, 50.0f, 40.0f, 30.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.axis));
        const Trend::Curve cv = Trend::curve(model, bands, 0, c.axis, c.previous);
        ASSERT_EQ(cv.points.size(), 10u);
        EXPECT_FLOAT_EQ(cv.maxTend, c.maxTend);
        EXPECT_DOUBLE_EQ(cv.points.front().y, c.firstY);
        for (const Trend::Point &p : cv.points) {
            EXPECT_NE(p.row, rowOf(0)) << "the undated row sorted oldest";
            EXPECT_TRUE(model.row(p.row).ativo);
        }
    }
    // The non-numeric value is a point at 0 in the time view.
    const Trend::Curve time = Trend::curve(model, bands, 0, Axis::Time, 0);
    const auto zero = std::find_if(time.points.begin(), time.points.end(), [](auto &p) { return p.y == 0; });
    ASSERT_NE(zero, time.points.end());
    EXPECT_DOUBLE_EQ(zero->x, at(2025, 6, 15));
    EXPECT_DOUBLE_EQ(time.xMin, at(2025, 1, 15));
    EXPECT_DOUBLE_EQ(time.xMax, at(2025, 12, 15));
}

TEST_F(TrendViewTest, SpeedViewJoinsPointsInTableOrder)
{
    model.setRows(twelve());
    const Trend::Curve cv = Trend::curve(model, bands, 0, Axis::Speed, 0);
    ASSERT_EQ(cv.points.size(), 12u);
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(cv.points[std::size_t(k)].x, k % 2 == 0 ? 1800 + 10 * k : 1700 - 10 * k) << k;
    EXPECT_DOUBLE_EQ(cv.xMin, 1590);
    EXPECT_DOUBLE_EQ(cv.xMax, 1900);
}

TEST_F(TrendViewTest, LevelTwoRaisesMaxTendInTheTimeViewAndNoRowsDrawNothing)
{
    model.setRows(twelve());
    bands.nivel2[0] = 7.0;
    EXPECT_FLOAT_EQ(Trend::curve(model, bands, 0, Axis::Time, 0).maxTend, 7.0f);
    model.clearRows();
    const Trend::Curve empty = Trend::curve(model, bands, 0, Axis::Time, 0);
    EXPECT_TRUE(empty.points.empty());
    EXPECT_EQ(empty.xMin, 0);
    EXPECT_EQ(empty.xMax, 0);
    // No ticked row: no point either.
    auto rows = twelve();
    for (auto &r : rows)
        r.ativo = false;
    model.setRows(rows);
    EXPECT_TRUE(Trend::curve(model, bands, 0, Axis::Temperature, 0).points.empty());
}

TEST_F(TrendViewTest, AlarmTargets)
{
    struct Case {
        double l1, l2;
        bool active;
        Axis axis;
        bool lines, t1, t2;
        const char *text1, *text2;
    };
    const Case cases[] = {
        {2.0, 4.0, true, Axis::Time, true, true, true, "2,00", "4,00"},
        {2.0, 0.0, true, Axis::Time, false, true, false, "2,00", ""},   // level 1 only: no lines
        {2.0, 4.0, false, Axis::Time, false, true, true, "2,00", "4,00"}, // inactive band: no lines
        {2.0, 4.0, true, Axis::Speed, false, false, false, "", ""},
        {2.0, 4.0, true, Axis::Temperature, false, false, false, "", ""},
    };
    for (const Case &c : cases) {
        bands.nivel1[0] = c.l1;
        bands.nivel2[0] = c.l2;
        bands.ativo[0] = c.active;
        const Trend::AlarmTargets a = Trend::alarmTargets(bands, 0, c.axis);
        SCOPED_TRACE(testing::Message() << c.l1 << " " << c.l2 << " " << c.active << " " << int(c.axis));
        EXPECT_EQ(a.drawLines, c.lines);
        EXPECT_EQ(a.target1, c.t1);
        EXPECT_EQ(a.target2, c.t2);
        EXPECT_EQ(a.level1Text, QString::fromLatin1(c.text1));
        EXPECT_EQ(a.level2Text, QString::fromLatin1(c.text2));
    }
}

TEST_F(TrendViewTest, CrosshairFindsTheNearerReading)
{
    model.setRows(twelve());
    struct Case {
        double x;
        Axis axis;
        int oldestFirst;    // -1: no row
    };
    const Case cases[] = {
        {at(2025, 3, 20), Axis::Time, 2},          // 5 days after March 15, far from April 15
        {at(2025, 4, 10), Axis::Time, 3},          // nearer April 15
        {at(2025, 4, 15), Axis::Time, 3},          // exactly on a reading
        {at(2024, 6, 1), Axis::Time, 0},           // before the oldest: the oldest
        {at(2026, 6, 1), Axis::Time, 11},          // after the newest: the newest
        {at(2025, 7, 16), Axis::Temperature, 6},
        {0.0, Axis::Time, -1},
        {-5.0, Axis::Time, -1},
        {1595.0, Axis::Speed, 11},                 // speed 1590 of the newest reading
        {1812.0, Axis::Speed, 2},                  // 1820 (k = 2) is nearer than 1800 (k = 0)
        {99999.0, Axis::Speed, 10},                // beyond every speed: the fastest (k = 10, 1900)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << int(c.axis));
        const int got = Trend::nearestRow(model, c.x, c.axis);
        EXPECT_EQ(got, c.oldestFirst < 0 ? -1 : rowOf(c.oldestFirst));
    }
    // Undated rows are never chosen, even at the oldest end where they sort.
    auto rows = twelve();
    rows[0].data = 0;
    model.setRows(rows);
    EXPECT_EQ(Trend::nearestRow(model, at(2024, 1, 1), Axis::Time), rowOf(1));
}

TEST_F(TrendViewTest, ScrollPositionsDesignateRows)
{
    // Position p with maximum m designates row m - p: the maximum is the newest.
    const int m = Trend::scrollMaximum(12);
    EXPECT_EQ(Trend::rowAt(m, m), 0);
    EXPECT_EQ(Trend::rowAt(1, m), 11);
    EXPECT_EQ(Trend::positionOf(Trend::rowAt(5, m), m), 5);
    EXPECT_EQ(Trend::scrollMaximum(0), 1);
}

TEST_F(TrendViewTest, HistoryMarksTakeTheNearerReading)
{
    auto rows = twelve();
    rows.push_back(History::Row{});        // an undated row never wins
    model.setRows(rows);
    const std::vector<Trend::HistoryEntry> entries = {
        {at(2025, 5, 20), QStringLiteral("Troca de rolamento"), {}},   // nearer May 15 (k = 4)
        {at(2025, 6, 12), QStringLiteral("Alinhamento"), {}},          // nearer June 15 (k = 5)
        {at(2020, 1, 1), QStringLiteral("Instalação"), {}},            // older than every reading
        {0.0, QStringLiteral("sem data"), {}},                          // skipped
    };
    const auto marks = Trend::historyMarks(model, entries, 0, Axis::Time, QStringLiteral("mm/s (RMS)"), 5.0f);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].row, rowOf(5));   // the undated row sits at oldest-first index 0
    EXPECT_EQ(marks[0].caption, QStringLiteral("20/05/2025\n1,40 mm/s (RMS)\nTroca de rolamento"));
    EXPECT_DOUBLE_EQ(marks[0].y, 4.0);
    EXPECT_DOUBLE_EQ(marks[0].date, at(2025, 5, 20));
    EXPECT_EQ(marks[1].caption, QStringLiteral("12/06/2025\n1,50 mm/s (RMS)\nAlinhamento"));
    EXPECT_EQ(marks[2].caption, QStringLiteral("01/01/2020\n1,00 mm/s (RMS)\nInstalação"));

    // The temperature view labels the temperature; the speed view has no date axis.
    const auto temp = Trend::historyMarks(model, entries, 0, Axis::Temperature, QStringLiteral("Celcius"), 5.0f);
    EXPECT_EQ(temp[0].caption, QStringLiteral("20/05/2025\n34,00 Celcius\nTroca de rolamento"));
    EXPECT_TRUE(Trend::historyMarks(model, entries, 0, Axis::Speed, QStringLiteral("RPM"), 5.0f).empty());

    // Without readings the value text is empty.
    model.clearRows();
    const auto none = Trend::historyMarks(model, entries, 0, Axis::Time, QStringLiteral("mm/s"), 5.0f);
    EXPECT_EQ(none[0].caption, QStringLiteral("20/05/2025\n\nTroca de rolamento"));
}

TEST_F(TrendViewTest, CopyTexts)
{
    std::vector<History::Row> rows{monthly(0), monthly(1)};
    rows[1].bandas[1] = QString();
    model.setRows(rows);
    const std::vector<std::pair<QString, QString>> header = {
        {QString(), QStringLiteral("Freq. Max: ")}, {QStringLiteral("Canal 1"), QStringLiteral("2 kHz")},
        {QStringLiteral("Bandas"), QStringLiteral("Pico")}};
    EXPECT_EQ(Trend::copyDataText(QStringLiteral("Bomba - V 2kHz"), QStringLiteral("Pico"), header, model, 1),
              QStringLiteral("Bomba - V 2kHz\nTendencia (Pico)\n\tFreq. Max: \nCanal 1\t2 kHz\nBandas\tPico\n"
                             "15/02/2025 12:00:00\t\n15/01/2025 12:00:00\t3,00\n\t"));

    const std::vector<QStringList> grid = {{QStringLiteral("a"), QStringLiteral("b")}};
    const QString table = Trend::copyTableText(grid, model);
    const QStringList lines = table.split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("a\tb") + QString(TrendTableModel::ColumnCount - 2, u'\t'));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("15/01/2025 12:00:00\t\t1800\t30,00\t1,00\t3,00\t")))
        << lines[2].toStdString();
    EXPECT_EQ(lines[2].count(u'\t'), TrendTableModel::ColumnCount - 1);
    EXPECT_EQ(lines[3], QString(TrendTableModel::ColumnCount - 1, u'\t'));
}

} // namespace
