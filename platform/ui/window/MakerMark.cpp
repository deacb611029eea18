/*
 * Paints a mark of four polygons with a name to their right. paint() gets its font from
 * nameFont(), which measures the name against the space up to the given right edge, so both must
 * be given the same edge to agree on the size.
 */
#include "platform/ui/window/MakerMark.h"

#include <QFontMetrics>
#include <QList>
#include <QPainter>
#include <QPolygon>

namespace MakerMark {

const QString kName = QStringLiteral("VALDRENA");

QFont nameFont(int right)
{
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman")});
    f.setStyleHint(QFont::Serif, QFont::PreferQuality);
    f.setBold(true);
    const int room = right - kNameLeft - 4;
    // Tries pixel sizes from 58 down to 9 and stops at the first that fits both height and width.
    // If none fits, the font stays at 9 and the name may pass the edge.
    for (int size = kLineHeight; size > 8; --size) {
        f.setPixelSize(size);
        const QFontMetrics fm(f);
        if (fm.height() <= kLineHeight && fm.horizontalAdvance(kName) <= room)
            break;
    }
    return f;
}

void paint(QPainter &painter, int right, const QColor &textBackground)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const QList<QPolygon> shapes = {
        QPolygon({QPoint(30, 30), QPoint(40, 30), QPoint(46, 42), QPoint(42, 50), QPoint(36, 44), QPoint(33, 40), QPoint(30, 34)}),
        QPolygon({QPoint(48, 30), QPoint(58, 30), QPoint(62, 34), QPoint(56, 46), QPoint(52, 54), QPoint(49, 58), QPoint(47, 50), QPoint(50, 42)}),
        QPolygon({QPoint(60, 38), QPoint(69, 30), QPoint(69, 40), QPoint(62, 56), QPoint(56, 62), QPoint(58, 50)}),
        QPolygon({QPoint(42, 56), QPoint(48, 62), QPoint(50, 66), QPoint(44, 66), QPoint(40, 60)})};
    for (const QPolygon &p : shapes)
        painter.drawPolygon(p);

    const QFont f = nameFont(right);
    const QFontMetrics fm(f);
    painter.setFont(f);
    // Filled before the text is drawn, or it would cover the name.
    if (textBackground.isValid())
        painter.fillRect(QRect(QPoint(kNameLeft, kNameTop), QSize(fm.horizontalAdvance(kName), fm.height())), textBackground);
    painter.setPen(Qt::black);
    // drawText() takes the baseline, so the ascent is added to bring the top of the line to
    // kNameTop.
    painter.drawText(QPoint(kNameLeft, kNameTop + fm.ascent()), kName);
    painter.restore();
}

} // namespace MakerMark
