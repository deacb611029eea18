/*
 * Checks a language code, installs its catalogue and remembers the code in lower case only once
 * that succeeded, so a failure leaves the reported language as it was.
 */
#include "shell/ui/Language.h"

#include "platform/ui/i18n/CatalogueSwitch.h"

#include <QCoreApplication>

namespace {
QString g_current = QStringLiteral("pt");
}

namespace Language {

bool apply(const QString &code, QString *error)
{
    static CatalogueSwitch catalogues;
    const QString lang = code.toLower();
    if (lang != QLatin1String("pt") && lang != QLatin1String("en") && lang != QLatin1String("es")) {
        if (error)
            *error = QCoreApplication::translate("Language", "Idioma desconhecido: %1").arg(code);
        return false;
    }
    // Portuguese gets an empty path because the source texts are already in it; "EN" gives
    // ":/i18n/zuno_en.qm".
    const QString catalogue = lang == QLatin1String("pt") ? QString() : QStringLiteral(":/i18n/zuno_%1.qm").arg(lang);
    if (!catalogues.install(lang, catalogue)) {
        if (error)
            *error = QCoreApplication::translate("Language", "Catálogo de tradução não encontrado: zuno_%1").arg(lang);
        return false;
    }
    g_current = lang;
    return true;
}

QString current()
{
    return g_current;
}

} // namespace Language
