#pragma once
// The maker's mark of the about boxes: four filled black polygons in the square (30,30)-(69,66)
// and the maker's name beside it, at (75,19), in bold "Times New Roman" 58 pixels high (the
// system's serif family where that one is not installed).

#include <QColor>
#include <QFont>

class QPainter;

namespace MakerMark {

QFont nameFont();

// textBackground: the colour behind the name; an invalid colour leaves it transparent.
void paint(QPainter &painter, const QColor &textBackground = QColor());

} // namespace MakerMark
