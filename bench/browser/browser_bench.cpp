// File browser figures: the preview of one signal file of 32k samples with notes (what a
// selection in the list reads), and the look-up of the configuration a signal file opens.
#include "files/core/browser/FileBrowserCore.h"
#include "signal/core/files/SignalFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {

// Times two FileBrowser calls on one signal file made for the purpose. The first benchmark to call
// signalFile() writes the reading and its configuration into the temporary folder of workDir();
// later calls return the stored path. The folder is a function static, so it outlives the
// benchmarks and is removed at program exit.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A 32k-sample reading with five notes below base/Plant/Pump 1/Motor LA/V 2kHz 32k/.
QString signalFile()
{
    // Stays empty until the first call, so the files are written once and outside the timed loops.
    static QString path;
    if (!path.isEmpty())
        return path;
    // The temporary folder itself serves as the base: nomeConfig below is relative to it and
    // written with backslashes.
    const QString folder = workDir().path() + QStringLiteral("/Plant/Pump 1/Motor LA/V 2kHz 32k/");
    QDir().mkpath(folder);
    SignalFile::Reading r;
    r.nomeConfig = QStringLiteral("Plant\\Pump 1\\Motor LA.CFG9");
    r.dataHora = 45667.3958333333;
    r.norma = 2;
    r.np = 4;
    r.fq = 5;
    r.rms = 0.6949169f;
    r.pico = 2.1085224f;
    r.rpm = 1780;
    r.samples.resize(32768);
    for (std::size_t i = 0; i < r.samples.size(); ++i)
        r.samples[i] = float(2.0 * std::sin(0.013 * double(i)) + 0.3 * std::sin(0.41 * double(i)));
    for (int n = 0; n < 5; ++n)
        r.notes.push_back({n, QStringLiteral("Nota %1\nsegunda linha").arg(n), 500, 40 * n + 1, true});
    path = folder + SignalFile::fileName(r.dataHora);
    // Without this file neither benchmark has anything to measure, so the whole program stops.
    if (!SignalFile::write(path, r))
        std::abort();
    // Lies beside the folder "Motor LA", not inside it, two levels above the signal file.
    QFile cfg(workDir().path() + QStringLiteral("/Plant/Pump 1/Motor LA.CFG9"));
    if (cfg.open(QIODevice::WriteOnly))
        cfg.write("{\"Canais\": []}");
    return path;
}

void BM_SignalPreview(benchmark::State &state)
{
    const QString path = signalFile();
    for (auto _ : state) {
        const FileBrowser::SignalPreview p = FileBrowser::previewSignal(path);
        benchmark::DoNotOptimize(p.rms);
        // A preview that fails early would give a flattering time, so it is reported as an error.
        if (!p.read)
            state.SkipWithError("the signal file did not read");
    }
}
BENCHMARK(BM_SignalPreview)->Unit(benchmark::kMillisecond);

void BM_ConfigurationOfSignal(benchmark::State &state)
{
    const QString path = signalFile();
    for (auto _ : state) {
        const QString cfg = FileBrowser::configurationOfSignal(path, workDir().path());
        if (cfg.isEmpty())
            state.SkipWithError("no configuration found");
        benchmark::DoNotOptimize(cfg);
    }
}
BENCHMARK(BM_ConfigurationOfSignal)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    // Initialize() has taken out the options it knows; whatever is left is reported and ends the
    // run with code 1.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
