// Route log reading: any bytes load as a log or are refused, never a crash; a loaded log takes
// a reading, its nodes cover the rows they should, and it reads back equal after writing.
#include "platform/core/json/JsonFile.h"
#include "routes/core/RouteLog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok())
        return 0;
    RouteLog log;
    if (!log.fromJson(r.value)) {
        if (log.rowCount() != 2 || log.columnCount() != 2)
            abort();
        return 0;
    }
    for (int row = 0; row < log.rowCount(); ++row) {
        const int p = log.pointRowOf(row);
        if (p > row || (p >= 0 && log.cell(1, p).isEmpty()))
            abort();
        (void)log.folderOfRow(row);
    }
    int last = 0;
    for (const RouteLog::Node &n : log.nodes()) {
        if (n.first <= last || n.last < n.first || n.last >= log.rowCount())
            abort();
        last = n.last;
    }
    RouteReading reading;
    reading.highestAlarm = 3;
    reading.tabs.resize(1);
    reading.tabs[0].states[1] = 2;
    const QString path = log.rowCount() > 2 && !log.cell(1, 2).isEmpty() ? log.cell(1, 2) + QStringLiteral("\\Cfg")
                                                                         : QStringLiteral("P\\Cfg");
    log.writeReading(path, reading, QStringLiteral("d"));
    RouteLog back;
    if (!back.fromJson(log.toJson()) || back.toJson() != log.toJson())
        abort();
    return 0;
}
