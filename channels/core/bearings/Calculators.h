#pragma once
// The rules of a channel window's bearing list and user frequency list, kept apart from the
// grids that show them. Indices are entry indices (0-based); the window maps them to rows.

#include "channels/core/channel/ChannelConfig.h"
#include "common/core/Geral.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace BearingList {

// Row text: maker, one blank, model.
QString rowText(const TRol &rol);
// An entry with the same maker, model and element count; -1 when none.
int duplicateOf(const std::vector<TRol> &list, const TRol &rol);

enum class Add { Duplicate, Appended, AskReplace };
// A double click on entry row (list.size() is the empty last row): a bearing already in
// the list is refused (when checkDuplicates, i.e. the search panel is attached); on the
// empty row it is appended; on a filled row the caller asks and then calls replace().
Add add(std::vector<TRol> &list, int row, const TRol &rol, bool checkDuplicates);
void replace(std::vector<TRol> &list, int row, const TRol &rol);
// Removes entry row, keeping the order of the others; false when there is no such entry.
bool remove(std::vector<TRol> &list, int row);

// Texts of the chosen-bearing group. rot is the speed the lines refer to (the caption values
// use it too, so they agree with the lines); realRpm decides the group caption.
struct Captions
{
    QString group;                   // maker + " " + model, or "Defina a Rotação!"
    QString radio;                   // "Freq. (rot RPM)"
    std::array<QString, 4> items;    // FTF, BSF, BPFO, BPFI items with their values
};
Captions captions(const TRol &rol, float rot, float realRpm, bool cpm);

} // namespace BearingList

namespace UserFrequencies {

// Column 0 of every row: real speed x factor / 60 (Hz) or / 1000 (kCPM) with the user's
// decimals; empty for a row without a numeric factor.
QStringList frequencies(const std::vector<UserFrequency> &rows, float realRpm, bool cpm);
QString header(bool cpm);

// After an edit: a row is added when the last one has both factor and description; with
// "DO", "RE", "MI" (any case) as the first three descriptions the list becomes the seven
// notes and *rpm becomes "60" (so each row's frequency in Hz is its factor). Returns true
// when the note scale was applied. The speed change is deliberate: it is the point's real
// speed and is saved with the configuration.
bool afterEdit(std::vector<UserFrequency> &rows, QString *rpm);

// The factor of a row as a number, 0 when it is none.
double factor(const UserFrequency &row);

} // namespace UserFrequencies
