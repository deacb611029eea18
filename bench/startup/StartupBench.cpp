// Start-up of the program offscreen: settings read, splash, main window and every tool window
// created hidden, main window shown, last settings pass; and the shut-down that follows.
#include "channels/ui/TFrmCanal.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/link/InstrumentLinkController.h"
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

// A language switch with every window open: every tool window, and eight channel windows of
// six tabs each. Each iteration switches to the next of English, Spanish and Portuguese and
// lets every window retranslate.
void BM_LanguageSwitchEveryWindowOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    auto startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{dir.filePath("zuno/"), {}, false, QString()});
    TFormMain *main = startup->run();
    // No collector: a new window's first command must not go looking for serial ports.
    main->linkController().refreshPorts = [] { return QStringList(); };
    main->linkController().setPortList({});
    for (int i = 0; i < 8; ++i) {
        main->NovaJanela();
        while (main->FCanal[i]->tabCount() < 6)
            main->FCanal[i]->BtnNovaAbaClick();
    }
    for (QWidget *w : startup->toolWindows())
        w->show();
    QCoreApplication::processEvents();
    const char *codes[] = {"en", "es", "pt"};
    int k = 0;
    for (auto _ : state) {
        main->setLanguage(QString::fromLatin1(codes[k++ % 3]));
        QCoreApplication::processEvents();
    }
    for (QWidget *w : startup->toolWindows())
        w->hide();
    main->hide();
    startup.reset();
}
BENCHMARK(BM_LanguageSwitchEveryWindowOpen)->Unit(benchmark::kMillisecond)->Iterations(9);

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
