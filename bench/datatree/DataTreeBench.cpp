// The data tree's walks and the machine register at the sizes of a large machine: the
// reference fix-up of a machine folder holding 1,000 signal files of 32,768 samples and 50
// histories after a rename, the copy of 50 configurations with 300 histories of 2,000 rows,
// and a register with a 50 x 20 table and 2,000 events read and its history sorted.

#include "common/core/DayTime.h"
#include "files/core/datatree/FolderWalks.h"
#include "platform/core/json/JsonFile.h"
#include "routes/core/MachineRegister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Builds folder trees and a machine register in temporary folders and times the work on them:
// correcting references after a rename, copying configurations with their histories, and reading
// and sorting a register. writeBytes(), sampleLine(), history() and bigRegister() make the files
// before the timed loops. The fix-up and copy benchmarks compare the report's counts with the
// number of files made, so a walk that misses some is an error.
void writeBytes(const QString &path, const QByteArray &b)
{
    // Creates everything up to the last slash first, since opening a file doesn't create its
    // folder.
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(b);
}

QByteArray sampleLine(int n)
{
    QByteArray s;
    // An estimate: "-963,1;" takes 7 characters and the longest entry 9.
    s.reserve(n * 8);
    for (int i = 0; i < n; ++i) {
        // The first number runs from -1000 to 999 and the second from 0 to 96. The entries start
        // -1000,0; -963,1; -926,2.
        s += QByteArray::number((i * 37) % 2000 - 1000) + ',' + QByteArray::number(i % 97);
        s += ';';
    }
    return s;
}

Json history(int rows, const std::string &ref)
{
    Json data = Json::array();
    for (int r = 0; r < rows; ++r)
        data.push_back(Json::array({45000.0 + r * 0.01, "1,25", "2,50", "0,75", "3,10", "1780", "4,4", "0,12"}));
    // Moved, not copied, because a history can have 2,000 rows.
    return Json{{"NomeConfig", ref}, {"Nome", "Motor"}, {"Data", std::move(data)}};
}

void BM_FixupAfterRename(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString base = dir.path() + "/base";
    // The two names the machine folder switches between. All files are made under the first, and
    // their references name it.
    const QString names[2] = {base + "/Plant/Pump 1", base + "/Plant/Pump 2"};
    const QString &m = names[0];
    QDir().mkpath(m);
    if (!JsonFile::save(m + "/Pump 1.CFG9", Json{{"NomeConfig", "Plant\\Pump 1\\Pump 1.CFG9"}, {"Canais", Json::array()}}))
        std::abort();
    const QByteArray samples = sampleLine(32768);
    for (int i = 0; i < 1000; ++i) {
        // i % 4 and i % 5 together give 20 folders, so each holds 50 of the 1,000 signal files.
        const QString tab = m + QStringLiteral("/CH%1/Tab%2").arg(i % 4).arg(i % 5);
        writeBytes(tab + QStringLiteral("/s%1.ZUNO8").arg(i),
                   "[Geral]\r\nNomeConfig=Plant\\Pump 1\\Pump 1.CFG9\r\nData=45123,5\r\n\r\n[Sinal]\r\nAmostras=" + samples
                       + "\r\n");
    }
    for (int i = 0; i < 50; ++i)
        if (!JsonFile::save(m + QStringLiteral("/CH%1/Tab%2/h%3.HST9").arg(i % 4).arg(i % 5).arg(i),
                       history(200, "Plant\\Pump 1\\Pump 1.CFG9")))
            std::abort();
    // Index of the name the folder has at the moment.
    int at = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Renaming back and forth makes the references wrong again after each correction, so each
        // pass has the full work to do. The rename itself is not timed.
        QDir().rename(names[at], names[1 - at]);
        at = 1 - at;
        state.ResumeTiming();
        FolderWalks::FixupOptions o;
        o.diretorioBase = base;
        const FolderWalks::FixupReport r = FolderWalks::fixReferences(names[at], o);
        // Fewer would mean that part of the work was left out of the time.
        if (r.signalFiles != 1000 || r.histories != 50)
            state.SkipWithError("not every file was fixed");
    }
}
BENCHMARK(BM_FixupAfterRename)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopyConfigurations(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString src = dir.path() + "/base/Plant";
    for (int c = 0; c < 50; ++c)
        if (!QDir().mkpath(src + QStringLiteral("/M%1").arg(c))
            || !JsonFile::save(src + QStringLiteral("/M%1/M%1.CFG9").arg(c), Json{{"NomeConfig", "x"}, {"Canais", Json::array()}}))
            std::abort();
    const Json h = history(2000, "Plant\\M0\\M0.CFG9");
    // Turned into text once; the same bytes then go into all 300 histories.
    const std::string bytes = JsonFile::dump(h);
    // i % 50 spreads the histories over the machines, six for each.
    for (int i = 0; i < 300; ++i)
        writeBytes(src + QStringLiteral("/M%1/CH/Tab/h%2.HST9").arg(i % 50).arg(i), QByteArray::fromStdString(bytes));
    for (auto _ : state) {
        const FolderWalks::CopyReport r = FolderWalks::copyConfigurations(src, FolderWalks::copyTarget(src));
        // 50 configurations and 300 histories make 350 files, and none may be skipped.
        if (r.copied != 350 || r.skipped)
            state.SkipWithError(QStringLiteral("copied %1, skipped %2").arg(r.copied).arg(r.skipped).toLatin1().constData());
    }
}
BENCHMARK(BM_CopyConfigurations)->Unit(benchmark::kMillisecond)->Iterations(3);

QString bigRegister(const QTemporaryDir &dir)
{
    MachineRegister reg;
    for (int r = 0; r < 50; ++r) {
        QStringList row;
        for (int c = 0; c < 20; ++c)
            row << QStringLiteral("Célula %1.%2").arg(r).arg(c);
        reg.cells << row;
        // Only the first row of the table is bold.
        reg.bold << QList<bool>(20, r == 0);
    }
    // 7919 and 2000 have no common factor, so each value from 0 to 1999 comes up once: the dates
    // are half a day apart, all different and out of order. Event 1 gets 1919 and so 45959.5.
    // Sorted dates would leave the sort little to do.
    for (int i = 0; i < 2000; ++i)
        reg.history.push_back({45000.0 + ((i * 7919) % 2000) * 0.5, QStringLiteral("Evento %1").arg(i),
                               QStringLiteral("Descrição do evento %1").arg(i)});
    const QString path = dir.path() + "/M.CDT1";
    if (!RegisterFile::save(path, reg))
        std::abort();
    return path;
}

void BM_RegisterRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = bigRegister(dir);
    for (auto _ : state) {
        // A new register in each pass, so nothing read earlier is left in it.
        MachineRegister reg;
        RegisterFile::read(path, &reg);
        benchmark::DoNotOptimize(reg.history.size());
    }
}
BENCHMARK(BM_RegisterRead)->Unit(benchmark::kMillisecond);

void BM_HistorySort(benchmark::State &state)
{
    QTemporaryDir dir;
    MachineRegister reg;
    // Goes through the file once, outside the timing, so the rows come from a register as it is
    // read.
    RegisterFile::read(bigRegister(dir), &reg);
    QList<RegisterFile::Row> rows;
    // Each row carries the date twice, as the text shown and as the number it came from.
    for (const MachineHistory::Entry &e : reg.history)
        rows << RegisterFile::Row{RegisterFile::shownDate(e.date), e.title, e.description, e.date};
    for (auto _ : state)
        benchmark::DoNotOptimize(RegisterFile::sortRows(rows).size());
}
BENCHMARK(BM_HistorySort)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
