// Drawing figures of the fault-frequency lines and the polar plot, offscreen: a family of 99
// lines with its texts on the spectra of a channel window's 10 tabs (overlay only), the four
// lines of a bearing on every tab, a speed change with the reducer's mesh lines drawn on 10
// tabs (spectrum and waveform period lines), and the polar plot of 32,768 samples.

#include "channels/core/channel/ChannelConfig.h"
#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/SampleLine.h"
#include "signal/ui/PolarPanel.h"
#include "signal/ui/FrameCharts.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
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
            f->charts()->GraficoFreq();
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
            w->frame(t)->charts()->PutAllRol(r, 1800.0f);
}
BENCHMARK(BM_BearingLinesOn10Tabs)->Unit(benchmark::kMillisecond);

// A speed change of a window whose reducer (3 stages and the empty one) and five planetary
// stages are set, with "Redutor" open and one cell of its first stage chosen (argument: the
// row; 1 the mesh frequency, 600 Hz with dense period lines; 0 the input shaft, 30 Hz with
// some forty harmonics): every stage is recomputed and the lines are drawn again on the
// spectra and, as period lines, on the waveforms of the 10 tabs (16,384-sample blocks,
// 32k-line spectra).
struct GearboxWindow
{
    Host host;
    std::unique_ptr<TFrmCanal> w;
    explicit GearboxWindow(int row)
    {
        w = std::make_unique<TFrmCanal>(&host, nullptr, 0);
        w->resize(1400, 900);
        ChannelConfig c;
        c.rpm = QStringLiteral("1800");
        const int teeth[3][2] = {{20, 60}, {25, 75}, {30, 90}};
        c.redutor.clear();
        for (const auto &t : teeth) {
            Tredutor s = ChannelConfig::emptyStage();
            s.ND1 = t[0];
            s.ND2 = t[1];
            c.redutor.push_back(s);
        }
        c.redutor.push_back(ChannelConfig::emptyStage());
        for (PlanetaryStage &p : c.planetario) {
            p.ndCentral = 20;
            p.ndSatelites = 30;
            p.ndCircular = 80;
            p.nrSatelites = 3;
            p.estacionario = 3;   // ring fixed
            p.entrada = 2;        // sun input
        }
        w->AbreConfigCanal(c);
        while (w->tabCount() < 10)
            w->NovaAba();
        w->show();
        std::vector<int> samples(16384);
        for (std::size_t k = 0; k < samples.size(); ++k)
            samples[k] = int(std::lround(900 * std::sin(double(k) * 0.05) + 200 * std::sin(double(k) * 0.9)));
        const QByteArray line = SampleLine::encode(samples, std::vector<int>{0});
        for (int t = 0; t < w->tabCount(); ++t) {
            TFrameSinal *f = w->frame(t);
            frameForm(f)->SpinEditMedia->setValue(1);
            ReadingInputs in;
            in.sensi = 2.0f;
            f->Inicia_Leitura(in);
            f->GeraGrafico(line);
            f->engine().Dados.AmpF = spectrum(32768);
            f->charts()->GraficoFreq();
        }
        w->form()->BtnAnalise->click();
        w->setGroupOpen(TFrmCanal::GroupRedutor, true);
        w->findChild<QTableWidget *>(QStringLiteral("GridRedutor"))->setCurrentCell(row, 1);
        QApplication::processEvents();
    }
};

void BM_SpeedChangeInWindow10Tabs(benchmark::State &state)
{
    GearboxWindow g(int(state.range(0)));
    TFrmCanal *w = g.w.get();
    const QString speeds[2] = {QStringLiteral("1790"), QStringLiteral("1800")};
    int k = 0;
    for (auto _ : state)
        w->form()->EditRPM->setText(speeds[k++ & 1]);   // textChanged runs EditRPMChange
    TFrameSinal *last = w->frame(9);
    const int spectrumLines = last->RChartFreq()->itemCount(TFrmCanal::CalculatorLineClass);
    const int periodLines = last->RChartTempo()->itemCount(TFrmCanal::CalculatorLineClass);
    state.counters["spectrum_items"] = double(spectrumLines);
    state.counters["waveform_items"] = double(periodLines);
    if (spectrumLines < 3 || periodLines < 1)
        state.SkipWithError("no mesh lines on the last tab");
}
BENCHMARK(BM_SpeedChangeInWindow10Tabs)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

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
    frameForm(frame)->SpinEditMedia->setValue(1);
    ReadingInputs in;
    in.sensi = 2.0f;
    frame->Inicia_Leitura(in);
    std::vector<int> s(32768);
    for (int k = 0; k < 32768; ++k)
        s[size_t(k)] = int(std::lround(800 * std::sin(k * 0.002) + 300 * std::sin(k * 0.61)));
    frame->GeraGrafico(SampleLine::encode(s, std::vector<int>{0}));
    frame->findChild<QToolButton *>(QStringLiteral("BtnPolar"))->click();
    QScrollBar *t1 = frameForm(frame)->ScrollBarT1, *t2 = frameForm(frame)->ScrollBarT2;
    {
        const QSignalBlocker b1(t1), b2(t2);
        t1->setValue(t1->minimum());
        t2->setValue(t2->maximum());
    }
    QApplication::processEvents();
    std::size_t points = 0;
    for (auto _ : state) {
        frame->polar()->PlotaPolar();
        points = frame->polar()->polarTables().x.size();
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
