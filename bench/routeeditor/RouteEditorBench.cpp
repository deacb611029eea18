// The route editor at the sizes of a large plant: a folder scan of 10,000 configurations in
// 1,000 machine folders into the route tree, and saving a 5,000-point route.

#include "routes/core/RouteEditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// base/Planta p/Maquina m/Ponto k.CFG9: 10 plants x 100 machines x 10 points.
struct Plant
{
    // The temporary folder is removed with this object. base ends in a slash because the paths
    // below are made by plain concatenation.
    QTemporaryDir dir;
    QString base;
    Plant()
    {
        base = dir.path() + QStringLiteral("/base/");
        for (int p = 0; p < 10; ++p) {
            for (int m = 0; m < 100; ++m) {
                // Machine numbers run on across plants, so no name occurs twice: plant 3, machine
                // 7 becomes "Maquina 307".
                const QString folder = base + QStringLiteral("Planta %1/Maquina %2/").arg(p).arg(p * 100 + m);
                QDir().mkpath(folder);
                for (int k = 0; k < 10; ++k) {
                    QFile f(folder + QStringLiteral("Ponto %1.CFG9").arg(k));
                    // Opening for writing is enough to create the file; it stays empty and is
                    // closed when f goes out of scope.
                    f.open(QIODevice::WriteOnly);
                }
            }
        }
    }
};

// Builds the folders on the first call and keeps them until the program ends, so repeated calls of
// the benchmark don't create 10,000 files again.
Plant &plant()
{
    static Plant p;
    return p;
}

void BM_ScanIntoTree(benchmark::State &state)
{
    Plant &p = plant();
    RouteEditor editor;
    editor.diretorioBase = [&p] { return p.base; };
    int found = 0;
    for (auto _ : state) {
        // Emptied first, so that each scan fills a bare tree instead of meeting its own nodes.
        editor.clear(true);
        found = editor.scan(p.base).found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["points"] = found;
    state.counters["nodes"] = editor.model().nodeCount();
}
BENCHMARK(BM_ScanIntoTree)->Unit(benchmark::kMillisecond);

void BM_SaveRoute5000(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/base/");
    RouteEditor editor;
    // Captures base by reference, so base must outlive the editor.
    editor.diretorioBase = [&base] { return base; };
    // 500 machines of ten points, fifty machines to a plant: machine 123 belongs to "Planta 2".
    // The points are added by path alone; no configuration files are created.
    for (int m = 0; m < 500; ++m)
        for (int k = 0; k < 10; ++k)
            editor.addConfiguration(base + QStringLiteral("Planta %1/Maquina %2/Ponto %3.CFG9").arg(m / 50).arg(m).arg(k));
    const QString route = base + QStringLiteral("Grande.ROTA8");
    // The folder must exist before the first save, because opening a file for writing doesn't
    // create its parents.
    QDir().mkpath(base);
    for (auto _ : state) {
        const bool ok = editor.save(route);
        benchmark::DoNotOptimize(ok);
    }
    state.counters["bytes"] = double(QFileInfo(route).size());
}
BENCHMARK(BM_SaveRoute5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
