/*
 * Writes a table model as an HTML document or as tab-separated text. The callers pass the columns
 * to write, usually obtained from columns(), and their order in that list is the order of the
 * output. Both forms take the cells' display texts from the model, while the HTML also carries the
 * text colour; writeHtml() stores the result of html() in a file.
 */
#include "platform/core/grid/GridExport.h"

#include "platform/core/grid/GridRoles.h"
#include "platform/core/io/AtomicWrite.h"

#include <QAbstractItemModel>

#include <algorithm>

namespace GridExport {

std::vector<int> columns(const QAbstractItemModel &model, const std::vector<int> &hidden)
{
    std::vector<int> out;
    for (int c = 0; c < model.columnCount(); ++c)
        if (std::find(hidden.begin(), hidden.end(), c) == hidden.end())
            out.push_back(c);
    return out;
}

QString html(const QAbstractItemModel &model, const std::vector<int> &cols, const QString &title)
{
    QString out;
    // A rough guess of 24 characters per cell plus the frame; it saves reallocations and does not
    // limit the length.
    out.reserve(model.rowCount() * int(cols.size()) * 24 + 256);
    out += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    out += title.toHtmlEscaped();
    out += QStringLiteral("</title>\n</head>\n<body>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n");
    for (int r = 0; r < model.rowCount(); ++r) {
        out += QStringLiteral("<tr>");
        for (int c : cols) {
            const QModelIndex i = model.index(r, c);
            const QString t = i.data(Qt::DisplayRole).toString();
            const QVariant colour = i.data(GridRoles::TextColourRole);
            out += QStringLiteral("<td>");
            if (colour.isValid() && !t.isEmpty()) {
                // The mask drops an alpha byte and the padding keeps six digits: 0xFF0000FF
                // becomes "#0000ff".
                out += QStringLiteral("<font color=\"#%1\">").arg(colour.toUInt() & 0xFFFFFF, 6, 16, QLatin1Char('0'));
                out += t.toHtmlEscaped();
                out += QStringLiteral("</font>");
            } else {
                out += t.toHtmlEscaped();
            }
            out += QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n</body>\n</html>\n");
    return out;
}

bool writeHtml(const QString &path, const QAbstractItemModel &model, const std::vector<int> &cols, const QString &title,
               QString *error)
{
    return AtomicWrite::writeFile(path, html(model, cols, title).toUtf8(), error);
}

QString text(const QAbstractItemModel &model, int firstRow, int lastRow, const std::vector<int> &cols)
{
    QString out;
    // Rows are clamped to the model: -1 to 100 in a model of five rows gives 0 to 4. An empty
    // model gives a last row of -1 and an empty text.
    firstRow = std::max(0, firstRow);
    lastRow = std::min(lastRow, model.rowCount() - 1);
    for (int r = firstRow; r <= lastRow; ++r) {
        bool first = true;
        for (int c : cols) {
            if (!first)
                out += u'\t';
            first = false;
            out += model.index(r, c).data(Qt::DisplayRole).toString();
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

} // namespace GridExport
