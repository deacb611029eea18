#pragma once
// Paths stored inside data files: written with "\", read with "\" or "/", relative to the
// base data folder; looked up case-insensitively because a folder made on Windows may
// differ in letter case.

#include <QString>

namespace StoredPath {

QString toStored(const QString &nativePath);        // "/" -> "\"
QString fromStored(const QString &storedPath);      // "\" -> "/"
// Relative stored form of an absolute path inside base ("" when outside).
QString relativeTo(const QString &base, const QString &absolutePath);
// Absolute path of a stored relative path under base, resolving each component
// case-insensitively against what exists on disk (missing tail components kept as given).
QString resolve(const QString &base, const QString &storedRelative);
// Case-insensitive look-up of an existing file or folder; the input when nothing matches.
QString findExisting(const QString &path);

} // namespace StoredPath
