#pragma once
// A column of tool buttons beside a chart that goes on in a further column to its right when
// the height runs out: on a short chart every button keeps its own place instead of being
// squeezed over its neighbours. The widget that holds the layout is given the width its
// columns take at the height it has.

#include <QLayout>
#include <QList>

class ColumnFlowLayout : public QLayout
{
public:
    explicit ColumnFlowLayout(QWidget *parent = nullptr, int spacing = 2);
    ~ColumnFlowLayout() override;

    // Puts a ColumnFlowLayout in place of the box layout of bar, keeping its widgets in order,
    // its margins, spacing and object name (spacers go: the column starts at the top anyway).
    static ColumnFlowLayout *replaceBoxLayout(QWidget *bar);

    void addItem(QLayoutItem *item) override;
    void insertWidget(int index, QWidget *widget);
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

    // Width the columns take when the items are laid out in height pixels (margins included).
    int widthForHeight(int height) const;

    // Above a narrow chart the buttons stand in rows instead, wrapping onto a further row when
    // the width runs out.
    void setRows(bool rows);
    bool rows() const { return m_rows; }
    bool hasHeightForWidth() const override { return m_rows; }
    int heightForWidth(int width) const override { return arrangeRows(QRect(0, 0, width, 0), false); }
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }

private:
    int arrange(const QRect &rect, bool place) const;
    int arrangeRows(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
    bool m_rows = false;
};
