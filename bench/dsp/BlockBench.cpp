// The tab's signal road at its largest size: decoding a sample line of 65,536 characters
// and processing a whole 32k-sample block (decode, spectra, integration, values).

#include "signal/core/SampleLine.h"
#include "signal/core/TabSignals.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

QByteArray blockLine(int n)
{
    std::mt19937 gen(7);
    std::normal_distribution<double> noise(0.0, 20.0);
    std::vector<int> counts(static_cast<std::size_t>(n));
    std::vector<int> marks;
    for (int i = 0; i < n; ++i) {
        counts[std::size_t(i)] =
            int(std::lround(600 * std::sin(2 * std::numbers::pi * 0.0123 * i) + 150 * std::sin(0.31 * i) + noise(gen)));
        if (i % 1000 == 0)
            marks.push_back(i);
    }
    return SampleLine::encode(counts, marks);
}

void BM_DecodeSampleLine(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QByteArray line = blockLine(n);
    std::vector<float> out(static_cast<std::size_t>(n));
    for (auto _ : state) {
        SampleLine::Decoded d = SampleLine::decode(line, out);
        benchmark::DoNotOptimize(d.samples);
    }
    state.counters["chars"] = double(line.size());
}

// One acquisition of one average: Inicia_Leitura and GeraGrafico up to the stored values.
void BM_ProcessBlock(benchmark::State &state)
{
    TabSetup s;
    s.modeIndex = int(state.range(0));
    s.indexFreq = 5;
    s.indexPontos = 5;   // 32,768 samples, 65,536 lines
    s.averages = 1;
    const QByteArray line = blockLine(s.np());
    ReadingInputs in;
    in.sensi = 100.0f;
    in.gainIndex = 2;
    TabSignals tab;
    for (auto _ : state) {
        tab.Inicia_Leitura(s, in, 45000.5);
        const TabSignals::BlockResult r = tab.GeraGrafico(line);
        if (r.status != TabSignals::BlockStatus::Final)
            state.SkipWithError("block not processed");
        benchmark::DoNotOptimize(tab.Dados.Bandas[0]);
    }
}

} // namespace

BENCHMARK(BM_DecodeSampleLine)->Arg(32768)->Unit(benchmark::kMicrosecond);
// Argument: mode (1 acceleration, 2 velocity: the one with the most transforms).
BENCHMARK(BM_ProcessBlock)->ArgName("mode")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
