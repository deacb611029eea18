// A tab's history as the frame drives it: append, load, table save, clear, rebuild, update,
// row removal, on real files in temporary folders.
#include "HistoryTestSupport.h"

#include "platform/core/prompt/Prompter.h"
#include "signal/core/history/TabHistory.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <atomic>

using namespace History;
using namespace HistoryTest;

namespace {

// Every band is active, because an update leaves the cell of an inactive band empty. A test that
// needs an inactive band changes its own copy.
Bands someBands()
{
    Bands b;
    for (int i = 0; i < BandCount; ++i) {
        b.nome[i] = QStringLiteral("B%1").arg(i);
        b.ativo[i] = true;
    }
    // Only RMS and band 3 have alarm levels; the crest factor and the other bands have none.
    b.nivel1[0] = 1.0;
    b.nivel2[0] = 2.0;
    b.nivel1[3] = 0.5;
    b.nivel2[3] = 0.8;
    return b;
}

// Each band gets a different value, so a value that lands in the wrong column shows up. With base
// 0.1, band 2 is 0.1 + 2 * 0.25 = 0.60 and band 14 is 3.60.
TabHistory::Reading reading(double date, double base)
{
    TabHistory::Reading r;
    r.dataHora = date;
    r.rpm = 1780;
    r.temperatura = 35.5;
    for (int i = 0; i < BandCount; ++i)
        r.bandas[std::size_t(i)] = base + i * 0.25;
    return r;
}

// Reads the file afresh from disk, oldest row first, so the tests compare what was written and not
// what the table holds. A bad status is reported with EXPECT because ASSERT cannot be used in a
// function that returns a value; the rows that were read are still returned.
std::vector<Row> fileRows(const QString &path)
{
    const ReadResult r = History::read(path);
    EXPECT_EQ(r.status, JsonFile::Status::Ok) << r.error.toStdString();
    return r.rows;
}

} // namespace

class TabHistoryTest : public Env
{
protected:
    // The base fixture is set up first, before its folder is used. The configuration name and the
    // bands are given here but reach the disk only with the saves that write a header, so a test
    // can tell an append from a table save or a rebuild.
    void SetUp() override
    {
        Env::SetUp();
        h.setTab(folder, QStringLiteral("V 2kHz 8k"));
        h.setNomeConfig(QStringLiteral("Planta\\Bomba.CFG9"));
        h.setBands(someBands());
    }
    TabHistory h;
    ScriptedPrompter prompter;
};

TEST_F(TabHistoryTest, FirstSaveCreatesAFileHoldingOnlyData)
{
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 5), 0.1), prompter));
    const Json doc = readJson(hst);
    // The configuration name and the bands are already set at this point, yet the append that
    // creates the file writes neither of them.
    ASSERT_EQ(doc.size(), 1u);
    ASSERT_TRUE(doc.contains("Data"));
    ASSERT_EQ(doc["Data"].size(), 1u);
    // A row is the date, the active flag, the speed and the temperature, then the 15 bands, so
    // band b is item 4 + b. Item 6 is therefore band 2: 0.1 + 0.50 = 0,60.
    EXPECT_EQ(doc["Data"][0].size(), 19u);
    EXPECT_EQ(doc["Data"][0][2], "1780,00");
    EXPECT_EQ(doc["Data"][0][6], "0,60");
}

TEST_F(TabHistoryTest, AppendThenTableSaveKeepsEveryBandValue)
{
    const double d[] = {at(2024, 3, 1), at(2024, 3, 2), at(2024, 3, 3)};
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(h.SalvaLinhaHistorico(reading(d[k], 0.1 * (k + 1)), prompter));
    const std::vector<Row> appended = fileRows(hst);
    ASSERT_EQ(appended.size(), 3u);

    // The table shows every band value of the new rows, not only those with alarm levels.
    EXPECT_EQ(h.model()->row(0).bandas[2], "0,80");
    // Row 0 is the third and newest reading, made with base 0.3: band 2 is 0.3 + 0.50 = 0,80 and
    // band 14 is 0.3 + 3.50 = 3,80. Neither band has alarm levels.
    EXPECT_EQ(h.model()->row(0).bandas[14], "3,80");

    ASSERT_TRUE(h.SalvaTabela(prompter));
    EXPECT_EQ(fileRows(hst), appended);

    // And the same after a load and a save.
    TabHistory again;
    // A second object on the same tab has no rows in memory, so what it saves has to come from the
    // file it loaded.
    again.setTab(folder, QStringLiteral("V 2kHz 8k"));
    again.setBands(someBands());
    ASSERT_TRUE(again.AbreHistorico(prompter));
    ASSERT_TRUE(again.SalvaTabela(prompter));
    EXPECT_EQ(fileRows(hst), appended);
    EXPECT_TRUE(prompter.calls.isEmpty());
}

// The reading stays unsaved as a whole: no row the file did not take is shown, so the next
// save adds it again (and a later table save cannot write a row without its signal file).
TEST_F(TabHistoryTest, UnwritableHistoryAddsNoRowAndSaysSo)
{
    QDir().mkpath(hst);   // a folder where the file should be
    EXPECT_FALSE(h.SalvaLinhaHistorico(reading(at(2024, 3, 1), 0.1), prompter));
    EXPECT_EQ(prompter.texts(Prompter::Kind::Warning).size(), 1);
    EXPECT_EQ(h.model()->rowCount(), 0);
    // Table and file still agree, because neither took the row. A table marked out of date here
    // would invite a save of something the file refused.
    EXPECT_FALSE(h.tabelaDesatualizada());
    EXPECT_TRUE(QFileInfo(hst).isDir());
}

// A row belongs to a signal file, and the file's name is made from the date in whole seconds.
// Dates count in days, so 0.4 / 86400.0 adds 0.4 second: the date differs but the file name does
// not, and the third save must replace the second row instead of adding one.
TEST_F(TabHistoryTest, ReadingSavedAgainOverItsFileReplacesItsRow)
{
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 1), 0.1), prompter));
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 2, 8, 0, 0), 0.1), prompter));
    // Same second, later milliseconds: the same signal file.
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 2, 8, 0, 0) + 0.4 / 86400.0, 0.7), prompter));
    const std::vector<Row> rows = fileRows(hst);
    ASSERT_EQ(rows.size(), 2u);
    // The file is oldest first and the table newest first, so the replaced row is index 1 here and
    // index 0 in the table.
    EXPECT_EQ(rows[1].bandas[0], "0,70");
    ASSERT_EQ(h.model()->rowCount(), 2);
    EXPECT_EQ(h.model()->row(0).bandas[0], "0,70");
}

TEST_F(TabHistoryTest, OlderReadingGoesToThePlaceOfItsDate)
{
    // Imported readings arrive in any order; the file and the table stay in date order.
    const double d1 = at(2024, 3, 1), d2 = at(2024, 3, 2), d3 = at(2024, 3, 3);
    // The last reading saved is the oldest, so it has to be put before rows that are already in
    // the file; adding it at the end would break the date order.
    for (double d : {d2, d3, d1})
        ASSERT_TRUE(h.SalvaLinhaHistorico(reading(d, 0.1), prompter));
    const std::vector<Row> rows = fileRows(hst);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_DOUBLE_EQ(rows[0].data, d1);
    EXPECT_DOUBLE_EQ(rows[1].data, d2);
    EXPECT_DOUBLE_EQ(rows[2].data, d3);
    ASSERT_EQ(h.model()->rowCount(), 3);
    EXPECT_DOUBLE_EQ(h.model()->dateAt(0), d3);
    EXPECT_DOUBLE_EQ(h.model()->dateAt(2), d1);
    ASSERT_TRUE(h.SalvaTabela(prompter));
    // The table holds the rows in the opposite order to the file. A save has to turn them round,
    // and the unchanged rows show that it does.
    EXPECT_EQ(fileRows(hst), rows);
}

TEST_F(TabHistoryTest, LoadShowsNewestFirstAndSaveWritesOldestFirst)
{
    // The file lists its rows newest first, one date is written as text and the rows stop after
    // the first band. Loading must therefore sort by date: merely reversing the file would put
    // 45355,5 at the top. The text date is day 45356.5, between the other two.
    writeBytes(hst, R"({"NomeConfig": "Planta\\Bomba.CFG9", "Data": [
        ["45357,5", true, "1,00", "20,0", "0,30"],
        ["05/03/2024 12:00:00", true, "2,00", "21,0", "0,40"],
        ["45355,5", false, "3,00", "22,0", "0,00"]
    ]})");
    int resets = 0, inserts = 0;
    QObject::connect(h.model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
    QObject::connect(h.model(), &QAbstractItemModel::rowsInserted, [&] { ++inserts; });
    ASSERT_TRUE(h.AbreHistorico(prompter));
    // A load replaces the whole table in one step, so a view refreshes once instead of once for
    // each row.
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(inserts, 0);

    TrendTableModel &m = *h.model();
    ASSERT_EQ(m.rowCount(), 3);
    EXPECT_DOUBLE_EQ(m.dateAt(0), 45357.5);
    EXPECT_DOUBLE_EQ(m.dateAt(1), at(2024, 3, 5, 12));
    EXPECT_DOUBLE_EQ(m.dateAt(2), 45355.5);
    EXPECT_EQ(m.index(2, 1).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(m.index(2, 4).data().toString(), "");          // 0 is shown empty
    EXPECT_EQ(m.index(0, 3).data().toString(), "20,0");
    EXPECT_DOUBLE_EQ(m.index(1, 0).data(TrendTableModel::DateRole).toDouble(), at(2024, 3, 5, 12));
    EXPECT_EQ(m.index(1, 0).data().toString(), "05/03/2024 12:00:00");

    ASSERT_TRUE(h.SalvaTabela(prompter));
    const Json doc = readJson(hst);
    EXPECT_EQ(doc["NomeConfig"], "Planta\\Bomba.CFG9");
    ASSERT_EQ(doc["Data"].size(), 3u);
    EXPECT_DOUBLE_EQ(dateFromItem(doc["Data"][0][0]), 45355.5);
    EXPECT_DOUBLE_EQ(dateFromItem(doc["Data"][1][0]), at(2024, 3, 5, 12));
    // The date that was read as text is written back as a number, so a table save also brings
    // older rows to one form of date.
    EXPECT_TRUE(NumberFormat::parse(JsonFile::toQString(doc["Data"][1][0])).has_value());
    EXPECT_DOUBLE_EQ(dateFromItem(doc["Data"][2][0]), 45357.5);
    // The loaded file had no bands. They come from the ones set on the tab in SetUp.
    EXPECT_EQ(doc["Bandas"]["Rele"].size(), 15u);
}

TEST_F(TabHistoryTest, TableEditsAndRemovalMarkTheTableOutOfDate)
{
    for (int k = 1; k <= 3; ++k)
        ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, k), 0.2), prompter));
    TrendTableModel &m = *h.model();
    EXPECT_FALSE(h.tabelaDesatualizada());
    // Row 1 of three is the middle one in both orders, which is why the same index finds the
    // changed row in the file after the save.
    EXPECT_TRUE(m.setData(m.index(1, 1), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_TRUE(h.tabelaDesatualizada());
    EXPECT_FALSE(m.setData(m.index(1, 2), QStringLiteral("9"), Qt::EditRole));   // speed has no editor
    ASSERT_TRUE(h.SalvaTabela(prompter));
    EXPECT_FALSE(h.tabelaDesatualizada());
    EXPECT_FALSE(fileRows(hst)[1].ativo);

    // A missing signal file: the question, answered Yes.
    prompter.push(Prompter::Button::Yes);
    // These readings were saved without writing signal files, so there is nothing to delete and
    // the user is asked first.
    ASSERT_TRUE(h.RemoveLinha(0, true, prompter));
    ASSERT_EQ(prompter.calls.size(), 1);
    EXPECT_TRUE(prompter.calls[0].text.startsWith(QStringLiteral("Arquivo não existe. Remover a linha? ")));
    EXPECT_TRUE(prompter.calls[0].text.endsWith(QStringLiteral(" ?")));
    // The row has left the table but not yet the file. The removal is on disk only after the next
    // table save.
    EXPECT_TRUE(h.tabelaDesatualizada());
    EXPECT_EQ(m.rowCount(), 2);
    // Answered No: the row stays.
    prompter.push(Prompter::Button::No);
    EXPECT_FALSE(h.RemoveLinha(0, true, prompter));
    EXPECT_EQ(m.rowCount(), 2);
}

TEST_F(TabHistoryTest, DamagedFileIsKeptAsideAndNeverEmptied)
{
    // The text breaks off inside the first row, so not even one row can be recovered and the load
    // fails as a whole.
    const QByteArray damaged = R"({"NomeConfig": "x", "Data": [["45356,5", true, "1,0")";
    writeBytes(hst, damaged);

    EXPECT_FALSE(h.AbreHistorico(prompter));
    EXPECT_EQ(prompter.texts(Prompter::Kind::Warning).size(), 1);

    // Nothing read, nothing to save: the damaged file stays, no copy yet.
    EXPECT_TRUE(h.SalvaTabela(prompter));
    EXPECT_EQ(readBytes(hst), damaged);
    // A clear keeps a copy and does not write over a file it cannot read.
    EXPECT_FALSE(h.LimpaHistorico(prompter));
    EXPECT_EQ(readBytes(hst), damaged);
    EXPECT_EQ(readBytes(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))), damaged);

    // The next reading: another copy first, then a file that holds the reading.
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 9), 0.1), prompter));
    EXPECT_EQ(readBytes(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK2_HST9"))), damaged);
    const Json doc = readJson(hst);
    // The name comes from the tab, not from the damaged file, which said "x".
    EXPECT_EQ(doc["NomeConfig"], "Planta\\Bomba.CFG9");
    EXPECT_EQ(doc["Data"].size(), 1u);
}

TEST_F(TabHistoryTest, RowsBeforeTheDamageSurviveTheNextSaves)
{
    // The damage is in the third row. The two complete rows before it can be used, so the load
    // succeeds but still warns the user.
    const QByteArray cut = R"({"NomeConfig": "Planta\\Bomba.CFG9", "Data": [
        ["45356,5", true, "1,0", "20", "0,3"],
        ["45357,5", true, "2,0", "21", "0,4"],
        ["45358,5", tr)";
    writeBytes(hst, cut);
    ASSERT_TRUE(h.AbreHistorico(prompter));
    EXPECT_EQ(h.model()->rowCount(), 2);
    EXPECT_EQ(prompter.texts(Prompter::Kind::Warning).size(), 1);

    // A new reading: the damaged file is kept, the two rows and the new one are written.
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 9), 0.1), prompter));
    EXPECT_EQ(readBytes(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))), cut);
    const std::vector<Row> rows = fileRows(hst);
    // The new reading joins the two rows recovered from the damaged file. Writing it alone would
    // have lost them.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].bandas[0], "0,4");
    EXPECT_EQ(readJson(hst)["NomeConfig"], "Planta\\Bomba.CFG9");
    ASSERT_TRUE(h.SalvaTabela(prompter));
    EXPECT_EQ(fileRows(hst).size(), 3u);
    // The append left a sound file behind, so the table save that follows has no damage to keep
    // aside and makes no second copy.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK2_HST9"))));
}

TEST_F(TabHistoryTest, PartlyReadFileIsCopiedBeforeTheTableSave)
{
    // This is well-formed JSON, but the 17 between the rows is not a row and is skipped on
    // loading. A table save writes the rows it knows and would lose that item, so the original
    // bytes are copied first.
    const QByteArray partial = R"({"Data": [["45356,5", true, "1,0"], 17, ["45357,5", true, "2,0"]]})";
    writeBytes(hst, partial);
    ASSERT_TRUE(h.AbreHistorico(prompter));
    EXPECT_EQ(h.model()->rowCount(), 2);
    ASSERT_TRUE(h.SalvaTabela(prompter));
    EXPECT_EQ(readBytes(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))), partial);
    EXPECT_EQ(fileRows(hst).size(), 2u);
}

// Each clear takes the next free number. BK1 must still hold the reading after the second clear,
// whose own copy is of a history that is already empty.
TEST_F(TabHistoryTest, TwoClearsLeaveTwoNumberedBackups)
{
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 1), 0.1), prompter));
    const QByteArray one = readBytes(hst);
    ASSERT_TRUE(h.LimpaHistorico(prompter));
    ASSERT_TRUE(h.LimpaHistorico(prompter));
    EXPECT_EQ(readBytes(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))), one);
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK2_HST9"))));
    EXPECT_TRUE(readJson(hst)["Data"].empty());
    EXPECT_EQ(h.model()->rowCount(), 0);
}

TEST_F(TabHistoryTest, RebuildSortsTheSignalFilesByDate)
{
    // Five signal files written in scrambled order; one name does not follow its date and one
    // holds the date 0 (its name gives the date).
    const double d1 = at(2024, 1, 10, 8), d2 = at(2024, 1, 11, 9), d3 = at(2024, 2, 1, 10), d5 = at(2024, 3, 1, 12);
    writeSignalAt(folder, d3);
    writeSignal(folder, QStringLiteral("zz_copia.ZUNO8"), DayTime::toText(d1), QStringLiteral("1500,00"),
                QStringLiteral("2,00"), QStringLiteral("0,70"), QStringLiteral("30,0"));
    writeSignalAt(folder, d5);
    // The date 0 counts as no date, so the name supplies it: 240215_143000 is 15 February 2024 at
    // 14:30:00. The lower-case extension must be found as well.
    writeSignal(folder, QStringLiteral("240215_143000.zuno8"), QStringLiteral("0"), QStringLiteral("1600,00"),
                QStringLiteral("2,00"), QStringLiteral("0,70"), QStringLiteral("30,0"));
    writeSignalAt(folder, d2);
    // Neither a date nor 0: this file gives no row, which is why six files are written and five
    // rows are expected.
    writeSignal(folder, QStringLiteral("sem_data.ZUNO8"), QStringLiteral("abc"), QStringLiteral("1"),
                QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"));
    writeBytes(hst, R"({"Data": [["1", true]]})");
    const QByteArray previous = readBytes(hst);

    std::vector<int> seen;
    // The callback runs during the rebuild, so it is the place to see the busy state. Returning
    // false would cancel the run; the answer here stays true while done does not pass total.
    const auto outcome = h.RefazHistorico(prompter, [&](int done, int total) {
        seen.push_back(done);
        EXPECT_TRUE(h.isBusy());
        return done <= total;
    });
    ASSERT_EQ(outcome, TabHistory::Outcome::Done);
    EXPECT_FALSE(h.isBusy());
    EXPECT_FALSE(seen.empty());

    // The old history is copied before it is replaced, and its row is not carried over: the new
    // rows come from the signal files alone.
    EXPECT_EQ(readBytes(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))), previous);
    const Json doc = readJson(hst);
    EXPECT_EQ(doc["NomeConfig"], "Planta\\Bomba.CFG9");
    for (const char *key : {"Nome", "Ativo", "Rele", "FreqInf", "FreqSup", "Nivel1", "Nivel2"})
        EXPECT_EQ(doc["Bandas"][key].size(), 15u) << key;
    ASSERT_EQ(doc["Data"].size(), 5u);
    const double expected[] = {d1, d2, d3, at(2024, 2, 15, 14, 30), d5};
    // Dates are compared through the file names they give, which ignores differences below one
    // second from storing a date as text.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(signalFileName(dateFromItem(doc["Data"][i][0])), signalFileName(expected[i])) << i;
    EXPECT_EQ(doc["Data"][0][2], "1500,00");
    EXPECT_EQ(doc["Data"][0][4], "0,70");   // RMS
    EXPECT_EQ(doc["Data"][0][5], "2,00");   // peak
    // No evaluation was passed, so the bands beyond the values held in the signal file stay empty
    // instead of showing zero.
    EXPECT_EQ(doc["Data"][0][18], "");
    EXPECT_EQ(h.model()->rowCount(), 5);
    EXPECT_DOUBLE_EQ(h.model()->dateAt(0), d5);
}

TEST_F(TabHistoryTest, FileWithoutDateIsDatedByItsNameElseItsModificationTime)
{
    const QDateTime modified(QDate(2023, 7, 14), QTime(6, 30, 15));
    struct Case { const char *name; double expected; };
    // A name counts as a date only if the date exists. 240230 would be 30 February, so that file
    // falls back to its modification time, as does a name with no digits. A suffix such as " (2)"
    // after the stem does not matter.
    const Case cases[] = {
        {"240215_143000.ZUNO8", at(2024, 2, 15, 14, 30)},
        {"240215_143000 (2).ZUNO8", at(2024, 2, 15, 14, 30)},
        {"240230_143000.ZUNO8", at(2023, 7, 14, 6, 30, 15)},   // no 30 February: not a stem
        {"copia.ZUNO8", at(2023, 7, 14, 6, 30, 15)},
    };
    for (const Case &c : cases) {
        const QString path = QDir(folder).filePath(QString::fromUtf8(c.name));
        writeBytes(path, "[Geral]\r\nData=0\r\n");
        QFile f(path);
        // ReadWrite keeps the header just written, where WriteOnly alone would truncate it. The
        // time is set after the content, because writing would move it to the present.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(modified, QFileDevice::FileModificationTime));
        f.close();
        EXPECT_EQ(signalFileName(fallbackDate(path)), signalFileName(c.expected)) << c.name;
        const auto header = readSignalHeader(path);
        ASSERT_TRUE(header.has_value());
        EXPECT_TRUE(header->dataWasZero);
    }
}

TEST_F(TabHistoryTest, CancelledRebuildLeavesTheOldFile)
{
    writeSignalAt(folder, at(2024, 1, 1));
    writeSignalAt(folder, at(2024, 1, 2));
    writeBytes(hst, R"({"Data": []})");
    // The callback asks to stop as soon as one file is done. The backup and the replacement come
    // after the reading, so a stop here leaves neither a new file nor a copy.
    EXPECT_EQ(h.RefazHistorico(prompter, [](int done, int) { return done < 1; }), TabHistory::Outcome::Cancelled);
    EXPECT_EQ(readBytes(hst), QByteArray(R"({"Data": []})"));
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))));
    EXPECT_FALSE(h.isBusy());
}

TEST_F(TabHistoryTest, RebuildInAWorkerAppliesRowsInThisThread)
{
    // The calls that start a worker take no prompter, so the shared instance has to be the
    // scripted one. It is set back to null at the end, before the fixture's prompter goes away.
    Prompter::setInstance(&prompter);
    const double d1 = at(2024, 1, 10), d2 = at(2024, 1, 11);
    writeSignalAt(folder, d2);
    writeSignalAt(folder, d1);
    // Runs an event loop until the rebuild reports its end. The signal is connected after the work
    // has started, which relies on the end being delivered through this thread's event loop, not
    // running until exec. If the timer stops the loop first, the result is empty and the
    // comparison fails.
    auto waitForEnd = [&] {
        std::optional<TabHistory::Outcome> outcome;
        QEventLoop loop;
        const auto c = QObject::connect(&h, &TabHistory::refazFinished, &loop, [&](TabHistory::Outcome o) {
            outcome = o;
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);   // a hang fails instead of blocking
        loop.exec();
        QObject::disconnect(c);
        return outcome;
    };

    int progress = 0;
    QObject::connect(&h, &TabHistory::progressChanged, [&] { ++progress; });
    ASSERT_TRUE(h.RefazHistoricoAsync());
    EXPECT_TRUE(h.isBusy());
    // While a rebuild runs, a second one and a row removal are both refused, since either would
    // compete with it for the same rows and file.
    EXPECT_FALSE(h.RefazHistoricoAsync());
    EXPECT_FALSE(h.RemoveLinha(0, false, prompter));
    EXPECT_EQ(waitForEnd(), TabHistory::Outcome::Done);
    EXPECT_FALSE(h.isBusy());
    EXPECT_GT(progress, 0);
    ASSERT_EQ(h.model()->rowCount(), 2);
    EXPECT_DOUBLE_EQ(h.model()->dateAt(0), d2);
    EXPECT_EQ(fileRows(hst).size(), 2u);

    // Cancelled before the rows are applied: the file stays as it was, no backup is made.
    const QByteArray before = readBytes(hst);
    ASSERT_TRUE(h.RefazHistoricoAsync());
    // The cancel is requested before this thread's event loop runs. The rows are applied in this
    // thread, so however far the worker has got, nothing has been applied yet.
    h.cancel();
    EXPECT_EQ(waitForEnd(), TabHistory::Outcome::Cancelled);
    EXPECT_EQ(readBytes(hst), before);
    // The first rebuild found no history to copy, so a BK1 here could only come from the cancelled
    // run.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))));
    Prompter::setInstance(nullptr);
}

TEST_F(TabHistoryTest, RebuildOfAnotherTabNeverLandsInTheNewOne)
{
    // A configuration opened while the rebuild runs points the history at another tab: the
    // rows read from the old folder are written nowhere.
    Prompter::setInstance(&prompter);
    writeSignalAt(folder, at(2024, 1, 10));
    const QString other = QDir(folder).filePath(QStringLiteral("outra/"));
    QDir().mkpath(other);
    const QString otherHst = QDir(other).filePath(QStringLiteral("A 1kHz 4k.HST9"));
    writeBytes(otherHst, R"({"Data": [["45300", true]]})");
    const QByteArray otherBefore = readBytes(otherHst);

    std::optional<TabHistory::Outcome> outcome;
    QEventLoop loop;
    // Connected before the start, with the loop as context, so the handler runs in this thread.
    QObject::connect(&h, &TabHistory::refazFinished, &loop, [&](TabHistory::Outcome o) {
        outcome = o;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    ASSERT_TRUE(h.RefazHistoricoAsync());
    // The tab changes while the worker may still be reading the old folder. The end of the run has
    // to notice this and count as cancelled, otherwise the old folder's rows would replace the
    // history of the new tab.
    h.setTab(other, QStringLiteral("A 1kHz 4k"));
    loop.exec();
    EXPECT_EQ(outcome, TabHistory::Outcome::Cancelled);
    EXPECT_EQ(readBytes(otherHst), otherBefore);
    EXPECT_FALSE(QFileInfo::exists(QDir(other).filePath(QStringLiteral("A 1kHz 4k.BK1_HST9"))));
    // The rows are not written to the tab they were read from either.
    EXPECT_FALSE(QFileInfo::exists(hst));
    Prompter::setInstance(nullptr);
}

TEST_F(TabHistoryTest, RebuildOfAnEmptyFolderLeavesHeaderAndNoRows)
{
    // A folder without signal files is a valid result and not a failure: the header is written
    // with an empty list of rows.
    ASSERT_EQ(h.RefazHistorico(prompter), TabHistory::Outcome::Done);
    const Json doc = readJson(hst);
    EXPECT_TRUE(doc.contains("NomeConfig"));
    EXPECT_TRUE(doc.contains("Bandas"));
    EXPECT_TRUE(doc["Data"].empty());

    // A tab without a data folder has nothing to rebuild: the working folder is never scanned
    // nor written into.
    const QString cwd = QDir::currentPath();
    // The working folder is moved into the test's folder, so a rebuild that took an empty folder
    // name for the current one would leave its file where the last check looks. It is
    // process-wide, so it is put back afterwards.
    QDir::setCurrent(folder);
    TabHistory none;
    EXPECT_EQ(none.RefazHistorico(prompter), TabHistory::Outcome::Failed);
    EXPECT_FALSE(none.RefazHistoricoAsync());
    EXPECT_FALSE(none.isBusy());
    QDir::setCurrent(cwd);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral(".HST9"))));
}

TEST_F(TabHistoryTest, UpdateFillsBandValuesAndTheAutomaticBandHistory)
{
    Bands b = someBands();
    b.ativo[5] = false;
    h.setBands(b);
    // The two lists are the first and second levels of the automatic bands, and they come back as
    // Ala1 and Ala2 in the .HSTABA file.
    h.setAutomaticLevels({1.0, 2.0}, {3.0, 4.0});
    const double d1 = at(2024, 1, 1), d2 = at(2024, 1, 2);
    writeSignalAt(folder, d1);
    writeSignalAt(folder, d2);
    QStringList asked;
    // Stands in for the evaluation of a signal file. It notes the order in which files are asked
    // for and gives known values: band i is 0.1 * (i + 1), so band 2 is 0,30 and band 14 is 1,50.
    auto evaluate = [&](const QString &path) -> std::optional<TabHistory::Evaluated> {
        asked << QFileInfo(path).fileName();
        TabHistory::Evaluated e;
        e.dataHora = path.contains(signalFileName(d1)) ? d1 : d2;
        e.rpm = 1800;
        e.temperatura = 0;   // not above 0: the cell is cleared
        for (int i = 0; i < BandCount; ++i)
            e.bandas[std::size_t(i)] = 0.1 * (i + 1);
        e.automaticas = {0.5, 0.25};
        return e;
    };
    ASSERT_EQ(h.RefazHistorico(prompter, {}, evaluate), TabHistory::Outcome::Done);
    EXPECT_EQ(asked, QStringList({signalFileName(d2), signalFileName(d1)}));   // newest first

    const std::vector<Row> rows = fileRows(hst);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].rpm, "1800,00");
    EXPECT_EQ(rows[0].temperatura, "");
    EXPECT_EQ(rows[0].bandas[2], "0,30");
    EXPECT_EQ(rows[0].bandas[5], "");      // inactive band
    EXPECT_EQ(rows[0].bandas[14], "1,50");
    // Column 4 is band 0, whose 0,10 is under its first level of 1. Column 7 is band 3, the other
    // band with levels.
    EXPECT_EQ(h.model()->index(0, 4).data(TrendTableModel::AlarmRole).toInt(), 0);
    EXPECT_EQ(h.model()->index(0, 7).data(TrendTableModel::AlarmRole).toInt(), 0);   // 0,40 <= 0,5

    const Json aba = readJson(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.HSTABA")));
    EXPECT_EQ(aba["Ala1"], Json::parse(R"([["1,00", "2,00"]])"));
    EXPECT_EQ(aba["Ala2"], Json::parse(R"([["3,00", "4,00"]])"));
    ASSERT_EQ(aba["Data"].size(), 2u);
    EXPECT_EQ(aba["Data"][0][1], "0,50");
    // This file lists the newest reading first, the reverse of the tab's own history, where the
    // newest row is last.
    EXPECT_DOUBLE_EQ(dateFromItem(aba["Data"][0][0]), d2);
}

TEST_F(TabHistoryTest, UpdateInAWorkerAppliesValuesHereOrNothingWhenCancelled)
{
    Prompter::setInstance(&prompter);
    const double d1 = at(2024, 1, 1), d2 = at(2024, 1, 2);
    writeSignalAt(folder, d1);
    writeSignalAt(folder, d2);
    // A first rebuild fills the table and the file without evaluation. The two are then the state
    // a cancelled update has to leave untouched.
    ASSERT_EQ(h.RefazHistorico(prompter), TabHistory::Outcome::Done);
    const QByteArray before = readBytes(hst);
    const std::vector<Row> tableBefore = h.model()->rowsOldestFirst();
    const QString aba = QDir(folder).filePath(QStringLiteral("V 2kHz 8k.HSTABA"));

    auto waitForEnd = [&] {
        std::optional<TabHistory::Outcome> outcome;
        QEventLoop loop;
        const auto c = QObject::connect(&h, &TabHistory::atualizaFinished, &loop, [&](TabHistory::Outcome o) {
            outcome = o;
            loop.quit();
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        QObject::disconnect(c);
        return outcome;
    };
    // Both flags are atomic because evaluate runs in the worker while the test uses them from this
    // thread.
    std::atomic<bool> cancelInside{true};
    std::atomic<bool> ranHere{false};
    QThread *const here = QThread::currentThread();
    // Asks for the cancel from inside the work, so the run is certain to be under way when it
    // comes. It still returns good values, which shows that a cancelled run drops even results it
    // already has.
    auto evaluate = [&](const QString &) -> std::optional<TabHistory::Evaluated> {
        if (QThread::currentThread() == here)
            ranHere = true;
        if (cancelInside)
            h.cancel();   // the Cancel button pressed while the first file is read
        TabHistory::Evaluated e;
        e.rpm = 1800;
        e.bandas.fill(0.75);
        e.automaticas = {0.5};
        return e;
    };

    // Cancelled: the table, the history and the automatic-band history stay as they were.
    ASSERT_TRUE(h.AtualizaTendenciaAsync(evaluate));
    EXPECT_TRUE(h.isBusy());
    EXPECT_FALSE(h.AtualizaTendenciaAsync(evaluate));
    // A table save is refused during the update, because it could write a table whose values are
    // about to change.
    EXPECT_FALSE(h.SalvaTabela(prompter));
    EXPECT_EQ(waitForEnd(), TabHistory::Outcome::Cancelled);
    EXPECT_FALSE(h.isBusy());
    EXPECT_EQ(h.model()->rowsOldestFirst(), tableBefore);
    EXPECT_FALSE(h.tabelaDesatualizada());
    EXPECT_EQ(readBytes(hst), before);
    EXPECT_FALSE(QFileInfo::exists(aba));

    // Run to its end: the files were read off this thread, the values land here and in the file.
    cancelInside = false;
    ASSERT_TRUE(h.AtualizaTendenciaAsync(evaluate));
    EXPECT_EQ(waitForEnd(), TabHistory::Outcome::Done);
    // Checked after the run has ended. Evaluating files in this thread would block the window
    // while they are read.
    EXPECT_FALSE(ranHere);
    const std::vector<Row> rows = fileRows(hst);
    ASSERT_EQ(rows.size(), 2u);
    for (const Row &r : rows) {
        EXPECT_EQ(r.rpm, "1800,00");
        EXPECT_EQ(r.bandas[14], "0,75");
    }
    EXPECT_EQ(h.model()->row(0).bandas[14], "0,75");
    EXPECT_EQ(readJson(aba)["Data"].size(), 2u);

    // A rebuild cancelled while its files are evaluated leaves the history it would replace.
    cancelInside = true;
    const QByteArray updated = readBytes(hst);
    // A separate wait is needed here, because waitForEnd listens for the end of an update and a
    // rebuild reports its end through another signal.
    std::optional<TabHistory::Outcome> rebuilt;
    QEventLoop loop;
    QObject::connect(&h, &TabHistory::refazFinished, &loop, [&](TabHistory::Outcome o) {
        rebuilt = o;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    ASSERT_TRUE(h.RefazHistoricoAsync(evaluate));
    loop.exec();
    EXPECT_EQ(rebuilt, TabHistory::Outcome::Cancelled);
    EXPECT_EQ(readBytes(hst), updated);
    // The first rebuild had no history to copy, so this also shows that the update, which did
    // rewrite the file, makes no numbered backup.
    EXPECT_FALSE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("V 2kHz 8k.BK1_HST9"))));
    Prompter::setInstance(nullptr);
}

// Starts each test with one signal file and the row that belongs to it, both with the same date.
// Row 0 is thus a row whose file exists, and its removal has a real file to deal with.
class RemoveLinhaTest : public TabHistoryTest
{
protected:
    void SetUp() override
    {
        TabHistoryTest::SetUp();
        signal = writeSignalAt(folder, when);
        ASSERT_TRUE(h.SalvaLinhaHistorico(reading(when, 0.1), prompter));
    }
    const double when = at(2024, 3, 5, 7, 8, 9);
    QString signal;
};

TEST_F(RemoveLinhaTest, CopiesIntoTheBackupFolderThenDeletes)
{
    const QString backup = tmp.path() + QStringLiteral("/Copias");
    // The copy keeps the signal's path below the data folder, so files with the same name from
    // different channels do not collide. The data folder is written in a roundabout way here, and
    // must be resolved before that path is worked out.
    h.setFolders(tmp.path() + QStringLiteral("/PLANTA/.."), backup);   // letter case and dots do not matter
    const QByteArray bytes = readBytes(signal);
    ASSERT_TRUE(h.RemoveLinha(0, true, prompter));
    const QString copy = backup + QStringLiteral("/Planta/Bomba/Canal 1/V 2kHz 8k/") + signalFileName(when);
    EXPECT_EQ(readBytes(copy), bytes);
    EXPECT_FALSE(QFileInfo::exists(signal));
    EXPECT_EQ(h.model()->rowCount(), 0);
    EXPECT_TRUE(h.tabelaDesatualizada());
    EXPECT_TRUE(prompter.calls.isEmpty());
}

TEST_F(RemoveLinhaTest, FailedBackupKeepsTheFileAndTheRowAndSaysSo)
{
    // The backup folder cannot be made: a plain file stands in its place.
    const QString blocker = tmp.path() + QStringLiteral("/Copias");
    writeBytes(blocker, "not a folder");
    h.setFolders(tmp.path(), blocker);
    // The file is deleted only after its copy has succeeded. When the copy fails, the row stays
    // too, so the table does not lose sight of a file that is still there.
    EXPECT_FALSE(h.RemoveLinha(0, true, prompter));
    EXPECT_TRUE(QFileInfo::exists(signal));
    EXPECT_EQ(h.model()->rowCount(), 1);
    const QStringList w = prompter.texts(Prompter::Kind::Warning);
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w[0].contains(QStringLiteral("foram mantidos"))) << w[0].toStdString();
}

TEST_F(RemoveLinhaTest, WithoutBackupFolderTheFileGoesToTheTrash)
{
    // A trash of our own, on the same file system as the data.
    const QString data = tmp.path() + QStringLiteral("/dados");
    QDir().mkpath(data);
    // On Linux the user's trash lies under XDG_DATA_HOME, so pointing it at the test's folder
    // keeps the real trash out of the test. The variable is put back before the first assertion,
    // so a failure does not leave it changed for later tests.
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    h.setFolders(tmp.path(), QString());
    const bool removed = h.RemoveLinha(0, true, prompter);
    if (oldHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", oldHome);
    ASSERT_TRUE(removed) << prompter.texts(Prompter::Kind::Warning).join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(signal));
    EXPECT_TRUE(QFileInfo::exists(data + QStringLiteral("/Trash/files/") + signalFileName(when)));
    EXPECT_EQ(h.model()->rowCount(), 0);
}

// A rebuild aside: clearing, rebuilding and saving all go to the aside file while the tab's
// history keeps its bytes; the replacement keeps the old file as a numbered backup and leaves
// no aside file. Without an aside file nothing is replaced.
TEST_F(TabHistoryTest, RebuildAsideLeavesTheHistoryUntilItIsReplaced)
{
    ASSERT_TRUE(h.SalvaLinhaHistorico(reading(at(2024, 3, 1), 0.1), prompter));
    // The saved row of 1 March has no signal file, and this file of 2 April has no row. The old
    // and the rebuilt history therefore each hold one row, but with different dates, and cannot be
    // mistaken for each other.
    writeSignalAt(folder, at(2024, 4, 2));
    const QByteArray old = readBytes(hst);
    const QString aside = History::asidePath(hst);
    EXPECT_EQ(QFileInfo(aside).fileName(), QStringLiteral(".V 2kHz 8k.HST9.rebuild"));

    // There is no aside file yet, so the replacement must fail and leave the history where it is.
    EXPECT_FALSE(History::replaceWithAside(hst, aside).ok);
    EXPECT_EQ(readBytes(hst), old);

    h.setAside(aside);
    ASSERT_TRUE(h.LimpaHistorico(prompter));
    ASSERT_EQ(h.RefazHistorico(prompter), TabHistory::Outcome::Done);
    ASSERT_TRUE(h.SalvaTabela(prompter));
    EXPECT_EQ(readBytes(hst), old);
    // The tab still reports its own history's name, although its writes now go to the aside file.
    EXPECT_EQ(h.nomeHistorico(), hst);
    ASSERT_EQ(fileRows(aside).size(), 1u);

    const History::WriteResult w = History::replaceWithAside(hst, aside);
    ASSERT_TRUE(w.ok) << w.error.toStdString();
    EXPECT_EQ(readBytes(w.backupPath), old);
    EXPECT_FALSE(QFileInfo::exists(aside));
    ASSERT_EQ(fileRows(hst).size(), 1u);
    EXPECT_DOUBLE_EQ(fileRows(hst).front().data, at(2024, 4, 2));

    // Another tab drops the aside file: its writes go to its own history again.
    h.setTab(folder + QStringLiteral("outro/"), QStringLiteral("V 2kHz 8k"));
    EXPECT_TRUE(h.asidePath().isEmpty());
}
