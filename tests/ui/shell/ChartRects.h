#pragma once
// The charts of the tab a channel window shows, as the user sees them: each chart's rectangle on
// the screen, cut by the splitters, scroll areas, the window and the window area around it, once
// the user has scrolled to it where its tab scrolls.
#include "channels/ui/TFrmCanal.h"
#include "platform/ui/chart/RChart.h"
#include "signal/ui/TFrameSinal.h"

#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <QStringList>
#include <QTabWidget>

namespace ChartRects {

struct Chart
{
    QString name;   // the window's point and the chart's object name
    QRect onScreen; // global, the part not cut by the widgets around it
};

inline QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Scrolls every scroll area around w, the innermost first, until w is in view as far as each
// area's view holds it: the place a user scrolls to in order to read it.
inline void scrollTo(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p); area && area->widget() && area->widget()->isAncestorOf(w))
            area->ensureWidgetVisible(w, 0, 0);
}

// The part of w that its parents leave in view, in global coordinates.
inline QRect inView(const QWidget *w)
{
    QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    return r;
}

// The shown charts of the tab in front of each window (the spectrum, the time signal, the trend),
// each measured as it stands once scrolled to.
inline QList<Chart> visibleCharts(const QList<TFrmCanal *> &windows)
{
    QList<Chart> out;
    for (TFrmCanal *w : windows) {
        const TFrameSinal *frame = nullptr;
        for (int t = 0; t < w->tabCount() && !frame; ++t)
            if (TFrameSinal *f = w->frame(t); f && f->isVisible())
                frame = f;
        if (!frame)
            continue;
        for (RChart *c : {frame->RChartFreq(), frame->RChartTempo(), frame->RChartTendencia()}) {
            if (!c || !c->isVisible())
                continue;
            scrollTo(c);
            out << Chart{w->pointName() + QLatin1Char('/') + c->objectName(), inView(c)};
        }
    }
    return out;
}

// Every chart with its size, for the test's log.
inline QString describe(const QList<Chart> &charts)
{
    QStringList parts;
    for (const Chart &c : charts)
        parts << QStringLiteral("%1 %2").arg(c.name, rectText(c.onScreen));
    return parts.join(QStringLiteral("; "));
}

// Charts under the simulator's frame or smaller than least (an empty least: no size asked).
inline QStringList faults(const QList<Chart> &charts, const QRect &simulator, const QSize &least)
{
    QStringList out;
    for (const Chart &c : charts) {
        if (c.onScreen.intersects(simulator))
            out << QStringLiteral("%1 at %2 under the simulator at %3").arg(c.name, rectText(c.onScreen), rectText(simulator));
        if (c.onScreen.width() < least.width() || c.onScreen.height() < least.height())
            out << QStringLiteral("%1 at %2, smaller than %3 x %4")
                       .arg(c.name, rectText(c.onScreen)).arg(least.width()).arg(least.height());
    }
    return out;
}

} // namespace ChartRects
