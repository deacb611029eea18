// The summary-folder marker of a base folder: any bytes give one line of text; written back by
// the program, it reads back the same.
#include "FuzzFolder.h"
#include "shell/core/settings/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString base = fuzzFolder();
    const QString marker = base + QLatin1Char('/') + QLatin1String(SettingsFile::kMarcadorResumo);
    fuzzWrite(marker, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QString text = SettingsFile::leDirResumo(base);
    if (text.contains(u'\n'))
        abort();
    if (text.isEmpty())
        return 0;
    if (!SettingsFile::salvaDirResumo(base, text) || SettingsFile::leDirResumo(base) != text)
        abort();
    return 0;
}
