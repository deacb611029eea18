// IniFile reading: any bytes parse, re-serialise unchanged, and survive edits.
#include "platform/core/ini/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (auto encoding : {IniFile::Encoding::Windows1252, IniFile::Encoding::Utf8,
                          IniFile::Encoding::Utf8OrWindows1252}) {
        IniFile ini(encoding);
        ini.loadFromBytes(bytes);
        // Untouched documents come back byte for byte (except a Windows-1252 file read
        // into a UTF-8 document, which is converted whole).
        const QByteArray out = ini.toBytes();
        if (encoding != IniFile::Encoding::Utf8OrWindows1252 && out != bytes)
            abort();

        const QStringList sections = ini.sections();
        for (const QString &section : sections) {
            for (const QString &key : ini.keys(section)) {
                const QString v = ini.value(section, key);
                (void)ini.valueInt(section, key, 0);
                (void)ini.valueDouble(section, key, 0.0);
                (void)ini.valueBool(section, key, false);
                if (!ini.hasKey(section, key))
                    abort();
                (void)v;
            }
        }

        // An edit reads back, and a second parse of the result agrees with it.
        const QString section = sections.isEmpty() ? QStringLiteral("Geral") : sections.first();
        ini.setValue(section, QStringLiteral("Nome"), QStringLiteral("valor;#\"\\ =x"));
        ini.setValue(QStringLiteral("Nova"), QStringLiteral("Chave"), QStringLiteral("1"));
        if (ini.value(section, QStringLiteral("Nome")) != QStringLiteral("valor;#\"\\ =x"))
            abort();
        IniFile again(encoding);
        again.loadFromBytes(ini.toBytes());
        if (again.value(section, QStringLiteral("Nome")) != QStringLiteral("valor;#\"\\ =x")
            || again.value(QStringLiteral("Nova"), QStringLiteral("Chave")) != QStringLiteral("1"))
            abort();
        ini.removeSection(section);
        if (ini.hasSection(section))
            abort();
    }
    return 0;
}
