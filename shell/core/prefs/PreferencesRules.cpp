/*
 * Checks the folders of the preferences in a fixed order and derives the size and file path of the
 * background picture, from the arguments and the file system alone.
 */
#include "shell/core/prefs/PreferencesRules.h"

#include <QDir>
#include <QFileInfo>

namespace PreferencesRules {

FolderProblem checkFolders(const QString &base, const QString &summary, const QString &backup)
{
    auto exists = [](const QString &folder) { return !folder.trimmed().isEmpty() && QFileInfo(folder.trimmed()).isDir(); };
    if (!exists(base))
        return FolderProblem::Dados;
    // An empty summary folder is checked as the base folder, which has already passed, so it
    // cannot fail here.
    if (!exists(summary.trimmed().isEmpty() ? base : summary))
        return FolderProblem::Alarmes;
    if (!backup.trimmed().isEmpty() && !exists(backup))
        return FolderProblem::Backup;
    return FolderProblem::None;
}

int pictureSide(int choice)
{
    switch (choice) {
    case 0: return 32;
    case 2: return 128;
    default: return 64;
    }
}

bool pictureIsSized(int width, int height)
{
    return width > 32 && height > 32;
}

QString pictureTarget(const QString &settingsFolder, const QString &chosen, bool sized)
{
    const QFileInfo info(chosen);
    // Only the last extension is swapped: "a.b.png" becomes "a.b.bmp" when sized.
    const QString name = sized ? info.completeBaseName() + QStringLiteral(".bmp") : info.fileName();
    return QDir(settingsFolder).filePath(name);
}

} // namespace PreferencesRules
