// The run's notices by real SMTP on the loopback: a band in alarm gives its notice row and a mail
// to every recipient in Cc; with the server gone, the notice row is followed by a failure row and
// the run goes on with the next entry.
#include "SmtpPeer.h"
#include "platform/core/json/JsonFile.h"
#include "platform/core/wait/Wait.h"
#include "routes/core/scheduler/SchedulerRunner.h"
#include "tests/unit/scheduler/FakeSchedulerClock.h"
#include "tests/unit/scheduler/RecordingHosts.h"

#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// A scheduler run with two queued configurations, of which only A.CFG9 raises an alarm. The mail
// port is left unset, so a test must fill in porta before it calls run().
struct Station
{
    Station() : clock(at(2026, 3, 11, 10, 0, 0)), runner(model, clock)
    {
        ScheduleDocument doc;
        doc.rows.resize(1);
        doc.rows[0].arquivo = "A.CFG9";
        doc.email.enviar = true;
        doc.email.host = "127.0.0.1";
        doc.email.usuario = "estacao@planta.local";
        doc.email.senha = "s3nha";
        doc.email.destino = "chefe@planta.local; manut@planta.local";
        model.setDocument(doc);
        runner.engine().setDiretorioBase("/base/");   // the rows name configurations of this base folder
        hosts.channelsOf = {{"A.CFG9", 1}, {"B.CFG9", 1}};
        // Stands in for the measurement: reading A.CFG9 reports channel, band, measured value, the
        // two alarm limits and the resulting state. Here 7,20 lies above the second limit 7,10,
        // hence "Alarme 2". The lambda keeps this, so a Station must stay where it was built.
        hosts.onRead = [this](int) {
            if (hosts.opened.endsWith("A.CFG9"))
                runner.appendAlarmTexts({"Motor LA", "RMS", "7,20", "4,50", "7,10", "Alarme 2"});
        };
    }
    // Queues both configurations under the same row, starts the runner and waits for it to finish;
    // false means the wait ended in some other way.
    bool run()
    {
        runner.engine().queue().push_back({"A.CFG9", model.rows()[0].id});
        runner.engine().queue().push_back({"B.CFG9", model.rows()[0].id});
        runner.setRunning(true);
        // An empty queue alone is not enough, since the last entry may have left it while its step
        // is still in progress.
        return waitUntil([&] { return runner.engine().queue().empty() && !runner.stepInProgress(); },
                         WaitOptions{nullptr, 0, nullptr, 20000, 10}) == WaitResult::Done;
    }
    // Collects one column over all status rows; value() gives an empty string where a row is too
    // short, so a missing cell shows up in the comparison.
    QStringList column(int c) const
    {
        QStringList out;
        for (const QStringList &r : runner.statusRows())
            out << r.value(c);
        return out;
    }
    RecordingHosts hosts;
    ScheduleModel model;
    FakeSchedulerClock clock;
    SchedulerRunner runner;
};

} // namespace

TEST(SchedulerNoticePeer, AlarmNoticeIsMailed)
{
    SmtpPeer server("estacao@planta.local", "s3nha");
    ASSERT_GT(server.port(), 0);
    Station s;
    // The port is known only once the server is up, so it goes into the model after construction
    // but before the run.
    s.model.email().porta = QString::number(server.port());
    s.model.email().seguranca = SmtpMail::Security::None;   // the local server speaks no TLS
    ASSERT_TRUE(s.run());
    EXPECT_EQ(s.column(3), QStringList{"Alarme 2"});
    ASSERT_EQ(server.count(), 1);
    const SmtpPeer::Message m = server.message(1);
    EXPECT_EQ(m.envelope["user"].toString(), "estacao@planta.local");
    EXPECT_EQ(m.envelope["rcpt"].toVariant().toStringList(), (QStringList{"chefe@planta.local", "manut@planta.local"}));
    EXPECT_TRUE(m.data.contains("Subject: Aviso QD510\r\n"));
    // Soft line breaks must go before "=3D" is decoded. In the other order, an encoded "=" at the
    // end of a line would become "=\r\n" and lose its real line end.
    const QByteArray body = QByteArray(m.data).replace("=\r\n", "").replace("=3D", "=");
    EXPECT_TRUE(body.contains("o monitor A.CFG9, canal Motor LA detectou Alarme 2 na banda RMS.\r\nMedido = 7,20\r\n"
                              "(Ala1 = 4,50)\r\n(Ala2 = 7,10)"))
        << m.data.toStdString();
    EXPECT_TRUE(s.hosts.log.contains("open B.CFG9"));
}

TEST(SchedulerNoticePeer, ClosedPortGivesAFailureRowAndTheRunGoesOn)
{
    // Listening briefly makes the system pick a free port; closing it again leaves a number on
    // which a connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const int closed = probe.serverPort();
    probe.close();
    Station s;
    s.model.email().porta = QString::number(closed);
    ASSERT_TRUE(s.run());
    // The notice row comes first and survives the failed mail; the failure row follows it and, as
    // the next check shows, names no configuration.
    EXPECT_EQ(s.column(3), (QStringList{"Alarme 2", "Falha no envio de email"}));
    EXPECT_EQ(s.column(1), (QStringList{"A.CFG9", ""}));
    // The full log proves that B.CFG9 was opened, read and saved after the failure, in the same
    // steps as A.CFG9.
    EXPECT_EQ(s.hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0", "open B.CFG9", "read 0", "save 0"}));
}
