// The channel window's side of its analysis panel (channels/ui/calc): the real speed the
// groups compute from, and the lines they ask for, drawn on every tab.

#include "channels/ui/TFrmCanal.h"

#include "common/core/NumberFormat.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/BearingLines.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/CursorPanel.h"
#include "ui_TFrmCanal.h"

float TFrmCanal::realRpm() const
{
    return float(NumberFormat::parse(ui->EditRPM->text()).value_or(0.0));
}

// ---- line drawing ---------------------------------------------------------------------------------

void TFrmCanal::PosRol(const QString &s1, const QString &s2, bool showAll, float rot, float val)
{
    const BearingLines::Family fam = BearingLines::family(rot, val, ui->BtnCPM->isChecked());
    if (!fam.valid()) {
        LimpaHarmonicas();
        return;
    }
    const FramePreferences p = m_host->framePreferences();
    for (int t = 0; t < tabCount(); ++t) {
        TFrameSinal *fr = frame(t);
        if (!fr)
            continue;
        // The old family goes; each chart's overlay is drawn once, with the new one.
        RChart *spec = fr->RChartFreq();
        RChart *tempo = fr->RChartTempo();
        const bool hadPeriods = tempo->itemCount(BearingLines::CalculatorLineClass) > 0;
        spec->removeClass(BearingLines::CalculatorLineClass);
        // period lines on the waveform, drawn by the frame from its time cursor
        fr->EspacoNoTempo = float(fam.periodMs);
        fr->cursors()->Harmonicas_no_Tempo();
        if (hadPeriods && tempo->itemCount(BearingLines::CalculatorLineClass) == 0)
            tempo->redrawOverlay();
        const int previous = spec->itemClass();
        spec->setItemClass(BearingLines::CalculatorLineClass);
        const QCPRange xr = spec->xRange();
        const QCPRange yr = spec->yRange();
        const double top = std::max(BearingLines::LineTop, yr.upper);
        const double bottom = spec->yLogarithmic() ? yr.lower : 0.0;
        for (double x : BearingLines::familyPositions(fam.f, xr.upper, showAll))
            spec->addLine(x, bottom, x, top, p.cursor3, p.cursorWidth);
        spec->addText(xr.lower + xr.size() / 2, yr.lower + yr.size() * 0.9, s1, 9, p.linha);
        spec->addText(xr.lower + xr.size() / 2, yr.lower + yr.size() * 0.8, s2, 9, p.linha);
        spec->setItemClass(previous);
        spec->redrawOverlay();
    }
}
