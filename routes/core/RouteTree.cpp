/*
 * Keeps a route as a tree of owned nodes behind Qt's item-model interface, and turns the points'
 * backslash paths into that tree and back into machine numbers and photo names. A QModelIndex
 * carries the raw address of its node, and the hidden root answers for the invalid index. Each
 * node caches its row and its subtree size, which give positions in tree order without visiting
 * every node, so appending, moving and removing must keep both exact. Bulk loading goes between
 * beginBuild and endBuild, which replace the row signals with one model reset. The free functions
 * change the tree solely through the model's public methods.
 */
#include "routes/core/RouteTree.h"

#include "common/core/StoredPath.h"

#include <QDir>
#include <QFileInfo>

// A parent owns its children through unique_ptr, while the parent pointer is a plain back link.
// Two invariants hold between calls: row is the node's position in parent->children, and size is 1
// plus the sizes of the children. A node with a value in point is a point, otherwise it is a
// folder.
struct RouteTreeModel::Node
{
    QString caption;
    QString component;
    int image = NoImage;
    std::optional<TRotaFile> point;
    Node *parent = nullptr;
    int row = 0;
    int size = 1;   // nodes of the subtree, itself included
    std::vector<std::unique_ptr<Node>> children;
};

RouteTreeModel::RouteTreeModel(QObject *parent) : QAbstractItemModel(parent), m_root(std::make_unique<Node>()) {}

RouteTreeModel::~RouteTreeModel() = default;

// Turns an index into its node, or null for an invalid index or one of another model, so callers
// test a single result. The address is not checked further: a plain index kept after its node was
// removed or the tree cleared must not come back here.
RouteTreeModel::Node *RouteTreeModel::nodeOf(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<Node *>(index.internalPointer());
}

QModelIndex RouteTreeModel::indexOf(const Node *node) const
{
    // The root has no index of its own. Qt expects an invalid parent for top-level rows, so
    // parent() and the upward walks end here.
    if (!node || node == m_root.get())
        return QModelIndex();
    return createIndex(node->row, 0, const_cast<Node *>(node));
}

QModelIndex RouteTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // An invalid parent means the top level, but a valid index of another model gives null and so
    // no children, rather than falling back to the root.
    const Node *p = parent.isValid() ? nodeOf(parent) : m_root.get();
    if (!p || column != 0 || row < 0 || row >= int(p->children.size()))
        return QModelIndex();
    return createIndex(row, 0, p->children[std::size_t(row)].get());
}

QModelIndex RouteTreeModel::parent(const QModelIndex &child) const
{
    const Node *n = nodeOf(child);
    return n ? indexOf(n->parent) : QModelIndex();
}

int RouteTreeModel::rowCount(const QModelIndex &parent) const
{
    const Node *p = parent.isValid() ? nodeOf(parent) : m_root.get();
    return p ? int(p->children.size()) : 0;
}

int RouteTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant RouteTreeModel::data(const QModelIndex &index, int role) const
{
    const Node *n = nodeOf(index);
    if (!n)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return n->caption;
    case ImageRole:
        return n->image;
    case ComponentRole:
        return n->component;
    case IsPointRole:
        return n->point.has_value();
    case FileNameRole:
        // A folder answers with an empty QVariant, which keeps "not a point" apart from an unread
        // point, whose WasChecked is false.
        return n->point ? QVariant(n->point->FileName) : QVariant();
    case WasCheckedRole:
        return n->point ? QVariant(n->point->WasChecked) : QVariant();
    case MachineNumberRole:
        return n->point ? QVariant(n->point->MachineNumber) : QVariant();
    default:
        return QVariant();
    }
}

Qt::ItemFlags RouteTreeModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Adds a last child and returns its index, which is invalid if parent belongs to another model.
// The caption starts equal to the component and may later gain a value suffix; the component stays
// as it is, because paths are matched against it.
QModelIndex RouteTreeModel::appendNode(const QModelIndex &parent, const QString &component)
{
    Node *p = parent.isValid() ? nodeOf(parent) : m_root.get();
    if (!p)
        return QModelIndex();
    const int row = int(p->children.size());
    // During a build the model is already inside a reset, so row signals are left out here and in
    // the matching end call.
    if (!m_building)
        beginInsertRows(parent, row, row);
    auto n = std::make_unique<Node>();
    n->caption = component;
    n->component = component;
    n->parent = p;
    n->row = row;
    Node *raw = n.get();
    p->children.push_back(std::move(n));
    // Every ancestor up to the root grows by one, otherwise absoluteIndex and atAbsolute would
    // count past the new node wrongly.
    for (Node *a = p; a; a = a->parent)
        ++a->size;
    ++m_count;
    if (!m_building)
        endInsertRows();
    return createIndex(row, 0, raw);
}

// Builds do not nest: a second call does nothing, and the first endBuild closes the reset.
void RouteTreeModel::beginBuild()
{
    if (!m_building) {
        beginResetModel();
        m_building = true;
    }
}

void RouteTreeModel::endBuild()
{
    if (m_building) {
        m_building = false;
        endResetModel();
    }
}

void RouteTreeModel::clear()
{
    if (!m_building)
        beginResetModel();
    // Replacing the root frees the whole tree, so it must happen inside a reset, either the one
    // opened here or that of a running build.
    m_root = std::make_unique<Node>();
    m_count = 0;
    if (!m_building)
        endResetModel();
}

void RouteTreeModel::changed(const QModelIndex &index, const QList<int> &roles)
{
    if (!m_building)
        emit dataChanged(index, index, roles);
}

void RouteTreeModel::setCaption(const QModelIndex &index, const QString &caption)
{
    // An unchanged caption sends no signal, which spares the view a repaint.
    if (Node *n = nodeOf(index); n && n->caption != caption) {
        n->caption = caption;
        changed(index, {Qt::DisplayRole});
    }
}

void RouteTreeModel::setImage(const QModelIndex &index, int image)
{
    if (Node *n = nodeOf(index); n && n->image != image) {
        n->image = image;
        changed(index, {ImageRole, Qt::DecorationRole});
    }
}

// Makes the node a point or replaces its data, always with a signal. The setters for the read mark
// and the machine number act just on a node that already is a point.
void RouteTreeModel::setPoint(const QModelIndex &index, const TRotaFile &point)
{
    if (Node *n = nodeOf(index)) {
        n->point = point;
        changed(index, {IsPointRole, FileNameRole, WasCheckedRole, MachineNumberRole});
    }
}

void RouteTreeModel::setWasChecked(const QModelIndex &index, bool checked)
{
    if (Node *n = nodeOf(index); n && n->point) {
        n->point->WasChecked = checked;
        changed(index, {WasCheckedRole});
    }
}

void RouteTreeModel::setMachineNumber(const QModelIndex &index, int number)
{
    if (Node *n = nodeOf(index); n && n->point) {
        n->point->MachineNumber = number;
        changed(index, {MachineNumberRole});
    }
}

void RouteTreeModel::clearPoint(const QModelIndex &index)
{
    if (Node *n = nodeOf(index); n && n->point) {
        n->point.reset();
        changed(index, {IsPointRole, FileNameRole, WasCheckedRole, MachineNumberRole});
    }
}

QString RouteTreeModel::caption(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    return n ? n->caption : QString();
}

QString RouteTreeModel::component(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    return n ? n->component : QString();
}

int RouteTreeModel::image(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    return n ? n->image : NoImage;
}

const TRotaFile *RouteTreeModel::point(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    return n && n->point ? &*n->point : nullptr;
}

// Only the first child is looked at: a folder that starts with a subfolder is no machine, even if
// points follow.
bool RouteTreeModel::isMachine(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    return n && !n->point && !n->children.empty() && n->children.front()->point;
}

// Counts the nodes that come before this one in tree order. Each level adds the sizes of the
// earlier siblings plus one for the step down from the parent; the start at -1 makes the first
// node 0. With A holding A1 and A2, followed by B, A2 gives 0 + 1 for A1, then + 1 for A, so 2,
// and B gives 0 + 3, so 3.
int RouteTreeModel::absoluteIndex(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    if (!n)
        return -1;
    int abs = -1;
    for (; n && n != m_root.get(); n = n->parent) {
        abs += 1;
        for (int r = 0; r < n->row; ++r)
            abs += n->parent->children[std::size_t(r)]->size;
    }
    return abs;
}

// The inverse of absoluteIndex. In the tree A (A1, A2), B, position 2 is below A's size 3, so one
// is taken off for A itself and the search goes down with 1; A1 takes off another one and A2 is
// met at 0. Subtrees that end before the position are skipped whole.
QModelIndex RouteTreeModel::atAbsolute(int absolute) const
{
    if (absolute < 0 || absolute >= m_count)
        return QModelIndex();
    const Node *p = m_root.get();
    int k = absolute;
    for (;;) {
        for (const auto &c : p->children) {
            if (k == 0)
                return indexOf(c.get());
            if (k < c->size) {
                --k;
                p = c.get();
                goto descend;
            }
            k -= c->size;
        }
        return QModelIndex();
    descend:;
    }
}

QModelIndex RouteTreeModel::next(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    if (!n)
        return QModelIndex();
    if (!n->children.empty())
        return indexOf(n->children.front().get());
    // Without children, the next node is the following sibling of the nearest ancestor-or-self
    // that has one. From A2, the last child of A, this climbs to A and returns B.
    for (; n && n != m_root.get(); n = n->parent) {
        if (n->row + 1 < int(n->parent->children.size()))
            return indexOf(n->parent->children[std::size_t(n->row + 1)].get());
    }
    return QModelIndex();
}

QModelIndex RouteTreeModel::previous(const QModelIndex &index) const
{
    const Node *n = nodeOf(index);
    if (!n)
        return QModelIndex();
    if (n->row == 0)
        return indexOf(n->parent);
    // The node before a later sibling is the deepest last descendant of the sibling above it, not
    // that sibling itself, unless it has no children.
    const Node *p = n->parent->children[std::size_t(n->row - 1)].get();
    while (!p->children.empty())
        p = p->children.back().get();
    return indexOf(p);
}

// Walks depth first with its own stack; children are pushed in reverse so that the first one is
// popped first. The result holds plain indexes: changing captions, images or point data keeps them
// usable, but moving or removing nodes does not.
std::vector<QModelIndex> RouteTreeModel::allNodes() const
{
    std::vector<QModelIndex> out;
    out.reserve(std::size_t(m_count));
    std::vector<const Node *> stack;
    for (auto it = m_root->children.rbegin(); it != m_root->children.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        const Node *n = stack.back();
        stack.pop_back();
        out.push_back(indexOf(n));
        for (auto it = n->children.rbegin(); it != n->children.rend(); ++it)
            stack.push_back(it->get());
    }
    return out;
}

bool RouteTreeModel::moveUp(const QModelIndex &index)
{
    Node *n = nodeOf(index);
    if (!n || n->row == 0)
        return false;
    Node *p = n->parent;
    const int r = n->row;
    const QModelIndex pi = indexOf(p);
    // Qt updates persistent indexes and views between the begin and end calls, so the swap and
    // both row numbers must be finished before endMoveRows. Subtree sizes stay the same because
    // both nodes keep their parent.
    if (!beginMoveRows(pi, r, r, pi, r - 1))
        return false;
    std::swap(p->children[std::size_t(r)], p->children[std::size_t(r - 1)]);
    p->children[std::size_t(r)]->row = r;
    p->children[std::size_t(r - 1)]->row = r - 1;
    endMoveRows();
    return true;
}

bool RouteTreeModel::moveDown(const QModelIndex &index)
{
    Node *n = nodeOf(index);
    if (!n || n->row + 1 >= int(n->parent->children.size()))
        return false;
    Node *p = n->parent;
    const int r = n->row;
    const QModelIndex pi = indexOf(p);
    // Qt counts the destination row before the move, as the row to insert in front of. Moving
    // below the next sibling is therefore r + 2; r + 1 would mean the node's present place and be
    // refused.
    if (!beginMoveRows(pi, r, r, pi, r + 2))
        return false;
    std::swap(p->children[std::size_t(r)], p->children[std::size_t(r + 1)]);
    p->children[std::size_t(r)]->row = r;
    p->children[std::size_t(r + 1)]->row = r + 1;
    endMoveRows();
    return true;
}

bool RouteTreeModel::removeNode(const QModelIndex &index)
{
    Node *n = nodeOf(index);
    if (!n)
        return false;
    Node *p = n->parent;
    // Row and size are copied first, because the erase below destroys the node together with its
    // subtree.
    const int r = n->row;
    const int size = n->size;
    if (!m_building)
        beginRemoveRows(indexOf(p), r, r);
    p->children.erase(p->children.begin() + r);
    // Later siblings slide up one place, so their cached rows are renumbered.
    for (std::size_t k = std::size_t(r); k < p->children.size(); ++k)
        p->children[k]->row = int(k);
    for (Node *a = p; a; a = a->parent)
        a->size -= size;
    m_count -= size;
    if (!m_building)
        endRemoveRows();
    return true;
}

namespace RouteTree {

QString PrimeiroComponente(QChar separator, const QString &text)
{
    const int at = text.indexOf(separator);
    return at < 0 ? text : text.left(at);
}

// The extra character dropped is the separator, so text is expected to begin with first and a
// separator: "A" and "A\B\C" give "B\C".
QString RestoCaminho(const QString &first, const QString &text)
{
    return text.mid(first.size() + 1);
}

int ProcuraNoRaiz(const RouteTreeModel &model, const QString &text)
{
    for (int r = model.rowCount() - 1; r >= 0; --r) {
        const QModelIndex i = model.index(r, 0);
        if (model.component(i).compare(text, Qt::CaseInsensitive) == 0)
            return model.absoluteIndex(i);
    }
    return -1;
}

QString pointCaption(const QString &component, const QString &valor)
{
    if (valor.isEmpty())
        return component;
    return component + QStringLiteral(" (") + valor + QStringLiteral(" mm/s RMS)");
}

namespace {

// Takes the base folder off the front of a path, letter case ignored. A path that is not below the
// base, or an empty base, comes back exactly as given.
QString relativePath(const QString &path, const QString &base)
{
    if (base.isEmpty())
        return path;
    QString b = StoredPath::toStored(base);
    // The closing backslash makes the match end at a folder boundary: base C:\Data covers
    // C:\Data\M1 but not C:\Database\M1.
    if (!b.endsWith(QLatin1Char('\\')))
        b += QLatin1Char('\\');
    const QString p = StoredPath::toStored(path);
    if (p.startsWith(b, Qt::CaseInsensitive))
        return p.mid(b.size());
    return path;
}

QModelIndex childByComponent(const RouteTreeModel &model, const QModelIndex &parent, const QString &component)
{
    const int n = model.rowCount(parent);
    for (int r = 0; r < n; ++r) {
        const QModelIndex c = model.index(r, 0, parent);
        if (model.component(c).compare(component, Qt::CaseInsensitive) == 0)
            return c;
    }
    return QModelIndex();
}

} // namespace

// Walks the path's components down from the top level, creating those that are missing, then puts
// the point data on the last one. A nested path listed twice reaches the same node, and the later
// call overwrites caption, image and point.
int AddRotaNode(RouteTreeModel &model, const QString &path, const QString &base, const QString &valor,
                int maquina, int alarme, bool lido)
{
    QString text = relativePath(path, base);
    // An unread point has no image, whatever its alarm state. For a read one the state is limited
    // to 0..3, so 7 gives image 22 and -1 gives 19.
    const int image = lido ? RouteTreeModel::ReadImage + std::clamp(alarme, 0, 3) : RouteTreeModel::NoImage;
    const int firstSlash = text.indexOf(QLatin1Char('\\'));
    // A path such as "M1\" is a single component; without its backslash it takes the top-level
    // branch below.
    if (firstSlash >= 0 && firstSlash == text.size() - 1)
        text.chop(1);

    QModelIndex node;
    if (!text.contains(QLatin1Char('\\'))) {
        const int existing = ProcuraNoRaiz(model, text);
        // Unlike a nested duplicate, a top-level match keeps its caption, image and point data;
        // valor, maquina, alarme and lido are not applied.
        if (existing >= 0)
            return existing;
        node = model.appendNode(QModelIndex(), text);
    } else {
        const QString first = PrimeiroComponente(QLatin1Char('\\'), text);
        QString rest = RestoCaminho(first, text);
        const int root = ProcuraNoRaiz(model, first);
        node = root >= 0 ? model.atAbsolute(root) : model.appendNode(QModelIndex(), first);
        while (!rest.isEmpty()) {
            const QString component = PrimeiroComponente(QLatin1Char('\\'), rest);
            // The last component has no backslash after it, so the rest becomes empty and ends the
            // loop.
            rest = rest.contains(QLatin1Char('\\')) ? RestoCaminho(component, rest) : QString();
            QModelIndex child = childByComponent(model, node, component);
            // Appending puts the new node last and moves no other, so the indexes held in node and
            // child stay valid along the way.
            if (!child.isValid())
                child = model.appendNode(node, component);
            node = child;
        }
    }
    model.setCaption(node, pointCaption(model.component(node), valor));
    // The path is stored as it was passed in, not in the shortened form used to place the node.
    model.setPoint(node, TRotaFile(path, lido, maquina));
    model.setImage(node, image);
    return model.absoluteIndex(node);
}

void ClearTreeViewPaths(RouteTreeModel &model)
{
    const std::vector<QModelIndex> nodes = model.allNodes();
    // Clearing a point leaves the tree's structure alone, so the indexes collected beforehand hold
    // for the whole loop.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        model.clearPoint(*it);
}

// Compares exactly, letter case included, whereas AddRotaNode ignores it. The path must already be
// relative to the top level, as no base folder is taken off here.
QModelIndex MyFindNode(const RouteTreeModel &model, const QString &path)
{
    QModelIndex node;
    const QStringList parts = path.split(QLatin1Char('\\'));
    for (const QString &part : parts) {
        QModelIndex found;
        const int n = model.rowCount(node);
        for (int r = 0; r < n && !found.isValid(); ++r) {
            const QModelIndex c = model.index(r, 0, node);
            if (model.component(c) == part)
                found = c;
        }
        if (!found.isValid())
            return QModelIndex();
        node = found;
    }
    return node;
}

namespace {

QString stripCfg(const QString &fileName)
{
    QString name = fileName;
    if (name.endsWith(QStringLiteral(".CFG9"), Qt::CaseInsensitive))
        name.chop(5);
    return name;
}

QString changeLastExtension(const QString &fileName, const QString &extension)
{
    // A dot counts only after the last backslash, so a dotted folder name is kept: "V1.2\P1"
    // becomes "V1.2\P1.jpg".
    const int slash = fileName.lastIndexOf(QLatin1Char('\\'));
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    return (dot > slash ? fileName.left(dot) : fileName) + extension;
}

} // namespace

// Only a trailing ".CFG9" is removed, so other dots in the name survive: "M1\P1.2" gives
// "M1\P1.2.jpg".
QString photoFile(const QString &base, const QString &fileName)
{
    const QString rel = relativePath(fileName, base);
    return StoredPath::resolveInside(base, stripCfg(rel) + QStringLiteral(".jpg")).path;
}

QStringList photoFiles(const QString &base, const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const QString rel = relativePath(fileName, base);
    const QString first = photoFile(base, fileName);
    if (first.isEmpty())
        return {};   // a point outside the base folder has no photo
    QStringList out{first};
    const QString older = StoredPath::resolveInside(base, changeLastExtension(StoredPath::toStored(rel), QStringLiteral(".jpg"))).path;
    // The two rules differ when the name has another dot: "M1\P1.2" gives "P1.2.jpg" first, then
    // "P1.jpg". For "M1\P1.CFG9" both give "P1.jpg", which is listed once.
    if (!older.isEmpty() && !out.contains(older))
        out << older;
    return out;
}

// Numbers follow runs in tree order. With M1 (P1, P2), a root point R and M2 (P3), P1 and P2 get
// 1, R gets 2 because it lies at the root, and P3 gets 3.
std::vector<std::pair<QString, int>> machineNumbers(const RouteTreeModel &model)
{
    std::vector<std::pair<QString, int>> out;
    int machine = 0;
    bool inRun = false;
    bool runAtRoot = false;
    for (const QModelIndex &i : model.allNodes()) {
        const TRotaFile *p = model.point(i);
        if (!p) {
            // A folder ends the run but takes no number itself, so empty folders leave no gap in
            // the numbering.
            inRun = false;
            continue;
        }
        // Points at the root (no machine folder above them) are a machine of their own, as the
        // route editor and the navigation take them, even right after another machine's points.
        const bool atRoot = !i.parent().isValid();
        if (!inRun || atRoot != runAtRoot) {
            ++machine;
            inRun = true;
            runAtRoot = atRoot;
        }
        out.emplace_back(p->FileName, machine);
    }
    return out;
}

QString dump(const RouteTreeModel &model)
{
    QString out;
    for (const QModelIndex &i : model.allNodes()) {
        int depth = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
            ++depth;
        out += QString(depth * 2, QLatin1Char(' ')) + model.caption(i);
        if (model.image(i) != RouteTreeModel::NoImage)
            out += QStringLiteral(" [%1]").arg(model.image(i));
        if (const TRotaFile *p = model.point(i))
            out += QStringLiteral(" {%1,%2,%3}").arg(p->FileName).arg(p->WasChecked ? 1 : 0).arg(p->MachineNumber);
        out += QLatin1Char('\n');
    }
    return out;
}

} // namespace RouteTree
