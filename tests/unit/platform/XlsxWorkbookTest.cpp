// The workbook writer, read back by an independent reader (openpyxl): cell types and values, date
// cells, colours and bold, sheet names made valid and unique, and a failed save that leaves the
// old file alone.

#include "platform/core/grid/XlsxWorkbook.h"
#include "platform/core/io/AtomicWrite.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Every sheet as {name, cells: {"A1": [type, value, fill, font, bold, number format]}}.
const char *kDump = R"PY(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
out = []
for ws in wb.worksheets:
    cells = {}
    for row in ws.iter_rows():
        for c in row:
            v = c.value
            fill = c.fill.fgColor.rgb if c.fill and c.fill.fill_type == 'solid' else None
            font = c.font.color.rgb if c.font and c.font.color is not None else None
            fill = fill if isinstance(fill, str) else None
            font = font if isinstance(font, str) else None
            if v is None and fill is None:
                continue
            t = type(v).__name__
            if isinstance(v, datetime.datetime):
                v = v.isoformat()
            cells[c.coordinate] = [t, v, fill, font, bool(c.font.b), c.number_format]
    out.append({"name": ws.title, "cells": cells})
print(json.dumps(out))
)PY";

// Runs the script above and parses the JSON it prints, one array element per sheet. It needs
// openpyxl in that Python. Problems are reported with EXPECT, which does not stop the test, so the
// result may be empty and a caller checks the size before indexing.
QJsonArray dump(const QString &path)
{
    QProcess p;
    // Arguments go to the process as a list without a shell, so accents and spaces in the path
    // need no quoting. After -c, the path is sys.argv[1].
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(kDump), path});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

}

TEST(XlsxWorkbook, CellsReadBackWithTheirTypesAndFormats)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("relatório.xlsx"));

    grid::XlsxWorkbook book;
    grid::XlsxSheet &s = book.addSheet(QStringLiteral("Planilha1"));
    s.setText(0, 0, QStringLiteral("Relatório de Vibração"), {-1, -1, true, {}});
    s.setNumber(1, 1, 4.25, {0xFF0000, 0xFFFFFF, false, QStringLiteral("0.00")});
    s.setDateTime(2, 0, QDateTime(QDate(2017, 3, 10), QTime(14, 22, 5)));
    s.setDate(3, 0, QDate(2017, 3, 11));
    s.setValue(4, 0, QVariant(7));
    s.setValue(4, 1, QVariant(QStringLiteral("Mancal LA")));
    s.setNumber(5, 0, std::nan(""));
    // No value but a fill: the cell still has to be written, since the colour is all it shows.
    s.setValue(6, 2, QVariant(), {0x00FF00, -1, false, {}});
    s.setColumnWidth(0, 30);

    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
    const QJsonArray sheets = dump(path);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Planilha1"));
    const QJsonObject cells = sheets[0].toObject()[QStringLiteral("cells")].toObject();

    // References count rows from 1 and columns from A, while the setters count from zero:
    // setNumber(1, 1) is B2 and setValue(6, 2) is C7.
    auto cell = [&](const char *ref) { return cells[QString::fromLatin1(ref)].toArray(); };
    EXPECT_EQ(cell("A1")[1].toString(), QStringLiteral("Relatório de Vibração"));
    EXPECT_TRUE(cell("A1")[4].toBool());
    EXPECT_EQ(cell("B2")[0].toString(), QStringLiteral("float"));
    EXPECT_DOUBLE_EQ(cell("B2")[1].toDouble(), 4.25);
    // Colours are set as RGB and read back by openpyxl as ARGB, so 0xFF0000 becomes FFFF0000, with
    // FF for alpha in front.
    EXPECT_EQ(cell("B2")[2].toString(), QStringLiteral("FFFF0000"));
    EXPECT_EQ(cell("B2")[3].toString(), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(cell("B2")[5].toString(), QStringLiteral("0.00"));
    EXPECT_EQ(cell("A3")[0].toString(), QStringLiteral("datetime"));
    EXPECT_EQ(cell("A3")[1].toString(), QStringLiteral("2017-03-10T14:22:05"));
    // A plain date reads back as midnight of that day.
    EXPECT_EQ(cell("A4")[1].toString(), QStringLiteral("2017-03-11T00:00:00"));
    EXPECT_EQ(cell("A5")[0].toString(), QStringLiteral("int"));
    EXPECT_EQ(cell("B5")[1].toString(), QStringLiteral("Mancal LA"));
    // The script leaves out cells with neither value nor fill, so a missing key means that the
    // reader found nothing there.
    EXPECT_FALSE(cells.contains(QStringLiteral("A6")));   // NaN: no value
    EXPECT_EQ(cell("C7")[2].toString(), QStringLiteral("FF00FF00"));
}

TEST(XlsxWorkbook, SheetNamesAreMadeValidAndUnique)
{
    grid::XlsxWorkbook book;
    // The order of the cases matters, as each name must differ from those already given in the
    // same workbook. The comparison ignores case, so "rota" after "Rota" gets 2 and the next
    // "Rota" gets 3. The limit is 31 characters including the suffix: the first long name is cut
    // to 31, the second to 29 plus " 2".
    const struct { const char *asked; const char *given; } cases[] = {
        {"Rota", "Rota"},
        {"rota", "rota 2"},
        {"Rota", "Rota 3"},
        {"10/03/2017 14:22", "10_03_2017 14_22"},
        {"'[x]'", "_x_"},
        {"", "Planilha"},
        {"Uma planilha de nome muito comprido demais", "Uma planilha de nome muito comp"},
        {"Uma planilha de nome muito comprido demais", "Uma planilha de nome muito co 2"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(book.addSheet(QString::fromUtf8(c.asked)).name(), QString::fromUtf8(c.given)) << c.asked;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nomes.xlsx"));
    QString error;
    ASSERT_TRUE(book.save(path, &error)) << error.toStdString();
    // Compares only the number of sheets; the names were checked above as addSheet returned them.
    EXPECT_EQ(dump(path).size(), int(std::size(cases)));
}

TEST(XlsxWorkbook, AFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("planilha.xlsx"));
    {
        // The inner block ends before the save, so the old bytes are written out and the file is
        // closed by then.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
    }
    grid::XlsxWorkbook book;
    book.addSheet(QStringLiteral("Planilha1")).setText(0, 0, QStringLiteral("novo"));

    // Makes the Sync step fail as on a full disk and lets the other steps pass. The hook is not
    // tied to this workbook, so it is removed right after the save; left in place, it would fail
    // later saves too.
    AtomicWrite::setFaultHook([](AtomicWrite::Step step, int, const QString &) { return step == AtomicWrite::Step::Sync ? ENOSPC : 0; });
    QString error;
    EXPECT_FALSE(book.save(path, &error));
    AtomicWrite::setFaultHook({});
    EXPECT_TRUE(error.contains(QStringLiteral("planilha.xlsx"))) << error.toStdString();
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old bytes"));

    // The hook is gone by now, so this save fails because its folder does not exist, and it must
    // not create that folder.
    EXPECT_FALSE(book.save(dir.filePath(QStringLiteral("sem pasta/planilha.xlsx")), &error));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("sem pasta"))).exists());
}
