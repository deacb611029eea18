// The grid exporters read back by independent readers: the HTML through Python's html.parser,
// the workbook through openpyxl; clipboard text as spreadsheets paste it.
#include "files/core/report/ReportTableModel.h"
#include "platform/core/grid/GridExport.h"
#include "platform/core/grid/GridXlsx.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Colour = ReportTableModel::Colour;

// Title, a blue path row, a header with maroon and red cells, data rows with texts that need
// escaping, numbers and an empty cell; the last column is the hidden configuration path.
void fill(ReportTableModel &m)
{
    // Six columns: 0 to 4 are what the tests compare, and the last one is left out of both exports
    // through configColumn(). The title becomes row 0, so the first addRow() below gives row 1.
    m.reset(6, QStringLiteral("Relatório Padrão 3 01/11/2026 a 30/11/2026"));
    int r = m.addRow();
    m.setCell(r, 0, QStringLiteral("Planta"), Colour::Blue);
    r = m.addRow();
    m.setCell(r, 0, QStringLiteral("Ponto"), Colour::Blue);
    m.setCell(r, 3, QStringLiteral("Alarme 1"), Colour::Maroon);
    m.setCell(r, 4, QStringLiteral("Alarme 2"), Colour::Red);
    r = m.addRow();
    // Written raw, <LA> would be read back as a tag and vanish from the cell text, so this cell
    // shows whether the HTML writer escapes.
    m.setCell(r, 0, QStringLiteral("Motor <LA> & \"B\""));
    m.setCell(r, 1, QStringLiteral("4,25"));
    m.setCell(r, 2, QStringLiteral("mm/s"));
    m.setCell(r, 4, QStringLiteral("5(RMS); 12(Pico)"), Colour::Red);
    m.setRowInfo(r, QStringLiteral("Planta\\Bomba.CFG9"), 46346.5);
    m.flush();
}

// Runs a Python script on a file; its standard output parsed as JSON.
QJsonDocument python(const QString &script, const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    // These checks are EXPECT because ASSERT cannot be used in a function that returns a value. If
    // the script fails, its output does not parse, the returned document is null and the caller's
    // comparison fails as well.
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput());
}

// [[text, "rrggbb" or ""], ...] per row, for the visible columns 0..4.
QJsonArray expectedCells(const ReportTableModel &m)
{
    QJsonArray rows;
    for (int r = 0; r < m.rowCount(); ++r) {
        QJsonArray row;
        for (int c = 0; c < 5; ++c) {
            const QVariant colour = m.index(r, c).data(GridRoles::TextColourRole);
            const QString text = m.index(r, c).data().toString();
            // A colour counts only where there is text. Padding to six lower-case hex digits keeps
            // leading zeros, so 0xff becomes "0000ff", the form both scripts print.
            row.append(QJsonArray{text, colour.isValid() && !text.isEmpty()
                                            ? QStringLiteral("%1").arg(colour.toUInt(), 6, 16, QLatin1Char('0'))
                                            : QString()});
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

TEST(GridExport, HtmlParsesBackToTheSameTextsAndColours)
{
    ReportTableModel m;
    fill(m);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("relatorio.html"));
    QString error;
    ASSERT_TRUE(GridExport::writeHtml(path, m, GridExport::columns(m, {m.configColumn()}), m.title(), &error))
        << error.toStdString();
    // The parser turns entities back into characters before handle_data, which may get one text in
    // several pieces, hence the appending. Text outside a td is dropped because cell is None
    // there, and a cell without a font tag reports an empty colour.
    const QString script = QStringLiteral(R"(
import json, sys
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(self):
        super().__init__(); self.rows = []; self.cell = None; self.colour = ''
    def handle_starttag(self, tag, attrs):
        if tag == 'tr': self.rows.append([])
        elif tag == 'td': self.cell = ''; self.colour = ''
        elif tag == 'font': self.colour = dict(attrs).get('color', '').lstrip('#').lower()
    def handle_endtag(self, tag):
        if tag == 'td': self.rows[-1].append([self.cell, self.colour]); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read())
print(json.dumps(p.rows))
)");
    EXPECT_EQ(python(script, path).array(), expectedCells(m));
}

TEST(GridExport, XlsxReadsBackWithTheSameCellsColoursAndTitle)
{
    ReportTableModel m;
    fill(m);
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("relatorio.xlsx"));
    QString error;
    ASSERT_TRUE(GridXlsx::write(path, m, GridExport::columns(m, {m.configColumn()}), QStringLiteral("Planilha1"), &error))
        << error.toStdString();
    // A float cell is printed with two decimals and a comma, so 4.25 reads back as "4,25" whether
    // the cell holds a number or a text. The last six digits of the colour drop the alpha part,
    // and black counts as no colour, like a model cell without one. Columns 1 to 5 here are the
    // model's 0 to 4.
    const QString script = QStringLiteral(R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb['Planilha1']
rows = []
for r in range(1, ws.max_row + 1):
    row = []
    for c in range(1, 6):
        cell = ws.cell(row=r, column=c)
        v = cell.value
        text = '' if v is None else (('%.2f' % v).replace('.', ',') if isinstance(v, float) else str(v))
        rgb = cell.font.color.rgb if cell.font and cell.font.color is not None and isinstance(cell.font.color.rgb, str) else None
        colour = rgb[-6:].lower() if rgb and text and rgb[-6:].lower() != '000000' else ''
        row.append([text, colour])
    rows.append(row)
print(json.dumps({'sheets': wb.sheetnames, 'a1': ws['A1'].value, 'rows': rows}))
)");
    const QJsonObject o = python(script, path).object();
    EXPECT_EQ(o.value(QStringLiteral("sheets")).toArray(), QJsonArray{QStringLiteral("Planilha1")});
    EXPECT_EQ(o.value(QStringLiteral("a1")).toString(), m.title());
    // Rows are read up to max_row, so an extra or lost row fails the comparison as surely as a
    // wrong text.
    EXPECT_EQ(o.value(QStringLiteral("rows")).toArray(), expectedCells(m));
}

TEST(GridExport, ClipboardTextIsTabSeparatedRows)
{
    ReportTableModel m;
    fill(m);
    // Both row bounds are included. Empty cells keep their tabs, so "Ponto" is followed by two,
    // quotes are not doubled, and the last row also ends in a line break.
    EXPECT_EQ(GridExport::text(m, 2, 3, {0, 1, 2}),
              QStringLiteral("Ponto\t\t\r\nMotor <LA> & \"B\"\t4,25\tmm/s\r\n"));
    // The table has four rows, so a last row of 99 is cut to row 3. A single column gives no tab.
    EXPECT_EQ(GridExport::text(m, 3, 99, {4}), QStringLiteral("5(RMS); 12(Pico)\r\n"));
}

TEST(GridExport, AFailedWriteNamesTheFile)
{
    ReportTableModel m;
    fill(m);
    QTemporaryDir tmp;
    QString error;
    // The subfolder is never created, so opening the file fails whatever rights the user running
    // the tests has.
    const QString missing = tmp.filePath(QStringLiteral("nao existe/relatorio.html"));
    EXPECT_FALSE(GridExport::writeHtml(missing, m, {0}, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("relatorio.html"))) << error.toStdString();
    const QString xlsx = tmp.filePath(QStringLiteral("nao existe/relatorio.xlsx"));
    // Cleared so that the second message can come only from the workbook writer.
    error.clear();
    EXPECT_FALSE(GridXlsx::write(xlsx, m, {0}, QStringLiteral("Planilha1"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("relatorio.xlsx"))) << error.toStdString();
}
