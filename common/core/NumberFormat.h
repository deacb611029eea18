#pragma once
// Numbers as text: written with the user's number of decimals and decimal separator
// (never a thousands separator); read back accepting both "." and ",".

#include <QString>
#include <optional>

namespace NumberFormat {

void setDecimals(int decimals);          // 0..6, default 2 (preferences)
int decimals();
void setDecimalSeparator(QChar sep);     // default: the locale's
QChar decimalSeparator();

QString format(double value);            // user's decimals
QString format(double value, int decimals);
std::optional<double> parse(const QString &text);   // empty text -> 0; "." or ","; nullopt when not a number

// Rounds half to even (banker's rounding), the one rounding rule of the program.
double round(double value);
double round(double value, int decimals);

} // namespace NumberFormat
