// Controls and hooks of the real main window and channel windows around a reading: the alarm
// relay of a band tied to it (collector emulator at hardware code 12 over TCP on 127.0.0.1), also
// between the blocks of a continuous reading, alarm levels of 0, the alarm colours of the tab
// and of the window, printing the charts into a PDF file, the status-bar displays after the
// hardware code and the double click on the thermometer (emulator behind a socat pty pair), the
// thermometer toggle kept with the configuration, the monitor name of the alarm-state file and
// the preferences' backup folder receiving a removed row's signal file, the tab named in the
// alarm texts handed to the scheduler. ZUNO_SCREENSHOTS names a folder for pictures of the
// controls in Portuguese, English and Spanish.
#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmCanal.h"
#include "common/iface/AlarmStatePublisher.h"
#include "signal/core/bands/AlarmSink.h"
#include "common/ui/WinColor.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "platform/ui/grid/GridPrinter.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/ui/MainControls.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/peers/link/PeerSupport.h"
#include "tests/support/CollectorLoopback.h"
#include "tests/support/PrivateHomeMain.h"
#include "tests/support/Screenshots.h"
#include "tests/support/FrameForm.h"
#include "ui_TFrameSinal.h"
#include "ui_TFrmCanal.h"

#include <QAction>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

ScriptedPrompter *g_prompter = nullptr;

const QString kConfig = QStringLiteral("Maquina/Ponto 1.CFG9");

struct Band
{
    float nivel1 = 0.0f, nivel2 = 0.0f;
    bool rele = false;
};

// The program started in a temporary home, with a base, summary and backup folder.
struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<ZunoStartup> startup;
    TFormMain *main = nullptr;
    QString base, resumo, backup;

    Rig()
    {
        base = dir.filePath(QStringLiteral("base/"));
        resumo = dir.filePath(QStringLiteral("resumo/"));
        backup = dir.filePath(QStringLiteral("backup/"));
        for (const QString &f : {base + QStringLiteral("Maquina"), resumo, backup})
            QDir().mkpath(f);
        const QString settingsFolder = dir.filePath(QStringLiteral("zuno/"));
        QDir().mkpath(settingsFolder);
        QFile ini(SettingsFile::iniPath(settingsFolder));
        if (ini.open(QIODevice::WriteOnly))
            ini.write(QStringLiteral("[Op\u00e7\u00f5es]\r\nDiretorioBase=%1\r\nDiretorioBaseAlarmes=%2\r\nDiretorioBackup=%3\r\n")
                          .arg(base, resumo, backup)
                          .toUtf8());
        ini.close();
        keepCollectorsOnLoopback();
        startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{settingsFolder, {}, false, QString()});
        main = startup->run();
        main->linkController().refreshPorts = [] { return QStringList(); };
        main->linkController().setPortList({});
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
    }

    // One channel window with acceleration tabs (one average each; 1k lines, then 2k, ...), RMS
    // watched with the levels given; port > 0: the intranet collector on 127.0.0.1 at that port,
    // else the serial link.
    QString writeConfig(int port, const Band &rms = {1000.0f, 2000.0f, false}, bool termometro = false, int tabs = 1)
    {
        ConfigDocument doc;
        doc.link.intranet = port > 0;
        doc.link.usb = port == 0;
        doc.link.ip = port > 0 ? QStringLiteral("127.0.0.1") : QStringLiteral("0.0.0.0");
        doc.link.porta = port > 0 ? QString::number(port) : QString();
        doc.link.termometro = termometro;
        doc.versao = QStringLiteral("1.0.0.0");
        doc.nomeConfig = QStringLiteral("Maquina\\Ponto 1.CFG9");
        ChannelConfig c;
        c.nrCanal = 1;
        c.nome = QStringLiteral("Motor LA");
        c.icp = true;
        c.abas.clear();
        TabSettings::Settings s;
        s.norma = 1;
        s.freqMax = 4;
        s.nroPontos = 0;
        s.medias = 1;
        s.alarme.Ativo[0] = true;
        s.alarme.Nome[0] = QString(QStringLiteral("RMS"));
        s.alarme.Nivel1[0] = rms.nivel1;
        s.alarme.Nivel2[0] = rms.nivel2;
        s.alarme.Rele[0] = rms.rele;
        for (int t = 0; t < tabs; ++t) {
            s.nroPontos = t;
            c.abas.push_back(s);
        }
        doc.canais.push_back(ChannelConfigIO::toJson(c));
        const QString path = base + kConfig;
        QString error;
        if (!JsonFile::save(path, ConfigFile::toJson(doc), &error))
            qWarning() << error;
        return path;
    }

    TFrmCanal *window() const { return main->channelWindows().value(0); }
    TFrameSinal *frame() const { return window() ? window()->frame(0) : nullptr; }
    QAction *action(const char *name) const { return main->findChild<QAction *>(QLatin1String(name)); }

    void press(int key)
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key(key));
    }

    QStringList files(const QString &root, const QString &suffix) const
    {
        QStringList out;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(suffix, Qt::CaseInsensitive))
                out << QDir(root).relativeFilePath(f);
        }
        out.sort();
        return out;
    }
};

Json readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Json();
    return Json::parse(f.readAll().toStdString(), nullptr, false);
}

// The print dialog as a person confirms it: the file the dialog proposes is replaced by one
// in the test's folder; what the main window set up before is kept for the checks.
class PrintToFile : public GridPrintDialogs
{
public:
    QString path;
    QPrinter::OutputFormat format = QPrinter::NativeFormat;
    QString proposed;
    int asked = 0;
    bool choosePrinter(QPrinter &printer, QWidget *) override
    {
        ++asked;
        format = printer.outputFormat();
        proposed = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    }
};

QString pdfText(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The longest run of dark pixels along a row and along a column of a page rendered from a PDF
// at 96 dpi: the chart's axes and plot outline.
struct Runs
{
    int across = 0, down = 0, pageWidth = 0;
};

Runs darkRuns(const QString &pdf, const QString &folder)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, QDir(folder).filePath(QStringLiteral("page"))});
    p.waitForFinished(20000);
    const QImage page = QImage(QDir(folder).filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32);
    Runs r;
    r.pageWidth = page.width();
    const auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 100; };
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0, run = 0; x < page.width(); ++x)
            r.across = std::max(r.across, run = dark(x, y) ? run + 1 : 0);
    for (int x = 0; x < page.width(); ++x)
        for (int y = 0, run = 0; y < page.height(); ++y)
            r.down = std::max(r.down, run = dark(x, y) ? run + 1 : 0);
    return r;
}

void saveShot(QWidget *w, const QString &name)
{
    const QString shots = qEnvironmentVariable("ZUNO_SCREENSHOTS");
    if (shots.isEmpty() || !w)
        return;
    QDir().mkpath(shots);
    w->grab().save(QDir(shots).filePath(name));
}

} // namespace

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_prompter->answers.clear();
        g_prompter->calls.clear();
    }

    // A reading from the collector (code 12) whose RMS lies above level 2 of a band tied to the
    // relay switches the relay on once, presses the toggle and colours the tab and the window;
    // levels of 0 count as levels. Released by hand, the toggle switches the relay off.
    void alarmSwitchesTheRelayAndColoursTabAndWindow_data()
    {
        QTest::addColumn<float>("nivel1");
        QTest::addColumn<float>("nivel2");
        QTest::addColumn<int>("frameState");   // AlarmeFrame: 1 none, 2 alarm 1, 3 alarm 2
        QTest::newRow("levels of 0: alarm 2") << 0.0f << 0.0f << 3;
        QTest::newRow("above level 1 only") << 0.0001f << 1.0e6f << 2;
        QTest::newRow("below both") << 1.0e6f << 2.0e6f << 1;
    }
    void alarmSwitchesTheRelayAndColoursTabAndWindow()
    {
        QFETCH(float, nivel1);
        QFETCH(float, nivel2);
        QFETCH(int, frameState);
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--noise", "2"});
        QVERIFY(emu.ready);
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(emu.port, {nivel1, nivel2, true})));
        QAction *rele = rig.action("BtnRele");
        QVERIFY(rele);

        rig.press(Qt::Key_F4);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QCOMPARE(int(rig.main->linkModel().s.Versao_Hardware), 12);
        QVERIFY(rele->isVisible());
        // the gain command of the same reading went out
        QVERIFY(!emu.log().filter(QRegularExpression(QStringLiteral("^RX G1\\d$"))).isEmpty());
        TFrameSinal *f = rig.frame();
        QVERIFY(f->engine().Sinal_Lido);
        QCOMPARE(int(f->AlarmeFrame), frameState);

        const bool relay = frameState == 3;
        if (relay)
            QTRY_COMPARE(emu.count(QStringLiteral("RX SW=1")), 1);
        QTest::qWait(300);
        QCOMPARE(emu.count(QStringLiteral("RX SW=1")), relay ? 1 : 0);
        QCOMPARE(rele->isChecked(), relay);
        QCOMPARE(rele->text(), relay ? QStringLiteral("Teste de Relê: Ligado") : QStringLiteral("Teste de Relê: Desligado"));

        // Colours: the tab's text and the window's background follow the worst state.
        const std::optional<std::uint32_t> c = Bands::frameColour(std::uint8_t(frameState));
        const QColor expected = c ? WinColor::toColor(*c) : QColor();
        QTabBar *tabs = rig.window()->form()->PageControlCanal->tabBar();
        QCOMPARE(tabs->tabTextColor(0), expected);
        QCOMPARE(rig.window()->autoFillBackground(), c.has_value());
        if (c)
            QCOMPARE(rig.window()->palette().color(QPalette::Window), expected);

        if (relay) {
            // Released by hand: "SW=0" on the wire, the caption says so.
            rele->trigger();
            QTRY_COMPARE(emu.count(QStringLiteral("RX SW=0")), 1);
            QCOMPARE(rele->text(), QStringLiteral("Teste de Relê: Desligado"));
            rig.window()->parentWidget()->resize(900, 600);
            saveShot(rig.window(), QStringLiteral("alarm-colours.png"));
        }
    }

    // With "Repetir" down the reading goes on until the toggle is released, and the relay
    // switches between two of its blocks all the same: on for the alarm (once in a pass,
    // though both tabs are in alarm), off for the toggle released by hand. Nothing goes out
    // while a block is asked for and not yet sent.
    void relaySwitchesBetweenBlocksOfAContinuousReading()
    {
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--noise", "2"});
        QVERIFY(emu.ready);
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(emu.port, {0.0f, 0.0f, true}, false, 2)));
        QAction *rele = rig.action("BtnRele");
        QAction *repeat = rig.action("BtnRepeat");
        QVERIFY(rele && repeat);
        repeat->setChecked(true);

        const QRegularExpression blockCommand(QStringLiteral("^RX \\d{6}$"));
        // Blocks the collector sent after the first line that starts with `line` (-1: no such line).
        const auto blocksAfter = [&emu](const QString &line) {
            const QStringList log = emu.log();
            qsizetype at = -1;
            for (qsizetype i = 0; i < log.size() && at < 0; ++i)
                if (log[i] == line)
                    at = i;
            return at < 0 ? -1 : int(log.mid(at + 1).filter(QRegularExpression(QStringLiteral("^BLOCK-SENT"))).size());
        };
        bool releasedByHand = false;
        QTimer steer;
        connect(&steer, &QTimer::timeout, [&] {
            if (!releasedByHand && blocksAfter(QStringLiteral("RX SW=1")) >= 1) {
                releasedByHand = true;
                rele->trigger();
            }
            const int blocks = int(emu.log().filter(QRegularExpression(QStringLiteral("^BLOCK-SENT"))).size());
            if ((releasedByHand && blocksAfter(QStringLiteral("RX SW=0")) >= 1) || blocks >= 16)
                repeat->setChecked(false);   // a reading that cannot show it ends all the same
        });
        steer.start(10);
        rig.press(Qt::Key_F4);
        steer.stop();
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));

        const QStringList log = emu.log();
        QVERIFY2(blocksAfter(QStringLiteral("RX SW=1")) >= 1, qPrintable(log.join('\n')));
        QVERIFY2(blocksAfter(QStringLiteral("RX SW=0")) >= 1, qPrintable(log.join('\n')));
        bool blockOpen = false;
        bool onInThisPass = false;
        for (const QString &line : log) {
            if (blockCommand.match(line).hasMatch())
                blockOpen = true;
            else if (line.startsWith(QLatin1String("BLOCK-SENT")))
                blockOpen = false;
            else if (line == QLatin1String("RX ATT") || line == QLatin1String("RX SW=0"))
                onInThisPass = false;   // a new pass, or the relay switched off
            if (!line.startsWith(QLatin1String("RX SW=")))
                continue;
            QVERIFY2(!blockOpen, qPrintable(log.join('\n')));
            if (line == QLatin1String("RX SW=1")) {
                QVERIFY2(!onInThisPass, qPrintable(log.join('\n')));
                onInThisPass = true;
            }
        }
    }

    // Both tabs of one channel in alarm while the scheduler runs: the point of the texts handed
    // to it (its status rows and notices) names the tab, so the two alarms read apart although
    // the band and its value are the same (the overall RMS of two line counts).
    void alarmTextsNameTheirTab()
    {
        struct Sink : AlarmSink
        {
            QStringList texts;
            bool isRunning() const override { return true; }
            void appendAlarmTexts(const QStringList &t) override { texts << t; }
        } sink;
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--noise", "2"});
        QVERIFY(emu.ready);
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(emu.port, {0.0f, 0.0f, false}, false, 2)));
        AlarmSink::setInstance(&sink);
        rig.press(Qt::Key_F4);
        AlarmSink::setInstance(nullptr);
        QVERIFY2(sink.texts.size() >= 12 && sink.texts.size() % 6 == 0, qPrintable(sink.texts.join(" | ")));
        QSet<QString> points;
        for (qsizetype i = 0; i < sink.texts.size(); i += 6) {
            QCOMPARE(sink.texts[i + 1], QStringLiteral("RMS"));
            points.insert(sink.texts[i]);
        }
        QTabBar *tabs = rig.window()->form()->PageControlCanal->tabBar();
        QCOMPARE(points.size(), 2);
        for (int t = 0; t < 2; ++t) {
            const QString tab = tabs->tabText(t);
            QVERIFY2(points.contains(QStringLiteral("Motor LA (A %1)").arg(tab)),
                     qPrintable(QStringList(points.values()).join(" | ")));
        }
    }

    // "Imprimir" of the spectrum, waveform and trend charts: with no printer installed the
    // dialog is set to a PDF file, and the confirmed print writes one page with the chart, as
    // wide as the page's printable width and at least half as tall, whatever its size on the
    // screen (a window of 700 x 450 here).
    void chartsPrintIntoAPdfFile_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("chartText");
        QTest::newRow("spectrum") << QStringLiteral("ImprimirFreq") << QStringLiteral("Hz");
        QTest::newRow("waveform") << QStringLiteral("ImprimirTempo") << QStringLiteral("ms");
        QTest::newRow("trend") << QStringLiteral("MenuImprimirTendencia") << QString();
    }
    void chartsPrintIntoAPdfFile()
    {
        QFETCH(QString, item);
        QFETCH(QString, chartText);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        rig.window()->parentWidget()->resize(700, 450);
        rig.press(Qt::Key_F4);
        QVERIFY(rig.frame()->engine().Sinal_Lido);

        PrintToFile dialogs;
        dialogs.path = rig.dir.filePath(QStringLiteral("out.pdf"));
        GridPrintDialogs::setInstance(&dialogs);
        QAction *print = rig.frame()->findChild<QAction *>(item);
        QVERIFY(print);
        print->trigger();
        GridPrintDialogs::setInstance(nullptr);
        QCOMPARE(dialogs.asked, 1);
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            QCOMPARE(dialogs.format, QPrinter::PdfFormat);
            QVERIFY2(dialogs.proposed.endsWith(QStringLiteral("Grafico.pdf")), qPrintable(dialogs.proposed));
        }
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        const QString text = pdfText(dialogs.path);
        QVERIFY2(text.contains(QStringLiteral("Sistema Zuno - VALDRENA")), qPrintable(text));
        QVERIFY2(text.contains(chartText), qPrintable(text));
        QCOMPARE(text.count(QLatin1Char('\f')), 1);   // one page
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
            QSKIP("pdftoppm is not installed");
        const Runs runs = darkRuns(dialogs.path, rig.dir.path());
        // The printed page kept among the screenshots (impresso-ImprimirFreq.png ...).
        QFile::remove(screenshotPath(QStringLiteral("impresso-%1.png").arg(item)));
        QFile::copy(rig.dir.filePath(QStringLiteral("page.png")), screenshotPath(QStringLiteral("impresso-%1.png").arg(item)));
        const QString seen = QStringLiteral("axis %1 px across, %2 px down, page %3 px")
                                 .arg(runs.across).arg(runs.down).arg(runs.pageWidth);
        QVERIFY2(runs.across >= runs.pageWidth * 3 / 4, qPrintable(seen));
        QVERIFY2(runs.down >= runs.pageWidth / 4, qPrintable(seen));
    }

    // The battery bar and the thermometer display follow the hardware code ("unchanged" keeps
    // what the last code left); the relay toggle is there for code 12 only.
    void statusDisplaysFollowTheHardwareCode()
    {
        Rig rig;
        auto *bat = rig.main->findChild<QProgressBar *>(QStringLiteral("ProgressStatusBarBat"));
        auto *thermo = rig.main->findChild<QLabel *>(QStringLiteral("LEDTemperatura"));
        QAction *rele = rig.action("BtnRele");
        QVERIFY(bat && thermo && rele);
        struct Step { int code; bool battery, thermometer, relay; };
        const Step steps[] = {
            {0, false, true, false},    // not identified: thermometer as it was (shown)
            {11, false, true, false},   // unchanged
            {6, true, false, false},
            {11, false, false, false},  // unchanged: stays hidden
            {12, false, false, true},
            {7, true, false, false},
            {100, false, false, false},
        };
        for (const Step &s : steps) {
            rig.main->linkModel().SetVersaoHardware(s.code);
            QCOMPARE(!bat->isHidden(), s.battery);
            QCOMPARE(!thermo->isHidden(), s.thermometer);
            QCOMPARE(rele->isVisible(), s.relay);
        }
    }

    // A double click on the thermometer: the USB item is chosen, the collector behind the serial
    // port is identified ("ATT") and reports its temperature; nothing keeps running.
    void thermometerDoubleClickIdentifiesOverUsb()
    {
        QTemporaryDir dir;
        PtyPair pty(dir, "usb");
        QVERIFY(pty.ready);
        Emulator emu({"--serial", pty.b(), "--code", "11", "--time-scale", "0.01"});
        QVERIFY(emu.ready);
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Intranet));
        rig.main->linkController().refreshPorts = [&pty] { return QStringList{pty.a()}; };
        rig.main->linkController().setPortList({pty.a()});
        auto *thermo = rig.main->findChild<QLabel *>(QStringLiteral("LEDTemperatura"));
        QVERIFY(!thermo->isHidden());
        QCOMPARE(thermo->text(), QStringLiteral("--.- C"));

        QTest::mouseDClick(thermo, Qt::LeftButton);
        QTRY_VERIFY(emu.count(QStringLiteral("RX ATT")) >= 1);
        QCOMPARE(rig.main->linkKind(), LinkKind::Usb);
        QVERIFY(rig.action("MenuUSB")->isChecked());
        QCOMPARE(int(rig.main->linkModel().s.Versao_Hardware), 11);
        QTRY_COMPARE(thermo->text(), QStringLiteral("20.0 C"));
        QVERIFY(rig.main->linkModel().s.Stop);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
    }

    // A configuration stored with the thermometer toggle down refuses the save without a
    // temperature; released, the configuration saved keeps it released and the save succeeds.
    void thermometerToggleIsKeptWithTheConfiguration()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        const QString path = rig.writeConfig(0, {1000.0f, 2000.0f, false}, true);
        QVERIFY(rig.main->AbreConfig(path));
        QAction *toggle = rig.action("BtnHabTermometro");
        QVERIFY(toggle);
        QVERIFY(toggle->isChecked());
        QVERIFY(!rig.main->model()->MudouConfig);   // loading it changed nothing

        rig.press(Qt::Key_F4);
        QVERIFY(!rig.main->actSalvarTodosExecute().ok());
        QCOMPARE(g_prompter->texts(Prompter::Kind::Warning), QStringList{QStringLiteral("Falta Medida Temperatura")});
        QVERIFY(rig.files(rig.base, QStringLiteral(".ZUNO8")).isEmpty());
        saveShot(rig.main->findChild<QToolBar *>(QStringLiteral("ToolBarMain")), QStringLiteral("thermometer-down.png"));

        g_prompter->calls.clear();
        toggle->trigger();
        QVERIFY(!rig.main->controls().termometro());
        QVERIFY(rig.main->model()->MudouConfig);
        QVERIFY(rig.main->actSalvaConfigExecute());
        const ConfigFile::Parsed stored = ConfigFile::read(path);
        QVERIFY(stored.doc);
        QVERIFY(!stored.doc->link.termometro);

        QVERIFY(rig.main->actSalvarTodosExecute().ok());
        QCOMPARE(rig.files(rig.base, QStringLiteral(".ZUNO8")).size(), 1);
        QVERIFY(rig.main->AbreConfig(path));
        QVERIFY(!toggle->isChecked());
    }

    // "Nome_do_Monitor" of the alarm-state file: the collector's name on a network link,
    // "Máquina Virtual" for the simulator, nothing for the serial link.
    void monitorNameFollowsTheLink_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<QString>("expected");
        QTest::newRow("network") << int(LinkKind::Intranet) << QStringLiteral("Prensa 7");
        QTest::newRow("simulator") << int(LinkKind::Virtual) << QStringLiteral("Máquina Virtual");
        QTest::newRow("usb") << int(LinkKind::Usb) << QString();
    }
    void monitorNameFollowsTheLink()
    {
        QFETCH(int, link);
        QFETCH(QString, expected);
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        QVERIFY(rig.main->selectLink(LinkKind(link)));
        rig.main->linkPanel().EditNomeIP->setText(QStringLiteral("Prensa 7"));
        AlarmStatePublisher::instance().GeraJSON();
        const Json j = readJson(rig.resumo + QStringLiteral("Maquina/Ponto 1.json"));
        QVERIFY(j.is_object() && j.contains("Nome_do_Monitor"));
        QCOMPARE(QString::fromStdString(j["Nome_do_Monitor"].get<std::string>()), expected);
    }

    // "Remove Linha" of a saved reading: its signal file moves to the preferences' backup
    // folder, at the same place below it as below the base folder.
    void removedRowGoesToTheBackupFolder()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        const QStringList saved = rig.files(rig.base, QStringLiteral(".ZUNO8"));
        QCOMPARE(saved.size(), 1);
        QCOMPARE(rig.main->controls().diretorioBackup(), rig.backup);

        TFrameSinal *f = rig.frame();
        QCOMPARE(f->history().model()->rowCount(), 1);
        frameForm(f)->TabTendencia->setCurrentCell(11, 0);
        auto *remove = f->findChild<QToolButton *>(QStringLiteral("BtnRemoveLinha"));
        QVERIFY(remove && remove->isEnabled());
        remove->click();
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QCOMPARE(f->history().model()->rowCount(), 0);
        QVERIFY(rig.files(rig.base, QStringLiteral(".ZUNO8")).isEmpty());
        QCOMPARE(rig.files(rig.backup, QStringLiteral(".ZUNO8")), saved);
    }

    // The new controls in the three languages (pictures kept under ZUNO_SCREENSHOTS); the relay
    // toggle's caption follows the language.
    void controlsInThreeLanguages()
    {
        Rig rig;
        rig.main->resize(1600, 900);
        rig.main->linkModel().SetVersaoHardware(12);
        QAction *rele = rig.action("BtnRele");
        const struct { const char *code, *caption; } languages[] = {
            {"en", "Relay Test: Off"}, {"es", nullptr}, {"pt", "Teste de Relê: Desligado"}};
        for (const auto &l : languages) {
            rig.main->setLanguage(QString::fromLatin1(l.code));
            QCoreApplication::processEvents();
            if (l.caption)
                QCOMPARE(rele->text(), QString::fromUtf8(l.caption));
            saveShot(rig.main->findChild<QToolBar *>(QStringLiteral("ToolBarMain")),
                     QStringLiteral("controls-toolbar-%1.png").arg(QLatin1String(l.code)));
            saveShot(rig.main->statusBar(), QStringLiteral("controls-statusbar-%1.png").arg(QLatin1String(l.code)));
        }
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestControls>(argc, argv, &g_prompter);
}

#include "tst_controls.moc"
