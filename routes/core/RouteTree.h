#pragma once
// The route tree: folders, machines and points built from the points' backslash paths.
// RouteTreeModel is the model the route window's tree view shows (one column); the free
// functions build, search and tear it down and work without any window.
//
// Roles: Qt::DisplayRole the caption; ImageRole the image index (-1 none, 19..22 read point,
// 28 machine in the report list); ComponentRole the bare path component (the caption without
// a value suffix, which is what paths are matched against); a point's TRotaFile through
// FileNameRole, WasCheckedRole and MachineNumberRole (IsPointRole tells whether it has one).

#include "common/core/Geral.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class RouteTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Role {
        ImageRole = Qt::UserRole + 1,
        ComponentRole,
        FileNameRole,
        WasCheckedRole,
        MachineNumberRole,
        IsPointRole
    };

    // Image indexes of the main window's small image list.
    static constexpr int NoImage = -1;
    static constexpr int ReadImage = 19;       // + alarm state 0..3
    static constexpr int ReportImage = 28;

    explicit RouteTreeModel(QObject *parent = nullptr);
    ~RouteTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Building.
    QModelIndex appendNode(const QModelIndex &parent, const QString &component);
    void clear();
    // Between these a view sees one reset instead of every insertion.
    void beginBuild();
    void endBuild();

    void setCaption(const QModelIndex &index, const QString &caption);
    void setImage(const QModelIndex &index, int image);
    void setPoint(const QModelIndex &index, const TRotaFile &point);
    void setWasChecked(const QModelIndex &index, bool checked);
    void setMachineNumber(const QModelIndex &index, int number);
    void clearPoint(const QModelIndex &index);

    QString caption(const QModelIndex &index) const;
    QString component(const QModelIndex &index) const;
    int image(const QModelIndex &index) const;
    // The point's data; null for folders (and for an invalid index).
    const TRotaFile *point(const QModelIndex &index) const;
    bool isPoint(const QModelIndex &index) const { return point(index) != nullptr; }
    // A folder whose first child is a point.
    bool isMachine(const QModelIndex &index) const;

    // Tree order (depth first, parents before children).
    int nodeCount() const { return m_count; }
    int absoluteIndex(const QModelIndex &index) const;
    QModelIndex atAbsolute(int absolute) const;
    QModelIndex next(const QModelIndex &index) const;       // invalid after the last node
    QModelIndex previous(const QModelIndex &index) const;   // invalid before the first
    // Every node in tree order.
    std::vector<QModelIndex> allNodes() const;

    // Moves a node before its previous sibling (a first child stays first) or after its next
    // sibling; false when nothing moved.
    bool moveUp(const QModelIndex &index);
    bool moveDown(const QModelIndex &index);
    // Removes a node with its sub-tree; false for an invalid index.
    bool removeNode(const QModelIndex &index);

private:
    struct Node;
    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node) const;
    void changed(const QModelIndex &index, const QList<int> &roles);

    std::unique_ptr<Node> m_root;
    int m_count = 0;
    bool m_building = false;
};

namespace RouteTree {

// The part of text before the first separator, or all of text.
QString PrimeiroComponente(QChar separator, const QString &text);
// text without its first first.size() + 1 characters.
QString RestoCaminho(const QString &first, const QString &text);
// Absolute index of the top-level node whose component equals text (letter case ignored),
// searching from the last one backwards; -1 when none.
int ProcuraNoRaiz(const RouteTreeModel &model, const QString &text);

// Caption of a point: the configuration name, then " (" + value + " mm/s RMS)" when there is a value.
QString pointCaption(const QString &component, const QString &valor);

// Adds the point path to the tree and returns the absolute index of its node (or of the
// existing top-level node a path without backslash names: nothing is added then). Nodes are
// matched by their bare component, letter case ignored, so a point read again with another
// value keeps its node. base: the base data folder (either separator); a path below it is made
// relative first.
int AddRotaNode(RouteTreeModel &model, const QString &path, const QString &base, const QString &valor,
                int maquina, int alarme, bool lido);

// Releases the point data of every node (the nodes stay).
void ClearTreeViewPaths(RouteTreeModel &model);

// Follows the components of a backslash path from the top level down (exact text); the node of
// the last component, or an invalid index when one is missing.
QModelIndex MyFindNode(const RouteTreeModel &model, const QString &path);

// The photo files of a point, best first: the configuration path without a trailing ".CFG9" +
// ".jpg", then the name an older save used (the part after the last dot of the last component
// replaced by ".jpg"). Resolved below base letter case ignored; empty for a folder and for a
// point outside base.
QStringList photoFiles(const QString &base, const QString &fileName);
// Where a new photo of the point is saved; empty for a point outside base.
QString photoFile(const QString &base, const QString &fileName);

// The paths of every point (FileName) in tree order, and the machine runs: each maximal run of
// consecutive points in tree order is one machine, numbered from 1; points at the root form a
// machine of their own, apart from the points of a folder that precede them.
std::vector<std::pair<QString, int>> machineNumbers(const RouteTreeModel &model);

// A text dump of the tree for checks: one line per node, two blanks per level, the caption,
// then " [image]" and " {FileName,Lido,Maquina}" for points.
QString dump(const RouteTreeModel &model);

} // namespace RouteTree
