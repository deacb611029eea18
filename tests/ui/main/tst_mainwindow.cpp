// The main window as a whole, started as the program starts it: a configuration of two channel
// windows with two tabs each opened from a real file, F4 acquiring from the collector emulator
// over TCP on 127.0.0.1 or from the virtual machine, Esc aborting a block on the wire, F2
// writing the signal files, history rows and the alarm-state file, and the external command
// file driving the same through the poll timer.
#include "balancing/ui/TFrmOrbita.h"
#include "channels/core/channel/ChannelConfig.h"
#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/TframeUDP.h"
#include "channels/ui/TfrmConfigUDP.h"
#include "common/core/NumberFormat.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/ui/chart/RChart.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/MainTargets.h"
#include "shell/ui/MainSettings.h"
#include "shell/ui/MainTriggers.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/ZunoStartup.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/peers/link/PeerSupport.h"
#include "tests/support/CollectorLoopback.h"
#include "tests/support/SmallDisk.h"
#include "ui_TFrmCanal.h"
#include "tests/support/PrivateHomeMain.h"

#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStatusBar>
#include <QTimer>
#include <QPushButton>
#include <QTcpServer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

ScriptedPrompter *g_prompter = nullptr;

const QString kConfig = QStringLiteral("Maquina/Ponto 1.CFG9");

struct Rig
{
    QTemporaryDir dir;
    std::unique_ptr<ZunoStartup> startup;
    TFormMain *main = nullptr;
    QString base, resumo;

    // settings: lines of the "Opções" section of a settings file written before the start
    // ("%BASE%" stands for the base folder); empty: the folders are set directly.
    explicit Rig(const QStringList &settings = {})
    {
        base = dir.filePath(QStringLiteral("base/"));
        resumo = dir.filePath(QStringLiteral("resumo/"));
        QDir().mkpath(base + QStringLiteral("Maquina"));
        QDir().mkpath(resumo);
        const QString settingsFolder = dir.filePath(QStringLiteral("zuno/"));
        if (!settings.isEmpty()) {
            QDir().mkpath(settingsFolder);
            QFile ini(SettingsFile::iniPath(settingsFolder));
            if (!ini.open(QIODevice::WriteOnly))
                qWarning() << ini.errorString();
            ini.write(QStringLiteral("[Op\u00e7\u00f5es]\r\n").toUtf8());
            for (QString line : settings)
                ini.write(line.replace(QStringLiteral("%BASE%"), base).toUtf8() + "\r\n");
        }
        keepCollectorsOnLoopback();   // the collector window never broadcasts
        startup = std::make_unique<ZunoStartup>(ZunoStartup::Options{settingsFolder, {}, false, QString()});
        main = startup->run();
        // No collector is attached: the link sees no serial port, so nothing here reaches the
        // host's own serial devices.
        main->linkController().refreshPorts = [] { return QStringList(); };
        main->linkController().setPortList({});
        if (settings.isEmpty()) {
            main->model()->DiretorioBase = base;
            main->model()->DiretorioBaseAlarmes = resumo;
        }
        main->linkController().setTimeScale(0.1);
        main->acquisition().setTimeScale(0.1);
    }

    // Two channels, two tabs each (acceleration and velocity, 4 averages, 2k lines at the
    // frequency choice 4), the once-per-revolution input used.
    QString writeConfig(int port, int linhas = 0, int medias = 4)
    {
        ConfigDocument doc;
        doc.link.intranet = port > 0;
        doc.link.usb = port == 0;
        doc.link.ip = port > 0 ? QStringLiteral("127.0.0.1") : QStringLiteral("0.0.0.0");
        doc.link.porta = port > 0 ? QString::number(port) : QString();
        doc.versao = QStringLiteral("1.0.0.0");
        doc.nomeConfig = QStringLiteral("Maquina\\Ponto 1.CFG9");
        const QStringList names{QStringLiteral("Motor LA"), QStringLiteral("Motor LO")};
        for (int nr : {1, 2}) {
            ChannelConfig c;
            c.nrCanal = nr;
            c.nome = names.at(nr - 1);
            c.icp = true;
            c.k0 = true;
            c.abas.clear();
            for (int mode : {1, 2}) {
                TabSettings::Settings s;
                s.norma = mode;
                s.freqMax = 4;
                s.nroPontos = linhas;
                s.medias = medias;
                s.alarme.Ativo[0] = true;
                s.alarme.Nome[0] = QString(QStringLiteral("RMS"));
                s.alarme.Nivel1[0] = 0.001f;
                s.alarme.Nivel2[0] = 1000.0f;
                c.abas.push_back(s);
            }
            doc.canais.push_back(ChannelConfigIO::toJson(c));
        }
        const QString path = base + kConfig;
        QString error;
        if (!JsonFile::save(path, ConfigFile::toJson(doc), &error))
            qWarning() << error;
        return path;
    }

    QList<TFrameSinal *> frames() const
    {
        QList<TFrameSinal *> out;
        for (TFrmCanal *w : main->channelWindows())
            for (int t = 0; t < w->tabCount(); ++t)
                out << w->frame(t);
        return out;
    }

    void press(int key)
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        QTest::keyClick(main, Qt::Key(key));
    }

    // Files below the data folder with the suffix, relative to the base folder.
    QStringList files(const QString &suffix) const
    {
        QStringList out;
        QDirIterator it(base, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (f.endsWith(suffix, Qt::CaseInsensitive))
                out << QDir(base).relativeFilePath(f);
        }
        out.sort();
        return out;
    }
};

QStringList received(const Emulator &emu)
{
    QStringList out;
    for (const QString &line : emu.log())
        if (line.startsWith(QLatin1String("RX ")))
            out << line.mid(3);
    return out;
}

Json readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Json();
    return Json::parse(f.readAll().toStdString(), nullptr, false);
}

bool writeCommand(const QString &base, const QByteArray &text)
{
    QSaveFile f(base + QStringLiteral("Command.json"));
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.commit();
}

QString commandResult(const QString &base)
{
    const Json j = readJson(base + QStringLiteral("Command.json"));
    return j.is_object() && j.contains("Result") && j["Result"].is_string()
               ? QString::fromStdString(j["Result"].get<std::string>())
               : QStringLiteral("<none>");
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        g_prompter->answers.clear();
        g_prompter->calls.clear();
    }

    void collectorOverTcpTwoWindowsTwoTabsFourAverages()
    {
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.02", "--rpm", "1800", "--orders",
                      "1:300,3:40", "--noise", "2"});
        QVERIFY(emu.ready);
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(emu.port)));
        QCOMPARE(rig.main->FCanal.size(), 2);
        for (TFrmCanal *w : rig.main->channelWindows())
            QCOMPARE(w->tabCount(), 2);
        QCOMPARE(rig.main->linkKind(), LinkKind::Intranet);
        QCOMPARE(rig.main->model()->NomeConfig, rig.base + kConfig);

        rig.press(Qt::Key_F4);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));

        const QStringList rx = received(emu);
        // Block command: channel - 1, not envelope, frequency choice, line choice, marks, gain;
        // both tabs of a channel send the same command, four averages each.
        for (const QString &block : {QStringLiteral("01401"), QStringLiteral("11401")})
            QVERIFY2(rx.filter(QRegularExpression(QLatin1Char('^') + block + QStringLiteral("\\d$"))).size() == 8,
                     qPrintable(block + QStringLiteral(": ") + rx.join(QLatin1Char(' '))));
        QCOMPARE(rx.count(QStringLiteral("CPM")), 16);
        for (TFrmCanal *w : rig.main->channelWindows())
            QVERIFY2(qAbs(NumberFormat::parse(w->form()->EditRPM->text()).value_or(0) - 1800.0) < 0.5,
                     qPrintable(w->form()->EditRPM->text()));
        for (TFrameSinal *f : rig.frames()) {
            QVERIFY(f->engine().Sinal_Lido);
            QVERIFY(f->RChartFreq()->itemCount(1) > 0);
        }
        QVERIFY(!rig.main->findChild<QAction *>("BtnLerTodosCanais")->isChecked());
        QVERIFY(rig.main->findChild<QAction *>("actSalvarTodos")->isEnabled());
        QVERIFY(!rig.main->model()->busy());
    }

    void collectorFoundOnTheNetworkIsUsedByF4()
    {
        QUdpSocket probe;
        probe.bind(QHostAddress::LocalHost, 0);
        const quint16 udp = probe.localPort();
        probe.close();
        Emulator emu({"--tcp", "0", "--udp", QString::number(udp), "--net-name", "Prensa", "--code", "12",
                      "--time-scale", "0.02"});
        QVERIFY(emu.ready);
        QTcpServer gone;   // the configuration names a collector that is not there
        QVERIFY(gone.listen(QHostAddress::LocalHost, 0));
        const int gonePort = gone.serverPort();
        gone.close();
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(gonePort)));
        QVERIFY(frmConfigUDP && frmConfigUDP->UDP);
        auto *ip = rig.main->findChild<QLineEdit *>("IPAddressMain");
        auto *porta = rig.main->findChild<QLineEdit *>("EditPortaRede");
        auto *nome = rig.main->findChild<QLineEdit *>("EditNomeIP");
        QVERIFY(ip && porta && nome && rig.main->findChild<QToolButton *>("BtnQD510"));
        // Intranet: the address and name are shown (their tool bar items; a narrow window moves
        // them into the bar's overflow menu).
        auto *bar = rig.main->findChild<QToolBar *>("ToolBarRede");
        QVERIFY(bar && bar->isVisible());
        // (The internet address and its example button share the bar, shown only for the internet.)
        const QStringList internetOnly{QStringLiteral("EditInternet"), QStringLiteral("BtnSetEnderValdrena")};
        for (QAction *a : bar->actions()) {
            const QWidget *w = bar->widgetForAction(a);
            QCOMPARE(a->isVisible(), !(w && internetOnly.contains(w->objectName())));
        }

        TframeUDP *frame = frmConfigUDP->UDP;
        frame->network().endpoints.requestTargets = {QHostAddress::LocalHost};
        frame->network().endpoints.udpPort = udp;
        rig.main->findChild<QToolButton *>("BtnQD510")->click();
        QTRY_COMPARE(rig.main->findChild<QLabel *>("StatusPane510Main")->text(), QStringLiteral("Encontrado 1 monitor na rede"));
        QCOMPARE(porta->text(), QString::number(emu.port));   // shown with the entry
        frame->findChild<QPushButton *>("BtnUsarEsse")->click();
        QCOMPARE(ip->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(nome->text(), QStringLiteral("Prensa"));

        rig.press(Qt::Key_F4);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QVERIFY(received(emu).contains(QStringLiteral("CPM")));
        for (TFrameSinal *f : rig.frames())
            QVERIFY(f->engine().Sinal_Lido);

        // USB: no network fields, no collector buttons.
        QVERIFY(rig.main->selectLink(LinkKind::Usb));
        QVERIFY(!bar->isVisible());
    }

    void escapeAbortsABlockOnTheWire()
    {
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "1"});
        QVERIFY(emu.ready);
        Rig rig;
        // 16k samples at the frequency choice 4: a block takes seconds on the wire.
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(emu.port, 3, 2)));
        QTimer watch;
        const QRegularExpression blockCommand(QStringLiteral("^\\d{6}$"));
        // The orbit window shown in the middle of the block: its read button stays off.
        bool orbitShown = false, orbitReadDuring = true;
        QToolButton *orbitRead = FrmOrbita ? FrmOrbita->findChild<QToolButton *>("BtnLerOrbita") : nullptr;
        QVERIFY(orbitRead);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (received(emu).indexOf(blockCommand) >= 0) {
                watch.stop();
                rig.main->findChild<QAction *>("BtnOrbita")->setChecked(true);
                orbitShown = FrmOrbita->isVisible();
                orbitReadDuring = orbitRead->isEnabled();
                QTest::keyClick(rig.main->FCanal[0].data(), Qt::Key_Escape);
            }
        });
        watch.start(20);
        rig.press(Qt::Key_F4);

        QTRY_VERIFY_WITH_TIMEOUT(received(emu).count(QStringLiteral("R")) >= 2, 10000);
        const QStringList rx = received(emu);
        QCOMPARE(rx.filter(blockCommand).size(), 1);
        QVERIFY(rx.lastIndexOf(QStringLiteral("R")) > rx.indexOf(blockCommand));
        QVERIFY(rig.main->model()->Stop);
        QVERIFY(!rig.main->findChild<QAction *>("BtnLerTodosCanais")->isChecked());
        QVERIFY(rig.main->findChild<QAction *>("BtnLerTodosCanais")->isEnabled());
        QVERIFY(!rig.main->model()->busy());
        for (TFrameSinal *f : rig.frames()) {
            QVERIFY(!f->engine().Sinal_Lido);
            QVERIFY(f->engine().FimThreadGrafico);
        }
        // Nothing half-read is saved by acquire-and-save either: the window is free again.
        QVERIFY(!rig.main->adquirindo());
        QVERIFY(orbitShown);
        QVERIFY(!orbitReadDuring);
        QVERIFY(orbitRead->isEnabled());
        rig.main->findChild<QAction *>("BtnOrbita")->setChecked(false);
    }

    void simulatorDrawsAndF2WritesEveryTab()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        QCOMPARE(rig.main->linkKind(), LinkKind::Virtual);
        QVERIFY(rig.files(QStringLiteral(".ZUNO8")).isEmpty());
        // The caption names the data folder, also after a language change (one is posted at
        // every start, possibly after a configuration was opened from the command line).
        QCOMPARE(rig.main->windowTitle(), QStringLiteral("Maquina"));
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(rig.main, &change);
        QCOMPARE(rig.main->windowTitle(), QStringLiteral("Maquina"));

        rig.press(Qt::Key_F4);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        for (TFrameSinal *f : rig.frames()) {
            QVERIFY(f->engine().Sinal_Lido);
            QVERIFY(f->RChartFreq()->itemCount(1) > 0);
        }

        rig.press(Qt::Key_F2);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        const QStringList signalFiles = rig.files(QStringLiteral(".ZUNO8"));
        QCOMPARE(signalFiles.size(), 4);
        const QStringList histories = rig.files(QStringLiteral(".HST9"));
        QCOMPARE(histories.size(), 4);
        for (const QString &folder : {QStringLiteral("Maquina/Motor LA/"), QStringLiteral("Maquina/Motor LO/")})
            QCOMPARE(signalFiles.filter(folder).size(), 2);
        for (const QString &h : histories) {
            const History::ReadResult r = History::read(rig.base + h);
            QCOMPARE(int(r.rows.size()), 1);
        }
        // The saved row is in every frame's own trend table, and a save of that table from the
        // frame keeps it in the file.
        for (TFrameSinal *f : rig.frames())
            QCOMPARE(f->history().model()->rowCount(), 1);
        // The acquisition counts the same rows (it locks a tab's set-up once it has enough).
        for (AcquisitionFrame *t : rig.main->targetOf(rig.main->FCanal[0])->frames())
            QCOMPARE(t->trendRows(), 1);
        TFrameSinal *first = rig.frames().at(0);
        QVERIFY(first->BtnSalvaTendenciaClick());
        QCOMPARE(int(History::read(first->history().nomeHistorico()).rows.size()), 1);
        const Json alarms = readJson(rig.resumo + QStringLiteral("Maquina/Ponto 1.json"));
        QVERIFY(alarms.is_object());
        QVERIFY(alarms.contains("Nome_do_Monitor"));
        QVERIFY(alarms.contains("Canais"));
        QCOMPARE(int(alarms["Canais"].size()), 2);
        // One reading is saved once: the action waits for the next reading.
        QVERIFY(!rig.main->findChild<QAction *>("actSalvarTodos")->isEnabled());
    }

    // A data folder that became read-only: F2 gives one message that lists every file it could
    // not write (four signal files and the alarm-state file) instead of a box per tab, writes
    // nothing, and "Salvar Todos" stays for another try. Unattended, the same goes to the status
    // bar and no box waits. Needs root to remount a tmpfs read-only (chmod does not stop root).
    void readOnlyDataFolderGivesOneMessageAndKeepsTheSave()
    {
        Rig rig;
        SmallDisk disk(rig.dir.filePath(QStringLiteral("disk")), 4096);
        if (!disk.mounted())
            QSKIP(disk.why().c_str());
        rig.base = disk.path(QStringLiteral("base/"));
        rig.resumo = disk.path(QStringLiteral("resumo/"));
        QDir().mkpath(rig.base + QStringLiteral("Maquina"));
        QDir().mkpath(rig.resumo);
        rig.main->model()->DiretorioBase = rig.base;
        rig.main->model()->DiretorioBaseAlarmes = rig.resumo;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QTest::qWait(1100);   // the next reading gets signal files of its own second
        rig.press(Qt::Key_F4);
        QAction *save = rig.main->findChild<QAction *>(QStringLiteral("actSalvarTodos"));
        QVERIFY(save->isEnabled());
        const QMap<QString, QByteArray> before = snapshot(disk.path());
        QVERIFY(disk.setReadOnly(true));

        rig.press(Qt::Key_F2);
        QCOMPARE(g_prompter->calls.size(), 1);
        const QString report = g_prompter->calls.front().text;
        QCOMPARE(report.count(QStringLiteral(".ZUNO8")), 4);
        QVERIFY2(report.contains(QStringLiteral("Ponto 1.json")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("somente leitura")), qPrintable(report));
        QVERIFY(save->isEnabled());
        for (TFrameSinal *f : rig.frames())
            QVERIFY(!f->engine().SalvouSinal);
        QCOMPARE(snapshot(disk.path()), before);

        QVERIFY(!rig.main->actMedirSalvarExecute(SignalFile::SavePolicy::Unattended).ok());
        QCOMPARE(g_prompter->calls.size(), 1);
        // The main window's own pane (each channel window has one of the same name).
        const QString status =
            rig.main->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPaneStatus"), Qt::FindDirectChildrenOnly)->text();
        QVERIFY2(status.contains(QStringLiteral("somente leitura")), qPrintable(status));
        QVERIFY(save->isEnabled());
        QVERIFY(disk.setReadOnly(false));
    }

    // A tab's history rebuilt from its signal files, or its values updated, has new newest rows:
    // the summary folder's alarm-state file is written again, stating the tab's newest reading.
    void historyRebuildOrUpdateRewritesTheAlarmStateFile_data()
    {
        QTest::addColumn<bool>("rebuild");
        QTest::addColumn<bool>("writable");
        QTest::newRow("rebuild from the signal files") << true << true;
        QTest::newRow("update of the values") << false << true;
        QTest::newRow("summary folder not writable") << true << false;
    }
    void historyRebuildOrUpdateRewritesTheAlarmStateFile()
    {
        QFETCH(bool, rebuild);
        QFETCH(bool, writable);
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        const QString alarmFile = rig.resumo + QStringLiteral("Maquina/Ponto 1.json");
        QVERIFY(QFile::remove(alarmFile));
        if (!writable) {
            // A plain file where the machine's summary folder belongs.
            QVERIFY(QDir(rig.resumo + QStringLiteral("Maquina")).removeRecursively());
            QFile blocker(rig.resumo + QStringLiteral("Maquina"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }

        TFrameSinal *f = rig.frames().at(1);
        if (rebuild) {
            QVERIFY(f->BtnRefazClick());
            QTRY_VERIFY(!f->isHistoryBusy());
        } else {
            QVERIFY(f->AbreHistorico());
            QCOMPARE(f->history().model()->rowCount(), 1);
            QVERIFY(f->BtnRefazTendenciaClick());
        }
        QVERIFY(f->engine().Sinal_Lido);
        if (!writable) {
            // Told plainly, and the history itself is kept.
            const QStringList warnings = g_prompter->texts(Prompter::Kind::Warning);
            QCOMPARE(warnings.size(), 1);
            QVERIFY2(warnings.at(0).contains(QStringLiteral("resumo/Maquina")), qPrintable(warnings.at(0)));
            QCOMPARE(f->history().model()->rowCount(), 1);
            return;
        }
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        const Json alarms = readJson(alarmFile);
        QVERIFY(alarms.is_object());
        QCOMPARE(int(alarms["Canais"].size()), 2);
        bool stated = false;
        for (const Json &m : alarms["Canais"][0]["Medidas"])
            if (QString::fromStdString(m["Norma_da_Medida"].get<std::string>()) == f->Norma.Nome)
                stated = m["Data"].size() == 1;
        QVERIFY(stated);
    }

    // Band limits are spectral line numbers: after a reading with another maximum frequency or
    // line count they follow the new line spacing, so each band keeps its frequencies. The tab
    // remembers the choice the limits are now expressed in: a second reading changes nothing,
    // and a tab left alone keeps its limits.
    void bandLimitsFollowAChangedLineSpacing_data()
    {
        QTest::addColumn<int>("freq");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<QList<int>>("limits");   // FreqInf, FreqSup of band 3; ExclInf, ExclSup of range 0
        QTest::newRow("maximum frequency 1 kHz -> 2 kHz") << 5 << 0 << QList<int>{50, 125, 20, 30};
        QTest::newRow("lines 1k -> 2k") << 4 << 1 << QList<int>{200, 502, 82, 120};
    }
    void bandLimitsFollowAChangedLineSpacing()
    {
        QFETCH(int, freq);
        QFETCH(int, linhas);
        QFETCH(QList<int>, limits);
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0, 0, 1)));
        const auto limitsOf = [](const TFrameSinal *f) {
            return QList<int>{f->Alarme.FreqInf[3], f->Alarme.FreqSup[3], f->Alarme.ExclInf[0], f->Alarme.ExclSup[0]};
        };
        const QList<int> before{100, 251, 41, 60};
        const QList<TFrameSinal *> frames = rig.frames();
        for (TFrameSinal *f : frames) {
            f->Alarme.Ativo[3] = true;
            f->Alarme.Nome[3] = QString(QStringLiteral("Engrenamento"));
            f->Alarme.FreqInf[3] = before[0];
            f->Alarme.FreqSup[3] = before[1];
            f->Alarme.ExclInf[0] = before[2];
            f->Alarme.ExclSup[0] = before[3];
        }
        TFrameSinal *changed = frames.at(1);
        changed->findChild<QComboBox *>(QStringLiteral("ComboBoxFiltro"))->setCurrentIndex(freq);
        changed->findChild<QComboBox *>(QStringLiteral("ComboBoxLinhas"))->setCurrentIndex(linhas);

        for (int pass = 1; pass <= 2; ++pass) {
            rig.press(Qt::Key_F4);
            QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
            QVERIFY(changed->engine().Sinal_Lido);
            QCOMPARE(limitsOf(changed), limits);
            for (TFrameSinal *f : frames)
                if (f != changed)
                    QCOMPARE(limitsOf(f), before);
        }
    }

    void commandFileOpensThenAcquiresAndSaves()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        rig.writeConfig(0);
        rig.main->triggers().setComandoExtEnabled(true);
        QVERIFY(rig.main->findChild<QTimer *>("TimerComandoExt")->isActive());

        QVERIFY(writeCommand(rig.base, R"({"Config": "Maquina\\Ponto 1.CFG9", "Result": "", "Start": false})"));
        QTRY_COMPARE_WITH_TIMEOUT(commandResult(rig.base), QStringLiteral("Opened"), 10000);
        QCOMPARE(rig.main->model()->NomeConfig, rig.base + kConfig);
        QCOMPARE(rig.main->FCanal.size(), 2);

        QVERIFY(writeCommand(rig.base, R"({"Config": "Maquina\\Ponto 1.CFG9", "Result": "", "Start": true})"));
        QTRY_COMPARE_WITH_TIMEOUT(commandResult(rig.base), QStringLiteral("Saved"), 30000);
        const Json command = readJson(rig.base + QStringLiteral("Command.json"));
        QCOMPARE(command["Start"].get<bool>(), false);
        QCOMPARE(rig.files(QStringLiteral(".ZUNO8")).size(), 4);
        QVERIFY(QFileInfo::exists(rig.resumo + QStringLiteral("Maquina/Ponto 1.json")));

        // A configuration that does not exist fails once, in the status bar and without a box (no
        // person started it), and is not tried again every second.
        const int messages = int(g_prompter->calls.size());
        QVERIFY(writeCommand(rig.base, R"({"Config": "Maquina\\Outro.CFG9", "Result": "", "Start": false})"));
        QTRY_COMPARE_WITH_TIMEOUT(commandResult(rig.base), QStringLiteral("Failed"), 10000);
        QCOMPARE(int(g_prompter->calls.size()), messages);
        QVERIFY(rig.main->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPaneStatus"))->text().contains("Outro.CFG9"));
        QCOMPARE(rig.main->triggers().TimerComandoExtTimer(), ExternalCommand::Outcome::Idle);
        QCOMPARE(int(g_prompter->calls.size()), messages);
        QCOMPARE(rig.main->model()->NomeConfig, rig.base + kConfig);

        // Unticked, the file is left alone.
        rig.main->triggers().setComandoExtEnabled(false);
        QVERIFY(!rig.main->findChild<QTimer *>("TimerComandoExt")->isActive());
    }

    // Acquire-and-save as the hot key and the command file start it, against a collector that
    // drops the link halfway through every block: no box is shown, the loss shows in the status
    // bar, the reading ends by itself and nothing is saved.
    void unattendedAcquireAndSaveWithTheLinkLostAsksNothing()
    {
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.02", "--disconnect-mid-block", "--chunk", "512"});
        QVERIFY(emu.ready);
        Rig rig;
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(emu.port, 0, 1)));
        auto *status = rig.main->statusBar()->findChild<QLabel *>(QStringLiteral("StatusPaneStatus"));
        QVERIFY(status);

        const SaveResult r = rig.main->actMedirSalvarExecute(SignalFile::SavePolicy::Unattended);
        QVERIFY(!r.ok());
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        QVERIFY(emu.count(QStringLiteral("DISCONNECT-MID-BLOCK")) >= 1);
        QCOMPARE(status->text(), QStringLiteral("O coletor não respondeu. A leitura foi interrompida."));
        QVERIFY(!rig.main->acquisition().busy());
        QVERIFY(!rig.main->acquisition().unattended());
        QVERIFY(rig.files(QStringLiteral(".ZUNO8")).isEmpty());

        // F4 afterwards is a person's reading again: its messages are boxes.
        rig.press(Qt::Key_F4);
        QVERIFY(!g_prompter->texts(Prompter::Kind::Warning).isEmpty());
    }

    // While the summary folder is the base folder, the alarm-state files live there; choosing
    // another folder moves them (and only them) and later saves write there. A change away from
    // a folder other than the base folder moves nothing.
    void summaryFolderChangeMovesOnlyTheAlarmStateFiles()
    {
        Rig rig;
        rig.main->model()->DiretorioBaseAlarmes = rig.base;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        const QString inBase = rig.base + QStringLiteral("Maquina/Ponto 1.json");
        const QString inResumo = rig.resumo + QStringLiteral("Maquina/Ponto 1.json");
        QVERIFY(QFileInfo::exists(inBase));
        QVERIFY(writeCommand(rig.base, R"({"Config": "Maquina\\Ponto 1.CFG9", "Result": "", "Start": false})"));

        QVERIFY(rig.main->mainSettings().changeSummaryFolder(rig.resumo).isEmpty());
        QVERIFY(!QFileInfo::exists(inBase));
        QVERIFY(readJson(inResumo).contains("Canais"));
        QVERIFY(QFileInfo::exists(rig.base + QStringLiteral("Command.json")));
        QVERIFY(QFileInfo::exists(rig.base + QStringLiteral("Maquina/Ponto 1.CFG9")));
        QCOMPARE(QDir::cleanPath(rig.main->model()->DiretorioBaseAlarmes), QDir::cleanPath(rig.resumo));

        QFile(inResumo).remove();
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        QVERIFY(QFileInfo::exists(inResumo));
        QVERIFY(!QFileInfo::exists(inBase));

        const QString other = rig.dir.filePath(QStringLiteral("outro/"));
        QVERIFY(QDir().mkpath(other));
        QVERIFY(rig.main->mainSettings().changeSummaryFolder(other).isEmpty());
        QVERIFY(QFileInfo::exists(inResumo));
        QVERIFY(!QFileInfo::exists(other + QStringLiteral("Maquina/Ponto 1.json")));
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
    }

    // No summary folder chosen in the settings: the base folder is the summary folder. A save
    // writes the alarm-state file there, the settings keep the choice empty, and choosing a
    // summary folder later moves the file over as from the base folder.
    void emptySummaryFolderMeansTheBaseFolder()
    {
        Rig rig({QStringLiteral("DiretorioBase=%BASE%"), QStringLiteral("DiretorioBaseAlarmes=")});
        QCOMPARE(QDir::cleanPath(rig.main->model()->DiretorioBase), QDir::cleanPath(rig.base));
        QVERIFY(rig.main->model()->DiretorioBaseAlarmes.isEmpty());
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0, 0, 1)));
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        const QString inBase = rig.base + QStringLiteral("Maquina/Ponto 1.json");
        QVERIFY(readJson(inBase).contains("Canais"));
        QVERIFY(QDir(rig.resumo).isEmpty());

        QString error;
        QVERIFY2(rig.main->mainSettings().SalvaPreferencias(&error), qPrintable(error));
        IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
        QVERIFY(ini.load(rig.main->settings()->settingsFile()));
        QVERIFY(ini.hasKey(QStringLiteral("Op\u00e7\u00f5es"), QStringLiteral("DiretorioBaseAlarmes")));
        QCOMPARE(ini.value(QStringLiteral("Op\u00e7\u00f5es"), QStringLiteral("DiretorioBaseAlarmes")), QString());

        QVERIFY(rig.main->mainSettings().changeSummaryFolder(rig.resumo).isEmpty());
        QVERIFY(!QFileInfo::exists(inBase));
        QVERIFY(readJson(rig.resumo + QStringLiteral("Maquina/Ponto 1.json")).contains("Canais"));
    }

    // A language switch with readings on screen: the readouts of every tab (cursor values, the
    // shown reading, the trend counter, acquisition times, channel name) stay; the state text
    // of the status bar follows the language.
    void languageSwitchKeepsTheReadouts()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0, 0, 1)));
        rig.press(Qt::Key_F4);
        rig.press(Qt::Key_F2);
        rig.press(Qt::Key_F4);   // a second reading, not saved, over a history of one row
        QVERIFY2(g_prompter->calls.isEmpty(), qPrintable(g_prompter->calls.value(0).text));
        rig.main->acquisition().ActStopExecute();

        const char *const panes[] = {"StatusPaneF1", "StatusPaneA1", "StatusPaneF2", "StatusPaneA2",
                                     "StatusPaneT", "StatusPaneAmp", "StatusPaneNomeArquivo", "StatusPaneTendencia",
                                     "PanelNomeCanal", "StatusPaneTaqui", "StatusPaneTTotal"};
        const auto pane = [](TFrameSinal *f, const char *name) {
            return f->findChild<QLabel *>(QLatin1String(name))->text();
        };
        const auto readouts = [&] {
            QStringList out;
            for (TFrameSinal *f : rig.frames())
                for (const char *name : panes)
                    out << QLatin1String(name) + QLatin1Char('=') + pane(f, name);
            return out;
        };
        for (TFrameSinal *f : rig.frames())
            QTRY_VERIFY(pane(f, "StatusPaneTendencia").endsWith(QLatin1String("/1")));
        const QStringList before = readouts();
        QCOMPARE(before.size(), 4 * int(std::size(panes)));
        // Every readout shows something, but the relative cursor's panes (off) and the
        // channel-name bar of a loaded tab may be empty.
        for (const QString &r : before)
            QVERIFY2(!r.endsWith(QLatin1Char('=')) || r.startsWith(QLatin1String("PanelNomeCanal"))
                         || r.startsWith(QLatin1String("StatusPaneF2")) || r.startsWith(QLatin1String("StatusPaneA2")),
                     qPrintable(r));
        QLabel *status = rig.main->findChild<QLabel *>(QStringLiteral("StatusPaneComando"));
        QCOMPARE(status->text(), QStringLiteral("Parado"));

        const struct { const char *code, *stopped; } languages[] = {
            {"en", "Stopped"}, {"es", "Detenido"}, {"pt", "Parado"}};
        // A file pane that says the shown reading has no file yet says so in the language of the day.
        const QString noFile = QStringLiteral("StatusPaneNomeArquivo=Arquivo inexistente");
        for (const auto &l : languages) {
            rig.main->setLanguage(QString::fromLatin1(l.code));
            QTRY_COMPARE(status->text(), QString::fromUtf8(l.stopped));   // the switch has reached every window
            QStringList expected = before;
            expected.replaceInStrings(noFile, QStringLiteral("StatusPaneNomeArquivo=")
                                                  + TFrameSinal::tr("Arquivo inexistente"));
            QCOMPARE(readouts(), expected);
        }
    }

    void channelNamesThatShareAFolderRefuseReadingAndSaving()
    {
        Rig rig;
        QVERIFY(rig.main->selectLink(LinkKind::Virtual));
        QVERIFY(rig.main->AbreConfig(rig.writeConfig(0)));
        rig.main->FCanal[1]->form()->EditNomeCanal->setText(QStringLiteral("motor la"));
        QVERIFY(!rig.main->actAdquireExecute());
        QVERIFY(!g_prompter->texts(Prompter::Kind::Warning).isEmpty()
                || !g_prompter->texts(Prompter::Kind::Error).isEmpty());
        QVERIFY(!rig.main->actSalvarTodosExecute().ok());
        QVERIFY(rig.files(QStringLiteral(".ZUNO8")).isEmpty());
    }
};

int main(int argc, char **argv)
{
    return runInPrivateHome<TestMainWindow>(argc, argv, &g_prompter);
}

#include "tst_mainwindow.moc"
