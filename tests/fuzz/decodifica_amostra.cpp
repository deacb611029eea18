// Sample-code decoding over arbitrary input: the first bytes choose a full scale, the rest is
// read as a Windows-1252 sample line (one character per byte, as the signal files hold it).
#include "common/core/Codecs.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 4)
        return 0;
    float a = 0.0f;
    std::memcpy(&a, data, 4);
    data += 4;
    size -= 4;

    // Bytes 0..255 are the code points 0..255 for the range the code uses (160..250 equal in
    // Latin-1 and Windows-1252); 128..159 map elsewhere in 1252 and are outside the code anyway.
    QString line(qsizetype(size), Qt::Uninitialized);
    for (std::size_t k = 0; k < size; ++k)
        line[qsizetype(k)] = QChar(char16_t(data[k]));

    std::vector<float> out;
    const bool ok = decodeSamples(line, a, out);
    if (out.size() > size / 2)
        std::abort();
    if (ok && size % 2 != 0)
        std::abort();

    for (std::size_t k = 0; k < out.size(); ++k) {
        const QStringView pair = QStringView(line).mid(qsizetype(2 * k), 2);
        const std::optional<float> one = DecodificaAmostra(pair, a);
        if (!one.has_value())
            std::abort();
        // Same value as the block decoder (both NaN when a is NaN).
        if (!(std::isnan(*one) && std::isnan(out[k])) && *one != out[k])
            std::abort();
        // An ordinary full scale: re-encoding gives the same number for every number a sample
        // within the full scale can give (0..32000). Denormal or extreme scales lose precision
        // in single precision and are left out.
        const int n = sampleCodeNumber(pair);
        if (n < 0 || n >= SampleCodeLimit)
            std::abort();
        if (std::fabs(a) >= 1e-30f && std::fabs(a) <= 1e30f && n <= SampleCodeMax) {
            const QString again = CodificaAmostra(*one, a);
            if (again.size() != 2 || sampleCodeNumber(again) != n)
                std::abort();
        }
    }
    // A sample past the first fault is never decoded.
    if (!ok && size >= 2 && out.size() * 2 + 2 <= size) {
        const QStringView next = QStringView(line).mid(qsizetype(out.size() * 2), 2);
        if (DecodificaAmostra(next, a).has_value())
            std::abort();
    }
    // Short inputs give no value.
    if (size < 2 && DecodificaAmostra(line, a).has_value())
        std::abort();
    return 0;
}
