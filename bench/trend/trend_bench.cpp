// Trend figures: the row under a crosshair among 20,000 readings, a degree-9 extrapolation over
// 10,000 readings walked for 50,000 steps, and the redraw of the frame's trend chart from a
// 20,000-row table with alarm lines and 30 machine-history marks, offscreen.

#include "common/core/DayTime.h"
#include "common/iface/MachineHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/core/trend/TrendExtrapolation.h"
#include "signal/core/trend/TrendView.h"

#ifdef ZUNO_TREND_UI
#include "platform/ui/chart/RChart.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/TFrameSinal.h"
#include "signal/ui/TrendPanel.h"
#endif

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Counted in days, so adding 1 moves one day and k / 6.0 moves k steps of four hours.
const double kStart = DayTime::fromDateTime(QDateTime(QDate(2020, 1, 1), QTime(8, 0)));

// Readings every 4 hours, a slow rise with a yearly swing.
std::vector<History::Row> rows(int n)
{
    // Only band 0 is filled; the other bands stay as a new row has them. At k = 547, about 91 days
    // in, the swing is at its peak and the value is 1 + 0.109 + 0.3 = 1.409. The speed climbs from
    // 1700 to 1899 and starts over every 200 rows.
    std::vector<History::Row> out(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        History::Row &r = out[size_t(k)];
        r.data = kStart + k / 6.0;
        const double v = 1.0 + 0.0002 * k + 0.3 * std::sin(k / 6.0 * 2 * M_PI / 365);
        r.bandas[0] = QString::number(v, 'f', 3);
        r.rpm = QString::number(1700 + k % 200);
        r.temperatura = QStringLiteral("35");
    }
    return out;
}

void BM_NearestRow(benchmark::State &state)
{
    TrendTableModel model;
    model.setRows(rows(20000));
    double x = kStart;
    for (auto _ : state) {
        // A step of 0.731 days is a little over four rows, so successive lookups land on different
        // rows. The 20,000 rows span about 3333 days, which takes some 4560 lookups before x wraps
        // to the start.
        x += 0.731;
        if (x > kStart + 20000 / 6.0)
            x = kStart;
        benchmark::DoNotOptimize(Trend::nearestRow(model, x, Trend::Axis::Time));
    }
}
BENCHMARK(BM_NearestRow)->Unit(benchmark::kMicrosecond);

// The speed view keeps the rows' speeds from its redraw; the search is then a scan of numbers.
void BM_NearestRowBySpeed(benchmark::State &state)
{
    TrendTableModel model;
    model.setRows(rows(20000));
    // Taken once outside the loop, so only the search is timed.
    const std::vector<double> speeds = Trend::rowSpeeds(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(Trend::nearestSpeed(speeds, 1789.5));
}
BENCHMARK(BM_NearestRowBySpeed)->Unit(benchmark::kMicrosecond);

// What the speed view's redraw spends on keeping them.
void BM_RowSpeeds(benchmark::State &state)
{
    TrendTableModel model;
    model.setRows(rows(20000));
    for (auto _ : state)
        benchmark::DoNotOptimize(Trend::rowSpeeds(model).data());
}
BENCHMARK(BM_RowSpeeds)->Unit(benchmark::kMicrosecond);

// The rows rise in time, so the range from row 9999 to row 0 runs from the newest reading to the
// oldest and covers the whole table. The target date lies 60 days after the table's end, near day
// 1727, so the curve must be walked past the known readings.
void BM_ExtrapolateDegree9(benchmark::State &state)
{
    TrendTableModel model;
    model.setRows(rows(10000));
    History::Bands bands;
    // Band 0 is the one that rows() fills, so the two alarm levels are set there.
    bands.nivel1[0] = 2;
    bands.nivel2[0] = 4;
    Trend::ExtrapolationInput in;
    in.startRow = 9999;
    in.endRow = 0;
    in.degree = 9;
    in.target = Trend::Target::Date;
    in.date = kStart + 10000 / 6.0 + 60;
    int steps = 0;
    for (auto _ : state) {
        const Trend::Extrapolation r = Trend::extrapolate(model, bands, in);
        steps = r.steps;
        benchmark::DoNotOptimize(r.endY);
    }
    // Reports the steps of the last run; the input does not change, so it shows how far the walk
    // went for the time measured.
    state.counters["steps"] = steps;
}
BENCHMARK(BM_ExtrapolateDegree9)->Unit(benchmark::kMillisecond);

#ifdef ZUNO_TREND_UI
// Default answers for the frame, with no logo and no printer, so that the trend chart is the only
// real work.
class BenchHost : public FrameHost
{
public:
    FramePreferences preferences() const override { return {}; }
    FrameChannel channel() const override { return {}; }
    FrameMainState mainState() const override { return {}; }
    QImage logo() const override { return {}; }
    bool choosePrinter(QPrinter &) override { return false; }
};

// Entries lie 100 days apart, from day 3 to day 2903. The table spans about 3333 days, so all 30
// fall inside its time range.
class ThirtyEntries : public MachineHistory
{
public:
    bool isOpen() const override { return true; }
    std::vector<Entry> entries() const override
    {
        std::vector<Entry> e;
        for (int k = 0; k < 30; ++k)
            e.push_back({kStart + 100.0 * k + 3, QStringLiteral("Intervenção %1").arg(k), {}});
        return e;
    }
};

void BM_TrendRedraw(benchmark::State &state)
{
    BenchHost host;
    TFrameSinal frame(&host);
    frame.FrameCreate();
    frame.resize(1100, 800);
    frame.Alarme.Ativo[0] = true;
    // The readings rise from 1.0 to about 5, so both levels lie within the range of the data.
    frame.Alarme.Nivel1[0] = 1.5f;
    frame.Alarme.Nivel2[0] = 2.5f;
    ThirtyEntries reg;
    // The instance is a global pointer to a local object: it is set before the redraws that read
    // it and cleared before `reg` goes out of scope.
    MachineHistory::setInstance(&reg);
    frame.history().model()->setRows(rows(20000));
    // Delivers the events queued by showing the new rows, so the first timed redraw does not pay
    // for them.
    QCoreApplication::processEvents();
    RChart *c = frame.RChartTendencia();
    for (auto _ : state) {
        frame.trendPanel()->redraw();
        // The immediate refresh paints within the call. A queued one would wait for the event
        // loop, which does not run here, and the painting would go unmeasured.
        c->replot(QCustomPlot::rpImmediateRefresh);
    }
    // Each mark counts as two items of this layer of the chart, so 60 items are reported as 30
    // marks; alarm lines are counted singly. The counters show that the redraw really drew them.
    state.counters["marks"] = c->itemCount(8) / 2;
    state.counters["alarmLines"] = c->itemCount(10);
    MachineHistory::setInstance(nullptr);
}
BENCHMARK(BM_TrendRedraw)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication is built, since the platform is chosen in its constructor.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
