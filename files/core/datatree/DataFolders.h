#pragma once
// Folders of the data tree: which folder is a machine folder, the register and inspection
// files named after it, the legacy names they replace, deleting a folder to the backup folder
// or the trash, and keeping the separate summary folder in step with renames and deletes.
// Paths are absolute, with "/" and no trailing separator unless said.

#include <QString>
#include <QStringList>

namespace DataFolders {

// The folder directly holds at least one "*.CFG9" (any letter case).
bool isMachineFolder(const QString &folder);

// <folder>/<name of the folder>.CDT1 and .INSP1.
QString registerPath(const QString &folder);
QString inspectionPath(const QString &folder);

struct LegacyRename
{
    bool registerRenamed = false;     // Cadastro.CDT1 -> <name>.CDT1
    bool inspectionRenamed = false;   // Inspec.INSP1 -> <name>.INSP1
};

// Renames the legacy "Cadastro.CDT1" and "Inspec.INSP1" of a machine folder (any letter case)
// to the folder-named files. A target that exists already wins: both files stay.
LegacyRename renameLegacy(const QString &folder);

// After a folder was renamed from oldName: its register, the register's photo and its
// inspection file named after the old name take the folder's new name (each only when its new
// name is free). Returns how many files were renamed.
int renameAfterFolder(const QString &folder, const QString &oldName);

// a lies inside b or is b (cleaned, case-sensitive; a trailing separator does not matter).
bool isInside(const QString &a, const QString &b);

enum class DeleteOutcome {
    Deleted,            // moved to the backup folder, or to the trash
    BaseFolder,         // the base data folder itself: refused
    Missing,            // nothing there
    BackupFailed,       // the move to the backup folder failed; the folder is where it was
    TrashFailed         // the trash refused it; the folder is where it was
};

// Where a folder goes when it is deleted with a backup folder set: the same place relative to
// the base folder under the backup folder. Empty when the folder is not below the base.
QString backupTarget(const QString &diretorioBase, const QString &backupFolder, const QString &folder);

// Deletes the folder: moved under the backup folder when one is set, else to the trash. Never
// deleted for good.
DeleteOutcome deleteFolder(const QString &diretorioBase, const QString &backupFolder, const QString &folder);

// The subtree of a machine folder's alarm-state files and register copies in a summary folder
// separate from the base folder follows a rename of the folder (oldFolder -> newFolder, both
// below the base) when its new place is free, and goes to the trash when newFolder is empty
// (the folder was deleted). True when there was nothing to do or it was done.
bool followInSummary(const QString &diretorioBase, const QString &summaryFolder, const QString &oldFolder,
                     const QString &newFolder);

} // namespace DataFolders
