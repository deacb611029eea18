#pragma once
// A new layerable joins the plot's current layer. Made straight on its class's layer it never
// passes through another buffered layer, whose buffer would then count as stale.

#include <qcustomplot.h>

class OnLayer
{
public:
    OnLayer(QCustomPlot *plot, QCPLayer *layer) : m_plot(plot), m_keep(plot->currentLayer())
    {
        plot->setCurrentLayer(layer);
    }
    ~OnLayer() { m_plot->setCurrentLayer(m_keep); }
    OnLayer(const OnLayer &) = delete;
    OnLayer &operator=(const OnLayer &) = delete;

private:
    QCustomPlot *m_plot;
    QCPLayer *m_keep;
};
