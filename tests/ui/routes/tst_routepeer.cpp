// A route run in the real main window with the virtual machine as the link, in a temporary
// base folder: the route is opened, a point opened from the tree, F4 reads and F2 saves; the
// route entry, the tree, the counters and the route log beside the route follow. A second save
// of the point, in alarm, asks "Esse Ponto já foi Lido" and Cancel writes nothing.

#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmCanal.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/RouteFile.h"
#include "routes/ui/TFrmLogRota.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/ui/MainFileOpeners.h"
#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/ui/MainInspection.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/unit/routes/RouteSupport.h"
#include "tests/support/CollectorLoopback.h"
#include "tests/support/XlsxDump.h"
#include "files/ui/DataTreePanel.h"
#include "tests/support/PrivateHomeMain.h"

#include <QAction>
#include <QCheckBox>
#include <QJsonObject>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests opening, reading, saving, walking and exporting a route through the main window's own
// actions, keys and buttons. A test first builds a Rig, which starts the program on a temporary
// base folder, then writes the point and route files it needs and opens the route; the tests that
// read also select the virtual link before that. Results are checked in the window and again in
// the files on disk. The prompter is the state the tests share: answers are queued before the step
// that asks, and the questions asked are found in its calls afterwards. The pointer is null until
// main hands its address to the helper that runs the tests.
ScriptedPrompter *g_prompter = nullptr;

// Members are destroyed in reverse order, so the startup object goes before the temporary folder
// it works in is removed. Keep dir declared first. The main pointer is what startup->run()
// returned and is not deleted here.
struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<ZunoStartup> startup;
    TFormMain *main = nullptr;
    // Ends with a slash, so the tests build paths by plain concatenation, as in base +
    // "Rota.ROTA8".
    QString base;

    // The loopback call must come before the startup runs. The folders, the empty port list and
    // the time scales are set on the window that run() returns, so they come after it and before
    // any test step.
    Rig()
    {
        keepCollectorsOnLoopback();   // the collector window never broadcasts
        startup = std::make_unique<ZunoStartup>(
            ZunoStartup::Options{dir.filePath(QStringLiteral("zuno/")), {}, false, QString()});
        main = startup->run();
        // The refresh hook is replaced as well as the current list, so a later refresh through it
        // finds no ports of the host machine either.
        main->linkController().refreshPorts = [] { return QStringList(); };
        main->linkController().setPortList({});
        base = dir.filePath(QStringLiteral("base/"));
        // mkpath makes the base folder and the machine folder in one call.
        QDir().mkpath(base + QStringLiteral("Maquina"));
        main->model()->DiretorioBase = base;
        main->model()->DiretorioBaseAlarmes = base;
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
    }

    // One channel with a velocity tab whose RMS levels lie below any reading.
    QString writeConfig(const QString &name, const QString &folder = QStringLiteral("Maquina"))
    {
        ConfigDocument doc;
        doc.link.usb = true;
        doc.link.ip = QStringLiteral("0.0.0.0");
        doc.versao = QStringLiteral("1.0.0.0");
        // The stored name is relative to the base and uses a backslash, as the route entries do,
        // while the file itself is written with a slash. "Ponto 4" in "Outra" is stored as
        // "Outra\Ponto 4.CFG9" and written to base + "Outra/Ponto 4.CFG9".
        doc.nomeConfig = folder + QLatin1Char('\\') + name + QStringLiteral(".CFG9");
        ChannelConfig c;
        c.nrCanal = 1;
        c.nome = QStringLiteral("Motor LA");
        c.icp = true;
        // Leaves the channel with just the tab pushed below. The tests count on this: one save of
        // a point adds one signal file, and frame(0) is the tab that was read.
        c.abas.clear();
        TabSettings::Settings s;
        s.norma = 2;
        s.freqMax = 4;
        s.medias = 2;
        s.alarme.Ativo[0] = true;
        s.alarme.Nome[0] = QString(QStringLiteral("RMS"));
        // A reading above both levels is stored in the route as alarm 3, which the first test
        // checks. Raising these levels could change that number, the tree image and the question
        // asked at a second save.
        s.alarme.Nivel1[0] = 0.0001f;
        s.alarme.Nivel2[0] = 0.0002f;
        c.abas.push_back(s);
        doc.canais.push_back(ChannelConfigIO::toJson(c));
        QDir().mkpath(base + folder);
        const QString path = base + folder + QLatin1Char('/') + name + QStringLiteral(".CFG9");
        // This method returns a value, so QVERIFY, which expands to a plain return, cannot be used
        // here. qFatal ends the run instead of letting a test go on without its configuration.
        if (!JsonFile::save(path, ConfigFile::toJson(doc)))
            qFatal("fixture not written");
        return path;
    }

    // Sends a key to the main window, which has to be active for its shortcuts to fire. A failed
    // QVERIFY here returns from this helper alone: the failure is recorded, but the calling test
    // goes on with its next line.
    void press(int key)
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key(key));
    }

    // Counts the signal files in the base folder and all folders below it, so a test can tell that
    // a save added one file or that a cancelled one added none.
    int signalFiles() const
    {
        int n = 0;
        QDirIterator it(base, {QStringLiteral("*.ZUNO8")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Moves the iterator on; without it hasNext() would stay true and the loop would not
            // end.
            it.next();
            ++n;
        }
        return n;
    }
};

} // namespace

// Qt Test runs the private slots below in order, with init before each test. Every test has its
// own Rig, so no route, configuration or signal file passes from one to the next.
class TestRoutePeer : public QObject
{
    Q_OBJECT

private slots:
    // Drops answers left unused and questions already recorded, so that the checks on calls count
    // the current test's questions alone.
    void init() { g_prompter->answers.clear(), g_prompter->calls.clear(); }

    // Follows one point from reading to alarm, then through the refused second save, analysis mode
    // and the closing of the route. The steps build on each other: the second save asks its
    // question because the first one marked the point read and in alarm.
    void readingAPointMarksTheRouteAndItsLog()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        rig.writeConfig(QStringLiteral("Ponto 1"));
        rig.writeConfig(QStringLiteral("Ponto 2"));
        const QString route = rig.base + QStringLiteral("Rota.ROTA8");
        // Entries name a point by folder and name without the extension; "Maquina\Ponto 1" leads
        // to the file "Maquina/Ponto 1.CFG9".
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Maquina\\Ponto 1"}, {"Maquina\\Ponto 2"}})));

        // The action follows the route: disabled before one is open, enabled after openRoute and
        // disabled again once the route is closed at the end.
        auto *msn = rig.main->findChild<QAction *>(QStringLiteral("actMSN"));
        QVERIFY(!msn->isEnabled());
        QVERIFY(rig.main->routes().openRoute(route));
        QVERIFY(msn->isEnabled());
        QVERIFY(frmRotas->isVisible());
        QCOMPARE(rig.main->model()->NomeArquivoRota, route);

        // A plain index, not a persistent one. It is used again after the save, so the test relies
        // on the tree updating its rows in place rather than being rebuilt.
        const QModelIndex point = RouteTree::MyFindNode(frmRotas->runner().model(), QStringLiteral("Maquina\\Ponto 1"));
        frmRotas->setFocusedNode(point);
        frmRotas->TreeViewRotaDblClick();
        QCOMPARE(rig.main->FCanal.size(), 1);
        QCOMPARE(QFileInfo(rig.main->model()->NomeConfig).fileName(), QStringLiteral("Ponto 1.CFG9"));

        // Nothing waits after the two keys: the reading and the save have to be complete when each
        // key press returns.
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QCOMPARE(rig.signalFiles(), 1);

        // Read back from disk, so the marks are checked in the saved file and not just in the
        // model. Entries keep the order given to routeBytes, so doc[1] is the point left unread.
        const Json doc = Json::parse(routetest::read(route).toStdString());
        const Json &e = doc[0];
        QCOMPARE(e["Lido"].get<bool>(), true);
        const int alarme = e["Alarme"].get<int>();
        QCOMPARE(alarme, 3);
        const QString valor = QString::fromStdString(e["Valor"].get<std::string>());
        QVERIFY(!valor.isEmpty());
        QCOMPARE(doc[1]["Lido"].get<bool>(), false);
        // The image follows the alarm: with alarm 3 the tree shows image 22.
        QCOMPARE(frmRotas->runner().model().image(point), 19 + alarme);
        // The caption has to carry the same text that the file stores in "Valor", so the tree and
        // the file cannot drift apart unnoticed.
        QCOMPARE(frmRotas->runner().model().caption(point), QStringLiteral("Ponto 1 (%1 mm/s RMS)").arg(valor));
        QCOMPARE(frmRotas->findChild<QLabel *>(QStringLiteral("StatusPaneContaPontoRota"))->text(), QStringLiteral("1/2"));

        RouteLog log;
        // Cells of the log are addressed by column, then row: cell(1, 0) is the text that the log
        // window's table holds in row 0, column 1. The point's name is in row 2, its reading time
        // in row 3, and its alarm from row 4 on.
        QCOMPARE(log.load(RouteFile::logPathOf(route)), RouteLog::LoadStatus::Loaded);
        QCOMPARE(log.cell(1, 0), QStringLiteral("Rota.ROTA8"));
        QCOMPARE(log.cell(1, 2), QStringLiteral("Maquina"));
        QCOMPARE(log.cell(2, 2), QStringLiteral("Ponto 1"));
        QCOMPARE(log.cell(2, 3), QStringLiteral("Lido em"));
        QCOMPARE(log.cell(2, 4), QStringLiteral("Alarme em Maquina"));
        QCOMPARE(log.cell(3, 5), QStringLiteral("RMS"));
        // The band value with the channel and the tab's measurement name.
        const QRegularExpressionMatch band =
            QRegularExpression(QStringLiteral("^[0-9]+[.,][0-9]+ \\((.+) - V 1kHz 2k\\)$")).match(log.cell(4, 5));
        // Accepts a point or a comma as the decimal sign, since that depends on the locale. A text
        // such as "1,25 (name - V 1kHz 2k)" matches and captures "name", which must be the
        // channel's own point name.
        QVERIFY2(band.hasMatch(), qPrintable(log.cell(4, 5)));
        QCOMPARE(band.captured(1), rig.main->FCanal[0]->pointName());
        QVERIFY(!band.captured(1).isEmpty());
        QVERIFY(!log.cell(3, 3).isEmpty());
        QCOMPARE(log.image(5, 2), 21);

        // Read and in alarm: the question; Cancel writes nothing.
        const QByteArray routeBefore = routetest::read(route);
        // Both files are compared byte for byte, so a cancelled save that altered a single mark or
        // log line would show.
        const QByteArray logBefore = routetest::read(RouteFile::logPathOf(route));
        rig.press(Qt::Key_F4);
        // Queued before F2 because the question comes up, and is answered, while that key press is
        // being handled.
        g_prompter->push(Prompter::Button::Cancel);
        rig.press(Qt::Key_F2);
        QCOMPARE(g_prompter->calls.size(), 1);
        QVERIFY(g_prompter->calls[0].text.startsWith(QStringLiteral("Esse Ponto já foi Lido")));
        QCOMPARE(routetest::read(route), routeBefore);
        QCOMPARE(routetest::read(RouteFile::logPathOf(route)), logBefore);
        QCOMPARE(rig.signalFiles(), 1);
        QVERIFY(!frmRotas->isMinimized());

        // Analysis mode docks into the main window; a click on a point shows its tabs' newest
        // saved reading.
        g_prompter->calls.clear();
        // A click toggles the box, and the one further down undocks the window again. isWindow()
        // turning false shows that the route window now sits inside another widget.
        frmRotas->chkbxAnalise->click();
        QVERIFY(!frmRotas->isWindow());
        QVERIFY(rig.main->findChild<QWidget *>(QStringLiteral("pnlDock"))->isVisible());
        // Focus goes to the other point first, so that returning to "Ponto 1" is a real change of
        // focus. In this mode focusing a point is enough to open it, with no double click.
        frmRotas->setFocusedNode(RouteTree::MyFindNode(frmRotas->runner().model(), QStringLiteral("Maquina\\Ponto 2")));
        QCOMPARE(QFileInfo(rig.main->model()->NomeConfig).fileName(), QStringLiteral("Ponto 2.CFG9"));
        frmRotas->setFocusedNode(point);
        QCOMPARE(QFileInfo(rig.main->model()->NomeConfig).fileName(), QStringLiteral("Ponto 1.CFG9"));
        TFrameSinal *frame = rig.main->FCanal[0]->frame(0);
        QVERIFY(frame->NomeArquivoSinal.endsWith(QStringLiteral(".ZUNO8")));
        QVERIFY(QFileInfo::exists(frame->NomeArquivoSinal));
        // A reading shown from its file counts as saved already.
        QVERIFY(frame->engine().SalvouSinal);
        // Closing the main window (answered No) leaves the docked route window where it is.
        g_prompter->push(Prompter::Button::No);
        rig.main->close();
        QVERIFY(rig.main->isVisible());
        QVERIFY(!frmRotas->isWindow());
        QVERIFY(!frmRotas->isMinimized());
        QVERIFY(frmRotas->isVisible());
        frmRotas->chkbxAnalise->click();
        QVERIFY(frmRotas->isWindow());
        QVERIFY(!rig.main->findChild<QWidget *>(QStringLiteral("pnlDock"))->isVisible());

        // Closing the route empties the file name in the model as well as disabling the measure
        // action.
        frmRotas->BitBtnFechaRotaClick();
        QVERIFY(!msn->isEnabled());
        QCOMPARE(rig.main->model()->NomeArquivoRota, QString());
    }

    void routeMenuItems()
    {
        Rig rig;
        auto *menu = rig.main->findChild<QMenu *>(QStringLiteral("Rota1"));
        // Both lists get one entry for each item, separators included, so an index in one matches
        // the same index in the other.
        QStringList names, keys;
        for (QAction *a : menu->actions()) {
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
            keys << a->shortcut().toString();
        }
        QCOMPARE(names, (QStringList{"actRotas", "actEditarRotas", "actTransferencia", "actAbrirRota", "actPreviousConfig",
                                     "actNextConfig", "actAbrirConfigRota", "actReportRota", "-", "ActNextMaq",
                                     "ActPrevMaq", "actMSN"}));
        // Read beside the names above: "F10" at index 9 belongs to ActNextMaq and "F11" at index
        // 10 to ActPrevMaq. The empty text at index 8 is the separator's.
        QCOMPARE(keys, (QStringList{"F7", "", "", "Alt+R", "Alt+E", "", "F8", "F9", "", "F10", "F11", "Ctrl+Shift+F12"}));
        // The last item is actMSN, which must not appear in the other menu too.
        QVERIFY(!rig.main->findChild<QMenu *>(QStringLiteral("Funcoes1"))->actions().contains(menu->actions().last()));
        // One key, one action: a key on two actions of the window would run neither (a hidden
        // item's key is not active).
        QHash<QString, QString> owner;
        for (QAction *a : rig.main->findChildren<QAction *>()) {
            const Qt::ShortcutContext c = a->shortcutContext();
            // Shortcuts limited to a widget, or to it and its children, need the focus there, so
            // they may share a key with an action of the window.
            if (a->shortcut().isEmpty() || !a->isVisible() || c == Qt::WidgetShortcut || c == Qt::WidgetWithChildrenShortcut)
                continue;
            const QString key = a->shortcut().toString();
            QVERIFY2(!owner.contains(key), qPrintable(key + ": " + owner.value(key) + ", " + a->objectName()));
            owner.insert(key, a->objectName());
        }

        rig.main->findChild<QAction *>(QStringLiteral("actEditarRotas"))->trigger();
        QVERIFY(frmEditorRotas->isVisible());

        const QString route = rig.base + QStringLiteral("Linha.ROTA8");
        // No configuration is written for this point; opening a route needs the route file alone.
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Maquina\\Ponto 1"}})));
        g_prompter->push(route);
        rig.main->findChild<QAction *>(QStringLiteral("actAbrirRota"))->trigger();
        QCOMPARE(frmRotas->runner().routePath(), route);
        QCOMPARE(rig.main->model()->NomeRota, route);
        QVERIFY(frmRotas->isVisible());
        QVERIFY(frmRotas->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A dialog cancelled changes nothing.
        rig.main->findChild<QAction *>(QStringLiteral("actAbrirRota"))->trigger();
        // No answer was queued this time, which the scripted prompter treats as a dismissed
        // dialog.
        QCOMPARE(frmRotas->runner().routePath(), route);

        rig.main->findChild<QAction *>(QStringLiteral("actReportRota"))->trigger();
        QVERIFY(FrmLogRota->isVisible());
        QCOMPARE(FrmLogRota->StringGridLogRota->item(0, 1)->text(), QStringLiteral("Linha.ROTA8"));
        // Hidden first, so that the next check proves the action shows the window.
        frmRotas->hide();
        rig.main->findChild<QAction *>(QStringLiteral("actRotas"))->trigger();
        QVERIFY(frmRotas->isVisible());
    }

    // Uses three points in one machine and a fourth in another, so that both the steps between
    // points and those between machines have somewhere to go, including across the machine
    // boundary.
    void stepsAndMeasureSaveNextWalkTheRoute()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        for (const char *p : {"Ponto 1", "Ponto 2", "Ponto 3"})
            rig.writeConfig(QString::fromLatin1(p));
        rig.writeConfig(QStringLiteral("Ponto 4"), QStringLiteral("Outra"));
        const QString route = rig.base + QStringLiteral("Rota.ROTA8");
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Maquina\\Ponto 1"}, {"Maquina\\Ponto 2"},
                                                               {"Maquina\\Ponto 3"}, {"Outra\\Ponto 4"}})));
        QVERIFY(rig.main->routes().openRoute(route));
        const RouteTreeModel &m = frmRotas->runner().model();
        // Looks the point up by path on every call, so no index is kept while the route changes.
        const auto node = [&](const char *path) { return RouteTree::MyFindNode(m, QString::fromLatin1(path)); };
        // Unlike Rig::press, this sends the key to the tree of the route window, to show that the
        // route keys work from there too.
        const auto key = [&](int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            frmRotas->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frmRotas));
            QTest::keyClick(frmRotas->TreeViewRota, Qt::Key(k), Qt::KeyboardModifiers(mods));
        };
        const auto openConfig = [&] { return QFileInfo(rig.main->model()->NomeConfig).fileName(); };

        // The route keys from the route window: machines are only focused, points opened.
        frmRotas->setFocusedNode(node("Maquina\\Ponto 1"));
        key(Qt::Key_F10);
        QCOMPARE(frmRotas->focusedNode(), node("Outra\\Ponto 4"));
        QVERIFY(rig.main->FCanal.isEmpty());
        // Stepping back enters the previous machine at its last point: from "Ponto 4" to "Ponto
        // 3", not to "Ponto 1". Stepping forward with F10 went to the first point of the next
        // machine.
        key(Qt::Key_F11);
        QCOMPARE(frmRotas->focusedNode(), node("Maquina\\Ponto 3"));
        key(Qt::Key_E, Qt::AltModifier);
        QCOMPARE(frmRotas->focusedNode(), node("Maquina\\Ponto 2"));
        QCOMPARE(openConfig(), QStringLiteral("Ponto 2.CFG9"));
        frmRotas->btnProximaConfig->click();
        QCOMPARE(openConfig(), QStringLiteral("Ponto 3.CFG9"));
        // Moving the focus alone opens nothing outside analysis mode, so F8 is what brings "Ponto
        // 1" back.
        frmRotas->setFocusedNode(node("Maquina\\Ponto 1"));
        key(Qt::Key_F8);
        QCOMPARE(openConfig(), QStringLiteral("Ponto 1.CFG9"));

        // Measure, save, next, three times: from the menu, the route window's button and the
        // shortcut (no hot key is registered offscreen).
        QVERIFY(frmRotas->btnMSP->isEnabled());
        rig.main->findChild<QAction *>(QStringLiteral("actMSN"))->trigger();
        QCOMPARE(frmRotas->focusedNode(), node("Maquina\\Ponto 2"));
        QCOMPARE(openConfig(), QStringLiteral("Ponto 2.CFG9"));
        // Signal files are named by the second of their reading: the next one in another second.
        const auto nextSecond = [] {
            // Compares for a difference rather than a larger number, so the step from 59 to 0 also
            // ends the wait. QTRY_VERIFY keeps the event loop running meanwhile. Without the wait
            // two readings in the same folder could share a name, and the count of three below
            // would fail.
            const int now = QTime::currentTime().second();
            QTRY_VERIFY(QTime::currentTime().second() != now);
        };
        nextSecond();
        QVERIFY(frmRotas->btnMSP->isEnabled());
        frmRotas->btnMSP->click();
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QCOMPARE(frmRotas->focusedNode(), node("Maquina\\Ponto 3"));
        nextSecond();
        key(Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(frmRotas->focusedNode(), node("Outra\\Ponto 4"));
        QCOMPARE(openConfig(), QStringLiteral("Ponto 4.CFG9"));
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QCOMPARE(rig.signalFiles(), 3);
        const Json doc = Json::parse(routetest::read(route).toStdString());
        // The first three points were read and saved; the fourth was merely opened by the last
        // step, so its mark must still be false.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(doc[std::size_t(i)]["Lido"].get<bool>(), i < 3);
        QVERIFY(frmRotas->isVisible());
        QVERIFY(!frmRotas->isMinimized());

        // A reading that does not run (no data folder below the base) saves nothing and the
        // focus stays, after its message.
        rig.main->setPastaSelecionada(rig.base);
        rig.main->findChild<QAction *>(QStringLiteral("actMSN"))->trigger();
        QCOMPARE(frmRotas->focusedNode(), node("Outra\\Ponto 4"));
        QCOMPARE(rig.signalFiles(), 3);
        // Checked first because last() needs a list that is not empty. The last message is
        // compared, which leaves room for others before it.
        QVERIFY(!g_prompter->calls.isEmpty());
        QCOMPARE(g_prompter->calls.last().text, QStringLiteral("Ocorreu um erro na leitura"));
        QVERIFY(!frmRotas->isMinimized());
    }

    void inspectionExportFromTheRouteWindowAndTheDataTree()
    {
        Rig rig;
        QStringList opened;
        // Replaces the opening of the workbook with a record of its path, so no spreadsheet
        // program is started and the test can wait for the export to finish.
        rig.main->inspection().openWorkbook = [&](const QString &path) { opened << path; };
        QVERIFY(routetest::write(rig.base + QStringLiteral("Maquina/Maquina.INSP1"),
                                 R"({"Tabelas": [{"Titulo": "Ru\u00eddo", "Linhas": [["Mancal", 4, "", "0", ""]]}]})"));
        const QString route = rig.base + QStringLiteral("Rota.ROTA8");
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Maquina\\Ponto 1"}})));
        QVERIFY(rig.main->routes().openRoute(route));

        // The route's workbook beside the route file, written on a worker (the click returns
        // at once, "Exportando inspeção" shown meanwhile), then opened.
        QLabel *status = rig.main->findChild<QLabel *>(QStringLiteral("StatusPaneDir"));
        frmRotas->btnExportaTodaInspec->click();
        // Holds because the event loop has not run since the click. QTRY_COMPARE below runs it,
        // which lets the end of the export arrive.
        QVERIFY(opened.isEmpty());
        QCOMPARE(status->text(), QStringLiteral("Exportando inspeção"));
        const QString book = rig.base + QStringLiteral("Rota.xlsx");
        QTRY_COMPARE(opened, QStringList{book});
        QVERIFY(status->text().isEmpty());
        QString error;
        QJsonArray sheets = xlsxDump(book, &error);
        QVERIFY2(sheets.size() == 1, qPrintable(error));
        const QJsonObject cells = sheets[0].toObject()[QStringLiteral("cells")].toObject();
        // Element 1 of a dumped cell is its value. The machine's name is in A1 and the table's
        // title in A4, so its first row, "Mancal", lands in A5.
        QCOMPARE(cells[QStringLiteral("A1")].toArray().at(1).toString(), QStringLiteral("Maquina"));
        QCOMPARE(cells[QStringLiteral("A5")].toArray().at(1).toString(), QStringLiteral("Mancal"));
        QCOMPARE(cells[QStringLiteral("I5")].toArray().at(1).toInt(), 1);

        // The data tree's "Exporta Inspeção": the folder's files, into the workbook the user names.
        DataTreePanel *tree = rig.main->folders().dataTree();
        tree->setRoot(rig.base);
        // Tried repeatedly, because the folder may not be in the tree yet right after the root is
        // set.
        QTRY_VERIFY(tree->selectFolder(rig.base + QStringLiteral("Maquina")));
        const QString chosen = rig.dir.filePath(QStringLiteral("escolhida.xlsx"));
        g_prompter->push(chosen);
        tree->MenuExportaInspec->trigger();
        QTRY_COMPARE(opened.last(), chosen);
        // The list holds paths relative to the base folder, with backslashes.
        QCOMPARE(rig.main->model()->ListaInspec, QStringList{QStringLiteral("Maquina\\Maquina.INSP1")});
        QVERIFY(rig.main->findChild<QLabel *>(QStringLiteral("StatusPaneDir"))->text().isEmpty());
        QCOMPARE(xlsxDump(chosen).size(), 1);
        // Cancelled: nothing written, nothing opened.
        tree->MenuExportaInspec->trigger();
        // Still the route's workbook and the chosen one; the dismissed dialog added no third.
        QCOMPARE(opened.size(), 2);
    }

    void routeFileIsOpenedFromTheCommandLine()
    {
        Rig rig;
        const QString route = rig.base + QStringLiteral("Linha.ROTA8");
        QVERIFY(routetest::write(route, routetest::routeBytes({{"Maquina\\Ponto 1"}})));
        QVERIFY(rig.main->openers().GetParam({route}).isEmpty());
        // Waited for rather than checked at once, since the route may open after GetParam has
        // returned.
        QTRY_COMPARE(frmRotas->runner().routePath(), route);
        QVERIFY(frmRotas->isVisible());
    }
};

int main(int argc, char **argv)
{
    // The helper receives the address of g_prompter so that it can set the pointer before the
    // tests run; init uses it without a null check.
    return runInPrivateHome<TestRoutePeer>(argc, argv, &g_prompter);
}

#include "tst_routepeer.moc"
