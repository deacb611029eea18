/*
 * Fits stored window geometry into a screen's available area. restore() picks the screen from the
 * stored rectangle, adds the window frame, lets fit() do the arithmetic and takes the frame off
 * again; restorePosition() does the same with the current size.
 */
#include "platform/ui/window/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ScreenFit {

namespace {
// Raising hi to lo keeps std::clamp defined when the range is empty; lo then wins.
int clampTo(qint64 v, qint64 lo, qint64 hi) { return int(std::clamp(v, lo, std::max(lo, hi))); }
} // namespace

QRect fit(qint64 left, qint64 top, qint64 width, qint64 height, const QRect &area, QSize minimum)
{
    if (area.isEmpty())
        return QRect(0, 0, std::max(minimum.width(), 1), std::max(minimum.height(), 1));
    // The size is settled first because the position limits depend on it: in an area from 0 to
    // 1920 wide, a window 800 wide stored at 3000 lands at 1920 - 800 = 1120.
    const int w = clampTo(width, std::min(minimum.width(), area.width()), area.width());
    const int h = clampTo(height, std::min(minimum.height(), area.height()), area.height());
    const int x = clampTo(left, area.left(), qint64(area.left()) + area.width() - w);
    const int y = clampTo(top, area.top(), qint64(area.top()) + area.height() - h);
    return QRect(x, y, w, h);
}

QRect availableArea(const QRect &stored)
{
    QScreen *screen = nullptr;
    if (stored.isValid())
        screen = QGuiApplication::screenAt(stored.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void restore(QWidget *window, qint64 left, qint64 top, qint64 width, qint64 height)
{
    if (!window)
        return;
    // This rectangle only serves to choose the screen. Limits of 2^24 keep its edges and centre
    // within int.
    const QRect stored(clampTo(left, -(1 << 24), 1 << 24), clampTo(top, -(1 << 24), 1 << 24),
                       clampTo(width, 1, 1 << 24), clampTo(height, 1, 1 << 24));
    const QRect area = availableArea(stored);
    // The frame of the window system counts: the whole window, title bar included, stays inside.
    const QMargins frame = window->isWindow() && window->isVisible()
                               ? QMargins(window->geometry().left() - window->frameGeometry().left(),
                                          window->geometry().top() - window->frameGeometry().top(),
                                          window->frameGeometry().right() - window->geometry().right(),
                                          window->frameGeometry().bottom() - window->geometry().bottom())
                               : QMargins();
    // With a frame of 8 at the sides and bottom and 31 on top, 800 x 600 is fitted as 816 x 639.
    // The next line subtracts the same amounts, since resize() sets the size without the frame.
    const QRect r = fit(left, top, width + frame.left() + frame.right(), height + frame.top() + frame.bottom(), area);
    window->resize(r.width() - frame.left() - frame.right(), r.height() - frame.top() - frame.bottom());
    window->move(r.topLeft());   // move() places the frame
}

void restorePosition(QWidget *window, qint64 left, qint64 top)
{
    if (!window)
        return;
    const QSize size = window->size();
    restore(window, left, top, size.width(), size.height());
}

} // namespace ScreenFit
