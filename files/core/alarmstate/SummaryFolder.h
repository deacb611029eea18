#pragma once
// The summary folder beside the base data folder: moving the alarm-state files when the
// summary folder changes, and copies of the machine registers with their photos.
//
// Only alarm-state files move: a ".json" file is one when its root object has the keys
// "Nome_do_Monitor" and "Canais" (the files of the configurations and the per-channel files
// of the collector import). Other JSON files of the data tree stay where they are, and so
// does the base folder's external command file "Command.json" whatever it holds.

#include <QString>
#include <QStringList>

namespace SummaryFolder {

// Same folder on disk (both exist and resolve to the same place), or the same cleaned path.
bool sameFolder(const QString &a, const QString &b);

// A change of the summary folder moves the existing alarm-state files only when the old
// summary folder was the base data folder itself and the new one is set, differs from the
// old one and exists.
bool moveNeeded(const QString &diretorioBase, const QString &oldSummary, const QString &newSummary);

struct TransferReport
{
    QStringList moved;     // alarm-state files now under the new folder (their new paths)
    QStringList copied;    // machine registers and photos copied there (their new paths)
    QStringList kept;      // alarm-state files left in place: the target existed or the move failed
};

// Moves every alarm-state file below diretorioBase to the same relative place under
// newSummary, creating folders as needed. A file whose target already exists, or whose move
// fails, stays where it is. Machine registers (<folder>/<folder name>.CDT1) and their photos
// are copied, never moved, because while the summary folder was the base folder they are
// the registers themselves. Nothing below newSummary is touched when it lies inside the
// base folder.
TransferReport transfer(const QString &diretorioBase, const QString &newSummary);

struct RegisterCopy
{
    bool registerCopied = false;
    bool photoCopied = false;
    QString error;         // the first copy that failed, for the log; empty otherwise
};

// Copies the machine register registerPath (a file below diretorioBase) and its photo (the
// same path with the extension ".jpg") to the same relative place under summaryFolder,
// replacing older copies. Nothing happens when the register or the summary folder does not
// exist, when the register lies outside the base folder, or when the summary folder is the
// base folder. A photo is copied even when the register copy failed.
RegisterCopy copyRegister(const QString &diretorioBase, const QString &summaryFolder, const QString &registerPath);

// <path> with its extension replaced by ".jpg"; an existing photo that differs only in
// letter case (".JPG") is found.
QString photoPath(const QString &registerPath);

} // namespace SummaryFolder
