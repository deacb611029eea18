#pragma once
// What a history report needs of one history file (.HST9), read in one pass over its bytes
// without building the document: the band names, active flags and alarm levels of "Bandas",
// and of every row of "Data" its date, its active flag and its 15 band values.
//
// A report reads thousands of these files, so the reader keeps numbers, not texts: a band value
// is a double (NaN when the item is empty, null, or not a number), the date is a date-time float.
// Rows whose date cannot be read and rows unticked in the trend table (item 1 false) are not
// readings. The reader never writes anything.

#include <QByteArray>
#include <QString>

#include <array>
#include <cmath>
#include <vector>

namespace HistReport {

constexpr int BandCount = 15;

struct Reading
{
    double date = 0;                         // days since 1899-12-30, time as the fraction
    std::array<double, BandCount> values;    // NaN: no value

    qint64 day() const { return qint64(std::floor(date)); }
    bool has(int band) const { return !std::isnan(values[std::size_t(band)]); }
};

struct HistoryData
{
    bool parsed = false;                                 // the bytes were a JSON object
    std::array<QString, BandCount> nome;
    std::array<bool, BandCount> ativo{};
    std::array<double, BandCount> nivel1{};              // 0 when empty or not a number
    std::array<double, BandCount> nivel2{};
    std::array<QString, BandCount> nivel1Text;           // as stored, with the user's separator
    std::array<QString, BandCount> nivel2Text;
    std::vector<Reading> readings;                       // readable and active, in file order
    int unreadableRows = 0;                              // rows without a readable date
    int inactiveRows = 0;                                // rows unticked in the trend table

    void clear();
    // Bands 0 (RMS) and 1 (peak) are always reported; the others when active.
    bool reportedBand(int band) const { return band < 2 || ativo[std::size_t(band)]; }
};

// Reads the bytes of a history file into out (its buffers are reused). False when they are not
// a JSON object (out.parsed false, no readings). Bytes that are not UTF-8 are read as
// Windows-1252, like every JSON file of the program.
bool readHistory(const QByteArray &bytes, HistoryData &out);

} // namespace HistReport
