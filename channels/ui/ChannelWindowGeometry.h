#pragma once
// Where the channel windows stand in the main window's area: never under the simulator, which
// stays in front of every window. The free part of the area is the largest part beside, above or
// below the simulator; a new window, a tiled row, a window that grows for its analysis panel, a
// maximised one and the windows of an area that shrinks (the data-folder tree opening) all stay
// inside it. The rules are FreeArea's; this applies them to the widgets.

#include <QRect>
#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace ChannelWindowGeometry {

// The cascade step between new windows.
inline constexpr int kCascadeStep = 30;
// The least height at which a channel window's charts can be read.
inline constexpr int kReadableHeight = 680;

// The part of the simulator's window over the area's view, in the view's coordinates (empty
// when the simulator is hidden or elsewhere).
QRect simulatorOver(const QMdiArea *area);
// The largest part of the area's view the simulator leaves free, in the view's coordinates.
QRect freeArea(const QMdiArea *area);

// Places the new window number index of the area (0 for the first): cascaded from the free
// part's top-left corner and reaching its bottom-right corner. Also keeps the window inside the
// free part from then on (see guard).
void placeNew(QMdiSubWindow *sub, int index);

// Moves and, where needed, shrinks the window into the free part, never below its content's
// least size where the free part holds that. A maximised window the simulator would cover, or
// one whose content needs more than the view (the view got narrower), becomes a normal one over
// the whole free part.
void keepInside(QMdiSubWindow *sub);

// The shown windows of the area one above the other over the free part while each keeps a
// readable height and its content's least size, else cascaded downwards over it, each title bar
// in view; the last one in front.
void arrange(QMdiArea *area);

// From now on a maximised window and the windows of an area whose view changes size stay
// inside the free part. Installed once per window and area.
void guard(QMdiSubWindow *sub);

} // namespace ChannelWindowGeometry
