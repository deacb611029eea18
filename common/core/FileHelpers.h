#pragma once
// Folder and file helpers: delete, move to the trash, move and copy folders, folder size,
// the temporary folder and a file's last-write time. Paths are QString throughout, so any
// letter a folder name may hold is kept. None of these shows anything by itself, apart from
// the confirmation question of ApagaArquivos when asked for.

#include <QString>
#include <QtGlobal>

// Deletes the path for good: a file, a folder with everything below it, or a name pattern
// ("*" and "?" in the last component) whose matching files and folders are deleted. With
// confirm true the user is asked first (through the program's Prompter) and a "No" deletes
// nothing. A symbolic link is removed itself, never what it points to.
// True when everything named was deleted (false when nothing matched a missing path).
bool ApagaArquivos(const QString &path, bool confirm);

// Sends the folder (or file) to the user's trash. True on success.
bool ApagaPasta(const QString &folder);

// Moves a folder: into target when target is an existing folder (target/<folder name>),
// otherwise to the path target itself (missing parents are made). When the destination
// folder exists already the two are merged, files of the source replacing those of the same
// name. Works across file systems (copy, then delete). True on success; on failure the source
// keeps whatever was not moved.
bool MovePasta(const QString &source, const QString &target);

// Copies a folder into target (target/<folder name>) when target is an existing folder,
// otherwise to the path target itself; a source whose last component holds "*" or "?" copies
// the matching entries into the folder target. Existing files are replaced without asking.
// False on an error, with *message set to " Houve um erro na cópia das imagens: " followed by
// the reason (for the caller to show).
bool CopiaPasta(const QString &source, const QString &target, QString *message = nullptr);

// Total size in bytes of the files below folder, subfolders included. Symbolic links are not
// followed (a link counts nothing). 0 for a missing folder.
qint64 TamanhoDiretorio(const QString &folder);

// The user's temporary folder, ending with a separator.
QString DiretorioTemp();

// Last-write time of a file as a date-time float (local time); 0 when the file is missing.
double DataArquivo(const QString &path);
