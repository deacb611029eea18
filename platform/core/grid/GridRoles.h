#pragma once
// Item roles the grid exporters (HTML, spreadsheet, printing) read besides the display text,
// so that a model without the widget library can still say how a cell looks.

#include <Qt>

namespace GridRoles {

enum : int {
    // Text colour of a cell as 0xRRGGBB (an unsigned int); no value: the default (black).
    TextColourRole = Qt::UserRole + 0x4701,
    // Index of the cell's picture in the program's small image list; no value: none.
    ImageRole,
    // The date a cell's text shows, as a QDateTime (date and time) or a QDate (day only), so
    // that a spreadsheet gets a date cell; no value: the cell is its text.
    DateValueRole,
};

} // namespace GridRoles
