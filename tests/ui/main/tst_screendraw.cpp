// Menus and dialogs of the real program drawn on a plain X server (a private Xvfb, no window
// manager): the balancing window's "Relatório" menu, the about box and the "Fechar ZUNO?"
// question are taken from the SCREEN (the root window's pixels, as the user sees them, not a
// widget's own offscreen painting) and must show a light background with dark text, not a
// black or empty area. The main window keeps the size of a first start, so the balancing
// window reaches past it as it does for a new user. Each shot is kept in the screenshots
// folder. Skipped where no Xvfb (nor $DISPLAY) is available.
#include "tests/support/Screenshots.h"
#include "tests/support/XServer.h"
#include "tests/ui/shell/ShellTestApp.h"

#include "platform/ui/prompt/QtPrompter.h"
#include "shell/ui/MainMedia.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

XServer *g_server = nullptr;

// What is wrong with the screen's pixels over rect (empty when it shows a drawn menu or
// dialog: most of it light, and some dark text on it).
QString drawnProblem(const QImage &shot)
{
    if (shot.isNull())
        return QStringLiteral("no image of the screen");
    const QImage img = shot.convertToFormat(QImage::Format_RGB32);
    qint64 light = 0, dark = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int g = qGray(line[x]);
            light += g > 180;
            dark += g < 100;
        }
    }
    const qint64 all = qint64(img.width()) * img.height();
    if (light * 2 < all)
        return QStringLiteral("only %1 of %2 pixels are light (black or empty area)").arg(light).arg(all);
    if (dark < 20)
        return QStringLiteral("no text: %1 dark pixels").arg(dark);
    return {};
}

// The screen over a shown top-level widget once it is painted and still (at most 10 s).
QImage settledShot(QWidget *w)
{
    QImage last;
    for (int i = 0; i < 50; ++i) {
        QTest::qWait(200);
        if (!w->isVisible())
            return {};
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, w->x(), w->y(), w->width(), w->height()).toImage();
        if (!shot.isNull() && shot == last && drawnProblem(shot).isEmpty())
            return shot;
        last = shot;
    }
    return last;
}

// Runs open(), which shows a popup or modal window and returns when it closes; meanwhile the
// window found by find() is taken from the screen, kept as name, and closed by close().
QString checkWhileOpen(const std::function<void()> &open, const std::function<QWidget *()> &find,
                       const std::function<void(QWidget *)> &close, const QString &name)
{
    QString problem = QStringLiteral("the window never showed");
    QTimer::singleShot(0, [&] {
        QWidget *w = nullptr;
        if (!QTest::qWaitFor([&] { return (w = find()) && w->isVisible(); }, 10000))
            return;
        const QImage shot = settledShot(w);
        problem = drawnProblem(shot);
        if (!shot.isNull())
            shot.save(screenshotPath(name));
        close(w);
    });
    open();
    return problem;
}

} // namespace

class TestScreenDraw : public QObject
{
    Q_OBJECT
    ScriptedPrompter scripted;
    QtPrompter real;
    std::unique_ptr<ShellTestApp> app;
    TFormMain *main = nullptr;

private slots:
    void initTestCase()
    {
        if (g_server->display.isEmpty())
            QSKIP(qPrintable(g_server->why));
        Prompter::setInstance(&scripted);
        app = std::make_unique<ShellTestApp>();
        main = app->run();
        QVERIFY(main);
        QVERIFY(QTest::qWaitForWindowExposed(main));
    }
    void cleanupTestCase()
    {
        app.reset();
        Prompter::setInstance(nullptr);
    }

    void balancingReportMenu()
    {
        main->findChild<QAction *>(QStringLiteral("BtnBalance"))->trigger();
        QWidget *balance = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmBalance"))
                balance = w;
        QVERIFY(balance);
        QVERIFY(QTest::qWaitForWindowExposed(balance));
        auto *button = balance->findChild<QToolButton *>(QStringLiteral("tlbtnRelatorio"));
        QVERIFY(button && button->menu());
        QMenu *menu = button->menu();
        const QString problem = checkWhileOpen([button] { button->showMenu(); }, [menu] { return menu; },
                                               [](QWidget *w) { w->close(); }, QStringLiteral("menu-relatorio-balanceamento.png"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // The file browser's report options (a pop-up panel) as it opens and after "Vizualizar
    // Abaixo", and the browser window after a resize.
    void fileBrowserReportPanel()
    {
        main->findChild<QAction *>(QStringLiteral("BtnArquivos"))->trigger();
        QWidget *browser = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FrmArquivos"))
                browser = w;
        QVERIFY(browser);
        QVERIFY(QTest::qWaitForWindowExposed(browser));
        auto *options = browser->findChild<QToolButton *>(QStringLiteral("ControlDropDownArquivos"));
        QVERIFY(options);
        options->click();
        auto *panel = browser->findChild<QFrame *>(QStringLiteral("PanelOpcoesRelatorio"));
        QVERIFY(panel && panel->isVisible());
        QImage shot = settledShot(panel);
        // A pop-up whose grab of the pointer fails on a busy X server closes at once: opened again.
        for (int again = 0; again < 3 && shot.isNull() && !panel->isVisible(); ++again) {
            options->click();
            shot = settledShot(panel);
        }
        QVERIFY2(drawnProblem(shot).isEmpty(), qPrintable(drawnProblem(shot)));
        shot.save(screenshotPath(QStringLiteral("arquivos-opcoes.png")));
        panel->findChild<QAbstractButton *>(QStringLiteral("BtnVerAbaixo"))->click();
        if (panel->isVisible()) {
            shot = settledShot(panel);
            QVERIFY2(drawnProblem(shot).isEmpty(), qPrintable(drawnProblem(shot)));
            panel->close();
        }
        browser->resize(browser->width() + 200, browser->height() + 150);
        shot = settledShot(browser);
        QVERIFY2(drawnProblem(shot).isEmpty(), qPrintable(drawnProblem(shot)));
        shot.save(screenshotPath(QStringLiteral("arquivos.png")));
        browser->close();
    }

    void aboutBox()
    {
        const QString problem = checkWhileOpen(
            [this] { main->media().MenuValdrenaClick(); },
            [] { return qobject_cast<QDialog *>(QApplication::activeModalWidget()); },
            [](QWidget *w) { static_cast<QDialog *>(w)->reject(); }, QStringLiteral("sobre.png"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void closingQuestion()
    {
        Prompter::setInstance(&real);
        const QString problem = checkWhileOpen(
            [this] { main->close(); }, [] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); },
            [](QWidget *w) {
                auto *box = static_cast<QMessageBox *>(w);
                box->button(QMessageBox::No)->click();
            },
            QStringLiteral("fechar-zuno.png"));
        Prompter::setInstance(&scripted);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(main->isVisible());   // "No": the program stays
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    // A private server: the windows stay off the user's desktop, and no window manager
    // decorates or places them.
    XServer server(XServer::Prefer::PrivateServer, QStringLiteral("1600x1000x24"));
    g_server = &server;
    server.useInThisProcess();
    QApplication app(argc, argv);
    TestScreenDraw test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screendraw.moc"
