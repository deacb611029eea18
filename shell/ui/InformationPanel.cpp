/*
 * Builds a framed panel with a painted picture beside a title and a text, and shows it over the
 * main window. The constructor creates the labels, fills them through retranslate, which also
 * fixes the size, and leaves the panel hidden. Placing it uses its current width, so the size has
 * to be set before it is shown. The pointer leaving the panel hides it, and a language change
 * refills the texts and works out the height again.
 */
#include "shell/ui/InformationPanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QMainWindow>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
constexpr int kPictureSide = 96;
constexpr int kPanelWidth = 360;
constexpr int kRightGap = 100;

void drawHarmonics(QPainter &p, int side)
{
    // Three odd harmonics and their sum, which already looks like a square wave.
    const double m = side * 0.08;
    const double w = side - 2 * m;
    const double mid = side / 2.0;
    const double amp = side * 0.28;
    p.setPen(QPen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(m, mid), QPointF(side - m, mid));
    const auto curve = [&](const std::function<double(double)> &f) {
        QPainterPath path;
        for (int k = 0; k <= 120; ++k) {
            const double x = k / 120.0;
            // x runs from 0 to 1 and is stretched over two full periods. The minus sign turns
            // positive values upwards, because pixel rows grow downwards. At k = 15, x is 0.125
            // and the angle is π/2, the first crest of the fundamental.
            const QPointF pt(m + x * w, mid - amp * f(2 * std::numbers::pi * 2 * x));
            if (k == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.drawPath(path);
    };
    const QColor shades[] = {QColor(90, 160, 90), QColor(200, 140, 40), QColor(170, 80, 170)};
    for (int h = 0; h < 3; ++h) {
        // h = 0, 1, 2 gives n = 1, 3, 5, each drawn with amplitude 1/n as in the series of a
        // square wave.
        const int n = 2 * h + 1;
        p.setPen(QPen(shades[h], 1));
        curve([n](double t) { return std::sin(n * t) / n; });
    }
    // The sum comes last so that it lies over its three components.
    p.setPen(QPen(QColor(20, 60, 170), 2.2));
    curve([](double t) { return std::sin(t) + std::sin(3 * t) / 3 + std::sin(5 * t) / 5; });
}

// Coordinates are laid out on a square of 96 units and scaled by s, so at side 192 one unit covers
// two pixels.
void drawForce(QPainter &p, int side)
{
    // A mass on the floor, pushed: the force and the acceleration it gives.
    const double s = side / 96.0;
    p.setPen(QPen(QColor(90, 90, 90), 2 * s));
    p.drawLine(QPointF(6 * s, 62 * s), QPointF(90 * s, 62 * s));
    for (int k = 0; k < 8; ++k)
        p.drawLine(QPointF((10 + 10 * k) * s, 62 * s), QPointF((4 + 10 * k) * s, 68 * s));
    p.setPen(QPen(Qt::black, 1.5 * s));
    p.setBrush(QColor(120, 140, 200));
    p.drawRect(QRectF(40 * s, 36 * s, 26 * s, 26 * s));
    p.setFont(QFont(QStringLiteral("serif"), int(12 * s), QFont::Bold));
    p.drawText(QRectF(40 * s, 36 * s, 26 * s, 26 * s), Qt::AlignCenter, QStringLiteral("m"));
    const auto arrow = [&](QPointF a, QPointF b, const QColor &c) {
        p.setPen(QPen(c, 3 * s, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(a, b);
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        // The head is built for horizontal arrows: dir is +1 to the right and -1 to the left,
        // putting the tip 4 units beyond b and the base 4 units before it.
        const double dir = b.x() > a.x() ? 1 : -1;
        p.drawPolygon(QPolygonF({b + QPointF(4 * s * dir, 0), b + QPointF(-4 * s * dir, -5 * s),
                                 b + QPointF(-4 * s * dir, 5 * s)}));
    };
    arrow(QPointF(10 * s, 49 * s), QPointF(34 * s, 49 * s), QColor(200, 40, 40));
    arrow(QPointF(58 * s, 26 * s), QPointF(84 * s, 26 * s), QColor(40, 150, 60));
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("serif"), int(13 * s), QFont::Bold));
    p.drawText(QRectF(0, 70 * s, side, 24 * s), Qt::AlignCenter, QStringLiteral("F = m·a"));
}

void drawIntegral(QPainter &p, int side)
{
    // The area under a curve, and the sign that names it.
    const double s = side / 96.0;
    QPainterPath curve;
    QPainterPath area;
    const double x0 = 34 * s, x1 = 90 * s, base = 78 * s;
    area.moveTo(x0, base);
    for (int k = 0; k <= 60; ++k) {
        const double x = x0 + (x1 - x0) * k / 60.0;
        // The height above the base line runs from 14 units at k = 0 to almost 48 near k = 37,
        // where the squared sine is close to 1, and falls to about 25.7 at k = 60.
        const double y = base - (14 + 34 * std::pow(std::sin(std::numbers::pi * k / 75.0), 2)) * s;
        if (k == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
        area.lineTo(x, y);
    }
    // The area takes the same points as the curve but starts and ends on the base line, which
    // makes it a closed shape to fill.
    area.lineTo(x1, base);
    area.closeSubpath();
    // The fill is painted before the curve and the axis so that it does not cover them.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 90, 170));
    p.drawPath(area);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 60, 170), 2 * s));
    p.drawPath(curve);
    p.setPen(QPen(QColor(90, 90, 90), 1.5 * s));
    p.drawLine(QPointF(30 * s, base), QPointF(92 * s, base));
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("serif"), int(44 * s)));
    p.drawText(QRectF(0, 4 * s, 34 * s, 88 * s), Qt::AlignCenter, QString(QChar(0x222B)));
}
} // namespace

const char *InformationPanel::objectNameOf(InfoPanelId which)
{
    switch (which) {
    case InfoPanelId::Prima: return "PanelPrima";
    case InfoPanelId::Secunda: return "PanelSecunda";
    case InfoPanelId::Tercia: return "PanelTercia";
    }
    return "";
}

QPixmap InformationPanel::picture(InfoPanelId which, int side)
{
    QPixmap pix(side, side);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (which) {
    case InfoPanelId::Prima: drawHarmonics(p, side); break;
    case InfoPanelId::Secunda: drawForce(p, side); break;
    case InfoPanelId::Tercia: drawIntegral(p, side); break;
    }
    p.setPen(QPen(QColor(160, 160, 160), 1));
    // drawForce leaves the brush of its last arrow set; without this line the border rectangle
    // would be filled and hide the drawing.
    p.setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past the given width and height, so side - 1 keeps the
    // right and bottom edges inside the picture.
    p.drawRect(0, 0, side - 1, side - 1);
    return pix;
}

InformationPanel::InformationPanel(InfoPanelId which, QMainWindow *window) : QFrame(window), m_which(which)
{
    const QString name = QLatin1String(objectNameOf(which));
    setObjectName(name);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(6, 6, 6, 6);
    auto *image = new QLabel(this);
    // mid(5) drops the five letters of "Panel", so the child names depend on objectNameOf keeping
    // that prefix.
    image->setObjectName(QStringLiteral("Image") + name.mid(5));   // ImagePrima, ...
    image->setPixmap(picture(which, kPictureSide));
    image->setAlignment(Qt::AlignTop);
    row->addWidget(image);
    auto *column = new QVBoxLayout;
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("Titulo") + name.mid(5));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setWordWrap(true);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Texto") + name.mid(5));
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    column->addWidget(m_title);
    column->addWidget(m_text, 1);
    row->addLayout(column, 1);
    // Has to follow the creation of both labels and the filling of the layout, since it writes the
    // texts and then measures the layout.
    retranslate();
    hide();
}

void InformationPanel::retranslate()
{
    switch (m_which) {
    case InfoPanelId::Prima:
        m_title->setText(QStringLiteral("Joseph Fourier (1768-1830)"));
        m_text->setText(tr("Mostrou que todo sinal periódico é uma soma de senoides cujas frequências são "
                           "múltiplos inteiros da fundamental: as harmônicas. No espectro cada harmônica é "
                           "uma raia."));
        break;
    case InfoPanelId::Secunda:
        m_title->setText(QStringLiteral("Isaac Newton (1643-1727)"));
        m_text->setText(tr("Segunda lei do movimento: a força é a massa vezes a aceleração (F = m·a). Por "
                           "isso a aceleração medida num mancal revela as forças que agem nele."));
        break;
    case InfoPanelId::Tercia:
        m_title->setText(QStringLiteral("Gottfried Wilhelm Leibniz (1646-1716)"));
        m_text->setText(tr("Criou o cálculo integral e o seu símbolo. Integrar a aceleração no tempo dá a "
                           "velocidade; integrar a velocidade dá o deslocamento."));
        break;
    }
    // The wrapped texts make the height depend on the width, so the layout is asked for its height
    // at 360 pixels. The result is held to at least 96 + 12 = 108, the picture plus the top and
    // bottom margins of 6.
    const int textHeight = layout()->hasHeightForWidth() ? layout()->heightForWidth(kPanelWidth) : sizeHint().height();
    setFixedSize(kPanelWidth, std::max(kPictureSide + 12, textHeight));
}

void InformationPanel::place()
{
    QWidget *window = parentWidget();
    if (!window)
        return;
    // The window's own area starts below the last row of tool bars.
    int top = 0;
    if (auto *main = qobject_cast<QMainWindow *>(window); main && main->centralWidget())
        top = main->centralWidget()->y();
    // In a window 1000 pixels wide a panel of 360 goes to x = 1000 - 100 - 360 = 540. In one
    // narrower than 460 the result would be negative and is held at 0.
    move(std::max(0, window->width() - kRightGap - width()), top);
}

void InformationPanel::showPanel(bool show)
{
    if (!show) {
        hide();
        return;
    }
    // The position is worked out at each show, from the size the window has at that moment.
    place();
    QFrame::show();
    raise();
}

void InformationPanel::leaveEvent(QEvent *event)
{
    hide();
    QFrame::leaveEvent(event);
}

void InformationPanel::changeEvent(QEvent *event)
{
    // The new texts may wrap into another number of lines, so the height is set again along with
    // them.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QFrame::changeEvent(event);
}
