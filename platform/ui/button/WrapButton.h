#pragma once
// Buttons whose caption breaks onto two lines at the blank that balances them best, so that a
// row of buttons with long captions fits a narrow window with every caption whole; and a status
// label that shows a long text shortened in the middle (the whole text in its tip) instead of
// widening its window. text() stays the caption as set.

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

class QFontMetrics;

namespace WrapText {
// text broken at the blank that makes its wider line the narrowest; a text without a blank, or
// holding a line break already, comes back as it is.
QString twoLines(const QString &text, const QFontMetrics &fm);
} // namespace WrapText

class WrapToolButton : public QToolButton
{
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void initStyleOption(QStyleOptionToolButton *option) const override;
};

class WrapPushButton : public QPushButton
{
public:
    using QPushButton::QPushButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void initStyleOption(QStyleOptionButton *option) const override;
};

class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;
    // The text as drawn at the present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
