/*
 * Draws a centred text on a panel in one of three looks and reports double clicks. The setters
 * store a value and schedule a repaint; paintEvent() then builds everything from the stored
 * values, back to front: fill, outline, raised edge, text.
 */
#include "balancing/ui/MeterPanel.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

MeterPanel::MeterPanel(QWidget *parent) : QFrame(parent)
{
}

void MeterPanel::setText(const QString &text)
{
    // Setting the same text again costs no repaint.
    if (text == m_text)
        return;
    m_text = text;
    update();
}

void MeterPanel::setStyleIndex(int index)
{
    // The range test relies on Classico and Gradiente staying the first and last values of Style.
    if (index < Classico || index > Gradiente || index == m_style)
        return;
    m_style = index;
    update();
}

void MeterPanel::setColor(const QColor &c)
{
    m_color = c;
    update();
}

void MeterPanel::setGradientStop(const QColor &c)
{
    m_stop = c;
    update();
}

void MeterPanel::setTextColor(const QColor &c)
{
    m_textColor = c;
    update();
}

void MeterPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel outline on whole pixels, so antialiasing does not
    // blur it.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QBrush fill(m_color);
    if (m_style == XP) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, m_color.lighter(125));
        g.setColorAt(0.5, m_color);
        g.setColorAt(1.0, m_color.darker(112));
        fill = QBrush(g);
    } else if (m_style == Gradiente) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0.0, m_color);
        g.setColorAt(1.0, m_stop);
        fill = QBrush(g);
    }
    p.setBrush(fill);
    p.setPen(QPen(m_style == Classico ? m_color.darker(150) : m_color.darker(130), 1));
    const qreal radius = m_style == Classico ? 0.0 : 4.0;
    p.drawRoundedRect(r, radius, radius);
    // Drawn after the outline, whose dark top and left sides it covers to give the raised look.
    if (m_style == Classico) {
        p.setPen(m_color.lighter(140));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
    }
    if (!m_text.isEmpty()) {
        p.setPen(m_textColor);
        p.setFont(font());
        p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, m_text);
    }
}

void MeterPanel::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit doubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}
