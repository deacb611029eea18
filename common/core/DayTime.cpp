#include "common/core/DayTime.h"

#include "common/core/NumberFormat.h"

#include <cmath>

namespace DayTime {

namespace {

constexpr qint64 MsPerDay = 86400000;
// Day numbers of 0001-01-01 and 9999-12-31 counted from 1899-12-30.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958465.0;

const QDate &origin()
{
    static const QDate d(1899, 12, 30);
    return d;
}

// Whole days and milliseconds of the day (0..MsPerDay-1) of a date-time float. The day is
// the integer part; the fraction's magnitude is the time, also for negative values.
bool decompose(double dayTime, qint64 *days, qint64 *ms)
{
    if (!std::isfinite(dayTime) || dayTime < FirstDay || dayTime >= LastDay + 1.0)
        return false;
    double whole = std::trunc(dayTime);
    qint64 d = qint64(whole);
    qint64 t = std::llround(std::fabs(dayTime - whole) * double(MsPerDay));
    if (t >= MsPerDay) {
        // Rounded up to the next midnight: the next calendar day (also for negative days,
        // whose time runs forward from the start of day d).
        t -= MsPerDay;
        d += 1;
    }
    *days = d;
    *ms = t;
    return true;
}

double compose(qint64 days, qint64 ms)
{
    const double frac = double(ms) / double(MsPerDay);
    if (days >= 0)
        return double(days) + frac;
    return double(days) - frac;
}

} // namespace

bool split(double dayTime, QDate *date, QTime *time)
{
    qint64 days = 0;
    qint64 ms = 0;
    if (!decompose(dayTime, &days, &ms))
        return false;
    const QDate dt = origin().addDays(days);
    if (!dt.isValid())
        return false;
    if (date)
        *date = dt;
    if (time)
        *time = QTime::fromMSecsSinceStartOfDay(int(ms));
    return true;
}

QDateTime toDateTime(double dayTime)
{
    QDate date;
    QTime time;
    if (!split(dayTime, &date, &time))
        return QDateTime();
    return QDateTime(date, time);
}

double fromDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return 0.0;
    const qint64 days = origin().daysTo(dt.date());
    return compose(days, dt.time().msecsSinceStartOfDay());
}

double now()
{
    return fromDateTime(QDateTime::currentDateTime());
}

double roundToMs(double dayTime)
{
    qint64 days = 0;
    qint64 ms = 0;
    if (!decompose(dayTime, &days, &ms))
        return dayTime;
    // Day 0 reached from below keeps its sign (-0.25 and 0.25 name the same moment).
    if (days == 0 && dayTime < 0.0)
        return -double(ms) / double(MsPerDay);
    return compose(days, ms);
}

QString toText(double dayTime)
{
    if (std::isnan(dayTime))
        return QStringLiteral("NAN");
    if (std::isinf(dayTime))
        return dayTime > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (dayTime == 0.0)
        return QStringLiteral("0");

    // 15 significant digits: "d.dddddddddddddde[+-]x".
    const QString sci = QString::number(dayTime, 'e', 14);
    const qsizetype ePos = sci.indexOf(QLatin1Char('e'));
    const bool negative = sci.startsWith(QLatin1Char('-'));
    QString digits = sci.left(ePos);
    digits.remove(QLatin1Char('-'));
    digits.remove(QLatin1Char('.'));
    const int exponent = sci.mid(ePos + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    const QChar sep = NumberFormat::decimalSeparator();
    QString out;
    if (negative)
        out += QLatin1Char('-');
    if (exponent >= 15 || exponent < -5) {
        out += digits.at(0);
        if (digits.size() > 1) {
            out += sep;
            out += digits.mid(1);
        }
        out += QLatin1Char('E');
        out += QString::number(exponent);
        return out;
    }
    if (exponent < 0) {
        out += QLatin1Char('0');
        out += sep;
        out += QString(-exponent - 1, QLatin1Char('0'));
        out += digits;
        return out;
    }
    const qsizetype intDigits = exponent + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out += QString(intDigits - digits.size(), QLatin1Char('0'));
    } else {
        out += digits.left(intDigits);
        out += sep;
        out += digits.mid(intDigits);
    }
    return out;
}

std::optional<double> fromText(const QString &text)
{
    return NumberFormat::parse(text);
}

} // namespace DayTime
