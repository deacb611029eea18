#pragma once
// Exchange of a route's points with a remote base folder (another installation's base data
// folder reached as a drive or share, holding the same plant tree): the structure
// (configurations .CFG9 and histories .HST9) or the data (signal files .ZUNO8 and newer
// histories), in either direction, keeping relative paths. The route file itself is copied
// to the other side first; each point's folder is walked once.
//
// Safety: the two base folders must differ and neither may lie inside the other; the route
// file must lie inside the base folder of its side. A point whose folder leads outside the base
// folder of either side (after normalisation, through a symbolic link included) is refused and
// named once in the result; nothing of it is copied, moved or deleted. After a data export with
// clean-up, only a folder this run walked below the base is moved into the backup tree (or to
// the trash), and only when its walk completed and every copy into it succeeded; the route
// file is deleted only when every folder was cleaned and no point was refused; the base folder
// itself (a point at its root) and a folder holding the backup folder are never cleaned. After a data import, the remote installation's summary folder (named by the
// marker file ENDZUNO.END of the remote base, and found below the remote base) is copied into
// the local one, links skipped, within a bound of files and bytes; a local alarm-state file
// whose newest date is later than the remote one's is kept.
//
// Runs without widgets; a worker thread may run it, with the callbacks called from there.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>

namespace RemoteExchange {

enum class Operation { ExportData, ExportStructure, ImportData, ImportStructure };

inline constexpr const char *MarkerFile = "ENDZUNO.END";

struct Options
{
    Operation operation = Operation::ExportData;
    QString localBase;             // this computer's base data folder
    QString remoteBase;            // the remote base folder
    QString routeFile;             // exports: a local route; imports: a route of the remote side
    bool cleanAfterExport = false; // "Limpar Dados após exportar" (data export only)
    QString backupFolder;          // where cleaned folders go (empty: the trash)
    QString summaryFolder;         // the local summary folder (data import only; empty: no copy)
    // The remote summary is copied only while it stays within these (links are never
    // followed): a marker naming some other big folder copies nothing.
    int summaryMaxFiles = 50000;
    qint64 summaryMaxBytes = qint64(2) << 30;
    const std::atomic_bool *cancel = nullptr;
    // (point index from 0, point count, point's relative folder) before each point.
    std::function<void(int, int, const QString &)> onPoint;
    // The copy counter after every successful copy.
    std::function<void(int)> onCopy;
};

struct Result
{
    bool ok = false;               // the operation ran (not refused)
    QString refusal;               // why it was refused
    bool cancelled = false;
    int copies = 0;
    int foldersWalked = 0;
    QStringList failures;          // copies that failed (source paths)
    QStringList cleaned;           // folders moved or trashed
    QStringList notCleaned;        // folders kept by the clean-up
    QStringList refused;           // points whose folder leads outside a base folder, one line each
    bool routeDeleted = false;
    QString enderJson;             // the marker's text with a trailing "\" (data import)
    QString remoteSummary;         // the folder the summary was copied from (empty: none)
    int summaryCopies = 0;
    int summaryKept = 0;           // newer local alarm-state files kept
    QString summaryRefusal;        // why the remote summary was not copied (empty: copied or none)
};

Result run(const Options &options);

// Newest date of a history file: the largest first item of its "Data" rows (numbers, or
// texts with "." or ","); 0 for a file without rows; nullopt when it cannot be read.
std::optional<double> newestHistoryDate(const QString &path);
// Newest "Data" of an alarm-state file's date objects; nullopt when it cannot be read.
std::optional<double> newestAlarmStateDate(const QString &path);

// A path of one base folder on the other side (the base replaced, letter case ignored);
// empty when path is not inside from.
QString mapPath(const QString &path, const QString &from, const QString &to);

// The two folders are the same place or one lies inside the other.
bool overlapping(const QString &a, const QString &b);

// The folder the marker names, as found from this computer below the remote base: the text
// itself when it is a whole path inside the remote base, else the longest tail of its
// components found there (the marker names the folder as the remote computer sees it); empty
// when none. Every candidate goes through StoredPath::resolveInside: never a folder outside the
// remote base, never through a link that leads out. *refusal (when given) says why a marker
// was refused: "..", control characters, a link out, or a folder of this computer outside the
// remote base; a marker naming a folder that exists nowhere is no refusal.
QString summaryFolderOfMarker(const QString &markerText, const QString &remoteBase, QString *refusal = nullptr);

} // namespace RemoteExchange
