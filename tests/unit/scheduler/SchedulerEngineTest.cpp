#include "FakeSchedulerClock.h"
#include "routes/core/scheduler/SchedulerEngine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ScheduleRow row(const char *file, const char *periodo, const char *hora, const char *data = "", bool ativo = true)
{
    ScheduleRow r;
    r.ativo = ativo;
    r.arquivo = QString::fromUtf8(file);
    r.periodo = QString::fromUtf8(periodo);
    r.hora = hora;
    r.data = QString::fromUtf8(data);
    return r;
}

struct Bench
{
    explicit Bench(const QDateTime &start, std::vector<ScheduleRow> rows) : clock(start), engine(model, clock)
    {
        ScheduleDocument doc;
        doc.rows = std::move(rows);
        model.setDocument(doc);
    }
    // Ticks every step ms for total ms; returns the seconds (from the start) of the ticks that queued.
    std::vector<int> run(qint64 totalMs, qint64 stepMs = 1000)
    {
        std::vector<int> due;
        for (qint64 t = stepMs; t <= totalMs; t += stepMs) {
            clock.advance(stepMs);
            elapsed += stepMs;
            if (engine.tick() > 0)
                due.push_back(int(elapsed / 1000));
        }
        return due;
    }
    QStringList queued() const
    {
        QStringList out;
        for (const QueuedEntry &e : engine.queue())
            out << e.config;
        return out;
    }
    ScheduleModel model;
    FakeSchedulerClock clock;
    SchedulerEngine engine;
    qint64 elapsed = 0;
};

} // namespace

TEST(SchedulerEngine, IntervalCountsRunningTimeOnly)
{
    Bench b(at(2026, 3, 11, 10, 0, 0), {row("a.CFG9", "Intervalo", "00:00:05")});
    b.engine.start();
    EXPECT_EQ(b.run(12000), (std::vector<int>{5, 10}));
    EXPECT_EQ(b.model.rows()[0].restante, "00:00:03");
    // Paused for a minute: nothing counts meanwhile.
    b.engine.stop();
    b.clock.advance(60000);
    EXPECT_EQ(b.engine.tick(), 0);
    b.engine.start();
    EXPECT_EQ(b.run(3000), (std::vector<int>{15}));   // the 3 s left before the pause
    b.engine.queue().clear();
    b.clock.advance(3000);
    EXPECT_EQ(b.engine.tick(), 0);
    EXPECT_EQ(b.model.rows()[0].restante, "00:00:02");
    // A tick 4 s late (nested waits of a reading) counts its real seconds: due, and the 2 s
    // it overran come off the next interval.
    b.clock.advance(4000);
    EXPECT_EQ(b.engine.tick(), 1);
    EXPECT_EQ(b.model.rows()[0].restante, "00:00:03");
}

TEST(SchedulerEngine, RowsThatAreNeverDue)
{
    Bench b(at(2026, 3, 11, 10, 0, 0),
            {row("zero.CFG9", "Intervalo", "00:00:00"), row("off.CFG9", "Intervalo", "00:00:02", "", false),
             row("odd.CFG9", "Sempre", "00:00:00"), row("day.CFG9", "Todo Dia", "10:00:02", "", false)});
    b.engine.start();
    EXPECT_TRUE(b.run(10000).empty());
    EXPECT_EQ(b.model.rows()[1].restante, "00:00:02");   // an inactive interval does not count down
    // "Ler Agora" makes any active row due at the next tick, whatever its period.
    b.model.rows()[0].ativo = true;
    b.engine.readNow(0);
    EXPECT_EQ(b.model.rows()[0].restante, "00:00:01");
    b.model.rows()[2].ativo = true;
    b.engine.readNow(2);
    b.clock.advance(1000);
    EXPECT_EQ(b.engine.tick(), 2);
    EXPECT_EQ(b.queued(), (QStringList{"zero.CFG9", "odd.CFG9"}));
    b.clock.advance(1000);
    EXPECT_EQ(b.engine.tick(), 0);
}

TEST(SchedulerEngine, DailyRowAndLateTicks)
{
    Bench b(at(2026, 3, 11, 7, 59, 55), {row("d.CFG9", "Todo Dia", "08:00:00")});
    b.engine.start();
    EXPECT_EQ(b.run(4000), std::vector<int>{});
    EXPECT_EQ(b.model.rows()[0].restante, "00:00:01");
    // The tick that should come at 08:00:00 comes 3 s late: the run is not lost, nor repeated.
    b.clock.advance(4000);
    EXPECT_EQ(b.engine.tick(), 1);
    b.clock.advance(1000);
    EXPECT_EQ(b.engine.tick(), 0);
    EXPECT_EQ(b.model.rows()[0].restante, "23:59:56");
    // The next day, on time; one second later the next run is a day minus a second away.
    b.clock.wall = at(2026, 3, 12, 7, 59, 59, 600);
    EXPECT_EQ(b.engine.tick(), 0);
    b.clock.wall = at(2026, 3, 12, 8, 0, 0);
    EXPECT_EQ(b.engine.tick(), 1);
    EXPECT_EQ(b.model.rows()[0].restante, "00:00:00");
    b.clock.wall = at(2026, 3, 12, 8, 0, 1);
    EXPECT_EQ(b.engine.tick(), 0);
    EXPECT_EQ(b.model.rows()[0].restante, "23:59:59");
}

TEST(SchedulerEngine, DaylightSavingDays)
{
    // Clocks go back from 03:00 to 02:00: the 02:30 run happens once, not twice.
    Bench back(at(2026, 10, 25, 2, 29, 58), {row("d.CFG9", "Todo Dia", "02:30:00")});
    back.engine.start();
    EXPECT_EQ(back.run(3000), std::vector<int>{2});
    back.clock.wall = at(2026, 10, 25, 2, 0, 0);   // the hour repeats
    int runs = 0;
    for (int i = 0; i < 3600; ++i) {
        back.clock.advance(1000);
        runs += back.engine.tick();
    }
    EXPECT_EQ(runs, 0);
    // Clocks go forward from 02:00 to 03:00: a 02:30 run that never shows on the clock still runs.
    Bench fwd(at(2026, 3, 29, 1, 59, 59), {row("d.CFG9", "Todo Dia", "02:30:00")});
    fwd.engine.start();
    fwd.clock.wall = at(2026, 3, 29, 3, 0, 0);
    fwd.clock.steady += 1000;
    EXPECT_EQ(fwd.engine.tick(), 1);
    EXPECT_EQ(fwd.model.rows()[0].restante, "23:30:00");
}

TEST(SchedulerEngine, WeeklyAndMonthlyRowsAcrossMonthEnds)
{
    Bench b(at(2026, 1, 30, 22, 0, 0),
            {row("m.CFG9", "Todo Mês", "23:00:00", "30"), row("w.CFG9", "Toda Semana", "06:00:00", "Segunda")});
    b.engine.start();
    b.engine.tick();
    EXPECT_EQ(b.model.rows()[0].restante, "01:00:00");
    EXPECT_EQ(b.model.rows()[1].restante, "2 dias e 08:00:00");   // Friday 22:00 to Monday 06:00
    std::vector<QDateTime> monthly;
    for (int hour = 0; hour < 24 * 70; ++hour) {
        b.clock.advance(3600 * 1000);
        b.engine.queue().clear();
        if (b.engine.tick() && b.model.rows()[0].lastTarget.isValid()
            && (monthly.empty() || monthly.back() != b.model.rows()[0].lastTarget))
            monthly.push_back(b.model.rows()[0].lastTarget);
    }
    EXPECT_EQ(monthly, (std::vector<QDateTime>{at(2026, 1, 30, 23, 0, 0), at(2026, 2, 28, 23, 0, 0),
                                               at(2026, 3, 30, 23, 0, 0)}));
    EXPECT_EQ(b.model.rows()[1].lastTarget.date().dayOfWeek(), 1);
}

TEST(SchedulerEngine, QueueOrderOfConfigurationsAndRoutes)
{
    QTemporaryDir base;
    QDir().mkpath(base.path() + "/Planta");
    QFile route(base.path() + "/Planta/Ronda.ROTA8");
    ASSERT_TRUE(route.open(QIODevice::WriteOnly));
    route.write(R"([{"Arquivo": "Planta\\M1\\P1", "Lido": false}, {"Lido": true}, {"Arquivo": "Planta\\M2\\P2"}])");
    route.close();

    Bench b(at(2026, 3, 11, 10, 0, 0),
            {row("Planta\\Ronda.ROTA8", "Intervalo", "00:00:04"), row("Planta\\Solo.cfg9", "Intervalo", "00:00:06")});
    b.engine.setDiretorioBase(base.path() + "/");
    b.engine.start();
    b.run(4000);
    EXPECT_EQ(b.queued(), (QStringList{"Planta\\M1\\P1.CFG9", "Planta\\M2\\P2.CFG9"}));
    // A configuration that comes due goes right after the entry being measured.
    b.run(2000);
    EXPECT_EQ(b.queued(), (QStringList{"Planta\\M1\\P1.CFG9", "Planta\\Solo.cfg9", "Planta\\M2\\P2.CFG9"}));
    // A route queues all its points every time, even while the last round is still queued.
    b.run(2000);
    EXPECT_EQ(b.queued().size(), 5);
    EXPECT_EQ(b.queued().mid(3), (QStringList{"Planta\\M1\\P1.CFG9", "Planta\\M2\\P2.CFG9"}));
    // Each entry carries the row that queued it.
    EXPECT_EQ(b.engine.queue()[1].rowId, b.model.rows()[1].id);
    EXPECT_EQ(b.engine.queue()[4].rowId, b.model.rows()[0].id);
}

TEST(SchedulerEngine, PostponementOfAnyPeriod)
{
    Bench b(at(2026, 3, 11, 10, 0, 0),
            {row("i.CFG9", "Intervalo", "01:00:00"), row("d.CFG9", "Todo Dia", "08:00:00")});
    for (ScheduleRow &r : b.model.rows())
        r.adiar = "00:00:03";
    b.engine.start();
    b.engine.postpone(b.model.rows()[0].id);
    b.engine.postpone(b.model.rows()[1].id);
    EXPECT_EQ(b.model.rows()[1].restante, "00:00:03");
    EXPECT_EQ(b.run(6000), std::vector<int>{3});
    EXPECT_EQ(b.queued().size(), 2);
    EXPECT_EQ(b.model.rows()[1].restante, "21:59:54");
    EXPECT_EQ(b.model.rows()[0].restante, "00:59:57");
}
