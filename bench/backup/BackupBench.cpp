// The data-folder backup and the global alarms at the sizes of a large plant: a backup of
// 10,000 signal files and 500 histories on one file system, and the global alarms over 500
// configurations of 8 channels with 6 tabs each, without and with a history of 2,000 rows per
// changed tab (8,000 histories), and over 25 configurations with histories of 20,000 rows; each
// beside its two anchors: the same files written as one batch, and the same bytes written as new
// files with one syncfs() (what the disk alone takes for them).

#include "common/core/NumberFormat.h"
#include "files/core/alarms/GlobalAlarms.h"
#include "files/core/backup/DataBackup.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"
#include "signal/core/TabSetup.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>
#include <cstdlib>

namespace {

void writeBytes(const QString &path, const QByteArray &b)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}

// 500 tab folders, each with 20 signal files of a few kilobytes and one history.
void makeTree(const QString &base)
{
    const QByteArray signal = "[Geral]\r\nData=45123,5\r\nNomeConfig=Plant\\M\\M.CFG9\r\n\r\n[Sinal]\r\nAmostras="
                              + QByteArray(4000, '7') + "\r\n";
    QByteArray history = "{\n  \"Data\": [\n";
    for (int r = 0; r < 500; ++r)
        history += "    [45000.5, \"1,25\", \"2,50\", \"0,75\"],\n";
    history += "    [45001.5, \"1,25\", \"2,50\", \"0,75\"]\n  ]\n}";
    for (int t = 0; t < 500; ++t) {
        const QString tab = base + QStringLiteral("/Plant/M%1/CH%2/V 1kHz 8k/").arg(t / 8).arg(t % 8);
        for (int s = 0; s < 20; ++s)
            writeBytes(tab + QStringLiteral("1701%1_%2.ZUNO8").arg(s, 2, 10, QLatin1Char('0')).arg(t, 6, 10, QLatin1Char('0')),
                       signal);
        writeBytes(tab + QStringLiteral("V 1kHz 8k.HST9"), history);
    }
}

void BM_BackupOneFileSystem(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString base = dir.path() + QStringLiteral("/base");
        const QString target = dir.path() + QStringLiteral("/backup");
        makeTree(base);
        QDir().mkpath(target);
        state.ResumeTiming();
        const DataBackup::Report r = DataBackup::run(base, target);
        if (r.moved != 10000 || r.copied != 500 || r.failed != 0)
            state.SkipWithError("backup incomplete");
        state.PauseTiming();
        dir.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BackupOneFileSystem)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

Json tab(int norma, int pontos)
{
    Json nome = Json::array(), ativo = Json::array(), freq = Json::array(), nivel = Json::array();
    for (int i = 0; i < 15; ++i) {
        nome.push_back(i < 3 ? "RMS" : "");
        ativo.push_back(false);
        freq.push_back(i * 10);
        nivel.push_back("0");
    }
    return Json{{"Norma", norma},      {"Unidade", "mm/s"}, {"Filtro", "2"}, {"FreqMax", 4}, {"NroPontos", pontos},
                {"Medias", 3},         {"Pilha", 8},        {"FazerPilha", false},
                {"CPB", Json{{"NrBandas_CPB", 0}, {"Freq", Json::array({0})}}},
                {"Bandas", Json{{"Nome", nome}, {"Ativo", ativo}, {"Rele", ativo}, {"FreqInf", freq}, {"FreqSup", freq},
                                {"Nivel1", nivel}, {"Nivel2", nivel}, {"ExclInf", freq}, {"ExclSup", freq}, {"ExclAtivo", ativo}}},
                {"Marcas", Json{{"Coment", Json::array({""})}, {"Posicao", Json::array({0})}, {"Check", Json::array({false})}}}};
}

// The histories of a plant as the program writes them: the configuration's name, the band
// arrays and one row per reading, every band valued.
QByteArray historyBytes(int rows)
{
    Json doc = Json::object();
    doc["NomeConfig"] = "Plant\\M\\M.CFG9";
    History::writeBands(doc, History::Bands());
    Json data = Json::array();
    for (int r = 0; r < rows; ++r) {
        History::Row row;
        row.data = 45000.0 + r * 0.25 + 0.0001234;
        row.rpm = NumberFormat::format(1780 + r % 7);
        row.temperatura = NumberFormat::format(30 + r % 11 * 0.1);
        for (int b = 0; b < History::BandCount; ++b)
            row.bandas[std::size_t(b)] = NumberFormat::format(0.1 + b * 0.37 + (r % 13) * 0.01);
        data.push_back(History::rowToJson(row));
    }
    doc["Data"] = std::move(data);
    return QByteArray::fromStdString(JsonFile::dump(doc));
}

// configs configurations of 8 channels with 6 tabs each (two of each type) and, unless rows is
// -1, a history of that many rows beside each of the 16 velocity tabs of a configuration: the
// files of the plant. Made once per size and shared by the run and its anchor.
struct Plant
{
    QTemporaryDir dir;
    QString root;
    QStringList configs;
    QStringList histories;
    std::vector<QByteArray> written;   // every file as a run writes it (configs, then histories)
    double bytes = 0;                  // their sum

    Plant(int count, int rows)
    {
        root = dir.path() + QStringLiteral("/Plant");
        Json channels = Json::array();
        for (int c = 0; c < 8; ++c) {
            Json abas = Json::array();
            for (int t = 0; t < 6; ++t)
                abas.push_back(tab(t % 3, t));   // two tabs of each type, at their own line counts
            channels.push_back(Json{{"Nome", "CH" + std::to_string(c)}, {"Abas", abas}});
        }
        const Json config{{"NomeConfig", "Plant\\M\\M.CFG9"}, {"FreqFiltroIntegral", "2"}, {"Canais", channels}};
        const QByteArray history = rows >= 0 ? historyBytes(rows) : QByteArray();
        for (int m = 0; m < count; ++m) {
            const QString cfg = root + QStringLiteral("/M%1/M%1.CFG9").arg(m);
            QDir().mkpath(root + QStringLiteral("/M%1").arg(m));
            if (!JsonFile::save(cfg, config))
                std::abort();
            configs << cfg;
            for (int c = 0; c < 8 && rows >= 0; ++c)
                for (int pontos : {2, 5}) {   // the two velocity tabs
                    TabSetup s;
                    s.modeIndex = 2;
                    s.indexFreq = 4;
                    s.indexPontos = pontos;
                    if (const auto folder = s.dataFolder(root + QStringLiteral("/M%1").arg(m), QStringLiteral("CH%1").arg(c))) {
                        QDir().mkpath(*folder);
                        writeBytes(s.historyFile(*folder), history);
                        histories << s.historyFile(*folder);
                    }
                }
        }
        // What a run writes: one run made, every file read back.
        GlobalAlarms::Options o;
        o.naoAlterarPrevio = false;
        o.nivel1 = QStringLiteral("1");
        o.nivel2 = QStringLiteral("11");
        GlobalAlarms::run(configs, o);
        for (const QString &f : configs + histories) {
            QFile in(f);
            in.open(QIODevice::ReadOnly);
            written.push_back(in.readAll());
            bytes += double(written.back().size());
        }
    }

    static Plant &get(int count, int rows)
    {
        static std::map<std::pair<int, int>, std::unique_ptr<Plant>> plants;
        std::unique_ptr<Plant> &p = plants[{count, rows}];
        if (!p)
            p = std::make_unique<Plant>(count, rows);
        return *p;
    }
};

// How the time of a batch divides: from its start to its syncfs() before the renames (reading,
// changing and writing every temporary), that syncfs(), the renames, and the syncfs() after them.
// Taken by the write path's hook, which only looks at the clock.
struct BatchPhases
{
    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now(), dataSync, renames, metaSync;
    std::atomic<bool> sawRename{false};
    explicit BatchPhases()
    {
        AtomicWrite::setFaultHook([this](AtomicWrite::Step step, int index, const QString &) {
            if (step == AtomicWrite::Step::FileSystemSync && index == 0 && dataSync == Clock::time_point())
                dataSync = Clock::now();
            else if (step == AtomicWrite::Step::Rename && !sawRename.exchange(true))
                renames = Clock::now();
            else if (step == AtomicWrite::Step::FileSystemSync && index == 1 && metaSync == Clock::time_point())
                metaSync = Clock::now();
            return 0;
        });
    }
    ~BatchPhases() { AtomicWrite::setFaultHook({}); }
    void report(benchmark::State &state, std::map<std::string, double> &sums)
    {
        const Clock::time_point end = Clock::now();
        const auto ms = [](Clock::time_point a, Clock::time_point b) {
            return a == Clock::time_point() || b == Clock::time_point()
                       ? 0.0 : std::chrono::duration<double, std::milli>(b - a).count();
        };
        sums["stage_ms"] += ms(start, dataSync);
        sums["syncfs_ms"] += ms(dataSync, renames);
        sums["rename_ms"] += ms(renames, metaSync);
        sums["syncfs2_ms"] += ms(metaSync, end);
        for (const auto &[k, v] : sums)
            state.counters[k] = benchmark::Counter(v, benchmark::Counter::kAvgIterations);
    }
};

void BM_GlobalAlarms(benchmark::State &state)
{
    Plant &plant = Plant::get(int(state.range(0)), int(state.range(1)));
    static int round = 100;
    std::map<std::string, double> phases;
    for (auto _ : state) {
        GlobalAlarms::Options o;
        o.naoAlterarPrevio = false;
        o.nivel1 = QString::number(++round);
        o.nivel2 = QString::number(round + 10);
        BatchPhases timing;
        const GlobalAlarms::RunReport r = GlobalAlarms::run(GlobalAlarms::configurations(plant.root), o);
        timing.report(state, phases);
        if (r.changed != plant.configs.size() || r.tabs != plant.configs.size() * 16 || !r.failed.isEmpty()
            || r.histories != plant.histories.size())
            state.SkipWithError("global alarms incomplete");
    }
    state.counters["files"] = double(plant.configs.size() + plant.histories.size());
    state.counters["MB"] = plant.bytes / 1e6;
}

// The anchor of the run above: the same files with the bytes a run writes them with (the
// configurations and, with histories, every history), written through one AtomicWrite::Batch
// on the run's 16 threads, committed once: the same temporaries, the same two syncfs() calls and
// the same renames, without reading or changing anything. What the disk alone costs. The run
// copies the rows of a long history (which it leaves as they are) from the old file inside the
// kernel; the anchor writes every byte from memory: the same bytes reach the same files.
void BM_GlobalAlarmsBatchFloor(benchmark::State &state)
{
    Plant &plant = Plant::get(int(state.range(0)), int(state.range(1)));
    const QStringList files = plant.configs + plant.histories;
    std::map<std::string, double> phases;
    for (auto _ : state) {
        std::atomic<int> next{0}, failed{0};
        BatchPhases timing;
        AtomicWrite::Batch batch;
        const auto work = [&] {
            for (int i; (i = next++) < int(files.size());)
                if (batch.stage(files[i], plant.written[std::size_t(i)]) < 0)
                    ++failed;
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < 16; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread &t : pool)
            t.join();
        if (!batch.commit() || failed)
            state.SkipWithError("write failed");
        timing.report(state, phases);
    }
    state.counters["files"] = double(files.size());
    state.counters["MB"] = plant.bytes / 1e6;
}

// What the disk takes for the bytes alone, below any way of replacing files: the bytes of the
// run's files (the same count of files, the same sizes) written as new files into one new
// folder per configuration on the same file system, on the same 16 threads, then one syncfs():
// no temporaries, no renames, no old file freed, no folder synced. Each iteration starts with
// the files of the one before removed and that removal on disk.
void BM_GlobalAlarmsRawDiskFloor(benchmark::State &state)
{
    Plant &plant = Plant::get(int(state.range(0)), int(state.range(1)));
    const QStringList files = plant.configs + plant.histories;
    const QString raw = plant.dir.path() + QStringLiteral("/raw");
    for (auto _ : state) {
        state.PauseTiming();
        QDir(raw).removeRecursively();
        QStringList targets;
        for (int i = 0; i < int(files.size()); ++i) {
            const QString folder = raw + QStringLiteral("/%1").arg(i / 17);
            if (i % 17 == 0)
                QDir().mkpath(folder);
            targets << folder + QStringLiteral("/%1").arg(i);
        }
        ::sync();
        state.ResumeTiming();
        std::atomic<int> next{0}, failed{0};
        const auto work = [&] {
            for (int i; (i = next++) < int(targets.size());) {
                const QByteArray &b = plant.written[std::size_t(i)];
                const int fd = ::open(QFile::encodeName(targets[i]).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                if (fd < 0 || ::write(fd, b.constData(), std::size_t(b.size())) != b.size() || ::close(fd) != 0)
                    ++failed;
            }
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < 16; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread &t : pool)
            t.join();
        const int dirFd = ::open(QFile::encodeName(raw).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd < 0 || ::syncfs(dirFd) != 0 || failed)
            state.SkipWithError("write failed");
        if (dirFd >= 0)
            ::close(dirFd);
    }
    state.counters["files"] = double(files.size());
    state.counters["MB"] = plant.bytes / 1e6;
}

// configurations, rows per history (-1: no histories): the configurations alone, empty histories,
// 2,000-row histories, and 20,000-row histories in fewer configurations (400 files of 7 MB).
void plantSizes(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"configs", "rows"})->Args({500, -1})->Args({500, 0})->Args({500, 2000})->Args({25, 20000});
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}
BENCHMARK(BM_GlobalAlarms)->Apply(plantSizes);
BENCHMARK(BM_GlobalAlarmsBatchFloor)->Apply(plantSizes);
BENCHMARK(BM_GlobalAlarmsRawDiskFloor)->Apply(plantSizes);

} // namespace

BENCHMARK_MAIN();
