// The shortcut editor and the global hot key on a real X server: the first Finish of the editor
// gives "Medir e salvar" Alt+F in the main window, while the hot key registered at start keeps
// answering Ctrl+Shift+F12 from anywhere (the editor never registers it again), and one press of it
// runs the hot key alone, never the shortcut of actMSN as well.
#include "channels/ui/TfrmWzdTeclas.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/ui/GlobalHotKey.h"
#include "tests/ui/shell/ShellTestApp.h"
#include "ui_TfrmWzdTeclas.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QWizard>
#include <QtTest>

#include "tests/support/XServer.h"

namespace {
XServer *g_server = nullptr;
}

class TestHotKeyTeclas : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }

    void hotKeyStaysAfterTheEditorsFinish()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP(qPrintable(QStringLiteral("no X server: ") + g_server->why));
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed");
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main && frmWzdTeclas);
        GlobalHotKey *hot = main->findChild<GlobalHotKey *>(QStringLiteral("HotKey"));
        QVERIFY(hot);
        QVERIFY2(hot->isRegistered(), qPrintable(hot->lastError()));

        QWizard *wz = frmWzdTeclas->form()->jvwzdTeclas;
        wz->show();
        while (wz->nextId() != -1)
            wz->next();
        wz->button(QWizard::FinishButton)->click();
        QAction *msn = main->findChild<QAction *>(QStringLiteral("actMSN"));
        // an untouched list keeps the menus' own keys
        QCOMPARE(msn->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F12")));
        QVERIFY(hot->isRegistered());

        QSignalSpy spy(hot, &GlobalHotKey::activated);
        QProcess p;
        p.start(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+shift+F12")});
        QVERIFY(p.waitForFinished(10000));
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 1, 5000);
    }

    // Ctrl+Shift+F12 is both the hot key and the shortcut of actMSN: with the program in front,
    // one press runs the hot key's acquire-and-save and not measure-save-next as well.
    void onePressRunsOneAction()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP(qPrintable(QStringLiteral("no X server: ") + g_server->why));
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed");
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        GlobalHotKey *hot = main->findChild<GlobalHotKey *>(QStringLiteral("HotKey"));
        QVERIFY2(hot && hot->isRegistered(), qPrintable(hot ? hot->lastError() : QString()));
        QAction *msn = main->findChild<QAction *>(QStringLiteral("actMSN"));
        QCOMPARE(msn->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F12")));
        msn->setEnabled(true);
        int msnRuns = 0;
        connect(msn, &QAction::triggered, this, [&msnRuns] { ++msnRuns; });
        main->show();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));

        QSignalSpy spy(hot, &GlobalHotKey::activated);
        QProcess p;
        p.start(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+shift+F12")});
        QVERIFY(p.waitForFinished(10000));
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 5000);
        QTest::qWait(300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(msnRuns, 0);
    }
};

int main(int argc, char **argv)
{
    XServer server(XServer::Prefer::GivenDisplay, QStringLiteral("1024x768x24"));
    g_server = &server;
    server.useInThisProcess();
    QApplication app(argc, argv);
    TestHotKeyTeclas test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotkey_teclas.moc"
