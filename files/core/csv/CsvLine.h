#pragma once
// Reading the lines of a CSV time-signal file: one signal per line, fields separated by ";",
// a field quoted with double quotes where it holds ";" or quotes (a quote inside doubled),
// blanks inside fields kept. A line is read as UTF-8 when its bytes are valid UTF-8, else as
// Windows-1252.
//
// Fields: 0 location path ending with the point name, 1 date-time, 2 unit ("gE", "g", "mm/s"),
// 3 detection, 4 channel, 5 number of samples N, 6 duration in seconds, 7 speed in Hz,
// 8 process, 9 unit text, 10 .. 10 + N - 1 the samples. Numbers take "." or "," as the decimal
// separator.

#include "common/core/Geral.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>
#include <vector>

class QIODevice;

namespace Csv {

// An acceleration in g becomes m/s2, as the frame converts.
inline constexpr float GravityToMs2 = 9.82f;

// Lines of a device, read in pieces: LF ends a line, a CR before it is dropped. A line longer
// than maxLine bytes is consumed whole but handed back empty with tooLong set, so one runaway
// line never holds the whole file in memory.
class LineReader
{
public:
    static constexpr qsizetype DefaultMaxLine = 8 * 1024 * 1024;

    explicit LineReader(QIODevice &device, qsizetype maxLine = DefaultMaxLine);
    // False at the end of the device.
    bool next(QByteArray &line, bool *tooLong = nullptr);
    qint64 lineNumber() const { return m_lineNumber; }

private:
    bool fill();

    QIODevice &m_device;
    qsizetype m_maxLine;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_eof = false;
    qint64 m_lineNumber = 0;
};

// The byte fields of a line (quotes removed, doubled quotes made single).
std::vector<QByteArray> splitFields(QByteArrayView line);

// A number with "." or "," as the decimal separator, blanks around it allowed; std::nullopt
// for anything else, and for infinities and NaN.
std::optional<double> number(QByteArrayView field);

// The date-time of field 1 as a date-time float: a day count (either separator), ISO 8601,
// "dd/MM/yyyy hh:mm[:ss]" or the system locale's short date and time.
std::optional<double> dateTime(const QString &text);

// Unit texts: "gE" 0 (envelope), "g" 1 (acceleration), "mm/s" 2 (velocity).
std::optional<int> unitIndex(const QString &text);

// Field 0 split into location and point name. Removes "/", "*", "?", ">", "<" and ":" and
// makes double blanks single; the path must begin with "\Hierarquia\" (any case), which stands
// for the base data folder; its other components must name folders (no "..", no control
// characters; empty and "." components are dropped). The point name must end with "A" or
// "E3", which is removed after trimming. Caminho is the location relative to the base folder
// ("\" separated, no leading or trailing "\"), Ponto the point's name.
struct Location
{
    QString caminho;
    QString ponto;
};
std::optional<Location> location(const QString &field0, QString *why = nullptr);

// The error-list entry of a line's field 0: its location as the import resolves it (the path
// rules applied, "\Hierarquia\" replaced by the base folder, letter case as found on disk)
// immediately followed by the point name. A field that breaks the rules keeps the rest of its
// text after the same replacements.
QString errorEntry(const QString &field0, const QString &diretorioBase);

// The parsed line; Erro with a reason when it cannot be imported.
TValCSV LeLinhaCSV(QByteArrayView line, QString *why = nullptr);

// The tab choices for N samples over a duration: line-count item 0..5 for N = 1024 .. 32768;
// maximum-frequency item from d = N / (duration x 2.5), rounded: up to 60 item 0, 61..150
// item 1, 151..300 item 2, 301..700 item 3, 701..1500 item 4, 1501..3000 item 5,
// 3001..7000 item 6, 7001..15000 item 7. An envelope record above item 4 takes item 4.
struct Choices
{
    int indexPontos = -1;
    int indexFreq = -1;
    long long d = 0;
    bool ok() const { return indexPontos >= 0 && indexFreq >= 0; }
};
Choices choices(int amostras, double duration, int unidade);

// The record (samples over duration seconds) on the tab's sampling grid: np samples dtTab
// seconds apart. Band-limited interpolation from the record's own spectrum (lines 1/duration
// apart, up to the lower of maxFrequency and half the record's rate); beyond the record's
// end the record repeats, as its spectrum assumes. Equal rate and count copy the samples.
std::vector<float> resample(std::span<const float> samples, double duration, int np, double dtTab,
                            double maxFrequency);

} // namespace Csv
