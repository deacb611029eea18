#pragma once
// The collector's firmware archive: which entry is the firmware, its version, and taking that
// one entry out of the archive bytes.
//
// The archive is read from memory by content (any format libarchive reads: RAR, ZIP, tar, ...).
// This is the one place libarchive stays: the maker publishes the firmware as a RAR archive,
// which the programs' own ZIP reader (grid::ZipPackage) does not read.
// An archive holding an entry that could land outside a folder it were unpacked into (an
// absolute path, a ".." component) or a link is refused as a whole. Only the chosen entry's
// bytes are returned; nothing is written to disk here.
//
// The chosen entry: the last regular file named QD510R<digits>.hex (any case); when none is,
// the last regular file listed. Its version: the name without every "QD510R" and ".hex"
// (any case), read as a decimal number.
//
// Reading is bounded: an archive whose entries expand past kMaxUnpackedBytes in all, or that
// lists more than kMaxArchiveEntries entries, is given up as soon as the bound is passed (a
// small download must not keep the program unpacking gigabytes).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace CollectorNet {

inline constexpr qint64 kMaxFirmwareBytes = 16 * 1024 * 1024;
inline constexpr qint64 kMaxUnpackedBytes = 64 * 1024 * 1024;   // unpacked, all entries together
inline constexpr int kMaxArchiveEntries = 10000;

std::optional<int> firmwareVersion(const QString &entryName);
// Index into names of the firmware entry, -1 when names is empty.
int chooseFirmwareEntry(const QStringList &names);

struct FirmwareEntry
{
    bool ok = false;
    QString name;       // the entry's file name (without folders)
    QByteArray bytes;
    QString error;      // why not ok (for the log; the user sees one message)
    bool tooLarge = false;   // given up at the size or entry bound
};

// Lists the archive, refuses unsafe ones, chooses and reads the firmware entry.
FirmwareEntry extractFirmware(const QByteArray &archive);

// A plausible Intel-HEX text: lines of ':' and hex pairs with their checksum, ending with the
// end-of-file record.
bool isIntelHex(const QByteArray &bytes);

} // namespace CollectorNet
