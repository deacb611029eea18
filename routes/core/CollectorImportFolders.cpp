#include "routes/core/CollectorImportFolders.h"

#include "channels/core/config/ConfigFile.h"
#include "common/core/StoredPath.h"

#include <QDir>
#include <QFileInfo>

namespace CollectorExchange {

ImportFolders::ImportFolders() = default;
ImportFolders::~ImportFolders() = default;

bool ImportFolders::exists(const QString &path)
{
    if (const auto it = m_exists.constFind(path); it != m_exists.cend())
        return *it;
    return *m_exists.insert(path, QFileInfo::exists(path));
}

bool ImportFolders::isDir(const QString &path)
{
    if (const auto it = m_isDir.constFind(path); it != m_isDir.cend())
        return *it;
    return *m_isDir.insert(path, QFileInfo(path).isDir());
}

// The look-ups below are StoredPath's, step for step, with each stat and listing asked once.

namespace {

// QDir(dir).filePath(name) without making a QDir, for the names a walk meets.
QString joined(const QString &dir, const QString &name)
{
    if (name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')) || name.isEmpty())
        return QDir(dir).filePath(name);
    QString d = dir;
    if (d.size() > 1 && d.endsWith(QLatin1Char('/')))
        d.chop(1);
    return d.isEmpty() || d.endsWith(QLatin1Char('/')) ? d + name : d + QLatin1Char('/') + name;
}

} // namespace

// The entry of folder dir whose name equals name ignoring letter case; the exact name wins,
// then the first such entry in the order QDir lists them.
QString ImportFolders::matchEntry(const QString &dir, const QString &name)
{
    const QString folder = dir.isEmpty() ? QStringLiteral(".") : dir;
    if (exists(joined(folder, name)))
        return name;
    auto listing = m_listings.constFind(folder);
    if (listing == m_listings.cend()) {
        QHash<QString, QString> folded;
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &e : entries)
            if (const QString f = e.toCaseFolded(); !folded.contains(f))
                folded.insert(f, e);
        listing = m_listings.insert(folder, std::move(folded));
    }
    return listing->value(name.toCaseFolded());
}

// One component of a walk: matched ignoring letter case while the path exists, then kept as given.
void ImportFolders::step(Walked &w, const QString &c)
{
    if (c.isEmpty() || c == QLatin1String("."))
        return;
    QString name = c;
    if (w.matching && c != QLatin1String("..")) {
        const QString found = matchEntry(w.current, c);
        if (found.isEmpty())
            w.matching = false;
        else
            name = found;
    }
    if (w.current.isEmpty() || w.current.endsWith(QLatin1Char('/')))
        w.current += name;
    else
        w.current += QLatin1Char('/') + name;
}

QString ImportFolders::resolve(const QString &base, const QString &storedRelative)
{
    const QString b = StoredPath::fromStored(base);
    QString rel = StoredPath::fromStored(storedRelative);
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    QString start = b;
    while (start.size() > 1 && start.endsWith(QLatin1Char('/')))
        start.chop(1);
    Walked w{start};
    for (const QString &c : rel.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        step(w, c);
    return w.current;
}

QString ImportFolders::findExisting(const QString &path)
{
    if (path.isEmpty() || exists(path))
        return path;
    const QString p = StoredPath::fromStored(path);
    if (exists(p))
        return p;
    const bool absolute = p.startsWith(QLatin1Char('/'));
    // The many files of one folder share the walk to it: a path with a name after its last "/"
    // is walked as the text before that "/" (every path with that text walks the same), then
    // the name.
    Walked w{absolute ? QStringLiteral("/") : QString()};
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    if (slash > 0 && slash < p.size() - 1) {
        const QString up = p.left(slash);
        auto folder = m_folders.constFind(up);
        if (folder == m_folders.cend()) {
            for (const QString &c : up.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                step(w, c);
            folder = m_folders.insert(up, w);
        }
        w = *folder;
        step(w, p.mid(slash + 1));
    } else {
        for (const QString &c : p.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            step(w, c);
    }
    return exists(w.current) ? w.current : path;
}

bool ImportFolders::makePath(const QString &folder)
{
    if (isDir(folder))
        return true;
    const bool made = QDir().mkpath(folder);
    forget();   // even a failure may have made part of the path
    return made;
}

void ImportFolders::forget()
{
    m_exists.clear();
    m_isDir.clear();
    m_folders.clear();
    m_listings.clear();
}

const ConfigFile::Parsed &ImportFolders::config(const QString &path)
{
    auto it = m_configs.find(path);
    if (it == m_configs.end())
        it = m_configs.emplace(path, std::make_unique<ConfigFile::Parsed>(ConfigFile::read(path))).first;
    return *it->second;
}

} // namespace CollectorExchange
