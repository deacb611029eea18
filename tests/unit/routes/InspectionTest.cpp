/*
 * Checks how inspection tables are read from and saved to a JSON file, and how the book that edits
 * them moves, grants rights and saves. Each test that needs a file writes it into its own
 * temporary directory, opens it through InspectionFile or InspectionBook, and compares the result
 * with expected values or with the raw bytes on disk. The book counts grid rows with the header as
 * row 0, while linhas holds items alone, so grid row 1 is linhas[0]. Accepted changes reach the
 * file without a separate save call.
 */
#include "routes/core/inspection/InspectionBook.h"
#include "routes/core/inspection/InspectionFile.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates the file, so a test can reuse one path for several fixtures
// without leftovers from a longer one.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Two tables: three items and two items.
const QByteArray kDuasTabelas = R"({
  "Tabelas": [
    {"Titulo": "Lubrifica\u00e7\u00e3o", "Linhas": [["Mancal LA", 1, "ok", "45000,5", "Ana"],
                                                ["Mancal LOA", -1, "", "0", ""],
                                                ["Graxa", 4, "vazando", "45001.25", "Bia"]]},
    {"Titulo": "Prote\u00e7\u00f5es", "Linhas": [["Grade", 0, "", "0", ""], ["Tampa", 2, "", "0", ""]]}
  ]
})";

} // namespace

TEST(InspectionFile, FixturesReadAndWriteBackKeyByKey)
{
    struct Case { const char *what; QByteArray bytes; InspectionFile::Status status; int tables; };
    // Empty or partly filled objects are valid books. Damaged covers both text that does not parse
    // and valid JSON whose top level is not an object, such as the list.
    const Case cases[] = {
        {"two tables, comma and point dates, code -1, date 0", kDuasTabelas, InspectionFile::Status::Ok, 2},
        {"a table without Linhas", R"({"Tabelas": [{"Titulo": "Vazia"}]})", InspectionFile::Status::Ok, 1},
        {"empty object", "{}", InspectionFile::Status::Ok, 0},
        {"not JSON", "Tabela;Item;Condicao\r\n", InspectionFile::Status::Damaged, 0},
        {"a JSON list", "[1, 2]", InspectionFile::Status::Damaged, 0},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        const QString path = dir.filePath(QStringLiteral("M.INSP1"));
        writeAll(path, c.bytes);
        InspectionFile::Book book;
        QString error;
        EXPECT_EQ(InspectionFile::read(path, book, &error), c.status) << c.what;
        ASSERT_EQ(book.size(), c.tables) << c.what;
        // a damaged file is always reported with a message
        EXPECT_EQ(error.isEmpty(), c.status != InspectionFile::Status::Damaged) << c.what;
        // A damaged file gives no tables to write back, so the round trip below is for readable
        // fixtures.
        if (c.status != InspectionFile::Status::Ok)
            continue;
        // written back, every key and value of the original comes back (dates as numbers)
        const QString again = dir.filePath(QStringLiteral("again.INSP1"));
        ASSERT_TRUE(InspectionFile::save(again, book));
        InspectionFile::Book back;
        ASSERT_EQ(InspectionFile::read(again, back), InspectionFile::Status::Ok);
        ASSERT_EQ(back.size(), book.size());
        const Json orig = JsonFile::parse(c.bytes).value;
        const Json saved = JsonFile::parse(readAll(again)).value;
        // A key absent from the source must stay absent: "{}" must not gain an empty "Tabelas",
        // and the check on "Linhas" below asks the same of a table without rows.
        ASSERT_EQ(saved.contains("Tabelas"), orig.contains("Tabelas")) << c.what;
        if (!orig.contains("Tabelas"))
            continue;
        for (size_t t = 0; t < orig["Tabelas"].size(); ++t) {
            const Json &o = orig["Tabelas"][t];
            const Json &s = saved["Tabelas"][t];
            EXPECT_EQ(s["Titulo"], o["Titulo"]);
            ASSERT_EQ(s.contains("Linhas"), o.contains("Linhas")) << c.what;
            if (!o.contains("Linhas"))
                continue;
            ASSERT_EQ(s["Linhas"].size(), o["Linhas"].size());
            for (size_t r = 0; r < o["Linhas"].size(); ++r) {
                const Json &or_ = o["Linhas"][r];
                const Json &sr = s["Linhas"][r];
                EXPECT_EQ(sr[0], or_[0]);
                EXPECT_EQ(sr[1], or_[1]);
                EXPECT_EQ(sr[2], or_[2]);
                // Dates are compared by value because their form changes on saving: the text
                // "45000,5" comes back as the number 45000.5. The other columns must match
                // exactly.
                EXPECT_EQ(*DayTime::fromText(JsonFile::toQString(sr[3])), *DayTime::fromText(JsonFile::toQString(or_[3])));
                EXPECT_EQ(sr[4], or_[4]);
            }
        }
    }
}

TEST(InspectionFile, DateTexts)
{
    // Either separator, spaces around, other number forms; anything else, zero, negative or
    // past the year 9999 is no date.
    const struct { const char *text; double value; } cases[] = {
        {"45000.5", 45000.5}, {"45000,25", 45000.25}, {" 45000.5 ", 45000.5}, {"45000.", 45000.0},
        {"4.5e4", 45000.0},   {"0", 0.0},             {"", 0.0},             {"-3.5", 0.0},
        {"2958466", 0.0},     {"1.2.3", 0.0},         {".", 0.0},            {"abc", 0.0},
    };
    for (const auto &c : cases) {
        // The row keeps its date as text and dataValor() converts it when asked. Unusable text
        // gives 0, the same result as a stored "0", so the value alone can't tell the two apart.
        InspectionFile::Row row;
        row.data = QString::fromLatin1(c.text);
        EXPECT_DOUBLE_EQ(row.dataValor(), c.value) << c.text;
    }
}

TEST(InspectionFile, GuardedRowsAndNoTables)
{
    // Wrong types fall back cell by cell: the title 5 becomes empty, the condition "x" becomes -1,
    // the observation 3 becomes empty and the dates "" and "abc" become "0". The rest of the row
    // is still read.
    const Json doc = JsonFile::parse(R"({"Tabelas": [
        {"Titulo": 5, "Linhas": [["Item", "x", 3, "", null], "quebrada", [], ["B", 9.0, "o", "abc", "U"]]},
        "not a table"]})").value;
    const InspectionFile::Book book = InspectionFile::fromJson(doc);
    // The entry "not a table" still takes a place in the book, so the positions of the tables
    // match those in the file.
    ASSERT_EQ(book.size(), 2);
    ASSERT_EQ(book[0].linhas.size(), 4);
    EXPECT_TRUE(book[0].titulo.isEmpty());
    const InspectionFile::Row &a = book[0].linhas[0];
    EXPECT_EQ(a.item, QStringLiteral("Item"));
    EXPECT_EQ(a.condicao, -1);
    EXPECT_TRUE(a.obs.isEmpty());
    EXPECT_EQ(a.data, QStringLiteral("0"));
    // A row that is not a list and a row with no cells are both kept but marked unreadable.
    // Dropping them would shift the later rows and lose their content on the next save.
    EXPECT_FALSE(book[0].linhas[1].legivel());
    EXPECT_FALSE(book[0].linhas[2].legivel());
    EXPECT_EQ(book[0].linhas[3].condicao, 9);   // kept as read
    EXPECT_EQ(book[0].linhas[3].data, QStringLiteral("0"));
    // unreadable rows go back as they stood
    const Json out = InspectionFile::toJson(book);
    EXPECT_EQ(out["Tabelas"][0]["Linhas"][1], Json("quebrada"));
    EXPECT_EQ(out["Tabelas"][0]["Linhas"][2], Json::array());
    EXPECT_EQ(out["Tabelas"][0]["Linhas"][3][1], Json(9));
    // A book with no tables is written as a bare object without the "Tabelas" key, which matches
    // what reading "{}" gives.
    EXPECT_EQ(InspectionFile::toJson({}), Json::object());
    EXPECT_EQ(JsonFile::dump(InspectionFile::toJson({})), JsonFile::dump(Json::object()));
    // The file takes the name of its folder, and a trailing slash does not count as an empty name.
    EXPECT_EQ(InspectionFile::pathFor(QStringLiteral("/d/Bomba 1/")), QStringLiteral("/d/Bomba 1/Bomba 1.INSP1"));
}

TEST(InspectionBook, ConditionButtonsWalkEveryRowOfTwoTables)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("M.INSP1"));
    writeAll(path, kDuasTabelas);
    InspectionBook book;
    ASSERT_EQ(book.open(path), InspectionFile::Status::Ok);

    // nobody logged in: nothing changes, nothing is written
    const QByteArray before = readAll(path);
    // The second argument is the user's level; 0 means nobody is logged in, so the press is
    // refused even though a name is passed.
    EXPECT_FALSE(book.setCondicao(CondBom, 0, QStringLiteral("Ana"), 45100.0));
    EXPECT_EQ(readAll(path), before);
    // After opening, the current row is already the first item, not the header, and the refused
    // press has not moved it.
    EXPECT_EQ(book.currentRow(), 1);

    // the header row only moves to the first item
    book.setCurrent(0, 0);
    // The level would allow this press, but the header has no condition to set, so the call
    // returns false while the position still moves to row 1.
    EXPECT_FALSE(book.setCondicao(CondRuim, 1, QStringLiteral("Caio"), 45100.0));
    EXPECT_EQ(book.currentRow(), 1);
    EXPECT_EQ(readAll(path), before);

    // Positions are table and grid row: three items in the first table, then on to the first item
    // of the second. Each is checked before its press, because a press acts on the current row and
    // then moves on.
    const struct { int table, row; } walk[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}};
    double now = 45100.25;
    for (const auto &w : walk) {
        EXPECT_EQ(book.currentTable(), w.table);
        EXPECT_EQ(book.currentRow(), w.row);
        EXPECT_TRUE(book.setCondicao(CondAtencao, 1, QStringLiteral("Caio"), now));
        // Steps of 0.125 are exact in binary, so every press has its own time and the sums carry
        // no rounding error.
        now += 0.125;
    }
    // stops on the very last row, which takes the next press again
    EXPECT_EQ(book.currentTable(), 1);
    EXPECT_EQ(book.currentRow(), 2);
    EXPECT_TRUE(book.setCondicao(CondBom, 2, QStringLiteral("Davi"), now));
    EXPECT_EQ(book.currentRow(), 2);

    InspectionFile::Book saved;
    ASSERT_EQ(InspectionFile::read(path, saved), InspectionFile::Status::Ok);
    EXPECT_EQ(saved[0].linhas[1].condicao, CondAtencao);
    EXPECT_EQ(saved[0].linhas[1].inspetor, QStringLiteral("Caio"));
    // linhas[1] is grid row 2, reached by the second press: 45100.25 + 0.125 = 45100.375.
    EXPECT_DOUBLE_EQ(saved[0].linhas[1].dataValor(), 45100.375);
    EXPECT_EQ(saved[0].linhas[1].obs, QString());   // untouched
    // The last row was pressed twice, first by Caio and then by Davi, and the later press replaces
    // both condition and inspector.
    EXPECT_EQ(saved[1].linhas[1].condicao, CondBom);
    EXPECT_EQ(saved[1].linhas[1].inspetor, QStringLiteral("Davi"));
}

TEST(InspectionBook, EditingRightsByLevelAndTheHeaderRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("M.INSP1"));
    writeAll(path, kDuasTabelas);
    InspectionBook book;
    book.open(path);
    // Level 1 may set conditions and observations; changing item texts, rows or tables takes level
    // 2. addTable() returns the new table's index or -1, hence the comparison with 0.
    for (int level : {0, 1, 2}) {
        EXPECT_EQ(book.editCondicao(0, 1, CondRuim, level), level >= 1) << level;
        EXPECT_EQ(book.editObs(0, 1, QStringLiteral("obs"), level, QStringLiteral("Ana")), level >= 1) << level;
        EXPECT_EQ(book.editItem(0, 1, QStringLiteral("item"), level), level >= 2) << level;
        EXPECT_EQ(book.insertRow(0, 1, level), level >= 2) << level;
        EXPECT_EQ(book.addTable(level) >= 0, level >= 2) << level;
    }
    EXPECT_EQ(book.tables()[0].linhas[0].inspetor, QStringLiteral("Ana"));   // the observation stamps the user
    EXPECT_FALSE(book.removeRow(0, 0, 2));   // never the header
    // gridRows() counts the header too, so the last item is at rows - 1.
    const int rows = book.gridRows(0);
    EXPECT_TRUE(book.removeRow(0, rows - 1, 2));
    EXPECT_EQ(book.gridRows(0), rows - 1);

    // paste from the header row starts at the first item; a copied header is no item; an
    // unknown condition text is -1
    const QString copied = book.copy(1);
    EXPECT_TRUE(copied.startsWith(QStringLiteral("Item\t")));
    // The pasted text is the copied header, "Grade" and "Tampa", then two new lines. The header is
    // skipped, the two copied items overwrite themselves and the new ones are appended, which
    // makes 4 rows. "sem código" matches no condition and gives -1, while "bom" is recognised.
    EXPECT_TRUE(book.paste(1, 0, copied + QStringLiteral("Novo\tsem c\u00f3digo\tx\nOutro\tbom\n"), 2));
    const InspectionFile::Table &t = book.tables()[1];
    ASSERT_EQ(t.linhas.size(), 4);
    EXPECT_EQ(t.linhas[0].item, QStringLiteral("Grade"));
    EXPECT_EQ(t.linhas[2].item, QStringLiteral("Novo"));
    EXPECT_EQ(t.linhas[2].condicao, -1);
    EXPECT_EQ(t.linhas[3].condicao, CondBom);
    // Pasting can add and rename items, so it needs level 2 like the other structural changes.
    EXPECT_FALSE(book.paste(1, 1, QStringLiteral("x"), 1));
}

TEST(InspectionBook, SavesOnlyIntoTheFileItLoadedAndNeverOverADamagedOne)
{
    QTemporaryDir dir;
    InspectionBook none;
    // With an empty path the book has no file to save into, so both saving and adding a table are
    // refused.
    none.open(QString());
    EXPECT_FALSE(none.save());
    EXPECT_EQ(none.addTable(2), -1);

    const QString damaged = dir.filePath(QStringLiteral("D.INSP1"));
    writeAll(damaged, "not json");
    InspectionBook book;
    EXPECT_EQ(book.open(damaged), InspectionFile::Status::Damaged);
    // The change is refused at once rather than at saving time, so the unreadable content stays on
    // disk byte for byte.
    EXPECT_EQ(book.addTable(2), -1);
    QString error;
    EXPECT_FALSE(book.save(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(damaged), QByteArray("not json"));

    // a missing file is created by the first change
    const QString fresh = dir.filePath(QStringLiteral("N.INSP1"));
    EXPECT_EQ(book.open(fresh), InspectionFile::Status::Missing);
    // Unlike Damaged, the status Missing allows editing. The new table gets index 0, and the read
    // below finds it on disk although save() was never called.
    EXPECT_EQ(book.addTable(2), 0);
    InspectionFile::Book saved;
    ASSERT_EQ(InspectionFile::read(fresh, saved), InspectionFile::Status::Ok);
    ASSERT_EQ(saved.size(), 1);
    // A new table starts with one item marked as not yet checked, so it has a row to stand on from
    // the start.
    EXPECT_EQ(saved[0].linhas.size(), 1);
    EXPECT_EQ(saved[0].linhas[0].condicao, CondNaoVerificado);
}
