// Report templates: any bytes either are refused with a reason and an empty model, or read into
// a model that the writer writes so that it reads back to the same model and the same bytes.
#include "platform/core/report/ReportPrepare.h"
#include "platform/core/report/ReportXml.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray xml(reinterpret_cast<const char *>(data), qsizetype(size));
    Report::Template t;
    QString error;
    if (!Report::readTemplate(xml, t, &error)) {
        if (error.isEmpty() || !(t == Report::Template()))
            abort();
        return 0;
    }
    const QByteArray first = Report::writeTemplate(t);
    Report::Template again;
    if (!Report::readTemplate(first, again, &error) || !(again == t))
        abort();
    if (Report::writeTemplate(again) != first)
        abort();
    (void)Report::prepare(t, QDate(2026, 1, 1));
    return 0;
}
