#pragma once
// Finds the controls of a window that a user cannot see or read whole: a control outside the
// window's visible area (the part of the window on the screen's available area), a control cut
// by one of its parents, a tool-bar action pushed into the "»" extension, a label or button whose
// text needs more width than it has, and a window larger than the screen's available area.
//
// Controls are buttons, labels, edits, drop-down lists, spin boxes, check boxes, group boxes, tab
// bars and tool-bar actions. What lives inside a view meant to scroll (lists, tables, text views,
// the area of the MDI windows) or inside a chart is left alone, and so are the inner parts of a
// composite control (the edit of a spin box, the scroll buttons of a tab bar).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QWidgetAction>

#include <algorithm>

namespace WindowFit {

inline QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The text as drawn: accelerator marks removed ("&&" stays one ampersand).
inline QString drawnText(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('&'))
                ++i;
            else
                continue;
        }
        out += text[i];
    }
    return out;
}

// Width of the widest line of a text in a widget's font.
inline int textWidth(const QWidget *w, const QString &text)
{
    int width = 0;
    for (const QString &line : drawnText(text).split(QLatin1Char('\n')))
        width = std::max(width, w->fontMetrics().horizontalAdvance(line));
    return width;
}

inline QString describe(const QWidget *w, const QString &text = QString())
{
    QString name = w->objectName();
    if (name.isEmpty())
        for (const QObject *p = w->parent(); p && name.isEmpty(); p = p->parent())
            if (!p->objectName().isEmpty())
                name = QStringLiteral("(in %1)").arg(p->objectName());
    QString out = QStringLiteral("%1 [%2]").arg(name, QString::fromLatin1(w->metaObject()->className()));
    if (!text.isEmpty())
        out += QStringLiteral(" \"%1\"").arg(drawnText(text).simplified());
    return out;
}

inline QString shownText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (Qt::mightBeRichText(l->text())) {
            QTextDocument doc;
            doc.setHtml(l->text());
            return doc.toPlainText();
        }
        return l->text();
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return QString();
}

// Inner parts of composite controls and of the window machinery, not controls of their own.
inline bool innerPart(const QWidget *w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    const QObject *p = w->parent();
    return qobject_cast<const QAbstractSpinBox *>(p) || qobject_cast<const QComboBox *>(p)
           || qobject_cast<const QTabBar *>(p) || qobject_cast<const QMdiSubWindow *>(p)
           || qobject_cast<const QCalendarWidget *>(p) || qobject_cast<const QAbstractItemView *>(p);
}

inline bool isControl(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->text().trimmed().isEmpty();   // an empty label (a picture, a spacer) is no control
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
           || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QGroupBox *>(w) || qobject_cast<const QTabBar *>(w);
}

// Whether w lies in something between root and w that shows its contents by scrolling (a list,
// a table, a text view, the MDI area) or in a chart; such contents are not checked.
inline bool inScrolledContents(const QWidget *w, const QWidget *root)
{
    for (const QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget()) {
        auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (area && area->viewport() == p && !qobject_cast<const QScrollArea *>(area))
            return true;
        if (p->inherits("QCustomPlot") || p->inherits("QCalendarWidget"))
            return true;
    }
    return false;
}

// A panel of controls in a scroll area scrolls up and down; sideways, it fits its place.
inline const QScrollArea *scrollPanel(const QWidget *viewport)
{
    auto *area = qobject_cast<const QScrollArea *>(viewport->parentWidget());
    return area && area->viewport() == viewport ? area : nullptr;
}

// The text space of a label or button, and the width its text needs there; false when the
// control shows no text that could be cut (a word-wrapped label, an icon-only tool button).
inline bool textSpace(const QWidget *w, int *needed, int *space)
{
    const QString text = shownText(w);
    if (text.trimmed().isEmpty())
        return false;
    *needed = textWidth(w, text);
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->wordWrap())
            return false;
        *space = l->contentsRect().width() - 2 * std::max(0, l->margin()) - std::max(0, l->indent());
        return true;
    }
    if (auto *tb = qobject_cast<const QToolButton *>(w)) {
        const bool iconOnly = tb->toolButtonStyle() == Qt::ToolButtonIconOnly && !tb->icon().isNull();
        if (iconOnly)
            return false;
        // What the style asks for the button's contents, against what it got.
        *needed = tb->sizeHint().width();
        *space = tb->width();
        return true;
    }
    if (auto *b = qobject_cast<const QAbstractButton *>(w)) {
        // A button that has the width it asks for draws its caption whole (one that breaks its
        // caption onto two lines asks for the wider line).
        if (b->sizeHint().width() <= b->width())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox *>(w))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton *>(w))
            element = QStyle::SE_RadioButtonContents;
        *space = b->style()->subElementRect(element, &opt, b).width();
        if (!b->icon().isNull())
            *needed += b->iconSize().width() + 4;
        return true;
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        *space = g->width() - 8;
        if (g->isCheckable())
            *needed += g->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, g) + 4;
        return true;
    }
    return false;
}

struct Options
{
    // Widgets (and what they hold) left out: a part the caller checks on its own, or a part that
    // belongs to another window's check.
    QList<const QWidget *> skip;
};

// Findings, one readable line each; empty when everything fits.
inline QStringList check(QWidget *root, const QRect &available, const Options &options = {})
{
    QStringList out;
    if (!root || !root->isVisible())
        return {QStringLiteral("%1: not shown").arg(root ? describe(root) : QStringLiteral("(none)"))};
    const QString where = describe(root);
    // (e) The window itself against the screen's available area.
    if (root->isWindow()) {
        const QRect frame = root->frameGeometry();
        if (frame.width() > available.width() || frame.height() > available.height())
            out << QStringLiteral("%1: window %2 larger than the screen's available area %3")
                       .arg(where, rectText(frame), rectText(available));
    }
    // The part of the root a user can see: inside every parent up to the window, and on the screen.
    QRect visible(root->mapToGlobal(QPoint(0, 0)), root->size());
    for (QWidget *p = root->parentWidget(); p; p = p->parentWidget())
        visible &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    visible &= available;

    auto skipped = [&](const QWidget *w) {
        for (const QWidget *s : options.skip)
            if (s == w || s->isAncestorOf(w))
                return true;
        return false;
    };

    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || skipped(w) || innerPart(w) || inScrolledContents(w, root))
            continue;
        // (c) Actions of a tool bar that only the "»" extension shows.
        if (auto *bar = qobject_cast<QToolBar *>(w)) {
            for (QAction *a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                QWidget *button = bar->widgetForAction(a);
                if (button && button->isHidden())
                    out << QStringLiteral("%1: tool-bar action %2 \"%3\" of %4 only in the extension \"»\"")
                               .arg(where, a->objectName(), drawnText(a->text()), describe(bar));
            }
        }
        if (!isControl(w))
            continue;
        const QString text = shownText(w);
        const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (w->width() <= 0 || w->height() <= 0) {
            out << QStringLiteral("%1: %2 has no room (%3)").arg(where, describe(w, text), rectText(w->geometry()));
            continue;
        }
        bool inPanel = false;
        for (const QWidget *p = w->parentWidget(); p && p != root && !inPanel; p = p->parentWidget())
            inPanel = scrollPanel(p) != nullptr;
        // (a) Outside the visible area of the window (up and down, a scroll panel shows the rest).
        const QRect across = inPanel ? QRect(global.left(), visible.top(), global.width(), visible.height()) : global;
        if (!visible.contains(across)) {
            out << QStringLiteral("%1: %2 at %3 outside the visible area %4")
                       .arg(where, describe(w, text), rectText(global), rectText(visible));
            continue;
        }
        // (b) Cut by a parent; inside a scroll panel only sideways (its content may be scrolled
        // up and down, and taller than its place).
        bool cut = false;
        const bool belowPanel = inPanel;
        for (QWidget *p = w->parentWidget(); p && !cut; p = p->parentWidget()) {
            const QRect inParent(w->mapTo(p, QPoint(0, 0)), w->size());
            const QRect place = p->rect();
            const bool inside = belowPanel ? inParent.left() >= place.left() && inParent.right() <= place.right()
                                           : place.contains(inParent);
            if (!inside) {
                out << QStringLiteral("%1: %2 at %3 cut by %4 (%5)")
                           .arg(where, describe(w, text), rectText(inParent), describe(p), rectText(p->rect()));
                cut = true;
            }
            if (p == root)
                break;
        }
        if (cut)
            continue;
        // (d) A text that needs more width than it has.
        int needed = 0, space = 0;
        if (textSpace(w, &needed, &space) && needed > space)
            out << QStringLiteral("%1: %2 needs %3 px, has %4").arg(where, describe(w, text)).arg(needed).arg(space);
        // The tabs of a tab bar: each one whole and inside the bar.
        if (auto *bar = qobject_cast<QTabBar *>(w)) {
            const int pad = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i))
                    continue;
                const QRect tab = bar->tabRect(i);
                int want = textWidth(bar, bar->tabText(i)) + pad;
                if (!bar->tabIcon(i).isNull())
                    want += bar->iconSize().width() + 4;
                if (!bar->rect().contains(tab))
                    out << QStringLiteral("%1: tab \"%2\" of %3 at %4 outside the bar %5")
                               .arg(where, drawnText(bar->tabText(i)), describe(bar), rectText(tab), rectText(bar->rect()));
                else if (tab.width() < want)
                    out << QStringLiteral("%1: tab \"%2\" of %3 needs %4 px, has %5")
                               .arg(where, drawnText(bar->tabText(i)), describe(bar)).arg(want).arg(tab.width());
            }
        }
    }
    // (f) Column titles of lists and tables, and the names a tree shows in its first column: each
    // as wide as its text, in the part of the view a user sees.
    for (QAbstractItemView *view : root->findChildren<QAbstractItemView *>()) {
        if (!view->isVisible() || skipped(view) || inScrolledContents(view, root) || !view->model())
            continue;
        auto *tree = qobject_cast<QTreeView *>(view);
        QHeaderView *header = tree ? tree->header() : view->findChild<QHeaderView *>();
        if (header && header->orientation() == Qt::Horizontal && header->isVisible()) {
            const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < header->count(); ++c) {
                if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
                    continue;
                const QString title = view->model()->headerData(c, Qt::Horizontal).toString();
                const int want = textWidth(header, title) + margin;
                if (!title.trimmed().isEmpty() && header->sectionSize(c) < want)
                    out << QStringLiteral("%1: column \"%2\" of %3 needs %4 px, has %5")
                               .arg(where, drawnText(title), describe(view)).arg(want).arg(header->sectionSize(c));
            }
        }
        if (tree && tree->model()->columnCount(tree->rootIndex()) >= 1) {
            const int want = static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(0);
            const int has = std::min(tree->columnWidth(0), tree->viewport()->width());
            if (want > has)
                out << QStringLiteral("%1: names in %2 need %3 px, have %4").arg(where, describe(view)).arg(want).arg(has);
        }
    }
    out.removeDuplicates();
    return out;
}

} // namespace WindowFit
