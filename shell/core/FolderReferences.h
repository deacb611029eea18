#pragma once
// A renamed data folder followed by every file of the program that names it by path, beyond
// the measurement files the data tree's fix-up walk rewrites:
// - routes (.ROTA8, "Arquivo" of every point) and route logs (.LogRota8, the path cells of
//   point rows and alarm lines) anywhere below the base folder;
// - schedules (.zunosch, "Config.Nome") anywhere below the base folder;
// - alarm-state files (.json, "Nome_da_Configuração") of the summary folder, the base folder
//   itself when it is the summary folder;
// - the collector's card files (.RotaQD1 "Geral/Nome", .QDRT1 "Dir" components, and their
//   "bck" copies) in the route folders of the collector folder.
// Stored paths are relative to the base folder with "\" and are compared without letter case.
// A file already right is left alone, so running it again after a failure completes the work.
// A file that cannot be parsed is not ours to rewrite: counted, never replaced.

#include "files/core/datatree/FolderWalks.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace FolderReferences {

struct Places
{
    QString diretorioBase;
    QString summaryFolder;     // empty: none set
    QString collectorFolder;   // empty: none set
};

// stored (relative, "\" or "/", an optional leading "\") with the folder oldRel (relative,
// "\") replaced by newRel when stored names oldRel or a path below it; nullopt otherwise.
std::optional<QString> rebaseStored(const QString &stored, const QString &oldRel, const QString &newRel);
// The same for an absolute path ("/"): below oldFolder it moves below newFolder.
std::optional<QString> rebaseAbsolute(const QString &path, const QString &oldFolder, const QString &newFolder);

// Rewrites the files listed above that name oldFolder (absolute, below the base) so that they
// name newFolder; files that could not be written go to report->unwritten (with the reason of
// the first in firstWriteError), damaged ones to report->unreadable. Returns the files rewritten.
QStringList follow(const Places &places, const QString &oldFolder, const QString &newFolder,
                   FolderWalks::FixupReport *report);

} // namespace FolderReferences
