// The orbit-file reader over arbitrary bytes: whatever it reads must write and read back to
// the same lists, marks and sample count, with samples within one code step.
#include "balancing/core/OrbitFile.h"

#include <QByteArray>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const OrbitFile::ReadResult r = OrbitFile::readBytes(bytes);
    const OrbitFile::Record &rd = r.record;
    const std::size_t n = rd.sinais[0].size();
    if (n != rd.sinais[1].size() || n < 1024 || n > 32768)
        std::abort();
    for (int m : rd.marks)
        if (m < 0 || std::size_t(m) >= n)
            std::abort();

    const OrbitFile::ReadResult again = OrbitFile::readBytes(OrbitFile::toBytes(rd));
    if (!again.ok() || again.record.marks != rd.marks || again.record.pontos != rd.pontos
        || again.record.taqu != rd.taqu || again.record.norma != rd.norma)
        std::abort();
    const float step = OrbitFile::fullScale(rd) / 16000.0f;
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < n; ++i)
            if (!(std::fabs(again.record.sinais[std::size_t(c)][i] - rd.sinais[std::size_t(c)][i]) <= step * 1.01f))
                std::abort();
    return 0;
}
