#pragma once
// A table model as a spreadsheet workbook (.xlsx) of one sheet: cell A1 takes the model's row 0,
// column 0; the given columns are written side by side from column A, every row of the model in
// its own row, texts that are plain numbers as numbers, a cell with a date value
// (GridRoles::DateValueRole) as a date cell with a date format, and a cell with a colour role
// (GridRoles::TextColourRole) in that font colour.

#include <QString>

#include <vector>

class QAbstractItemModel;

namespace GridXlsx {

// False with the reason (naming the file) in *error; an existing file is then left as it was.
[[nodiscard]] bool write(const QString &path, const QAbstractItemModel &model, const std::vector<int> &columns,
           const QString &sheetName, QString *error = nullptr);

} // namespace GridXlsx
