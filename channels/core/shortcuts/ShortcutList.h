#pragma once
// The shortcut editor's list without widgets: fifteen rows of a function label and a key text,
// the key swap that keeps each key on one row, and the file "Teclas.cfg" that keeps the list.
//
// Rows are counted as the value list counts them: row 0 is the title row ("Função", "Tecla"),
// rows 1 to 15 are the functions. Row r sets the main-window action at position r - 1 of
// actionNames(), whatever its label says.
//
// "Teclas.cfg": one line per row, label "=" key, each line ended by CR LF, written in
// Windows-1252; read as UTF-8 when its bytes are valid UTF-8, else as Windows-1252. Its lines
// replace the rows by position; a line without "=" is skipped, rows the file does not reach keep
// what they held, lines beyond the fifteenth are ignored.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace Shortcuts {

inline constexpr int Count = 15;

struct Row
{
    QString label;
    QString key;
    friend bool operator==(const Row &, const Row &) = default;
};
using Rows = QList<Row>;   // Count rows: row r of the value list is element r - 1

// "F1" .. "F6", "Alt + R", "Alt + E", "F7" .. "F12", "Alt + F": the drop-down list.
QStringList keyList();
// The fifteen function labels (translated), in row order.
QStringList labels();
// The object names of the main-window actions the rows set, in row order.
QStringList actionNames();
// Label i with key i.
Rows defaultRows();

// The text the platform's conversion reads: the key text without its blanks ("Alt + R" gives
// "Alt+R"); the stored text keeps them.
QString conversionText(const QString &key);

// The value list's key column as StringFindFirst/StringFindNext see it: index 0 is the title row.
QStringList keyColumn(const Rows &rows, const QString &title);
// First row from 0 whose key equals name exactly, or -1.
int StringFindFirst(const QString &name, const QStringList &keyColumn);
// The same from start (included); -1 when start lies beyond the last row or nothing matches.
int StringFindNext(const QString &name, const QStringList &keyColumn, int start);

// The key swap of one cell edit.
class KeySwap
{
public:
    // The editor of row's key cell opened (row 1..15).
    void getEditText(int row, const Rows &rows);
    // The editor's text changed.
    void setEditText(const QString &text, const Rows &rows);
    // The user left the cell with a modified text: the cell takes NewKey, the row that held it
    // takes OldKey; a key no other row holds changes only the edited row. Then the fields reset.
    void validate(Rows &rows);

    QString OldKey;
    QString NewKey;
    int OldIndex = 0;
    int NewIndex = 0;
};

QByteArray write(const Rows &rows);
// The rows after reading a file's bytes onto rows.
Rows read(const QByteArray &bytes, Rows rows);

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TfrmWzdTeclas)
};

} // namespace Shortcuts
