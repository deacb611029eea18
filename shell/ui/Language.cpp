#include "shell/ui/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {
std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;
QString g_current = QStringLiteral("pt");
}

namespace Language {

bool apply(const QString &code, QString *error)
{
    const QString lang = code.toLower();
    if (lang != QLatin1String("pt") && lang != QLatin1String("en") && lang != QLatin1String("es")) {
        if (error)
            *error = QCoreApplication::translate("Language", "Idioma desconhecido: %1").arg(code);
        return false;
    }
    std::unique_ptr<QTranslator> program;
    if (lang != QLatin1String("pt")) {
        program = std::make_unique<QTranslator>();
        if (!program->load(QStringLiteral(":/i18n/zuno_%1.qm").arg(lang))) {
            if (error)
                *error = QCoreApplication::translate("Language", "Catálogo de tradução não encontrado: zuno_%1").arg(lang);
            return false;
        }
    }
    // Qt's own texts (standard buttons and dialogs); missing on a system without them.
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(lang), QStringLiteral("qtbase"), QStringLiteral("_"),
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
    g_current = lang;
    return true;
}

QString current()
{
    return g_current;
}

} // namespace Language
