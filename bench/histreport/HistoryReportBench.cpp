// History report figures: the walk and evaluation of 1,000 histories of 1,000 rows, 20,000 report
// rows into the grid (offscreen), and the same rows written as a workbook.
#include "common/core/DayTime.h"
#include "common/core/NumberFormat.h"
#include "files/core/report/HistoryReport.h"
#include "platform/core/grid/GridExport.h"
#include "platform/core/grid/GridXlsx.h"
#include "platform/core/json/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#ifdef ZUNO_BENCH_GRID
#include "files/ui/ReportPane.h"
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QWidget>
#else
#include <QCoreApplication>
#endif

namespace {

// A day number whose fraction is the time of day, so the readings below, 0.25 apart, fall six
// hours after one another.
const double FirstDay = 46000.0;

QTemporaryDir &workDir()
{
    // Made on the first call and shared by the benchmarks of this program. The folder is removed
    // when the static object is destroyed at exit.
    static QTemporaryDir dir;
    return dir;
}

// 100 machines, each a configuration of 5 channels with a velocity and an acceleration tab:
// 1,000 histories of `rows` readings (one every six hours), written as the program writes them.
QString dataFolder(int rows)
{
    const QString base = workDir().path() + QStringLiteral("/base%1/").arg(rows);
    // The folder's presence means the histories are already written. Both kinds of
    // BM_EvaluateHistories ask for 1,000 rows, so the second run reuses the tree of the first.
    if (QDir(base).exists())
        return base;
    Json doc = Json::object();
    doc["NomeConfig"] = "Planta\\Maquina.CFG9";
    Json nome = Json::array(), ativo = Json::array(), n1 = Json::array(), n2 = Json::array();
    // Fifteen bands, of which the first six are active. The readings stay below Nivel1: band 0
    // peaks at 0.5 + 12 * 0.05 = 1.1 against 2, band 5 at 2.95 against 7.
    for (int b = 0; b < 15; ++b) {
        nome.push_back("Banda " + std::to_string(b));
        ativo.push_back(b < 6);
        n1.push_back(NumberFormat::format(2.0 + b).toStdString());
        n2.push_back(NumberFormat::format(4.0 + b).toStdString());
    }
    doc["Bandas"] = Json::object({{"Nome", nome}, {"Ativo", ativo}, {"Nivel1", n1}, {"Nivel2", n2}});
    Json data = Json::array();
    for (int i = 0; i < rows; ++i) {
        // A row is the date, a flag, two texts and then the fifteen band values, 19 elements in
        // this order. The small addition puts the time about 10.7 seconds past the quarter day.
        Json r = Json::array({DayTime::toText(FirstDay + i * 0.25 + 0.0001234).toStdString(), true, "1780,00", "35,00"});
        for (int b = 0; b < 15; ++b)
            r.push_back(NumberFormat::format(0.5 + b * 0.37 + (i % 13) * 0.05).toStdString());
        data.push_back(std::move(r));
    }
    doc["Data"] = std::move(data);
    // Serialized once, and the same bytes go into every history, so building the tree costs little
    // more than the file writes.
    const QByteArray bytes = QByteArray::fromStdString(JsonFile::dump(doc));
    // The channel names "Ponto 0" to "Ponto 4" are also the names of the folders made below.
    // Change both together.
    Json canais = Json::array();
    for (int c = 0; c < 5; ++c)
        canais.push_back(Json::object({{"Nome", "Ponto " + std::to_string(c)},
                                       {"Abas", Json::array({Json::object({{"Norma", 2}, {"FreqMax", 5}, {"NroPontos", 2}}),
                                                             Json::object({{"Norma", 1}, {"FreqMax", 5}, {"NroPontos", 2}})})}}));
    const QByteArray cfg = QByteArray::fromStdString(JsonFile::dump(Json::object({{"Canais", canais}})));
    for (int m = 0; m < 100; ++m) {
        // The number is padded to three digits, so the folders run from "Maquina 000" to "Maquina
        // 099".
        const QString folder = base + QStringLiteral("Planta/Maquina %1/").arg(m, 3, 10, QLatin1Char('0'));
        QDir().mkpath(folder);
        QFile f(folder + QStringLiteral("Maquina.CFG9"));
        f.open(QIODevice::WriteOnly);
        f.write(cfg);
        for (int c = 0; c < 5; ++c)
            for (const char *tab : {"V 2kHz 8k", "A 2kHz 8k"}) {
                // The tab names both the folder and the file in it, as in "Ponto 0/V 2kHz 8k/V
                // 2kHz 8k.HST9". 100 machines with 5 channels and 2 tabs give the 1,000 histories
                // counted below.
                const QString t = QString::fromLatin1(tab);
                const QString dir = folder + QStringLiteral("Ponto %1/").arg(c) + t + u'/';
                QDir().mkpath(dir);
                QFile h(dir + t + QStringLiteral(".HST9"));
                h.open(QIODevice::WriteOnly);
                h.write(bytes);
            }
    }
    return base;
}

void BM_EvaluateHistories(benchmark::State &state)
{
    const QString base = dataFolder(int(state.range(0)));
    HistReport::Options o;
    o.kind = HistReport::Kind(state.range(1));
    // 1,000 rows cover 250 days, the last at FirstDay + 249.75, so the period of 400 days takes
    // them in. Far more than 1,600 rows would run past its end.
    o.inicio = DayTime::toDateTime(FirstDay).date();
    o.fim = DayTime::toDateTime(FirstDay + 400).date();
    for (auto _ : state) {
        // Model and run are new in each iteration, so no rows or counters carry over from the one
        // before.
        ReportTableModel model;
        HistReport::Run run(model, o, base);
        run.begin();
        run.walk(base + QStringLiteral("Planta"));
        run.finish();
        // Guards the figure: a walk that misses files would look fast. The 1000 is fixed by the
        // loops in dataFolder and doesn't follow the row argument.
        if (run.counters().lidos != 1000)
            state.SkipWithError("histories missed");
        benchmark::DoNotOptimize(model.rowCount());
    }
}
// Kinds 1 (a row per point) and 3 (a cubic fit per band of every history).
BENCHMARK(BM_EvaluateHistories)->Args({1000, 1})->Args({1000, 3})->Unit(benchmark::kMillisecond)->Iterations(3);

// Rows shaped like those of "Relatório Padrão 1": a date and six band values.
void fillRows(ReportTableModel &model, int rows)
{
    // reset comes first, which lets BM_RowsIntoGrid fill the same model again in each iteration.
    model.reset(18, QStringLiteral("Relatório Padrão 1 01/01/2026 a 31/12/2026"));
    for (int i = 0; i < rows; ++i) {
        const int r = model.addRow();
        // The day runs from 01 to 28 and starts over, so row 27 shows 28/11 and row 28 shows
        // 01/11. The date handed to setRowInfo keeps rising instead.
        model.setCell(r, 0, QStringLiteral("%1/11/2026 12:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        // Band 1 is red in rows 0, 7, 14 and so on, which gives 2,858 coloured cells in 20,000
        // rows.
        for (int b = 1; b <= 6; ++b)
            model.setCell(r, b, NumberFormat::format(0.5 + b * 0.37 + (i % 13) * 0.05),
                          b == 1 && i % 7 == 0 ? ReportTableModel::Colour::Red : ReportTableModel::Colour::Default);
        model.setRowInfo(r, QStringLiteral("Planta\\Maquina.CFG9"), FirstDay + i);
    }
    model.flush();
}

void BM_XlsxOfRows(benchmark::State &state)
{
    ReportTableModel model;
    // Filled before the loop, so the time covers choosing the columns and writing the workbook,
    // not building the rows.
    fillRows(model, int(state.range(0)));
    const QString path = workDir().filePath(QStringLiteral("relatorio.xlsx"));
    for (auto _ : state) {
        QString error;
        if (!GridXlsx::write(path, model, GridExport::columns(model, {17}), QStringLiteral("Planilha1"), &error))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_XlsxOfRows)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

#ifdef ZUNO_BENCH_GRID
void BM_RowsIntoGrid(benchmark::State &state)
{
    QWidget browser;
    ReportPane pane(&browser);
    // Found by object name. If the pane names its table otherwise, findChild returns null and the
    // loop below has no view to work on.
    auto *view = browser.findChild<QTableView *>(QStringLiteral("GridRelatorio"));
    pane.gridPanel()->resize(1200, 500);
    pane.gridPanel()->show();
    for (auto _ : state) {
        // Here the filling is part of the measured time, unlike in BM_XlsxOfRows.
        fillRows(*pane.model(), int(state.range(0)));
        // Limits the width calculation to 400 rows; without a limit it could measure the texts of
        // all 20,000.
        view->horizontalHeader()->setResizeContentsPrecision(400);
        view->resizeColumnsToContents();
        view->scrollToBottom();
        // grab paints the view at once. No event loop runs here, so painting would otherwise not
        // be part of the figure.
        benchmark::DoNotOptimize(view->grab().width());
    }
}
BENCHMARK(BM_RowsIntoGrid)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_BENCH_GRID
    // Must come before QApplication, whose constructor picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    // Set before any benchmark runs, so the formatted numbers use the same comma as the fixed
    // texts such as "1780,00".
    NumberFormat::setDecimalSeparator(u',');
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
