// libFuzzer target: a history read the way a report reads it, then every evaluation a report
// makes of it (window, grade, growth fit, levels, values far above the mean).
#include "files/core/report/HistoryEvaluation.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    HistReport::HistoryData d;
    if (!HistReport::readHistory(bytes, d))
        return 0;
    const auto window = HistReport::Window::of(QDate(2000, 1, 1), QDate(2100, 1, 1));
    const HistReport::Evaluation e = HistReport::evaluate(d, QStringLiteral("V 2kHz 8k.HST9"), window);
    if (e.reported >= 0)
        (void)HistReport::gradeOf(d, d.readings[std::size_t(e.reported)]);
    (void)HistReport::growthFindings(d, window);
    (void)HistReport::levelFindings(d);
    (void)HistReport::outlierFindings(d);
    return 0;
}
