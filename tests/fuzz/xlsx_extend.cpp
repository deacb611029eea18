// Adding a sheet to a workbook package: any bytes are refused with a reason or give a package
// that holds every entry it held, all but the few that list the sheet as they were, and that
// the workbook reader, when it reads it, reads with the new sheet.
#include "platform/core/grid/XlsxExtend.h"
#include "platform/core/grid/XlsxRead.h"
#include "platform/core/grid/ZipPackage.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const grid::XlsxSheet sheet = [] {
        grid::XlsxSheet s(QStringLiteral("Inspeção"));
        grid::CellFormat bold;
        bold.bold = true;
        s.setText(0, 0, QStringLiteral("Item & <ok>"), bold);
        s.setDateTime(1, 1, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
        s.setNumber(2, 2, 4);
        s.setColumnWidth(0, 30);
        return s;
    }();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QByteArray out;
    const grid::SheetAddition r = grid::addSheetFirst(bytes, sheet, out);
    if (r.status != grid::SheetAddition::Status::Added) {
        if (r.reason.isEmpty() || !out.isEmpty())
            abort();
        return 0;
    }
    grid::ZipPackage before, after;
    if (!before.parse(bytes, nullptr) || !after.parse(out, nullptr))
        abort();
    if (after.entries().size() < before.entries().size() + 1)
        abort();
    // At most the workbook part, its relationships, the content types and the styles change;
    // an entry whose content is the same keeps its stored form.
    int changed = 0;
    for (const grid::ZipPackage::Entry &e : before.entries()) {
        const int i = after.find(QString::fromUtf8(e.name));
        if (i < 0)
            abort();
        const grid::ZipPackage::Entry &n = after.entries()[size_t(i)];
        if (n.crc != e.crc || n.size != e.size)
            ++changed;
        else if (n.packedSize != e.packedSize || n.method != e.method)
            abort();
    }
    if (changed > 4)
        abort();
    std::vector<grid::XlsxSheet> sheets;
    if (grid::readXlsx(out, sheets)
        && std::none_of(sheets.begin(), sheets.end(), [&](const grid::XlsxSheet &s) { return s.name() == r.sheet; }))
        abort();
    return 0;
}
