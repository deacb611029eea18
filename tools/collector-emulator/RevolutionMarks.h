#pragma once
// Where the emulator's once-per-revolution marks go in a block. Sample i is taken at
// i x dt; revolution k starts at k x 60 / rpm seconds, and its mark stands before the first
// sample taken at or after that instant. A sample interval holds at most one mark (a shaft
// that turns more than once between two samples gives one mark for that interval).
//
// Computed in integers: the speed in thousandths of an RPM and the sampling interval in
// hundredths of a millisecond (every entry of the interval table is a whole number of
// them), so a revolution that starts exactly on a sample lands on that sample, never on
// the next one as a rounded floating-point product would have it.

#include "common/iface/InstrumentProtocol.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace RevolutionMarks {

// The interval of a maximum-frequency index in hundredths of a millisecond.
inline std::int64_t intervalHundredthsMs(int indexFreq)
{
    return std::llround(InstrumentProtocol::kSamplingIntervalMs[indexFreq] * 100.0);
}

// Marks of a block of n samples at the given speed (rounded to thousandths of an RPM) and
// maximum-frequency index 0..9. No marks at a speed of 0 or less.
inline std::vector<int> marks(double rpm, int indexFreq, int n)
{
    std::vector<int> out;
    const std::int64_t milliRpm = std::llround(rpm * 1000.0);
    if (milliRpm <= 0 || n <= 0)
        return out;
    // Revolution k starts at sample index k x 60 s / (rpm x dt)
    //   = k x (60 x 1000 x 100 x 1000) / (milliRpm x hundredthsMs).
    const std::int64_t num = 6'000'000'000;
    const std::int64_t den = milliRpm * intervalHundredthsMs(indexFreq);
    for (std::int64_t k = 0;; ++k) {
        const std::int64_t first = (k * num + den - 1) / den;   // ceiling: at or after the start
        if (first >= n)
            break;
        if (out.empty() || out.back() != int(first))
            out.push_back(int(first));
    }
    return out;
}

} // namespace RevolutionMarks
