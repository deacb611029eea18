#pragma once
// Date-time floats (days since 1899-12-30, time as the fraction, naive local time)
// to and from QDateTime. Every conversion rounds to whole milliseconds.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

namespace DayTime {

// Invalid QDateTime for NaN / out of range. A wall-clock time that falls in a daylight-saving
// gap is adjusted by QDateTime; split() below gives the plain date and time.
QDateTime toDateTime(double dayTime);
// The date and time of dt as they stand (its time spec is not converted).
double fromDateTime(const QDateTime &dt);
double now();
// Rounds a date-time float to the nearest whole millisecond (before it names a file).
double roundToMs(double dayTime);
// Date-time float as the 15-significant-digit text the files store, and back.
// Written like the general float format: up to 15 significant digits, trailing zeros dropped,
// the user's decimal separator. Read back with "." or ",".
QString toText(double dayTime);
std::optional<double> fromText(const QString &text);
// Calendar date and wall-clock time (whole milliseconds) of a date-time float, without
// going through a time zone; false for NaN or a value outside years 1..9999.
bool split(double dayTime, QDate *date, QTime *time);

} // namespace DayTime
