// The main window's logo picture: the maker's mark of the about box, cut to what is painted and
// made small enough for a chart's corner. Drawn once and kept.

#include "platform/ui/window/MakerMark.h"
#include "shell/ui/MainMedia.h"
#include "shell/ui/TFormMain.h"

#include <QImage>
#include <QPainter>

namespace {

QImage drawLogo()
{
    constexpr int kRight = 390;   // the about box's width: the name has the same room there
    QImage full(kRight, 96, QImage::Format_ARGB32_Premultiplied);
    full.fill(Qt::transparent);
    {
        QPainter p(&full);
        MakerMark::paint(p, kRight);
    }
    // Cut to the painted pixels.
    int left = full.width(), top = full.height(), right = -1, bottom = -1;
    for (int y = 0; y < full.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(full.constScanLine(y));
        for (int x = 0; x < full.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left)
        return {};
    return full.copy(left, top, right - left + 1, bottom - top + 1)
        .scaledToHeight(28, Qt::SmoothTransformation);
}

}

QImage MainMedia::logo() const
{
    static const QImage image = drawLogo();
    return image;
}
