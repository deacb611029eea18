// The firmware archive step on arbitrary bytes: listing, the safety checks, the chosen entry
// and the Intel-HEX check must neither crash nor accept an entry larger than the limit.
#include "channels/core/network/FirmwareArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const CollectorNet::FirmwareEntry e = CollectorNet::extractFirmware(bytes);
    if (e.ok && e.bytes.size() > CollectorNet::kMaxFirmwareBytes)
        std::abort();
    CollectorNet::isIntelHex(bytes);
    CollectorNet::firmwareVersion(QString::fromLatin1(bytes.left(64)));
    return 0;
}
