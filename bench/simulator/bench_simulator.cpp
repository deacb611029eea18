// The virtual machine's block synthesis, one intermediate block through the tab engine, and
// (with the widget libraries) the redraw of a frame's two charts after such a block.
#include "channels/core/simulator/VirtualMachine.h"
#include "signal/core/TabSignals.h"

#include <benchmark/benchmark.h>

#ifdef ZUNO_BENCH_FRAME
#include "signal/ui/FrameHost.h"
#include "signal/ui/TFrameSinal.h"
#include <QApplication>
#include <QPrinter>
#else
#include <QCoreApplication>
#endif

namespace {

// The fields are single bytes, so each argument must lie within 0 to 255; a larger one would wrap
// without notice.
TNorma normaOf(int mode, int indexFreq, int indexPontos)
{
    TNorma n;
    n.Index = std::uint8_t(mode);
    n.IndexFreq = std::uint8_t(indexFreq);
    n.IndexPontos = std::uint8_t(indexPontos);
    return n;
}

void BM_GeraSeno(benchmark::State &state)
{
    VirtualMachine vm;
    vm.LeNivel = true;   // no pacing: the synthesis alone
    vm.sensorPoint = {3, 6};
    const int mode = int(state.range(1));
    // Allocated once and reused, so the loop does not time allocations of the signal buffer. The
    // length comes from the first benchmark argument, while the points index 5 is fixed in the
    // call below; change them together.
    std::vector<float> signal(std::size_t(state.range(0)));
    std::vector<int> marks;
    for (auto _ : state) {
        vm.GeraSeno(normaOf(mode, 4, 5), 1, 8, true, marks, signal);
        benchmark::DoNotOptimize(signal.data());
    }
}
// The pairs are sample count, then mode index.
BENCHMARK(BM_GeraSeno)->Args({32768, 2})->Args({32768, 0})->Unit(benchmark::kMillisecond);

// Averages never reach the last one, so every block is an intermediate one.
void BM_IntermediateBlock(benchmark::State &state)
{
    TabSetup setup;
    setup.modeIndex = TabSetup::Velocity;
    setup.indexFreq = 4;
    setup.indexPontos = int(state.range(0));
    setup.averages = 100;
    VirtualMachine vm;
    vm.LeNivel = true;
    std::vector<float> block(std::size_t(setup.np()));
    std::vector<int> marks;
    // The block is synthesised once, before the loop, so that only the tab's processing of it is
    // timed.
    vm.GeraSeno(setup.norma(), 1, 8, true, marks, block);
    TabSignals tab;
    ReadingInputs in;
    in.sensi = 100.0f;
    in.gainIndex = 3;
    tab.Inicia_Leitura(setup, in, 45000.0);
    for (auto _ : state) {
        // When the average count is used up the reading starts again with the timer stopped, so
        // the cost of the restart stays out of the result. With 100 averages this happens seldom.
        if (tab.ContaMedia >= setup.averages) {
            state.PauseTiming();
            tab.Inicia_Leitura(setup, in, 45000.0);
            state.ResumeTiming();
        }
        // std::copy writes over existing elements and does not grow the target, so Sinal must
        // already hold setup.np() samples. Inicia_Leitura has to run first, with the same setup
        // that sized the block. Copying signal and marks each time gives every iteration the same
        // input, whatever the last call left there.
        std::copy(block.begin(), block.end(), tab.Adquirido.Sinal.begin());
        tab.Tabela_K0 = marks;
        benchmark::DoNotOptimize(tab.GeraGraficoSimulado());
    }
}
BENCHMARK(BM_IntermediateBlock)->Arg(0)->Unit(benchmark::kMillisecond);

#ifdef ZUNO_BENCH_FRAME
// Gives the frame default preferences, channel and state, and a null logo. Refusing the printer
// means no print dialog can open.
class BenchHost : public FrameHost
{
public:
    FramePreferences preferences() const override { return {}; }
    FrameChannel channel() const override { return {}; }
    FrameMainState mainState() const override { return {}; }
    QImage logo() const override { return QImage(); }
    bool choosePrinter(QPrinter &) override { return false; }
};

// An intermediate block processed and both charts of the frame redrawn (NP 1024).
void BM_IntermediateBlockWithRedraw(benchmark::State &state)
{
    BenchHost host;
    // The frame keeps using the host it is given here, so the host is declared first and destroyed
    // last.
    TFrameSinal frame(&host);
    frame.resize(1200, 800);
    // Qt does not paint a hidden widget, so the frame has to be shown, at a fixed size that keeps
    // the drawing work comparable between runs.
    frame.show();
    // Starts from the frame's own setup and changes four fields, so the rest keeps the values the
    // frame was built with.
    TabSetup setup = frame.setup();
    setup.modeIndex = TabSetup::Velocity;
    setup.indexFreq = 4;
    setup.indexPontos = 0;
    setup.averages = 100;
    frame.setSetup(setup);
    VirtualMachine vm;
    vm.LeNivel = true;
    std::vector<float> block(std::size_t(setup.np()));
    std::vector<int> marks;
    vm.GeraSeno(setup.norma(), 1, 8, true, marks, block);
    ReadingInputs in;
    in.sensi = 100.0f;
    in.gainIndex = 3;
    frame.Inicia_Leitura(in);
    for (auto _ : state) {
        if (frame.engine().ContaMedia >= setup.averages) {
            state.PauseTiming();
            frame.Inicia_Leitura(in);
            state.ResumeTiming();
        }
        std::copy(block.begin(), block.end(), frame.engine().Adquirido.Sinal.begin());
        // The marks belong to this block and are handed over with it, before the call that
        // processes both.
        frame.engine().Tabela_K0 = marks;
        benchmark::DoNotOptimize(frame.GeraGraficoSimulado());
    }
}
BENCHMARK(BM_IntermediateBlockWithRedraw)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_BENCH_FRAME
    // Must come before the QApplication, whose constructor picks the platform plugin; set later,
    // it would have no effect and a display would be needed.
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
