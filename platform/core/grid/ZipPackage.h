#pragma once
// The one ZIP reader and writer of the programs: workbooks (.xlsx) and word-processor documents
// (.docx) are read, extended and written through it.
//
// It is our own rather than a general archive library because a workbook that gets a sheet
// added must keep every other entry exactly as it was: its local header, compressed data and
// data descriptor are copied as they are, and its central directory record only gets its new
// offset. A library that unpacks and packs again re-compresses every entry and rewrites its
// headers, which changes parts the program never touched.
//
// The package is read from memory. Only what office programs produce is taken: stored or
// deflated entries, one disk, no encryption and no ZIP64 offsets. Anything else is refused with a
// translated reason, so that the caller can leave the file alone. An entry is unpacked only on
// request, up to a size limit the caller gives, and a declared size that its packed data cannot
// hold is refused before any room is taken for it.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace grid {

class ZipPackage
{
public:
    struct Entry
    {
        QByteArray name;       // as stored
        quint16 flags = 0;
        quint16 method = 0;    // 0 stored, 8 deflated
        quint32 crc = 0;
        quint32 packedSize = 0;
        quint32 size = 0;
        qint64 localOffset = 0;
        qint64 recordEnd = 0;  // end of the data (and its descriptor)
        QByteArray central;    // the central directory record
    };

    // Bytes after the end of the central directory: a package that is extended refuses them (it
    // could not be written back as it was); one that is only read skips them, as some writers
    // pad a package to a block size.
    enum class Trailing { Refuse, Skip };

    // False with the reason in *why.
    bool parse(const QByteArray &bytes, QString *why, Trailing trailing = Trailing::Refuse);

    const std::vector<Entry> &entries() const { return m_entries; }
    // The entry of a part name (letter case ignored, no leading "/"), -1 when there is none.
    // Looked up in an index made once by parse(): a caller probing many free names (sheet1,
    // sheet2, ...) in a package of tens of thousands of parts stays linear.
    int find(const QString &name) const;

    // The unpacked bytes of an entry; false (with *why) when damaged or larger than limit.
    bool content(int index, qint64 limit, QByteArray &out, QString *why) const;

    // A name that would land outside a folder the package were unpacked into: absolute ("/",
    // "\\", a drive letter) or with a ".." step. Nothing here unpacks to disk, but a caller that
    // writes entries of a read package into a new one refuses or skips such names.
    static bool leavesFolder(const QByteArray &name);
    // A folder entry (its name ends with "/"), which holds no content.
    static bool isFolder(const QByteArray &name) { return name.endsWith('/'); }

    // The package again: the entries of replaced (by index) with new content, added appended at
    // the end, all others copied byte for byte.
    bool rebuild(const std::vector<std::pair<int, QByteArray>> &replaced,
                 const std::vector<std::pair<QString, QByteArray>> &added, QByteArray &out, QString *why) const;

    // A new package of these parts in this order, each deflated or, with store set, kept as it is
    // (pictures are compressed already). Every entry is dated 1980-01-01 00:00, the earliest
    // time a ZIP entry holds, so the same parts always give the same bytes.
    struct Part
    {
        QString name;
        QByteArray content;
        bool store = false;
    };
    static bool write(const std::vector<Part> &parts, QByteArray &out, QString *why);

private:
    QByteArray m_bytes;
    QByteArray m_comment;
    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;   // case-folded name -> entry
};

} // namespace grid
