#pragma once
// The numbered labels 1..50 of a chart: texts placed by the program and the user, each with its
// mode, font, angle, colours and whether it shows only when it fits whole. Owned by the chart;
// labels are made on first use on the chart's overlay layer.

#include "platform/ui/chart/RChart.h"

class RChartLabels
{
public:
    using LabelMode = RChart::LabelMode;

    explicit RChartLabels(RChart *chart) : m_chart(chart) {}

    QCPItemText *label(int n);                     // nullptr outside 1..50
    void setLabel(int n, const QString &text);
    QString labelText(int n);
    // Attached to data: (x, y) in plot coordinates; otherwise pixels from the chart's corner.
    void setLabelPos(int n, double x, double y, bool attached);
    void setLabelMode(int n, LabelMode mode);
    LabelMode labelMode(int n);
    void setLabelFont(int n, int pointSize);
    void setLabelAngle(int n, double degrees);
    void setLabelAlignment(int n, Qt::Alignment alignment);
    void setLabelColors(int n, const QColor &text, const QColor &background);
    void hideLabels(int from, int to);
    // A label kept whole shows only while it fits inside the plot area, clear of the other
    // labels kept whole: on a short chart it is left out instead of cut or drawn over another.
    // Checked at each layout of the chart; its mode stays as set.
    void setLabelKeptWhole(int n, bool on);
    bool labelFits(int n);                         // shown by the last layout (mode not Off)

private:
    friend class RChart;
    int labelAt(const QPointF &pos);
    void fitLabels();

    RChart *m_chart;
    std::map<int, QCPItemText *> m_labels;
    std::map<int, LabelMode> m_labelModes;
    std::map<int, QColor> m_labelBack;
    std::map<int, bool> m_labelWhole;
};
