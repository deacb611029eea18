// Orbit and cascade figures at N = 32,768: band filter of both channels (target under 30 ms),
// time window with marks and values (under 25 ms; the engine alone, and the orbit window's own
// scroll-bar path with the replot of its time and orbit charts), a reading's processing
// (spectra, velocity path, averaging; under 60 ms), .Orbita save and open with 300 marks
// (under 30 ms); cascade: 200 signal files of 8,192 samples loaded (under 1 s) and their rows
// projected onto 1,000 pixels (under 100 ms; the projection alone, and the paint box painted
// into an image 1,000 pixels wide).

#include "balancing/core/CascadeData.h"
#include "balancing/core/OrbitAnalysis.h"
#include "balancing/core/OrbitFile.h"
#include "signal/core/files/SignalFile.h"

#ifdef ZUNO_BENCH_WINDOWS
#include "balancing/ui/CascadePaintBox.h"
#include "balancing/ui/TFrmOrbita.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#endif

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <numbers>
#include <cstdlib>

namespace {

// Times the orbit and cascade engines on generated signals and, in builds with the window
// libraries, the Qt widgets that draw them. signalOf supplies the samples: the engine benchmarks
// keep two phases of it in memory, while CascadeFolder writes 200 signals to a temporary folder
// that the cascade benchmarks load back. The orbit window takes its reading from a simulated
// machine instead, through a small link and host defined here. Input is prepared before the timing
// loops, except in the reading benchmark, which generates its signals inside the loop. main must
// create the QApplication before the benchmarks run, since widgets need one.
std::vector<float> signalOf(int n, double phase)
{
    std::vector<float> s(static_cast<std::size_t>(n));
    // A sine with a period of 64 samples plus its third harmonic at 0.3 of the amplitude. The
    // phase shifts the fundamental alone, so two channels made with phases 0 and 1 differ in shape
    // as well as in delay. 32,768 samples hold exactly 512 periods, and the 8,192 of a cascade
    // file hold 128.
    for (int i = 0; i < n; ++i)
        s[std::size_t(i)] = float(std::sin(2 * std::numbers::pi * i / 64.0 + phase) + 0.3 * std::sin(6 * std::numbers::pi * i / 64.0));
    return s;
}

const Orbit::Block kBlock = Orbit::Block::of(4, 5);   // 1 kHz, 32,768 samples

void BM_BandFilterBothChannels(benchmark::State &state)
{
    const auto a = signalOf(kBlock.n, 0), b = signalOf(kBlock.n, 1);
    // The second argument is the speed in turns per minute that matches the signal's fundamental:
    // one turn lasts 64 samples. With an interval of 0.5 ms, for example, a turn would take 32 ms
    // and the speed would be 60,000 / 32 = 1,875.
    const Orbit::Band band = Orbit::harmonicBand(1, 60.0 * 1000.0 / (64 * kBlock.dtMs), kBlock.df, 5, kBlock.n);
    for (auto _ : state) {
        // DoNotOptimize makes the result count as used, so the compiler can't drop the call being
        // timed.
        benchmark::DoNotOptimize(Orbit::bandFilter(a, kBlock, band));
        benchmark::DoNotOptimize(Orbit::bandFilter(b, kBlock, band));
    }
}
BENCHMARK(BM_BandFilterBothChannels)->Unit(benchmark::kMillisecond);

void BM_TimeWindowAndValues(benchmark::State &state)
{
    const auto a = signalOf(kBlock.n, 0), b = signalOf(kBlock.n, 1);
    for (auto _ : state) {
        // The marks are found once per pass from both channels and then serve both valuesOf calls.
        // The window runs from 0 to n - 1, the whole block, which gives valuesOf the largest
        // amount of work.
        const auto marks = Orbit::marksInWindow(Orbit::zeroCrossingMarks(a, b), {0, kBlock.n - 1});
        benchmark::DoNotOptimize(Orbit::valuesOf(a, marks));
        benchmark::DoNotOptimize(Orbit::valuesOf(b, marks));
    }
}
BENCHMARK(BM_TimeWindowAndValues)->Unit(benchmark::kMillisecond);

void BM_ReadingProcessing(benchmark::State &state)
{
    Orbit::SpectrumAverage avg1, avg2;
    // The averages are sized to the block before the first add and aren't reset in the loop, so
    // they go on accumulating over the passes.
    avg1.reset(kBlock.n);
    avg2.reset(kBlock.n);
    for (auto _ : state) {
        // Generating these 65,536 samples is part of the measured time.
        auto a = signalOf(kBlock.n, 0), b = signalOf(kBlock.n, 1);
        Orbit::Spectrum s1 = Orbit::velocityOf(a, kBlock, 2.0f);
        Orbit::Spectrum s2 = Orbit::velocityOf(b, kBlock, 2.0f);
        avg1.add(s1.ampF);
        avg2.add(s2.ampF);
        benchmark::DoNotOptimize(s1.ampF.data());
    }
}
BENCHMARK(BM_ReadingProcessing)->Unit(benchmark::kMillisecond);

void BM_OrbitFileSaveOpen(benchmark::State &state)
{
    QTemporaryDir tmp;
    OrbitFile::Record rd;
    rd.pontos = 5;
    rd.sinais[0] = signalOf(kBlock.n, 0);
    rd.sinais[1] = signalOf(kBlock.n, 1);
    // Marks at 0, 100, ... 29,900, which stay inside the 32,768 samples.
    for (int m = 0; m < 300; ++m)
        rd.marks.push_back(m * 100);
    const QString path = tmp.filePath(QStringLiteral("b.Orbita"));
    for (auto _ : state) {
        // The same path is written on each pass, so later passes replace an existing file. A
        // failed write stops the program, because timing the read after it would mean nothing.
        if (!OrbitFile::write(path, rd))
            std::abort();
        benchmark::DoNotOptimize(OrbitFile::read(path));
    }
}
BENCHMARK(BM_OrbitFileSaveOpen)->Unit(benchmark::kMillisecond);

// A folder of 200 readings with the index that lists them. tmp deletes the folder when it is
// destroyed, so the object has to outlive the loads made from it.
struct CascadeFolder
{
    QTemporaryDir tmp;
    QString folder;
    CascadeFolder()
    {
        folder = tmp.filePath(QStringLiteral("Tab"));
        QDir().mkpath(folder);
        // The index is put together as JSON text, a stamp and a flag for each reading:
        // {"Data":[["46000",true],["46000.0416666667",true],...]}. The comma goes before the
        // entries from the second on, so none is left at the end.
        QByteArray hst = "{\"Data\":[";
        for (int k = 0; k < 200; ++k) {
            SignalFile::Reading rd;
            // Stamps are 1/24 apart, so no two readings share one. The file name is derived from
            // the stamp, and equal stamps would write over the same file.
            rd.dataHora = 46000.0 + k / 24.0;
            rd.np = 3;
            rd.fq = 4;
            rd.samples = signalOf(8192, k * 0.01);
            rd.pico = 1.3f;
            if (!SignalFile::write(QDir(folder).filePath(SignalFile::fileName(rd.dataHora)), rd))
                std::abort();
            hst += (k ? ",[\"" : "[\"") + QByteArray::number(rd.dataHora, 'g', 15) + "\",true]";
        }
        hst += "]}";
        QFile f(QDir(folder).filePath(QStringLiteral("Tab.HST9")));
        f.open(QIODevice::WriteOnly);
        f.write(hst);
    }
};

void BM_CascadeLoad200(benchmark::State &state)
{
    // Static, so that the 200 files are written once even if the library calls this function
    // again, for instance for repetitions.
    static CascadeFolder data;
    for (auto _ : state)
        benchmark::DoNotOptimize(Cascade::loadFolder(data.folder));
}
// A fixed count keeps the library from repeating this slow load while it looks for a suitable
// number of iterations.
BENCHMARK(BM_CascadeLoad200)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CascadeProjectRows(benchmark::State &state)
{
    static CascadeFolder data;
    // Loaded once and outside the loop, so disk reads don't count in the projection's figure. It
    // must come after data, whose folder it reads.
    static const Cascade::Data d = Cascade::loadFolder(data.folder);
    for (auto _ : state) {
        const Cascade::Projection p(QRectF(0, 0, 1000, 700), {}, double(d.rows.size()), d.maxFrequency(), d.ampMax);
        // rowLine is given row numbers from 1, while the vector is indexed from 0.
        for (std::size_t i = 0; i < d.rows.size(); ++i)
            benchmark::DoNotOptimize(p.rowLine(int(i) + 1, d.rows[i]));
    }
}
BENCHMARK(BM_CascadeProjectRows)->Unit(benchmark::kMillisecond);

#ifdef ZUNO_BENCH_WINDOWS
// A link with no instrument behind it: sends report an answer at once, and block reads report that
// there is no link. Its state object is where VirtualHost puts the measured speed.
struct NullLink : InstrumentLink
{
    InstrumentLinkState st;
    SendResult send(const QByteArray &) override { return SendResult::Answered; }
    void writeNoWait(const QByteArray &) override {}
    SendResult readBlock(const InstrumentProtocol::BlockRequest &) override { return SendResult::NoLink; }
    LinkKind linkKind() const override { return LinkKind::Virtual; }
    InstrumentLinkState &linkState() override { return st; }
};

// Lets the window measure without hardware. vm is not owned and must be set before Mede_RPM is
// called, which copies the machine's speed into the link state.
struct VirtualHost : BalanceHost
{
    NullLink l;
    VirtualMachine *vm = nullptr;
    InstrumentLink &link() override { return l; }
    bool isVirtual() const override { return true; }
    bool Le_Nivel(int) override { return true; }
    bool Mede_RPM() override
    {
        l.st.RotacaoMain = float(vm->rpm);
        return true;
    }
    void Leitura_Habilitada(bool) override {}
    bool readAllDown() const override { return false; }
    void releaseReadAll() override {}
    void My_Message(const QString &) override {}
};

// The orbit window after a virtual-machine reading of 32,768 samples at 1 kHz; each step moves
// the time window's start bar, which recomputes marks and values and replots both time charts
// and the orbit chart.
void BM_OrbitWindowScroll(benchmark::State &state)
{
    // The machine and the host are declared before the window, so they are destroyed after it;
    // attach hands the window pointers to both.
    VirtualMachine vm;
    vm.setSeed(5);
    vm.rpm = 1800;
    vm.sensorPoint = {3, 2};
    vm.setLevel(VirtualMachine::DesbalMLA, 80);
    VirtualHost host;
    host.vm = &vm;
    TFrmOrbita w;
    w.attach(&host, &vm);
    w.resize(1200, 800);
    w.show();
    // Indices 4 and 5 are the same pair kBlock is built from. The widgets are looked up by object
    // name and used without a null check, so these strings must match the names in the form.
    w.findChild<QComboBox *>(QStringLiteral("ComboBoxFiltro"))->setCurrentIndex(4);
    w.findChild<QComboBox *>(QStringLiteral("ComboBoxLinhas"))->setCurrentIndex(5);
    w.findChild<QLineEdit *>(QStringLiteral("EditNomeSensor1"))->setText(QStringLiteral("H"));
    w.findChild<QLineEdit *>(QStringLiteral("EditNomeSensor2"))->setText(QStringLiteral("V"));
    w.findChild<QToolButton *>(QStringLiteral("BtnLerOrbita"))->click();
    auto *start = w.findChild<QScrollBar *>(QStringLiteral("ScrollBarIniT"));
    auto *width = w.findChild<QScrollBar *>(QStringLiteral("ScrollBarFaixaT"));
    // The check comes straight after click(), so it relies on the reading being finished when
    // click() returns. Without a reading, or with a bar too short to move, the benchmark ends with
    // an error rather than timing an empty window.
    if (w.values()[0].pp <= 0.0f || start->maximum() < 2) {
        state.SkipWithError("the virtual machine gave no reading");
        return;
    }
    width->setValue(kBlock.n / 4);
    state.counters["N"] = double(start->maximum() + 1);
    int k = 0;
    for (auto _ : state) {
        // The position alternates between 100 and 0, because QScrollBar emits no valueChanged when
        // it is given the value it already has, and nothing would then be recomputed.
        start->setValue((++k % 2) ? 100 : 0);
        benchmark::DoNotOptimize(w.values()[0].pp);
    }
}
BENCHMARK(BM_OrbitWindowScroll)->Unit(benchmark::kMillisecond);

// The 200 rows painted by the cascade's own paint box (its paintEvent) into a 1,000 x 700 image.
void BM_CascadePaintRows(benchmark::State &state)
{
    static CascadeFolder data;
    CascadePaintBox box;
    box.setData(Cascade::loadFolder(data.folder));
    box.setView(Cascade::ViewSettings{});
    box.resize(1000, 700);
    QImage image(1000, 700, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The cast selects QWidget's own render, whatever CascadePaintBox may declare under that
        // name.
        static_cast<QWidget &>(box).render(&image);   // through paintEvent
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = double(box.data().rows.size());
}
BENCHMARK(BM_CascadePaintRows)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_BENCH_WINDOWS
    // Qt reads this variable while the QApplication is being constructed, so it must be set first.
    // The offscreen platform lets the widgets paint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
