/*
 * Keeps a numeric line edit in the user's decimal separator. What the user types passes the
 * validator and then useOwnSeparator(), while reading and showing numbers both go through
 * NumberFormat.
 */
#include "common/ui/NumIO.h"

#include "common/core/NumberFormat.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>

NumIO::NumIO(QWidget *parent) : QLineEdit(parent)
{
    // Unfinished text such as "-" or "," also matches, so number() still has to check the parse.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[+-]?[0-9]*([.,][0-9]*)?")), this));
    connect(this, &QLineEdit::textEdited, this, &NumIO::useOwnSeparator);
}

void NumIO::useOwnSeparator(const QString &typed)
{
    const QChar sep = NumberFormat::decimalSeparator();
    const QChar other = sep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    if (!typed.contains(other))
        return;
    // setText() moves the cursor to the end, so its position is put back; the swap is one
    // character for one, so it still fits. setText() does not emit textEdited, so this slot is not
    // entered again.
    const int pos = cursorPosition();
    setText(QString(typed).replace(other, sep));
    setCursorPosition(pos);
}

std::optional<double> NumIO::number() const
{
    const auto v = NumberFormat::parse(text().trimmed());
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

double NumIO::value() const
{
    return number().value_or(0.0);
}

void NumIO::setValue(double value)
{
    setText(NumberFormat::format(value));
}

void NumIO::setValue(double value, int decimals)
{
    setText(NumberFormat::format(value, decimals));
}
