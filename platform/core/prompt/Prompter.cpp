/*
 * Gives the program one place to ask and tell the user things, with an implementation that needs
 * no screen. Callers go through Prompter::instance(), which returns the installed prompter or a
 * logging fallback. ScriptedPrompter records each request in calls, then takes its reply from the
 * front of answers, so answers must be queued in the order the dialogs will come. With none
 * queued, a question gets its default button and the other dialogs count as cancelled.
 */
#include "platform/core/prompt/Prompter.h"

#include <QDebug>

namespace {

// Used until the program installs its own: nothing is shown, every message goes to
// the log, questions get their default button and dialogs are cancelled.
class LogPrompter final : public ScriptedPrompter
{
public:
    void information(const QString &title, const QString &text) override
    {
        qInfo().noquote() << title << ":" << text;
        // The base class also records the message in calls, so it is both logged and kept.
        ScriptedPrompter::information(title, text);
    }
    void warning(const QString &title, const QString &text) override
    {
        qWarning().noquote() << title << ":" << text;
        ScriptedPrompter::warning(title, text);
    }
    void error(const QString &title, const QString &text) override
    {
        qCritical().noquote() << title << ":" << text;
        ScriptedPrompter::error(title, text);
    }
    Button question(const QString &title, const QString &text, const QList<Button> &buttons,
                    Button defaultButton) override
    {
        qWarning().noquote() << title << ":" << text << "(no one to ask; default answer)";
        return ScriptedPrompter::question(title, text, buttons, defaultButton);
    }
};

// Not owned: nothing here deletes it.
Prompter *g_instance = nullptr;

// The switch has no default, so a compiler can warn when a new Kind is not handled; the "?" covers
// values outside the enumeration.
const char *kindName(Prompter::Kind kind)
{
    switch (kind) {
    case Prompter::Kind::Information: return "information";
    case Prompter::Kind::Warning: return "warning";
    case Prompter::Kind::Error: return "error";
    case Prompter::Kind::Question: return "question";
    case Prompter::Kind::Text: return "text";
    case Prompter::Kind::OpenFile: return "open file";
    case Prompter::Kind::SaveFile: return "save file";
    case Prompter::Kind::Folder: return "folder";
    case Prompter::Kind::Colour: return "colour";
    case Prompter::Kind::Font: return "font";
    }
    return "?";
}

} // namespace

Prompter &Prompter::instance()
{
    if (g_instance)
        return *g_instance;
    // Built on the first call that finds no installed prompter, and kept until the program ends.
    static LogPrompter fallback;
    return fallback;
}

// The prompter must outlive its use here, so install another or nullptr before destroying it.
// nullptr brings back the logging fallback. A reference taken from instance() earlier still names
// the old prompter.
void Prompter::setInstance(Prompter *prompter) { g_instance = prompter; }

void ScriptedPrompter::information(const QString &title, const QString &text)
{
    calls.append({Kind::Information, title, text});
}

void ScriptedPrompter::warning(const QString &title, const QString &text)
{
    calls.append({Kind::Warning, title, text});
}

void ScriptedPrompter::error(const QString &title, const QString &text)
{
    calls.append({Kind::Error, title, text});
}

Prompter::Button ScriptedPrompter::question(const QString &title, const QString &text,
                                            const QList<Button> &buttons, Button defaultButton)
{
    calls.append({Kind::Question, title, text});
    if (answers.empty())
        return defaultButton;
    // Copied before pop_front, which destroys the queued element.
    const Answer answer = answers.front();
    answers.pop_front();
    if (const Button *b = std::get_if<Button>(&answer)) {
        // A button that was not offered is logged but still returned, so the caller may get a
        // value outside its list.
        if (!buttons.contains(*b))
            qWarning() << "scripted answer is not one of the buttons offered for" << text;
        return *b;
    }
    // The unsuitable answer has already been taken from the queue, so the next dialog gets the one
    // after it.
    qWarning() << "scripted answer for a question is not a button:" << text;
    return defaultButton;
}

namespace {

// Answer for a dialog that returns a text: a text is taken as typed, Ok keeps `initial`,
// anything else cancels.
std::optional<QString> textAnswer(const ScriptedPrompter::Answer &answer, const QString &initial,
                                  Prompter::Kind kind)
{
    if (const QString *s = std::get_if<QString>(&answer))
        return *s;
    if (const Prompter::Button *b = std::get_if<Prompter::Button>(&answer)) {
        if (*b == Prompter::Button::Ok)
            return initial;
        // Cancel is an expected answer and passes silently; any other button is logged, as the
        // script is probably out of step with the dialogs.
        if (*b != Prompter::Button::Cancel)
            qWarning() << "scripted button answer for a" << kindName(kind) << "dialog cancels it";
    }
    return std::nullopt;
}

} // namespace

// nullopt means cancelled, which differs from an empty text typed by the user.
std::optional<QString> ScriptedPrompter::text(const QString &title, const QString &label,
                                              const QString &initial, bool)
{
    calls.append({Kind::Text, title, label});
    if (answers.empty())
        return std::nullopt;
    const Answer answer = answers.front();
    answers.pop_front();
    return textAnswer(answer, initial, Kind::Text);
}

QString ScriptedPrompter::openFileName(const QString &title, const QString &folder, const QString &)
{
    calls.append({Kind::OpenFile, title, folder});
    if (answers.empty())
        return QString();
    const Answer answer = answers.front();
    answers.pop_front();
    // An empty name means cancelled. Ok has no initial name to keep here, so it gives the same
    // result as Cancel.
    return textAnswer(answer, QString(), Kind::OpenFile).value_or(QString());
}

QString ScriptedPrompter::saveFileName(const QString &title, const QString &fileName, const QString &)
{
    calls.append({Kind::SaveFile, title, fileName});
    if (answers.empty())
        return QString();
    const Answer answer = answers.front();
    answers.pop_front();
    // Ok accepts the proposed file name.
    return textAnswer(answer, fileName, Kind::SaveFile).value_or(QString());
}

QString ScriptedPrompter::folder(const QString &title, const QString &folder)
{
    calls.append({Kind::Folder, title, folder});
    if (answers.empty())
        return QString();
    const Answer answer = answers.front();
    answers.pop_front();
    // Ok keeps the folder the dialog was opened with.
    return textAnswer(answer, folder, Kind::Folder).value_or(QString());
}

std::optional<quint32> ScriptedPrompter::colour(const QString &title, quint32 initial)
{
    // Recorded without the top byte and padded to six digits: 0x80000001 becomes #000001.
    calls.append({Kind::Colour, title, QStringLiteral("#%1").arg(initial & 0xFFFFFFu, 6, 16, QLatin1Char('0'))});
    if (answers.empty())
        return std::nullopt;
    const Answer answer = answers.front();
    answers.pop_front();
    // The initial text is empty, so an Ok answer fails the '#' test and cancels; a colour has to
    // be scripted as text.
    const std::optional<QString> text = textAnswer(answer, QString(), Kind::Colour);
    if (!text || !text->startsWith(QLatin1Char('#')))
        return std::nullopt;
    bool ok = false;
    // "#ff8000" gives 0xFF8000. Eight digits are read too, but the mask drops the top byte; a lone
    // "#" fails to parse and cancels.
    const quint32 rgb = text->mid(1).toUInt(&ok, 16);
    return ok ? std::optional<quint32>(rgb & 0xFFFFFFu) : std::nullopt;
}

std::optional<Prompter::FontChoice> ScriptedPrompter::font(const QString &title, const FontChoice &initial)
{
    calls.append({Kind::Font, title, initial.family + QLatin1Char(',') + QString::number(initial.pointSize)});
    if (answers.empty())
        return std::nullopt;
    const Answer answer = answers.front();
    answers.pop_front();
    const std::optional<QString> text = textAnswer(answer, QString(), Kind::Font);
    if (!text)
        return std::nullopt;
    // The last comma separates the size, so a family name may hold commas itself: "Sans,12" gives
    // Sans at 12 points.
    const qsizetype comma = text->lastIndexOf(QLatin1Char(','));
    bool ok = false;
    // ok stays false when there is no comma or no family before it, so such answers, and a plain
    // Ok, cancel the dialog.
    const int size = comma > 0 ? text->mid(comma + 1).toInt(&ok) : 0;
    if (!ok || size <= 0)
        return std::nullopt;
    return FontChoice{text->left(comma), size};
}

// Gives the recorded texts of one kind in call order. What they hold depends on the kind: the
// label for a text dialog, the starting folder for an open-file dialog, the proposed name for a
// save-file dialog.
QStringList ScriptedPrompter::texts(Kind kind) const
{
    QStringList out;
    for (const Call &c : calls) {
        if (c.kind == kind)
            out.append(c.text);
    }
    return out;
}
