#pragma once
// The page view of the template designer: draws the current page with its selection and handles,
// and turns mouse and key input into document edits (select, rubber band, move, resize, nudge,
// variable drops). Positions snap to a 4-unit grid when snapping is on.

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

    DesignerWidget *m_designer;
    enum class Mode { None, Move, Resize, Band } m_mode = Mode::None;
    QPointF m_pressPage;
    QRectF m_startGeometry;
    int m_handle = -1;
    QRectF m_band;
    bool m_rulers = true;
};

} // namespace Report
