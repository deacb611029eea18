/*
 * Turns a table model into a workbook of one sheet and saves it. Each cell's type is decided from
 * the model: a date value comes first, then a text that reads as a plain number, then the text
 * itself. Column widths are gathered while the cells are written and set afterwards, before the
 * workbook is saved.
 */
#include "platform/core/grid/GridXlsx.h"

#include "platform/core/grid/GridRoles.h"
#include "platform/core/grid/XlsxWorkbook.h"
#include "platform/core/text/PlainNumber.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <optional>

namespace GridXlsx {

namespace {

// A plain decimal number text ("4,25", "-0.5", "250"): its value; anything else stays a text.
std::optional<double> plainNumber(const QString &text)
{
    return PlainNumber::read(text, {.maxLength = 30, .exponent = false, .separatorBetweenDigits = true});
}

} // namespace

bool write(const QString &path, const QAbstractItemModel &model, const std::vector<int> &columns,
           const QString &sheetName, QString *error)
{
    grid::XlsxWorkbook book;
    grid::XlsxSheet &sheet = book.addSheet(sheetName);
    // Rows beyond kMaxRows are left out of the sheet.
    const int rows = std::min(model.rowCount(), grid::kMaxRows);
    // A width starts at 8 and grows to the longest text plus 2, up to 60: 20 characters give 22,
    // 100 give 60.
    std::vector<int> widths(columns.size(), 8);
    for (int r = 0; r < rows; ++r) {
        // c is the place in the sheet and columns[c] the column in the model, so the columns {0,
        // 3} land in A and B without a gap.
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const QModelIndex i = model.index(r, columns[c]);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            grid::CellFormat f;
            const QVariant colour = i.data(GridRoles::TextColourRole);
            if (colour.isValid())
                f.font = int(colour.toUInt() & 0xFFFFFF);
            // The type is checked because a missing value is an invalid QVariant, which has to
            // fall to the tests of the text.
            const QVariant date = i.data(GridRoles::DateValueRole);
            if (date.typeId() == QMetaType::QDateTime || date.typeId() == QMetaType::QDate)
                sheet.setValue(r, int(c), date, f);
            else if (const auto v = plainNumber(text))
                sheet.setNumber(r, int(c), *v, f);
            else
                sheet.setText(r, int(c), text, f);
            // The title in A1 spills over its neighbours; it does not widen the first column.
            if (r > 0)
                widths[c] = std::max(widths[c], std::min(60, int(text.size()) + 2));
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c)
        sheet.setColumnWidth(int(c), widths[c]);
    QString why;
    if (book.save(path, &why))
        return true;
    if (error)
        *error = why.isEmpty() ? QCoreApplication::translate("GridXlsx", "Não foi possível gravar o arquivo %1")
                                     .arg(QDir::toNativeSeparators(path))
                               : why;
    return false;
}

} // namespace GridXlsx
