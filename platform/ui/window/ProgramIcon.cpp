/*
 * Renders an SVG from the program's resources into pixmaps of fixed sizes and installs them as the
 * application's window icon, which needs a running QGuiApplication.
 */
#include "platform/ui/window/ProgramIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// At global scope: the macro declares the resource's initialiser.
static void initIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace ProgramIcon {

QIcon icon()
{
    initIconResource();
    QSvgRenderer svg(QStringLiteral(":/icons/zuno.svg"));
    QIcon result;
    // An unreadable picture gives a null icon.
    if (!svg.isValid())
        return result;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter, QRectF(0, 0, side, side));
        // Painting must end before the pixmap is handed on.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

void apply()
{
    QGuiApplication::setWindowIcon(icon());
}

} // namespace ProgramIcon
