/*
 * Checks how numbers are rounded, written as text, read back and narrowed to single precision. The
 * number of decimals and the separator are settings shared by the whole process, as is Qt's
 * default locale, so the fixture puts them back after each test; otherwise one test's comma or
 * decimals would leak into the next.
 */
#include "common/core/NumberFormat.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>

namespace {

class NumberFormatTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        NumberFormat::setDecimals(2);
        // A null QChar drops the explicit separator, so that the default locale decides again.
        NumberFormat::setDecimalSeparator(QChar());
        QLocale::setDefault(QLocale::c());
    }
};

} // namespace

TEST_F(NumberFormatTest, RoundsHalvesToEven)
{
    const std::pair<double, double> cases[] = {
        {0.5, 0.0},  {1.5, 2.0},   {2.5, 2.0},   {3.5, 4.0},  {-0.5, 0.0}, {-1.5, -2.0},
        {-2.5, -2.0}, {2.4, 2.0},  {2.6, 3.0},   {-2.6, -3.0}, {1e17, 1e17},
    };
    // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4. At 1e17
    // doubles have no fraction left, so the value must come back unchanged.
    for (auto [v, r] : cases)
        EXPECT_EQ(NumberFormat::round(v), r) << v;
    // Ties that binary fractions hold exactly.
    EXPECT_EQ(NumberFormat::round(0.125, 2), 0.12);
    // 0.375 is 37.5 hundredths, between 37 and the even 38.
    EXPECT_EQ(NumberFormat::round(0.375, 2), 0.38);
    EXPECT_EQ(NumberFormat::round(2.25, 1), 2.2);
    EXPECT_TRUE(std::isnan(NumberFormat::round(std::nan(""))));
}

TEST_F(NumberFormatTest, FormatAndParse)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(NumberFormat::decimalSeparator(), QLatin1Char(','));
    NumberFormat::setDecimals(9);     // kept within 0..6
    EXPECT_EQ(NumberFormat::decimals(), 6);
    NumberFormat::setDecimals(-1);
    EXPECT_EQ(NumberFormat::decimals(), 0);
    NumberFormat::setDecimals(3);
    EXPECT_EQ(NumberFormat::format(9876543.21), QStringLiteral("9876543,210"));
    // The argument 2 overrides the 3 decimals set above for this call.
    EXPECT_EQ(NumberFormat::format(-12.3456, 2), QStringLiteral("-12,35"));
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(NumberFormat::format(2.5), QStringLiteral("2.500"));

    // Written values, whatever the separator, read back.
    for (double v : {0.0, 1.0, -12.345, 1234567.891, 0.001}) {
        // 5e-4 is half a unit of the third decimal, the most that rounding to three may change.
        for (QChar sep : {QLatin1Char('.'), QLatin1Char(',')}) {
            NumberFormat::setDecimalSeparator(sep);
            const auto back = NumberFormat::parse(NumberFormat::format(v, 3));
            ASSERT_TRUE(back.has_value());
            EXPECT_NEAR(*back, v, 5e-4);
        }
    }
    // Dots are not taken as thousands separators, so a second one makes the text invalid.
    EXPECT_EQ(NumberFormat::parse(QStringLiteral("1.000.000")), std::nullopt);
    EXPECT_EQ(NumberFormat::parse(QStringLiteral("12a")), std::nullopt);
    // Blank text counts as zero, not as a parse error.
    EXPECT_EQ(NumberFormat::parse(QStringLiteral("  ")), 0.0);
}

TEST_F(NumberFormatTest, NonFiniteValuesAreWrittenAndReadBack)
{
    EXPECT_EQ(NumberFormat::format(std::nan("")), QStringLiteral("NAN"));
    EXPECT_EQ(NumberFormat::format(-HUGE_VAL), QStringLiteral("-INF"));
    EXPECT_TRUE(std::isnan(*NumberFormat::parse(QStringLiteral("NAN"))));
    EXPECT_EQ(*NumberFormat::parse(QStringLiteral("INF")), HUGE_VAL);
    EXPECT_EQ(*NumberFormat::parse(QStringLiteral("-INF")), -HUGE_VAL);
}

TEST_F(NumberFormatTest, SinglePrecisionRefusesWhatItCannotHold)
{
    // 3.4e38 is just under the largest float, about 3.4028e38. 1e-50 is below the smallest one,
    // yet is accepted: losing a tiny value is no refusal, overflow is.
    for (double v : {0.0, -1.5, 1e38, -3.4e38, 1e-50})
        EXPECT_TRUE(NumberFormat::toSingle(v).has_value()) << v;
    for (double v : {1e39, -1e39, 1e300, std::nan(""), HUGE_VAL, -HUGE_VAL})
        EXPECT_FALSE(NumberFormat::toSingle(v).has_value()) << v;
}
