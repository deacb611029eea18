// Fuzz target: the collector's sample-line decoder (one and two channels), with the
// invariants every caller relies on.

#include "signal/core/SampleLine.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t capacity = std::size_t(data[0]) * 8;   // 0 .. 2040 samples
    const QByteArrayView line(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    std::vector<float> out(capacity, 1e9f);
    const SampleLine::Decoded d = SampleLine::decode(line, out);
    if (d.samples < 0 || std::size_t(d.samples) > capacity || d.complete != (std::size_t(d.samples) == capacity))
        std::abort();
    int last = 0;
    for (int m : d.marks) {
        if (m < last || m > d.samples)
            std::abort();
        last = m;
    }
    for (std::size_t j = 0; j < capacity; ++j) {
        if (j >= std::size_t(d.samples) && out[j] != 0.0f)
            std::abort();   // a short line leaves no stale samples
        if (!d.damaged && (out[j] < -2047.0f || out[j] > 2048.0f))
            std::abort();
    }

    std::vector<float> a(capacity / 2), b(capacity / 2);
    const SampleLine::Decoded d2 = SampleLine::decode2(line, a, b);
    if (std::size_t(d2.samples) > a.size())
        std::abort();
    return 0;
}
