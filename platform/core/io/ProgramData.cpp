/*
 * Builds the candidate folders afresh on each call and tests them on disk in order, so a file
 * beside the executable wins over one of the same name in the data folder.
 */
#include "platform/core/io/ProgramData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef ZUNO_DATA_FROM_BIN
#define ZUNO_DATA_FROM_BIN "../share/zuno"
#endif

namespace ProgramData {

QString dataFolderFromProgram()
{
    return QStringLiteral(ZUNO_DATA_FROM_BIN);
}

QStringList searchFolders(const QString &programFolder)
{
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    const QDir dir(folder);
    // cleanPath() folds the ".." as text, without resolving links: /opt/x/bin gives /opt/x/bin,
    // then /opt/x/share/zuno.
    return {QDir::cleanPath(dir.absolutePath()), QDir::cleanPath(dir.absoluteFilePath(dataFolderFromProgram()))};
}

QString locate(const QString &fileName, const QString &programFolder)
{
    if (fileName.isEmpty())
        return {};
    for (const QString &folder : searchFolders(programFolder)) {
        const QFileInfo info(QDir(folder).filePath(fileName));
        if (info.isFile())
            return info.absoluteFilePath();
    }
    return {};
}

} // namespace ProgramData
