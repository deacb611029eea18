#include "balancing/ui/Vectormeter.h"

#include "balancing/ui/MeterPanel.h"
#include "common/core/NumberFormat.h"
#include "common/ui/NumIO.h"

#include <QChildEvent>
#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kResultHeight = 160;
constexpr int kButton = 48;
constexpr int kDot = 16;

// An angle turned by 180 degrees and brought back once into 0..360.
float turned(float angle)
{
    float a = angle + 180.0f;
    if (a < 0.0f)
        a += 360.0f;
    else if (a > 360.0f)
        a -= 360.0f;
    return a;
}

QToolButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setCheckable(true);
    b->setAutoExclusive(false);
    b->setFixedSize(kButton, kButton);
    return b;
}

MeterPanel *makePanel(QWidget *parent, const char *name)
{
    auto *p = new MeterPanel(parent);
    p->setObjectName(QLatin1String(name));
    return p;
}

// The size of the system's font in pixels: the least any text of the meter is given.
int systemPixels()
{
    return std::max(8, QFontInfo(QGuiApplication::font()).pixelSize());
}

void setPixelFont(QWidget *w, int px, bool bold = false)
{
    QFont f = w->font();
    f.setPixelSize(std::max(systemPixels(), px));
    f.setBold(bold);
    w->setFont(f);
}

} // namespace

TVectormeter::TVectormeter(QWidget *parent) : QWidget(parent)
{
    m_graphFont.setPointSize(8);
    m_buttonInvert = makeButton(this, "InvertAngle", QStringLiteral("\u00B1"));
    m_buttonArc = makeButton(this, "Arc", QStringLiteral("#"));
    m_buttonDivider = makeButton(this, "MassDivider", QStringLiteral("\u00F7"));
    m_buttonRight = makeButton(this, "ButtonRight", QStringLiteral("\u00BB"));
    m_buttonRight->setCheckable(false);
    m_buttonRight->setAutoRaise(true);

    m_panelResidual = makePanel(this, "PanelResidual");
    m_panelResultado = makePanel(this, "PanelResultado");
    m_panelDivisor = makePanel(this, "PanelDivisor");
    m_panelPlano = makePanel(this, "PanelPlano");
    m_panelVelocidade = makePanel(this, "PanelVelocidade");
    m_panelInfo1 = makePanel(this, "PanelInfo1");
    m_panelInfo2 = makePanel(this, "PanelInfo2");
    m_panelVelocidade->setVisible(false);

    m_trackScale = new QSlider(Qt::Horizontal, m_panelPlano);
    m_trackScale->setObjectName(QStringLiteral("TrackScale"));
    m_trackScale->setRange(0, EscalaCount - 1);
    m_labelScale = new QLabel(m_panelPlano);
    m_labelScale->setObjectName(QStringLiteral("LabelScale"));
    m_labelScale->setAlignment(Qt::AlignCenter);

    m_captionAmplitude = new QLabel(m_panelInfo2);
    m_captionAmplitude->setObjectName(QStringLiteral("LblAmplitudeCaption"));
    m_captionFase = new QLabel(m_panelInfo2);
    m_captionFase->setObjectName(QStringLiteral("LblFaseCaption"));
    m_editAmplitude = new NumIO(m_panelInfo2);
    m_editAmplitude->setObjectName(QStringLiteral("LblAmplitude"));
    m_editFase = new NumIO(m_panelInfo2);
    m_editFase->setObjectName(QStringLiteral("LblFase"));

    // A child shown, hidden, moved or resized changes where the labels may go.
    for (QWidget *c : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        c->installEventFilter(this);
    retranslate();
    m_positions = MeterGeometry::posicoes(m_divisions, m_offset);
    resize(300, 300);
    updateVector();
}

TVectormeter::~TVectormeter() = default;

void TVectormeter::retranslate()
{
    m_labelScale->setText(tr("Escala: "));
    m_captionAmplitude->setText(tr("Amplitude"));
    m_captionFase->setText(tr("Fase"));
    _Unit = QLatin1Char(' ') + tr("graus");
}

void TVectormeter::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    invalidateLayout();
    QWidget::changeEvent(event);
}

void TVectormeter::childEvent(QChildEvent *event)
{
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    invalidateLayout();
    QWidget::childEvent(event);
}

bool TVectormeter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->parent() == this) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
            invalidateLayout();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TVectormeter::invalidateLayout()
{
    m_layout.valid = false;
}

// ---------------------------------------------------------------------------------------------
// Properties

bool TVectormeter::applyAutoScale()
{
    float a = std::max(m_amplitude, m_target);
    if (m_ghost)
        a = std::max(a, m_ghostAmplitude);
    const float s = MeterGeometry::EscalaAutomatica(a, m_scale);
    if (s == m_scale)
        return false;
    m_scale = s;
    return true;
}

void TVectormeter::setAmplitude(float v)
{
    if (!std::isfinite(v) || v == m_amplitude)
        return;
    m_amplitude = v;
    const bool scaled = m_autoScale && applyAutoScale();
    updateVector();
    update();
    emit amplitudeChanged();
    if (scaled)
        emit scaleChanged();
}

void TVectormeter::setPhase(float v)
{
    if (!std::isfinite(v))
        return;
    float p = float(NumberFormat::round(double(v)));
    if (m_invert)
        p = turned(p);
    if (p == m_phase)
        return;
    m_phase = p;
    updateVector();
    update();
    emit phaseChanged();
}

void TVectormeter::setScale(float v)
{
    if (!(v > 0.0f) || !std::isfinite(v) || v == m_scale)
        return;
    m_scale = v;
    updateVector();
    update();
    emit scaleChanged();
}

// Switching it on (again) fits the scale to what is shown now.
void TVectormeter::setAutoScale(bool v)
{
    m_autoScale = v;
    refitScale();
}

// While the scale is automatic, every change of the value, the ghost or the target fits it again.
void TVectormeter::refitScale()
{
    if (!m_autoScale || !applyAutoScale())
        return;
    updateVector();
    update();
    emit scaleChanged();
}

void TVectormeter::setGhost(bool v)
{
    if (v == m_ghost)
        return;
    m_ghost = v;
    update();
    refitScale();
}

void TVectormeter::setGhostAmplitude(float v)
{
    if (v == m_ghostAmplitude)
        return;
    m_ghostAmplitude = v;
    m_ghostScale = MeterGeometry::EscalaAutomatica(v, m_ghostScale);
    update();
    refitScale();
}

void TVectormeter::setGhostPhase(float v)
{
    if (v == m_ghostPhase)
        return;
    m_ghostPhase = v;
    update();
}

void TVectormeter::setGhostScale(float v)
{
    if (!(v > 0.0f) || !std::isfinite(v) || v == m_ghostScale)
        return;
    m_ghostScale = v;
    update();
}

void TVectormeter::setMassDivider(bool v)
{
    if (v == m_massDivider)
        return;
    m_massDivider = v;
    updateVector();
    update();
    emit massDividerChanged();
}

void TVectormeter::setInvertAngle(bool v)
{
    if (v == m_invert)
        return;
    m_invert = v;
    m_phase = turned(m_phase);
    m_ghostPhase = turned(m_ghostPhase);
    updateVector();
    update();
    emit phaseChanged();
}

float TVectormeter::shownAngle(float correction) const
{
    return m_invert ? turned(correction) : correction;
}

void TVectormeter::setDivisions(int v)
{
    if (v < 3 || v > 360 || v == m_divisions)
        return;
    m_divisions = v;
    m_positions = MeterGeometry::posicoes(m_divisions, m_offset);
    invalidateLayout();
    updateVector();
    update();
    emit divisionsChanged();
}

void TVectormeter::setCircleDivisions(int v)
{
    if (v > 10 || v == m_circleDivisions)
        return;
    m_circleDivisions = v;
    update();
    emit circleDivisionsChanged();
}

void TVectormeter::setFontSize(int v)
{
    if (v == m_fontSize)
        return;
    m_fontSize = v;
    layoutChildren();
    emit fontSizeChanged();
}

void TVectormeter::setBorderOffset(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_borderOffset)
        return;
    m_borderOffset = v;
    invalidateLayout();
    update();
}

void TVectormeter::setTargetValue(float v)
{
    if (v == m_target)
        return;
    m_target = v;
    update();
    refitScale();
}

void TVectormeter::setTargetLineWidth(int v)
{
    v = std::clamp(v, 0, 255);
    if (v == m_targetLineWidth)
        return;
    m_targetLineWidth = v;
    update();
}

void TVectormeter::setTargetLineColor(const QColor &c)
{
    if (c == m_targetLineColor)
        return;
    m_targetLineColor = c;
    update();
}

void TVectormeter::setLineWidth(int v)
{
    if (v == m_lineWidth)
        return;
    m_lineWidth = v;
    update();
}

void TVectormeter::setLineColor(const QColor &c)
{
    if (c == m_lineColor)
        return;
    m_lineColor = c;
    update();
}

void TVectormeter::setMarkColor(const QColor &c)
{
    if (c == m_markColor)
        return;
    m_markColor = c;
    update();
}

void TVectormeter::setColor(const QColor &c)
{
    if (c == m_color)
        return;
    m_color = c;
    update();
}

void TVectormeter::setGraphFont(const QFont &f)
{
    m_graphFont = f;
    invalidateLayout();
    update();
}

void TVectormeter::setUnitType(TUnitType t)
{
    if (t == m_unitType)
        return;
    m_unitType = t;
    invalidateLayout();
    update();
}

void TVectormeter::setShowVelocidade(bool v)
{
    m_showVelocidade = v;
    m_panelVelocidade->setVisible(v);
}

void TVectormeter::setAngleDefasagem(float v)
{
    if (v == m_offset)
        return;
    m_offset = v;
    m_positions = MeterGeometry::posicoes(m_divisions, m_offset);
    invalidateLayout();
    updateVector();
    update();
}

void TVectormeter::CopyToBitmap(QPixmap &bitmap)
{
    bitmap = grab();
}

// ---------------------------------------------------------------------------------------------
// The vector and its split

void TVectormeter::updateVector()
{
    m_arc = BalanceComputation::Arco(m_phase, m_divisions, m_offset);
    MassSplit s;
    m_split = m_massDivider && m_divisions > 2
              && BalanceComputation::DivideMassa(m_amplitude, m_phase, m_divisions, m_offset, s);
    if (m_split) {
        m_mass1 = s.massa1;
        m_angle1 = float(s.angulo1);
        m_arc1 = s.posicao1;
        m_mass2 = s.massa2;
        m_angle2 = float(s.angulo2);
        m_arc2 = s.posicao2;
        m_label1 = FormataNumero(s.massa1);
        m_label2 = FormataNumero(s.massa2);
    } else {
        m_angle1 = m_angle2 = m_phase;
        m_label1 = FormataNumero(m_amplitude);
        m_label2.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Layout and painting

QString TVectormeter::positionText(std::size_t i) const
{
    return m_unitType == utAngle ? QString::number(MeterGeometry::anguloExibido(m_positions[i])) : QString::number(i);
}

std::vector<QRect> TVectormeter::positionLabelRects(const MeterGeometry::Dial &d) const
{
    const QFontMetrics fm(m_graphFont);
    std::vector<QRect> out;
    out.reserve(m_positions.size());
    for (std::size_t i = 0; i < m_positions.size(); ++i) {
        const int angle = m_positions[i];
        const QString text = positionText(i);
        const QPoint at = MeterGeometry::centroPosicao(MeterGeometry::fimRadial(d, angle), angle, int(text.size()));
        const int tw = fm.horizontalAdvance(text);
        out.push_back(QRect(at.x() - tw / 2 - 1, at.y() - fm.height() / 2, tw + 2, fm.height()));
    }
    return out;
}

std::vector<QRect> TVectormeter::positionLabelRects() const
{
    return layout().labels;
}

MeterGeometry::Dial TVectormeter::dial() const
{
    return layout().dial;
}

// The dial as large as its place allows: no larger than the classic size, and small enough that
// every position label stays above the result panels and clear of the buttons and panels
// around the dial.
const TVectormeter::Layout &TVectormeter::layout() const
{
    constexpr int kSmallest = 40;
    // A meter resized while hidden gets its resize event only when shown: lay it out now.
    if (m_laidOut != size())
        const_cast<TVectormeter *>(this)->layoutChildren();
    if (m_layout.valid)
        return m_layout;
    MeterGeometry::Dial d = MeterGeometry::dial(size(), kResultHeight, m_borderOffset);
    const QRect space(0, 0, width(), height() - kResultHeight - 2);
    std::vector<QRect> taken;
    for (const QWidget *c : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(this))
            taken.push_back(c->geometry());
    std::vector<QRect> labels;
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
    while (!clear(d) && d.circleWidth > kSmallest)
        d.circleWidth -= 2;
    m_layout.dial = d;
    m_layout.labels = std::move(labels);
    m_layout.texts.clear();
    for (std::size_t i = 0; i < m_positions.size(); ++i)
        m_layout.texts.append(positionText(i));
    m_layout.valid = true;
    return m_layout;
}

int TVectormeter::circleWidth() const
{
    return dial().circleWidth;
}

QFont TVectormeter::valueFont() const
{
    QFont f = font();
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

QRect TVectormeter::dotRect(int i) const
{
    const MeterGeometry::Dial d = dial();
    const bool ghost = i == 2;
    const double angle = ghost ? m_ghostPhase : i == 1 ? m_angle2 : m_angle1;
    const double radius = ghost ? (m_ghostScale > 0.0f ? m_ghostAmplitude * 100.0 / m_ghostScale : 0.0)
                                : m_amplitude * 100.0 / m_scale;
    const QPoint c = MeterGeometry::pontoIndicador(d, angle, radius);
    return QRect(c.x() - kDot / 2, c.y() - kDot / 2, kDot, kDot);
}

QRect TVectormeter::valueLabelRect(int i) const
{
    const QString text = i == 2 ? NumberFormat::format(m_ghostAmplitude, 1) : valueLabel(i);
    const QFontMetrics fm(valueFont());
    // The ghost's label on its outer side, so that it stays apart from the vector's label when
    // the two dots meet.
    const double angle = i == 2 ? m_ghostPhase + 180.0 : i == 1 ? m_angle2 : m_angle1;
    const QRect dot = dotRect(i);
    return MeterGeometry::rotuloAoLado(dot.center() + QPoint(1, 1), angle, dot.size(),
                                       QSize(fm.horizontalAdvance(text) + 2, fm.height()));
}

QPoint TVectormeter::dialCentre() const
{
    return dial().centre;
}

void TVectormeter::resizeEvent(QResizeEvent *event)
{
    layoutChildren();
    QWidget::resizeEvent(event);
}

void TVectormeter::layoutChildren()
{
    const int w = width(), h = height();
    m_laidOut = size();
    invalidateLayout();
    // Fonts first: the panels are made tall enough for their lines. No text of the meter is
    // smaller than the system's font, whatever the meter's size.
    setPixelFont(m_panelResidual, w / 4 / std::max(1, 18 - m_fontSize), true);
    for (QWidget *c : {static_cast<QWidget *>(m_panelResultado), static_cast<QWidget *>(m_panelDivisor),
                       static_cast<QWidget *>(m_panelInfo1), static_cast<QWidget *>(m_editAmplitude),
                       static_cast<QWidget *>(m_editFase)})
        setPixelFont(c, w / 30);
    for (QWidget *c : {static_cast<QWidget *>(m_panelPlano), static_cast<QWidget *>(m_panelInfo2),
                       static_cast<QWidget *>(m_labelScale), static_cast<QWidget *>(m_captionAmplitude),
                       static_cast<QWidget *>(m_captionFase)})
        setPixelFont(c, w / 60);
    const auto lines = [](const QWidget *c, int n) { return n * QFontMetrics(c->font()).height() + 8; };

    m_buttonInvert->move(4, 4);
    m_buttonArc->move(4 + kButton + 3, 4);
    m_buttonDivider->move(4, 4 + kButton + 3);
    m_buttonRight->move(m_buttonArc->x() + kButton + 3, 4);

    const int residualHeight = std::max(w / 12, lines(m_panelResidual, 2));
    m_panelResidual->setGeometry(w - (w / 3 - 8) - 4, 4, w / 3 - 8, residualHeight);
    const int resultTop = h - kResultHeight - 2;
    m_panelResultado->setGeometry(2, resultTop, w / 2 - 4, kResultHeight);
    m_panelDivisor->setGeometry(w - (w / 2 - 4) - 2, resultTop, w / 2 - 4, kResultHeight);
    const int planeTop = m_panelResidual->geometry().bottom() + 4;
    m_panelPlano->setGeometry(w - (w / 4 - 4) - 4, planeTop, w / 4 - 4, std::max(w / 12, lines(m_labelScale, 1) + 20));
    m_panelVelocidade->setGeometry(w - (w / 4 - 8) - 4, m_panelPlano->geometry().bottom() + 4, w / 4 - 8,
                                   std::max(w / 8, lines(m_panelVelocidade, 2)));

    // PanelInfo2: a caption and a field on each row, the captions as wide as their texts.
    const QFontMetrics captions(m_captionAmplitude->font());
    const int cw = std::max(captions.horizontalAdvance(m_captionAmplitude->text()),
                            captions.horizontalAdvance(m_captionFase->text()))
        + 8;
    const int rowH = std::max(captions.height(), QFontMetrics(m_editAmplitude->font()).height()) + 6;
    const int infoWidth = std::max(w / 4 - 4, cw + 70);
    const int infoHeight = std::max(w / 10, 2 * rowH + 4);
    m_panelInfo1->setGeometry(2, resultTop - infoHeight - 4, infoWidth, infoHeight);
    m_panelInfo2->setGeometry(w - infoWidth - 2, resultTop - infoHeight - 4, infoWidth, infoHeight);
    const int top = (infoHeight - 2 * rowH) / 2;
    m_captionAmplitude->setGeometry(4, top, cw - 4, rowH);
    m_editAmplitude->setGeometry(cw + 2, top, infoWidth - cw - 6, rowH);
    m_captionFase->setGeometry(4, top + rowH, cw - 4, rowH);
    m_editFase->setGeometry(cw + 2, top + rowH, infoWidth - cw - 6, rowH);

    // Inside the plane panel: the scale's caption above its track bar.
    const QSize pp = m_panelPlano->size();
    const int labelH = QFontMetrics(m_labelScale->font()).height() + 2;
    m_labelScale->setGeometry(2, 1, pp.width() - 4, labelH);
    m_trackScale->setGeometry(2, labelH + 1, pp.width() - 4, std::max(10, pp.height() - labelH - 2));
    invalidateLayout();
    update();
}

void TVectormeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_color);
    p.setRenderHint(QPainter::Antialiasing);
    const Layout &lay = layout();
    const MeterGeometry::Dial d = lay.dial;
    const QPoint c = d.centre;

    // Target disc: translucent, so rings and dots stay visible through it.
    const int disc = MeterGeometry::diametroAlvo(m_target, m_scale, d.circleWidth);
    if (disc > 0) {
        QColor fill = m_targetLineColor;
        fill.setAlpha(60);
        p.setBrush(fill);
        p.setPen(m_targetLineWidth > 0 ? QPen(m_targetLineColor, m_targetLineWidth) : QPen(Qt::NoPen));
        p.drawEllipse(QRect(c.x() - disc / 2, c.y() - disc / 2, disc, disc));
    }

    // Rings, radial lines and position labels.
    p.setPen(QPen(m_lineColor, m_lineWidth));
    p.setBrush(Qt::NoBrush);
    p.setFont(m_graphFont);
    for (const QRect &r : MeterGeometry::aneis(d, m_circleDivisions))
        p.drawEllipse(r);
    for (std::size_t i = 0; i < m_positions.size(); ++i) {
        p.drawLine(c, MeterGeometry::fimRadial(d, m_positions[i]));
        p.drawText(lay.labels[i], Qt::AlignCenter, lay.texts[qsizetype(i)]);
    }

    const QFont vf = valueFont();
    const auto valueText = [&](int i, const QString &text) {
        if (text.isEmpty())
            return;
        p.setFont(vf);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(valueLabelRect(i), Qt::AlignCenter, text);
    };

    // Ghost: the previous vector in its own scale.
    if (m_ghost && m_ghostScale > 0.0f) {
        p.setPen(QPen(m_markColor, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(dotRect(2));
        valueText(2, NumberFormat::format(m_ghostAmplitude, 1));
    }

    // The vector: one dot, or the two of its split.
    for (int i = 0; i < (m_split ? 2 : 1); ++i) {
        p.setPen(QPen(m_markColor.darker(160), 1));
        p.setBrush(m_markColor);
        p.drawEllipse(dotRect(i));
        valueText(i, valueLabel(i));
    }
}
