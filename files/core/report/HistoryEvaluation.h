#pragma once
// Evaluation of one history file for the reports: its measurement type, the reading reported
// for a date window, the grade of that reading against the alarm levels, and the three checks
// of the finding reports (growing trend, levels set too high, values far above the mean).
//
// Grades: 0 no band judged, 1 judged and below level 1, 2 above level 1, 3 above level 2.
// A band is judged when it is active, named, has a value, and both its levels are above 0 (a
// level of 0 means "not set"); comparisons are strict ("above").

#include "files/core/report/HistoryReading.h"
#include "signal/core/trend/TrendExtrapolation.h"

#include <QDate>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace HistReport {

enum class MeasureType { Acceleration, Velocity, Envelope };

struct TypeInfo
{
    MeasureType type = MeasureType::Envelope;
    QString unit;   // "m/s2", "mm/s", "g", or empty for any other letter
};

// From the first letter of the history file's name: "A", "V", "E"; any other letter counts as
// envelope with an empty unit.
TypeInfo typeOf(const QString &fileName);

// The main value of a reading: band 0 (RMS) for velocity, band 1 (peak) otherwise.
int mainBand(MeasureType type);

// Days counted like the date-time floats (0 = 1899-12-30).
qint64 dayNumber(const QDate &date);

struct Window
{
    qint64 firstDay = 0;
    qint64 lastDay = -1;
    static Window of(const QDate &start, const QDate &end) { return {dayNumber(start), dayNumber(end)}; }
    bool contains(const Reading &r) const { return r.day() >= firstDay && r.day() <= lastDay; }
};

struct Grade
{
    int grade = 0;
    std::array<int, BandCount> bands{};   // per band: 0 not judged, 1, 2 or 3
    QString alarm1;                       // "level(name); ..." of the bands above level 1 only
    QString alarm2;                       // the same for the bands above level 2
};

Grade gradeOf(const HistoryData &data, const Reading &reading);

struct Evaluation
{
    enum class Status {
        NoReading,   // no readable reading in the window: skipped, not counted
        Ok
    };
    Status status = Status::NoReading;
    TypeInfo type;
    int reported = -1;     // index in data.readings
    double mainValue = 0;  // NaN without a value
    Grade grade;
};

// The reported reading is the latest one in the window (of equal days, the last in the file).
Evaluation evaluate(const HistoryData &data, const QString &fileName, const Window &window);

// Growth of a band over the readings in the window: a cubic least-squares fit (x in days
// since the first reading of the file), sampled at ten equal steps from the first to the last
// x; the band grows when the last sample exceeds 1.6 times the mean of the samples. The
// percentage is (last / mean - 1) x 100, rounded.
struct GrowthFit
{
    std::vector<double> x, y;           // the readings fitted (days since the file's first reading, value)
    Trend::Polynomial curve;            // the cubic through them
    std::array<double, 10> samples{};   // the curve at sampleX(0) .. sampleX(9)
    double first = 0, last = 0;         // the smallest and the largest x
    double origin = 0;                  // date-time of the file's first reading (x = 0)
    int percent = 0;
    bool grows = false;                 // last sample / mean > 1.6

    double sampleX(int i) const { return first + (last - first) * i / 9.0; }
};

// The fit of a band; nullopt with fewer than 5 points or four distinct abscissas, a fit that
// is all zero, or a mean of the samples not above 0.
std::optional<GrowthFit> fitGrowth(const std::vector<double> &x, const std::vector<double> &y);

// The percentage of a growing band; nullopt when fitGrowth has no fit or the band does not grow.
std::optional<int> growthPercent(const std::vector<double> &x, const std::vector<double> &y,
                                 std::array<double, 10> *samples = nullptr);

struct Finding
{
    int band = 0;
    QString text;   // third column: "+45%", "Alarme 1 = 250", the reading's date
    QString text2;  // fourth column (levels only)
    std::shared_ptr<const GrowthFit> growth;   // growth findings: the fit behind the percentage
    double date = 0;   // the date-time float text shows, when it is a date
};

// Kind "Relatório de crescimento": bands 0, 1 and the active bands whose trend grows.
std::vector<Finding> growthFindings(const HistoryData &data, const Window &window);
// Kind "Verificar Erros de Alarmes": every band with level 1 or level 2 above 200.
std::vector<Finding> levelFindings(const HistoryData &data);
// Kind "Pontos Fora da Média": bands 0, 1 and the active bands whose largest value over all
// readings is more than 5 times the mean of their values (the window does not apply).
std::vector<Finding> outlierFindings(const HistoryData &data);

} // namespace HistReport
