#pragma once
// The translation catalogue of the template designer program (relatorio_en, relatorio_es: its own
// texts and those of the shared report designer), embedded in the program under :/relatorio/i18n/.

#include <QString>

namespace Relatorio {

// Installs the catalogue of "en" or "es" (and Qt's own texts of that language when the system has
// them); "pt" installs none. False when the language has no catalogue. Call it once, before the
// windows are made; a later call replaces the catalogue installed before.
bool installLanguage(const QString &language);

} // namespace Relatorio
