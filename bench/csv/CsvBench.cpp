// CSV time-signal import: one 32,768-sample line parsed, resampled and turned into its spectrum;
// the parsing rate alone; a file of 100 lines of 8,192 samples imported end to end.

#include "common/core/NumberFormat.h"
#include "files/core/csv/CsvImport.h"
#include "files/core/csv/CsvLine.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/TabSignals.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>

namespace {

// Times the CSV import in three depths: parsing one line, taking that line all the way to its
// spectrum values, and importing a whole file into a folder. makeLine() writes the input for all
// three: a header part with path, sample count and duration, then a sum of two sines at 97.3 and
// 611 Hz.
QByteArray makeLine(const QByteArray &path, int n, double fs)
{
    // The duration is n / fs with a decimal point, for example 32768 / 3500 = 9.362286.
    QByteArray l = path + ";45000,5;g;Pico;1;" + QByteArray::number(n) + ";"
        + QByteArray::number(n / fs, 'f', 6) + ";30;;g";
    for (int i = 0; i < n; ++i) {
        l += ';';
        // The comma replaces the point in this one number only, so the duration above keeps its
        // point. Semicolons separate the fields, which leaves the comma free.
        l += QByteArray::number(0.7 * std::sin(2 * std::numbers::pi * 97.3 * i / fs)
                                    + 0.2 * std::sin(2 * std::numbers::pi * 611.0 * i / fs),
                                'f', 6)
                 .replace('.', ',');
    }
    return l;
}

void BM_LineToSpectrum(benchmark::State &state)
{
    const QByteArray line = makeLine("\\Hierarquia\\Plant\\Motor A", 32768, 3500.0);
    for (auto _ : state) {
        const TValCSV r = Csv::LeLinhaCSV(line);
        // The count, duration and unit just read decide the tab's settings. They must be in s
        // before resample(), which takes its number of points, time and highest frequency from
        // there.
        const Csv::Choices ch = Csv::choices(r.Amostras, r.Tempo_Max, r.Unidade);
        TabSetup s;
        s.modeIndex = r.Unidade;
        s.indexPontos = ch.indexPontos;
        s.indexFreq = ch.indexFreq;
        const std::vector<float> out = Csv::resample(r.Dados, r.Tempo_Max, s.np(), s.taqu() / 1000.0, s.maxFrequencyHz());
        TabSignals e;
        // Set before the reading is loaded, so that it counts for the values computed from it.
        e.inputs.sensi = 100;
        e.loadReading(s, out, {});
        e.computeStoredValues();
        benchmark::DoNotOptimize(e.Dados.Bandas[0]);
    }
}
BENCHMARK(BM_LineToSpectrum)->Unit(benchmark::kMillisecond);

void BM_ParseRate(benchmark::State &state)
{
    const QByteArray line = makeLine("\\Hierarquia\\Plant\\Motor A", 32768, 3500.0);
    for (auto _ : state) {
        const TValCSV r = Csv::LeLinhaCSV(line);
        benchmark::DoNotOptimize(r.Dados.data());
    }
    // Based on the length of the input text, so the rate is in CSV bytes per second.
    state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_ParseRate)->Unit(benchmark::kMillisecond);

void BM_ImportFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/Base";
    QByteArray csv = "header\r\n";
    for (int i = 0; i < 100; ++i)
        csv += makeLine("\\Hierarquia\\Plant\\Pump " + QByteArray::number(i / 2) + "\\Motor " + QByteArray::number(i % 7) + "A",
                        8192, 2500.0 + 10 * i)
            + "\r\n";
    const QString path = dir.path() + "/bench.csv";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(csv);
    // Closing writes out what is still buffered, before the import opens the file.
    f.close();
    ScriptedPrompter quiet;
    for (auto _ : state) {
        // Emptying the base folder is not timed. Without it, a second pass would meet the results
        // of the first.
        state.PauseTiming();
        QDir(base).removeRecursively();
        QDir().mkpath(base);
        state.ResumeTiming();
        CsvImportSettings settings;
        settings.diretorioBase = base;
        settings.link.virtualMachine = true;
        CsvImport imp(settings, quiet);
        imp.open(path);
        imp.run();
        // A partial import would look fast, so all 100 lines must have been taken.
        if (imp.importedLines() != 100)
            state.SkipWithError("lines not imported");
    }
}
BENCHMARK(BM_ImportFile)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
