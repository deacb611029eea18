#pragma once
// NumIO: a one-line numeric field. It takes digits, a sign and one decimal separator, "." or
// ","; a typed or pasted separator becomes the user's own (NumberFormat).

#include <QLineEdit>
#include <optional>

class NumIO : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumIO(QWidget *parent = nullptr);

    // The number shown; nothing for text that is not a finite number. An empty field is 0.
    std::optional<double> number() const;
    // The number shown, 0 when there is none.
    double value() const;
    // Shows value with the user's decimals (or the given ones) and separator.
    void setValue(double value);
    void setValue(double value, int decimals);

private:
    void useOwnSeparator(const QString &typed);
};
