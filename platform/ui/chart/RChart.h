#pragma once
// RChart: the chart widget of every chart of the program (waveform, spectrum, trend, polar,
// orbit, cascade, balancing), built over QCustomPlot.
//
// Items are grouped in numbered classes (class 1 is usually the data curve). Classes other
// than the curve classes live on the overlay layer, which has its own paint buffer: moving a
// crosshair or redrawing marks replots that layer only and never the 65,536-point curve.
// Text labels 1..50 are numbered and made on first use; crosshairs 1..3 live on the overlay.
// Each zoom or pan keeps the ranges it left in a history of 16 steps ("Voltar").

#include "platform/ui/chart/BakGndImg.h"

#include <qcustomplot.h>

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class RChartLabels;
class RChartOutput;
class RChartZoom;

// Ranges of both axes, as kept by the zoom history.
struct RChartZoomState {
    QCPRange x, y;
};

class RChart : public QCustomPlot
{
    Q_OBJECT
public:
    enum class MouseAction { None, DragCrosshair, ZoomDrag, ZoomWindow, Pan, DragLabel };
    enum class CrossMode { Off, Vertical, Horizontal, Both };
    enum class LabelMode { Off, Simple, Box };

    static constexpr int kLabelCount = 50;
    static constexpr int kCrosshairCount = 3;
    static constexpr int kZoomDepth = 16;

    explicit RChart(QWidget *parent = nullptr);
    ~RChart() override;

    // ---- look --------------------------------------------------------------------------
    void setChartColor(const QColor &color);     // plot-area background
    QColor chartColor() const { return m_chartColor; }
    void setScaleColor(const QColor &color);     // axes, ticks, outline
    QColor scaleColor() const { return m_scaleColor; }
    void setGridVisible(bool dotted);            // dotted grid lines or none
    bool gridVisible() const;
    void setCaption(const QString &caption);     // the chart's title line
    QString caption() const;
    void setXTitle(const QString &title);
    QString xTitle() const;
    void setYTitle(const QString &title);
    QString yTitle() const;
    void setAutoRedraw(bool on) { m_autoRedraw = on; }
    bool autoRedraw() const { return m_autoRedraw; }

    // ---- background pictures ----------------------------------------------------------
    TBakGndImg *BackGroundImg() const { return m_background; }
    void setBackGroundImg(TBakGndImg *background);   // not owned when given from outside
    // Logo drawn as the second picture while the chart is printed, copied or saved.
    void setLogo(const QImage &logo) { m_logo = logo; }
    QImage logo() const { return m_logo; }

    // ---- axes --------------------------------------------------------------------------
    void setXRange(double lo, double hi);
    void setYRange(double lo, double hi);
    QCPRange xRange() const;
    QCPRange yRange() const;
    void setYLogarithmic(bool log);
    bool yLogarithmic() const { return m_yLog; }
    // Logarithmic frequency axis (decades labelled) or back to a linear one.
    void setXLogarithmic(bool log);
    bool xLogarithmic() const { return m_xLog; }
    // Tick labels of an axis as drawn (an empty text is a tick without a label); the labels
    // shown never overlap, whatever the chart's size: the tick count follows the axis length
    // and the labels' size, and a label that would touch its neighbour is left out.
    QStringList tickLabels(const QCPAxis *axis) const;
    void setYDecimals(int decimals);
    int yDecimals() const;
    // x values as date-time floats (days since 1899-12-30, the program's dates), labelled as
    // dates and times; false returns to plain numbers.
    void setXDateTime(bool dateTime, const QString &format = QStringLiteral("dd/MM/yy\nhh:mm"));
    // Date and time of a date-time float, to the millisecond.
    static QDateTime dayTimeToDateTime(double days);

    // ---- classes and data ----------------------------------------------------------------
    void setItemClass(int cls) { m_class = cls; }    // class of items made from now on
    int itemClass() const { return m_class; }
    void setCurveClass(int cls, bool curve);       // curve classes draw on the main layer
    void removeClass(int cls);                     // removes every item and curve of the class
    int itemCount(int cls) const;

    // A curve of the current class. x and y of equal length (the shorter one rules).
    QCPGraph *addCurve(std::span<const double> x, std::span<const double> y, const QColor &color,
                       int width = 1);
    QCPGraph *addCurve(std::span<const float> x, std::span<const float> y, const QColor &color,
                       int width = 1);
    // A curve at x = x0 + k * dx for sample k.
    QCPGraph *addCurve(double x0, double dx, std::span<const float> y, const QColor &color,
                       int width = 1);
    // A parametric curve of the current class: the points joined in the order given, never
    // sorted by x (trend by speed, polar plot, orbit). x and y of equal length (the shorter rules).
    QCPCurve *addParametricCurve(std::span<const double> x, std::span<const double> y, const QColor &color,
                                 int width = 1, Qt::PenStyle style = Qt::SolidLine);
    QCPCurve *addParametricCurve(std::span<const QPointF> points, const QColor &color, int width = 1,
                                 Qt::PenStyle style = Qt::SolidLine);
    // New points for a curve made above, in the order given (a live orbit redraws this way).
    static void setParametricPoints(QCPCurve *curve, std::span<const double> x, std::span<const double> y);
    static void setParametricPoints(QCPCurve *curve, std::span<const QPointF> points);
    static void setParametricStyle(QCPCurve *curve, const QColor &color, int width,
                                   Qt::PenStyle style = Qt::SolidLine);
    QCPAbstractItem *addLine(double x1, double y1, double x2, double y2, const QColor &color,
                             int width = 1, Qt::PenStyle style = Qt::SolidLine);
    // Marker at a data point; type picks a shape (see markerShape()).
    QCPGraph *addMark(double x, double y, int type, const QColor &color);
    // Many markers of one type and colour as one item (x and y of equal length).
    QCPGraph *addMarks(std::span<const double> x, std::span<const double> y, int type, const QColor &color);
    QCPItemText *addText(double x, double y, const QString &text, int fontSize, const QColor &color);
    static QCPScatterStyle::ScatterShape markerShape(int type);

    // ---- numbered labels 1..50 (see RChartLabels) -------------------------------------
    RChartLabels &labels() { return *m_labels; }

    // ---- crosshairs 1..3 --------------------------------------------------------------
    void setCrosshair(int n, CrossMode mode, const QColor &color, int width,
                      Qt::PenStyle style = Qt::SolidLine);
    void setCrosshairMode(int n, CrossMode mode);
    CrossMode crosshairMode(int n) const;
    void moveCrosshair(int n, double x, double y);
    QPointF crosshairPos(int n) const;
    QColor crosshairColor(int n) const;

    // ---- mouse and zoom ----------------------------------------------------------------
    void setMouseAction(MouseAction action);
    MouseAction mouseAction() const { return m_mouse; }
    RChartZoom &zoom() { return *m_zoom; }      // zoom history and programmatic zoom

    // ---- drawing and output ------------------------------------------------------------
    void redraw();                                 // whole chart
    void redrawOverlay();                          // overlay layer only
    RChartOutput &output() { return *m_output; }  // print, copy, JPEG, clipboard columns
    QImage toImage(int width = 0, int height = 0, bool withLogo = false);   // see RChartOutput

signals:
    void zoomPan();                                // after every zoom or pan by the user or zoomTo
    void crossHairMove(int n);                     // while the user drags crosshair n
    void chartMouseDown(QMouseEvent *event);
    void chartMouseUp(QMouseEvent *event);
    void chartDoubleClick(QMouseEvent *event);
    void labelMoved(int n);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void updateLayout() override;

private:
    class BackgroundLayerable;
    struct Crosshair {
        CrossMode mode = CrossMode::Off;
        QCPItemStraightLine *v = nullptr;
        QCPItemStraightLine *h = nullptr;
        QPointF pos;
        QColor color = Qt::red;
    };
    friend class RChartLabels;
    friend class RChartZoom;
    friend class RChartOutput;
    using ZoomState = RChartZoomState;

    QCPLayer *layerForClass(int cls) const;
    void track(QCPLayerable *item);
    void onBackgroundChanged(TBakGndImg *sender);
    void updateCrosshair(int n);
    int nearestCrosshair(const QPointF &pos) const;
    void onSelectionRect(const QRect &rect, QMouseEvent *event);
    void setTitleInLayout(bool in);

    QColor m_chartColor = Qt::white;
    QColor m_scaleColor = Qt::black;
    bool m_autoRedraw = true;
    bool m_yLog = false;
    int m_yDecimals = 2;
    int m_class = 1;
    std::map<int, bool> m_curveClass;
    std::map<int, std::vector<QPointer<QCPLayerable>>> m_items;
    Crosshair m_cross[kCrosshairCount];
    MouseAction m_mouse = MouseAction::DragCrosshair;
    TBakGndImg *m_background = nullptr;
    TBakGndImg *m_ownBackground = nullptr;
    QMetaObject::Connection m_bgConnection;
    QMetaObject::Connection m_bgDestroyed;
    BackgroundLayerable *m_bgPainter = nullptr;
    QCPTextElement *m_title = nullptr;
    QCPLayer *m_overlay = nullptr;
    QCPRange m_drawnX, m_drawnY;                   // axis ranges of the last whole replot
    QImage m_logo;
    QSharedPointer<QCPAxisTicker> m_linearTicker;
    bool m_xLog = false;
    void setAxisTicker(QCPAxis *axis, QSharedPointer<QCPAxisTicker> ticker);

    // mouse state
    int m_dragCross = 0;
    int m_dragLabel = 0;
    QPointF m_pressPos;
    ZoomState m_pressState;
    bool m_interacting = false;

    std::unique_ptr<RChartLabels> m_labels;
    std::unique_ptr<RChartZoom> m_zoom;
    std::unique_ptr<RChartOutput> m_output;
};

// The parts a chart owns; included here so every user of the chart reaches them.
#include "platform/ui/chart/RChartLabels.h"
#include "platform/ui/chart/RChartOutput.h"
#include "platform/ui/chart/RChartZoom.h"
