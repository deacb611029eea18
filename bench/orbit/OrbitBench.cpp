// Orbit and cascade figures at N = 32,768: band filter of both channels (target under 30 ms),
// time window with marks and values (under 25 ms, without the chart), a reading's processing
// (spectra, velocity path, averaging; under 60 ms), .Orbita save and open with 300 marks
// (under 30 ms); cascade: 200 signal files of 8,192 samples loaded (under 1 s) and their rows
// projected onto 1,000 pixels (under 100 ms, without the painter).

#include "balancing/core/CascadeData.h"
#include "balancing/core/OrbitAnalysis.h"
#include "balancing/core/OrbitFile.h"
#include "signal/core/files/SignalFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

std::vector<float> signalOf(int n, double phase)
{
    std::vector<float> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        s[std::size_t(i)] = float(std::sin(2 * std::numbers::pi * i / 64.0 + phase) + 0.3 * std::sin(6 * std::numbers::pi * i / 64.0));
    return s;
}

const Orbit::Block kBlock = Orbit::Block::of(4, 5);   // 1 kHz, 32,768 samples

void BM_BandFilterBothChannels(benchmark::State &state)
{
    const auto a = signalOf(kBlock.n, 0), b = signalOf(kBlock.n, 1);
    const Orbit::Band band = Orbit::harmonicBand(1, 60.0 * 1000.0 / (64 * kBlock.dtMs), kBlock.df, 5, kBlock.n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Orbit::bandFilter(a, kBlock, band));
        benchmark::DoNotOptimize(Orbit::bandFilter(b, kBlock, band));
    }
}
BENCHMARK(BM_BandFilterBothChannels)->Unit(benchmark::kMillisecond);

void BM_TimeWindowAndValues(benchmark::State &state)
{
    const auto a = signalOf(kBlock.n, 0), b = signalOf(kBlock.n, 1);
    for (auto _ : state) {
        const auto marks = Orbit::marksInWindow(Orbit::zeroCrossingMarks(a, b), {0, kBlock.n - 1});
        benchmark::DoNotOptimize(Orbit::valuesOf(a, marks));
        benchmark::DoNotOptimize(Orbit::valuesOf(b, marks));
    }
}
BENCHMARK(BM_TimeWindowAndValues)->Unit(benchmark::kMillisecond);

void BM_ReadingProcessing(benchmark::State &state)
{
    Orbit::SpectrumAverage avg1, avg2;
    avg1.reset(kBlock.n);
    avg2.reset(kBlock.n);
    for (auto _ : state) {
        auto a = signalOf(kBlock.n, 0), b = signalOf(kBlock.n, 1);
        Orbit::Spectrum s1 = Orbit::velocityOf(a, kBlock, 2.0f);
        Orbit::Spectrum s2 = Orbit::velocityOf(b, kBlock, 2.0f);
        avg1.add(s1.ampF);
        avg2.add(s2.ampF);
        benchmark::DoNotOptimize(s1.ampF.data());
    }
}
BENCHMARK(BM_ReadingProcessing)->Unit(benchmark::kMillisecond);

void BM_OrbitFileSaveOpen(benchmark::State &state)
{
    QTemporaryDir tmp;
    OrbitFile::Record rd;
    rd.pontos = 5;
    rd.sinais[0] = signalOf(kBlock.n, 0);
    rd.sinais[1] = signalOf(kBlock.n, 1);
    for (int m = 0; m < 300; ++m)
        rd.marks.push_back(m * 100);
    const QString path = tmp.filePath(QStringLiteral("b.Orbita"));
    for (auto _ : state) {
        OrbitFile::write(path, rd);
        benchmark::DoNotOptimize(OrbitFile::read(path));
    }
}
BENCHMARK(BM_OrbitFileSaveOpen)->Unit(benchmark::kMillisecond);

struct CascadeFolder
{
    QTemporaryDir tmp;
    QString folder;
    CascadeFolder()
    {
        folder = tmp.filePath(QStringLiteral("Tab"));
        QDir().mkpath(folder);
        QByteArray hst = "{\"Data\":[";
        for (int k = 0; k < 200; ++k) {
            SignalFile::Reading rd;
            rd.dataHora = 46000.0 + k / 24.0;
            rd.np = 3;
            rd.fq = 4;
            rd.samples = signalOf(8192, k * 0.01);
            rd.pico = 1.3f;
            SignalFile::write(QDir(folder).filePath(SignalFile::fileName(rd.dataHora)), rd);
            hst += (k ? ",[\"" : "[\"") + QByteArray::number(rd.dataHora, 'g', 15) + "\",true]";
        }
        hst += "]}";
        QFile f(QDir(folder).filePath(QStringLiteral("Tab.HST9")));
        f.open(QIODevice::WriteOnly);
        f.write(hst);
    }
};

void BM_CascadeLoad200(benchmark::State &state)
{
    static CascadeFolder data;
    for (auto _ : state)
        benchmark::DoNotOptimize(Cascade::loadFolder(data.folder));
}
BENCHMARK(BM_CascadeLoad200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CascadeProjectRows(benchmark::State &state)
{
    static CascadeFolder data;
    static const Cascade::Data d = Cascade::loadFolder(data.folder);
    for (auto _ : state) {
        const Cascade::Projection p(QRectF(0, 0, 1000, 700), {}, double(d.rows.size()), d.maxFrequency(), d.ampMax);
        for (std::size_t i = 0; i < d.rows.size(); ++i)
            benchmark::DoNotOptimize(p.rowLine(int(i) + 1, d.rows[i]));
    }
}
BENCHMARK(BM_CascadeProjectRows)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
