// RChart parametric curves: points joined in the order given, replaced, styled and removed
// with their class.

#include "platform/ui/chart/RChart.h"

#include <QtTest>

namespace {

const QColor kCurve(200, 0, 0);

bool isCurve(const QColor &c)
{
    return c.red() > 120 && c.green() < 90 && c.blue() < 90;
}

// Any curve-coloured pixel within 2 pixels of the plot point (x, y).
bool drawnNear(RChart &c, const QImage &img, double x, double y)
{
    const int px = int(std::lround(c.xAxis->coordToPixel(x)));
    const int py = int(std::lround(c.yAxis->coordToPixel(y)));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (img.rect().contains(px + dx, py + dy) && isCurve(img.pixelColor(px + dx, py + dy)))
                return true;
    return false;
}

} // namespace

class TestRChartCurve : public QObject
{
    Q_OBJECT
private slots:
    void pointsAreJoinedInTheOrderGiven();
    void pointsReplacedStyledAndRemovedWithTheirClass();
};

void TestRChartCurve::pointsAreJoinedInTheOrderGiven()
{
    RChart c;
    c.resize(300, 200);
    c.setGridVisible(false);
    c.setXRange(-2, 12);
    c.setYRange(-2, 12);
    // Right and up, then back left along the top: sorted by x this would be a vertical
    // stroke at x = 0 and no diagonal.
    const double x[] = {0, 10, 0};
    const double y[] = {0, 10, 10};
    QCPCurve *curve = c.addParametricCurve(x, y, kCurve, 2);
    QVERIFY(curve);
    QCOMPARE(curve->dataCount(), 3);
    QCOMPARE(curve->data()->at(1)->key, 10.0);
    QCOMPARE(curve->data()->at(2)->key, 0.0);

    c.replot();
    const QImage img = c.toImage(300, 200);
    QVERIFY(drawnNear(c, img, 5, 5));       // the diagonal
    QVERIFY(drawnNear(c, img, 5, 10));      // the way back along the top
    QVERIFY(!drawnNear(c, img, 0, 5));      // no stroke joining the two points at x = 0
}

void TestRChartCurve::pointsReplacedStyledAndRemovedWithTheirClass()
{
    RChart c;
    c.resize(300, 200);
    c.setItemClass(7);
    const std::vector<QPointF> pts = {{3, 1}, {1, 2}, {2, 3}, {0, 4}};
    QCPCurve *curve = c.addParametricCurve(pts, Qt::green, 2, Qt::DashLine);
    QCOMPARE(curve->pen().style(), Qt::DashLine);
    QCOMPARE(curve->pen().width(), 2);
    QCOMPARE(c.itemCount(7), 1);

    const double x[] = {5, 4, 6};
    const double y[] = {1, 1};                 // the shorter list rules
    RChart::setParametricPoints(curve, x, y);
    QCOMPARE(curve->dataCount(), 2);
    QCOMPARE(curve->data()->at(0)->key, 5.0);
    QCOMPARE(curve->data()->at(1)->key, 4.0);
    RChart::setParametricStyle(curve, kCurve, 3);
    QCOMPARE(curve->pen().color(), kCurve);
    QCOMPARE(curve->pen().style(), Qt::SolidLine);

    c.setItemClass(1);
    const double gx[] = {0, 1};
    c.addCurve(gx, gx, Qt::black);
    const int plottables = c.plottableCount();
    c.removeClass(7);
    QCOMPARE(c.itemCount(7), 0);
    QCOMPARE(c.plottableCount(), plottables - 1);
    QCOMPARE(c.itemCount(1), 1);
}

QTEST_MAIN(TestRChartCurve)
#include "tst_rchart_curve.moc"
