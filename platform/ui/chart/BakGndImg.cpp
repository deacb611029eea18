/*
 * Stores the two pictures with their settings and paints them into a plot area on request. Each
 * setter stores its value and emits changed(), even for an equal value, so that a listener can
 * redraw; paint() changes no member and restores the painter's state at its end.
 */
#include "platform/ui/chart/BakGndImg.h"

#include <QPainter>

#include <algorithm>

TBakGndImg::TBakGndImg(QObject *parent) : QObject(parent) {}

void TBakGndImg::setImagem1(const QImage &image)
{
    FImagem1 = image;
    Changed();
}

void TBakGndImg::setImagem2(const QImage &image)
{
    FImagem2 = image;
    Changed();
}

void TBakGndImg::setIncludePath(bool include)
{
    FIncldPath = include;
    Changed();
}

void TBakGndImg::setFillMode(TBkgFill mode)
{
    FFillMode = mode;
    Changed();
}

void TBakGndImg::paint(QPainter *painter, const QRect &plotArea, const QColor &chartColor,
                       const QColor &scaleColor) const
{
    const int w = std::max(0, plotArea.width());
    const int h = std::max(0, plotArea.height());
    painter->save();
    // Intersecting keeps a clip the caller has set; pictures larger than the plot area are cut
    // here.
    painter->setClipRect(QRect(plotArea.topLeft(), QSize(w, h)), Qt::IntersectClip);
    painter->setPen(QPen(scaleColor, 1, Qt::SolidLine));
    painter->setBrush(chartColor);
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A one-pixel outline covers one pixel more than the rectangle's size, hence the minus 1.
    painter->drawRect(QRect(plotArea.topLeft(), QSize(std::max(0, w - 1), std::max(0, h - 1))));

    const QPoint o = plotArea.topLeft();
    if (!FImagem1.isNull()) {
        switch (FFillMode) {
        case bfSimple:
            painter->drawImage(o + QPoint(4, 4), FImagem1);
            break;
        case bfStretch:
            painter->drawImage(QRect(o, QSize(w, h)), FImagem1);
            break;
        case bfTile: {
            const int pw = FImagem1.width();
            const int ph = FImagem1.height();
            if (pw > 0 && ph > 0) {
                // Rounds up so that a partial tile fills the rest: 100 wide with tiles of 30 gives
                // 99 / 30 + 1 = 4 columns, 90 gives 3.
                const int cols = (w - 1) / pw + 1;
                const int rows = (h - 1) / ph + 1;
                for (int c = 1; c <= cols; ++c)
                    for (int r = 1; r <= rows; ++r)
                        painter->drawImage(o + QPoint((c - 1) * pw, (r - 1) * ph), FImagem1);
            }
            break;
        }
        }
    }
    if (!FImagem2.isNull()) {
        const int right = o.x() + w;
        painter->drawImage(QPoint(right - FImagem2.width() - 4, o.y() + 4), FImagem2);
    }
    painter->restore();
}
