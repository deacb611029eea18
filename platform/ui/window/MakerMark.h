#pragma once
// The maker's mark of the about boxes: four filled black polygons in the square (30,30)-(69,66)
// and the maker's name beside it, at (75,19), in bold "Times New Roman" whose lines are 58 pixels
// high (the system's serif family where that one is not installed; a wider face is made smaller
// until the name ends before the box's right edge).

#include <QColor>
#include <QFont>

class QPainter;

namespace MakerMark {

inline constexpr int kNameLeft = 75;
inline constexpr int kNameTop = 19;
inline constexpr int kLineHeight = 58;

// The name's font for a box whose painted area ends at x = right.
QFont nameFont(int right);

// textBackground: the colour behind the name; an invalid colour leaves it transparent.
void paint(QPainter &painter, int right, const QColor &textBackground = QColor());

} // namespace MakerMark
