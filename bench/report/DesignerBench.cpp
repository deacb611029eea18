// The template designer: a 1,000-object template into the designer widget, one drag step of 200
// selected objects, and undoing that drag.
#include "platform/core/report/DesignerDocument.h"

#include <benchmark/benchmark.h>

#ifdef ZUNO_REPORT_UI
#include "platform/ui/report/ReportDesignerWidget.h"
#endif

namespace {

// Times dragging and undo on the designer's document and, in builds with the widget library,
// loading a template into the widget. manyObjects generates the template, and firstNames picks the
// objects to select by name. A drag needs select, beginDrag, dragTo and endDrag in that order, and
// undo then takes back the finished drag.
Report::Template manyObjects(int count)
{
    Report::Template t;
    t.addDataPage(QStringLiteral("Data"));
    Report::Page &p = t.addPage(QStringLiteral("Page1"));
    for (int i = 0; i < count; ++i) {
        Report::Object o;
        o.name = QStringLiteral("Memo%1").arg(i + 1);
        // Ten columns 70 apart and rows 10 apart, so the 66 x 9 objects don't overlap. Object 123
        // lands at left 210, top 120.
        o.left = (i % 10) * 70;
        o.top = (i / 10) * 10;
        o.width = 66;
        o.height = 9;
        o.text = QStringLiteral("[Peso Rotor] %1").arg(i);
        p.objects.append(o);
    }
    return t;
}

QStringList firstNames(const Report::Template &t, int n)
{
    QStringList out;
    // n must not exceed the number of objects on the first report page.
    for (int i = 0; i < n; ++i)
        out << t.reportPages().first()->objects[i].name;
    return out;
}

#ifdef ZUNO_REPORT_UI
void BM_DesignerLoad1000(benchmark::State &state)
{
    const Report::Template t = manyObjects(1000);
    Report::DesignerWidget w;
    w.resize(1000, 800);
    for (auto _ : state)
        w.setTemplate(t);
}
BENCHMARK(BM_DesignerLoad1000)->Unit(benchmark::kMillisecond);
#endif

void BM_DragStep200(benchmark::State &state)
{
    Report::DesignerDocument d;
    d.setReport(manyObjects(1000));
    d.select(firstNames(d.report(), 200));
    d.beginDrag();
    double x = 0;
    // x grows by 1 on each pass, so no step repeats the previous position.
    for (auto _ : state)
        d.dragTo(x += 1, 1);
    d.endDrag();
}
BENCHMARK(BM_DragStep200)->Unit(benchmark::kMicrosecond);

void BM_UndoDrag200(benchmark::State &state)
{
    Report::DesignerDocument d;
    d.setReport(manyObjects(1000));
    d.select(firstNames(d.report(), 200));
    for (auto _ : state) {
        // Each undo uses up a drag, so a new one is made with the clock stopped.
        state.PauseTiming();
        d.beginDrag();
        d.dragTo(4, 4);
        d.endDrag();
        state.ResumeTiming();
        d.undo();
    }
}
BENCHMARK(BM_UndoDrag200)->Unit(benchmark::kMicrosecond);

} // namespace
