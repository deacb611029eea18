/*
 * Converts between sample values and the two-character text code they travel in, for one channel
 * or two interleaved ones. Decoding walks the line once: at each sample boundary it tests for a
 * mark first and takes characters as values only when there is none, so that order must stay.
 * Encoding runs the other way and alters a sample by one where its text would otherwise be taken
 * for a mark. No state is kept between calls.
 */
#include "signal/core/SampleLine.h"

#include <algorithm>

namespace SampleLine {

namespace {

// One subtraction removes both character bases and the bias: "00" gives 3120 - 5167 = -2047 and
// "oo" gives 7215 - 5167 = 2048.
constexpr int kOffset = 64 * 48 + 48 + 2047;   // 5167
// 'K' is 75, so "K0" is (75 - 48) * 64 + 0 - 2047 = -319.
constexpr int kMarkSample = -319;                // the sample spelt "K0"

inline bool isCode(unsigned char c)
{
    return c >= 48 && c <= 111;
}

// Skips a mark at position i; true when one was there.
inline bool skipMark(const char *p, qsizetype n, qsizetype &i)
{
    // A whole run of TABs is one mark, however long it is.
    if (p[i] == '\t') {
        while (i < n && p[i] == '\t')
            ++i;
        return true;
    }
    // A single "K0" fails this test and is then decoded as an ordinary sample.
    if (p[i] == 'K' && i + 3 < n && p[i + 1] == '0' && p[i + 2] == 'K' && p[i + 3] == '0') {
        i += 4;
        return true;
    }
    return false;
}

} // namespace

Decoded decode(QByteArrayView line, std::span<float> out)
{
    Decoded d;
    const char *p = line.data();
    const qsizetype n = line.size();
    const std::size_t cap = out.size();
    qsizetype i = 0;
    std::size_t j = 0;
    while (j < cap && i < n) {
        if (skipMark(p, n, i)) {
            d.marks.push_back(int(j));
            continue;
        }
        if (i + 1 >= n)
            break;   // a single character left
        const unsigned char c1 = static_cast<unsigned char>(p[i]), c2 = static_cast<unsigned char>(p[i + 1]);
        // Characters outside the code only raise the flag; the pair is still converted and
        // consumed, so later samples keep their index and alignment.
        if (!isCode(c1) || !isCode(c2))
            d.damaged = true;
        out[j++] = float(64 * int(c1) + int(c2) - kOffset);
        i += 2;
    }
    d.samples = int(j);
    d.complete = j == cap;
    std::fill(out.begin() + std::ptrdiff_t(j), out.end(), 0.0f);
    return d;
}

Decoded decode2(QByteArrayView line, std::span<float> ch1, std::span<float> ch2)
{
    Decoded d;
    const char *p = line.data();
    const qsizetype n = line.size();
    const std::size_t cap = std::min(ch1.size(), ch2.size());
    qsizetype i = 0;
    std::size_t j = 0;
    while (j < cap && i < n) {
        if (skipMark(p, n, i)) {
            d.marks.push_back(int(j));
            continue;
        }
        // Marks are looked for only every four characters, so a "K0" of channel 2 followed by a
        // "K0" of channel 1 in the next index is not taken for one.
        if (i + 3 >= n)
            break;   // fewer than four characters left
        const unsigned char c[4] = {static_cast<unsigned char>(p[i]), static_cast<unsigned char>(p[i + 1]),
                                    static_cast<unsigned char>(p[i + 2]), static_cast<unsigned char>(p[i + 3])};
        for (unsigned char ch : c)
            if (!isCode(ch))
                d.damaged = true;
        ch1[j] = float(64 * int(c[0]) + int(c[1]) - kOffset);
        ch2[j] = float(64 * int(c[2]) + int(c[3]) - kOffset);
        ++j;
        i += 4;
    }
    d.samples = int(j);
    d.complete = j == cap;
    std::fill(ch1.begin() + std::ptrdiff_t(j), ch1.end(), 0.0f);
    std::fill(ch2.begin() + std::ptrdiff_t(j), ch2.end(), 0.0f);
    return d;
}

QByteArray encodeSample(int value)
{
    // After the shift v lies in 0..4095, so quotient and remainder are both 0..63 and fit the
    // code.
    const int v = std::clamp(value, -2047, 2048) + 2047;
    QByteArray s(2, '0');
    s[0] = char(48 + v / 64);
    s[1] = char(48 + v % 64);
    return s;
}

QByteArray encode(std::span<const int> samples, std::span<const int> marks)
{
    QByteArray line;
    line.reserve(qsizetype(2 * samples.size() + 4 * marks.size()));
    std::size_t m = 0;
    int previous = 0;
    // Runs one step past the last sample so that a mark at the end can be written.
    for (std::size_t j = 0; j <= samples.size(); ++j) {
        // Marks below j are passed over, and equal ones are each written.
        while (m < marks.size() && marks[m] <= int(j)) {
            if (marks[m] == int(j))
                line += "K0K0";
            ++m;
        }
        if (j == samples.size())
            break;
        int v = std::clamp(samples[j], -2047, 2048);
        // "K0" next to "K0" would spell a mark: a -319 that follows another -319 or that
        // precedes a mark goes out as -318
        const bool markFollows = m < marks.size() && marks[m] == int(j + 1);
        if (v == kMarkSample && (previous == kMarkSample || markFollows))
            v = kMarkSample + 1;
        line += encodeSample(v);
        // Keeps the value sent, not the one given: three samples of -319 go out as -319, -318,
        // -319.
        previous = v;
    }
    return line;
}

QByteArray encode2(std::span<const int> ch1, std::span<const int> ch2, std::span<const int> marks)
{
    const std::size_t n = std::min(ch1.size(), ch2.size());
    QByteArray line;
    line.reserve(qsizetype(4 * n + 4 * marks.size()));
    std::size_t m = 0;
    for (std::size_t j = 0; j <= n; ++j) {
        while (m < marks.size() && marks[m] <= int(j)) {
            if (marks[m] == int(j))
                line += "K0K0";
            ++m;
        }
        if (j == n)
            break;
        const int a = std::clamp(ch1[j], -2047, 2048);
        int b = std::clamp(ch2[j], -2047, 2048);
        if (a == kMarkSample && b == kMarkSample)
            b = kMarkSample + 1;
        line += encodeSample(a);
        line += encodeSample(b);
    }
    return line;
}

} // namespace SampleLine
