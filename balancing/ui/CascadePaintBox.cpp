/*
 * Paints the cascade as a projected box with one polyline per row and a title at each axis.
 * setData() and setView() only store their values and schedule a repaint; paintEvent() then passes
 * the widget's rectangle to render(), which asks axisTitles() for the title places. Both build
 * their own projection from the stored data, so the arguments must stay identical in the two, or
 * the titles would part from the frame.
 */
#include "balancing/ui/CascadePaintBox.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

CascadePaintBox::CascadePaintBox(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox"));
    setMinimumSize(200, 150);
}

void CascadePaintBox::setData(Cascade::Data data)
{
    m_data = std::move(data);
    update();
}

void CascadePaintBox::setView(std::optional<Cascade::ViewSettings> view)
{
    m_view = view;
    update();
}

std::vector<CascadePaintBox::AxisTitle> CascadePaintBox::axisTitles(const QRectF &area) const
{
    std::vector<AxisTitle> titles;
    if (!m_view || m_data.rows.empty())
        return titles;
    // The amplitude axis gets a tenth of headroom: a largest amplitude of 20 is drawn on a scale
    // up to 22.
    const Cascade::Projection proj(area, *m_view, double(m_data.rows.size()), m_data.maxFrequency(),
                                   1.1 * double(m_data.ampMax));
    if (!proj.valid())
        return titles;
    const auto frame = proj.frame();
    const QString texts[3] = {tr("X-axis"), tr("Y-axis"), tr("Z-axis")};
    const QFontMetricsF fm(font());
    for (int i = 0; i < 3; ++i) {
        const QPointF from = frame[std::size_t(i)].first, to = frame[std::size_t(i)].second;
        QPointF dir = to - from;
        const double len = std::hypot(dir.x(), dir.y());
        // An axis seen end-on has almost no length and cannot be normalised; its title then goes
        // straight up, as y grows downwards.
        dir = len > 1e-9 ? dir / len : QPointF(0, -1);
        const QSizeF size = fm.size(Qt::TextSingleLine, texts[i]) + QSizeF(4, 2);
        // Centred a little beyond the axis' end, then moved back inside the area.
        const QPointF centre = to + dir * (6 + 0.5 * std::hypot(size.width(), size.height()));
        // A 40 x 30 title has a half diagonal of 25, so its centre lies 31 pixels beyond the axis'
        // end and the box clears it in any direction.
        QRectF r(centre - QPointF(size.width() / 2, size.height() / 2), size);
        // The inner max keeps the bounds in order when the title is wider than the area, as
        // std::clamp is undefined with a low bound above the high one; the title then starts at
        // the left edge.
        r.moveLeft(std::clamp(r.left(), area.left(), std::max(area.left(), area.right() - r.width())));
        r.moveTop(std::clamp(r.top(), area.top(), std::max(area.top(), area.bottom() - r.height())));
        titles.push_back({texts[i], r});
    }
    return titles;
}

void CascadePaintBox::render(QPainter &p, const QRectF &area) const
{
    p.fillRect(area, QColor(0xC0, 0xC0, 0xC0));
    if (!m_view || m_data.rows.empty())
        return;
    const Cascade::Projection proj(area, *m_view, double(m_data.rows.size()), m_data.maxFrequency(),
                                   1.1 * double(m_data.ampMax));
    if (!proj.valid())
        return;
    p.setFont(font());
    p.setPen(Qt::black);
    for (const AxisTitle &t : axisTitles(area))
        p.drawText(t.rect, Qt::AlignCenter, t.text);
    p.setRenderHint(QPainter::Antialiasing);
    const auto frame = proj.frame();
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // The first three edges are the axes axisTitles() labels; the others are white.
        p.setPen(QPen(i < 3 ? QColor(0x00, 0x80, 0x00) : QColor(Qt::white), 1));
        p.drawLine(frame[i].first, frame[i].second);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 2));
    // A row holds thousands of lines on a few hundred pixels: points closer than a pixel to
    // the last one drawn are left out (peaks move far and stay), which keeps the stroker fast.
    std::vector<QPointF> kept;
    for (std::size_t r = 0; r < m_data.rows.size(); ++r) {
        const std::vector<QPointF> pts = proj.rowLine(int(r) + 1, m_data.rows[r]);
        if (pts.size() < 2)
            continue;
        kept.clear();
        kept.push_back(pts.front());
        // Both end points are kept whatever their distance, so the loop leaves out the last one.
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            const QPointF d = pts[i] - kept.back();
            // The distance counts from the last point kept, so small steps add up: with steps of
            // 0.4 pixels, every third point is drawn.
            if (d.x() * d.x() + d.y() * d.y() >= 1.0)
                kept.push_back(pts[i]);
        }
        kept.push_back(pts.back());
        p.drawPolyline(kept.data(), int(kept.size()));
    }
}

void CascadePaintBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    render(p, QRectF(rect()));
}
