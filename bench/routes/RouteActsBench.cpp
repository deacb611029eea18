// The route commands at the size of a large plant: stepping to the next point and to the next
// or previous machine in a 5,000-point tree (500 machines of ten points in ten plants), and the
// inspection workbook of 100 machines with 200 items each, into a new workbook and into one that
// already holds a sheet (read back and written again).

#include "routes/core/RouteNavigation.h"
#include "routes/core/inspection/InspectionFile.h"
#include "routes/core/inspection/InspectionWorkbook.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Times moving through a route tree and exporting inspections to a workbook. Tree fills a model in
// memory, and walk drives the navigation commands over it, feeding each result into the next step.
// Inspections writes its files to a temporary folder, and the export benchmark reads them from
// there into a new workbook or into a copy of one made beforehand.
struct Tree
{
    RouteTreeModel model;
    Tree()
    {
        for (int m = 0; m < 500; ++m)
            for (int p = 0; p < 10; ++p)
                RouteTree::AddRotaNode(model, QStringLiteral("Planta %1\\Maquina %2\\Ponto %3").arg(m / 50).arg(m).arg(p),
                                       QString(), QString(), m + 1, 0, false);
    }
    // Serves as both the start of a walk and the place it returns to at an end.
    QModelIndex firstPoint() const { return RouteNavigation::nextPoint(model, model.index(0, 0)); }
};

// The command is a template argument, so one loop serves the three benchmarks. A step that returns
// the index it was given is taken as the end of the tree.
template <QModelIndex (*Step)(const RouteTreeModel &, const QModelIndex &)>
void walk(benchmark::State &state)
{
    Tree t;
    QModelIndex focus = t.firstPoint();
    for (auto _ : state) {
        QModelIndex next = Step(t.model, focus);
        if (next == focus)   // an end of the tree: start again
            next = t.firstPoint();
        focus = next;
        benchmark::DoNotOptimize(focus);
    }
}

void BM_NextPoint(benchmark::State &state) { walk<RouteNavigation::nextPoint>(state); }
void BM_NextMachine(benchmark::State &state) { walk<RouteNavigation::nextMachine>(state); }
void BM_PreviousMachine(benchmark::State &state) { walk<RouteNavigation::previousMachine>(state); }
BENCHMARK(BM_NextPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextMachine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreviousMachine)->Unit(benchmark::kMicrosecond);

// 100 machines with one file each, four tables of 50 rows. files lists them relative to base, in
// the form exportTo is given.
struct Inspections
{
    QTemporaryDir dir;
    // Initialised from dir, so it must stay declared after it.
    QString base = dir.path() + QLatin1Char('/');
    QStringList files;
    Inspections()
    {
        for (int m = 0; m < 100; ++m) {
            InspectionFile::Book book;
            for (int t = 0; t < 4; ++t) {
                InspectionFile::Table table;
                table.titulo = QStringLiteral("Tabela %1").arg(t);
                for (int i = 0; i < 50; ++i) {
                    InspectionFile::Row r;
                    r.item = QStringLiteral("Item de inspeção %1").arg(i);
                    r.condicao = i % 5;
                    // Only rows 0, 3, 6 ... 48 carry a remark: 17 of the 50.
                    r.obs = i % 3 ? QString() : QStringLiteral("observação");
                    r.setData(45000.25 + i);
                    r.inspetor = QStringLiteral("Inspetor");
                    table.linhas << r;
                }
                book << table;
            }
            const QString folder = base + QStringLiteral("Planta/Maquina %1").arg(m);
            QDir().mkpath(folder);
            if (!InspectionFile::save(InspectionFile::pathFor(folder), book))
                std::abort();
            // One arg call replaces both %1 marks: for machine 7, "Planta\Maquina 7\Maquina
            // 7.INSP1". This has to name the same file that pathFor gave for the folder above.
            files << QStringLiteral("Planta\\Maquina %1\\Maquina %1.INSP1").arg(m);
        }
    }
};

void BM_ExportInspection(benchmark::State &state)
{
    Inspections in;
    const bool existing = state.range(0) != 0;
    const QString book = in.dir.filePath(QStringLiteral("Rota.xlsx"));
    const QDateTime when(QDate(2026, 12, 12), QTime(23, 5));
    // With argument 1, this first export makes the workbook that the passes copy, so the timed
    // export finds a sheet already there.
    if (existing)
        InspectionWorkbook::exportTo(in.base, in.files, book, when);
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = existing ? in.dir.filePath(QStringLiteral("Copia.xlsx")) : book;
        // Removed in both cases: QFile::copy refuses to overwrite an existing file, and with
        // argument 0 the last pass's workbook would turn a new export into an addition. The clock
        // is stopped meanwhile.
        QFile::remove(target);
        if (existing)
            QFile::copy(book, target);
        state.ResumeTiming();
        const InspectionWorkbook::Result r = InspectionWorkbook::exportTo(in.base, in.files, target, when);
        if (r.status != InspectionWorkbook::Result::Status::Written)
            state.SkipWithError(qPrintable(r.message));
    }
    state.counters["items"] = 100 * 200;
}
BENCHMARK(BM_ExportInspection)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
