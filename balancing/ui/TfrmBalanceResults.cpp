// TfrmBalance: the data check, the calculation, the result and residual panels of the meters,
// the meter buttons, the reaction check and the milligram option.
#include "balancing/ui/TfrmBalance.h"

#include "balancing/core/BalanceCheck.h"
#include "balancing/core/BalanceTolerance.h"
#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/Vectormeter.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "common/ui/NumIO.h"
#include "platform/core/prompt/Prompter.h"

#include "ui_TfrmBalance.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

// A field without a number counts as 0, so callers of this helper cannot tell a missing entry from
// a typed zero. ChecaDados hands over the raw text instead, where the two still differ.
float TfrmBalance::valueOf(const NumIO *field) const
{
    const std::optional<double> v = field->number();
    return v ? float(*v) : 0.0f;
}

// The three values go in by position: weight, angle, radius. All are plain floats, so a swapped
// pair would compile without complaint and spoil every calculation that uses trial masses.
std::array<TrialMass, 2> TfrmBalance::trialMasses() const
{
    return {TrialMass{valueOf(ui->NumIOPesoM1), valueOf(ui->NumIOAnguloM1), valueOf(ui->NumIORaioM1)},
            TrialMass{valueOf(ui->NumIOPesoM2), valueOf(ui->NumIOAnguloM2), valueOf(ui->NumIORaioM2)}};
}

// Turns the entry fields into the input of the balance calculation. The suffix SM, M1 or M2 picks
// the run and the digit after A or F picks the array entry: NumIOA2M1 and NumIOF2M1 become the
// second vector of massaPlano1. The second entries are read in one-plane mode as well, where blank
// fields give zeros.
BalanceReadings TfrmBalance::readings() const
{
    BalanceReadings r;
    const auto v = [this](const NumIO *a, const NumIO *f) { return TVetor{valueOf(a), valueOf(f)}; };
    r.semMassa = {v(ui->NumIOA1SM, ui->NumIOF1SM), v(ui->NumIOA2SM, ui->NumIOF2SM)};
    r.massaPlano1 = {v(ui->NumIOA1M1, ui->NumIOF1M1), v(ui->NumIOA2M1, ui->NumIOF2M1)};
    r.massaPlano2 = {v(ui->NumIOA1M2, ui->NumIOF1M2), v(ui->NumIOA2M2, ui->NumIOF2M2)};
    r.prova = trialMasses();
    return r;
}

void TfrmBalance::runTolerance()
{
    ToleranciaEntrada in;
    // The ISO class is the fallback: it applies whenever neither of the other two radio buttons is
    // checked.
    in.criterio = ui->RadioButtonGramas->isChecked() ? CriterioTolerancia::Gramas
                  : ui->RadioButtonGmm->isChecked()  ? CriterioTolerancia::Gmm
                                                     : CriterioTolerancia::ClasseISO;
    in.doisPlanos = doisPlanos();
    in.rpm = valueOf(ui->NumIORPMTrabalho);
    in.peso = valueOf(ui->NumIOPesoRotor);
    in.raio = {valueOf(ui->NumIORaioM1), valueOf(ui->NumIORaioM2)};
    in.grau = ui->ComboBoxISO->currentText();
    in.digitado = {valueOf(ui->NumIOGramas1), valueOf(ui->NumIOGramas2)};
    // The mass unit has to reach m_iso before it is passed to CalculaTolerancia, otherwise the
    // limits could be worked out in the unit used before the option changed.
    m_iso.setMiligramas(miligramas());
    const std::array<QString, 2> labels = CalculaTolerancia(m_iso, in, m_calc.Gramas, m_calc.gmm, m_calc.ISOG);
    ui->LblQualidadePlano1->setText(labels[0]);
    ui->LblQualidadePlano2->setText(labels[1]);
    // The suggested trial masses follow the permissible values just worked out.
    for (int p = 0; p < 2; ++p) {
        m_meter[std::size_t(p)]->Raio = in.raio[std::size_t(p)];
        sugerePeso(p);
    }
}

// ---- check and calculation ---------------------------------------------------------------------------

bool TfrmBalance::ChecaDados()
{
    BalanceCheck::Input in;
    in.criterioIso = ui->RadioButtonIso->isChecked();
    in.criterioGramas = ui->RadioButtonGramas->isChecked();
    in.resultadoIsoG = resultUnit() == 1;
    in.doisPlanos = doisPlanos();
    // The check asks for fields by object name, so renaming a widget in the form breaks the link
    // without a compile error: an unknown name yields an empty text. The combo box is answered
    // separately because the lookup below finds line edits only.
    in.text = [this](const QString &name) -> QString {
        if (name == QLatin1String("ComboBoxISO"))
            return ui->ComboBoxISO->currentText();
        const auto *e = findChild<QLineEdit *>(name);
        return e ? e->text() : QString();
    };
    const std::optional<BalanceCheck::Failure> f = BalanceCheck::ChecaDados(in);
    if (!f)
        return true;
    // The tab is switched before the message and the focus, so the user sees the page with the
    // faulty field. A disabled field keeps its error message but does not receive the focus.
    setActiveTab(f->tab);
    Prompter::instance().warning(windowTitle(), f->message);
    if (QWidget *w = findChild<QWidget *>(f->field); w && w->isEnabled())
        w->setFocus();
    return false;
}

// Runs the whole calculation: check, tolerance, correction, panels, force. A failed check stops it
// before any result is touched. The tolerance comes before the panels because MostraResidual
// compares each result with its permissible value.
void TfrmBalance::CalculaBalanceamento()
{
    // A speed of exactly zero is replaced by the reference speed in the reading itself, so later
    // users of m_reading see the replacement too, even if the check below fails.
    if (m_reading && m_reading->Rotacao == 0.0f)
        m_reading->Rotacao = m_reading->RPMReferencia;
    if (!ChecaDados())
        return;
    runTolerance();
    const BalanceReadings in = readings();
    if (doisPlanos()) {
        const auto r = m_calc.CalculaDoisPlanos(in);
        if (r != BalanceComputation::Result::Ok)
            Prompter::instance().warning(windowTitle(), BalanceComputation::failureText(r));
    } else {
        m_calc.CalculaUmPlano(in);
    }
    for (int p = 0; p < (doisPlanos() ? 2 : 1); ++p) {
        MostraResultado(p);
        MostraResidual(p);
    }
    CalculaForca();
    ui->BtnLerBalance->setChecked(false);
    {
        // Checking the button would emit its toggled signal. Signals are blocked and the handler
        // is called directly afterwards, so it runs here even when the button was already checked,
        // and the scale is fitted to the new amplitudes.
        const QSignalBlocker b(ui->tlbtnEscala);
        ui->tlbtnEscala->setChecked(true);
    }
    tlbtnEscalaClick();
}

void TfrmBalance::CalculaForca()
{
    const std::array<float, 2> raios{valueOf(ui->NumIORaioM1), valueOf(ui->NumIORaioM2)};
    // A measured speed above zero wins, then the reference speed, and without a reading the force
    // is worked out for 0 rpm. With Rotacao 0 and RPMReferencia 1800, for example, 1800 is used.
    const float rpm = m_reading && m_reading->Rotacao > 0 ? m_reading->Rotacao
                      : m_reading                        ? m_reading->RPMReferencia
                                                         : 0.0f;
    m_calc.CalculaForca(m_calc.Gramas.Final, raios, rpm);
    for (int p = 0; p < 2; ++p) {
        TVectormeter *m = m_meter[std::size_t(p)];
        m->PanelVelocidade()->setText(BalanceComputation::TextoVelocidade(
            m->EditAmplitude()->text(), ui->CheckBoxAcel->isChecked(), m_calc.ForcaCentrifuga()[std::size_t(p)]));
    }
}

// ---- panels -----------------------------------------------------------------------------------------

void TfrmBalance::MostraResultado(int p)
{
    // Copies the state of the arc and invert buttons into the meter first and builds the text
    // afterwards, since Phase(), Arc() and the split values depend on that state. Callers
    // therefore only need to set those two buttons and call this method; the mass divider is
    // different and must be set on the meter beforehand.
    TVectormeter *m = m_meter[std::size_t(p)];
    MeterPanel *vel = m->PanelVelocidade();
    vel->setVisible(true);
    QFont bold = vel->font();
    bold.setBold(true);
    vel->setFont(bold);
    const bool inverted = m->ButtonInvertAngle()->isChecked();
    m->setInvertAngle(inverted);
    const QColor mark = inverted ? QColor(Qt::red) : QColor(Qt::black);
    m->setMarkColor(mark);
    const bool arc = m->ButtonArc()->isChecked();
    m->setUnitType(arc ? TVectormeter::utArc : TVectormeter::utAngle);
    const QString unit = miligramas() ? QStringLiteral("mg") : QStringLiteral("g");
    // The angle the dot stands at: the correction's, or the opposite one while the mass is to be
    // removed. The text and the arc length name that same angle.
    const float phase = m->Phase();
    // The radius comes from the trial mass field of the same plane. If that field is blank it
    // counts as 0 and the arc length below reads 0 mm.
    const float raio = valueOf(p == 0 ? ui->NumIORaioM1 : ui->NumIORaioM2);
    QString text = (inverted ? tr("Remover") : tr("Adicionar")) + QLatin1Char('\n') + FormataValor(m->Amplitude()) + unit
        + QStringLiteral(" @ ")
        + (arc ? FormataValor(m->Arc()) : QString::number(qint64(NumberFormat::round(phase))) + QStringLiteral("º"))
        + QLatin1Char('\n');
    // The arc length at the trial radius, measured along the rotor.
    text += tr("Arco=") + QString::number(qint64(NumberFormat::round(double(phase) * double(raio) * kPi / 180.0)))
        + QStringLiteral("mm");
    MeterPanel *res = m->PanelResultado();
    res->setText(text);
    res->setTextColor(mark);
    QFont f = res->font();
    f.setPointSize(ui->SpinnerFonteSize->value() + 8);
    res->setFont(f);
    MeterPanel *div = m->PanelDivisor();
    div->setTextColor(mark);
    if (m->MassDivider()) {
        const QString u = miligramas() ? QStringLiteral("mg ") : QStringLiteral("g");
        // With the arc button down, each part of the split mass is located by its division number,
        // otherwise by its angle in whole degrees.
        const auto where = [&](int arcValue, float angle) {
            return arc ? QString::number(arcValue) : QString::number(qint64(NumberFormat::round(angle))) + QStringLiteral("º");
        };
        div->setText(FormataValor(m->Mass1()) + u + QStringLiteral(" @ ") + where(m->Arc1(), m->Angle1()) + QLatin1Char('\n')
                     + FormataValor(m->Mass2()) + u + QStringLiteral(" @ ") + where(m->Arc2(), m->Angle2()));
    } else {
        div->setText(QString());
    }
}

void TfrmBalance::MostraResidual(int p)
{
    // Picks the ideal and current values in the unit chosen for the results, but always takes the
    // target line and the colours from the gram values. The verdict thus stays the same whichever
    // unit is displayed.
    const std::size_t i = std::size_t(p);
    TVectormeter *m = m_meter[i];
    QString unit;
    float ideal = 0.0f, current = 0.0f;
    switch (resultUnit()) {
    case 1:
        unit = QStringLiteral("G");
        ideal = m_calc.ISOG.Ideal[i];
        current = m_calc.ISOG.Final[i];
        break;
    case 2:
        unit = miligramas() ? QStringLiteral("mg.mm") : QStringLiteral("g.mm");
        ideal = m_calc.gmm.Ideal[i];
        current = m_calc.gmm.Final[i];
        break;
    default:
        unit = miligramas() ? QStringLiteral("mg") : QStringLiteral("g");
        ideal = m_calc.Gramas.Ideal[i];
        current = m_calc.Gramas.Final[i];
        break;
    }
    // Values that are zero or negative become an empty text, which the test further down treats as
    // missing data.
    const QString idealText = ideal > 0.0f ? FormataValor(ideal) : QString();
    const QString currentText = current > 0.0f ? FormataValor(current) : QString();
    // The target line is drawn against the meter's amplitude, which is a mass, so it needs the
    // mass limit even when the panel shows G or g.mm.
    m->setTargetValue(m_calc.Gramas.Ideal[i]);
    // The formatted texts are read back as numbers, so a tiny positive value that its text shows
    // as zero also counts as missing rather than appearing as a result of 0.
    const auto a = MyStrToFloat(idealText), b = MyStrToFloat(currentText);
    MeterPanel *panel = m->PanelResidual();
    if (!idealText.isEmpty() && !currentText.isEmpty() && a && b && *a > 0 && *b > 0) {
        panel->setText(tr("Ideal: ") + idealText + unit + QLatin1Char('\n') + tr("Atual: ") + currentText + unit);
        panel->setProperty("missing", false);
    } else {
        showResidualMissing(p);
    }
    // Reaching the limit exactly counts as not good enough: with an ideal of 5 a current value of
    // 5 gives red text, while 4.9 gives green. The line colour follows the same comparison but is
    // taken from the colour the user set on the two buttons.
    const QToolButton *target = m_calc.Gramas.Final[i] >= m_calc.Gramas.Ideal[i] ? ui->ColorEditAbaixoQuali
                                                                                 : ui->ColorEditAcimaQuali;
    panel->setTextColor(m_calc.Gramas.Final[i] >= m_calc.Gramas.Ideal[i] ? QColor(Qt::red) : QColor(0, 0x80, 0));
    m->setTargetLineColor(target->property("color").value<QColor>());
}

// The results in grams or milligrams no longer match the option: they wait for a new calculation.
void TfrmBalance::markResultsStale()
{
    // Only the Final values are zeroed, for both planes and in all three units; the Ideal values
    // stay for runTolerance to renew. The emptied result panels also keep retranslateResults from
    // filling them again before a new calculation.
    for (int p = 0; p < 2; ++p) {
        const std::size_t i = std::size_t(p);
        m_calc.Gramas.Final[i] = 0.0f;
        m_calc.gmm.Final[i] = 0.0f;
        m_calc.ISOG.Final[i] = 0.0f;
        TVectormeter *m = m_meter[i];
        m->setAmplitude(0.0f);
        m->PanelResultado()->setText(QString());
        m->PanelDivisor()->setText(QString());
        showResidualMissing(p);
    }
}

void TfrmBalance::showResidualMissing(int p)
{
    MeterPanel *panel = m_meter[std::size_t(p)]->PanelResidual();
    panel->setText(tr("Faltam dados"));
    // The flag records the state apart from the text, which changes with the language.
    // MostraResidual sets it back to false as soon as it has figures to show.
    panel->setProperty("missing", true);
}

// Rebuilds texts composed in code after a language change. Only panels that already hold something
// are refilled, so a form without results stays empty. The missing flag is tested first because a
// panel in that state has text too, and would otherwise be taken for one with figures.
void TfrmBalance::retranslateResults()
{
    if (!ui->LblQualidadePlano1->text().isEmpty() || !ui->LblQualidadePlano2->text().isEmpty())
        runTolerance();
    for (int p = 0; p < 2; ++p) {
        if (!(p == 0 ? ui->LabelPesoSugeridoP1 : ui->LabelPesoSugeridoP2)->text().isEmpty())
            sugerePeso(p);
        TVectormeter *m = m_meter[std::size_t(p)];
        if (!m->PanelResultado()->text().isEmpty())
            MostraResultado(p);
        if (m->PanelResidual()->property("missing").toBool())
            showResidualMissing(p);
        else if (!m->PanelResidual()->text().isEmpty())
            MostraResidual(p);
    }
}

// No correction could be worked out for the vectors shown (no calculation yet, or one that
// left no effect to work with): the residual panels say so instead of keeping old figures.
void TfrmBalance::residualMissing(int planes)
{
    for (int p = 0; p < planes; ++p)
        showResidualMissing(p);
}

// Copies the mean vectors of the current reading into the fields of the active tab, then refreshes
// what depends on them. On the meter tab the correction is recalculated as well; on the other tabs
// the fields are merely filled for a later calculation. Without a reading nothing changes.
void TfrmBalance::MostraVetores()
{
    if (!m_reading)
        return;
    const TVetor mean1 = m_reading->VetorBalance[0].Media, mean2 = m_reading->VetorBalance[1].Media;
    const auto put = [](NumIO *a, NumIO *f, const TVetor &v) {
        // Both fields are silenced while they are written, so no change handler runs with a new
        // amplitude beside an old phase. The calls at the end of the method do that work once,
        // when all fields agree.
        const QSignalBlocker b1(a), b2(f);
        a->setText(FormataValor(v.Amp));
        f->setText(FormataValor(v.Fase));
    };
    switch (activeTab()) {
    case BalanceTab::Vectometros:
        put(m_meter[0]->EditAmplitude(), m_meter[0]->EditFase(), mean1);
        if (doisPlanos()) {
            put(m_meter[1]->EditAmplitude(), m_meter[1]->EditFase(), mean2);
            if (m_calc.RecalculaDoisPlanos(mean1, mean2, trialMasses()))
                for (int p = 0; p < 2; ++p) {
                    MostraResidual(p);
                    MostraResultado(p);
                }
            else
                residualMissing(2);
        } else if (m_calc.RecalculaUmPlano(mean1, trialMasses()[0])) {
            MostraResidual(0);
            MostraResultado(0);
        } else {
            residualMissing(1);
        }
        break;
    // The braces give ref its own scope; without them the jump to a later case label would cross
    // its initialisation, which C++ does not allow.
    case BalanceTab::SemMassa: {
        const float ref = m_reading->RPMReferencia;
        // The slider spans the reference speed plus and minus a quarter: a reference of 1000 gives
        // 750 to 1250.
        ui->TrackBarRPM->setMinimum(int(NumberFormat::round(0.75 * ref)));
        ui->TrackBarRPM->setMaximum(int(NumberFormat::round(ref) + NumberFormat::round(0.25 * ref)));
        ui->LabelRPMRef->setText(FormataValor(ref));
        put(ui->NumIOA1SM, ui->NumIOF1SM, mean1);
        if (doisPlanos())
            put(ui->NumIOA2SM, ui->NumIOF2SM, mean2);
        break;
    }
    case BalanceTab::MassaPlano1:
        put(ui->NumIOA1M1, ui->NumIOF1M1, mean1);
        ui->lblAvisoReacaoM1->clear();
        ui->lblAvisoReacaoM2->clear();
        if (doisPlanos())
            put(ui->NumIOA2M1, ui->NumIOF2M1, mean2);
        break;
    case BalanceTab::MassaPlano2:
        put(ui->NumIOA1M2, ui->NumIOF1M2, mean1);
        put(ui->NumIOA2M2, ui->NumIOF2M2, mean2);
        break;
    default:
        break;
    }
    NumIOA1M1Change();
    // Needed explicitly, since the blocked amplitude fields did not trigger the force update set
    // up in connectMeter.
    CalculaForca();
}

// Recalculates from the amplitude and phase standing in the meters, not from a reading; a double
// click on the speed panel starts it. The ghost is placed first at the initial correction, so the
// new result can be compared with it.
void TfrmBalance::Recalcula()
{
    for (int p = 0; p < 2; ++p) {
        TVectormeter *m = m_meter[std::size_t(p)];
        // The ghost scale goes first because setGhostAmplitude fits it again, starting from the
        // value set here. The initial phase is a plain correction angle and has to pass through
        // shownAngle to match a meter that shows the removal side.
        m->setGhostScale(m->Scale());
        m->setGhostPhase(m->shownAngle(m_calc.Fase.Inicial[std::size_t(p)]));
        m->setGhostAmplitude(m_calc.Gramas.Inicial[std::size_t(p)]);
    }
    const auto vec = [this](int p) {
        return TVetor{float(m_meter[std::size_t(p)]->EditAmplitude()->value()),
                      float(m_meter[std::size_t(p)]->EditFase()->value())};
    };
    if (!doisPlanos()) {
        // An amplitude that is not above zero ends the method with the panels unchanged. Written
        // as a negation, the test also catches a value that is not a number.
        if (!(vec(0).Amp > 0))
            return;
        if (!m_calc.RecalculaUmPlano(vec(0), trialMasses()[0])) {
            residualMissing(1);
            return;
        }
        MostraResultado(0);
        MostraResidual(0);
        CalculaForca();
        return;
    }
    if (!(vec(0).Amp > 0 && vec(1).Amp > 0))
        return;
    if (!m_calc.RecalculaDoisPlanos(vec(0), vec(1), trialMasses())) {
        residualMissing(2);
        return;
    }
    for (int p = 0; p < 2; ++p) {
        MostraResultado(p);
        MostraResidual(p);
    }
    CalculaForca();
}

// ---- meter buttons ----------------------------------------------------------------------------------

void TfrmBalance::connectMeter(int p)
{
    TVectormeter *m = m_meter[std::size_t(p)];
    // The buttons are connected through clicked, which setChecked does not emit. The click
    // handlers rely on this when they copy a button's state to the other meter; with toggled they
    // would set each other off.
    connect(m->ButtonArc(), &QToolButton::clicked, this, [this, p] { arcClick(p); });
    connect(m->ButtonInvertAngle(), &QToolButton::clicked, this, [this, p] { invertClick(p); });
    connect(m->ButtonMassDivider(), &QToolButton::clicked, this, [this, p] { dividerClick(p); });
    connect(m->TrackScale(), &QSlider::valueChanged, this, [this, p] { scaleChange(p); });
    connect(m->EditAmplitude(), &QLineEdit::textChanged, this, [this] { CalculaForca(); });
    connect(m->PanelVelocidade(), &MeterPanel::doubleClicked, this, &TfrmBalance::Recalcula);
    m->ButtonArc()->setToolTip(tr("Arco / Graus"));
    m->ButtonInvertAngle()->setToolTip(tr("Remover"));
    m->ButtonMassDivider()->setToolTip(tr("Divisão de Massa"));
}

// In two-plane mode both meters share the display style, so the state is copied to the other one,
// whose index is 1 - p: 0 gives 1 and 1 gives 0.
void TfrmBalance::arcClick(int p)
{
    MostraResultado(p);
    if (!ui->chckbx2Planos->isChecked())
        return;
    const int o = 1 - p;
    m_meter[std::size_t(o)]->ButtonArc()->setChecked(m_meter[std::size_t(p)]->ButtonArc()->isChecked());
    MostraResultado(o);
}

void TfrmBalance::invertClick(int p)
{
    // The tooltip names what the next click will do, not the present state: while the meter shows
    // a mass to remove, it offers adding.
    const auto hint = [](QToolButton *b) { b->setToolTip(b->isChecked() ? tr("Adicionar") : tr("Remover")); };
    hint(m_meter[std::size_t(p)]->ButtonInvertAngle());
    MostraResultado(p);
    if (!ui->chckbx2Planos->isChecked())
        return;
    const int o = 1 - p;
    QToolButton *other = m_meter[std::size_t(o)]->ButtonInvertAngle();
    other->setChecked(m_meter[std::size_t(p)]->ButtonInvertAngle()->isChecked());
    hint(other);
    MostraResultado(o);
}

void TfrmBalance::dividerClick(int p)
{
    TVectormeter *m = m_meter[std::size_t(p)];
    // The divider has to be set before the text is built. MostraResultado reads MassDivider() from
    // the meter and, unlike for the other two buttons, does not copy the button's state itself.
    m->setMassDivider(m->ButtonMassDivider()->isChecked());
    MostraResultado(p);
    if (!ui->chckbx2Planos->isChecked())
        return;
    TVectormeter *o = m_meter[std::size_t(1 - p)];
    o->ButtonMassDivider()->setChecked(m->ButtonMassDivider()->isChecked());
    o->setMassDivider(m->ButtonMassDivider()->isChecked());
    MostraResultado(1 - p);
}

void TfrmBalance::scaleChange(int p)
{
    TVectormeter *m = m_meter[std::size_t(p)];
    // The slider counts from 0 while escalaStep is called with a step number one higher, so the
    // leftmost position asks for step 1.
    const float step = escalaStep(m->TrackScale()->value() + 1);
    m->setScale(step);
    m->LabelScale()->setText(tr("Escala: ") + TVectormeter::FormataNumero(step));
}

void TfrmBalance::tlbtnEscalaClick()
{
    const bool automatic = ui->tlbtnEscala->isChecked();
    for (TVectormeter *m : m_meter) {
        m->PanelPlano()->setVisible(!automatic);
        m->LabelScale()->setVisible(!automatic);
        m->setAutoScale(automatic);
        // Looks up the slider position whose table value equals the meter's scale; with no match
        // it falls back to position 0. Signals are blocked while the slider moves, because
        // scaleChange would otherwise write a scale back into the meter.
        int k = 0;
        for (int i = 0; i < EscalaCount; ++i)
            if (Escala[std::size_t(i)] == m->Scale())
                k = i;
        const QSignalBlocker b(m->TrackScale());
        m->TrackScale()->setValue(k);
    }
}

// ---- reaction and milligrams ----------------------------------------------------------------------

void TfrmBalance::NumIOA1M1Change()
{
    const BalanceReadings r = readings();
    BalanceCheck::Vectors v;
    v.sm = r.semMassa;
    v.m1 = r.massaPlano1;
    v.m2 = r.massaPlano2;
    const BalanceCheck::Reaction out = BalanceCheck::ChecaReacao(v, doisPlanos());
    ui->lblAvisoReacaoM1->setText(out.avisoM1);
    ui->lblAvisoReacaoM2->setText(out.avisoM2);
    const std::array<QLineEdit *, 4> edits{ui->Edit_R1M1, ui->Edit_R2M1, ui->Edit_R1M2, ui->Edit_R2M2};
    // An empty result leaves the previous text of that field in place, while the two warning
    // labels are rewritten on each call and so disappear once the warning no longer applies.
    for (std::size_t i = 0; i < 4; ++i)
        if (!out.edits[i].isEmpty())
            edits[i]->setText(out.edits[i]);
}

void TfrmBalance::mgCaptions(bool on)
{
    if (on) {
        ui->RadioButtonGramas->setText(tr("mili ") + tr("gramas"));
        ui->RadioGroupResultado0->setText(tr("mili ") + tr("gramas"));
        ui->RadioGroupResultado2->setText(tr("mili g.mm"));
        ui->lblPesoM1->setText(tr("Peso") + QStringLiteral(" (mg)"));
    } else {
        ui->RadioButtonGramas->setText(tr("gramas"));
        ui->RadioGroupResultado0->setText(tr("gramas"));
        ui->RadioGroupResultado2->setText(QStringLiteral("g.mm"));
        ui->lblPesoM1->setText(tr("Peso") + QStringLiteral(" (g)"));
    }
    ui->lblPesoM2->setText(ui->lblPesoM1->text());
}

void TfrmBalance::CheckBoxmgClick(bool on)
{
    m_iso.setMiligramas(on);
    mgCaptions(on);
    for (NumIO *f : {ui->NumIOGramas1, ui->NumIOGramas2, ui->NumIOPesoM1, ui->NumIOPesoM2}) {
        // Converts the entered masses so they keep their meaning in the new unit: 2.5 g becomes
        // 2500 mg, and switching off turns 2500 back into 2.5. Blank and zero fields are skipped,
        // so a blank one is not filled with 0.
        const double v = f->value();
        if (v > 0.0)
            f->setValue(on ? v * 1000.0 : v / 1000.0);
    }
    // Old results are dropped before the limits are renewed, so no figure in the former unit is
    // compared with a limit in the new one. The tolerance must follow the loop above because it
    // reads the converted gram fields.
    markResultsStale();
    runTolerance();
}
