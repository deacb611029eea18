// Gearbox recomputation on a speed change and the reducer file export and import.
#include "channels/core/calculators/Gearbox.h"
#include "channels/core/calculators/ReducerFile.h"
#include "platform/core/ini/IniFile.h"

#include <benchmark/benchmark.h>

namespace {

// Times two calculator paths: recomputing every gearbox of a channel for a new speed, and writing
// a reducer table to ini bytes and reading it back. gearboxes() fills the channel for the first;
// the second builds its own stages.
ChannelConfig gearboxes()
{
    ChannelConfig c;
    c.redutor.assign(4, ChannelConfig::emptyStage());
    const int teeth[3][2] = {{20, 60}, {15, 47}, {11, 31}};
    // Three of the four stages get teeth; the fourth stays as emptyStage() made it.
    for (int i = 0; i < 3; ++i)
        Gearbox::setTeeth(c.redutor, i, teeth[i][0], teeth[i][1]);
    for (PlanetaryStage &p : c.planetario)
        p = PlanetaryStage{3, 2, 20, 30, 3, 80, {}};
    c.planetarioEntradaRPM = Gearbox::OtherGearbox;
    return c;
}

void BM_SpeedChange(benchmark::State &state)
{
    ChannelConfig c = gearboxes();
    float rpm = 1500;
    for (auto _ : state) {
        // Runs from 1501 up to 3001 and then back to 1500, so no call sees the speed of the call
        // before.
        rpm = rpm > 3000 ? 1500 : rpm + 1;
        benchmark::DoNotOptimize(Gearbox::recomputeAll(c, rpm));
    }
}
BENCHMARK(BM_SpeedChange);

void BM_BdredExportImport(benchmark::State &state)
{
    std::vector<Tredutor> s(10, ChannelConfig::emptyStage());
    for (Tredutor &t : s) {
        t.ND1 = 20;
        t.ND2 = 41;
        t.RolRed.resize(10);
        // Nine of the ten bearings are filled, with BPFI 5415 to 5423; the tenth keeps its default
        // values.
        for (int j = 0; j < 9; ++j) {
            t.RolRed[std::size_t(j)].Marca = QStringLiteral("SKF");
            t.RolRed[std::size_t(j)].Tipo = QStringLiteral("6205-2RS");
            t.RolRed[std::size_t(j)].BPFI = 5415 + j;
        }
    }
    for (auto _ : state) {
        const QByteArray bytes = ReducerFile::toIni(s)->toBytes();
        // The reader must be told the encoding before it takes the bytes. Export and import share
        // one figure.
        IniFile ini(IniFile::Encoding::Windows1252);
        ini.loadFromBytes(bytes);
        benchmark::DoNotOptimize(ReducerFile::fromIni(ini));
    }
}
BENCHMARK(BM_BdredExportImport)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
