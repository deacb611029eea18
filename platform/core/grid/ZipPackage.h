#pragma once
// A ZIP package (an .xlsx workbook) read from memory so that it can be written again with some
// parts replaced and new parts added, while every other entry keeps its stored bytes exactly:
// its local header, compressed data and data descriptor are copied as they are, and its central
// directory record only gets its new offset.
//
// Only what a workbook writer produces is taken: stored or deflated entries, one disk, no
// encryption and no ZIP64 offsets. Anything else is refused with a translated reason, so that the
// caller can leave the file alone.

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

    // False with the reason in *why.
    bool parse(const QByteArray &bytes, QString *why);

    const std::vector<Entry> &entries() const { return m_entries; }
    // The entry of a part name (letter case ignored, no leading "/"), -1 when there is none.
    // Looked up in an index made once by parse(): a caller probing many free names (sheet1,
    // sheet2, ...) in a package of tens of thousands of parts stays linear.
    int find(const QString &name) const;

    // The unpacked bytes of an entry; false (with *why) when damaged or larger than limit.
    bool content(int index, qint64 limit, QByteArray &out, QString *why) const;

    // The package again: the entries of replaced (by index) with new content, added appended at
    // the end, all others copied byte for byte.
    bool rebuild(const std::vector<std::pair<int, QByteArray>> &replaced,
                 const std::vector<std::pair<QString, QByteArray>> &added, QByteArray &out, QString *why) const;

private:
    QByteArray m_bytes;
    QByteArray m_comment;
    std::vector<Entry> m_entries;
    QHash<QString, int> m_index;   // case-folded name -> entry
};

} // namespace grid
