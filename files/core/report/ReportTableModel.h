#pragma once
// The rows of a history report as a table model (the report grid GridRelatorio views it).
//
// Row 0 holds the title in its first cell. Each row carries, besides its cells, the path of the
// configuration it came from (relative to the base data folder, shown in the last column, which
// the grid hides) and the date of its reading. Cells have a text colour (blue for path and
// header cells, maroon for level 1, red for level 2) and may show one picture of the program's
// small image list (units in headers, alarm state beside a value).
//
// A report fills the rows in batches: rows added or changed are staged and reach the views with
// flush(), in one insertion, so that twenty thousand rows do not mean twenty thousand updates.

#include "platform/core/grid/GridRoles.h"

#include <QAbstractTableModel>
#include <QString>

#include <memory>
#include <vector>

namespace HistReport { struct GrowthFit; }

class ReportTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Colour : quint8 { Default, Blue, Maroon, Red };
    enum Role : int {
        ColourRole = GridRoles::TextColourRole,
        ImageRole = GridRoles::ImageRole,
        ConfigRole = Qt::UserRole + 0x4710,   // the row's configuration path (any column)
        DateRole,                             // the row's reading date (date-time float; 0 none)
        DateValueRole = GridRoles::DateValueRole,   // a date cell's date (QDateTime or QDate)
    };
    static quint32 rgb(Colour c);

    struct Cell
    {
        QString text;
        Colour colour = Colour::Default;
        qint8 image = -1;
        bool withTime = false;
        double date = 0;   // date-time float of a date cell; 0 for any other cell
    };

    explicit ReportTableModel(QObject *parent = nullptr);

    // Empties the model: `columns` columns (the last one the configuration path), the title in
    // row 0.
    void reset(int columns, const QString &title);
    QString title() const;
    int configColumn() const { return m_columns - 1; }

    // Rows, staged ones included.
    int rows() const { return int(m_rows.size()); }
    // A new empty row at the end (visible after flush()); its index.
    int addRow();
    // A new empty row before `row` (staged rows are flushed first).
    void insertRowAt(int row);
    // A cell of the visible columns (0 .. configColumn() - 1); changes reach views at flush().
    void setCell(int row, int column, const QString &text, Colour colour = Colour::Default, int image = -1);
    // A cell that shows a date (date-time float dayTime, its time of day too when withTime):
    // its text as given, and the date itself for a spreadsheet.
    void setDateCell(int row, int column, const QString &text, double dayTime, bool withTime);
    const Cell &cell(int row, int column) const;
    void setRowInfo(int row, const QString &configPath, double date);
    QString rowConfig(int row) const { return m_rows[std::size_t(row)].config; }
    double rowDate(int row) const { return m_rows[std::size_t(row)].date; }
    // The growth fit behind a row of the growth report (null for every other row).
    void setRowGrowth(int row, std::shared_ptr<const HistReport::GrowthFit> fit) { m_rows[std::size_t(row)].growth = std::move(fit); }
    const HistReport::GrowthFit *rowGrowth(int row) const
    {
        return row >= 0 && row < int(m_rows.size()) ? m_rows[std::size_t(row)].growth.get() : nullptr;
    }
    // Hands the staged rows and changes to the views.
    void flush();
    // Collapses every run of empty rows (no text in any column) to one row.
    void removeEmptyRuns();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        std::vector<Cell> cells;
        QString config;
        double date = 0;
        std::shared_ptr<const HistReport::GrowthFit> growth;
    };
    int m_columns = 1;
    std::vector<Row> m_rows;
    int m_shown = 0;                 // rows the views know of
    int m_firstChanged = -1;         // changed rows among those shown
    int m_lastChanged = -1;
};
