#pragma once
// Plain number texts as data files and grids hold them ("1234,56", "-0.5", "45356.2916666667"),
// read fast and exactly: std::from_chars over the text, "," read as ".", no QString built and no
// locale involved. A text refused here is not a plain number; the caller then decides what it is
// (NumberFormat::parse, a date, or a text that stays a text).
//
// This is the one reader of such texts. What counts as plain differs between files, so each rule
// is a named switch; a caller states the rules of its format and keeps exactly the inputs it has
// always accepted. The default rules are those of the history and report files.

#include <QByteArrayView>
#include <QStringView>
#include <optional>

namespace PlainNumber {

struct Rules
{
    int maxLength = 40;                   // longer texts are not plain
    bool skipBlanks = false;              // spaces and tabs around the text are not part of it
    bool plus = false;                    // a leading '+' (skipped) and a '+' after the exponent
    bool minus = true;                    // a '-' sign, before the number or its exponent
    bool exponent = true;                 // "1.5e3", "1,5E-3"
    bool separatorBetweenDigits = false;  // one separator with a digit on each side: "4," and ",5" are texts
};

// The value, always finite; nullopt when the text is empty, longer than the rules allow, holds a
// character they do not allow, or is not a whole number text.
std::optional<double> read(QStringView text, const Rules &rules = {});
std::optional<double> read(QByteArrayView text, const Rules &rules = {});

} // namespace PlainNumber
