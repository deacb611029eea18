// Cursor figures on a 65,536-line spectrum, offscreen: the engine's principal frequencies and
// locate with the harmonic table; in a signal frame, a cursor move with the relative cursor,
// sideband comb and band RMS, locate with its marks and table, and a spectrum redraw with 31
// marks and 5 notes.

#include "common/core/Geral.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/Cursors.h"
#include "signal/core/SampleLine.h"
#include "signal/ui/CursorPanel.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/MarksNotesPanel.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace {

// Measures the cursor code at two levels: the Cursors functions on a bare spectrum, and a complete
// TFrameSinal driven through its scroll bars, buttons and actions. frame() builds that frame once
// and the frame benchmarks share it, so each inherits the state the one before left. The cursor
// and locate benchmarks therefore switch their options off again; the redraw benchmark, registered
// last, leaves its marks and notes in place.
constexpr int kLines = 65536;

std::vector<float> spectrum()
{
    // The same noise in each run, so the searches do the same work.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> noise(0.f, 0.02f);
    std::vector<float> y(kLines);
    for (int i = 0; i < kLines; ++i)
        y[size_t(i)] = noise(rng);
    // a 1x at line 1000 with harmonics, and a few bearing-like peaks
    for (int k = 1; k * 1000 < kLines; ++k)
        for (int d = -6; d <= 6; ++d)
            y[size_t(k * 1000 + d)] += 1.0f / float(k) * std::exp(-0.5f * float(d * d) / 4.0f);
    return y;
}

void BM_CalFreqPrinc100(benchmark::State &state)
{
    const auto y = spectrum();
    std::vector<TFreqPrinc> list(100);
    for (auto _ : state) {
        // Passes 65,535, the index of the last line, not the number of lines.
        Cursors::Cal_FreqPrinc(y, kLines - 1, 0.39f, list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_CalFreqPrinc100)->Unit(benchmark::kMicrosecond);

void BM_LocateAndHarmonicTable(benchmark::State &state)
{
    const auto y = spectrum();
    for (auto _ : state) {
        const auto l = Cursors::locate(y, 997, 0.39f);
        const auto rows = Cursors::harmonicTable(y, l->line, 1.0f, l->peak.MaxAmp, kLines, 0.39f);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_LocateAndHarmonicTable)->Unit(benchmark::kMicrosecond);

// Answers the frame's questions with default values, apart from two preferences, and declines to
// choose a printer, so no dialog is needed.
class Host : public FrameHost
{
public:
    FramePreferences preferences() const override
    {
        FramePreferences p;
        p.prefLinhas = 5;   // 32,768 samples, 65,536 lines
        p.freqPrinc = 5;
        return p;
    }
    FrameChannel channel() const override { return {}; }
    FrameMainState mainState() const override { return {}; }
    QImage logo() const override { return {}; }
    bool choosePrinter(QPrinter &) override { return false; }
};

// One frame with a 65,536-line reading, shared by the frame benchmarks.
struct Frame
{
    // Stands before the tabs because members are destroyed in reverse order: the tabs delete the
    // frame while the host it was given is still alive.
    Host host;
    QTabWidget tabs;
    TFrameSinal *frame = nullptr;
    Frame()
    {
        // Created without a parent; addTab() below hands it to the tabs, which then own it.
        frame = new TFrameSinal(&host);
        tabs.resize(1400, 900);
        frame->FrameCreate();
        tabs.addTab(frame, QStringLiteral("V"));
        tabs.show();
        frameForm(frame)->SpinEditMedia->setValue(1);
        ReadingInputs in;
        in.sensi = 2.0f;
        frame->Inicia_Leitura(in);
        std::vector<int> s(32768);
        // Two sines rounded to whole numbers, never beyond ±1100.
        for (int k = 0; k < 32768; ++k)
            s[size_t(k)] = int(std::lround(800 * std::sin(k * 0.2) + 300 * std::sin(k * 0.61)));
        const std::vector<int> marks{0};
        frame->GeraGrafico(SampleLine::encode(s, marks));
        // Comes after GeraGrafico() so that the frame ends up with the made-up spectrum, whose
        // peaks are known. It must have 65,536 lines like the reading; GraficoFreq() then draws
        // it.
        frame->engine().Dados.AmpF = spectrum();
        frame->charts()->GraficoFreq();
        QApplication::processEvents();
    }
};

Frame &frame()
{
    // Built at the first call, when main() has already made the QApplication that widgets need. A
    // plain global would be built too early.
    static auto f = std::make_unique<Frame>();
    return *f;
}

void BM_FrameCursorMoveRelativeSidebandsRms(benchmark::State &state)
{
    Frame &f = frame();
    auto *ui = frameForm(f.frame);
    auto *rel = f.frame->findChild<QAction *>(QStringLiteral("MenuCursorRelativoFreq"));
    // trigger() flips the action, so it is called only when the action is off; the same holds for
    // the check box below.
    if (!rel->isChecked())
        rel->trigger();
    auto *bands = f.frame->findChild<QCheckBox *>(QStringLiteral("CheckCursorBandas"));
    if (!bands->isChecked())
        bands->click();
    ui->ScrollBarF2->setValue(1000);
    int p = 30000;
    for (auto _ : state) {
        ui->ScrollBarF1->setValue(p);
        // A scroll bar reports only a changed value, so the cursor swings between two neighbouring
        // lines and each pass is a real move.
        p = p == 30000 ? 30001 : 30000;
    }
    // Both were on during the loop, so one more flip turns them off for the next user of the
    // shared frame.
    rel->trigger();
    bands->click();
}
BENCHMARK(BM_FrameCursorMoveRelativeSidebandsRms)->Unit(benchmark::kMillisecond);

// Argument: the harmonic panel ("Harmônicas") shown (1) or hidden (0).
void BM_FrameLocateWithHarmonicTable(benchmark::State &state)
{
    Frame &f = frame();
    auto *ui = frameForm(f.frame);
    ui->BtnHarmonica->setChecked(state.range(0) != 0);
    // setChecked() doesn't send the clicked signal, so the handler is called by hand. The same
    // goes for BtnLocate below.
    f.frame->cursors()->BtnHarmonicaClick();
    // Lets the panel finish its layout before the timing starts.
    QApplication::processEvents();
    ui->ScrollBarF1->setValue(997);
    for (auto _ : state) {
        ui->BtnLocate->setChecked(true);
        f.frame->BtnLocateClick();
        state.PauseTiming();
        ui->BtnLocate->setChecked(false);
        f.frame->BtnLocateClick();
        ui->ScrollBarF1->setValue(997);
        state.ResumeTiming();
    }
    ui->BtnHarmonica->setChecked(false);
    f.frame->cursors()->BtnHarmonicaClick();
}
BENCHMARK(BM_FrameLocateWithHarmonicTable)->ArgName("panel")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_FrameSpectrumRedraw31Marks5Notes(benchmark::State &state)
{
    Frame &f = frame();
    // The list ends in one blank mark. Each turn fills the last entry and adds a new blank one,
    // which gives 31 marks and 32 entries.
    f.frame->MarcasLblFreq.assign(1, TMarca{});
    for (int i = 0; i < 31; ++i) {
        TMarca &m = f.frame->MarcasLblFreq.back();
        m.Position = 1000 * (i + 1);
        m.Coment = QStringLiteral("marca %1").arg(i);
        m.Checked = true;
        // May move the entries in memory, so m must not be used after this.
        f.frame->MarcasLblFreq.emplace_back();
    }
    std::vector<SignalFile::Note> notes;
    for (int i = 0; i < 5; ++i)
        notes.push_back({i, QStringLiteral("nota %1").arg(i), 300, 40 * i + 41, true});
    f.frame->marksNotes()->setNotas(notes);
    for (auto _ : state)
        f.frame->charts()->GraficoFreq();
}
BENCHMARK(BM_FrameSpectrumRedraw31Marks5Notes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPrompter prompter;
    // Set before the first frame is built. The prompter lives in main() and so outlasts all the
    // benchmarks.
    Prompter::setInstance(&prompter);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
