// Start-up: splash steps, main window, every tool window hidden, language switch, and the
// files handed over by the command line or by a second start.
#include "ShellTestApp.h"

#include "channels/core/config/ConfigController.h"
#include "channels/ui/TFrmCanal.h"
#include "ui_TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"

#include <QDir>

#include "shell/ui/MainFileOpeners.h"
#include "shell/ui/Version.h"
#include "routes/ui/TfrmAgendador.h"

#include <QPushButton>

#include <QAction>
#include <QMenuBar>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// Runs the shell's real start-up inside a ShellTestApp and checks what a user would see: splash
// texts, windows, menus, messages and opened files. Each test builds its own app, calls run() for
// the main window and looks widgets up by object name. Part of the start-up happens only after
// run() returns, once the event loop turns, so several tests register openers or spies after run()
// and then wait. The one prompter is shared by the tests and emptied before each of them, so
// warning counts start at zero.
class TestStartup : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    // The installed pointer refers to a member of this object, so it is taken back before that
    // member is destroyed.
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    // QtTest calls this before every test function and every data row, so messages of one row
    // cannot leak into the counts of the next.
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    void splashStepsInOrderThenMainWindow()
    {
        ShellTestApp app;
        QStringList steps;
        QList<int> positions;
        // Connected before run(), because the steps are emitted while run() executes and the list
        // is compared right after it without waiting.
        connect(app.startup.get(), &ZunoStartup::splashStep, this, [&](int position, const QString &text) {
            positions << position;
            steps << text;
        });
        TFormMain *main = app.run();
        // Both the texts and their order are fixed: one opening step, the main window, one step
        // for each of the 20 tool windows, and a closing step, 23 in all.
        const QStringList expected = {
            "Inicializando...", "Criando : Formulário Principal", "Criando : Editor de Rotas",
            "Criando : Transferência de Rotas", "Criando : Preferências", "Criando : Rotas",
            "Criando : Máquina Virtual", "Criando : Formulário de Log", "Criando : Arquivos",
            "Criando : Relatórios", "Criando : Editor de Relatórios", "Criando : Wizard de Relatórios",
            "Criando : Orbita", "Criando : Balanceamento", "Criando : Editor de Teclas",
            "Criando : Comunicação de Rede", "Criando : Agendador", "Criando : Camera", "Criando : Word",
            "Criando : Wizard", "Criando : Cadasto Máquina", "Criando : Gráfico Cascata", "Finalizando...",
        };
        QCOMPARE(steps, expected);
        // The lists already match, so there are 23 positions here; they must run 0 to 22 without a
        // gap or a repeat.
        for (int i = 0; i < positions.size(); ++i)
            QCOMPARE(positions.at(i), i);
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QCOMPARE(main->objectName(), QStringLiteral("FormMain"));
        QCOMPARE(main->windowTitle(), QStringLiteral("ZUNO 2017 - Valdrena"));
        QCOMPARE(FormMain, main);
        QVERIFY(main->model()->Stop);
        QCOMPARE(main->model()->NumeroCanais, 8);
        QCOMPARE(main->findChild<QLabel *>("StatusPaneVersao")->text(), VersaoPrograma());
        // The cast turns the model into the same pointer type as instance(), so the comparison is
        // between two addresses of the same base object.
        QCOMPARE(MainStateView::instance(), static_cast<MainStateView *>(main->model()));
    }

    void toolWindowsExistHidden_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("caption");
        // The rows follow the creation order of the windows, because the test finds each window by
        // its row number. A new tool window needs its row at the matching place, and the size
        // check in the test must change with it.
        const char *rows[][3] = {
            {"frmEditorRotas", "TfrmEditorRotas", "Editor de Rotas"},
            {"FrmImpExpRota", "TFrmImpExpRota", "Importa / Exporta Rotas"},
            {"FrmPreferencias", "TFrmPreferencias", "Preferências"},
            {"frmRotas", "TfrmRotas", "Rotas e Inspeção"},
            {"FrmSimula", "TFrmSimula", "Simulador"},
            {"FrmLogRota", "TFrmLogRota", "Relatório de Rota"},
            {"FrmArquivos", "TFrmArquivos", "Relatórios"},
            {"FrmRelatorioBal", "TFrmRelatorioBal", "Relatório"},
            {"frmReport", "TfrmReport", "Relatório"},
            {"frmReportWizard", "TfrmReportWizard", "Relatório"},
            {"FrmOrbita", "TFrmOrbita", "Órbita"},
            {"frmBalance", "TfrmBalance", "Calibração 2 Planos"},
            {"frmWzdTeclas", "TfrmWzdTeclas", "Editor de Teclas"},
            {"frmConfigUDP", "TfrmConfigUDP", "Configuração QD510"},
            {"frmAgendador", "TfrmAgendador", "Agenda de Medidas"},
            {"FrmCamera", "TFrmCamera", "Câmera"},
            {"FrmWord", "TFrmWord", "Word"},
            {"FrmWizard", "TFrmWizard", "Wizard"},
            {"FrmCadMaquina", "TFrmCadMaquina", "Cadastro Máquina"},
            {"FrmCascata", "TFrmCascata", "Cascata"},
        };
        // The row number goes into the tag with two digits, for example "07 FrmRelatorioBal", and
        // the test reads it back from there.
        int i = 0;
        for (const auto &r : rows)
            QTest::addRow("%02d %s", i++, r[0]) << QString::fromUtf8(r[0]) << QString::fromUtf8(r[1])
                                                << QString::fromUtf8(r[2]);
    }
    void toolWindowsExistHidden()
    {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, caption);
        ShellTestApp app;
        app.run();
        const QList<QWidget *> tools = app.startup->toolWindows();
        // Checked before the index is used, so that rows 0 to 19 stay inside the list.
        QCOMPARE(tools.size(), 20);
        // The first two characters of the tag are the row number: "07 FrmRelatorioBal" gives 7,
        // the eighth window created.
        const int index = QString::fromLatin1(QTest::currentDataTag()).left(2).toInt();
        QWidget *w = tools.at(index);   // creation order
        QVERIFY(w);
        QCOMPARE(w->objectName(), name);
        // The meta object gives the real class behind the QWidget pointer, which shows that the
        // right form was built and not just a widget with the right name.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
        QCOMPARE(w->windowTitle(), caption);
        // It must be a top-level window of its own, not a child placed inside the main window; a
        // hidden child would pass the visibility check alone.
        QVERIFY(w->isWindow());
        QVERIFY(!w->isVisible());
    }

    void languageSwitchRetranslatesOpenWindows()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        auto *files = main->findChild<QMenu *>("Arquivos1");
        auto *idioma = main->findChild<QMenu *>("IdiomaMenu");
        auto *adquire = main->findChild<QAction *>("actAdquire");
        QWidget *prefs = nullptr;
        QWidget *rotas = nullptr;
        for (QWidget *w : app.startup->toolWindows()) {
            if (w->objectName() == "FrmPreferencias")
                prefs = w;
            if (w->objectName() == "frmRotas")
                rotas = w;
        }
        QVERIFY(files && idioma && adquire && prefs && rotas);
        // Two tool windows are opened so that the switch is tested on visible windows, not only on
        // hidden ones.
        prefs->show();
        rotas->show();
        // A channel window with a name, a sensitivity and a unit of its own: its layout texts
        // follow the language, its values stay and count as no change.
        QCOMPARE(main->NovaJanela(), 0);
        Ui::TFrmCanal *canal = main->FCanal[0]->form();
        // The name also serves as the title of the channel window, which is expected to read
        // "Motor LA" in each language further down.
        canal->EditNomeCanal->setText(QStringLiteral("Motor LA"));
        canal->NumIOSensi->setText(QStringLiteral("10,2"));
        canal->EditUnidade->setText(QStringLiteral("mm/s"));
        // Cleared after the edits above, so if the flag is set inside the loop, the language
        // switch did it.
        main->model()->MudouConfig = false;

        struct Expect { const char *code, *files, *idioma, *adquire, *tip, *prefs, *rotas, *novaAba; };
        // Portuguese comes twice, once after English and once after Spanish, so the way back to it
        // is tested from both languages.
        const Expect table[] = {
            {"en", "&Files", "&Language", "Acquisition", "Measure", "Preferences", "Routes and Inspection", "New Tab"},
            {"pt", "&Arquivos", "&Idioma", "Aquisição", "Medir", "Preferências", "Rotas e Inspeção", "Nova Aba"},
            {"es", "&Archivos", "&Idioma", "Adquisición", "Medir", "Preferencias", "Rutas e Inspección", "Nueva Pestaña"},
            {"pt", "&Arquivos", "&Idioma", "Aquisição", "Medir", "Preferências", "Rotas e Inspeção", "Nova Aba"},
        };
        for (const Expect &e : table) {
            main->setLanguage(QString::fromLatin1(e.code));
            QCOMPARE(main->language(), QString::fromLatin1(e.code));
            // Only this check waits, since Qt delivers language changes to widgets as events. The
            // plain comparisons below rely on the windows having been updated by the time this
            // title is right.
            QTRY_COMPARE(files->title(), QString::fromUtf8(e.files));
            QCOMPARE(idioma->title(), QString::fromUtf8(e.idioma));
            // Every menu of the bar opens with Alt and a letter, in every language.
            for (QAction *a : main->menuBar()->actions()) {
                // indexOf gives -1 when there is no '&', and the second condition refuses one at
                // the very end with no letter after it. "&Files" gives 0, and 1 is less than 6, so
                // it passes.
                const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
                QVERIFY2(amp >= 0 && amp + 1 < a->text().size(), qPrintable(e.code + QStringLiteral(": ") + a->text()));
            }
            QCOMPARE(adquire->text(), QString::fromUtf8(e.adquire));
            QCOMPARE(adquire->toolTip(), QString::fromUtf8(e.tip));
            QCOMPARE(prefs->windowTitle(), QString::fromUtf8(e.prefs));
            QCOMPARE(rotas->windowTitle(), QString::fromUtf8(e.rotas));
            QCOMPARE(main->windowTitle(), QStringLiteral("ZUNO 2017 - Valdrena"));
            QCOMPARE(canal->BtnNovaAba->text(), QString::fromUtf8(e.novaAba));
            QCOMPARE(canal->NumIOSensi->text(), QStringLiteral("10,2"));
            QCOMPARE(canal->EditUnidade->text(), QStringLiteral("mm/s"));
            QCOMPARE(main->FCanal[0]->windowTitle(), QStringLiteral("Motor LA"));
            // Retranslating must not look like an edit by the user, otherwise a mere language
            // switch would mark the configuration as changed.
            QVERIFY(!main->model()->MudouConfig);
        }
    }

    void languageFromTheSettingsFileAtStart()
    {
        ShellTestApp app("[Idioma]\r\nEnglish=1\r\nPortugues=0\r\nEspanhol=0\r\n");
        TFormMain *main = app.run();
        QCOMPARE(main->language(), QStringLiteral("en"));
        QTRY_COMPARE(main->findChild<QMenu *>("Arquivos1")->title(), QStringLiteral("&Files"));
        QVERIFY(main->findChild<QAction *>("EnglishMenu")->isChecked());
        // The program's messages follow too.
        QVERIFY(!main->actAdquireExecute());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{"There is no window created"});
        // A language chosen while running must win over the one read from the settings file.
        main->setLanguage("pt");
        QTRY_COMPARE(main->findChild<QMenu *>("Arquivos1")->title(), QStringLiteral("&Arquivos"));
    }

    void connectionItemsFromTheSettings_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("checked");
        // With both network choices off, the USB item is the expected default.
        QTest::newRow("none") << QByteArray("[Conexão]\r\nInternet=0\r\nIntranet=0\r\n") << "MenuUSB";
        // The Internet key is left out here, and a missing key has to count as off.
        QTest::newRow("intranet") << QByteArray("[Conexão]\r\nIntranet=1\r\n") << "MenuIntranet";
        QTest::newRow("internet") << QByteArray("[Conexão]\r\nInternet=1\r\n") << "MenuInternet";
    }
    void connectionItemsFromTheSettings()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, checked);
        ShellTestApp app(ini);
        TFormMain *main = app.run();
        // The four items exclude each other: the one named by the row must be checked and the
        // other three unchecked. MenuMqVirtual is not expected in any row, so it must stay off
        // throughout.
        for (const char *name : {"MenuUSB", "MenuIntranet", "MenuInternet", "MenuMqVirtual"})
            QCOMPARE(main->findChild<QAction *>(name)->isChecked(), checked == QLatin1String(name));
    }

    void forwardedPathsAreOpened()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QStringList opened;
        // The extension is registered without a dot here and with one below; both spellings must
        // match files.
        main->openers().registerOpener("cfg9", [&](const QString &p) {
            opened << p;
            return true;
        });
        // An opener that refuses its file: the path is accepted at first, and the failure is only
        // known once the opener has run.
        main->openers().registerOpener(".ROTA8", [](const QString &) { return false; });
        const QString cfg = app.dir.filePath("Bomba.cfg9");
        const QString rota = app.dir.filePath("Linha.ROTA8");
        const QString txt = app.dir.filePath("notas.txt");
        // The files need only exist, so they stay empty. "sumiu.CFG9" is deliberately not created.
        for (const QString &p : {cfg, rota, txt}) {
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Minimised first, so the checks below can show that forwarded files bring the window back
        // up.
        main->showMinimized();
        // The answer comes before any opening: only what cannot be handed to an opener.
        const QStringList notOpened =
            main->openers().openForwarded({cfg, rota, txt, app.dir.filePath("sumiu.CFG9")});
        // Still empty because the openers run later from the event loop; the second start gets its
        // answer without waiting for them.
        QVERIFY(opened.isEmpty());
        // The two are the text file, which has no opener, and the missing file. "Linha.ROTA8" is
        // not among them, since its refusal has not happened yet.
        QCOMPARE(notOpened.size(), 2);
        QVERIFY(notOpened.at(0).startsWith(txt));
        QVERIFY(notOpened.at(1).contains("sumiu.CFG9"));
        QVERIFY(main->isVisible());
        QVERIFY(!main->isMinimized());
        // Then the files are opened, and the user is told of every one that was not, one
        // message per file.
        QTRY_COMPARE(opened, QStringList{cfg});
        // Two paths rejected at once plus the one refused by its opener make three warnings. Their
        // order follows from that: the refusal comes last, although its file was second in the
        // list.
        QTRY_COMPARE(prompter.texts(Prompter::Kind::Warning).size(), 3);
        const QStringList told = prompter.texts(Prompter::Kind::Warning);
        QVERIFY(told.at(0).contains("notas.txt"));
        QVERIFY(told.at(1).contains("sumiu.CFG9"));
        QVERIFY(told.at(2).contains("Linha.ROTA8"));
    }

    // The program's own openers: a configuration directly, a history or a signal file through
    // the configuration its history names; a damaged configuration is refused and changes nothing.
    void commandLineFilesOpenTheirConfiguration_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("opens");
        QTest::newRow("configuration") << "Mancais do motor.CFG9" << true;
        QTest::newRow("history") << "Mancal LA.HST9" << true;
        QTest::newRow("signal") << "20240102_101500.ZUNO8" << true;
        QTest::newRow("damaged configuration") << "Quebrada.CFG9" << false;
        QTest::newRow("history without its configuration") << "Outra/Orfa.HST9" << false;
    }
    void commandLineFilesOpenTheirConfiguration()
    {
        QFETCH(QString, file);
        QFETCH(bool, opens);
        QTemporaryDir base;
        const QDir folder(base.filePath("Motobomba 01"));
        QVERIFY(QDir().mkpath(folder.path()) && QDir().mkpath(base.filePath("Outra")));
        const QString cfg = folder.filePath("Mancais do motor.CFG9");
        QVERIFY(QFile::copy(ZUNO_SOURCE_DIR "/resources/demo/base/Motobomba 01/Mancais do motor.CFG9", cfg));
        // Returns false on a short write as well as on a failed open. The file is closed when the
        // lambda returns, so its content is on disk before the app reads it.
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        // The name is relative to the base folder and uses a backslash. The four backslashes in
        // the source become two in the file and one after JSON decoding: Motobomba 01\Mancais do
        // motor.CFG9.
        QVERIFY(write(folder.filePath("Mancal LA.HST9"), "{\"NomeConfig\": \"Motobomba 01\\\\Mancais do motor.CFG9\"}"));
        // The signal file names no configuration itself, so the program has to reach it through
        // the history file in the same folder.
        QVERIFY(write(folder.filePath("20240102_101500.ZUNO8"), "[Sinal]\r\n"));
        // The JSON breaks off inside the first channel, so it cannot be parsed as a whole.
        QVERIFY(write(folder.filePath("Quebrada.CFG9"), "{\"Canais\": [ {\"Nr_Canal\": 1,"));
        // This history is well formed, but the configuration it names is never created.
        QVERIFY(write(base.filePath("Outra/Orfa.HST9"), "{\"NomeConfig\": \"Outra\\\\Sumiu.CFG9\"}"));

        // The base folder must be set to the temporary one, or the relative names in the history
        // files would not lead to the files written above.
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.path().toUtf8() + "\r\n");
        TFormMain *main = app.run();
        QAction *acquire = main->findChild<QAction *>("BtnLerTodosCanais");
        // A name with a slash is taken from the base folder, as "Outra/Orfa.HST9"; the others lie
        // in "Motobomba 01".
        const QString path = file.contains('/') ? base.filePath(file) : folder.filePath(file);
        // Unlike openForwarded, the result is checked straight away: the configuration must be
        // loaded, or the failure reported, when GetParam returns.
        const QStringList notOpened = main->openers().GetParam({path});
        QCOMPARE(notOpened.isEmpty(), opens);
        // Opening a file must not start an acquisition, whether it succeeds or not.
        QVERIFY(!acquire->isChecked());
        if (opens) {
            // Canonical paths remove differences such as a linked temporary folder. A path that
            // does not exist gives an empty string, so an unset NomeConfig cannot match.
            QCOMPARE(QFileInfo(main->model()->NomeConfig).canonicalFilePath(), QFileInfo(cfg).canonicalFilePath());
            QVERIFY(!main->FCanal.isEmpty());
            QCOMPARE(main->configuration().ListaMenuArquivos.size(), 1);
            QVERIFY(main->configuration().ListaMenuArquivos.constFirst().endsWith("Mancais do motor"));
        } else {
            // The list has at least one entry here, because the comparison above has already shown
            // that it is not empty.
            QVERIFY(notOpened.constFirst().startsWith(path));
            QCOMPARE(main->model()->NomeConfig, QString());
            QVERIFY(main->FCanal.isEmpty());
            QVERIFY(main->configuration().ListaMenuArquivos.isEmpty());
            // The reason is in the answer, after the path; the caller shows it once.
            QVERIFY(notOpened.constFirst().size() > path.size() + 2);
            QVERIFY(prompter.texts(Prompter::Kind::Warning).isEmpty());
        }
    }

    void commandLineWaitsForASchedulerLeftActive()
    {
        QTemporaryDir base;
        // Empty files are enough in this test, because both the scheduler starter and the .CFG9
        // opener are replaced below and neither reads the content.
        QFile sch(base.filePath("Agenda.zunosch"));
        QVERIFY(sch.open(QIODevice::WriteOnly));
        sch.close();
        const QString cfg = base.filePath("Cfg.CFG9");
        QFile c(cfg);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.close();
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.path().toUtf8()
                             + "\r\n[Agendador]\r\nAtivo=1\r\nArquivo=Agenda.zunosch\r\n",
                         {cfg});
        TFormMain *main = app.run();
        QStringList events;
        // Registered after run() and still in time, because start-up takes up the scheduler and
        // the command line files from the event loop. Both callbacks write to one list, so their
        // order can be compared.
        main->openers().registerOpener(".CFG9", [&](const QString &p) {
            events << "open " + QFileInfo(p).fileName();
            return true;
        });
        // Returning true reports the scheduler as started, and start-up then holds the files back
        // until agendadorParou.
        main->schedulerStarter = [&](const QString &file) {
            events << "scheduler " + QFileInfo(file).fileName();
            return true;
        };
        QSignalSpy finished(app.startup.get(), &ZunoStartup::startupFinished);
        QTRY_COMPARE(events, QStringList{"scheduler Agenda.zunosch"});
        // Gives the event loop time to open the file or finish too early, if it were going to.
        QTest::qWait(50);
        QCOMPARE(finished.size(), 0);
        // Emitted by hand to end the wait. The next lines compare without waiting, so the file
        // must be opened and startupFinished sent during this emit.
        emit main->agendadorParou();
        QCOMPARE(events, QStringList({"scheduler Agenda.zunosch", "open Cfg.CFG9"}));
        QCOMPARE(finished.size(), 1);
        // The first argument of the signal is the list of paths that were not opened; it is empty
        // since the only file was taken.
        QVERIFY(finished.at(0).at(0).toStringList().isEmpty());
    }

    void realSchedulerLeftActiveRunsUntilItsPause()
    {
        QTemporaryDir base;
        ScheduleDocument doc;
        doc.rows.resize(1);
        // Written as a proper one-row schedule, because here the starter is not replaced and the
        // program's own scheduler takes the file.
        QVERIFY(ScheduleFile::save(base.filePath("Agenda.zunosch"), doc, nullptr));
        const QString cfg = base.filePath("Cfg.CFG9");
        QFile c(cfg);
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.close();
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.path().toUtf8()
                             + "\r\n[Agendador]\r\nAtivo=1\r\nArquivo=Agenda.zunosch\r\n",
                         {cfg});
        TFormMain *main = app.run();
        QStringList opened;
        main->openers().registerOpener(".CFG9", [&](const QString &p) {
            opened << QFileInfo(p).fileName();
            return true;
        });
        QSignalSpy finished(app.startup.get(), &ZunoStartup::startupFinished);
        QVERIFY(frmAgendador);
        auto *play = frmAgendador->findChild<QPushButton *>("BtnPlay");
        // The scheduler starts from the event loop, so its button is polled; once it is checked,
        // the runner and the model must agree with it.
        QTRY_VERIFY(play->isChecked());
        QVERIFY(frmAgendador->runner().running());
        QVERIFY(main->model()->AgendadorAtivo);
        QTest::qWait(50);
        QVERIFY(opened.isEmpty());
        QCOMPARE(finished.size(), 0);
        // The button is checked, so this click releases it and pauses the scheduler. The held-back
        // file is opened and start-up finished before mouseClick returns, as the checks below do
        // not wait.
        QTest::mouseClick(play, Qt::LeftButton);
        QVERIFY(!main->model()->AgendadorAtivo);
        QCOMPARE(opened, QStringList{"Cfg.CFG9"});
        QCOMPARE(finished.size(), 1);
        // The pause is remembered for the next start.
        QFile ini(app.settingsFile());
        // Read from disk rather than from memory, so the test proves that the pause was saved.
        // Ativo turns to 0 while the schedule's file name is kept.
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        QVERIFY2(text.contains("[Agendador]\r\nAtivo=0\r\nArquivo=Agenda.zunosch\r\n"), text.constData());
    }

    void commandLineWithoutScheduler()
    {
        ShellTestApp app(QByteArray(), {"/nao/existe.CFG9"});
        app.run();
        // A spy sees only signals sent after it is created, so this works because start-up
        // finishes after run() has returned.
        QSignalSpy finished(app.startup.get(), &ZunoStartup::startupFinished);
        QVERIFY(finished.wait(2000));
        // The missing path appears once in the signal's list and once as a warning to the user.
        QCOMPARE(finished.at(0).at(0).toStringList().size(), 1);
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).size(), 1);
    }

    void updaterStartsOnlyWhenAskedAndPresent_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("started");
        QTest::newRow("asked, present") << true << true << true;
        QTest::newRow("not asked") << false << true << false;
        QTest::newRow("asked, missing") << true << false << false;
    }
    void updaterStartsOnlyWhenAskedAndPresent()
    {
        QFETCH(bool, asked);
        QFETCH(bool, present);
        QFETCH(bool, started);
        QTemporaryDir program;
        const QString out = program.filePath("argumento.txt");
        if (present) {
            // A small shell script plays the updater and records the number of arguments and the
            // first one. It writes to a temporary name and then renames it, so the result file is
            // complete as soon as it exists. Its relative names also require the updater to be
            // started in the program folder.
            QFile script(program.filePath("Atualizador"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > argumento.tmp && mv argumento.tmp argumento.txt\n");
            script.close();
            // Without the execute permission the script could not be started.
            script.setPermissions(script.permissions() | QFile::ExeOwner);
        }
        ShellTestApp app(asked ? "[Preferências]\r\nAtualizações=1\r\n" : "[Preferências]\r\nAtualizações=0\r\n",
                         {}, program.path());
        QSignalSpy finished(app.startup.get(), &ZunoStartup::startupFinished);
        app.run();
        QVERIFY(finished.wait(2000));
        if (started) {
            QTRY_VERIFY(QFile::exists(out));
            QFile f(out);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            QVERIFY2(text.startsWith("1|010 "), qPrintable(text));   // one argument, version 0.1.0
            // The version and the file names arrive as one argument separated by spaces, which is
            // why the count recorded by the script is 1.
            QVERIFY2(text.endsWith(" DetalhesUpdateZUNO.txt WizModernImage-IS.bmp"), qPrintable(text));
        } else {
            // Something that must not happen cannot be polled for, so the test allows a fixed 200
            // ms before looking.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(out));
        }
    }

    void toolBarTogglesShowAndHideTheirWindows()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        const char *pairs[][2] = {{"BtnArquivos", "FrmArquivos"}, {"BtnCadastro", "FrmCadMaquina"},
                                  {"BtnBalance", "frmBalance"}, {"BtnOrbita", "FrmOrbita"},
                                  {"BtnRelatorioWord", "FrmWord"}, {"BtnCascata", "FrmCascata"}};
        for (const auto &p : pairs) {
            auto *button = main->findChild<QAction *>(p[0]);
            QWidget *window = nullptr;
            for (QWidget *w : app.startup->toolWindows())
                if (w->objectName() == QLatin1String(p[1]))
                    window = w;
            // Fails with the button's name if either lookup found nothing, before the pointers are
            // used.
            QVERIFY2(button && window, p[0]);
            button->setChecked(true);
            QVERIFY2(window->isVisible(), p[1]);
            button->setChecked(false);
            QVERIFY2(!window->isVisible(), p[1]);
            // Closing the window releases its button.
            button->setChecked(true);
            // The button was pressed again just above, because the window has to be open for its
            // closing to have an effect on the button.
            window->close();
            QVERIFY2(!button->isChecked(), p[0]);
        }
        // The camera button starts the capture: without a camera it says so and stays up.
        if (QDir(QStringLiteral("/dev")).entryList({QStringLiteral("video*")}, QDir::System).isEmpty()) {
            auto *foto = main->findChild<QAction *>(QStringLiteral("BtnFoto"));
            QWidget *camera = nullptr;
            for (QWidget *w : app.startup->toolWindows())
                if (w->objectName() == QLatin1String("FrmCamera"))
                    camera = w;
            QVERIFY(foto && camera);
            // Earlier messages are dropped so that the comparison below sees only what the camera
            // button caused.
            prompter.calls.clear();
            // The failed start releases the button again before setChecked returns, so the checks
            // need no waiting.
            foto->setChecked(true);
            QVERIFY(!foto->isChecked());
            QVERIFY(!camera->isVisible());
            QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{QStringLiteral("Nenhuma câmera encontrada.")});
        }
    }
};

// Creates the QApplication the windows need and runs the private slots in the order they are
// declared. The moc include after it is required because a class with Q_OBJECT is defined in this
// source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
