// The collector's sample lines: wire code, once-per-revolution marks, short and damaged lines.

#include "signal/core/SampleLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

TEST(SampleLine, DecodesTokensAsTheWireCodeDefines)
{
    struct Case {
        const char *line;
        std::size_t capacity;
        std::vector<float> samples;
        std::vector<int> marks;
        bool complete;
    };
    const Case cases[] = {
        {"00K0K000", 2, {-2047, -2047}, {1}, true},            // mark between two samples
        {"P0P0", 2, {1, 1}, {}, true},                           // (32 * 64 + 0) - 2047
        {"oo00", 2, {2048, -2047}, {}, true},                    // the ends of the 12-bit range
        {"00\t\t\t00", 2, {-2047, -2047}, {1}, true},            // a run of TABs is one mark
        {"K0K000\t00", 3, {-2047, -2047, 0}, {0, 1}, false},     // marks before samples 0 and 1; short line
        {"00P0P", 3, {-2047, 1, 0}, {}, false},                  // odd length: last character not decoded
        {"P0P0P0", 2, {1, 1}, {}, true},                         // decoding stops when the block is full
        {"P0P0K0K0", 2, {1, 1}, {}, true},                       // a mark after the last sample is not read
        {"", 2, {0, 0}, {}, false},
    };
    for (const Case &c : cases) {
        std::vector<float> out(c.capacity, 555.0f);   // an earlier block's samples
        const SampleLine::Decoded d = SampleLine::decode(c.line, out);
        EXPECT_EQ(out, c.samples) << '"' << c.line << '"';
        EXPECT_EQ(d.marks, c.marks) << '"' << c.line << '"';
        EXPECT_EQ(d.complete, c.complete) << '"' << c.line << '"';
        EXPECT_FALSE(d.damaged) << '"' << c.line << '"';
    }
}

TEST(SampleLine, LongLineOfOnes)
{
    const QByteArray line = QByteArray("P0").repeated(2048);
    std::vector<float> out(2048);
    const SampleLine::Decoded d = SampleLine::decode(line, out);
    EXPECT_TRUE(d.complete);
    EXPECT_EQ(d.samples, 2048);
    EXPECT_EQ(out, std::vector<float>(2048, 1.0f));
}

TEST(SampleLine, CharactersOutsideTheCodeAreReported)
{
    std::vector<float> out(3);
    EXPECT_TRUE(SampleLine::decode("00\r\n00", out).damaged);
    EXPECT_TRUE(SampleLine::decode(QByteArray("00\xff" "000", 6), out).damaged);
    EXPECT_FALSE(SampleLine::decode("000000", out).damaged);
}

// A block encoded as the collector sends it comes back within one code step, with its marks
// on the samples that follow them.
TEST(SampleLine, EncodedBlockRoundTrip)
{
    const int n = 4096;
    std::vector<double> physical(n);
    std::vector<int> counts(n);
    for (int i = 0; i < n; ++i) {
        physical[std::size_t(i)] = 1500.0 * std::sin(2 * std::numbers::pi * 0.01234 * i) + 300.0 * std::cos(0.5 * i);
        counts[std::size_t(i)] = int(std::lround(physical[std::size_t(i)]));
    }
    const std::vector<int> marks{0, 81, 162, 243, 1000, 4095};
    const QByteArray line = SampleLine::encode(counts, marks);
    std::vector<float> out(n);
    const SampleLine::Decoded d = SampleLine::decode(line, out);
    EXPECT_TRUE(d.complete);
    EXPECT_FALSE(d.damaged);
    EXPECT_EQ(d.marks, marks);
    for (int i = 0; i < n; ++i)
        ASSERT_LE(std::abs(out[std::size_t(i)] - physical[std::size_t(i)]), 0.5 + 1e-9) << i;
}

TEST(SampleLine, TwoChannelLines)
{
    // index 0: (-2047, 1); mark; index 1: (1, 2048); then a short tail
    const QByteArray line = QByteArray("00P0") + "K0K0" + "P0oo" + "00";
    std::vector<float> a(3, 9.0f), b(3, 9.0f);
    const SampleLine::Decoded d = SampleLine::decode2(line, a, b);
    EXPECT_EQ(a, (std::vector<float>{-2047, 1, 0}));
    EXPECT_EQ(b, (std::vector<float>{1, 2048, 0}));
    EXPECT_EQ(d.marks, (std::vector<int>{1}));
    EXPECT_EQ(d.samples, 2);
    EXPECT_FALSE(d.complete);
}

// "K0" is the sample -319: next to another one or before a mark it would read as a mark.
TEST(SampleLine, EncoderNeverSpellsAMarkWithSamples)
{
    const std::vector<int> samples{-319, -319, -319, 5, -319, 7};
    const std::vector<int> marks{3, 5};   // before sample 3 (after a -319) and before sample 5
    std::vector<float> out(samples.size());
    const SampleLine::Decoded d = SampleLine::decode(SampleLine::encode(samples, marks), out);
    EXPECT_EQ(out, (std::vector<float>{-319, -318, -318, 5, -318, 7}));
    EXPECT_EQ(d.marks, marks);
    EXPECT_TRUE(d.complete);

    std::vector<float> two(2);   // the pair itself, as a careless peer might send it
    const SampleLine::Decoded pair = SampleLine::decode("K0K0", two);
    EXPECT_EQ(pair.samples, 0);
    EXPECT_EQ(pair.marks, (std::vector<int>{0}));
    EXPECT_FALSE(pair.complete);
}

// Two channels: the encoder's interleaved line decodes back into both channels with its marks,
// and an index whose two samples are -319 ("K0K0") never reads as a mark.
TEST(SampleLine, TwoChannelEncodeRoundTrip)
{
    const std::vector<int> ch1{-319, 100, -319, -2047, 2048, 0};
    const std::vector<int> ch2{-319, -319, 7, 2048, -2047, -319};
    const std::vector<int> marks{0, 2, 5};
    std::vector<float> a(ch1.size()), b(ch2.size());
    const SampleLine::Decoded d = SampleLine::decode2(SampleLine::encode2(ch1, ch2, marks), a, b);
    EXPECT_TRUE(d.complete);
    EXPECT_FALSE(d.damaged);
    EXPECT_EQ(d.marks, marks);
    EXPECT_EQ(a, (std::vector<float>{-319, 100, -319, -2047, 2048, 0}));
    EXPECT_EQ(b, (std::vector<float>{-318, -319, 7, 2048, -2047, -319}));
}

TEST(SampleLine, EncodeSampleClampsToTheCode)
{
    EXPECT_EQ(SampleLine::encodeSample(-2047), "00");
    EXPECT_EQ(SampleLine::encodeSample(2048), "oo");
    EXPECT_EQ(SampleLine::encodeSample(1), "P0");
    EXPECT_EQ(SampleLine::encodeSample(-319), "K0");
    EXPECT_EQ(SampleLine::encodeSample(99999), "oo");
}

} // namespace
