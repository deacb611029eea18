// libFuzzer target: the history reader from bytes, then what the table does with the rows
// (sort into the model, dates to file names, rows and bands written back), and rows spliced
// onto the end of a file in the program's layout.
#include "platform/core/json/JsonFile.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/core/history/HistoryLayout.h"
#include "signal/core/history/TrendTableModel.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    History::ReadResult r = History::parse(bytes);
    // Bytes in the program's own layout are what a write of their document gives, and the
    // reader that skips the document gives the same as the general one.
    if (const auto layout = History::Layout::scan(bytes)) {
        const History::ReadResult fast = History::Layout::read(bytes, *layout);
        if (JsonFile::dump(r.doc) != bytes.toStdString() || fast.status != r.status || fast.rows != r.rows
            || fast.nomeConfig != r.nomeConfig || fast.bands != r.bands || fast.skippedRows != r.skippedRows
            || fast.dataDamaged != r.dataDamaged)
            std::abort();
    }
    // Rows pushed onto "Data" by splicing (the collector import) give the bytes of a write of the
    // whole document with those rows.
    if (const auto dates = History::Layout::scan(bytes, true); dates && !r.doc.is_null()
                                                             && !History::Layout::dataIsNotArray(bytes, *dates)) {
        History::Row row;
        row.data = 46000.5;
        row.rpm = row.temperatura = QStringLiteral("0");
        row.bandas[0] = QStringLiteral("1,5");
        const std::vector<Json> added = {History::rowToJson(row, 2), History::rowToJson(row)};
        Json doc = r.doc;
        Json &rows = doc["Data"];
        if (!rows.is_array())
            rows = Json::array();
        for (const Json &a : added)
            rows.push_back(a);
        if (History::Layout::withRowsAtEnd(bytes, *dates, added).toStdString() != JsonFile::dump(doc))
            std::abort();
    }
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
