#pragma once
// A small tmpfs mounted on a folder for one test (root only: the test is skipped with the reason
// otherwise), a filler that eats its free space, and snapshots of every file below a folder.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk
{
public:
    // kib: the size of the file system.
    SmallDisk(const QString &folder, int kib) : m_folder(folder), m_kib(kib)
    {
        if (::geteuid() != 0) {
            m_why = QStringLiteral("mounting a small tmpfs needs root (CI runs as root)");
            return;
        }
        QDir().mkpath(folder);
        if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options().constData()) != 0) {
            m_why = QStringLiteral("mount tmpfs failed: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        m_mounted = true;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool mounted() const { return m_mounted; }
    std::string why() const { return m_why.toStdString(); }
    QString path(const QString &rel = QString()) const { return rel.isEmpty() ? m_folder : m_folder + u'/' + rel; }

    bool setReadOnly(bool ro)
    {
        const unsigned long flags = MS_REMOUNT | (ro ? MS_RDONLY : 0);
        return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", flags, options().constData()) == 0;
    }

    // Fills the disk, then gives back about `slack` bytes (whole pages).
    void fill(qint64 slack)
    {
        const QByteArray name = QFile::encodeName(path(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0)
            return;
        const QByteArray page(4096, 'f');
        while (::write(fd, page.constData(), size_t(page.size())) > 0) {
        }
        ::close(fd);
        const qint64 size = QFileInfo(path(QStringLiteral(".filler"))).size();
        if (::truncate(name.constData(), off_t(qMax<qint64>(0, size - slack))) != 0)
            return;
    }
    void freeAll() { QFile::remove(path(QStringLiteral(".filler"))); }

private:
    QByteArray options() const { return "size=" + QByteArray::number(m_kib) + "k"; }

    QString m_folder;
    int m_kib;
    bool m_mounted = false;
    QString m_why;
};

// Every file below a folder (the filler left out) with its bytes.
inline QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (QFileInfo(p).fileName() == QLatin1String(".filler"))
            continue;
        QFile f(p);
        out.insert(p, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>"));
    }
    return out;
}
