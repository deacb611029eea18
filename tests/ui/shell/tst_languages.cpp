// The program in English and in Spanish: every window (the main window, every tool window, the
// demo's channel windows with their tabs, the dialogs they hold and those the menus open) shows no
// text left in Portuguese besides the listed untranslatable words; and acquire-and-save with the
// virtual machine writes the same file names, keys and state words in every language.
#include "ShellTestApp.h"
#include "platform/core/json/JsonFile.h"
#include "tests/support/LanguageWalk.h"

#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/Vectormeter.h"
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmSimula.h"
#include "common/core/NumberFormat.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/prompt/QtPrompter.h"
#include "routes/ui/TfrmAgendador.h"
#include "shell/ui/TFrmPreferencias.h"
#include "shell/core/save/SaveAll.h"

#include <QDateTime>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QToolButton>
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
        // An orbit read too: its panes name the reading's values.
        for (QWidget *w : app.startup->toolWindows())
            if (auto *orbit = qobject_cast<TFrmOrbita *>(w)) {
                orbit->findChild<QLineEdit *>(QStringLiteral("EditNomeSensor1"))->setText(QStringLiteral("Mancal H"));
                orbit->findChild<QLineEdit *>(QStringLiteral("EditNomeSensor2"))->setText(QStringLiteral("Mancal V"));
                auto *read = orbit->findChild<QToolButton *>(QStringLiteral("BtnLerOrbita"));
                if (!read || !read->isEnabled())
                    return false;
                read->click();
                if (orbit->findChild<QLabel *>(QStringLiteral("StatusPaneFase1"))->text().isEmpty())
                    return false;
            }
        // A balancing calculation from typed readings: the meters' panels show its results.
        if (!calculateBalance(main))
            return false;
        data = dataNames(app.dir.filePath(QStringLiteral("data")));
        data << QStringLiteral("Mancal H") << QStringLiteral("Mancal V");
        for (TFrmCanal *w : main->FCanal)
            data << w->pointName();
        return true;
    }

    // The balancing window opened from the tool bar and "Calcular" on two planes' typed readings.
    static bool calculateBalance(TFormMain *main)
    {
        auto *button = main->findChild<QAction *>(QStringLiteral("BtnBalance"));
        if (!button)
            return false;
        button->trigger();
        if (!frmBalance)
            return false;
        const auto type = [](const char *name, double value) {
            if (auto *f = frmBalance->findChild<QLineEdit *>(QLatin1String(name)))
                f->setText(NumberFormat::format(value, 2));
        };
        frmBalance->findChild<QCheckBox *>(QStringLiteral("CheckBoxManual"))->setChecked(true);
        const std::pair<const char *, double> fields[] = {
            {"NumIOPesoRotor", 100}, {"NumIORPMTrabalho", 1800}, {"NumIOPesoM1", 100}, {"NumIOAnguloM1", 0},
            {"NumIORaioM1", 75}, {"NumIODiv1", 8}, {"NumIOPesoM2", 100}, {"NumIOAnguloM2", 90},
            {"NumIORaioM2", 66}, {"NumIODiv2", 8},
            // Amplitude and phase of both planes: at rest, with the mass on plane 1, then on plane 2.
            {"NumIOA1SM", 2.4}, {"NumIOF1SM", 30}, {"NumIOA2SM", 1.9}, {"NumIOF2SM", 200},
            {"NumIOA1M1", 9.5}, {"NumIOF1M1", 20}, {"NumIOA2M1", 4.1}, {"NumIOF2M1", 250},
            {"NumIOA1M2", 3.0}, {"NumIOF1M2", 110}, {"NumIOA2M2", 8.2}, {"NumIOF2M2", 150}};
        for (const auto &[name, value] : fields)
            type(name, value);
        frmBalance->findChild<QToolButton *>(QStringLiteral("BtnCalcBal"))->click();
        return !frmBalance->meter(0)->PanelResidual()->text().isEmpty();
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
            // The orbit's panes still show the reading.
            for (QWidget *w : app.startup->toolWindows())
                if (auto *orbit = qobject_cast<TFrmOrbita *>(w))
                    for (const char *pane : {"StatusPaneNome1", "StatusPanePP1", "StatusPaneFase2", "StatusPaneT"})
                        if (orbit->findChild<QLabel *>(QLatin1String(pane))->text().isEmpty())
                            failures += QStringLiteral("%1: the orbit's %2 lost its text\n").arg(code, QLatin1String(pane));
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

    // Qt's own dialogs, opened the way the program opens them (the real prompter, the grid's
    // print code) from the windows' own buttons, in Portuguese, English and Spanish: every Qt
    // text they show is in the chosen language.
    void qtDialogsFollowTheLanguage()
    {
        if (const QString missing = LanguageWalk::missingQtCatalogues(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        TfrmAgendador *scheduler = nullptr;
        TFrmPreferencias *preferences = nullptr;
        TFrmArquivos *files = nullptr;
        for (QWidget *w : app.startup->toolWindows()) {
            scheduler = scheduler ? scheduler : qobject_cast<TfrmAgendador *>(w);
            preferences = preferences ? preferences : qobject_cast<TFrmPreferencias *>(w);
            files = files ? files : qobject_cast<TFrmArquivos *>(w);
        }
        QVERIFY(scheduler && preferences && files);
        const auto button = [](QWidget *window, const char *name) {
            auto *b = window->findChild<QToolButton *>(QLatin1String(name));
            return b ? std::function<void()>([b] { b->click(); }) : std::function<void()>();
        };
        const struct
        {
            const char *what;
            std::function<void()> open;
            const QMetaObject *dialog;
        } openers[] = {
            {"scheduler's Abrir", button(scheduler, "tlbtnAbrir"), &QFileDialog::staticMetaObject},
            {"scheduler's Fonte", button(scheduler, "tlbtnFont"), &QFontDialog::staticMetaObject},
            {"chart colour of the preferences", button(preferences, "ColorEditlinha"), &QColorDialog::staticMetaObject},
            {"file browser's print", button(files, "ButtonImprimir"), &QPrintDialog::staticMetaObject},
            {"file browser's preview", button(files, "ButtonPreview"), &QPrintPreviewDialog::staticMetaObject},
        };
        // Contexts of Qt's own texts in these dialogs.
        static const char *const contexts[] = {
            "QPlatformTheme", "QFileDialog", "QFileSystemModel", "QColorDialog", "QFontDialog", "QFontDatabase",
            "QPrintDialog", "QPrintPreviewDialog", "QAbstractPrintDialog", "QUnixPrintWidget", "QPrintPropertiesWidget",
            "QPrintSettingsOutput", "QPageSetupWidget", "QPageSetupDialog", "QCupsJobWidget", "QDialogButtonBox",
            "QMessageBox", "QWidgetTextControl", "QLineEdit"};

        QtPrompter real;
        Prompter::setInstance(&real);
        QString failures;
        for (const char *language : {"pt", "en", "es"}) {
            const QString code = QString::fromLatin1(language);
            main->setLanguage(code);
            QCoreApplication::processEvents();
            const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
            if (code != QLatin1String("en") && cancel == QLatin1String("Cancel"))
                failures += QStringLiteral("%1: Qt's own catalogue is not in force\n").arg(code);
            for (const auto &o : openers) {
                if (!o.open) {
                    failures += QStringLiteral("%1: no button for the %2\n").arg(code, QLatin1String(o.what));
                    continue;
                }
                LanguageWalk::Walker walker;
                QString shown;
                QTimer timer;
                connect(&timer, &QTimer::timeout, [&] {
                    QWidget *w = QApplication::activeModalWidget();
                    if (!w || !shown.isEmpty())
                        return;
                    shown = QString::fromLatin1(w->metaObject()->className());
                    if (w->inherits(o.dialog->className()))
                        walker.walkWindow(w);
                    if (auto *d = qobject_cast<QDialog *>(w))
                        d->reject();
                    else
                        w->close();
                });
                timer.start(20);
                o.open();
                timer.stop();
                if (walker.texts.isEmpty()) {
                    failures += QStringLiteral("%1: the %2 opened %3 instead of %4\n")
                                    .arg(code, QLatin1String(o.what), shown.isEmpty() ? QStringLiteral("nothing") : shown,
                                         QLatin1String(o.dialog->className()));
                    continue;
                }
                if (qEnvironmentVariableIsSet("ZUNO_WALK_LIST"))
                    for (const LanguageWalk::Found &f : walker.texts)
                        std::fprintf(stderr, "%s %s: %s\n", language, o.what, qPrintable(f.text));
                bool cancelSeen = false;
                QStringList english;
                for (const LanguageWalk::Found &f : walker.texts) {
                    cancelSeen = cancelSeen || LanguageWalk::shown(f.text) == LanguageWalk::shown(cancel);
                    if (code == QLatin1String("en"))
                        continue;
                    // An English source of Qt's catalogue that it reads otherwise in this language.
                    for (const char *c : contexts) {
                        const QString t = QCoreApplication::translate(c, f.text.toUtf8().constData());
                        if (t != f.text && LanguageWalk::shown(t) != LanguageWalk::shown(f.text)) {
                            english << f.where + QStringLiteral(": \"") + f.text + QStringLiteral("\" (") + t + u')';
                            break;
                        }
                    }
                }
                english.removeDuplicates();
                if (!english.isEmpty())
                    failures += QStringLiteral("%1: the %2 shows Qt texts in English:\n  ").arg(code, QLatin1String(o.what))
                        + english.join(QStringLiteral("\n  ")) + QLatin1Char('\n');
                if (!cancelSeen && o.dialog != &QPrintPreviewDialog::staticMetaObject)
                    failures += QStringLiteral("%1: the %2 has no \"%3\" button\n").arg(code, QLatin1String(o.what), cancel);
            }
        }
        Prompter::setInstance(&prompter);
        main->setLanguage(QStringLiteral("pt"));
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
