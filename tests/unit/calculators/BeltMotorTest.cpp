// Belt drive and motor current calculators.
#include "channels/core/calculators/BeltDrive.h"
#include "channels/core/calculators/MotorCurrent.h"
#include "common/core/NumberFormat.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {
// Puts the shared number format at two decimals and a point, which the expected texts below are
// written for. A test that compares texts creates one first.
struct Decimals
{
    Decimals() { NumberFormat::setDecimals(2); NumberFormat::setDecimalSeparator('.'); }
};
} // namespace

TEST(BeltDrive, SpeedsLengthAndPassFrequency)
{
    Decimals d;
    // The fields are the two pulley diameters, the centre distance in mm and the real speed. With
    // pulley 1 driven at 1800, pulley 2 turns at 1800 * 100 / 200 = 900.
    BeltDrive::Input in{100, 200, 500, 1800};
    const BeltDrive::Result r = BeltDrive::compute(in);
    EXPECT_DOUBLE_EQ(r.rotP1, 1800);
    EXPECT_DOUBLE_EQ(r.rotP2, 900);
    ASSERT_TRUE(r.lengthMm);
    // Open belt length: two straight runs of sqrt(500² - 50²), half of each pulley's
    // circumference, and the extra wrap from the difference in diameter, (200 - 100) * asin(100 /
    // 1000).
    EXPECT_NEAR(*r.lengthMm, 2 * std::sqrt(247500.0) + M_PI * 150 + 100 * std::asin(0.1), 1e-9);
    EXPECT_NEAR(*r.lengthMm, 1476.24, 0.005);
    // The belt passes once per length travelled: pi * 100 * 1800 / 1476.24 = 383.06 per minute, or
    // 6.38 Hz. The result is kept per minute and divided by 60 only for the Hz text.
    EXPECT_NEAR(*r.freqCpm / 60, 6.38, 0.005);
    BeltDrive::Texts t = BeltDrive::texts(in, r, false);
    EXPECT_EQ(t.p1, "P1= 1800.00");
    EXPECT_EQ(t.p2, "P2= 900.00");
    // The length is shown in inches: 1476.24 mm is 58.12 inches, and the text gives the whole
    // number 58 with the usual two decimals.
    EXPECT_EQ(t.length, QString::fromUtf8("Perímetro da Correia = \n58.00\""));
    EXPECT_EQ(t.belt, "Correia= 6.38 Hz");
    EXPECT_EQ(BeltDrive::texts(in, r, true).belt, "Correia= 383.06 CPM");

    in.inputP1 = false;   // pulley 2 at the real speed
    const BeltDrive::Result r2 = BeltDrive::compute(in);
    EXPECT_DOUBLE_EQ(r2.rotP2, 1800);
    EXPECT_DOUBLE_EQ(r2.rotP1, 3600);
}

TEST(BeltDrive, InvalidGeometryBlanksOnlyTheAffectedResults)
{
    Decimals d;
    // The speeds need only valid diameters, so the last two rows keep P1 although the centre
    // distance is unusable. With D2 equal to C the length text keeps its heading without a value;
    // in the other rows it is empty.
    const struct { double d1, d2, c; const char *p1; bool length; const char *lengthText; } rows[] = {
        {200, 100, 500, "P1= ", false, ""},                          // D1 > D2
        {0, 100, 500, "P1= ", false, ""},
        {-50, 100, 500, "P1= ", false, ""},
        {100, 200, 200, "P1= 1800.00", false, "Perímetro da Correia"},   // D2 = C
        {100, 200, 0, "P1= 1800.00", false, ""},
    };
    for (const auto &row : rows) {
        BeltDrive::Input in{row.d1, row.d2, row.c, 1800};
        const BeltDrive::Result r = BeltDrive::compute(in);
        const BeltDrive::Texts t = BeltDrive::texts(in, r, false);
        EXPECT_EQ(t.p1, row.p1) << row.d1 << " " << row.d2 << " " << row.c;
        EXPECT_EQ(r.lengthMm.has_value(), row.length);
        EXPECT_EQ(t.length, QString::fromUtf8(row.lengthText));
        // The belt frequency is derived from the length, and no row here has one.
        EXPECT_TRUE(t.belt.isEmpty());
    }
}

TEST(BeltDrive, TensionThumbAndPercentage)
{
    Decimals d;
    // Choose the cursor frequency that gives the wanted tension at the cursor.
    BeltDrive::Input in{100, 200, 500, 1800, true, true, 150, 300};
    // The tension follows T = k * f², where n is the squared length of a straight run in mm². The
    // factor 4e-9 holds the 4 of the string formula and the change from grams and millimetres.
    // Here k is 0.1485, so 300 N belongs to about 44.95 Hz.
    const double n = 500.0 * 500 - 50.0 * 50;
    const double k = 4e-9 * 150 * n;
    // The percentage is the deviation from the wanted 300 N, rounded: 290 gives -3.33, shown as
    // -3%. The thumb is chosen from the unrounded value, which is why 309 and 310 both show 3% but
    // only 310 moves it to the right.
    const struct { double tc; BeltDrive::Thumb thumb; const char *pct; } rows[] = {
        {290, BeltDrive::Thumb::Left, "-3%"},
        {300, BeltDrive::Thumb::Centre, "0%"},
        {309, BeltDrive::Thumb::Centre, "3%"},
        {310, BeltDrive::Thumb::Right, "3%"},
        {600, BeltDrive::Thumb::Right, "100%"},
    };
    for (const auto &row : rows) {
        in.cursorHz = std::sqrt(row.tc / k);
        const BeltDrive::Result r = BeltDrive::compute(in);
        ASSERT_TRUE(r.tensionAtCursor);
        EXPECT_NEAR(*r.tensionAtCursor, row.tc, 1e-6);
        EXPECT_EQ(r.thumb, row.thumb) << row.tc;
        EXPECT_EQ(BeltDrive::texts(in, r, false).percent, row.pct) << row.tc;
        // The natural frequency comes from the wanted tension alone and must stay the same while
        // the cursor moves.
        EXPECT_NEAR(*r.naturalHz, std::sqrt(300 / k), 1e-9);
    }
    EXPECT_EQ(BeltDrive::trackRange(300).min, 150);
    EXPECT_EQ(BeltDrive::trackRange(300).max, 450);
    EXPECT_EQ(BeltDrive::trackRange(301).min, 150);   // 150.5 to even
    // This is 301 plus the already rounded half of 150. Rounding 451.5 to even would give 452.
    EXPECT_EQ(BeltDrive::trackRange(301).max, 451);

    // No mass or a negative tension: the natural frequency label keeps only its unit.
    for (auto [m, t] : {std::pair{0.0, 300.0}, std::pair{150.0, -1.0}}) {
        in.massGm = m;
        in.tensionN = t;
        const BeltDrive::Result r = BeltDrive::compute(in);
        EXPECT_FALSE(r.naturalHz);
        EXPECT_EQ(BeltDrive::texts(in, r, false).natural, " Hz");
        EXPECT_EQ(BeltDrive::texts(in, r, true).natural, " CPM");
    }
    // At the cursor 0 Hz the tension label is cleared.
    in = BeltDrive::Input{100, 200, 500, 1800, true, true, 150, 300, 0};
    // The loop above leaves a negative tension in the input, so it was set anew in full. With mass
    // and tension valid, the empty texts can come only from the cursor.
    const BeltDrive::Result r0 = BeltDrive::compute(in);
    EXPECT_TRUE(BeltDrive::texts(in, r0, false).tension.isEmpty());
    EXPECT_TRUE(BeltDrive::texts(in, r0, false).percent.isEmpty());
}

TEST(MotorCurrent, SlotPassList)
{
    const MotorCurrent::SlotPass s = MotorCurrent::slotPass("60", "4", "28", 1764);
    ASSERT_TRUE(s.valid);
    // Synchronous speed is 120 * 60 / 4 = 1800, so 1764 rpm is a slip of 2%.
    EXPECT_DOUBLE_EQ(*s.syncRpm, 1800);
    ASSERT_EQ(s.hz.size(), 3u);
    // 28 slots at 1764 rpm pass at 28 * 1764 / 60 = 823.2 Hz. The list starts with a half and a
    // third of that, and the full value comes last.
    EXPECT_NEAR(s.hz[0], 411.6, 1e-9);
    EXPECT_NEAR(s.hz[1], 274.4, 1e-9);
    EXPECT_NEAR(s.hz[2], 823.2, 1e-9);
    // The list is one shorter than the number of poles: 3 entries for 4 poles, 1 for 2 and 7 for
    // 8.
    EXPECT_EQ(MotorCurrent::slotPass("60", "2", "28", 3500).hz.size(), 1u);
    EXPECT_EQ(MotorCurrent::slotPass("60", "8", "28", 800).hz.size(), 7u);

    // The sync column says whether the synchronous speed is still given. A bad rotor count, a bad
    // real speed or an odd pole count spoils only the slot frequencies; a frequency or pole text
    // that cannot be used, such as "4,5" or a single pole, takes the synchronous speed away too.
    const struct { const char *f, *p, *r; double rpm; bool sync; } invalid[] = {
        {"60", "4", "28", 1810, true},   // negative slip
        {"60", "3", "28", 1100, true},   // odd poles
        {"60", "4", "0", 1764, true},
        {"60", "4", "-28", 1764, true},
        {"60", "4", "x", 1764, true},
        {"60", "4", "28", 0, true},
        {"0", "4", "28", 1764, true},
        {"-60", "4", "28", 1764, true},
        {"abc", "4", "28", 1764, false},
        {"60", "1", "28", 1764, false},
        {"60", "4,5", "28", 1764, false},
        {"", "4", "28", 1764, false},
    };
    for (const auto &row : invalid) {
        const MotorCurrent::SlotPass r = MotorCurrent::slotPass(row.f, row.p, row.r, row.rpm);
        EXPECT_FALSE(r.valid) << row.f << " " << row.p << " " << row.r << " " << row.rpm;
        EXPECT_TRUE(r.hz.empty());
        EXPECT_EQ(r.syncRpm.has_value(), row.sync) << row.f << " " << row.p;
    }
}

TEST(MotorCurrent, SideBandSeverityAndGrades)
{
    Decimals d;
    // Line frequency times one minus twice the slip: 60 * (1 - 0.04) = 57.6.
    EXPECT_NEAR(MotorCurrent::sideBandHz(60, 4, 1764), 57.6, 1e-9);
    // The severity is 20 * log10(1.0 / 0.01) = 40. A zero or negative amplitude has no logarithm,
    // so the calls below return no value.
    EXPECT_NEAR(*MotorCurrent::severityDb(1.0, 0.01), 40.0, 1e-9);
    EXPECT_FALSE(MotorCurrent::severityDb(0.0, 0.01));
    EXPECT_FALSE(MotorCurrent::severityDb(1.0, 0.0));
    EXPECT_FALSE(MotorCurrent::severityDb(-1.0, 0.5));

    // The lower limit of each grade belongs to it: 24.99 is still the worst grade and 25 already
    // the next. The last column is the number of lines the grade takes in the report.
    const struct { double db; const char *first; int lines; } rows[] = {
        {24, "Condição Severa", 2}, {24.99, "Condição Severa", 2}, {25, "Muitas barras trincadas ou quebradas", 3},
        {29.99, "Muitas barras trincadas ou quebradas", 3}, {30, "Provavelmente duas barras trincadas ou quebradas", 2},
        {35, "Desenvolvendo trinca na barra do rotor", 2}, {39.99, "Desenvolvendo trinca na barra do rotor", 2},
        {40, "Moderada", 1}, {43.99, "Moderada", 1}, {44, "Boa", 1}, {45, "Boa", 1}, {49.99, "Boa", 1},
        {50, "Excelente", 1}, {52, "Excelente", 1},
    };
    for (const auto &row : rows) {
        const QStringList g = MotorCurrent::gradeLines(row.db);
        ASSERT_EQ(g.size(), row.lines) << row.db;
        EXPECT_EQ(g.first(), QString::fromUtf8(row.first)) << row.db;
    }
    // The grade starts at index 4, after four fixed lines. That is why the report without a grade
    // below has exactly 4 lines.
    const QStringList rep = MotorCurrent::report(57.6, 42);
    EXPECT_EQ(rep[0], "Freq. Escorreg.= 57.60Hz");
    EXPECT_EQ(rep[2], "Severidade = 42.00db");
    EXPECT_EQ(rep[4], "Moderada");
    EXPECT_TRUE(rep.contains(QString::fromUtf8("* Recomendações baseadas na")));
    EXPECT_EQ(MotorCurrent::report(57.6, -3).size(), 4);   // no grade for d <= 0
}
