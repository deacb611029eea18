// Smoke test of the real program on an X server: `zuno --demo` in a fresh home copies the demo
// data folder into the user's data folder, opens its configuration with the virtual machine
// as the link and shows the main window captioned with the machine folder; F4 then acquires
// from the virtual machine and the charts of the channel windows gain their curves (seen on a
// screenshot, kept as demo-f4.png in the working folder), and the global hot key acquires and
// saves. A second start keeps the user's changes to the copied files. Runs on a private Xvfb, else on the X server named by $DISPLAY;
// skipped where neither exists.
#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/XServer.h"

namespace {

XServer *g_server = nullptr;

// Top-level windows of the process pid whose name contains text (xdotool), as X window ids;
// on a desktop given in $DISPLAY the user's own windows are never touched.
QStringList windowsNamed(qint64 pid, const QString &text)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                                        QString::number(pid), QStringLiteral("--name"), text});
    if (!p.waitForFinished(10000))
        return {};
    return QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Pixels in the navy of the chart curves: none while the charts are empty.
int curvePixels(const QImage &shot)
{
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            n += c.blue() > 120 && c.red() < 60 && c.green() < 60;
        }
    return n;
}

class Program
{
public:
    Program(const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(g_server->display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("ZUNO_DEMO_DIR"), QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"));
        m_proc.setProcessEnvironment(env);
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral(ZUNO_BIN_DIR "/zuno"), {QStringLiteral("--demo")});
        m_proc.waitForStarted(10000);
    }
    ~Program()
    {
        m_proc.kill();
        m_proc.waitForFinished(5000);
    }
    bool running() const { return m_proc.state() == QProcess::Running; }
    QStringList windows(const QString &text) const { return windowsNamed(m_proc.processId(), text); }

private:
    QProcess m_proc;
};

} // namespace

class TestDemo : public QObject
{
    Q_OBJECT

private slots:
    void demoStartShowsTheMainWindowWithTheDemoConfiguration()
    {
        if (g_server->display.isEmpty())
            QSKIP(qPrintable(g_server->why));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");

        QTemporaryDir home;
        const QString copied = home.filePath(QStringLiteral("data/zuno/demo/Motobomba 01/Mancais do motor.CFG9"));
        {
            Program zuno(home.path());
            QTRY_VERIFY_WITH_TIMEOUT(!zuno.windows(QStringLiteral("Motobomba 01")).isEmpty() || !zuno.running(), 60000);
            QVERIFY(zuno.running());
            QVERIFY(QFileInfo::exists(copied));

            const QStringList mains = zuno.windows(QStringLiteral("Motobomba 01"));
            QCOMPARE(mains.size(), 1);
            // Without a window manager the virtual machine's window may lie over the charts.
            for (const QString &w : zuno.windows(QStringLiteral("Simulador")))
                QVERIFY(xdotool({QStringLiteral("windowmove"), w, QStringLiteral("4000"), QStringLiteral("4000")}));
            QVERIFY(xdotool({QStringLiteral("windowraise"), mains.first()}));

            QImage shot;
            QTRY_VERIFY_WITH_TIMEOUT(!(shot = screenshot()).isNull() && curvePixels(shot) == 0, 10000);
            QSet<QRgb> colours;
            for (int y = 0; y < shot.height(); y += 4)
                for (int x = 0; x < shot.width(); x += 4)
                    colours.insert(shot.pixel(x, y));
            QVERIFY2(colours.size() > 8, "the screen shows no window");

            QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mains.first()}));
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F4")}));
            QTRY_VERIFY2_WITH_TIMEOUT(curvePixels(shot = screenshot()) > 200, "F4 drew no curve", 30000);
            QVERIFY(shot.save(QStringLiteral("demo-f4.png")));

            // The global hot key acquires and saves: every tab's signal file and the alarm-state
            // file appear. A press while the reading of F4 still runs is ignored, so the key is
            // pressed until one is taken.
            const QString machine = home.filePath(QStringLiteral("data/zuno/demo/Motobomba 01"));
            const auto signalFiles = [&] {
                QStringList out;
                QDirIterator it(machine, {QStringLiteral("*.ZUNO8")}, QDir::Files, QDirIterator::Subdirectories);
                while (it.hasNext())
                    out << it.next();
                return out;
            };
            // The demo ships a year of readings of one tab.
            const qsizetype shipped = signalFiles().size();
            QCOMPARE(shipped, 12);
            for (int i = 0; i < 20; ++i) {
                QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+F12")}));
                if (QTest::qWaitFor([&] { return signalFiles().size() > shipped; }, 1500))
                    break;
            }
            QTRY_COMPARE_WITH_TIMEOUT(signalFiles().size(), shipped + 4, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(machine + QStringLiteral("/Mancais do motor.json")), 10000);
        }

        // The user's copy is theirs: a second start does not put the shipped file back.
        QFile f(copied);
        QVERIFY(f.open(QIODevice::Append));
        QVERIFY(f.write("\n") == 1);
        f.close();
        const QByteArray mine = [&] {
            QFile r(copied);
            return r.open(QIODevice::ReadOnly) ? r.readAll() : QByteArray();
        }();
        {
            Program zuno(home.path());
            QTRY_VERIFY_WITH_TIMEOUT(!zuno.windows(QStringLiteral("Motobomba 01")).isEmpty() || !zuno.running(), 60000);
            QVERIFY(zuno.running());
        }
        QFile r(copied);
        QVERIFY(r.open(QIODevice::ReadOnly));
        QCOMPARE(r.readAll(), mine);
    }
};

int main(int argc, char **argv)
{
    // A private server keeps the program's windows and its grab of the global hot key off
    // the user's desktop and away from other X11 tests running at the same time.
    XServer server(XServer::Prefer::PrivateServer);
    g_server = &server;
    server.useInThisProcess();
    QApplication app(argc, argv);
    TestDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demo.moc"
