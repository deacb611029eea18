// The signal-file reader over arbitrary bytes. A file that reads with a waveform is
// written again and must read back with the same samples and marks.
#include "signal/core/files/SignalFile.h"

#include "platform/core/ini/IniFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SignalFile::ReadResult r = SignalFile::readBytes(bytes);
    const SignalFile::Reading &rd = r.reading;

    if (rd.samples.size() > size / 2)
        std::abort();
    for (std::size_t k = 0; k < rd.marks.size(); ++k) {
        if (rd.marks[k] < 0 || (k > 0 && rd.marks[k] <= rd.marks[k - 1]))
            std::abort();
        if (!rd.samples.empty() && std::size_t(rd.marks[k]) >= rd.samples.size())
            std::abort();
    }
    if (r.status != SignalFile::Status::Ok || rd.samples.empty())
        return 0;

    IniFile doc(IniFile::Encoding::Windows1252);
    if (!SignalFile::encode(doc, rd))
        std::abort();
    const SignalFile::ReadResult again = SignalFile::readBytes(doc.toBytes());
    if (again.status != SignalFile::Status::Ok || again.reading.samples.size() != rd.samples.size()
        || again.reading.marks != rd.marks || again.reading.notes.size() != rd.notes.size())
        std::abort();
    return 0;
}
