// The scheduler's tick over a large table, queueing a long route and estimating one.
#include "routes/core/scheduler/ScheduleEstimate.h"
#include "routes/core/scheduler/SchedulerEngine.h"
#include "routes/core/scheduler/SchedulerRunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A clock that moves only when told to, so the ticks see the same times however fast the machine
// runs. UTC keeps daylight-saving jumps out of the wall time.
class BenchClock : public SchedulerClock
{
public:
    QDateTime localNow() const override { return wall; }
    qint64 steadyMs() const override { return steady; }
    // Both clocks move by the same amount; moving just one would look to the engine like a change
    // of the system time.
    void advance(qint64 ms) { wall = wall.addMSecs(ms); steady += ms; }
    QDateTime wall{QDate(2026, 3, 11), QTime(10, 0), Qt::UTC};
    qint64 steady = 0;
};

// Builds active rows that cycle through four period kinds. An empty `file` gives each row its own
// path, such as Planta\M7\P.CFG9 for row 7; otherwise the rows share the given file.
ScheduleDocument table(int rows, const QString &file)
{
    const char *const periods[] = {"Intervalo", "Todo Dia", "Toda Semana", "Todo Mês"};
    // Read with the same index as periods, so the two arrays must keep their order: the weekly row
    // takes "Sexta", the monthly one "28", and the first two need no day.
    const char *const data[] = {"", "", "Sexta", "28"};
    ScheduleDocument doc;
    for (int i = 0; i < rows; ++i) {
        ScheduleRow r;
        r.ativo = true;
        r.arquivo = file.isEmpty() ? QStringLiteral("Planta\\M%1\\P.CFG9").arg(i) : file;
        r.periodo = QString::fromUtf8(periods[i % 4]);
        r.data = QString::fromUtf8(data[i % 4]);
        r.hora = i % 4 == 0 ? QStringLiteral("10:00:00") : QStringLiteral("03:00:00");
        doc.rows.push_back(r);
    }
    return doc;
}

// Writes the route as JSON text by hand. Four backslashes in the source become two in the file and
// one once parsed, so point 205 reads as Planta\M5\P205 with Index 6.
QByteArray route(int points)
{
    QByteArray out = "[";
    for (int i = 0; i < points; ++i) {
        // The comma goes before each element except the first, so there is none after the last,
        // and zero points still give a valid empty array.
        out += i ? ",\r\n" : "\r\n";
        out += "  {\"Arquivo\": \"Planta\\\\M" + QByteArray::number(i % 100) + "\\\\P" + QByteArray::number(i)
            + "\", \"Lido\": false, \"Alarme\": 0, \"Index\": " + QByteArray::number(i % 100 + 1)
            + ", \"Valor\": \"\"}";
    }
    return out + "\r\n]";
}

// Creates the parent folders first, since QFile does not make them; an existing file is replaced.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

void BM_TickOf200RowsNoneDue(benchmark::State &state)
{
    ScheduleModel model;
    BenchClock clock;
    SchedulerEngine engine(model, clock);
    model.setDocument(table(200, QString()));
    engine.start();
    for (auto _ : state) {
        clock.advance(1000);
        benchmark::DoNotOptimize(engine.tick());
    }
    // The queue is checked once after the loop: a row that had come due would have mixed queueing
    // work into the measured ticks.
    if (!engine.queue().empty())
        state.SkipWithError("a row came due");
}
BENCHMARK(BM_TickOf200RowsNoneDue)->Unit(benchmark::kMicrosecond);

void BM_DueRouteOf1000PointsQueued(benchmark::State &state)
{
    QTemporaryDir base;
    write(base.filePath("Planta/Ronda.ROTA8"), route(1000));
    ScheduleModel model;
    BenchClock clock;
    SchedulerEngine engine(model, clock);
    engine.setDiretorioBase(base.path() + "/");
    // The row names the route relative to the base folder and with a backslash, while the file was
    // written with slashes, so the lookup includes that conversion.
    model.setDocument(table(1, QStringLiteral("Planta\\Ronda.ROTA8")));
    engine.start();
    for (auto _ : state) {
        // Row 0 is requested by hand instead of waiting for its period; the following tick is what
        // puts the route's points in the queue.
        engine.readNow(0);
        clock.advance(1000);
        engine.tick();
        if (engine.queue().size() != 1000)
            state.SkipWithError("route not queued");
        // Emptied each time so the next iteration starts from nothing. Without it the second pass
        // would hold 2000 points if they were simply added, and the count check would fail.
        engine.queue().clear();
    }
}
BENCHMARK(BM_DueRouteOf1000PointsQueued)->Unit(benchmark::kMillisecond);

void BM_EstimateOfA500PointRoute(benchmark::State &state)
{
    QTemporaryDir base;
    QFile fixture(QStringLiteral(ZUNO_SOURCE_DIR "/tests/fixtures/cfg9/ponto_redutor.CFG9"));
    // If the fixture cannot be opened, the points are written as empty JSON objects and the
    // estimate still runs, but over much smaller files.
    QByteArray cfg = fixture.open(QIODevice::ReadOnly) ? fixture.readAll() : QByteArray("{}");
    // Folder and file numbers follow the same i % 100 and i as route(), so each point of the route
    // finds its file: 205 is Planta/M5/P205.CFG9. Change both together.
    for (int i = 0; i < 500; ++i)
        write(base.filePath(QStringLiteral("Planta/M%1/P%2.CFG9").arg(i % 100).arg(i)), cfg);
    write(base.filePath("Planta/Ronda.ROTA8"), route(500));
    for (auto _ : state)
        benchmark::DoNotOptimize(ScheduleEstimate::estimateFile(base.path() + "/", QStringLiteral("Planta\\Ronda.ROTA8")));
}
BENCHMARK(BM_EstimateOfA500PointRoute)->Unit(benchmark::kMillisecond);

// User plus system time of the whole process, threads included, with the microsecond parts added
// as fractions. Only the difference between two calls is of use.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A running scheduler over a table of 200 rows, none due, with an empty queue: the share of one
// core it takes (the real timer and event loop, a steady clock).
void BM_IdleRunningSchedulerCpu(benchmark::State &state)
{
    ScheduleModel model;
    SystemSchedulerClock clock;
    model.setDocument(table(200, QString()));
    SchedulerRunner runner(model, clock);
    for (auto _ : state) {
        runner.setRunning(true);
        QElapsedTimer wall;
        wall.start();
        const double cpu0 = cpuSeconds();
        QEventLoop loop;
        // The nested loop delivers the runner's timer events during these five seconds; a plain
        // sleep would block them and measure nothing.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpu = cpuSeconds() - cpu0;
        // CPU seconds over wall seconds, the latter from milliseconds: 0.05 s of CPU in 5000 ms
        // gives 1 percent.
        state.counters["cpu_percent"] = 100.0 * cpu / (double(wall.elapsed()) / 1000.0);
        runner.setRunning(false);
    }
}
// One iteration is enough, as it waits five seconds by design. The time reported is just that
// wait; the result is the cpu_percent counter.
BENCHMARK(BM_IdleRunningSchedulerCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
