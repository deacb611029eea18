// Encode and decode of a 32,768-sample block, and decode of a 65,536-character sample line.
#include "common/core/Codecs.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// Compares the block codec with the single-sample codec on the same signal, in both directions.
// block() makes the samples for a scale a, and a line holds two characters for each sample, so
// 32,768 samples become 65,536 characters. Encoding and decoding have to use the same a.
std::vector<float> block(std::size_t n, float a)
{
    std::vector<float> v(n);
    // The two amplitudes add up to 0.95 a, so every sample stays inside ±a: at most 2.375 for a =
    // 2.5.
    for (std::size_t k = 0; k < n; ++k)
        v[k] = float(0.8 * a * std::sin(0.013 * double(k)) + 0.15 * a * std::sin(0.31 * double(k)));
    return v;
}

void EncodeBlock32k(benchmark::State &state)
{
    const float a = 2.5f;
    const std::vector<float> samples = block(32768, a);
    QString line;
    for (auto _ : state) {
        line.clear();
        encodeSamples(samples.data(), samples.size(), a, line);
        benchmark::DoNotOptimize(line.data());
    }
    // Turns the time into samples per second, which makes the block and single-sample figures
    // directly comparable.
    state.SetItemsProcessed(state.iterations() * 32768);
}

void EncodeBlock32kPerSample(benchmark::State &state)
{
    const float a = 2.5f;
    const std::vector<float> samples = block(32768, a);
    QString line;
    line.reserve(65536);
    for (auto _ : state) {
        // The characters are appended below, so without this the line would grow with each pass.
        line.clear();
        for (float v : samples)
            line += CodificaAmostra(v, a);
        benchmark::DoNotOptimize(line.data());
    }
    state.SetItemsProcessed(state.iterations() * 32768);
}

void DecodeBlock32k(benchmark::State &state)
{
    const float a = 2.5f;
    const std::vector<float> samples = block(32768, a);
    QString line;
    // Encoded once outside the loop; only decoding is timed.
    encodeSamples(samples.data(), samples.size(), a, line);   // 65,536 characters
    std::vector<float> out;
    for (auto _ : state) {
        const bool ok = decodeSamples(line, a, out);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 32768);
}

void DecodeBlock32kPerSample(benchmark::State &state)
{
    const float a = 2.5f;
    const std::vector<float> samples = block(32768, a);
    QString line;
    encodeSamples(samples.data(), samples.size(), a, line);
    // Sized beforehand because the loop writes by index.
    std::vector<float> out(32768);
    for (auto _ : state) {
        const QStringView view(line);
        // Sample k sits at characters 2k and 2k + 1, so the last one, 32,767, takes 65,534 and
        // 65,535. A pair that doesn't decode counts as 0.
        for (qsizetype k = 0; k < 32768; ++k)
            out[std::size_t(k)] = DecodificaAmostra(view.mid(2 * k, 2), a).value_or(0.0f);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 32768);
}

} // namespace

BENCHMARK(EncodeBlock32k)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeBlock32kPerSample)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeBlock32k)->Unit(benchmark::kMicrosecond);
BENCHMARK(DecodeBlock32kPerSample)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
