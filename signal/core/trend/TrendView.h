#pragma once
// What the trend chart of a tab shows, computed from the trend table's model (never from the
// texts the table widget shows): the points of the chosen value per x-axis choice, the base of
// the automatic scale (Max.Tend), the alarm lines, the row under a crosshair, the places of the
// machine-history entries and the two clipboard texts.
//
// Rows are model rows: 0 is the newest reading. The frame's table shows model row i at grid row
// i + 11; its history scroll bar position p with maximum m designates model row m - p.

#include "signal/core/history/HistoryFile.h"

#include <QString>
#include <QStringList>
#include <span>
#include <utility>
#include <vector>

class TrendTableModel;

namespace Trend {

enum class Axis { Time, Speed, Temperature };

// The value item chosen when none is: the peak for envelope and acceleration, else RMS.
int defaultItem(int modeIndex);

// x of a row: its speed in the speed view, else its date.
double xOf(const TrendTableModel &model, int row, Axis axis);
// y of a row: the temperature in the temperature view, else the value of the band.
double yOf(const TrendTableModel &model, int row, int band, Axis axis);
bool hasDate(const TrendTableModel &model, int row);
bool isTicked(const TrendTableModel &model, int row);

struct Point
{
    double x = 0;
    double y = 0;
    int row = 0;
};

struct Curve
{
    std::vector<Point> points;   // table order, oldest first
    float maxTend = 0;           // Max.Tend after the drawing
    double xMin = 0;             // extent of the points (0 .. 0 when there is none)
    double xMax = 0;
};

// The points of the ticked, dated rows. Max.Tend starts at 0 in the temperature view, at level 2
// of the band in the time view, and at previousMaxTend in the speed view; it rises to the
// largest y. In the time view nothing is drawn while the newest row has no date.
Curve curve(const TrendTableModel &model, const History::Bands &bands, int band, Axis axis,
            float previousMaxTend);

// The alarm part of a redraw: the extrapolation targets "Alar. 1"/"Alar. 2" are usable in the
// time view when their level is above 0 (level texts only then); the two lines are drawn in the
// time view when both levels are non-zero and the band is active.
struct AlarmTargets
{
    bool drawLines = false;
    bool target1 = false;
    bool target2 = false;
    double level1 = 0;
    double level2 = 0;
    QString level1Text;          // FormataValor of the level, empty when the target is not usable
    QString level2Text;
};
AlarmTargets alarmTargets(const History::Bands &bands, int band, Axis axis);

// ---- history scroll bar -----------------------------------------------------------------------
inline int scrollMaximum(int rows) { return rows > 1 ? rows : 1; }
inline int rowAt(int position, int maximum) { return maximum - position; }
inline int positionOf(int row, int maximum) { return maximum - row; }

// The row a crosshair dropped at x designates: the nearer of the two dated rows around x in
// the time and temperature views (rows ordered by date), beyond either end the end row; in the
// speed view, where rows are not ordered by speed, the row of the nearest speed. Rows without
// a date are never chosen; -1 when no row has one or x is not above 0.
int nearestRow(const TrendTableModel &model, double x, Axis axis);
// The speed of every row in model order (NaN for a row without a date), made once per redraw
// of the speed view so that a crosshair search need not read the table's texts again.
std::vector<double> rowSpeeds(const TrendTableModel &model);
// The row of the speed nearest to x among those (the newer row on a tie); -1 when none.
int nearestSpeed(std::span<const double> speeds, double x);
// The dated row nearest to a date (ties go to the older row); -1 when no row has a date.
int nearestByDate(const TrendTableModel &model, double date);

// ---- machine history --------------------------------------------------------------------------
struct HistoryEntry
{
    double date = 0;             // date-time float; 0 = no date (skipped)
    QString title;
    QString description;
};

struct HistoryMark
{
    double date = 0;             // x of the label and of its vertical line
    double y = 0;                // 0.8 x Max.Tend: top of the line, foot of the label
    int row = -1;                // the nearest trend row (-1: none)
    QString caption;             // short date, value text, title on three lines
};

// One mark per dated entry, in the order given. The value text is the nearest row's value
// (the temperature in the temperature view) and the ordinate caption. The speed view has no
// date axis and gets no marks.
std::vector<HistoryMark> historyMarks(const TrendTableModel &model, const std::vector<HistoryEntry> &entries,
                                      int band, Axis axis, const QString &ordinateCaption, float maxTend);

// ---- clipboard texts --------------------------------------------------------------------------
// "Copiar Dados": title, "Tendencia (" + item + ")", then for grid rows 1 .. the last (empty)
// row: first cell TAB value cell. header holds the (first cell, value cell) pairs of grid
// rows 1 to 10.
QString copyDataText(const QString &title, const QString &itemText,
                     const std::vector<std::pair<QString, QString>> &header, const TrendTableModel &model,
                     int band);
// "Copia Tabela": every cell of the grid, TAB between cells, one line per grid row. header
// holds the cells of grid rows 0 to 10.
QString copyTableText(const std::vector<QStringList> &header, const TrendTableModel &model);

} // namespace Trend
