#pragma once
// Times of the schedule table: hh:mm:ss texts, the period kinds and weekday names in the
// three interface languages, the remaining-time text and the next target of a row.
//
// Wall-clock times here are naive local times: a QDateTime whose date and time are the ones
// the clock shows, kept in Qt::UTC so that adding days or seconds never meets a
// daylight-saving gap.

#include <QDateTime>
#include <QString>
#include <optional>

namespace Schedule {

enum class Period { None = 0, Intervalo = 1, TodoDia = 2, TodaSemana = 3, TodoMes = 4 };

// Seconds of an "hh:mm:ss" text (hours may exceed 23; blanks around are allowed); nothing for
// anything else.
std::optional<int> parseHms(const QString &text);
// Two digits each; hours beyond 99 keep all their digits.
QString formatHms(qint64 seconds);
// A duration as a time of day: whole seconds, wrapping after a day.
QString formatTimeOfDay(qint64 milliseconds);

// Kind of a period text in Portuguese, English or Spanish (any letter case); None otherwise.
Period periodKind(const QString &text);
// The stored (Portuguese) text of a kind; empty for None.
QString periodText(Period kind);
// The text shown in the current interface language.
QString periodDisplay(Period kind);

// 1 Sunday .. 7 Saturday for a weekday name in any of the three languages; 0 otherwise.
int weekdayNumber(const QString &name);
QString weekdayText(int number);      // stored (Portuguese) name
QString weekdayDisplay(int number);   // shown name

// "hh:mm:ss" below one day, else "<d> dias e hh:mm:ss" (the middle words translated).
// When now is later than the target, the target counts one day later.
QString FormataRestante(const QDateTime &target, const QDateTime &now);

// Naive form of a local date and time (see above).
QDateTime naive(const QDate &date, const QTime &time);
QDateTime naive(const QDateTime &local);

// The first target of a daily, weekly or monthly row strictly later than after; an invalid
// QDateTime when the row has no target (unknown weekday, day outside 1..31, bad time).
// Monthly days beyond the end of a month fall on its last day.
QDateTime nextTarget(Period kind, const QString &data, int horaSeconds, const QDateTime &after);

} // namespace Schedule
