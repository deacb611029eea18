#pragma once
// The history file of a measurement tab (.HST9) and its numbered backups.
//
// One JSON object: "NomeConfig" (configuration path relative to the base folder),
// "Bandas" (seven arrays of 15 band entries) and "Data" (one row of 19 items per reading:
// date-time number text, active flag, speed, temperature, 15 band values as texts).
// A row finds its signal file only through its date (signalFilePath).

#include "platform/core/json/JsonFile.h"

struct TAlarme;

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace History {

namespace Layout {
struct Known;
}

constexpr int BandCount = 15;
constexpr int RowItems = 19;          // date, active, speed, temperature, 15 bands
constexpr int FirstBandItem = 4;

// Band definitions as the history file holds them.
struct Bands
{
    std::array<QString, BandCount> nome;
    std::array<bool, BandCount> ativo{};
    std::array<bool, BandCount> rele{};
    std::array<int, BandCount> freqInf{};
    std::array<int, BandCount> freqSup{};
    std::array<double, BandCount> nivel1{};
    std::array<double, BandCount> nivel2{};

    bool operator==(const Bands &) const = default;
};

// The band definitions of a tab (TAlarme) as the history holds them.
Bands bandsFrom(const TAlarme &alarme);

// One reading. The texts are the cells as the trend table holds them and as they are written.
struct Row
{
    double data = 0;                              // date-time float (days since 1899-12-30)
    bool ativo = true;
    QString rpm;
    QString temperatura;
    std::array<QString, BandCount> bandas;

    bool operator==(const Row &) const = default;
};

// Alarm of one band value: 0 none, 1 above level 1, 2 above level 2. Only an active band
// with both levels non-zero and a non-zero value raises an alarm (the one rule of the program).
int alarmLevel(const Bands &bands, int band, double value);
int alarmLevel(const Bands &bands, int band, const QString &cellText);

// Number of a cell text ("." or ","); nullopt (cellNumber: 0) when it is not a finite number.
std::optional<double> numberOf(const QString &text);
double cellNumber(const QString &text);
// A number text with the program's decimal separator; other texts unchanged.
QString withDecimalSeparator(const QString &text);

// Date item of a row: a number (text with "." or ",", or a JSON number) or a date-time text;
// 0 when it is neither.
double dateFromItem(const Json &item);
double dateFromText(const QString &text);
// Date-time text in the common day/month/year forms and the locale's short format; 0 when none.
double parseDateTimeText(const QString &text);
// The date item as written: 15 significant digits with the program's decimal separator.
QString dateToText(double dayTime);
// The date as the trend table shows it (locale short date, time with seconds); empty for 0.
QString displayDate(double dayTime);

// Text of any JSON item: strings as they are, numbers as text, booleans "true"/"false", null "".
QString itemText(const Json &item);

// Band items from firstNullBand on are written as JSON null (readings that measured only
// some bands, such as a portable collector's RMS and peak); readers take null as an empty cell.
Json rowToJson(const Row &row, int firstNullBand = BandCount);
// nullopt when the item is not an array.
std::optional<Row> rowFromJson(const Json &item);

Json bandsToJson(const Bands &bands);
Bands bandsFromJson(const Json &bandas);
// Writes the seven band arrays into doc["Bandas"], keeping the other keys of that object.
void writeBands(Json &doc, const Bands &bands);

struct ReadResult
{
    JsonFile::Status status = JsonFile::Status::Missing;
    Json doc;                      // the whole document when it parsed
    std::vector<Row> rows;         // in file order
    int skippedRows = 0;           // rows that could not be read
    QString nomeConfig;
    std::optional<Bands> bands;
    QString error;

    bool exists() const { return status != JsonFile::Status::Missing; }
    // Not everything in the file could be read: a save must keep the file aside first.
    bool partial() const { return status == JsonFile::Status::Damaged || status == JsonFile::Status::Unreadable
                                  || skippedRows > 0 || dataDamaged; }
    bool dataDamaged = false;      // "Data" present but not an array
};

// A file that does not parse still gives the rows before the damage (status stays Damaged).
ReadResult read(const QString &path);
ReadResult parse(const QByteArray &bytes);
// The same rows, name, bands, status and error as read(), for the trend table: a file in the
// layout the program writes is read without building the document (doc stays null).
// With known, what an append needs of the rows of such a file is kept there (cleared otherwise).
ReadResult readTable(const QString &path, Layout::Known *known = nullptr);

// What can still be read from a history that does not parse: "NomeConfig" and every
// complete row of "Data" before the damage.
struct Salvaged
{
    QString nomeConfig;
    std::vector<Json> rows;
};
Salvaged salvage(const QByteArray &bytes);

// File names of a tab.
QString historyPath(const QString &dataFolder, const QString &tabName);       // <folder><tab>.HST9
QString abaHistoryPath(const QString &historyPath);                            // same stem, .HSTABA
QString signalFileName(double dayTime);                                        // YYMMDD_hhmmss.ZUNO8
QString signalFilePath(const QString &dataFolder, double dayTime);             // case-insensitive look-up
// <history stem>.BK<n>_HST9 with the first free n from 1.
QString numberedBackupPath(const QString &historyPath);
// Copies the history file to the next numbered backup. The path of the copy, or empty with *error.
QString makeNumberedBackup(const QString &historyPath, QString *error = nullptr);
// <folder>BKP/<YYMMDD_hhmmss of moment> <history file name>
QString datedBackupPath(const QString &dataFolder, const QString &historyPath, const QDateTime &moment);

// Copies a file whole (no overwrite of an existing target unless overwrite). True when the
// target holds every byte of the source.
[[nodiscard]] bool copyFileChecked(const QString &source, const QString &target, QString *error = nullptr);

} // namespace History
