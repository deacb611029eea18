// Bearing data file figures: loading a 50,000-line file, a search that finds 5,000 bearings,
// the lines of one calculator family and the polar tables of 32,768 samples.

#include "channels/core/bearings/BearingDatabase.h"
#include "signal/core/BearingLines.h"
#include "signal/core/PolarPlot.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// 50,000 lines of ten makers; every tenth model holds "6205".
QByteArray bigFile()
{
    QByteArray b;
    // Lines are at most 37 bytes long, so 40 per line holds the whole text and the array never has
    // to grow while it is filled.
    b.reserve(50000 * 40);
    const char *makers[10] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH", "III", "JJJ"};
    for (int i = 0; i < 50000; ++i) {
        b += makers[i % 10];
        b += '\t';
        // Maker and model both follow i % 10, so all 5,000 "6205-2Z/" models belong to DDD. The
        // running number keeps each model distinct.
        b += (i % 10 == 3) ? QByteArray("6205-2Z/") + QByteArray::number(i) : QByteArray("NU") + QByteArray::number(i);
        b += "\t9\t05a\t0K\\\t0iW\t1RY\r\n";
    }
    return b;
}

void BM_LoadFile50000(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("ZUNOR.dll"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bigFile()) < 0)
        state.SkipWithError("cannot write the file");
    // Closing flushes what QFile still buffers, so load() finds the complete file.
    f.close();
    for (auto _ : state) {
        // A new database on each pass makes every load start empty; its construction and
        // destruction are timed too.
        BearingDatabase db;
        benchmark::DoNotOptimize(db.load(path));
    }
}
BENCHMARK(BM_LoadFile50000)->Unit(benchmark::kMillisecond);

void BM_Search5000Matches(benchmark::State &state)
{
    BearingDatabase db;
    db.loadBytes(bigFile());
    for (auto _ : state) {
        // The lower-case z reaches the "2Z" models only if the search ignores case. The "-2z" part
        // matters as well: numbers such as NU6205 also hold "6205" and would upset the expected
        // 5,000.
        const auto rows = db.search(QStringLiteral("6205-2z"));
        if (rows.size() != 5000)
            state.SkipWithError("wrong match count");
        std::size_t n = 0;
        for (const auto &r : rows)   // what the result grid reads of each row
            n += std::size_t(BearingDatabase::toRol(r).QtEle) + BearingDatabase::elementsText(r.elements).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_Search5000Matches)->Unit(benchmark::kMillisecond);

void BM_PolarTables32768(benchmark::State &state)
{
    std::vector<float> sig(32768);
    for (std::size_t i = 0; i < sig.size(); ++i)
        sig[i] = std::sin(float(i) * 0.01f);
    for (auto _ : state) {
        // 32767 is the index of the last sample, not the number of samples.
        const PolarPlot::Tables t = PolarPlot::compute(sig, 0, 32767, 1.0f, 50, 100);
        benchmark::DoNotOptimize(t.x.data());
    }
}
BENCHMARK(BM_PolarTables32768)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
