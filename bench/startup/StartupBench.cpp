// Start-up of the program offscreen: settings read, splash, main window and every tool window
// created hidden, main window shown, last settings pass; and the shut-down that follows.
#include "platform/core/prompt/Prompter.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_StartupAllWindowsHidden(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        auto startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{dir.filePath("zuno/"), {}, true, QString()});
        TFormMain *main = startup->run();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(main);
        // Freeing the windows is not part of the start-up.
        state.PauseTiming();
        main->hide();
        startup.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupAllWindowsHidden)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CloseWritingSettings(benchmark::State &state)
{
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    Prompter::setInstance(&prompter);
    for (auto _ : state) {
        state.PauseTiming();
        auto startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{dir.filePath("zuno/"), {}, false, QString()});
        TFormMain *main = startup->run();
        QCoreApplication::processEvents();
        prompter.push(Prompter::Button::Yes);
        state.ResumeTiming();
        const bool closed = main->close();
        startup.reset();
        benchmark::DoNotOptimize(closed);
    }
    Prompter::setInstance(nullptr);
}
BENCHMARK(BM_CloseWritingSettings)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
