// Report templates: loading the default balancing template, preparing it and exporting one PDF
// page, and redrawing the preview at 100 %.
#include "common/core/ReportVariables.h"
#include "platform/core/report/ReportPrepare.h"
#include "platform/core/report/ReportXml.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#ifdef ZUNO_REPORT_UI
#include "platform/ui/report/ReportPreview.h"
#include "platform/ui/report/ReportRenderer.h"
#include <QApplication>
#include <QPainter>
#endif

namespace {

// Times a template's way from file bytes to a parsed template, a prepared report, and then a PDF
// or the preview's image. defaultBytes feeds both the loading benchmark and filled, which adds
// variable values so that prepare has data to put in. The PDF and preview benchmarks start from
// filled and exist in builds with the report widgets.
QByteArray defaultBytes()
{
    QFile f(QStringLiteral(ZUNO_SOURCE_DIR "/resources/report/Balanceamento.fr3"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

Report::Template filled()
{
    Report::Template t;
    Report::readTemplate(defaultBytes(), t);
    // Drops the variables that came with the file, so the ones added below are the full set.
    t.clearVariables();
    int i = 0;
    // i is raised before it is used, giving 12.5, 25, 37.5 and so on: a different value for each
    // name.
    for (const QString &name : ReportVariables::balanceamento())
        t.addVariable(ReportVariables::kCategoryBalanceamento, name, ReportVariables::numberValue(12.5 * ++i));
    // fromUtf8 is needed for the ç in "Peça". The value contains an apostrophe, so it goes through
    // quoteLiteral to become a valid literal.
    for (const char *name : {"Cliente", "Peça", "OS", "Obs"})
        t.addVariable(ReportVariables::kCategoryDadosAdicionais, QString::fromUtf8(name),
                      Report::quoteLiteral(QStringLiteral("texto de D'Ávila")));
    return t;
}

void BM_LoadDefaultTemplate(benchmark::State &state)
{
    const QByteArray bytes = defaultBytes();
    for (auto _ : state) {
        // A new template on each pass, so nothing piles up from the pass before.
        Report::Template t;
        benchmark::DoNotOptimize(Report::readTemplate(bytes, t));
    }
}
BENCHMARK(BM_LoadDefaultTemplate)->Unit(benchmark::kMicrosecond);

#ifdef ZUNO_REPORT_UI
void BM_PrepareAndExportPdf(benchmark::State &state)
{
    const Report::Template t = filled();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.pdf"));
    for (auto _ : state) {
        // Preparing is timed along with the export; filling the template is not.
        const Report::Prepared p = Report::prepare(t);
        benchmark::DoNotOptimize(Report::exportPdf(p.report, path));
    }
}
BENCHMARK(BM_PrepareAndExportPdf)->Unit(benchmark::kMillisecond);

void BM_PreviewRedraw100(benchmark::State &state)
{
    Report::ReportPreview preview;
    preview.resize(900, 1200);
    preview.setReport(Report::prepare(filled()).report);
    preview.setZoom(1.0);
    QWidget *canvas = preview.widget();
    // The image takes the canvas size after the report and zoom are set, since both can change it.
    QImage img(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        canvas->render(&img);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_PreviewRedraw100)->Unit(benchmark::kMillisecond);
#endif

} // namespace

int main(int argc, char **argv)
{
#ifdef ZUNO_REPORT_UI
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
