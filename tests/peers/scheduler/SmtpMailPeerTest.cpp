/*
 * Sends notices with SmtpMail::send to a real SMTP server process on the loopback and compares
 * what that server stored with what was asked for. Each test starts from settingsFor() and changes
 * only the fields it is about. The stored message is then taken apart by header() and
 * decodeQuotedPrintable(), so the checks do not rely on the sender's own encoding code. Login,
 * transport security and unusable settings are covered by both the returned result and the
 * server's record.
 */
#include "SmtpPeer.h"
#include "routes/core/scheduler/SmtpMail.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// The recipient list is untidy on purpose, with stray spaces and an empty last entry, and must
// still give exactly two addresses. authenticate keeps its default, which the first test relies on
// to see a login.
SmtpMail::Settings settingsFor(int port)
{
    SmtpMail::Settings s;
    s.host = "127.0.0.1";
    s.port = QString::number(port);
    s.user = "estacao@planta.local";
    s.password = "s3nha";
    s.recipients = " chefe@planta.local;manut@planta.local ; ";
    s.security = SmtpMail::Security::None;   // the local server speaks no TLS
    return s;
}

// Header value of a stored message (unfolded).
QByteArray header(const QByteArray &data, const QByteArray &name)
{
    // Only the part before the first blank line is searched, so body text cannot pass for a
    // header. Splitting at LF leaves a CR on each line, which trimmed() removes.
    for (const QByteArray &line : data.left(data.indexOf("\r\n\r\n")).split('\n')) {
        if (line.startsWith(name + ": "))
            return line.mid(name.size() + 2).trimmed();
    }
    // A missing header gives an empty value, which is how the test shows that no To line was
    // written.
    return QByteArray();
}

// Undoes quoted-printable byte by byte: "=\r\n" is a soft break and yields nothing, "=C3" yields
// the single byte 0xC3. A "=" with fewer than two bytes after it is copied as it stands.
QByteArray decodeQuotedPrintable(const QByteArray &in)
{
    QByteArray out;
    for (int i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size() && in[i + 1] == '\r' && in[i + 2] == '\n') {
            // Together with the loop's own step this skips all three bytes of the sequence.
            i += 2;
        } else if (in[i] == '=' && i + 2 < in.size()) {
            out += char(in.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace

TEST(SmtpMailPeer, NoticeWithAuthenticationReachesEveryRecipientInCc)
{
    SmtpPeer server("estacao@planta.local", "s3nha");
    ASSERT_GT(server.port(), 0);
    // The body mixes CRLF, a lone LF and a lone CR, and has a line with just a dot. SMTP ends a
    // message at such a line unless it is escaped, so the text after it would be lost if the dot
    // were sent raw.
    const QString body = QString::fromUtf8("Em 11/03/2026 o monitor Usina\\Bomba Água.CFG9, canal Motor detectou Alarme 2."
                                           "\r\nMedido = 7,20\n(Ala1 = 4,50) \r(Ala2 = 7,10)\r\n.\r\nfim");
    const SmtpMail::Result r = SmtpMail::send(settingsFor(server.port()), "Aviso QD510", body);
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    const SmtpPeer::Message m = server.message(1);
    EXPECT_EQ(m.envelope["user"].toString(), "estacao@planta.local");
    EXPECT_EQ(m.envelope["from"].toString(), "estacao@planta.local");
    EXPECT_EQ(m.envelope["rcpt"].toVariant().toStringList(), (QStringList{"chefe@planta.local", "manut@planta.local"}));
    EXPECT_EQ(header(m.data, "From"), "<estacao@planta.local>");
    EXPECT_EQ(header(m.data, "Cc"), "<chefe@planta.local>, <manut@planta.local>");
    // Recipients appear in Cc alone, so there must be no To header.
    EXPECT_TRUE(header(m.data, "To").isEmpty());
    EXPECT_EQ(header(m.data, "Subject"), "Aviso QD510");
    EXPECT_EQ(header(m.data, "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(header(m.data, "Content-Transfer-Encoding"), "quoted-printable");
    // No bare CR or LF anywhere in the message.
    const QByteArray crlfFree = QByteArray(m.data).replace("\r\n", "");
    EXPECT_FALSE(crlfFree.contains('\r') || crlfFree.contains('\n'));
    const QByteArray decoded = decodeQuotedPrintable(m.data.mid(m.data.indexOf("\r\n\r\n") + 4));
    // Each kind of line end is expected back as CRLF, while the space before the lone CR and the
    // dot line survive. Trimming drops line ends added after the body.
    EXPECT_EQ(QString::fromUtf8(decoded.trimmed()),
              QString::fromUtf8("Em 11/03/2026 o monitor Usina\\Bomba Água.CFG9, canal Motor detectou Alarme 2."
                                "\r\nMedido = 7,20\r\n(Ala1 = 4,50) \r\n(Ala2 = 7,10)\r\n.\r\nfim"));
}

TEST(SmtpMailPeer, AuthenticationOnlyWhenTicked)
{
    SmtpPeer server("estacao@planta.local", "s3nha");
    ASSERT_GT(server.port(), 0);
    SmtpMail::Settings s = settingsFor(server.port());
    s.authenticate = false;
    // A wrong password that is never sent does no harm: the mail goes out and the envelope has no
    // user.
    s.password = "errada";
    ASSERT_TRUE(SmtpMail::send(s, "Aviso QD510", "x").ok);
    EXPECT_TRUE(server.message(1).envelope["user"].isNull());
    // Ticked with a wrong password: refused, nothing stored.
    s.authenticate = true;
    const SmtpMail::Result r = SmtpMail::send(s, "Aviso QD510", "x");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    // Still the one message from the unauthenticated send.
    EXPECT_EQ(server.count(), 1);
}

// Against a server without TLS, the password crosses the wire only when the user chose "none":
// STARTTLS required stops before AUTH (the server offers no STARTTLS), implicit TLS never gets
// past the handshake. Nothing is delivered in those two cases, and the failure says why.
TEST(SmtpMailPeer, ThePasswordGoesInClearOnlyWhenNoneWasChosen)
{
    struct Case { const char *what; SmtpMail::Security security; bool sent; };
    const Case cases[] = {
        {"STARTTLS required (the default)", SmtpMail::Settings{}.security, false},
        {"implicit TLS", SmtpMail::Security::ImplicitTls, false},
        {"none", SmtpMail::Security::None, true},
    };
    // A fresh server for each case keeps the login and message counts from carrying over.
    for (const Case &c : cases) {
        SmtpPeer server("estacao@planta.local", "s3nha");
        ASSERT_GT(server.port(), 0);
        SmtpMail::Settings s = settingsFor(server.port());
        s.security = c.security;
        // Short limits, because a TLS handshake with a plain-text server never completes and would
        // otherwise hold up the test.
        s.connectTimeoutS = 5;
        s.totalTimeoutS = 10;
        const SmtpMail::Result r = SmtpMail::send(s, "Aviso QD510", "x");
        EXPECT_EQ(r.ok, c.sent) << c.what << ": " << r.error.toStdString();
        if (c.sent) {
            EXPECT_EQ(server.authAttempts(), QList<QByteArray>{"estacao@planta.local s3nha"}) << c.what;
            EXPECT_EQ(server.count(), 1) << c.what;
        } else {
            EXPECT_FALSE(r.error.isEmpty()) << c.what;
            EXPECT_TRUE(server.authAttempts().isEmpty()) << c.what;
            EXPECT_EQ(server.count(), 0) << c.what;
        }
    }
    // The first case takes its value from the default itself and would follow a change to implicit
    // TLS unnoticed, so the default is pinned here.
    EXPECT_EQ(SmtpMail::Settings{}.security, SmtpMail::Security::StartTlsRequired);
}

TEST(SmtpMailPeer, FailuresAreReported)
{
    // A port nobody listens on.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int closed = probe.serverPort();
    probe.close();
    struct Case { QString port; QString recipients; };
    // In turn: a closed port, a port that is not a number, port 0, and a list that holds no
    // address once split and trimmed.
    const Case cases[] = {{QString::number(closed), "a@b.cd"}, {"25x", "a@b.cd"}, {"0", "a@b.cd"},
                          {QString::number(closed), " ; "}};
    for (const Case &c : cases) {
        SmtpMail::Settings s = settingsFor(0);
        s.port = c.port;
        s.recipients = c.recipients;
        const SmtpMail::Result r = SmtpMail::send(s, "Aviso QD510", "x");
        EXPECT_FALSE(r.ok) << c.port.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << c.port.toStdString();
    }
}
