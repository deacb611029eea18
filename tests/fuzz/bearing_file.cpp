// Bearing data file reading: any bytes give lines and makers, never a crash; the maker counts
// add up to the line count, every found row decodes to factors within 16 bits, and a search
// for a row's own model finds it.
#include "channels/core/bearings/BearingDatabase.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BearingDatabase db;
    db.loadBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    int total = 0;
    for (const BearingDatabase::Maker &m : db.makers())
        total += m.count;
    if (total != db.lineCount() || db.makerItems(QStringLiteral("Todos")).size() != qsizetype(db.makers().size()) + 1)
        abort();
    const std::vector<BearingDatabase::Row> all = db.search(QStringLiteral("0"));
    for (const BearingDatabase::Row &r : all) {
        const TRol rol = BearingDatabase::toRol(r);
        for (int f : {rol.FTF, rol.BSF, rol.BPFO, rol.BPFI})
            if (f < 0 || f > 0xFFFF)
                abort();
        if (rol.Marca.size() > 3 || rol.Tipo.size() > 15)
            abort();
        if (!BearingDatabase::normalise(r.model).isEmpty() && db.search(r.model).empty())
            abort();
    }
    return 0;
}
