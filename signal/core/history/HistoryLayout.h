#pragma once
// Histories in the layout the program writes them, read and extended without building the
// whole document (see JsonLayout). Every function here gives exactly what the general reader
// and writer give for the same file; a file in any other layout is left to them (nullopt).

#include "platform/core/json/JsonLayout.h"
#include "signal/core/history/HistoryFile.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace History::Layout {

// The scan of a history's bytes ("Data" is the listed array); nullopt when not canonical.
// For withRow only the first item of each row is needed (dateItemOnly).
std::optional<JsonLayout::Layout> scan(const QByteArray &bytes, bool dateItemOnly = false);

// What History::read gives for canonical bytes, without the document (doc stays null); the
// layout must list every item.
ReadResult read(const QByteArray &bytes, const JsonLayout::Layout &layout);

// The date of each element of "Data" as dateFromItem reads its first item; nullopt for an
// element that is not a non-empty array.
std::vector<std::optional<double>> rowDates(const QByteArray &bytes, const JsonLayout::Layout &layout);

// The file's bytes with row put where appendRow puts it ("Data" must be a non-empty array).
QByteArray withRow(const QByteArray &bytes, const JsonLayout::Layout &layout, const Row &row);

// Whether the document holds "Data" as something other than an array.
bool dataIsNotArray(const QByteArray &bytes, const JsonLayout::Layout &layout);

// The file's bytes with rows pushed onto the end of "Data" ("Data" made as the last member when
// missing): what a write of the whole document so changed gives. "Data" must not hold anything
// but an array (dataIsNotArray false).
QByteArray withRowsAtEnd(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows);

} // namespace History::Layout
