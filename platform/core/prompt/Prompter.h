#pragma once
// Message boxes, questions and file dialogs go through a Prompter so that engines and
// windows can be tested offscreen: the real one (platform/ui/prompt) shows Qt dialogs,
// ScriptedPrompter answers from a script and records what was asked.

#include <QList>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <variant>

class Prompter
{
public:
    enum class Button { Ok, Cancel, Yes, No, YesToAll, NoToAll, Abort, Retry, Ignore };
    enum class Kind { Information, Warning, Error, Question, Text, OpenFile, SaveFile, Folder, Colour, Font };

    virtual ~Prompter() = default;

    virtual void information(const QString &title, const QString &text) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
    virtual void error(const QString &title, const QString &text) = 0;
    virtual Button question(const QString &title, const QString &text,
                            const QList<Button> &buttons = {Button::Yes, Button::No},
                            Button defaultButton = Button::No) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> text(const QString &title, const QString &label,
                                        const QString &initial = QString(), bool password = false) = 0;
    // Empty when the user cancels.
    virtual QString openFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString saveFileName(const QString &title, const QString &fileName, const QString &filter) = 0;
    virtual QString folder(const QString &title, const QString &folder) = 0;
    // Colour choice: colours as 0xRRGGBB; nullopt when the user cancels. A prompter that
    // cannot ask cancels.
    virtual std::optional<quint32> colour(const QString &title, quint32 initial)
    {
        (void)title, (void)initial;
        return std::nullopt;
    }
    // Font choice: family and point size; nullopt when the user cancels.
    struct FontChoice { QString family; int pointSize = 10; };
    virtual std::optional<FontChoice> font(const QString &title, const FontChoice &initial)
    {
        (void)title, (void)initial;
        return std::nullopt;
    }

    // The program-wide instance (the real one in the programs, a scripted one in tests).
    static Prompter &instance();
    static void setInstance(Prompter *prompter);   // not owned
};

// Answers from a queue; with the queue empty a question gets its default button,
// a text or file dialog is cancelled. Every call is recorded.
class ScriptedPrompter : public Prompter
{
public:
    struct Call { Kind kind; QString title; QString text; };
    using Answer = std::variant<Button, QString, std::nullopt_t>;

    void push(Answer answer) { answers.push_back(std::move(answer)); }
    std::deque<Answer> answers;
    QList<Call> calls;

    void information(const QString &title, const QString &text) override;
    void warning(const QString &title, const QString &text) override;
    void error(const QString &title, const QString &text) override;
    Button question(const QString &title, const QString &text, const QList<Button> &buttons,
                    Button defaultButton) override;
    std::optional<QString> text(const QString &title, const QString &label, const QString &initial,
                                bool password) override;
    QString openFileName(const QString &title, const QString &folder, const QString &filter) override;
    QString saveFileName(const QString &title, const QString &fileName, const QString &filter) override;
    QString folder(const QString &title, const QString &folder) override;
    // Answered by a text: "#rrggbb" for a colour, "family,size" for a font.
    std::optional<quint32> colour(const QString &title, quint32 initial) override;
    std::optional<FontChoice> font(const QString &title, const FontChoice &initial) override;

    // Messages recorded of one kind (texts only), for assertions.
    QStringList texts(Kind kind) const;
};
