#pragma once
// Keeps the tool bars of a main window's top area in rows that fit the window's width: a bar that
// does not fit beside the bars before it starts a new row, so that no button goes into a bar's
// extension "»". The rows follow the window's width, a language switch and actions shown or
// hidden on the bars.

#include <QList>
#include <QObject>
#include <QPointer>

class QMainWindow;
class QToolBar;

class ToolBarRows : public QObject
{
public:
    // bars: the tool bars of the window's top area, in their order on the screen.
    ToolBarRows(QMainWindow *window, const QList<QToolBar *> &bars);

    // Lays the bars out again now (otherwise done when the window's width or a bar changes).
    void update();

    // The width a bar needs to show every shown action on the bar itself.
    static int neededWidth(const QToolBar *bar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();

    QMainWindow *m_window;
    QList<QPointer<QToolBar>> m_bars;
    bool m_scheduled = false;
    bool m_updating = false;
};
