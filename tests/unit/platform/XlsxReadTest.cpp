// Reading workbooks back: one written here read again cell by cell, one written by another
// program (openpyxl: shared and inline strings, booleans, the 1904 date system, formats), and
// packages that are refused with a reason instead of being half read.

#include "platform/core/grid/XlsxRead.h"
#include "tests/support/ArchiveMaker.h"
#include "tests/support/XlsxDump.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using grid::XlsxSheet;

namespace {

// Gives a null string when the cell is absent or of another kind. A null QString equals an empty
// one, so only a comparison with non-empty text proves that a text cell is there.
QString textAt(const XlsxSheet &s, int row, int col)
{
    const XlsxSheet::Cell *c = s.cell(row, col);
    return c && c->kind == XlsxSheet::Kind::Text ? c->text : QString();
}

// -12345 stands for an absent or non-numeric cell. No test here expects that number, so a missing
// cell fails its comparison instead of passing as, say, 0.
double numberAt(const XlsxSheet &s, int row, int col)
{
    const XlsxSheet::Cell *c = s.cell(row, col);
    return c && c->kind == XlsxSheet::Kind::Number ? c->number : -12345;
}

// A cell holds an index into the format list of its sheet, negative when it has no format. The
// fallback is static because a reference to it is returned.
const grid::CellFormat &formatAt(const XlsxSheet &s, int row, int col)
{
    static const grid::CellFormat none;
    const XlsxSheet::Cell *c = s.cell(row, col);
    return c && c->format >= 0 ? s.formats()[size_t(c->format)] : none;
}

// An unreadable file gives the same empty array as an empty one, so the caller has to know that
// the file exists; the test below asserts the save first.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Results are zero-based and letters count in base 26 without a zero digit: AA is 26 + 1 = 27,
// index 26, and XFD is 24*676 + 6*26 + 4 = 16384, index 16383. XFD1048576 is the last cell
// allowed; XFE1 and A1048577 each lie one step beyond it.
TEST(XlsxRead, CellReferences)
{
    struct Case
    {
        const char *ref;
        int row, col;   // -1: refused
    };
    for (const Case &c : {Case{"A1", 0, 0}, Case{"z9", 8, 25}, Case{"AA10", 9, 26}, Case{"XFD1048576", 1048575, 16383},
                          Case{"", -1, -1}, Case{"A", -1, -1}, Case{"1A", -1, -1}, Case{"A0", -1, -1},
                          Case{"XFE1", -1, -1}, Case{"A1048577", -1, -1}, Case{"A1B", -1, -1}}) {
        int row = -1, col = -1;
        const bool ok = grid::parseCellReference(QString::fromLatin1(c.ref), row, col);
        // A negative expected row marks a refusal. The outputs are compared only after a success,
        // so what they hold after a refusal is left open.
        EXPECT_EQ(ok, c.row >= 0) << c.ref;
        if (ok) {
            EXPECT_EQ(std::make_pair(row, col), std::make_pair(c.row, c.col)) << c.ref;
        }
    }
}

TEST(XlsxRead, OwnWorkbookComesBackCellByCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("livro.xlsx"));
    grid::XlsxWorkbook book;
    XlsxSheet &a = book.addSheet(QStringLiteral("12-12-2026 (23h05m)"));
    // Markup characters, quotes and accented letters together: a slip in escaping or in encoding,
    // on writing or on reading, changes this text.
    a.setText(0, 0, QStringLiteral("Condição <&> \"ÿ\""), {0xFFFF00, 0x0000FF, true, {}});
    a.setNumber(0, 3, -2.5);
    a.setDateTime(4, 1, QDateTime(QDate(2023, 3, 15), QTime(6, 0)));
    a.setColumnWidth(0, 30);
    book.addSheet(QStringLiteral("Vazia"));
    ASSERT_TRUE(book.save(path));

    std::vector<XlsxSheet> sheets;
    QString error;
    ASSERT_TRUE(grid::readXlsxFile(path, sheets, &error)) << error.toStdString();
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].name(), QStringLiteral("12-12-2026 (23h05m)"));
    EXPECT_EQ(sheets[1].name(), QStringLiteral("Vazia"));
    const XlsxSheet &s = sheets[0];
    EXPECT_EQ(textAt(s, 0, 0), QStringLiteral("Condição <&> \"ÿ\""));
    EXPECT_EQ(formatAt(s, 0, 0), (grid::CellFormat{0xFFFF00, 0x0000FF, true, {}}));
    EXPECT_EQ(numberAt(s, 0, 3), -2.5);
    // A date comes back as its serial number with its date format.
    EXPECT_DOUBLE_EQ(numberAt(s, 4, 1), 45000.25);
    EXPECT_EQ(formatAt(s, 4, 1).numberFormat, QString::fromLatin1(grid::kDateTimeFormat));
    // The last used row has index 4, so the count is 5 although rows 1 to 3 hold nothing.
    EXPECT_EQ(s.rowCount(), 5);
    EXPECT_EQ(s.columnWidths(), (std::vector<std::pair<int, double>>{{0, 30}}));

    // Written again, another reader sees the same values.
    grid::XlsxWorkbook again;
    // The assignment goes through the returned reference and replaces the new empty sheet inside
    // the workbook with the one that was read.
    again.addSheet(s.name()) = s;
    const QString copy = dir.filePath(QStringLiteral("copia.xlsx"));
    ASSERT_TRUE(again.save(copy));
    const QJsonArray original = xlsxDump(path, &error);
    ASSERT_FALSE(original.isEmpty()) << error.toStdString();
    // Only the first sheets are compared, as the copy was given no second one.
    EXPECT_EQ(xlsxDump(copy)[0], original[0]);
}

TEST(XlsxRead, WorkbookOfAnotherProgram)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("outro.xlsx"));
    const QString make = QStringLiteral(R"PY(
import sys, datetime, openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904
wb = openpyxl.Workbook()
wb.epoch = CALENDAR_MAC_1904
ws = wb.active
ws.title = "Histórico"
ws["A1"] = "Máquina"
ws["B2"] = 3
ws["C2"] = True
ws["D3"] = datetime.datetime(2023, 3, 15, 12, 0)
ws["E3"] = 0.25
ws["E3"].number_format = "0.00%"
wb.create_sheet("Dois")["A1"] = "x"
wb.save(sys.argv[1])
)PY");
    QString error;
    ASSERT_TRUE(runPython(make, {path}, &error)) << error.toStdString();
    std::vector<XlsxSheet> sheets;
    ASSERT_TRUE(grid::readXlsxFile(path, sheets, &error)) << error.toStdString();
    ASSERT_EQ(sheets.size(), 2u);
    const XlsxSheet &s = sheets[0];
    EXPECT_EQ(s.name(), QStringLiteral("Histórico"));
    EXPECT_EQ(textAt(s, 0, 0), QStringLiteral("Máquina"));
    EXPECT_EQ(numberAt(s, 1, 1), 3);
    // The boolean cell comes back as a number, True as 1.
    EXPECT_EQ(numberAt(s, 1, 2), 1);
    // The 1904 serial becomes the 1900 one: 15 March 2023 noon.
    EXPECT_DOUBLE_EQ(numberAt(s, 2, 3), 45000.5);
    EXPECT_EQ(formatAt(s, 2, 4).numberFormat, QStringLiteral("0.00%"));
    EXPECT_EQ(textAt(sheets[1], 0, 0), QStringLiteral("x"));
}

// A refusal has three parts, checked for each case: a false result, a reason, and no sheets handed
// over. The last matters for ChartSheet, where a readable worksheet comes before the sheet that is
// refused.
TEST(XlsxRead, RefusesWhatItCannotReadWhole)
{
    QTemporaryDir dir;
    grid::XlsxWorkbook book;
    book.addSheet(QStringLiteral("S")).setText(0, 0, QStringLiteral("a"));
    const QString good = dir.filePath(QStringLiteral("good.xlsx"));
    ASSERT_TRUE(book.save(good));
    const QByteArray valid = fileBytes(good);

    // The relationship types are shortened to their last part. The package read at the end uses
    // the same ones, so they are not what gets the others refused.
    const QByteArray rels = R"(<Relationships><Relationship Id="rId1" Type="x/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    const QByteArray wbRels = R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>)"
                              R"(<Relationship Id="rId2" Type="x/chartsheet" Target="chartsheets/sheet1.xml"/></Relationships>)";
    // Each package built here carries the chart sheet part and its relationship. What decides is
    // whether the workbook part lists it: oneSheet never names rId2, withChart does.
    const auto package = [&](const QByteArray &workbook, const QByteArray &sheet) {
        return makeArchive(ArchiveKind::Zip, {{QStringLiteral("_rels/.rels"), rels, {}},
                                              {QStringLiteral("xl/workbook.xml"), workbook, {}},
                                              {QStringLiteral("xl/_rels/workbook.xml.rels"), wbRels, {}},
                                              {QStringLiteral("xl/worksheets/sheet1.xml"), sheet, {}},
                                              {QStringLiteral("xl/chartsheets/sheet1.xml"), "<chartsheet/>", {}}});
    };
    const QByteArray oneSheet = R"(<workbook xmlns:r="urn:r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)";
    const QByteArray withChart = R"(<workbook xmlns:r="urn:r"><sheets><sheet name="S" r:id="rId1"/><sheet name="G" r:id="rId2"/></sheets></workbook>)";
    // One cell per row in the last column: a full grid for these 200 cells would take 200 * 16384
    // = 3,276,800 places.
    QByteArray farCells = "<worksheet><sheetData>";
    for (int r = 1; r <= 200; ++r)
        farCells += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) + "\"><v>1</v></c></row>";
    farCells += "</sheetData></worksheet>";
    struct Case
    {
        const char *name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"NotAZip", "PK\x03\x04 not really"},
        {"CutShort", valid.left(valid.size() / 2)},
        {"NoWorkbookPart", makeArchive(ArchiveKind::Zip, {{QStringLiteral("a.xml"), "<a/>", {}}})},
        {"ChartSheet", package(withChart, "<worksheet><sheetData/></worksheet>")},
        {"BadCellReference", package(oneSheet, R"(<worksheet><sheetData><row r="1"><c r="1A"><v>1</v></c></row></sheetData></worksheet>)")},
        {"BrokenXml", package(oneSheet, "<worksheet><sheetData><row>")},
        // A few hundred cells at the last column would need millions of cells of room.
        {"TooManyCells", package(oneSheet, farCells)},
    };
    for (const Case &c : cases) {
        std::vector<XlsxSheet> sheets;
        QString error;
        EXPECT_FALSE(grid::readXlsx(c.bytes, sheets, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_TRUE(sheets.empty()) << c.name;
    }
    // The same package with only the worksheet is read.
    std::vector<XlsxSheet> sheets;
    QString error;
    // Shows that the hand-made package is itself acceptable, so the refusals above come from the
    // changed part. B2 is row 1, column 1 when counted from zero.
    EXPECT_TRUE(grid::readXlsx(package(oneSheet, R"(<worksheet><sheetData><row r="2"><c r="B2" t="inlineStr"><is><t>ok</t></is></c></row></sheetData></worksheet>)"),
                               sheets, &error)) << error.toStdString();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(textAt(sheets[0], 1, 1), QStringLiteral("ok"));
}
