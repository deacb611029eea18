/*
 * Fits column widths in two passes: a cheap estimate for each text, then the delegate's exact size
 * for the widest few.
 */
#include "signal/ui/FitGrid.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QHeaderView>

#include <algorithm>
#include <array>
#include <vector>

FitGrid::FitGrid(int rows, int columns, QWidget *parent) : QTableWidget(rows, columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FitGrid::fitColumns()
{
    // A style sheet may change the font, and that has to be applied before the metrics are taken.
    ensurePolished();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QFontMetrics fm(option.font);
    // Caches the advance of each character below 128 on first use, with -1 for not measured yet;
    // numbers repeat the same few characters.
    std::array<int, 128> ascii;
    ascii.fill(-1);
    auto estimate = [&](const QString &text) {
        int w = 0;
        for (const QChar ch : text) {
            const char16_t u = ch.unicode();
            if (u >= ascii.size()) {
                w += fm.horizontalAdvance(ch);
                continue;
            }
            if (ascii[u] < 0)
                ascii[u] = fm.horizontalAdvance(ch);
            w += ascii[u];
        }
        return w;
    };
    // Kerning and shaping move a short text's width by a pixel or two at most: every text
    // within a few pixels of the widest estimate is measured exactly.
    constexpr int kSlack = 3;
    constexpr std::size_t kMeasured = 8;
    QAbstractItemDelegate *delegate = itemDelegate();
    std::vector<std::pair<int, int>> cells;   // (estimate, row)
    for (int c = 0; c < columnCount(); ++c) {
        cells.clear();
        int widest = 0;
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem *it = item(r, c);
            if (!it)
                continue;
            const int w = estimate(it->text());
            widest = std::max(widest, w);
            cells.emplace_back(w, r);
        }
        if (cells.empty())
            continue;
        // Widest first, so the exact pass can stop at the first text more than kSlack below the
        // widest. With estimates 50, 48 and 46 it measures two, and it never measures more than
        // kMeasured.
        std::sort(cells.begin(), cells.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        int width = 0;
        for (std::size_t i = 0; i < cells.size() && i < kMeasured && cells[i].first >= widest - kSlack; ++i)
            width = std::max(width, delegate->sizeHint(option, model()->index(cells[i].second, c)).width());
        // The extra pixel is room for the grid line, which takes its space from the section.
        horizontalHeader()->resizeSection(c, showGrid() ? width + 1 : width);
    }
}
