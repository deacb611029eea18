// Where the collector emulator puts its once-per-revolution marks: before the first sample
// taken at or after the start of each revolution, exactly, for every speed, maximum
// frequency and line count.
#include "tools/collector-emulator/RevolutionMarks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace P = InstrumentProtocol;

namespace {

// Sampling intervals in hundredths of a millisecond, written out here on their own.
constexpr std::int64_t kIntervalHundredths[10] = {800, 400, 200, 80, 40, 20, 8, 4, 2, 1};

// Sample by sample: sample i carries a mark when a revolution starts in ((i - 1) dt, i dt],
// sample 0 when one starts at 0. In samples, revolution k starts at k x 6e9 / (milliRpm x h).
std::vector<int> expectedMarks(std::int64_t rpm, int indexFreq, int n)
{
    const std::int64_t num = 6'000'000'000;
    const std::int64_t den = rpm * 1000 * kIntervalHundredths[indexFreq];
    std::vector<int> out{0};
    for (std::int64_t i = 1; i < n; ++i)
        if ((i * den) / num != ((i - 1) * den) / num)   // a whole revolution count passed in the interval
            out.push_back(int(i));
    return out;
}

} // namespace

TEST(RevolutionMarks, EverySpeedFrequencyAndLineCountOfTheTable)
{
    // 1250 RPM at 8 ms is 6 samples a revolution, 1500 at 0.8 ms 50, 3000 at 0.04 ms 500:
    // every revolution starts on a sample there.
    const std::int64_t speeds[] = {600, 1250, 1500, 1780, 1800, 3000, 3600};
    for (std::int64_t rpm : speeds)
        for (int f = 0; f < 10; ++f)
            for (int p = 0; p < 6; ++p) {
                SCOPED_TRACE(testing::Message() << rpm << " RPM, F=" << f << ", P=" << p);
                const int n = P::blockSamples(p);
                ASSERT_EQ(RevolutionMarks::marks(double(rpm), f, n), expectedMarks(rpm, f, n));
            }
}

TEST(RevolutionMarks, RevolutionsThatStartOnASampleAreMarkedThere)
{
    struct Row { double rpm; int f; std::vector<int> first; };
    const Row rows[] = {
        {1250, 0, {0, 6, 12, 18, 24, 30}},
        {250, 0, {0, 30, 60, 90}},
        {1500, 3, {0, 50, 100, 150}},
        {1800, 8, {0, 1667, 3334, 5000, 6667, 8334, 10000}},   // every third one on a sample
        {1780.5, 4, {0, 85, 169, 253}},                        // 84.25 samples a revolution
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.rpm << " RPM, F=" << r.f);
        const std::vector<int> m = RevolutionMarks::marks(r.rpm, r.f, 32768);
        ASSERT_GE(m.size(), r.first.size());
        EXPECT_EQ(std::vector<int>(m.begin(), m.begin() + std::ptrdiff_t(r.first.size())), r.first);
    }
}

TEST(RevolutionMarks, FastShaftsAndStandstill)
{
    // 10000 RPM at 8 ms: 1.33 revolutions between two samples, one mark per interval at most.
    const std::vector<int> fast = RevolutionMarks::marks(10000, 0, 1024);
    EXPECT_EQ(fast.size(), 1024u);
    EXPECT_TRUE(RevolutionMarks::marks(0, 0, 1024).empty());
    EXPECT_TRUE(RevolutionMarks::marks(-5, 0, 1024).empty());
}
