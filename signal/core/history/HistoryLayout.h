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

// Where each row of "Data" lies and its date (as rowDates gives it): what an append needs.
struct Rows
{
    std::vector<JsonLayout::Span> spans;
    std::vector<std::optional<double>> dates;
};
Rows rows(const QByteArray &bytes, const JsonLayout::Layout &layout);

// A change of the bytes: bytes[0, cut) + text + bytes[resume, end).
struct Splice
{
    std::uint32_t cut = 0;
    std::uint32_t resume = 0;
    std::string text;
};
QByteArray apply(const QByteArray &bytes, const Splice &splice);

// Where appendRow puts row (rows must not be empty); rows then describe the bytes after the splice.
Splice placeRow(Rows &rows, const Row &row);

// The file's bytes with row put where appendRow puts it ("Data" must be a non-empty array).
QByteArray withRow(const QByteArray &bytes, const JsonLayout::Layout &layout, const Row &row);

// What identifies a file's present content without reading it: the file, its size and times.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp &) const = default;
};
std::optional<FileStamp> stampOf(const QString &path);

// The rows of a history file as its one owner (a tab) last read or wrote it, kept between
// appends so that an append need not read the rows again. Trusted only while the file on disk
// still has the stamp it had then: any other write (a table save, another program) drops it.
struct Known
{
    QString path;
    FileStamp stamp;
    Rows rows;
    void clear() { *this = Known(); }
};

// Whether the document holds "Data" as something other than an array.
bool dataIsNotArray(const QByteArray &bytes, const JsonLayout::Layout &layout);

// The file's bytes with rows pushed onto the end of "Data" ("Data" made as the last member when
// missing): what a write of the whole document so changed gives. "Data" must not hold anything
// but an array (dataIsNotArray false).
QByteArray withRowsAtEnd(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows);

// Where new rows go among the rows of a file so that it stays in date order, as appendRow puts one
// row: each new row (in its order) goes after the last row that is not newer than it (a row
// without a date stops the search). The merged order, as indices: below existing.size() an
// existing row, from there on new row (index - existing.size()). New rows that are all newer than
// the last row keep the file's rows first and the new ones after them, in their order.
std::vector<std::size_t> dateOrder(const std::vector<std::optional<double>> &existing,
                                   const std::vector<std::optional<double>> &added);

// The file's bytes with rows put in date order (dateOrder) into "Data": when they all go after
// the last row, exactly withRowsAtEnd; otherwise the rows of the file keep their bytes and the
// new ones go between them, each on its own line at the rows' level. "Data" must not hold
// anything but an array (dataIsNotArray false).
QByteArray withRowsInDateOrder(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows);

} // namespace History::Layout
