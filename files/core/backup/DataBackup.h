#pragma once
// The backup of the base data folder: every signal file (.ZUNO8) below it is moved, and every
// history file (.HST9) copied, to the same relative place below a target folder.
//
// A move renames the file when source and target share a file system; otherwise the file is
// copied with the block copy (fsynced before it takes its name), read back and compared, and
// only then is the source deleted. A signal file whose name already exists at the target is
// never overwritten: when the two are byte for byte the same the source is deleted (it is
// already backed up); when they differ both are kept and the file is counted as a conflict.
// No file is ever deleted unless an identical copy exists.
//
// Cancel is honoured between files and between the blocks of a copy; a file is then whole in
// exactly one place (a copy cut short leaves nothing at the target).

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

namespace DataBackup {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(DataBackup)
};

// Why a backup of base into target cannot run (both must be folders, and neither may lie
// inside the other: the walk would meet its own moved files), or an empty text.
QString refusal(const QString &base, const QString &target);

struct Report
{
    int moved = 0;         // signal files now only at the target
    int identical = 0;     // signal files found identical at the target; the source removed
    int copied = 0;        // history files copied
    int conflicts = 0;     // a different file of the same name at the target; both kept
    int failed = 0;        // files that could not be moved or copied (left where they were)
    bool cancelled = false;
    QString refused;       // the backup did not start (see refusal())
    QStringList conflictFiles;   // relative paths
    QStringList failures;        // "relative path: reason"

    bool clean() const { return refused.isEmpty() && !cancelled && failed == 0 && conflicts == 0; }
};

// Called before each file: (files done, files in all, path relative to the base).
using Progress = std::function<void(int done, int total, const QString &relativePath)>;

Report run(const QString &base, const QString &target, const std::atomic<bool> *cancel = nullptr,
           const Progress &progress = Progress());

// The closing message: "Transferência concluída" when everything was moved and copied, and
// otherwise a heading that says so; then the counts, the conflicts and the failures (the
// first few of each by name).
QString summary(const Report &report);

} // namespace DataBackup
