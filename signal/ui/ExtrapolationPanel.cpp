/*
 * Builds the controls of the trend forecast and turns their state into one input for
 * Trend::extrapolate, whose result is drawn on the trend chart. Bar moves, crosshair drops and
 * trend redraws meet in ScrollBarExtraIniChange, which settles the interval, moves the two
 * crosshairs and then either recomputes the curve or just replots. Degree, target, date and level
 * changes go through targetChanged instead. These entries share the flag m_busy, held while they
 * work, so that signals raised on the way do not start a second run. A result that cannot be drawn
 * lifts the button silently and leaves the chart without a curve.
 */
#include "signal/ui/ExtrapolationPanel.h"

#include "common/core/DayTime.h"
#include "common/ui/NumIO.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/layout/FlowLayout.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/TrendPanel.h"


#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace {

const QString kAtencao = QStringLiteral("ATENÇÃO");
const QColor kCurve(0, 128, 0);
constexpr int kClass = 7;
constexpr int kLabel = 1;

template <typename W>
W *makeNamed(QWidget *parent, const char *name)
{
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

ExtrapolationPanel::ExtrapolationPanel(TrendPanel *trend, TFrameSinal *frame, QWidget *panel, QWidget *checkBoxParent)
    : QObject(trend), m_trend(trend), m_frame(frame), m_panel(panel)
{
    m_check = makeNamed<QCheckBox>(checkBoxParent, "CheckBoxExtrapola");
    // The controls go in pairs (a caption and its control) that wrap onto further lines in a
    // narrow trend column: every caption stays whole, and the column never widens for them.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The wrapped controls need more height as the column gets narrower, so the parent layout has
    // to ask for the height at a given width.
    policy.setHeightForWidth(true);
    panel->setSizePolicy(policy);
    panel->setMinimumWidth(0);
    auto *flow = new FlowLayout(panel, 4);
    flow->setContentsMargins(2, 2, 2, 2);
    const auto pair = [panel, flow](QWidget *first, QWidget *second) {
        auto *box = new QWidget(panel);
        auto *row = new QHBoxLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(2);
        first->setParent(box);
        row->addWidget(first);
        if (second) {
            second->setParent(box);
            row->addWidget(second);
        }
        flow->addWidget(box);
    };
    m_labelIni = makeNamed<QLabel>(panel, "LabelIni");
    m_ini = makeNamed<QScrollBar>(panel, "ScrollBarExtraIni");
    m_labelFim = makeNamed<QLabel>(panel, "LabelFim");
    m_fim = makeNamed<QScrollBar>(panel, "ScrollBarExtraFim");
    // Both bars start with the range 1 to 1. setMaximum() takes that state as "not filled yet" and
    // then opens the interval to the end.
    for (QScrollBar *b : {m_ini, m_fim}) {
        b->setOrientation(Qt::Horizontal);
        b->setMinimumWidth(60);
        b->setMinimum(1);
        b->setMaximum(1);
    }
    pair(m_labelIni, m_ini);
    pair(m_labelFim, m_fim);
    m_ala1 = makeNamed<QRadioButton>(panel, "RadioButtonAla1");
    m_ala2 = makeNamed<QRadioButton>(panel, "RadioButtonAla2");
    m_nivel = makeNamed<QRadioButton>(panel, "RadioButtonNivelExtrapola");
    m_level = makeNamed<NumIO>(panel, "NumericEditNivelExtrapola");
    m_level->setMinimumWidth(60);
    m_data = makeNamed<QRadioButton>(panel, "RadioButtonDataExtrapola");
    m_date = makeNamed<QDateEdit>(panel, "DateTimePickerExtrapola");
    m_date->setCalendarPopup(true);
    m_date->setDate(QDate::currentDate());
    // The default target is chosen before the signals are connected, so no handler runs during
    // construction. The level button stays disabled until a level above zero is typed.
    m_ala2->setChecked(true);
    m_nivel->setEnabled(false);
    // pair() moves the radio buttons into separate boxes, and Qt makes radio buttons exclusive by
    // themselves only among siblings. The group keeps the four exclusive across the boxes.
    auto *targets = new QButtonGroup(this);
    for (QRadioButton *r : {m_ala1, m_ala2, m_nivel, m_data})
        targets->addButton(r);
    pair(m_ala1, nullptr);
    pair(m_ala2, nullptr);
    pair(m_nivel, m_level);
    pair(m_data, m_date);
    m_grauLabel = makeNamed<QLabel>(panel, "LabelGrauCurva");
    m_grau = makeNamed<QSpinBox>(panel, "SpinEditGrauCurva");
    m_grau->setRange(1, 9);
    m_grau->setValue(3);
    m_button = makeNamed<QToolButton>(panel, "BtnExtrapola");
    m_button->setCheckable(true);
    pair(m_grauLabel, m_grau);
    pair(m_button, nullptr);

    // clicked comes from the user alone, while toggled on the button below also fires on
    // setChecked(). That is why code that lifts the button blocks its signals first.
    connect(m_check, &QCheckBox::clicked, this, &ExtrapolationPanel::CheckBoxExtrapolaClick);
    connect(m_ini, &QScrollBar::valueChanged, this, [this] { ScrollBarExtraIniChange(true); });
    connect(m_fim, &QScrollBar::valueChanged, this, [this] { ScrollBarExtraIniChange(false); });
    connect(m_button, &QToolButton::toggled, this, &ExtrapolationPanel::BtnExtrapolaClick);
    connect(m_grau, &QSpinBox::valueChanged, this, &ExtrapolationPanel::targetChanged);
    // A change of target toggles two buttons, one off and one on. Acting on the one that goes on
    // gives a single recalculation per change.
    for (QRadioButton *r : {m_ala1, m_ala2, m_nivel, m_data})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                targetChanged();
        });
    connect(m_date, &QDateEdit::dateChanged, this, &ExtrapolationPanel::targetChanged);
    connect(m_level, &QLineEdit::textChanged, this, &ExtrapolationPanel::NumericEditNivelExtrapolaChange);
}

void ExtrapolationPanel::retranslate()
{
    m_check->setText(tr("Extrapolação  "));
    m_ini->setToolTip(tr("Posição do cursor"));
    m_fim->setToolTip(tr("Posição do cursor"));
    m_nivel->setText(tr("Nivel:"));
    m_data->setText(tr("Data:"));
    m_grauLabel->setText(tr("Grau da curva:"));
    m_button->setText(tr("Extrapolar"));
    // Applying the stored targets again rebuilds the alarm captions in the new language with their
    // level texts kept.
    setAlarmTargets(m_targets);
    refreshLabels();
}

void ExtrapolationPanel::refreshLabels()
{
    const TrendTableModel &model = *m_frame->history().model();
    // Without rows there is no date to look up, so the captions stay plain.
    if (model.rowCount() == 0) {
        m_labelIni->setText(tr("Inicio:"));
        m_labelFim->setText(tr("Fim:"));
        return;
    }
    // setMaximum() gives both bars the same maximum, so one value serves to map either position to
    // its row.
    const int m = m_ini->maximum();
    m_labelIni->setText(tr("Inicio") + QStringLiteral(": ")
                        + History::displayDate(model.dateAt(Trend::rowAt(m_ini->value(), m))));
    m_labelFim->setText(tr("Fim") + QStringLiteral(": ")
                        + History::displayDate(model.dateAt(Trend::rowAt(m_fim->value(), m))));
}

bool ExtrapolationPanel::isShown() const
{
    return m_check->isChecked();
}

bool ExtrapolationPanel::isExtrapolating() const
{
    return m_button->isChecked();
}

Trend::Target ExtrapolationPanel::target() const
{
    // The group leaves one button checked, so alarm 2, the default, needs no test of its own.
    if (m_ala1->isChecked())
        return Trend::Target::Alarm1;
    if (m_nivel->isChecked())
        return Trend::Target::Level;
    if (m_data->isChecked())
        return Trend::Target::Date;
    return Trend::Target::Alarm2;
}

void ExtrapolationPanel::setAlarmTargets(const Trend::AlarmTargets &targets)
{
    m_targets = targets;
    m_ala1->setEnabled(targets.target1);
    m_ala2->setEnabled(targets.target2);
    m_ala1->setText(targets.target1 ? tr("Alarme") + QStringLiteral(" 1 (") + targets.level1Text + u')'
                                    : tr("Alar. 1"));
    m_ala2->setText(targets.target2 ? tr("Alarme") + QStringLiteral(" 2 (") + targets.level2Text + u')'
                                    : tr("Alar. 2"));
}

void ExtrapolationPanel::setMaximum(int maximum)
{
    const int m = std::max(1, maximum);
    // True while the end bar is still at 1 of 1. With a new maximum of 40 the end bar then jumps
    // to 40 and the start stays at 1; on later calls the bars keep their values as far as the new
    // maximum allows.
    const bool first = m_fim->maximum() == 1 && m_fim->value() == 1;
    // With the signals blocked no handler runs from here, so captions and crosshairs follow at the
    // next ScrollBarExtraIniChange().
    QSignalBlocker bi(m_ini);
    QSignalBlocker bf(m_fim);
    m_ini->setMaximum(m);
    m_fim->setMaximum(m);
    if (first)
        m_fim->setValue(m);   // the whole history at first
}

void ExtrapolationPanel::CheckBoxExtrapolaClick()
{
    const bool on = m_check->isChecked();
    m_panel->setVisible(on);
    RChart *c = m_frame->RChartTendencia();
    for (int n : {2, 3})
        c->setCrosshairMode(n, on ? RChart::CrossMode::Vertical : RChart::CrossMode::Off);
    // Hiding the panel also ends the forecast. The button is lifted silently and its handler
    // called by hand, so it runs exactly once and takes the curve away.
    if (!on && m_button->isChecked()) {
        {
            QSignalBlocker b(m_button);
            m_button->setChecked(false);
        }
        BtnExtrapolaClick();
    }
    ScrollBarExtraIniChange(false);
    c->replot();
}

void ExtrapolationPanel::afterTrendRedraw()
{
    if (!isShown())
        return;
    RChart *c = m_frame->RChartTendencia();
    for (int n : {2, 3})
        c->setCrosshairMode(n, RChart::CrossMode::Vertical);
    // Passing through the bar handler puts the crosshairs on the dates of the current rows and,
    // with the button down, draws the curve again on the fresh trend.
    ScrollBarExtraIniChange(false);
}

void ExtrapolationPanel::ScrollBarExtraIniChange(bool startMoved)
{
    // A call that arrives while another run holds m_busy is dropped, which also ends the loop of a
    // trend redraw that calls back into this panel.
    if (m_frame->Salvando || m_busy)
        return;
    QScopedValueRollback guard(m_busy, true);
    const int m = m_ini->maximum();
    // startMoved tells adjustInterval which end was moved. Its answer is written back to both bars
    // under blockers, so the correction is not taken for another user move.
    const Trend::Interval iv = Trend::adjustInterval({m_ini->value(), m_fim->value()}, m, startMoved);
    {
        QSignalBlocker bi(m_ini);
        QSignalBlocker bf(m_fim);
        m_ini->setValue(iv.start);
        m_fim->setValue(iv.end);
    }
    const TrendTableModel &model = *m_frame->history().model();
    const double ds = model.dateAt(Trend::rowAt(iv.start, m));
    const double de = model.dateAt(Trend::rowAt(iv.end, m));
    refreshLabels();
    RChart *c = m_frame->RChartTendencia();
    // Only the x position follows the bar; the y position is read back and passed on unchanged.
    c->moveCrosshair(2, ds, c->crosshairPos(2).y());
    c->moveCrosshair(3, de, c->crosshairPos(3).y());
    // extrapolate() replots on each of its paths, so the plain replot is needed only without it.
    if (m_button->isChecked())
        extrapolate();
    else
        c->replot();
}

void ExtrapolationPanel::setFromCrosshair(int n, int row)
{
    // Crosshair 2 is the start, and another number counts as the end. The bar is set silently
    // because its own signal would run the handler once before the explicit call below.
    QScrollBar *bar = n == 2 ? m_ini : m_fim;
    {
        QSignalBlocker b(bar);
        bar->setValue(Trend::positionOf(row, bar->maximum()));
    }
    ScrollBarExtraIniChange(n == 2);
}

void ExtrapolationPanel::BtnExtrapolaClick()
{
    if (m_button->isChecked()) {
        if (m_busy)
            return;
        QScopedValueRollback guard(m_busy, true);
        extrapolate();
        return;
    }
    // removeDrawing() takes away the curve and its label. The alarm lines and axis ranges that a
    // forecast may have changed belong to the trend panel, which is asked to draw itself again.
    removeDrawing();
    m_trend->redraw();
}

void ExtrapolationPanel::targetChanged()
{
    if (!m_button->isChecked() || m_busy)
        return;
    QScopedValueRollback guard(m_busy, true);
    extrapolate();
}

void ExtrapolationPanel::NumericEditNivelExtrapolaChange()
{
    // Zero or less means no level. The target then falls back to alarm 2, and the toggled signal
    // of that button brings the recalculation if the target really changed.
    const bool set = m_level->value() > 0;
    m_nivel->setEnabled(set);
    if (set)
        targetChanged();
    else
        m_ala2->setChecked(true);
}

void ExtrapolationPanel::removeDrawing()
{
    RChart *c = m_frame->RChartTendencia();
    c->removeClass(kClass);
    c->labels().setLabelMode(kLabel, RChart::LabelMode::Off);
}

void ExtrapolationPanel::release()
{
    // Unblocked, the toggled signal would enter BtnExtrapolaClick() and redraw the whole trend
    // from the middle of extrapolate().
    QSignalBlocker b(m_button);
    m_button->setChecked(false);
}

void ExtrapolationPanel::extrapolate()
{
    // The callers hold m_busy during this method. The old curve goes first, so the early returns
    // below leave none behind.
    RChart *c = m_frame->RChartTendencia();
    removeDrawing();
    const int m = m_ini->maximum();
    Trend::ExtrapolationInput in;
    in.startRow = Trend::rowAt(m_ini->value(), m);
    in.endRow = Trend::rowAt(m_fim->value(), m);
    in.band = m_trend->band();
    in.degree = m_grau->value();
    in.target = target();
    in.level = m_level->value();
    // The target date counts from its midnight.
    in.date = DayTime::fromDateTime(QDateTime(m_date->date(), QTime(0, 0)));
    m_last = Trend::extrapolate(*m_frame->history().model(), History::bandsFrom(m_frame->Alarme), in);
    // With fewer than four ticked points the degree limit keeps its previous value.
    if (m_last.ticked >= 4) {
        // A lower maximum may change the value: the handler must not run again from here.
        QSignalBlocker b(m_grau);
        m_grau->setMaximum(m_last.maxDegree);
    }
    using S = Trend::Extrapolation::Status;
    switch (m_last.status) {
    case S::NeedLevel:
        // The button is lifted before the message appears, so isExtrapolating() is already false
        // by then.
        release();
        Prompter::instance().warning(kAtencao, tr("Defina um nível para extrapolação"));
        m_level->setFocus();
        c->replot();
        return;
    case S::TooFewPoints:
        release();
        Prompter::instance().warning(kAtencao, tr("Pontos insuficientes para extrapolação"));
        c->replot();
        return;
    case S::NoStart:
    case S::NoTarget:
        release();
        c->replot();
        return;
    case S::Drawn:
        break;
    }
    // The chart's current item class is put back afterwards, otherwise later items would join
    // class 7 and vanish with the next forecast.
    const int previous = c->itemClass();
    c->setItemClass(kClass);
    c->addParametricCurve(m_last.curve, kCurve, 2);
    c->setItemClass(previous);
    c->labels().setLabel(kLabel, Trend::extrapolationLabel(m_last.endX, m_last.endY, m_frame->Norma.Unidade));
    // Left of the end of the curve, so that the chart's edge never cuts it.
    c->labels().label(kLabel)->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
    // The label sits a tenth below the end of the curve: an end at 5.0 puts it at 4.5.
    c->labels().setLabelPos(kLabel, m_last.endX, m_last.endY - m_last.endY / 10, true);
    c->labels().setLabelMode(kLabel, RChart::LabelMode::Box);
    // A Drawn result must hold at least one curve point, since front() is read without a check.
    const double x0 = m_last.curve.front().x();
    if (m_last.alarmLines)
        m_trend->plotAlarmLines(x0, m_last.endX, m_last.level1, m_last.level2);
    if (m_trend->autoScaleOn()) {
        // The ranges take in the curve, with a margin of a tenth.
        const QCPRange xr = c->xRange();
        double lo = std::min(xr.lower, x0);
        double hi = std::max(xr.upper, m_last.endX);
        // Half of the margin goes to each side: 0 to 100 becomes -5 to 105.
        const double margin = (hi - lo) * 0.1;
        c->setXRange(lo - margin / 2, hi + margin / 2);
        // The top can only grow here, to 1.1 times the highest curve point: a point at 8 asks for
        // 8.8. The bottom is zero, or stays lower if it was negative.
        double top = c->yRange().upper;
        for (const QPointF &p : m_last.curve)
            top = std::max(top, p.y() * 1.1);
        c->setYRange(std::min(0.0, c->yRange().lower), top);
    }
    c->replot();
}
