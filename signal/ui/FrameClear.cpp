// The signal frame's clearing: the charts emptied of a reading (LimpaGraficos) and a whole tab
// made empty when a configuration is opened into it (clearReading).
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/BandAlarmPanel.h"
#include "signal/ui/CursorPanel.h"
#include "signal/ui/PolarPanel.h"

#include "common/core/DayTime.h"
#include "platform/ui/chart/RChart.h"
#include "ui_TFrameSinal.h"

#include <algorithm>
#include <cmath>

void TFrameSinal::LimpaGraficos()
{
    const FramePreferences p = m_host->preferences();
    for (RChart *c : {ui->RChartTempo, ui->RChartFreq}) {
        for (int cls : {1, 2, 7, 8})
            c->removeClass(cls);
        c->labels().hideLabels(1, RChart::kLabelCount);
        c->setChartColor(p.fundoGrafico);
        c->setCaption(QString());
    }
    std::fill(m_engine.Dados.Sinal.begin(), m_engine.Dados.Sinal.end(), 0.0f);
    std::fill(m_engine.Dados.AmpF.begin(), m_engine.Dados.AmpF.end(), 0.0f);
    std::fill(m_engine.SinalIntegrado.AmpF.begin(), m_engine.SinalIntegrado.AmpF.end(), 0.0f);
    for (int b = 0; b < 3; ++b)
        m_engine.Dados.Bandas[size_t(b)] = 0.0f;
    m_engine.Dados.MaxAmpF = 0.0f;
    m_engine.Sinal_Lido = false;
    m_caption.clear();
    ui->RChartTendencia->setCaption(QString());
    ui->StatusPaneTendencia->clear();
    ui->StatusPaneNomeArquivo->clear();
    // No reading shown, no alarm shown: the tab, the window and the chart backgrounds take
    // their colours without alarm (the window keeps another tab's alarm).
    AlarmeFrame = 1;
    FlagAlarme.fill(0);
    m_bands->applyAlarmColours();
    m_bands->paintLevelFields();
    for (RChart *c : {ui->RChartTempo, ui->RChartFreq, ui->RChartTendencia})
        c->redraw();
}

void TFrameSinal::clearReading()
{
    // Every array and value of the reading shown before, not only those LimpaGraficos zeroes:
    // a save, a report or the alarm state of the next point must find nothing of it.
    auto zero = [](std::vector<float> &v) { std::fill(v.begin(), v.end(), 0.0f); };
    for (TFiltro *f : {&m_engine.SinalIntegrado, &m_engine.SinalFiltro, &m_engine.SinalExclBandas}) {
        zero(f->Sinal);
        zero(f->AmpF);
        f->MaxAmpF = f->FC = f->Pico = f->RMS = f->PP = 0.0f;
    }
    m_engine.Dados.Bandas.fill(0.0f);
    m_engine.Dados.DataHora = 0.0;
    m_engine.Tabela_K0.clear();
    m_engine.SalvouSinal = true;   // nothing is left to save
    m_liveReading = false;
    NomeArquivoSinal.clear();
    NomeArquivoSinalOld.clear();
    ColetorUsado.clear();
    ui->ButtonSalvarSinal->setEnabled(false);
    LimpaGraficos();
    // The marks drawn from the reading go with it: the running-speed mark, the harmonics of
    // both frequency cursors, the automatic bands' values, the waveform's phase marks.
    for (int cls : {2, 3, 6, 11})
        ui->RChartFreq->removeClass(cls);
    ui->RChartTempo->removeClass(10);
    // The trend chart and the polar view are drawn again from what the tab loads next.
    RChart *trend = ui->RChartTendencia;
    for (int cls : {1, 7, 8, 10})
        trend->removeClass(cls);
    trend->labels().hideLabels(1, RChart::kLabelCount);
    const double today = std::floor(DayTime::now());
    trend->setXRange(today - 1, today + 1);   // not the dates of the history shown before
    trend->redraw();
    m_polarPanel->clear();
    for (int cls : {1, 2})
        ui->RChartPolar->removeClass(cls);
    ui->RChartPolar->redraw();
    // The cursor readouts read the emptied arrays.
    m_cursors->ScrollBarF1Change(nullptr);
    m_cursors->ScrollBarT2Change(nullptr);
    ui->RChartFreq->redraw();
    ui->RChartTempo->redraw();
}
