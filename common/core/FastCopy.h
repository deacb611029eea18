#pragma once
// Block copy of one file (512 KiB blocks), overwriting or appending, with a progress callback
// that may cancel. Sizes and positions are 64-bit.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace FastCopy {

inline constexpr qint64 BlockSize = 524288;

enum class Mode {
    Overwrite = 0,   // target created or emptied first
    Append = 1       // target created when missing, the source added at its end
};

enum class Result {
    Copied,          // a non-empty source was copied whole
    EmptySource,     // the source holds no bytes (the target is created or left as it was)
    Failed,          // source or target could not be opened, or a read or write failed
    Cancelled        // the progress callback asked to stop
};

// Called after every block: (source, bytes copied so far, source size). Answer false to
// stop; a stopped copy leaves no trace (Overwrite: the target keeps its old content, or is
// not created; Append: target cut back to its length before the copy).
using Progress = std::function<bool(const QString &source, qint64 copied, qint64 total)>;

// The copy with its full outcome. Both modes write through AtomicWrite: a read or write that
// fails before the end (a full disk, a read-only folder) also leaves no trace, and *error tells
// why. A source that cannot be opened leaves the target untouched;
// copying a file onto itself is refused.
Result copy(const QString &source, const QString &target, Mode mode,
            const Progress &progress = Progress(), QString *error = nullptr);

// True only when a non-empty source was copied whole (an empty source gives false even
// though the target exists). mode: 0 overwrite, 1 append.
bool CopyFile(const QString &source, const QString &target, int mode);

} // namespace FastCopy
