/*
 * Draws curves, marks, lines, texts and crosshairs on a QCustomPlot whose curves and overlay have
 * separate buffers, so that dragging a crosshair or label need not draw the curves again. An add
 * method makes its item on the layer of the current class, and track() files it under that class
 * for removeClass(). Mouse events go by the mouse action to crosshair, pan, zoom or label
 * handling, with the ranges at the press as the fixed reference. Setters for ranges, colours and
 * data leave the redraw to the caller; a new caption or background redraws by itself while
 * m_autoRedraw is set.
 */
#include "platform/ui/chart/RChart.h"

#include "platform/ui/chart/OnLayer.h"

#include <algorithm>
#include <cmath>

// Paints the plot-area background with the two pictures, on the background layer just
// after the axis rect, so the grid and the curves come above it.
class RChart::BackgroundLayerable : public QCPLayerable
{
public:
    explicit BackgroundLayerable(RChart *chart)
        : QCPLayerable(chart, QStringLiteral("background")), m_chart(chart)
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override { painter->setAntialiasing(false); }
    void draw(QCPPainter *painter) override
    {
        // Background and colours are read from the chart at each draw, so their setters have
        // nothing to pass on to this object.
        if (m_chart->m_background && m_chart->axisRect())
            m_chart->m_background->paint(painter, m_chart->axisRect()->rect(), m_chart->m_chartColor,
                                         m_chart->m_scaleColor);
    }

private:
    RChart *m_chart;
};

namespace {
// Wraps the ticker of an axis: asks it for as many ticks as the axis length gives room for at
// the size of its labels, then leaves out any label that would touch the one shown before it.
// The labels are measured with the axis's own font at the pixel places of the last layout,
// with a gap that covers the small shift a new layout may bring.
class SpacedTicker : public QCPAxisTicker
{
public:
    SpacedTicker(QCPAxis *axis, QSharedPointer<QCPAxisTicker> inner) : m_axis(axis), m_inner(std::move(inner)) {}
    QSharedPointer<QCPAxisTicker> inner() const { return m_inner; }

    void generate(const QCPRange &range, const QLocale &locale, QChar formatChar, int precision, QVector<double> &ticks,
                  QVector<double> *subTicks, QVector<QString> *tickLabels) override
    {
        const bool horizontal = m_axis->orientation() == Qt::Horizontal;
        const QFontMetrics fm(m_axis->tickLabelFont());
        const double length = axisLength(horizontal);
        QVector<QString> labels;
        // The first pass, at 5 ticks, shows how much room the labels take; the second uses the
        // count that fits. With 400 pixels, a widest label of 60 and a gap of 12, room is 400 / 72
        // = 5.
        m_inner->setTickCount(5);
        m_inner->generate(range, locale, formatChar, precision, ticks, subTicks, &labels);
        int widest = 1;
        for (const QString &l : std::as_const(labels))
            widest = std::max(widest, extent(fm, l, horizontal));
        const int room = int(length / (widest + gap(fm, horizontal)));
        m_inner->setTickCount(std::clamp(room, 2, 12));   // thinning below keeps them apart
        labels.clear();
        m_inner->generate(range, locale, formatChar, precision, ticks, subTicks, &labels);
        // Thinning blanks label texts alone: the ticks keep their marks and grid lines, and both
        // lists keep matching indexes.
        thin(range, length, ticks, labels, fm, horizontal);
        if (tickLabels)
            *tickLabels = labels;
    }

private:
    static int extent(const QFontMetrics &fm, const QString &label, bool horizontal)
    {
        const QRect r = fm.boundingRect(QRect(), Qt::TextDontClip, label);
        return horizontal ? r.width() : r.height();
    }
    static int gap(const QFontMetrics &fm, bool horizontal) { return horizontal ? fm.averageCharWidth() * 2 : fm.height() / 2; }

    // The axis length the coming layout gives: ticks are made before the plot area is laid out,
    // so the last layout's length is corrected by the change of the whole chart's size since.
    double axisLength(bool horizontal) const
    {
        // Assumes the room beside the plot area stays the same: a plot 500 wide in a chart of 600
        // that is now 700 wide gives 500 + 700 - 600 = 600.
        const QCustomPlot *plot = m_axis->parentPlot();
        const QRect last = m_axis->axisRect()->rect();
        const QRect outer = plot->plotLayout()->outerRect();
        const QRect now = plot->viewport();
        double length;
        if (last.width() > 1 && last.height() > 1)
            length = horizontal ? last.width() + now.width() - outer.width() : last.height() + now.height() - outer.height();
        else   // not laid out yet: the chart less room for the other axis's labels and titles
            length = horizontal ? now.width() - 60 : now.height() - 50;
        return std::max(1.0, length);
    }

    // Place of a value along the axis, in pixels from its low end.
    double place(double value, const QCPRange &range, double length) const
    {
        // On a logarithmic axis the distance follows the ratio to the lower end: in 1..1000 over
        // 300 pixels, 10 lies at 100. Values without a logarithm take the linear formula.
        if (m_axis->scaleType() == QCPAxis::stLogarithmic && range.lower > 0 && value > 0)
            return std::log(value / range.lower) / std::log(range.upper / range.lower) * length;
        return (value - range.lower) / range.size() * length;
    }

    void thin(const QCPRange &range, double length, const QVector<double> &ticks, QVector<QString> &labels,
              const QFontMetrics &fm, bool horizontal) const
    {
        double lastEnd = -1e300;
        const bool reversed = m_axis->rangeReversed();
        for (qsizetype k = 0; k < labels.size() && k < ticks.size(); ++k) {
            // lastEnd works only while places grow from label to label. On a reversed axis the
            // highest value sits at the low end, so the walk starts from the last tick and the
            // place is mirrored: in 0..10 over 100 pixels, 10 comes first, at 0.
            const qsizetype i = reversed ? labels.size() - 1 - k : k;
            if (labels[i].isEmpty() || !range.contains(ticks[i]))
                continue;   // the axis draws no tick outside its range
            const double pos = reversed ? length - place(ticks[i], range, length) : place(ticks[i], range, length);
            const double half = extent(fm, labels[i], horizontal) / 2.0;
            // Labels are centred on their ticks: with the last one ending at 50 and a gap of 10, a
            // label 40 wide needs its tick at 80 or further. A blanked label leaves lastEnd alone,
            // so the next is measured against the last one shown.
            if (pos - half < lastEnd + gap(fm, horizontal)) {
                labels[i].clear();
                continue;
            }
            lastEnd = pos + half;
        }
    }

    QCPAxis *m_axis;
    QSharedPointer<QCPAxisTicker> m_inner;
};
} // namespace

void RChart::setAxisTicker(QCPAxis *axis, QSharedPointer<QCPAxisTicker> ticker)
{
    // Expects a bare ticker; one that is wrapped already would be wrapped, and its labels thinned,
    // twice.
    axis->setTicker(QSharedPointer<QCPAxisTicker>(new SpacedTicker(axis, std::move(ticker))));
}

QStringList RChart::tickLabels(const QCPAxis *axis) const
{
    QStringList out;
    // Labels taken out by the thinning are in the list as empty strings.
    for (const QString &l : axis->tickVectorLabels())
        out << l;
    return out;
}

void RChart::setXLogarithmic(bool log)
{
    // Replaces the ticker the x axis had, a date-time one from setXDateTime() included, so of
    // these two methods the later call decides the labels.
    m_xLog = log;
    xAxis->setScaleType(log ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    setAxisTicker(xAxis, log ? QSharedPointer<QCPAxisTicker>(new QCPAxisTickerLog)
                             : QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    xAxis->setNumberFormat(QStringLiteral("gbd"));
}

RChart::RChart(QWidget *parent)
    : QCustomPlot(parent), m_labels(std::make_unique<RChartLabels>(this)), m_zoom(std::make_unique<RChartZoom>(this)),
      m_output(std::make_unique<RChartOutput>(this))
{
    setPlottingHints(QCP::phFastPolylines | QCP::phCacheLabels);
    // No legend is shown: a legend entry per mark would also touch the axes' buffer.
    setAutoAddPlottableToLegend(false);
    setNoAntialiasingOnDrag(true);
    // A buffered layer has a paint buffer of its own, which is what lets redrawOverlay() leave the
    // curves on "main" untouched.
    layer(QStringLiteral("main"))->setMode(QCPLayer::lmBuffered);
    m_overlay = layer(QStringLiteral("overlay"));
    m_overlay->setMode(QCPLayer::lmBuffered);
    axisRect()->setBackground(Qt::NoBrush);
    // A short chart gives up plot height before its caption and axis texts are cut.
    axisRect()->setMinimumSize(20, 10);

    m_title = new QCPTextElement(this, QString(), QFont(font().family(), 9));
    m_title->setVisible(false);    // joins the layout only while a caption is set

    // The order matters: setBackGroundImg() falls back on this object when given null, and
    // setScaleColor() below colours the title made above.
    m_ownBackground = new TBakGndImg(this);
    m_bgPainter = new BackgroundLayerable(this);
    setBackGroundImg(m_ownBackground);

    // Taken before it is wrapped, so that setYLogarithmic(false) can wrap the plain ticker afresh
    // instead of wrapping a wrapper.
    m_linearTicker = yAxis->ticker();
    setAxisTicker(yAxis, m_linearTicker);
    setAxisTicker(xAxis, xAxis->ticker());
    yAxis->setNumberFormat(QStringLiteral("f"));
    yAxis->setNumberPrecision(m_yDecimals);
    xAxis->grid()->setPen(QPen(Qt::gray, 0, Qt::DotLine));
    yAxis->grid()->setPen(QPen(Qt::gray, 0, Qt::DotLine));
    setScaleColor(m_scaleColor);
    // Class 1 draws on "main" from the start; a class not marked this way goes to the overlay.
    m_curveClass[1] = true;

    // The lines are made once, then shown or hidden by updateCrosshair(). They bypass track(), so
    // removeClass() does not take them away.
    for (int i = 0; i < kCrosshairCount; ++i) {
        Crosshair &c = m_cross[i];
        c.v = new QCPItemStraightLine(this);
        c.h = new QCPItemStraightLine(this);
        for (QCPItemStraightLine *l : {c.v, c.h}) {
            l->setLayer(m_overlay);
            l->setVisible(false);
            l->setSelectable(false);
        }
        updateCrosshair(i + 1);
    }

    // Keeps the ranges of the last whole replot; redrawOverlay() compares them with the present
    // ones to tell whether the curves on screen still fit.
    connect(this, &QCustomPlot::afterReplot, this, [this] {
        m_drawnX = xAxis->range();
        m_drawnY = yAxis->range();
    });
    setSelectionRectMode(QCP::srmNone);
    connect(selectionRect(), &QCPSelectionRect::accepted, this, &RChart::onSelectionRect);
    setMouseAction(MouseAction::DragCrosshair);
}

RChart::~RChart() = default;

// ---- look -------------------------------------------------------------------------------

void RChart::setChartColor(const QColor &color)
{
    m_chartColor = color;
}

void RChart::setScaleColor(const QColor &color)
{
    m_scaleColor = color;
    for (QCPAxis *a : {xAxis, yAxis}) {
        a->setBasePen(QPen(color));
        a->setTickPen(QPen(color));
        a->setSubTickPen(QPen(color));
        a->setTickLabelColor(color);
        a->setLabelColor(color);
    }
    m_title->setTextColor(color);
}

void RChart::setGridVisible(bool dotted)
{
    xAxis->grid()->setVisible(dotted);
    yAxis->grid()->setVisible(dotted);
}

bool RChart::gridVisible() const
{
    return xAxis->grid()->visible();
}

void RChart::setCaption(const QString &caption)
{
    if (caption == m_title->text())
        return;
    m_title->setText(caption);
    setTitleInLayout(!caption.isEmpty());
    // The title line is drawn into the main buffer: without a replot the screen keeps the
    // caption of the reading shown before.
    if (m_autoRedraw)
        redraw();
}

void RChart::setTitleInLayout(bool in)
{
    // The layout itself is asked, so repeated calls change nothing; updateLayout() relies on this,
    // as it calls here on each pass. Inserting row 0 moves the axis rect down one row.
    const bool inLayout = plotLayout()->hasElement(0, 0) && plotLayout()->element(0, 0) == m_title;
    if (in && !inLayout) {
        plotLayout()->insertRow(0);
        plotLayout()->addElement(0, 0, m_title);
        m_title->setVisible(true);
    } else if (!in && inLayout) {
        // take() releases the title without deleting it, so it can come back later. simplify()
        // then drops the empty row, and the element is hidden because the plot still owns it and
        // would go on drawing it.
        plotLayout()->take(m_title);
        plotLayout()->simplify();
        m_title->setVisible(false);
    }
}

void RChart::updateLayout()
{
    // A chart too short for its caption above a readable plot leaves the caption out (the
    // tick labels would run over it otherwise); it comes back when the chart grows.
    constexpr int kReadablePlot = 16;
    const bool wanted = !m_title->text().isEmpty();
    // The plot height under a caption is known only after a layout, so each pass first lays out
    // with the caption and measures. If the plot comes out at 12 pixels, say, the title is taken
    // out and the layout done a second time.
    setTitleInLayout(wanted);
    QCustomPlot::updateLayout();
    if (wanted && axisRect()->rect().height() < kReadablePlot) {
        setTitleInLayout(false);
        QCustomPlot::updateLayout();
    }
    // Runs last because the plot area has its final size only now.
    m_labels->fitLabels();
}

QString RChart::caption() const
{
    return m_title->text();
}

void RChart::setXTitle(const QString &title)
{
    xAxis->setLabel(title);
}

QString RChart::xTitle() const
{
    return xAxis->label();
}

void RChart::setYTitle(const QString &title)
{
    yAxis->setLabel(title);
}

QString RChart::yTitle() const
{
    return yAxis->label();
}

// ---- background ---------------------------------------------------------------------------

void RChart::setBackGroundImg(TBakGndImg *background)
{
    // The old object may live on: its changes must no longer redraw this chart, and its later
    // destruction must not push out the new background.
    if (m_bgConnection)
        disconnect(m_bgConnection);
    if (m_bgDestroyed)
        disconnect(m_bgDestroyed);
    m_background = background ? background : m_ownBackground;
    m_bgConnection = connect(m_background, &TBakGndImg::changed, this, &RChart::onBackgroundChanged);
    // An object given from outside may go first: the chart then falls back to its own.
    if (m_background != m_ownBackground)
        m_bgDestroyed = connect(m_background, &QObject::destroyed, this, [this] {
            // Qt drops the connections of a destroyed sender, so only the link to the fallback is
            // made. Nothing is redrawn here; the change shows at the next replot.
            m_background = m_ownBackground;
            m_bgConnection = connect(m_background, &TBakGndImg::changed, this, &RChart::onBackgroundChanged);
        });
    if (m_autoRedraw)
        redraw();
}

void RChart::onBackgroundChanged(TBakGndImg *)
{
    if (m_autoRedraw)
        redraw();
}

// ---- axes ----------------------------------------------------------------------------------

void RChart::setXRange(double lo, double hi)
{
    xAxis->setRange(lo, hi);
}

void RChart::setYRange(double lo, double hi)
{
    yAxis->setRange(lo, hi);
}

QCPRange RChart::xRange() const
{
    return xAxis->range();
}

QCPRange RChart::yRange() const
{
    return yAxis->range();
}

void RChart::setYLogarithmic(bool log)
{
    m_yLog = log;
    if (log) {
        yAxis->setScaleType(QCPAxis::stLogarithmic);
        setAxisTicker(yAxis, QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
        yAxis->setNumberFormat(QStringLiteral("gb"));
    } else {
        yAxis->setScaleType(QCPAxis::stLinear);
        setAxisTicker(yAxis, m_linearTicker);
        yAxis->setNumberFormat(QStringLiteral("f"));
    }
    // The same number means decimals under "f" but significant digits under "g", so switching the
    // scale changes what m_yDecimals does to the labels.
    yAxis->setNumberPrecision(m_yDecimals);
}

void RChart::setYDecimals(int decimals)
{
    m_yDecimals = std::clamp(decimals, 0, 12);
    yAxis->setNumberPrecision(m_yDecimals);
}

int RChart::yDecimals() const
{
    return m_yDecimals;
}

namespace {
// Ticks on date-time floats: the usual 1-2-5 steps of days, labelled as dates and times.
class DayTimeTicker : public QCPAxisTicker
{
public:
    explicit DayTimeTicker(const QString &format) : m_format(format) {}

protected:
    QString getTickLabel(double tick, const QLocale &locale, QChar, int) override
    {
        return locale.toString(RChart::dayTimeToDateTime(tick), m_format);
    }

private:
    QString m_format;
};
} // namespace

QDateTime RChart::dayTimeToDateTime(double days)
{
    // Refuses NaN, infinities and values beyond 3 million days, about 8,200 years either way,
    // before the product below is turned into an integer. The result is then an invalid QDateTime,
    // which gives an empty label.
    if (!std::isfinite(days) || std::abs(days) > 3.0e6)
        return {};
    const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
    // Day 0 is the origin, so 1.5 is noon of the day after it. Rounding to milliseconds removes
    // the error of a decimal fraction: 0.2916666667 of a day is 25,200,000.003 ms and reads as
    // 07:00.
    return origin.addMSecs(qint64(std::llround(days * 86400000.0)));
}

void RChart::setXDateTime(bool dateTime, const QString &format)
{
    if (dateTime) {
        setAxisTicker(xAxis, QSharedPointer<QCPAxisTicker>(new DayTimeTicker(format)));
    } else {
        setAxisTicker(xAxis, QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    }
}

// ---- classes and data --------------------------------------------------------------------

void RChart::setCurveClass(int cls, bool curve)
{
    // Takes effect for items added from now on; those already tracked stay on their layer.
    m_curveClass[cls] = curve;
}

QCPLayer *RChart::layerForClass(int cls) const
{
    // find() rather than [], which would add an entry for an unknown class and is not possible in
    // a const method. Unknown classes count as overlay.
    auto it = m_curveClass.find(cls);
    if (it != m_curveClass.end() && it->second)
        return layer(QStringLiteral("main"));
    return m_overlay;
}

void RChart::track(QCPLayerable *item)
{
    item->setLayer(layerForClass(m_class));
    // Held as QPointer because the plot owns the item and may delete it by another way; the entry
    // then turns null and is skipped by removeClass() and itemCount().
    m_items[m_class].emplace_back(item);
}

void RChart::removeClass(int cls)
{
    auto it = m_items.find(cls);
    if (it == m_items.end())
        return;
    for (const QPointer<QCPLayerable> &p : it->second) {
        if (!p)
            continue;
        // QCustomPlot has a separate remove call for graphs, other plottables and items, and each
        // deletes its object. A QCPGraph is a plottable too, so it is tested first. Pointers
        // callers kept from the add methods are dead after this.
        if (auto *g = qobject_cast<QCPGraph *>(p.data()))
            removeGraph(g);
        else if (auto *c = qobject_cast<QCPAbstractPlottable *>(p.data()))
            removePlottable(c);
        else if (auto *i = qobject_cast<QCPAbstractItem *>(p.data()))
            removeItem(i);
    }
    m_items.erase(it);
}

int RChart::itemCount(int cls) const
{
    auto it = m_items.find(cls);
    if (it == m_items.end())
        return 0;
    return int(std::count_if(it->second.begin(), it->second.end(),
                             [](const QPointer<QCPLayerable> &p) { return !p.isNull(); }));
}

namespace {
QCPGraph *makeGraph(QCustomPlot *plot, const QColor &color, int width)
{
    QCPGraph *g = plot->addGraph();
    // A negative width becomes 0, which Qt draws as a line one pixel wide at whatever scale.
    g->setPen(QPen(color, std::max(0, width)));
    g->setAdaptiveSampling(true);
    g->setSelectable(QCP::stNone);
    return g;
}
} // namespace

QCPGraph *RChart::addCurve(std::span<const double> x, std::span<const double> y, const QColor &color,
                           int width)
{
    // Has to stand before the graph is made, since QCustomPlot puts a new layerable on the current
    // layer. The guard sets the former layer back on return.
    const OnLayer on(this, layerForClass(m_class));
    QCPGraph *g = makeGraph(this, color, width);
    // With lists of unequal length the surplus of the longer one is dropped; an empty list gives a
    // graph without points that is tracked all the same.
    const size_t n = std::min(x.size(), y.size());
    QVector<QCPGraphData> data(static_cast<qsizetype>(n));
    bool sorted = true;
    for (size_t k = 0; k < n; ++k) {
        data[qsizetype(k)] = QCPGraphData(x[k], y[k]);
        // Tells the container whether it may skip sorting; it searches by x, so a wrong "sorted"
        // would draw the wrong points. For x = 1, 3, 2 the flag falls and the points are drawn as
        // 1, 2, 3. A line that has to run back in x needs addParametricCurve().
        if (k > 0 && x[k] < x[k - 1])
            sorted = false;
    }
    g->data()->set(data, sorted);
    track(g);
    return g;
}

QCPGraph *RChart::addCurve(std::span<const float> x, std::span<const float> y, const QColor &color,
                           int width)
{
    // Same steps as for doubles; the values are widened as they are copied, so the caller's floats
    // are not needed afterwards.
    const OnLayer on(this, layerForClass(m_class));
    QCPGraph *g = makeGraph(this, color, width);
    const size_t n = std::min(x.size(), y.size());
    QVector<QCPGraphData> data(static_cast<qsizetype>(n));
    bool sorted = true;
    for (size_t k = 0; k < n; ++k) {
        data[qsizetype(k)] = QCPGraphData(x[k], y[k]);
        if (k > 0 && x[k] < x[k - 1])
            sorted = false;
    }
    g->data()->set(data, sorted);
    track(g);
    return g;
}

QCPGraph *RChart::addCurve(double x0, double dx, std::span<const float> y, const QColor &color, int width)
{
    const OnLayer on(this, layerForClass(m_class));
    QCPGraph *g = makeGraph(this, color, width);
    QVector<QCPGraphData> data(static_cast<qsizetype>(y.size()));
    for (size_t k = 0; k < y.size(); ++k)
        data[qsizetype(k)] = QCPGraphData(x0 + double(k) * dx, y[k]);
    // Steps of zero or more leave x in order: x0 = 10 and dx = 0.5 put point 4 at 12. With a
    // negative step the container sorts the points.
    g->data()->set(data, dx >= 0);
    track(g);
    return g;
}

QCPCurve *RChart::addParametricCurve(std::span<const double> x, std::span<const double> y, const QColor &color,
                                     int width, Qt::PenStyle style)
{
    const OnLayer on(this, layerForClass(m_class));
    auto *c = new QCPCurve(xAxis, yAxis);
    setParametricStyle(c, color, width, style);
    c->setSelectable(QCP::stNone);
    setParametricPoints(c, x, y);
    track(c);
    return c;
}

QCPCurve *RChart::addParametricCurve(std::span<const QPointF> points, const QColor &color, int width,
                                     Qt::PenStyle style)
{
    const OnLayer on(this, layerForClass(m_class));
    auto *c = new QCPCurve(xAxis, yAxis);
    setParametricStyle(c, color, width, style);
    c->setSelectable(QCP::stNone);
    setParametricPoints(c, points);
    track(c);
    return c;
}

void RChart::setParametricPoints(QCPCurve *curve, std::span<const double> x, std::span<const double> y)
{
    if (!curve)
        return;
    // Also serves to give an existing curve new points: the old ones are replaced as a whole. The
    // index as t keeps the points in the order given, so the line may cross itself or run back in
    // x, and the data counts as sorted without a check.
    const size_t n = std::min(x.size(), y.size());
    QVector<QCPCurveData> data(static_cast<qsizetype>(n));
    for (size_t k = 0; k < n; ++k)
        data[qsizetype(k)] = QCPCurveData(double(k), x[k], y[k]);   // t = order of the points
    curve->data()->set(data, true);
}

void RChart::setParametricPoints(QCPCurve *curve, std::span<const QPointF> points)
{
    if (!curve)
        return;
    QVector<QCPCurveData> data(static_cast<qsizetype>(points.size()));
    for (size_t k = 0; k < points.size(); ++k)
        data[qsizetype(k)] = QCPCurveData(double(k), points[k].x(), points[k].y());
    curve->data()->set(data, true);
}

void RChart::setParametricStyle(QCPCurve *curve, const QColor &color, int width, Qt::PenStyle style)
{
    if (curve)
        curve->setPen(QPen(color, std::max(0, width), style));
}

QCPAbstractItem *RChart::addLine(double x1, double y1, double x2, double y2, const QColor &color, int width,
                                 Qt::PenStyle style)
{
    const OnLayer on(this, layerForClass(m_class));
    auto *l = new QCPItemLine(this);
    l->start->setCoords(x1, y1);
    l->end->setCoords(x2, y2);
    l->setPen(QPen(color, std::max(0, width), style));
    l->setSelectable(false);
    track(l);
    return l;
}

QCPScatterStyle::ScatterShape RChart::markerShape(int type)
{
    switch (type) {
    case 9: return QCPScatterStyle::ssCircle;
    case 15: return QCPScatterStyle::ssTriangle;
    case 34: return QCPScatterStyle::ssDiamond;
    case 1: return QCPScatterStyle::ssCross;
    case 2: return QCPScatterStyle::ssPlus;
    case 3: return QCPScatterStyle::ssSquare;
    default: return QCPScatterStyle::ssDisc;
    }
}

QCPGraph *RChart::addMark(double x, double y, int type, const QColor &color)
{
    const OnLayer on(this, layerForClass(m_class));
    QCPGraph *g = makeGraph(this, color, 1);
    // A mark is a graph of a single point with the line switched off, so it has a layer, a class
    // and a removal like a curve. For many points addMarks() puts them into one graph instead of
    // one graph each.
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(markerShape(type), color, 8));
    g->addData(x, y);
    track(g);
    return g;
}

QCPGraph *RChart::addMarks(std::span<const double> x, std::span<const double> y, int type, const QColor &color)
{
    const OnLayer on(this, layerForClass(m_class));
    QCPGraph *g = makeGraph(this, color, 1);
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(markerShape(type), color, 8));
    const std::size_t n = std::min(x.size(), y.size());
    QVector<double> keys(static_cast<qsizetype>(n)), values(static_cast<qsizetype>(n));
    for (std::size_t i = 0; i < n; ++i) {
        keys[qsizetype(i)] = x[i];
        values[qsizetype(i)] = y[i];
    }
    // Passed without a sorted flag, so the points may come in whatever order of x.
    g->setData(keys, values);
    track(g);
    return g;
}

QCPItemText *RChart::addText(double x, double y, const QString &text, int fontSize, const QColor &color)
{
    const OnLayer on(this, layerForClass(m_class));
    auto *t = new QCPItemText(this);
    // Tied to plot coordinates, so the text follows its point when the ranges change.
    t->position->setType(QCPItemPosition::ptPlotCoords);
    t->position->setCoords(x, y);
    t->setText(text);
    QFont f = font();
    f.setPointSize(std::max(1, fontSize));
    t->setFont(f);
    t->setColor(color);
    t->setSelectable(false);
    track(t);
    return t;
}

// ---- crosshairs ----------------------------------------------------------------------------

void RChart::setCrosshair(int n, CrossMode mode, const QColor &color, int width, Qt::PenStyle style)
{
    // Crosshairs are numbered from 1, and a number outside 1..kCrosshairCount is ignored. The
    // items change at once, but the screen follows only with the next redraw.
    if (n < 1 || n > kCrosshairCount)
        return;
    Crosshair &c = m_cross[n - 1];
    c.mode = mode;
    c.color = color;
    c.v->setPen(QPen(color, std::max(0, width), style));
    c.h->setPen(QPen(color, std::max(0, width), style));
    updateCrosshair(n);
}

void RChart::setCrosshairMode(int n, CrossMode mode)
{
    if (n < 1 || n > kCrosshairCount)
        return;
    m_cross[n - 1].mode = mode;
    updateCrosshair(n);
}

RChart::CrossMode RChart::crosshairMode(int n) const
{
    if (n < 1 || n > kCrosshairCount)
        return CrossMode::Off;
    return m_cross[n - 1].mode;
}

void RChart::moveCrosshair(int n, double x, double y)
{
    if (n < 1 || n > kCrosshairCount)
        return;
    m_cross[n - 1].pos = QPointF(x, y);
    updateCrosshair(n);
}

QPointF RChart::crosshairPos(int n) const
{
    if (n < 1 || n > kCrosshairCount)
        return {};
    return m_cross[n - 1].pos;
}

QColor RChart::crosshairColor(int n) const
{
    if (n < 1 || n > kCrosshairCount)
        return {};
    return m_cross[n - 1].color;
}

void RChart::updateCrosshair(int n)
{
    Crosshair &c = m_cross[n - 1];
    // A straight line runs on through its two points, so 0 and 1 only give its direction: position
    // (3, 7) puts the vertical through (3, 0) and (3, 1). The number is not checked here; callers
    // pass 1..kCrosshairCount.
    c.v->point1->setCoords(c.pos.x(), 0);
    c.v->point2->setCoords(c.pos.x(), 1);
    c.h->point1->setCoords(0, c.pos.y());
    c.h->point2->setCoords(1, c.pos.y());
    c.v->setVisible(c.mode == CrossMode::Vertical || c.mode == CrossMode::Both);
    c.h->setVisible(c.mode == CrossMode::Horizontal || c.mode == CrossMode::Both);
}

int RChart::nearestCrosshair(const QPointF &pos) const
{
    int best = 0;
    double bestDist = 1e300;
    for (int i = 0; i < kCrosshairCount; ++i) {
        const Crosshair &c = m_cross[i];
        if (c.mode == CrossMode::Off)
            continue;
        // Distance is measured in pixels to the lines shown, and with both lines to the nearer
        // one. Verticals at 100 and 140 and a press at 125 give 25 and 15, so the second is taken.
        // There is no limit on the distance, equal ones keep the lower number, and 0 means that no
        // crosshair is on.
        double d = 1e300;
        if (c.mode != CrossMode::Horizontal)
            d = std::min(d, std::abs(xAxis->coordToPixel(c.pos.x()) - pos.x()));
        if (c.mode != CrossMode::Vertical)
            d = std::min(d, std::abs(yAxis->coordToPixel(c.pos.y()) - pos.y()));
        if (d < bestDist) {
            bestDist = d;
            best = i + 1;
        }
    }
    return best;
}

// ---- mouse and zoom --------------------------------------------------------------------------

void RChart::setMouseAction(MouseAction action)
{
    m_mouse = action;
    // Only the window zoom uses QCustomPlot's selection rectangle. Its own drag and wheel handling
    // is switched off, as it would move the ranges besides the handlers below.
    setSelectionRectMode(action == MouseAction::ZoomWindow ? QCP::srmCustom : QCP::srmNone);
    setInteractions(QCP::Interactions());
    switch (action) {
    case MouseAction::Pan: setCursor(Qt::OpenHandCursor); break;
    case MouseAction::ZoomDrag:
    case MouseAction::ZoomWindow: setCursor(Qt::CrossCursor); break;
    case MouseAction::DragLabel: setCursor(Qt::PointingHandCursor); break;
    default: setCursor(Qt::ArrowCursor); break;
    }
}

void RChart::onSelectionRect(const QRect &rect, QMouseEvent *)
{
    // A rectangle this small is taken for a click rather than a window to zoom to.
    if (rect.width() < 3 || rect.height() < 3)
        return;
    QCPRange x(xAxis->pixelToCoord(rect.left()), xAxis->pixelToCoord(rect.right()));
    // Pixels grow downwards, so the bottom edge gives the lower y. Sanitizing then puts the ends
    // in order, which a reversed axis would swap.
    QCPRange y(yAxis->pixelToCoord(rect.bottom()), yAxis->pixelToCoord(rect.top()));
    m_zoom->zoomTo(x.sanitizedForLinScale(), m_yLog ? y.sanitizedForLogScale() : y.sanitizedForLinScale());
}

void RChart::mousePressEvent(QMouseEvent *event)
{
    emit chartMouseDown(event);
    m_pressPos = event->position();
    // Taken before the drag changes anything: pan and zoom compute from this state at each move,
    // and the release stores it as the step to go back to.
    m_pressState = ZoomState{xAxis->range(), yAxis->range()};
    m_interacting = event->button() == Qt::LeftButton;
    m_dragCross = 0;
    m_dragLabel = 0;
    if (!m_interacting) {
        // The base class sees other buttons and, for the window zoom, the left one too, because it
        // runs the selection rectangle. Other left presses stay here.
        QCustomPlot::mousePressEvent(event);
        return;
    }
    switch (m_mouse) {
    case MouseAction::DragCrosshair:
        m_dragCross = nearestCrosshair(m_pressPos);
        if (m_dragCross) {
            moveCrosshair(m_dragCross, xAxis->pixelToCoord(m_pressPos.x()), yAxis->pixelToCoord(m_pressPos.y()));
            redrawOverlay();
            emit crossHairMove(m_dragCross);
        }
        break;
    case MouseAction::DragLabel: m_dragLabel = m_labels->labelAt(m_pressPos); break;
    case MouseAction::ZoomWindow: QCustomPlot::mousePressEvent(event); break;
    default: break;
    }
}

void RChart::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_interacting || !(event->buttons() & Qt::LeftButton)) {
        QCustomPlot::mouseMoveEvent(event);
        return;
    }
    const QPointF p = event->position();
    switch (m_mouse) {
    case MouseAction::DragCrosshair:
        if (m_dragCross) {
            moveCrosshair(m_dragCross, xAxis->pixelToCoord(p.x()), yAxis->pixelToCoord(p.y()));
            redrawOverlay();
            emit crossHairMove(m_dragCross);
        }
        break;
    case MouseAction::Pan: {
        // Back to the ranges at the press first, so that dx and dy count from there and rounding
        // does not add up over many moves. In 0..10 over 500 pixels, 50 to the right gives -1..9.
        // Shifting the ends in pixels rather than in values makes a logarithmic axis pan evenly
        // too.
        xAxis->setRange(m_pressState.x);
        yAxis->setRange(m_pressState.y);
        const double dx = p.x() - m_pressPos.x();
        const double dy = p.y() - m_pressPos.y();
        const QCPRange x(xAxis->pixelToCoord(xAxis->coordToPixel(m_pressState.x.lower) - dx),
                         xAxis->pixelToCoord(xAxis->coordToPixel(m_pressState.x.upper) - dx));
        const QCPRange y(yAxis->pixelToCoord(yAxis->coordToPixel(m_pressState.y.lower) - dy),
                         yAxis->pixelToCoord(yAxis->coordToPixel(m_pressState.y.upper) - dy));
        xAxis->setRange(x);
        yAxis->setRange(y);
        // Queued, so that several moves arriving together cost one replot.
        replot(rpQueuedReplot);
        break;
    }
    case MouseAction::ZoomDrag: {
        xAxis->setRange(m_pressState.x);
        yAxis->setRange(m_pressState.y);
        // 100 pixels to the right narrow the x range to exp(-1), about 0.37 of its width, and 100
        // to the left widen it 2.7 times; upwards narrows y. The exponent keeps the factor
        // positive for every distance, and scaling about the pressed point keeps that point in
        // place.
        const double fx = std::exp(-(p.x() - m_pressPos.x()) / 100.0);
        const double fy = std::exp((p.y() - m_pressPos.y()) / 100.0);
        xAxis->scaleRange(fx, xAxis->pixelToCoord(m_pressPos.x()));
        yAxis->scaleRange(fy, yAxis->pixelToCoord(m_pressPos.y()));
        replot(rpQueuedReplot);
        break;
    }
    case MouseAction::DragLabel:
        if (QCPItemText *t = m_dragLabel ? m_labels->label(m_dragLabel) : nullptr) {
            // A label tied to plot coordinates needs the pixel place converted; one placed
            // otherwise takes it as it is.
            if (t->position->type() == QCPItemPosition::ptPlotCoords)
                t->position->setPixelPosition(p);
            else
                t->position->setCoords(p);
            redrawOverlay();
        }
        break;
    default: QCustomPlot::mouseMoveEvent(event); break;
    }
}

void RChart::mouseReleaseEvent(QMouseEvent *event)
{
    const bool was = m_interacting;
    m_interacting = false;
    if (was && event->button() == Qt::LeftButton) {
        // Up to 2 pixels count as a click, which leaves the zoom history alone.
        const bool moved = (event->position() - m_pressPos).manhattanLength() > 2;
        if (moved && (m_mouse == MouseAction::Pan || m_mouse == MouseAction::ZoomDrag)) {
            // Newest first: the state before the drag goes to the front, and beyond kZoomDepth
            // entries the oldest falls off the end.
            m_zoom->m_history.insert(m_zoom->m_history.begin(), m_pressState);
            if (m_zoom->m_history.size() > size_t(kZoomDepth))
                m_zoom->m_history.resize(kZoomDepth);
            redraw();
            emit zoomPan();
        }
        if (m_dragLabel) {
            // Sent for a label that was grabbed, whether or not it moved.
            emit labelMoved(m_dragLabel);
            m_dragLabel = 0;
        }
    }
    // The base class gets the release of a press it was given: the window zoom, or a press that
    // began no left-button action. was is read before m_interacting is cleared for this reason.
    if (m_mouse == MouseAction::ZoomWindow || !was)
        QCustomPlot::mouseReleaseEvent(event);
    emit chartMouseUp(event);
}

void RChart::mouseDoubleClickEvent(QMouseEvent *event)
{
    emit chartDoubleClick(event);
    QCustomPlot::mouseDoubleClickEvent(event);
}

// ---- drawing and output ---------------------------------------------------------------------

void RChart::redraw()
{
    replot(rpImmediateRefresh);
}

QImage RChart::toImage(int width, int height, bool withLogo)
{
    return m_output->toImage(width, height, withLogo);
}

void RChart::redrawOverlay()
{
    // An item added to or taken from a buffered layer marks that layer's buffer stale, and any
    // stale buffer makes QCPLayer::replot fall back to replotting the whole chart (the curve of
    // 65,536 points with it). The layer replot draws the overlay's own buffer afresh anyway, so
    // when that buffer (the last: the overlay is the top layer) is the only stale one, the mark
    // is dropped and the overlay alone is drawn.
    // Ranges changed since the last whole replot: the curve and axes must follow.
    if (xAxis->range() != m_drawnX || yAxis->range() != m_drawnY) {
        redraw();
        return;
    }
    // Relies on the overlay being the top layer with the last buffer. Were a layer added above it,
    // no mark would be dropped, and the replot below could widen to the whole chart.
    if (mPaintBuffers.size() > 1 && m_overlay->index() == layerCount() - 1) {
        const bool othersStale = std::any_of(mPaintBuffers.cbegin(), mPaintBuffers.cend() - 1,
                                             [](const QSharedPointer<QCPAbstractPaintBuffer> &b) {
                                                 return b->invalidated();
                                             });
        if (!othersStale)
            mPaintBuffers.last()->setInvalidated(false);
    }
    m_overlay->replot();
}
