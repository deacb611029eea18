#pragma once
// Small archives made in memory with libarchive's writer (ZIP or tar), with regular files,
// links and any entry names, and Intel-HEX texts for firmware entries.

#include <QByteArray>
#include <QList>
#include <QString>

#include <archive.h>
#include <archive_entry.h>

struct ArchiveItem
{
    QString name;
    QByteArray bytes;
    QString symlinkTo;   // non-empty: a symbolic link
};

enum class ArchiveKind { Zip, Tar };

inline QByteArray makeArchive(ArchiveKind kind, const QList<ArchiveItem> &items)
{
    archive *a = archive_write_new();
    if (kind == ArchiveKind::Zip)
        archive_write_set_format_zip(a);
    else
        archive_write_set_format_pax_restricted(a);
    QByteArray out(int(8 * 1024 * 1024 + [&] { qsizetype n = 0; for (const auto &i : items) n += i.bytes.size() + 1024; return n; }()), '\0');
    size_t used = 0;
    archive_write_open_memory(a, out.data(), size_t(out.size()), &used);
    for (const ArchiveItem &item : items) {
        archive_entry *e = archive_entry_new();
        const QByteArray name = item.name.toUtf8();
        archive_entry_set_pathname(e, name.constData());
        archive_entry_set_perm(e, 0644);
        if (!item.symlinkTo.isEmpty()) {
            archive_entry_set_filetype(e, AE_IFLNK);
            archive_entry_set_symlink(e, item.symlinkTo.toUtf8().constData());
            archive_entry_set_size(e, 0);
            archive_write_header(a, e);
        } else {
            archive_entry_set_filetype(e, AE_IFREG);
            archive_entry_set_size(e, item.bytes.size());
            archive_write_header(a, e);
            archive_write_data(a, item.bytes.constData(), size_t(item.bytes.size()));
        }
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    out.resize(qsizetype(used));
    return out;
}

// A gzip-compressed tar: the items, then one file of `zeroBytes` zero bytes (when above 0), then
// `emptyFiles` empty files. A few kilobytes that unpack to as much as asked for.
inline QByteArray makeTarGz(const QList<ArchiveItem> &items, qint64 zeroBytes, int emptyFiles = 0)
{
    archive *a = archive_write_new();
    archive_write_set_format_pax_restricted(a);
    archive_write_add_filter_gzip(a);
    archive_write_set_filter_option(a, "gzip", "compression-level", "1");
    QByteArray out(16 * 1024 * 1024, '\0');
    size_t used = 0;
    archive_write_open_memory(a, out.data(), size_t(out.size()), &used);
    const auto header = [a](const QByteArray &name, qint64 size) {
        archive_entry *e = archive_entry_new();
        archive_entry_set_pathname(e, name.constData());
        archive_entry_set_perm(e, 0644);
        archive_entry_set_filetype(e, AE_IFREG);
        archive_entry_set_size(e, size);
        archive_write_header(a, e);
        archive_entry_free(e);
    };
    for (const ArchiveItem &item : items) {
        header(item.name.toUtf8(), item.bytes.size());
        archive_write_data(a, item.bytes.constData(), size_t(item.bytes.size()));
    }
    if (zeroBytes > 0) {
        header("dados.bin", zeroBytes);
        const QByteArray chunk(1 << 20, '\0');
        for (qint64 left = zeroBytes; left > 0; left -= chunk.size())
            archive_write_data(a, chunk.constData(), size_t(qMin<qint64>(left, chunk.size())));
    }
    for (int i = 0; i < emptyFiles; ++i)
        header("vazio" + QByteArray::number(i), 0);
    archive_write_close(a);
    archive_write_free(a);
    out.resize(qsizetype(used));
    return out;
}

// An Intel-HEX text of about `bytes` data bytes (16 per record), checksums right, ending with
// the end-of-file record; seed varies the data.
inline QByteArray makeIntelHex(int bytes, int seed = 1)
{
    QByteArray out;
    for (int addr = 0; addr < bytes; addr += 16) {
        QByteArray rec;
        const int n = qMin(16, bytes - addr);
        rec.append(char(n));
        rec.append(char((addr >> 8) & 0xff));
        rec.append(char(addr & 0xff));
        rec.append('\0');
        for (int i = 0; i < n; ++i)
            rec.append(char((addr + i) * 7 + seed));
        quint8 sum = 0;
        for (char c : rec)
            sum = quint8(sum + quint8(c));
        rec.append(char(quint8(-sum)));
        out += ':' + rec.toHex().toUpper() + "\r\n";
    }
    out += ":00000001FF\r\n";
    return out;
}
