#pragma once
// The route log: a grid of texts kept as a user document. Row 0 is the header (column 1 the
// route file name); a point row holds the components of the point's path from column 1; the
// detail rows below it ("Lido em", the alarm line and its band lines) have an empty column 1.
// A node is a point row with the detail rows that follow it. Column 0 is the node column.
//
// The file (.LogRota8) is a JSON document: {"Celulas": rows of cell texts, header row included,
// "Imagens": [row, column, image] triples}. A file that is not ours is copied aside before the
// first write and is never overwritten.

#include "common/iface/RouteMarking.h"
#include "platform/core/json/JsonFwd.h"

#include <QString>
#include <QStringList>
#include <vector>

class RouteLog
{
public:
    struct Image
    {
        int row = 0;
        int column = 0;
        int image = -1;
        bool operator==(const Image &) const = default;
    };
    struct Node
    {
        int first = 0;   // the point row
        int last = 0;    // its last detail row
    };

    RouteLog();

    int rowCount() const { return int(m_rows.size()); }
    int columnCount() const { return m_columns; }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);   // grows the grid
    void insertRow(int at);                                     // an empty row; images below move down
    // Two empty rows and two columns, no images, no nodes.
    void clear();

    int image(int row, int column) const;   // -1 when none
    void setImage(int row, int column, int image);
    const std::vector<Image> &images() const { return m_images; }

    // First row from 1 on whose cells from column 1 are the pieces of the backslash path (and
    // nothing after them); rowCount() when none matches.
    int ProcuraLinha(const QString &path) const;
    // Writes the pieces of the backslash text into row lin from column 1 (cells beyond the
    // last piece keep their text) and rebuilds the nodes.
    void ColoCaLinha(int lin, const QString &text);
    // Rebuilds the nodes from column 1.
    void PutNode();
    const std::vector<Node> &nodes() const { return m_nodes; }
    // The point row of a row (itself for a point row); -1 for the header and for detail rows
    // above the first point.
    int pointRowOf(int row) const;
    // The folder a row's point lies in: the point row's pieces without its last one (the
    // configuration name), joined with "\" (empty when there is none).
    QString folderOfRow(int row) const;

    // The lines of one saved reading of the point (its relative backslash path): "Lido em" and
    // the date text below the point row, and for a highest alarm state of 2 or more the alarm
    // line and one band line per band in alarm, newest reading first.
    void writeReading(const QString &pointPath, const RouteReading &reading, const QString &dateText);

    Json toJson() const;
    // False when the document is not a route log of ours (the grid is then cleared).
    bool fromJson(const Json &doc);

    enum class LoadStatus { Loaded, Missing, Foreign };
    // Loads a log file. A damaged or foreign file loads as an empty grid and is remembered, so
    // that the first save copies it aside first.
    LoadStatus load(const QString &path, QString *error = nullptr);
    // Writes the grid. When the file there was not ours, it is first copied aside as
    // <path>.bak (or .bak2, ...) and *copiedAside tells where; a failed copy writes nothing.
    [[nodiscard]] bool save(const QString &path, QString *error = nullptr, QString *copiedAside = nullptr);
    // The file last loaded that is not ours (empty when none is pending).
    const QString &foreignFile() const { return m_foreign; }

private:
    std::vector<QStringList> m_rows;   // each row padded to m_columns
    int m_columns = 2;
    std::vector<Image> m_images;
    std::vector<Node> m_nodes;
    QString m_foreign;
    QString m_own;   // the file last loaded or written as ours
};
