// Configuration reading: any bytes either give a document or a refusal with a message;
// every channel object of a document reads into the window's fixed tables, and what the
// program writes after a first read reads back to the same bytes.
#include "platform/core/json/JsonFile.h"
#include "channels/core/config/ConfigFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void check(const ChannelConfig &c)
{
    if (c.abas.empty() || c.redutor.empty())
        abort();
    const Tredutor &last = c.redutor.back();
    if (last.ND1 != 0 || last.ND2 != 0 || last.RolRed.size() != 1 || !last.RolRed[0].Marca.isEmpty())
        abort();
    for (const PlanetaryStage &s : c.planetario)
        for (const auto &member : s.rol)
            if (member.size() > std::size_t(PlanetaryStage::MaxBearings))
                abort();
    for (const TRol &r : c.rolamento)
        if (r.Marca.isEmpty() || r.Marca.size() > 3 || r.Tipo.size() > 15)
            abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ConfigFile::Parsed p = ConfigFile::parse(bytes);
    if (!p.doc) {
        if (p.error.isEmpty())
            abort();
        return 0;
    }
    for (const Json &obj : p.doc->canais) {
        ChannelConfig c;
        if (!ChannelConfigIO::apply(obj, c))
            continue;
        check(c);
        const Json first = ChannelConfigIO::toJson(c);
        ChannelConfig again;
        if (!ChannelConfigIO::apply(first, again))
            abort();
        check(again);
        if (JsonFile::dump(ChannelConfigIO::toJson(again)) != JsonFile::dump(first))
            abort();
    }
    // The top level written back reads as the same document.
    const std::string text = JsonFile::dump(ConfigFile::toJson(*p.doc));
    const ConfigFile::Parsed back = ConfigFile::parse(QByteArray::fromStdString(text));
    if (!back.doc || JsonFile::dump(ConfigFile::toJson(*back.doc)) != text)
        abort();
    return 0;
}
