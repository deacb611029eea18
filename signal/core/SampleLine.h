#pragma once
// The one decoder of the collector's sample lines, used by the signal tabs, balancing and
// the orbit view alike.
//
// Wire code: a sample is two characters c1 c2 with value (c1 - 48) * 64 + (c2 - 48) - 2047
// (characters "0".."o", values -2047..2048). Where a sample would start, the four
// characters "K0K0" or a run of TAB characters mark a once-per-revolution pulse at the
// current sample index; the mark takes no sample, so it records the index of the sample
// that follows it. "K0K0" at a sample boundary is always a mark: the collector never sends
// two samples of -319 in a row (see common/iface/InstrumentProtocol.h).

#include <QByteArray>
#include <QByteArrayView>
#include <span>
#include <vector>

namespace SampleLine {

struct Decoded
{
    int samples = 0;            // sample indices decoded (per channel)
    std::vector<int> marks;     // once-per-revolution marks: index of the following sample
    bool complete = false;      // every slot of the output was decoded
    bool damaged = false;       // a sample held characters outside the wire code
};

// Decodes a one-channel line into out (decoding stops at the end of the line or when out is
// full; a single character left at the end is not decoded). Slots beyond the decoded ones
// are set to 0, so a short line never leaves samples of an earlier block behind.
Decoded decode(QByteArrayView line, std::span<float> out);

// Two-channel line (balancing, orbit): four characters per sample index, channel 1 then
// channel 2. Both outputs must have the same length; the shorter one bounds the decoding.
Decoded decode2(QByteArrayView line, std::span<float> ch1, std::span<float> ch2);

// The two characters of a sample (value clamped to -2047..2048).
QByteArray encodeSample(int value);
// A one-channel line of samples with marks before the given sample indices (increasing),
// as the collector sends it: a sample of -319 that follows another -319 or precedes a mark
// goes out as -318, so that no sample reads as part of a mark. A mark index equal to the sample count is
// written at the end.
QByteArray encode(std::span<const int> samples, std::span<const int> marks);
// A two-channel line (both spans of the same length): four characters per sample index,
// channel 1 then channel 2, marks before the given indices. A channel-2 sample of -319 whose
// channel-1 sample is -319 goes out as -318, so that no sample index reads as a mark.
QByteArray encode2(std::span<const int> ch1, std::span<const int> ch2, std::span<const int> marks);

} // namespace SampleLine
