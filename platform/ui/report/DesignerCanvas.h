#pragma once
// The page view of the template designer: draws the current page with its selection and handles,
// and turns mouse and key input into document edits (select, rubber band, move, resize, nudge,
// variable drops, guides pulled from the rulers, inserting the object bar's armed tool by a click or
// a drag). Positions snap to a 4-unit grid when snapping is
// on, and moved objects snap to the guides while these show.

#include "platform/core/report/DesignerGuides.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QWidget>

namespace Report {

class DesignerWidget;

class DesignerCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit DesignerCanvas(DesignerWidget *designer);

    static constexpr double kGrid = 4.0;
    static constexpr int kDesk = 20;        // pixels of desk around the paper

    void relayout();
    // Page coordinates (report units from the margin corner) of a widget point, and back.
    QPointF toPage(const QPointF &widgetPoint) const;
    QPointF toWidget(const QPointF &pagePoint) const;
    void setRulers(bool on) { m_rulers = on; update(); }
    bool rulers() const { return m_rulers; }
    Guides &guides() { return m_guides; }
    const Guides &guides() const { return m_guides; }

signals:
    void editRequested();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void dragEnterEvent(QDragEnterEvent *) override;
    void dropEvent(QDropEvent *) override;

private:
    double scale() const;
    double snap(double v) const;
    int handleAt(const QPointF &widgetPoint) const;     // 0..7 of the single selection, or -1
    bool guidesActive() const;
    double guideSnap(Guides::Direction d, double v) const;  // onto a guide within reach

    DesignerWidget *m_designer;
    QPointF snapPoint(const QPointF &pagePoint) const;  // onto the grid, then onto a guide within reach
    enum class Mode { None, Move, Resize, Band, Guide, Insert } m_mode = Mode::None;
    QPointF m_pressPage;
    QRectF m_startGeometry;
    int m_handle = -1;
    QRectF m_band;
    QList<QRectF> m_moveStart;                          // the selection's geometry when a move began
    Guides m_guides;
    Guides::Direction m_guideDirection = Guides::Vertical;
    int m_guide = -1;
    bool m_rulers = true;
};

} // namespace Report
