/*
 * Reads a zip package held in memory, unpacks single entries on request and builds packages again.
 * parse() finds the end record, walks the central directory and fills the entry list and the name
 * index. content() and rebuild() then use the offsets it has checked and read the stored bytes
 * through them without further bounds checks. Rebuilding and writing anew share the same helpers,
 * which grow the local records in one buffer and the central records in a second; the two are
 * joined last, since the directory follows the data it points to.
 */
#include "platform/core/grid/ZipPackage.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <zlib.h>

namespace grid {

namespace {

// Record signatures as u32() reads them, low byte first: 0x04034b50 stands in the file as the
// bytes 50 4B 03 04, "PK" and two control bytes.
constexpr quint32 kLocalSig = 0x04034b50;
constexpr quint32 kCentralSig = 0x02014b50;
constexpr quint32 kEndSig = 0x06054b50;
constexpr quint32 kDescriptorSig = 0x08074b50;
// Size of the end record without its comment: signature 4, four 16-bit fields 8, two 32-bit fields
// 8, comment length 2.
constexpr int kEndSize = 22;

// Little-endian read without a bounds check: the caller makes sure that at + 1 lies inside b. The
// uchar casts keep bytes from 0x80 up from being sign-extended; the bytes 34 12 give 0x1234.
quint16 u16(const QByteArray &b, qint64 at)
{
    return quint16(uchar(b[at]) | uchar(b[at + 1]) << 8);
}

quint32 u32(const QByteArray &b, qint64 at)
{
    return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16;
}

void put16(QByteArray &b, quint16 v)
{
    b.append(char(v & 0xff)).append(char(v >> 8));
}

void put32(QByteArray &b, quint32 v)
{
    put16(b, quint16(v & 0xffff));
    put16(b, quint16(v >> 16));
}

// Overwrites four bytes in place, low byte first; b must already reach to at + 4. rebuild() uses
// it to give a copied central record its new offset.
void set32(QByteArray &b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

QString damaged()
{
    return QCoreApplication::translate("ZipPackage", "pacote zip danificado");
}

bool deflateRaw(const QByteArray &in, QByteArray &out)
{
    z_stream z{};
    // Negative window bits ask zlib for a bare deflate stream, without its own header and
    // checksum, which is the form a zip entry holds.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // deflateBound() gives the largest size the result can have, so one deflate() call with
    // Z_FINISH is enough; the buffer is cut to the real length afterwards.
    out.resize(qsizetype(deflateBound(&z, uLong(in.size()))));
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    const int rc = deflate(&z, Z_FINISH);
    out.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return rc == Z_STREAM_END;
}

// DOS date and time of now, as an entry written today carries them.
std::pair<quint16, quint16> dosNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    // Hour in bits 11-15, minute in bits 5-10, seconds in steps of two: 13:45:30 gives 13 << 11 |
    // 45 << 5 | 15 = 0x6DAF. An odd second is rounded down.
    const quint16 time = quint16(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
    // The year is stored as its distance from 1980, so a clock set earlier is raised to 1980
    // instead of giving a negative number.
    const quint16 date = quint16((std::max(d.year(), 1980) - 1980) << 9 | d.month() << 5 | d.day());
    return {time, date};
}

// The earliest date a ZIP entry holds, 1980-01-01 00:00: time 0, date (0 << 9 | 1 << 5 | 1).
constexpr std::pair<quint16, quint16> kDosEarliest{0, 0x21};

// Deflate cannot pack more than 1032 bytes into one byte; a declared size above that (plus room
// for a stream's few bytes of framing) is a lie of a damaged or hostile package.
constexpr qint64 kMaxDeflateRatio = 1032;

// Appends a new local record to out and its central record to central; flags keep only the
// UTF-8 name bit. False when the package would pass what 32-bit offsets and sizes hold.
bool appendNew(QByteArray &out, QByteArray &central, const QByteArray &name, quint16 flags, quint32 externalAttributes,
               const QByteArray &content, bool store, std::pair<quint16, quint16> dos)
{
    const qint64 offset = out.size();
    // Staying within 31 bits also keeps offsets and sizes clear of 0xffffffff, which parse()
    // refuses as ZIP64. The name length has a 16-bit field.
    if (offset > 0x7fffffff || content.size() > 0x7fffffff || name.size() > 0xffff)
        return false;
    QByteArray packed;
    if (store)
        packed = content;
    else if (!deflateRaw(content, packed))
        return false;
    const quint16 method = store ? 0 : 8;
    // The checksum covers the unpacked bytes, also for a deflated entry; content() compares it
    // after unpacking.
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(content.constData()), uInt(content.size())));
    // Among the dropped bits is 0x08, which announces a data descriptor: here the checksum and
    // sizes are already known and go into the header, and no descriptor follows the data.
    flags &= 0x0800;
    put32(out, kLocalSig);
    put16(out, 20);
    put16(out, flags);
    put16(out, method);
    put16(out, dos.first);
    put16(out, dos.second);
    put32(out, crc);
    put32(out, quint32(packed.size()));
    put32(out, quint32(content.size()));
    put16(out, quint16(name.size()));
    // No extra field is written, so a replaced entry loses the one it had.
    put16(out, 0);
    out += name;
    out += packed;
    put32(central, kCentralSig);
    put16(central, 20);
    put16(central, 20);
    put16(central, flags);
    put16(central, method);
    put16(central, dos.first);
    put16(central, dos.second);
    put32(central, crc);
    put32(central, quint32(packed.size()));
    put32(central, quint32(content.size()));
    put16(central, quint16(name.size()));
    // Extra field length, comment length, disk number and internal attributes, all zero.
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, externalAttributes);
    put32(central, quint32(offset));
    central += name;
    return true;
}

// A name stored as UTF-8 carries the flag that says so; a plain ASCII one needs none.
quint16 nameFlags(const QString &name)
{
    for (const QChar c : name)
        if (c.unicode() >= 0x80)
            return 0x0800;
    return 0;
}

// The end of central directory record after the entries and their central records.
bool appendEnd(QByteArray &out, const QByteArray &central, size_t count, const QByteArray &comment)
{
    // A count of 0xffff is the ZIP64 mark and parse() would refuse it, so 65534 entries are the
    // most.
    if (count >= 0xffff || out.size() + central.size() > 0x7fffffff)
        return false;
    const qint64 cdOffset = out.size();
    out += central;
    put32(out, kEndSig);
    put16(out, 0);
    put16(out, 0);
    // Entries on this disk, then entries in all; with one disk both are the same, and parse()
    // insists on it.
    put16(out, quint16(count));
    put16(out, quint16(count));
    put32(out, quint32(central.size()));
    put32(out, quint32(cdOffset));
    put16(out, quint16(comment.size()));
    out += comment;
    return true;
}

} // namespace

// May be called again on the same object: the former package is dropped first. After a failure the
// entry list and index are empty, so find() gives -1 and content() refuses every index.
bool ZipPackage::parse(const QByteArray &bytes, QString *why, Trailing trailing)
{
    // Kept because entries hold only offsets: content() and rebuild() take the local records from
    // these bytes later.
    m_bytes = bytes;
    m_entries.clear();
    m_index.clear();
    m_comment.clear();
    const auto fail = [&](const QString &reason) {
        m_entries.clear();
        m_index.clear();
        if (why)
            *why = reason;
        return false;
    };
    const qint64 n = bytes.size();
    qint64 end = -1;
    // The end record is searched from the back, as a comment of up to 65535 bytes may follow it.
    // The signature could also occur inside that comment, so its declared end must match the end
    // of the bytes as well, or lie before it when trailing bytes are skipped. Input shorter than
    // 22 bytes never enters the loop.
    for (qint64 at = n - kEndSize; at >= 0 && at >= n - kEndSize - 0xffff; --at) {
        const qint64 recordEnd = at + kEndSize + u16(bytes, at + 20);
        if (u32(bytes, at) == kEndSig && (recordEnd == n || (trailing == Trailing::Skip && recordEnd < n))) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return fail(QCoreApplication::translate("ZipPackage", "não é um pacote zip"));
    const quint16 disk = u16(bytes, end + 4);
    const quint16 cdDisk = u16(bytes, end + 6);
    const quint16 count = u16(bytes, end + 10);
    const quint32 cdSize = u32(bytes, end + 12);
    const quint32 cdOffset = u32(bytes, end + 16);
    if (disk != 0 || cdDisk != 0 || count == 0xffff || cdOffset == 0xffffffff || u16(bytes, end + 8) != count)
        return fail(QCoreApplication::translate("ZipPackage", "pacote zip em várias partes ou ZIP64"));
    // Added in 64 bits, since the sum of two 32-bit fields could wrap round and pass the test.
    if (qint64(cdOffset) + cdSize > end)
        return fail(damaged());
    m_comment = bytes.mid(end + kEndSize, u16(bytes, end + 20));

    m_index.reserve(count);
    qint64 at = cdOffset;
    for (int i = 0; i < count; ++i) {
        if (at + 46 > end || u32(bytes, at) != kCentralSig)
            return fail(damaged());
        Entry e;
        e.flags = u16(bytes, at + 8);
        e.method = u16(bytes, at + 10);
        e.crc = u32(bytes, at + 16);
        e.packedSize = u32(bytes, at + 20);
        e.size = u32(bytes, at + 24);
        // 46 fixed bytes, then name, extra field and comment, whose lengths stand at 28, 30 and
        // 32.
        const qint64 recordSize = 46 + u16(bytes, at + 28) + u16(bytes, at + 30) + u16(bytes, at + 32);
        e.localOffset = u32(bytes, at + 42);
        if (at + recordSize > end)
            return fail(damaged());
        e.name = bytes.mid(at + 46, u16(bytes, at + 28));
        // The whole record is kept, extra field and comment included, so that rebuild() can write
        // it back with nothing but the offset changed.
        e.central = bytes.mid(at, recordSize);
        at += recordSize;
        // Bit 0 marks an encrypted entry, bit 6 strong encryption.
        if (e.flags & 0x41)
            return fail(QCoreApplication::translate("ZipPackage", "pacote zip cifrado"));
        if (e.packedSize == 0xffffffff || e.size == 0xffffffff || e.localOffset == 0xffffffff)
            return fail(QCoreApplication::translate("ZipPackage", "pacote zip em várias partes ou ZIP64"));
        if (e.method != 0 && e.method != 8)
            return fail(QCoreApplication::translate("ZipPackage", "método de compressão desconhecido"));
        // Looked up as find() asks: without a leading '/', letter case ignored.
        QString key = QString::fromUtf8(e.name).toCaseFolded();
        if (key.startsWith(QLatin1Char('/')))
            key.remove(0, 1);
        // Two names that find() could not tell apart, such as "A.xml" and "/a.xml", make the
        // package ambiguous and are refused like an empty name.
        if (e.name.isEmpty() || m_index.contains(key))
            return fail(damaged());
        m_index.insert(key, int(m_entries.size()));
        // The local record: header, name, extra field, data, and the descriptor when flagged.
        const qint64 local = e.localOffset;
        if (local + 30 > cdOffset || u32(bytes, local) != kLocalSig)
            return fail(damaged());
        // Name and extra field lengths come from the local header, as they may differ from the
        // central ones. A record at 0 with an 8-byte name, no extra field and 100 packed bytes
        // ends at 30 + 8 + 100 = 138.
        qint64 dataEnd = local + 30 + u16(bytes, local + 26) + u16(bytes, local + 28) + e.packedSize;
        if (dataEnd > cdOffset)
            return fail(damaged());
        if (e.flags & 0x08) {
            if (dataEnd + 12 > cdOffset)
                return fail(damaged());
            // The descriptor's signature is optional: 12 bytes without it, 16 with it. A checksum
            // could happen to equal the signature, so the next field must also match the entry's
            // checksum before the longer form is assumed.
            const bool signature = u32(bytes, dataEnd) == kDescriptorSig && dataEnd + 16 <= cdOffset
                                   && u32(bytes, dataEnd + 4) == e.crc;
            dataEnd += signature ? 16 : 12;
        }
        // rebuild() copies the bytes from localOffset up to here, descriptor included.
        e.recordEnd = dataEnd;
        m_entries.push_back(std::move(e));
    }
    return true;
}

// Folds the name the same way as parse() did for its keys, so "/xl/Workbook.xml" and
// "xl/workbook.xml" find the same entry. Only one leading "/" is dropped.
int ZipPackage::find(const QString &name) const
{
    const QString wanted = name.startsWith(QLatin1Char('/')) ? name.mid(1) : name;
    return m_index.value(wanted.toCaseFolded(), -1);
}

// The order of the checks matters: limit and ratio are tested on the declared size before out is
// resized to it. On failure out is left empty, so half-unpacked bytes never reach the caller.
bool ZipPackage::content(int index, qint64 limit, QByteArray &out, QString *why) const
{
    out.clear();
    const auto fail = [&](const QString &reason) {
        out.clear();
        if (why)
            *why = reason;
        return false;
    };
    if (index < 0 || index >= int(m_entries.size()))
        return fail(damaged());
    const Entry &e = m_entries[size_t(index)];
    if (e.size > limit)
        return fail(QCoreApplication::translate("ZipPackage", "pacote grande demais"));
    // With 10 packed bytes at most 10 * 1032 + 64 = 10384 unpacked ones are believed.
    if (e.method == 8 && qint64(e.size) > qint64(e.packedSize) * kMaxDeflateRatio + 64)
        return fail(damaged());
    const qint64 data = e.localOffset + 30 + u16(m_bytes, e.localOffset + 26) + u16(m_bytes, e.localOffset + 28);
    if (e.method == 0) {
        if (e.packedSize != e.size)
            return fail(damaged());
        out = m_bytes.mid(data, e.size);
    } else {
        out.resize(qsizetype(e.size));
        z_stream z{};
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return fail(damaged());
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(m_bytes.constData() + data));
        z.avail_in = uInt(e.packedSize);
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        // The output buffer has exactly the declared size: a longer stream cannot reach
        // Z_STREAM_END in it, and a shorter one is caught by total_out.
        const int rc = inflate(&z, Z_FINISH);
        const bool whole = rc == Z_STREAM_END && z.total_out == e.size;
        inflateEnd(&z);
        if (!whole)
            return fail(damaged());
    }
    if (crc32(0, reinterpret_cast<const Bytef *>(out.constData()), uInt(out.size())) != e.crc)
        return fail(damaged());
    return true;
}

// Needs a successful parse(). Entries keep their order and so their indexes. Names in added must
// not be in the package yet: they are not compared here, and parse() would refuse the result.
bool ZipPackage::rebuild(const std::vector<std::pair<int, QByteArray>> &replaced,
                         const std::vector<std::pair<QString, QByteArray>> &added, QByteArray &out, QString *why) const
{
    out.clear();
    const auto fail = [&](const QString &reason) {
        out.clear();
        if (why)
            *why = reason;
        return false;
    };
    const std::pair<quint16, quint16> now = dosNow();
    const QString tooLarge = QCoreApplication::translate("ZipPackage", "pacote grande demais");
    QByteArray central;
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        // When an index is listed twice, the first content counts.
        const auto it = std::find_if(replaced.begin(), replaced.end(), [&](const auto &r) { return r.first == int(i); });
        if (it != replaced.end()) {
            // The name goes over as stored, and the external attributes are taken from offset 38
            // of the old central record; the entry is always deflated and dated now.
            if (!appendNew(out, central, e.name, e.flags, u32(e.central, 38), it->second, false, now))
                return fail(tooLarge);
            continue;
        }
        const qint64 offset = out.size();
        if (offset > 0x7fffffff)
            return fail(tooLarge);
        out += m_bytes.mid(e.localOffset, e.recordEnd - e.localOffset);
        QByteArray record = e.central;
        // Offset 42 holds the place of the local record. It moves as soon as an earlier entry
        // changes size: after a first record shrunk from 100 to 80 bytes, the second starts at 80.
        set32(record, 42, quint32(offset));
        central += record;
    }
    for (const auto &[name, content] : added) {
        if (!appendNew(out, central, name.toUtf8(), nameFlags(name), 0, content, false, now))
            return fail(tooLarge);
    }
    if (!appendEnd(out, central, m_entries.size() + added.size(), m_comment))
        return fail(tooLarge);
    return true;
}

bool ZipPackage::write(const std::vector<Part> &parts, QByteArray &out, QString *why)
{
    out.clear();
    QByteArray central;
    for (const Part &p : parts) {
        if (!appendNew(out, central, p.name.toUtf8(), nameFlags(p.name), 0, p.content, p.store, kDosEarliest)) {
            out.clear();
            if (why)
                *why = QCoreApplication::translate("ZipPackage", "pacote grande demais");
            return false;
        }
    }
    if (!appendEnd(out, central, parts.size(), QByteArray())) {
        out.clear();
        if (why)
            *why = QCoreApplication::translate("ZipPackage", "pacote grande demais");
        return false;
    }
    return true;
}

// Both slashes count as separators, since Windows takes either. A ".." matters only as a whole
// step: "a/../b" leaves, "a..b/c" does not.
bool ZipPackage::leavesFolder(const QByteArray &name)
{
    if (name.startsWith('/') || name.startsWith('\\') || (name.size() >= 2 && name[1] == ':'))
        return true;
    qsizetype from = 0;
    for (;;) {
        qsizetype end = from;
        while (end < name.size() && name[end] != '/' && name[end] != '\\')
            ++end;
        if (end - from == 2 && name[from] == '.' && name[from + 1] == '.')
            return true;
        if (end >= name.size())
            return false;
        from = end + 1;
    }
}

} // namespace grid
