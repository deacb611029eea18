#pragma once
// The run-time language of a program: its own catalogue (compiled .qm, embedded) and Qt's own
// texts of the same language (standard buttons and dialogs, when the system has them). Installing
// a pair sends LanguageChange to every window, and each window translates itself again.
//
// Each program keeps one switch; a switch replaces only the pair it installed itself, so the
// report designer's catalogue and the main program's can be installed side by side.

#include <QString>
#include <memory>

class QTranslator;

class CatalogueSwitch
{
public:
    CatalogueSwitch();
    ~CatalogueSwitch();

    // Loads programCatalogue (none when empty: the source texts) and Qt's texts of the language,
    // then replaces the pair installed before. False, with nothing changed, when the program's
    // catalogue cannot be loaded.
    bool install(const QString &language, const QString &programCatalogue);

private:
    std::unique_ptr<QTranslator> m_program;
    std::unique_ptr<QTranslator> m_qt;
};
