#include "balancing/ui/CascadePaintBox.h"

#include <QPainter>
#include <QPainterPath>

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

void CascadePaintBox::render(QPainter &p, const QRectF &area) const
{
    p.fillRect(area, QColor(0xC0, 0xC0, 0xC0));
    if (!m_view || m_data.rows.empty())
        return;
    const Cascade::Projection proj(area, *m_view, double(m_data.rows.size()), m_data.maxFrequency(),
                                   1.1 * double(m_data.ampMax));
    if (!proj.valid())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const auto frame = proj.frame();
    for (std::size_t i = 0; i < frame.size(); ++i) {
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
        for (std::size_t i = 1; i + 1 < pts.size(); ++i) {
            const QPointF d = pts[i] - kept.back();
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
