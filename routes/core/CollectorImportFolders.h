#pragma once
// What one collector import knows of the base folder's files and folders while it plans.
//
// Planning an import asks, for every reading, whether its signal file is already there (its
// name matched ignoring letter case, component by component, as StoredPath does) and makes sure
// of its folder; for every section, where its history is. Asked of the disk each time, every
// such question walks from the root (a stat per component) and lists the last folder whenever
// a name is missing, which in a tab folder of thousands of signal files is most of the import.
// Here each answer is kept for the rest of the plan and each folder is listed at most once:
// resolve(), findExisting(), exists() and isDir() give exactly what StoredPath::resolve,
// StoredPath::findExisting, QFileInfo::exists and QFileInfo::isDir give for the disk as it was
// when first asked.
//
// The plan's own change of the disk goes through makePath(): a folder made there drops every
// answer kept, so a later look-up sees it as the disk does (a name that differs from the new
// folder only in letter case finds it; a file in it is looked for in it). The files themselves
// are written after planning. Nothing else is expected to change the base folder during an
// import, as the collector and the program never use the card at the same time; an outside
// change meanwhile costs no data either way: every write is still checked as it is made.
//
// Not thread-safe: one object per import, used by the thread that plans.

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace ConfigFile {
struct Parsed;
}

namespace CollectorExchange {

class ImportFolders
{
public:
    ImportFolders();
    ~ImportFolders();
    ImportFolders(const ImportFolders &) = delete;
    ImportFolders &operator=(const ImportFolders &) = delete;

    QString resolve(const QString &base, const QString &storedRelative);
    QString findExisting(const QString &path);
    bool exists(const QString &path);
    bool isDir(const QString &path);
    // QDir().mkpath(folder), called only when the folder is not there yet.
    bool makePath(const QString &folder);

    // The configuration at path (resolved) as ConfigFile::read gives it, read once per import:
    // the channels of one configuration are usually several point files of the card.
    const ConfigFile::Parsed &config(const QString &path);

private:
    // Where a walk stands: the path so far, and whether its components still exist.
    struct Walked
    {
        QString current;
        bool matching = true;
    };
    QString matchEntry(const QString &dir, const QString &name);
    void step(Walked &w, const QString &component);
    void forget();

    QHash<QString, bool> m_exists;
    QHash<QString, Walked> m_folders;   // findExisting's walk of the text before a path's last "/"
    QHash<QString, bool> m_isDir;
    // A folder's entries: case-folded name -> the first entry of that name in the listing's order.
    QHash<QString, QHash<QString, QString>> m_listings;
    std::map<QString, std::unique_ptr<ConfigFile::Parsed>> m_configs;
};

} // namespace CollectorExchange
