// A route as a new user makes and walks it, on the demo data folder in the real main window
// with the virtual machine: "Editar Rota", "Incluir Todo Diretório" on the demo machine's folder,
// "Salvar" under a new name; "Abrir Rota" in the route window; F11 and F10 between machines; the
// measure-save-next button reading and saving the focused point. A save in the editor over the
// route the route window has open shows there what the file then holds. The demo machine's
// checklists on the inspection tab and in the route's inspection workbook; the window keeps its
// width of 740 pixels on both tabs. Pictures of the editor and of the route window are kept in
// the working folder (editor-rota-demo.png, rota-demo.png, rota-demo-inspecao.png).
// Runs on an offscreen screen of 1600 x 1000 pixels in a private home.

#include "tests/ui/shell/ShellTestApp.h"

#include "common/core/DayTime.h"
#include "common/core/Geral.h"
#include "platform/core/grid/XlsxRead.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/core/RouteFile.h"
#include "routes/ui/InspectionPanel.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "tests/unit/routes/RouteSupport.h"
#include "shell/ui/MainInspection.h"

#include <QAction>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

namespace {

QStringList signalFiles(const QString &base)
{
    QStringList files;
    QDirIterator it(base, {QStringLiteral("*.ZUNO8")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// Which points of a route file are marked read, by their stored paths.
QStringList readPoints(const QString &route)
{
    QStringList read;
    const Json doc = Json::parse(routetest::read(route).toStdString());
    for (const Json &e : doc)
        if (e["Lido"].get<bool>())
            read << QString::fromStdString(e["Arquivo"].get<std::string>());
    return read;
}

QAction *menuItem(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

bool keepPicture(QWidget *w, const QString &name)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return w->grab().save(name);
}

} // namespace

class TestRouteDemo : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(1600, 1000));
    }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    void routeBuiltFromTheDemoAndWalked()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"), app.dir.filePath(QStringLiteral("data")), &why)
                      .isEmpty(),
                 qPrintable(why));
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
        const QString base = main->model()->DiretorioBase;
        const QString machine = base + QStringLiteral("Motobomba 01");

        // "Editar Rota" from the route menu opens the editor on the data folder.
        QMenu *menu = main->findChild<QMenu *>(QStringLiteral("Rota1"));
        QAction *editar = menuItem(menu, QStringLiteral("Editar Rota"));
        QVERIFY(editar);
        editar->trigger();
        QVERIFY(frmEditorRotas && frmEditorRotas->isVisible());
        frmEditorRotas->resize(1100, 700);
        QFileSystemModel *folders = frmEditorRotas->shellTreeModel();
        QCOMPARE(QDir(folders->rootPath()), QDir(base));

        // The machine's folder chosen in the folder tree, then "Incluir Todo Diretório".
        const QModelIndex folder = folders->index(machine);
        QVERIFY(folder.isValid());
        frmEditorRotas->ShellTreerota->setCurrentIndex(folder);
        QCOMPARE(QDir(frmEditorRotas->ShellListRotaPath()), QDir(machine));
        auto *scan = frmEditorRotas->findChild<QToolButton *>(QStringLiteral("ToolButtonScanDir"));
        QCOMPARE(scan->text(), QStringLiteral("Incluir Todo Diretório"));
        scan->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QVERIFY(!frmEditorRotas->scanning());

        // "Salvar" under a new name: the demo's two points, unread, in one machine; the same
        // file the demo ships as its route.
        const QString route = base + QStringLiteral("Minha rota.ROTA8");
        prompter.push(base + QStringLiteral("Minha rota"));
        frmEditorRotas->findChild<QToolButton *>(QStringLiteral("ButtonSalvarRota"))->click();
        QVERIFY2(prompter.calls.size() == 1, qPrintable(prompter.calls.value(1).text));
        QVERIFY(QFileInfo::exists(route));
        QCOMPARE(routetest::read(route), routetest::read(base + QStringLiteral("Rota demo.ROTA8")));
        QVERIFY(frmEditorRotas->StatusPaneNomeRota->text().contains(QStringLiteral("Minha rota")));
        QVERIFY(keepPicture(frmEditorRotas, QStringLiteral("editor-rota-demo.png")));
        frmEditorRotas->close();

        // "Abrir Rota" in the route window.
        prompter.calls.clear();
        prompter.push(route);
        main->findChild<QAction *>(QStringLiteral("actAbrirRota"))->trigger();
        QVERIFY(frmRotas->isVisible());
        QCOMPARE(frmRotas->runner().routePath(), route);
        QCOMPARE(prompter.calls.size(), 1);   // the file dialog
        prompter.calls.clear();
        QCOMPARE(frmRotas->runner().ContaPontosRota(), 2);
        const RouteTreeModel &m = frmRotas->runner().model();
        const QModelIndex first = RouteTree::MyFindNode(m, QStringLiteral("Motobomba 01\\Mancais do motor"));
        const QModelIndex second = RouteTree::MyFindNode(m, QStringLiteral("Motobomba 01\\Rolamentos da bomba"));
        QVERIFY(first.isValid() && second.isValid());

        // F11 and F10 from the route window: one machine, so the previous machine is its last
        // point and the next one wraps to the first point of the route.
        const auto key = [&](Qt::Key k) {
            frmRotas->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(frmRotas));
            QTest::keyClick(frmRotas->TreeViewRota, k);
        };
        frmRotas->setFocusedNode(first);
        key(Qt::Key_F11);
        QCOMPARE(frmRotas->focusedNode(), QModelIndex(second));
        key(Qt::Key_F10);
        QCOMPARE(frmRotas->focusedNode(), QModelIndex(first));

        // Measure, save and open the next point: the focused point is read and saved, the route
        // file marks it read, and the focus moves on.
        const QStringList before = signalFiles(base);
        QVERIFY(frmRotas->btnMSP->isEnabled());
        frmRotas->btnMSP->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        QCOMPARE(frmRotas->focusedNode(), QModelIndex(second));
        QCOMPARE(readPoints(route), QStringList{QStringLiteral("Motobomba 01\\Mancais do motor")});
        // One signal for each tab of the point's two channel windows, each in its tab's folder.
        QStringList added;
        for (const QString &f : signalFiles(base))
            if (!before.contains(f))
                added << QDir(machine).relativeFilePath(QFileInfo(f).path());
        added.sort();
        QCOMPARE(added, (QStringList{QStringLiteral("Motor LA/E 1kHz 4k"), QStringLiteral("Motor LA/V 1kHz 8k"),
                                     QStringLiteral("Motor LO/A 2kHz 4k"), QStringLiteral("Motor LO/V 1kHz 8k")}));
        QCOMPARE(frmRotas->runner().ContaPontosRotaLido(), 1);
        QVERIFY(frmRotas->isVisible() && !frmRotas->isMinimized());
        QCOMPARE(frmRotas->StatusPaneContaPontoRota->text(), QStringLiteral("1/2"));
        frmRotas->resize(740, 435);
        QCOMPARE(frmRotas->width(), 740);
        QVERIFY(keepPicture(frmRotas, QStringLiteral("rota-demo.png")));

        // The machine focused: its checklists on the inspection tab, and the window still
        // fits its width with them.
        frmRotas->setFocusedNode(first.parent());
        QVERIFY(frmRotas->PageControlRota->isTabVisible(1));
        QCOMPARE(frmRotas->PainelInspec->tabCount(), 3);
        frmRotas->PageControlRota->setCurrentIndex(1);
        frmRotas->resize(740, 435);
        QCOMPARE(frmRotas->width(), 740);
        QVERIFY(keepPicture(frmRotas, QStringLiteral("rota-demo-inspecao.png")));
        frmRotas->PageControlRota->setCurrentIndex(0);
        // The width holds in the other languages too, whose captions are longer.
        for (const char *language : {"en", "es"}) {
            main->setLanguage(QString::fromLatin1(language));
            for (int tab : {1, 0}) {
                frmRotas->PageControlRota->setCurrentIndex(tab);
                frmRotas->resize(740, 435);
                QVERIFY2(frmRotas->width() == 740, qPrintable(QStringLiteral("%1, tab %2: %3 px").arg(language).arg(tab).arg(frmRotas->width())));
            }
        }
        main->setLanguage(QStringLiteral("pt"));

        // "Exporta Inspeção": the demo machine's checklists in the route's workbook, one block
        // with its three tables, and the count of each condition two columns after it.
        QString opened;
        main->inspection().openWorkbook = [&](const QString &path) { opened = path; };
        frmRotas->btnExportaTodaInspec->click();
        QTRY_COMPARE(opened, base + QStringLiteral("Minha rota.xlsx"));
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        std::vector<grid::XlsxSheet> sheets;
        QString error;
        QVERIFY2(grid::readXlsxFile(opened, sheets, &error), qPrintable(error));
        QCOMPARE(sheets.size(), size_t(1));
        const grid::XlsxSheet &sheet = sheets.front();
        const auto text = [&](int row, int col) {
            const grid::XlsxSheet::Cell *c = sheet.cell(row, col);
            return c ? c->text : QString();
        };
        QCOMPARE(text(0, 0), QStringLiteral("Motobomba 01"));
        QCOMPARE(text(2, 0), QStringLiteral("Item"));
        const QStringList titles{text(3, 0), text(8, 0), text(13, 0)};
        QCOMPARE(titles, (QStringList{QStringLiteral("Lubrificação"), QStringLiteral("Proteções e fixação"),
                                      QStringLiteral("Ruído e temperatura")}));
        QCOMPARE(text(5, 1), conditionText(3));
        QVERIFY(text(5, 2).startsWith(QStringLiteral("Graxa")));
        QCOMPARE(text(10, 1), conditionText(4));
        const grid::XlsxSheet::Cell *checked = sheet.cell(5, 3);
        QVERIFY(checked && checked->kind == grid::XlsxSheet::Kind::Number && checked->format >= 0);
        QVERIFY(sheet.formats().at(size_t(checked->format)).numberFormat.contains(QStringLiteral("yyyy")));
        QCOMPARE(DayTime::toDateTime(checked->number).toString(QStringLiteral("yyyy-MM-dd hh:mm")),
                 QStringLiteral("2025-12-10 10:07"));
        QCOMPARE(text(16, 1), conditionText(0));   // not checked yet: no date, no inspector
        QVERIFY(!sheet.cell(16, 3) || sheet.cell(16, 3)->kind == grid::XlsxSheet::Kind::Empty);
        QList<double> counts;
        for (int code = 0; code < 5; ++code)
            counts << (sheet.cell(code, 8) ? sheet.cell(code, 8)->number : -1);
        QCOMPARE(counts, (QList<double>{1, 5, 1, 1, 1}));

        // The editor saves its route over the open one: every point unread again, and the
        // route window shows that rather than its old marks.
        editar->trigger();
        prompter.push(route);
        frmEditorRotas->findChild<QToolButton *>(QStringLiteral("ButtonSalvarRota"))->click();
        QVERIFY(readPoints(route).isEmpty());
        QCOMPARE(frmRotas->runner().routePath(), route);
        QCOMPARE(frmRotas->runner().ContaPontosRotaLido(), 0);
        QCOMPARE(frmRotas->StatusPaneContaPontoRota->text(), QStringLiteral("0/2"));
        QCOMPARE(m.caption(RouteTree::MyFindNode(m, QStringLiteral("Motobomba 01\\Mancais do motor"))),
                 QStringLiteral("Mancais do motor"));
        frmEditorRotas->close();
    }
};

int main(int argc, char **argv)
{
    // An offscreen screen of a common desktop size, and a home of its own (trash, settings).
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    QApplication app(argc, argv);
    TestRouteDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_routedemo.moc"
