#pragma once
// The data rows of a tab's trend table, newest first (row 0 is the newest reading).
//
// Column c holds row item c: 0 date, 1 active (check box), 2 speed, 3 temperature,
// 4 to 18 band i at column i + 4. The date number lives in DateRole and is never re-read
// from the shown text. Only the check box and the temperature are editable; an edit marks
// the table out of date (TabelaDesatualizada) until the next load or save.

#include "signal/core/history/HistoryFile.h"

#include <QAbstractTableModel>
#include <vector>

class TrendTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        DateRole = Qt::UserRole + 1,   // double: date-time float of the row
        AlarmRole,                     // int: 0 none, 1 alarm 1 (image 21), 2 alarm 2 (image 22)
        ValueRole                      // double: the cell read as a number (0 when it is not one)
    };
    enum Column { ColDate = 0, ColActive = 1, ColRpm = 2, ColTemperature = 3, ColFirstBand = 4 };
    static constexpr int ColumnCount = History::RowItems;

    explicit TrendTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Replaces every row: one sort (newest first; equal dates keep their file order) and one reset.
    // The cells take the form the table shows (numbers with the program's decimal separator,
    // speed and band values only when above 0, temperature as stored).
    void setRows(std::vector<History::Row> rowsOldestFirst);
    // The row as the table shows it.
    static History::Row tableRow(const History::Row &fileRow);

    // Table row i is the i-th newest reading.
    const std::vector<History::Row> &rowsOldestFirst() const { return m_rows; }
    const History::Row &row(int i) const { return m_rows[at(i)]; }
    double dateAt(int i) const;

    // A new reading at the place of its date: on top when it is the newest, below every row of
    // a later date otherwise (an imported older reading). Returns its table row.
    int insertByDate(const History::Row &row);
    void removeAt(int i);
    // Removes rows [first, last].
    void removeSpan(int first, int last);
    void replaceRow(int i, const History::Row &row);
    void clearRows();

    void setBands(const History::Bands &bands);
    const History::Bands &bands() const { return m_bands; }

    bool isOutOfDate() const { return m_outOfDate; }
    void setOutOfDate(bool outOfDate);

signals:
    void outOfDateChanged(bool outOfDate);

private:
    std::size_t at(int tableRow) const { return m_rows.size() - 1 - std::size_t(tableRow); }

    std::vector<History::Row> m_rows;   // oldest first, so a new reading is a push_back
    History::Bands m_bands;
    bool m_outOfDate = false;
};
