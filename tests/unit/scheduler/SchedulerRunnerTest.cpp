#include "FakeSchedulerClock.h"
#include "RecordingHosts.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "routes/core/scheduler/SchedulerRunner.h"
#include "tests/support/HostilePaths.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct RunBench
{
    RunBench() : clock(at(2026, 3, 11, 10, 0, 0)), runner(model, clock)
    {
        ScheduleDocument doc;
        for (const char *file : {"A.CFG9", "B.CFG9"}) {
            ScheduleRow r;
            r.ativo = true;
            r.arquivo = file;
            r.hora = "01:00:00";
            r.adiar = "00:02:00";
            doc.rows.push_back(r);
        }
        model.setDocument(doc);
        runner.engine().setDiretorioBase("/base/");
        runner.setMailSender([this](const SmtpMail::Settings &s, const QString &subject, const QString &body) {
            mails << subject + "|" + s.recipients + "|" + body;
            return SmtpMail::Result{mailOk, mailOk ? QString() : QStringLiteral("recusado")};
        });
    }
    void queue(const QString &config, int row) { runner.engine().queue().push_back({config, model.rows()[row].id}); }
    bool runUntilEmpty()
    {
        runner.setRunning(true);
        return waitUntil([&] { return runner.engine().queue().empty() && !runner.stepInProgress(); },
                         WaitOptions{nullptr, 0, nullptr, 5000, 5}) == WaitResult::Done;
    }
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
    QStringList mails;
    bool mailOk = true;
};

} // namespace

TEST(SchedulerRunner, FailingChannelRetriedOnceAfterAResetThenUnread)
{
    RunBench r;
    r.hosts.channelsOf = {{"A.CFG9", 2}, {"B.CFG9", 1}};
    r.hosts.internet = true;
    r.hosts.address = "127.0.0.1";
    // A: channel 1 fails once and reads after the reset. B: fails, and the retry is used up.
    r.hosts.failures = {true, false, true, false, false};
    r.queue("A.CFG9", 0);
    r.queue("B.CFG9", 1);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0", "read 1", "reset 7f000001", "read 1",
                                        "save 1", "open B.CFG9", "read 0", "reset 7f000001", "read 0"}));
    ASSERT_EQ(r.runner.statusRows().size(), 1u);
    EXPECT_EQ(r.runner.statusRows()[0].mid(1, 3), (QStringList{"B.CFG9", "", QString::fromUtf8("Não Lido")}));
    EXPECT_FALSE(r.hosts.readingControls);
    // A collector named by host name is reset at its address; without the internet link, no reset.
    r.hosts.address = "localhost";
    r.hosts.failures = {false, true};
    r.hosts.log.clear();
    r.queue("B.CFG9", 1);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_TRUE(r.hosts.log.contains("reset 7f000001"));
    r.hosts.internet = false;
    r.hosts.failures = {false, true};
    r.hosts.log.clear();
    r.queue("B.CFG9", 1);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.hosts.log, (QStringList{"open B.CFG9", "read 0", "read 0", "save 0"}));
}

TEST(SchedulerRunner, AlarmsGiveNoticeRowsAndMails)
{
    RunBench r;
    r.hosts.channelsOf = {{"A.CFG9", 1}};
    r.model.email().enviar = true;
    r.model.email().destino = "chefe@planta.local";
    r.hosts.lang = 1;
    r.hosts.onRead = [&](int) {
        r.runner.appendAlarmTexts({"Motor LA", "RMS", "7,20", "4,50", "7,10", "Alarme 2"});
        r.runner.appendAlarmTexts({"Motor LA", "Pico", "20,0", "10,0", "15,0", "Alarme 2"});
    };
    r.queue("A.CFG9", 0);
    r.mailOk = false;   // the second mail fails
    r.runner.setMailSender([&](const SmtpMail::Settings &, const QString &subject, const QString &body) {
        r.mails << subject + "|" + body.section("\r\n", 0, 0);
        return SmtpMail::Result{r.mails.size() == 1, QString()};
    });
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.column(3), (QStringList{"Alarme 2", "Alarme 2", "Falha no envio de email"}));
    EXPECT_EQ(r.runner.statusRows()[0].mid(1), (QStringList{"A.CFG9", "Motor LA", "Alarme 2", "RMS", "7,20", "4,50", "7,10"}));
    EXPECT_EQ(r.runner.statusRows()[0][0], r.runner.statusRows()[1][0]);   // the entry's start time
    ASSERT_EQ(r.mails.size(), 2);
    EXPECT_EQ(r.mails[0], "Aviso QD510|In " + r.runner.statusRows()[0][0]
                              + " the monitor A.CFG9, channel Motor LA detected Alarme 2 in RMS band.");
}

TEST(SchedulerRunner, UnreadEntryIsMailedWhenNoticesAreOn)
{
    RunBench r;
    r.model.email().enviar = true;
    r.queue("Falta.CFG9", 0);   // cannot be opened
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.column(3), QStringList{QString::fromUtf8("Não Lido")});
    ASSERT_EQ(r.mails.size(), 1);
    EXPECT_TRUE(r.mails[0].endsWith(QString::fromUtf8(" Falta.CFG9 Não Lido"))) << r.mails[0].toStdString();
}

// What the program would show in a box while a step reads (the acquisition's refusals, a
// question) reaches nobody's screen: the messages become the reason of the unread row and
// its mail, or a row of their own after a good reading; a question takes its default answer.
TEST(SchedulerRunner, MessagesOfAStepAreListedNotShown)
{
    ScriptedPrompter screen;
    Prompter::setInstance(&screen);
    const auto restore = qScopeGuard([] { Prompter::setInstance(nullptr); });
    RunBench r;
    r.model.email().enviar = true;
    r.hosts.channelsOf = {{"A.CFG9", 2}};
    r.hosts.failures = {true, false, false};   // channel 0 reads; channel 1 fails, retry included
    Prompter::Button answered = Prompter::Button::Cancel;
    r.hosts.onRead = [&](int ch) {
        if (ch == 0) {
            Prompter::instance().warning("ATENÇÃO", "Arquivo de estado não gravado");
            answered = Prompter::instance().question("Sinal", "Substituir?", {Prompter::Button::Yes, Prompter::Button::No},
                                                     Prompter::Button::No);
        } else {
            Prompter::instance().warning("ATENÇÃO", "O coletor não respondeu.\nA leitura foi interrompida.");
        }
    };
    r.queue("A.CFG9", 0);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_TRUE(screen.calls.isEmpty()) << screen.calls.value(0).text.toStdString();
    EXPECT_EQ(&Prompter::instance(), &screen);   // the screen's prompter is back after the step
    EXPECT_EQ(answered, Prompter::Button::No);
    EXPECT_EQ(r.column(3), (QStringList{"Aviso", QString::fromUtf8("Não Lido")}));
    EXPECT_EQ(r.column(4), (QStringList{"Arquivo de estado não gravado",
                                        QString::fromUtf8("O coletor não respondeu. A leitura foi interrompida.")}));
    ASSERT_EQ(r.mails.size(), 1);
    EXPECT_TRUE(r.mails[0].endsWith(QString::fromUtf8("A.CFG9 Não Lido\r\nO coletor não respondeu. A leitura foi interrompida.")))
        << r.mails[0].toStdString();
}

// A reading whose save failed (a full disk) is reported as unread, with what the save said,
// and the next channel window is still read and saved.
TEST(SchedulerRunner, ReadingThatWasNotSavedIsUnread)
{
    ScriptedPrompter screen;
    Prompter::setInstance(&screen);
    const auto restore = qScopeGuard([] { Prompter::setInstance(nullptr); });
    RunBench r;
    r.model.email().enviar = true;
    r.hosts.channelsOf = {{"A.CFG9", 2}};
    r.hosts.onSave = [](int ch) {
        if (ch == 0)
            Prompter::instance().warning("ATENÇÃO", "Não foi possível gravar o arquivo x.ZUNO8: disco cheio");
        return ch != 0;
    };
    r.queue("A.CFG9", 0);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0", "read 1", "save 1"}));
    EXPECT_EQ(r.column(3), QStringList{QString::fromUtf8("Não Lido")});
    EXPECT_EQ(r.column(4), QStringList{QString::fromUtf8("Não foi possível gravar o arquivo x.ZUNO8: disco cheio")});
    ASSERT_EQ(r.mails.size(), 1);
    EXPECT_TRUE(r.mails[0].endsWith("disco cheio")) << r.mails[0].toStdString();
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST(SchedulerRunner, PauseDuringTheFirstOfThreeChannelWindows)
{
    RunBench r;
    r.hosts.channelsOf = {{"A.CFG9", 3}};
    r.hosts.onRead = [&](int ch) {
        if (ch == 0)
            r.runner.setRunning(false);
    };
    int stops = 0;
    QObject::connect(&r.runner, &SchedulerRunner::stopped, [&] { ++stops; });
    r.queue("A.CFG9", 0);
    r.queue("B.CFG9", 1);
    r.runner.setRunning(true);
    ASSERT_EQ(waitUntil([&] { return stops > 0; }, WaitOptions{nullptr, 0, nullptr, 5000, 5}), WaitResult::Done);
    EXPECT_EQ(r.hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0"}));
    ASSERT_EQ(r.runner.engine().queue().size(), 1u);   // A removed, B waits
    EXPECT_EQ(r.runner.engine().queue().front().config, "B.CFG9");
    EXPECT_TRUE(r.hosts.readingControls);
    waitFor(50);
    EXPECT_EQ(stops, 1);
}

TEST(SchedulerRunner, PressingPlayUpAndDownDuringAStepStartsNoSecondStep)
{
    RunBench r;
    r.hosts.channelsOf = {{"A.CFG9", 2}, {"B.CFG9", 1}};
    r.hosts.onRead = [&](int ch) {
        if (ch == 0 && r.hosts.opened.endsWith("A.CFG9")) {
            r.runner.setRunning(false);
            r.runner.setRunning(true);
            waitFor(30);   // the event loop runs inside the reading
        }
    };
    r.queue("A.CFG9", 0);
    r.queue("B.CFG9", 1);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.hosts.log.filter("open").size(), 2);
    EXPECT_EQ(r.hosts.log.filter("read").size(), 3);   // channel 1 of A is skipped after the pause
    EXPECT_TRUE(r.runner.statusRows().empty());
}

TEST(SchedulerRunner, SpeedWindowOfTheQueueingRow)
{
    RunBench r;
    r.hosts.channelsOf = {{"P1.CFG9", 1}, {"A.CFG9", 1}};
    r.hosts.k0 = true;
    r.model.rows()[0].rpmMin = "1000";   // one limit only
    r.model.rows()[0].rpmMax = "0";
    r.model.rows()[1].rpmMin = "0";      // none at all: no speed measured
    r.model.rows()[1].rpmMax = "";
    r.hosts.speed = 1000;                // exactly the minimum: outside
    r.queue("P1.CFG9", 0);               // a route point queued by row 0
    r.queue("A.CFG9", 1);
    ASSERT_TRUE(r.runUntilEmpty());
    // Row 0's window fails; measuring the speed used up the retry: unread, and the row waits its "Adiar".
    EXPECT_EQ(r.hosts.log, (QStringList{"open P1.CFG9", "speed 0", "open A.CFG9", "read 0", "save 0"}));
    EXPECT_EQ(r.column(1), QStringList{"P1.CFG9"});
    EXPECT_EQ(r.model.rows()[0].restante, "00:02:00");
    r.hosts.speed = 1001;
    r.hosts.log.clear();
    r.queue("P1.CFG9", 0);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.hosts.log, (QStringList{"open P1.CFG9", "speed 0", "read 0", "save 0"}));
    // With the once-per-turn sensor up there is no speed check at all.
    r.hosts.k0 = false;
    r.hosts.speed = 10;
    r.hosts.log.clear();
    r.queue("P1.CFG9", 0);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_EQ(r.hosts.log, (QStringList{"open P1.CFG9", "read 0", "save 0"}));
}

TEST(SchedulerRunner, NoStepInsideAUsersReading)
{
    RunBench r;
    r.hosts.channelsOf = {{"A.CFG9", 1}};
    r.hosts.busy = true;
    r.queue("A.CFG9", 0);
    r.runner.setRunning(true);
    waitFor(1300);   // a tick has come and gone
    EXPECT_TRUE(r.hosts.log.isEmpty());
    r.hosts.busy = false;   // the reading ended: the next tick starts the step
    ASSERT_EQ(waitUntil([&] { return r.runner.engine().queue().empty(); }, WaitOptions{nullptr, 0, nullptr, 3000, 5}),
              WaitResult::Done);
    EXPECT_EQ(r.hosts.log, (QStringList{"open A.CFG9", "read 0", "save 0"}));
}

TEST(SchedulerRunner, StartRefusedWithUnsavedChanges)
{
    RunBench r;
    r.model.addRow();
    EXPECT_FALSE(r.runner.setRunning(true));
    EXPECT_FALSE(r.runner.running());
    r.model.setSalvou(true);
    EXPECT_TRUE(r.runner.setRunning(true));
    EXPECT_EQ(r.runner.timerIntervalMs(), 1000);
}

TEST(SchedulerRunner, RowsAndRoutePointsOutsideTheBaseAreRefusedNotMeasured)
{
    QTemporaryDir tmp;
    const hostile::Tree t = hostile::tree(tmp.path());
    ASSERT_TRUE(t.make());
    RunBench r;
    // Two route rows: a route inside whose points all lead out, and a route outside.
    ScheduleDocument doc;
    for (const char *file : {"R.ROTA8", "..\\victim\\M\\R.ROTA8"}) {
        ScheduleRow row;
        row.ativo = true;
        row.arquivo = file;
        row.hora = "01:00:00";
        doc.rows.push_back(row);
    }
    r.model.setDocument(doc);
    r.runner.engine().setDiretorioBase(t.base);
    r.hosts.channelsOf = {{"M.CFG9", 1}};
    QByteArray route = "[";
    for (const QString &e : t.entries())
        route += (route.size() > 1 ? ", " : "") + QByteArray("{\"Arquivo\": \"")
                 + e.toUtf8().replace("\\", "\\\\") + "\"}";
    ASSERT_TRUE(hostile::put(t.base + "/R.ROTA8", route + "]"));
    ASSERT_TRUE(hostile::put(t.victim + "/M/R.ROTA8", "[{\"Arquivo\": \"M\"}]"));
    const QByteArray before = t.hash();

    // The route outside is queued as it stands (to be refused), never read for its points.
    r.runner.engine().start();
    r.runner.engine().readNow(0);
    r.runner.engine().readNow(1);
    r.clock.advance(1000);
    r.runner.engine().tick();
    QStringList queued;
    for (const QueuedEntry &e : r.runner.engine().queue())
        queued << e.config;
    QStringList expected;
    for (const QString &e : t.entries())
        expected << e + ".CFG9";
    EXPECT_EQ(queued, expected + QStringList{"..\\victim\\M\\R.ROTA8"});

    // Measuring refuses each entry with a row that names it (one step a second: two of them).
    r.runner.engine().queue().clear();
    r.queue(expected[0], 0);
    r.queue(expected.last(), 0);
    ASSERT_TRUE(r.runUntilEmpty());
    EXPECT_TRUE(r.hosts.log.isEmpty()) << r.hosts.log.join(", ").toStdString();
    EXPECT_EQ(r.column(1), (QStringList{expected[0], expected.last()}));
    for (const QString &why : r.column(3))
        EXPECT_TRUE(why.contains(QString::fromUtf8("recusado"))) << why.toStdString();
    EXPECT_EQ(t.hash(), before);
}
