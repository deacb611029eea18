// The program in English and in Spanish: every window (the main window, every tool window, the
// demo's channel windows with their tabs, the dialogs they hold and those the menus open) shows no
// text left in Portuguese besides the listed untranslatable words; and acquire-and-save with the
// virtual machine writes the same file names, keys and state words in every language.
#include "ShellTestApp.h"
#include "tests/support/LanguageWalk.h"

#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmSimula.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/save/SaveAll.h"

#include <QDateTime>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>
#include <cstdio>

namespace {

const QString kRoot = QStringLiteral(ZUNO_SOURCE_DIR);

QString untranslatedList() { return kRoot + QStringLiteral("/resources/translations/untranslated.txt"); }

bool openDemo(ShellTestApp &app, TFormMain *main, QString *why)
{
    return !main->openDemo(kRoot + QStringLiteral("/resources/demo/base"), app.dir.filePath(QStringLiteral("data")), why)
                .isEmpty();
}

void jsonTexts(const QJsonValue &v, QSet<QString> &out)
{
    if (v.isString())
        out << v.toString().trimmed();
    for (const QJsonValue &e : v.toArray())
        jsonTexts(e, out);
    for (const QJsonValue &e : v.toObject())
        jsonTexts(e, out);
}

// Texts taken from the user's files: names of folders and files (with and without extension)
// under the data folder, and the texts their JSON files hold (the machine register's rows, ...).
QSet<QString> dataNames(const QString &folder)
{
    QSet<QString> out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        out << f.fileName() << f.completeBaseName() << f.baseName();
        QFile file(f.filePath());
        if (f.isFile() && file.open(QIODevice::ReadOnly)) {
            const QJsonDocument json = QJsonDocument::fromJson(file.readAll());
            jsonTexts(json.isArray() ? QJsonValue(json.array()) : QJsonValue(json.object()), out);
        }
    }
    return out;
}

// Every file under folder, relative, with its contents; digits (dates, times, values) and the
// numbers' signs masked so that two runs compare by their words, keys and layout alone.
QMap<QString, QString> maskedFiles(const QString &folder)
{
    // A decimal comma would stay visible: "#,#" against "#".
    static const QRegularExpression number(QStringLiteral("[-+]?[0-9]+(?:\\.[0-9]+)?(?:[eE][-+]?[0-9]+)?"));
    QMap<QString, QString> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QString name = QDir(folder).relativeFilePath(path);
        // Byte for byte; a long line is a block of coded samples, random noise included.
        QStringList lines = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = line.size() > 200 ? line.section(QLatin1Char('='), 0, 0) + QStringLiteral("=<samples>")
                                     : line.replace(number, QStringLiteral("#"));
        out.insert(name.replace(number, QStringLiteral("#")), lines.join(QLatin1Char('\n')));
    }
    return out;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    // Opens the dialog an action shows modally, walks it and closes it.
    static void walkModal(QAction *action, LanguageWalk::Walker &walker, QStringList &opened)
    {
        bool seen = false;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] {
            // A dialog already shown as a tool window stays off the modal stack while it runs modally.
            QWidget *w = QApplication::activeModalWidget();
            for (QWidget *t : QApplication::topLevelWidgets())
                if (!w && t->isVisible() && t->testAttribute(Qt::WA_ShowModal))
                    w = t;
            if (w && !seen) {
                seen = true;
                walker.walkWindow(w);
                w->close();
            }
        });
        timer.start(20);
        action->trigger();
        timer.stop();
        if (seen)
            opened << action->objectName();
    }

    // The demo opened, one reading taken, every tool window shown.
    static bool openAndRead(ShellTestApp &app, TFormMain *main, QSet<QString> &data)
    {
        QString why;
        if (!openDemo(app, main, &why) || main->FCanal.isEmpty()) {
            qWarning("%s", qPrintable(why));
            return false;
        }
        // A channel window with several tabs, one of them read.
        if (main->FCanal.first()->tabCount() < 2 || !main->actAdquireExecute())
            return false;
        for (QWidget *w : app.startup->toolWindows())
            if (w)
                w->show();
        QCoreApplication::processEvents();
        data = dataNames(app.dir.filePath(QStringLiteral("data")));
        for (TFrmCanal *w : main->FCanal)
            data << w->pointName();
        return true;
    }

    // Walks every window and the dialogs the menus open; returns the texts left in Portuguese.
    static QStringList leftInPortuguese(TFormMain *main, const QString &code, const QSet<QString> &data)
    {
        LanguageWalk::Walker walker;
        // The report designer's trees list the report variables and the template's objects by
        // their names, which templates store.
        walker.dataViews = {QStringLiteral("DataTree"), QStringLiteral("ReportTree")};
        walker.walkAll();
        // The dialogs the menus open modally (the shortcut editor, the about box, ...).
        QStringList opened;
        for (QAction *a : main->findChildren<QAction *>())
            if (QStringList{QStringLiteral("EditarTeclasdeAtalho"), QStringLiteral("MenuValdrena")}.contains(a->objectName()))
                walkModal(a, walker, opened);
        if (!opened.contains(QStringLiteral("EditarTeclasdeAtalho")) || walker.texts.size() <= 500)
            return {QStringLiteral("the walk missed the shortcut editor or found too few texts")};
        LanguageWalk::Detector detector({kRoot + QStringLiteral("/resources/translations/zuno_%1.ts").arg(code)},
                                        untranslatedList());
        detector.data = data;
        const QStringList left = walker.portuguese(detector);
        if (qEnvironmentVariableIsSet("ZUNO_WALK_LIST"))
            for (const QString &l : left)
                std::fprintf(stderr, "%s: %s\n", qPrintable(code), qPrintable(l));
        return left;
    }

    static QString report(const QString &how, const QString &code, const QStringList &left)
    {
        return left.isEmpty() ? QString()
                              : QStringLiteral("%1 texts left in Portuguese in \"%2\" (%3):\n").arg(left.size()).arg(code, how)
                + left.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    // "Idioma" switched while the demo is open and read: the texts set in code follow, those of
    // the charts (axis titles, alarm-line labels, legends) included.
    void everyWindowInEnglishAndSpanish()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QSet<QString> data;
        QVERIFY(openAndRead(app, main, data));
        QString failures;
        for (const char *language : {"en", "es"}) {
            const QString code = QString::fromLatin1(language);
            main->setLanguage(code);
            QCOMPARE(main->language(), code);
            QCoreApplication::processEvents();
            failures += report(QStringLiteral("switched while open"), code, leftInPortuguese(main, code, data));
        }
        main->setLanguage(QStringLiteral("pt"));
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }

    // The language of the settings file from the start: what the windows build after the
    // start (channel windows, charts, readings) is built in it.
    void everyWindowStartedInEnglishAndSpanish()
    {
        QString failures;
        for (const auto &[code, key] : {std::pair{"en", "English"}, std::pair{"es", "Espanhol"}}) {
            ShellTestApp app(QByteArray("[Idioma]\r\nPortugues=0\r\n") + key + "=1\r\n");
            TFormMain *main = app.run();
            QVERIFY(main);
            QCOMPARE(main->language(), QString::fromLatin1(code));
            QSet<QString> data;
            QVERIFY(openAndRead(app, main, data));
            failures += report(QStringLiteral("chosen at start"), QString::fromLatin1(code),
                               leftInPortuguese(main, QString::fromLatin1(code), data));
            main->setLanguage(QStringLiteral("pt"));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures));
    }

    // The files of one acquire-and-save on the demo, in Portuguese and in Spanish: the same names,
    // keys, state words and layout (digits aside: the date, the time and the values differ).
    void acquireAndSaveWritesTheSameFilesInEveryLanguage()
    {
        QMap<QString, QString> files[2];
        const char *languages[2] = {"pt", "es"};
        for (int k = 0; k < 2; ++k) {
            ShellTestApp app;
            TFormMain *main = app.run();
            QVERIFY(main);
            main->setLanguage(QString::fromLatin1(languages[k]));
            QString why;
            QVERIFY2(openDemo(app, main, &why), qPrintable(why));
            const SaveResult r = main->actMedirSalvarExecute(SignalFile::SavePolicy::Unattended);
            QVERIFY2(r.ok(), qPrintable(r.message));
            QVERIFY(!r.tabs.empty() && r.tabs.front().saved());
            QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
            files[k] = maskedFiles(app.dir.path());
            // The program's own settings are not the acquisition's files.
            files[k].removeIf([](const auto &f) { return f.key().startsWith(QStringLiteral("zuno/")); });
            main->setLanguage(QStringLiteral("pt"));
        }
        QCOMPARE(files[1].keys(), files[0].keys());
        for (auto it = files[0].cbegin(); it != files[0].cend(); ++it) {
            const QStringList pt = it.value().split(QLatin1Char('\n')), es = files[1].value(it.key()).split(QLatin1Char('\n'));
            for (qsizetype i = 0; i < std::max(pt.size(), es.size()); ++i)
                QVERIFY2(pt.value(i) == es.value(i), qPrintable(QStringLiteral("%1, line %2:\n  pt: %3\n  es: %4")
                                                                    .arg(it.key()).arg(i + 1).arg(pt.value(i), es.value(i))));
        }
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
