/*
 * Finds, renames, moves and deletes folders of the data tree and their named files directly on
 * disk, keeping no state between calls. Folder arguments pass through clean first, so that two
 * spellings of one folder can be compared as plain strings. The renames look for the new name
 * without regard to letter case and give way to a file that already has it. Deleting a folder and
 * following it in the summary folder both take its path relative to the base and rebuild it under
 * another root.
 */
#include "files/core/datatree/DataFolders.h"

#include "common/core/FileHelpers.h"
#include "common/core/StoredPath.h"
#include "files/core/alarmstate/SummaryFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace DataFolders {

namespace {

QString clean(const QString &p)
{
    return QDir::cleanPath(StoredPath::fromStored(p));
}

QString folderName(const QString &folder)
{
    return QFileInfo(clean(folder)).fileName();
}

// An existing entry of folder whose name matches name in any letter case, or empty.
QString findNoCase(const QString &folder, const QString &name)
{
    const QDir d(folder);
    // The exact name is tried first: it saves listing the folder, and it wins where the disk holds
    // two names that differ only in letter case.
    const QString exact = d.filePath(name);
    if (QFileInfo::exists(exact))
        return exact;
    for (const QString &e : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return d.filePath(e);
    return QString();
}

// False covers both nothing to rename and a rename that failed. The folder must be cleaned
// already, because legacy is compared with target as text.
bool renameIfFree(const QString &folder, const QString &legacyName, const QString &target)
{
    const QString legacy = findNoCase(folder, legacyName);
    if (legacy.isEmpty() || legacy == target)
        return false;
    // The folder-named file wins, whatever its letter case.
    if (!findNoCase(folder, QFileInfo(target).fileName()).isEmpty())
        return false;
    return QFile::rename(legacy, target);
}

} // namespace

bool isMachineFolder(const QString &folder)
{
    // Looks at direct children only and stops at the first match, so a large folder is not listed
    // to the end.
    QDirIterator it(clean(folder), {QStringLiteral("*.CFG9")}, QDir::Files | QDir::Hidden | QDir::System);
    // Name filters ignore letter case on every platform.
    return it.hasNext();
}

QString registerPath(const QString &folder)
{
    const QString f = clean(folder);
    return f + QLatin1Char('/') + folderName(f) + QStringLiteral(".CDT1");
}

QString inspectionPath(const QString &folder)
{
    const QString f = clean(folder);
    return f + QLatin1Char('/') + folderName(f) + QStringLiteral(".INSP1");
}

LegacyRename renameLegacy(const QString &folder)
{
    const QString f = clean(folder);
    LegacyRename r;
    r.registerRenamed = renameIfFree(f, QStringLiteral("Cadastro.CDT1"), registerPath(f));
    r.inspectionRenamed = renameIfFree(f, QStringLiteral("Inspec.INSP1"), inspectionPath(f));
    return r;
}

int renameAfterFolder(const QString &folder, const QString &oldName)
{
    // The folder already has its new name on disk, so that name is read from the path: for .../P2
    // with oldName P1, P1.jpg becomes P2.jpg.
    const QString f = clean(folder);
    const QString name = folderName(f);
    if (oldName.isEmpty() || oldName == name)
        return 0;
    int n = 0;
    for (const char *ext : {".CDT1", ".jpg", ".INSP1"}) {
        const QString from = findNoCase(f, oldName + ext);
        const QString to = f + QLatin1Char('/') + name + ext;
        if (!from.isEmpty() && findNoCase(f, name + ext).isEmpty() && QFile::rename(from, to))
            ++n;
    }
    return n;
}

bool isInside(const QString &a, const QString &b)
{
    const QString ca = clean(a);
    const QString cb = clean(b);
    if (ca.isEmpty() || cb.isEmpty())
        return false;
    if (ca == cb)
        return true;
    // The closing slash keeps D:/d/P10 from counting as inside D:/d/P1. A drive root such as D:/
    // already ends with one.
    const QString prefix = cb.endsWith(QLatin1Char('/')) ? cb : cb + QLatin1Char('/');
    return ca.startsWith(prefix);
}

QString backupTarget(const QString &diretorioBase, const QString &backupFolder, const QString &folder)
{
    // With base D:/d and backup folder E:/b, the folder D:/d/A/P1 goes to E:/b/A/P1.
    const QString rel = StoredPath::relativeTo(diretorioBase, folder);
    if (rel.isEmpty() || backupFolder.trimmed().isEmpty())
        return QString();
    return clean(backupFolder) + QLatin1Char('/') + StoredPath::fromStored(rel);
}

DeleteOutcome deleteFolder(const QString &diretorioBase, const QString &backupFolder, const QString &folder)
{
    const QString f = clean(folder);
    // Tested before the disk is looked at, so a path outside the base is refused even when it
    // exists.
    if (f.isEmpty() || f == clean(diretorioBase) || !isInside(f, diretorioBase))
        return DeleteOutcome::BaseFolder;
    if (!QFileInfo(f).exists())
        return DeleteOutcome::Missing;
    if (!backupFolder.trimmed().isEmpty()) {
        const QString target = backupTarget(diretorioBase, backupFolder, f);
        // A backup folder that lies below the deleted folder would mean moving the folder into
        // itself.
        if (target.isEmpty() || isInside(target, f))
            return DeleteOutcome::BackupFailed;
        // Into an existing parent (merging with an earlier backup of the same folder), else
        // to the path itself with its parents made.
        const QString parent = QFileInfo(target).absolutePath();
        const bool ok = QFileInfo(parent).isDir() ? MovePasta(f, parent) : MovePasta(f, target);
        // The move counts only when the source is gone from the disk as well.
        return ok && !QFileInfo::exists(f) ? DeleteOutcome::Deleted : DeleteOutcome::BackupFailed;
    }
    return ApagaPasta(f) && !QFileInfo::exists(f) ? DeleteOutcome::Deleted : DeleteOutcome::TrashFailed;
}

bool followInSummary(const QString &diretorioBase, const QString &summaryFolder, const QString &oldFolder,
                     const QString &newFolder)
{
    if (summaryFolder.trimmed().isEmpty() || SummaryFolder::sameFolder(diretorioBase, summaryFolder)
        || isInside(summaryFolder, diretorioBase))
        return true;
    const QString oldRel = StoredPath::relativeTo(diretorioBase, oldFolder);
    if (oldRel.isEmpty())
        return true;
    const QString from = clean(summaryFolder) + QLatin1Char('/') + StoredPath::fromStored(oldRel);
    if (!QFileInfo(from).isDir())
        return true;
    if (newFolder.isEmpty())
        return ApagaPasta(from);
    const QString newRel = StoredPath::relativeTo(diretorioBase, newFolder);
    // A new folder that is not below the base has no matching place in the summary folder, so the
    // subtree stays where it was.
    if (newRel.isEmpty())
        return false;
    const QString to = clean(summaryFolder) + QLatin1Char('/') + StoredPath::fromStored(newRel);
    if (QFileInfo::exists(to))
        return false;
    // The rename needs the parent of the new place to exist. MovePasta is tried only after the
    // plain rename fails.
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QDir().rename(from, to) || MovePasta(from, to);
}

} // namespace DataFolders
