// The route window and the route log window offscreen, with a recording main-window host:
// opening a route (panes, counters, "Mede"), the focus rules, "Mede" minimising and restoring,
// reset after a scripted Yes, moves, analysis mode docked (and refused while the file browser's
// is on), the save-marking of the opened point, and the log window's open, close and double
// click.

#include "common/core/Geral.h"
#include "common/iface/RouteHost.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/RouteFile.h"
#include "routes/ui/InspectionPanel.h"
#include "routes/ui/TFrmLogRota.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "tests/support/HostilePaths.h"
#include "tests/unit/routes/RouteSupport.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QLineEdit>
#include <QtTest>

using B = Prompter::Button;
using routetest::Point;

namespace {

// Takes the place of the main window. Calls that act on measurements are appended to one list in
// the order they arrive, so a test can compare a whole sequence and not just whether a call was
// made.
struct RecordingHost : RouteHost
{
    QStringList calls;
    // Kept apart from calls, so that a message to the user does not disturb a compared sequence.
    QStringList messages;
    QString opened;
    int windows = 0;
    bool routeOpen = false;
    bool minimisedWhileAcquiring = false;
    // The result adquire() reports; a test sets it to false to play a reading that did not run.
    bool readingRuns = true;
    // Optional hook run inside adquire(). It lets a test look at a state that is over once the
    // call returns, such as the minimised window.
    std::function<bool()> whileAcquiring;

    bool abreConfig(const QString &path) override
    {
        calls << QStringLiteral("abreConfig");
        opened = path;
        // Together with the name set below, this leaves the host looking as if the configuration
        // were really open, so a second measurement of the same point can find it so.
        windows = 1;
        if (MainStateView::instance())
            MainStateView::instance()->setNomeConfig(path);
        return true;
    }
    bool adquire() override
    {
        calls << QStringLiteral("adquire");
        if (whileAcquiring)
            minimisedWhileAcquiring = whileAcquiring();
        return readingRuns;
    }
    // The speed is recorded as part of the entry, so "setSpeed 1780" checks the value and its
    // place in the sequence at once.
    void setSpeed(const QString &rpm) override { calls << QStringLiteral("setSpeed ") + rpm; }
    bool salvarTodos(bool) override
    {
        calls << QStringLiteral("salvarTodos");
        return true;
    }
    void message(const QString &text) override { messages << text; }
    int channelWindowCount() const override { return windows; }
    void setRouteOpen(bool open) override { routeOpen = open; }
};

// Takes the place of the file browser: a test sets whether its analysis mode is on, and the last
// folder it was asked to show is kept. The report list is not overridden here and comes from the
// base class.
struct RecordingFiles : FileBrowserLink
{
    bool analysis = false;
    QString shown;
    bool analysisMode() const override { return analysis; }
    void showFolder(const QString &folder) override { shown = folder; }
};

} // namespace

// The prompter, the host, the file browser link and the model live for the whole run and are
// installed once; the two windows are built again for each test, on a new route file.
class TestRotas : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;
    RecordingHost host;
    RecordingFiles files;
    MainModel state;
    QTemporaryDir dir;
    QString base;
    QString route;
    std::unique_ptr<TfrmRotas> rotas;
    std::unique_ptr<TFrmLogRota> logWindow;

    // Takes the path as the route stores it, with backslashes. A QModelIndex does not outlast a
    // change of the model, so the tests look a node up again instead of keeping it.
    QModelIndex node(const char *path) { return RouteTree::MyFindNode(rotas->runner().model(), QString::fromUtf8(path)); }

private slots:
    // Runs before the first init(), so the instances are in place when the windows are built
    // there.
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        RouteHost::setInstance(&host);
        FileBrowserLink::setInstance(&files);
        MainStateView::setInstance(&state);
    }
    // The objects are members of this class, so the global pointers are cleared while they still
    // exist.
    void cleanupTestCase()
    {
        Prompter::setInstance(nullptr);
        RouteHost::setInstance(nullptr);
        FileBrowserLink::setInstance(nullptr);
        MainStateView::setInstance(nullptr);
    }
    void init()
    {
        prompter.answers.clear();
        prompter.calls.clear();
        // Assigned in place: the records start empty while the address given to setInstance()
        // stays valid. This also drops a hook left by an earlier test, which may refer to a window
        // that is gone.
        host = RecordingHost();
        files.analysis = false;
        // The temporary folder is shared by the run, so the time in milliseconds gives each test
        // its own base folder. The trailing slash lets paths be joined by plain appending.
        base = dir.path() + QStringLiteral("/b") + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('/');
        state.DiretorioBase = base;
        state.NomeConfig.clear();
        route = base + QStringLiteral("Rota.ROTA8");
        // Three points in two machines, with A alone marked as read. The counters in the tests
        // start from this 1 of 3.
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Usina\\M1\\A", true, 2, 1, "3.00"},
                                                               {"Usina\\M1\\B"},
                                                               {"Usina\\M2\\C", false, 0, 2}})));
        // Built after the base folder and the configuration name are set in the model, so neither
        // window starts with values from the test before.
        rotas = std::make_unique<TfrmRotas>();
        logWindow = std::make_unique<TFrmLogRota>();
        rotas->resize(700, 450);
    }
    void cleanup()
    {
        // The windows go in the reverse order of their creation, before the model and host they
        // work with.
        logWindow.reset();
        rotas.reset();
    }

    void openingShowsTheRoute()
    {
        QVERIFY(!rotas->glwbtnMeasure->isEnabled());
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        QCOMPARE(rotas->findChild<QLabel *>("StatusPanePathArq")->text(), QStringLiteral("Rota.ROTA8"));
        QCOMPARE(rotas->findChild<QLabel *>("StatusPaneContaPontoRota")->text(), QStringLiteral("1/3"));
        // One point read of three is 33.3 percent, shown as 33.
        QCOMPARE(rotas->findChild<QProgressBar *>("ProgressStatusRota")->value(), 33);
        QVERIFY(rotas->findChild<QToolButton *>("glwbtnMeasure")->isEnabled());
        QVERIFY(host.routeOpen);
        QCOMPARE(state.NomeArquivoRota, route);
        // Opening a route selects nothing; the focus rules and "Mede" depend on this start.
        QVERIFY(!rotas->focusedNode().isValid());
        auto *tree = rotas->findChild<QTreeView *>("TreeViewRota");
        QVERIFY(tree->isExpanded(tree->model()->index(0, 0)));
        // The test never hands the route to the log window; it shows the name as a result of the
        // opening.
        QCOMPARE(logWindow->StringGridLogRota->item(0, 1)->text(), QStringLiteral("Rota.ROTA8"));

        // A missing route: the message, nothing changes.
        QVERIFY(!rotas->AbreRota(base + QStringLiteral("none.ROTA8")));
        // The count also proves that the successful opening before it sent no message.
        QCOMPARE(host.messages.size(), 1);
        QVERIFY(host.messages[0].startsWith(QStringLiteral("Diretório não encontrado.")));
        QCOMPARE(rotas->runner().routePath(), route);

        // Closing must undo what opening did: the host's flag, the button, the counter, the name
        // in the model and the tree.
        rotas->findChild<QToolButton *>("BitBtnFechaRota")->click();
        QVERIFY(!host.routeOpen);
        QVERIFY(!rotas->glwbtnMeasure->isEnabled());
        QCOMPARE(rotas->findChild<QLabel *>("StatusPaneContaPontoRota")->text(), QString());
        QCOMPARE(state.NomeArquivoRota, QString());
        QCOMPARE(rotas->runner().model().rowCount(), 0);
    }

    void focusRules()
    {
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        auto *up = rotas->findChild<QPushButton *>("btnUp");
        auto *justify = rotas->findChild<QPushButton *>("BitBtnJustificaRota");
        QVERIFY(!up->isEnabled());
        QVERIFY(!justify->isEnabled());

        rotas->setFocusedNode(node("Usina\\M1\\A"));
        QVERIFY(up->isEnabled());
        QVERIFY(justify->isEnabled());
        QCOMPARE(rotas->findChild<QLabel *>("StatusPaneNomeArq")->text(), QStringLiteral("Usina\\M1\\A"));
        // The value 3.00 comes from the route file's record of the point.
        QCOMPARE(rotas->findChild<QLabel *>("StatusPaneArqNome")->text(), QStringLiteral("A (3.00 mm/s RMS)"));
        // Tab 1 holds the checklists, which belong to a machine and not to a point.
        QVERIFY(!rotas->PageControlRota->isTabVisible(1));
        QVERIFY(!rotas->AdicListaRelatorio->isEnabled());

        // A machine: its inspection file, and the report list.
        rotas->setFocusedNode(node("Usina\\M1"));
        // The file is named after the machine's folder and lies in it: Usina\M1 gives
        // Usina/M1/M1.INSP1 under the base.
        QCOMPARE(state.NomeInspec, base + QStringLiteral("Usina/M1/M1.INSP1"));
        QVERIFY(rotas->AdicListaRelatorio->isEnabled());
        // Triggered twice on purpose: a machine already in the list must not be added again.
        rotas->AdicListaRelatorio->trigger();
        rotas->AdicListaRelatorio->trigger();
        QCOMPARE(files.reportFolders(), QStringList{QStringLiteral("Usina\\M1\\")});
        // Being listed shows in the tree as picture 28 on the machine; clearing the list has to
        // take it back to -1.
        QCOMPARE(rotas->runner().model().image(node("Usina\\M1")), 28);
        rotas->LimparListaRelatorio->trigger();
        QCOMPARE(files.reportFolders(), QStringList());
        QCOMPARE(rotas->runner().model().image(node("Usina\\M1")), -1);
        // Clearing the list leaves the point's own picture as it was.
        QCOMPARE(rotas->runner().model().image(node("Usina\\M1\\A")), 21);

        // A folder that is not a machine.
        rotas->setFocusedNode(node("Usina"));
        // An empty name replaces that of M1, so the model does not go on naming a machine that is
        // no longer focused.
        QCOMPARE(state.NomeInspec, QString());
    }

    void measureMinimisesAndRestores()
    {
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        // Nothing focused: nothing happens.
        rotas->glwbtnMeasure->click();
        QVERIFY(host.calls.isEmpty());

        rotas->setFocusedNode(node("Usina\\M2\\C"));
        // Evaluated inside adquire(). By the time click() returns the window is restored, so a
        // check after the click could not see it minimised.
        host.whileAcquiring = [this] { return rotas->isMinimized(); };
        rotas->glwbtnMeasure->click();
        // The configuration must be opened before the acquisition, which works on what is open.
        QCOMPARE(host.calls, (QStringList{"abreConfig", "adquire"}));
        QVERIFY(host.minimisedWhileAcquiring);
        QVERIFY(!rotas->isMinimized());
        QVERIFY(rotas->glwbtnMeasure->isEnabled());
        QVERIFY(host.opened.endsWith(QStringLiteral("Usina/M2/C.CFG9")));

        // The same point again: already open, only the acquisition.
        host.calls.clear();
        // The first press left the model naming this point's configuration and the host with one
        // window, so it is not opened again.
        rotas->glwbtnMeasure->click();
        QCOMPARE(host.calls, QStringList{"adquire"});
    }

    void measureSaveNextWithTheDefaultSpeed()
    {
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        rotas->LabeledEditRPM->setText(QStringLiteral("1780"));
        // A reading that does not run: nothing saved, the focus stays.
        host.readingRuns = false;
        rotas->setFocusedNode(node("Usina\\M1\\A"));
        rotas->GBtnMSAPP_RPM->click();
        QCOMPARE(host.calls, (QStringList{"abreConfig", "adquire"}));
        QCOMPARE(rotas->focusedNode(), node("Usina\\M1\\A"));

        host.calls.clear();
        host.readingRuns = true;
        rotas->GBtnMSAPP_RPM->click();
        // A is still open from the failed attempt, so the sequence starts at "adquire". The speed
        // is set before saving, and the last "abreConfig" is already for the next point, B.
        QCOMPARE(host.calls, (QStringList{"adquire", "setSpeed 1780", "salvarTodos", "abreConfig"}));
        QCOMPARE(rotas->focusedNode(), node("Usina\\M1\\B"));
        QVERIFY(host.opened.endsWith(QStringLiteral("/Usina/M1/B.CFG9")));
        QVERIFY(!rotas->isMinimized());
    }

    void resetAfterYesAndMoves()
    {
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        // Refused first, to prove that the count of read points stays at 1 without a Yes.
        prompter.push(B::No);
        rotas->findChild<QToolButton *>("BitBtnZeraRota")->click();
        QCOMPARE(rotas->runner().ContaPontosRotaLido(), 1);
        prompter.push(B::Yes);
        rotas->findChild<QToolButton *>("BitBtnZeraRota")->click();
        QCOMPARE(prompter.calls.size(), 2);
        QCOMPARE(prompter.calls[1].text, QStringLiteral("Apagar registro dos pontos medidos?"));
        QCOMPARE(rotas->findChild<QLabel *>("StatusPaneContaPontoRota")->text(), QStringLiteral("0/3"));
        // Read from disk, since the reset must reach the route file and not just the tree. Record
        // 0 is A, the point that was read with an alarm.
        const Json doc = Json::parse(routetest::read(route).toStdString());
        QCOMPARE(doc[0]["Lido"].get<bool>(), false);
        QCOMPARE(doc[0]["Alarme"].get<int>(), 0);

        // Moving M2 above M1 renumbers the machines in the file and keeps the moved node focused.
        rotas->setFocusedNode(node("Usina\\M2"));
        rotas->findChild<QPushButton *>("btnUp")->click();
        // The node is looked up by path again because its row changed with the move.
        QCOMPARE(rotas->focusedNode(), node("Usina\\M2"));
        const Json after = Json::parse(routetest::read(route).toStdString());
        // The records keep their places in the file and just the numbers change: record 0 belongs
        // to M1 and gets 2, record 2 belongs to M2 and gets 1.
        QCOMPARE(after[0]["Index"].get<int>(), 2);
        QCOMPARE(after[2]["Index"].get<int>(), 1);
    }

    // The checklists of the focused machine on the tab "Inspeção", the logged user in the status
    // bar, and the route's inspection files listed for the export.
    void machineChecklists()
    {
        const QString m1 = base + QStringLiteral("Usina/M1/M1.INSP1");
        // Written before the route is opened, because the list of inspection files checked below
        // is filled at opening.
        QVERIFY(routetest::write(m1, R"({"Tabelas": [{"Titulo": "A", "Linhas": [["x", 0, "", "0", ""], ["y", 0, "", "0", ""]]},
                                                    {"Titulo": "B", "Linhas": [["z", 0, "", "0", ""]]}]})"));
        state.setUsuario(1, QStringLiteral("Ana"));
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        // Only the machine whose file exists, once.
        QCOMPARE(state.ListaInspec, QStringList{QStringLiteral("Usina\\M1\\M1.INSP1")});

        auto *pages = rotas->findChild<QTabWidget *>("PageControlInspec");
        QVERIFY(pages);
        QVERIFY(rotas->TabInspecao->isAncestorOf(pages));
        rotas->setFocusedNode(node("Usina\\M1"));
        QVERIFY(rotas->PageControlRota->isTabVisible(1));
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(1), QStringLiteral("B"));

        // One user pane, in the route window's status bar, following the login.
        const QList<QLabel *> panes = rotas->findChildren<QLabel *>("StatusPaneUsuario");
        QCOMPARE(panes.size(), 1);
        QVERIFY(!rotas->TabInspecao->isAncestorOf(panes[0]));
        QCOMPARE(panes[0]->text(), QStringLiteral("Ana"));
        QVERIFY(rotas->findChild<QLabel *>("GlyphStatusUsuario")->isVisible());

        // The buttons stamp and write at once; a later selection of another machine elsewhere
        // never sends these tables into that machine's file.
        rotas->findChild<QToolButton *>("BtnInspecRuim")->click();
        state.setNomeInspec(base + QStringLiteral("Usina/M2/M2.INSP1"));
        rotas->findChild<QToolButton *>("BtnInspecAtencao")->click();
        Json doc = Json::parse(routetest::read(m1).toStdString());
        QCOMPARE(doc["Tabelas"][0]["Linhas"][0][1].get<int>(), int(CondRuim));
        QCOMPARE(doc["Tabelas"][0]["Linhas"][1][1].get<int>(), int(CondAtencao));
        QCOMPARE(doc["Tabelas"][0]["Linhas"][1][4].get<std::string>(), std::string("Ana"));
        // The file of M2 must not even be created.
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("Usina/M2/M2.INSP1")));

        // A reset clears the file and the shown tables: the next press keeps the other rows reset.
        prompter.push(B::Yes);
        // The two presses before left codes in x and y. If the panel kept its old tables after the
        // reset, the next press would write y's old code back to the file.
        rotas->BitBtnZeraRota->click();
        rotas->findChild<QToolButton *>("BtnInspecBom")->click();
        doc = Json::parse(routetest::read(m1).toStdString());
        QCOMPARE(doc["Tabelas"][0]["Linhas"][0][1].get<int>(), int(CondBom));
        // The whole row is compared, so the inspector's name must be cleared as well as the code.
        // The press on x also shows that the selection went back to the first item.
        QCOMPARE(doc["Tabelas"][0]["Linhas"][1], Json::parse(R"(["y", 0, "", "0", ""])"));

        // Logging out empties the pane and hides the glyph.
        state.setUsuario(0, QString());
        QVERIFY(panes[0]->text().isEmpty());
        QVERIFY(rotas->GlyphStatusUsuario->isHidden());

        // A point hides the tab; a machine without a file and a folder that is not a machine
        // show no tables.
        rotas->setFocusedNode(node("Usina\\M1\\A"));
        QVERIFY(!rotas->PageControlRota->isTabVisible(1));
        rotas->setFocusedNode(node("Usina\\M2"));
        // The tab depends on the node being a machine, not on its file existing, so it is shown
        // here with no tables in it.
        QVERIFY(rotas->PageControlRota->isTabVisible(1));
        QCOMPARE(pages->count(), 0);
        rotas->setFocusedNode(node("Usina\\M1"));
        // Coming back to M1 loads its tables again after M2 emptied the panel.
        QCOMPARE(pages->count(), 2);
        rotas->setFocusedNode(node("Usina"));
        QVERIFY(!rotas->PageControlRota->isTabVisible(1));
        QCOMPARE(pages->count(), 0);

        rotas->BitBtnFechaRota->click();
        QCOMPARE(state.ListaInspec, QStringList());
    }

    void analysisModeDocks()
    {
        QWidget main;
        main.setObjectName(QStringLiteral("FormMain"));
        auto *dock = new QFrame(&main);
        dock->setObjectName(QStringLiteral("pnlDock"));
        // Starts hidden, so that its visibility below can be put down to the analysis mode.
        dock->hide();
        main.show();
        rotas->setDockPanel(dock);
        rotas->show();
        QVERIFY(rotas->AbreRota(route));

        // Refused while the file browser's analysis mode is on.
        files.analysis = true;
        // The click would check the box; the refusal has to take the check back and leave the
        // route window on its own.
        rotas->chkbxAnalise->click();
        QVERIFY(!rotas->chkbxAnalise->isChecked());
        QVERIFY(rotas->isWindow());

        files.analysis = false;
        rotas->chkbxAnalise->click();
        QVERIFY(rotas->chkbxAnalise->isChecked());
        QCOMPARE(rotas->parentWidget(), static_cast<QWidget *>(dock));
        QVERIFY(dock->isVisible());
        QVERIFY(!rotas->ToolBarRota->isVisible());
        QVERIFY(!rotas->findChild<QPushButton *>("btnUp")->isVisible());
        // It refuses to close; a click on a point opens it.
        QVERIFY(!rotas->close());
        // In this mode focusing a point is enough to open it, with no double click or "Mede".
        rotas->setFocusedNode(node("Usina\\M1\\B"));
        QVERIFY(host.opened.endsWith(QStringLiteral("Usina/M1/B.CFG9")));

        // The second click must bring back the separate window, its toolbar and the hidden dock.
        rotas->chkbxAnalise->click();
        QVERIFY(rotas->isWindow());
        QVERIFY(!dock->isVisible());
        QVERIFY(rotas->ToolBarRota->isVisible());
        // The local main window is destroyed when this function ends and deletes its children with
        // it. The route window belongs to the unique_ptr, so it must have no parent by then.
        rotas->setParent(nullptr);   // the fake main window goes first
        // setParent() resets the window flags, so the window type is set again.
        rotas->setWindowFlag(Qt::Window);
    }

    void savedReadingMarksTheOpenedPoint()
    {
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        rotas->setFocusedNode(node("Usina\\M1\\B"));
        // Opens B through the host, which puts its configuration name in the model; the marking
        // below applies to that opened point.
        rotas->TreeViewRotaDblClick();
        // The cast gives the address of the RouteMarking base, which can differ from that of the
        // window object itself.
        QCOMPARE(&RouteMarking::instance(), static_cast<RouteMarking *>(rotas.get()));

        RouteReading r;
        r.allSaved = true;
        r.highestAlarm = 1;
        r.hasValue = true;
        r.value = 1.25;
        r.dataHora = 46000.25;
        // B has not been read before, so there is no earlier reading to ask about.
        QCOMPARE(RouteMarking::instance().checkPoint(), RouteMarking::Previous::Proceed);
        RouteMarking::instance().markPoint(r);
        QCOMPARE(rotas->runner().model().image(node("Usina\\M1\\B")), 20);
        // The fixture starts at 1/3, and marking B adds one.
        QCOMPARE(rotas->findChild<QLabel *>("StatusPaneContaPontoRota")->text(), QStringLiteral("2/3"));
        // The first marked reading also creates the log file of the route.
        QVERIFY(QFileInfo::exists(RouteFile::logPathOf(route)));
        QCOMPARE(logWindow->StringGridLogRota->item(3, 2)->text(), QStringLiteral("Lido em"));

        // Another configuration open: nothing is marked. A hidden window is not in route mode.
        state.NomeConfig = base + QStringLiteral("Other.CFG9");
        RouteMarking::instance().markPoint(r);
        QCOMPARE(rotas->runner().ContaPontosRotaLido(), 2);
        rotas->hide();
        QVERIFY(!rotas->routeMode());
    }

    void photoOfThePoint()
    {
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Captures the picture by reference, so filling it with another colour later changes what
        // the next shot returns.
        rotas->cameraPicture = [&picture] { return picture; };
        // A dotted name keeps its whole name; the photo is shown when the point is focused.
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Usina\\M1\\Pump 1.5"}})));
        // The route file names the folder but does not create it, and the photo needs it to exist.
        QVERIFY(QDir().mkpath(base + QStringLiteral("Usina/M1")));
        QVERIFY(rotas->AbreRota(route));
        rotas->setFocusedNode(node("Usina\\M1\\Pump 1.5"));
        rotas->BtnCameraRota->click();
        // The extension is added to the whole name: "Pump 1.5" gives "Pump 1.5.jpg", not "Pump
        // 1.jpg".
        const QString photo = base + QStringLiteral("Usina/M1/Pump 1.5.jpg");
        QVERIFY(QFileInfo::exists(photo));
        QVERIFY(prompter.calls.isEmpty());
        const QByteArray first = routetest::read(photo);
        // A different colour, so that a file written over in spite of the No would differ from the
        // first bytes.
        picture.fill(Qt::blue);
        prompter.push(B::No);
        rotas->BtnCameraRota->click();
        QCOMPARE(prompter.calls.size(), 1);
        QCOMPARE(prompter.calls[0].text, QStringLiteral("Arquivo existe. substituir?"));
        QCOMPARE(routetest::read(photo), first);
        // Emptied first, then the focus leaves the point and returns, so a picture found
        // afterwards must have been loaded from the file.
        rotas->ImageRota->clear();
        rotas->setFocusedNode(node("Usina\\M1"));
        rotas->setFocusedNode(node("Usina\\M1\\Pump 1.5"));
        QVERIFY(!rotas->ImageRota->pixmap().isNull());

        // A photo saved under the older name (cut at the last dot) is still shown.
        QFile::rename(photo, base + QStringLiteral("Usina/M1/Pump 1.jpg"));
        rotas->setFocusedNode(node("Usina\\M1"));
        rotas->setFocusedNode(node("Usina\\M1\\Pump 1.5"));
        QVERIFY(!rotas->ImageRota->pixmap().isNull());
    }

    void pointsOutsideTheBaseAreNamedAndNeverOpened()
    {
        // The base ends with a slash, for which fileName() would be empty; cleanPath() removes it
        // and leaves the folder's name.
        const hostile::Tree t = hostile::tree(dir.path(), QFileInfo(QDir::cleanPath(base)).fileName());
        QVERIFY(t.make());
        // Taken before the route is opened and compared at the very end, so a change made by any
        // step between them is seen.
        const QByteArray before = t.hash();
        // Keeps the UTF-8 bytes alive, since the points below are built from pointers into them.
        // It must stay in scope until the route is written.
        std::vector<QByteArray> texts;
        for (const QString &e : t.entries())
            texts.push_back(e.toUtf8());
        std::vector<routetest::Point> points;
        for (const QByteArray &e : texts)
            points.push_back({e.constData()});
        QVERIFY(routetest::write(route, routetest::routeBytes(points)));
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        // One message at opening, a line per point.
        QCOMPARE(host.messages.size(), 1);
        // One line per point and no heading line, so the number of lines equals the number of
        // entries.
        QCOMPARE(host.messages[0].split(QLatin1Char('\n')).size(), qsizetype(texts.size()));
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        rotas->cameraPicture = [&picture] { return picture; };
        for (const QModelIndex &i : rotas->runner().model().allNodes()) {
            if (!rotas->runner().model().isPoint(i))
                continue;
            // Cleared for each point, so the two messages counted below belong to this point
            // alone: the refused opening and the refused photo.
            host.messages.clear();
            rotas->setFocusedNode(i);
            QVERIFY(!rotas->TreeViewRotaDblClick());
            rotas->BtnCameraRota->click();
            QCOMPARE(host.messages.size(), 2);
        }
        // The call list is not cleared in the loop, so this covers the attempts on all the points.
        QVERIFY(!host.calls.contains(QStringLiteral("abreConfig")));
        // The reset is accepted as well, because it also goes through the points of the route and
        // must leave the tree untouched.
        prompter.push(B::Yes);
        rotas->findChild<QToolButton *>("BitBtnZeraRota")->click();
        QCOMPARE(t.hash(), before);
    }

    void logWindowClosesTheRouteBeforeLoadingAnother()
    {
        // "Abre essa Rota" before any log was opened does nothing.
        logWindow->ToolButtonAbreRota->click();
        QVERIFY(!rotas->runner().isOpen());
        rotas->show();
        QVERIFY(rotas->AbreRota(route));
        // Another route's log, with one point.
        const QString other = base + QStringLiteral("Outra.LogRota8");
        RouteLog foreignLog;
        RouteReading r;
        foreignLog.writeReading(QStringLiteral("Fabrica\\M9\\Cfg"), r, QStringLiteral("d"));
        QVERIFY(foreignLog.save(other));

        // The answer is No, so neither the open route nor the log window may change.
        prompter.push(B::No);
        logWindow->ToolButtonVerlogRota->click();
        QVERIFY(rotas->runner().isOpen());

        // Answers are taken in the order they were pushed: the Yes closes the open route, then the
        // path answers the choice of the log file.
        prompter.push(B::Yes);
        prompter.push(other);
        logWindow->ToolButtonVerlogRota->click();
        QVERIFY(!rotas->runner().isOpen());
        QCOMPARE(logWindow->StringGridLogRota->item(2, 1)->text(), QStringLiteral("Fabrica"));
        QCOMPARE(logWindow->StatusPaneArquivo->text(), QStringLiteral("Outra.LogRota8"));

        // A detail line selects the point's machine folder.
        logWindow->StringGridLogRotaDblClickCell(3);
        // The last part of the point's path is dropped: Fabrica\M9\Cfg selects Fabrica/M9 under
        // the base.
        QCOMPARE(files.shown, base + QStringLiteral("Fabrica/M9"));

        // "Abre essa Rota": the route beside the log.
        QVERIFY(routetest::write(base + QStringLiteral("Outra.ROTA8"), routetest::routeBytes({{"Fabrica\\M9\\Cfg"}})));
        logWindow->ToolButtonAbreRota->click();
        QCOMPARE(rotas->runner().routePath(), base + QStringLiteral("Outra.ROTA8"));
    }
};

// The standard main is enough here, because initTestCase() installs the prompter and the other
// instances.
QTEST_MAIN(TestRotas)
#include "tst_rotas.moc"
