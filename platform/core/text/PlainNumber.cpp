/*
 * Turns a text into a double in one pass over its characters and one std::from_chars call. Both
 * read() overloads hand their raw characters to the template readChars, which copies them into a
 * char buffer while checking them against the rules, and writes a separator as '.'. That loop
 * judges characters one by one; whether signs, digits and exponent stand in a valid order is left
 * to from_chars, which has to use up the whole buffer.
 */
#include "platform/core/text/PlainNumber.h"

#include <charconv>
#include <cmath>
#include <type_traits>
#include <vector>

namespace PlainNumber {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

template <typename Char>
std::optional<double> readChars(const Char *p, qsizetype n, const Rules &rules)
{
    // The unsigned step keeps a negative char from sign-extending: byte 0xE9 must become 0x00E9,
    // not 0xFFE9.
    const auto at = [p](qsizetype i) { return char16_t(static_cast<std::make_unsigned_t<Char>>(p[i])); };
    qsizetype b = 0;
    if (rules.skipBlanks) {
        while (b < n && isBlank(at(b)))
            ++b;
        while (n > b && isBlank(at(n - 1)))
            --n;
    }
    // from_chars takes no leading '+'.
    if (rules.plus && b < n && at(b) == u'+')
        ++b;
    const qsizetype len = n - b;
    if (len <= 0 || len > rules.maxLength)
        return std::nullopt;

    char small[64];
    std::vector<char> large;
    char *buf = small;
    if (len > qsizetype(sizeof small)) {
        large.resize(std::size_t(len));
        buf = large.data();
    }
    bool separator = false;
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t c = at(b + i);
        if (c >= u'0' && c <= u'9') {
            buf[i] = char(c);
        } else if (c == u',' || c == u'.') {
            if (rules.separatorBetweenDigits) {
                const bool digitBefore = i > 0 && at(b + i - 1) >= u'0' && at(b + i - 1) <= u'9';
                const bool digitAfter = i + 1 < len && at(b + i + 1) >= u'0' && at(b + i + 1) <= u'9';
                if (separator || !digitBefore || !digitAfter)
                    return std::nullopt;
            }
            separator = true;
            buf[i] = '.';
        } else if ((c == u'-' && rules.minus) || (c == u'+' && rules.plus)
                   || ((c == u'e' || c == u'E') && rules.exponent)) {
            buf[i] = char(c);
        } else {
            return std::nullopt;
        }
    }
    double v = 0;
    const auto r = std::from_chars(buf, buf + len, v);
    // A stop short of the end means characters are left over: "1-2" passes the loop but stops
    // after the 1. "1e999" fails on its range.
    if (r.ec != std::errc() || r.ptr != buf + len || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> read(QStringView text, const Rules &rules)
{
    return readChars(text.utf16(), text.size(), rules);
}

std::optional<double> read(QByteArrayView text, const Rules &rules)
{
    return readChars(text.data(), text.size(), rules);
}

} // namespace PlainNumber
