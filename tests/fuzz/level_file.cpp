// The simulator's level file (.Defcfg): any bytes read into levels from 0 to 100; the levels
// written back (over the file, keeping what else it holds, and into a new file) read back the same.
#include "FuzzFolder.h"
#include "channels/core/simulator/VirtualMachine.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFolder() + QStringLiteral("/n.Defcfg");
    const QString fresh = fuzzFolder() + QStringLiteral("/novo.Defcfg");
    fuzzWrite(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QFile::remove(fresh);
    VirtualMachine vm;
    vm.Niveis.fill(77);
    if (!vm.loadLevels(path))
        abort();
    for (std::uint8_t level : vm.Niveis)
        if (level > 100)
            abort();
    for (const QString &target : {path, fresh}) {
        if (!vm.saveLevels(target))
            abort();
        VirtualMachine back;
        back.Niveis.fill(55);
        if (!back.loadLevels(target) || back.Niveis != vm.Niveis)
            abort();
    }
    return 0;
}
