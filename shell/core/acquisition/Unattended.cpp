/*
 * Swaps the program's current prompter for one that needs no click, and puts the old one back when
 * the scope ends. Messages pass through one helper that logs them and feeds the sink, while file
 * and text requests are forwarded by reference to the saved prompter, which must therefore outlive
 * the scope.
 */
#include "shell/core/acquisition/Unattended.h"

Q_LOGGING_CATEGORY(lcUnattended, "zuno.unattended")

void NoticePrompter::notice(const QString &title, const QString &text)
{
    qCWarning(lcUnattended).noquote() << title << ":" << text;
    // An empty sink is allowed: calling an empty std::function would throw, so the text then goes
    // to the log alone.
    if (m_sink)
        m_sink(text);
}

void NoticePrompter::information(const QString &title, const QString &text) { notice(title, text); }
void NoticePrompter::warning(const QString &title, const QString &text) { notice(title, text); }
void NoticePrompter::error(const QString &title, const QString &text) { notice(title, text); }

Prompter::Button NoticePrompter::question(const QString &title, const QString &text, const QList<Button> &,
                                          Button defaultButton)
{
    qCWarning(lcUnattended).noquote() << title << ":" << text << "(no one to ask; default answer)";
    return defaultButton;
}

std::optional<QString> NoticePrompter::text(const QString &title, const QString &label, const QString &initial,
                                            bool password)
{
    return m_forward.text(title, label, initial, password);
}

QString NoticePrompter::openFileName(const QString &title, const QString &folder, const QString &filter)
{
    return m_forward.openFileName(title, folder, filter);
}

QString NoticePrompter::saveFileName(const QString &title, const QString &fileName, const QString &filter)
{
    return m_forward.saveFileName(title, fileName, filter);
}

QString NoticePrompter::folder(const QString &title, const QString &folder)
{
    return m_forward.folder(title, folder);
}

UnattendedScope::UnattendedScope(NoticePrompter::Sink sink)
    : m_previous(&Prompter::instance()), m_prompter(*m_previous, std::move(sink))
{
    Prompter::setInstance(&m_prompter);
}

UnattendedScope::~UnattendedScope()
{
    // Another prompter installed since then stays in place; restoring over it would undo that
    // later choice.
    if (&Prompter::instance() == &m_prompter)
        Prompter::setInstance(m_previous);
}
