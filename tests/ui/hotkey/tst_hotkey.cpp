// The global hot key on a real X server: the program runs on the X11 platform (a private
// Xvfb started here when no server is given in $DISPLAY), grabs Ctrl+Shift+F12 and receives
// it from xdotool whatever has the focus; other combinations do not trigger it; a key already
// grabbed by another program is refused with a message; on a platform other than X11 nothing
// is registered and a log line says why.
#include "shell/ui/GlobalHotKey.h"

#include <QApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include "tests/support/XServer.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>
#include <cstring>

namespace {

XServer *g_server = nullptr;

} // namespace

class TestHotKey : public QObject
{
    Q_OBJECT

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
    static QString xdotool() { return QStandardPaths::findExecutable(QStringLiteral("xdotool")); }

    // Presses keys through the XTEST extension of the server.
    static bool press(const QStringList &keys)
    {
        QProcess p;
        p.start(xdotool(), QStringList{QStringLiteral("key")} + keys);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // Why a test needs to be skipped here; empty when an X server and xdotool are at hand.
    static QString missingX()
    {
        if (!onX11())
            return QStringLiteral("no X server: ") + g_server->why;
        if (xdotool().isEmpty())
            return QStringLiteral("xdotool is not installed");
        return {};
    }

private slots:
    void keySymbols_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<uint>("keysym");
        QTest::addColumn<uint>("modifiers");
        QTest::newRow("ctrl+shift+F12") << (Qt::CTRL | Qt::SHIFT | Qt::Key_F12) << true << 0xffc9u << 5u;
        QTest::newRow("shift+F1") << (Qt::SHIFT | Qt::Key_F1) << true << 0xffbeu << 1u;
        QTest::newRow("alt+A") << (Qt::ALT | Qt::Key_A) << true << uint('a') << 8u;
        QTest::newRow("ctrl+5") << (Qt::CTRL | Qt::Key_5) << true << uint('5') << 4u;
        QTest::newRow("meta is not a part") << (Qt::META | Qt::Key_F12) << true << 0xffc9u << 0u;
        QTest::newRow("ctrl+page down") << (Qt::CTRL | Qt::Key_PageDown) << true << 0xff56u << 4u;
        QTest::newRow("volume key") << QKeyCombination(Qt::Key_VolumeUp) << false << 0u << 0u;
    }
    void keySymbols()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(bool, mapped);
        QFETCH(uint, keysym);
        QFETCH(uint, modifiers);
        const auto k = GlobalHotKey::x11Key(key);
        QCOMPARE(k.has_value(), mapped);
        if (mapped) {
            QCOMPARE(uint(k->keysym), keysym);
            QCOMPARE(uint(k->modifiers), modifiers);
        }
    }

    void xdotoolTriggersTheHotKeyOnce()
    {
        if (const QString why = missingX(); !why.isEmpty())
            QSKIP(qPrintable(why));
        GlobalHotKey hotKey;
        QVERIFY2(hotKey.registerShortcut(GlobalHotKey::defaultShortcut()), qPrintable(hotKey.lastError()));
        QVERIFY(hotKey.keyValue() != 0);
        QSignalSpy spy(&hotKey, &GlobalHotKey::activated);

        QVERIFY(press({QStringLiteral("ctrl+shift+F12")}));
        QTRY_COMPARE(spy.count(), 1);
        // Other combinations pass by; the next hot key, pressed after them, is the second one.
        QVERIFY(press({QStringLiteral("F12"), QStringLiteral("ctrl+F12"), QStringLiteral("shift+F12"),
                       QStringLiteral("ctrl+shift+alt+F12"), QStringLiteral("ctrl+shift+F11")}));
        QVERIFY(press({QStringLiteral("ctrl+shift+F12")}));
        QTRY_COMPARE(spy.count(), 2);
        // With Num Lock on it still works.
        QVERIFY(press({QStringLiteral("Num_Lock"), QStringLiteral("ctrl+shift+F12"), QStringLiteral("Num_Lock")}));
        QTRY_COMPARE(spy.count(), 3);

        // Registered once: a second registration is refused and the first keeps working.
        QVERIFY(!hotKey.registerShortcut(QKeySequence(Qt::CTRL | Qt::Key_F9)));
        QVERIFY(press({QStringLiteral("ctrl+shift+F12")}));
        QTRY_COMPARE(spy.count(), 4);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 4);   // one per press, none for the other combinations
    }

    void releasedWithTheObject()
    {
        if (const QString why = missingX(); !why.isEmpty())
            QSKIP(qPrintable(why));
        {
            GlobalHotKey first;
            QVERIFY(first.registerShortcut(GlobalHotKey::defaultShortcut()));
        }
        // The grab went with the first object, so a new one can take the same key.
        GlobalHotKey second;
        QVERIFY2(second.registerShortcut(GlobalHotKey::defaultShortcut()), qPrintable(second.lastError()));
        QSignalSpy spy(&second, &GlobalHotKey::activated);
        QVERIFY(press({QStringLiteral("ctrl+shift+F12")}));
        QTRY_COMPARE(spy.count(), 1);
    }

    void aKeyHeldByAnotherProgramIsRefused()
    {
        if (const QString why = missingX(); !why.isEmpty())
            QSKIP(qPrintable(why));
        // Another client grabs Ctrl+Alt+F11 first.
        xcb_connection_t *other = xcb_connect(g_server->display.constData(), nullptr);
        QVERIFY(other && !xcb_connection_has_error(other));
        xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(other);
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, 0xffc8);   // F11
        QVERIFY(codes && *codes != XCB_NO_SYMBOL);
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
        xcb_generic_error_t *error = xcb_request_check(
            other, xcb_grab_key_checked(other, 0, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, codes[0],
                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        QVERIFY(!error);
        std::free(codes);
        xcb_key_symbols_free(symbols);

        GlobalHotKey hotKey;
        QVERIFY(!hotKey.registerShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F11)));
        QVERIFY(hotKey.lastError().contains(QLatin1String("another program")));
        QVERIFY(!hotKey.isRegistered());
        xcb_disconnect(other);

        // With the other program gone the key can be taken: the server lets go of its grab once
        // it has seen that connection close, which on a busy machine can come after our request.
        bool taken = false;   // once taken, a second call would be refused as a second registration
        QTRY_VERIFY2(taken || (taken = hotKey.registerShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F11))),
                     qPrintable(hotKey.lastError()));
        QVERIFY(hotKey.isRegistered());
    }

    void otherPlatformsRegisterNothingAndSaySo()
    {
        QProcess probe;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe-other-platform")});
        QVERIFY(probe.waitForFinished(30000));
        QCOMPARE(probe.exitCode(), 0);
        const QString log = QString::fromLocal8Bit(probe.readAllStandardError());
        QVERIFY2(log.contains(QLatin1String("Global hot key not registered"))
                     && log.contains(QLatin1String("\"offscreen\" is not X11")),
                 qPrintable(log));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--probe-other-platform") == 0) {
        QApplication app(argc, argv);
        GlobalHotKey hotKey;
        return hotKey.registerShortcut(GlobalHotKey::defaultShortcut()) || hotKey.isRegistered() ? 1 : 0;
    }
    XServer server(XServer::Prefer::GivenDisplay, QStringLiteral("640x480x24"));
    g_server = &server;
    server.useInThisProcess();
    QApplication app(argc, argv);
    TestHotKey test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hotkey.moc"
