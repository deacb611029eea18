// Reading and evaluation of one history file for the reports: dates in every stored form,
// the date window, grades against the levels, the main value by type, and the three checks
// of the finding reports.
#include "ReportFixture.h"

#include "files/core/report/HistoryEvaluation.h"
#include "signal/core/history/HistoryFile.h"

using namespace HistReport;
using namespace ReportTest;

namespace {

// The check here is EXPECT because the ASSERT macros need a function returning void. A failed read
// is therefore recorded and the caller still goes on with whatever d holds, which is why tests
// that index into readings assert the size first.
HistoryData read(const std::vector<Json> &rows, const std::vector<BandDef> &bands = defaultBands())
{
    HistoryData d;
    EXPECT_TRUE(readHistory(historyBytes(rows, bands), d));
    return d;
}

} // namespace

TEST_F(Env, DatesOfEveryStoredFormAreReadAndTheOthersAreNotReadings)
{
    // An expected value of 0 marks a date that must be refused, so the loop needs no separate
    // flag.
    struct Case { const char *what; Json date; double expected; };
    // Dates count days with the time as the fraction: 46346 is 20 November 2026, so 46346.5 and
    // this noon are the same moment in two of the stored forms.
    const double noon = at(2026, 11, 20);
    const std::vector<Case> cases = {
        {"comma text", Json("46346,5"), 46346.5},
        {"point text", Json("46346.5"), 46346.5},
        {"number", Json(46346.25), 46346.25},
        {"date-time text", Json("20/11/2026 12:00:00"), noon},
        {"null", Json(nullptr), 0},
        {"garbage", Json("ontem"), 0},
        {"empty", Json(""), 0},
        {"beyond the year 9999 (number)", Json(1e308), 0},
        {"beyond the year 9999 (text)", Json("3000000"), 0},
    };
    for (const Case &c : cases) {
        const HistoryData d = read({row(c.date, {QStringLiteral("1,5")})});
        SCOPED_TRACE(c.what);
        if (c.expected == 0) {
            EXPECT_TRUE(d.readings.empty());
            // A row with an unreadable date is left out of the readings but still counted, so the
            // loss remains visible to the caller.
            EXPECT_EQ(d.unreadableRows, 1);
        } else {
            ASSERT_EQ(d.readings.size(), 1u);
            // The tolerance is in days, and 1e-6 of a day is just under a tenth of a second.
            EXPECT_NEAR(d.readings[0].date, c.expected, 1e-6);
            EXPECT_DOUBLE_EQ(d.readings[0].values[0], 1.5);
        }
    }
}

TEST_F(Env, UntickedRowsEmptyValuesAndDamagedFilesAreNotReadings)
{
    // The false marks the first row as unticked. It goes to inactiveRows although its date and
    // value are readable, so readings[0] below is the row of November 2.
    const HistoryData d = read({row(dateText(at(2026, 11, 1)), {QStringLiteral("1")}, false),
                                row(dateText(at(2026, 11, 2)), {QString(), QStringLiteral("x"), QStringLiteral("2.5")})});
    ASSERT_EQ(d.readings.size(), 1u);
    EXPECT_EQ(d.inactiveRows, 1);
    EXPECT_FALSE(d.readings[0].has(0));   // empty
    EXPECT_FALSE(d.readings[0].has(1));   // not a number
    // A missing cell keeps its place: the third value stays at index 2 and does not slide down
    // over the two unusable ones, so an index always means the same band.
    EXPECT_DOUBLE_EQ(d.readings[0].values[2], 2.5);

    HistoryData bad;
    // In order: no content, valid JSON of the wrong shape, JSON cut off inside a row, and text
    // that is not JSON. The same object receives all four, so the check after the loop also shows
    // that the cut row left no partial reading behind.
    for (const char *bytes : {"", "[1,2]", "{\"Data\": [[\"46346\", true", "not json"})
        EXPECT_FALSE(readHistory(QByteArray(bytes), bad)) << bytes;
    EXPECT_TRUE(bad.readings.empty());
}

TEST_F(Env, TheReportedReadingIsTheLatestInTheWindowEvenWhenTheFileGoesOn)
{
    // Readings on Nov 1, Nov 10 (two), Nov 20; the window ends the day before the last one.
    const HistoryData d = read({row(dateText(at(2026, 11, 1)), {QStringLiteral("1")}),
                                row(dateText(at(2026, 11, 10, 18)), {QStringLiteral("2")}),
                                row(dateText(at(2026, 11, 10, 9)), {QStringLiteral("3")}),
                                row(dateText(at(2026, 11, 20)), {QStringLiteral("4")})});
    // The reported field is an index into the readings, with -1 for none. The two readings of
    // November 10 have their hours swapped against the file order, so the first case shows that
    // the hour does not decide between readings of one day.
    struct Case { QDate from, to; int reported; };
    const std::vector<Case> cases = {
        {QDate(2026, 11, 1), QDate(2026, 11, 19), 2},    // of equal days, the last in the file
        {QDate(2026, 11, 1), QDate(2026, 11, 20), 3},    // both ends included
        {QDate(2026, 11, 20), QDate(2026, 11, 20), 3},
        {QDate(2026, 11, 2), QDate(2026, 11, 9), -1},    // nothing inside
        {QDate(2026, 11, 21), QDate(2026, 12, 31), -1},
    };
    for (const Case &c : cases) {
        const Evaluation e = evaluate(d, QStringLiteral("V 2kHz 8k.HST9"), Window::of(c.from, c.to));
        EXPECT_EQ(e.reported, c.reported) << c.from.toString().toStdString() << " " << c.to.toString().toStdString();
        // The status must be Ok exactly when a reading was found; an empty window is told by the
        // status as well as by the index.
        EXPECT_EQ(e.status == Evaluation::Status::Ok, c.reported >= 0);
    }
}

TEST_F(Env, MainValueAndUnitFollowTheFirstLetter)
{
    // The two values differ so that the result shows which column was taken: index 0 for velocity,
    // index 1 for the other types.
    const HistoryData d = read({row(dateText(at(2026, 11, 1)), {QStringLiteral("1,25"), QStringLiteral("7,5")})});
    struct Case { const char *name; double main; const char *unit; MeasureType type; };
    // The unknown letter X falls back to the envelope type and its column, but with an empty unit.
    for (const Case &c : std::vector<Case>{{"V 2kHz 8k.HST9", 1.25, "mm/s", MeasureType::Velocity},
                                           {"A 2kHz 8k.HST9", 7.5, "m/s2", MeasureType::Acceleration},
                                           {"E 1kHz 8k.HST9", 7.5, "g", MeasureType::Envelope},
                                           {"X 2kHz 8k.HST9", 7.5, "", MeasureType::Envelope}}) {
        const Evaluation e = evaluate(d, QString::fromLatin1(c.name), Window::of(QDate(2026, 11, 1), QDate(2026, 11, 1)));
        EXPECT_DOUBLE_EQ(e.mainValue, c.main) << c.name;
        EXPECT_EQ(e.type.unit, QString::fromLatin1(c.unit)) << c.name;
        EXPECT_EQ(e.type.type, c.type) << c.name;
    }
}

TEST_F(Env, GradesJudgeOnlyBandsWithBothLevelsSetAndCompareStrictly)
{
    // Grade 0 means not judged, which differs from 1, judged and within the levels. The alarm
    // texts quote the level that was passed, not the measured value, and only the highest one: 5,5
    // against 3 and 5 fills a2 and leaves a1 empty.
    struct Case { const char *what; QString n1, n2; bool ativo; QString nome; QString value; int grade; const char *a1, *a2; };
    const std::vector<Case> cases = {
        {"below level 1", "3", "5", true, "RMS", "2,9", 1, "", ""},
        {"at level 1", "3", "5", true, "RMS", "3", 1, "", ""},
        {"above level 1", "3", "5", true, "RMS", "3,01", 2, "3(RMS)", ""},
        {"at level 2", "3", "5", true, "RMS", "5", 2, "3(RMS)", ""},
        {"above level 2", "3", "5", true, "RMS", "5,5", 3, "", "5(RMS)"},
        {"level 1 zero", "0", "5", true, "RMS", "9", 0, "", ""},
        {"level 2 zero", "3", "0", true, "RMS", "9", 0, "", ""},
        {"levels empty", "", "", true, "RMS", "9", 0, "", ""},
        {"inactive", "3", "5", false, "RMS", "9", 0, "", ""},
        {"unnamed", "3", "5", true, "", "9", 0, "", ""},
        {"no value", "3", "5", true, "RMS", "", 0, "", ""},
        {"decimal point level", "2.5", "4.5", true, "RMS", "4", 2, "2,5(RMS)", ""},
    };
    for (const Case &c : cases) {
        // Only band 0 is defined, so the overall grade and both alarm texts can come from nowhere
        // else.
        std::vector<BandDef> bands(15);
        bands[0] = {c.nome, c.ativo, c.n1, c.n2};
        const HistoryData d = read({row(dateText(at(2026, 11, 1)), {c.value})}, bands);
        // This holds for the "no value" case too: a row with a good date is a reading even when
        // its cell is empty.
        ASSERT_EQ(d.readings.size(), 1u);
        const Grade g = gradeOf(d, d.readings[0]);
        EXPECT_EQ(g.grade, c.grade) << c.what;
        EXPECT_EQ(g.alarm1, QString::fromUtf8(c.a1)) << c.what;
        EXPECT_EQ(g.alarm2, QString::fromUtf8(c.a2)) << c.what;
    }
}

TEST_F(Env, AlarmListsJoinEveryBandAndTheGradeIsTheHighest)
{
    std::vector<BandDef> bands = defaultBands();
    // The values give 4 above level 3, grade 2; 13 above level 12, grade 3; and 1,5 between 1 and
    // 2, grade 2. Two bands share the first list, in band order, and the overall grade is 3.
    bands[3] = {QStringLiteral("1xRPM"), true, QStringLiteral("1"), QStringLiteral("2")};
    const HistoryData d = read({row(dateText(at(2026, 11, 1)),
                                    {QStringLiteral("4"), QStringLiteral("13"), QStringLiteral("0"), QStringLiteral("1,5")})},
                               bands);
    const Grade g = gradeOf(d, d.readings[0]);
    EXPECT_EQ(g.grade, 3);
    EXPECT_EQ(g.alarm1, QStringLiteral("3(RMS); 1(1xRPM)"));
    EXPECT_EQ(g.alarm2, QStringLiteral("12(Pico)"));
    EXPECT_EQ(g.bands[0], 2);
    EXPECT_EQ(g.bands[1], 3);
    EXPECT_EQ(g.bands[2], 0);   // crest factor inactive
}

TEST_F(Env, OutliersNeedMoreThanFiveTimesTheMean)
{
    // Builds one reading a day from October 1. The second band stays at 1, so it can never add a
    // finding of its own.
    auto history = [](const std::vector<const char *> &values) {
        std::vector<Json> rows;
        for (std::size_t i = 0; i < values.size(); ++i)
            rows.push_back(row(dateText(at(2026, 10, 1) + double(i)), {QString::fromLatin1(values[i]), QStringLiteral("1")}));
        return rows;
    };
    // 9 is not more than 5 x 2.6; 30 is more than 5 x 3.9.
    EXPECT_TRUE(outlierFindings(read(history({"1", "1", "1", "1", "9"}))).empty());
    // The mean includes the outlier itself. Among five values that are not negative, none can
    // exceed five times the mean, since the mean is at least a fifth of the largest; ten readings
    // leave room for 30 against 19.5.
    const HistoryData d = read(history({"1", "1", "1", "1", "1", "1", "1", "1", "1", "30"}));
    const auto f = outlierFindings(d);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].band, 0);
    EXPECT_EQ(f[0].text, History::displayDate(d.readings[9].date));
    // A band of zeros has no mean to exceed.
    EXPECT_TRUE(outlierFindings(read(history({"0", "0", "0", "0", "0"}))).empty());
}

TEST_F(Env, LevelsAbove200AreReportedAsStored)
{
    std::vector<BandDef> bands = defaultBands();
    // One level above 200 is enough, and the finding then quotes both, including the harmless 12.
    bands[1].nivel1 = QStringLiteral("250");
    bands[5] = {QStringLiteral("Engrenamento"), false, QStringLiteral("10"), QStringLiteral("200,5")};
    // Exactly 200 on both levels gives no finding, so the limit is strict.
    bands[6] = {QStringLiteral("Folga"), true, QStringLiteral("200"), QStringLiteral("200")};
    // The row carries no values, because this check looks at the band definitions alone.
    const auto f = levelFindings(read({row(dateText(at(2026, 11, 1)), {})}, bands));
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].band, 1);
    EXPECT_EQ(f[0].text, QStringLiteral("Alarme 1 = 250"));
    EXPECT_EQ(f[0].text2, QStringLiteral("Alarme 2 = 12"));
    EXPECT_EQ(f[1].band, 5);   // inactive bands too
    EXPECT_EQ(f[1].text2, QStringLiteral("Alarme 2 = 200,5"));
}

TEST_F(Env, GrowthIsACubicFitOverTheWindow)
{
    std::array<double, 10> samples{};
    // A straight line from 1 to 3: mean 2, last / mean = 1.5, not a growth.
    EXPECT_FALSE(growthPercent({0, 2, 4, 6, 8}, {1, 1.5, 2, 2.5, 3}));
    // y = 1 + x^3 / 100 on 0..9: samples 1 + i^3 / 100, last 8.29, mean 3.025 -> +174%.
    std::vector<double> x, y;
    // With x running from 0 to 9, the ten samples fall on the data points, and a cubic fit
    // reproduces a cubic exactly. The cubes sum to 2025, so the mean is 1 + 20.25 / 10 = 3.025,
    // and 8.29 / 3.025 = 2.74.
    for (int i = 0; i < 10; ++i) {
        x.push_back(i);
        y.push_back(1 + i * i * i / 100.0);
    }
    const auto pct = growthPercent(x, y, &samples);
    ASSERT_TRUE(pct);
    double mean = 0;
    for (double s : samples)
        mean += s / 10;
    EXPECT_NEAR(samples[9], 8.29, 1e-9);
    EXPECT_EQ(*pct, int(std::lround((samples[9] / mean - 1) * 100)));
    EXPECT_EQ(*pct, 174);
    // Too few points, too few distinct days, a mean not above 0.
    EXPECT_FALSE(growthPercent({0, 1, 2, 3}, {1, 1, 1, 50}));
    // There are five points but only three distinct x values, too few to fix the four coefficients
    // of a cubic.
    EXPECT_FALSE(growthPercent({0, 0, 1, 1, 2}, {1, 1, 1, 1, 50}));
    // The values average -5, and a percentage of a negative mean would say nothing about growth.
    EXPECT_FALSE(growthPercent({0, 1, 2, 3, 4}, {-9, -8, -7, -6, 5}));
}

TEST_F(Env, GrowthFindingsUseOnlyReadingsInTheWindow)
{
    std::vector<Json> rows;
    // Early readings high (outside the window), then a sharp rise inside it.
    for (int i = 0; i < 3; ++i)
        rows.push_back(row(dateText(at(2026, 9, 1 + i)), {QStringLiteral("50"), QStringLiteral("1")}));
    // The second band is constant, so the only finding expected is for band 0.
    const char *rms[] = {"1", "1", "1", "1,2", "2", "6"};
    for (int i = 0; i < 6; ++i)
        rows.push_back(row(dateText(at(2026, 11, 1 + i)), {QString::fromLatin1(rms[i]), QStringLiteral("1")}));
    const HistoryData d = read(rows);
    const auto f = growthFindings(d, Window::of(QDate(2026, 11, 1), QDate(2026, 11, 30)));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].band, 0);
    EXPECT_TRUE(f[0].text.startsWith(u'+') && f[0].text.endsWith(u'%')) << f[0].text.toStdString();
    // The fit kept for the chart: the window's six readings, x counted from the file's first one.
    ASSERT_TRUE(f[0].growth);
    // The three early values of 50 must be absent; they would raise the mean and hide the rise.
    EXPECT_EQ(f[0].growth->y, (std::vector<double>{1, 1, 1, 1.2, 2, 6}));
    EXPECT_DOUBLE_EQ(f[0].growth->origin, d.readings.front().date);
    // Index 3 is the first reading inside the window, after the three of September. From September
    // 1 to November 1 the offset is 61 days, so x does not start at 0 here.
    EXPECT_DOUBLE_EQ(f[0].growth->first, d.readings[3].date - d.readings.front().date);
    EXPECT_EQ(f[0].text, QStringLiteral("+%1%").arg(f[0].growth->percent));
    // Four readings in the window are not enough, whatever the file holds besides.
    EXPECT_TRUE(growthFindings(d, Window::of(QDate(2026, 11, 3), QDate(2026, 11, 30))).empty());
}
