/*
 * Starts the report designer as a program of its own. The language is installed before any window
 * is built, so that their texts can be translated, and the template named on the command line is
 * loaded before the window is shown.
 */
#include "designer/core/RelatorioStart.h"
#include "designer/ui/RelatorioLanguage.h"
#include "designer/ui/TfrmAbout.h"
#include "designer/ui/TfrmGeradorRelatorio.h"
#include "platform/ui/prompt/QtPrompter.h"
#include "platform/ui/window/ProgramIcon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("relatorio"));
    QGuiApplication::setDesktopFileName(QStringLiteral("relatorio"));
    ProgramIcon::apply();
    // English or Spanish texts on a system in that language, Portuguese otherwise.
    Relatorio::installLanguage(Relatorio::languageFor(QLocale::system()));
    // Declared before the window, so it is destroyed after it and stays usable for the window's
    // whole life.
    QtPrompter prompter;
    Prompter::setInstance(&prompter);

    TfrmGeradorRelatorio window;
    auto *about = new TfrmAbout(&window);
    window.setAbout(about);
    window.loadStartTemplate(Relatorio::templateToOpen(QApplication::arguments()));
    window.show();
    return app.exec();
}
