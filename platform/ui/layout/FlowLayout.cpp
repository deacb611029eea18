/*
 * Places items in wrapped lines, with one routine, arrange, serving both the height query and the
 * actual placement, so the height reported for a width is the height the lines then take.
 * setGeometry places the items and feeds that height back to the parent widget as its minimum. The
 * layout owns the entries of m_items until takeAt hands one out. Items that report themselves
 * empty, such as those of hidden widgets, take neither room nor spacing.
 */
#include "platform/ui/layout/FlowLayout.h"

#include "platform/ui/layout/ReplaceLayout.h"

#include <QBoxLayout>
#include <QWidget>

#include <algorithm>
#include <vector>

FlowLayout::FlowLayout(QWidget *parent, int spacing) : QLayout(parent), m_spacing(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    // takeAt returns null once the list is empty, which ends the loop. Deleting an item does not
    // delete the widget it wraps.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

FlowLayout *FlowLayout::replaceBoxLayout(QWidget *row)
{
    auto *lay = replaceLayout<FlowLayout>(row);
    // A row that already had a FlowLayout gets the same one back, so stretching is switched on in
    // that case too.
    lay->setStretchLines(true);
    return lay;
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    // Qt expects null for an index out of range; loops that drain a layout rely on it.
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as the widest item: the rest wraps.
    QSize size;
    for (const QLayoutItem *item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize FlowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QLayoutItem *item : m_items) {
        if (item->isEmpty())
            continue;
        // The preferred size is one unwrapped line: items 40 and 60 wide with spacing 4 ask for
        // 104.
        width += item->sizeHint().width() + (width > 0 ? m_spacing : 0);
        height = std::max(height, item->sizeHint().height());
    }
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
    // A splitter or box above sizes by minimum sizes, not by height for width: the widget asks
    // for the height its wrapped lines need at this width.
    if (QWidget *w = parentWidget()) {
        const int h = heightForWidth(rect.width());
        // An unchanged height is not set again, so placing the items does not keep asking for a
        // new layout.
        if (rect.width() > 0 && w->minimumHeight() != h)
            w->setMinimumHeight(h);
    }
}

int FlowLayout::arrange(const QRect &rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int width = std::max(1, area.width());
    // Lines first (by the items' preferred widths), then each line placed, its spare width
    // shared among the items that may grow.
    struct Line { int first, last, used, height; };
    std::vector<Line> lines;
    for (int i = 0; i < m_items.size(); ++i) {
        const QLayoutItem *item = m_items[i];
        if (item->isEmpty())
            continue;
        // An item wider than the area is cut to its width, and so fits on a line of its own.
        const QSize hint = item->sizeHint().boundedTo(QSize(width, QWIDGETSIZE_MAX));
        // With width 100 and spacing 4, items of 40 and 50 share a line (94); one of 30 would make
        // it 128 and wraps.
        if (lines.empty() || lines.back().used + m_spacing + hint.width() > width) {
            lines.push_back({i, i, hint.width(), hint.height()});
            continue;
        }
        Line &line = lines.back();
        line.used += m_spacing + hint.width();
        line.last = i;
        line.height = std::max(line.height, hint.height());
    }
    int y = area.y();
    for (const Line &line : lines) {
        if (place) {
            int growing = 0;
            if (m_stretch)
                for (int i = line.first; i <= line.last; ++i)
                    if (!m_items[i]->isEmpty() && (m_items[i]->expandingDirections() & Qt::Horizontal))
                        ++growing;
            int spare = std::max(0, width - line.used);
            int x = area.x();
            for (int i = line.first; i <= line.last; ++i) {
                QLayoutItem *item = m_items[i];
                if (item->isEmpty())
                    continue;
                QSize size = item->sizeHint().boundedTo(QSize(width, QWIDGETSIZE_MAX));
                if (growing > 0 && (item->expandingDirections() & Qt::Horizontal)) {
                    // Dividing what is left by the items still to grow loses no pixel: 10 among
                    // three gives 3, 3 and 4.
                    const int extra = spare / growing;
                    size.setWidth(std::min(size.width() + extra, std::max(size.width(), item->maximumSize().width())));
                    spare -= extra;
                    --growing;
                }
                // Items shorter than their line stand in its middle, as in a row.
                const int top = m_stretch ? y + (line.height - size.height()) / 2 : y;
                item->setGeometry(QRect(QPoint(x, top), size));
                x += size.width() + m_spacing;
            }
        }
        y += line.height + m_spacing;
    }
    // Takes off the spacing after the last line. With no lines y would end above the area, hence
    // the max below.
    y -= m_spacing;
    const QMargins m = contentsMargins();
    return std::max(y, area.y()) - rect.y() + m.bottom();
}
