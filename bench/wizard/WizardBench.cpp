// The configuration wizard's OK offscreen: eight named channels of ten tabs each built into
// channel windows and saved as a configuration (the save-as dialog answered by a script).
#include "channels/ui/TFrmWizard.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/MainModel.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "ui_TFrmWizard.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void BM_WizardOk8x10(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString base = dir.filePath("Base/");
    const QString folder = base + "Usina/";
    QDir().mkpath(folder);
    ScriptedPrompter prompter;
    // Installed before start-up, so that questions asked from then on go to the script and not to
    // a dialog that nobody would answer.
    Prompter::setInstance(&prompter);
    auto startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{dir.filePath("zuno/"), {}, false, QString()});
    TFormMain *main = startup->run();
    // Replaces the port search with an empty answer, so the serial ports of the machine do not
    // affect the run.
    main->linkController().refreshPorts = [] { return QStringList(); };
    main->linkController().setPortList({});
    main->model()->DiretorioBase = base;
    main->setPastaSelecionada(folder);
    main->selectLink(LinkKind::Virtual);
    // The wizard is opened through its menu action, and FrmWizard is used only after that.
    main->findChild<QAction *>("MenuWizard")->trigger();
    Wizard::Plan plan{};
    const char *modes[] = {"Velocidade", "Envelope", "Aceleração"};
    for (int j = 0; j < Wizard::Channels; ++j) {
        plan[std::size_t(j)].Nome = QStringLiteral("Ponto %1").arg(j + 1);
        // Modes cycle by row: rows 0, 3, 6 and 9 take "Velocidade", and the other two modes get
        // three rows each.
        for (int k = 0; k < Wizard::Rows; ++k)
            plan[std::size_t(j)].Val[std::size_t(k)] = {QString::fromUtf8(modes[k % 3]), "1kHz", "8k", "3"};
    }
    FrmWizard->setPlan(plan);
    FrmWizard->form()->EditNomeConfigWizard->setText("Bench");
    for (auto _ : state) {
        // One reply is queued per click, before it, as the save asks for a name each time. The
        // path is the same, so later iterations save over the first one's file.
        prompter.push(folder + "Bench.CFG9");
        const bool ok = FrmWizard->BtnOKWizardClick();
        // The count must be exact after each pass: a click has to replace the previous windows, as
        // adding to them would give 16 on the second.
        if (!ok || main->FCanal.size() != Wizard::Channels)
            state.SkipWithError("the wizard did not build the windows");
    }
    // The program is taken down while the script is still installed, so a question asked on
    // closing has something to answer it.
    startup.reset();
    Prompter::setInstance(nullptr);
}
BENCHMARK(BM_WizardOk8x10)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Has to precede the QApplication, which reads it when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
