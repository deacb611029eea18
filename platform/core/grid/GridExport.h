#pragma once
// A table model as HTML and as clipboard text, for the grids of the program. The texts are the
// display texts; colours come from GridRoles::TextColourRole. Only the columns asked for are
// written (a grid's hidden columns stay out).

#include <QString>

#include <vector>

class QAbstractItemModel;

namespace GridExport {

// Every column of the model, or the ones not listed in hidden.
std::vector<int> columns(const QAbstractItemModel &model, const std::vector<int> &hidden = {});

// A whole HTML document (UTF-8) with one table: one row per model row, cells escaped, a cell
// with a colour role in a <font color="#rrggbb">.
QString html(const QAbstractItemModel &model, const std::vector<int> &columns, const QString &title = {});
// Writes html() to path through the atomic-write helper; false with the reason in *error.
[[nodiscard]] bool writeHtml(const QString &path, const QAbstractItemModel &model, const std::vector<int> &columns,
               const QString &title = {}, QString *error = nullptr);

// Rows firstRow..lastRow of the given columns as text: cells separated by tabs, rows by line
// ends ("\r\n", as spreadsheets paste them).
QString text(const QAbstractItemModel &model, int firstRow, int lastRow, const std::vector<int> &columns);

} // namespace GridExport
