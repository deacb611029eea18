// The main window's link and reading controls, used as a person uses them: the internet address
// typed into EditInternet is where the next connection goes (the collector emulator on the
// loopback), is kept in the settings and is what the scheduler's retry resets; the example-server
// button; a serial port chosen in the port list and opened (socat pty pair), the "Fixa" box and
// the list refreshed on the USB watcher's events; continuous reading repeating its pass until the
// toggle is released, and the scheduler enabling and disabling the toggle. The controls are kept
// as pictures in Portuguese, English and Spanish (controles-*.png in the working folder).
#include "ShellTestApp.h"

#include "channels/ui/TFrmCanal.h"
#include "common/iface/SchedulerHost.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/UsbWatcher.h"
#include "signal/ui/TFrameSinal.h"
#include "tests/peers/link/PeerSupport.h"
#include "shell/ui/MainSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using B = Prompter::Button;

class TestMainControls : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    template <class T>
    static T *child(TFormMain *main, const char *name)
    {
        return main->findChild<T *>(QLatin1String(name));
    }
    static QByteArray ini(const QString &text) { return text.toUtf8().replace("\n", "\r\n"); }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    // The settings hold an address where no collector listens; the user types the one where
    // the emulator does, and the next command connects there.
    void internetAddressTypedIsUsedByTheNextConnection()
    {
        Emulator emu({"--tcp", "0", "--code", "12", "--time-scale", "0.01"});
        QVERIFY(emu.ready);
        ShellTestApp app(ini(QStringLiteral("[Conexão]\nInternet=1\nPortaRemota=%1\nURL=127.0.0.2\n").arg(emu.port)));
        TFormMain *main = app.run();
        QVERIFY(main);
        QCOMPARE(main->linkKind(), LinkKind::Internet);
        main->linkController().setTimeScale(0.1);
        main->resize(1200, 700);
        main->show();
        auto *edit = child<QLineEdit>(main, "EditInternet");
        QVERIFY(edit);
        QVERIFY(edit->isVisibleTo(main));
        QCOMPARE(edit->text(), QStringLiteral("127.0.0.2"));
        QTRY_VERIFY(child<QToolButton>(main, "BtnSetEnderValdrena")->isVisibleTo(main));

        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("127.0.0.1"));
        InstrumentLinkState &s = main->linkModel().s;
        s.Stop = false;
        QCOMPARE(main->linkController().send("ATT\r"), SendResult::Answered);
        QVERIFY(main->linkController().socketConnected());
        QTRY_VERIFY(emu.count(QStringLiteral("RX ATT")) >= 1);
        QCOMPARE(int(s.Versao_Hardware), 12);
        // The scheduler's retry resets the collector at this address.
        QCOMPARE(SchedulerHost::instance().internetAddress(), QStringLiteral("127.0.0.1"));

        // Kept in the settings.
        QString error;
        QVERIFY2(main->mainSettings().SalvaPreferencias(&error), qPrintable(error));
        QFile f(app.settingsFile());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("URL=127.0.0.1\r\n"));

        // Only the internet link shows the address and its button.
        QVERIFY(main->selectLink(LinkKind::Usb));
        QVERIFY(!edit->isVisibleTo(main));
        QVERIFY(!child<QToolButton>(main, "BtnSetEnderValdrena")->isVisibleTo(main));
        // The tool bars lay their widgets out from the event loop.
        QTRY_VERIFY(child<QToolButton>(main, "ControlDropDownPortaUSB")->isVisibleTo(main));
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
    }

    void exampleServerButton_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("none set: says so, keeps the address") << QString();
        QTest::newRow("set in the settings") << QStringLiteral("coletor.exemplo.local");
    }
    void exampleServerButton()
    {
        QFETCH(QString, server);
        QString text = QStringLiteral("[Conexão]\nInternet=1\nPortaRemota=40\nURL=127.0.0.1\n");
        if (!server.isEmpty())
            text += QStringLiteral("ServidorExemplo=%1\n").arg(server);
        ShellTestApp app(ini(text));
        TFormMain *main = app.run();
        QVERIFY(main);
        child<QToolButton>(main, "BtnSetEnderValdrena")->click();
        if (server.isEmpty()) {
            QCOMPARE(prompter.calls.size(), 1);
            QVERIFY(prompter.calls[0].text.contains(QStringLiteral("ServidorExemplo")));
            QCOMPARE(child<QLineEdit>(main, "EditInternet")->text(), QStringLiteral("127.0.0.1"));
            QCOMPARE(child<QLineEdit>(main, "EditPortaRede")->text(), QStringLiteral("40"));
        } else {
            QVERIFY(prompter.calls.isEmpty());
            QCOMPARE(child<QLineEdit>(main, "EditInternet")->text(), server);
            QCOMPARE(child<QLineEdit>(main, "EditPortaRede")->text(), QStringLiteral("9704"));
            QCOMPARE(main->linkController().network.internetAddress, server);
            QCOMPARE(main->linkController().network.porta, QStringLiteral("9704"));
        }
    }

    void chosenSerialPortIsOpened()
    {
        QTemporaryDir dir;
        PtyPair pty(dir, "porta");
        QVERIFY(pty.ready);
        Emulator emu({"--serial", pty.b(), "--code", "12", "--time-scale", "0.01"});
        QVERIFY(emu.ready);
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QCOMPARE(main->linkKind(), LinkKind::Usb);
        InstrumentLinkController &link = main->linkController();
        link.setTimeScale(0.1);
        auto *ports = child<QComboBox>(main, "PortComboBox");
        QVERIFY(ports);

        // A device comes and goes: the list is read again each time.
        QStringList present{QStringLiteral("/dev/zuno-nenhuma"), pty.a()};
        link.refreshPorts = [&present] { return present; };
        emit main->usbDevice()->usbRemoval(QStringLiteral("Mass Storage Device"), QStringLiteral("usb-storage"),
                                            QStringLiteral("Pen"));
        QCOMPARE(ports->count(), 2);
        QCOMPARE(ports->itemText(1), pty.a());

        // "Fixa" holds the search on the chosen port.
        auto *fixa = child<QCheckBox>(main, "CheckBoxFixaSerial");
        fixa->click();
        QVERIFY(link.fixaSerial());
        fixa->click();
        QVERIFY(!link.fixaSerial());

        // A port that cannot be opened: nothing is opened and the list is read again.
        present = {QStringLiteral("/dev/zuno-nenhuma"), pty.a(), QStringLiteral("/dev/zuno-outra")};
        ports->setCurrentIndex(0);
        child<QPushButton>(main, "BtnAbrePorta")->click();
        QVERIFY(!link.serialOpen());
        QCOMPARE(ports->count(), 3);

        // The collector's port: opened, reset and asked who it is.
        ports->setCurrentIndex(1);
        child<QPushButton>(main, "BtnAbrePorta")->click();
        QVERIFY(link.serialOpen());
        QVERIFY2(link.openPortName().endsWith(QFileInfo(pty.a()).fileName()), qPrintable(link.openPortName()));
        QTRY_VERIFY(emu.count(QStringLiteral("RX ATT")) >= 1);
        QVERIFY(emu.count(QStringLiteral("RX R")) >= 1);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));

        // A command goes out on the chosen port without a search.
        InstrumentLinkState &s = main->linkModel().s;
        s.Stop = false;
        QCOMPARE(link.send("ATT\r"), SendResult::Answered);
        QCOMPARE(int(s.Versao_Hardware), 12);
    }

    // The demo on the simulator: with the toggle down the pass repeats, the charts are kept
    // between the blocks, and releasing the toggle ends the reading after its pass.
    void continuousReadingRepeatsUntilReleased()
    {
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main);
        QString why;
        QVERIFY2(!main->openDemo(QStringLiteral(ZUNO_SOURCE_DIR "/resources/demo/base"),
                                 app.dir.filePath(QStringLiteral("data")), &why).isEmpty(),
                 qPrintable(why));
        QVERIFY(!main->FCanal.isEmpty());
        auto *repeat = child<QAction>(main, "BtnRepeat");
        QVERIFY(repeat && repeat->isCheckable() && repeat->isEnabled());
        QCOMPARE(repeat->toolTip(), QStringLiteral("Leituras contínuas"));

        // The scheduler switches it off while it runs and on again after.
        SchedulerHost::instance().setReadingControlsEnabled(false);
        QVERIFY(!repeat->isEnabled());
        SchedulerHost::instance().setReadingControlsEnabled(true);
        QVERIFY(repeat->isEnabled());

        repeat->trigger();
        QVERIFY(repeat->isChecked());
        QCOMPARE(repeat->toolTip(), QStringLiteral("Pausar"));
        TFrmCanal *canal = main->FCanal.first();
        TFrameSinal *frame = canal->frame(0);
        QSet<double> blocks;
        bool keptCharts = true;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            if (!main->acquisition().busy())
                return;
            blocks.insert(frame->engine().Dados.DataHora);
            if (repeat->isChecked())
                keptCharts = keptCharts && canal->mainState().repetir;
            if (blocks.size() >= 4 && repeat->isChecked())
                repeat->trigger();   // released: the pass under way is the last
        });
        watch.start(2);
        QTimer guard;   // a reading that never ends is stopped (and the test fails below)
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, main, [main] { emit main->stopRequested(); });
        guard.start(60000);
        QVERIFY(main->actAdquireExecute());
        watch.stop();
        QVERIFY(guard.isActive());
        guard.stop();
        QVERIFY2(blocks.size() >= 4, qPrintable(QString::number(blocks.size())));
        QVERIFY(keptCharts);
        QVERIFY(!repeat->isChecked());
        QCOMPARE(repeat->toolTip(), QStringLiteral("Repetir"));
        QVERIFY(!main->acquisition().busy());
        QVERIFY(!canal->mainState().repetir);

        // Released at the start: one pass.
        blocks.clear();
        watch.start(2);
        QVERIFY(main->actAdquireExecute());
        watch.stop();
        QVERIFY(blocks.size() <= 2);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
    }

    void controlsInThreeLanguages()
    {
        ShellTestApp app(ini(QStringLiteral("[Conexão]\nInternet=1\nPortaRemota=40\nURL=coletor.local\n")));
        TFormMain *main = app.run();
        QVERIFY(main);
        main->resize(1100, 700);
        main->show();
        for (const char *language : {"pt", "en", "es"}) {
            main->setLanguage(QString::fromLatin1(language));
            QCoreApplication::processEvents();
            const QString suffix = QString::fromLatin1(language) + QStringLiteral(".png");
            QVERIFY(main->selectLink(LinkKind::Internet));
            QCoreApplication::processEvents();
            QVERIFY(child<QToolBar>(main, "ToolBarRede")->grab().save(QStringLiteral("controles-internet-") + suffix));
            QVERIFY(main->selectLink(LinkKind::Usb));
            QCoreApplication::processEvents();
            QVERIFY(child<QToolBar>(main, "ToolBarMain")->grab().save(QStringLiteral("controles-barra-") + suffix));
            QWidget *panel = child<QWidget>(main, "PanelPortaUSB");
            panel->adjustSize();
            QVERIFY(panel->grab().save(QStringLiteral("controles-porta-") + suffix));
        }
        main->setLanguage(QStringLiteral("pt"));
        QCoreApplication::processEvents();
        QCOMPARE(child<QAction>(main, "BtnRepeat")->toolTip(), QStringLiteral("Leituras contínuas"));
    }
};

QTEST_MAIN(TestMainControls)
#include "tst_maincontrols.moc"
