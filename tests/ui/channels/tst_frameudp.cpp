// The collector network window offscreen against emulated collectors on loopback addresses
// and local HTTP/TFTP servers: discovery, time-out, apply, resets, "Usar Esse", the link's
// remote reset and the firmware update.
#include "channels/ui/TfrmConfigUDP.h"
#include "channels/ui/TframeUDP.h"
#include "platform/core/prompt/Prompter.h"
#include "tests/peers/collectornet/LocalServers.h"
#include "tests/peers/link/PeerSupport.h"
#include "tests/support/ArchiveMaker.h"
#include "tests/support/CollectorLoopback.h"

#include <QCheckBox>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QSignalSpy>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace P = InstrumentProtocol;

namespace {

// A prompter whose question runs a step first (what happens while the box stands).
class AskingPrompter : public ScriptedPrompter
{
public:
    std::function<void()> whileAsking;
    // The step in whileAsking runs to its end before the base class hands out the scripted answer,
    // so the code under test gets its "Yes" only after the state has changed under it. With
    // whileAsking empty, as init leaves it, this is the plain scripted prompter.
    Button question(const QString &title, const QString &text, const QList<Button> &buttons, Button def) override
    {
        if (whileAsking)
            whileAsking();
        return ScriptedPrompter::question(title, text, buttons, def);
    }
};

// Binding to port 0 lets the system pick a free port. The socket closes on return, which is what
// allows an emulator or the frame to bind the same number afterwards; the port is found here, not
// held.
quint16 freeUdp()
{
    QUdpSocket s;
    s.bind(QHostAddress::AnyIPv4, 0);
    return s.localPort();
}

} // namespace

class TstFrameUdp : public QObject
{
    Q_OBJECT

    std::unique_ptr<TfrmConfigUDP> win;
    // One object for all tests, so the registered pointer stays the same; init assigns a new value
    // to it, which drops queued answers, recorded calls and a leftover whileAsking.
    AskingPrompter prompter;
    // What the window reports to the main window through its callbacks: each status text in order
    // here, and the last port shown in mainPort.
    QStringList mainStatus;
    QString mainPort;

    // Borrowed from the window and valid until cleanup destroys it.
    TframeUDP *frame() { return win->UDP; }
    // Finds a widget by object name and type together. A wrong name or type stops the whole run
    // through qFatal, so callers use the result without a null check.
    template <class T> T *w(const char *name)
    {
        T *x = win->findChild<T *>(QString::fromLatin1(name));
        if (!x)
            qFatal("no widget %s", name);
        return x;
    }
    // Collectors on 127.0.0.1..n sharing one UDP port.
    std::vector<std::unique_ptr<Emulator>> start(int n, const QStringList &extra = {})
    {
        const quint16 port = freeUdp();
        std::vector<std::unique_ptr<Emulator>> all;
        QList<QHostAddress> targets;
        for (int i = 1; i <= n; ++i) {
            all.push_back(std::make_unique<Emulator>(
                QStringList{"--tcp", "0", "--udp", QString::number(port), "--net-ip", QStringLiteral("127.0.0.%1").arg(i),
                            "--net-mac", QStringLiteral("0004A30000%1").arg(i, 2, 10, QLatin1Char('0')), "--net-name",
                            QStringLiteral("QD-%1").arg(i)}
                + extra));
            targets << QHostAddress(QStringLiteral("127.0.0.%1").arg(i));
        }
        // A reference, so the frame's own network object is redirected to the emulators. This has
        // to happen before the discovery button is pressed; tests that need a short time-out or
        // another TFTP port change the same structure afterwards.
        auto &e = frame()->network().endpoints;
        e.requestTargets = targets;
        e.udpPort = port;
        e.applyLocalPort = freeUdp();
        return all;
    }
    // True only when all four buttons are in the asked state. collectorButtons(false) therefore
    // means that every one is disabled, not merely that one of them is.
    bool collectorButtons(bool enabled)
    {
        for (const char *n : {"btnAplicar", "btnUpdate", "btnFactoryReset", "btnResetRemoto"})
            if (w<QToolButton>(n)->isEnabled() != enabled)
                return false;
        return true;
    }

private slots:
    // The prompter and the loopback setting come before the window is built, so they already hold
    // for whatever its constructor does. The callbacks are attached last, and each test starts
    // with empty records.
    void init()
    {
        prompter = AskingPrompter();
        Prompter::setInstance(&prompter);
        keepCollectorsOnLoopback();
        win = std::make_unique<TfrmConfigUDP>();
        mainStatus.clear();
        mainPort.clear();
        win->statusMain = [this](const QString &t) { mainStatus << t; };
        frame()->portShown = [this](const QString &p) { mainPort = p; };
    }
    // Also ends the callbacks that captured a test's local variables by reference, such as useThis
    // and firmwareServer, before another test can run.
    void cleanup() { win.reset(); }

    void discoveryListsThreeAndShowsTheLast()
    {
        auto emus = start(3);
        for (auto &e : emus)
            QVERIFY(e->ready);
        QVERIFY(!w<QSpinBox>("UPDown")->isEnabled());
        QVERIFY(!w<QToolButton>("btnAplicar")->isEnabled());
        QTest::mouseClick(w<QToolButton>("btnDiscover"), Qt::LeftButton);
        // Answers arrive through the event loop, so the count is polled instead of read once after
        // the click.
        QTRY_COMPARE(frame()->network().list().count(), 3);
        QCOMPARE(w<QLabel>("pnl1")->text(), QStringLiteral("Encontrados 3 monitores na rede"));
        QCOMPARE(mainStatus.last(), QStringLiteral("Encontrados 3 monitores na rede"));
        QVERIFY(w<QSpinBox>("UPDown")->isEnabled());
        QVERIFY(collectorButtons(true));
        const auto &list = frame()->network().list();
        // Indexes start at 0, so with three collectors the last one listed is entry 2. The fields
        // below are compared with that entry and not with a fixed address, because the three may
        // answer in any order.
        QCOMPARE(list.current(), 2);
        QCOMPARE(w<QLineEdit>("IPAddress")->text(), CollectorNet::addressText(list.answeredAt(2)));
        QCOMPARE(w<QLineEdit>("edtMACAddress")->text(), list.entry(2).macText(" - "));
        QCOMPARE(mainPort, QString::number(list.entry(2).myPort));
        // Stepping down shows the previous entry.
        w<QSpinBox>("UPDown")->stepDown();
        QCOMPARE(list.current(), 1);
        QCOMPARE(w<QLineEdit>("edtNetBiosName")->text(), list.entry(1).name());
    }

    void timeOutDisablesTheButtonsAndZeroAddressChangesNothing()
    {
        auto emus = start(1, {"--net-fault", "zero"});
        QVERIFY(emus[0]->ready);
        // Set before the search starts, so that the "none found" text comes after 200 ms. The
        // faulty answer must not count as a collector in the meantime.
        frame()->network().endpoints.discoveryTimeoutMs = 200;
        frame()->btnDiscoverClick();
        QTRY_COMPARE(w<QLabel>("pnl1")->text(), QStringLiteral("Nenhum monitor foi encontrado na rede"));
        QVERIFY(frame()->network().list().isEmpty());
        QCOMPARE(w<QLineEdit>("IPAddress")->text(), QStringLiteral("0.0.0.0"));
        QVERIFY(collectorButtons(false));
        QVERIFY(!w<QSpinBox>("UPDown")->isEnabled());
        // Edits with nothing listed go nowhere.
        w<QLineEdit>("EdtPort")->setText("502");
        w<QCheckBox>("chckbxDHCP")->click();
        QVERIFY(frame()->network().list().isEmpty());
    }

    void applySendsTheEditedRecordToWhereItAnswered()
    {
        auto emus = start(1);
        QVERIFY(emus[0]->ready);
        frame()->btnDiscoverClick();
        QTRY_COMPARE(frame()->network().list().count(), 1);
        QTest::keyClicks(w<QLineEdit>("IPAddress"), "");   // focus
        w<QLineEdit>("IPAddress")->setText("127.0.0.77");
        w<QLineEdit>("EdtPort")->setText("9704");
        w<QLineEdit>("edtNetBiosName")->setText("Prensa");
        w<QCheckBox>("chckbxDHCP")->click();

        // Refused first: the question names the model and MAC, and the entry stays listed. The
        // second click then applies the same edits without typing them again.
        prompter.push(Prompter::Button::No);
        QTest::mouseClick(w<QToolButton>("btnAplicar"), Qt::LeftButton);
        QCOMPARE(prompter.calls.last().text, QStringLiteral("Aplicar estas mudanças ao monitor QD510 com MAC 00-04-A3-00-00-01?"));
        QCOMPARE(frame()->network().list().count(), 1);

        prompter.push(Prompter::Button::Yes);
        QTest::mouseClick(w<QToolButton>("btnAplicar"), Qt::LeftButton);
        // Changes are sent from this fixed local port, which is how the collector's log line can
        // be matched to its source port.
        const quint16 port = frame()->network().endpoints.applyLocalPort;
        QTRY_VERIFY(emus[0]->log().join('\n').contains(
            QStringLiteral("APPLY from 127.0.0.1:%1 ip=127.0.0.77 mask=255.0.0.0 gateway=0.0.0.0 dns1=0.0.0.0 dns2=0.0.0.0 "
                           "name=Prensa flags=40 port=9704")
                .arg(port)));
        // The answer with the new settings is listed again.
        QTRY_COMPARE(w<QLineEdit>("IPAddress")->text(), QStringLiteral("127.0.0.77"));
        // Still the singular text: the answer with the new address replaces the old entry instead
        // of adding a second one.
        QCOMPARE(w<QLabel>("pnl1")->text(), QStringLiteral("Encontrado 1 monitor na rede"));
    }

    void applyQuestionLeftOpenAcrossAResetSendsNothing()
    {
        auto emus = start(1);
        QVERIFY(emus[0]->ready);
        frame()->btnDiscoverClick();
        QTRY_COMPARE(frame()->network().list().count(), 1);
        prompter.whileAsking = [this] { frame()->resetRemote(0x7F000001u); };
        prompter.push(Prompter::Button::Yes);
        QTest::mouseClick(w<QToolButton>("btnAplicar"), Qt::LeftButton);
        QTRY_COMPARE(emus[0]->count("RESET-REMOTO 127.0.0.1"), 1);
        // An absence can't be polled for. Once the reset is logged, this pause gives a stray APPLY
        // time to arrive before the log is searched.
        QTest::qWait(100);
        QVERIFY(!emus[0]->log().join('\n').contains("APPLY"));
        QVERIFY(frame()->network().list().isEmpty());
        QCOMPARE(w<QLineEdit>("IPAddress")->text(), QStringLiteral("0.0.0.0"));
    }

    void repeatedAnswerConfirmsAfterTheHandlerAndSendsR()
    {
        auto emus = start(1, {"--net-fault", "repeat"});
        QVERIFY(emus[0]->ready);
        // A bare socket takes the place of the TFTP port, so the datagram can be read exactly as
        // sent: the single byte "R".
        QUdpSocket tftp;
        QVERIFY(tftp.bind(QHostAddress::LocalHost, 0));
        frame()->network().endpoints.tftpPort = tftp.localPort();
        frame()->btnDiscoverClick();
        QTRY_VERIFY(prompter.texts(Prompter::Kind::Information).contains("Configuração efetuada com sucesso!"));
        QTRY_VERIFY(tftp.hasPendingDatagrams());
        QCOMPARE(tftp.receiveDatagram().data(), QByteArray("R"));
        // The repeated answer confirms the configuration but is not listed twice.
        QCOMPARE(frame()->network().list().count(), 1);
    }

    void resetsAndUsarEsse()
    {
        auto emus = start(1);
        QVERIFY(emus[0]->ready);
        frame()->btnDiscoverClick();
        QTRY_COMPARE(frame()->network().list().count(), 1);
        QStringList used;
        // The arguments come as address, port and name. The port expected is the one the emulator
        // opened for the link, not the UDP port used for discovery.
        frame()->useThis = [&](const QString &a, const QString &p, const QString &n) { used = {a, p, n}; };
        QTest::mouseClick(w<QPushButton>("BtnUsarEsse"), Qt::LeftButton);
        QCOMPARE(used, QStringList({"127.0.0.1", QString::number(emus[0]->port), "QD-1"}));

        prompter.push(Prompter::Button::Yes);
        QTest::mouseClick(w<QToolButton>("btnFactoryReset"), Qt::LeftButton);
        // Only the part up to the colon is matched, as the sending port after it is not fixed.
        QTRY_VERIFY(emus[0]->log().join('\n').contains("RESET-FABRICA from 127.0.0.1:"));
        QVERIFY(frame()->network().list().isEmpty());
        // The remote reset takes the main window's address.
        frame()->mainAddress = [] { return QStringLiteral("127.0.0.1"); };
        // The factory reset has emptied the list, so the only address left to take is the one
        // mainAddress returns.
        frame()->btnResetRemotoClick();
        QTRY_COMPARE(emus[0]->count("RESET-REMOTO 127.0.0.1"), 1);
    }

    void silentCollectorIsRevivedByTheFramesReset()
    {
        auto emus = start(1, {"--silent-after", "3", "--time-scale", "0.1"});
        QVERIFY(emus[0]->ready);
        TestLink l;
        // The frame acts as the link's remote reset, so it must be attached before the first send.
        // The second send below goes unanswered, the reset reaches the collector, and the third is
        // answered again; the log must show exactly one reset.
        l.c.setRemoteReset(frame());
        l.useNetwork(emus[0]->port);
        QCOMPARE(l.c.send(P::cmdIdentify()), SendResult::Answered);
        QCOMPARE(l.c.send(P::cmdSpeed()), SendResult::NoAnswer);
        QCOMPARE(l.c.send(P::cmdSpeed()), SendResult::Answered);
        QTRY_COMPARE(emus[0]->count("RESET-REMOTO 127.0.0.1"), 1);
    }

    void updateEndsWithOnlyProcurarEnabled()
    {
        HttpServer http;
        TftpServer tftp;
        QVERIFY(http.ready);
        QVERIFY(tftp.ready);
        // A collector whose firmware port takes the datagrams and never answers.
        QUdpSocket silent;
        QVERIFY(silent.bind(QHostAddress::LocalHost, 0));
        QList<QByteArray> silentGot;
        // One readyRead can stand for several datagrams, so the queue is drained each time.
        connect(&silent, &QUdpSocket::readyRead, this, [&] {
            while (silent.hasPendingDatagrams())
                silentGot << silent.receiveDatagram().data();
        });
        // Version 20 is the yardstick for the cases below: a file named R21 is newer and gets
        // sent, while R20 is the same version and counts as up to date.
        auto emus = start(1, {"--net-version", "20"});
        QVERIFY(emus[0]->ready);
        // The shortened times let the case with the silent collector fail well inside the 10
        // seconds allowed for updateFinished.
        frame()->updateTimes.pauseMs = 0;
        frame()->updateTimes.tftpTimeoutMs = 300;
        frame()->updateTimes.transferTimeoutMs = 1500;
        frame()->firmwareServer = [&] { return http.base(); };
        // Whatever the update would leave in the temporary folder shows up here.
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QByteArray tmpBefore = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        // QVERIFY and QCOMPARE return from the function on failure, so the variable is restored by
        // a guard. A null value means it was not set at all and must be removed again, not set to
        // empty.
        const auto restore = qScopeGuard([&] {
            if (tmpBefore.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", tmpBefore);
        });
        // Confirms that Qt has taken up the new folder, without which the check for leftovers
        // would prove nothing. Canonical paths keep a symbolic link from making equal folders look
        // different.
        QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(temp.path()).canonicalPath());
        const QByteArray hex = makeIntelHex(4096, 3);
        const QString transferFailed = QStringLiteral("Falha ao transferir o firmware para o monitor QD510: ");
        // warning: the whole text, or its beginning when it ends in ": " (the transfer's own
        // error follows).
        struct Case { QByteArray archive; bool silentPeer; QString status; QString warning; QString info; QByteArray received; };
        // In order: a newer version, the same version, an archive whose entry climbs out of the
        // folder, and the newer version again with a collector that never answers. All are served
        // under the name QD510.rar, whatever their real format.
        const QList<Case> cases = {
            {makeArchive(ArchiveKind::Zip, {{"QD510R21.hex", hex, {}}}), false, "Operação finalizada", {}, {}, hex},
            {makeArchive(ArchiveKind::Zip, {{"QD510R20.hex", hex, {}}}), false, {}, {}, "O monitor QD510 está atualizado", {}},
            {makeArchive(ArchiveKind::Tar, {{"../x", "x", {}}}), false, {}, "Erro ao descompactar arquivo", {}, {}},
            {makeArchive(ArchiveKind::Zip, {{"QD510R21.hex", hex, {}}}), true, {}, transferFailed, {}, {}},
        };
        for (const Case &c : cases) {
            // Drops the file of the case before, so an earlier upload can't pass for this one.
            QFile::remove(tftp.dir.filePath("QD510.hex"));
            QVERIFY(http.put("softwares/QD510.rar", c.archive));
            frame()->network().endpoints.tftpPort = c.silentPeer ? silent.localPort() : tftp.port;
            // Each case needs its own search, because an update ends with the collector's buttons
            // disabled.
            frame()->btnDiscoverClick();
            QTRY_COMPARE(frame()->network().list().count(), 1);
            prompter.calls.clear();
            mainStatus.clear();
            silentGot.clear();
            // Created before the click so that the signal can't be missed.
            QSignalSpy done(frame(), &TframeUDP::updateFinished);
            QTest::mouseClick(w<QToolButton>("btnUpdate"), Qt::LeftButton);
            QVERIFY(!w<QToolButton>("btnDiscover")->isEnabled());
            QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
            QCOMPARE(w<QLabel>("pnl1")->text(), c.status);
            const QStringList warnings = prompter.texts(Prompter::Kind::Warning);
            // An empty expected warning takes the other branch and demands that no warning was
            // given at all.
            if (c.warning.endsWith(QLatin1String(": "))) {
                QCOMPARE(warnings.size(), 1);
                QVERIFY2(warnings[0].startsWith(c.warning) && warnings[0].size() > c.warning.size(), qPrintable(warnings[0]));
            } else {
                QCOMPARE(warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
            }
            QCOMPARE(prompter.texts(Prompter::Kind::Information), c.info.isEmpty() ? QStringList() : QStringList{c.info});
            // An empty array means that nothing reached the server. That includes the silent case,
            // where the datagrams go to the other socket.
            QCOMPARE(tftp.received("QD510.hex"), c.received);
            QCOMPARE(mainStatus.contains(QStringLiteral("Operação finalizada")), c.status == QStringLiteral("Operação finalizada"));
            if (c.silentPeer) {
                // It was asked: "R", then the write request of the file, and nothing came back.
                QTRY_VERIFY(silentGot.size() >= 2);
                QCOMPARE(silentGot[0], QByteArray("R"));
                // A TFTP write request is the opcode 0, 2, then the file name and a zero byte: 2 +
                // 9 + 1 = 12 bytes. The length is given because the text holds zero bytes that
                // would otherwise end it at once.
                QVERIFY(silentGot[1].startsWith(QByteArray("\x00\x02QD510.hex\x00", 12)));
            }
            QVERIFY(w<QToolButton>("btnDiscover")->isEnabled());
            QVERIFY(collectorButtons(false));
            QVERIFY(!w<QSpinBox>("UPDown")->isEnabled());
            // Hidden and system entries are counted too, so nothing may remain of the download or
            // the unpacked files, whether the update succeeded or failed.
            QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                     QStringList());
        }
        // No server set: said so, nothing starts.
        frame()->firmwareServer = [] { return QString(); };
        frame()->btnDiscoverClick();
        QTRY_COMPARE(frame()->network().list().count(), 1);
        QTest::mouseClick(w<QToolButton>("btnUpdate"), Qt::LeftButton);
        // Warnings of the last case are still recorded, hence only the newest one is compared.
        QCOMPARE(prompter.texts(Prompter::Kind::Warning).last(), QStringLiteral("Nenhum servidor de firmware do QD510 foi definido"));
        QVERIFY(!frame()->updating());
    }
};

// Runs each private slot between init and cleanup under a QApplication. The moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstFrameUdp)
#include "tst_frameudp.moc"
