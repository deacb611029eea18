#pragma once
// What the file browser does without widgets: the preview texts of a signal file and of a
// configuration, the configuration a signal file belongs to, the folder walk of the history
// rebuild and the run over its configurations, and the check for history rows whose signal
// files are gone (moved away by a backup) before a rebuild would drop them.

#include "signal/core/history/HistoryFile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace FileBrowser {

// Files the browser's list shows (the list filter, matched in any letter case).
QStringList listFilters();

enum class Kind { Other, Signal, Picture, Recording, Configuration };
Kind kindOf(const QString &path);

// The preview of a signal file (.ZUNO8): notes of rows 1 to 5 of the notes grid (Nota0 to
// Nota4, line breaks restored), and the label values. RMS and peak are numbers written with
// the user's decimals (the text as read when it is not a number); the date is a date-time
// text when stored as a day number, else the text as read.
struct SignalPreview
{
    bool read = false;          // the file could be read at all
    QStringList notes;          // always 5 entries (empty when absent)
    QString rms;
    QString pico;
    QString data;
    QString rpm;
};
SignalPreview previewSignal(const QString &path);

// The name a configuration file gives itself ("NomeConfig" without ".CFG9"); empty when the
// file cannot be parsed.
QString previewConfiguration(const QString &path);

// The configuration a signal file belongs to, the first that exists of:
//   1. its own [Geral] "NomeConfig" (relative to the base folder);
//   2. the "NomeConfig" of the history file in its folder;
//   3. for a file in <A>/<C>/<T>/, the file <A>/<C>.CFG9;
//   4. the only configuration in <A>.
// Empty when none is found.
QString configurationOfSignal(const QString &signalPath, const QString &diretorioBase);

// path with the first occurrence of the base folder removed (letter case kept), in native
// separators: what the status pane shows of a selected folder.
QString withoutBase(const QString &path, const QString &diretorioBase);

// Every configuration (.CFG9, any case) below folder, depth first, entries in name order.
QStringList configurationsBelow(const QString &folder);

// The history files of a configuration's tabs (<cfg folder>/<channel>/<tab>/<tab>.HST9), in
// channel and tab order; tabs whose names cannot be made are left out.
QStringList historiesOf(const QString &configuration);

// History rows whose signal file no longer exists, per history file that has any.
struct MissingSignals
{
    int rows = 0;
    QStringList histories;      // the history files holding such rows
};
MissingSignals rowsWithoutSignal(const QStringList &configurations);

// The rows of one history whose signal file no longer exists (oldest first).
std::vector<History::Row> rowsWithoutSignalIn(const QString &historyPath);
// Puts rows back into a history (rebuilt meanwhile from the signal files that remain): each row
// whose date names no row of the file is added, the file stays in date order. False with
// *error when the file could not be read or written (it is then unchanged).
bool restoreRows(const QString &historyPath, const std::vector<History::Row> &rows, QString *error = nullptr);

// The rebuild over a list of configurations, one after the other; for each it opens the
// configuration and rebuilds every tab of it. It stops before the next configuration as soon
// as running() answers false (the button was released).
struct RebuildHooks
{
    std::function<bool()> running;
    std::function<bool(const QString &configuration)> open;
    std::function<void(const QString &shown)> showing;   // the configuration, relative to the base
    std::function<int()> tabCount;                        // tabs of the open configuration
    std::function<bool(int tab)> rebuildTab;              // false: the tab was skipped
};
struct RebuildSummary
{
    int configurations = 0;     // configurations taken up
    int notOpened = 0;
    int tabs = 0;               // tabs rebuilt
    int skippedTabs = 0;
    bool stopped = false;       // released before the end
};
RebuildSummary rebuild(const QStringList &configurations, const QString &diretorioBase, const RebuildHooks &hooks);

} // namespace FileBrowser
