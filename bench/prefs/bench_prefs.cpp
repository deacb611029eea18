// Preferences, login and inspections: one password check, a condition press on a large
// inspection file (stamp and save), and, with the widget libraries, a preference change applied
// to 8 windows x 6 tabs holding a 32,768-sample reading, and a large inspection file loaded
// into its tabs.
#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/Geral.h"
#include "routes/core/inspection/InspectionBook.h"
#include "shell/core/MainModel.h"
#include "shell/core/login/UserLogin.h"
#include "shell/core/settings/SettingsModel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifdef ZUNO_BENCH_FRAME
#include "routes/ui/InspectionPanel.h"
#include "signal/ui/FrameHost.h"
#include "signal/ui/TFrameSinal.h"
#include <QApplication>
#include <QPrinter>
#include <QTabWidget>
#else
#include <QCoreApplication>
#include <cstdlib>
#endif

namespace {

// Times the password check, the stamping of inspection rows and, in builds with the widget
// libraries, the refresh of signal tabs and the loading of inspection tabs. bigInspection writes
// the file that both inspection benchmarks open, into a temporary folder owned by the caller. The
// tab benchmark shares one BenchHost among its frames: the loop changes the host's preferences and
// then has the frames apply them. main creates an application object of the kind the build needs
// before the benchmarks start.
void BM_PasswordCheck(benchmark::State &state)
{
    UserLogin login;
    login.addRow();
    login.setNome(1, QStringLiteral("Ana"));
    // The row is given the hash while login is handed the plain password, so the timed call
    // includes the work of matching one with the other. Rows are numbered from 1.
    login.setSenha(1, UserLogin::hash(QStringLiteral("segredo")));
    for (auto _ : state)
        benchmark::DoNotOptimize(login.login(1, QStringLiteral("segredo")));
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond);

// Writes 20 tables of 200 rows, 4,000 in total, and returns the path. The file disappears with
// dir, so the caller must keep dir alive while it uses the path.
QString bigInspection(const QTemporaryDir &dir)
{
    InspectionFile::Book book;
    for (int t = 0; t < 20; ++t) {
        InspectionFile::Table table;
        table.titulo = QStringLiteral("Tabela %1").arg(t);
        for (int r = 0; r < 200; ++r) {
            InspectionFile::Row row;
            row.item = QStringLiteral("Item %1 da tabela %2, verificar fixação").arg(r).arg(t);
            // Conditions cycle through 0 to 4, so each value occurs 40 times in a table.
            row.condicao = r % 5;
            row.obs = QStringLiteral("observação %1").arg(r);
            row.setData(45000.5 + r);
            row.inspetor = QStringLiteral("Inspetor");
            table.linhas.append(row);
        }
        book.append(table);
    }
    const QString path = dir.filePath(QStringLiteral("Maquina.INSP1"));
    if (!InspectionFile::save(path, book))
        std::abort();
    return path;
}

void BM_ConditionPress(benchmark::State &state)
{
    QTemporaryDir dir;
    InspectionBook book;
    book.open(bigInspection(dir));
    for (auto _ : state) {
        // Goes back to row 1 of the first table once the last row of the last table is current, so
        // there is a row to stamp however many iterations the library asks for.
        if (book.currentTable() == book.tableCount() - 1 && book.currentRow() == book.gridRows(book.currentTable()) - 1)
            book.setCurrent(0, 1);
        benchmark::DoNotOptimize(book.setCondicao(CondBom, 1, QStringLiteral("Ana"), 45100.5));
    }
}
BENCHMARK(BM_ConditionPress)->Unit(benchmark::kMillisecond);

#ifdef ZUNO_BENCH_FRAME
// The least a frame needs from its host. prefs is public so that the benchmark can change it, and
// preferences() returns a copy, so a frame sees a change when it asks again.
class BenchHost : public FrameHost
{
public:
    FramePreferences prefs;
    FramePreferences preferences() const override { return prefs; }
    FrameChannel channel() const override { return {}; }
    FrameMainState mainState() const override { return {}; }
    QImage logo() const override { return QImage(); }
    bool choosePrinter(QPrinter &) override { return false; }
};

// 8 windows x 6 tabs, each with a 32,768-sample waveform and its "64k" spectrum on screen; one
// iteration is a chart colour change applied to every tab.
void BM_RefreshEveryTab(benchmark::State &state)
{
    // Declared before the windows so that it outlives the frames, which hold its address.
    BenchHost host;
    std::vector<std::unique_ptr<QTabWidget>> windows;
    // Plain pointers for the loop: addTab makes the tab widget the owner of its frame, and the
    // windows vector owns the tab widgets.
    std::vector<TFrameSinal *> frames;
    VirtualMachine vm;
    vm.LeNivel = true;
    for (int w = 0; w < 8; ++w) {
        auto tabs = std::make_unique<QTabWidget>();
        tabs->resize(1000, 700);
        for (int t = 0; t < 6; ++t) {
            auto *frame = new TFrameSinal(&host);
            frame->FrameCreate();
            tabs->addTab(frame, QStringLiteral("T%1").arg(t));
            // The frame's setup is read, changed and set back, so the fields not named here keep
            // their values. The indices have to be set before np() is used to size the block.
            TabSetup setup = frame->setup();
            setup.modeIndex = TabSetup::Velocity;
            setup.indexFreq = 4;
            setup.indexPontos = 5;
            setup.averages = 1;
            frame->setSetup(setup);
            std::vector<float> block(std::size_t(setup.np()));
            std::vector<int> marks;
            vm.GeraSeno(setup.norma(), 1, 8, true, marks, block);
            ReadingInputs in;
            in.sensi = 100.0f;
            in.gainIndex = 3;
            frame->Inicia_Leitura(in);
            // std::copy doesn't enlarge its destination, so Sinal must already hold np() samples
            // here. The samples and marks go in after Inicia_Leitura and before the chart is
            // generated from them.
            std::copy(block.begin(), block.end(), frame->engine().Adquirido.Sinal.begin());
            frame->engine().Tabela_K0 = marks;
            frame->GeraGraficoSimulado();
            frames.push_back(frame);
        }
        tabs->show();
        windows.push_back(std::move(tabs));
    }
    // Handles the pending show and paint events now, so the first pass doesn't pay for them.
    QCoreApplication::processEvents();
    int k = 0;
    for (auto _ : state) {
        // Colour and grid change on each pass, so the frames are always given something new: pass
        // 1 is red with the grid, pass 2 blue without it.
        host.prefs.linha = (++k % 2) ? QColor(Qt::red) : QColor(Qt::blue);
        host.prefs.grade = k % 2;
        for (TFrameSinal *f : frames)
            f->applyPreferences();
    }
    state.counters["tabs"] = double(frames.size());
    state.counters["samples"] = double(frames.front()->setup().np());
}
BENCHMARK(BM_RefreshEveryTab)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadInspectionIntoTabs(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = bigInspection(dir);
    MainModel main;
    // The global view is set before the panel is built and used, with a user already useful to
    // have once files are opened.
    MainStateView::setInstance(&main);
    main.setUsuario(1, QStringLiteral("Ana"));
    InspectionPanel panel;
    panel.resize(900, 600);
    panel.show();
    for (auto _ : state) {
        panel.AbreInspec(QString());   // every tab made again
        panel.AbreInspec(path);
        // Kept inside the loop so that the events queued by the load count as part of it.
        QCoreApplication::processEvents();
    }
    // main is a local object, so the global pointer must be cleared before it goes out of scope.
    MainStateView::setInstance(nullptr);
}
BENCHMARK(BM_LoadInspectionIntoTabs)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_BENCH_FRAME
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
