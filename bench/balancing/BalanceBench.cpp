// Balancing figures: the 1x vector of a 16,384-sample plane buffer with 40 marks (target under
// 0.1 ms) and a 600 x 600 vector meter painted into an image (target under 3 ms).

#include "balancing/core/BalanceComputation.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#ifdef ZUNO_BENCH_METER
#include "balancing/ui/Vectormeter.h"

#include <QApplication>
#include <QImage>
#endif

namespace {

void BM_CalculaVetor1X(benchmark::State &state)
{
    const int samples = 16384;
    const double period = samples / 40.5;
    TVetorBalance plane;
    plane.Sinal.resize(samples);
    for (int k = 0; k < samples; ++k)
        plane.Sinal[std::size_t(k)] = float(std::cos(2 * std::numbers::pi * k / period - 1.0)
                                            + 0.3 * std::sin(2 * std::numbers::pi * 3 * k / period));
    std::vector<int> marks;
    for (int m = 0; m < 40; ++m)
        marks.push_back(int(std::lround(m * period)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(BalanceComputation::CalculaVetor1X(plane, marks));
        benchmark::DoNotOptimize(plane.Amp);
    }
}
BENCHMARK(BM_CalculaVetor1X)->Unit(benchmark::kMicrosecond);

#ifdef ZUNO_BENCH_METER
void BM_MeterPaint600(benchmark::State &state)
{
    TVectormeter meter;
    meter.resize(600, 600);
    meter.setDivisions(12);
    meter.setTargetValue(4);
    meter.setMassDivider(true);
    meter.setGhost(true);
    meter.setGhostAmplitude(6);
    meter.setGhostPhase(200);
    meter.setAmplitude(7.5f);
    meter.setPhase(33);
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        meter.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MeterPaint600)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_BENCH_METER
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
