// Signal file write and read of a 32,768-sample reading; automatic bands and band
// evaluation over 65,536 spectral lines.
#include "signal/core/bands/AutoBands.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/files/SignalFile.h"

#include "platform/core/ini/IniFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <cstdlib>

namespace {

// Builds a reading of n samples for the file benchmarks: a sine of amplitude 2 under normal noise.
SignalFile::Reading reading(std::size_t n)
{
    SignalFile::Reading r;
    r.nomeConfig = QStringLiteral("Usina\\Bomba 1.CFG9");
    r.dataHora = 45603.5;
    r.sensi = QStringLiteral("100");
    // The fixed seed repeats the same noise on each run, so figures from different runs work on
    // equal data.
    std::mt19937 gen(1);
    std::normal_distribution<float> noise(0.0f, 1.0f);
    r.samples.resize(n);
    float peak = 0.0f;
    for (std::size_t k = 0; k < n; ++k) {
        r.samples[k] = 2.0f * std::sin(0.01f * float(k)) + noise(gen);
        // Tracks the largest absolute sample, so pico agrees with the data; rms below is a set
        // constant and is not computed from it.
        peak = std::max(peak, std::fabs(r.samples[k]));
    }
    r.pico = peak;
    r.rms = 1.5f;
    // One mark every 180 samples: 32,768 samples give 183 marks, from 0 to 32760.
    for (int m = 0; m < int(n); m += 180)
        r.marks.push_back(m);
    r.notes = {{0, QStringLiteral("Nota"), 500, 41, true}};
    return r;
}

std::vector<float> spectrum(std::size_t lines)
{
    std::vector<float> amp(lines);
    // A falling curve repeated every 500 lines: 1.01 at k = 0, down to 0.012 at k = 499, then 1.01
    // again. Over 65,536 lines that makes 132 peaks.
    for (std::size_t k = 0; k < lines; ++k)
        amp[k] = 0.01f + 1.0f / (1.0f + float(k % 500));
    return amp;
}

void BM_Zuno8WriteRead_32768(benchmark::State &state)
{
    // Removed with its contents when the function returns, so no signal file is left behind.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("241107_093015.ZUNO8"));
    const SignalFile::Reading r = reading(32768);
    for (auto _ : state) {
        // Each pass writes to the same path, so from the second on an existing file is replaced.
        // SkipWithError marks the run as failed but does not leave the body, so the read below
        // still runs once.
        if (!SignalFile::write(path, r))
            state.SkipWithError("write failed");
        const SignalFile::ReadResult back = SignalFile::read(path);
        benchmark::DoNotOptimize(back.reading.samples.data());
    }
}
BENCHMARK(BM_Zuno8WriteRead_32768)->Unit(benchmark::kMillisecond);

void BM_Zuno8Write_32768(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("241107_093015.ZUNO8"));
    const SignalFile::Reading r = reading(32768);
    for (auto _ : state)
        benchmark::DoNotOptimize(SignalFile::write(path, r));
}
BENCHMARK(BM_Zuno8Write_32768)->Unit(benchmark::kMillisecond);

void BM_Zuno8Read_32768(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("241107_093015.ZUNO8"));
    // The loop needs this file, so the process ends here if it cannot be written. Writing once,
    // before the loop, leaves only the read in the figure.
    if (!SignalFile::write(path, reading(32768)))
        std::abort();
    for (auto _ : state) {
        const SignalFile::ReadResult back = SignalFile::read(path);
        benchmark::DoNotOptimize(back.reading.samples.data());
    }
}
BENCHMARK(BM_Zuno8Read_32768)->Unit(benchmark::kMillisecond);

void BM_AutoBandsDefine_65536(benchmark::State &state)
{
    const std::vector<float> amp = spectrum(65536);
    // Spacing of the lines: 20000 / 65536, about 0.305 per line.
    const double step = 20000.0 / 65536.0;
    // The third parameter comes from the benchmark's argument, so the registration below yields
    // two figures, one with 23 and one with 5.
    const AutoBands::Params p{2.0, 10.0, int(state.range(0)), 60, 0.1f};
    for (auto _ : state) {
        AutoBands::Set set = AutoBands::define(amp, step, p);
        benchmark::DoNotOptimize(set.val.data());
    }
}
BENCHMARK(BM_AutoBandsDefine_65536)->Arg(23)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_AutoBandsUpdate_65536(benchmark::State &state)
{
    const std::vector<float> amp = spectrum(65536);
    // The bands are defined once, with default parameters, and the loop then only refreshes their
    // values on the same set.
    AutoBands::Set set = AutoBands::define(amp, 20000.0 / 65536.0, {});
    for (auto _ : state) {
        AutoBands::updateValues(set, amp);
        benchmark::DoNotOptimize(set.val.data());
    }
}
BENCHMARK(BM_AutoBandsUpdate_65536)->Unit(benchmark::kMicrosecond);

void BM_BandEvaluation_65536(benchmark::State &state)
{
    const std::vector<float> amp = spectrum(65536);
    TAlarme a;
    // Switches on every band, with adjoining ranges that never overlap: band 2 covers 8000 to
    // 11999. Nivel1 lies just under the spectrum's highest line, 1.01, and Nivel2 well above it.
    for (int b = 0; b < BandCount; ++b) {
        a.Ativo[std::size_t(b)] = true;
        a.FreqInf[std::size_t(b)] = b * 4000;
        a.FreqSup[std::size_t(b)] = b * 4000 + 3999;
        a.Nivel1[std::size_t(b)] = 1.0f;
        a.Nivel2[std::size_t(b)] = 2.0f;
    }
    Bands::Values v{};
    for (auto _ : state) {
        // evaluate() works on the values just computed, so this order matters, and the figure
        // covers both steps.
        Bands::computeBandValues(a, amp, v);
        const Bands::Evaluation e = Bands::evaluate(a, v);
        benchmark::DoNotOptimize(e.alarmeFrame);
    }
}
BENCHMARK(BM_BandEvaluation_65536)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
