// The inspection workbook: collecting the files below a folder, the sheet read back by openpyxl
// (blocks, path rows, header, tables, dates, counts and their labels, empty rows in place), a
// second export into the same workbook, and a workbook that cannot be read left alone.

#include "routes/core/inspection/InspectionWorkbook.h"
#include "tests/support/XlsxDump.h"
#include "tests/unit/routes/RouteSupport.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Two tables of three items: every condition once, a code -1, dates "0", a dotted and a comma date.
const QByteArray kM1 = R"({
  "Tabelas": [
    {
      "Titulo": "Lubrifica\u00e7\u00e3o",
      "Linhas": [
        ["N\u00edvel de \u00f3leo", 1, "ok", "45000.25", "Ana"],
        ["Graxa", 4, "falta", "45000,5", "Ana"],
        ["Vazamento", -1, "", "0", ""]
      ]
    },
    {
      "Titulo": "Prote\u00e7\u00f5es",
      "Linhas": [
        ["Grade", 2, "", "0", "Bia"],
        ["Tampa", 3, "solta", "45001", "Bia"],
        ["Acoplamento", 0, "", "0", ""]
      ]
    }
  ]
})";
const QByteArray kM2 = R"({"Tabelas": [
  {"Titulo": "Ru\u00eddo", "Linhas": [["Mancal", 1, "", "0", ""], ["Motor", 1, "", "0", ""], ["Redutor", 1, "", "0", ""]]},
  {"Titulo": "Base", "Linhas": [["Parafusos", 0, "", "0", ""], ["Chumbadores", 4, "", "0", ""], ["Calços", 2, "", "0", ""]]}
]})";

struct Fixture
{
    QTemporaryDir dir;
    QString base = dir.filePath(QStringLiteral("base/"));
    Fixture()
    {
        routetest::write(base + QStringLiteral("Plant/M1/M1.INSP1"), kM1);
        routetest::write(base + QStringLiteral("Plant/M2/M2.INSP1"), kM2);
        routetest::write(base + QStringLiteral("Plant/M3/M3.INSP1"), "{}");   // no "Tabelas": no block
    }
    QStringList files() const
    {
        return {QStringLiteral("Plant\\M1\\M1.INSP1"), QStringLiteral("Plant\\M3\\M3.INSP1"),
                QStringLiteral("Plant\\M2\\M2.INSP1")};
    }
};

QJsonObject cellsOf(const QJsonArray &sheets, int i)
{
    return sheets[i].toObject()[QStringLiteral("cells")].toObject();
}

QString cellText(const QJsonObject &cells, const char *ref)
{
    const QJsonArray c = cells[QString::fromLatin1(ref)].toArray();
    return c.isEmpty() ? QString() : c[1].toVariant().toString();
}

const QDateTime kWhen(QDate(2026, 12, 12), QTime(23, 5));

} // namespace

TEST(BuscaArquivoInspec, WalksDepthFirstAndListsEachFileOnce)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("base"));
    for (const char *f : {"A/a.INSP1", "A/Sub/s.insp1", "A/b.txt", "B/b.INSP1", "c.INSP1"})
        routetest::write(base + QLatin1Char('/') + QLatin1String(f), "{}");
    QStringList list{QStringLiteral("b\\B.insp1"), QStringLiteral("B\\b.INSP1")};
    QStringList searched;
    InspectionWorkbook::BuscaArquivoInspec(base + QLatin1Char('/'), base, list,
                                           [&](const QString &rel) { searched << rel; });
    EXPECT_EQ(list, (QStringList{"b\\B.insp1", "B\\b.INSP1", "A\\a.INSP1", "A\\Sub\\s.insp1", "c.INSP1"}));
    EXPECT_EQ(searched, (QStringList{"A", "A\\Sub", "B", ""}));
}

TEST(InspectionWorkbook, SheetReadBackByAnotherReader)
{
    Fixture f;
    const QString book = f.dir.filePath(QStringLiteral("base/Rota.xlsx"));
    const InspectionWorkbook::Result r = InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen);
    ASSERT_EQ(r.status, InspectionWorkbook::Result::Status::Written) << r.message.toStdString();
    EXPECT_EQ(r.counts, (InspectionWorkbook::Counts{2, 4, 2, 1, 2}));

    QString error;
    const QJsonArray sheets = xlsxDump(book, &error);
    ASSERT_EQ(sheets.size(), 1) << error.toStdString();
    EXPECT_EQ(sheets[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("12-12-2026 (23h05m)"));
    const QJsonObject c = cellsOf(sheets, 0);

    // Block 1 at column A: path rows, an empty row, the header, the tables with an empty row each.
    const std::vector<std::pair<const char *, const char *>> first{
        {"A1", "Plant"}, {"A2", "M1"}, {"A4", "Item"}, {"B4", "Condição"}, {"C4", "Obs."}, {"D4", "Data"},
        {"E4", "Inspetor"}, {"A5", "Lubrificação"}, {"A6", "Nível de óleo"}, {"B6", "BOM"}, {"C6", "ok"},
        {"E6", "Ana"}, {"A7", "Graxa"}, {"B7", "RUIM"}, {"A8", "Vazamento"}, {"A10", "Proteções"},
        {"B11", "ACEITAVEL"}, {"B12", "ATENÇÃO"}, {"A13", "Acoplamento"}, {"B13", "NÃO VERIFICADO"},
        // Block 2 at column G; the file without tables took no block.
        {"G1", "Plant"}, {"G2", "M2"}, {"G4", "Item"}, {"G5", "Ruído"}, {"G10", "Base"},
        {"H12", "RUIM"}};
    for (const auto &[ref, text] : first)
        EXPECT_EQ(cellText(c, ref).toStdString(), std::string(text)) << ref;
    // Rows that stay empty: between the path and the header, after each table; a code -1.
    for (const char *ref : {"A3", "A9", "A14", "B8", "D8", "D11", "M1"})
        EXPECT_FALSE(c.contains(QLatin1String(ref))) << ref;

    // Dates are date values: a dotted and a comma text, and a whole day.
    EXPECT_EQ(c[QStringLiteral("D6")].toArray()[0].toString(), QStringLiteral("datetime"));
    EXPECT_EQ(cellText(c, "D6"), QStringLiteral("2023-03-15T06:00:00"));
    EXPECT_EQ(cellText(c, "D7"), QStringLiteral("2023-03-15T12:00:00"));
    EXPECT_EQ(cellText(c, "D12"), QStringLiteral("2023-03-16T00:00:00"));

    // Counts two columns after the last block (column 15, O), their texts beside them.
    const char *counts[] = {"O1", "O2", "O3", "O4", "O5"};
    const int expected[] = {2, 4, 2, 1, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(c[QLatin1String(counts[i])].toArray()[0].toString(), QStringLiteral("int")) << counts[i];
        EXPECT_EQ(c[QLatin1String(counts[i])].toArray()[1].toInt(), expected[i]) << counts[i];
    }
    EXPECT_EQ(cellText(c, "P1"), QStringLiteral("NÃO VERIFICADO"));
    EXPECT_EQ(cellText(c, "P5"), QStringLiteral("RUIM"));
}

TEST(InspectionWorkbook, ASecondExportKeepsTheFirstSheet)
{
    Fixture f;
    const QString book = f.dir.filePath(QStringLiteral("base/Rota.xlsx"));
    ASSERT_EQ(InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen).status,
              InspectionWorkbook::Result::Status::Written);
    const QJsonArray before = xlsxDump(book);

    // Another export in the same minute: its name gets a number, and it comes first.
    const InspectionWorkbook::Result r =
        InspectionWorkbook::exportTo(f.base, {QStringLiteral("Plant\\M2\\M2.INSP1")}, book, kWhen);
    ASSERT_EQ(r.status, InspectionWorkbook::Result::Status::Written) << r.message.toStdString();
    EXPECT_EQ(r.sheet, QStringLiteral("12-12-2026 (23h05m) 2"));
    const QJsonArray after = xlsxDump(book);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].toObject()[QStringLiteral("name")].toString(), r.sheet);
    EXPECT_EQ(cellText(cellsOf(after, 0), "A2"), QStringLiteral("M2"));
    EXPECT_EQ(cellText(cellsOf(after, 0), "I1"), QStringLiteral("1"));   // counts at column 9 for one block
    // The first sheet as it was: every value, dates still dates.
    EXPECT_EQ(after[1].toObject(), before[0].toObject());
}

TEST(InspectionWorkbook, AnUnreadableWorkbookIsLeftAloneAndTheExportGoesBeside)
{
    Fixture f;
    const QString book = f.dir.filePath(QStringLiteral("base/Rota.xlsx"));
    ASSERT_TRUE(routetest::write(book, "not a workbook"));
    const InspectionWorkbook::Result r = InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen);
    EXPECT_EQ(r.status, InspectionWorkbook::Result::Status::WrittenBeside);
    EXPECT_EQ(routetest::read(book), QByteArray("not a workbook"));
    EXPECT_EQ(r.path, f.dir.filePath(QStringLiteral("base/Rota 12-12-2026 (23h05m).xlsx")));
    EXPECT_TRUE(r.message.contains(QStringLiteral("Rota 12-12-2026 (23h05m).xlsx"))) << r.message.toStdString();
    EXPECT_EQ(xlsxDump(r.path).size(), 1);
    // A second time the name beside is taken: the next one is used.
    EXPECT_NE(InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen).path, r.path);
}
