// What a new user sees at the first start on a common screen (1600 x 1000, or 1366 x 768 when
// ZUNO_TEST_SCREEN says so): every tool-bar button of the main window and of the network bar
// shown, the simulator covering no channel window and no status bar, and the file browser opened
// at a size where its tree, list, preview and report grid can be read.
#include "ShellTestApp.h"

#include "tests/support/OffscreenScreen.h"
#include "tests/support/Screenshots.h"
#include "tests/support/WindowFit.h"

#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TFrmSimula.h"
#include "files/ui/ReportPane.h"
#include "files/ui/TFrmArquivos.h"
#include "platform/core/prompt/Prompter.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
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

namespace {

QSize g_screen(1600, 1000);

QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect globalRect(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// Lets the tool bars and the windows lay themselves out.
void settle()
{
    for (int i = 0; i < 3; ++i) {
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
