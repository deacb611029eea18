#pragma once
// The two folder walks of the data tree, run off the GUI thread:
// - the reference fix-up after a folder was renamed (RenomeiaConfig): configurations, histories
//   and signal files below the folder name their configuration again by its new path, and the
//   machine folders' inspection files and registers take their folder's name;
// - the copy of a folder's configurations (BuscaConfig): configurations, emptied histories and
//   the inspection file, nothing else.
// Stored references are relative to the base data folder and written with "\".

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace FolderWalks {

// Progress of a walk: the path of the file at hand, relative to the base folder.
using Progress = std::function<void(const QString &relativePath)>;

struct FixupOptions
{
    QString diretorioBase;                 // the base data folder
    // Configuration file names to replace in the references (old name -> new name, compared
    // without letter case), for a configuration that was renamed itself.
    QHash<QString, QString> renamedConfigs;
    Progress progress;
};

struct FixupReport
{
    int configurations = 0;   // .CFG9 rewritten
    int histories = 0;        // .HST9 rewritten
    int signalFiles = 0;         // .ZUNO8 rewritten
    int renamed = 0;          // inspection files and registers renamed after their folder
    int skipped = 0;          // files left as they were: all of the below, and renames whose name was taken
    QStringList unwritten;    // files that needed the new reference but could not be written (full paths)
    QString firstWriteError;  // the reason of the first of them (names the file)
    int unreadable = 0;       // files that could not be read or parsed (not ours to rewrite)
    QString folderSyncError;  // a folder whose entries could not be synced after the rewrites
};

// What the user is told after a fix-up (one text, empty when there is nothing to tell): the files
// that still name the old folder because they could not be written, listed relative to the base
// folder, and how many files could not be read. Running the fix-up again once the cause is gone
// completes it: files already right are left alone.

// The configuration file name of a stored reference: its last component when that names a
// ".CFG9" file, else the last folder of the reference followed by ".CFG9".
QString configName(const QString &reference);

// The folder whose configurations the measurement files of fileFolder belong to: the nearest
// folder from fileFolder up (not above base) that holds configName, else two levels up from
// fileFolder (a housekeeping "BKP" folder counted as part of its tab folder).
QString machineFolderOf(const QString &diretorioBase, const QString &fileFolder, const QString &configName);

// The reference fix-up of everything below folder (depth first).
FixupReport fixReferences(const QString &folder, const FixupOptions &options);
QString fixupProblems(const FixupReport &report, const QString &diretorioBase);

struct CopyReport
{
    int copied = 0;
    int skipped = 0;
};

// Copies the configurations, the histories (without rows and without configuration
// reference) and the inspection file (named after its new folder) of source into target,
// creating folders as needed; files there of the same name are replaced.
CopyReport copyConfigurations(const QString &source, const QString &target, const Progress &progress = {});

// The sibling a folder is copied to: "<folder> (Cópia)".
QString copyTarget(const QString &folder);

} // namespace FolderWalks
