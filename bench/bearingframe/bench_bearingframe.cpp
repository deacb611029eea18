// Drawing figures of the fault-frequency lines and the polar plot, offscreen: a family of 99
// lines with its texts on the spectra of a channel window's 10 tabs (overlay only), the four
// lines of a bearing on every tab, and the polar plot of 32,768 samples.

#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SampleLine.h"
#include "signal/ui/TFrameSinal.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include <QApplication>
#include <QScrollBar>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

class Host : public ChannelWindowHost
{
public:
    InstrumentLink *link() override { return nullptr; }
    ChannelDefaults channelDefaults() const override { return {}; }
    FramePreferences framePreferences() const override
    {
        FramePreferences p;
        p.prefLinhas = 4;   // 16,384 samples, 32,768 lines
        return p;
    }
    bool adquirindo() const override { return false; }
    QList<TFrmCanal *> channelWindows() const override { return {}; }
};

std::vector<float> spectrum(std::size_t n)
{
    std::vector<float> y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = 0.01f + 0.5f * float(i % 997 == 0);
    return y;
}

struct Window
{
    Host host;
    std::unique_ptr<TFrmCanal> w;
    Window()
    {
        w = std::make_unique<TFrmCanal>(&host, nullptr, 0);
        w->resize(1400, 900);
        while (w->tabCount() < 10)
            w->NovaAba();
        w->show();
        for (int t = 0; t < w->tabCount(); ++t) {
            TFrameSinal *f = w->frame(t);
            f->engine().Dados.AmpF = spectrum(32768);
            f->GraficoFreq();
            f->RChartFreq()->setXRange(0, 1000);
        }
        QApplication::processEvents();
    }
};

Window &window()
{
    static auto w = std::make_unique<Window>();
    return *w;
}

void BM_Family99LinesOn10Tabs(benchmark::State &state)
{
    TFrmCanal *w = window().w.get();
    for (auto _ : state)
        w->PosRol(QStringLiteral("Engrenamento"), QStringLiteral("1x"), true, 60.0f, 1000.0f);   // 1 Hz: 99 lines
    if (w->frame(9)->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass) != 101)
        state.SkipWithError("not 99 lines and two texts");
}
BENCHMARK(BM_Family99LinesOn10Tabs)->Unit(benchmark::kMillisecond);

void BM_BearingLinesOn10Tabs(benchmark::State &state)
{
    TFrmCanal *w = window().w.get();
    TRol r;
    r.Marca = QStringLiteral("ZNR");
    r.Tipo = QStringLiteral("6205-2Z");
    r.FTF = 400, r.BSF = 2500, r.BPFO = 3050, r.BPFI = 5430;
    for (auto _ : state)
        for (int t = 0; t < w->tabCount(); ++t)
            w->frame(t)->PutAllRol(r, 1800.0f);
}
BENCHMARK(BM_BearingLinesOn10Tabs)->Unit(benchmark::kMillisecond);

class FrameHostStub : public FrameHost
{
public:
    FramePreferences preferences() const override
    {
        FramePreferences p;
        p.prefLinhas = 5;   // 32,768 samples
        return p;
    }
    FrameChannel channel() const override { return {}; }
    FrameMainState mainState() const override { return {}; }
    QImage logo() const override { return {}; }
    bool choosePrinter(QPrinter &) override { return false; }
};

void BM_PlotaPolar32768(benchmark::State &state)
{
    FrameHostStub host;
    QTabWidget tabs;
    auto *frame = new TFrameSinal(&host);
    tabs.resize(1400, 900);
    frame->FrameCreate();
    tabs.addTab(frame, QStringLiteral("V"));
    tabs.show();
    frame->form()->SpinEditMedia->setValue(1);
    ReadingInputs in;
    in.sensi = 2.0f;
    frame->Inicia_Leitura(in);
    std::vector<int> s(32768);
    for (int k = 0; k < 32768; ++k)
        s[size_t(k)] = int(std::lround(800 * std::sin(k * 0.002) + 300 * std::sin(k * 0.61)));
    frame->GeraGrafico(SampleLine::encode(s, std::vector<int>{0}));
    frame->findChild<QToolButton *>(QStringLiteral("BtnPolar"))->click();
    QScrollBar *t1 = frame->form()->ScrollBarT1, *t2 = frame->form()->ScrollBarT2;
    {
        const QSignalBlocker b1(t1), b2(t2);
        t1->setValue(t1->minimum());
        t2->setValue(t2->maximum());
    }
    QApplication::processEvents();
    std::size_t points = 0;
    for (auto _ : state) {
        frame->PlotaPolar();
        points = frame->polarTables().x.size();
    }
    state.counters["points"] = double(points);
}
BENCHMARK(BM_PlotaPolar32768)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedPrompter prompter;
    Prompter::setInstance(&prompter);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Prompter::setInstance(nullptr);
    return 0;
}
