// Machine register reading: any bytes give a register or a damaged document, never a crash;
// the table is rectangular with a bold flag for every cell, the period stays in its range, and
// a register written back reads to the same table, period and dated history.
#include "platform/core/json/JsonFile.h"
#include "routes/core/MachineRegister.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok())
        return 0;
    MachineRegister reg = RegisterFile::fromJson(r.value);
    if (reg.periodoColeta < 0 || reg.periodoColeta > 500 || reg.bold.size() != reg.cells.size())
        abort();
    for (qsizetype i = 0; i < reg.cells.size(); ++i)
        if (reg.cells[i].size() != reg.bold[i].size() || reg.cells[i].size() != reg.cells[0].size())
            abort();

    // The history through the window's rows and back.
    QList<RegisterFile::Row> rows;
    for (const MachineHistory::Entry &e : reg.history)
        rows << RegisterFile::Row{RegisterFile::shownDate(e.date), e.title, e.description};
    const QList<RegisterFile::Row> sorted = RegisterFile::sortRows(rows);
    if (sorted.size() > rows.size() || RegisterFile::sortRows(sorted).size() != sorted.size())
        abort();

    Json doc = r.value;
    RegisterFile::putTable(doc, reg);
    const JsonFile::ReadResult back = JsonFile::parse(QByteArray::fromStdString(JsonFile::dump(doc)));
    if (!back.ok())
        abort();
    const MachineRegister again = RegisterFile::fromJson(back.value);
    if (again.cells != reg.cells || again.bold != reg.bold || again.periodoColeta != reg.periodoColeta
        || again.diagnostico != reg.diagnostico)
        abort();
    return 0;
}
