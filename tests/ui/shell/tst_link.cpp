// The main window's link choices that do not come from its menu alone: a USB serial converter
// plugged in and pulled out (the watcher's reports, with the collector emulator behind a socat
// pty pair), the internet choice, which pings first (a port on the loopback stands in for the
// internet), and the intranet choice, which looks for the collectors on the network (the
// emulator's network side on 127.0.0.1 stands in for the network).
#include "ShellTestApp.h"

#include "platform/core/prompt/Prompter.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/UsbWatcher.h"
#include "tests/peers/link/PeerSupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTcpServer>
#include <QUdpSocket>
#include <QtTest>

using B = Prompter::Button;

class TestMainLink : public QObject
{
    Q_OBJECT
    ScriptedPrompter prompter;

    static QAction *item(TFormMain *main, const char *name) { return main->findChild<QAction *>(name); }

private slots:
    void initTestCase() { Prompter::setInstance(&prompter); }
    void cleanupTestCase() { Prompter::setInstance(nullptr); }
    void init() { prompter.answers.clear(); prompter.calls.clear(); }

    void serialConverterPluggedInAndPulledOut()
    {
        QTemporaryDir dir;
        PtyPair pty(dir, "usb");
        QVERIFY(pty.ready);
        Emulator emu({"--serial", pty.b(), "--code", "12", "--time-scale", "0.01"});
        QVERIFY(emu.ready);
        ShellTestApp app;
        TFormMain *main = app.run();
        InstrumentLinkController &link = main->linkController();
        InstrumentLinkState &s = main->linkModel().s;
        link.setTimeScale(0.1);
        QVERIFY(main->selectLink(LinkKind::Virtual));
        link.refreshPorts = [&pty] { return QStringList{pty.a()}; };
        UsbWatcher *usb = main->usbDevice();
        QVERIFY(usb);

        // Another kind of USB device changes nothing.
        emit usb->usbInsertion(QStringLiteral("Mass Storage Device"), QStringLiteral("usb-storage"), QStringLiteral("Pen"));
        QCOMPARE(main->linkKind(), LinkKind::Virtual);
        QVERIFY(item(main, "MenuMqVirtual")->isChecked());
        QVERIFY(!s.USBPresent);

        // A serial converter becomes the link and the collector behind it is identified.
        const QString converter = UsbWatcher::serialConverterText(QStringLiteral("FT232R USB UART"));
        emit usb->usbInsertion(converter, QStringLiteral("ftdi_sio"), QStringLiteral("FTDI FT232R USB UART"));
        QCOMPARE(main->linkKind(), LinkKind::Usb);
        QVERIFY(item(main, "MenuUSB")->isChecked());
        QVERIFY(!item(main, "MenuMqVirtual")->isChecked());
        QVERIFY(s.USBPresent);
        QVERIFY(s.Stop);   // nothing runs on after the identification
        QCOMPARE(int(s.Versao_Hardware), 12);
        QVERIFY(link.serialOpen());
        QTRY_VERIFY(emu.count(QStringLiteral("RX ATT")) >= 1);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));

        // Pulled out: the port is closed, what runs stops, the communication pane is cleared.
        s.Stop = false;
        emit usb->usbRemoval(converter, QStringLiteral("ftdi_sio"), QStringLiteral("FTDI FT232R USB UART"));
        QVERIFY(!link.serialOpen());
        QVERIFY(!s.USBPresent);
        QVERIFY(s.Stop);
        QCOMPARE(main->findChild<QLabel *>("StatusPaneComunica")->text(), QString());

        // The watcher lives until the window closes.
        prompter.push(B::Yes);
        QVERIFY(main->close());
        QVERIFY(!main->usbDevice());
    }

    void internetChoicePingsFirst_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("answers") << true;
        QTest::newRow("no answer: the previous choice stays") << false;
    }
    void internetChoicePingsFirst()
    {
        QFETCH(bool, reachable);
        ShellTestApp app;
        TFormMain *main = app.run();
        QVERIFY(main->selectLink(LinkKind::Intranet));
        if (!reachable) {
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            main->internetProbe.tcpPort = closed.serverPort();
        }

        item(main, "MenuInternet")->trigger();
        QCOMPARE(main->linkKind(), reachable ? LinkKind::Internet : LinkKind::Intranet);
        QCOMPARE(item(main, "MenuInternet")->isChecked(), reachable);
        QCOMPARE(item(main, "MenuIntranet")->isChecked(), !reachable);
        QCOMPARE(prompter.texts(Prompter::Kind::Warning),
                 reachable ? QStringList() : QStringList{QStringLiteral("Internet não conectada")});
        QCOMPARE(main->selectLink(LinkKind::Internet), reachable);
    }

    // Chosen from the menu, the intranet ends with a discovery whose answer reaches the collector
    // window and the main window's pane and port; the same link restored from the settings at
    // start-up sends none.
    void intranetChoiceStartsADiscovery()
    {
        Emulator emu({"--tcp", "0", "--udp", "0", "--net-name", "Prensa", "--code", "12"});
        QVERIFY(emu.ready);
        QVERIFY(emu.udpPort > 0);
        ShellTestApp app(QByteArray("[Conexão]\r\nIntranet=1\r\n"));
        CollectorNet::NetworkEndpoints to = CollectorNet::NetworkEndpoints::defaults();
        QCOMPARE(to.requestTargets, QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)});
        to.udpPort = quint16(emu.udpPort);
        CollectorNet::NetworkEndpoints::setDefaults(to);
        TFormMain *main = app.run();
        QVERIFY(main);
        QCOMPARE(main->linkKind(), LinkKind::Intranet);
        auto *pane = main->findChild<QLabel *>("StatusPane510Main");
        QVERIFY(pane);

        QVERIFY(main->selectLink(LinkKind::Usb));
        item(main, "MenuIntranet")->trigger();
        QCOMPARE(main->linkKind(), LinkKind::Intranet);
        QVERIFY(item(main, "MenuIntranet")->isChecked());
        // The user learns at once that the program sent something on the network.
        QCOMPARE(pane->text(), QStringLiteral("Procurando coletores na rede…"));
        QTRY_COMPARE(pane->text(), QStringLiteral("Encontrado 1 monitor na rede"));
        QCOMPARE(main->findChild<QLineEdit *>("EditPortaRede")->text(), QString::number(emu.port));
        // Datagrams on the loopback arrive in the order sent: had the start-up looked, its
        // discovery would stand in the log before this one.
        const QStringList looked = emu.log().filter(QStringLiteral("DISCOVERY from 127.0.0.1:"));
        QCOMPARE(looked.size(), 1);
        QVERIFY2(prompter.calls.isEmpty(), qPrintable(prompter.calls.value(0).text));
    }

    // A discovery nobody answered leaves its line only while the intranet stays the link.
    void unansweredDiscoveryLineGoesWithTheLink()
    {
        quint16 silent = 0;
        {
            QUdpSocket probe;
            QVERIFY(probe.bind(QHostAddress::LocalHost, 0));
            silent = probe.localPort();
        }
        ShellTestApp app;
        CollectorNet::NetworkEndpoints to = CollectorNet::NetworkEndpoints::defaults();
        to.udpPort = silent;
        to.discoveryTimeoutMs = 200;
        CollectorNet::NetworkEndpoints::setDefaults(to);
        TFormMain *main = app.run();
        QVERIFY(main);
        auto *pane = main->findChild<QLabel *>("StatusPane510Main");
        QVERIFY(pane);
        item(main, "MenuIntranet")->trigger();
        QTRY_COMPARE(pane->text(), QStringLiteral("Nenhum monitor foi encontrado na rede"));
        item(main, "MenuMqVirtual")->trigger();
        QCOMPARE(main->linkKind(), LinkKind::Virtual);
        QVERIFY(pane->text().isEmpty());
    }
};

QTEST_MAIN(TestMainLink)
#include "tst_link.moc"
