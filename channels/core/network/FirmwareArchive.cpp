/*
 * Picks the collector's firmware out of an archive held in memory and checks that it looks like
 * firmware. extractFirmware walks the archive once, entry by entry, and returns either the chosen
 * entry with ok set or an error text. It keeps candidates on the way, while chooseFirmwareEntry
 * makes the final choice from the collected names, so both must follow the same rule.
 * firmwareVersion and isIntelHex are separate checks for the caller to run on the returned name
 * and bytes.
 */
#include "channels/core/network/FirmwareArchive.h"

#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <cctype>
#include <memory>

namespace CollectorNet {

// "QD510R12.hex" leaves "12" and gives 12; "QD510.hex" leaves "QD510", which is not all digits,
// and gives nullopt.
std::optional<int> firmwareVersion(const QString &entryName)
{
    QString s = entryName;
    s.remove(QStringLiteral("QD510R"), Qt::CaseInsensitive);
    s.remove(QStringLiteral(".hex"), Qt::CaseInsensitive);
    // With at most nine digits the largest value is 999999999, which fits an int, so toInt cannot
    // overflow.
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return s.toInt();
}

namespace {

bool isFirmwareName(const QString &name)
{
    static const QRegularExpression firmware(QStringLiteral("^QD510R[0-9]+\\.hex$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return firmware.match(name).hasMatch();
}

} // namespace

// Position decides, not the version: for "QD510R4.hex", "QD510R3.hex", "notes.txt" the answer is
// 1.
int chooseFirmwareEntry(const QStringList &names)
{
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (isFirmwareName(names[i]))
            return i;
    return int(names.size()) - 1;
}

namespace {

struct ReadCloser
{
    void operator()(archive *a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<archive, ReadCloser>;

// libarchive reads straight from the caller's buffer, so bytes must outlive the returned reader.
// The result is null when the data cannot be opened.
Reader openReader(const QByteArray &bytes)
{
    Reader a(archive_read_new());
    if (!a)
        return a;
    archive_read_support_filter_all(a.get());
    archive_read_support_format_all(a.get());
    if (archive_read_open_memory(a.get(), bytes.constData(), size_t(bytes.size())) != ARCHIVE_OK)
        a.reset();
    return a;
}

QString errorOf(archive *a)
{
    const char *e = archive_error_string(a);
    return e ? QString::fromLocal8Bit(e) : QStringLiteral("archive error");
}

bool unsafePath(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\'))
        || (path.size() >= 2 && path[1] == QLatin1Char(':')))
        return true;
    // Only a whole ".." part counts, so a name such as "a..b" passes.
    const QStringList parts = path.split(QRegularExpression(QStringLiteral("[/\\\\]")));
    return parts.contains(QStringLiteral(".."));
}

QString baseName(const QString &path)
{
    QString p = path;
    while (p.endsWith(QLatin1Char('/')) || p.endsWith(QLatin1Char('\\')))
        p.chop(1);
    const qsizetype cut = qMax(p.lastIndexOf(QLatin1Char('/')), p.lastIndexOf(QLatin1Char('\\')));
    return p.mid(cut + 1);
}

QString entryPath(archive_entry *e)
{
    // The UTF-8 form is null when the stored name cannot be converted; the raw bytes are then read
    // in the local encoding.
    if (const char *u = archive_entry_pathname_utf8(e))
        return QString::fromUtf8(u);
    const char *p = archive_entry_pathname(e);
    return p ? QString::fromLocal8Bit(p) : QString();
}

} // namespace

FirmwareEntry extractFirmware(const QByteArray &bytes)
{
    FirmwareEntry out;
    Reader a = openReader(bytes);
    if (!a) {
        out.error = QStringLiteral("not an archive");
        return out;
    }
    // One pass over the archive. The entry chosen at the end is the last firmware-named file or,
    // when there is none, the last file: the bytes of both candidates seen so far are kept.
    struct Candidate
    {
        int index = -1;
        QByteArray bytes;
        bool overLimit = false;
    };
    Candidate lastFirmware, lastFile;
    QStringList names;
    qint64 unpacked = 0;   // entry bytes handed out so far
    int entries = 0;
    const auto passedBound = [&] {
        // the unpacked stream read so far (headers and padding too, where a filter unpacks it)
        const qint64 stream = qint64(archive_filter_bytes(a.get(), 0));
        return unpacked > kMaxUnpackedBytes || stream > kMaxUnpackedBytes;
    };
    const auto giveUp = [&out](const QString &why) {
        out.tooLarge = true;
        out.error = why;
        return out;
    };
    archive_entry *e = nullptr;
    int rc;
    while ((rc = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        // Folders count towards this bound too, since it is checked before the entry type is
        // known.
        if (++entries > kMaxArchiveEntries)
            return giveUp(QStringLiteral("more than %1 entries").arg(kMaxArchiveEntries));
        // Moving from header to header can unpack data that archive_read_data never hands out, so
        // the stream is checked here as well as after each block.
        if (passedBound())
            return giveUp(QStringLiteral("expands past %1 bytes").arg(kMaxUnpackedBytes));
        const QString path = entryPath(e);
        if (path.isEmpty() || unsafePath(path) || archive_entry_symlink(e) || archive_entry_hardlink(e)) {
            out.error = QStringLiteral("unsafe entry: %1").arg(path);
            return out;
        }
        const mode_t type = archive_entry_filetype(e);
        if (type == AE_IFDIR)
            continue;
        if (type != AE_IFREG) {
            out.error = QStringLiteral("unsafe entry: %1").arg(path);
            return out;
        }
        const QString name = baseName(path);
        const int index = int(names.size());
        names << name;
        Candidate current{index, {}, false};
        char buf[65536];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), buf, sizeof buf);
            if (n < 0) {
                out.error = errorOf(a.get());
                return out;
            }
            if (n == 0)
                break;
            unpacked += n;
            if (passedBound())
                return giveUp(QStringLiteral("expands past %1 bytes").arg(kMaxUnpackedBytes));
            // An entry over the limit is still read to its end, so its bytes go on counting
            // towards the total. It fails the extraction only if it turns out to be the chosen
            // one.
            if (current.overLimit)
                continue;
            if (current.bytes.size() + n > kMaxFirmwareBytes) {
                current.overLimit = true;
                current.bytes.clear();
                continue;
            }
            current.bytes.append(buf, qsizetype(n));
        }
        // The copy must come before the move below, which empties current.
        if (isFirmwareName(name))
            lastFirmware = current;
        lastFile = std::move(current);
    }
    // Only ARCHIVE_EOF is a normal end; any other code means the listing broke off, and a choice
    // made from part of the names could be wrong.
    if (rc != ARCHIVE_EOF) {
        out.error = errorOf(a.get());
        return out;
    }
    const int chosen = chooseFirmwareEntry(names);
    if (chosen < 0) {
        out.error = QStringLiteral("empty archive");
        return out;
    }
    // The two candidates suffice: chosen is either the last firmware name or, without one, the
    // last name. An unused candidate has index -1 and cannot match.
    Candidate &c = lastFirmware.index == chosen ? lastFirmware : lastFile;
    if (c.index != chosen) {
        out.error = QStringLiteral("entry not found");
        return out;
    }
    if (c.overLimit) {
        out.error = QStringLiteral("entry too large");
        return out;
    }
    out.ok = true;
    out.name = names[chosen];
    out.bytes = std::move(c.bytes);
    return out;
}

bool isIntelHex(const QByteArray &bytes)
{
    bool sawEnd = false;
    int records = 0;
    for (QByteArray line : bytes.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Nothing but blank lines may follow the end record. Eleven characters are the shortest
        // record: the colon and five bytes.
        if (sawEnd || line[0] != ':' || line.size() < 11 || (line.size() - 1) % 2 != 0)
            return false;
        bool ok = true;
        // fromHex skips characters that are not hex, so each one is tested separately below.
        const QByteArray raw = QByteArray::fromHex(line.mid(1));
        for (int i = 1; i < line.size(); ++i)
            ok = ok && std::isxdigit(uchar(line[i]));
        if (!ok || raw.size() != (line.size() - 1) / 2 || raw.size() != 5 + quint8(raw[0]))
            return false;
        // A record's bytes, checksum included, must add up to 0 modulo 256. ":00000001FF" gives
        // 0x01 + 0xFF = 0x100, so 0, and its type 0x01 marks the end.
        quint8 sum = 0;
        for (char c : raw)
            sum = quint8(sum + quint8(c));
        if (sum != 0)
            return false;
        ++records;
        if (quint8(raw[3]) == 0x01)
            sawEnd = true;
    }
    return records > 0 && sawEnd;
}

} // namespace CollectorNet
