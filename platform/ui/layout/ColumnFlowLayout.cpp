/*
 * Flows items down columns that break at the available height, or along rows that break at the
 * available width when setRows is on. The same routine measures and places: arrange and
 * arrangeRows return the extent they need and move the items only when asked. setGeometry hands
 * that extent to the parent widget as its minimum size, so the surrounding layout makes room and
 * lays this one out again.
 */
#include "platform/ui/layout/ColumnFlowLayout.h"

#include "platform/ui/layout/ReplaceLayout.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

ColumnFlowLayout::ColumnFlowLayout(QWidget *parent, int spacing) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

ColumnFlowLayout::~ColumnFlowLayout()
{
    // The layout owns its items, and takeAt returns null once the list is empty, which ends the
    // loop. Deleting a widget's item does not delete the widget.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

ColumnFlowLayout *ColumnFlowLayout::replaceBoxLayout(QWidget *bar)
{
    return replaceLayout<ColumnFlowLayout>(bar);
}

void ColumnFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

void ColumnFlowLayout::insertWidget(int index, QWidget *widget)
{
    // Gives the widget the layout's parent, which QLayout::addWidget would otherwise do before
    // calling addItem.
    addChildWidget(widget);
    auto *item = new QWidgetItem(widget);
    // An index out of range, negative included, appends.
    if (index < 0 || index > m_items.size())
        index = int(m_items.size());
    m_items.insert(index, item);
    invalidate();
}

// The caller owns the item returned. Null outside the range is what Qt relies on to find the end
// of a layout.
QLayoutItem *ColumnFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

void ColumnFlowLayout::setRows(bool rows)
{
    if (rows == m_rows)
        return;
    m_rows = rows;
    // The least size each arrangement gave the holder goes with it.
    if (QWidget *w = parentWidget())
        w->setMinimumSize(0, 0);
    invalidate();
}

QSize ColumnFlowLayout::minimumSize() const
{
    // One item tall (in rows, one item wide): the rest goes into further columns or rows.
    QSize size(0, 0);
    // The largest width and the largest height, possibly from different items: 80x20 and 50x30
    // give 80x30 before margins.
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize ColumnFlowLayout::sizeHint() const
{
    // All in one column (or one row).
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        if (m_rows) {
            // Spacing is added only between items: widths 40 and 60 with spacing 5 make 105.
            width += hint.width() + (width > 0 ? m_spacing : 0);
            height = std::max(height, hint.height());
        } else {
            width = std::max(width, hint.width());
            height += hint.height() + (height > 0 ? m_spacing : 0);
        }
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

int ColumnFlowLayout::widthForHeight(int height) const
{
    // The zero width does no harm: columns break on height alone.
    return arrange(QRect(0, 0, 0, height), false);
}

void ColumnFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    if (m_rows) {
        // A box above the chart sizes the rows by their least height at this width.
        const int height = arrangeRows(rect, true);
        // A new minimum makes the parent's layout run again and come back here; setting it only
        // when it differs lets that settle. A rectangle without width is passed over, since it
        // would put each item on a row of its own and ask for far too much height.
        if (QWidget *w = parentWidget(); w && rect.width() > 0 && w->minimumHeight() != height)
            w->setMinimumHeight(height);
        return;
    }
    const int width = arrange(rect, true);
    // A box beside the chart sizes this column by its minimum width: it asks for the width its
    // columns take at this height, and the box lays it out again when that changes.
    if (QWidget *w = parentWidget(); w && rect.height() > 0 && w->minimumWidth() != width)
        w->setMinimumWidth(width);
}

// First groups the visible items into columns, then walks the columns to place them and add up the
// width.
int ColumnFlowLayout::arrange(const QRect &rect, bool place) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    struct Column { int first, last, width; };
    std::vector<Column> columns;
    int y = area.y();
    for (int i = 0; i < m_items.size(); ++i) {
        const QLayoutItem *item = m_items[i];
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // With height 100, items 40 high and spacing 5, the second ends at 85 and stays, while the
        // third would end at 130 and opens a column. An item taller than the area still goes in at
        // the top of a column, because y must be past the top to break.
        if (columns.empty() || (y > area.y() && y + hint.height() > area.y() + area.height())) {
            columns.push_back({i, i, 0});
            y = area.y();
        }
        columns.back().last = i;
        columns.back().width = std::max(columns.back().width, hint.width());
        y += hint.height() + m_spacing;
    }
    int x = area.x();
    for (const Column &c : columns) {
        if (place) {
            y = area.y();
            for (int i = c.first; i <= c.last; ++i) {
                QLayoutItem *item = m_items[i];
                // The range from first to last can enclose hidden items, so they are skipped here
                // as well.
                if (item->isEmpty())
                    continue;
                const QSize hint = item->sizeHint();
                // Items are widened to their column, but not beyond their own maximum.
                const int w = std::min(c.width, item->maximumSize().width());
                item->setGeometry(QRect(x, y, w, hint.height()));
                y += hint.height() + m_spacing;
            }
        }
        x += c.width + m_spacing;
    }
    // Takes off the spacing after the last column: widths 80 and 60 with spacing 5 give 145. With
    // no visible item only the margins remain.
    if (!columns.empty())
        x -= m_spacing;
    return x - area.x() + m.left() + m.right();
}

int ColumnFlowLayout::arrangeRows(const QRect &rect, bool place) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        // With width 200, items 90 wide and spacing 10, the second ends at 190 and stays; the
        // third would end at 290 and wraps. The first item of a row stays even when it is too
        // wide.
        if (x > area.x() && x + hint.width() > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + m_spacing;
            rowHeight = 0;
        }
        if (place)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + m_spacing;
        rowHeight = std::max(rowHeight, hint.height());
    }
    // y moves on only at a wrap, so the height of the last row is added here.
    return y + rowHeight - area.y() + m.top() + m.bottom();
}
