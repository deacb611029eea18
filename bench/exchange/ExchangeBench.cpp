// The exchanges at plant sizes: export of a 500-point route of two channels each to a card;
// import of 1,000 readings into 200 histories of 2,000 and of 20,000 rows (each loaded and saved
// once, with the alarm-state files), beside its anchor; the newest date of a 20,000-row history; a data-export walk
// over 10,000 signal files and 400 histories with nothing to copy.

#include "common/core/NumberFormat.h"
#include "files/core/alarmstate/CollectorAlarmState.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/CollectorExchange.h"
#include "routes/core/RemoteExchange.h"
#include "signal/core/history/HistoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
#include <unistd.h>
#include <thread>
#include <vector>

namespace {

void put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

const QByteArray kConfig =
    "{\"Canais\": [{\"Nome\": \"A\", \"Abas\": [{\"Norma\": 2, \"FreqMax\": 5, \"NroPontos\": 2, \"Bandas\": "
    "{\"Ativo\": [true, true], \"Nivel1\": [\"2,8\", \"4\"], \"Nivel2\": [\"7,1\", \"8\"]}}]}, "
    "{\"Nome\": \"B\", \"Abas\": [{\"Norma\": 0, \"FreqMax\": 4, \"NroPontos\": 2}]}]}";

QByteArray route(int points, const char *pattern)
{
    QByteArray out = "[";
    for (int p = 0; p < points; ++p)
        out += (p ? ",\r\n  {\"Arquivo\": \"" : "\r\n  {\"Arquivo\": \"") + QByteArray(pattern).replace("%1", QByteArray::number(p))
               + "\", \"Lido\": false, \"Alarme\": 0, \"Index\": 1, \"Valor\": \"\"}";
    return out + "\r\n]";
}

// A history exactly as the program writes it: the configuration's name, the band arrays and
// the rows, one reading every quarter of an hour.
QByteArray historyBytes(int rows, double first)
{
    Json doc = Json::object();
    doc["NomeConfig"] = "Planta\\M\\M.CFG9";
    History::writeBands(doc, History::Bands());
    Json data = Json::array();
    for (int r = 0; r < rows; ++r) {
        History::Row row;
        row.data = first + r * 0.01;
        row.rpm = row.temperatura = QStringLiteral("0");
        row.bandas[0] = QStringLiteral("1,5");
        row.bandas[1] = QStringLiteral("2,5");
        data.push_back(History::rowToJson(row));
    }
    doc["Data"] = std::move(data);
    return QByteArray::fromStdString(JsonFile::dump(doc));
}

void BM_ExportRoute500Points(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("base");
    for (int p = 0; p < 500; ++p)
        put(base + QStringLiteral("/Planta/M%1/M%1.CFG9").arg(p), kConfig);
    put(base + "/R.ROTA8", route(500, "Planta\\\\M%1\\\\M%1"));
    for (auto _ : state) {
        const auto r = CollectorExchange::exportRoute(base, dir.filePath("card"), base + "/R.ROTA8");
        if (r.pointFiles != 1000)
            state.SkipWithError("export failed");
    }
}
BENCHMARK(BM_ExportRoute500Points)->Unit(benchmark::kMillisecond);

// A card of 200 point files with 5 readings each, and the base folder holding a history of
// `rows` rows for each point.
struct ImportSetup
{
    QTemporaryDir dir;
    QString base = dir.filePath("base");
    QString card = dir.filePath("card/R");
    QByteArray hist;
    AlarmState::CollectorAlarmStateWriter writer;
    CollectorExchange::ImportOptions o;

    explicit ImportSetup(int rows) : hist(historyBytes(rows, 40000))
    {
        put(card + "/R.RotaQD1", "[Geral]\r\nNome=R\r\nNR_P=200\r\nPL=0\r\n");
        for (int k = 0; k < 200; ++k) {
            QByteArray point = "[Dir]\r\n0=Planta\r\n1=M" + QByteArray::number(k) + "\r\n2=M" + QByteArray::number(k)
                               + "\r\n[Geral]\r\nNr_Dir=3\r\nNome=C\r\n"
                               "Coletor=QD310\r\nNr_N=1\r\n[N_0]\r\nN=2\r\nAR1=28\r\nAR2=71\r\n";
            for (int j = 0; j < 5; ++j)
                point += "D_" + QByteArray::number(j) + "=" + QByteArray::number(46000 + j * 0.25, 'f', 2) + "\t2.5\t9.1\r\n";
            put(card + QStringLiteral("/R_%1.QDRT1").arg(k), point);
        }
        o.diretorioBase = base;
        o.summaryFolder = dir.filePath("resumo");
        o.alarmWriter = &writer;
    }
    // The state before an import: the histories without the card's readings, no summaries and
    // no alarm-state files, all of it on disk (what the setup wrote is not left for the
    // measured run to flush).
    void freshBase()
    {
        QDir(base).removeRecursively();
        QDir(o.summaryFolder).removeRecursively();
        for (int k = 0; k < 200; ++k)
            put(base + QStringLiteral("/Planta/M%1/C/V 2kHz 8k/V 2kHz 8k.HST9").arg(k), hist);
        ::sync();
    }
    CollectorExchange::ImportResult run() { return CollectorExchange::importReadings(o, card + "/R.RotaQD1"); }
};

void BM_Import1000ReadingsInto200Histories(benchmark::State &state)
{
    ImportSetup s(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        s.freshBase();
        state.ResumeTiming();
        const auto r = s.run();
        if (r.readings != 1000 || r.rowsAdded != 1000 || !r.complete())
            state.SkipWithError("import failed");
    }
}
// The writes run on several threads: the CPU time is the whole process's.
BENCHMARK(BM_Import1000ReadingsInto200Histories)->ArgName("rows")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)
    ->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();

// The anchor of the import: exactly the import's writes and syncs without its reading and
// planning. From the same state as each import (the histories as they were, no summaries, no
// alarm-state files), every file the import writes, with the bytes it writes it with, in the
// import's two AtomicWrite batches on its 8 threads: first the 1,000 new signal summaries (their
// temporaries, one syncfs, the renames, one syncfs), then the 200 histories replaced and the 200
// new alarm-state files (the same again), their folders made as the import makes them. What the
// disk alone costs. The same bytes reach the same files; the import copies the rows of a long
// history that it leaves as they are from the old file inside the kernel (copy_file_range), the
// anchor writes every byte from memory.
void BM_ImportWriteFloor(benchmark::State &state)
{
    ImportSetup s(int(state.range(0)));
    s.freshBase();
    if (!s.run().complete())
        state.SkipWithError("import failed");
    std::vector<std::pair<QString, QByteArray>> summaries, rest;
    for (const QString &root : {s.base, s.o.summaryFolder}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            f.open(QIODevice::ReadOnly);
            (f.fileName().endsWith(QLatin1String(".ZUNO8")) ? summaries : rest).emplace_back(f.fileName(), f.readAll());
        }
    }
    if (summaries.size() != 1000 || rest.size() != 400)
        state.SkipWithError("files of the import not found");
    const auto writeBatch = [](const std::vector<std::pair<QString, QByteArray>> &files) {
        std::atomic<int> next{0}, failed{0};
        AtomicWrite::Batch batch;
        const auto work = [&] {
            for (int i; (i = next++) < int(files.size());) {
                QDir().mkpath(QFileInfo(files[std::size_t(i)].first).path());   // as the import makes sure of it
                if (batch.stage(files[std::size_t(i)].first, files[std::size_t(i)].second) < 0)
                    ++failed;
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < 8; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread &t : pool)
            t.join();
        return batch.commit() && failed == 0;
    };
    for (auto _ : state) {
        state.PauseTiming();
        s.freshBase();
        state.ResumeTiming();
        if (!writeBatch(summaries) || !writeBatch(rest))
            state.SkipWithError("write failed");
    }
    state.counters["files"] = double(summaries.size() + rest.size());
}
BENCHMARK(BM_ImportWriteFloor)->ArgName("rows")->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->MeasureProcessCPUTime()->UseRealTime();

void BM_NewestDate20000Rows(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString h = dir.filePath("h.HST9");
    put(h, historyBytes(20000, 40000));
    for (auto _ : state)
        benchmark::DoNotOptimize(RemoteExchange::newestHistoryDate(h));
}
BENCHMARK(BM_NewestDate20000Rows)->Unit(benchmark::kMillisecond);

void BM_DataExportWalkNothingToCopy(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString local = dir.filePath("local"), remote = dir.filePath("remote");
    const QByteArray hist = historyBytes(20, 45000);
    for (const QString &side : {local, remote})
        for (int m = 0; m < 400; ++m) {
            const QString folder = side + QStringLiteral("/Planta/M%1/C/V/").arg(m);
            put(folder + "V.HST9", hist);
            for (int f = 0; f < 25; ++f)
                put(folder + QStringLiteral("2512%1_%2.ZUNO8").arg(m % 30 + 10).arg(f, 6, 10, QLatin1Char('0')), "x");
        }
    put(local + "/R.ROTA8", route(400, "Planta\\\\M%1\\\\M%1"));
    RemoteExchange::Options o;
    o.operation = RemoteExchange::Operation::ExportData;
    o.localBase = local;
    o.remoteBase = remote;
    o.routeFile = local + "/R.ROTA8";
    for (auto _ : state) {
        const auto r = RemoteExchange::run(o);
        if (!r.ok || r.copies != 0 || r.foldersWalked != 400)
            state.SkipWithError("walk failed");
    }
}
BENCHMARK(BM_DataExportWalkNothingToCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    NumberFormat::setDecimalSeparator(u',');
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
