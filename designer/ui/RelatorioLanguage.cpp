/*
 * Maps a language code to its catalogue's resource path and passes both to one lasting
 * CatalogueSwitch.
 */
#include "designer/ui/RelatorioLanguage.h"

#include "platform/ui/i18n/CatalogueSwitch.h"

namespace Relatorio {

bool installLanguage(const QString &language)
{
    // Static, so a later call works on the same switch.
    static CatalogueSwitch catalogues;
    if (language == QLatin1String("en") || language == QLatin1String("es"))
        return catalogues.install(language, QStringLiteral(":/relatorio/i18n/relatorio_%1.qm").arg(language));
    if (language == QLatin1String("pt"))
        return catalogues.install(language, QString());
    return false;
}

} // namespace Relatorio
