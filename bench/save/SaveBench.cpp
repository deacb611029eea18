// Save all of a full configuration: 8 channels x 6 tabs, each holding a new reading of
// `samples` samples, saved into a base folder on disk: 48 signal files, 48 history rows and
// the alarm-state file. Between iterations the readings are made new again (one second
// later), so every iteration writes new signal files and appends one row to every history.

#include "common/core/DayTime.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/save/EngineTargets.h"
#include "shell/core/save/SaveAll.h"
#include "signal/core/history/HistoryOps.h"
#include "signal/core/history/TabHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// Builds one sine block as text, two characters per sample, high base-64 digit first, each digit
// offset by 48. The wave makes 37 turns over the block and n stays within 1447 to 2647, so the
// high digit runs from 22 to 41 and both characters stay single printable ASCII bytes. At i = 0, n
// is 2047, which splits into 31 and 63 and is written as "Oo".
QByteArray codedBlock(int np)
{
    QByteArray line;
    for (int i = 0; i < np; ++i) {
        const int n = int(std::lround(600.0 * std::sin(2.0 * M_PI * 37.0 * i / np))) + 2047;
        line.append(char(48 + n / 64));
        line.append(char(48 + n % 64));
    }
    return line;
}

// Answers the save code from plain fields, with no window behind it. It owns the channels, reports
// the configuration as unchanged and drops messages, so nothing waits for a user.
struct Host : SaveHost
{
    std::vector<std::unique_ptr<EngineSaveChannel>> chans;
    QString base, summary, config;
    QList<SaveChannel *> channels() override
    {
        // The list holds borrowed pointers: they stay good only while chans keeps its elements, so
        // channels are added before the saves and not removed during them.
        QList<SaveChannel *> out;
        for (auto &c : chans)
            out << c.get();
        return out;
    }
    QString diretorioBase() const override { return base; }
    QString summaryFolder() const override { return summary; }
    QString nomeConfig() const override { return config; }
    bool mudouConfig() const override { return false; }
    void message(const QString &) override {}
};

void BM_SaveAll8x6(benchmark::State &state)
{
    const int indexPontos = int(state.range(0));   // 0: 1024 samples, 2: 4096
    const int historyRows = int(state.range(1));   // rows already in every history (years of readings)
    QTemporaryDir dir;
    Host host;
    ScriptedPrompter prompter;
    // filePath adds no trailing slash, and the paths below are made by plain concatenation, so the
    // slash has to be part of the stored folder.
    host.base = dir.filePath("base") + '/';
    host.summary = dir.filePath("resumo") + '/';
    QDir().mkpath(host.base + "Planta/Bomba");
    QDir().mkpath(host.summary);
    host.config = host.base + "Planta/Bomba/Bomba.CFG9";
    QFile f(host.config);
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no configuration file");
        return;
    }
    // The configuration is left as an empty file: here it only has to exist on disk under its
    // name.
    f.close();

    // Times are doubles counted in days, which is why one second is added further down as 1/86400.
    double when = DayTime::fromDateTime(QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    for (int c = 0; c < 8; ++c) {
        host.chans.push_back(std::make_unique<EngineSaveChannel>(c + 1, QStringLiteral("Mancal %1").arg(c + 1)));
        EngineSaveChannel &ch = *host.chans.back();
        ch.dataRoot = host.base + "Planta/Bomba/";
        ch.diretorioBase = host.base;
        ch.prompter = &prompter;
        for (int t = 0; t < 6; ++t) {
            TabSetup s;
            s.modeIndex = t % 2 ? TabSetup::Velocity : TabSetup::Acceleration;
            // The integer division gives frequency indexes 3, 3, 4, 4, 5, 5 while the mode
            // alternates, so the six tabs of a channel have six different mode and frequency
            // pairs.
            s.indexFreq = t / 2 + 3;
            s.indexPontos = indexPontos;
            s.averages = 1;
            EngineSaveTab &tab = ch.addTab(s);
            ReadingInputs in;
            in.sensi = 100.0f;
            // A true result from prepareReading means refusal, and the block is then not fed at
            // all. With one average, the first block must already complete the reading; any other
            // status would leave the tab without a finished signal to save.
            if (tab.prepareReading(in, when) || tab.engine().GeraGrafico(codedBlock(s.np())).status
                                                   != TabSignals::BlockStatus::Final) {
                state.SkipWithError("reading refused");
                return;
            }
        }
    }

    SaveAll save(host, nullptr, &prompter);
    SaveOptions unattended{SignalFile::SavePolicy::Unattended};
    if (historyRows > 0) {
        // A first save makes every history; each is then given its years of earlier rows and
        // loaded into its table, as a configuration opened on a plant that has used it long.
        if (!save.actSalvarTodosExecute(unattended).ok()) {
            state.SkipWithError("save failed");
            return;
        }
        for (auto &ch : host.chans) {
            for (SaveTab *tab : ch->tabs()) {
                std::vector<History::Row> rows(static_cast<std::size_t>(historyRows));
                for (int i = 0; i < historyRows; ++i) {
                    History::Row &r = rows[std::size_t(i)];
                    // Rows rise in steps of a tenth of a day. With 20,000 rows the last falls
                    // 1000.1 days before `when`, so the seeded past stays older than the readings
                    // saved later.
                    r.data = when - 3000.0 + i * 0.1;
                    r.rpm = QStringLiteral("1780");
                    r.temperatura = QStringLiteral("35,5");
                    // The values differ by band and repeat every 13 rows: band 0 runs from 0.10 to
                    // 0.22, band 1 from 0.47 to 0.59.
                    for (int b = 0; b < History::BandCount; ++b)
                        r.bandas[std::size_t(b)] = QString::number(0.1 + b * 0.37 + (i % 13) * 0.01, 'f', 2);
                }
                // The path is taken from the tab's own history after the first save, so the seeded
                // file is the one later saves append to.
                const QString path = tab->history().nomeHistorico();
                if (!History::writeNew(path, QStringLiteral("Planta\\Bomba\\Bomba.CFG9"), History::Bands(), rows).ok) {
                    state.SkipWithError("no history");
                    return;
                }
                tab->history().AbreHistorico(prompter);
            }
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The time moves before each save, the first included, so a timed save does not reuse the
        // time of the untimed seeding save.
        when += 1.0 / 86400.0;
        for (auto &ch : host.chans) {
            for (SaveTab *tab : ch->tabs()) {
                tab->engine().Dados.DataHora = when;
                // Clears the mark left by the previous save, so the reading counts as one still to
                // be saved.
                tab->engine().SalvouSinal = false;
            }
        }
        state.ResumeTiming();
        if (!save.actSalvarTodosExecute(unattended).ok()) {
            state.SkipWithError("save failed");
            return;
        }
    }
}

// Real time is used because waiting for the disk does not show up in CPU time. The fixed 30
// iterations bound the growth of the folder to 48 x 30 = 1440 timed signal files and 30 extra rows
// per history. Where historyRows is 0, the first timed iteration also creates the histories.
BENCHMARK(BM_SaveAll8x6)
    ->ArgNames({"indexPontos", "historyRows"})
    ->Args({0, 0})
    ->Args({2, 0})
    ->Args({0, 20000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(30);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
