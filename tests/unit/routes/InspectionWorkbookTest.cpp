// The inspection workbook: collecting the files below a folder, the sheet read back by openpyxl
// (blocks, path rows, header, tables, dates, counts and their labels, empty rows in place), a
// second export into the same workbook, a workbook of another program extended part by part
// (all it held still there, every other part byte for byte), and workbooks that cannot be
// extended left alone (protected, strict, damaged, numbers at the top of their range, a part
// too large to edit).

#include "routes/core/inspection/InspectionWorkbook.h"
#include "tests/support/XlsxDump.h"
#include "tests/unit/routes/RouteSupport.h"
#include "platform/core/grid/ZipPackage.h"
#include "platform/core/io/AtomicWrite.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <cerrno>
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

// A workbook as another program writes it: a formula, merged cells, a comment, a chart, frozen
// panes, a workbook-wide name and a name that belongs to the second sheet (by its position).
const char *kMakeWorkbook = R"PY(
import sys, openpyxl
from openpyxl.comments import Comment
from openpyxl.chart import BarChart, Reference
from openpyxl.workbook.defined_name import DefinedName
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Dados"
for i in range(1, 6):
    ws.cell(row=i, column=1, value=i * 10)
ws["A6"] = "=SUM(A1:A5)"
ws["C1"] = "Título"
ws.merge_cells("C1:E2")
ws["B1"].comment = Comment("Nota do usuário", "Ana")
ws.freeze_panes = "B2"
chart = BarChart()
chart.add_data(Reference(ws, min_col=1, min_row=1, max_row=5))
ws.add_chart(chart, "G2")
wb.defined_names.append(DefinedName("Total", attr_text="Dados!$A$6"))
wb.defined_names.append(DefinedName("Local", localSheetId=1, attr_text="Outra!$A$1"))
wb.create_sheet("Outra")["A1"] = "texto"
wb.save(sys.argv[1])
)PY";

// Compares the workbook before (argv[1]) and after two exports (argv[2]).
const char *kCheckExtended = R"PY(
import sys, zipfile, openpyxl
import xml.etree.ElementTree as ET
before, after = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2])
old = {n: before.read(n) for n in before.namelist()}
new = {n: after.read(n) for n in after.namelist()}
listing = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "[Content_Types].xml", "xl/styles.xml"}
for n, data in old.items():
    assert n in new, n + " is gone"
    if n not in listing:
        assert new[n] == data, n + " changed"
added = sorted(set(new) - set(old))
assert len(added) == 2 and all(n.startswith("xl/worksheets/sheet") for n in added), added

def children(data):
    return [(e.tag, dict(e.attrib), (e.text or "")) for e in ET.fromstring(data)]
for n in ("xl/_rels/workbook.xml.rels", "[Content_Types].xml"):
    kept = children(new[n])
    for c in children(old[n]):
        assert c in kept, (n, c)
# Styles: every entry of every list still there at its index.
so, sn = ET.fromstring(old["xl/styles.xml"]), ET.fromstring(new["xl/styles.xml"])
for section in so:
    other = sn.find(section.tag)
    assert other is not None, section.tag
    for i, e in enumerate(section):
        assert ET.tostring(other[i]) == ET.tostring(e), (section.tag, i)

wb = openpyxl.load_workbook(sys.argv[2])
assert wb.sheetnames[2:] == ["Dados", "Outra"], wb.sheetnames
assert wb.active.title == "Dados", wb.active.title
ws = wb["Dados"]
assert ws["A6"].value == "=SUM(A1:A5)", ws["A6"].value
assert [str(r) for r in ws.merged_cells.ranges] == ["C1:E2"]
assert ws["B1"].comment is not None and ws["B1"].comment.text == "Nota do usuário"
assert ws.freeze_panes == "B2", ws.freeze_panes
assert len(ws._charts) == 1
names = {d.name: d for d in wb.defined_names.definedName}
assert names["Total"].attr_text == "Dados!$A$6"
# The sheet's own name still belongs to "Outra", now two places further.
assert names["Local"].localSheetId == 3 and wb.sheetnames[3] == "Outra"
assert wb["Outra"]["A1"].value == "texto"
)PY";

TEST(InspectionWorkbook, AWorkbookOfAnotherProgramGetsTheSheetAsNewPartsAndKeepsEverythingElse)
{
    Fixture f;
    const QString book = f.dir.filePath(QStringLiteral("base/Rota.xlsx"));
    const QString original = f.dir.filePath(QStringLiteral("original.xlsx"));
    QString error;
    ASSERT_TRUE(runPython(QString::fromUtf8(kMakeWorkbook), {original}, &error)) << error.toStdString();
    ASSERT_TRUE(QFile::copy(original, book));

    for (int i = 0; i < 2; ++i) {
        const InspectionWorkbook::Result r = InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen);
        ASSERT_EQ(r.status, InspectionWorkbook::Result::Status::Written) << r.message.toStdString();
        EXPECT_EQ(r.path, book);
        EXPECT_EQ(r.sheet, i == 0 ? QStringLiteral("12-12-2026 (23h05m)") : QStringLiteral("12-12-2026 (23h05m) 2"));
    }
    EXPECT_TRUE(runPython(QString::fromUtf8(kCheckExtended), {original, book}, &error)) << error.toStdString();

    // The new sheets as the reader sees them: text, bold header, dates as dates, counts.
    const QJsonArray sheets = xlsxDump(book, &error);
    ASSERT_EQ(sheets.size(), 4) << error.toStdString();
    for (int i = 0; i < 2; ++i) {
        const QJsonObject c = cellsOf(sheets, i);
        EXPECT_EQ(cellText(c, "A2"), QStringLiteral("M1"));
        EXPECT_EQ(cellText(c, "B4"), QStringLiteral("Condição"));
        EXPECT_EQ(c[QStringLiteral("D6")].toArray()[0].toString(), QStringLiteral("datetime"));
        EXPECT_EQ(cellText(c, "D6"), QStringLiteral("2023-03-15T06:00:00"));
        EXPECT_EQ(c[QStringLiteral("O2")].toArray()[1].toInt(), 4);
        EXPECT_EQ(cellText(c, "P5"), QStringLiteral("RUIM"));
    }
}

TEST(InspectionWorkbook, AWorkbookThatCannotBeExtendedSafelyIsLeftAlone)
{
    Fixture f;
    const QString made = f.dir.filePath(QStringLiteral("made.xlsx"));
    QString error;
    ASSERT_TRUE(runPython(QString::fromUtf8(kMakeWorkbook), {made}, &error)) << error.toStdString();
    const QByteArray real = routetest::read(made);
    // The same workbook with its main part in the strict namespace.
    const QString strict = f.dir.filePath(QStringLiteral("strict.xlsx"));
    ASSERT_TRUE(runPython(QStringLiteral(R"PY(
import sys, zipfile
src, dst = zipfile.ZipFile(sys.argv[1]), zipfile.ZipFile(sys.argv[2], "w")
for n in src.namelist():
    data = src.read(n)
    if n == "xl/workbook.xml":
        data = data.replace(b"http://schemas.openxmlformats.org/spreadsheetml/2006/main", b"http://purl.oclc.org/ooxml/spreadsheetml/main")
    dst.writestr(n, data)
dst.close()
)PY"), {made, strict}, &error)) << error.toStdString();

    // The same workbook with its workbook part grown to 60 MiB of blanks (a few KB packed): more
    // than the extension unpacks, refused before it is unpacked.
    QByteArray grown;
    {
        grid::ZipPackage zip;
        ASSERT_TRUE(zip.parse(real, nullptr));
        const int i = zip.find(QStringLiteral("xl/workbook.xml"));
        QByteArray part;
        ASSERT_TRUE(zip.content(i, 1 << 20, part, nullptr));
        part.insert(part.indexOf("<sheets>"), QByteArray(60 << 20, ' '));
        ASSERT_TRUE(zip.rebuild({{i, part}}, {}, grown, nullptr));
    }
    const auto seed = [](const char *name) {
        return routetest::read(QStringLiteral(ZUNO_SOURCE_DIR "/tests/fuzz/seeds/xlsx_extend/") + QLatin1String(name));
    };

    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"password protected", QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(4096, '\0')},
        {"strict", routetest::read(strict)},
        {"cut short", real.left(real.size() - 300)},
        {"without its workbook part", QByteArray(real).replace("xl/workbook.xml", "xl/workbook.xmz")},
        // An index or number that moving on by one would take past a signed 32-bit number.
        {"active tab 2147483647", seed("active_tab_max.xlsx")},
        {"sheet number 2147483647", seed("sheet_id_max.xlsx")},
        {"workbook part of 60 MiB", grown},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("Rota.xlsx"));
        ASSERT_TRUE(routetest::write(book, c.bytes));
        const InspectionWorkbook::Result r = InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen);
        EXPECT_EQ(r.status, InspectionWorkbook::Result::Status::WrittenBeside) << c.name << ": " << r.message.toStdString();
        EXPECT_EQ(routetest::read(book), c.bytes) << c.name;
        EXPECT_EQ(r.path, dir.filePath(QStringLiteral("Rota 12-12-2026 (23h05m).xlsx"))) << c.name;
        EXPECT_EQ(xlsxDump(r.path).size(), 1) << c.name;
    }
}

TEST(InspectionWorkbook, AWorkbookThatCannotBeWrittenKeepsItsBytes)
{
    Fixture f;
    const QString book = f.dir.filePath(QStringLiteral("base/Rota.xlsx"));
    QString error;
    ASSERT_TRUE(runPython(QString::fromUtf8(kMakeWorkbook), {book}, &error)) << error.toStdString();
    const QByteArray before = routetest::read(book);
    AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &) { return step == AtomicWrite::Step::Sync ? ENOSPC : 0; });
    const InspectionWorkbook::Result r = InspectionWorkbook::exportTo(f.base, f.files(), book, kWhen);
    AtomicWrite::setFaultHook({});
    EXPECT_EQ(r.status, InspectionWorkbook::Result::Status::Failed);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(routetest::read(book), before);
    EXPECT_EQ(QDir(f.dir.filePath(QStringLiteral("base"))).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Rota.xlsx")});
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
