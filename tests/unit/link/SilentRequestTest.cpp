// A command left unanswered and a query left unanswered, against a local server that accepts
// the connection and answers only the connection set-up: the command's silence closes the
// link (the next command reconnects), the query's keeps it open.
#include "shell/core/link/InstrumentLinkController.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace P = InstrumentProtocol;

TEST(SilentRequest, AnUnansweredQueryKeepsTheLinkAnUnansweredCommandClosesIt)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = server.nextPendingConnection()) {
            ++connections;
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                if (s->readAll().contains("ATT\r"))
                    s->write("ATT=QD510\r");   // identification only; "CPM" stays unanswered
            });
        }
    });
    LinkModel model;
    InstrumentLinkController c(&model);
    c.setTimeScale(0.01);
    c.selectLink(LinkKind::Intranet);
    c.network = {QString::number(server.serverPort()), QStringLiteral("127.0.0.1"), QString()};
    model.s.Stop = false;

    ASSERT_EQ(c.send(P::cmdIdentify()), SendResult::Answered);
    ASSERT_EQ(connections, 1);
    EXPECT_EQ(c.query(P::cmdSpeed()), SendResult::NoAnswer);
    EXPECT_TRUE(c.socketConnected());
    EXPECT_EQ(c.send(P::cmdIdentify()), SendResult::Answered);
    EXPECT_EQ(connections, 1);

    EXPECT_EQ(c.send(P::cmdSpeed()), SendResult::NoAnswer);
    EXPECT_FALSE(c.socketConnected());
    EXPECT_EQ(c.send(P::cmdIdentify()), SendResult::Answered);   // reconnected
    EXPECT_EQ(connections, 2);
}
