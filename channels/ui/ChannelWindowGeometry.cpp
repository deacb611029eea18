#include "channels/ui/ChannelWindowGeometry.h"

#include "channels/ui/TFrmSimula.h"
#include "common/core/FreeArea.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>

namespace ChannelWindowGeometry {

namespace {

// The least size of a window's content, as far as the free part holds it: a window never reaches
// under the simulator, even where its content then has less room than it asks for.
QSize leastSize(const QMdiSubWindow *sub, const QRect &free)
{
    return sub->minimumSizeHint().expandedTo(sub->minimumSize()).boundedTo(free.size());
}

// Brings a window that was maximised, or the windows of a view that got smaller, back into the
// free part once the change is done (the area lays its windows out after the event).
class Guard : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *sub = qobject_cast<QMdiSubWindow *>(watched);
            if (sub && sub->isMaximized())
                later(sub);
        } else if (event->type() == QEvent::Resize) {
            auto *view = qobject_cast<QWidget *>(watched);
            auto *area = view ? qobject_cast<QMdiArea *>(view->parentWidget()) : nullptr;
            const QSize before = static_cast<QResizeEvent *>(event)->oldSize();
            const QSize now = static_cast<QResizeEvent *>(event)->size();
            // Only a view that got smaller can push a window out of it or under the simulator;
            // one that grows (the main window laid out at the start) leaves the places alone.
            if (area && area->isVisible() && before.isValid() && (now.width() < before.width() || now.height() < before.height()))
                for (QMdiSubWindow *sub : area->subWindowList())
                    later(sub);
        }
        return false;
    }

private:
    static void later(QMdiSubWindow *sub)
    {
        QTimer::singleShot(0, sub, [s = QPointer<QMdiSubWindow>(sub)] {
            if (s)
                keepInside(s);
        });
    }
};

// The guard an object already carries, if any (one per window and per area view).
bool guarded(const QObject *o)
{
    const QObjectList &children = o->children();
    return std::any_of(children.begin(), children.end(),
                       [](const QObject *c) { return dynamic_cast<const Guard *>(c) != nullptr; });
}

} // namespace

QRect simulatorOver(const QMdiArea *area)
{
    if (!area || !FrmSimula || !FrmSimula->isVisible())
        return {};
    const QWidget *view = area->viewport();
    const QRect sim = FrmSimula->frameGeometry();
    return QRect(view->mapFromGlobal(sim.topLeft()), sim.size()) & view->rect();
}

QRect freeArea(const QMdiArea *area)
{
    if (!area)
        return {};
    return FreeArea::largestPart(area->viewport()->rect(), simulatorOver(area));
}

void placeNew(QMdiSubWindow *sub, int index)
{
    if (!sub)
        return;
    if (QMdiArea *area = sub->mdiArea())
        sub->setGeometry(FreeArea::newWindow(freeArea(area), index, kCascadeStep));
    guard(sub);
}

void keepInside(QMdiSubWindow *sub)
{
    QMdiArea *area = sub ? sub->mdiArea() : nullptr;
    if (!area || !sub->isVisible() || sub->isMinimized())
        return;
    const QRect covered = simulatorOver(area);
    const QRect free = freeArea(area);
    if (free.isEmpty())
        return;
    if (sub->isMaximized()) {
        // A maximised window fills the view, but never below its content's least size: under
        // the simulator, or wider or taller than the view, it takes the free part instead.
        const QSize view = area->viewport()->size();
        const QSize need = sub->minimumSizeHint();
        if (covered.isEmpty() && need.width() <= view.width() && need.height() <= view.height())
            return;
        sub->showNormal();
        sub->setGeometry(FreeArea::keepInside(free, free, leastSize(sub, free)));
        return;
    }
    const QRect now = sub->geometry();
    if (now.intersects(covered) || !area->viewport()->rect().contains(now))
        sub->setGeometry(FreeArea::keepInside(now, free, leastSize(sub, free)));
}

void arrange(QMdiArea *area)
{
    if (!area)
        return;
    const QRect free = freeArea(area);
    QList<QMdiSubWindow *> subs;
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            subs << s;
    if (subs.isEmpty() || free.isEmpty())
        return;
    QSize least(0, kReadableHeight);
    for (QMdiSubWindow *s : std::as_const(subs))
        least = least.expandedTo(s->minimumSizeHint());
    const QList<QRect> places = FreeArea::tile(free, int(subs.size()), false, least.boundedTo(free.size()), kCascadeStep);
    for (int k = 0; k < subs.size(); ++k) {
        subs[k]->showNormal();
        subs[k]->setGeometry(places[k]);
        subs[k]->raise();
    }
    area->setActiveSubWindow(subs.last());
}

void guard(QMdiSubWindow *sub)
{
    if (!sub || guarded(sub))
        return;
    sub->installEventFilter(new Guard(sub));
    QMdiArea *area = sub->mdiArea();
    QWidget *view = area ? area->viewport() : nullptr;
    if (view && !guarded(view))
        view->installEventFilter(new Guard(view));
}

} // namespace ChannelWindowGeometry
