#pragma once
// Paths stored inside data files: written with "\", read with "\" or "/", relative to the
// base data folder; looked up case-insensitively because a folder made on Windows may
// differ in letter case.

#include <QString>

#include <memory>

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

// A path read from a file, resolved below its base folder.
struct Inside
{
    QString path;      // absolute, "/"-separated, letter case resolved; empty when refused
    QString refusal;   // the user's message when refused (names the path as read)
    bool ok() const { return refusal.isEmpty(); }
};
// Every path that comes from a file goes through here before anything is read, written, moved
// or deleted. The stored text is relative to base ("\" or "/", a leading "\" allowed) or an
// absolute path of this computer beginning with "/". Refused: a path that leaves base once
// normalised ("..", an absolute path elsewhere), a drive ("C:"), a network name ("\\server"),
// a symbolic link below base that leads out, and control characters. An empty text is base.
Inside resolveInside(const QString &base, const QString &stored);

// resolveInside for many paths below one base folder (a route's points, the lines of a list):
// the same answers, with the texts checked before any file-system call, the base folder and
// each folder met looked at once, and a link's target looked up only where a component is a
// link. It answers for the disk as it was when it first met each folder: one per pass.
class Resolver
{
public:
    explicit Resolver(const QString &base);
    ~Resolver();
    Resolver(const Resolver &) = delete;
    Resolver &operator=(const Resolver &) = delete;
    Inside resolve(const QString &stored);

private:
    struct State;
    std::unique_ptr<State> d;
};
// path (absolute) is base or lies below it, judged with the symbolic links of what exists
// resolved (so base may be reached through a link of its own); a dangling link on the way
// counts as outside. Without a base on disk the texts decide.
bool isInside(const QString &base, const QString &path);
// A character below 0x20 or DEL: never part of a name we create.
bool hasControlCharacters(const QString &text);
// The message of a refused path.
QString refusalText(const QString &stored);

} // namespace StoredPath
