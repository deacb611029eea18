// The settings file: any bytes give settings; what the program writes from them reads back to
// the same settings, so a second write gives the same bytes, and keys it does not own survive.
#include "platform/core/ini/IniFile.h"
#include "shell/core/settings/SettingsFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString home = QStringLiteral("/home/zuno");
    IniFile ini(IniFile::Encoding::Utf8OrWindows1252);
    ini.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    SettingsValues first;
    SettingsFile::read(ini, first, home);

    IniFile a(IniFile::Encoding::Utf8OrWindows1252);
    SettingsFile::write(a, first);
    SettingsValues second;
    SettingsFile::read(a, second, home);
    IniFile b(IniFile::Encoding::Utf8OrWindows1252);
    SettingsFile::write(b, second);
    if (a.toBytes() != b.toBytes())
        abort();

    // Written over the document it came from: every section and key it held is still there.
    IniFile updated = ini;
    SettingsFile::write(updated, first);
    for (const QString &section : ini.sections())
        for (const QString &key : ini.keys(section))
            if (!updated.hasKey(section, key))
                abort();
    return 0;
}
