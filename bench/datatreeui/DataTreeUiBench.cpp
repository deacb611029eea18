// The data tree and the machine register window offscreen: the tree over a base folder of
// 10,000 folders first shown (the base with its first level listed and painted), a register
// with a 50 x 20 table and 2,000 events loaded into the window, and the window's history sort.

#include "files/ui/DataTreePanel.h"
#include "routes/core/MachineRegister.h"
#include "routes/ui/TFrmCadMaquina.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

void BM_TreeFirstShown(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/base";
    // This makes 100 x 100 = 10,000 leaf folders under 100 parents; the timed loop waits only for
    // the 100 parents.
    for (int p = 0; p < 100; ++p)
        for (int m = 0; m < 100; ++m)
            QDir().mkpath(base + QStringLiteral("/Planta %1/Maquina %2").arg(p).arg(m));
    for (auto _ : state) {
        // A new panel for each pass, so its construction and destruction are timed along with the
        // listing.
        DataTreePanel panel;
        panel.resize(300, 600);
        panel.setRoot(base);
        panel.show();
        QFileSystemModel *model = panel.treeModel();
        const QModelIndex b = model->index(base);
        QElapsedTimer t;
        t.start();
        // QFileSystemModel lists folders on its own thread and delivers the rows through the event
        // loop, so events must run here for the count to grow; the 5 s limit ends a listing that
        // never completes.
        while (model->rowCount(b) < 100 && t.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        // repaint() paints at once, where update() would leave the paint to a later event outside
        // the measurement.
        panel.tree()->viewport()->repaint();
        if (model->rowCount(b) < 100)
            state.SkipWithError("the first level was not listed");
    }
}
BENCHMARK(BM_TreeFirstShown)->Unit(benchmark::kMillisecond)->Iterations(5);

QString bigRegister(const QTemporaryDir &dir)
{
    MachineRegister reg;
    for (int r = 0; r < 50; ++r) {
        QStringList row;
        for (int c = 0; c < 20; ++c)
            row << QStringLiteral("Célula %1.%2").arg(r).arg(c);
        reg.cells << row;
        reg.bold << QList<bool>(20, r == 0);
    }
    // 7919 and 2000 share no factor, so the remainders take each value 0 to 1999 once: 2,000
    // distinct dates, out of order. For i = 1 the remainder is 1919 and the date 45959.5.
    for (int i = 0; i < 2000; ++i)
        reg.history.push_back({45000.0 + ((i * 7919) % 2000) * 0.5, QStringLiteral("Evento %1").arg(i),
                               QStringLiteral("Descrição do evento %1").arg(i)});
    const QString path = dir.path() + "/M/M.CDT1";
    QDir().mkpath(dir.path() + "/M");
    if (!RegisterFile::save(path, reg))
        std::abort();
    return path;
}

void BM_RegisterIntoWindow(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = bigRegister(dir);
    TFrmCadMaquina w;
    w.show();
    for (auto _ : state) {
        w.Abre_Cadastro(path, dir.path());
        // Handles the events the load has posted, so their cost counts in the same pass.
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RegisterIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_SortHistMaq(benchmark::State &state)
{
    QTemporaryDir dir;
    TFrmCadMaquina w;
    w.Abre_Cadastro(bigRegister(dir), dir.path());
    for (auto _ : state)
        w.SortHistMaq();
}
BENCHMARK(BM_SortHistMaq)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The platform plugin is chosen when QApplication is constructed, so this must come first; a
    // value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
