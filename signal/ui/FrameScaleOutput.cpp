// The signal frame's chart scales, zoom and pan modes, printing, copying and saving of its
// pictures and data.
#include "signal/ui/TFrameSinal.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/ui/ChartScale.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {
// Sets the scales of the spectrum and waveform charts, switches their mouse modes, and prints,
// copies or saves what they show. ContaEscalaF and ContaEscalaT hold the vertical scale as a step
// index; the buttons and the automatic scale change the index, and SetRangeFreq() or
// SetRangeTempo() turns it into an axis range. Choosing a zoom or pan mode resets that chart's
// zoom counter and clears its cursor controls. After a zoom or pan the scroll bars bring an
// out-of-view cursor back and have their signals emitted again.
const QString kTitulo = QStringLiteral("Sistema Zuno - VALDRENA");
} // namespace

// Applies ContaEscalaF to the axis. On a linear axis the present lower bound is kept, so a caller
// that wants the axis to start at zero must set that bound beforehand.
void TFrameSinal::SetRangeFreq()
{
    RChart *c = ui->RChartFreq;
    const bool log = c->yLogarithmic();
    const double top = escalaStep(clampScaleStep(ContaEscalaF));
    // A logarithmic axis cannot reach zero, so it starts at 1e-4, which is also why it gets four
    // decimals below.
    double bottom = log ? 1e-4 : c->yRange().lower;
    // A kept lower bound at or above the new top would give an empty or inverted range: with a
    // lower bound of 5 and a top of 2 the axis becomes 0 to 2.
    if (!log && bottom >= top)
        bottom = 0;
    c->setYRange(bottom, top);
    c->setYDecimals(log ? 4 : CasasPorGrandeza(float(top - bottom)));
    c->redraw();
}

// The waveform swings both ways, so the range is symmetric about zero and the decimals are chosen
// for the whole span, twice the top.
void TFrameSinal::SetRangeTempo()
{
    RChart *c = ui->RChartTempo;
    const double top = escalaStep(clampScaleStep(ContaEscalaT));
    c->setYRange(-top, top);
    c->setYDecimals(CasasPorGrandeza(float(2 * top)));
    c->redraw();
}

// With the button down, picks the step from the largest amplitude on show and fits the X axis to
// the spectrum; with it up, only applies the current step again. Both paths end in SetRangeFreq().
void TFrameSinal::BtnAutoEscFreqClick()
{
    if (ui->BtnAutoEscFreq->isChecked()) {
        RChart *c = ui->RChartFreq;
        const int lastLine = int(m_engine.Adquirido.Spec.size()) - 1;
        // An empty spectrum gives a last line of -1, which is raised to 0 here.
        const double xTop = std::round(Get_EixoX(isCPM, std::max(0, lastLine)));
        float m = m_engine.Dados.MaxAmpF;
        // The scale must hold everything drawn, so the integrated spectrum, the bands and the CPB
        // values can each raise the maximum but never lower it.
        if (ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled())
            m = std::max(m, m_engine.SinalIntegrado.MaxAmpF);
        m = std::max(m, Max.Banda);
        if (ui->BtnCPB->isChecked())
            m = std::max(m, Max.CPB);
        ContaEscalaF = scaleStepFor(m);
        if (xTop > 0)
            c->setXRange(0, xTop);
        // SetRangeFreq() keeps the lower bound of a linear axis, so it is put back to zero first.
        if (!c->yLogarithmic())
            c->setYRange(0, c->yRange().upper);
    }
    SetRangeFreq();
}

void TFrameSinal::BtnAutoTempoClick()
{
    if (ui->BtnAutoTempo->isChecked()) {
        const float taqu = m_engine.Adquirido.Taqu;
        const int np = int(m_engine.Dados.Sinal.size());
        const int lim = m_engine.LimiteSinal;
        // Leaves out LimiteSinal samples at each end. With 2048 samples, a limit of 100 and a Taqu
        // of 0.5, the axis runs from 50 to 974.
        if (np > 0 && taqu > 0)
            ui->RChartTempo->setXRange(double(lim) * taqu, double(np - lim) * taqu);
        float peak = m_engine.Dados.Bandas[1];
        // The filtered signal takes precedence over the integrated one when both buttons are down;
        // with neither, the peak comes from Bandas[1].
        if (ui->BtnFiltraFaixa->isChecked())
            peak = m_engine.SinalFiltro.Pico;
        else if (ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled())
            peak = m_engine.SinalIntegrado.Pico;
        ContaEscalaT = clampScaleStep(IndiceEscala(std::abs(peak)));
    }
    SetRangeTempo();
}

void TFrameSinal::ButtonMaisFreqClick()
{
    // Stepping by hand ends automatic scaling. The button goes up first, so the handler called
    // next takes its manual path and does not recompute the step about to be changed.
    ui->BtnAutoEscFreq->setChecked(false);
    BtnAutoEscFreqClick();
    ContaEscalaF = clampScaleStep(ContaEscalaF - 1);
    SetRangeFreq();
}

void TFrameSinal::ButtonMenosFreqClick()
{
    ui->BtnAutoEscFreq->setChecked(false);
    BtnAutoEscFreqClick();
    ContaEscalaF = clampScaleStep(ContaEscalaF + 1);
    SetRangeFreq();
}

void TFrameSinal::ButtonMaisTempoClick()
{
    ui->BtnAutoTempo->setChecked(false);
    BtnAutoTempoClick();
    // The step is bounded before it is stored, so repeated presses at the end of the scale do not
    // pile up and have to be undone.
    ContaEscalaT = clampScaleStep(ContaEscalaT - 1);
    SetRangeTempo();
}

void TFrameSinal::ButtonMenosTempoClick()
{
    ui->BtnAutoTempo->setChecked(false);
    BtnAutoTempoClick();
    ContaEscalaT = clampScaleStep(ContaEscalaT + 1);
    SetRangeTempo();
}

void TFrameSinal::MenuEscalaAutoFreqClick()
{
    // setChecked() does not emit clicked(), so the handler is called explicitly.
    ui->BtnAutoEscFreq->setChecked(true);
    BtnAutoEscFreqClick();
}

void TFrameSinal::MenuEscalaAutoTempoClick()
{
    ui->BtnAutoTempo->setChecked(true);
    BtnAutoTempoClick();
}

// The action's text names the scale the next click would give: while it is checked the axis is
// logarithmic and the text offers the linear one. If the action is not found, the axis becomes
// linear.
void TFrameSinal::MenuEscalaLinearClick()
{
    auto *a = findChild<QAction *>(QStringLiteral("MenuEscalaLinear"));
    RChart *c = ui->RChartFreq;
    if (a && a->isChecked()) {
        a->setText(tr("Linear"));
        c->setYLogarithmic(true);
        // Raises the lower bound off zero, which a logarithmic axis cannot show.
        c->setYRange(1e-4, c->yRange().upper);
    } else {
        if (a)
            a->setText(tr("Logarítimica"));
        c->setYLogarithmic(false);
        // Without this, SetRangeFreq() would keep the 1e-4 left over from the logarithmic axis as
        // the lower bound.
        c->setYRange(0, c->yRange().upper);
    }
    SetRangeFreq();
}

namespace {
// Enters a zoom or pan mode. Just the chosen entry of the menu stays checked; a null one, from a
// findChild() that found nothing, leaves them all unchecked. The counter is the caller's own,
// passed by reference, and starts again at 0.
void chooseMode(RChart *c, RChart::MouseAction action, QMenu *zoomMenu, QAction *chosen, QAction *cursor, int &counter)
{
    c->setMouseAction(action);
    for (QAction *a : zoomMenu->actions())
        if (a->isCheckable())
            a->setChecked(a == chosen);
    if (cursor)
        cursor->setChecked(false);
    counter = 0;
}
} // namespace

void TFrameSinal::MenuZoomFreqClick()
{
    chooseMode(ui->RChartFreq, RChart::MouseAction::ZoomDrag, m_menuZoomFreq,
               findChild<QAction *>(QStringLiteral("MenuZoomFreq")), findChild<QAction *>(QStringLiteral("MenuCursorFreq")),
               ContaZoomFreq);
    ui->BtnCursorFreq->setChecked(false);
}

void TFrameSinal::JanelaFreqClick()
{
    chooseMode(ui->RChartFreq, RChart::MouseAction::ZoomWindow, m_menuZoomFreq,
               findChild<QAction *>(QStringLiteral("JanelaFreq")), findChild<QAction *>(QStringLiteral("MenuCursorFreq")),
               ContaZoomFreq);
    ui->BtnCursorFreq->setChecked(false);
}

void TFrameSinal::ArrastarSinalFreqClick()
{
    chooseMode(ui->RChartFreq, RChart::MouseAction::Pan, m_menuZoomFreq,
               findChild<QAction *>(QStringLiteral("ArrastarSinalFreq")),
               findChild<QAction *>(QStringLiteral("MenuCursorFreq")), ContaZoomFreq);
    ui->BtnCursorFreq->setChecked(false);
}

void TFrameSinal::VoltarZoomClick()
{
    MenuCursorFreqClick();
    if (ContaZoomFreq > 0)
        ContaZoomFreq = 0;
    // From 0 the counter goes to -1, -2 and so on, and stays at -15. It does not hold back
    // zoomBack(), which runs on each press.
    ContaZoomFreq = std::max(ContaZoomFreq - 1, -15);
    // Each press goes one step further back while the history lasts, so the sixteen steps
    // it keeps all lead back to where the zooming started.
    ui->RChartFreq->zoomBack();
}

void TFrameSinal::MenuZoomClick()
{
    chooseMode(ui->RChartTempo, RChart::MouseAction::ZoomDrag, m_menuZoomTempo,
               findChild<QAction *>(QStringLiteral("MenuZoom")), findChild<QAction *>(QStringLiteral("CursorTempo")),
               ContaZoomTempo);
    ui->BtnCursorTempo->setChecked(false);
}

void TFrameSinal::MenuJanelaTempoClick()
{
    chooseMode(ui->RChartTempo, RChart::MouseAction::ZoomWindow, m_menuZoomTempo,
               findChild<QAction *>(QStringLiteral("MenuJanelaTempo")),
               findChild<QAction *>(QStringLiteral("CursorTempo")), ContaZoomTempo);
    ui->BtnCursorTempo->setChecked(false);
}

void TFrameSinal::ArrastarSinalTempoClick()
{
    chooseMode(ui->RChartTempo, RChart::MouseAction::Pan, m_menuZoomTempo,
               findChild<QAction *>(QStringLiteral("ArrastarSinalTempo")),
               findChild<QAction *>(QStringLiteral("CursorTempo")), ContaZoomTempo);
    ui->BtnCursorTempo->setChecked(false);
}

// Unlike VoltarZoomClick(), this leaves the chart's current mouse mode as it is.
void TFrameSinal::VoltarZoomTempoClick()
{
    if (ContaZoomTempo > 0)
        ContaZoomTempo = 0;
    ContaZoomTempo = std::max(ContaZoomTempo - 1, -15);
    ui->RChartTempo->zoomBack();
}

// The counterpart of chooseMode(): gives the mouse back to the cursor and clears the zoom menu's
// entries, so the two groups are not shown active together.
void TFrameSinal::MenuCursorFreqClick()
{
    ui->RChartFreq->setMouseAction(RChart::MouseAction::DragCrosshair);
    if (auto *a = findChild<QAction *>(QStringLiteral("MenuCursorFreq")))
        a->setChecked(true);
    for (QAction *a : m_menuZoomFreq->actions())
        a->setChecked(false);
    ui->BtnCursorFreq->setChecked(true);
    ui->RChartFreq->unsetCursor();
}

void TFrameSinal::CursorTempoClick()
{
    ui->RChartTempo->setMouseAction(RChart::MouseAction::DragCrosshair);
    if (auto *a = findChild<QAction *>(QStringLiteral("CursorTempo")))
        a->setChecked(true);
    for (QAction *a : m_menuZoomTempo->actions())
        a->setChecked(false);
    ui->BtnCursorTempo->setChecked(true);
}

void TFrameSinal::RChartFreqZoomPan()
{
    const float a = Get_EixoX(isCPM, 1);
    if (a == 0)
        return;
    RChart *c = ui->RChartFreq;
    const QCPRange r = c->xRange();
    const bool pan = c->mouseAction() == RChart::MouseAction::Pan;
    const double d1 = pan ? 1.8 : 2.0;
    const double x1 = c->crosshairPos(1).x();
    if (x1 < r.lower || x1 > r.upper)
        ui->ScrollBarF1->setValue(int(std::trunc((r.upper + r.lower) / d1 / a + 0.5)));
    // Keeps the automatic scale from replacing the X range the user has just chosen.
    ui->BtnAutoEscFreq->setChecked(false);
    // setValue() emits nothing when the value stays the same, yet the view has changed. Emitting
    // the signals by hand makes the connected handlers run in either case.
    ui->ScrollBarF1->valueChanged(ui->ScrollBarF1->value());
    ui->ScrollBarF2->valueChanged(ui->ScrollBarF2->value());
    if (ui->ScrollBarF1->isVisible())
        ui->ScrollBarF1->setFocus();
}

void TFrameSinal::RChartTempoZoomPan()
{
    const float taqu = m_engine.Adquirido.Taqu;
    if (taqu == 0)
        return;
    RChart *c = ui->RChartTempo;
    ui->BtnAutoTempo->setChecked(false);
    const QCPRange r = c->xRange();
    const double x1 = c->crosshairPos(1).x();
    // Moves the cursor to the middle sample of the view when it has fallen outside. For 0 to 400
    // with a Taqu of 0.5 that is sample 400; adding 0.5 before truncating rounds to the nearest.
    if (x1 < r.lower || x1 > r.upper)
        ui->ScrollBarT1->setValue(int(std::trunc((r.upper + r.lower) / 2 / taqu + 0.5)));
    c->redraw();
    if (auto *act = findChild<QAction *>(QStringLiteral("CursorTempo")))
        act->setChecked(false);
    ui->ScrollBarT1->valueChanged(ui->ScrollBarT1->value());
    if (ui->ScrollBarT1->isVisible())
        ui->ScrollBarT1->setFocus();
}

// ---- output -------------------------------------------------------------------------------------

void TFrameSinal::printChart(RChart *chart)
{
    QPrinter printer(QPrinter::HighResolution);
    // When no printer is chosen the method ends quietly, without an error message.
    if (!m_host->choosePrinter(printer))
        return;
    chart->setLogo(m_host->logo());
    if (!chart->printChart(&printer, kTitulo))
        Prompter::instance().error(tr("Imprimir"), tr("Não foi possível imprimir o gráfico."));
}

void TFrameSinal::ImprimirFreqClick() { printChart(ui->RChartFreq); }
void TFrameSinal::ImprimirTempoClick() { printChart(ui->RChartTempo); }

void TFrameSinal::CopiarcomoFiguraFreqClick()
{
    ui->RChartFreq->setLogo(m_host->logo());
    ui->RChartFreq->copyPicture();
}

void TFrameSinal::CopiarcomoFiguraTempoClick()
{
    ui->RChartTempo->setLogo(m_host->logo());
    ui->RChartTempo->copyPicture();
}

void TFrameSinal::copyText(const QString &text)
{
    QApplication::clipboard()->setText(text);
}

QString TFrameSinal::spectrumDataText(bool withAbscissa) const
{
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    const auto &amps = m_engine.Dados.AmpF;
    const auto &integ = m_engine.SinalIntegrado.AmpF;
    std::vector<double> x, y;
    x.reserve(amps.size());
    y.reserve(amps.size());
    for (size_t i = 0; i < amps.size(); ++i) {
        x.push_back(Get_EixoX(isCPM, int(i)));
        // An integrated spectrum shorter than the plain one is not read past its end; the
        // remaining lines take the plain amplitude.
        y.push_back(integral && i < integ.size() ? integ[i] : amps[i]);
    }
    const auto fmt = [](double v) { return FormataValor(float(v)); };
    const QString head = m_caption + QStringLiteral(" (") + ordinateTitle() + QLatin1Char(')');
    if (withAbscissa)
        return RChart::columnsText(ui->RChartFreq->xTitle() + QLatin1Char('\t') + head, x, y, fmt);
    return RChart::columnsText(head, y, fmt);
}

// Lists the samples of Dados.Sinal, whatever the filter and integral buttons say, with sample
// number times Taqu as the abscissa.
QString TFrameSinal::waveformDataText(bool withAbscissa) const
{
    const auto &sig = m_engine.Dados.Sinal;
    const float taqu = m_engine.Adquirido.Taqu;
    std::vector<double> x, y;
    for (size_t k = 0; k < sig.size(); ++k) {
        x.push_back(double(float(k) * taqu));
        y.push_back(sig[k]);
    }
    const auto fmt = [](double v) { return FormataValor(float(v)); };
    const QString head = m_caption + QStringLiteral(" (") + Norma.Unidade + QLatin1Char(')');
    if (withAbscissa)
        return RChart::columnsText(ui->RChartTempo->xTitle() + QLatin1Char('\t') + head, x, y, fmt);
    return RChart::columnsText(head, y, fmt);
}

void TFrameSinal::AmplitudeeEixoXFreqClick() { copyText(spectrumDataText(true)); }
void TFrameSinal::AmplitudeFreqClick() { copyText(spectrumDataText(false)); }
void TFrameSinal::AmplitudeeEixoXTempoClick() { copyText(waveformDataText(true)); }
void TFrameSinal::AmplitudeTempoClick() { copyText(waveformDataText(false)); }

void TFrameSinal::MenuNomedaJanelaClick()
{
    // The folder part of the caption: the data folder's name, without a collector prefix.
    QString cap = m_caption;
    const QString prefix = tr("Coletado por") + QLatin1Char(' ');
    // The collector's own part ends at the first separator, whose length is the 3 skipped.
    // "Coletado por A - Motor - Velocidade" becomes "Motor - Velocidade" here and "Motor" below. A
    // prefix with no separator after it leaves an empty text.
    if (cap.startsWith(prefix)) {
        const int at = cap.indexOf(QStringLiteral(" - "));
        cap = at >= 0 ? cap.mid(at + 3) : QString();
    }
    const int at = cap.indexOf(QStringLiteral(" - "));
    copyText(at >= 0 ? cap.left(at) : cap);
}

QString TFrameSinal::modeName() const
{
    switch (Norma.Index) {
    case 0: return tr("Envelope");
    case 1: return tr("Aceleração");
    case 2: return tr("Velocidade");
    // Other modes have no fixed name, so the chart's Y title stands in.
    default: return ui->RChartFreq->yTitle();
    }
}

QString TFrameSinal::proposedSpectrumPictureName() const
{
    QString place;
    if (!NomeHistorico.isEmpty()) {
        // Drops the file name and then the folder holding it, leaving the channel's folder. With
        // base /d, the history /d/Plant/Pump/V/h.dat gives "Plant/Pump".
        const QString channel = QFileInfo(QFileInfo(NomeHistorico).path()).path().trimmed();
        const QString base = m_host->mainState().diretorioBase;
        place = (base.isEmpty() ? channel : QDir(base).relativeFilePath(channel)).trimmed();
        // Separators left in the text would be taken as folders when the name is joined to a path,
        // so "Plant/Pump" becomes "Plant Pump".
        place.replace(QLatin1Char('\\'), QLatin1Char(' '));
        place.replace(QLatin1Char('/'), QLatin1Char(' '));
    }
    return tr("Espectro") + QLatin1Char(' ') + modeName() + QStringLiteral(" - ") + place + QStringLiteral(".jpg");
}

void TFrameSinal::MenuSalvaFiguraEspectroClick()
{
    const QString proposed = QDir(DiretorioDeDados.isEmpty() ? QDir::homePath() : DiretorioDeDados)
                                 .filePath(proposedSpectrumPictureName());
    QString path = Prompter::instance().saveFileName(tr("Salvar como Figura"), proposed, tr("Figura JPEG (*.jpg)"));
    if (path.isEmpty())
        return;
    // Completes just a name typed without an extension; one that has its own is kept.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".jpg");
    RChart *c = ui->RChartFreq;
    c->setLogo(m_host->logo());
    QString error;
    if (!c->saveJpeg(path, &error))
        Prompter::instance().error(tr("Salvar como Figura"),
                                   tr("Não foi possível salvar a figura em %1: %2").arg(path, error));
}
