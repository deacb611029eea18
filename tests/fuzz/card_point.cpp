// Collector point files: any bytes give a refused point or one whose paths stay below the
// base folder, with readings that are real dates and numbers.
#include "routes/core/CollectorExchange.h"

#include <QDate>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    IniFile ini;
    ini.loadFromBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const CollectorExchange::PointFile p = CollectorExchange::readPoint(ini);
    if (!p.ok())
        return 0;
    if (p.dir.isEmpty() || !CollectorExchange::safeComponent(p.nome))
        abort();
    for (const QString &c : p.dir)
        if (!CollectorExchange::safeComponent(c))
            abort();
    const QStringList parts = p.channelFolder().split(u'\\', Qt::SkipEmptyParts);
    for (const QString &c : parts)
        if (c == QLatin1String("..") || c == u'.' || c.contains(u'/') || c.contains(u':'))
            abort();
    if (p.channelFolder().startsWith(u'\\') || p.sections.size() > std::size_t(ini.sections().size()))
        abort();
    for (const CollectorExchange::Section &s : p.sections)
        for (const CollectorExchange::Reading &r : s.readings)
            if (!std::isfinite(r.data) || r.rms.isEmpty() || r.peak.isEmpty() || r.dataText.isEmpty())
                abort();
    return 0;
}
