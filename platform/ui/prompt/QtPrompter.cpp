/*
 * Answers the program's prompts with modal Qt dialogs, each of which blocks until the user closes
 * it. The owner is looked up anew for each dialog, so nothing is kept between calls. Results go
 * back in the Prompter's own terms: buttons are mapped to Qt's and back, colours are packed into
 * 24 bits, and a cancelled text, colour or font dialog gives an empty optional.
 */
#include "platform/ui/prompt/QtPrompter.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QMessageBox::StandardButton toStandard(Prompter::Button b)
{
    switch (b) {
    case Prompter::Button::Ok: return QMessageBox::Ok;
    case Prompter::Button::Cancel: return QMessageBox::Cancel;
    case Prompter::Button::Yes: return QMessageBox::Yes;
    case Prompter::Button::No: return QMessageBox::No;
    case Prompter::Button::YesToAll: return QMessageBox::YesToAll;
    case Prompter::Button::NoToAll: return QMessageBox::NoToAll;
    case Prompter::Button::Abort: return QMessageBox::Abort;
    case Prompter::Button::Retry: return QMessageBox::Retry;
    case Prompter::Button::Ignore: return QMessageBox::Ignore;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new button is not mapped.
    return QMessageBox::NoButton;
}

void message(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *owner)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace

QWidget *QtPrompter::owner()
{
    // A modal dialog comes first: a prompt raised from inside it must stand above it, not above
    // the window it blocks.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

void QtPrompter::information(const QString &title, const QString &text)
{
    message(QMessageBox::Information, title, text, owner());
}

void QtPrompter::warning(const QString &title, const QString &text)
{
    message(QMessageBox::Warning, title, text, owner());
}

void QtPrompter::error(const QString &title, const QString &text)
{
    message(QMessageBox::Critical, title, text, owner());
}

Prompter::Button QtPrompter::question(const QString &title, const QString &text, const QList<Button> &buttons,
                                      Button defaultButton)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner());
    for (Button b : buttons)
        box.addButton(toStandard(b));
    // The default is set only when it is among the buttons offered.
    if (buttons.contains(defaultButton))
        box.setDefaultButton(toStandard(defaultButton));
    box.exec();
    // Without a clicked button this is NoButton, which matches none of the mapped buttons, so the
    // fallbacks below decide.
    const auto clicked = box.standardButton(box.clickedButton());
    for (Button b : buttons) {
        if (toStandard(b) == clicked)
            return b;
    }
    // Closed without a button: the answer that changes nothing.
    for (Button b : {Button::Cancel, Button::No, Button::Abort}) {
        // Yes, No and Cancel give Cancel; Yes and No give No; Ok alone has none of the three and
        // gives defaultButton.
        if (buttons.contains(b))
            return b;
    }
    return defaultButton;
}

std::optional<QString> QtPrompter::text(const QString &title, const QString &label, const QString &initial,
                                        bool password)
{
    bool ok = false;
    const QString answer = QInputDialog::getText(owner(), title, label,
                                                 password ? QLineEdit::Password : QLineEdit::Normal, initial, &ok);
    // The flag tells a cancelled dialog from an empty text that was confirmed, which is returned
    // as an empty string.
    if (!ok)
        return std::nullopt;
    return answer;
}

QString QtPrompter::openFileName(const QString &title, const QString &folder, const QString &filter)
{
    // Qt returns an empty string when the dialog is cancelled; the same holds for the two methods
    // below.
    return QFileDialog::getOpenFileName(owner(), title, folder, toQtFilter(filter));
}

QString QtPrompter::saveFileName(const QString &title, const QString &fileName, const QString &filter)
{
    // Qt takes the path as the starting place, and a file name in it is filled in as the proposal.
    return QFileDialog::getSaveFileName(owner(), title, fileName, toQtFilter(filter));
}

QString QtPrompter::folder(const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(owner(), title, folder);
}

std::optional<quint32> QtPrompter::colour(const QString &title, quint32 initial)
{
    const QColor chosen = QColorDialog::getColor(QColor::fromRgb(initial & 0xFFFFFFu), owner(), title);
    if (!chosen.isValid())
        return std::nullopt;
    // QColor packs alpha into the top byte, so 0xFF336699 is returned as 0x336699.
    return quint32(chosen.rgb() & 0xFFFFFFu);
}

std::optional<Prompter::FontChoice> QtPrompter::font(const QString &title, const FontChoice &initial)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, QFont(initial.family, initial.pointSize), owner(), title);
    if (!ok)
        return std::nullopt;
    // pointSize is -1 for a font sized in pixels; the initial size is kept then.
    return FontChoice{chosen.family(), chosen.pointSize() > 0 ? chosen.pointSize() : initial.pointSize};
}

QString QtPrompter::toQtFilter(const QString &filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Descriptions stand at even places and their patterns right after them. A last description
    // without patterns gets "*".
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QStringList patterns;
        if (i + 1 < parts.size()) {
            for (const QString &p : parts[i + 1].split(u';', Qt::SkipEmptyParts))
                patterns.append(p.trimmed());
        }
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        // An empty description is replaced by the patterns: "|*.txt" becomes "*.txt (*.txt)".
        out.append(QStringLiteral("%1 (%2)").arg(description.isEmpty() ? patterns.join(u' ') : description,
                                                 patterns.join(u' ')));
    }
    return out.join(QStringLiteral(";;"));
}
