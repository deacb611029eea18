/*
 * These tests pin down the time arithmetic of the schedule: reading and writing durations, showing
 * the time left, recognising period and weekday words, and finding the next run. The functions get
 * the current time as an argument, so fixed dates are enough and no clock object is moved. The
 * dates are in UTC, which keeps the machine's own daylight-saving changes out of the results.
 */
#include "FakeSchedulerClock.h"
#include "routes/core/scheduler/ScheduleTime.h"

#include <gtest/gtest.h>

using namespace Schedule;

TEST(ScheduleTime, HmsTextsReadAndWrite)
{
    EXPECT_EQ(parseHms("00:00:05"), 5);
    // Surrounding spaces are dropped and hours may exceed 23, as this is a duration: 26:01:02 is
    // 93600 + 62 seconds. Minutes and seconds must stay below 60.
    EXPECT_EQ(parseHms(" 26:01:02 "), 26 * 3600 + 62);
    for (const char *bad : {"", "00:60:00", "00:00:60", "1:2", "aa:00:00", "-1:00:00", "00::00"})
        EXPECT_FALSE(parseHms(bad).has_value()) << bad;
    EXPECT_EQ(formatHms(0), "00:00:00");
    EXPECT_EQ(formatHms(3 * 3600 + 4 * 60 + 5), "03:04:05");
    // A negative count is shown as zero, not with a sign.
    EXPECT_EQ(formatHms(-3), "00:00:00");
    // Estimates are times of day: a total of a day or more wraps.
    EXPECT_EQ(formatTimeOfDay(26999), "00:00:26");
    // The argument is in milliseconds, unlike formatHms(): 86461 seconds less one day leaves 61.
    EXPECT_EQ(formatTimeOfDay((86400 + 61) * 1000LL), "00:01:01");
}

TEST(ScheduleTime, FormataRestante)
{
    // The odd second makes 08:00:00 on the next day 86399 seconds away, just under the limit where
    // the day count appears.
    const QDateTime now = at(2026, 3, 10, 8, 0, 1);
    struct Case { QDateTime target; const char *text; };
    const Case cases[] = {
        {now, "00:00:00"},
        {at(2026, 3, 11, 8, 0, 0), "23:59:59"},
        {now.addSecs(86400 + 7200), "1 dias e 02:00:00"},
        {now.addSecs(3 * 86400 + 5), "3 dias e 00:00:05"},
        {now.addMSecs(1999), "00:00:01"},                 // whole seconds, truncated
        {now.addSecs(-10), "23:59:50"},                   // a past target counts a day later
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormataRestante(c.target, now), c.text) << c.text;
}

TEST(ScheduleTime, PeriodAndWeekdayTextsOfEveryLanguage)
{
    EXPECT_EQ(periodKind("Intervalo"), Period::Intervalo);
    EXPECT_EQ(periodKind("todo mes"), Period::TodoMes);
    EXPECT_EQ(periodKind("Every Week"), Period::TodaSemana);
    EXPECT_EQ(periodKind("Todos los Días"), Period::TodoDia);
    EXPECT_EQ(periodKind("Sempre"), Period::None);
    EXPECT_EQ(periodText(Period::TodoMes), QString::fromUtf8("Todo Mês"));
    // Sunday is 1 and Saturday 7, unlike QDate::dayOfWeek(), where Monday is 1. An unknown word
    // gives 0.
    EXPECT_EQ(weekdayNumber("Domingo"), 1);
    EXPECT_EQ(weekdayNumber("TERCA"), 3);
    EXPECT_EQ(weekdayNumber("Wednesday"), 4);
    EXPECT_EQ(weekdayNumber(QString::fromUtf8("Miércoles")), 4);
    EXPECT_EQ(weekdayNumber(QString::fromUtf8("Sábado")), 7);
    EXPECT_EQ(weekdayNumber("Feriado"), 0);
    EXPECT_EQ(weekdayText(3), QString::fromUtf8("Terça"));
}

TEST(ScheduleTime, NextTargets)
{
    const int h8 = 8 * 3600;
    // 2026-03-11 is a Wednesday; March has 31 days.
    struct Case { Period kind; const char *data; int hora; QDateTime after; QDateTime expected; };
    // The target must lie strictly after the given moment: at exactly 08:00:00 the daily run moves
    // to the next day. A monthly day that was shortened is not remembered as such: day 30 falls on
    // 28 February, then on 30 March again.
    const Case cases[] = {
        {Period::TodoDia, "", h8, at(2026, 3, 11, 7, 0, 0), at(2026, 3, 11, 8, 0, 0)},
        {Period::TodoDia, "", h8, at(2026, 3, 11, 8, 0, 0), at(2026, 3, 12, 8, 0, 0)},
        {Period::TodaSemana, "Segunda", h8, at(2026, 3, 11, 9, 0, 0), at(2026, 3, 16, 8, 0, 0)},   // 5 days on
        {Period::TodaSemana, "Quarta", h8, at(2026, 3, 11, 7, 0, 0), at(2026, 3, 11, 8, 0, 0)},
        {Period::TodaSemana, "Quarta", h8, at(2026, 3, 11, 9, 0, 0), at(2026, 3, 18, 8, 0, 0)},
        {Period::TodaSemana, "Sexta", h8, at(2026, 3, 11, 9, 0, 0), at(2026, 3, 13, 8, 0, 0)},
        {Period::TodoMes, "5", h8, at(2026, 3, 20, 9, 0, 0), at(2026, 4, 5, 8, 0, 0)},            // 16 days on
        {Period::TodoMes, "20", h8, at(2026, 3, 20, 7, 0, 0), at(2026, 3, 20, 8, 0, 0)},
        {Period::TodoMes, "20", h8, at(2026, 3, 20, 9, 0, 0), at(2026, 4, 20, 8, 0, 0)},
        // Days beyond a month's end fall on its last day.
        {Period::TodoMes, "30", h8, at(2026, 2, 10, 9, 0, 0), at(2026, 2, 28, 8, 0, 0)},
        {Period::TodoMes, "30", h8, at(2026, 2, 28, 9, 0, 0), at(2026, 3, 30, 8, 0, 0)},
        {Period::TodoMes, "30", h8, at(2028, 2, 1, 0, 0, 0), at(2028, 2, 29, 8, 0, 0)},
        {Period::TodoMes, "31", h8, at(2026, 4, 1, 0, 0, 0), at(2026, 4, 30, 8, 0, 0)},
        {Period::TodoMes, "30", h8, at(2026, 12, 30, 9, 0, 0), at(2027, 1, 30, 8, 0, 0)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(nextTarget(c.kind, c.data, c.hora, c.after), c.expected)
            << int(c.kind) << " " << c.data << " after " << c.after.toString(Qt::ISODate).toStdString();
    }
    // No target at all.
    EXPECT_FALSE(nextTarget(Period::TodaSemana, "Feriado", h8, at(2026, 3, 11, 0, 0, 0)).isValid());
    // A day or hour that cannot be used gives an invalid QDateTime, which callers must test with
    // isValid() before using it.
    EXPECT_FALSE(nextTarget(Period::TodoMes, "0", h8, at(2026, 3, 11, 0, 0, 0)).isValid());
    EXPECT_FALSE(nextTarget(Period::TodoMes, "x", h8, at(2026, 3, 11, 0, 0, 0)).isValid());
    EXPECT_FALSE(nextTarget(Period::TodoDia, "", -1, at(2026, 3, 11, 0, 0, 0)).isValid());
}
