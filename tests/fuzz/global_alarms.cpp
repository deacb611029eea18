// Global-alarm rewrite of one configuration: whatever the document, only the two root keys go
// and only the chosen entries (and "Filtro") of tabs of the chosen type change; a second
// rewrite changes nothing, and the result writes and reads back the same. The update of a
// history gives the bytes of a whole write.
#include "platform/core/json/JsonFile.h"
#include "files/core/alarms/GlobalAlarms.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace {

GlobalAlarms::Options choice(int i)
{
    GlobalAlarms::Options o;
    o.nivel1 = QStringLiteral("2,8");
    o.nivel2 = QStringLiteral("7,1");
    switch (i) {
    case 0:
        break;
    case 1:
        o.norma = 1;
        o.band = 1;
        o.ativa = false;
        o.naoAlterarPrevio = false;
        o.ajustarFiltro = true;
        o.filtro = QStringLiteral("10");
        break;
    default:
        o.norma = 0;
        o.band = 2;
        o.ajustarFiltro = true;
        break;
    }
    return o;
}

void check(const Json &before, const GlobalAlarms::Options &o)
{
    static const std::regex allowed(
        R"(^/(FreqFiltroIntegral|TipoFiltroIntegral)$|^(/Canais/\d+/Abas/\d+)/(Filtro|Bandas(/(Ativo|Nivel1|Nivel2)(/(\d+|-))?)?)$)");
    Json doc = before;
    const GlobalAlarms::DocResult r = GlobalAlarms::apply(doc, o);
    if (!r.valid) {
        if (doc != before || before.is_object())
            abort();
        return;
    }
    if (doc.contains("FreqFiltroIntegral") || doc.contains("TipoFiltroIntegral"))
        abort();
    const Json patch = Json::diff(before, doc);
    if (patch.empty() == r.changed)
        abort();
    for (const Json &op : patch) {
        const std::string path = op["path"].get<std::string>();
        std::smatch m;
        if (!std::regex_match(path, m, allowed))
            abort();
        if (m[2].matched) {
            // The tab holding the change is of the chosen type.
            const Json &tab = doc.at(Json::json_pointer(m[2].str()));
            if (JsonFile::integer(tab, "Norma", -1) != o.norma)
                abort();
        }
        if (m[7].matched && m[7].str() != "-" && std::stoul(m[7].str()) > std::size_t(o.band))
            abort();
    }
    Json again = doc;
    if (GlobalAlarms::apply(again, o).changed || again != doc)
        abort();
    const JsonFile::ReadResult back = JsonFile::parse(QByteArray::fromStdString(JsonFile::dump(doc)));
    if (!back.ok() || back.value != doc)
        abort();
}

// The same bytes as a history: whatever its layout (only the band arrays are written again
// when it is the program's own), the update gives what a write of the whole changed document
// gives, and nothing when nothing changes.
void checkHistory(const QByteArray &bytes, const Json &doc, const GlobalAlarms::Options &o)
{
    Json changed = doc;
    const bool changes = changed.is_object() && GlobalAlarms::applyToHistory(changed, o);
    bool notObject = false;
    const std::optional<QByteArray> got = GlobalAlarms::updatedHistory(bytes, o, &notObject);
    if (notObject == doc.is_object() || got.has_value() != changes)
        abort();
    if (got && got->toStdString() != JsonFile::dump(changed))
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult read = JsonFile::parse(bytes);
    if (!read.ok())
        return 0;
    for (int i = 0; i < 3; ++i) {
        check(read.value, choice(i));
        checkHistory(bytes, read.value, choice(i));
    }
    return 0;
}
