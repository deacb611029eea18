#pragma once
// A folder for targets whose reader takes a file: made once per run in memory (/dev/shm where
// there is one), so that writing an input and the reader's own writes cost microseconds, not a
// disk flush per input.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

inline const QString &fuzzFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/zuno-fuzz-XXXXXX")
                                                                       : QDir::tempPath() + QStringLiteral("/zuno-fuzz-XXXXXX"));
    static const QString path = dir.path();
    return path;
}

// Replaces path with bytes (a read-only file left by the reader is removed first).
inline void fuzzWrite(const QString &path, const QByteArray &bytes)
{
    QFile::remove(path);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
