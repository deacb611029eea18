/*
 * Serves trend readings to the views from a vector kept oldest first, while the table shows the
 * newest on top, so table rows are turned round through at() before they reach m_rows. A load goes
 * through setRows, which sorts by date and rewrites the number texts into display form; data()
 * then hands out those texts or parses them on demand. Of the changes made here, only an edit
 * through setData raises the out-of-date mark, so a caller that inserts, removes or replaces rows
 * sets it itself when a save is due.
 */
#include "signal/core/history/TrendTableModel.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <algorithm>

using History::Row;

TrendTableModel::TrendTableModel(QObject *parent) : QAbstractTableModel(parent) {}

int TrendTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TrendTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Returns a reference so that painting copies no text; it holds only while the row stays
// unchanged. The date and check box columns have no stored text and give the shared empty string.
static const QString &cellText(const Row &r, int column)
{
    static const QString empty;
    switch (column) {
    case TrendTableModel::ColRpm:
        return r.rpm;
    case TrendTableModel::ColTemperature:
        return r.temperatura;
    default:
        if (column >= TrendTableModel::ColFirstBand && column < TrendTableModel::ColumnCount)
            return r.bandas[std::size_t(column - TrendTableModel::ColFirstBand)];
        return empty;
    }
}

QVariant TrendTableModel::data(const QModelIndex &index, int role) const
{
    // The upper bounds matter because at() subtracts unsigned values: a row past the end would
    // wrap to a huge index.
    if (!index.isValid() || index.row() >= int(m_rows.size()) || index.column() >= ColumnCount)
        return {};
    const Row &r = m_rows[at(index.row())];
    const int c = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (c == ColDate)
            return History::displayDate(r.data);
        if (c == ColActive)
            return {};
        return cellText(r, c);
    case Qt::CheckStateRole:
        if (c == ColActive)
            return r.ativo ? Qt::Checked : Qt::Unchecked;
        return {};
    case DateRole:
        return r.data;
    case AlarmRole:
        // Column 6 asks for band 2. The levels come from m_bands and not from the row, so new
        // bands change the alarms of rows already loaded.
        if (c >= ColFirstBand)
            return History::alarmLevel(m_bands, c - ColFirstBand, cellText(r, c));
        return 0;
    case ValueRole:
        if (c == ColDate)
            return r.data;
        if (c == ColActive)
            return r.ativo ? 1.0 : 0.0;
        return History::cellNumber(cellText(r, c));
    default:
        return {};
    }
}

bool TrendTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return false;
    Row &r = m_rows[at(index.row())];
    if (index.column() == ColActive && role == Qt::CheckStateRole) {
        const bool on = value.toInt() == Qt::Checked;
        // Setting the value a cell already has succeeds without a signal and without marking the
        // table for saving.
        if (on == r.ativo)
            return true;
        r.ativo = on;
    } else if (index.column() == ColTemperature && role == Qt::EditRole) {
        const QString t = value.toString();
        if (t == r.temperatura)
            return true;
        // Kept exactly as typed: no separator change and no check that it is a number.
        r.temperatura = t;
    } else {
        return false;
    }
    emit dataChanged(index, index);
    setOutOfDate(true);
    return true;
}

Qt::ItemFlags TrendTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == ColActive)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == ColTemperature)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant TrendTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case ColDate:
        return QCoreApplication::translate("TFrameSinal", "Data Hora");
    case ColActive:
        return QCoreApplication::translate("TFrameSinal", "Ativo");
    case ColRpm:
        return QStringLiteral("RPM");
    case ColTemperature:
        return QStringLiteral("ºC");
    default:
        // The range check above leaves only the band columns here, so section 4 takes name 0.
        return m_bands.nome[std::size_t(section - ColFirstBand)];
    }
}

namespace {

// The file's texts as the table shows them, in place: numbers with the program's separator;
// speed and band values only when above 0. A text already right is left untouched (and
// unshared), which is nearly every text of a file the program wrote.
void showInTable(Row &r)
{
    const QChar sep = NumberFormat::decimalSeparator();
    auto shown = [sep](QString &t, bool positiveOnly) {
        const auto v = History::numberOf(t);
        if (!v) {
            // Text that is not a number is dropped for speed and bands but kept for the
            // temperature.
            if (positiveOnly)
                t.clear();
            return;
        }
        if (positiveOnly && *v <= 0) {
            t.clear();
            return;
        }
        if (t.contains(u' ') || t.contains(u'\t'))
            t = t.trimmed();
        // With a comma as the program's separator, "12.5" becomes "12,5". Testing with contains()
        // first avoids detaching a shared string.
        for (const QChar mark : {QChar(u'.'), QChar(u',')})
            if (mark != sep && t.contains(mark))
                t.replace(mark, sep);
    };
    shown(r.rpm, true);
    shown(r.temperatura, false);
    for (QString &b : r.bandas)
        shown(b, true);
}

} // namespace

Row TrendTableModel::tableRow(const Row &fileRow)
{
    Row r = fileRow;
    showInTable(r);
    return r;
}

void TrendTableModel::setRows(std::vector<Row> rows)
{
    beginResetModel();
    // Oldest first by date; rows of equal date keep their file order.
    const auto byDate = [](const Row &a, const Row &b) { return a.data < b.data; };
    // The linear check spares rows already in order the sort. Stability decides what the user
    // sees: of two rows with the same date, the later one in the file shows above the other.
    if (!std::is_sorted(rows.begin(), rows.end(), byDate))
        std::stable_sort(rows.begin(), rows.end(), byDate);
    for (Row &r : rows)
        showInTable(r);
    m_rows = std::move(rows);
    endResetModel();
    // Comes after the reset, so a listener to outOfDateChanged already finds the new rows.
    setOutOfDate(false);
}

double TrendTableModel::dateAt(int i) const
{
    if (i < 0 || i >= int(m_rows.size()))
        return 0;
    return m_rows[at(i)].data;
}

int TrendTableModel::insertByDate(const Row &row)
{
    // After every stored row of the same or an earlier date (m_rows is oldest first).
    const auto pos = std::upper_bound(m_rows.begin(), m_rows.end(), row.data,
                                      [](double d, const Row &r) { return d < r.data; });
    // The rows from pos onward are the later ones, and their count is the new table row: with 5
    // rows and pos at index 3, two are later and the reading lands at table row 2. It must be
    // computed before the insert, which invalidates pos.
    const int tableRowIndex = int(m_rows.end() - pos);
    beginInsertRows({}, tableRowIndex, tableRowIndex);
    m_rows.insert(pos, tableRow(row));
    endInsertRows();
    return tableRowIndex;
}

void TrendTableModel::removeAt(int i)
{
    removeSpan(i, i);
}

void TrendTableModel::removeSpan(int first, int last)
{
    first = std::max(first, 0);
    // On an empty table last becomes -1 and the call does nothing; removeAt relies on the same
    // clamping for a row that does not exist.
    last = std::min(last, int(m_rows.size()) - 1);
    if (first > last)
        return;
    beginRemoveRows({}, first, last);
    // Table rows first..last are stored at at(last)..at(first).
    const auto begin = m_rows.begin() + std::ptrdiff_t(at(last));
    // With 10 rows, removing table rows 2 to 4 starts at stored index 5 and erases 5 to 7.
    m_rows.erase(begin, begin + (last - first + 1));
    endRemoveRows();
}

void TrendTableModel::replaceRow(int i, const Row &row)
{
    if (i < 0 || i >= int(m_rows.size()))
        return;
    // Stored as given, neither converted to display form nor sorted again, so the caller passes
    // texts already in that form and a date that keeps the row in its place.
    m_rows[at(i)] = row;
    emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
}

// Leaves the out-of-date mark as it was, unlike setRows.
void TrendTableModel::clearRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void TrendTableModel::setBands(const History::Bands &bands)
{
    if (bands == m_bands)
        return;
    m_bands = bands;
    emit headerDataChanged(Qt::Horizontal, ColFirstBand, ColumnCount - 1);
    // The band texts do not depend on the levels, so only the alarm role is announced. An empty
    // table has no valid index to announce.
    if (!m_rows.empty())
        emit dataChanged(index(0, ColFirstBand), index(int(m_rows.size()) - 1, ColumnCount - 1), {AlarmRole});
}

void TrendTableModel::setOutOfDate(bool outOfDate)
{
    // A run of edits signals once, at the first one.
    if (m_outOfDate == outOfDate)
        return;
    m_outOfDate = outOfDate;
    emit outOfDateChanged(outOfDate);
}
