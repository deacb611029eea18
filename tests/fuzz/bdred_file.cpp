// Reducer file reading: any bytes give a stage list that ends in one empty stage, every
// stage ends in one empty bearing, and an export of what was read reads back the same.
#include "channels/core/calculators/ReducerFile.h"
#include "platform/core/ini/IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    ini.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const std::vector<Tredutor> s = ReducerFile::fromIni(ini);
    if (s.empty() || s.back().ND1 != 0 || s.back().ND2 != 0 || s.back().RolRed.size() != 1)
        abort();
    for (const Tredutor &t : s)
        if (t.RolRed.empty() || !t.RolRed.back().Marca.isEmpty())
            abort();
    if (const std::optional<IniFile> out = ReducerFile::toIni(s)) {
        IniFile again(IniFile::Encoding::Windows1252);
        again.loadFromBytes(out->toBytes());
        const std::vector<Tredutor> back = ReducerFile::fromIni(again);
        if (back.size() != s.size())
            abort();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (back[i].ND1 != s[i].ND1 || back[i].ND2 != s[i].ND2 || !(back[i].RolRed == s[i].RolRed))
                abort();
    }
    return 0;
}
