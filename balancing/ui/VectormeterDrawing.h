#pragma once
// VectormeterDrawing: where a TVectormeter puts its children, its dial and its texts, and how it
// paints them. Owned by the meter and given it at construction; it reads the meter's values
// and children as their friend, and keeps the layout worked out for them between paints.

#include "balancing/core/MeterGeometry.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

class TVectormeter;

class VectormeterDrawing
{
public:
    static constexpr int kButton = 48;   // the side of the meter's square buttons

    explicit VectormeterDrawing(TVectormeter &meter);

    // The look of the dial.
    int BorderOffset() const { return m_borderOffset; }
    void setBorderOffset(int v);
    int TargetLineWidth() const { return m_targetLineWidth; }
    void setTargetLineWidth(int v);
    QColor TargetLineColor() const { return m_targetLineColor; }
    void setTargetLineColor(const QColor &c);
    int LineWidth() const { return m_lineWidth; }
    void setLineWidth(int v);
    QColor LineColor() const { return m_lineColor; }
    void setLineColor(const QColor &c);
    QColor MarkColor() const { return m_markColor; }
    void setMarkColor(const QColor &c);
    QColor Color() const { return m_color; }
    void setColor(const QColor &c);               // the dial's background
    QFont GraphFont() const { return m_graphFont; }
    void setGraphFont(const QFont &f);

    // Texts beside dot 1 and dot 2 (the second empty without a split).
    QString valueLabel(int i) const;
    // Centre of the dial as it is drawn, and its width (the diameter its radial lines reach).
    QPoint dialCentre() const;
    int circleWidth() const;
    // Where the drawing puts its texts and dots: the position labels in the order of positions();
    // dot and value label i = 0 and 1 of the vector (1 only while split), 2 of the ghost.
    std::vector<QRect> positionLabelRects() const;
    QRect dotRect(int i) const;
    QRect valueLabelRect(int i) const;
    // The control's drawing at its size.
    void CopyToBitmap(QPixmap &bitmap);

    // Places the buttons, panels and fields for the meter's size and font size.
    void layoutChildren();
    // Forgets the kept layout: the size, a child's place, the positions, their texts or the
    // font changed.
    void invalidateLayout();
    void paint();

private:
    MeterGeometry::Dial dial() const;
    // The dial that clears every label and the labels' places, worked out when the size, a
    // child's place, the positions, their texts or the font change, and kept for every paint.
    struct Layout
    {
        bool valid = false;
        MeterGeometry::Dial dial;
        std::vector<QRect> labels;
        QStringList texts;
    };
    const Layout &layout() const;
    std::vector<QRect> positionLabelRects(const MeterGeometry::Dial &d) const;
    QString positionText(std::size_t i) const;
    QFont valueFont() const;

    TVectormeter &m;
    int m_borderOffset = 120;
    int m_targetLineWidth = 2;
    QColor m_targetLineColor = Qt::red;
    int m_lineWidth = 1;
    QColor m_lineColor = Qt::black;
    QColor m_markColor = Qt::blue;
    QColor m_color = QColor(0xF0, 0xF0, 0xF0);
    QFont m_graphFont;
    QSize m_laidOut;   // the size the children were last laid out for
    mutable Layout m_layout;
};
