// The template designer program in English and in Spanish: its window (menus, tool bars, the
// designer's dialogs it holds) and its about box show no text left in Portuguese, with the
// catalogue the program installs for that system language.
#include "designer/core/RelatorioStart.h"
#include "designer/ui/RelatorioLanguage.h"
#include "designer/ui/TfrmAbout.h"
#include "designer/ui/TfrmGeradorRelatorio.h"
#include "platform/core/prompt/Prompter.h"
#include "tests/support/LanguageWalk.h"

#include <QRegularExpression>
#include <QtTest>

class TestRelatorioLanguages : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase()
    {
        Relatorio::installLanguage(QStringLiteral("pt"));
        Prompter::setInstance(nullptr);
    }

    void everyWindowInEnglishAndSpanish()
    {
        const QString root = QStringLiteral(ZUNO_SOURCE_DIR);
        for (const char *system : {"en_GB", "es_AR"}) {
            const QString language = Relatorio::languageFor(QLocale(QString::fromLatin1(system)));
            QVERIFY(Relatorio::installLanguage(language));
            TfrmGeradorRelatorio window;
            window.setAbout(new TfrmAbout(&window));
            window.show();
            window.menuItem(QStringLiteral("AboutFastReportMI"))->trigger();
            QCoreApplication::processEvents();

            LanguageWalk::Walker walker;
            walker.walkAll();
            QVERIFY(walker.texts.size() > 100);
            const LanguageWalk::Detector detector(
                {root + QStringLiteral("/resources/translations/relatorio_%1.ts").arg(language)},
                root + QStringLiteral("/resources/translations/untranslated.txt"));
            const QStringList left = walker.portuguese(detector);
            QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 texts left in Portuguese in \"%2\":\n")
                                                     .arg(left.size()).arg(language) + left.join(QLatin1Char('\n'))));
        }
    }

    // On a Portuguese system the designer's commands, tool bars and tool windows read in
    // Portuguese: no English command word in any caption, title or hint of the window.
    void portugueseSystemShowsNoEnglishCommand()
    {
        QVERIFY(Relatorio::installLanguage(Relatorio::languageFor(QLocale(QStringLiteral("pt_BR")))));
        TfrmGeradorRelatorio window;
        window.setAbout(new TfrmAbout(&window));
        window.show();
        QCoreApplication::processEvents();

        LanguageWalk::Walker walker;
        walker.walkAll();
        static const QRegularExpression english(QStringLiteral(
            "\\b(New|Open|Save|Preview|Page|Settings|Undo|Redo|Cut|Copy|Paste|Delete|Select|Group|Ungroup|Edit|"
            "Find|Replace|Next|Bring|Front|Send|Back|Variables|Styles|Options|Standard|Text|Frame|Alignment|"
            "Palette|Toolbars|Rulers|Guides|Help|Contents|Objects?|Inspector|Tree|Report|Dialog|Exit)\\b"));
        QStringList found;
        for (const LanguageWalk::Found &f : walker.texts)
            // List items are the system's font names.
            if (!f.where.endsWith(QLatin1String(" item")) && f.text.contains(english))
                found << f.where + QStringLiteral(": \"") + f.text + QLatin1Char('"');
        found.removeDuplicates();
        QVERIFY(walker.texts.size() > 100);
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 English texts:\n").arg(found.size()) + found.join(QLatin1Char('\n'))));
    }

    // Qt's own buttons and dialogs follow the program's language, Portuguese included.
    void qtTextsFollowTheLanguage()
    {
        if (const QString missing = LanguageWalk::missingQtCatalogues(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        const std::pair<const char *, const char *> cases[] = {{"es_AR", "Cancelar"}, {"en_GB", "Cancel"}, {"pt_BR", "Cancelar"}};
        for (const auto &[system, expected] : cases) {
            QVERIFY(Relatorio::installLanguage(Relatorio::languageFor(QLocale(QString::fromLatin1(system)))));
            QCOMPARE(cancel(), QString::fromLatin1(expected));
        }
    }
};

QTEST_MAIN(TestRelatorioLanguages)
#include "tst_relatorio_languages.moc"
