#pragma once
// The inspection workbook: the inspection files of a folder tree or of a route written into one
// sheet of an .xlsx workbook, one block of five columns per file.
//
// Sheet (rows and columns from 1 as a spreadsheet shows them): the blocks six columns apart
// (columns 1, 7, 13, ...). A block: the components of the file's folder path, one per row from
// row 1; an empty row; the header "Item", "Condição", "Obs.", "Data", "Inspetor"; then per table
// its title in the block's first column, one row per item (item, condition text, observation,
// date as a date value or empty, inspector) and an empty row. A row that cannot be read keeps
// its place empty; a file without "Tabelas" takes no block. Two columns after the last block,
// rows 1 to 5 hold how many items have the condition 0 to 4, and the column after them the
// condition texts. Codes outside 0..4 get no text and are not counted.

#include "platform/core/grid/XlsxWorkbook.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <functional>

namespace InspectionWorkbook {

// BuscaArquivoInspec: every file whose extension is ".INSP1" (any letter case) below dir, in
// the order of a walk that enters each sub-folder where it is met (entries sorted by name,
// letter case ignored), appended to list unless listed (letter case ignored). The paths are
// relative to base in the stored form ("\"); a folder outside base gives full paths.
// searching is told the folder entered (relative to base), and an empty text at the end.
void BuscaArquivoInspec(const QString &base, const QString &dir, QStringList &list,
                        const std::function<void(const QString &)> &searching = {});

// The sheet's name: the export's date-time as "dd-mm-yyyy (HHhMMm)".
QString sheetName(const QDateTime &when);

using Counts = std::array<int, 5>;

// Writes the blocks of files (relative to base, or full paths) and the counts into sheet.
Counts fillSheet(grid::XlsxSheet &sheet, const QString &base, const QStringList &files);

struct Result
{
    enum class Status { Written, WrittenBeside, Failed };
    Status status = Status::Failed;
    QString path;      // the workbook written
    QString sheet;     // the name the new sheet got
    QString message;   // what to tell the user (empty after a plain success)
    Counts counts{};
};

// Exports files into workbook (full path). A missing workbook is made with the one sheet. An
// existing one gets the new sheet as new parts of its package, listed first, whose name gets
// " 2", " 3", ... when taken; everything else it holds keeps its bytes. A workbook that cannot be
// extended safely (protected, old format, strict, damaged) is left as it is: the export goes to a
// new file beside it named with the sheet's name, and the message says so.
Result exportTo(const QString &base, const QStringList &files, const QString &workbook, const QDateTime &when);

// The file beside workbook that an export goes to when workbook cannot be extended.
QString besidePath(const QString &workbook, const QString &sheet);

} // namespace InspectionWorkbook
