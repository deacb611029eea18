// Housekeeping of old signal files: by age in days or calendar months, rows and spectra,
// and the stack of spectra around alarms.
#include "HistoryTestSupport.h"

#include "platform/core/prompt/Prompter.h"
#include "signal/core/history/TabHistory.h"

#include <QDirIterator>
#include <QSet>

using namespace History;
using namespace HistoryTest;

namespace {

// Gives the bare names of the plain files directly in the folder. Subfolders are left out, so BKP
// does not count as content of the tab's folder, and a folder that does not exist gives an empty
// set. Using sets makes the comparisons independent of listing order.
QSet<QString> filesIn(const QString &folder)
{
    QSet<QString> out;
    for (const QString &n : QDir(folder).entryList(QDir::Files))
        out.insert(n);
    return out;
}

} // namespace

class HousekeepingTest : public Env
{
protected:
    // One row and one signal file per date.
    void make(const std::vector<double> &dates)
    {
        h.setTab(folder, QStringLiteral("V 2kHz 8k"));
        for (double d : dates) {
            writeSignalAt(folder, d);
            TabHistory::Reading r;
            r.dataHora = d;
            r.bandas[0] = 0.5;
            ASSERT_TRUE(h.SalvaLinhaHistorico(r, prompter));
        }
        // Work on the dates as the file gives them back (15 significant digits).
        ASSERT_EQ(h.AbreHistorico(prompter), !dates.empty());
    }
    QString bkp() const { return QDir(folder).filePath(QStringLiteral("BKP")); }
    QSet<QString> names(const std::vector<double> &dates)
    {
        QSet<QString> out;
        for (double d : dates)
            out.insert(signalFileName(d));
        return out;
    }
    TabHistory h;
    ScriptedPrompter prompter;
};

TEST_F(HousekeepingTest, AgeLimitByDaysAndClampedMonths)
{
    struct Case { double newest; int n; bool months; double limit; };
    // The limit steps back from the newest date and keeps its time of day. Where the target month
    // is shorter, the day is clamped to its last one: 31 May less 3 months is 29 February 2024.
    // The last case crosses the year: 15 January 2024 less 2 months is 15 November 2023.
    const Case cases[] = {
        {at(2024, 3, 10, 12), 3, false, at(2024, 3, 7, 12)},
        {at(2024, 3, 31, 12), 1, true, at(2024, 2, 29, 12)},    // leap February
        {at(2023, 3, 31, 12), 1, true, at(2023, 2, 28, 12)},
        {at(2024, 5, 31, 8), 3, true, at(2024, 2, 29, 8)},
        {at(2024, 1, 15, 0), 2, true, at(2023, 11, 15, 0)},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(ageLimit(c.newest, c.n, c.months), c.limit);
}

// One run of the row removal. The limit counts back from the last date of kept, and kept must be
// oldest first because the test compares it by position with the rows of the file.
struct AgeCase
{
    int count;
    bool months;
    std::vector<double> old;     // rows and files that go
    std::vector<double> kept;    // the newest last
};

// The parameter is an index into the table of cases inside the test, so a case added there runs
// only if its index is also added to the Values list below.
class RowsByAgeTest : public HousekeepingTest, public ::testing::WithParamInterface<int> {};

TEST_P(RowsByAgeTest, OldRowsGoWithTheirFilesAndADatedCopyStays)
{
    const AgeCase cases[] = {
        {3, false, {at(2024, 3, 1, 12), at(2024, 3, 7, 11, 59, 59)}, {at(2024, 3, 7, 12), at(2024, 3, 9), at(2024, 3, 10, 12)}},
        // One month before 31 March is 29 February (leap year, clamped).
        {1, true, {at(2024, 1, 31, 12), at(2024, 2, 29, 11)}, {at(2024, 2, 29, 12), at(2024, 3, 1), at(2024, 3, 31, 12)}},
        {2, true, {at(2024, 2, 29, 7, 59, 59)}, {at(2024, 2, 29, 8), at(2024, 4, 30, 8)}},
    };
    const AgeCase &c = cases[GetParam()];
    std::vector<double> all = c.old;
    all.insert(all.end(), c.kept.begin(), c.kept.end());
    make(all);
    // Taken before the removal, because the dated copy in BKP must hold the history as it was with
    // the old rows still in it.
    const QByteArray before = readBytes(hst);

    const QStringList moved = h.EliminaLinhas(c.count, c.months, prompter);
    EXPECT_EQ(moved.size(), qsizetype(c.old.size()));
    QSet<QString> inBkp = filesIn(bkp());
    QSet<QString> copies;
    for (const QString &n : inBkp)
        if (n.endsWith(QStringLiteral(" V 2kHz 8k.HST9")))
            copies.insert(n);
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(readBytes(QDir(bkp()).filePath(*copies.begin())), before);
    inBkp -= copies;
    EXPECT_EQ(inBkp, names(c.old));
    // The history file lives beside the signal files, so its name is taken out before comparing.
    // The first case pins the boundary: with the limit at 7 March 12:00:00, the file of 11:59:59
    // goes and the one of 12:00:00 stays.
    EXPECT_EQ(filesIn(folder) - QSet<QString>{QStringLiteral("V 2kHz 8k.HST9")}, names(c.kept));

    const ReadResult r = History::read(hst);
    ASSERT_EQ(r.rows.size(), c.kept.size());
    for (std::size_t i = 0; i < c.kept.size(); ++i)
        EXPECT_EQ(signalFileName(r.rows[i].data), signalFileName(c.kept[i]));
    // The removal has already written the remaining rows to the file, so no table save is pending.
    EXPECT_FALSE(h.tabelaDesatualizada());
    EXPECT_TRUE(prompter.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(DaysAndMonths, RowsByAgeTest, ::testing::Values(0, 1, 2));

TEST_F(HousekeepingTest, SpectraByMonthsMoveFilesAndKeepRows)
{
    const double newest = at(2024, 3, 31, 12);
    const std::vector<double> old = {at(2024, 1, 31, 12), at(2024, 2, 29, 11)};
    const std::vector<double> kept = {at(2024, 2, 29, 12), at(2024, 3, 1), newest};
    std::vector<double> all = old;
    all.insert(all.end(), kept.begin(), kept.end());
    make(all);
    const QByteArray before = readBytes(hst);

    EXPECT_EQ(h.EliminaEspectros(1, true).size(), 2);
    EXPECT_EQ(filesIn(bkp()), names(old));
    EXPECT_EQ(h.model()->rowCount(), 5);
    EXPECT_EQ(readBytes(hst), before);
    // Nothing more to move the second time.
    EXPECT_TRUE(h.EliminaEspectros(1, true).isEmpty());
}

TEST_F(HousekeepingTest, FailedHistoryCopyRemovesNoRow)
{
    make({at(2024, 3, 1), at(2024, 3, 10)});
    // BKP exists as a plain file: neither the moves nor the dated copy can happen.
    writeBytes(bkp(), "x");
    const QByteArray before = readBytes(hst);
    // The newest date is 10 March, so the limit is 7 March and the row of 1 March is due to go. It
    // must stay, since its removal depends on the copy that cannot be made.
    h.EliminaLinhas(3, false, prompter);
    EXPECT_EQ(prompter.texts(Prompter::Kind::Warning), QStringList{QStringLiteral("Não foi possivel fazer o Backup do histórico")});
    EXPECT_EQ(h.model()->rowCount(), 2);
    EXPECT_EQ(readBytes(hst), before);
}

TEST_F(HousekeepingTest, StackKeepsSpectraAroundAlarmsAndTheNewest)
{
    struct Case { std::vector<bool> alarm; int n; std::vector<int> moved; };
    // Indexes run oldest first. With an alarm at 3 and n = 1, entries 2 to 4 stay for the alarm
    // and 8 as the newest, so 0, 1, 5, 6 and 7 move. Without alarms and n = 2, the newest two of
    // six stay.
    const Case cases[] = {
        {{false, false, false, false, false, false}, 2, {0, 1, 2, 3}},
        {{false, false, false, true, false, false, false, false, false}, 1, {0, 1, 5, 6, 7}},
        {{true, false, false, false, false, false}, 2, {3}},
        {{false, false, false, false, false, true}, 2, {0, 1, 2}},
        {{false, true, false}, 8, {}},
        {{}, 3, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(planStack(c.alarm, c.n), c.moved);

    Bands b;
    b.ativo[0] = true;
    b.nivel1[0] = 1;
    b.nivel2[0] = 2;
    h.setBands(b);
    const std::vector<double> d = {at(2024, 1, 1), at(2024, 1, 2), at(2024, 1, 3), at(2024, 1, 4), at(2024, 1, 5)};
    make(d);
    // Make the second oldest reading an alarm row.
    Row r = h.model()->row(3);
    r.bandas[0] = QStringLiteral("1,50");
    h.model()->replaceRow(3, r);
    // The table is newest first, so row 3 of five is d[1]. Its 1,50 is above the first level of 1
    // and was put in the table without a save, so the alarm is judged on the table's rows. Keeping
    // d[0] to d[2] and the newest leaves d[3] to move.
    EXPECT_EQ(h.FazPilha(1).size(), 1);
    EXPECT_EQ(filesIn(bkp()), names({d[3]}));
    EXPECT_EQ(h.model()->rowCount(), 5);
}
