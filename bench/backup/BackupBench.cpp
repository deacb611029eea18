// The data-folder backup and the global alarms at the sizes of a large plant: a backup of
// 10,000 signal files and 500 histories on one file system, and the global alarms over 500
// configurations of 8 channels with 6 tabs each, without and with a history per changed tab.

#include "files/core/alarms/GlobalAlarms.h"
#include "files/core/backup/DataBackup.h"
#include "platform/core/io/AtomicWrite.h"
#include "platform/core/json/JsonFile.h"
#include "signal/core/TabSetup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <atomic>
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

// 500 configurations of 8 channels with 6 tabs each (two of each type) and, with histories, a
// history beside each of the 16 velocity tabs of a configuration: the files of the plant.
struct Plant
{
    QTemporaryDir dir;
    QString root;
    QStringList configs;
    QStringList histories;

    explicit Plant(bool withHistories)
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
        const Json history{{"NomeConfig", "Plant\\M\\M.CFG9"}, {"Bandas", tab(2, 2)["Bandas"]}, {"Data", Json::array()}};
        for (int m = 0; m < 500; ++m) {
            const QString cfg = root + QStringLiteral("/M%1/M%1.CFG9").arg(m);
            QDir().mkpath(root + QStringLiteral("/M%1").arg(m));
            if (!JsonFile::save(cfg, config))
                std::abort();
            configs << cfg;
            for (int c = 0; c < 8 && withHistories; ++c)
                for (int pontos : {2, 5}) {   // the two velocity tabs
                    TabSetup s;
                    s.modeIndex = 2;
                    s.indexFreq = 4;
                    s.indexPontos = pontos;
                    if (const auto folder = s.dataFolder(root + QStringLiteral("/M%1").arg(m), QStringLiteral("CH%1").arg(c))) {
                        QDir().mkpath(*folder);
                        if (!JsonFile::save(s.historyFile(*folder), history))
                            std::abort();
                        histories << s.historyFile(*folder);
                    }
                }
        }
    }
};

void BM_GlobalAlarms500Configurations(benchmark::State &state)
{
    const Plant plant(state.range(0) == 1);
    int round = 0;
    for (auto _ : state) {
        GlobalAlarms::Options o;
        o.naoAlterarPrevio = false;
        o.nivel1 = QString::number(++round);
        o.nivel2 = QString::number(round + 10);
        const GlobalAlarms::RunReport r = GlobalAlarms::run(GlobalAlarms::configurations(plant.root), o);
        if (r.changed != 500 || r.tabs != 500 * 16 || !r.failed.isEmpty())
            state.SkipWithError("global alarms incomplete");
        state.counters["histories"] = r.histories;
    }
}
BENCHMARK(BM_GlobalAlarms500Configurations)->ArgName("histories")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The anchor of the run above: the same files (500 configurations and, with histories, the
// 8,000 histories), each rewritten with its own bytes through AtomicWrite (temporary, fsync,
// rename) on 16 threads, the folders synced once at the end. What the disk alone costs.
void BM_GlobalAlarmsWriteFloor(benchmark::State &state)
{
    const Plant plant(state.range(0) == 1);
    const QStringList files = plant.configs + plant.histories;
    std::vector<QByteArray> bytes;
    for (const QString &f : files) {
        QFile in(f);
        in.open(QIODevice::ReadOnly);
        bytes.push_back(in.readAll());
    }
    for (auto _ : state) {
        std::atomic<int> next{0}, failed{0};
        AtomicWrite::FolderSyncBatch batch;
        const auto work = [&] {
            AtomicWrite::FolderSyncBatch::Join join(batch);
            for (int i; (i = next++) < int(files.size());)
                if (!AtomicWrite::writeFile(files[i], bytes[std::size_t(i)]))
                    ++failed;
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < 16; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread &t : pool)
            t.join();
        if (!batch.finish() || failed)
            state.SkipWithError("write failed");
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_GlobalAlarmsWriteFloor)->ArgName("histories")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
