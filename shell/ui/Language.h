#pragma once
// The run-time language: Portuguese (the texts of the program), English or Spanish from the
// program's catalogues, plus Qt's own catalogue for the standard dialogs. Installing a catalogue
// sends LanguageChange to every window, and each window translates itself again.

#include <QString>

namespace Language {

// "pt", "en" or "es"; false with a message when that catalogue cannot be loaded (the
// previous language then stays).
bool apply(const QString &code, QString *error = nullptr);
QString current();

} // namespace Language
