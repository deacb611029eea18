#pragma once
// The part of a window area that a window staying in front (the simulator) leaves free, and the
// places of the channel windows inside it: a new window, a row or column of tiles, a window that
// grew or was maximised. Plain rectangles, so that every rule can be checked without widgets.

#include <QList>
#include <QRect>
#include <QSize>

namespace FreeArea {

// The largest part of area beside, above or below covered (area itself when covered leaves it
// alone). Of parts with the same surface the first of left, right, above, below is taken.
QRect largestPart(const QRect &area, const QRect &covered);

// window moved and, where it is larger, shrunk so that it lies wholly inside free; never below
// least. When least does not fit, the window starts at free's top-left corner and overflows
// to the right and below only.
QRect keepInside(const QRect &window, const QRect &free, const QSize &least);

// Steps of a cascade before it starts again from the corner.
inline constexpr int kCascadeSteps = 3;

// The place of the new window number index (0 for the first): step pixels right and down per
// window from free's top-left corner (kCascadeSteps steps, then from the corner again), reaching
// free's bottom-right corner.
QRect newWindow(const QRect &free, int index, int step);

// n windows side by side (vertical) or one above the other, sharing free. Where a share would
// be smaller than least the windows are cascaded downwards over free instead, step pixels
// apart, each as wide as free and as tall as the title bars above it leave it: as many steps as
// keep least's height (at least one, at most kCascadeSteps), then from the top again.
QList<QRect> tile(const QRect &free, int n, bool vertical, const QSize &least, int step);

} // namespace FreeArea
