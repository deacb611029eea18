#pragma once
// File-level operations on a tab's history: append, table save, clear, the rebuild scan of
// the signal files, the automatic-band history and the housekeeping plans. No widgets;
// every function reports failure through its result and never replaces a file it could not
// read with an empty one.

#include "signal/core/history/HistoryFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace History {

// Progress of a long operation: (done, total); return false to cancel.
using Progress = std::function<bool(int done, int total)>;

struct WriteResult
{
    bool ok = false;
    bool written = false;  // the file was written (ok without a write: nothing to do)
    QString backupPath;    // a numbered backup made on the way (damaged or partly read file)
    QString error;         // message for the user when !ok
};

// Appends one row to "Data" (creating the folder and the file when missing). A file that
// does not parse is first copied to the next numbered backup and then started anew with
// nomeConfig and bands (when given), the rows before the damage and the new row; if that
// copy fails nothing is written.
// A row whose date names the same signal file as the new one (a reading saved again over
// its file) is replaced instead, so that two rows never share one signal file. A row older
// than the last ones goes before them: the file stays in date order.
// known: what the caller's last load or append of this file learnt of its rows (see
// Layout::Known), used while the file is unchanged since and brought up to date.
WriteResult appendRow(const QString &historyPath, const Row &row, const QString &nomeConfig = QString(),
                      const std::optional<Bands> &bands = std::nullopt, Layout::Known *known = nullptr);

// Both dates name the same signal file.
bool sameSignalFile(double a, double b);

// Replaces "Data" with rows (oldest first) and writes the band arrays; "NomeConfig" and other
// keys stay. Only when the file exists. A file that is damaged or was only partly read is
// first copied to the next numbered backup; without that copy nothing is written. A damaged
// file is never replaced by one without rows.
WriteResult saveRows(const QString &historyPath, const std::vector<Row> &rowsOldestFirst, const Bands &bands,
                     const QString &nomeConfigFallback = QString());

// Copies the file to the next numbered backup, then empties "Data". Nothing is written when
// the copy failed or the file does not parse. A missing file is left missing (ok).
WriteResult clear(const QString &historyPath);

// Writes a whole new history: NomeConfig, the seven band arrays and rows (oldest first),
// after copying an existing file to the next numbered backup (no write when that fails).
WriteResult writeNew(const QString &historyPath, const QString &nomeConfig, const Bands &bands,
                     const std::vector<Row> &rowsOldestFirst);

// The file a history is rebuilt in before it replaces the history: "." + its name +
// ".rebuild", in the same folder (hidden, and outside every "*.HST9" walk). One that a rebuild
// cut short (a kill) left behind goes with AtomicWrite's stale temporaries.
QString asidePath(const QString &historyPath);

// Replaces the history with the file built aside, in one rename: an existing history is first
// copied to the next numbered backup (nothing is replaced when that fails), and stays whole
// until the rename; the folder is then synced. On failure both files stay as they were and the
// error says why.
WriteResult replaceWithAside(const QString &historyPath, const QString &asidePath);

// --- rebuild from the signal files ---------------------------------------------------------

struct SignalHeader
{
    double data = 0;                 // 0: no usable date
    bool dataWasZero = false;        // "Data" read as the number 0
    std::optional<double> rpm, pico, temperatura, rms;
};

// Reads only the "Geral" section of a signal file (the samples are never read).
std::optional<SignalHeader> readSignalHeader(const QString &path);

// Date of a file whose stored date is 0: the YYMMDD_hhmmss stem of its name (so that the row
// finds its file again), else its modification time in local time; 0 when none.
double fallbackDate(const QString &path);

struct ScanResult
{
    std::vector<Row> rows;        // oldest first (date, then file name)
    QStringList files;            // signal file of every row, same order
    QStringList skipped;          // files without a readable date
    bool cancelled = false;
};

// Every *.ZUNO8 file of the folder (any letter case) as a history row: date, active,
// speed, temperature, RMS and peak (empty texts for values that do not read), other bands
// empty. Thread-safe: touches nothing but the files it reads.
ScanResult scanSignalFolder(const QString &dataFolder, const Progress &progress = {});

// --- automatic-band history (.HSTABA) --------------------------------------------------------

struct AbaRow
{
    double data = 0;
    std::vector<double> values;
};

[[nodiscard]] bool writeAbaHistory(const QString &path, const std::vector<double> &ala1, const std::vector<double> &ala2,
                     const std::vector<AbaRow> &rows, QString *error = nullptr);

// --- housekeeping ----------------------------------------------------------------------------

// The limit date of an age option: newest - N days, or newest moved back N calendar months
// (the day clamped to the end of a shorter month).
double ageLimit(double newest, int count, bool months);

// A dated row earlier than limit, compared to the millisecond (as the file names are made).
bool olderThan(double date, double limit);
// Rows (oldest first) whose signal files move by age: every dated row earlier than limit.
std::vector<int> planByAge(const std::vector<Row> &rowsOldestFirst, double limit);

// Stack of spectra: rows (oldest first) whose files move. A row keeps its file when it lies
// within n rows of a row in alarm (either side) or among the newest n rows.
std::vector<int> planStack(const std::vector<bool> &alarmOldestFirst, int n);
// A row is in alarm when some band value raises alarm level 1 or 2.
bool rowInAlarm(const Row &row, const Bands &bands);

// Moves the signal files of the given rows into <dataFolder>BKP/ (created when missing),
// keeping their names; files that do not exist or do not move are skipped. Returns the
// files moved (their old paths).
QStringList moveIntoBkp(const QString &dataFolder, const std::vector<Row> &rows, const std::vector<int> &indices);

// Size of a folder and its subfolders in bytes (links not followed; 0 when missing).
qint64 folderSize(const QString &folder);
// "1Mb" from 1,000,000 bytes on, else "999kb".
QString sizeText(qint64 bytes);
// Caption of the backup pane: "Arquivo de Backup = <size>".
QString bkpCaption(const QString &dataFolder);

} // namespace History
