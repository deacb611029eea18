#pragma once
// Readings started without a person (the hot key, the command file, the scheduler) never
// wait for a click. While an UnattendedScope lives, the program's messages go to a notice
// sink (the status bar and the log) instead of a message box, a question gets its default
// button without being shown (both are logged), and file and text dialogs, which only a
// person opens, go to the prompter that was there before.

#include "platform/core/prompt/Prompter.h"

#include <QLoggingCategory>
#include <functional>

Q_DECLARE_LOGGING_CATEGORY(lcUnattended)

class NoticePrompter final : public Prompter
{
public:
    using Sink = std::function<void(const QString &)>;
    NoticePrompter(Prompter &forward, Sink sink) : m_forward(forward), m_sink(std::move(sink)) {}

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

private:
    void notice(const QString &title, const QString &text);
    Prompter &m_forward;
    Sink m_sink;
};

// Installs a NoticePrompter over the current prompter for its lifetime. Scopes nest.
class UnattendedScope
{
public:
    explicit UnattendedScope(NoticePrompter::Sink sink);
    ~UnattendedScope();
    UnattendedScope(const UnattendedScope &) = delete;
    UnattendedScope &operator=(const UnattendedScope &) = delete;

private:
    Prompter *m_previous;
    NoticePrompter m_prompter;
};
