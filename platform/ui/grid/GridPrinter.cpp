/*
 * Measures a table model against a printer and paints it page by page. Both pageCount and print
 * set the orientation and then call layoutFor, so for the same input the count agrees with the
 * pages printed. The layout holds unscaled column widths and one scale; print applies the scale
 * while drawing. The dialogs are reached through a replaceable instance and take no part in the
 * layout.
 */
#include "platform/ui/grid/GridPrinter.h"

#include "platform/core/grid/GridRoles.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Free functions have no tr of their own, so the translation context is named here; the catalogues
// must use the same one.
QString tr(const char *text) { return QCoreApplication::translate("GridPrinter", text); }

// Everything that follows from the printer, the rows and the options: column widths, row
// height, the scale, and the rows of a page.
struct Layout
{
    QRectF page;                   // printable area in device pixels
    double scale = 1;              // cell font and widths scaled down by ajustar
    std::vector<double> widths;    // per column (unscaled)
    double rowHeight = 0;
    double headerHeight = 0;       // title and time/date line
    double footerHeight = 0;
    int rowsPerPage = 1;
    int pages = 1;
    double tableWidth() const
    {
        double w = 0;
        for (double x : widths)
            w += x;
        return w * scale;
    }
};

// Binding the font to the device makes its metrics come out in printer pixels, the unit of the
// page rectangle. A size of zero or less keeps the font's own, as with a font set in pixels, whose
// pointSize is -1.
QFont deviceFont(QFont f, int pointSize, QPaintDevice *device)
{
    if (pointSize > 0)
        f.setPointSizeF(pointSize);
    return QFont(f, device);
}

Layout layoutFor(QPrinter &printer, const QAbstractItemModel &model, const std::vector<int> &cols,
                 const GridPrintOptions &o)
{
    Layout l;
    l.page = printer.pageRect(QPrinter::DevicePixel);
    // Painting starts at the printable area's corner, so only the size of the rectangle matters
    // from here on.
    l.page.moveTo(0, 0);
    const QFontMetricsF cell(deviceFont(o.font, o.font.pointSize(), &printer));
    const QFontMetricsF head(deviceFont(o.font, o.headerFontSize, &printer));
    const double pad = cell.height() * 0.3;
    l.widths.assign(cols.size(), 0);
    const int rows = model.rowCount();
    // Widths from at most a few thousand rows spread over the table (a report can hold many).
    const int step = std::max(1, rows / 4000);
    // 10000 rows give a step of 2 and 5000 rows measured; below 8000 each row is measured.
    for (int r = 0; r < rows; r += step)
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const QString t = model.index(r, cols[c]).data(Qt::DisplayRole).toString();
            if (!t.isEmpty())
                l.widths[c] = std::max(l.widths[c], cell.horizontalAdvance(t));
        }
    // One long text may take at most half the page before padding: on a page 1000 wide with pad 5,
    // a text of 700 gives a column of 510.
    for (double &w : l.widths)
        w = std::min(w, l.page.width() / 2) + 2 * pad;
    l.rowHeight = cell.height() + pad;
    l.headerHeight = 2 * head.height() + pad;
    l.footerHeight = o.numeroPaginas ? 1.5 * head.height() : 0;
    double total = 0;
    for (double w : l.widths)
        total += w;
    // With ajustar the table is stretched or shrunk to the page width; without it, only shrunk. On
    // a page 1000 wide, a total of 500 gives scale 2 or 1, and a total of 2000 gives 0.5 either
    // way.
    if (o.ajustar && total > 0)
        l.scale = l.page.width() / total;
    else if (total > l.page.width())
        l.scale = l.page.width() / total;   // never cut columns off the page edge
    // Rows shrink with the columns but do not grow with them, and stop at a fifth of their height:
    // scale 2 counts as 1, and 0.1 as 0.2.
    l.rowHeight *= std::min(1.0, std::max(l.scale, 0.2));
    const double body = l.page.height() - l.headerHeight - l.footerHeight;
    // At least one row a page even when header and footer leave no room, which also keeps the
    // division below from meeting zero.
    l.rowsPerPage = std::max(1, int(body / std::max(1.0, l.rowHeight)));
    // Rounded up: 45 rows at 20 a page take 3 pages. An empty model still gets one page with its
    // title.
    l.pages = std::max(1, (rows + l.rowsPerPage - 1) / l.rowsPerPage);
    return l;
}

} // namespace

namespace GridPrinter {

int pageCount(QPrinter &printer, const QAbstractItemModel &model, const std::vector<int> &columns,
              const GridPrintOptions &options)
{
    printer.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return layoutFor(printer, model, columns, options).pages;
}

bool print(QPrinter &printer, const QAbstractItemModel &model, const std::vector<int> &cols, const GridPrintOptions &o)
{
    // Set before the layout, which reads the page rectangle, and before the painter starts on the
    // printer.
    printer.setPageOrientation(o.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    const Layout l = layoutFor(printer, model, cols, o);
    QPainter p;
    if (!p.begin(&printer))
        return false;
    const QFont headFont = deviceFont(o.font, o.headerFontSize, &printer);
    QFont cellFont = deviceFont(o.font, o.font.pointSize(), &printer);
    // The font follows the scale downwards only, like the row height, and stays at 2 points or
    // more.
    if (l.scale < 1)
        cellFont.setPointSizeF(std::max(2.0, cellFont.pointSizeF() * l.scale));
    // Taken once, so every page carries the same time and date however long the printing lasts.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale loc;
    const double x0 = o.centrado ? std::max(0.0, (l.page.width() - l.tableWidth()) / 2) : 0;
    const int rows = model.rowCount();
    for (int page = 0; page < l.pages; ++page) {
        // Starting the painter already opens the first page; a newPage there would leave a blank
        // sheet in front.
        if (page > 0)
            printer.newPage();
        // The cells of the page before changed the pen and the font, so both are set again for the
        // header.
        p.setPen(Qt::black);
        p.setFont(headFont);
        const QRectF head(0, 0, l.page.width(), l.headerHeight / 2);
        p.drawText(head, Qt::AlignHCenter | Qt::AlignVCenter, o.title);
        if (o.hora)
            p.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, loc.toString(now.time(), QLocale::ShortFormat));
        if (o.data)
            p.drawText(head, Qt::AlignRight | Qt::AlignVCenter, loc.toString(now.date(), QLocale::ShortFormat));
        if (o.numeroPaginas)
            p.drawText(QRectF(0, l.page.height() - l.footerHeight, l.page.width(), l.footerHeight),
                       Qt::AlignHCenter | Qt::AlignVCenter, tr("Página %1 de %2").arg(page + 1).arg(l.pages));
        p.setFont(cellFont);
        double y = l.headerHeight;
        // The last page may be short: with 45 rows at 20 a page, page index 2 runs from row 40 up
        // to 45, exclusive.
        const int first = page * l.rowsPerPage;
        const int last = std::min(rows, first + l.rowsPerPage);
        for (int r = first; r < last; ++r) {
            double x = x0;
            for (std::size_t c = 0; c < cols.size(); ++c) {
                const double w = l.widths[c] * l.scale;
                const QRectF box(x, y, w, l.rowHeight);
                const QModelIndex i = model.index(r, cols[c]);
                const QVariant colour = i.data(GridRoles::TextColourRole);
                // The role's alpha bits are overwritten with full opacity, so 0x00FF0000 prints as
                // solid red; a cell without the role prints black.
                p.setPen(colour.isValid() ? QColor::fromRgb(QRgb(0xFF000000u | colour.toUInt())) : QColor(Qt::black));
                p.drawText(box.adjusted(w * 0.04, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           i.data(Qt::DisplayRole).toString());
                if (o.borda) {
                    // The pen is set again so that the border does not take the text's colour;
                    // width 0 is Qt's cosmetic pen, one device pixel at any scale.
                    p.setPen(QPen(Qt::black, 0));
                    p.drawRect(box);
                }
                x += w;
            }
            y += l.rowHeight;
        }
    }
    return p.end();
}

} // namespace GridPrinter

namespace {
// Not owned: a replacement must outlive its use here, and setInstance(nullptr) brings the real
// dialogs back.
GridPrintDialogs *g_dialogs = nullptr;
}

bool GridPrintDialogs::choosePrinter(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void GridPrintDialogs::preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint, QWidget *parent)
{
    QPrintPreviewDialog dialog(&printer, parent);
    // Qt emits paintRequested again when the page settings change in the preview, so paint must
    // draw the whole document each time. Capturing by reference holds because exec returns only
    // after the window closes.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *p) { paint(p); });
    dialog.exec();
}

GridPrintDialogs &GridPrintDialogs::instance()
{
    static GridPrintDialogs real;
    return g_dialogs ? *g_dialogs : real;
}

void GridPrintDialogs::setInstance(GridPrintDialogs *dialogs) { g_dialogs = dialogs; }
