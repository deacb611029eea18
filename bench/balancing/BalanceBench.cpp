// Balancing figures: the 1x vector of a 16,384-sample plane buffer with 40 marks (target under
// 0.1 ms), a 600 x 600 vector meter painted into an image (target under 3 ms), one average of the
// balancing read after its block arrived (both planes of 8,192 samples decoded, scaled, 1x,
// averaged; target under 0.5 ms) and its display in the window (fields and both meters; target
// under 8 ms).

#include "balancing/core/BalanceComputation.h"
#include "balancing/core/BalanceReading.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "signal/core/SampleLine.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#ifdef ZUNO_BENCH_METER
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/Vectormeter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

#include <QApplication>
#include <QImage>
#endif

namespace {

// Times the 1x vector on a made signal. The plane and its marks are built once before the loop, so
// their cost stays out of the figure.
void BM_CalculaVetor1X(benchmark::State &state)
{
    const int samples = 16384;
    // 16384 / 40.5 gives about 404.54 samples per turn. The last of the 40 marks, at 39 turns,
    // then falls on sample 15777, inside the buffer with about one and a half turns after it.
    const double period = samples / 40.5;
    TVetorBalance plane;
    plane.Sinal.resize(samples);
    // A 1x cosine of amplitude 1 lagging by 1 radian, plus a third harmonic of 0.3, so the signal
    // is not a pure 1x.
    for (int k = 0; k < samples; ++k)
        plane.Sinal[std::size_t(k)] = float(std::cos(2 * std::numbers::pi * k / period - 1.0)
                                            + 0.3 * std::sin(2 * std::numbers::pi * 3 * k / period));
    std::vector<int> marks;
    for (int m = 0; m < 40; ++m)
        marks.push_back(int(std::lround(m * period)));
    for (auto _ : state) {
        // The return value and the plane's Amp are both handed to DoNotOptimize, which keeps the
        // compiler from dropping the calculation as unused.
        benchmark::DoNotOptimize(BalanceComputation::CalculaVetor1X(plane, marks));
        benchmark::DoNotOptimize(plane.Amp);
    }
}
BENCHMARK(BM_CalculaVetor1X)->Unit(benchmark::kMicrosecond);

struct NullLink : InstrumentLink
{
    // Held as a member because linkState() returns a reference, which must stay valid as long as
    // the link does.
    InstrumentLinkState st;
    SendResult send(const QByteArray &) override { return SendResult::Answered; }
    void writeNoWait(const QByteArray &) override {}
    SendResult readBlock(const InstrumentProtocol::BlockRequest &) override { return SendResult::NoLink; }
    LinkKind linkKind() const override { return LinkKind::Intranet; }
    InstrumentLinkState &linkState() override { return st; }
};

// Stands in for the main program with fixed answers, so no instrument is needed. link() hands out
// a reference to its own member, so the host must outlive whatever keeps that link.
struct NullHost : BalanceHost
{
    NullLink l;
    InstrumentLink &link() override { return l; }
    bool isVirtual() const override { return false; }
    bool Le_Nivel(int) override { return true; }
    bool Mede_RPM() override { return true; }
    void Leitura_Habilitada(bool) override {}
    bool readAllDown() const override { return false; }
    void releaseReadAll() override {}
    void My_Message(const QString &) override {}
};

// A two-channel block of 8,192 sample indices at 1,500 RPM, 5 kHz (0.08 ms): about 16 marks.
QByteArray twoChannelBlock()
{
    const int n = 8192;
    // One turn at 1,500 RPM lasts 60000 / 1500 = 40 ms, and 40 / 0.08 gives 500 samples per turn.
    const double period = 60000.0 / 1500.0 / 0.08;
    std::vector<int> a(static_cast<std::size_t>(n)), b(static_cast<std::size_t>(n)), marks;
    for (int i = 0; i < n; ++i) {
        // The second term of each channel runs at 0.9 or 0.7 radian per sample, which is no whole
        // multiple of the turn's 2π / 500, so it acts as a disturbance beside the 1x. Values are
        // rounded because the encoder takes whole numbers.
        a[std::size_t(i)] = int(std::lround(800 * std::cos(2 * std::numbers::pi * i / period - 0.5) + 40 * std::sin(0.9 * i)));
        b[std::size_t(i)] = int(std::lround(500 * std::cos(2 * std::numbers::pi * i / period + 1.2) + 30 * std::cos(0.7 * i)));
    }
    // Marks fall on 0, 500, up to 8000; the next, 8500, is past the block. ceil picks the first
    // sample at or after the turn's start when the period is not whole.
    for (int k = 0; k * period < n; ++k)
        marks.push_back(int(std::ceil(k * period)));
    return SampleLine::encode2(a, b, marks);
}

void BM_BalanceAverage(benchmark::State &state)
{
    // Declared before the reading that is built on them, so host and view are destroyed after it.
    NullHost host;
    BalanceReadingView view;
    BalanceReading reading(host, view);
    BalanceReadingSetup setup;
    setup.acel = true;
    const QByteArray line = twoChannelBlock();
    // Gives each plane a buffer as long as the block's 8,192 samples before the first line is
    // taken.
    for (TVetorBalance &v : reading.VetorBalance)
        v.Sinal.assign(8192, 0.0f);
    // Must agree with the speed used in twoChannelBlock(), whose marks are 500 samples apart.
    reading.Rotacao = 1500.0f;
    int n = 0;
    for (auto _ : state) {
        // Passes 1 to 50 add to the same averages; the 51st sets n back to 1 and clears the valid
        // counts and both planes' sums together, so that no old sum enters the new average. This
        // small reset is part of the timed work.
        if (++n > 50) {   // the averaging restarts as a reading would
            n = 1;
            reading.mediasValidas = {0, 0};
            for (TVetorBalance &v : reading.VetorBalance)
                v.SomaCos = v.SomaSen = 0.0f;
        }
        benchmark::DoNotOptimize(reading.takeLine(setup, line));
        benchmark::DoNotOptimize(reading.VetorBalance[1].Media.Amp);
    }
}
BENCHMARK(BM_BalanceAverage)->Unit(benchmark::kMicrosecond);

#ifdef ZUNO_BENCH_METER
void BM_MeterPaint600(benchmark::State &state)
{
    TVectormeter meter;
    meter.resize(600, 600);
    meter.setDivisions(12);
    meter.setTargetValue(4);
    meter.setMassDivider(true);
    meter.setGhost(true);
    meter.setGhostAmplitude(6);
    meter.setGhostPhase(200);
    meter.setAmplitude(7.5f);
    meter.setPhase(33);
    // Same size as the meter, in the premultiplied format that Qt's raster painter handles
    // fastest. It is allocated once, and each pass paints over the last.
    QImage image(600, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        meter.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_MeterPaint600)->Unit(benchmark::kMillisecond);

// The display of one average on the meters tab: both meters' fields, the corrections with the
// stored influence, the panels, and both meters drawn at the window's size.
void BM_BalanceDisplay(benchmark::State &state)
{
    NullHost host;
    TfrmBalance w;
    w.resize(1150, 710);
    w.attach(&host, nullptr);
    const char *const fields[][2] = {
        {"NumIOA1SM", "4"}, {"NumIOF1SM", "0"},   {"NumIOA2SM", "3"},   {"NumIOF2SM", "40"},  {"NumIOA1M1", "6"},
        {"NumIOF1M1", "90"}, {"NumIOA2M1", "3.5"}, {"NumIOF2M1", "60"}, {"NumIOA1M2", "4.5"}, {"NumIOF1M2", "20"},
        {"NumIOA2M2", "7"}, {"NumIOF2M2", "150"}, {"NumIOPesoM1", "10"}, {"NumIOAnguloM1", "0"}, {"NumIORaioM1", "100"},
        {"NumIODiv1", "8"}, {"NumIOPesoM2", "10"}, {"NumIOAnguloM2", "0"}, {"NumIORaioM2", "100"}, {"NumIODiv2", "8"},
        {"NumIOPesoRotor", "100"}, {"NumIORPMTrabalho", "3000"}};
    // Every name in the table must be the object name of a QLineEdit in the window: findChild
    // returns null for an unknown name, and the result is used at once.
    for (const auto &f : fields)
        w.findChild<QLineEdit *>(QLatin1String(f[0]))->setText(QLatin1String(f[1]));
    w.CalculaBalanceamento();
    w.findChild<QTabWidget *>(QStringLiteral("PageCalibra"))->setCurrentIndex(5);
    w.show();
    // Showing the window on the chosen tab and handling the pending events lets the layout settle,
    // so the meter size read next is the displayed one.
    QCoreApplication::processEvents();
    QImage image(w.meter(0)->size(), QImage::Format_ARGB32_Premultiplied);
    int k = 0;
    for (auto _ : state) {
        ++k;
        // The values change on every pass, so no pass shows the same vector as the one before. At
        // k = 100 plane 0 gets 4.02 at 100 degrees and plane 1 gets 3 at 300 degrees.
        w.reading()->VetorBalance[0].Media = TVetor{4.0f + 0.01f * float(k % 7), float(k % 360)};
        w.reading()->VetorBalance[1].Media = TVetor{3.0f, float((k * 3) % 360)};
        w.MostraVetores();
        // A repaint requested through update() would wait for the event loop, which is not run
        // here; render() paints at once, so the drawing counts in the figure.
        for (int p = 0; p < 2; ++p)
            w.meter(p)->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_BalanceDisplay)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_BENCH_METER
    // Must be set before QApplication is constructed, because the platform plugin is chosen there.
    // Offscreen lets the widgets be drawn without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
