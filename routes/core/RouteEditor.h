#pragma once
// The route being edited, without its window: the tree of points, the machine folders in the
// order they were first added, and the route file it was opened from or saved to. Points come
// in dropped one by one or by a recursive folder scan, only from below the base data folder;
// saving writes every point unread, numbered by machine in tree order.

#include "routes/core/RouteFile.h"
#include "routes/core/RouteTree.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <functional>

class RouteEditor : public QObject
{
    Q_OBJECT
public:
    explicit RouteEditor(QObject *parent = nullptr);
    ~RouteEditor() override;

    // The base data folder (default: the main window's, through MainStateView).
    std::function<QString()> diretorioBase;

    RouteTreeModel &model() { return m_model; }
    const RouteTreeModel &model() const { return m_model; }

    // The folders of the added points in order of first appearance; a point's machine number
    // is its folder's place in this list + 1.
    const QStringList &DirListaMaquinasEditor() const { return m_folders; }

    // The route file last opened or saved here (full path; empty for a new route).
    QString NomeRota() const { return m_route; }
    // NomeRota relative to the base folder ("\"-separated), or the full path when outside.
    QString routeShown() const;

    // The "Arquivo" text of a point: its path relative to the base folder, "\"-separated,
    // without a trailing ".CFG9" (letter case ignored). A path that is already relative is
    // taken as it stands. Empty for an absolute path outside the base folder.
    static QString arquivoOf(const QString &fileName, const QString &base);
    // An absolute path strictly below the base folder.
    static bool insideBase(const QString &path, const QString &base);

    // Adds one configuration (full path). Outside the base folder nothing is added.
    enum class Added { Point, Outside };
    Added addConfiguration(const QString &path);

    // Dropped items, in order: only files named "*.CFG9" (that exact extension) become points;
    // folders and other files are skipped.
    struct AddResult
    {
        int added = 0;
        QStringList outside;   // configurations refused because they lie outside the base folder
    };
    AddResult addDropped(const QStringList &paths);

    // Recursive scan of a folder for "*.CFG9" (letter case ignored): a folder's configurations
    // in name order first, then its sub-folders in name order. counted: after every
    // configuration, with the running count. folderDone: after every sub-folder, with the folder
    // relative to the base; returning false stops the scan (what was found so far is added).
    struct ScanHooks
    {
        std::function<void(int count)> counted;
        std::function<bool(const QString &shown)> folderDone;
    };
    struct ScanResult
    {
        int found = 0;
        bool cancelled = false;
        bool outside = false;   // the folder lies outside the base folder: nothing was scanned
    };
    ScanResult scan(const QString &folder, const ScanHooks &hooks = {});

    // "Nova" and "Limpar": the tree and the folder list emptied. newRoute also forgets NomeRota.
    void clear(bool newRoute);

    // "Editar": the points of a route file, with their read and alarm states. A file that
    // cannot be read changes nothing (*error tells why).
    bool open(const QString &routeFile, QString *error = nullptr);

    // The route document of the tree: one element per point in tree order, every point unread
    // with "Alarme" 0 and an empty "Valor", "Index" increasing whenever the folder changes.
    Json routeDocument() const;
    // Writes routeDocument() to path; NomeRota := path. False with *error when not written.
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr);

    // The tree differs from the route as it was last opened, saved or started anew ("Nova"):
    // closing or replacing it would lose points.
    bool modified() const;
    // Removes nodes (each with its sub-tree); no file is touched.
    void removeNodes(const QList<QModelIndex> &nodes);

    // The photo of a point: the file to save a new one to, and the file shown (empty when none).
    QString photoTarget(const QModelIndex &point) const;
    QString photoShown(const QModelIndex &point) const;
    // Moves the shown photo of a point to the trash; true when there was none to move.
    bool trashPhoto(const QModelIndex &point, QString *error = nullptr);

signals:
    void saved(const QString &path);

private:
    QString base() const;
    int machineOf(const QString &folder);
    void addPoint(const QString &path);

    RouteTreeModel m_model;
    QStringList m_folders;
    QHash<QString, int> m_folderIndex;
    QString m_route;
    Json m_savedDocument = Json::array();   // routeDocument() when last opened, saved or new
};
