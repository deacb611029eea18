#pragma once
// Adding a sheet to a workbook another program wrote, without touching what the workbook holds.
//
// The sheet becomes a new worksheet part of the existing package (its text as inline strings, so
// the shared strings stay as they are), listed first in the workbook part, with its relationship
// and its content type. Only the parts that must list it change, and only by insertions: the
// workbook part (the new entry; sheet positions of defined names and of the window's active and
// first tab move by one so they keep naming the same sheets), its relationships, the content
// types, and the styles when the sheet needs a font, fill, number format or cell format the
// workbook does not have yet (appended, existing indices unchanged). Every other entry of the
// package keeps its stored bytes.
//
// A file that cannot be extended safely (password protected or of the old binary format, strict
// OOXML, a damaged or unknown package, a part to edit larger than 16 MiB unpacked, a sheet index
// or number that moving on by one would take past a signed 32-bit number) is refused with a
// translated reason and left alone. The work stays linear in the number of parts and sheets.

#include "platform/core/grid/XlsxWorkbook.h"

#include <QByteArray>
#include <QString>

namespace grid {

struct SheetAddition
{
    enum class Status {
        Added,     // the workbook holds the new sheet
        Refused,   // not a workbook that can be extended; the file is unchanged
        Failed,    // it could not be written (disk full, permissions); the file is unchanged
    };
    Status status = Status::Refused;
    QString sheet;    // the name the sheet got
    QString reason;   // translated, when not Added
};

// The package with sheet added as its first sheet, named like sheet but unique among the
// workbook's sheets (" 2", " 3", ... as XlsxWorkbook does). Refused or Added only.
SheetAddition addSheetFirst(const QByteArray &package, const XlsxSheet &sheet, QByteArray &out);

// The same on the file at path, replaced through the atomic writer.
SheetAddition addSheetFirstToFile(const QString &path, const XlsxSheet &sheet);

} // namespace grid
