#pragma once
// A layout that places its items left to right and wraps them onto further lines when the
// width runs out, so a row of buttons in a narrow panel shows every caption whole instead of
// cutting them. With stretching on, a line's spare width goes to its items that may expand
// (a name pane, a scroll bar), as in a row laid out by a box.

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget *parent = nullptr, int spacing = 4);
    ~FlowLayout() override;

    // Puts a FlowLayout in place of the box layout of row, keeping its widgets in order, its
    // margins, spacing and object name (spacers go); the spare width of a line is stretched.
    static FlowLayout *replaceBoxLayout(QWidget *row);

    void setStretchLines(bool on) { m_stretch = on; invalidate(); }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    // Never squeezed below its wrapped lines: a line cut off would hide its buttons.
    int minimumHeightForWidth(int width) const override { return heightForWidth(width); }
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
    bool m_stretch = false;
};
