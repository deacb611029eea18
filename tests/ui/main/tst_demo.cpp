// Smoke test of the real program on an X server: `zuno --demo` in a fresh home copies the demo
// data folder into the user's data folder, opens its configuration with the virtual machine
// as the link and shows the main window captioned with the machine folder; F4 then acquires
// from the virtual machine and the charts of the channel windows gain their curves (seen on a
// screenshot, kept as demo-f4.png in the screenshots folder), and the global hot key acquires and
// saves. A second start keeps the user's changes to the copied files. Runs on a private Xvfb, else on the X server named by $DISPLAY;
// skipped where neither exists.
#include <QApplication>
#include <QHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/Screenshots.h"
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

// The place of an X window as xdotool reports it (frame-less without a window manager).
QRect windowGeometry(const QString &window)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    if (!p.waitForFinished(10000))
        return {};
    QHash<QString, int> v;
    for (const QString &line : QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList kv = line.split(QLatin1Char('='));
        if (kv.size() == 2)
            v.insert(kv[0], kv[1].toInt());
    }
    return QRect(v.value(QStringLiteral("X")), v.value(QStringLiteral("Y")), v.value(QStringLiteral("WIDTH")),
                 v.value(QStringLiteral("HEIGHT")));
}

QImage screenshot()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Pixels that turned to the black of the chart curves (the trace colour of a new user's
// settings) since the shot before: texts and the empty screen are black too.
int curvePixels(const QImage &beforeShot, const QImage &shot)
{
    const auto dark = [](QRgb c) { return qBlue(c) < 50 && qRed(c) < 50 && qGreen(c) < 50; };
    if (beforeShot.size() != shot.size())
        return 0;
    const QImage before = beforeShot.convertToFormat(QImage::Format_RGB32);
    const QImage after = shot.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < after.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        for (int x = 0; x < after.width(); ++x)
            n += dark(a[x]) && !dark(b[x]);
    }
    return n;
}

// Whether a curve has been drawn since before: once a shot showed at least least curve pixels
// it stays so (the check is asked again after the wait, and a shot taken while the window
// repaints must not undo it); shot keeps the shot that showed it.
bool curveDrawn(const QImage &before, QImage *shot, int least)
{
    if (!shot->isNull() && curvePixels(before, *shot) > least)
        return true;
    *shot = screenshot();
    return curvePixels(before, *shot) > least;
}

int colourCount(const QImage &shot)
{
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    return int(colours.size());
}

// The screen once the program's windows are painted and stay still: a window is mapped
// (and found by xdotool) before its first paint, and on a loaded machine that paint can come
// seconds later. A null image when the screen never settles.
QImage settledScreen(int timeoutMs = 60000)
{
    QElapsedTimer clock;
    clock.start();
    QImage last;
    while (clock.elapsed() < timeoutMs) {
        const QImage shot = screenshot();
        if (!shot.isNull() && colourCount(shot) > 8 && shot == last)
            return shot;
        last = shot;
        QTest::qWait(400);
    }
    return {};
}

class Program
{
public:
    // language: "pt", "en" or "es" starts with that interface language (a settings file naming it).
    Program(const QString &home, const QString &language = QString())
    {
        if (!language.isEmpty()) {
            QDir().mkpath(home + QStringLiteral("/config/zuno"));
            QFile ini(home + QStringLiteral("/config/zuno/ZUNO 2017.ini"));
            if (ini.open(QIODevice::WriteOnly))
                ini.write(QByteArray("[Idioma]\r\nEnglish=") + (language == QLatin1String("en") ? "1" : "0")
                          + "\r\nPortugues=" + (language == QLatin1String("pt") ? "1" : "0")
                          + "\r\nEspanhol=" + (language == QLatin1String("es") ? "1" : "0") + "\r\n");
        }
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
            // The caption is the data folder's name alone: the window system adds no second
            // program name to it.
            {
                QProcess name;
                name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), mains.first()});
                QVERIFY(name.waitForFinished(10000));
                QCOMPARE(QString::fromUtf8(name.readAllStandardOutput()).trimmed(), QStringLiteral("Motobomba 01"));
            }
            // A first start: both windows on the screen, the virtual machine beside the main
            // window, not over its channel windows.
            const QRect screen(QPoint(0, 0), QGuiApplication::primaryScreen()->size());
            const QRect mainPlace = windowGeometry(mains.first());
            QVERIFY(screen.contains(mainPlace));
            QVERIFY(mainPlace.width() > screen.width() / 2);
            for (const QString &w : zuno.windows(QStringLiteral("Simulador"))) {
                const QRect simPlace = windowGeometry(w);
                if (simPlace.width() < 100)
                    continue;   // the program's own hidden helper windows carry no size
                QVERIFY(screen.contains(simPlace));
                QVERIFY(!simPlace.intersects(mainPlace));
            }
            // The curves are counted on the main window alone.
            for (const QString &w : zuno.windows(QStringLiteral("Simulador")))
                QVERIFY(xdotool({QStringLiteral("windowmove"), w, QStringLiteral("4000"), QStringLiteral("4000")}));
            QVERIFY(xdotool({QStringLiteral("windowraise"), mains.first()}));

            QImage shot = settledScreen();
            QVERIFY2(!shot.isNull(), "the screen shows no painted window");
            const QImage before = shot;
            QVERIFY(shot.save(screenshotPath(QStringLiteral("demo-inicio.png"))));

            QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mains.first()}));
            QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F4")}));
            QTRY_VERIFY2_WITH_TIMEOUT(curveDrawn(before, &shot, 1000), "F4 drew no curve", 90000);
            QVERIFY(shot.save(screenshotPath(QStringLiteral("demo-f4.png"))));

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

    // The demo in English and in Spanish: F4 draws the curves, and the screenshots (kept as
    // demo-f4-en.png and demo-f4-es.png in the screenshots folder) show the translated interface.
    void demoInEnglishAndSpanish_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("es") << QStringLiteral("es");
    }
    void demoInEnglishAndSpanish()
    {
        QFETCH(QString, language);
        if (g_server->display.isEmpty())
            QSKIP(qPrintable(g_server->why));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QTemporaryDir home;
        Program zuno(home.path(), language);
        QTRY_VERIFY_WITH_TIMEOUT(!zuno.windows(QStringLiteral("Motobomba 01")).isEmpty() || !zuno.running(), 60000);
        QVERIFY(zuno.running());
        const QStringList mains = zuno.windows(QStringLiteral("Motobomba 01"));
        QCOMPARE(mains.size(), 1);
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mains.first()}));
        QImage shot = settledScreen();
        QVERIFY2(!shot.isNull(), "the screen shows no painted window");
        const QImage before = shot;
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("F4")}));
        QTRY_VERIFY2_WITH_TIMEOUT(curveDrawn(before, &shot, 200), "F4 drew no curve", 90000);
        QTest::qWait(500);
        shot = screenshot();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("demo-f4-%1.png").arg(language))));
    }

    // The main window in each language with the about box opened from the menu bar by keys: the
    // accelerator of "&Funções" (the one no other menu shares in any of the three languages),
    // Left to the last menu ("&Sobre") and "&Valdrena". The screen is kept as sobre-pt.png,
    // sobre-en.png and sobre-es.png in the screenshots folder.
    void aboutBoxFromTheMenuInEachLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("functions");
        QTest::newRow("pt") << QStringLiteral("pt") << QStringLiteral("alt+f");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("alt+u");
        QTest::newRow("es") << QStringLiteral("es") << QStringLiteral("alt+f");
    }
    void aboutBoxFromTheMenuInEachLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, functions);
        if (g_server->display.isEmpty())
            QSKIP(qPrintable(g_server->why));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QTemporaryDir home;
        Program zuno(home.path(), language);
        QTRY_VERIFY_WITH_TIMEOUT(!zuno.windows(QStringLiteral("Motobomba 01")).isEmpty() || !zuno.running(), 60000);
        QVERIFY(zuno.running());
        const QStringList mains = zuno.windows(QStringLiteral("Motobomba 01"));
        QCOMPARE(mains.size(), 1);
        QVERIFY(xdotool({QStringLiteral("windowraise"), mains.first()}));
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), mains.first()}));
        QVERIFY2(!settledScreen().isNull(), "the screen shows no painted window");
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("150"), functions,
                         QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Left"),
                         QStringLiteral("v")}));
        QTRY_VERIFY_WITH_TIMEOUT(!zuno.windows(QStringLiteral("Sistema Zuno - ")).isEmpty(), 10000);
        const QString about = zuno.windows(QStringLiteral("Sistema Zuno - ")).constFirst();
        // The box lies over the main window, wholly on the screen.
        const QRect box = windowGeometry(about);
        QVERIFY(box.width() > 100 && box.height() > 100);
        QVERIFY(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->size()).contains(box));
        QVERIFY(windowGeometry(mains.first()).contains(box.center()));
        const QImage shot = settledScreen();
        QVERIFY2(!shot.isNull(), "the about box is not painted");
        QVERIFY(shot.save(screenshotPath(QStringLiteral("sobre-%1.png").arg(language))));
    }

    // The report designer started on its own under the same server: its window shows; the
    // screen is kept as relatorio.png.
    void relatorioStartsOnItsOwn()
    {
        if (g_server->display.isEmpty())
            QSKIP(qPrintable(g_server->why));
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(g_server->display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess relatorio;
        relatorio.setProcessEnvironment(env);
        relatorio.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        relatorio.start(QStringLiteral(ZUNO_BIN_DIR "/relatorio"), {});
        QVERIFY(relatorio.waitForStarted(10000));
        const auto shown = [&] {
            for (const QString &w : windowsNamed(relatorio.processId(), QStringLiteral(".")))
                if (windowGeometry(w).width() > 300)
                    return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown() || relatorio.state() != QProcess::Running, 30000);
        QVERIFY(relatorio.state() == QProcess::Running);
        const QImage shot = settledScreen();
        QVERIFY2(!shot.isNull(), "the screen shows no painted window");
        QVERIFY(shot.save(screenshotPath(QStringLiteral("relatorio.png"))));
        relatorio.kill();
        relatorio.waitForFinished(5000);
    }
};

int main(int argc, char **argv)
{
    // A private server keeps the program's windows and its grab of the global hot key off
    // the user's desktop and away from other X11 tests running at the same time.
    XServer server(XServer::Prefer::PrivateServer, QStringLiteral("1600x1000x24"));
    g_server = &server;
    server.useInThisProcess();
    QApplication app(argc, argv);
    TestDemo test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demo.moc"
