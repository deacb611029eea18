#include "platform/core/io/ProgramData.h"
#include "platform/ui/prompt/QtPrompter.h"
#include "platform/ui/window/ProgramIcon.h"
#include "shell/core/ShellText.h"
#include "shell/core/SingleInstance.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/ui/Language.h"
#include "shell/ui/MainFileOpeners.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QStandardPaths>
#include <cstdio>

namespace {
void report(const QString &text)
{
    std::fprintf(stderr, "zuno: %s\n", qPrintable(text));
}

// Where the demo data folder is shipped: ZUNO_DEMO_DIR, beside the program, an installed
// share folder, or the source tree the program was built from.
QString demoSource()
{
    const QString env = qEnvironmentVariable("ZUNO_DEMO_DIR");
    if (!env.isEmpty())
        return env;
    const QDir app(QCoreApplication::applicationDirPath());
    for (const QString &rel : {QStringLiteral("demo"), QStringLiteral("../share/zuno/demo"),
                               QStringLiteral("../../resources/demo/base")}) {
        if (QFileInfo(app.filePath(rel)).isDir())
            return QDir::cleanPath(app.filePath(rel));
    }
    return {};
}
// "--manual" answers without a display: from a plain terminal (or a shell without X) too.
int printManual(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString manual = ProgramData::locate(ShellText::helpFileName());
    if (manual.isEmpty()) {
        report(QStringLiteral("manual não encontrado: %1").arg(ShellText::helpFileName()));
        return 1;
    }
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(manual)));
    return 0;
}
// "--help" and "--version" answer on standard output without a display, in the system's
// language when the program has a catalogue for it.
int printUsage(int argc, char *argv[], bool version)
{
    QCoreApplication app(argc, argv);
    const QString lang = QLocale::system().name().left(2);
    if (lang == QLatin1String("en") || lang == QLatin1String("es"))
        Language::apply(lang);
    if (version) {
        std::printf("zuno %s\n", ZUNO_FILE_VERSION);
        return 0;
    }
    const QString usage = QCoreApplication::translate(
        "main",
        "Uso: zuno [opções] [arquivo ...]\n"
        "\n"
        "  arquivo     configuração (.CFG9), rota (.ROTA8) ou outro arquivo do ZUNO a abrir; com o\n"
        "              programa já aberto, é aberto na cópia em execução\n"
        "  --demo      abre a pasta de dados de demonstração com o simulador como conexão\n"
        "  --manual    mostra onde está o manual do programa\n"
        "  --help      mostra esta ajuda\n"
        "  --version   mostra a versão do programa\n");
    std::printf("%s", qPrintable(usage));
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--manual") == 0)
            return printManual(argc, argv);
        if (qstrcmp(argv[i], "--help") == 0 || qstrcmp(argv[i], "-h") == 0)
            return printUsage(argc, argv, false);
        if (qstrcmp(argv[i], "--version") == 0)
            return printUsage(argc, argv, true);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuno"));
    // No display name: the window system would append it to every caption, and the main
    // window's caption already is the program's name or the open data folder's name.
    QGuiApplication::setDesktopFileName(QStringLiteral("zuno"));
    ProgramIcon::apply();

    QStringList paths;
    bool demo = false;
    for (const QString &arg : app.arguments().mid(1)) {
        if (arg == QLatin1String("--demo")) {
            demo = true;
            continue;
        }
        if (arg.startsWith(QLatin1String("--"))) {
            report(QStringLiteral("opção desconhecida: %1 (zuno --help mostra as opções)").arg(arg));
            return 2;
        }
        paths << QFileInfo(arg).absoluteFilePath();
    }

    QString folder = SettingsFile::defaultFolder();
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral(".zuno/"));

    // One copy per user: a second start hands its paths to the running copy and ends.
    SingleInstance instance(folder);
    QString error;
    const SingleInstance::Role role = instance.acquire(&error);
    switch (role) {
    case SingleInstance::Role::Second: {
        const SingleInstance::Reply reply = instance.forward(paths);
        if (!reply.delivered) {
            report(reply.error);
            return 1;
        }
        for (const QString &line : reply.notOpened)
            report(line);
        return reply.notOpened.isEmpty() ? 0 : 3;
    }
    case SingleInstance::Role::Failed:
        // Without a lock the program still runs; it only cannot tell a second start.
        report(error);
        break;
    case SingleInstance::Role::First:
        break;
    }

    QtPrompter prompter;
    Prompter::setInstance(&prompter);

    ZunoStartup startup({folder, paths, true, QString()});
    QPointer<TFormMain> main = startup.run();
    if (demo) {
        // The demo folder is copied once into the user's data folder; the user's own files
        // there are never replaced.
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QString why;
        if (main->openDemo(demoSource(), data, &why).isEmpty()) {
            report(why);
            main->My_Message(why);
        }
    }
    instance.setHandler([main](const QStringList &forwarded) {
        return main ? main->openers().openForwarded(forwarded) : forwarded;
    });
    if (role == SingleInstance::Role::First && !instance.listen(&error))
        report(error);
    const int rc = app.exec();
    Prompter::setInstance(nullptr);
    return rc;
}
