/*
 * Builds and edits a tree of route points and turns it into a JSON route document. Paths come in
 * through addConfiguration, addDropped or scan, which check them against the base folder and hand
 * them to addPoint, while open fills the tree straight from a loaded file. The document is rebuilt
 * from the tree at every use, and modified() compares it with the copy taken at the last open,
 * save or new route. Whatever replaces the route must therefore refresh that copy along with
 * m_route.
 */
#include "routes/core/RouteEditor.h"

#include "common/core/StoredPath.h"
#include "common/iface/MainState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

const QString kCfg = QStringLiteral(".CFG9");

// The folder with a trailing "/" (cleaned), or empty.
QString folderWithSlash(const QString &folder)
{
    // The empty case returns first, because adding the slash would turn "no folder" into the root
    // "/".
    if (folder.isEmpty())
        return QString();
    QString f = QDir::cleanPath(StoredPath::fromStored(folder));
    // cleanPath drops a trailing slash except at a root: "C:/Base/" comes back as "C:/Base" and
    // gets its slash again, while "C:/" already has one and must not get a second.
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f;
}

bool sameFile(const QString &a, const QString &b)
{
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

} // namespace

RouteEditor::RouteEditor(QObject *parent) : QObject(parent)
{
    // Asked anew at each use instead of being stored, so a base folder changed later takes effect
    // at once. Without a main state the base is an empty text.
    diretorioBase = [] {
        const MainStateView *s = MainStateView::instance();
        return s ? s->diretorioBase() : QString();
    };
}

RouteEditor::~RouteEditor() = default;

QString RouteEditor::base() const
{
    return diretorioBase ? diretorioBase() : QString();
}

QString RouteEditor::routeShown() const
{
    if (m_route.isEmpty())
        return QString();
    const QString rel = StoredPath::relativeTo(base(), m_route);
    return rel.isEmpty() ? m_route : rel;
}

// relativeTo gives an empty text for the base folder itself as well as for a path outside it, so
// both are refused here; scan() has to let the base in by a separate test.
bool RouteEditor::insideBase(const QString &path, const QString &base)
{
    return QDir::isAbsolutePath(path) && !StoredPath::relativeTo(base, path).isEmpty();
}

QString RouteEditor::arquivoOf(const QString &fileName, const QString &base)
{
    // With the base C:/Base, "C:/Base/Area/Pump 1.5.CFG9" becomes "Area\Pump 1.5". An empty result
    // means the path cannot be stored, and routeDocument() leaves such a point out.
    QString rel;
    if (QDir::isAbsolutePath(fileName)) {
        rel = StoredPath::relativeTo(base, fileName);
        if (rel.isEmpty())
            return QString();
    } else {
        rel = StoredPath::toStored(fileName);
    }
    // Only the extension at the very end goes: a folder or a name holding the same text, or a
    // dot of its own ("Pump 1.5"), stays as it is.
    if (rel.endsWith(kCfg, Qt::CaseInsensitive))
        rel.chop(kCfg.size());
    return rel;
}

// Numbers start at 1 and follow first appearance: adding from folders A, B, A gives 1, 2, 1. The
// list and the hash must grow together, since the hash holds each folder's place in the list.
// Folders are compared as exact text.
int RouteEditor::machineOf(const QString &folder)
{
    const auto it = m_folderIndex.constFind(folder);
    if (it != m_folderIndex.cend())
        return *it + 1;
    m_folders << folder;
    m_folderIndex.insert(folder, int(m_folders.size()) - 1);
    return int(m_folders.size());
}

void RouteEditor::addPoint(const QString &path)
{
    const QString folder = QFileInfo(path).path() + QLatin1Char('/');
    RouteTree::AddRotaNode(m_model, path, base(), QString(), machineOf(folder), 0, false);
}

RouteEditor::Added RouteEditor::addConfiguration(const QString &path)
{
    if (!insideBase(path, base()))
        return Added::Outside;
    // Cleaned first, because machineOf() compares folder texts: "C:/Base/A/../B" and "C:/Base/B"
    // would otherwise count as two machines.
    addPoint(QDir::cleanPath(path));
    return Added::Point;
}

RouteEditor::AddResult RouteEditor::addDropped(const QStringList &paths)
{
    AddResult r;
    for (const QString &path : paths) {
        // A folder may itself be named "x.CFG9", so the name alone does not decide.
        const QFileInfo info(path);
        // The exact extension, as the drop always compared it.
        if (info.isDir() || !path.endsWith(kCfg, Qt::CaseSensitive))
            continue;
        if (addConfiguration(path) == Added::Outside)
            r.outside << QDir::toNativeSeparators(path);
        else
            ++r.added;
    }
    return r;
}

RouteEditor::ScanResult RouteEditor::scan(const QString &folder, const ScanHooks &hooks)
{
    ScanResult r;
    const QString b = base();
    const QString start = folderWithSlash(folder);
    // The base folder itself may be scanned: its configurations become root-level points.
    if (start.isEmpty() || (!insideBase(start, b) && !sameFile(start, folderWithSlash(b)))) {
        r.outside = true;
        return r;
    }

    // The walk first collects the paths (the tree is filled in one pass afterwards, so that a
    // view sees one change instead of thousands).
    QStringList found;
    // Canonical paths of the folders walked, with links resolved. Without them a link pointing to
    // a parent folder would make the recursion endless.
    QSet<QString> visited;
    bool stop = false;
    const QString baseText = folderWithSlash(b);
    // A std::function, since the lambda has to call itself by name. It captures by reference, so
    // one list, one visited set and one stop flag serve every level.
    std::function<void(const QString &)> walk = [&](const QString &f) {
        const QString canonical = QFileInfo(f).canonicalFilePath();
        if (canonical.isEmpty() || visited.contains(canonical))
            return;   // a link back into a folder already walked
        visited.insert(canonical);
        const QDir dir(f);
        const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : files) {
            // stop may have been set deep in the recursion; each level tests it before its next
            // entry, so the walk unwinds without listing more.
            if (stop)
                return;
            if (!name.endsWith(kCfg, Qt::CaseInsensitive))
                continue;
            found << f + name;
            if (hooks.counted)
                hooks.counted(int(found.size()));
        }
        const QStringList dirs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : dirs) {
            if (stop)
                return;
            walk(f + name + QLatin1Char('/'));
            // The text reported is that of the folder being listed, without the base part;
            // directly in the base folder it is empty.
            QString shown = f;
            if (shown.startsWith(baseText, Qt::CaseInsensitive))
                shown = shown.mid(baseText.size());
            if (hooks.folderDone && !hooks.folderDone(QDir::toNativeSeparators(shown)))
                stop = true;
        }
    };
    walk(start);

    r.cancelled = stop;
    r.found = int(found.size());
    if (found.isEmpty())
        return r;
    // Runs after a cancelled walk too, so the points found up to then are kept.
    m_model.beginBuild();
    for (const QString &path : std::as_const(found))
        addPoint(path);
    m_model.endBuild();
    return r;
}

void RouteEditor::clear(bool newRoute)
{
    RouteTree::ClearTreeViewPaths(m_model);
    m_model.clear();
    m_folders.clear();
    m_folderIndex.clear();
    // Without newRoute the file name and the saved copy stay, so emptying a route that had points
    // counts as a modification and a later save can still go to the same file.
    if (newRoute) {
        m_route.clear();
        m_savedDocument = Json::array();
    }
}

bool RouteEditor::modified() const
{
    return routeDocument() != m_savedDocument;
}

bool RouteEditor::open(const QString &routeFile, QString *error)
{
    // Loaded before anything is cleared, so that a failure leaves the current tree, file name and
    // saved copy as they were.
    RouteFile::Loaded loaded = RouteFile::load(routeFile);
    if (!loaded.ok()) {
        if (error)
            *error = loaded.error;
        return false;
    }
    clear(true);
    m_route = routeFile;
    const QString b = base();
    m_model.beginBuild();
    // The points keep the machine number, alarm and read state of the file; machineOf() is not
    // asked.
    for (const RouteFile::Entry &e : loaded.points)
        RouteTree::AddRotaNode(m_model, StoredPath::toStored(e.arquivo), b, QString(), e.index, e.alarme, e.lido);
    m_model.endBuild();
    // Taken from the tree and not from the loaded file: routeDocument() writes every point unread
    // and renumbered, so comparing with the file's own content would show a freshly opened route
    // as modified.
    m_savedDocument = routeDocument();
    return true;
}

Json RouteEditor::routeDocument() const
{
    const QString b = base();
    Json doc = Json::array();
    QString previous;
    int machine = 0;
    for (const QModelIndex &i : m_model.allNodes()) {
        const TRotaFile *p = m_model.point(i);
        if (!p)
            continue;
        const QString rel = arquivoOf(p->FileName, b);
        if (rel.isEmpty())
            continue;
        // Only a change from the previous point counts, not whether the folder was seen before:
        // points in A, A, B, A get "Index" 1, 1, 2, 3. This differs from machineOf(), which would
        // give A its first number again.
        const QString folder = RouteFile::folderOf(rel);
        // The first point opens machine 1 even when it lies directly in the base folder.
        if (machine == 0 || folder != previous) {
            ++machine;
            previous = folder;
        }
        Json e = Json::object();
        e["Arquivo"] = JsonFile::fromQString(rel);
        e["Lido"] = false;
        e["Alarme"] = 0;
        e["Index"] = machine;
        e["Valor"] = "";
        doc.push_back(std::move(e));
    }
    return doc;
}

bool RouteEditor::save(const QString &path, QString *error)
{
    // The file name and the saved copy change only after a successful write; after a failure
    // modified() still answers as before and saved() is not emitted.
    if (!RouteFile::save(path, routeDocument(), error))
        return false;
    m_route = path;
    m_savedDocument = routeDocument();
    emit saved(path);
    return true;
}

void RouteEditor::removeNodes(const QList<QModelIndex> &nodes)
{
    // Deepest and last first, so that no removal moves a node still to be removed; a node
    // inside a removed sub-tree is gone with it.
    std::vector<QPersistentModelIndex> keep(nodes.begin(), nodes.end());
    std::sort(keep.begin(), keep.end(), [this](const QPersistentModelIndex &a, const QPersistentModelIndex &b) {
        return m_model.absoluteIndex(a) > m_model.absoluteIndex(b);
    });
    // An index listed twice, or one whose parent was removed, has become invalid by its turn and
    // is passed over.
    for (const QPersistentModelIndex &i : keep)
        if (i.isValid())
            m_model.removeNode(i);
}

QString RouteEditor::photoTarget(const QModelIndex &point) const
{
    const TRotaFile *p = m_model.point(point);
    return p ? RouteTree::photoFile(base(), p->FileName) : QString();
}

QString RouteEditor::photoShown(const QModelIndex &point) const
{
    const TRotaFile *p = m_model.point(point);
    if (!p)
        return QString();
    // The candidates are tried in the order photoFiles() gives them and the first existing file
    // wins, so the photo shown may be another file than photoTarget() names.
    for (const QString &file : RouteTree::photoFiles(base(), p->FileName))
        if (QFileInfo(file).isFile())
            return file;
    return QString();
}

bool RouteEditor::trashPhoto(const QModelIndex &point, QString *error)
{
    const QString file = photoShown(point);
    if (file.isEmpty())
        return true;
    QFile f(file);
    if (f.moveToTrash())
        return true;
    if (error)
        *error = tr("A foto %1 não pôde ser movida para a lixeira: %2").arg(QDir::toNativeSeparators(file), f.errorString());
    return false;
}
