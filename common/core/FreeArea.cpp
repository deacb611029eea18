#include "common/core/FreeArea.h"

#include <algorithm>

namespace FreeArea {

QRect largestPart(const QRect &area, const QRect &covered)
{
    const QRect over = covered & area;
    if (over.isEmpty())
        return area;
    const QRect parts[] = {
        QRect(area.left(), area.top(), over.left() - area.left(), area.height()),
        QRect(over.right() + 1, area.top(), area.right() - over.right(), area.height()),
        QRect(area.left(), area.top(), area.width(), over.top() - area.top()),
        QRect(area.left(), over.bottom() + 1, area.width(), area.bottom() - over.bottom()),
    };
    QRect best;
    qint64 bestSurface = 0;
    for (const QRect &p : parts) {
        const qint64 surface = p.isEmpty() ? 0 : qint64(p.width()) * p.height();
        if (surface > bestSurface) {
            best = p;
            bestSurface = surface;
        }
    }
    return best;
}

QRect keepInside(const QRect &window, const QRect &free, const QSize &least)
{
    if (free.isEmpty())
        return QRect(window.topLeft(), window.size().expandedTo(least));
    const int w = std::max(std::min(window.width(), free.width()), least.width());
    const int h = std::max(std::min(window.height(), free.height()), least.height());
    // A window wider or taller than free starts at its left or top edge.
    const int x = std::clamp(window.x(), free.left(), std::max(free.left(), free.left() + free.width() - w));
    const int y = std::clamp(window.y(), free.top(), std::max(free.top(), free.top() + free.height() - h));
    return QRect(x, y, w, h);
}

QRect newWindow(const QRect &free, int index, int step)
{
    const int k = std::max(0, index) % (kCascadeSteps + 1);
    const QPoint at = free.topLeft() + QPoint(k * step, k * step);
    return QRect(at, QSize(std::max(1, free.right() - at.x() + 1), std::max(1, free.bottom() - at.y() + 1)));
}

QList<QRect> tile(const QRect &free, int n, bool vertical, const QSize &least, int step)
{
    QList<QRect> out;
    if (n <= 0)
        return out;
    const int share = (vertical ? free.width() : free.height()) / n;
    if (share >= (vertical ? least.width() : least.height())) {
        for (int k = 0; k < n; ++k) {
            const int size = k == n - 1 ? (vertical ? free.width() : free.height()) - k * share : share;
            out << (vertical ? QRect(free.left() + k * share, free.top(), size, free.height())
                             : QRect(free.left(), free.top() + k * share, free.width(), size));
        }
        return out;
    }
    // Cascaded downwards: every window as wide as the free part and as tall as the others'
    // title bars above it leave it (the width is what a channel window's charts lack first).
    // As many steps as keep the least height (at least one, so that no title bar lies under
    // another, at most kCascadeSteps), then from the top again.
    step = std::max(1, step);
    const int steps = std::min({n - 1, kCascadeSteps, std::max(1, (free.height() - least.height()) / step)});
    const QSize size(free.width(), std::max(1, free.height() - steps * step));
    for (int k = 0; k < n; ++k)
        out << QRect(free.topLeft() + QPoint(0, (k % (steps + 1)) * step), size);
    return out;
}

} // namespace FreeArea
