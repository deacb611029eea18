/*
 * Works out where the meter's children, dial, dots and texts go, and paints the dial.
 * layoutChildren() sizes fonts and places the buttons, panels and fields. layout() then shrinks
 * the dial until its position labels clear those children, and keeps the result until
 * invalidateLayout() drops it. paint() and the rectangle queries take the dial from that one kept
 * layout, so what a caller measures agrees with what is drawn. Children must be placed before the
 * dial, because their rectangles are the obstacles; layout() sees to this when the meter's size
 * differs from the one last laid out.
 */
#include "balancing/ui/VectormeterDrawing.h"

#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/Vectormeter.h"
#include "common/core/NumberFormat.h"
#include "common/ui/NumIO.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int kResultHeight = 160;
constexpr int kButton = VectormeterDrawing::kButton;
constexpr int kDot = 16;

// The size of the system's font in pixels: the least any text of the meter is given.
int systemPixels()
{
    return std::max(8, QFontInfo(QGuiApplication::font()).pixelSize());
}

// The family comes from the widget's present font. A requested size below the system's is raised,
// so callers may pass a small fraction of the meter's width.
void setPixelFont(QWidget *w, int px, bool bold = false)
{
    QFont f = w->font();
    f.setPixelSize(std::max(systemPixels(), px));
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

// Only the reference is stored and nothing is read through it, so the meter's children need not
// exist yet. m_laidOut starts as an invalid size, which makes the first layout() place them.
VectormeterDrawing::VectormeterDrawing(TVectormeter &meter) : m(meter)
{
    m_graphFont.setPointSize(8);
}

// The value is clamped before the comparison, so 300 while 255 is already set changes nothing.
// Unlike the colours and line widths, the offset enters the dial's size, so the layout has to go
// as well as the picture.
void VectormeterDrawing::setBorderOffset(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_borderOffset)
        return;
    m_borderOffset = v;
    invalidateLayout();
    m.update();
}

void VectormeterDrawing::setTargetLineWidth(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_targetLineWidth)
        return;
    m_targetLineWidth = v;
    m.update();
}

void VectormeterDrawing::setTargetLineColor(const QColor &c)
{
    if (c == m_targetLineColor)
        return;
    m_targetLineColor = c;
    m.update();
}

void VectormeterDrawing::setLineWidth(int v)
{
    if (v == m_lineWidth)
        return;
    m_lineWidth = v;
    m.update();
}

void VectormeterDrawing::setLineColor(const QColor &c)
{
    if (c == m_lineColor)
        return;
    m_lineColor = c;
    m.update();
}

void VectormeterDrawing::setMarkColor(const QColor &c)
{
    if (c == m_markColor)
        return;
    m_markColor = c;
    m.update();
}

void VectormeterDrawing::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    m.update();
}

// Label rectangles are measured with this font, so a repaint alone would draw the new font into
// the old places.
void VectormeterDrawing::setGraphFont(const QFont &f)
{
    m_graphFont = f;
    invalidateLayout();
    m.update();
}

QString VectormeterDrawing::valueLabel(int i) const
{
    return i == 0 ? m.m_label1 : m.m_label2;
}

// Only marks the layout as stale; the next layout() works it out. It asks for no repaint, so a
// caller that changes something visible must also call update().
void VectormeterDrawing::invalidateLayout()
{
    m_layout.valid = false;
}

// grab() renders the meter together with its child widgets and replaces whatever the pixmap held.
void VectormeterDrawing::CopyToBitmap(QPixmap &bitmap)
{
    bitmap = m.grab();
}

QString VectormeterDrawing::positionText(std::size_t i) const
{
    // Outside angle mode the label is the position's index, counted from 0.
    return m.m_unitType == TVectormeter::utAngle ? QString::number(MeterGeometry::anguloExibido(m.m_positions[i])) : QString::number(i);
}

std::vector<QRect> VectormeterDrawing::positionLabelRects(const MeterGeometry::Dial &d) const
{
    const QFontMetrics fm(m_graphFont);
    std::vector<QRect> out;
    out.reserve(m.m_positions.size());
    for (std::size_t i = 0; i < m.m_positions.size(); ++i) {
        const int angle = m.m_positions[i];
        const QString text = positionText(i);
        const QPoint at = MeterGeometry::centroPosicao(MeterGeometry::fimRadial(d, angle), angle, int(text.size()));
        const int tw = fm.horizontalAdvance(text);
        // One spare pixel on each side of the text, centred on the point: a text 21 wide at x =
        // 100 gets left 89 and width 23, so it covers 89 to 111.
        out.push_back(QRect(at.x() - tw / 2 - 1, at.y() - fm.height() / 2, tw + 2, fm.height()));
    }
    return out;
}

std::vector<QRect> VectormeterDrawing::positionLabelRects() const
{
    return layout().labels;
}

MeterGeometry::Dial VectormeterDrawing::dial() const
{
    return layout().dial;
}

// The dial as large as its place allows: no larger than the classic size, and small enough that
// every position label stays above the result panels and clear of the buttons and panels
// around the dial.
const VectormeterDrawing::Layout &VectormeterDrawing::layout() const
{
    // Shrinking stops here even if labels still collide, so a very small meter gets a dial with
    // overlapping labels rather than an endless loop.
    constexpr int kSmallest = 40;
    // A meter resized while hidden gets its resize event only when shown: lay it out now.
    if (m_laidOut != m.size())
        const_cast<VectormeterDrawing *>(this)->layoutChildren();
    // Tested after the size check, because layoutChildren() invalidates the layout.
    if (m_layout.valid)
        return m_layout;
    MeterGeometry::Dial d = MeterGeometry::dial(m.size(), kResultHeight, m_borderOffset);
    // Ends where the result panels begin: at a height of 300 it covers rows 0 to 137 and
    // layoutChildren() puts those panels at 138.
    const QRect space(0, 0, m.width(), m.height() - kResultHeight - 2);
    std::vector<QRect> taken;
    // isVisibleTo() asks whether a child would show if the meter did, so a layout worked out while
    // the meter is hidden still avoids the right children. Hidden children leave their place free
    // for labels.
    for (const QWidget *c : m.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&m))
            taken.push_back(c->geometry());
    std::vector<QRect> labels;
    // Fills labels as a side effect, completely and before any test, so they are usable even when
    // it returns false.
    const auto clear = [&](const MeterGeometry::Dial &dial) {
        labels = positionLabelRects(dial);
        for (const QRect &r : labels) {
            if (!space.contains(r))
                return false;
            for (const QRect &t : taken)
                if (t.intersects(r))
                    return false;
        }
        return true;
    };
    // clear() must stay the first operand: it then runs for the final width too, and labels match
    // d however the loop ends. With the operands swapped, a stop at the smallest size would keep
    // the labels of the width before.
    while (!clear(d) && d.circleWidth > kSmallest)
        d.circleWidth -= 2;
    m_layout.dial = d;
    m_layout.labels = std::move(labels);
    m_layout.texts.clear();
    for (std::size_t i = 0; i < m.m_positions.size(); ++i)
        m_layout.texts.append(positionText(i));
    m_layout.valid = true;
    return m_layout;
}

int VectormeterDrawing::circleWidth() const
{
    return dial().circleWidth;
}

QFont VectormeterDrawing::valueFont() const
{
    QFont f = m.font();
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// The radius is a percentage of the scale: 250 at a scale of 1000 gives 25. Both dots of a split
// share the amplitude's radius and differ only in angle. A ghost scale of 0 or less puts the ghost
// at the centre, while the vector's division relies on m_scale staying above 0.
QRect VectormeterDrawing::dotRect(int i) const
{
    const MeterGeometry::Dial d = dial();
    const bool ghost = i == 2;
    const double angle = ghost ? m.m_ghostPhase : i == 1 ? m.m_angle2 : m.m_angle1;
    const double radius = ghost ? (m.m_ghostScale > 0.0f ? m.m_ghostAmplitude * 100.0 / m.m_ghostScale : 0.0)
                                : m.m_amplitude * 100.0 / m.m_scale;
    const QPoint c = MeterGeometry::pontoIndicador(d, angle, radius);
    return QRect(c.x() - kDot / 2, c.y() - kDot / 2, kDot, kDot);
}

QRect VectormeterDrawing::valueLabelRect(int i) const
{
    const QString text = i == 2 ? NumberFormat::format(m.m_ghostAmplitude, 1) : valueLabel(i);
    const QFontMetrics fm(valueFont());
    // The ghost's label on its outer side, so that it stays apart from the vector's label when
    // the two dots meet.
    const double angle = i == 2 ? m.m_ghostPhase + 180.0 : i == 1 ? m.m_angle2 : m.m_angle1;
    const QRect dot = dotRect(i);
    // For an even-sided rectangle QRect::center() rounds down, to one pixel before the point the
    // dot was built around; the added (1, 1) restores it.
    return MeterGeometry::rotuloAoLado(dot.center() + QPoint(1, 1), angle, dot.size(),
                                       QSize(fm.horizontalAdvance(text) + 2, fm.height()));
}

QPoint VectormeterDrawing::dialCentre() const
{
    return dial().centre;
}

void VectormeterDrawing::layoutChildren()
{
    const int w = m.width(), h = m.height();
    // Recorded first, so that a layout() call arriving while children are being moved does not
    // start this method again.
    m_laidOut = m.size();
    invalidateLayout();
    // Fonts first: the panels are made tall enough for their lines. No text of the meter is
    // smaller than the system's font, whatever the meter's size.
    setPixelFont(m.m_panelResidual, w / 4 / std::max(1, 18 - m.m_fontSize), true);
    // Text grows with the meter's width: at 600 these get 20 pixels and the captions below 10,
    // unless the system's size is larger.
    for (QWidget *c : {static_cast<QWidget *>(m.m_panelResultado), static_cast<QWidget *>(m.m_panelDivisor),
                       static_cast<QWidget *>(m.m_panelInfo1), static_cast<QWidget *>(m.m_editAmplitude),
                       static_cast<QWidget *>(m.m_editFase)})
        setPixelFont(c, w / 30);
    for (QWidget *c : {static_cast<QWidget *>(m.m_panelPlano), static_cast<QWidget *>(m.m_panelInfo2),
                       static_cast<QWidget *>(m.m_labelScale), static_cast<QWidget *>(m.m_captionAmplitude),
                       static_cast<QWidget *>(m.m_captionFase)})
        setPixelFont(c, w / 60);
    const auto lines = [](const QWidget *c, int n) { return n * QFontMetrics(c->font()).height() + 8; };

    m.m_buttonInvert->move(4, 4);
    m.m_buttonArc->move(4 + kButton + 3, 4);
    m.m_buttonDivider->move(4, 4 + kButton + 3);
    // Reads the arc button's new x, so it must follow that button's move.
    m.m_buttonRight->move(m.m_buttonArc->x() + kButton + 3, 4);

    const int residualHeight = std::max(w / 12, lines(m.m_panelResidual, 2));
    m.m_panelResidual->setGeometry(w - (w / 3 - 8) - 4, 4, w / 3 - 8, residualHeight);
    const int resultTop = h - kResultHeight - 2;
    m.m_panelResultado->setGeometry(2, resultTop, w / 2 - 4, kResultHeight);
    m.m_panelDivisor->setGeometry(w - (w / 2 - 4) - 2, resultTop, w / 2 - 4, kResultHeight);
    // The right-hand column is stacked from the top, each panel starting below the bottom of the
    // one before, so these calls must keep their order.
    const int planeTop = m.m_panelResidual->geometry().bottom() + 4;
    m.m_panelPlano->setGeometry(w - (w / 4 - 4) - 4, planeTop, w / 4 - 4, std::max(w / 12, lines(m.m_labelScale, 1) + 20));
    m.m_panelVelocidade->setGeometry(w - (w / 4 - 8) - 4, m.m_panelPlano->geometry().bottom() + 4, w / 4 - 8,
                                   std::max(w / 8, lines(m.m_panelVelocidade, 2)));

    // PanelInfo2: a caption and a field on each row, the captions as wide as their texts.
    const QFontMetrics captions(m.m_captionAmplitude->font());
    // Captions are measured here only, so a changed caption text needs another layoutChildren().
    const int cw = std::max(captions.horizontalAdvance(m.m_captionAmplitude->text()),
                            captions.horizontalAdvance(m.m_captionFase->text()))
        + 8;
    const int rowH = std::max(captions.height(), QFontMetrics(m.m_editAmplitude->font()).height()) + 6;
    // The lower bound leaves the fields at least 64 pixels: with cw = 60 the panel is at least 130
    // wide, and 130 - 60 - 6 = 64.
    const int infoWidth = std::max(w / 4 - 4, cw + 70);
    const int infoHeight = std::max(w / 10, 2 * rowH + 4);
    m.m_panelInfo1->setGeometry(2, resultTop - infoHeight - 4, infoWidth, infoHeight);
    m.m_panelInfo2->setGeometry(w - infoWidth - 2, resultTop - infoHeight - 4, infoWidth, infoHeight);
    const int top = (infoHeight - 2 * rowH) / 2;
    m.m_captionAmplitude->setGeometry(4, top, cw - 4, rowH);
    m.m_editAmplitude->setGeometry(cw + 2, top, infoWidth - cw - 6, rowH);
    m.m_captionFase->setGeometry(4, top + rowH, cw - 4, rowH);
    m.m_editFase->setGeometry(cw + 2, top + rowH, infoWidth - cw - 6, rowH);

    // Inside the plane panel: the scale's caption above its track bar.
    const QSize pp = m.m_panelPlano->size();
    const int labelH = QFontMetrics(m.m_labelScale->font()).height() + 2;
    m.m_labelScale->setGeometry(2, 1, pp.width() - 4, labelH);
    // The plane panel was made at least one label line plus 28 high, which leaves the track bar 24
    // pixels or more.
    m.m_trackScale->setGeometry(2, labelH + 1, pp.width() - 4, std::max(10, pp.height() - labelH - 2));
    // Invalidated again because a layout worked out during the moves would have used half-placed
    // children.
    invalidateLayout();
    m.update();
}

// Paints from back to front: background, target disc, rings and position labels, ghost, then the
// vector, which therefore covers the ghost where they meet.
void VectormeterDrawing::paint()
{
    QPainter p(&m);
    p.fillRect(m.rect(), m_color);
    p.setRenderHint(QPainter::Antialiasing);
    const Layout &lay = layout();
    const MeterGeometry::Dial d = lay.dial;
    const QPoint c = d.centre;

    // Target disc: translucent, so rings and dots stay visible through it.
    const int disc = MeterGeometry::diametroAlvo(m.m_target, m.m_scale, d.circleWidth);
    if (disc > 0) {
        QColor fill = m_targetLineColor;
        fill.setAlpha(60);
        p.setBrush(fill);
        // Width 0 needs an explicit NoPen, since Qt draws a pen of width 0 as a one-pixel line.
        p.setPen(m_targetLineWidth > 0 ? QPen(m_targetLineColor, m_targetLineWidth) : QPen(Qt::NoPen));
        p.drawEllipse(QRect(c.x() - disc / 2, c.y() - disc / 2, disc, disc));
    }

    // Rings, radial lines and position labels.
    p.setPen(QPen(m_lineColor, m_lineWidth));
    p.setBrush(Qt::NoBrush);
    p.setFont(m_graphFont);
    for (const QRect &r : MeterGeometry::aneis(d, m.m_circleDivisions))
        p.drawEllipse(r);
    for (std::size_t i = 0; i < m.m_positions.size(); ++i) {
        p.drawLine(c, MeterGeometry::fimRadial(d, m.m_positions[i]));
        // Labels and texts are indexed by position, so whoever changes m_positions must invalidate
        // the layout before the next paint, or these lists may be shorter than the loop.
        p.drawText(lay.labels[i], Qt::AlignCenter, lay.texts[qsizetype(i)]);
    }

    const QFont vf = valueFont();
    const auto valueText = [&](int i, const QString &text) {
        if (text.isEmpty())
            return;
        p.setFont(vf);
        p.setPen(m.palette().color(QPalette::WindowText));
        p.drawText(valueLabelRect(i), Qt::AlignCenter, text);
    };

    // Ghost: the previous vector in its own scale.
    if (m.m_ghost && m.m_ghostScale > 0.0f) {
        p.setPen(QPen(m_markColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(dotRect(2));
        valueText(2, NumberFormat::format(m.m_ghostAmplitude, 1));
    }

    // The vector: one dot, or the two of its split.
    for (int i = 0; i < (m.m_split ? 2 : 1); ++i) {
        // Pen and brush are set for each dot because valueText() leaves the text's pen behind.
        p.setPen(QPen(m_markColor.darker(160), 1));
        p.setBrush(m_markColor);
        p.drawEllipse(dotRect(i));
        valueText(i, valueLabel(i));
    }
}
