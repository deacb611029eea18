// The workbook reader: any bytes are either refused with a reason or give sheets that stay within
// the cell limit and whose cells name formats the sheet has.
#include "platform/core/grid/XlsxRead.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    std::vector<grid::XlsxSheet> sheets;
    QString error;
    if (!grid::readXlsx(bytes, sheets, &error)) {
        if (error.isEmpty() || !sheets.empty())
            abort();
        return 0;
    }
    qint64 cells = 0;
    for (const grid::XlsxSheet &s : sheets) {
        cells += s.rowCount();
        for (int r = 0; r < s.rowCount(); ++r) {
            cells += s.columnCount(r);
            for (int c = 0; c < s.columnCount(r); ++c) {
                const grid::XlsxSheet::Cell *cell = s.cell(r, c);
                if (cell && cell->format >= int(s.formats().size()))
                    abort();
            }
        }
    }
    if (cells > grid::kMaxCells)
        abort();
    return 0;
}
