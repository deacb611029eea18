// The rules of the bearing list and the user frequency list of a channel window.
#include "channels/core/bearings/Calculators.h"
#include "common/core/NumberFormat.h"

#include <gtest/gtest.h>

namespace {
// Factors are stored as whole thousandths of the shaft speed, so a bpfi of 5430 means 5.430 times
// the rotation. Left at 0, it keeps the list tests free of frequencies.
TRol bearing(const char *maker, const char *model, int elements, int bpfi = 0)
{
    TRol r;
    r.Marca = QString::fromLatin1(maker);
    r.Tipo = QString::fromLatin1(model);
    r.QtEle = elements;
    r.BPFI = bpfi;
    return r;
}
} // namespace

// The second argument of add is the row the user picked. A row equal to the list size appends; a
// row already in use gives AskReplace and changes nothing until replace is called.
TEST(BearingList, AddReplaceRemove)
{
    std::vector<TRol> list;
    EXPECT_EQ(BearingList::add(list, 0, bearing("ZNR", "6205", 9), true), BearingList::Add::Appended);
    EXPECT_EQ(BearingList::add(list, 1, bearing("KTR", "6205", 9), true), BearingList::Add::Appended);
    // Same maker, model and element count: refused wherever it is double-clicked.
    EXPECT_EQ(BearingList::add(list, 2, bearing("ZNR", "6205", 9), true), BearingList::Add::Duplicate);
    // Row 0 is occupied, yet the answer is Duplicate and not AskReplace: the duplicate check comes
    // before the look at the row.
    EXPECT_EQ(BearingList::add(list, 0, bearing("ZNR", "6205", 9), true), BearingList::Add::Duplicate);
    // A different element count is another bearing; without the search panel no check.
    EXPECT_EQ(BearingList::add(list, 2, bearing("ZNR", "6205", 10), true), BearingList::Add::Appended);
    EXPECT_EQ(BearingList::add(list, 3, bearing("ZNR", "6205", 9), false), BearingList::Add::Appended);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(BearingList::add(list, 1, bearing("ORB", "6305", 8), true), BearingList::Add::AskReplace);
    EXPECT_EQ(list.size(), 4u);
    BearingList::replace(list, 1, bearing("ORB", "6305", 8));
    EXPECT_EQ(BearingList::rowText(list[1]), QStringLiteral("ORB 6305"));

    // Rows below a removed one move up: element counts 9, 8, 10, 9 become 9, 10, 9. An index kept
    // from before the call then points at another bearing.
    EXPECT_TRUE(BearingList::remove(list, 1));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].QtEle, 9);
    EXPECT_EQ(list[1].QtEle, 10);
    EXPECT_EQ(list[2].QtEle, 9);
    EXPECT_TRUE(BearingList::remove(list, 2));   // the last entry
    EXPECT_TRUE(BearingList::remove(list, 0));   // the first
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].QtEle, 10);
    // One entry is left, so row 1 is out of range: the call returns false and the list stays as it
    // is.
    EXPECT_FALSE(BearingList::remove(list, 1));
    EXPECT_TRUE(BearingList::remove(list, 0));
    EXPECT_TRUE(list.empty());
}

TEST(BearingList, CaptionsUseTheSpeedOfTheLines)
{
    // The number of decimals is set apart from the captions call, so it must be set first. The
    // expected texts go through the same formatter.
    NumberFormat::setDecimals(2);
    const TRol r = bearing("ZNR", "6205", 9, 5430);
    BearingList::Captions c = BearingList::captions(r, 1800.0f, 1800.0f, false);
    // 5430 / 1000 x 1800 / 60 = 162.9 Hz.
    EXPECT_EQ(c.items[3], QStringLiteral("Pista Int.-BPFI - ") + NumberFormat::format(162.9) + QStringLiteral(" Hz"));
    EXPECT_EQ(c.group, QStringLiteral("ZNR 6205"));
    EXPECT_EQ(c.radio, QStringLiteral("Freq. (") + NumberFormat::format(1800.0) + QStringLiteral(" RPM)"));
    // A reducer bearing at its stage speed: the items follow that speed, not the window's.
    c = BearingList::captions(r, 900.0f, 1800.0f, true);
    // 5.430 x 900 / 1000 = 4.887 kCPM; with the window's 1800 RPM it would be 9.774.
    EXPECT_EQ(c.items[3], QStringLiteral("Pista Int.-BPFI - ") + NumberFormat::format(4.887) + QStringLiteral(" kCPM"));
    // Without a speed no frequency can be worked out, so the group title asks for the rotation in
    // place of the bearing's name.
    EXPECT_EQ(BearingList::captions(r, 0.0f, 0.0f, false).group, QStringLiteral("Defina a Rotação!"));
}

TEST(UserFrequencies, ColumnAndRowRules)
{
    NumberFormat::setDecimals(2);
    std::vector<UserFrequency> rows{{"2", "2x"}, {"0,5", "meia"}, {"abc", "x"}, {"", ""}};
    // At 1800 RPM the shaft turns 30 times a second: 2 gives 60 Hz, and "0,5", with a decimal
    // comma, gives 15 Hz. Text that is no number and an empty field give an empty string, so
    // results stay aligned with the rows.
    EXPECT_EQ(UserFrequencies::frequencies(rows, 1800.0f, false),
              (QStringList{NumberFormat::format(60.0), NumberFormat::format(15.0), QString(), QString()}));
    EXPECT_EQ(UserFrequencies::frequencies(rows, 1800.0f, true)[0], NumberFormat::format(3.6));
    EXPECT_EQ(UserFrequencies::header(true), QStringLiteral("kCPM"));

    QString rpm = QStringLiteral("1800");
    // The return value tells whether the note scale was filled in, not whether a row was added: it
    // is also false below, where the list grows to five rows.
    EXPECT_FALSE(UserFrequencies::afterEdit(rows, &rpm));
    EXPECT_EQ(rows.size(), 4u);   // the last row is still empty: none added
    rows.back() = {"3", "3x"};
    EXPECT_FALSE(UserFrequencies::afterEdit(rows, &rpm));
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rpm, QStringLiteral("1800"));
}

TEST(UserFrequencies, NoteScale)
{
    // The names DO, RE, MI in the first three rows set off the scale, whatever their case or
    // leading spaces. Names already typed there stay, " re" with its space; their factors and the
    // whole fourth row are overwritten.
    std::vector<UserFrequency> rows{{"", "DO"}, {"1", " re"}, {"", "Mi"}, {"7", "extra"}};
    QString rpm = QStringLiteral("1800");
    EXPECT_TRUE(UserFrequencies::afterEdit(rows, &rpm));
    EXPECT_EQ(rpm, QStringLiteral("60"));
    const std::vector<UserFrequency> want{{"264", "DO"}, {"297", " re"}, {"330", "Mi"}, {"352", "FA"},
                                          {"396", "SO"}, {"440", "LA"}, {"495", "SI"}};
    EXPECT_EQ(rows, want);
    // Each row's frequency in Hz equals its factor at 60 RPM.
    EXPECT_EQ(UserFrequencies::frequencies(rows, 60.0f, false)[5], NumberFormat::format(440.0));
    // Two names are not enough to start the scale.
    std::vector<UserFrequency> notYet{{"", "DO"}, {"", "RE"}};
    EXPECT_FALSE(UserFrequencies::afterEdit(notYet, &rpm));
}
