// The chart's numbered labels: texts placed by the program and the user, each with its mode,
// font, angle, colours and whether it shows only when it fits whole.
#include "platform/ui/chart/RChartLabels.h"
#include "platform/ui/chart/OnLayer.h"

#include <algorithm>
#include <cmath>

// ---- numbered labels ---------------------------------------------------------------------

QCPItemText *RChartLabels::label(int n)
{
    // Numbers outside 1..kLabelCount give null, and the callers here test for it, so a wrong
    // number is ignored instead of making an entry.
    if (n < 1 || n > RChart::kLabelCount)
        return nullptr;
    auto it = m_labels.find(n);
    if (it != m_labels.end())
        return it->second;
    const OnLayer on(m_chart, m_chart->m_overlay);
    // QCustomPlot owns an item built with it as parent. The map therefore keeps a plain pointer
    // and nothing in this class deletes a label.
    auto *t = new QCPItemText(m_chart);
    t->setLayer(m_chart->m_overlay);
    t->setSelectable(false);
    t->position->setType(QCPItemPosition::ptAbsolute);
    t->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
    t->setTextAlignment(Qt::AlignLeft);
    t->setPadding(QMargins(3, 2, 3, 2));
    t->setVisible(false);
    // Mode and background are stored together with the item, so once label(n) has succeeded both
    // have an entry. The kept-whole flag is not stored here; reading it later with [] creates it
    // as false.
    m_labels[n] = t;
    m_labelModes[n] = LabelMode::Off;
    m_labelBack[n] = Qt::white;
    return t;
}

void RChartLabels::setLabel(int n, const QString &text)
{
    if (QCPItemText *t = label(n))
        t->setText(text);
}

// Reading goes through label(n) too, so asking for the text of an unused number makes that label,
// empty and hidden.
QString RChartLabels::labelText(int n)
{
    QCPItemText *t = label(n);
    return t ? t->text() : QString();
}

void RChartLabels::setLabelPos(int n, double x, double y, bool attached)
{
    QCPItemText *t = label(n);
    if (!t)
        return;
    // The type goes first because setCoords reads its numbers in the type then in force, and
    // QCustomPlot converts the stored coordinates when the type changes.
    t->position->setType(attached ? QCPItemPosition::ptPlotCoords : QCPItemPosition::ptAbsolute);
    t->position->setCoords(x, y);
}

void RChartLabels::setLabelMode(int n, LabelMode mode)
{
    QCPItemText *t = label(n);
    if (!t)
        return;
    m_labelModes[n] = mode;
    // This shows the label at once, even one kept whole; the next fitLabels decides again whether
    // it has room.
    t->setVisible(mode != LabelMode::Off);
    if (mode == LabelMode::Box) {
        t->setPen(QPen(t->color()));
        t->setBrush(m_labelBack[n]);
    } else {
        t->setPen(Qt::NoPen);
        t->setBrush(Qt::NoBrush);
    }
}

RChart::LabelMode RChartLabels::labelMode(int n)
{
    if (!label(n))
        return LabelMode::Off;
    return m_labelModes[n];
}

void RChartLabels::setLabelFont(int n, int pointSize)
{
    if (QCPItemText *t = label(n)) {
        QFont f = m_chart->font();
        // Qt refuses point sizes of zero or less, hence the floor of 1. The other font properties
        // are taken from the chart's font at the time of the call.
        f.setPointSize(std::max(1, pointSize));
        t->setFont(f);
    }
}

void RChartLabels::setLabelAngle(int n, double degrees)
{
    // Angles count counter-clockwise as on the screen's usual charts; QCustomPlot clockwise.
    if (QCPItemText *t = label(n))
        t->setRotation(-degrees);
}

void RChartLabels::setLabelAlignment(int n, Qt::Alignment alignment)
{
    if (QCPItemText *t = label(n)) {
        // Only the horizontal part is used and the vertical is fixed at top: AlignRight with
        // AlignBottom puts the label's top right corner on its position. Without a horizontal flag
        // it is left.
        Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
        t->setTextAlignment(h ? h : Qt::AlignLeft);
        t->setPositionAlignment((h ? h : Qt::AlignLeft) | Qt::AlignTop);
    }
}

void RChartLabels::setLabelColors(int n, const QColor &text, const QColor &background)
{
    QCPItemText *t = label(n);
    if (!t)
        return;
    t->setColor(text);
    m_labelBack[n] = background;
    // Setting the same mode again rebuilds the box's pen and brush from the new colours; outside
    // Box mode the background is only remembered.
    setLabelMode(n, m_labelModes[n]);
}

void RChartLabels::setLabelKeptWhole(int n, bool on)
{
    if (label(n))
        m_labelWhole[n] = on;
}

bool RChartLabels::labelFits(int n)
{
    QCPItemText *t = label(n);
    return t && t->visible();
}

// Decides the visibility of the labels kept whole in ascending number order, as the map sorts
// them, so the lower number wins the room: if 3 and 7 overlap, 3 shows and 7 is hidden.
void RChartLabels::fitLabels()
{
    const QRect plot = m_chart->axisRect()->rect();
    std::vector<QRect> taken;
    for (auto &[n, t] : m_labels) {
        // Labels not kept whole are neither changed nor counted as taken room.
        if (!m_labelWhole[n] || m_labelModes[n] == LabelMode::Off)
            continue;
        const QFontMetrics fm(t->font());
        const QMargins pad = t->padding();
        const QSize size = fm.boundingRect(QRect(0, 0, 100000, 100000), int(t->textAlignment()), t->text()).size()
                           + QSize(pad.left() + pad.right(), pad.top() + pad.bottom());
        const QPointF at = t->position->pixelPosition();
        const Qt::Alignment a = t->positionAlignment();
        // From the anchor to the box's top left corner: with the anchor at x 200 and a box 60
        // wide, left gives 200, centre 170 and right 140.
        double x = at.x();
        double y = at.y();
        if (a & Qt::AlignHCenter)
            x -= size.width() / 2.0;
        else if (a & Qt::AlignRight)
            x -= size.width();
        if (a & Qt::AlignVCenter)
            y -= size.height() / 2.0;
        else if (a & Qt::AlignBottom)
            y -= size.height();
        const QRect r(QPoint(int(std::floor(x)), int(std::floor(y))), size);
        if (t->rotation() != 0) {   // a turned label is the user's: shown as it is
            t->setVisible(true);
            continue;
        }
        const bool fits = plot.contains(r)
                          && std::none_of(taken.begin(), taken.end(), [&](const QRect &o) { return o.intersects(r); });
        t->setVisible(fits);
        if (fits)
            taken.push_back(r);
    }
}

void RChartLabels::hideLabels(int from, int to)
{
    // Only labels already made are touched, so hiding a wide range creates none.
    for (int n = std::max(1, from); n <= std::min(RChart::kLabelCount, to); ++n)
        if (m_labels.count(n))
            setLabelMode(n, LabelMode::Off);
}

int RChartLabels::labelAt(const QPointF &pos)
{
    // A point inside a label's box answers just under the selection tolerance.
    for (auto &[n, t] : m_labels) {
        if (!t->visible())
            continue;
        // The false asks for the distance although the labels are not selectable; with true
        // QCustomPlot would answer -1 for them.
        const double d = t->selectTest(pos, false);
        if (d >= 0 && d < m_chart->selectionTolerance())
            return n;
    }
    // Label numbers start at 1, so 0 can mean that no label was hit.
    return 0;
}
