// The collector window's network side against emulated collectors, each on its own loopback
// address; requests go to those addresses, never to a broadcast.
#include "channels/core/network/CollectorNetwork.h"
#include "tests/peers/link/PeerSupport.h"

#include <gtest/gtest.h>

#include <QTcpServer>

using namespace CollectorNet;

namespace {

// Binding to port 0 makes the system pick a free port. The socket closes on return, which releases
// the number for the emulator or the network object to bind.
quint16 freeUdpPort(const QHostAddress &on = QHostAddress::LocalHost)
{
    QUdpSocket s;
    s.bind(on, 0);
    return s.localPort();
}

// The collectors share one UDP port and differ by address. Element i - 1 of all is the one on
// 127.0.0.i, and the tests rely on this to get from an answering address back to its emulator.
struct Collectors
{
    // n collectors on 127.0.0.1 .. 127.0.0.n, one port, MACs ...01, ...02, ...
    explicit Collectors(int n, const QStringList &extra = {})
    {
        port = freeUdpPort();
        for (int i = 1; i <= n; ++i) {
            QStringList args = {"--tcp", "0", "--udp", QString::number(port), "--net-ip", QStringLiteral("127.0.0.%1").arg(i),
                                "--net-mac", QStringLiteral("0004A30000%1").arg(i, 2, 10, QLatin1Char('0')),
                                "--net-name", QStringLiteral("QD-%1").arg(i)};
            all.push_back(std::make_unique<Emulator>(args + extra));
        }
    }
    // To be asserted before aim and any request, since an emulator that did not start would look
    // like a collector that does not answer.
    bool ready() const
    {
        for (const auto &e : all)
            if (!e->ready)
                return false;
        return true;
    }
    QList<QHostAddress> targets() const
    {
        QList<QHostAddress> t;
        for (int i = 1; i <= int(all.size()); ++i)
            t << QHostAddress(QStringLiteral("127.0.0.%1").arg(i));
        return t;
    }
    // Must run before discover: it replaces the request targets with the loopback addresses. The
    // local port for apply is picked on all IPv4 addresses, apart from the port the collectors
    // listen on.
    void aim(CollectorNetwork &net) const
    {
        net.endpoints.requestTargets = targets();
        net.endpoints.udpPort = port;
        net.endpoints.applyLocalPort = freeUdpPort(QHostAddress::AnyIPv4);
    }
    quint16 port = 0;
    std::vector<std::unique_ptr<Emulator>> all;
};

bool hasLine(const Emulator &e, const QString &start)
{
    for (const QString &l : e.log())
        if (l.startsWith(start))
            return true;
    return false;
}

} // namespace

TEST(CollectorNetworkPeer, DiscoveryListsThreeCollectorsInAnswerOrder)
{
    Collectors c(3);
    ASSERT_TRUE(c.ready());
    CollectorNetwork net;
    c.aim(net);
    int answers = 0;
    QObject::connect(&net, &CollectorNetwork::answered, [&](CollectorList::Answer a) {
        EXPECT_EQ(a.kind, CollectorList::Answer::Listed);
        ++answers;
    });
    net.discover();
    ASSERT_TRUE(eventually([&] { return net.list().count() == 3; }));
    EXPECT_FALSE(net.discovering());
    EXPECT_EQ(answers, 3);
    // Zero-based, so this is the third entry: the selection stands on the last one listed.
    EXPECT_EQ(net.list().current(), 2);
    EXPECT_EQ(net.list().statusText(), "Encontrados 3 monitores na rede");
    QStringList names;
    for (int i = 0; i < 3; ++i) {
        names << net.list().entry(i).name();
        EXPECT_EQ(addressText(net.list().answeredAt(i)), addressText(net.list().entry(i).myIPAddr));
        EXPECT_EQ(net.list().entry(i).myPort, quint16(c.all[size_t(net.list().answeredAt(i) & 0xff) - 1]->port));   // its TCP port
    }
    // The three answers may arrive in any order, so the names are compared sorted.
    names.sort();
    EXPECT_EQ(names, QStringList({"QD-1", "QD-2", "QD-3"}));
}

// A zeroed answer, a short one and none at all must end alike: nothing is listed and the discovery
// times out.
TEST(CollectorNetworkPeer, FaultyAnswersChangeNothingAndSilenceTimesOut)
{
    for (const char *fault : {"zero", "short", "silent"}) {
        Collectors c(1, {"--net-fault", fault});
        ASSERT_TRUE(c.ready());
        CollectorNetwork net;
        c.aim(net);
        // Kept short because each of the three faults waits it out in full; the 3000 ms allowed
        // below leave room for a slow machine.
        net.endpoints.discoveryTimeoutMs = 200;
        bool timedOut = false;
        QObject::connect(&net, &CollectorNetwork::timedOut, [&] { timedOut = true; });
        net.discover();
        ASSERT_TRUE(eventually([&] { return timedOut; }, 3000)) << fault;
        EXPECT_TRUE(net.list().isEmpty()) << fault;
        // The request did reach the collector, so the empty list is due to the answer and not to a
        // lost request.
        EXPECT_TRUE(hasLine(*c.all[0], "DISCOVERY from 127.0.0.1:")) << fault;
    }
}

TEST(CollectorNetworkPeer, RepeatedAnswerTakesTheKnownMacPath)
{
    Collectors c(1, {"--net-fault", "repeat"});
    ASSERT_TRUE(c.ready());
    CollectorNetwork net;
    c.aim(net);
    QList<CollectorList::Answer> answers;
    QObject::connect(&net, &CollectorNetwork::answered, [&](CollectorList::Answer a) { answers << a; });
    net.discover();
    ASSERT_TRUE(eventually([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers[0].kind, CollectorList::Answer::Listed);
    EXPECT_EQ(answers[1].kind, CollectorList::Answer::Updated);
    EXPECT_EQ(answers[1].resetAddress, 0x7F000001u);
    EXPECT_EQ(net.list().count(), 1);
}

TEST(CollectorNetworkPeer, ApplyGoesToTheAnsweringAddressFromTheApplyPort)
{
    Collectors c(2);
    ASSERT_TRUE(c.ready());
    CollectorNetwork net;
    c.aim(net);
    net.discover();
    ASSERT_TRUE(eventually([&] { return net.list().count() == 2; }));
    ASSERT_TRUE(net.list().stepDown());
    // Read after stepDown, which moves the selection; the edits below act on the selected entry.
    const int shown = net.list().current();
    const quint32 answeredAt = net.list().answeredAt(shown);
    net.list().setAddress(AddressField::IPAddress, 0x7F000063u);   // 127.0.0.99
    net.list().setAddress(AddressField::Gateway, 0x7F0000FEu);
    ASSERT_TRUE(net.list().setPortText("9704"));
    ASSERT_TRUE(net.list().setName("Linha 2"));
    net.list().setDhcp(true);
    const quint16 applyPort = net.endpoints.applyLocalPort;

    // The generation ties a confirmation to the list it was asked about. A different number is
    // refused and leaves the list intact, so the apply on the next line still succeeds.
    EXPECT_FALSE(net.apply(net.list().generation() + 1));   // a stale question sends nothing
    ASSERT_TRUE(net.apply(net.list().generation()));
    // Since the list is emptied at once, the single entry awaited further down can only come from
    // the collector's new answer.
    EXPECT_TRUE(net.list().isEmpty());
    EXPECT_EQ(net.localPort(), applyPort);

    // With two collectors, a last byte of 1 gives target all[0] and other all[1]; a last byte of 2
    // gives the reverse.
    const Emulator &target = *c.all[size_t(answeredAt & 0xff) - 1];
    const Emulator &other = *c.all[size_t(2 - (answeredAt & 0xff))];
    // Holds the edited fields together with those left as they were, and the sending port. It
    // stops at "mac=", so the MAC itself is not compared.
    const QString expected = QStringLiteral("APPLY from 127.0.0.1:%1 ip=127.0.0.99 mask=255.0.0.0 gateway=127.0.0.254 "
                                            "dns1=0.0.0.0 dns2=0.0.0.0 name=Linha 2 flags=40 port=9704 "
                                            "default=a9fe0001ffff0000 mac=")
                                 .arg(applyPort);
    ASSERT_TRUE(eventually([&] { return hasLine(target, expected); })) << target.log().join('\n').toStdString();
    EXPECT_FALSE(hasLine(other, "APPLY"));
    // The collector answers with its new settings, which are listed again.
    ASSERT_TRUE(eventually([&] { return net.list().count() == 1; }));
    EXPECT_EQ(addressText(net.list().entry(0).myIPAddr), "127.0.0.99");
    EXPECT_EQ(net.list().entry(0).name(), "Linha 2");
}

TEST(CollectorNetworkPeer, ResetRecordsReachTheCollectors)
{
    Collectors c(1, {"--silent-after", "0"});
    ASSERT_TRUE(c.ready());
    CollectorNetwork net;
    c.aim(net);
    net.discover();
    ASSERT_TRUE(eventually([&] { return net.list().count() == 1; }));
    net.factoryReset();
    // The factory reset empties the list without waiting for an answer, which is why the two
    // resets below are given the address explicitly.
    EXPECT_TRUE(net.list().isEmpty());
    ASSERT_TRUE(eventually([&] { return hasLine(*c.all[0], "RESET-FABRICA from 127.0.0.1:"); }));
    net.remoteReset(0x7F000001u);
    ASSERT_TRUE(eventually([&] { return c.all[0]->count("RESET-REMOTO 127.0.0.1") == 1; }));

    // "R" on the collector's TFTP port.
    QUdpSocket tftp;
    // This socket plays the collector's TFTP port. It is bound before the command is sent, as a
    // datagram to an unbound port would be lost.
    ASSERT_TRUE(tftp.bind(QHostAddress::LocalHost, 0));
    net.endpoints.tftpPort = tftp.localPort();
    ASSERT_TRUE(net.sendResetCommand(0x7F000001u));
    ASSERT_TRUE(eventually([&] { return tftp.hasPendingDatagrams(); }));
    // Sized from the waiting datagram, so the comparison covers the whole payload: one byte, with
    // no terminator or line end.
    QByteArray d(int(tftp.pendingDatagramSize()), '\0');
    tftp.readDatagram(d.data(), d.size());
    EXPECT_EQ(d, "R");
}
