// What a new user sees at the first start on a common screen (1600 x 1000, or 1366 x 768 when
// ZUNO_TEST_SCREEN says so): every tool-bar button of the main window and of the network bar
// shown, the simulator covering no channel window and no status bar, and the file browser opened
// at a size where its tree, list, preview and report grid can be read.
#include "ChartRects.h"
#include "ShellTestApp.h"

#include "tests/support/OffscreenScreen.h"
#include "tests/support/Screenshots.h"
#include "tests/support/WindowFit.h"

#include "channels/ui/TFrmCanal.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"
#include "channels/ui/TFrmSimula.h"
#include "channels/ui/TFrmWizard.h"
#include "ui_TFrmWizard.h"
#include "routes/core/RouteTree.h"
#include "routes/ui/TfrmRotas.h"
#include "files/ui/ReportPane.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/core/prompt/Prompter.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <cmath>
#include <numbers>

namespace {

QSize g_screen(1600, 1000);

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Lets the tool bars and the windows lay themselves out.
// Rows that wrap ask for their height as they are laid out: each level above takes a pass.
void settle()
{
    for (int i = 0; i < 8; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// The actions of a shown tool bar that a user cannot reach on the bar itself: hidden in the
// extension "»", outside the bar, or cut by the window's edge.
QStringList unreachable(const QToolBar *bar)
{
    QStringList out;
    const QWidget *window = bar->window();
    for (QAction *a : bar->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QWidget *w = bar->widgetForAction(a);
        const QString name = w && !w->objectName().isEmpty() ? w->objectName() : a->objectName();
        if (!w || !w->isVisible())
            out << name + QStringLiteral(" (in \"»\")");
        else if (!bar->rect().contains(w->geometry()))
            out << name + QStringLiteral(" at ") + rectText(w->geometry()) + QStringLiteral(" outside ")
                       + rectText(bar->rect());
        else if (!window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
            out << name + QStringLiteral(" cut by the window");
    }
    if (const auto *ext = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button")); ext && ext->isVisible())
        out << QStringLiteral("\"»\" shown");
    return out;
}

// Controls of a window (buttons, labels, edits, views) that lie outside it, in part or whole.
QStringList outside(QWidget *window)
{
    QStringList out;
    const QRect whole(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!qobject_cast<QAbstractButton *>(w) && !qobject_cast<QLabel *>(w) && !qobject_cast<QLineEdit *>(w)
            && !qobject_cast<QAbstractItemView *>(w))
            continue;
        bool inView = false;   // the rows of a list scroll; only the list itself counts
        for (QWidget *p = w->parentWidget(); p && p != window && !inView; p = p->parentWidget())
            inView = qobject_cast<QAbstractScrollArea *>(p) != nullptr;
        if (!inView && !whole.contains(globalRect(w)))
            out << w->objectName() + QStringLiteral(" at ") + rectText(globalRect(w));
    }
    return out;
}

// The main window as the user sees it, the simulator drawn where it stands in front of it.
bool keepScreen(TFormMain *main, const QString &name)
{
    QPixmap shot = main->grab();
    if (FrmSimula && FrmSimula->isVisible()) {
        QPainter painter(&shot);
        painter.drawPixmap(main->mapFromGlobal(FrmSimula->mapToGlobal(QPoint(0, 0))), FrmSimula->grab());
    }
    return shot.save(screenshotPath(name));
}

// One record of a time signal for "Importar CSV Tempo", 1024 samples of 50 Hz.
QByteArray csvRecord(const QByteArray &point, const QByteArray &unit, double amp)
{
    QByteArray l = "\\Hierarquia\\Fabrica\\Bomba 1\\" + point + ";45000,25;" + unit + ";Pico;1;1024;0,4096;30;;" + unit;
    for (int i = 0; i < 1024; ++i)
        l += ";" + QByteArray::number(amp * std::sin(2 * std::numbers::pi * 50 * i / 2500.0), 'f', 5);
    return l + "\r\n";
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase()
    {
        Prompter::setInstance(&prompter);
        QCOMPARE(screenArea().size(), g_screen);
    }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    // A first start (no window places stored) in each language with the demo: every button of
    // the tool bars on a bar, the simulator on the screen covering no channel window, tool bar
    // or status bar, the demo's windows beside it, the one in front of a readable size. Then the
    // intranet link: the network bar whole, its address field showing a whole address.
    void firstStartShowsEveryButtonAndKeepsTheSimulatorClear_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("switchTo");   // chosen under "Idioma" at the end
        QTest::newRow("pt") << QByteArray() << QStringLiteral("pt") << QStringLiteral("EnglishMenu");
        QTest::newRow("en") << QByteArray("[Idioma]\r\nEnglish=1\r\nPortugues=0\r\nEspanhol=0\r\n") << QStringLiteral("en")
                            << QStringLiteral("PortuguesMenu");
        QTest::newRow("es") << QByteArray("[Idioma]\r\nEnglish=0\r\nPortugues=0\r\nEspanhol=1\r\n") << QStringLiteral("es")
                            << QStringLiteral("PortuguesMenu");
    }
    void firstStartShowsEveryButtonAndKeepsTheSimulatorClear()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, language);
        QFETCH(QString, switchTo);
        ShellTestApp app(ini);
        TFormMain *main = app.run();
        QCOMPARE(main->language(), language);
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                 app.dir.filePath(QStringLiteral("data")), &why).isEmpty(), qPrintable(why));
        settle();
        QVERIFY(main->grab().save(screenshotPath(QStringLiteral("primeiro-inicio-%1-%2.png").arg(language).arg(g_screen.width()))));

        const QRect area = screenArea();
        const QRect sim = FrmSimula->frameGeometry();
        QVERIFY(FrmSimula->isVisible());
        const QRect frame = main->frameGeometry();
        QVERIFY2(area.contains(frame) && frame.width() >= area.width() / 2 && frame.height() >= area.height() * 9 / 10,
                 qPrintable(rectText(frame)));
        QVERIFY2(area.contains(sim), qPrintable(rectText(sim)));
        const QList<QToolBar *> bars = main->findChildren<QToolBar *>();
        const auto allOnTheBars = [&bars](const QString &when) {
            for (QToolBar *b : bars) {
                const QStringList lost = b->isVisible() ? unreachable(b) : QStringList();
                if (!lost.isEmpty())
                    return when + QLatin1Char(' ') + b->objectName() + QStringLiteral(": ") + lost.join(QStringLiteral(", "));
            }
            return QString();
        };
        // (A bar that moves along its row is animated: the checks wait for the end.)
        QTRY_VERIFY2(allOnTheBars(language).isEmpty(), qPrintable(allOnTheBars(language)));
        for (QToolBar *bar : bars)
            QVERIFY2(!bar->isVisible() || !globalRect(bar).intersects(sim), qPrintable(bar->objectName()));
        for (const char *name : {"ToolBarMain", "ToolBarJanelas"})
            QVERIFY2(main->findChild<QToolBar *>(QLatin1String(name))->isVisible(), name);
        QVERIFY(!globalRect(main->statusBar()).intersects(sim) && !globalRect(main->menuBar()).intersects(sim));

        const QList<TFrmCanal *> windows = main->channelWindows();
        QCOMPARE(windows.size(), 2);
        const QWidget *view = main->findChild<QMdiArea *>()->viewport();
        for (TFrmCanal *w : windows) {
            const QWidget *sub = w->parentWidget();
            const QString where = w->pointName() + QStringLiteral(" at ") + rectText(globalRect(sub));
            QVERIFY2(!globalRect(sub).intersects(sim), qPrintable(where + QStringLiteral(", simulator at ") + rectText(sim)));
            QVERIFY2(view->rect().contains(sub->geometry()), qPrintable(where));
        }
        // The window in front is as tall as the demo stores its windows, with its controls inside.
        QMdiSubWindow *front = main->findChild<QMdiArea *>()->activeSubWindow();
        QVERIFY(front);
        QVERIFY2(front->height() >= 440, qPrintable(rectText(front->geometry())));
        QVERIFY2(outside(front).isEmpty(), qPrintable(outside(front).join(QStringLiteral(", "))));

        // Another configuration opened later with a window stored where the simulator stands now:
        // the windows are moved clear of it.
        {
            const QString base = main->model()->DiretorioBase;
            QFile in(QDir(base).filePath(QStringLiteral("Motobomba 01/Rolamentos da bomba.CFG9")));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QByteArray cfg = in.readAll();
            QVERIFY(cfg.contains("\"Left\": 0") && cfg.contains("\"Top\": 0"));
            const QPoint under = view->mapFromGlobal(sim.center());
            cfg.replace("\"Left\": 0", "\"Left\": " + QByteArray::number(under.x()));
            cfg.replace("\"Top\": 0", "\"Top\": " + QByteArray::number(under.y()));
            const QString moved = QDir(base).filePath(QStringLiteral("Motobomba 01/Sob o simulador.CFG9"));
            QFile out(moved);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(cfg) == cfg.size());
            out.close();
            QVERIFY(main->AbreConfig(moved));
            settle();
            QVERIFY(!main->channelWindows().isEmpty());
            for (TFrmCanal *w : main->channelWindows()) {
                const QWidget *sub = w->parentWidget();
                QVERIFY2(!globalRect(sub).intersects(sim),
                         qPrintable(w->pointName() + QStringLiteral(" at ") + rectText(globalRect(sub)) + QStringLiteral(", simulator at ")
                                    + rectText(sim)));
            }
        }

        // The network link: its bar joins the others.
        QVERIFY(main->selectLink(LinkKind::Intranet));
        settle();
        auto *bar = main->findChild<QToolBar *>(QStringLiteral("ToolBarRede"));
        QVERIFY(bar->isVisible());
        QTRY_VERIFY2(allOnTheBars(QStringLiteral("intranet")).isEmpty(), qPrintable(allOnTheBars(QStringLiteral("intranet"))));
        for (const char *name : {"IPAddressMain", "EditPortaRede", "EditNomeIP", "BtnQD510", "btnQD510Info"})
            QVERIFY2(bar->findChild<QWidget *>(QLatin1String(name))->isVisible(), name);
        // The longest address, whole: with the cursor at its end its first digit stays in view.
        auto *ip = bar->findChild<QLineEdit *>(QStringLiteral("IPAddressMain"));
        ip->setText(QStringLiteral("255.255.255.255"));
        ip->setCursorPosition(int(ip->text().size()));
        ip->grab();
        QCOMPARE(ip->cursorPositionAt(QPoint(ip->contentsRect().left() + 4, ip->height() / 2)), 0);

        // Another language chosen: the bars take their new widths into rows again.
        main->findChild<QAction *>(switchTo)->trigger();
        QTRY_VERIFY2(allOnTheBars(switchTo).isEmpty(), qPrintable(allOnTheBars(switchTo)));
    }

    // The channel windows as a new user meets them with the simulator open: after the demo
    // start, "Análise", the route's next point, the wizard's OK and "Importar CSV Tempo", every
    // chart of each window's tab in front is at least 400 x 200 px in view (once scrolled to
    // where the tab scrolls) and clear of the simulator, and every window lies inside the area
    // the simulator leaves free. A picture of each is kept among the screenshots.
    void channelChartsCanBeReadBesideTheSimulator_data()
    {
        QTest::addColumn<QString>("step");
        for (const char *step : {"demo", "analise", "rota", "assistente", "csv"})
            QTest::newRow(step) << QString::fromLatin1(step);
    }
    void channelChartsCanBeReadBesideTheSimulator()
    {
        QFETCH(QString, step);
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                 app.dir.filePath(QStringLiteral("data")), &why).isEmpty(), qPrintable(why));
        settle();
        const QString base = main->model()->DiretorioBase;
        if (step == QLatin1String("analise")) {
            QMdiSubWindow *front = main->findChild<QMdiArea *>()->activeSubWindow();
            QVERIFY(front);
            front->widget()->findChild<QToolButton *>(QStringLiteral("BtnAnalise"))->click();
        } else if (step == QLatin1String("rota")) {
            prompter.push(base + QStringLiteral("Rota demo.ROTA8"));
            main->findChild<QAction *>(QStringLiteral("actAbrirRota"))->trigger();
            QVERIFY(frmRotas && frmRotas->isVisible());
            const QModelIndex next =
                RouteTree::MyFindNode(frmRotas->runner().model(), QStringLiteral("Motobomba 01\\Rolamentos da bomba"));
            QVERIFY(next.isValid());
            frmRotas->setFocusedNode(next);
            QTreeView *tree = frmRotas->TreeViewRota;
            tree->scrollTo(tree->currentIndex());
            const QPoint at = tree->visualRect(tree->currentIndex()).center();
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(main->FCanal.value(0)->pointName(), QStringLiteral("Bomba LA"));
            frmRotas->hide();
        } else if (step == QLatin1String("assistente")) {
            main->setPastaSelecionada(base + QStringLiteral("Motobomba 01/"));
            main->findChild<QAction *>(QStringLiteral("MenuWizard"))->trigger();
            QVERIFY(FrmWizard && FrmWizard->isVisible());
            Wizard::Plan p{};
            p[0].Nome = QStringLiteral("Motor LA");
            p[0].Val[0] = {QStringLiteral(u"Aceleração"), "5kHz", "16k", "4"};
            p[0].Val[1] = {"Velocidade", "1kHz", "4k", "3"};
            p[1].Nome = QStringLiteral("Motor LO");
            p[1].Val[0] = {"Velocidade", "1kHz", "4k", "3"};
            FrmWizard->setPlan(p);
            FrmWizard->form()->EditNomeConfigWizard->setText(QStringLiteral("Assistente"));
            prompter.answers.clear();
            prompter.push(base + QStringLiteral("Motobomba 01/Assistente.CFG9"));
            QVERIFY(FrmWizard->BtnOKWizardClick());
            QCOMPARE(main->FCanal.size(), 2);
        } else if (step == QLatin1String("csv")) {
            const QString csv = app.dir.filePath(QStringLiteral("importa.csv"));
            QFile f(csv);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Caminho;Data;Unidade;Det;Canal;N;T;Hz;Proc;Uni;Dados\r\n" + csvRecord("Motor LA", "g", 0.3)
                    + csvRecord("Motor LA", "mm/s", 2));
            f.close();
            prompter.push(csv);
            main->findChild<QAction *>(QStringLiteral("ImportarCSVTempo"))->trigger();
            // The point's configuration the import wrote, opened as the user does next.
            QDirIterator found(base + QStringLiteral("Fabrica"), {QStringLiteral("*.CFG9")}, QDir::Files,
                               QDirIterator::Subdirectories);
            QVERIFY2(found.hasNext(), qPrintable(prompter.calls.value(0).text));
            QVERIFY(main->AbreConfig(found.next()));
            QCOMPARE(main->FCanal.size(), 1);
        }
        settle();
        QVERIFY(keepScreen(main, QStringLiteral("janelas-%1-%2.png").arg(step).arg(g_screen.width())));

        const QRect sim = FrmSimula->frameGeometry();
        const QWidget *view = main->findChild<QMdiArea *>()->viewport();
        const QList<TFrmCanal *> windows = main->channelWindows();
        QVERIFY(!windows.isEmpty());
        QStringList placed;
        for (TFrmCanal *w : windows)
            placed << w->pointName() + QLatin1Char(' ') + rectText(globalRect(w->parentWidget()));
        const QList<ChartRects::Chart> charts = ChartRects::visibleCharts(windows);
        const QString seen = QStringLiteral("windows %1 in %2, simulator at %3; charts %4")
                                 .arg(placed.join(QStringLiteral(", ")), rectText(globalRect(view)), rectText(sim),
                                      ChartRects::describe(charts));
        qInfo("%s: %s", qPrintable(step), qPrintable(seen));
        QVERIFY(!charts.isEmpty());
        for (TFrmCanal *w : windows) {
            const QRect r = globalRect(w->parentWidget());
            QVERIFY2(!r.intersects(sim) && globalRect(view).contains(r), qPrintable(seen));
        }

        // After a reading the cursors' read-outs below the spectrum and the waveform show their
        // whole texts, unit included, in the windows as they stand.
        if (step == QLatin1String("demo")) {
            QVERIFY(main->actAdquireExecute());
            settle();
            for (TFrmCanal *w : windows) {
                TFrameSinal *f = w->frame(w->form()->PageControlCanal->currentIndex());
                QVERIFY(f && f->engine().Sinal_Lido);
                QVERIFY(!frameForm(f)->StatusPaneF1->text().isEmpty() && !frameForm(f)->StatusPaneT->text().isEmpty());
                // Each strip with the chart above it: a pane cut by its strip or the strip by the panel.
                for (QWidget *panel : {static_cast<QWidget *>(frameForm(f)->PanelGraficoFreq), static_cast<QWidget *>(frameForm(f)->PanelGraficoTempo)}) {
                    ChartRects::scrollTo(panel);
                    const QStringList cut = WindowFit::check(panel, screenArea());
                    QVERIFY2(cut.isEmpty(), qPrintable(w->pointName() + QStringLiteral(": ") + cut.join(QStringLiteral("; "))));
                }
            }
        }

        // Every chart at least 400 x 200 on both screens, with or without the analysis panel: a
        // narrow tab puts the trend below the spectrum and the waveform, and a short one scrolls.
        const QSize least(400, 200);
        const QStringList faults = ChartRects::faults(charts, sim, least);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

        // On the larger screen the demo's windows hold the trend beside the spectrum and the
        // waveform (their tools above them if need be): all three charts in view at once.
        if (step == QLatin1String("demo") && g_screen.width() >= 1600)
            for (TFrmCanal *w : windows) {
                const TFrameSinal *f = w->frame(w->form()->PageControlCanal->currentIndex());
                const QRect trend = globalRect(f->RChartTendencia()), freq = globalRect(f->RChartFreq());
                QVERIFY2(trend.right() < freq.left() && trend.top() < freq.bottom(), qPrintable(seen));
            }
    }

    // Whatever makes a channel window larger keeps it in the part of the area the simulator
    // leaves free: maximising it, tiling the windows, and the data-folder tree opening beside
    // them (the view gets narrower), with the main window itself staying on the screen.
    void channelWindowsStayInTheFreeArea()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                 app.dir.filePath(QStringLiteral("data")), &why).isEmpty(), qPrintable(why));
        settle();
        auto *area = main->findChild<QMdiArea *>();
        const QWidget *view = area->viewport();
        const QRect sim = FrmSimula->frameGeometry();
        const auto misplaced = [&](const char *when) {
            QStringList out;
            if (!screenArea().contains(main->frameGeometry()))
                out << QStringLiteral("main window at ") + rectText(main->frameGeometry());
            for (TFrmCanal *w : main->channelWindows()) {
                const QRect r = globalRect(w->parentWidget());
                if (r.intersects(sim) || !globalRect(view).contains(r))
                    out << w->pointName() + QStringLiteral(" at ") + rectText(r);
            }
            return out.isEmpty() ? QString()
                                 : QLatin1String(when) + QStringLiteral(": ") + out.join(QStringLiteral(", "))
                                       + QStringLiteral("; view ") + rectText(globalRect(view)) + QStringLiteral(", simulator ")
                                       + rectText(sim);
        };
        QVERIFY2(misplaced("opened").isEmpty(), qPrintable(misplaced("opened")));

        QMdiSubWindow *front = area->activeSubWindow();
        QVERIFY(front);
        front->showMaximized();
        settle();
        QVERIFY2(misplaced("maximised").isEmpty(), qPrintable(misplaced("maximised")));
        QVERIFY2(front->height() >= view->height() - 1, qPrintable(rectText(front->geometry())));

        for (const char *tile : {"actJanelasVer", "actJanelasHor"}) {
            main->findChild<QAction *>(QLatin1String(tile))->trigger();
            settle();
            QVERIFY2(misplaced(tile).isEmpty(), qPrintable(misplaced(tile)));
        }

        front->showMaximized();
        settle();
        main->findChild<QToolButton *>(QStringLiteral("ControlDropDownDirBase"))->setChecked(true);
        settle();
        QVERIFY(main->findChild<QWidget *>(QStringLiteral("DockDirBase"))->isVisible());
        QVERIFY2(misplaced("data-folder tree").isEmpty(), qPrintable(misplaced("data-folder tree")));
        QVERIFY(keepScreen(main, QStringLiteral("arvore-aberta-%1.png").arg(g_screen.width())));
    }

    // The file browser from the tool bar, as the first start opens it: on the screen with every
    // control inside, its tree at the base folder with the names readable, the list and the
    // preview of a signal file showing their rows, and the report grid below "Vizualizar
    // Abaixo" several rows tall.
    void fileBrowserOpensReadable()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                 app.dir.filePath(QStringLiteral("data")), &why).isEmpty(), qPrintable(why));
        const QString base = QFileInfo(app.dir.filePath(QStringLiteral("data/demo"))).absoluteFilePath();
        const QString machine = base + QStringLiteral("/Motobomba 01");

        auto *open = main->findChild<QAction *>(QStringLiteral("BtnArquivos"));
        open->trigger();
        QVERIFY(FrmArquivos && FrmArquivos->isVisible());
        TFrmArquivos &w = *FrmArquivos;
        settle();
        QVERIFY2(screenArea().contains(w.frameGeometry()), qPrintable(rectText(w.frameGeometry())));
        QVERIFY2(unreachable(w.tlbrArquivos).isEmpty(), qPrintable(unreachable(w.tlbrArquivos).join(QLatin1Char(','))));

        // The tree: at the base folder, its folders' names whole and in view.
        QTreeView *tree = w.ShellTree;
        auto *folders = qobject_cast<QFileSystemModel *>(tree->model());
        QCOMPARE(folders->filePath(tree->currentIndex()), base);
        const QModelIndex plant = folders->index(machine);
        QTRY_VERIFY(tree->visualRect(plant).isValid());
        for (const QModelIndex &i : {tree->currentIndex(), plant}) {
            const QRect r = tree->visualRect(i);
            const QString name = folders->fileName(i);
            QVERIFY2(tree->viewport()->rect().contains(r), qPrintable(name + QLatin1Char(' ') + rectText(r)));
            QVERIFY2(r.width() >= tree->fontMetrics().horizontalAdvance(name) + tree->style()->pixelMetric(QStyle::PM_SmallIconSize),
                     qPrintable(name + QLatin1Char(' ') + rectText(r)));
        }

        // The list and the preview of a signal file.
        const QString tab = machine + QStringLiteral("/Motor LA/V 1kHz 8k");
        w.selectFolder(tab);
        QTreeView *list = w.ShellListView;
        auto *files = qobject_cast<QFileSystemModel *>(list->model());
        QTRY_VERIFY(files->rowCount(list->rootIndex()) >= 5);
        const int row = list->sizeHintForRow(0);
        QVERIFY2(list->viewport()->height() >= 5 * row, qPrintable(QString::number(list->viewport()->height())));
        list->setCurrentIndex(files->index(files->rowCount(list->rootIndex()) - 1, 0, list->rootIndex()));
        QVERIFY(w.GridNotasArquivo->isVisible());
        settle();
        QTableWidget *notes = w.GridNotasArquivo;
        const int last = notes->rowCount() - 1;
        QVERIFY2(notes->rowViewportPosition(last) + notes->rowHeight(last) <= notes->viewport()->height(),
                 qPrintable(QStringLiteral("%1 rows in %2 px").arg(notes->rowCount()).arg(notes->viewport()->height())));

        // "Usar Diretório" over the demo machine, into the grid below.
        w.selectFolder(machine);
        ReportPane *pane = w.report();
        qobject_cast<QToolButton *>(pane->optionsButton())->click();
        QWidget *options = pane->optionsPanel();
        options->findChild<QRadioButton *>(QStringLiteral("RdBtnUsarDir"))->click();
        options->findChild<QDateEdit *>(QStringLiteral("PickerInicio"))->setDate(QDate(2000, 1, 1));
        options->findChild<QPushButton *>(QStringLiteral("BtnVerAbaixo"))->click();
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
        options->hide();
        settle();
        auto *grid = w.findChild<QTableView *>(QStringLiteral("GridRelatorio"));
        QVERIFY(grid->model()->rowCount() > 0);
        QVERIFY2(grid->viewport()->height() >= 8 * grid->rowHeight(0),
                 qPrintable(QStringLiteral("%1 px, rows of %2").arg(grid->viewport()->height()).arg(grid->rowHeight(0))));
        QVERIFY2(outside(&w).isEmpty(), qPrintable(outside(&w).join(QStringLiteral(", "))));
        QVERIFY(w.grab().save(screenshotPath(QStringLiteral("arquivos-%1.png").arg(g_screen.width()))));

        // "Def. Alarmes Globais": its panel beside the tree leaves the folders' names whole.
        w.ButtonAlaGlobal->click();
        settle();
        for (const QModelIndex &i : {tree->currentIndex(), plant}) {
            const QRect r = tree->visualRect(i);
            const QString name = folders->fileName(i);
            QVERIFY2(tree->viewport()->rect().contains(r), qPrintable(name + QLatin1Char(' ') + rectText(r)));
        }
        const QStringList cut = WindowFit::check(&w, screenArea());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        QVERIFY(w.grab().save(screenshotPath(QStringLiteral("alarmes-globais-%1.png").arg(g_screen.width()))));
        w.ButtonAlaGlobal->click();
        open->setChecked(false);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir dir;
    g_screen = offscreenScreen(dir, g_screen);
    QApplication app(argc, argv);
    TestScreenFit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screenfit.moc"
