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

// A value read as a double and kept in single precision: nullopt for NaN, infinities and any
// magnitude a float cannot hold (it would be stored as "INF"). Every reader that narrows goes
// through here, so that such a value is an error of what it read, not a stored infinity.
std::optional<float> toSingle(double value);
inline bool fitsSingle(double value) { return toSingle(value).has_value(); }

// Rounds half to even (banker's rounding), the one rounding rule of the program.
double round(double value);
double round(double value, int decimals);

} // namespace NumberFormat
