// A collector route file (.RotaQD1) on a card: any bytes give no route or a route whose name is
// one folder name (never "..", a path or a drive) and whose point count is only what the card
// holds (none here).
#include "FuzzFolder.h"
#include "routes/core/CollectorExchange.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString card = [] {
        const QString c = fuzzFolder() + QStringLiteral("/card/R");
        QDir().mkpath(c);
        return c;
    }();
    const QString route = card + QStringLiteral("/R.RotaQD1");
    fuzzWrite(route, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString error;
    const auto info = CollectorExchange::readRouteFile(route, &error);
    if (!info) {
        if (error.isEmpty())
            abort();
        return 0;
    }
    if (info->route.isEmpty() || !CollectorExchange::safeComponent(info->route) || info->route.contains(u'/')
        || info->route.contains(u'\\') || info->nrP != 0)
        abort();
    return 0;
}
