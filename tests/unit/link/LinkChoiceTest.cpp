// Link choice, network checks and the relay test, without a collector.
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/ReachabilityProbe.h"

#include <QTcpServer>

#include <gtest/gtest.h>

namespace P = InstrumentProtocol;

namespace {
// Exercises the choice of link, the checks before a network connection and the sending of commands
// with no collector attached. The helper joins a model to its controller and collects the
// controller's messages, so a test can compare what the user would be told. Choosing a link sets
// Stop, and a send while Stop is set returns at once; tests that want to get further clear it
// first. The probe test stands apart and uses local TCP servers.
struct Link
{
    Link()
    {
        c.setTimeScale(0.01);
        QObject::connect(&c, &InstrumentLinkController::message, [this](const QString &m) { messages << m; });
    }
    // Declared before the controller, which receives its address on construction and must not
    // outlive it.
    LinkModel model;
    InstrumentLinkController c{&model};
    QStringList messages;
};
} // namespace

TEST(LinkChoice, NetworkChecksReportEveryMissingSettingAndDoNotConnect)
{
    struct Row { LinkKind kind; QString porta, ip, url; QStringList expected; };
    const Row rows[] = {
        {LinkKind::Intranet, "9704", "0.0.0.0", "", {"Defina um endereço de IP"}},
        {LinkKind::Intranet, "", "0.0.0.0", "", {"Defina uma Porta de Comunicação", "Defina um endereço de IP"}},
        {LinkKind::Intranet, "0", "127.0.0.1", "", {"Defina uma Porta de Comunicação"}},
        {LinkKind::Internet, "9704", "0.0.0.0", "", {"Defina um endereço de URL"}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.expected.join('+').toStdString());
        Link l;
        l.c.selectLink(r.kind);
        l.c.network = {r.porta, r.ip, r.url};
        l.model.s.Stop = false;
        EXPECT_FALSE(l.c.ConectaRede());   // a failed check is a failure, never a connection
        EXPECT_EQ(l.messages, r.expected);
        EXPECT_FALSE(l.c.socketConnected());
        // A command cannot be sent either, and the reconnection tried no remote reset.
        l.messages.clear();
        EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::NoLink);
    }
}

TEST(LinkChoice, NetworkSettingsAreReloadedBeforeAReconnection)
{
    Link l;
    l.c.selectLink(LinkKind::Intranet);
    // Without this the send below would return Stopped and never reach the reload.
    l.model.s.Stop = false;
    int reloads = 0;
    l.c.reloadNetworkSettings = [&](NetworkSettings &n) {
        ++reloads;
        n.porta = "1";   // nothing listens on port 1 of the loopback
        n.ipAddress = "127.0.0.1";
        return true;
    };
    // The send finds no connection, reloads the settings once and tries to connect with them.
    EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::NoLink);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(l.c.network.ipAddress, "127.0.0.1");
    // No message means the reloaded port and address passed the checks; the attempt failed only at
    // connecting.
    EXPECT_TRUE(l.messages.isEmpty());
}

TEST(LinkChoice, SimulatorAnswersAtOnceAndInternetNeedsTheInternet)
{
    Link l;
    EXPECT_TRUE(l.c.selectLink(LinkKind::Virtual));
    EXPECT_EQ(l.model.s.Versao_Hardware, kHardwareSimulator);
    EXPECT_EQ(l.model.caps.numeroCanais, 2);
    EXPECT_TRUE(l.model.s.Stop);   // choosing a link stops what runs
    // Choosing the simulator has set Stop, and even its immediate answer needs it cleared.
    l.model.s.Stop = false;
    EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Answered);
    EXPECT_TRUE(l.model.s.RespostaOk);

    // The check is replaced so that the result doesn't depend on the network of the machine
    // running the test.
    l.c.internetCheck = [] { return false; };
    EXPECT_FALSE(l.c.selectLink(LinkKind::Internet));
    EXPECT_EQ(l.c.linkKind(), LinkKind::Virtual);   // the previous choice stays
    EXPECT_EQ(l.messages, QStringList{"Internet não conectada"});

    EXPECT_TRUE(l.c.selectLink(LinkKind::Usb));
    // The simulator's hardware code must not survive the change to a real link.
    EXPECT_EQ(l.model.s.Versao_Hardware, 0);
    EXPECT_EQ(l.model.statusComando(), "USB");
}

TEST(LinkChoice, StoppedSendAndRelayOnOtherCollectors)
{
    Link l;
    l.c.selectLink(LinkKind::Usb);
    EXPECT_EQ(l.c.send(P::cmdIdentify()), SendResult::Stopped);   // Stop is set: nothing is sent
    EXPECT_FALSE(l.model.s.RespostaOk);
    l.model.SetVersaoHardware(10);
    EXPECT_EQ(l.c.BtnReleClick(true), QString());   // only code 12 has a relay
    // Stop was still set at the send above, so it was cleared by the calls since then.
    EXPECT_FALSE(l.model.s.Stop);
}

TEST(LinkChoice, ReachabilityProbeOnTheLoopback)
{
    QTcpServer server;
    // Port 0 lets the system pick a free port, so tests running side by side don't collide.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const quint16 open = server.serverPort();
    // Listening and closing again yields a port number that was free a moment ago, where a
    // connection should be refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();

    EXPECT_TRUE(ReachabilityProbe::ping("127.0.0.1", 1000, open));   // echo, or the TCP stand-in
    EXPECT_TRUE(ReachabilityProbe::ping("127.0.0.1", 1000, open, ReachabilityProbe::Method::TcpOnly));
    // TcpOnly is needed here: the loopback may answer an echo whatever the state of the port, and
    // the default method would then report success.
    EXPECT_FALSE(ReachabilityProbe::ping("127.0.0.1", 1000, closedPort, ReachabilityProbe::Method::TcpOnly));
}
