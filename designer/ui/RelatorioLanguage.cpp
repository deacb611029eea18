#include "designer/ui/RelatorioLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace Relatorio {

namespace {
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;
}

bool installLanguage(const QString &language)
{
    std::unique_ptr<QTranslator> program, qt;
    if (language == QLatin1String("en") || language == QLatin1String("es")) {
        program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/relatorio/i18n/relatorio_%1.qm").arg(language)))
            return false;
    } else if (language != QLatin1String("pt")) {
        return false;
    }
    // Qt's own texts (standard buttons and dialogs) in the same language, Portuguese included;
    // missing on a system without them.
    qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qt.reset();
    if (g_program)
        QCoreApplication::removeTranslator(g_program.get());
    if (g_qt)
        QCoreApplication::removeTranslator(g_qt.get());
    g_program = std::move(program);
    g_qt = std::move(qt);
    if (g_qt)
        QCoreApplication::installTranslator(g_qt.get());
    if (g_program)
        QCoreApplication::installTranslator(g_program.get());
    return true;
}

} // namespace Relatorio
