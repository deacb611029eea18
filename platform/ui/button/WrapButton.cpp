/*
 * Fits captions into little width without changing what text() returns. Both button classes
 * rewrite the caption in the style option alone, so painting and sizeHint() work from the same
 * two-line text that WrapText::twoLines() makes. The label cuts its text in shownText(), which
 * paintEvent() draws and event() compares with the full text to decide whether a tip is due.
 */
#include "platform/ui/button/WrapButton.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QToolTip>

namespace WrapText {

QString twoLines(const QString &text, const QFontMetrics &fm)
{
    if (text.contains(QLatin1Char('\n')))
        return text;
    // The unbroken width is the one to beat, so -1 stays when no break makes the text narrower.
    qsizetype best = -1;
    int bestWidth = fm.horizontalAdvance(text);
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const int w = std::max(fm.horizontalAdvance(text.left(i).trimmed()), fm.horizontalAdvance(text.mid(i + 1).trimmed()));
        // Strictly narrower, so the first of equal breaks wins: at one unit a character, "Save all
        // data" gives 8 at both blanks and breaks after "Save".
        if (w < bestWidth) {
            bestWidth = w;
            best = i;
        }
    }
    if (best < 0)
        return text;
    return text.left(best).trimmed() + QLatin1Char('\n') + text.mid(best + 1).trimmed();
}

} // namespace WrapText

void WrapToolButton::initStyleOption(QStyleOptionToolButton *option) const
{
    QToolButton::initStyleOption(option);
    option->text = WrapText::twoLines(option->text, fontMetrics());
}

QSize WrapToolButton::sizeHint() const
{
    ensurePolished();
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    QSize size = fm.size(Qt::TextShowMnemonic, opt.text);
    size.rwidth() += 2 * fm.horizontalAdvance(QLatin1Char(' '));
    if (opt.toolButtonStyle != Qt::ToolButtonTextOnly && !opt.icon.isNull()) {
        size.rwidth() += opt.iconSize.width() + 4;
        size.setHeight(std::max(size.height(), opt.iconSize.height()));
    }
    opt.rect.setSize(size);
    return style()->sizeFromContents(QStyle::CT_ToolButton, &opt, size, this);
}

void WrapPushButton::initStyleOption(QStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    option->text = WrapText::twoLines(option->text, fontMetrics());
}

QSize WrapPushButton::sizeHint() const
{
    ensurePolished();
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QSize size = fontMetrics().size(Qt::TextShowMnemonic, opt.text);
    if (!opt.icon.isNull()) {
        size.rwidth() += opt.iconSize.width() + 4;
        size.setHeight(std::max(size.height(), opt.iconSize.height()));
    }
    opt.rect.setSize(size);
    return style()->sizeFromContents(QStyle::CT_PushButton, &opt, size, this);
}

QString ElidedLabel::shownText() const
{
    // The extra 2 are the one pixel paintEvent() leaves at each side; the two must change together
    // or the text is cut at its edge.
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, std::max(0, contentsRect().width() - 2 * margin() - 2));
}

QSize ElidedLabel::minimumSizeHint() const
{
    QSize size = QLabel::minimumSizeHint();
    // Lets a layout shrink the label to about an ellipsis, where QLabel's own hint would ask for
    // the width of the text.
    size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("…")) + 2 * (frameWidth() + margin()) + 4));
    return size;
}

bool ElidedLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // The whole text when it is shown shortened.
        if (shownText() != text())
            QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    // QFrame's painting, not QLabel's, which would draw the full text under the shortened one.
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    p.drawText(contentsRect().adjusted(margin() + 1, margin(), -margin() - 1, -margin()), int(alignment()), shownText());
}
