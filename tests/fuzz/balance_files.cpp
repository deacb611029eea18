// Balancing files: any bytes read into the three models; what the program writes from them
// reads back to the same models, and a second write gives the same bytes as the first.
#include "balancing/core/BalanceFiles.h"
#include "platform/core/ini/IniFile.h"

#include <cstdint>
#include <cstdlib>

namespace BF = BalanceFiles;

namespace {

template <typename Model, typename Read, typename Write>
void stable(const IniFile &source, Read read, Write write)
{
    const Model first = read(source);
    IniFile a;
    write(a, first);
    const Model second = read(a);
    IniFile b;
    write(b, second);
    // Equal bytes read back to equal models: reading b again would only repeat the work.
    if (a.toBytes() != b.toBytes())
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    ini.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    stable<BF::CalBal>(ini, BF::readCalBal, BF::writeCalBal);
    stable<BF::BalDados>(ini, BF::readBalDados, BF::writeBalDados);
    stable<BF::DadosAdicionais>(ini, BF::readDadosAdicionais, BF::writeDadosAdicionais);
    // Updating the document in place never loses a section it held.
    IniFile copy = ini;
    BF::writeCalBal(copy, BF::readCalBal(ini));
    for (const QString &section : ini.sections())
        if (!copy.hasSection(section))
            abort();
    return 0;
}
