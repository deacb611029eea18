#pragma once
// Forecast of a trended value: a least-squares polynomial through the ticked readings of an
// interval of the trend table, continued from the interval's second reading until it reaches a
// level or a date.
//
// The fit solves the least-squares problem in x = days from the interval's first reading, but
// on x mapped onto [-1, 1] and by column-pivoted QR, so that a degree-9 fit over years of daily
// readings keeps its precision; the polynomial is evaluated in the mapped variable.

#include "signal/core/history/HistoryFile.h"

#include <QPointF>
#include <QString>
#include <span>
#include <vector>

class TrendTableModel;

namespace Trend {

class Polynomial
{
public:
    // The least-squares polynomial of the given degree (at most n - 1 for n points of distinct x).
    // An empty polynomial (evaluating to 0) when there is no point or x has no spread while
    // degree > 0.
    static Polynomial fit(std::span<const double> x, std::span<const double> y, int degree);

    double operator()(double x) const;
    int degree() const { return int(m_coef.size()) - 1; }
    bool isEmpty() const { return m_coef.empty(); }

private:
    double m_centre = 0;
    double m_halfSpan = 1;
    std::vector<double> m_coef;   // in the mapped variable u = (x - centre) / halfSpan
};

// Largest degree the degree control allows for a count of ticked readings.
inline int maxDegreeFor(int count) { return count < 10 ? (count > 1 ? count - 1 : 1) : 9; }

// The interval bars: positions p (1 .. maximum) designate row maximum - p like the history bar.
// The start is the older reading and stays below the end.
struct Interval
{
    int start = 1;
    int end = 2;
};
Interval adjustInterval(Interval bars, int maximum, bool startMoved);

enum class Target { Alarm1, Alarm2, Level, Date };

struct ExtrapolationInput
{
    int startRow = 0;            // model row of the interval's start (older, the larger row)
    int endRow = 0;              // model row of its end
    int band = 0;
    int degree = 3;              // the degree control's value
    Target target = Target::Alarm2;
    double level = 0;            // the typed level
    double date = 0;             // the date target (date-time float)
};

struct Extrapolation
{
    enum class Status {
        Drawn,                   // curve and label
        NeedLevel,               // "Defina um nível para extrapolação"
        TooFewPoints,            // "Pontos insuficientes para extrapolação"
        NoStart,                 // the start row has no date: nothing, silently
        NoTarget                 // the chosen level is 0: nothing, silently
    };
    Status status = Status::TooFewPoints;
    int ticked = 0;              // ticked readings of the interval
    int maxDegree = 1;           // for the degree control (valid from TooFewPoints on when ticked >= 4)
    int degree = 0;              // degree fitted
    std::vector<QPointF> curve;  // date-time x, first the interval's first reading
    double endX = 0;             // where the curve stops (date-time) and its value
    double endY = 0;
    int steps = 0;
    bool alarmLines = false;     // both band levels non-zero: lines from curve.front().x to endX
    double level1 = 0;
    double level2 = 0;
};

inline constexpr int kMaxExtrapolationSteps = 50000;

Extrapolation extrapolate(const TrendTableModel &model, const History::Bands &bands, const ExtrapolationInput &in);

// Label 1: the date reached in the locale's short format, a line break, the value and the unit.
QString extrapolationLabel(double endX, double endY, const QString &unit);

} // namespace Trend
