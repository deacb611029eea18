// The motor panel's texts at the edges of each maker's optional range.
#include "channels/core/bearings/MotorData.h"

#include <gtest/gtest.h>

TEST(MotorData, OptionalBearingsAtRangeEdges)
{
    struct Case {
        int maker, frame;
        const char *la, *loa, *opLa, *opLoa;
    } cases[] = {
        {0, 12, "6316", "6316", "", ""},            // WEG: just below the range
        {0, 13, "6314", "6314", "6319", "6316"},
        {0, 15, "6314", "6314", "NU322", "6319"},
        {2, 13, "6314", "6314", "6319", "6316"},    // Voges
        {3, 12, "6316", "6316", "", ""},            // Siemens
        {3, 15, "6314", "6314", "NU322", "6319"},
        {1, 10, "6313", "6212", "", ""},            // ABB: its tables hold no optional bearings
        {1, 11, "6315", "6213", "", ""},
        {1, 13, "6316", "6316", "", ""},
        {4, 10, "6312", "6312", "", ""},            // Eberle: below
        {4, 11, "6313", "6313", "", "NU313"},
        {4, 12, "6314", "6314", "", "NU314"},      // the drive-end optional edit stays empty
        {4, 15, "6316", "6316", "", "NU322"},
        {5, 12, "6314", "6314", "", ""},            // Toshiba
        {5, 13, "6315", "6315", "NU319", "NU322"},
        {5, 14, "6316", "6316", "NU322", "6322"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.maker << "/" << c.frame);
        const MotorData::Shown s = MotorData::show(c.maker, c.frame, 0);
        EXPECT_EQ(s.rolLA, QLatin1String(c.la));
        EXPECT_EQ(s.rolLOA, QLatin1String(c.loa));
        EXPECT_EQ(s.rolOpLA, QLatin1String(c.opLa));
        EXPECT_EQ(s.rolOpLOA, QLatin1String(c.opLoa));
    }
}

TEST(MotorData, SlotCountsAndOutsideTheTables)
{
    EXPECT_EQ(MotorData::show(0, 0, 0).ranhuras, QStringLiteral("18"));
    EXPECT_EQ(MotorData::show(0, 2, 3).ranhuras, QStringLiteral("24"));   // 8 poles
    EXPECT_EQ(MotorData::show(5, 0, 1).ranhuras, QStringLiteral("28"));   // Toshiba starts one frame later
    EXPECT_EQ(MotorData::show(1, 5, 1).ranhuras, QString());              // 0 in the table: empty
    for (auto [maker, frame, pole] : {std::tuple{-1, 0, 0}, {6, 0, 0}, {1, 14, 0}, {5, 15, 0}, {0, -1, 0}}) {
        const MotorData::Shown s = MotorData::show(maker, frame, pole);
        EXPECT_TRUE(s.rolLA.isEmpty() && s.rolLOA.isEmpty() && s.ranhuras.isEmpty());
    }
    EXPECT_EQ(MotorData::show(0, 0, 4).ranhuras, QString());
    EXPECT_EQ(MotorData::show(0, 0, 4).rolLA, QStringLiteral("6201"));
}
