// The chart beside the report grid (RChartCresce): the machine statistics of the standard reports
// and the growth fit of a row of the growth report, both drawn as 3-D bars.

#include "files/ui/ReportPane.h"

#include "platform/ui/chart/RChart.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace HistReport;

namespace {

constexpr double kDepth = 0.05;     // depth of the bars, a share of each axis' span
constexpr double kAngle = 30.0;     // degrees above the horizontal of the receding faces
constexpr int kFitPoints = 61;      // points of the drawn cubic

struct Depth
{
    double dx = 0;
    double dy = 0;
};

Depth depthFor(double xSpan, double ySpan)
{
    const double a = kAngle * std::numbers::pi / 180.0;
    return {kDepth * xSpan * std::cos(a), kDepth * ySpan * std::sin(a)};
}

// One bar from x0 to x1 and from 0 to h: its front face (a filled curve named `name`), its top
// and its right side receding by d.
void bar3d(RChart *chart, double x0, double x1, double h, const QColor &colour, Depth d, const QString &name)
{
    const std::vector<double> fx = {x0, x0 + 1e-9, x1 - 1e-9, x1};
    const std::vector<double> fy = {0, h, h, 0};
    if (QCPGraph *front = chart->addCurve(fx, fy, colour.darker(130))) {
        front->setBrush(colour);
        front->setObjectName(name);
    }
    const std::vector<double> tx = {x0, x1, x1 + d.dx, x0 + d.dx, x0};
    const std::vector<double> ty = {h, h, h + d.dy, h + d.dy, h};
    if (QCPCurve *top = chart->addParametricCurve(tx, ty, colour.darker(130)))
        top->setBrush(colour.lighter(115));
    const std::vector<double> sx = {x1, x1 + d.dx, x1 + d.dx, x1, x1};
    const std::vector<double> sy = {0, d.dy, h + d.dy, h, 0};
    if (QCPCurve *side = chart->addParametricCurve(sx, sy, colour.darker(130)))
        side->setBrush(colour.darker(120));
}

} // namespace

void ReportPane::MontaGraficoEstatistica(const Statistics &s)
{
    m_chart->removeClass(1);
    m_chart->setItemClass(1);
    m_chart->setYDecimals(0);
    m_chart->xAxis->setTicks(false);
    m_chart->xAxis->setTickLabels(false);
    const QColor colours[4] = {QColor(0x00, 0xa0, 0x00), QColor(0xff, 0xd8, 0x00), QColor(0xe0, 0x00, 0x00),
                               QColor(0xff, 0xfb, 0xf0)};
    const int grades[4] = {1, 2, 3, 0};   // green OK, yellow alarm 1, red alarm 2, cream without alarm
    int largest = 0;
    for (int g : grades)
        largest = std::max(largest, s.perGrade[std::size_t(g)]);
    const double top = std::max(50.0, 1.1 * largest);
    const Depth depth = depthFor(90, top + 20);
    for (int i = 0; i < 4; ++i) {
        const int count = s.perGrade[std::size_t(grades[i])];
        const double x0 = 20.0 * i;
        bar3d(m_chart, x0, x0 + 10, double(count), colours[i], depth, QStringLiteral("BarraEstatistica"));
        const int pct = s.machines > 0 ? count * 100 / s.machines : 0;
        const int n = i + 1;
        m_chart->labels().setLabel(n, QStringLiteral("%1%").arg(pct));
        m_chart->labels().setLabelPos(n, x0 + 5, -10, true);
        m_chart->labels().setLabelMode(n, RChart::LabelMode::Box);
        m_chart->labels().setLabelFont(n, 10);
        m_chart->labels().setLabelAlignment(n, Qt::AlignCenter);
    }
    m_chart->setXRange(-10, 80);
    m_chart->setYRange(-20, top);
    m_chart->redraw();
    m_legendStats = s;
    showStatisticsLegend();
}

void ReportPane::showStatisticsLegend()
{
    if (!m_legendStats)
        return;
    const Statistics &s = *m_legendStats;
    m_legend->setText(tr("Máquinas no Diretório") + QStringLiteral(" = %1\n").arg(s.machines) + tr("Alarme")
                      + QStringLiteral(" 1 = %1\n").arg(s.perGrade[2]) + tr("Alarme")
                      + QStringLiteral(" 2 = %1\n").arg(s.perGrade[3]) + tr("Máquinas OK")
                      + QStringLiteral(" = %1\n").arg(s.perGrade[1]) + tr("Sem Alarme Definido")
                      + QStringLiteral(" = %1").arg(s.perGrade[0]));
}

void ReportPane::MontaGraficoCrescimento(int row)
{
    m_chart->removeClass(1);
    m_chart->setItemClass(1);
    m_chart->labels().hideLabels(1, 4);
    m_legend->clear();
    m_legendStats.reset();
    const GrowthFit *fit = m_model->rowGrowth(row);
    if (!fit) {
        m_chart->redraw();
        return;
    }
    m_chart->setYDecimals(2);
    m_chart->xAxis->setTicks(true);
    m_chart->xAxis->setTickLabels(true);

    // The fitted cubic, densely enough to show its bends between the samples.
    std::vector<double> cx(kFitPoints), cy(kFitPoints);
    for (int i = 0; i < kFitPoints; ++i) {
        cx[std::size_t(i)] = fit->first + (fit->last - fit->first) * i / double(kFitPoints - 1);
        cy[std::size_t(i)] = fit->curve(cx[std::size_t(i)]);
    }
    double lo = 0, hi = 0;
    const std::vector<double> *drawn[] = {&fit->y, &cy};
    for (const std::vector<double> *v : drawn)
        for (double y : *v)
            if (std::isfinite(y)) {
                lo = std::min(lo, y);
                hi = std::max(hi, y);
            }
    if (hi <= lo)
        hi = lo + 1;
    const double step = (fit->last - fit->first) / 9.0;
    const double xlo = fit->first - step, xhi = fit->last + step;
    const double ylo = lo - 0.05 * (hi - lo), yhi = hi + 0.15 * (hi - lo);
    const Depth depth = depthFor(xhi - xlo, yhi - ylo);

    // The ten samples the percentage comes from, as bars centred on their abscissas.
    const QColor bars(0x9c, 0xc3, 0xe6);
    for (int i = 0; i < 10; ++i) {
        const double x = fit->sampleX(i);
        bar3d(m_chart, x - 0.3 * step, x + 0.3 * step, fit->samples[std::size_t(i)], bars, depth,
              QStringLiteral("BarraCrescimento"));
    }
    if (QCPCurve *c = m_chart->addParametricCurve(cx, cy, QColor(0xc0, 0x00, 0x00), 2))
        c->setObjectName(QStringLiteral("CurvaCrescimento"));
    if (QCPGraph *g = m_chart->addMarks(fit->x, fit->y, 9, QColor(0x00, 0x00, 0x80)))
        g->setObjectName(QStringLiteral("LeiturasCrescimento"));
    m_chart->setXRange(xlo, xhi);
    m_chart->setYRange(ylo, yhi);
    m_chart->redraw();

    // Point, band and percentage, as the row shows them.
    QStringList parts;
    for (int c = 0; c < 3 && c < m_model->configColumn(); ++c)
        if (const QString t = m_model->cell(row, c).text; !t.isEmpty())
            parts << t;
    m_legend->setText(parts.join(QStringLiteral("  ")));
}
