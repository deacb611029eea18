#pragma once
// The machine register file (.CDT1, JSON) of a machine folder: a free table with bold cells,
// the collection period, the analyst's diagnosis and actions with their dates, and a dated
// history of events. Every part is read on its own: a missing or malformed key leaves that
// part empty. A save starts from the file as it is, so keys the program does not know, and the
// diagnosis and actions, are kept.

#include "common/iface/MachineHistory.h"
#include "platform/core/json/JsonFwd.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct MachineRegister
{
    QList<QStringList> cells;        // row by row; every row as wide as the widest
    QList<QList<bool>> bold;         // same shape as cells
    int periodoColeta = 0;           // days, 0..500 (0 when the file has none)
    QString diagnostico;
    QString dataDiagnostico;         // the stored date-time text ("" when none)
    QString providencias;
    QString dataProvidencias;
    std::vector<MachineHistory::Entry> history;   // as stored
};

namespace RegisterFile {

// Reads a document; never fails (a part that cannot be read stays empty).
MachineRegister fromJson(const Json &doc);

// Reads the file; false when it is missing or cannot be parsed (*error then tells why,
// except for a missing file).
bool read(const QString &path, MachineRegister *reg, QString *error = nullptr);

// The table, the period and the history of reg written into doc (other keys kept).
void putTable(Json &doc, const MachineRegister &reg);

// Saves table, period and history into path, starting from the file's content. A file that
// cannot be parsed is copied aside first and reported in *error only when the save fails.
[[nodiscard]] bool save(const QString &path, const MachineRegister &reg, QString *error = nullptr);

// Saves the diagnosis ("Diagnostico"/"DataDiagnostico") or the actions
// ("Providencias"/"DataProvidencias") with the date, creating the folder when needed.
enum class Memo { Diagnostico, Providencias };
[[nodiscard]] bool saveMemo(const QString &path, Memo which, const QString &text, double date, QString *error = nullptr);

// Date-time of a stored date text ("." or ","); nullopt when it is not one.
std::optional<double> dateOf(const QString &text);

// A history row as the window holds it: the date text as shown, title and description.
struct Row
{
    QString date;
    QString title;
    QString description;
    // The date-time the date text was written from, kept beside it so that sorting need not
    // read the text again; 0 when the text was typed (it is then read).
    double value = 0;
};

// The date-time of a shown date text: a date-time text, or a day number; nullopt otherwise.
std::optional<double> rowDate(const QString &shown);
// The text a date is shown with.
QString shownDate(double dayTime);

// Rows sorted by date (oldest first; same date: by title, then description, ignoring letter
// case); rows without a usable date follow in their order. Dated rows are written with the
// shown date text of their date and carry it as value.
QList<Row> sortRows(const QList<Row> &rows);

// The history entries of the rows that have a usable date, in row order.
std::vector<MachineHistory::Entry> entriesOf(const QList<Row> &rows);

} // namespace RegisterFile
