// Rich texts and bar codes of templates: reading a body of 16,000 formatted runs, a 150 KB body
// into the editor's document, drawing a page whose rich text holds 12,000 words at a memo's
// largest size (and at a size beyond it), and exporting a page of as many QR codes as a report
// may hold.
#include "platform/core/report/BarCode.h"
#include "platform/core/report/RichText.h"

#include <benchmark/benchmark.h>

#ifdef ZUNO_REPORT_UI
#include "platform/ui/report/ReportRenderer.h"
#include "platform/ui/report/RichTextRtf.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#endif

namespace {

// 16,000 runs alternating bold and italic, about 150 KB.
QString manyRuns(int runs)
{
    QString body = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}");
    for (int i = 0; i < runs; ++i)
        body += i % 2 ? QStringLiteral("{\\b palavra }") : QStringLiteral("{\\i outra }");
    return body + QLatin1Char('}');
}

QString words(int halfPoints, int count)
{
    QString body = QStringLiteral("{\\rtf1\\ansi{\\fs%1 ").arg(halfPoints);
    for (int i = 0; i < count; ++i)
        body += QStringLiteral("palavra ");
    return body + QStringLiteral("}}");
}

void BM_ReadRichTextRuns(benchmark::State &state)
{
    const QString body = manyRuns(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Report::readRichText(body));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadRichTextRuns)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

#ifdef ZUNO_REPORT_UI
void BM_ReadRtfIntoEditorDocument(benchmark::State &state)
{
    const QString body = manyRuns(int(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        Report::readRtf(body, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadRtfIntoEditorDocument)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

Report::Page richPage(const QString &body)
{
    Report::Template t;
    Report::Page &p = t.addPage(QStringLiteral("Page1"));
    Report::Object o;
    o.kind = Report::ObjectKind::RichText;
    o.name = QStringLiteral("Rich1");
    o.width = Report::mmToUnits(190);
    o.height = Report::mmToUnits(277);
    Report::setRichText(o, body);
    p.objects.append(o);
    return p;
}

// Arguments: the size in half points and the number of words.
void BM_DrawRichTextPage(benchmark::State &state)
{
    const Report::Page page = richPage(words(int(state.range(0)), int(state.range(1))));
    for (auto _ : state)
        benchmark::DoNotOptimize(Report::renderPage(page, 96).constBits());
}
BENCHMARK(BM_DrawRichTextPage)
    ->Args({2000, 12000})       // a memo's largest size
    ->Args({20000, 2000})       // \fs10000: beyond it
    ->Args({20, 12000})
    ->Unit(benchmark::kMillisecond);

void BM_DrawRichTextManyRuns(benchmark::State &state)
{
    const Report::Page page = richPage(manyRuns(16000));
    for (auto _ : state)
        benchmark::DoNotOptimize(Report::renderPage(page, 96).constBits());
}
BENCHMARK(BM_DrawRichTextManyRuns)->Unit(benchmark::kMillisecond);

// As many QR codes of 500 characters (bytes, not digits) as a report may hold, on one page, to PDF.
void BM_ExportQrCodes(benchmark::State &state)
{
    Report::Template t;
    Report::Page &p = t.addPage(QStringLiteral("Page1"));
    const QString text = QStringLiteral("Relatorio ").repeated(int(state.range(0)) / 10);
    for (int i = 0; i < Report::kMaxBarCodes; ++i) {
        Report::Object o;
        o.kind = Report::ObjectKind::BarCode;
        o.barType = QStringLiteral("qr");
        o.name = QStringLiteral("BarCode%1").arg(i + 1);
        o.left = (i % 10) * 70;
        o.top = (i / 10) * 100;
        o.width = o.height = 66;
        o.text = text + QString::number(i);
        p.objects.append(o);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qr.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(Report::exportPdf(t, path));
    state.counters["pdf_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_ExportQrCodes)->Arg(500)->Arg(2300)->Unit(benchmark::kMillisecond);
#endif

} // namespace
