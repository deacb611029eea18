/*
 * Paints a 16 by 16 icon for a known image index, and lets a proxy model hand these icons to views
 * in place of the index the source model stores.
 */
#include "routes/ui/RouteImages.h"

#include "routes/core/RouteTree.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace RouteImages {

QIcon icon(int index)
{
    // Each icon is painted once and kept for the life of the program; unknown indexes return
    // before anything is stored.
    static QHash<int, QIcon> cache;
    if (const auto it = cache.constFind(index); it != cache.constEnd())
        return *it;
    QColor colour;
    switch (index) {
    case 19: colour = QColor(0x80, 0x80, 0x80); break;
    case 20: colour = QColor(0x20, 0xa0, 0x20); break;
    case 21: colour = QColor(0xe0, 0xc0, 0x00); break;
    case 22: colour = QColor(0xd0, 0x20, 0x20); break;
    case 28: colour = QColor(0x20, 0x60, 0xd0); break;
    default: return QIcon();
    }
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is copied into the icon.
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(colour.darker(150));
        p.setBrush(colour);
        if (index == 28)
            p.drawRect(QRectF(2.5, 2.5, 11, 11));
        else
            p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    }
    QIcon i(pixmap);
    cache.insert(index, i);
    return i;
}

} // namespace RouteImages

QVariant RouteTreeIconModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DecorationRole)
        return RouteImages::icon(QIdentityProxyModel::data(index, RouteTreeModel::ImageRole).toInt());
    return QIdentityProxyModel::data(index, role);
}
