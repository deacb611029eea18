#pragma once
// The two background pictures of a chart: the user's figure laid under the plot area by a
// fill mode, and the logo drawn at natural size in the top-right corner of the plot area
// while a chart is printed, copied or saved.

#include <QImage>
#include <QObject>
#include <QRect>

class QPainter;

enum TBkgFill { bfSimple = 0, bfStretch = 1, bfTile = 2 };

class TBakGndImg : public QObject
{
    Q_OBJECT
public:
    explicit TBakGndImg(QObject *parent = nullptr);

    // QImage is implicitly shared: the object keeps the owner's picture without copying
    // its pixels, and a new picture set by the owner shows after the next set.
    const QImage &Imagem1() const { return FImagem1; }
    const QImage &Imagem2() const { return FImagem2; }
    bool IncludePath() const { return FIncldPath; }
    TBkgFill FillMode() const { return FFillMode; }

    void setImagem1(const QImage &image);
    void setImagem2(const QImage &image);
    void setIncludePath(bool include);
    void setFillMode(TBkgFill mode);

    // Paints the plot area: a rectangle of the chart colour outlined in the scale colour,
    // then the first picture by the fill mode, then the logo 4 pixels inside the top-right
    // corner. The pictures are placed from the plot area's own corner, so printed output
    // matches the screen.
    void paint(QPainter *painter, const QRect &plotArea, const QColor &chartColor,
               const QColor &scaleColor) const;

signals:
    void changed(TBakGndImg *sender);

private:
    void Changed() { emit changed(this); }

    QImage FImagem1;
    QImage FImagem2;
    bool FIncldPath = false;
    TBkgFill FFillMode = bfSimple;
};
