#include "common/core/StoredPath.h"

#include <QDir>
#include <QFileInfo>

namespace StoredPath {

QString toStored(const QString &nativePath)
{
    QString s = nativePath;
    s.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return s;
}

QString fromStored(const QString &storedPath)
{
    QString s = storedPath;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

QString relativeTo(const QString &base, const QString &absolutePath)
{
    const QString b = QDir::cleanPath(fromStored(base));
    const QString p = QDir::cleanPath(fromStored(absolutePath));
    if (b.isEmpty() || p.isEmpty())
        return QString();
    if (p == b)
        return QString();
    const QString prefix = b.endsWith(QLatin1Char('/')) ? b : b + QLatin1Char('/');
    if (!p.startsWith(prefix))
        return QString();
    return toStored(p.mid(prefix.size()));
}

namespace {

// The entry of folder dir whose name equals name ignoring letter case; the exact name wins.
QString matchEntry(const QString &dir, const QString &name)
{
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (QFileInfo::exists(d.filePath(name)))
        return name;
    const QStringList entries =
        d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &e : entries) {
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    return QString();
}

// Walks components below an existing folder, matching each one case-insensitively while it
// exists; the components past the first missing one are kept as given.
QString walk(QString current, const QStringList &components)
{
    bool matching = true;
    for (const QString &c : components) {
        if (c.isEmpty() || c == QLatin1String("."))
            continue;
        QString name = c;
        if (matching && c != QLatin1String("..")) {
            const QString found = matchEntry(current, c);
            if (found.isEmpty())
                matching = false;
            else
                name = found;
        }
        if (current.isEmpty() || current.endsWith(QLatin1Char('/')))
            current += name;
        else
            current += QLatin1Char('/') + name;
    }
    return current;
}

} // namespace

QString resolve(const QString &base, const QString &storedRelative)
{
    const QString b = fromStored(base);
    QString rel = fromStored(storedRelative);
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    QString start = b;
    while (start.size() > 1 && start.endsWith(QLatin1Char('/')))
        start.chop(1);
    return walk(start, rel.split(QLatin1Char('/'), Qt::SkipEmptyParts));
}

QString findExisting(const QString &path)
{
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    const QString p = fromStored(path);
    if (QFileInfo::exists(p))
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const QStringList parts = p.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString found = walk(absolute ? QStringLiteral("/") : QString(), parts);
    return QFileInfo::exists(found) ? found : path;
}

} // namespace StoredPath
