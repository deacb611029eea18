/*
 * Keeps all report rows in m_rows, while m_shown counts the leading ones the views have been told
 * of. rowCount and data stop at m_shown, so a row from addRow stays unseen until flush announces
 * the staged rows in one insertion. Edits to shown rows widen a changed range, which flush sends
 * out first. insertRowAt and removeEmptyRuns shift row numbers and therefore flush before they
 * start. A row holds m_columns - 1 cells, and the last column is served from its configuration
 * path.
 */
#include "files/core/report/ReportTableModel.h"

#include "common/core/DayTime.h"

#include <algorithm>

ReportTableModel::ReportTableModel(QObject *parent) : QAbstractTableModel(parent) {}

quint32 ReportTableModel::rgb(Colour c)
{
    switch (c) {
    case Colour::Blue: return 0x0000FF;
    case Colour::Maroon: return 0x800000;
    case Colour::Red: return 0xFF0000;
    case Colour::Default: break;
    }
    return 0x000000;
}

// Staged rows and the changed range are dropped as well, and the title row counts as shown without
// a flush. With columns at 1 or less only the path column remains, so rows have no cells and the
// title is not stored.
void ReportTableModel::reset(int columns, const QString &title)
{
    beginResetModel();
    m_columns = std::max(1, columns);
    m_rows.clear();
    m_rows.push_back({std::vector<Cell>(std::size_t(m_columns - 1)), {}, 0, {}});
    if (m_columns > 1)
        m_rows[0].cells[0].text = title;
    m_shown = 1;
    m_firstChanged = m_lastChanged = -1;
    endResetModel();
}

QString ReportTableModel::title() const
{
    return m_rows.empty() || m_columns < 2 ? QString() : m_rows[0].cells[0].text;
}

int ReportTableModel::addRow()
{
    m_rows.push_back({std::vector<Cell>(std::size_t(m_columns - 1)), {}, 0, {}});
    return int(m_rows.size()) - 1;
}

// Flushing first brings m_shown level with m_rows, so the position announced is one the views
// know. A row past the end is clamped and appends.
void ReportTableModel::insertRowAt(int row)
{
    flush();
    row = std::clamp(row, 0, int(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(m_rows.begin() + row, Row{std::vector<Cell>(std::size_t(m_columns - 1)), {}, 0, {}});
    m_shown = int(m_rows.size());
    endInsertRows();
}

// Positions outside the cells, the path column included, are ignored. Staged rows stay out of the
// changed range because their insertion makes the views read them anyway.
void ReportTableModel::setCell(int row, int column, const QString &text, Colour colour, int image)
{
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns - 1)
        return;
    Cell &c = m_rows[std::size_t(row)].cells[std::size_t(column)];
    c.text = text;
    c.colour = colour;
    // The index must fit a qint8: 127 is kept, while 128 or -5 becomes -1, which data() answers
    // with no picture.
    c.image = qint8(image < 0 || image > 127 ? -1 : image);
    if (row < m_shown) {
        m_firstChanged = m_firstChanged < 0 ? row : std::min(m_firstChanged, row);
        m_lastChanged = std::max(m_lastChanged, row);
    }
}

void ReportTableModel::setDateCell(int row, int column, const QString &text, double dayTime, bool withTime)
{
    setCell(row, column, text);
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns - 1 || text.isEmpty())
        return;
    Cell &c = m_rows[std::size_t(row)].cells[std::size_t(column)];
    c.date = dayTime;
    c.withTime = withTime;
}

const ReportTableModel::Cell &ReportTableModel::cell(int row, int column) const
{
    static const Cell none;
    if (row < 0 || row >= int(m_rows.size()) || column < 0 || column >= m_columns - 1)
        return none;
    return m_rows[std::size_t(row)].cells[std::size_t(column)];
}

void ReportTableModel::setRowInfo(int row, const QString &configPath, double date)
{
    if (row < 0 || row >= int(m_rows.size()))
        return;
    m_rows[std::size_t(row)].config = configPath;
    m_rows[std::size_t(row)].date = date;
    if (row < m_shown) {
        m_firstChanged = m_firstChanged < 0 ? row : std::min(m_firstChanged, row);
        m_lastChanged = std::max(m_lastChanged, row);
    }
}

void ReportTableModel::flush()
{
    if (m_firstChanged >= 0) {
        // Changes go out before the insertion, while the views know just these rows. The range
        // runs from the lowest to the highest edit, so edits in rows 3 and 40 refresh 3 to 40. It
        // is cleared before the signal so that edits made by a slot start a new range.
        const int first = m_firstChanged, last = m_lastChanged;
        m_firstChanged = m_lastChanged = -1;
        emit dataChanged(index(first, 0), index(last, m_columns - 1));
    }
    const int total = int(m_rows.size());
    if (total > m_shown) {
        // The staged rows are already in m_rows: tell the views about them in one step.
        const int first = m_shown;
        // Qt expects the old contents when an insertion begins, so the staged rows are taken out
        // and put back between begin and end. With 10 rows shown and 25 in all, rows 10 to 24 are
        // announced.
        std::vector<Row> staged(std::make_move_iterator(m_rows.begin() + first), std::make_move_iterator(m_rows.end()));
        m_rows.resize(std::size_t(first));
        beginInsertRows({}, first, total - 1);
        for (Row &r : staged)
            m_rows.push_back(std::move(r));
        m_shown = total;
        endInsertRows();
    }
}

void ReportTableModel::removeEmptyRuns()
{
    flush();
    auto empty = [](const Row &r) {
        return r.config.isEmpty() && std::all_of(r.cells.begin(), r.cells.end(), [](const Cell &c) { return c.text.isEmpty(); });
    };
    // Going upwards keeps the row numbers still to be visited valid. With rows 5 to 7 empty, i = 6
    // removes row 6, then i = 5 meets the former row 7 and removes row 5, leaving one. A row with
    // a configuration path does not count as empty.
    for (int i = int(m_rows.size()) - 2; i >= 0; --i) {
        if (empty(m_rows[std::size_t(i)]) && empty(m_rows[std::size_t(i) + 1])) {
            beginRemoveRows({}, i, i);
            m_rows.erase(m_rows.begin() + i);
            m_shown = int(m_rows.size());
            endRemoveRows();
        }
    }
}

int ReportTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

int ReportTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant ReportTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown || index.column() >= m_columns)
        return {};
    const Row &r = m_rows[std::size_t(index.row())];
    if (role == ConfigRole)
        return r.config;
    if (role == DateRole)
        return r.date;
    // Has to precede the cell lookup, as cells has no entry for this column.
    if (index.column() == m_columns - 1)
        return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(r.config) : QVariant();
    const Cell &c = r.cells[std::size_t(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c.text;
    case ColourRole:
        return c.colour == Colour::Default ? QVariant() : QVariant(rgb(c.colour));
    case ImageRole:
        return c.image < 0 ? QVariant() : QVariant(int(c.image));
    case DateValueRole: {
        const QDateTime dt = c.date > 0 ? DayTime::toDateTime(c.date) : QDateTime();
        if (!dt.isValid())
            return {};
        return c.withTime ? QVariant(dt) : QVariant(dt.date());
    }
    default:
        return {};
    }
}
