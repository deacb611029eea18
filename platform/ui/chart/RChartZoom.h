#pragma once
// Zoom history of a chart: each zoom or pan keeps the ranges it left, newest first, up to
// RChart::kZoomDepth steps ("Voltar"). Owned by the chart.

#include "platform/ui/chart/RChart.h"

class RChartZoom
{
public:
    explicit RChartZoom(RChart *chart) : m_chart(chart) {}

    void pushZoomHistory();                        // keeps the present ranges
    // Restores the ranges of step (0 .. -15): -1 is the state before the last zoom or pan.
    bool restoreZoom(int step);
    // One step back: the ranges before the last zoom or pan, taken off the history (up to
    // sixteen steps, back to where the zooming started). False when there is none.
    bool zoomBack();
    int zoomHistorySize() const { return int(m_history.size()); }
    // Programmatic zoom or pan: keeps the history, sets the ranges, emits zoomPan.
    void zoomTo(const QCPRange &x, const QCPRange &y);
    void clearZoomHistory() { m_history.clear(); }

private:
    friend class RChart;
    using ZoomState = RChartZoomState;

    RChart *m_chart;
    std::vector<ZoomState> m_history;              // newest first
};
