/*
 * Converts doubles to text and back, and rounds them half to even. Two process-wide atomics hold
 * the preferences: the one-argument format takes its decimals from there, and both format
 * overloads take the separator. parse ignores these settings and accepts either separator, along
 * with the NAN, INF and -INF texts that format writes.
 */
#include "common/core/NumberFormat.h"

#include <QLocale>
#include <atomic>
#include <cmath>
#include <limits>

namespace NumberFormat {

namespace {

std::atomic<int> g_decimals{2};
std::atomic<char16_t> g_separator{0};   // 0: the locale's

} // namespace

void setDecimals(int decimals)
{
    // Clamped to 0..6 here, so readers need no check; 9 is stored as 6.
    g_decimals = decimals < 0 ? 0 : (decimals > 6 ? 6 : decimals);
}

int decimals()
{
    return g_decimals;
}

void setDecimalSeparator(QChar sep)
{
    // A null QChar stores 0, which brings back the locale's separator.
    g_separator = sep.unicode();
}

QChar decimalSeparator()
{
    // Loaded once, so the value tested is the value returned even if another thread changes the
    // setting in between.
    const char16_t s = g_separator;
    if (s != 0)
        return QChar(s);
    const QString point = QLocale().decimalPoint();
    // A locale whose decimal point is not exactly one character falls back to ".".
    return point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

QString format(double value)
{
    return format(value, decimals());
}

QString format(double value, int decimals)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (decimals < 0)
        decimals = 0;
    // QString::number never groups thousands and always writes ".".
    QString text = QString::number(value, 'f', decimals);
    const QChar sep = decimalSeparator();
    if (sep != QLatin1Char('.'))
        text.replace(QLatin1Char('.'), sep);
    return text;
}

std::optional<float> toSingle(double value)
{
    // Compared before the conversion: narrowing a value out of range is undefined.
    if (!std::isfinite(value) || std::fabs(value) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

std::optional<double> parse(const QString &text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // "1,5" becomes "1.5". With both marks, "1.234,5" becomes "1.234.5" and is rejected, not read
    // as thousands.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString upper = t.toUpper();
    if (upper == QLatin1String("NAN"))
        return std::nan("");
    if (upper == QLatin1String("INF") || upper == QLatin1String("+INF"))
        return HUGE_VAL;
    if (upper == QLatin1String("-INF"))
        return -HUGE_VAL;
    bool ok = false;
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    const double v = c.toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

double round(double value)
{
    if (!std::isfinite(value))
        return value;
    const double r = std::round(value);            // halves away from zero
    // Only exact ties come here: 2.5 / 2 = 1.25 rounds to 1 and gives 2, while 3.5 / 2 = 1.75
    // rounds to 2 and gives 4.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        return 2.0 * std::round(value / 2.0);      // halves to the even neighbour
    return r;
}

double round(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    if (decimals <= 0)
        return round(value);
    const double p = std::pow(10.0, decimals);
    // With two decimals 0.125 scales to 12.5, a tie that goes to 12, giving 0.12.
    return round(value * p) / p;
}

} // namespace NumberFormat
