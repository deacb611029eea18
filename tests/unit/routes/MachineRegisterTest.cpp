// The machine register file: a fixture made here read part by part, saved back key by key,
// saves that keep the diagnosis and unknown keys, damaged parts, and the history sort.

#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/MachineRegister.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives the day number the register stores: whole days plus the time as a fraction. 2 January 2024
// is 45293, and 1 May 2024 at 12:00 is 45413.5.
double day(int y, int m, int d, int h = 0, int mi = 0)
{
    return DayTime::fromDateTime(QDateTime(QDate(y, m, d), QTime(h, mi)));
}

// Returns void because a gtest ASSERT leaves the function with a plain return; a failure here ends
// the helper, not the test that called it. The file is closed when f goes out of scope, so the
// bytes are on disk before the caller reads them.
void writeBytes(const QString &path, const QByteArray &b)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

Json fixture()
{
    Json lines = Json::array(), bold = Json::array();
    for (int r = 0; r < 3; ++r) {
        Json l = Json::array(), b = Json::array();
        for (int c = 0; c < 4; ++c) {
            l.push_back(QStringLiteral("r%1c%2").arg(r).arg(c).toStdString());
            // One bold cell, off the diagonal: swapping row and column on the way through would
            // put it at [1][2] and fail the comparison.
            b.push_back(r == 2 && c == 1);
        }
        lines.push_back(l);
        bold.push_back(b);
    }
    lines[0][0] = "Potência (kW) — ação";
    Json doc;
    doc["Cadastro"] = {{"Linhas", lines}, {"Bold", bold}};
    doc["PeriodoColeta"] = 30;
    doc["Diagnostico"] = "Desbalanceamento\r\nVerificar acoplamento";
    // One date with a comma and one with a dot, since the reader has to accept both whatever the
    // program's separator is.
    doc["DataDiagnostico"] = "45123,6541";
    doc["Providencias"] = "Balancear";
    doc["DataProvidencias"] = "45124.25";
    doc["Extra"] = {{"keep", true}};
    // The history is three parallel arrays tied together by index, each value wrapped in an array
    // of its own. March stands before January so that sorting has to move the entries.
    doc["Historico"] = {{"Data", Json::array({Json::array({day(2024, 3, 10, 8)}), Json::array({day(2024, 1, 2, 9)})})},
                        {"Titulo", Json::array({Json::array({"Troca rolamento"}), Json::array({"Inspeção"})})},
                        {"Descritivo", Json::array({Json::array({"lado acoplado"}), Json::array({"ruído"})})}};
    return doc;
}

class RegisterTest : public ::testing::Test
{
protected:
    // The default locale and the decimal separator belong to the whole process, so both are
    // remembered before being replaced. The comma set here decides how dates are written as text.
    void SetUp() override
    {
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_sep = NumberFormat::decimalSeparator();
        NumberFormat::setDecimalSeparator(u',');
        path = dir.path() + "/Pump 1.CDT1";
    }
    // gtest also runs this after a failed ASSERT in the test body, so later tests get the old
    // locale and separator back.
    void TearDown() override
    {
        NumberFormat::setDecimalSeparator(m_sep);
        QLocale::setDefault(m_locale);
    }
    QTemporaryDir dir;
    QString path;

private:
    QLocale m_locale;
    QChar m_sep;
};

TEST_F(RegisterTest, FixtureLoadsAndSavesBackKeyByKey)
{
    const Json src = fixture();
    ASSERT_TRUE(JsonFile::save(path, src));
    MachineRegister reg;
    ASSERT_TRUE(RegisterFile::read(path, &reg));
    ASSERT_EQ(reg.cells.size(), 3);
    ASSERT_EQ(reg.cells[0].size(), 4);
    EXPECT_EQ(reg.cells[0][0], QString::fromUtf8("Potência (kW) — ação"));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(reg.bold[r][c], r == 2 && c == 1);
    EXPECT_EQ(reg.periodoColeta, 30);
    EXPECT_EQ(reg.dataDiagnostico, "45123,6541");
    // value_or(0) turns a date that cannot be read into 0, which is far outside the tolerance and
    // fails the check.
    EXPECT_NEAR(RegisterFile::dateOf(reg.dataDiagnostico).value_or(0), 45123.6541, 1e-9);
    EXPECT_NEAR(RegisterFile::dateOf(reg.dataProvidencias).value_or(0), 45124.25, 1e-9);

    // As the window shows it: 2 January first.
    QList<RegisterFile::Row> rows;
    // Dates go from number to shown text for the sort, and entriesOf turns them back into numbers.
    // The hours 8:00 and 9:00 have to survive that trip, as the checks on "Data" below show.
    for (const MachineHistory::Entry &e : reg.history)
        rows << RegisterFile::Row{RegisterFile::shownDate(e.date), e.title, e.description};
    rows = RegisterFile::sortRows(rows);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].title, QString::fromUtf8("Inspeção"));
    reg.history = RegisterFile::entriesOf(rows);

    ASSERT_TRUE(RegisterFile::save(path, reg));
    const Json back = JsonFile::read(path).value;
    // "Historico" is left out because its order has changed. "Extra" shows that a key the register
    // does not use survives the save.
    for (const char *key : {"Cadastro", "PeriodoColeta", "Diagnostico", "DataDiagnostico", "Providencias",
                            "DataProvidencias", "Extra"})
        EXPECT_EQ(back[key], src[key]) << key;
    const Json &h = back["Historico"];
    EXPECT_EQ(h["Titulo"], Json::array({Json::array({"Inspeção"}), Json::array({"Troca rolamento"})}));
    EXPECT_EQ(h["Descritivo"][0], Json::array({"ruído"}));
    EXPECT_NEAR(h["Data"][0][0].get<double>(), day(2024, 1, 2, 9), 1e-6);
    EXPECT_NEAR(h["Data"][1][0].get<double>(), day(2024, 3, 10, 8), 1e-6);
    // Non-ASCII is written escaped.
    QFile f(path);
    // Read as raw bytes, because a JSON parser would decode the escapes and hide how the text was
    // written.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_TRUE(raw.contains("Pot\\u00eancia"));
    // 0xC3 is the first UTF-8 byte of ê, ç and ã, so finding it would mean a letter was written
    // unescaped.
    EXPECT_FALSE(raw.contains("\xc3"));
}

TEST_F(RegisterTest, MissingPartsReadEmptyAndSaveWritesThem)
{
    ASSERT_TRUE(JsonFile::save(path, Json{{"Cadastro", {{"Linhas", Json::array({Json::array({"a"})})}}}}));
    MachineRegister reg;
    ASSERT_TRUE(RegisterFile::read(path, &reg));
    EXPECT_EQ(reg.periodoColeta, 0);
    EXPECT_TRUE(reg.history.empty());
    // Without "Bold" in the file the flags still take the shape of the cells, here one row of one,
    // so both can be read with the same indices.
    ASSERT_EQ(reg.bold.size(), 1);
    EXPECT_FALSE(reg.bold[0][0]);
    ASSERT_TRUE(RegisterFile::save(path, reg));
    const Json back = JsonFile::read(path).value;
    EXPECT_EQ(back["Historico"], (Json{{"Data", Json::array()}, {"Titulo", Json::array()}, {"Descritivo", Json::array()}}));
    EXPECT_EQ(back["PeriodoColeta"], 0);

    // Malformed parts: each stays empty on its own.
    Json bad = fixture();
    // A text where the table belongs gives no cells. A number in place of the titles leaves both
    // history entries, with empty titles, and a period of 9000 is read as 500.
    bad["Cadastro"] = "x";
    bad["Historico"]["Titulo"] = 5;
    bad["PeriodoColeta"] = 9000;
    MachineRegister r2 = RegisterFile::fromJson(bad);
    EXPECT_TRUE(r2.cells.isEmpty());
    ASSERT_EQ(r2.history.size(), 2u);
    EXPECT_TRUE(r2.history[0].title.isEmpty());
    EXPECT_EQ(r2.periodoColeta, 500);
    EXPECT_EQ(r2.diagnostico, "Desbalanceamento\r\nVerificar acoplamento");
}

TEST_F(RegisterTest, TableSaveKeepsDiagnosisAndMemoSaveKeepsTable)
{
    // Neither the folders nor the file exist yet, so the first memo save has to create them.
    const QString p = dir.path() + "/new/Fan/Fan.CDT1";
    ASSERT_TRUE(RegisterFile::saveMemo(p, RegisterFile::Memo::Diagnostico, "Folga", day(2024, 5, 1, 12)));
    MachineRegister reg;
    reg.cells = {{"a", "b"}};
    reg.bold = {{true, false}};
    // reg was never read from the file and its diagnosis is empty, yet "Folga" must remain: a
    // table save does not write the memo fields over those in the file.
    ASSERT_TRUE(RegisterFile::save(p, reg));
    ASSERT_TRUE(RegisterFile::saveMemo(p, RegisterFile::Memo::Providencias, "Apertar", day(2024, 5, 2)));
    const Json back = JsonFile::read(p).value;
    EXPECT_EQ(back["Diagnostico"], "Folga");
    EXPECT_EQ(back["DataDiagnostico"], "45413,5");   // the program's separator
    EXPECT_EQ(back["Providencias"], "Apertar");
    EXPECT_EQ(back["Cadastro"]["Bold"], Json::array({Json::array({true, false})}));
}

TEST_F(RegisterTest, DamagedRegisterIsKeptAsideBeforeASave)
{
    // JSON cut off in the middle of an array, so reading fails with a message.
    writeBytes(path, "{\"Cadastro\": [");
    MachineRegister reg;
    QString error;
    EXPECT_FALSE(RegisterFile::read(path, &reg, &error));
    EXPECT_FALSE(error.isEmpty());
    reg.cells = {{"x"}};
    // The save succeeds over the damaged file, whose old bytes must then be found unchanged under
    // the added ".damaged" ending.
    ASSERT_TRUE(RegisterFile::save(path, reg));
    QFile aside(path + ".damaged");
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), "{\"Cadastro\": [");
}

TEST_F(RegisterTest, SortKeepsUndatedRowsAfterAndNeverDuplicates)
{
    using Row = RegisterFile::Row;
    const QString jan = RegisterFile::shownDate(day(2024, 1, 2));
    const QList<Row> rows = {
        {RegisterFile::shownDate(day(2024, 3, 10)), "b", ""},
        {"", "sem data", "1"},
        {"não é data", "x", "2"},
        {jan, "Beta", ""},
        {"45293", "alpha", ""},   // a day number: the same day as jan
        {"", "", ""},             // an empty row goes away
    };
    const QList<Row> s = RegisterFile::sortRows(rows);
    ASSERT_EQ(s.size(), 5);
    // Both rows fall on 2 January, so the title decides, ignoring case: "alpha" came later in the
    // input, and by character code "B" would sort before "a".
    EXPECT_EQ(s[0].title, "alpha");
    // The day number 45293 has been rewritten as the shown date.
    EXPECT_EQ(s[0].date, jan);
    EXPECT_EQ(s[1].title, "Beta");
    EXPECT_EQ(s[2].title, "b");
    EXPECT_EQ(s[3].title, "sem data");
    // Text that is no date is kept as typed.
    EXPECT_EQ(s[4].date, "não é data");
    // Five rows give three entries: the two without a readable date have no day number to store.
    EXPECT_EQ(RegisterFile::entriesOf(s).size(), 3u);
    EXPECT_EQ(RegisterFile::sortRows(s).size(), 5);   // stable on a second sort
}

} // namespace
