// Adding the inspection sheet to a workbook of another program: a package of many parts (each
// probed by the free part-name search), and a workbook part grown to a size below and above the
// largest the extension accepts (the larger one is refused before it is unpacked).
#include "platform/core/grid/XlsxExtend.h"
#include "platform/core/grid/XlsxWorkbook.h"
#include "platform/core/grid/ZipPackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>

namespace {

grid::XlsxSheet inspectionSheet()
{
    grid::XlsxSheet s(QStringLiteral("12-12-2026 (23h05m)"));
    grid::CellFormat bold;
    bold.bold = true;
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 5; ++c)
            s.setText(r, c, QStringLiteral("Item %1").arg(r), bold);
    return s;
}

// A workbook written by our writer, as its package bytes.
QByteArray plainWorkbook()
{
    QTemporaryDir dir;
    grid::XlsxWorkbook book;
    book.addSheet(QStringLiteral("Dados")).setText(0, 0, QStringLiteral("x"));
    const QString path = dir.filePath(QStringLiteral("b.xlsx"));
    if (!book.save(path))
        return {};
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// plainWorkbook() with `parts` more worksheet parts, named as the free-name search probes them.
QByteArray manyParts(int parts)
{
    static std::map<int, QByteArray> made;
    if (const auto it = made.find(parts); it != made.end())
        return it->second;
    grid::ZipPackage zip;
    if (!zip.parse(plainWorkbook(), nullptr))
        return {};
    std::vector<std::pair<QString, QByteArray>> added;
    const QByteArray sheet = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData/></worksheet>";
    for (int n = 2; n < parts + 2; ++n)
        added.emplace_back(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n), sheet);
    QByteArray out;
    zip.rebuild({}, added, out, nullptr);
    return made[parts] = out;
}

// plainWorkbook() with its workbook part padded to about `mib` MiB (whitespace between elements
// packs to almost nothing, as a hostile file would).
QByteArray bigWorkbookPart(int mib)
{
    grid::ZipPackage zip;
    if (!zip.parse(plainWorkbook(), nullptr))
        return {};
    const int i = zip.find(QStringLiteral("xl/workbook.xml"));
    QByteArray part;
    if (i < 0 || !zip.content(i, 1 << 20, part, nullptr))
        return {};
    part.insert(part.indexOf("<sheets>"), QByteArray(qsizetype(mib) << 20, ' '));
    QByteArray out;
    zip.rebuild({{i, part}}, {}, out, nullptr);
    return out;
}

void BM_ExtendManyParts(benchmark::State &state)
{
    const QByteArray package = manyParts(int(state.range(0)));
    const grid::XlsxSheet sheet = inspectionSheet();
    for (auto _ : state) {
        QByteArray out;
        const grid::SheetAddition r = grid::addSheetFirst(package, sheet, out);
        if (r.status != grid::SheetAddition::Status::Added)
            state.SkipWithError(r.reason.toUtf8().constData());
        benchmark::DoNotOptimize(out.size());
    }
    state.counters["package_MB"] = double(package.size()) / 1e6;
}
BENCHMARK(BM_ExtendManyParts)->Arg(2000)->Arg(20000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Arg: MiB of the workbook part. Accepted below the bound, refused above it.
void BM_ExtendBigWorkbookPart(benchmark::State &state)
{
    const QByteArray package = bigWorkbookPart(int(state.range(0)));
    const grid::XlsxSheet sheet = inspectionSheet();
    bool added = false;
    for (auto _ : state) {
        QByteArray out;
        added = grid::addSheetFirst(package, sheet, out).status == grid::SheetAddition::Status::Added;
        benchmark::DoNotOptimize(out.size());
    }
    state.counters["packed_KB"] = double(package.size()) / 1e3;
    state.counters["added"] = added ? 1 : 0;
}
BENCHMARK(BM_ExtendBigWorkbookPart)->Arg(4)->Arg(15)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
