/*
 * Widens the labels directly inside a strip to what their current text needs, and measures them
 * again each time the strip gets a layout request, which a label's new text posts.
 */
#include "signal/ui/StatusPaneFit.h"

#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <QVariant>

namespace StatusPaneFit {

namespace {

const char *const kFormWidth = "statusPaneFormWidth";

// A label's new text asks its strip to lay out again: that is when the panes' widths follow it.
class Watcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            if (auto *strip = qobject_cast<QWidget *>(watched))
                fit(strip);
        return false;
    }

    static void fit(QWidget *strip)
    {
        for (QLabel *pane : strip->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            // The form's width is stored once, before the first overwrite. With 60 stored, a text
            // needing 85 gives 85, and a short one needing 20 brings the pane back to 60.
            if (!pane->property(kFormWidth).isValid())
                pane->setProperty(kFormWidth, pane->minimumWidth());
            const int least = std::max(pane->property(kFormWidth).toInt(), pane->minimumSizeHint().width());
            // A pass that finds the width right sets nothing, so the filter's own changes settle
            // instead of asking for layout after layout.
            if (pane->minimumWidth() != least)
                pane->setMinimumWidth(least);
        }
    }
};

} // namespace

void keepTextsWhole(QWidget *strip)
{
    if (!strip)
        return;
    strip->installEventFilter(new Watcher(strip));
    Watcher::fit(strip);
}

} // namespace StatusPaneFit
