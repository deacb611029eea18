#pragma once
// Where a file shipped with the programs (manual, data file) is found: beside the executable
// (a build tree, or a copy of the program folder), then in the installed data folder, which
// lies at a fixed place relative to the installed executable (<prefix>/share/zuno for
// <prefix>/bin), so an installation moved to another prefix still finds its files.

#include <QString>
#include <QStringList>

namespace ProgramData {

// The data folder relative to the folder of an installed executable ("../share/zuno").
QString dataFolderFromProgram();

// The folders searched, in order, for a program in programFolder (the running executable's
// folder when empty).
QStringList searchFolders(const QString &programFolder = QString());

// The absolute path of the first existing regular file named fileName in searchFolders(), or
// an empty text when there is none.
QString locate(const QString &fileName, const QString &programFolder = QString());

} // namespace ProgramData
