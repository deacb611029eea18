#pragma once
// The plan of the measurement-configuration wizard without widgets: eight channels, each with
// a position name and ten tab rows of four texts (mode word, maximum-frequency text, line-count
// text, averages), the ".Wiza8" file that keeps it, and the rules of the table (defaults of a
// completed row, row removal, the choices a cell offers, what a build makes of it).
//
// Every walk stays inside 8 channels x 10 rows x 4 texts, whatever a file holds.

#include "common/core/Geral.h"
#include "platform/core/json/JsonFwd.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace Wizard {

inline constexpr int Channels = 8;
inline constexpr int Rows = 10;
inline constexpr int Columns = 4;

using Plan = std::array<TSWizard, Channels>;

// Column texts.
enum Column { ColMode = 0, ColFreq = 1, ColLines = 2, ColAverages = 3 };

// The mode words of column 0 (translated; the mode follows from the first letter).
QStringList modeWords();
// Frequencies a row offers: "50Hz" .. "1kHz", and "2kHz" .. "20kHz" unless the mode word begins
// with "E"; nothing when the row has no mode.
QStringList frequencyChoices(const QString &modeWord);
// Line counts a row offers: "2k" .. "64k"; nothing without a mode.
QStringList lineChoices(const QString &modeWord);
// The mode of a word by its first letter in upper case: A 1, V 2, E 0; std::nullopt otherwise.
std::optional<int> modeOf(const QString &modeWord);

// After a cell edit of a row with a mode: empty cells get "2kHz", "8k" and "3".
void completeRow(std::array<QString, 4> &row);
// "Remove Linha" on grid row r (from 1) of a channel: row 9 is emptied, then rows r .. 9 move up
// by one when r <= 9.
void removeRow(TSWizard &channel, int gridRow);
// Rows shown for a channel: the rows up to the first without a mode, and one empty row (at most
// ten rows in all).
int shownRows(const TSWizard &channel);
// "Limpa Tabela".
void clear(Plan &plan);

// ---- ".Wiza8" ------------------------------------------------------------------------------
// {"Canal": [ {"Aba": [[mode, freq, lines, averages] x 10], "Nome": name} x 8 ]}
Json toJson(const Plan &plan);
// Reads a file onto a copy of plan: each element of "Canal" in order gives its channel's name
// (cut to 50 characters) and its "Aba" strings, taken in order, fill the channel's forty texts
// row by row; what the file does not reach keeps its content. A document that is not JSON,
// or whose "Canal", "Nome" or "Aba" is missing or of another kind, is refused (std::nullopt
// with *error) and nothing of it is used. Entries beyond 8 channels or 40 texts are ignored.
std::optional<Plan> apply(const QByteArray &bytes, const Plan &plan, QString *error = nullptr);

// ---- building ------------------------------------------------------------------------------
struct TabPlan
{
    QString modeWord;
    QString freqText;
    QString linesText;
    QString averagesText;
};
struct ChannelPlan
{
    int nrCanal = 1;        // j + 1
    QString nome;
    std::vector<TabPlan> tabs;   // the rows up to the first without a mode (at most 10)
};
// The channels with a name, in order.
std::vector<ChannelPlan> channelsToBuild(const Plan &plan);

class Text
{
    Q_DECLARE_TR_FUNCTIONS(TFrmWizard)
};

} // namespace Wizard
