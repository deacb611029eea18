// The inspection file reader: any bytes give tables or a reported damage; what was read is
// written and reads back to the same tables.
#include "platform/core/json/JsonFile.h"
#include "routes/core/inspection/InspectionFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok())
        return 0;
    const InspectionFile::Book book = InspectionFile::fromJson(r.value);
    for (const InspectionFile::Table &t : book)
        for (const InspectionFile::Row &row : t.linhas)
            (void)row.dataValor();
    const JsonFile::ReadResult again = JsonFile::parse(QByteArray::fromStdString(JsonFile::dump(InspectionFile::toJson(book))));
    if (!again.ok())
        abort();
    const InspectionFile::Book back = InspectionFile::fromJson(again.value);
    if (back.size() != book.size())
        abort();
    for (qsizetype t = 0; t < book.size(); ++t)
        if (back[t].linhas.size() != book[t].linhas.size() || back[t].titulo != book[t].titulo)
            abort();
    return 0;
}
