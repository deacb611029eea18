// The route engine at the sizes of a large plant: a 5,000-point route (500 machines of ten
// points) opened into the tree, renumbered, one point marked read (the route file rewritten),
// and one reading written into a 20,000-row route log (find, insert, nodes, save).

#include "common/core/NumberFormat.h"
#include "routes/core/RouteRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Times the route engine on a generated route of 500 machines with ten points each, and the route
// log on its own. writeRoute produces the route file, and Route wraps it with a RouteRunner whose
// callbacks point into the same temporary folder. The benchmarks open the route through the runner
// before they look up nodes, since the lookups search the tree that opening fills. The log
// benchmark needs no route: it builds a large log, saves it, and then times adding a reading and
// saving again.
QString writeRoute(const QTemporaryDir &dir, int machines, int points)
{
    Json doc = Json::array();
    for (int m = 0; m < machines; ++m) {
        for (int p = 0; p < points; ++p) {
            Json e = Json::object();
            e["Arquivo"] = QStringLiteral("Planta %1\\Maquina %2\\Ponto %3").arg(m / 50).arg(m).arg(p).toStdString();
            // Points 0, 3, 6 and 9 of a machine are marked read and carry a value, so 2,000 of the
            // 5,000 start as read.
            e["Lido"] = (p % 3) == 0;
            e["Alarme"] = p % 4;
            e["Index"] = m + 1;
            e["Valor"] = (p % 3) == 0 ? "1.25" : "";
            doc.push_back(std::move(e));
        }
    }
    const QString path = dir.filePath(QStringLiteral("Grande.ROTA8"));
    if (!JsonFile::save(path, doc))
        std::abort();
    return path;
}

struct Route
{
    QTemporaryDir dir;
    QString path;
    RouteRunner runner;
    // onDisk: the plant's folders and configurations exist below the base folder.
    explicit Route(bool onDisk = false)
    {
        path = writeRoute(dir, 500, 10);
        // onDisk is part of the loop condition, so without it the loop ends at once and the
        // route's points have no files behind them.
        for (int m = 0; onDisk && m < 500; ++m) {
            const QString folder = dir.path() + QStringLiteral("/Planta %1/Maquina %2/").arg(m / 50).arg(m);
            QDir().mkpath(folder);
            for (int p = 0; p < 10; ++p) {
                QFile f(folder + QStringLiteral("Ponto %1.CFG9").arg(p));
                if (f.open(QIODevice::WriteOnly))
                    f.write("{}");
            }
        }
        // Both callbacks capture this, so a Route must stay where it was built.
        runner.diretorioBase = [this] { return dir.path() + QLatin1Char('/'); };
        // Names the same point that the marking benchmarks set as opened. Machine 250 falls in
        // plant 5 because 250 / 50 = 5.
        runner.openConfig = [this] {
            return dir.path() + QStringLiteral("/Planta 5/Maquina 250/Ponto 4.CFG9");
        };
    }
};

void BM_OpenRoute(benchmark::State &state)
{
    Route r;
    for (auto _ : state) {
        // Opens the same file again on each pass, so from the second pass on the time includes
        // replacing the tree already there.
        r.runner.AbreRota(r.path);
        benchmark::DoNotOptimize(r.runner.ContaPontosRota());
    }
    state.counters["points"] = r.runner.ContaPontosRota();
}
BENCHMARK(BM_OpenRoute)->Unit(benchmark::kMillisecond);

// The same route with its 500 machine folders and 5,000 configurations on disk.
void BM_OpenRouteOnDisk(benchmark::State &state)
{
    Route r(true);
    for (auto _ : state) {
        r.runner.AbreRota(r.path);
        benchmark::DoNotOptimize(r.runner.ContaPontosRota());
    }
    state.counters["points"] = r.runner.ContaPontosRota();
}
BENCHMARK(BM_OpenRouteOnDisk)->Unit(benchmark::kMillisecond);

void BM_Renumber(benchmark::State &state)
{
    Route r;
    r.runner.AbreRota(r.path);
    // Machine 251 is the second of plant 5, which begins at 250, so there is a neighbour above it
    // to change places with.
    const QModelIndex machine = RouteTree::MyFindNode(r.runner.model(), QStringLiteral("Planta 5\\Maquina 251"));
    bool up = true;
    for (auto _ : state) {
        // Moving up and down in turn brings the order back after two passes, so the machine never
        // runs into the end of its plant.
        if (up)
            r.runner.model().moveUp(machine);
        else
            r.runner.model().moveDown(machine);
        up = !up;
        r.runner.SalvaEstadoRota();
    }
}
BENCHMARK(BM_Renumber)->Unit(benchmark::kMillisecond);

void BM_MarkPoint(benchmark::State &state)
{
    Route r;
    r.runner.AbreRota(r.path);
    r.runner.setOpenedPoint(RouteTree::MyFindNode(r.runner.model(), QStringLiteral("Planta 5\\Maquina 250\\Ponto 4")));
    RouteReading reading;
    reading.allSaved = true;
    reading.highestAlarm = 1;
    reading.hasValue = true;
    reading.value = 2.5;
    reading.dataHora = 46000.5;
    reading.tabs.resize(1);
    // The route file only: the log is measured on its own below.
    for (auto _ : state) {
        // The whole document is read, changed in one entry and written back on each pass; that
        // full rewrite is what is measured. The mark is the same each time, so the file doesn't
        // grow.
        Json doc = RouteFile::load(r.path).doc;
        RouteFile::mark(doc, QStringLiteral("Planta 5\\Maquina 250\\Ponto 4"), true, 1, QStringLiteral("2.50"));
        if (!RouteFile::save(r.path, doc))
            std::abort();
    }
}
BENCHMARK(BM_MarkPoint)->Unit(benchmark::kMillisecond);

void BM_MarkPointWithLog(benchmark::State &state)
{
    Route r;
    r.runner.AbreRota(r.path);
    r.runner.setOpenedPoint(RouteTree::MyFindNode(r.runner.model(), QStringLiteral("Planta 5\\Maquina 250\\Ponto 4")));
    RouteReading reading;
    reading.allSaved = true;
    reading.highestAlarm = 1;
    reading.hasValue = true;
    reading.value = 2.5;
    reading.dataHora = 46000.5;
    for (auto _ : state) {
        // Empties the log in memory, so that each mark starts from the same small log and its cost
        // doesn't rise with the passes.
        r.runner.log().clear();
        r.runner.mark(true, reading);
    }
}
BENCHMARK(BM_MarkPointWithLog)->Unit(benchmark::kMillisecond);

void BM_LogReading(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Grande.LogRota8"));
    RouteLog log;
    log.setCell(1, 0, QStringLiteral("Grande.ROTA8"));
    // 5,000 points with three lines each: 20,000 rows.
    RouteReading reading;
    reading.highestAlarm = 1;
    // Each point takes one row for its names and three below it. Plants change every 500 points
    // and machines every ten, so point 4,999 is Planta 9, Maquina 499, Ponto 9: the very point
    // written in the timed loop, at the far end of the log.
    for (int p = 0; p < 5000; ++p) {
        // Read before the point's cells are set, so it is the first free row; the three lines go
        // to row + 1 to row + 3.
        const int row = log.rowCount();
        const QStringList pieces{QStringLiteral("Planta %1").arg(p / 500), QStringLiteral("Maquina %1").arg(p / 10),
                                 QStringLiteral("Ponto %1").arg(p % 10)};
        for (int c = 0; c < pieces.size(); ++c)
            log.setCell(c + 1, row, pieces[c]);
        for (int k = 1; k <= 3; ++k) {
            log.setCell(2, row + k, QStringLiteral("Lido em"));
            log.setCell(3, row + k, QStringLiteral("01/01/2026 10:00"));
        }
    }
    log.PutNode();
    if (!log.save(path))
        std::abort();
    // Taken before the loop, because writeReading adds to the log.
    const int startRows = log.rowCount();
    RouteReading alarm;
    alarm.highestAlarm = 3;
    alarm.tabs.resize(1);
    alarm.tabs[0].tabName = QStringLiteral("V 1kHz 2k");
    alarm.tabs[0].bandNames[0] = QStringLiteral("RMS");
    alarm.tabs[0].states[0] = 2;
    alarm.tabs[0].values[0] = 9.5f;
    for (auto _ : state) {
        log.writeReading(QStringLiteral("Planta 9\\Maquina 499\\Ponto 9"), alarm, QStringLiteral("02/01/2026 10:00"));
        if (!log.save(path))
            std::abort();
    }
    state.counters["rows_at_start"] = startRows;
}
// The log isn't restored between passes, so the count is fixed at 20 to keep its growth small
// beside the 20,000 rows it starts with.
BENCHMARK(BM_LogReading)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set before the benchmarks run, so that numbers formatted through NumberFormat have two
    // decimals throughout.
    NumberFormat::setDecimals(2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
