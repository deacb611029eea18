// History figures: a 20,000-row history loaded into the trend model, one row appended to it,
// and the rebuild scan of the header sections of 1,000 signal files of 32k samples.
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/prompt/Prompter.h"
#include "signal/core/history/HistoryOps.h"
#include "signal/core/history/TabHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const double FirstDay = 45000.0;

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// A history of its own for each benchmark (use): one that appends never grows the file another
// loads or writes.
QString historyWithRows(int rows, const char *use)
{
    const QString folder = workDir().path() + QStringLiteral("/h%1-%2/").arg(rows).arg(QLatin1String(use));
    const QString path = History::historyPath(folder, QStringLiteral("V 2kHz 8k"));
    if (QFile::exists(path))
        return path;
    QDir().mkpath(folder);
    std::vector<History::Row> all;
    all.reserve(std::size_t(rows));
    for (int i = 0; i < rows; ++i) {
        History::Row r;
        r.data = FirstDay + i * 0.25 + 0.0001234;
        r.rpm = NumberFormat::format(1780 + i % 7);
        r.temperatura = NumberFormat::format(30 + i % 11 * 0.1);
        for (int b = 0; b < History::BandCount; ++b)
            r.bandas[std::size_t(b)] = NumberFormat::format(0.1 + b * 0.37 + (i % 13) * 0.01);
        all.push_back(std::move(r));
    }
    History::Bands bands;
    History::writeNew(path, QStringLiteral("Planta\\Bomba.CFG9"), bands, all);
    return path;
}

QString signalFolder(int files)
{
    const QString folder = workDir().path() + QStringLiteral("/s%1/").arg(files);
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    const QByteArray samples(65536, 'x');
    for (int i = 0; i < files; ++i) {
        const double date = FirstDay + i * 0.01;
        const QString name = History::signalFileName(date);
        QByteArray b = "[Geral]\r\nNomeConfig=Planta\\Bomba.CFG9\r\nNome=" + name.toLatin1() + "\r\nData="
                       + DayTime::toText(date).toLatin1()
                       + "\r\nSensi=100\r\nGanho=0\r\nPico=1,50\r\nRMS=0,50\r\nRPM=1780,00\r\nTemperatura=35,0\r\n"
                         "Norma=2\r\nNP=5\r\nFQ=5\r\nAcel=1\r\n[Fase]\r\nK00=ab\r\n[Tempo]\r\n";
        for (int k = 0; k < 64; ++k)
            b += "Sinal" + QByteArray::number(k + 1) + '=' + samples.left(1024) + "\r\n";
        QFile f(folder + name);
        f.open(QIODevice::WriteOnly);
        f.write(b);
    }
    return folder;
}

void BM_LoadHistoryIntoModel(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString path = historyWithRows(rows, "load");
    const QString folder = QFileInfo(path).path();
    ScriptedPrompter prompter;
    for (auto _ : state) {
        TabHistory h;
        h.setTab(folder, QStringLiteral("V 2kHz 8k"));
        h.AbreHistorico(prompter);
        if (h.model()->rowCount() != rows)
            state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(h.model()->dateAt(0));
    }
}
BENCHMARK(BM_LoadHistoryIntoModel)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_AppendRowToHistory(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString path = historyWithRows(rows, "append");
    const QString folder = QFileInfo(path).path();
    ScriptedPrompter prompter;
    TabHistory h;
    h.setTab(folder, QStringLiteral("V 2kHz 8k"));
    h.AbreHistorico(prompter);
    static double date = FirstDay + rows;   // newer on every repetition: always an append
    for (auto _ : state) {
        TabHistory::Reading r;
        r.dataHora = (date += 0.01);
        r.rpm = 1780;
        r.bandas.fill(0.5);
        if (!h.SalvaLinhaHistorico(r, prompter))
            state.SkipWithError("append failed");
    }
}
BENCHMARK(BM_AppendRowToHistory)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);

// The file's part of an append alone (no trend table).
void BM_AppendRowFileOnly(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const QString path = historyWithRows(rows, "appendfile");
    static double date = FirstDay + rows + 1000;   // newer on every repetition: always an append
    for (auto _ : state) {
        History::Row r;
        r.data = (date += 0.01);
        r.rpm = QStringLiteral("1780");
        r.bandas.fill(QStringLiteral("0,5"));
        if (!History::appendRow(path, r).ok)
            state.SkipWithError("append failed");
    }
}
BENCHMARK(BM_AppendRowFileOnly)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(50);

// The anchor of the two appends above: their write alone. A history of the same rows in a folder
// of its own, written again with its own bytes through the one write the append makes
// (AtomicWrite: a temporary in the same folder, every write checked, fsync, rename, the folder's
// fsync): the same bytes, syncs and rename, without reading the file or placing the row.
void BM_AtomicWriteFloor(benchmark::State &state)
{
    const QString path = historyWithRows(int(state.range(0)), "floor");
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    for (auto _ : state) {
        if (!AtomicWrite::writeFile(path, bytes))
            state.SkipWithError("write failed");
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_AtomicWriteFloor)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RebuildScanHeaders(benchmark::State &state)
{
    const int files = int(state.range(0));
    const QString folder = signalFolder(files);
    for (auto _ : state) {
        const History::ScanResult scan = History::scanSignalFolder(folder);
        if (int(scan.rows.size()) != files)
            state.SkipWithError("files skipped");
        benchmark::DoNotOptimize(scan.rows.data());
    }
}
BENCHMARK(BM_RebuildScanHeaders)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    NumberFormat::setDecimalSeparator(u',');
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
