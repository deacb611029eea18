// Chart drawing figures, offscreen: a 65,536-line spectrum with its labels, a crosshair move
// that replots the overlay layer only, and a 32,768-sample waveform; where Qt Charts is
// installed, the same spectrum and waveform drawn by a QLineSeries as an anchor.

#include "platform/ui/chart/RChart.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

#ifdef ZUNO_QTCHARTS_ANCHOR
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#endif

#include <cmath>
#include <random>
#include <vector>

namespace {

// Times chart drawing on fixed data from spectrum() and waveform(), with the texts of labels() on
// top. The redraw benchmarks paint into an image through toPainter(); the two cursor benchmarks
// need a shown widget and differ in what a move replots. Where Qt Charts is there,
// qtChartsRedraw() draws the same vectors at the same sizes. main() chooses the offscreen platform
// before the application exists, so no display is needed.
std::vector<float> spectrum(int lines)
{
    // A fixed seed gives the same noise in each run, which keeps figures comparable.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> noise(0.f, 0.02f);
    std::vector<float> y(static_cast<size_t>(lines));
    for (int i = 0; i < lines; ++i)
        y[size_t(i)] = noise(rng) + (i % 4096 == 100 ? 3.f : 0.f) + 1.f / (1.f + std::abs(i - 2000) * 0.05f);
    return y;
}

std::vector<float> waveform(int samples)
{
    std::vector<float> y(static_cast<size_t>(samples));
    // The two sines add up to at most 3.7, inside the Y range of -5 to 5 used for drawing.
    for (int k = 0; k < samples; ++k)
        y[size_t(k)] = float(std::sin(k * 0.05) * 3 + std::sin(k * 0.31) * 0.7);
    return y;
}

void labels(RChart &c)
{
    c.labels().setLabel(13, QStringLiteral("1,23 RMS"));
    c.labels().setLabelPos(13, 100, 40, false);
    c.labels().setLabelMode(13, RChart::LabelMode::Box);
    c.labels().setLabel(14, QStringLiteral("3,45 PkMax"));
    c.labels().setLabelPos(14, 200, 40, false);
    c.labels().setLabelMode(14, RChart::LabelMode::Box);
}

void BM_SpectrumRedraw(benchmark::State &state)
{
    RChart c;
    c.resize(1200, 500);
    const auto y = spectrum(65536);
    // 65,536 lines of this step cover 1000 units, the X range set below.
    const double step = 1000.0 / 65536;
    labels(c);
    c.setXRange(0, 1000);
    c.setYRange(0, 5);
    c.setGridVisible(true);
    QImage img(1200, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The curve added below belongs to class 1, so the next pass can take it out here;
        // otherwise the curves would pile up and each pass would draw more than the last.
        c.removeClass(1);
        c.setItemClass(1);
        c.addCurve(0.0, step, y, Qt::blue);
        // Made anew in each pass: it ends with the pass and frees the image, which can have only
        // one active painter.
        QCPPainter p(&img);
        c.toPainter(&p, 1200, 500);
    }
}
BENCHMARK(BM_SpectrumRedraw)->Unit(benchmark::kMillisecond);

void BM_SpectrumRedrawLogarithmic(benchmark::State &state)
{
    RChart c;
    c.resize(1200, 500);
    const auto y = spectrum(65536);
    labels(c);
    c.setItemClass(1);
    // Added once, ahead of the loop, so this figure holds drawing alone, while BM_SpectrumRedraw
    // also counts replacing the curve.
    c.addCurve(0.0, 1000.0 / 65536, y, Qt::blue);
    c.setXRange(0, 1000);
    c.setYLogarithmic(true);
    // A logarithmic axis cannot start at zero. The smallest value of the spectrum is above 0.0003,
    // since the hump still gives 1 / 3177.75 at the last line, so the whole curve lies above 1e-4.
    c.setYRange(1e-4, 5);
    QImage img(1200, 500, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QCPPainter p(&img);
        c.toPainter(&p, 1200, 500);
    }
}
BENCHMARK(BM_SpectrumRedrawLogarithmic)->Unit(benchmark::kMillisecond);

void BM_CursorMove(benchmark::State &state)
{
    RChart c;
    c.resize(1200, 500);
    // repaint() does nothing on a hidden widget.
    c.show();
    const auto y = spectrum(65536);
    labels(c);
    c.setItemClass(1);
    c.addCurve(0.0, 1000.0 / 65536, y, Qt::blue);
    c.setXRange(0, 1000);
    c.setYRange(0, 5);
    c.setCrosshair(1, RChart::CrossMode::Vertical, Qt::red, 1);
    c.setCrosshair(2, RChart::CrossMode::Vertical, Qt::green, 1);
    // The full drawing and the events from show() are dealt with here, so they don't fall into the
    // first timed pass.
    c.redraw();
    QCoreApplication::processEvents();
    double x = 0;
    for (auto _ : state) {
        // Steps of 7.3 reach 992.8, then start again at 0, so the line never leaves the X range of
        // 0 to 1000.
        x = x > 990 ? 0 : x + 7.3;
        c.moveCrosshair(1, x, 1.0);
        // Follows moveCrosshair(), which sets the new position; the curve's layer is left as it
        // is.
        c.redrawOverlay();
        c.repaint();      // composite the layer buffers onto the widget
    }
}
BENCHMARK(BM_CursorMove)->Unit(benchmark::kMillisecond);

// For comparison: the same chart replotted whole on every move.
void BM_CursorMoveFullReplot(benchmark::State &state)
{
    RChart c;
    c.resize(1200, 500);
    c.show();
    const auto y = spectrum(65536);
    labels(c);
    c.setItemClass(1);
    c.addCurve(0.0, 1000.0 / 65536, y, Qt::blue);
    c.setXRange(0, 1000);
    c.setYRange(0, 5);
    c.setCrosshair(1, RChart::CrossMode::Vertical, Qt::red, 1);
    c.redraw();
    QCoreApplication::processEvents();
    double x = 0;
    for (auto _ : state) {
        x = x > 990 ? 0 : x + 7.3;
        c.moveCrosshair(1, x, 1.0);
        c.redraw();
    }
}
BENCHMARK(BM_CursorMoveFullReplot)->Unit(benchmark::kMillisecond);

void BM_Waveform32k(benchmark::State &state)
{
    RChart c;
    c.resize(1200, 400);
    const auto y = waveform(32768);
    labels(c);
    c.labels().setLabel(15, QStringLiteral("FC= 2,50"));
    c.labels().setLabelPos(15, 350, 40, false);
    c.labels().setLabelMode(15, RChart::LabelMode::Box);
    // 32,768 samples at a spacing of 0.04 end at 1310.72.
    c.setXRange(0, 32768 * 0.04);
    c.setYRange(-5, 5);
    QImage img(1200, 400, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        c.removeClass(1);
        c.setItemClass(1);
        c.addCurve(0.0, 0.04, y, Qt::blue);
        QCPPainter p(&img);
        c.toPainter(&p, 1200, 400);
    }
}
BENCHMARK(BM_Waveform32k)->Unit(benchmark::kMillisecond);

#ifdef ZUNO_QTCHARTS_ANCHOR
// Anchor: the same data as a Qt Charts QLineSeries (replaced whole, as a new reading does),
// drawn into an image of the same size.
void qtChartsRedraw(benchmark::State &state, const std::vector<float> &y, double dx, double yLo, double yHi,
                    int width, int height)
{
    // Converted once before the loop, so the timing starts from points Qt Charts can take as they
    // are.
    QList<QPointF> points;
    points.reserve(qsizetype(y.size()));
    for (std::size_t i = 0; i < y.size(); ++i)
        points.append(QPointF(double(i) * dx, double(y[i])));
    auto *series = new QLineSeries;
    // The chart takes over the series and the axes, and the view takes over the chart, so the view
    // frees them all when the function returns.
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->addSeries(series);
    auto *ax = new QValueAxis;
    auto *ay = new QValueAxis;
    ax->setRange(0.0, double(y.size()) * dx);
    ay->setRange(yLo, yHi);
    chart->addAxis(ax, Qt::AlignBottom);
    chart->addAxis(ay, Qt::AlignLeft);
    // An axis can be attached only after both it and the series have been added to the chart.
    series->attachAxis(ax);
    series->attachAxis(ay);
    QChartView view(chart);
    view.resize(width, height);
    view.show();
    QCoreApplication::processEvents();
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Replaces the list in one go, with one change signal instead of one for each point.
        series->replace(points);
        QCoreApplication::processEvents();   // the chart lays the new points out
        QPainter p(&img);
        view.render(&p);
    }
}

void BM_QtChartsSpectrumAnchor(benchmark::State &state)
{
    qtChartsRedraw(state, spectrum(65536), 1000.0 / 65536, 0.0, 5.0, 1200, 500);
}
BENCHMARK(BM_QtChartsSpectrumAnchor)->Unit(benchmark::kMillisecond);

void BM_QtChartsWaveformAnchor(benchmark::State &state)
{
    qtChartsRedraw(state, waveform(32768), 0.04, -5.0, 5.0, 1200, 400);
}
BENCHMARK(BM_QtChartsWaveformAnchor)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which reads the variable while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
