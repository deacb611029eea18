#pragma once
// Date-time floats (days since 1899-12-30, time as the fraction, naive local time)
// to and from QDateTime. Every conversion rounds to whole milliseconds.

#include <QDateTime>

namespace DayTime {

QDateTime toDateTime(double dayTime);       // invalid QDateTime for NaN / out of range
double fromDateTime(const QDateTime &dt);   // local wall-clock time, no zone shift
double now();
// Rounds a date-time float to the nearest whole millisecond (before it names a file).
double roundToMs(double dayTime);
// Date-time float as the 15-significant-digit text the files store, and back.
QString toText(double dayTime);

} // namespace DayTime
