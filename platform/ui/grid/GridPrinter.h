#pragma once
// Printing of a table model (the program's grids): pages of rows with a title line, the time,
// the date and the page number where asked, cells in their text colours
// (GridRoles::TextColourRole). The print and preview dialogs go through GridPrintDialogs, which
// tests replace so that nothing waits for a person offscreen.

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QPrinter;
class QWidget;

struct GridPrintOptions
{
    QString title;               // top centre of every page
    QFont font;                  // cells
    int headerFontSize = 10;     // title, time, date and page number
    bool landscape = true;       // "Paisagem" or "Retrato"
    bool hora = false;           // time at the top left
    bool data = false;           // date at the top right
    bool numeroPaginas = true;   // "Página n de m" at the bottom centre
    bool borda = false;          // a single line around every cell
    bool ajustar = false;        // the columns scaled to the page width
    bool centrado = false;       // the table centred across the page
};

namespace GridPrinter {

// Pages the rows would take on this printer.
int pageCount(QPrinter &printer, const QAbstractItemModel &model, const std::vector<int> &columns,
              const GridPrintOptions &options);
// Prints every row; false when the printer could not be started.
bool print(QPrinter &printer, const QAbstractItemModel &model, const std::vector<int> &columns,
           const GridPrintOptions &options);

} // namespace GridPrinter

class GridPrintDialogs
{
public:
    virtual ~GridPrintDialogs() = default;
    // The print dialog; false when the person cancels.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent);
    // The preview window, painting through paint until it is closed.
    virtual void preview(QPrinter &printer, const std::function<void(QPrinter *)> &paint, QWidget *parent);

    static GridPrintDialogs &instance();
    static void setInstance(GridPrintDialogs *dialogs);   // not owned; null: the real dialogs
};
