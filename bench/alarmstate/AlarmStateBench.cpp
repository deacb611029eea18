// Building and writing the alarm-state file of a full configuration: 8 channels x 6 tabs,
// each tab with its four newest dated rows. "all bands" has all 15 bands of every tab
// active (the largest file a save writes); "six bands" has RMS, peak, crest factor and
// three user bands. The file is written as the program writes it (temporary file, flushed
// to disk, renamed over the old one), once in a folder on disk and once in a RAM folder
// (/dev/shm), which leaves out the disk's flush time.

#include "common/core/DayTime.h"
#include "files/core/alarmstate/AlarmStateFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

AlarmState::Input configuration(int activeBands)
{
    AlarmState::Input in;
    in.monitorName = QStringLiteral("Coletor Planta");
    in.configurationName = QStringLiteral("Planta\\Linha 2\\Bomba 4");
    in.versaoHardware = 13;
    const double newest = DayTime::fromDateTime(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    for (int c = 0; c < 8; ++c) {
        AlarmState::ChannelInput ch;
        ch.nrCanal = c + 1;
        ch.nomeCanal = QStringLiteral("Mancal %1").arg(c + 1);
        ch.cableCheck = true;
        for (int t = 0; t < 6; ++t) {
            AlarmState::TabInput tab;
            tab.norma = QStringLiteral("V %1kHz 8k").arg(t + 1);
            tab.sinalLido = true;
            for (int b = 0; b < History::BandCount; ++b) {
                const auto k = std::size_t(b);
                tab.bands.nome[k] = QStringLiteral("Banda %1").arg(b);
                tab.bands.ativo[k] = b < activeBands;
                tab.bands.nivel1[k] = 2.8;
                tab.bands.nivel2[k] = 7.1;
            }
            for (int r = 0; r < 4; ++r) {
                History::Row row;
                row.data = newest - r * 7.25;
                for (int b = 0; b < History::BandCount; ++b)
                    row.bandas[std::size_t(b)] = QString::number(0.5 + 0.37 * (b + r + t + c), 'f', 2);
                tab.newestRows.push_back(row);
            }
            ch.tabs.push_back(tab);
        }
        in.channels.push_back(ch);
    }
    return in;
}

void writeInto(benchmark::State &state, const QString &root)
{
    const AlarmState::Input in = configuration(int(state.range(0)));
    QTemporaryDir dir(root + QStringLiteral("/alarmstate-bench-XXXXXX"));
    if (!dir.isValid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const QString path = dir.filePath(QStringLiteral("Planta/Linha 2/Bomba 4/Bomba 4.json"));
    for (auto _ : state) {
        if (!AlarmState::write(path, in))
            state.SkipWithError("write failed");
    }
    state.counters["bytes"] = double(QFileInfo(path).size());
}

void BM_BuildAndWrite_Disk(benchmark::State &state) { writeInto(state, QDir::tempPath()); }
void BM_BuildAndWrite_Ram(benchmark::State &state)
{
    if (!QFileInfo(QStringLiteral("/dev/shm")).isDir()) {
        state.SkipWithError("no /dev/shm");
        return;
    }
    writeInto(state, QStringLiteral("/dev/shm"));
}
void BM_Render(benchmark::State &state)
{
    const AlarmState::Input in = configuration(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(AlarmState::render(in));
}

BENCHMARK(BM_BuildAndWrite_Disk)->ArgName("activeBands")->Arg(15)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildAndWrite_Ram)->ArgName("activeBands")->Arg(15)->Arg(6)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Render)->ArgName("activeBands")->Arg(15)->Arg(6)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
