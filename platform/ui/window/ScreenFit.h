#pragma once
// Window geometry read from a settings or configuration file is kept on the screen: a window
// stored on a monitor that is gone, at a position beyond the screen, with a size larger than
// the screen or with negative or absurd values opens wholly inside the available area.
// Every window that restores a stored position or size goes through here.

#include <QRect>
#include <QSize>

class QWidget;

namespace ScreenFit {

// The smallest size a restored window is given.
inline constexpr QSize kMinimumSize{200, 150};

// wanted (stored values, any range) moved and, where it is larger, shrunk so that it lies
// wholly inside area. A size below minimum becomes minimum (never more than the area).
QRect fit(qint64 left, qint64 top, qint64 width, qint64 height, const QRect &area,
          QSize minimum = kMinimumSize);

// The available area (without panels and task bars) of the screen that holds the centre of
// the stored rectangle, else of the primary screen.
QRect availableArea(const QRect &stored = QRect());

// Restores a top-level window's stored position and size inside the available area.
void restore(QWidget *window, qint64 left, qint64 top, qint64 width, qint64 height);
// Moves a top-level window to a stored position, keeping its size, inside the available area.
void restorePosition(QWidget *window, qint64 left, qint64 top);

} // namespace ScreenFit
