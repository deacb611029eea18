// The signal frame's spectrum and waveform charts: drawing the reading, their scales, zoom and
// pan modes, and their context menus.
#include "signal/ui/FrameCharts.h"

#include "signal/ui/BandAlarmPanel.h"
#include "signal/ui/CursorPanel.h"
#include "signal/ui/FrameOutput.h"
#include "signal/ui/MarksNotesPanel.h"
#include "signal/ui/PolarPanel.h"
#include "signal/ui/TFrameSinal.h"

#include "common/core/Codecs.h"
#include "platform/ui/chart/RChart.h"
#include "signal/ui/ChartScale.h"

#include "ui_TFrameSinal.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <span>

// buildMenus() connects entries directly to the output object, so that object must exist before
// this one is built.
FrameCharts::FrameCharts(TFrameSinal *frame, Ui::TFrameSinal *form, FrameHost *host, FrameOutput *output)
    : QObject(frame), m_frame(frame), ui(form), m_host(host), m_output(output)
{
    buildMenus();
    connectControls();
}

QAction *FrameCharts::makeAction(QMenu *menu, const char *name, bool checkable)
{
    // The entry starts without text; retranslate() finds it by name and fills it in. Names must be
    // unique across both menus, because a second entry of the same name would replace the first in
    // m_items.
    auto *a = menu->addAction(QString());
    a->setObjectName(QString::fromLatin1(name));
    a->setCheckable(checkable);
    m_items.insert(a->objectName(), a);
    return a;
}

bool FrameCharts::captionNamesFrequency() const
{
    // An entry that is not found counts as unchecked.
    const QAction *a = item("MenuFiltro");
    return a && a->isChecked();
}

bool FrameCharts::captionNamesLines() const
{
    const QAction *a = item("MenuLinha");
    return a && a->isChecked();
}

// ---- menus and tool buttons ----------------------------------------------------------------

void FrameCharts::buildMenus()
{
    m_menuFreq = new QMenu(m_frame);
    m_menuFreq->setObjectName(QStringLiteral("PopupMenuFreq"));
    m_menuZoomFreq = m_menuFreq->addMenu(QString());
    m_menuZoomFreq->setObjectName(QStringLiteral("MenuZoomFreqSub"));
    // The checkable entries of this submenu are mouse modes, and chooseMode() keeps one of them
    // checked. The step back is an action and therefore not checkable.
    connect(makeAction(m_menuZoomFreq, "MenuZoomFreq", true), &QAction::triggered, this,
            &FrameCharts::MenuZoomFreqClick);
    connect(makeAction(m_menuZoomFreq, "JanelaFreq", true), &QAction::triggered, this, &FrameCharts::JanelaFreqClick);
    connect(makeAction(m_menuZoomFreq, "ArrastarSinalFreq", true), &QAction::triggered, this,
            &FrameCharts::ArrastarSinalFreqClick);
    connect(makeAction(m_menuZoomFreq, "VoltarZoom"), &QAction::triggered, this, &FrameCharts::VoltarZoomClick);
    connect(makeAction(m_menuFreq, "MenuCursorFreq", true), &QAction::triggered, this,
            &FrameCharts::MenuCursorFreqClick);
    connect(makeAction(m_menuFreq, "MenuEscalaAutoFreq"), &QAction::triggered, this,
            &FrameCharts::MenuEscalaAutoFreqClick);
    m_linearItem = makeAction(m_menuFreq, "MenuEscalaLinear", true);
    connect(m_linearItem, &QAction::triggered, this,
            &FrameCharts::MenuEscalaLinearClick);
    m_menuFreq->addSeparator();
    // Printing, copying and saving go straight to the output object and do not pass through this
    // class.
    connect(makeAction(m_menuFreq, "ImprimirFreq"), &QAction::triggered, m_output, &FrameOutput::ImprimirFreqClick);
    m_menuCopiarFreq = m_menuFreq->addMenu(QString());
    m_menuCopiarFreq->setObjectName(QStringLiteral("MenuCopiarFreq"));
    connect(makeAction(m_menuCopiarFreq, "CopiarcomoFiguraFreq"), &QAction::triggered, m_output,
            &FrameOutput::CopiarcomoFiguraFreqClick);
    connect(makeAction(m_menuCopiarFreq, "AmplitudeeEixoXFreq"), &QAction::triggered, m_output,
            &FrameOutput::AmplitudeeEixoXFreqClick);
    connect(makeAction(m_menuCopiarFreq, "AmplitudeFreq"), &QAction::triggered, m_output,
            &FrameOutput::AmplitudeFreqClick);
    connect(makeAction(m_menuCopiarFreq, "MenuNomedaJanela"), &QAction::triggered, m_output,
            &FrameOutput::MenuNomedaJanelaClick);
    connect(makeAction(m_menuFreq, "MenuSalvaFiguraEspectro"), &QAction::triggered, m_output,
            &FrameOutput::MenuSalvaFiguraEspectroClick);
    m_menuDadosFreq = m_menuFreq->addMenu(QString());
    m_menuDadosFreq->setObjectName(QStringLiteral("MenuDadosFreq"));
    // A checkable action has already changed its state when triggered arrives, so a caption built
    // from captionNamesFrequency() or captionNamesLines() at that moment sees the new choice.
    connect(makeAction(m_menuDadosFreq, "MenuFiltro", true), &QAction::triggered, m_frame,
            &TFrameSinal::SetCaptionRchart);
    connect(makeAction(m_menuDadosFreq, "MenuLinha", true), &QAction::triggered, m_frame,
            &TFrameSinal::SetCaptionRchart);

    m_menuTempo = new QMenu(m_frame);
    m_menuTempo->setObjectName(QStringLiteral("PopupMenuTempo"));
    m_menuZoomTempo = m_menuTempo->addMenu(QString());
    m_menuZoomTempo->setObjectName(QStringLiteral("MenuZoomTempoSub"));
    // The waveform menu follows the same pattern as the spectrum menu, with its own names for the
    // entries and its own zoom submenu.
    connect(makeAction(m_menuZoomTempo, "MenuZoom", true), &QAction::triggered, this, &FrameCharts::MenuZoomClick);
    connect(makeAction(m_menuZoomTempo, "MenuJanelaTempo", true), &QAction::triggered, this,
            &FrameCharts::MenuJanelaTempoClick);
    connect(makeAction(m_menuZoomTempo, "ArrastarSinalTempo", true), &QAction::triggered, this,
            &FrameCharts::ArrastarSinalTempoClick);
    connect(makeAction(m_menuZoomTempo, "VoltarZoomTempo"), &QAction::triggered, this,
            &FrameCharts::VoltarZoomTempoClick);
    connect(makeAction(m_menuTempo, "CursorTempo", true), &QAction::triggered, this, &FrameCharts::CursorTempoClick);
    connect(makeAction(m_menuTempo, "MenuEscalaAutoTempo"), &QAction::triggered, this,
            &FrameCharts::MenuEscalaAutoTempoClick);
    m_menuTempo->addSeparator();
    connect(makeAction(m_menuTempo, "ImprimirTempo"), &QAction::triggered, m_output, &FrameOutput::ImprimirTempoClick);
    m_menuCopiarTempo = m_menuTempo->addMenu(QString());
    m_menuCopiarTempo->setObjectName(QStringLiteral("MenuCopiarTempo"));
    connect(makeAction(m_menuCopiarTempo, "CopiarcomoFiguraTempo"), &QAction::triggered, m_output,
            &FrameOutput::CopiarcomoFiguraTempoClick);
    connect(makeAction(m_menuCopiarTempo, "AmplitudeeEixoXTempo"), &QAction::triggered, m_output,
            &FrameOutput::AmplitudeeEixoXTempoClick);
    connect(makeAction(m_menuCopiarTempo, "AmplitudeTempo"), &QAction::triggered, m_output,
            &FrameOutput::AmplitudeTempoClick);

    for (RChart *c : {ui->RChartFreq, ui->RChartTempo}) {
        c->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu *menu = c == ui->RChartFreq ? m_menuFreq : m_menuTempo;
        // The requested point is relative to the chart, while popup() expects screen coordinates.
        // The menu is the context object, so the connection ends with it.
        connect(c, &QWidget::customContextMenuRequested, menu,
                [c, menu](const QPoint &p) { menu->popup(c->mapToGlobal(p)); });
    }
    // Entries and submenus have been created without texts up to here; this call gives them their
    // first ones.
    retranslate();
}

void FrameCharts::retranslate()
{
    // A name that is not in m_items is skipped without a message, so a renamed entry would simply
    // keep its old text.
    auto set = [this](const char *name, const QString &text) {
        if (QAction *a = item(name))
            a->setText(text);
    };
    m_menuZoomFreq->setTitle(TFrameSinal::tr("Zoom"));
    set("MenuZoomFreq", TFrameSinal::tr("Zoom"));
    set("JanelaFreq", TFrameSinal::tr("Janela"));
    set("ArrastarSinalFreq", TFrameSinal::tr("Arrastar"));
    set("VoltarZoom", TFrameSinal::tr("Voltar"));
    set("MenuCursorFreq", TFrameSinal::tr("&Cursor"));
    set("MenuEscalaAutoFreq", TFrameSinal::tr("Auto"));
    // The caption names the scale that the next click brings, not the current one: a checked entry
    // means the axis is logarithmic, and so it reads "Linear".
    if (auto *a = item("MenuEscalaLinear"))
        a->setText(a->isChecked() ? TFrameSinal::tr("Linear") : TFrameSinal::tr("Lo&garítimica"));
    set("ImprimirFreq", TFrameSinal::tr("&Imprimir"));
    m_menuCopiarFreq->setTitle(TFrameSinal::tr("&Copiar"));
    set("CopiarcomoFiguraFreq", TFrameSinal::tr("Copiar como &Figura"));
    set("AmplitudeeEixoXFreq", TFrameSinal::tr("Amplitude e Abscissa"));
    set("AmplitudeFreq", TFrameSinal::tr("&Amplitude"));
    set("MenuNomedaJanela", TFrameSinal::tr("&Nome da Janela"));
    set("MenuSalvaFiguraEspectro", TFrameSinal::tr("Salvar como &Figura"));
    m_menuDadosFreq->setTitle(TFrameSinal::tr("Dados"));
    set("MenuFiltro", TFrameSinal::tr("Filtro"));
    set("MenuLinha", TFrameSinal::tr("Linha"));
    m_menuZoomTempo->setTitle(TFrameSinal::tr("Zoom"));
    set("MenuZoom", TFrameSinal::tr("Zoom"));
    set("MenuJanelaTempo", TFrameSinal::tr("Janela"));
    set("ArrastarSinalTempo", TFrameSinal::tr("Arrastar"));
    set("VoltarZoomTempo", TFrameSinal::tr("Voltar"));
    set("CursorTempo", TFrameSinal::tr("Cursor"));
    set("MenuEscalaAutoTempo", TFrameSinal::tr(" Auto"));
    set("ImprimirTempo", TFrameSinal::tr("Imprimir"));
    m_menuCopiarTempo->setTitle(TFrameSinal::tr("Copiar"));
    set("CopiarcomoFiguraTempo", TFrameSinal::tr("Copiar como Figura"));
    set("AmplitudeeEixoXTempo", TFrameSinal::tr("Amplitude e Abscissa"));
    set("AmplitudeTempo", TFrameSinal::tr("Amplitude"));
}

void FrameCharts::connectControls()
{
    connect(ui->BtnAutoEscFreq, &QToolButton::clicked, this, &FrameCharts::BtnAutoEscFreqClick);
    connect(ui->BtnAutoTempo, &QToolButton::clicked, this, &FrameCharts::BtnAutoTempoClick);
    connect(ui->ButtonMaisFreq, &QToolButton::clicked, this, &FrameCharts::ButtonMaisFreqClick);
    connect(ui->ButtonMenosFreq, &QToolButton::clicked, this, &FrameCharts::ButtonMenosFreqClick);
    connect(ui->ButtonMaisTempo, &QToolButton::clicked, this, &FrameCharts::ButtonMaisTempoClick);
    connect(ui->ButtonMenosTempo, &QToolButton::clicked, this, &FrameCharts::ButtonMenosTempoClick);
    connect(ui->BtnCursorFreq, &QToolButton::clicked, this, &FrameCharts::MenuCursorFreqClick);
    connect(ui->BtnCursorTempo, &QToolButton::clicked, this, &FrameCharts::CursorTempoClick);
    connect(ui->BtnVerK0, &QToolButton::clicked, this, &FrameCharts::GraficoTempo);
    // Integration changes the values of both charts, so the whole reading is shown again and not
    // just one chart.
    connect(ui->BtnIntegral, &QToolButton::clicked, this, [this] {
        if (m_frame->engine().Sinal_Lido)
            m_frame->showReading();
    });
    // Pressing the button filters the band between the two frequency bars, from the integrated
    // signal if integration is active. That has to happen before GraficoTempo(), which takes its
    // labels from the filter result. Releasing it only draws again.
    connect(ui->BtnFiltraFaixa, &QToolButton::clicked, this, [this](bool down) {
        if (down && m_frame->engine().Sinal_Lido)
            m_frame->engine().FiltraBanda(ui->ScrollBarF1->value(), ui->ScrollBarF2->value(),
                                          ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled());
        if (m_frame->engine().Sinal_Lido)
            GraficoTempo();
    });

    connect(ui->RChartFreq, &RChart::zoomPan, this, &FrameCharts::RChartFreqZoomPan);
    connect(ui->RChartTempo, &RChart::zoomPan, this, &FrameCharts::RChartTempoZoomPan);
    // The cursor bars, crosshairs and chart mouse handlers are connected by the cursor panel.
}

// ---- drawing ------------------------------------------------------------------------------

void FrameCharts::GraficoTempo()
{
    // Draws the waveform again from nothing: class 1 holds the curve and class 2 the K0 marks, and
    // both are cleared first so that a repeated call does not stack items.
    const FramePreferences p = m_host->preferences();
    RChart *c = ui->RChartTempo;
    c->removeClass(1);
    c->removeClass(2);
    const auto &sig = m_output->shownWaveform();
    const float taqu = m_frame->engine().Adquirido.Taqu;
    const int np = int(sig.size());
    // Samples to leave out at both ends, held between zero and half the signal so that the part
    // drawn can never have a negative length.
    const int lim = std::clamp(m_frame->engine().LimiteSinal, 0, std::max(0, np / 2));
    c->setItemClass(1);
    if (np > 0) {
        // With 1000 samples and a limit of 20, samples 20 to 980 are drawn, 961 of them, starting
        // at 20 times Taqu. With a limit of 0 the smaller term is 999, which keeps the end inside
        // the buffer.
        const int last = std::min(np - 1, np - lim);
        const std::span<const float> part(sig.data() + lim, size_t(std::max(0, last - lim + 1)));
        c->addCurve(double(lim) * taqu, double(taqu), part, p.linha, p.linhaWidth);
    }
    const auto &k0 = m_frame->engine().Tabela_K0;
    // Marks need more than three table entries, and the last entry gets none. Indexes outside the
    // shown signal are skipped, since the height of the mark is read from that signal.
    if (ui->BtnVerK0->isChecked() && k0.size() > 3) {
        c->setItemClass(2);
        for (size_t i = 0; i + 1 < k0.size(); ++i) {
            const int at = k0[i];
            if (at >= 0 && at < np)
                c->addMark(double(at) * taqu, sig[size_t(at)], 34, p.cursor1);
        }
    }
    c->setItemClass(1);
    // The handler is called directly because the button was not clicked; it fits both axes to the
    // new signal before the labels are written.
    if (ui->BtnAutoTempo->isChecked())
        BtnAutoTempoClick();
    m_frame->cursors()->redrawPhaseMeter();

    // value labels
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    // A filtered signal takes precedence over an integrated one, and both over the plain reading.
    // The filter counts only once it has produced samples; a pressed button alone is not enough.
    const bool filtro = ui->BtnFiltraFaixa->isChecked() && !m_frame->engine().SinalFiltro.Sinal.empty();
    const int mode = m_frame->Norma.Index;
    float rms = m_frame->engine().Dados.Bandas[0];
    float peak = m_frame->engine().Dados.Bandas[1];
    float crest = m_frame->engine().Dados.Bandas[2];
    // Modes 1 and 2 give the peak and the others the peak-to-peak value. The suffix must change
    // together with the value chosen below, or the label would name the wrong quantity.
    QString suffix = (mode == 1 || mode == 2) ? QStringLiteral(" PkMax") : QStringLiteral(" P-P");
    if (filtro) {
        const TFiltro &s = m_frame->engine().SinalFiltro;
        rms = s.RMS;
        peak = (mode == 1 || mode == 2) ? s.Pico : s.PP;
        crest = s.FC;
    } else if (integral) {
        const TFiltro &s = m_frame->engine().SinalIntegrado;
        rms = s.RMS;
        crest = s.FC;
        // The integrated velocity is a displacement: its peak-to-peak, as the spectrum shows.
        peak = mode == 2 ? s.PP : s.Pico;
        suffix = mode == 2 ? QStringLiteral(" P-P") : QStringLiteral(" PkMax");
    }
    c->setYTitle(m_output->ordinateTitle());
    // Labels 13, 14 and 15 are fixed slots for RMS, peak and crest factor, so a new drawing
    // overwrites their texts.
    c->labels().setLabel(13, FormataValor(rms) + QStringLiteral(" RMS"));
    c->labels().setLabel(14, FormataValor(peak) + suffix);
    c->labels().setLabel(15, QStringLiteral("FC= ") + FormataValor(crest));
    for (int n : {13, 14, 15})
        c->labels().setLabelMode(n, RChart::LabelMode::Box);
    c->redraw();
    // The polar plot is refreshed here too, so that it does not keep showing the previous drawing.
    if (m_frame->polar()->polarShown())
        m_frame->polar()->PlotaPolar();
}

// Draws the spectrum in a fixed order: curve, bands, scale, then labels and marks. The scale needs
// the heights of what was drawn before it, and the exclusion text needs the finished scale to find
// the middle of the chart.
void FrameCharts::GraficoFreq()
{
    const FramePreferences p = m_host->preferences();
    RChart *c = ui->RChartFreq;
    c->removeClass(1);
    c->removeClass(7);
    const auto &spec = m_output->shownSpectrum();
    c->setItemClass(1);
    c->addCurve(0.0, double(m_frame->Get_EixoX(m_frame->isCPM, 1)), spec, p.linha, p.linhaWidth);
    m_frame->bands()->drawBands();   // before the auto scale, which reaches the top of the band drawing
    if (ui->BtnAutoEscFreq->isChecked()) {
        BtnAutoEscFreqClick();
        if (m_frame->engine().exclusionEnabled()) {
            // The notice has class 7 of this chart to itself, so it is cleared at the next drawing
            // even if the exclusion has been switched off by then.
            c->setItemClass(7);
            auto *t = c->addText(c->xRange().upper / 2, c->yRange().upper / 2,
                                 TFrameSinal::tr("Sinal com Bandas Excluidas"), 12, p.cursor3);
            t->setPositionAlignment(Qt::AlignCenter);
            c->setItemClass(1);
        }
    }

    // labels and marks
    c->removeClass(8);
    c->setItemClass(8);
    const bool integral = ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled();
    const int mode = m_frame->Norma.Index;
    c->setYTitle(m_output->ordinateTitle());
    if (!integral) {
        c->labels().setLabel(13, FormataValor(m_frame->engine().Dados.Bandas[0]) + QStringLiteral(" RMS"));
        c->labels().setLabel(14, FormataValor(m_frame->engine().Dados.Bandas[1])
                            + ((mode == 1 || mode == 2) ? QStringLiteral(" PkMax") : QStringLiteral(" P-P")));
    } else {
        const TFiltro &s = m_frame->engine().SinalIntegrado;
        c->labels().setLabel(13, FormataValor(s.RMS) + QStringLiteral(" RMS"));
        // After integration only mode 1 is shown as a peak; the others, mode 2 among them, give
        // the peak-to-peak value. In the plain reading above, mode 2 is a peak too.
        c->labels().setLabel(14, mode == 1 ? FormataValor(s.Pico) + QStringLiteral(" PkMax")
                                  : FormataValor(s.PP) + QStringLiteral(" P-P"));
    }
    for (int n : {13, 14}) {
        c->labels().setLabelColors(n, p.cursor3, p.fundoTexto);
        c->labels().setLabelMode(n, RChart::LabelMode::Box);
    }
    m_frame->marksNotes()->drawMarkLabels();
    m_frame->marksNotes()->Cal_FreqPrinc();
    // Back to the curve's class before other code adds items to this chart.
    c->setItemClass(1);
    if (ui->BtnCPB->isChecked())
        m_frame->bands()->PlotaCPB();
    m_frame->SetCaptionRchart();
    c->redraw();
}

// ---- scales, zoom and pan -------------------------------------------------------------------

void FrameCharts::SetRangeFreq()
{
    // Applies the scale step in ContaEscalaF without changing it. A logarithmic axis cannot reach
    // zero and so starts at 1e-4; a linear one keeps its current bottom.
    RChart *c = ui->RChartFreq;
    const bool log = c->yLogarithmic();
    const double top = escalaStep(clampScaleStep(m_frame->ContaEscalaF));
    double bottom = log ? 1e-4 : c->yRange().lower;
    // A bottom left over from a zoom may lie above the new top: with a bottom of 5 and a top of 2
    // the axis would be upside down, so it starts at zero.
    if (!log && bottom >= top)
        bottom = 0;
    c->setYRange(bottom, top);
    // Four decimals are what it takes to show the logarithmic bottom of 1e-4.
    c->setYDecimals(log ? 4 : CasasPorGrandeza(float(top - bottom)));
    c->redraw();
}

void FrameCharts::SetRangeTempo()
{
    // A waveform swings around zero, so the axis is symmetric. The decimals follow the full
    // height: a step of 5 spans 10.
    RChart *c = ui->RChartTempo;
    const double top = escalaStep(clampScaleStep(m_frame->ContaEscalaT));
    c->setYRange(-top, top);
    c->setYDecimals(CasasPorGrandeza(float(2 * top)));
    c->redraw();
}

// With the button up this only applies the current step again. With it down, the step is first
// computed from the tallest thing shown, and the x axis goes back to the full spectrum.
void FrameCharts::BtnAutoEscFreqClick()
{
    if (ui->BtnAutoEscFreq->isChecked()) {
        RChart *c = ui->RChartFreq;
        const int lastLine = int(m_frame->engine().Adquirido.Spec.size()) - 1;
        // For an empty spectrum the last line would be -1; it is raised to 0, and an axis end of
        // zero then leaves the x range untouched below.
        const double xTop = std::round(m_frame->Get_EixoX(m_frame->isCPM, std::max(0, lastLine)));
        // The height collects what may be on the chart: the reading, the integrated spectrum while
        // that is active, the bands, and the CPB while its button is down. Leaving one out could
        // cut it off at the top.
        float m = m_frame->engine().Dados.MaxAmpF;
        if (ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled())
            m = std::max(m, m_frame->engine().SinalIntegrado.MaxAmpF);
        m = std::max(m, m_frame->Max.Banda);
        if (ui->BtnCPB->isChecked())
            m = std::max(m, m_frame->Max.CPB);
        m_frame->ContaEscalaF = scaleStepFor(m);
        if (xTop > 0)
            c->setXRange(0, xTop);
        // SetRangeFreq() keeps the current bottom of a linear axis, so a bottom left by a zoom has
        // to be reset here first.
        if (!c->yLogarithmic())
            c->setYRange(0, c->yRange().upper);
    }
    SetRangeFreq();
}

// Works like its spectrum counterpart: a raised button only applies the stored step again, a
// pressed one first fits the x range and recomputes the step.
void FrameCharts::BtnAutoTempoClick()
{
    if (ui->BtnAutoTempo->isChecked()) {
        const float taqu = m_frame->engine().Adquirido.Taqu;
        const int np = int(m_frame->engine().Dados.Sinal.size());
        const int lim = m_frame->engine().LimiteSinal;
        // Shows the same part that GraficoTempo() draws: with 1000 samples and a limit of 20, from
        // 20 to 980 times Taqu. Without samples or a sampling interval the range stays as it is.
        if (np > 0 && taqu > 0)
            ui->RChartTempo->setXRange(double(lim) * taqu, double(np - lim) * taqu);
        // The peak comes from the signal on display, the filter again going before the
        // integration. Its sign does not matter, because the axis is symmetric.
        float peak = m_frame->engine().Dados.Bandas[1];
        if (ui->BtnFiltraFaixa->isChecked())
            peak = m_frame->engine().SinalFiltro.Pico;
        else if (ui->BtnIntegral->isChecked() && ui->BtnIntegral->isEnabled())
            peak = m_frame->engine().SinalIntegrado.Pico;
        m_frame->ContaEscalaT = clampScaleStep(IndiceEscala(std::abs(peak)));
    }
    SetRangeTempo();
}

void FrameCharts::ButtonMaisFreqClick()
{
    // Automatic scaling must go off first, or the next drawing would overwrite the chosen step.
    // setChecked() does not emit clicked, so the handler is called by hand.
    ui->BtnAutoEscFreq->setChecked(false);
    BtnAutoEscFreqClick();
    m_frame->ContaEscalaF = clampScaleStep(m_frame->ContaEscalaF - 1);
    SetRangeFreq();
}

void FrameCharts::ButtonMenosFreqClick()
{
    ui->BtnAutoEscFreq->setChecked(false);
    BtnAutoEscFreqClick();
    // The opposite direction of ButtonMaisFreqClick(); the clamp keeps the index inside the scale
    // table however often the button is pressed.
    m_frame->ContaEscalaF = clampScaleStep(m_frame->ContaEscalaF + 1);
    SetRangeFreq();
}

void FrameCharts::ButtonMaisTempoClick()
{
    // Same order as for the spectrum: automatic scaling off, then the step moved and clamped, then
    // the range applied.
    ui->BtnAutoTempo->setChecked(false);
    BtnAutoTempoClick();
    m_frame->ContaEscalaT = clampScaleStep(m_frame->ContaEscalaT - 1);
    SetRangeTempo();
}

void FrameCharts::ButtonMenosTempoClick()
{
    ui->BtnAutoTempo->setChecked(false);
    BtnAutoTempoClick();
    m_frame->ContaEscalaT = clampScaleStep(m_frame->ContaEscalaT + 1);
    SetRangeTempo();
}

void FrameCharts::MenuEscalaAutoFreqClick()
{
    // Pressing the button from code does not emit clicked, so the scaling has to be started
    // explicitly.
    ui->BtnAutoEscFreq->setChecked(true);
    BtnAutoEscFreqClick();
}

void FrameCharts::MenuEscalaAutoTempoClick()
{
    ui->BtnAutoTempo->setChecked(true);
    BtnAutoTempoClick();
}

void FrameCharts::MenuEscalaLinearClick()
{
    auto *a = item("MenuEscalaLinear");
    RChart *c = ui->RChartFreq;
    // Despite its name, the entry turns the logarithmic axis on when checked. The axis type must
    // be set before SetRangeFreq() at the end, which reads it to choose the bottom and the
    // decimals.
    if (a && a->isChecked()) {
        a->setText(TFrameSinal::tr("Linear"));
        c->setYLogarithmic(true);
        c->setYRange(1e-4, c->yRange().upper);
    } else {
        if (a)
            a->setText(TFrameSinal::tr("Logarítimica"));
        c->setYLogarithmic(false);
        // Replaces the logarithmic bottom of 1e-4, which SetRangeFreq() would otherwise keep on
        // the linear axis.
        c->setYRange(0, c->yRange().upper);
    }
    SetRangeFreq();
}

namespace {
// Common part of the zoom, window and pan modes: sets what the mouse does and makes the chosen
// entry the only one checked in its submenu. The cursor entry sits in the parent menu and is
// cleared separately. The counter is passed by reference, so a new mode also restarts the count of
// steps back.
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

void FrameCharts::MenuZoomFreqClick()
{
    chooseMode(ui->RChartFreq, RChart::MouseAction::ZoomDrag, m_menuZoomFreq,
               item("MenuZoomFreq"), item("MenuCursorFreq"),
               m_frame->ContaZoomFreq);
    // The tool button mirrors the cursor entry. setChecked() emits no clicked, so clearing it does
    // not switch the mouse back to cursor mode.
    ui->BtnCursorFreq->setChecked(false);
}

void FrameCharts::JanelaFreqClick()
{
    chooseMode(ui->RChartFreq, RChart::MouseAction::ZoomWindow, m_menuZoomFreq,
               item("JanelaFreq"), item("MenuCursorFreq"),
               m_frame->ContaZoomFreq);
    ui->BtnCursorFreq->setChecked(false);
}

void FrameCharts::ArrastarSinalFreqClick()
{
    chooseMode(ui->RChartFreq, RChart::MouseAction::Pan, m_menuZoomFreq,
               item("ArrastarSinalFreq"),
               item("MenuCursorFreq"), m_frame->ContaZoomFreq);
    ui->BtnCursorFreq->setChecked(false);
}

void FrameCharts::VoltarZoomClick()
{
    // Stepping back also returns the mouse to cursor mode, so a further zoom needs its mode chosen
    // again.
    MenuCursorFreqClick();
    // The counter runs below zero while stepping back: 3 becomes 0 and then -1, the next press
    // gives -2, and it stops at -15. The zoom history is asked for a step on each press, whatever
    // the counter says.
    if (m_frame->ContaZoomFreq > 0)
        m_frame->ContaZoomFreq = 0;
    m_frame->ContaZoomFreq = std::max(m_frame->ContaZoomFreq - 1, -15);
    // Each press goes one step further back while the history lasts, so the sixteen steps
    // it keeps all lead back to where the zooming started.
    ui->RChartFreq->zoom().zoomBack();
}

void FrameCharts::MenuZoomClick()
{
    chooseMode(ui->RChartTempo, RChart::MouseAction::ZoomDrag, m_menuZoomTempo,
               item("MenuZoom"), item("CursorTempo"),
               m_frame->ContaZoomTempo);
    ui->BtnCursorTempo->setChecked(false);
}

void FrameCharts::MenuJanelaTempoClick()
{
    chooseMode(ui->RChartTempo, RChart::MouseAction::ZoomWindow, m_menuZoomTempo,
               item("MenuJanelaTempo"),
               item("CursorTempo"), m_frame->ContaZoomTempo);
    ui->BtnCursorTempo->setChecked(false);
}

void FrameCharts::ArrastarSinalTempoClick()
{
    chooseMode(ui->RChartTempo, RChart::MouseAction::Pan, m_menuZoomTempo,
               item("ArrastarSinalTempo"),
               item("CursorTempo"), m_frame->ContaZoomTempo);
    ui->BtnCursorTempo->setChecked(false);
}

void FrameCharts::VoltarZoomTempoClick()
{
    // Counts like VoltarZoomClick(), but leaves the mouse mode as it is, so zooming can go on at
    // once.
    if (m_frame->ContaZoomTempo > 0)
        m_frame->ContaZoomTempo = 0;
    m_frame->ContaZoomTempo = std::max(m_frame->ContaZoomTempo - 1, -15);
    ui->RChartTempo->zoom().zoomBack();
}

void FrameCharts::MenuCursorFreqClick()
{
    ui->RChartFreq->setMouseAction(RChart::MouseAction::DragCrosshair);
    // Choosing the entry while it is active would uncheck it, so it is checked again here, and the
    // tool button likewise below. Cursor mode therefore ends by choosing another mode, not by a
    // second click.
    if (auto *a = item("MenuCursorFreq"))
        a->setChecked(true);
    for (QAction *a : m_menuZoomFreq->actions())
        a->setChecked(false);
    ui->BtnCursorFreq->setChecked(true);
    // Drops a pointer shape set for another mode.
    ui->RChartFreq->unsetCursor();
}

void FrameCharts::CursorTempoClick()
{
    ui->RChartTempo->setMouseAction(RChart::MouseAction::DragCrosshair);
    if (auto *a = item("CursorTempo"))
        a->setChecked(true);
    for (QAction *a : m_menuZoomTempo->actions())
        a->setChecked(false);
    ui->BtnCursorTempo->setChecked(true);
}

void FrameCharts::RChartFreqZoomPan()
{
    // The distance between spectrum lines is the divisor below, so without one there is nothing to
    // place.
    const float a = m_frame->Get_EixoX(m_frame->isCPM, 1);
    if (a == 0)
        return;
    RChart *c = ui->RChartFreq;
    const QCPRange r = c->xRange();
    const bool pan = c->mouseAction() == RChart::MouseAction::Pan;
    const double d1 = pan ? 1.8 : 2.0;
    const double x1 = c->crosshairPos(1).x();
    if (x1 < r.lower || x1 > r.upper)
        ui->ScrollBarF1->setValue(int(std::trunc((r.upper + r.lower) / d1 / a + 0.5)));
    // Without this the next drawing would fit the axes again and lose the range just chosen.
    ui->BtnAutoEscFreq->setChecked(false);
    // setValue() is silent when the value does not change, so the signals are emitted by hand to
    // let the listeners work with the new range.
    ui->ScrollBarF1->valueChanged(ui->ScrollBarF1->value());
    ui->ScrollBarF2->valueChanged(ui->ScrollBarF2->value());
    if (ui->ScrollBarF1->isVisible())
        ui->ScrollBarF1->setFocus();
}

void FrameCharts::RChartTempoZoomPan()
{
    const float taqu = m_frame->engine().Adquirido.Taqu;
    // The sampling interval turns an x position into a sample index, so a zero would divide by
    // zero.
    if (taqu == 0)
        return;
    RChart *c = ui->RChartTempo;
    ui->BtnAutoTempo->setChecked(false);
    const QCPRange r = c->xRange();
    const double x1 = c->crosshairPos(1).x();
    // As on the spectrum, a cursor outside the range moves to its centre, here for a pan as well:
    // 2 to 6 with an interval of 0.5 gives sample 8.
    if (x1 < r.lower || x1 > r.upper)
        ui->ScrollBarT1->setValue(int(std::trunc((r.upper + r.lower) / 2 / taqu + 0.5)));
    c->redraw();
    if (auto *act = item("CursorTempo"))
        act->setChecked(false);
    // Emitted by hand for the same reason as on the spectrum: the range has changed even if the
    // bar has not.
    ui->ScrollBarT1->valueChanged(ui->ScrollBarT1->value());
    if (ui->ScrollBarT1->isVisible())
        ui->ScrollBarT1->setFocus();
}
