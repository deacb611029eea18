#pragma once
// The Prompter of the programs: Qt message boxes, input dialogs and file dialogs,
// owned by the active window. Button texts come from Qt's own translations.

#include "platform/core/prompt/Prompter.h"

class QWidget;

class QtPrompter : public Prompter
{
public:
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
    std::optional<quint32> colour(const QString &title, quint32 initial) override;
    std::optional<FontChoice> font(const QString &title, const FontChoice &initial) override;

    // File filters are written "description|pattern|description|pattern", patterns
    // separated by ";"; Qt wants "description (pattern pattern);;...". A filter already
    // in Qt's form is returned as it is.
    static QString toQtFilter(const QString &filter);

private:
    static QWidget *owner();
};
