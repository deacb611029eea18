#pragma once
// Exchange with the portable collectors through the folder they read and write (their
// memory card or their folder on this computer).
//
// Export turns a route (.ROTA8) and the configurations of its points into a collector route
// file <card>/<route>/<route>.RotaQD1 (with its copy "<route>.RotaQD1bck") and one point
// file <card>/<route>/<route>_<n>.QDRT1 per exported channel. The collector marks points
// read ("Lido") and appends its readings "D_<j>" (date as a day count, TAB, RMS, TAB, peak)
// to every "N_<t>" section. Import turns those readings into history rows, signal summaries
// (.ZUNO8 holding only "Geral") and the per-channel alarm-state files of the summary folder;
// clearing marks the points unread and may delete the readings.
//
// Card files are INI text in Windows-1252 with CRLF; readers also take LF and "," decimals.
// Paths read from a card never leave the base folder: a "Dir" component or channel name of
// "..", ".", an absolute path or one holding "/" or "\" makes the point be skipped.

#include "common/core/Geral.h"
#include "platform/core/ini/IniFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class CollectorAlarmWriter;

namespace CollectorExchange {

inline constexpr const char *RouteExtension = ".RotaQD1";
inline constexpr const char *PointExtension = ".QDRT1";
inline constexpr const char *BackupSuffix = "bck";
inline constexpr const char *CollectorModel = "QD310";

// Tab names the import rebuilds from a measurement code: "E 1kHz 8k", "A 5kHz 8k",
// "V 2kHz 8k"; any other code gives " 8k".
QString fixedTabName(int code);

// The export condition, decided by a channel's last tab: 8k lines (item 2) and the
// collector's frequency for its mode (1 kHz envelope, 5 kHz acceleration, 2 kHz velocity);
// mode 3 passes with any maximum frequency.
bool exportable(int norma, int freqMax, int nroPontos);

// Alarm level as the card holds it: level x 10, rounded half to even (a level kept in single
// precision rounds as its decimal text does: 0.35 gives 4).
QString levelText(double level);

// Progress of one step: (item index from 0, item count, folder or file shown). Export,
// import and clearing do not stop part-way; the callback only reports.
using Progress = std::function<void(int index, int count, const QString &where)>;

// ---------------------------------------------------------------------------------------------
// Export

struct ExportResult
{
    bool ok = false;
    QString routeFile;            // <card>/<route>/<route>.RotaQD1
    int pointFiles = 0;           // NR_P
    int pointsWithoutConfig = 0;  // route points whose configuration is missing or damaged
    int channelsPassedOver = 0;   // channels failing the export condition
    QStringList errors;           // files that could not be written
    // Configuration paths and channel names ("<path>: <name>") the collector's character set
    // (Windows-1252) cannot hold: the card shows them with "?"; the import finds the channel
    // again by its configuration.
    QStringList unwritableNames;
};

// diretorioBase: the base data folder; cardFolder: the collector folder; routePath: the .ROTA8.
ExportResult exportRoute(const QString &diretorioBase, const QString &cardFolder, const QString &routePath,
                         const Progress &progress = Progress());

// ---------------------------------------------------------------------------------------------
// Card files as read

struct Reading
{
    double data = 0;              // day count
    QString dataText;             // the date field with the program's decimal separator
    QString rms;                  // values with the program's decimal separator
    QString peak;
};

struct Section
{
    int code = -1;                // "N"
    QString ar1 = QStringLiteral("0"), ar2 = QStringLiteral("0");   // as stored (x 10)
    QString ap1 = QStringLiteral("0"), ap2 = QStringLiteral("0");
    std::vector<Reading> readings;   // "D_0", "D_1", ... up to the first empty one; unreadable ones skipped
    int skippedReadings = 0;
};

struct PointFile
{
    QStringList dir;              // "Dir" components
    QString nome;                 // channel name
    QString coletor;
    std::vector<Section> sections;
    QString refusal;              // why the point cannot be imported (empty when it can)
    bool ok() const { return refusal.isEmpty(); }
    // The configuration path (relative, "\"-separated, without extension) and the channel
    // folder (relative, "\"-separated, with a trailing "\").
    QString configPath() const;
    QString channelFolder() const;
};

// True when a card path component may name a folder below the base folder (no separators,
// drives, "..", or control characters).
bool safeComponent(const QString &component);

// Reads a point file's document (no file access).
PointFile readPoint(const IniFile &ini);

// ---------------------------------------------------------------------------------------------
// Import

struct ImportResult
{
    bool ok = false;              // the collector route file was read and named a route
    QString error;
    int pointFiles = 0;           // point files read
    int readings = 0;             // readings found
    int rowsAdded = 0;            // history rows appended
    int signalFiles = 0;          // signal summaries written
    int alarmFiles = 0;           // alarm-state writes that succeeded
    int writeFailures = 0;        // files (or folders) that could not be written or confirmed on disk
    int pointsRefused = 0;        // point files that could not be read or name no place below the base
    int readingsUnreadable = 0;   // "D_" values that are not a reading
    int readingsComplete = 0;     // readings whose signal summary and history row are both on disk
    int readingsIncomplete = 0;   // readings - readingsComplete
    QStringList skipped;          // notes: points refused, readings or files that failed

    // Every reading of the card is on disk (summary and row), so the card may be cleared.
    bool complete() const
    {
        return ok && readingsIncomplete == 0 && pointsRefused == 0 && readingsUnreadable == 0 && writeFailures == 0;
    }
};

struct ImportOptions
{
    QString diretorioBase;
    QString summaryFolder;        // where the alarm-state files go (empty: none written)
    CollectorAlarmWriter *alarmWriter = nullptr;   // null: the registered writer
};

ImportResult importReadings(const ImportOptions &options, const QString &collectorRouteFile,
                            const Progress &progress = Progress());

// ---------------------------------------------------------------------------------------------
// Clearing

struct ClearResult
{
    bool ok = false;
    int pointFiles = 0;           // point files rewritten
    int readingsDeleted = 0;
    QStringList errors;
};

// deleteReadings: the "Yes" answer (every "D_" key goes); false: only "Lido" := 0.
ClearResult clearReadings(const QString &collectorRouteFile, bool deleteReadings,
                          const Progress &progress = Progress());

// The collector route file's "NR_P", restored from its "bck" copy when it reads 0.
// Route name and point count; nullopt when the file cannot be read or names no route.
struct RouteInfo
{
    QString nome;
    QString route;                // last component of "Nome"
    int nrP = 0;
};
std::optional<RouteInfo> readRouteFile(const QString &collectorRouteFile, QString *error = nullptr);

// <card folder of the route file>/<route>_<k>.QDRT1
QString pointFilePath(const QString &collectorRouteFile, const QString &route, int k);

} // namespace CollectorExchange
