// libFuzzer target: the history reader from bytes, then what the table does with the rows
// (sort into the model, dates to file names, rows and bands written back).
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/TrendTableModel.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    History::ReadResult r = History::parse(bytes);
    for (const History::Row &row : r.rows) {
        (void)History::signalFileName(row.data);
        (void)History::displayDate(row.data);
        (void)History::rowToJson(row);
    }
    if (r.bands) {
        Json doc = Json::object();
        History::writeBands(doc, *r.bands);
        for (int b = 0; b < History::BandCount; ++b)
            (void)History::alarmLevel(*r.bands, b, r.rows.empty() ? QString() : r.rows.front().bandas[std::size_t(b)]);
    }
    TrendTableModel model;
    if (r.bands)
        model.setBands(*r.bands);
    model.setRows(std::move(r.rows));
    for (int i = 0; i < model.rowCount(); ++i)
        (void)model.index(i, 4).data(TrendTableModel::AlarmRole);
    return 0;
}
