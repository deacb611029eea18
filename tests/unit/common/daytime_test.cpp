/*
 * Checks the conversions between QDateTime, a double that counts days from 1899-12-30, its text
 * form and the yyMMdd_HHmmss name. The tests run tables of worked values through both directions,
 * and one sends each second of a day through text and back to a name. They share the process-wide
 * decimal separator, which is set before text is written and reset by the fixture after each test.
 */
#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <cmath>

namespace {

class DayTimeTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT has ended the test early, so a comma set by one case can't reach
    // the next test.
    void TearDown() override { NumberFormat::setDecimalSeparator(QChar()); }
};

QString hhmmss(int s)
{
    return QStringLiteral("%1%2%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TEST_F(DayTimeTest, EverySecondOfADaySurvivesTheTextRoundTrip)
{
    const double day = DayTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    ASSERT_EQ(day, 45356.0);
    for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
        NumberFormat::setDecimalSeparator(sep);
        for (int s = 0; s < 86400; ++s) {
            // Text keeps 15 significant digits, so 45356.x has ten decimals. The error is at most
            // 5e-11 day, about 4 microseconds, which rounding to milliseconds absorbs; cutting to
            // seconds without it could name the second before.
            const double dt = day + s / 86400.0;
            const QString text = DayTime::toText(dt);
            const std::optional<double> back = DayTime::fromText(text);
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            const QString name = DataParaNome(*back);
            ASSERT_EQ(name, QStringLiteral("240305_") + hhmmss(s))
                << "second " << s << " text " << text.toStdString();
        }
    }
}

TEST_F(DayTimeTest, DataParaNomeRoundsToWholeMillisecondsFirst)
{
    // Rounding comes first, then the seconds are cut: 23:59:59.9996 becomes 24:00:00.000 and
    // carries into the next day, while 23:59:59.998 stays 235959.
    const double day = 45356.0;   // 2024-03-05
    struct Case { double dayTime; const char *name; };
    const Case cases[] = {
        {day + 7.0 / 24 + 8.0 / 1440 + 9.0 / 86400, "240305_070809"},
        {day + (86400.0 - 0.0004) / 86400, "240306_000000"},   // 23:59:59.9996 is midnight
        {day + (86400.0 - 0.002) / 86400, "240305_235959"},
        {day + 59.9996 / 86400, "240305_000100"},
        {36526.0, "000101_000000"},                               // 2000-01-01
        {0.5, "991230_120000"},                                   // 1899-12-30 noon
        {-1.25, "991229_060000"},                                 // before the origin
    };
    for (const Case &c : cases)
        EXPECT_EQ(DataParaNome(c.dayTime), QString::fromLatin1(c.name)) << c.dayTime;
    EXPECT_EQ(DataParaNome(std::nan("")), QString());
    EXPECT_EQ(DataParaNome(1e12), QString());
}

TEST_F(DayTimeTest, ConversionsFollowTheDateTimeFloatConvention)
{
    // The whole part moves by days with its sign and the fraction counts forward: -1.25 is one day
    // back, 1899-12-29, plus 0.25 of a day, 06:00.
    struct Case { double dayTime; QDateTime dt; };
    const Case cases[] = {
        {0.0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
        {1.75, QDateTime(QDate(1899, 12, 31), QTime(18, 0))},
        {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
        {-700.5, QDateTime(QDate(1898, 1, 29), QTime(12, 0))},
        {45356.5, QDateTime(QDate(2024, 3, 5), QTime(12, 0))},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(DayTime::toDateTime(c.dayTime), c.dt) << c.dayTime;
        EXPECT_DOUBLE_EQ(DayTime::fromDateTime(c.dt), c.dayTime) << c.dayTime;
    }
    EXPECT_FALSE(DayTime::toDateTime(std::nan("")).isValid());
    EXPECT_FALSE(DayTime::toDateTime(HUGE_VAL).isValid());
    // Negative fractions count forward from the start of their day; -0.25 is 06:00 of day 0.
    EXPECT_EQ(DayTime::toDateTime(-0.25), QDateTime(QDate(1899, 12, 30), QTime(6, 0)));
}

TEST_F(DayTimeTest, RoundToMs)
{
    const double ms = 1.0 / 86400000.0;
    // Rounding works on the time of day, so 1234.4 ms drops to 1234 and a value within a
    // microsecond of midnight carries to 45357. Below zero the magnitude is rounded.
    EXPECT_DOUBLE_EQ(DayTime::roundToMs(45356.0 + 1234.4 * ms), 45356.0 + 1234 * ms);
    EXPECT_DOUBLE_EQ(DayTime::roundToMs(45356.0 + 1234.6 * ms), 45356.0 + 1235 * ms);
    EXPECT_DOUBLE_EQ(DayTime::roundToMs(45356.99999999999), 45357.0);
    EXPECT_DOUBLE_EQ(DayTime::roundToMs(-0.25), -0.25);
    EXPECT_DOUBLE_EQ(DayTime::roundToMs(-1.0 - 0.4 * ms), -1.0);
}

TEST_F(DayTimeTest, ToTextWritesTheGeneralFormat)
{
    // Small values stay in plain decimals down to 1/86400, about 1.16e-5; the table's smaller
    // ones, from 2.5e-6, use an exponent.
    struct Case { double v; QChar sep; const char *text; };
    const Case cases[] = {
        {45356.0, QLatin1Char('.'), "45356"},
        {45356.5, QLatin1Char(','), "45356,5"},
        {45356.2951388889, QLatin1Char('.'), "45356.2951388889"},
        {1.0 / 3.0, QLatin1Char('.'), "0.333333333333333"},
        {-1.25, QLatin1Char(','), "-1,25"},
        {0.0, QLatin1Char('.'), "0"},
        {0.00005, QLatin1Char('.'), "0.00005"},
        {1.0 / 86400.0, QLatin1Char('.'), "0.0000115740740740741"},
        {1e-7, QLatin1Char('.'), "1E-7"},
        {-2.5e-6, QLatin1Char(','), "-2,5E-6"},
        {1.5e20, QLatin1Char('.'), "1.5E20"},
    };
    for (const Case &c : cases) {
        NumberFormat::setDecimalSeparator(c.sep);
        EXPECT_EQ(DayTime::toText(c.v), QString::fromLatin1(c.text)) << c.v;
        // Fifteen digits give a relative error of at most 5e-15, inside the 1e-14 allowed. For 0
        // the tolerance is 0, so it must return exactly.
        EXPECT_NEAR(*DayTime::fromText(DayTime::toText(c.v)), c.v, std::fabs(c.v) * 1e-14);
    }
}
