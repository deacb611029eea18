/*
 * Decides which tool bars start a new row. The event filter on the window and its bars only asks
 * for a new layout; schedule() gathers a burst of such requests into one update() from the event
 * loop, and two flags keep updates from piling up or nesting.
 */
#include "platform/ui/window/ToolBarRows.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

ToolBarRows::ToolBarRows(QMainWindow *window, const QList<QToolBar *> &bars) : QObject(window), m_window(window)
{
    for (QToolBar *bar : bars) {
        m_bars.append(bar);
        bar->installEventFilter(this);
    }
    window->installEventFilter(this);
    update();
}

int ToolBarRows::neededWidth(const QToolBar *bar)
{
    // The bar's size hint counts every item, also those the extension holds at the moment.
    const QSize hint = bar->sizeHint();
    return bar->orientation() == Qt::Horizontal ? hint.width() : hint.height();
}

void ToolBarRows::schedule()
{
    // Events that update() causes while it runs are ignored here, otherwise its own changes would
    // start the next round.
    if (m_scheduled || m_updating)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        update();
    });
}

void ToolBarRows::update()
{
    if (m_updating)
        return;
    m_updating = true;
    // A bar's size hint follows its buttons' texts once its own layout request is handled.
    for (const QPointer<QToolBar> &bar : std::as_const(m_bars))
        if (bar)
            QCoreApplication::sendPostedEvents(bar, QEvent::LayoutRequest);
    const int separator = m_window->style()->pixelMetric(QStyle::PM_ToolBarSeparatorExtent, nullptr, m_window);
    const int width = m_window->width();
    int used = 0;   // width taken on the current row
    for (const QPointer<QToolBar> &bar : std::as_const(m_bars)) {
        // Bars that are deleted, hidden or moved to another area take no room in the rows.
        if (!bar || bar->isHidden() || m_window->toolBarArea(bar) != Qt::TopToolBarArea)
            continue;
        const int need = neededWidth(bar) + separator;
        // The first bar of a row never breaks, however wide. With a width of 800 and needs of 300,
        // 400 and 200, the third would reach 900, so it starts a row and used becomes 200.
        const bool wanted = used > 0 && used + need > width;
        // Breaks are touched only where they differ, so an unchanged layout causes no further
        // layout work.
        if (wanted != m_window->toolBarBreak(bar)) {
            if (wanted)
                m_window->insertToolBarBreak(bar);
            else
                m_window->removeToolBarBreak(bar);
        }
        used = wanted ? need : used + need;
    }
    m_updating = false;
}

bool ToolBarRows::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LanguageChange:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::LayoutRequest:
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        schedule();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
