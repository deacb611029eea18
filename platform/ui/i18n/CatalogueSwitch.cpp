/*
 * Loads a new pair of translators completely before touching the installed one, so a failed
 * program catalogue leaves the language as it was.
 */
#include "platform/ui/i18n/CatalogueSwitch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

CatalogueSwitch::CatalogueSwitch() = default;
// Defined here, where QTranslator is complete; the header only declares it, and unique_ptr needs
// the full type to delete it.
CatalogueSwitch::~CatalogueSwitch() = default;

bool CatalogueSwitch::install(const QString &language, const QString &programCatalogue)
{
    std::unique_ptr<QTranslator> program;
    if (!programCatalogue.isEmpty()) {
        program = std::make_unique<QTranslator>();
        if (!program->load(programCatalogue))
            return false;
    }
    // Qt's own texts, Portuguese included; missing on a system without them.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();

    // The old pair is taken out while it still exists; the moves below delete it.
    if (m_program)
        QCoreApplication::removeTranslator(m_program.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    m_program = std::move(program);
    m_qt = std::move(qt);
    // Qt searches the translator installed last first, so the program's own texts win over Qt's.
    if (m_qt)
        QCoreApplication::installTranslator(m_qt.get());
    if (m_program)
        QCoreApplication::installTranslator(m_program.get());
    return true;
}
