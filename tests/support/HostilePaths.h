#pragma once
// Paths in data files that try to leave the base folder, and a fingerprint of the tree they aim
// at: a test takes the fingerprint, runs an operation on files naming these paths, and checks
// that the tree is as it was.
//
// The layout, all in one temporary folder: <root>/victim/M holds a machine (M.CFG9, M.INSP1, a
// history and a signal file); <base>/Planta/Link is a symbolic link to <root>/victim.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace hostile {

inline bool put(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Every entry below folder (links not followed): its relative path, kind, link target and bytes.
inline QByteArray treeHash(const QString &folder)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    entries.sort();
    for (const QString &e : entries) {
        const QFileInfo fi(e);
        h.addData(QDir(folder).relativeFilePath(e).toUtf8());
        if (fi.isSymLink()) {
            h.addData("L" + fi.symLinkTarget().toUtf8());
        } else if (fi.isDir()) {
            h.addData("D");
        } else {
            QFile f(e);
            h.addData(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
        }
    }
    return h.result().toHex();
}

struct Tree
{
    QString root;     // the temporary folder
    QString base;     // <root>/<baseName>
    QString victim;   // <root>/victim

    // Makes the victim machine and the link inside the base.
    bool make() const
    {
        const QString m = victim + QStringLiteral("/M/");
        return put(m + QStringLiteral("M.CFG9"), "{\"Canais\": []}")
               && put(m + QStringLiteral("M.INSP1"), "{\"Tabelas\": []}")
               && put(m + QStringLiteral("C/V 2kHz 8k/V 2kHz 8k.HST9"), "{\"Data\": []}")
               && put(m + QStringLiteral("C/V 2kHz 8k/251209_120000.ZUNO8"), "[Geral]\r\n")
               && QDir().mkpath(base + QStringLiteral("/Planta"))
               && QFile::link(victim, base + QStringLiteral("/Planta/Link"));
    }
    QByteArray hash() const { return treeHash(victim); }

    // Configuration paths (without extension, as route entries hold them) that all lead to
    // <victim>/M/M: ".." at three depths, a whole path, a drive, a network name and the link.
    QStringList entries() const
    {
        return {QStringLiteral("..\\victim\\M\\M"),
                QStringLiteral("Planta\\..\\..\\victim\\M\\M"),
                QStringLiteral("Planta\\M1\\..\\..\\..\\victim\\M\\M"),
                victim + QStringLiteral("/M/M"),
                QStringLiteral("C:\\victim\\M\\M"),
                QStringLiteral("\\\\server\\share\\victim\\M\\M"),
                QStringLiteral("Planta\\Link\\M\\M")};
    }
};

inline Tree tree(const QString &root, const QString &baseName = QStringLiteral("base"))
{
    return Tree{root, root + QLatin1Char('/') + baseName, root + QStringLiteral("/victim")};
}

} // namespace hostile
