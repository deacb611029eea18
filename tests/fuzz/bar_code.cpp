// Bar-code texts: any text of any kind is either refused with a reason or encoded into a symbol
// whose modules fill its rows and columns (one row for a linear code, a square for QR).
#include "platform/core/report/BarCode.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the kind: the four offered, the empty default and an unknown one.
    static const char *const kinds[] = {"code128", "code39", "ean13", "qr", "", "pdf417"};
    const QString kind = QString::fromLatin1(kinds[data[0] % 6]);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    Report::BarSymbol s;
    QString error;
    if (!Report::encodeBarCode(kind, text, s, &error)) {
        if (error.isEmpty() || s.rows != 0 || !s.modules.empty())
            abort();
        return 0;
    }
    const Report::BarTypeInfo *info = Report::barType(kind.isEmpty() ? QStringLiteral("code128") : kind);
    if (!info || s.rows <= 0 || s.columns <= 0 || s.modules.size() != size_t(s.rows) * size_t(s.columns)
        || s.linear != info->linear)
        abort();
    if (!s.linear && s.rows != s.columns)
        abort();
    for (int r = 0; r < s.rows; ++r)
        if (s.rowText(r).size() != s.columns)
            abort();
    return 0;
}
