#pragma once
// Reading an .xlsx workbook back into sheets of values (XlsxSheet), so that a workbook can be
// written again with a sheet added: the sheets in their order with their names, text, numbers,
// dates (numbers shown with a date format), the cached value of a formula, the number format
// of a cell and the column widths. Fill, font and other formatting are not read.
//
// The package is unpacked with ZipPackage and its parts read with QXmlStreamReader. Anything
// that is not a readable workbook is refused with a reason; a package whose parts unpack to more
// than a fixed size, or whose sheets would need more cells than a fixed number, is refused too,
// so a small damaged or hostile file cannot take the memory of the program.

#include "platform/core/grid/XlsxWorkbook.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace grid {

// The most bytes all parts of a package may unpack to, and the most cells (counted as the sum
// of each row's width up to its last cell) its sheets may hold.
inline constexpr qint64 kMaxUnpackedBytes = 256ll * 1024 * 1024;
inline constexpr qint64 kMaxCells = 2ll * 1024 * 1024;

// False with the translated reason in *error; sheets is left empty then.
bool readXlsx(const QByteArray &bytes, std::vector<XlsxSheet> &sheets, QString *error = nullptr);
bool readXlsxFile(const QString &path, std::vector<XlsxSheet> &sheets, QString *error = nullptr);

// A cell reference ("B7") as a 0-based row and column; false when it is not one.
bool parseCellReference(QStringView ref, int &row, int &col);

} // namespace grid
