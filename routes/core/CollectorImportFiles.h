#pragma once
// The files of a collector import as it reads and writes them: the histories it appends to,
// read on several threads before the readings are planned, and the signal summaries, planned
// as their fields and built where they are written (side by side).

#include "platform/core/json/JsonFile.h"
#include "platform/core/json/JsonLayout.h"
#include "signal/core/history/HistoryLayout.h"

#include <QByteArray>
#include <QString>
#include <cmath>
#include <optional>
#include <vector>

namespace CollectorExchange::ImportFiles {

// A history as read for the import. A file in the layout the program writes keeps its bytes
// and the places of its rows: the new rows are spliced in, giving the bytes a write of the
// whole document gives without building it. Any other file is read whole (general).
// A long file whose new rows all go among its last rows is read from its two ends only (ends):
// the rows between are copied into the new file as they are, inside the kernel.
struct LoadedHistory
{
    JsonFile::ReadResult general;                 // when not in the program's layout
    QByteArray bytes;
    std::optional<JsonLayout::Layout> layout;     // the dates of the rows only
    std::optional<History::Layout::Ends> ends;    // bytes and layout are those of its ends
    // With a layout: whether "Data" is something else than a list; else the second (date x
    // 86,400, rounded) of each row of the bytes read that has a date, in file order.
    bool dataIsNotArray = false;
    std::vector<qint64> rowSeconds;
};

// notBefore: the date of the oldest reading going into the file.
LoadedHistory loadHistory(const QString &path, std::optional<double> notBefore = std::nullopt);

// A date as the second it names: readings of the same second are one reading.
inline qint64 toSecond(double dayTime) { return std::llround(dayTime * 86400.0); }

// A signal summary to write: "Geral" only, no waveform.
struct Summary
{
    QString path;
    QString nome;        // its path relative to the base folder
    QString coletor;
    QString data;        // the reading's date text
    QString peak;
    QString rms;
    int norma = 0;       // the collector's measurement code
    QByteArray bytes() const;
};

} // namespace CollectorExchange::ImportFiles
