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

// What scan(bytes, true) gives, found without reading every item of a long file: the head of the
// document, the first and the last row and what follows them are checked item by item as scan
// does; of the rows between, the lines that open and close each row at the rows' level and the
// row's first item (its date) are read, and the other items are passed over. So a row between
// whose inside is not as the program writes it is taken as it stands and kept byte for byte by an
// append (withRowsAtEnd, withRowsInDateOrder) that puts rows around it. Anything else that does not
// fit (a row that is not an array of plain items, a short file) gets the full scan.
std::optional<JsonLayout::Layout> scanForAppend(const QByteArray &bytes);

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
std::optional<FileStamp> stampOf(int fd);   // of an open file

// A long history read from its two ends only, for rows that go after all but its last rows: the
// head of the document up to the end of the first row, and the last rows from the first one older
// than a given date on, "Data" being the last member. bytes is the file without the rows between
// (a whole document: the first row, then the last rows), checked item by item as scan does; the
// rows left out are never read. layout is scan(bytes, true) without the first row: the rows it
// lists are the file's last rows (an append puts new rows among them or after them). The file's
// bytes are bytes[0, cut) + the file's [cut, cut + dropped) + bytes[cut, end).
struct Ends
{
    QByteArray bytes;
    JsonLayout::Layout layout;
    std::uint32_t cut = 0;
    std::uint32_t dropped = 0;
    FileStamp stamp;   // the file read (compare before copying the rows left out)
};
// nullopt when the file is short, not in that shape, or its rows older than notBefore (a date)
// are not found near its end: then it is read whole.
std::optional<Ends> readEnds(const QString &path, double notBefore);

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
// The same change as a splice of the bytes (apply(bytes, splice) gives withRowsAtEnd).
Splice rowsAtEnd(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows);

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
// The same change as a splice of the bytes (apply(bytes, splice) gives withRowsInDateOrder).
Splice rowsInDateOrder(const QByteArray &bytes, const JsonLayout::Layout &layout, const std::vector<Json> &rows);

} // namespace History::Layout
