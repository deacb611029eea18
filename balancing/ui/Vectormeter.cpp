/*
 * Holds the state of a round meter that shows a mass as a vector, with an optional ghost vector, a
 * target value and a split into two masses. Most setters ignore an unchanged value, store a new
 * one, renew what is derived from it, ask for a repaint and then emit a signal. Drawing and child
 * layout are left to m_drawing, which is told whenever its cached layout may no longer fit. The
 * stored phase is the angle as shown, so it already includes the half turn of the inverted mode.
 */
#include "balancing/ui/Vectormeter.h"

#include "balancing/ui/MeterPanel.h"
#include "common/core/NumberFormat.h"
#include "common/ui/NumIO.h"

#include <QChildEvent>
#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kButton = VectormeterDrawing::kButton;

// An angle turned by 180 degrees and brought back once into 0..360.
float turned(float angle)
{
    // Examples: 30 gives 210, 270 gives 450 and so 90, and -200 gives -20 and so 340. An input of
    // 180 gives 360, which is kept and names the same direction as 0. One correction is enough
    // only for inputs between -540 and 540.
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
    // Each button is an independent switch, so arc, invert and divider can be down together.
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

} // namespace

// The drawing object is created in the initialiser list because each child made below triggers
// childEvent, which already calls m_drawing. Creating it later in the body would dereference a
// null pointer.
TVectormeter::TVectormeter(QWidget *parent) : QWidget(parent), m_drawing(std::make_unique<VectormeterDrawing>(*this))
{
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
    // One slider position for each entry of the Escala table, so the position can serve directly
    // as its index.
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
    // These positions depend on the number of divisions and the offset; both setters build them
    // again, and any new code that changes either value must do the same.
    m_positions = MeterGeometry::posicoes(m_divisions, m_offset);
    resize(300, 300);
    updateVector();
}

// Defined here because the unique_ptr can delete VectormeterDrawing only where that type is
// complete.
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
    m_drawing->invalidateLayout();
    QWidget::changeEvent(event);
}

void TVectormeter::childEvent(QChildEvent *event)
{
    // Children added after construction are watched too. Installing the same filter twice is
    // harmless, as Qt then merely moves it to the front.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    m_drawing->invalidateLayout();
    QWidget::childEvent(event);
}

bool TVectormeter::eventFilter(QObject *watched, QEvent *event)
{
    // Only direct children matter for the layout. The event is passed on to the base class and
    // never swallowed here, so the child still handles it normally.
    if (watched->parent() == this) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
        case QEvent::Move:
        case QEvent::Resize:
            m_drawing->invalidateLayout();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Properties

bool TVectormeter::applyAutoScale()
{
    // Fits the scale to the largest value on display: amplitude 3 and target 5 are fitted for 5,
    // and a ghost of 20 counts only while it is switched on. The result tells callers whether to
    // repaint and emit scaleChanged.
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
    // The scale is fitted before any signal goes out, so a listener to amplitudeChanged already
    // finds the matching scale and split.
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
    // Expects the plain correction angle: 29.6 becomes 30, and 210 when inverted. Passing Phase()
    // back in while inverted would turn it a second time. The comparison comes after the turn
    // because m_phase holds the shown angle.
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
    // The ghost has its own scale, fitted to its own amplitude; refitScale afterwards adjusts the
    // main one.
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
    // Both stored angles are turned on every switch, so a second switch restores the original
    // directions without the correction being set again.
    m_phase = turned(m_phase);
    m_ghostPhase = turned(m_ghostPhase);
    updateVector();
    update();
    emit phaseChanged();
}

// Gives callers the angle to pass to setGhostPhase, which stores its argument as it is, whereas
// setPhase applies the half turn itself.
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
    m_drawing->invalidateLayout();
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
    m_drawing->layoutChildren();
    emit fontSizeChanged();
}

void TVectormeter::setTargetValue(float v)
{
    if (v == m_target)
        return;
    m_target = v;
    update();
    refitScale();
}

void TVectormeter::setUnitType(TUnitType t)
{
    if (t == m_unitType)
        return;
    m_unitType = t;
    m_drawing->invalidateLayout();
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
    m_drawing->invalidateLayout();
    updateVector();
    update();
}

// ---------------------------------------------------------------------------------------------
// The vector and its split

void TVectormeter::updateVector()
{
    // Renews the arc number, the split and the labels from amplitude, phase, divisions and offset.
    // A setter that changes one of these must call it before repainting, or the labels would show
    // the old values.
    m_arc = BalanceComputation::Arco(m_phase, m_divisions, m_offset);
    MassSplit s;
    // The split is attempted only with the divider on, and DivideMassa can still refuse it. In
    // that case the meter shows the undivided mass, with both angles equal to the phase and an
    // empty second label.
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

void TVectormeter::resizeEvent(QResizeEvent *event)
{
    m_drawing->layoutChildren();
    QWidget::resizeEvent(event);
}

void TVectormeter::paintEvent(QPaintEvent *)
{
    m_drawing->paint();
}
