// Channel-window bookkeeping and closing the main window: refusals, confirmations and the
// settings file written at exit.
#include "ShellTestApp.h"

#include "routes/ui/TFrmImpExpRota.h"
#include "tests/support/LanguageWalk.h"

#include "channels/core/config/ConfigController.h"
#include "channels/ui/TFrmCanal.h"
#include "common/iface/MainState.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/Language.h"
#include "ui_TFrmCanal.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainSettings.h"

#include <QAction>
#include <QLineEdit>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>
#include <optional>

using B = Prompter::Button;

// Each test starts its own ShellTestApp, so windows, model and settings file are fresh. The
// prompter is the shared part: it stays installed for the whole run and is emptied before each
// test. Answers are queued before the action that asks for them, because the question comes up
// inside that call.
class TestClosing : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    // Finds the MDI frame around a channel window by comparing widget pointers, because the tests
    // close and measure the frame and not its content. Gives null for a widget that is not in the
    // area; callers use the result unchecked, so they must pass a window that is still open.
    static QMdiSubWindow *subOf(TFormMain *main, QWidget *w)
    {
        for (QMdiSubWindow *s : main->findChild<QMdiArea *>("MdiArea")->subWindowList())
            if (s->widget() == w)
                return s;
        return nullptr;
    }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    // The prompter is a member of this object, so the static pointer is cleared before the object
    // goes.
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    void channelWindowsAreRemovedAndReindexed()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        auto *saveItem = main->findChild<QAction *>("MenuSalvaConfig");
        auto *acquire = main->findChild<QAction *>("BtnLerTodosCanais");
        QVERIFY(!saveItem->isEnabled());
        QVERIFY(!acquire->isEnabled());
        // NovaJanela returns the index of the window it made: 0, 1, 2 from an empty start.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(main->NovaJanela(), i);
        QCOMPARE(main->model()->channelWindowCount(), 3);
        QVERIFY(saveItem->isEnabled());
        QVERIFY(acquire->isEnabled());
        // Taken before anything closes, since the entries of FCanal shift afterwards; a QPointer
        // turns null if its window is deleted instead of dangling.
        QPointer<TFrmCanal> w0 = main->FCanal[0], w1 = main->FCanal[1], w2 = main->FCanal[2];
        QCOMPARE(subOf(main, w2)->pos(), QPoint(60, 60));
        main->model()->setNomeConfig("/dados/Bomba.CFG9");

        QVERIFY(subOf(main, w1)->close());
        // The close only starts the removal, which a timer finishes, so the size is polled and the
        // order is checked after that.
        QTRY_COMPARE(main->FCanal.size(), 2);
        QCOMPARE(main->FCanal[0].data(), w0.data());
        QCOMPARE(main->FCanal[1].data(), w2.data());
        QCOMPARE(w0->MyIndex, 0);
        // Closing the middle window moves the last one from index 2 to 1. Its MyIndex and its
        // "tag" property must both follow its place in FCanal, while w0 keeps 0.
        QCOMPARE(w2->MyIndex, 1);
        QCOMPARE(w2->property("tag").toInt(), 1);
        // The configuration's name outlives a closed window as long as another remains; it is
        // emptied with the last one, as checked further down.
        QCOMPARE(main->model()->NomeConfig, QStringLiteral("/dados/Bomba.CFG9"));
        QCOMPARE(main->findChild<QMenu *>("Canais1")->actions().size(), 4);   // a window and its tab each

        // Two windows closing before the timer fires are both removed.
        QVERIFY(subOf(main, w2)->close());
        // Closed in the reverse of their list order, so the removal cannot rely on the lowest
        // index coming first.
        QVERIFY(subOf(main, w0)->close());
        QTRY_COMPARE(main->FCanal.size(), 0);
        QCOMPARE(main->model()->NomeConfig, QString());
        QVERIFY(!saveItem->isEnabled());
        QVERIFY(!acquire->isEnabled());
        QCOMPARE(main->model()->channelWindowCount(), 0);
        // Numbering starts again at 0 once the list is empty.
        QCOMPARE(main->NovaJanela(), 0);
    }

    void escapeStops()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        main->NovaJanela();
        main->activateWindow();
        // Window activation is asynchronous, and shortcuts answer only in the active window, so
        // the key has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Set to false first, so that the true found below can only come from the key press.
        main->model()->Stop = false;
        QSignalSpy stop(main, &TFormMain::stopRequested);
        // Sent to the channel window, not to the main one: the key has to reach the main window
        // from a child.
        QTest::keyClick(main->FCanal[0].data(), Qt::Key_Escape);
        QCOMPARE(stop.size(), 1);
        QVERIFY(main->model()->Stop);
    }

    void newWindowFromTheUserIsAChange()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(!main->model()->MudouConfig);
        main->findChild<QAction *>("actNovaJanela")->trigger();
        QCOMPARE(main->FCanal.size(), 1);
        QVERIFY(main->model()->MudouConfig);
        main->NovaJanela();   // a window made by the program (opening a configuration) is no change
        // The direct call clears the flag and does not merely leave it alone: it was true one step
        // earlier. A test that needs MudouConfig set must therefore set it after its last
        // NovaJanela.
        QVERIFY(!main->model()->MudouConfig);
    }

    // Two windows are open in both rows, so "yes" leaves 0 and "no" leaves 2.
    void closeAllAsksAndResetsTheSplitButton_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("remaining");
        QTest::newRow("yes") << int(B::Yes) << 0;
        QTest::newRow("no") << int(B::No) << 2;
    }
    void closeAllAsksAndResetsTheSplitButton()
    {
        QFETCH(int, answer);
        QFETCH(int, remaining);
        ShellTestApp app;
        TFormMain *main = app.run();
        main->NovaJanela();
        main->NovaJanela();
        prompter.push(B(answer));
        main->findChild<QAction *>("actFechar")->trigger();
        QCOMPARE(prompter.texts(Prompter::Kind::Question), QStringList{"Fechar todas as janelas?"});
        QTRY_COMPARE(main->FCanal.size(), remaining);
        // Holds for both answers: choosing the item makes it the button's default action even when
        // the question is declined.
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>("actFechar"));
        QCOMPARE(main->windows().buttonJanela()->toolTip(), QStringLiteral("Fechar Todas"));
        QTest::qWait(300);   // the removal timer finds nothing more to do
        QCOMPARE(main->FCanal.size(), remaining);
        for (QWidget *w : app.startup->toolWindows())
            if (w->objectName() == "FrmCadMaquina")
                QCOMPARE(w->windowTitle(), QStringLiteral("Cadastro de Máquinas"));
    }

    // "item" is the object name of the popup entry that is triggered, "action" that of the default
    // action the button must then have, and "hint" its tooltip.
    void splitButtonRepeatsTheLastArrangement_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("hint");
        QTest::newRow("vertical") << "Vertical" << "actJanelasVer" << "Ajusta Janelas Verticalmente";
        QTest::newRow("horizontal") << "Horizontal" << "actJanelasHor" << "Ajusta Janelas Horizontalmente";
        QTest::newRow("cascade") << "Cascata" << "actCascata" << "Cascata";
        QTest::newRow("minimise") << "MinimizarTodas" << "actMinimizar" << "Minimizar Todas";
    }
    void splitButtonRepeatsTheLastArrangement()
    {
        QFETCH(QString, item);
        QFETCH(QString, action);
        QFETCH(QString, hint);
        ShellTestApp app;
        TFormMain *main = app.run();
        main->NovaJanela();
        main->NovaJanela();
        auto *popup = main->findChild<QMenu *>("PopupMenuJanela");
        QVERIFY(popup && popup->actions().contains(main->findChild<QAction *>(item)));
        main->findChild<QAction *>(item)->trigger();
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>(action));
        QCOMPARE(main->windows().buttonJanela()->toolTip(), hint);
        QCOMPARE(main->FCanal.size(), 2);
        auto *area = main->findChild<QMdiArea *>("MdiArea");
        // The list comes in creation order by default and is taken once, so subs[0] stays the
        // first window made, however the area arranges or activates them later.
        const QList<QMdiSubWindow *> subs = area->subWindowList();
        // Checks only how the two windows lie relative to each other, so it does not depend on the
        // size of the area. A failed check returns from the lambda alone: the test counts as
        // failed, but the lines after the call still run.
        const auto arranged = [&] {
            if (action == "actJanelasVer") {
                QCOMPARE(subs[0]->y(), subs[1]->y());          // side by side
                QVERIFY(subs[0]->x() != subs[1]->x());
            } else if (action == "actJanelasHor") {
                QCOMPARE(subs[0]->x(), subs[1]->x());          // one above the other
                QVERIFY(subs[0]->y() != subs[1]->y());
            } else if (action == "actCascata") {
                QVERIFY(subs[1]->x() != subs[0]->x() && subs[1]->y() != subs[0]->y());   // each a step apart
            } else if (action == "actMinimizar") {
                QVERIFY(subs[0]->isMinimized() && subs[1]->isMinimized());
            }
        };
        arranged();
        // A plain click on the button repeats the choice on windows put back on one spot.
        for (QMdiSubWindow *s : subs) {
            // Restored before it is placed, since the minimised row leaves both windows iconified.
            // With both at (5, 5) and in normal state, each of the four checks would fail, so the
            // second pass can succeed only if the click arranged them again.
            s->showNormal();
            s->setGeometry(5, 5, 200, 150);
        }
        main->windows().buttonJanela()->click();
        arranged();
        QCOMPARE(main->FCanal.size(), 2);
    }

    void closeAllWithoutWindowsDoesNothing()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        // Gives the button a known default action, so that a change made by the close-all item
        // below would show.
        main->findChild<QAction *>("Cascata")->trigger();
        QWidget *cadastro = nullptr;
        for (QWidget *w : app.startup->toolWindows())
            if (w->objectName() == "FrmCadMaquina")
                cadastro = w;
        QVERIFY(cadastro);
        // A title of its own, so that a reset of the register window by the close-all item would
        // show.
        cadastro->setWindowTitle(QStringLiteral("Bomba 3"));
        main->findChild<QAction *>("FecharTodas1")->trigger();
        // No answer was queued either: with no window open, the item must end before it asks.
        QVERIFY(prompter.calls.isEmpty());
        QCOMPARE(main->windows().buttonJanela()->defaultAction(), main->findChild<QAction *>("actCascata"));
        QCOMPARE(cadastro->windowTitle(), QStringLiteral("Bomba 3"));
    }

    // Each row names a cause of being busy that the test sets up; all of them must give the same
    // refusal.
    void closingIsRefusedWhileBusy_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::newRow("acquiring") << "acquire";
        QTest::newRow("scheduler") << "scheduler";
        QTest::newRow("other wait") << "busy";
        QTest::newRow("pumped wait") << "wait";   // a port search, a command waiting for its answer
    }
    void closingIsRefusedWhileBusy()
    {
        QFETCH(QString, cause);
        ShellTestApp app;
        TFormMain *main = app.run();
        main->NovaJanela();
        // Held through a pointer so that the busy state can be ended in the middle of the test.
        std::unique_ptr<MainBusyScope> busy;
        // "busy" and "wait" both end in the last branch and hold a busy scope; "wait" differs in
        // that close() is later called from inside a running wait.
        if (cause == "acquire")
            main->findChild<QAction *>("BtnLerTodosCanais")->setChecked(true);
        else if (cause == "scheduler")
            main->model()->AgendadorAtivo = true;
        else
            busy = std::make_unique<MainBusyScope>();
        // Meant for the close at the end of the test. The refused one must ask nothing, so this
        // answer has to be still there when the program is idle.
        prompter.push(B::Yes);
        if (cause == "wait") {
            // Optional, to tell "close() has not run yet" from "close() returned false": the wait
            // ends on the first value, whichever it is.
            std::optional<bool> closed;
            // A zero timer fires only when events are processed, and the next ones are processed
            // inside waitUntil, so close() runs nested in the wait.
            QTimer::singleShot(0, main, [&] { closed = main->close(); });
            QCOMPARE(waitUntil([&] { return closed.has_value(); }, WaitOptions{nullptr, 0, nullptr, 5000, 10}),
                     WaitResult::Done);
            QVERIFY(!*closed);
        } else {
            QVERIFY(!main->close());
        }
        QVERIFY(main->isVisible());
        QCOMPARE(prompter.texts(Prompter::Kind::Warning), QStringList{"O ZUNO está Adquirindo"});
        QVERIFY(prompter.texts(Prompter::Kind::Question).isEmpty());
        // A refused close must stop before the settings are written.
        QVERIFY(!QFile::exists(app.settingsFile()));

        // Once idle, the same close goes through.
        busy.reset();
        // All causes are undone whichever row runs; for those not set, this changes nothing.
        main->findChild<QAction *>("BtnLerTodosCanais")->setChecked(false);
        main->model()->AgendadorAtivo = false;
        QVERIFY(!main->model()->busy());
        QVERIFY(main->close());
    }

    // Answers are listed in the order they are asked for: an int is a button, a string the result
    // of the save-as dialog. "questions" counts question boxes only, so "config: yes, saved" takes
    // three answers for two questions.
    void confirmations_data()
    {
        QTest::addColumn<bool>("changedConfig");
        QTest::addColumn<bool>("changedRegister");
        QTest::addColumn<QList<QVariant>>("answers");   // buttons, or a text for the save-as dialog
        QTest::addColumn<bool>("writerSucceeds");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QStringList>("saved");

        auto v = [](auto x) { return QVariant::fromValue(x); };
        QTest::newRow("quit: no") << false << false << QList<QVariant>{v(int(B::No))} << true << false << 1 << QStringList{};
        QTest::newRow("quit: yes") << false << false << QList<QVariant>{v(int(B::Yes))} << true << true << 1 << QStringList{};
        QTest::newRow("config: cancel") << true << false << QList<QVariant>{v(int(B::Yes)), v(int(B::Cancel))} << true << false << 2 << QStringList{};
        QTest::newRow("config: no") << true << false << QList<QVariant>{v(int(B::Yes)), v(int(B::No))} << true << true << 2 << QStringList{};
        QTest::newRow("config: yes, save-as cancelled") << true << false << QList<QVariant>{v(int(B::Yes)), v(int(B::Yes)), v(QString())} << true << false << 2 << QStringList{};
        // The failure comes from the folder: only "Maquina" is created below the base folder, so
        // nothing can be written into "Falta". The writerSucceeds column feeds the register's
        // saver alone.
        QTest::newRow("config: yes, write fails") << true << false << QList<QVariant>{v(int(B::Yes)), v(int(B::Yes)), v(QStringLiteral("Falta/Nova.CFG9"))} << false << false << 2 << QStringList{"config Falta/Nova.CFG9"};
        QTest::newRow("config: yes, saved") << true << false << QList<QVariant>{v(int(B::Yes)), v(int(B::Yes)), v(QStringLiteral("Maquina/Nova.CFG9"))} << true << true << 2 << QStringList{"config Maquina/Nova.CFG9"};
        QTest::newRow("register: cancel") << false << true << QList<QVariant>{v(int(B::Yes)), v(int(B::Cancel))} << true << false << 2 << QStringList{};
        QTest::newRow("register: yes, save fails") << false << true << QList<QVariant>{v(int(B::Yes)), v(int(B::Yes))} << false << false << 2 << QStringList{"register"};
        QTest::newRow("register: yes, saved") << false << true << QList<QVariant>{v(int(B::Yes)), v(int(B::Yes))} << true << true << 2 << QStringList{"register"};
        // The configuration is asked about before the register, which makes the register's
        // question the third here and the second in the rows without a changed configuration.
        QTest::newRow("both: no, no") << true << true << QList<QVariant>{v(int(B::Yes)), v(int(B::No)), v(int(B::No))} << true << true << 3 << QStringList{};
    }
    // Sets up one combination of unsaved changes, queues the answers and closes once. A closed
    // window, a written settings file and, where one was to be saved, an existing configuration
    // file must all agree with "closes".
    void confirmations()
    {
        QFETCH(bool, changedConfig);
        QFETCH(bool, changedRegister);
        QFETCH(QList<QVariant>, answers);
        QFETCH(bool, writerSucceeds);
        QFETCH(bool, closes);
        QFETCH(int, questions);
        QFETCH(QStringList, saved);

        ShellTestApp app;
        TFormMain *main = app.run();
        // A data folder below the base folder, the virtual machine as the link and a named
        // window: the save-as dialog is the next step of the configuration's save.
        const QString base = app.dir.filePath(QStringLiteral("base/"));
        QDir().mkpath(base + QStringLiteral("Maquina"));
        // The base folder ends in a slash, so the paths below are joined to it by plain
        // concatenation.
        main->model()->DiretorioBase = base;
        main->setPastaSelecionada(base + QStringLiteral("Maquina"));
        main->selectLink(LinkKind::Virtual);
        main->NovaJanela();
        main->FCanal[0]->form()->EditNomeCanal->setText(QStringLiteral("Motor"));
        // Set after the window is made and named, because NovaJanela clears this flag.
        main->model()->MudouConfig = changedConfig;
        main->model()->CadastroAlterado = changedRegister;
        QStringList calls;
        // Stands in for the register's own save: it notes the call and returns the row's result,
        // so the row decides whether that save works.
        main->cadastroSaver = [&] {
            calls << "register";
            return writerSucceeds;
        };
        // Fills the prompter and, for a chosen file, notes the expected "config ..." entry from
        // the answer itself. Whether that file was really written is checked on disk after the
        // close.
        for (const QVariant &a : answers) {
            if (a.typeId() == QMetaType::QString) {
                if (!a.toString().isEmpty())
                    calls << "config " + a.toString();
                // An empty text is passed on as an empty string, the cancelled dialog; with the
                // base folder put before it, it would look like a chosen path.
                prompter.push(a.toString().isEmpty() ? QString() : base + a.toString());
            } else
                prompter.push(B(a.toInt()));
        }
        QCOMPARE(main->close(), closes);
        QCOMPARE(main->isVisible(), !closes);
        QCOMPARE(prompter.texts(Prompter::Kind::Question).size(), questions);
        QCOMPARE(prompter.texts(Prompter::Kind::Question).constFirst(), QStringLiteral("Fechar ZUNO?"));
        // The "quit" rows stop after one question, so there is no second text to read.
        if (changedConfig && questions > 1)
            QCOMPARE(prompter.texts(Prompter::Kind::Question).at(1), QStringLiteral("Salvar as Alterações?"));
        if (changedRegister && !changedConfig)
            QCOMPARE(prompter.texts(Prompter::Kind::Question).at(1),
                     QStringLiteral("O Cadastro da Máquina foi alterado.\nSalvar as Alterações?"));
        QCOMPARE(calls, saved);
        QCOMPARE(QFile::exists(app.settingsFile()), closes);
        // An answer left over would mean that a step was skipped without being asked about.
        QVERIFY(prompter.answers.empty());
        // mid(7) drops the seven characters of "config ": "config Maquina/Nova.CFG9" becomes
        // "Maquina/Nova.CFG9". In these rows the program closes exactly when the file could be
        // written, so "closes" serves as the expected value for both.
        if (!saved.isEmpty() && saved.constFirst().startsWith("config"))
            QCOMPARE(QFile::exists(base + saved.constFirst().mid(7)), closes);
        if (closes && !saved.isEmpty() && saved.constFirst().startsWith("config"))
            QCOMPARE(main->model()->NomeConfig, base + QStringLiteral("Maquina/Nova.CFG9"));
    }

    void routeWindowStepsAsideWhileAsked()
    {
        // Records whether the route window was minimised when the question came.
        struct Observing : ScriptedPrompter
        {
            QWidget *rotas = nullptr;
            QList<bool> minimized;
            Button question(const QString &t, const QString &x, const QList<Button> &b, Button d) override
            {
                // Noted before the base class answers, while the question is still open. Without a
                // route window it notes false.
                minimized << (rotas && rotas->isMinimized());
                return ScriptedPrompter::question(t, x, b, d);
            }
        } observing;
        ShellTestApp app;
        TFormMain *main = app.run();
        for (QWidget *w : app.startup->toolWindows())
            if (w->objectName() == "frmRotas")
                observing.rotas = w;
        QVERIFY(observing.rotas);
        // Shown in its normal state first, so that being minimised during the question can only
        // come from the close.
        observing.rotas->show();
        Prompter::setInstance(&observing);
        // "No" keeps the program open, which is the case where the route window has to come back.
        observing.push(B::No);
        const bool closed = main->close();
        // Put back before the checks: a failed one leaves the function at once, and the static
        // pointer would then still name the local object.
        Prompter::setInstance(&prompter);
        QVERIFY(!closed);
        QCOMPARE(observing.minimized, QList<bool>{true});
        QVERIFY(observing.rotas->isVisible());
        QVERIFY(!observing.rotas->isMinimized());
    }

    // The collector and "Tablet" folders typed into the route-transfer window are written when
    // the program closes with that window still open.
    void routeTransferFoldersAreWrittenWithTheWindowOpen()
    {
        // Made before the program and so removed after it, since the settings text handed to the
        // program names this folder.
        QTemporaryDir base;
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.path().toUtf8() + "\r\n");
        TFormMain *main = app.run();
        QVERIFY(main && FrmImpExpRota);
        const QString card = base.filePath("cartao");
        const QString remote = base.filePath("tablet");
        QVERIFY(QDir().mkpath(card) && QDir().mkpath(remote));
        FrmImpExpRota->show();
        FrmImpExpRota->DirectoryEditColetor->setText(card);
        FrmImpExpRota->DirectoryEditBaseRemoto->setText(remote);
        prompter.push(B::Yes);
        QVERIFY(main->close());
        // Read back from the file into a fresh object, so the values cannot come from the running
        // program's memory.
        SettingsValues back;
        QVERIFY(SettingsFile::load(app.settingsFile(), back));
        QCOMPARE(back.dirColetor, card);
        QCOMPARE(back.dirBaseRemoto, remote);
    }

    void settingsWrittenAtCloseHoldEveryKeyAndReadBack()
    {
        QTemporaryDir base;
        ShellTestApp app("[Opções]\r\nDiretorioBase=" + base.path().toUtf8()
                         + "\r\nCasasDecimais=4\r\n[Agendador]\r\nAtivo=1\r\nArquivo=A.zunosch\r\n[Conexão]\r\nIntranet=1\r\n"
                         + "PortaRemota=5000\r\nIp=127.0.0.1\r\n");
        TFormMain *main = app.run();
        // The stored folder has no slash at its end; loading adds one.
        QCOMPARE(main->model()->DiretorioBase, base.path() + "/");
        // The network fields start from the settings; an opened configuration may change them,
        // and what they hold at exit is written, as is the number of the chosen serial port.
        QCOMPARE(main->linkController().network.porta, QStringLiteral("5000"));
        QCOMPARE(main->linkController().network.ipAddress, QStringLiteral("127.0.0.1"));
        // Differs from the address loaded above, so the file can hold it only if the close takes
        // the link controller's current value.
        main->linkController().network.ipAddress = QStringLiteral("127.0.0.2");
        main->linkController().setPortList({"/dev/ttyS0", "/dev/ttyUSB3"});
        // Index 1 picks "/dev/ttyUSB3". The file must then hold 3, the number in the port's name,
        // and not the index.
        main->linkController().setCurrentPort(1);
        // A place and size that fit the offscreen screen (800 x 600): a stored place is kept on it.
        main->move(40, 50);
        main->resize(700, 500);
        main->setLanguage("es");
        main->configuration().setRecentList({"Planta\\Bomba"});
        prompter.push(B::Yes);
        QVERIFY(main->close());

        IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
        QVERIFY(ini.load(app.settingsFile()));
        const QStringList sections = {"Idioma", "Opções", "Conexão", "Preferências", "Arquivos", "Inspecao",
                                      "Word", "WEBCAM", "Agendador", "Balanceamento"};
        // The section's name is passed as the message, so a failure tells which one is missing.
        for (const QString &s : sections)
            QVERIFY2(ini.hasSection(s), qPrintable(s));
        QCOMPARE(ini.keys("Balanceamento").size(), 32);
        // Each language has a key of its own: the chosen one holds 1, and Portuguese must have
        // gone to 0.
        QCOMPARE(ini.value("Idioma", "Espanhol"), QStringLiteral("1"));
        QCOMPARE(ini.value("Idioma", "Portugues"), QStringLiteral("0"));
        QCOMPARE(ini.value("Opções", "Left"), QStringLiteral("40"));
        QCOMPARE(ini.value("Opções", "Top"), QStringLiteral("50"));
        QCOMPARE(ini.value("Opções", "Width"), QStringLiteral("700"));
        QCOMPARE(ini.value("Opções", "CasasDecimais"), QStringLiteral("4"));
        QCOMPARE(ini.value("Conexão", "Intranet"), QStringLiteral("1"));
        QCOMPARE(ini.value("Conexão", "PortaRemota"), QStringLiteral("5000"));
        QCOMPARE(ini.value("Conexão", "Ip"), QStringLiteral("127.0.0.2"));
        QCOMPARE(ini.value("Opções", "PortSerial"), QStringLiteral("3"));
        QCOMPARE(ini.value("Agendador", "Ativo"), QStringLiteral("1"));
        QCOMPARE(ini.value("Arquivos", "Arqu0"), QStringLiteral("Planta\\Bomba"));

        SettingsValues back;
        QVERIFY(SettingsFile::load(app.settingsFile(), back));
        // The values in memory after the close, compared as a whole with what the file gives back;
        // this covers the keys that are not looked up one by one above.
        SettingsValues written = app.startup->settings()->values();
        written.portSerial.clear();   // "PortSerial" is written, never read
        QVERIFY(back == written);

        // A second start reads what the first wrote.
        Language::apply("pt");
        ShellTestApp again;
        // Copied before run(), which reads the file. QFile::copy does not replace an existing
        // file, so this needs a fresh app that has none yet.
        QFile::copy(app.settingsFile(), again.settingsFile());
        TFormMain *second = again.run();
        QCOMPARE(second->pos(), QPoint(40, 50));
        QCOMPARE(second->size(), QSize(700, 500));
        QCOMPARE(second->language(), QStringLiteral("es"));
        QVERIFY(again.startup->settings()->values() == back);
        // The language is shared by the whole process, so it is put back for the tests that
        // follow.
        second->setLanguage("pt");
    }

    // Qt's own dialogs and buttons speak the chosen language, whatever the system's.
    void qtTextsFollowTheLanguage()
    {
        // An empty text means that no catalogue is missing. Without them the lookups below would
        // give the English source texts, so the test is skipped and not failed.
        if (const QString missing = LanguageWalk::missingQtCatalogues(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        // Lambdas, so that each call looks the text up again with the translators installed at
        // that moment. Context and source text must match Qt's own catalogue entries exactly.
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
        main->setLanguage("es");
        QCOMPARE(cancel(), QStringLiteral("Cancelar"));
        // Kept for the Portuguese step: "Cancelar" is the same word in both languages and cannot
        // show that the catalogue changed, while this text differs.
        const QString spanish = lookIn();
        QVERIFY(spanish != QStringLiteral("Look in:"));
        main->setLanguage("en");
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
        QCOMPARE(lookIn(), QStringLiteral("Look in:"));
        main->setLanguage("pt");
        QCOMPARE(cancel(), QStringLiteral("Cancelar"));
        QVERIFY(lookIn() != QStringLiteral("Look in:") && lookIn() != spanish);
    }

    void summaryMarkerFailureIsShown()
    {
        QTemporaryDir base;
        ShellTestApp app;
        TFormMain *main = app.run();
        main->model()->DiretorioBase = base.path() + "/";
        main->model()->DiretorioBaseAlarmes = "/resumo/";
        // The successful call comes first, so that the failure below can be put down to the
        // changed base folder alone.
        QVERIFY(main->mainSettings().SalvaDirResumo());
        // This folder is never created, so the marker file cannot be written there.
        main->model()->DiretorioBase = base.path() + "/sumiu/";
        QVERIFY(!main->mainSettings().SalvaDirResumo());
        // The false result alone would not reach the user; the status pane must name the file.
        QVERIFY(main->findChild<QLabel *>("StatusPaneStatus")->text().contains("ENDZUNO.END"));
    }
};

// Supplies main() with a QApplication, which widgets need. The generated file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
