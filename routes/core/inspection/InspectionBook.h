#pragma once
// The checklists of the selected machine while the route window shows them: the tables of one
// inspection file, the current table and row, the condition walk of the five buttons and the
// editing rights of the user levels (0 nobody, 1 inspector, 2 administrator).
//
// Every change is written at once, and only into the file the tables were loaded from: a
// later change of the selected machine elsewhere never makes these tables land in another
// machine's file.

#include "routes/core/inspection/InspectionFile.h"

class InspectionBook
{
public:
    // Loads the file (a missing, damaged or empty path gives no tables); it becomes the file
    // every change is written to. A damaged file is never written over: changes are refused.
    InspectionFile::Status open(const QString &path, QString *error = nullptr);
    QString path() const { return m_path; }
    bool writable() const { return !m_path.isEmpty() && !m_damaged; }

    const InspectionFile::Book &tables() const { return m_book; }
    int tableCount() const { return int(m_book.size()); }
    // Rows of the grid of table t: the header row 0 and one row per item.
    int gridRows(int t) const;

    // The current place: table and grid row (0 is the header, item i is row i + 1).
    int currentTable() const { return m_table; }
    int currentRow() const { return m_row; }
    void setCurrent(int table, int row);

    // One of the five buttons: the current item takes the condition, the date now and the
    // user, the file is written, and the place moves to the next item (the first item of the
    // next table after the last one; it stays on the very last). Nothing at level 0; on the
    // header row the place only moves to the first item. False when nothing was stamped.
    bool setCondicao(int code, int level, const QString &user, double now, QString *error = nullptr);

    // Cell edits by level: the condition and the observation from level 1 (an observation
    // stamps the inspector), the item text at level 2. False when refused or not written.
    bool editCondicao(int table, int row, int code, int level, QString *error = nullptr);
    bool editObs(int table, int row, const QString &obs, int level, const QString &user, QString *error = nullptr);
    bool editItem(int table, int row, const QString &item, int level, QString *error = nullptr);
    bool editTitulo(int table, const QString &titulo, int level, QString *error = nullptr);

    // Administrator only. A new table has one item, not verified; a new item goes below the
    // given grid row. The header row is never removed.
    int addTable(int level, QString *error = nullptr);
    bool removeTable(int table, int level, QString *error = nullptr);
    bool insertRow(int table, int belowRow, int level, QString *error = nullptr);
    bool removeRow(int table, int row, int level, QString *error = nullptr);
    // Replaces items from the grid row on (never the header) with pasted tab-separated lines
    // of at most three columns: item, condition text, observation.
    bool paste(int table, int row, const QString &text, int level, QString *error = nullptr);
    // The table as tab-separated text, header first.
    QString copy(int table) const;

    [[nodiscard]] bool save(QString *error = nullptr);

private:
    InspectionFile::Row *item(int table, int row);
    InspectionFile::Book m_book;
    QString m_path;
    bool m_damaged = false;
    int m_table = 0;
    int m_row = 1;
};
