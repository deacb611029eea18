// Schedule file reading: any bytes give a document or a reported damage; a read document is
// written in the stored form, and that form reads back to the same file. Every row's remaining
// time can be computed whatever its texts hold.
#include "platform/core/json/JsonFile.h"
#include "routes/core/scheduler/ScheduleTable.h"
#include "routes/core/scheduler/ScheduleTime.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const JsonFile::ReadResult r = JsonFile::parse(bytes);
    if (!r.ok())
        return 0;
    const ScheduleDocument doc = ScheduleFile::fromJson(r.value);
    const std::string text = JsonFile::dump(ScheduleFile::toJson(doc));
    const JsonFile::ReadResult back = JsonFile::parse(QByteArray::fromStdString(text));
    if (!back.ok())
        abort();
    if (JsonFile::dump(ScheduleFile::toJson(ScheduleFile::fromJson(back.value))) != text)
        abort();
    const QDateTime now(QDate(2026, 2, 28), QTime(23, 59, 59), Qt::UTC);
    for (const ScheduleRow &row : doc.rows) {
        const auto kind = Schedule::periodKind(row.periodo);
        const int hora = Schedule::parseHms(row.hora).value_or(-1);
        const QDateTime t = Schedule::nextTarget(kind, row.data, hora, now);
        if (t.isValid() && (t <= now || Schedule::FormataRestante(t, now).isEmpty()))
            abort();
    }
    (void)ScheduleFile::invalidSpeedRow(doc.rows);
    return 0;
}
