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
};

} // namespace GridRoles
