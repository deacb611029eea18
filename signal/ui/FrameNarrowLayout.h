#pragma once
// How a signal frame arranges its parts for the width its tab gets, so that every chart keeps a
// readable size instead of being squeezed.
//
// The frame's chart area (the trend part, the spectrum and the waveform, and the side panels of
// the band editor) scrolls inside the tab. Each chart keeps at least kChartLeast; where the tab
// is shorter than that takes, the area scrolls up and down.
//
// Four arrangements, the first that fits the width is taken:
// - as the preferences place them: the trend column beside the spectrum and the waveform;
// - as the first, with the tool columns of the spectrum and the waveform as rows above their
//   charts (all three charts stay in view);
// - the trend part and the side panels below the spectrum and the waveform;
// - as the second, with the panes of the left and right splitters one above the other, and the
//   tool columns of the spectrum and the waveform as rows above their charts.
// The orientations the preferences chose are never overwritten: a frame that is wide again gets
// them back, and a preference changed meanwhile is the one it goes back to. A shown frame is
// arranged for its own width; a hidden tab for the width of the page it would fill.

#include <QBoxLayout>
#include <QObject>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QSize>

class QWidget;
namespace Ui { class TFrameSinal; }

class FrameNarrowLayout : public QObject
{
public:
    enum class Step { Preferred, ToolsAbove, PartsBelow, Stacked };

    // The least size of the spectrum, the waveform and the trend chart.
    static constexpr QSize kChartLeast{400, 200};

    // Puts the frame's chart area into a scroll area and arranges it from now on. The frame owns
    // the object.
    FrameNarrowLayout(QWidget *frame, Ui::TFrameSinal *ui);

    // The frame has just set splitter which ('E', 'C' or 'D') to the orientation the preferences
    // ask for: that is the preferred one from now on.
    void orientationChosen(QChar which);

    // The side the spectrum's and the waveform's tool columns stand on beside their charts, as the
    // preferences chose (left, else right). Where the tools stand above the charts, they go to
    // that side when there is room again.
    void setToolsSide(bool left);

    Step step() const { return m_step; }
    // The width the chart area's contents need in an arrangement.
    int needs(Step step) const;
    // Chooses the arrangement for the area's present width and applies it.
    void update();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchPage();
    QSplitter *splitter(QChar which) const;
    int trendColumnWidth(Qt::Orientation esquerdo) const;
    void apply(Step step);
    void placeTrendPart(bool below);
    void placeTools(bool above);
    // The spectrum's or the waveform's pane: the chart's panel (chart and read-out strips) and
    // the tool column beside it.
    struct ChartPane { QPointer<QWidget> pane, graph, tools; };
    // The least width of the spectrum's and the waveform's splitter, with the tools beside or above.
    int rightWidth(Qt::Orientation o, bool toolsAbove) const;
    int paneWidth(const ChartPane &p, bool toolsAbove) const;

    QPointer<QWidget> m_frame;
    QPointer<QWidget> m_page;                  // the page the frame stands in (a tab's stack)
    // The parts it arranges (the frame's widgets, which may go before this object does).
    QPointer<QSplitter> m_central;
    QPointer<QSplitter> m_esquerdo;
    QPointer<QSplitter> m_direito;
    ChartPane m_panes[2];
    QPointer<QBoxLayout> m_box;                // the chart area's layout
    QPointer<QScrollArea> m_area;              // the chart area's scroll area
    QPointer<QScrollArea> m_trendColumn;       // the trend column's own scroll area
    Step m_step = Step::Preferred;
    Qt::Orientation m_preferredEsquerdo = Qt::Vertical;
    Qt::Orientation m_preferredDireito = Qt::Vertical;
    bool m_applying = false;
    bool m_toolsLeft = true;
};
