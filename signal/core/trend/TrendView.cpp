/*
 * Turns the trend table's rows into chart points, crosshair hits, history labels and clipboard
 * text, reading them through the model and keeping no state between calls. Storage runs oldest
 * first while model rows count from the newest, so stored index k is model row size - 1 - k, and
 * the searches convert before they answer. A date of 0 marks an undated row: the curve and the
 * searches pass over it, the clipboard texts still copy it. The maxTend that curve returns is what
 * its next speed-view call and historyMarks take as input.
 */
#include "signal/core/trend/TrendView.h"

#include "common/core/Codecs.h"
#include "common/core/DayTime.h"
#include "signal/core/history/TrendTableModel.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Trend {

namespace {

using TM = TrendTableModel;

// Returns a reference, so the fallback has to be a static string that outlives the call. Otherwise
// the reference points into r and is good only as long as r is.
const QString &bandText(const History::Row &r, int band)
{
    static const QString none;
    if (band < 0 || band >= History::BandCount)
        return none;
    return r.bandas[std::size_t(band)];
}

// The first stored index (oldest first) holding a date: undated rows sort before every dated one.
std::size_t firstDated(const std::vector<History::Row> &rows)
{
    // The binary search relies on all undated rows lying in front. Dates 0, 0, 5, 9 give 2; with
    // no dated row the answer is rows.size().
    return std::size_t(std::partition_point(rows.begin(), rows.end(), [](const History::Row &r) {
                           return r.data == 0;
                       }) - rows.begin());
}

// The dated row nearest to d among rows ordered by date; on a tie the newer row when
// newerOnTie, else the older one. Answers a model row, -1 when no row has a date.
int nearestDated(const TrendTableModel &model, double d, bool newerOnTie)
{
    const auto &rows = model.rowsOldestFirst();
    const std::size_t first = firstDated(rows);
    if (first >= rows.size())
        return -1;
    // Starting at first keeps undated rows out of the search. The result is the oldest row dated d
    // or later, so an exact match wins with distance 0.
    const auto it = std::lower_bound(rows.begin() + std::ptrdiff_t(first), rows.end(), d,
                                     [](const History::Row &r, double v) { return r.data < v; });
    std::size_t j;
    if (it == rows.end()) {
        // d lies after every date, so the newest row is the nearest.
        j = rows.size() - 1;
    } else {
        j = std::size_t(it - rows.begin());
        // At j == first there is no older dated neighbour to compare with.
        if (j > first) {
            const double newer = std::abs(rows[j].data - d);
            const double older = std::abs(d - rows[j - 1].data);
            // With dates 10 and 20 and d = 15 both distances are 5: newerOnTie keeps 20, otherwise
            // j steps back to 10.
            if (older < newer || (older == newer && !newerOnTie))
                --j;
        }
    }
    // Of 5 rows, stored index 4 becomes model row 0 and stored index 0 becomes row 4.
    return int(rows.size() - 1 - j);
}

QString shortDate(double dayTime)
{
    return QLocale().toString(DayTime::toDateTime(dayTime).date(), QLocale::ShortFormat);
}

} // namespace

int defaultItem(int modeIndex)
{
    return modeIndex == 0 || modeIndex == 1 ? 1 : 0;
}

bool hasDate(const TrendTableModel &model, int row)
{
    return model.dateAt(row) != 0;
}

bool isTicked(const TrendTableModel &model, int row)
{
    return row >= 0 && row < model.rowCount() && model.row(row).ativo;
}

double xOf(const TrendTableModel &model, int row, Axis axis)
{
    // A row out of range answers 0, which a caller cannot tell from a real 0.
    if (row < 0 || row >= model.rowCount())
        return 0;
    const History::Row &r = model.row(row);
    return axis == Axis::Speed ? History::cellNumber(r.rpm) : r.data;
}

double yOf(const TrendTableModel &model, int row, int band, Axis axis)
{
    if (row < 0 || row >= model.rowCount())
        return 0;
    const History::Row &r = model.row(row);
    // The temperature view ignores band. In the other views an invalid band reaches cellNumber as
    // an empty text.
    return axis == Axis::Temperature ? History::cellNumber(r.temperatura) : History::cellNumber(bandText(r, band));
}

Curve curve(const TrendTableModel &model, const History::Bands &bands, int band, Axis axis, float previousMaxTend)
{
    Curve c;
    const bool bandOk = band >= 0 && band < History::BandCount;
    c.maxTend = axis == Axis::Temperature ? 0.0f
                : axis == Axis::Time     ? (bandOk ? float(bands.nivel2[std::size_t(band)]) : 0.0f)
                                         : previousMaxTend;
    const int rows = model.rowCount();
    // maxTend is already set here, so an empty time curve still carries the band's level 2 as its
    // scale base.
    if (axis == Axis::Time && (rows == 0 || !hasDate(model, 0)))
        return c;
    c.points.reserve(std::size_t(rows));
    // Infinite start values let the first point replace both bounds.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    // Counting down from the last model row yields the points oldest first; each keeps its model
    // row so that it can be traced back to the table.
    for (int i = rows - 1; i >= 0; --i) {
        const History::Row &r = model.row(i);
        if (r.data == 0 || !r.ativo)
            continue;
        const Point p{xOf(model, i, axis), yOf(model, i, band, axis), i};
        // Compared in float, the type maxTend is kept in. A base of 4.5 with values 3, 6.2 and 5
        // ends at 6.2.
        if (float(p.y) > c.maxTend)
            c.maxTend = float(p.y);
        lo = std::min(lo, p.x);
        hi = std::max(hi, p.x);
        c.points.push_back(p);
    }
    // Without a point lo and hi are still infinite, so the extent keeps its 0 .. 0 default.
    if (!c.points.empty()) {
        c.xMin = lo;
        c.xMax = hi;
    }
    return c;
}

AlarmTargets alarmTargets(const History::Bands &bands, int band, Axis axis)
{
    AlarmTargets a;
    if (axis != Axis::Time || band < 0 || band >= History::BandCount)
        return a;
    const std::size_t b = std::size_t(band);
    a.level1 = bands.nivel1[b];
    a.level2 = bands.nivel2[b];
    // Targets and lines follow different rules. Levels 4.5 and 0 make target 1 usable but draw no
    // line, and an inactive band loses its lines yet keeps its targets.
    a.target1 = a.level1 > 0;
    a.target2 = a.level2 > 0;
    if (a.target1)
        a.level1Text = FormataValor(float(a.level1));
    if (a.target2)
        a.level2Text = FormataValor(float(a.level2));
    a.drawLines = a.level1 != 0 && a.level2 != 0 && bands.ativo[b];
    return a;
}

int nearestRow(const TrendTableModel &model, double x, Axis axis)
{
    // Written as a negation so that NaN is turned away too.
    if (!(x > 0))
        return -1;
    if (axis != Axis::Speed)
        return nearestDated(model, x, true);
    // Rebuilds the speeds on each call; a caller that holds a rowSpeeds result can pass it to
    // nearestSpeed directly.
    return nearestSpeed(rowSpeeds(model), x);
}

std::vector<double> rowSpeeds(const TrendTableModel &model)
{
    const auto &rows = model.rowsOldestFirst();
    std::vector<double> out(rows.size());
    // Filled from the back, so that the index into out is the model row nearestSpeed answers.
    for (std::size_t k = 0; k < rows.size(); ++k)
        out[rows.size() - 1 - k] = rows[k].data == 0 ? std::numeric_limits<double>::quiet_NaN()
                                                      : History::cellNumber(rows[k].rpm);
    return out;
}

int nearestSpeed(std::span<const double> speeds, double x)
{
    int best = -1;
    double bestDist = std::numeric_limits<double>::infinity();
    // Newest first, so that of two rows at the same speed the newer one is taken.
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        const double d = std::abs(speeds[i] - x);   // NaN never compares below
        // The strict comparison keeps the first of equals: speeds 1500, 1480, 1500 with x = 1490
        // are all 10 away and row 0 wins.
        if (d < bestDist) {
            bestDist = d;
            best = int(i);
        }
    }
    return best;
}

int nearestByDate(const TrendTableModel &model, double date)
{
    return nearestDated(model, date, false);
}

std::vector<HistoryMark> historyMarks(const TrendTableModel &model, const std::vector<HistoryEntry> &entries,
                                      int band, Axis axis, const QString &ordinateCaption, float maxTend)
{
    std::vector<HistoryMark> out;
    if (axis == Axis::Speed)
        return out;
    out.reserve(entries.size());
    for (const HistoryEntry &e : entries) {
        if (e.date == 0 || !std::isfinite(e.date))
            continue;
        HistoryMark m;
        m.date = e.date;
        m.y = 0.8 * double(maxTend);
        m.row = nearestByDate(model, e.date);
        QString value;
        // When no row has a date, value stays empty and the caption keeps its three lines with a
        // blank middle one.
        if (m.row >= 0) {
            const History::Row &r = model.row(m.row);
            value = (axis == Axis::Temperature ? r.temperatura : bandText(r, band)) + u' ' + ordinateCaption;
        }
        m.caption = shortDate(e.date) + u'\n' + value + u'\n' + e.title;
        out.push_back(std::move(m));
    }
    return out;
}

QString copyDataText(const QString &title, const QString &itemText,
                     const std::vector<std::pair<QString, QString>> &header, const TrendTableModel &model, int band)
{
    QStringList lines;
    // The 3 extra lines are the title, the item line and the closing empty row.
    lines.reserve(qsizetype(header.size()) + model.rowCount() + 3);
    lines << title << QCoreApplication::translate("TFrameSinal", "Tendencia (") + itemText + u')';
    for (const auto &[first, value] : header)
        lines << first + u'\t' + value;
    for (int i = 0; i < model.rowCount(); ++i) {
        const History::Row &r = model.row(i);
        lines << History::displayDate(r.data) + u'\t' + bandText(r, band);
    }
    lines << QStringLiteral("\t");   // the table's last row is always empty
    return lines.join(u'\n');
}

QString copyTableText(const std::vector<QStringList> &header, const TrendTableModel &model)
{
    // The widest of the model's columns and the header rows sets the width; shorter rows are
    // padded to it so that each line has the same number of cells.
    qsizetype width = TM::ColumnCount;
    for (const QStringList &h : header)
        width = std::max(width, h.size());
    QStringList lines;
    lines.reserve(qsizetype(header.size()) + model.rowCount() + 1);
    // Taken by value because the padding changes it.
    for (QStringList h : header) {
        while (h.size() < width)
            h << QString();
        lines << h.join(u'\t');
    }
    QStringList cells;
    for (int i = 0; i < model.rowCount(); ++i) {
        const History::Row &r = model.row(i);
        cells.clear();
        // The second cell is left empty, which keeps the speed, temperature and band texts in
        // their columns.
        cells << History::displayDate(r.data) << QString() << r.rpm << r.temperatura;
        for (const QString &b : r.bandas)
            cells << b;
        while (cells.size() < width)
            cells << QString();
        lines << cells.join(u'\t');
    }
    // One tab fewer than cells: a width of 4 needs 3 tabs for an empty row.
    lines << QString(width - 1, u'\t');
    return lines.join(u'\n');
}

} // namespace Trend
