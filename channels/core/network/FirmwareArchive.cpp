#include "channels/core/network/FirmwareArchive.h"

#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>

#include <cctype>
#include <memory>

namespace CollectorNet {

std::optional<int> firmwareVersion(const QString &entryName)
{
    QString s = entryName;
    s.remove(QStringLiteral("QD510R"), Qt::CaseInsensitive);
    s.remove(QStringLiteral(".hex"), Qt::CaseInsensitive);
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return s.toInt();
}

int chooseFirmwareEntry(const QStringList &names)
{
    static const QRegularExpression firmware(QStringLiteral("^QD510R[0-9]+\\.hex$"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (int i = int(names.size()) - 1; i >= 0; --i)
        if (firmware.match(names[i]).hasMatch())
            return i;
    return int(names.size()) - 1;
}

namespace {

struct ReadCloser
{
    void operator()(archive *a) const { archive_read_free(a); }
};
using Reader = std::unique_ptr<archive, ReadCloser>;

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
    if (const char *u = archive_entry_pathname_utf8(e))
        return QString::fromUtf8(u);
    const char *p = archive_entry_pathname(e);
    return p ? QString::fromLocal8Bit(p) : QString();
}

} // namespace

FirmwareEntry extractFirmware(const QByteArray &bytes)
{
    FirmwareEntry out;
    // First pass: list, refusing unsafe entries.
    QStringList names;
    {
        Reader a = openReader(bytes);
        if (!a) {
            out.error = QStringLiteral("not an archive");
            return out;
        }
        archive_entry *e = nullptr;
        int rc;
        while ((rc = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
            const QString path = entryPath(e);
            if (path.isEmpty() || unsafePath(path) || archive_entry_symlink(e) || archive_entry_hardlink(e)) {
                out.error = QStringLiteral("unsafe entry: %1").arg(path);
                return out;
            }
            const mode_t type = archive_entry_filetype(e);
            if (type == AE_IFREG)
                names << baseName(path);
            else if (type != AE_IFDIR) {
                out.error = QStringLiteral("unsafe entry: %1").arg(path);
                return out;
            }
        }
        if (rc != ARCHIVE_EOF) {
            out.error = errorOf(a.get());
            return out;
        }
    }
    const int chosen = chooseFirmwareEntry(names);
    if (chosen < 0) {
        out.error = QStringLiteral("empty archive");
        return out;
    }
    // Second pass: read the chosen (n-th regular) entry.
    Reader a = openReader(bytes);
    if (!a) {
        out.error = QStringLiteral("not an archive");
        return out;
    }
    archive_entry *e = nullptr;
    int regular = -1;
    int rc;
    while ((rc = archive_read_next_header(a.get(), &e)) == ARCHIVE_OK || rc == ARCHIVE_WARN) {
        if (archive_entry_filetype(e) != AE_IFREG || ++regular != chosen)
            continue;
        QByteArray data;
        char buf[65536];
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), buf, sizeof buf);
            if (n < 0) {
                out.error = errorOf(a.get());
                return out;
            }
            if (n == 0)
                break;
            if (data.size() + n > kMaxFirmwareBytes) {
                out.error = QStringLiteral("entry too large");
                return out;
            }
            data.append(buf, qsizetype(n));
        }
        out.ok = true;
        out.name = names[chosen];
        out.bytes = data;
        return out;
    }
    out.error = rc == ARCHIVE_EOF ? QStringLiteral("entry not found") : errorOf(a.get());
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
        if (sawEnd || line[0] != ':' || line.size() < 11 || (line.size() - 1) % 2 != 0)
            return false;
        bool ok = true;
        const QByteArray raw = QByteArray::fromHex(line.mid(1));
        for (int i = 1; i < line.size(); ++i)
            ok = ok && std::isxdigit(uchar(line[i]));
        if (!ok || raw.size() != (line.size() - 1) / 2 || raw.size() != 5 + quint8(raw[0]))
            return false;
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
