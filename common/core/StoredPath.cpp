#include "common/core/StoredPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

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

namespace {

QString withSlash(const QString &p)
{
    return p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
}

bool lexicallyInside(const QString &base, const QString &path)
{
    return path == base || path.startsWith(withSlash(base));
}

// The text of a refused path made printable for a message.
QString printable(const QString &stored)
{
    QString s = stored;
    for (QChar &c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QChar(0xfffd);
    return s;
}

} // namespace

bool hasControlCharacters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString refusalText(const QString &stored)
{
    if (hasControlCharacters(stored))
        return QCoreApplication::translate("StoredPath", "Caminho com caracteres de controle recusado: %1")
            .arg(printable(stored));
    return QCoreApplication::translate("StoredPath", "Caminho fora da pasta base recusado: %1").arg(stored);
}

bool isInside(const QString &base, const QString &path)
{
    const QString b = QDir::cleanPath(fromStored(base));
    const QString p = QDir::cleanPath(fromStored(path));
    if (b.isEmpty() || p.isEmpty() || !QDir::isAbsolutePath(p))
        return false;
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (cb.isEmpty())
        return lexicallyInside(b, p);   // no base on disk: nothing below it can lead elsewhere
    // Where the path really is: the deepest part of it that exists (a dangling link counts)
    // with its links resolved; the rest would be created there.
    QString q = p;
    while (!QFileInfo::exists(q) && !QFileInfo(q).isSymLink()) {
        const QString up = QFileInfo(q).path();
        if (up == q)
            break;
        q = up;
    }
    const QString cq = QFileInfo(q).canonicalFilePath();
    return !cq.isEmpty() && lexicallyInside(cb, cq);
}

// A folder or file met below the base: where it is on disk (letter case resolved), whether it
// exists there (components past a missing one are kept as given) and whether it stays inside
// the base once its links are followed.
struct Resolver::State
{
    struct Node
    {
        QString path;
        bool onDisk = false;
        bool inside = false;
    };
    QString base;                          // cleaned, without a trailing "/" (but "/" itself)
    QString canonicalBase;                 // looked up at the first link met
    bool canonicalKnown = false;
    QHash<QString, Node> nodes;            // by the components as given, joined with "/"
    // A folder's entries as read once: each name's kind, and the name a letter-case look-up
    // finds (the least of those that differ only in case, whatever the listing's order).
    struct Listing
    {
        QHash<QString, unsigned char> kinds;   // dirent d_type
        QHash<QString, QString> folded;
    };
    QHash<QString, Listing> listings;

    const QString &canonical()
    {
        if (!canonicalKnown) {
            canonicalBase = QFileInfo(base).canonicalFilePath();
            canonicalKnown = true;
        }
        return canonicalBase;
    }

    static QString join(const QString &folder, const QString &name)
    {
        return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    }

    const Listing &listing(const QString &folder)
    {
        if (const auto it = listings.constFind(folder); it != listings.cend())
            return *it;
        Listing l;
        if (DIR *dir = ::opendir(QFile::encodeName(folder).constData())) {
            while (const struct dirent *e = ::readdir(dir)) {
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                    continue;
                const QString name = QFile::decodeName(e->d_name);
                l.kinds.insert(name, e->d_type);
                const QString f = name.toCaseFolded();
                const auto at = l.folded.constFind(f);
                if (at == l.folded.cend() || name < *at)
                    l.folded.insert(f, name);
            }
            ::closedir(dir);
        }
        return *listings.insert(folder, std::move(l));
    }

    // The entry of folder whose name equals name ignoring letter case (the exact name wins),
    // and whether it is a link. A folder is read once, when a name is first missing from it;
    // until then an exact name costs one lstat.
    QString match(const QString &folder, const QString &name, bool *link)
    {
        struct stat st {};
        if (!listings.contains(folder) && ::lstat(QFile::encodeName(join(folder, name)).constData(), &st) == 0) {
            *link = S_ISLNK(st.st_mode);
            return name;
        }
        const Listing &l = listing(folder);
        QString found = name;
        auto kind = l.kinds.constFind(name);
        if (kind == l.kinds.cend()) {
            const auto f = l.folded.constFind(name.toCaseFolded());
            if (f == l.folded.cend())
                return QString();
            found = *f;
            kind = l.kinds.constFind(found);
        }
        if (*kind != DT_UNKNOWN) {
            *link = *kind == DT_LNK;
            return found;
        }
        if (::lstat(QFile::encodeName(join(folder, found)).constData(), &st) != 0)
            return QString();
        *link = S_ISLNK(st.st_mode);
        return found;
    }

    Node child(const Node &parent, const QString &component)
    {
        Node n;
        const QString glue = parent.path.endsWith(u'/') ? QString() : QStringLiteral("/");
        if (!parent.inside)
            return n;
        if (!parent.onDisk) {
            n.path = parent.path + glue + component;
            n.inside = true;
            return n;
        }
        bool link = false;
        const QString found = match(parent.path, component, &link);
        if (found.isEmpty()) {
            n.path = parent.path + glue + component;
            n.inside = true;
            return n;
        }
        n.path = parent.path + glue + found;
        n.onDisk = true;
        if (!link) {
            n.inside = true;   // an entry of a folder inside the base is inside it
            return n;
        }
        // Only a link may lead elsewhere: its target, links and all, must lie below the base
        // (a dangling link counts as outside).
        const QString target = QFileInfo(n.path).canonicalFilePath();
        const QString &cb = canonical();
        n.inside = !target.isEmpty() && (cb.isEmpty() ? lexicallyInside(base, target) : lexicallyInside(cb, target));
        return n;
    }
};

Resolver::Resolver(const QString &base) : d(std::make_unique<State>())
{
    d->base = QDir::cleanPath(fromStored(base));
    if (d->base.size() > 1 && d->base.endsWith(QLatin1Char('/')))
        d->base.chop(1);
}

Resolver::~Resolver() = default;

Inside Resolver::resolve(const QString &stored)
{
    Inside r;
    const auto refuse = [&] {
        r.path.clear();
        r.refusal = refusalText(stored);
        return r;
    };
    const QString &b = d->base;
    if (b.isEmpty() || hasControlCharacters(stored))
        return refuse();
    // A network name (two separators of either kind) or a drive names another place.
    const bool network = stored.size() >= 2 && (stored[0] == u'\\' || stored[0] == u'/')
                         && (stored[1] == u'\\' || stored[1] == u'/');
    const bool drive = stored.size() >= 2 && stored[1] == u':' && stored[0].unicode() < 0x80 && stored[0].isLetter();
    if (network || drive)
        return refuse();

    QString rel = stored;
    if (stored.startsWith(u'/')) {
        // A whole path of this computer: kept only below the base folder.
        const QString whole = QDir::cleanPath(stored);
        if (!lexicallyInside(b, whole))
            return refuse();
        rel = whole.mid(b.size());
    }
    // The text alone first: ".." may not climb above the base folder.
    QStringList parts;
    for (const QString &c : fromStored(rel).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (c == QLatin1String("."))
            continue;
        if (c == QLatin1String("..")) {
            if (parts.isEmpty())
                return refuse();
            parts.removeLast();
            continue;
        }
        parts << c;
    }
    // Then the disk, one component at a time, each prefix looked at once per resolver.
    State::Node node{b, true, true};
    QString key;
    for (const QString &c : parts) {
        key += u'/' + c;
        auto it = d->nodes.constFind(key);
        if (it == d->nodes.cend())
            it = d->nodes.insert(key, d->child(node, c));
        node = *it;
        if (!node.inside)
            return refuse();
    }
    r.path = node.path;
    return r;
}

Inside resolveInside(const QString &base, const QString &stored)
{
    return Resolver(base).resolve(stored);
}

} // namespace StoredPath
