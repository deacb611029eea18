// The chart's zoom history: the ranges each zoom or pan left, newest first.
#include "platform/ui/chart/RChartZoom.h"

#include <algorithm>

void RChartZoom::pushZoomHistory()
{
    // Newest goes in front, so trimming the end drops the oldest.
    m_history.insert(m_history.begin(), ZoomState{m_chart->xAxis->range(), m_chart->yAxis->range()});
    if (m_history.size() > size_t(RChart::kZoomDepth))
        m_history.resize(RChart::kZoomDepth);
}

bool RChartZoom::restoreZoom(int step)
{
    if (step >= 0 || m_history.empty())
        return false;
    // Step -1 is index 0 and -3 is index 2; beyond the end the oldest entry is used, so -3 with
    // two entries gives index 1. Unlike zoomBack, the history stays as it is.
    const size_t i = std::min(size_t(-step) - 1, m_history.size() - 1);
    m_chart->xAxis->setRange(m_history[i].x);
    m_chart->yAxis->setRange(m_history[i].y);
    m_chart->redraw();
    return true;
}

bool RChartZoom::zoomBack()
{
    if (m_history.empty())
        return false;
    m_chart->xAxis->setRange(m_history.front().x);
    m_chart->yAxis->setRange(m_history.front().y);
    m_history.erase(m_history.begin());
    m_chart->redraw();
    return true;
}

void RChartZoom::zoomTo(const QCPRange &x, const QCPRange &y)
{
    // Must come before setRange, or the history would keep the new ranges instead of those being
    // left.
    pushZoomHistory();
    m_chart->xAxis->setRange(x);
    m_chart->yAxis->setRange(y);
    m_chart->redraw();
    emit m_chart->zoomPan();
}
