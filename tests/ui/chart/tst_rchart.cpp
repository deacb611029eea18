// RChart: background pictures, zoom history, mouse pan, labels and the picture, print and
// clipboard outputs, on real files in temporary folders.

#include "platform/ui/chart/RChart.h"

#include <QApplication>
#include <QClipboard>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QColor kChart(255, 255, 200);
const QColor kScale(0, 0, 255);
const QColor kTile(0, 160, 0);
const QColor kMarker(255, 0, 0);
const QColor kLogo(255, 0, 255);

// A 100 x 50 picture: green with a red 6 x 6 marker at its top-left corner.
QImage tilePicture(int w = 100, int h = 50)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kTile);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            img.setPixelColor(x, y, kMarker);
    return img;
}

QImage logoPicture()
{
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(kLogo);
    return img;
}

// A chart whose plot area is exactly 250 x 120 pixels when rendered at 300 x 160.
void setupFixedArea(RChart &c)
{
    c.setChartColor(kChart);
    c.setScaleColor(kScale);
    c.setGridVisible(false);
    c.axisRect()->setAutoMargins(QCP::msNone);
    c.axisRect()->setMargins(QMargins(40, 10, 10, 30));
    c.resize(300, 160);
}

bool near(const QColor &a, const QColor &b, int tol = 8)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol
           && std::abs(a.blue() - b.blue()) <= tol;
}

} // namespace

class TestRChart : public QObject
{
    Q_OBJECT
private slots:
    void plainBackgroundIsChartColourOutlinedInScaleColour();
    void tileFillsColumnsAndRowsAndCutsTheLast();
    void simplePictureIsClippedAtThePlotArea();
    void logoSitsInsideTopRightOnlyForOutputs();
    void settingAPictureWithoutAutoRedrawWaitsForRedraw();
    void newCaptionShowsAtOnce();
    void zoomHistoryGoesBackStepByStep();
    void mousePanKeepsHistoryAndSignals();
    void numberedLabelsAndClasses();
    void overlayRedrawShowsItemsAddedAndTakenAway();
    void shortChartLeavesOutWhatDoesNotFit_data();
    void shortChartLeavesOutWhatDoesNotFit();
    void dragLabelAndDateAxis();
    void saveJpegIntoDottedFolder();
    void printWritesTitleToPdf();
    void printedChartFillsThePageWidth();
    void copyPictureAndColumnsText();
    void tickLabelsNeverOverlap_data();
    void tickLabelsNeverOverlap();
};

void TestRChart::plainBackgroundIsChartColourOutlinedInScaleColour()
{
    RChart c;
    setupFixedArea(c);
    const QImage img = c.toImage(300, 160);
    const QRect a = c.axisRect()->rect();
    QCOMPARE(a.size(), QSize(250, 120));
    QVERIFY(near(img.pixelColor(a.center()), kChart));
    QVERIFY(near(img.pixelColor(a.right() - 1, a.top()), kScale));   // top outline
    QVERIFY(near(img.pixelColor(a.right() - 1, a.center().y()), kScale) // right outline
            || near(img.pixelColor(a.right(), a.center().y()), kScale));
}

void TestRChart::tileFillsColumnsAndRowsAndCutsTheLast()
{
    RChart c;
    setupFixedArea(c);
    c.BackGroundImg()->setFillMode(bfTile);
    c.BackGroundImg()->setImagem1(tilePicture());
    const QImage img = c.toImage(300, 160);
    const QPoint o = c.axisRect()->rect().topLeft();
    // 250 x 120 with 100 x 50 tiles: 3 columns and 3 rows, markers at every tile origin.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            const QPoint p = o + QPoint(col * 100 + 3, row * 50 + 3);
            QVERIFY2(near(img.pixelColor(p), kMarker), qPrintable(QStringLiteral("tile %1,%2").arg(col).arg(row)));
            QVERIFY(near(img.pixelColor(p + QPoint(20, 20)), kTile) || row == 2);
        }
    // Inside the cut last column and row the picture still shows; past the area it does not.
    QVERIFY(near(img.pixelColor(o + QPoint(245, 115)), kTile));
    QVERIFY(!near(img.pixelColor(o + QPoint(255, 60)), kTile));
    QVERIFY(!near(img.pixelColor(o + QPoint(120, 125)), kTile));
}

void TestRChart::simplePictureIsClippedAtThePlotArea()
{
    RChart c;
    setupFixedArea(c);
    c.BackGroundImg()->setImagem1(tilePicture(400, 300));   // larger than the area
    const QImage img = c.toImage(300, 160);
    const QPoint o = c.axisRect()->rect().topLeft();
    QVERIFY(near(img.pixelColor(o + QPoint(7, 7)), kMarker));      // at (4, 4)
    QVERIFY(near(img.pixelColor(o + QPoint(2, 60)), kChart));      // left of the picture
    QVERIFY(near(img.pixelColor(o + QPoint(200, 100)), kTile));
    QVERIFY(!near(img.pixelColor(o + QPoint(255, 60)), kTile));    // clipped right
    QVERIFY(!near(img.pixelColor(o + QPoint(100, 125)), kTile));   // clipped below
}

void TestRChart::logoSitsInsideTopRightOnlyForOutputs()
{
    RChart c;
    setupFixedArea(c);
    c.BackGroundImg()->setFillMode(bfTile);
    c.BackGroundImg()->setImagem1(tilePicture());
    c.setLogo(logoPicture());
    const QRect a(c.axisRect()->rect());
    const QImage plain = c.toImage(300, 160, false);
    const QImage logo = c.toImage(300, 160, true);
    const QPoint r = a.topLeft() + QPoint(250, 0);
    // logo in (R - 24, 4) .. (R - 4, 14)
    QVERIFY(near(logo.pixelColor(r + QPoint(-14, 9)), kLogo));
    QVERIFY(!near(logo.pixelColor(r + QPoint(-2, 9)), kLogo));
    QVERIFY(!near(logo.pixelColor(r + QPoint(-14, 2)), kLogo));
    QVERIFY(!near(plain.pixelColor(r + QPoint(-14, 9)), kLogo));
    // the tiles stay under the logo
    QVERIFY(near(logo.pixelColor(a.topLeft() + QPoint(203, 3)), kMarker));
    QVERIFY(c.BackGroundImg()->Imagem2().isNull());

    // A background object shared from outside may be destroyed first.
    auto *shared = new TBakGndImg;
    shared->setImagem1(tilePicture());
    c.setBackGroundImg(shared);
    QCOMPARE(c.BackGroundImg(), shared);
    delete shared;
    QVERIFY(c.BackGroundImg() != nullptr);
    QVERIFY(!c.toImage(300, 160).isNull());
}

void TestRChart::settingAPictureWithoutAutoRedrawWaitsForRedraw()
{
    RChart c;
    setupFixedArea(c);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.redraw();
    c.setAutoRedraw(false);
    const QPoint p = c.axisRect()->rect().center();
    const QImage before = c.grab().toImage();
    c.BackGroundImg()->setFillMode(bfStretch);
    c.BackGroundImg()->setImagem1(tilePicture());
    QCoreApplication::processEvents();
    QCOMPARE(c.grab().toImage().pixelColor(p), before.pixelColor(p));
    c.redraw();
    QVERIFY(near(c.grab().toImage().pixelColor(p), kTile));
}

// A caption set for the first time, or changed, shows at once: the title line on the screen is
// the one a whole redraw gives, without waiting for the next drawing of the chart.
void TestRChart::newCaptionShowsAtOnce()
{
    RChart c;
    c.resize(400, 200);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const struct { const char *before, *after; } steps[] = {
        {"", "Arquivo inexistente"},
        {"Arquivo inexistente", "Motobomba 01 - Motor LA - 10/12/2025 10:07"},
    };
    for (const auto &s : steps) {
        c.setCaption(QString::fromUtf8(s.before));
        c.redraw();
        c.setCaption(QString::fromUtf8(s.after));
        const QImage shown = c.grab().toImage();
        c.redraw();
        QVERIFY(c.plotLayout()->hasElement(0, 0));
        const QRect title = c.plotLayout()->element(0, 0)->outerRect();
        QVERIFY2(title.height() > 5 && title.height() < 40, qPrintable(QString::number(title.height())));
        QVERIFY2(shown.copy(title) == c.grab().toImage().copy(title), s.after);
    }
}

void TestRChart::zoomHistoryGoesBackStepByStep()
{
    RChart c;
    c.setXRange(0, 1024);
    c.setYRange(0, 10);
    QSignalSpy spy(&c, &RChart::zoomPan);
    for (int i = 1; i <= 15; ++i)
        c.zoom().zoomTo(QCPRange(0, 1024.0 / (1 << i)), QCPRange(0, 10));
    QCOMPARE(spy.count(), 15);
    QCOMPARE(c.xRange().upper, 1024.0 / (1 << 15));

    // Voltar as the frames press it: counter 0, -1, ... never below -15.
    int counter = 0;
    QList<double> seen;
    for (int press = 0; press < 16; ++press) {
        counter = std::max(counter - 1, -15);
        QVERIFY(c.zoom().restoreZoom(counter));
        seen << c.xRange().upper;
    }
    QCOMPARE(seen.first(), 1024.0 / (1 << 14));   // first press undoes the last zoom
    QCOMPARE(seen.last(), 1024.0);                // back at the start, and stays there
    QCOMPARE(seen.at(14), 1024.0);
    QCOMPARE(c.yRange().upper, 10.0);

    // Stepping back one at a time: sixteen zooms, sixteen steps, the start again.
    c.setXRange(0, 1024);
    c.zoom().clearZoomHistory();
    for (int i = 1; i <= 16; ++i)
        c.zoom().zoomTo(QCPRange(0, 1024.0 / (1 << i)), QCPRange(0, 10));
    for (int i = 1; i <= 16; ++i) {
        QVERIFY(c.zoom().zoomBack());
        QCOMPARE(c.xRange().upper, 1024.0 / (1 << (16 - i)));
    }
    QVERIFY(!c.zoom().zoomBack());
    QCOMPARE(c.xRange().upper, 1024.0);

    // A deeper history keeps only the last sixteen states.
    for (int i = 0; i < 20; ++i)
        c.zoom().zoomTo(QCPRange(i, 2000), QCPRange(0, 10));
    QCOMPARE(c.zoom().zoomHistorySize(), RChart::kZoomDepth);
    QVERIFY(c.zoom().restoreZoom(-15));
    QCOMPARE(c.xRange().lower, 4.0);
    QVERIFY(!c.zoom().restoreZoom(0));
}

void TestRChart::mousePanKeepsHistoryAndSignals()
{
    RChart c;
    c.resize(400, 300);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setXRange(0, 100);
    c.setYRange(-10, 10);
    c.redraw();
    c.setMouseAction(RChart::MouseAction::Pan);
    QSignalSpy spy(&c, &RChart::zoomPan);
    const QPoint from = c.axisRect()->rect().center();
    const double perPixel = 100.0 / c.axisRect()->width();
    QTest::mousePress(&c, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, from + QPoint(50, 0), c.mapToGlobal(from + QPoint(50, 0)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&c, &move);
    QTest::mouseRelease(&c, Qt::LeftButton, {}, from + QPoint(50, 0));
    QCOMPARE(spy.count(), 1);
    QVERIFY(std::abs(c.xRange().lower + 50 * perPixel) < 0.5);
    QVERIFY(std::abs(c.yRange().lower + 10) < 1e-6);
    QVERIFY(c.zoom().restoreZoom(-1));
    QCOMPARE(c.xRange().lower, 0.0);

    // Dragging a crosshair reports which one moved.
    c.setMouseAction(RChart::MouseAction::DragCrosshair);
    c.setCrosshair(1, RChart::CrossMode::Vertical, Qt::red, 1);
    c.setCrosshair(2, RChart::CrossMode::Vertical, Qt::blue, 1);
    c.moveCrosshair(1, 20, 0);
    c.moveCrosshair(2, 80, 0);
    c.redraw();
    QSignalSpy cross(&c, &RChart::crossHairMove);
    const int px = int(c.xAxis->coordToPixel(78));
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(px, from.y()));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(px, from.y()));
    QVERIFY(!cross.isEmpty());
    QCOMPARE(cross.first().first().toInt(), 2);
    QVERIFY(std::abs(c.crosshairPos(2).x() - 78) < 1);
    QCOMPARE(c.crosshairPos(1).x(), 20.0);
}

void TestRChart::numberedLabelsAndClasses()
{
    RChart c;
    QVERIFY(c.labels().label(0) == nullptr);
    QVERIFY(c.labels().label(51) == nullptr);
    QVERIFY(c.labels().label(50) != nullptr);
    QCOMPARE(c.labels().labelMode(13), RChart::LabelMode::Off);
    c.labels().setLabel(13, QStringLiteral("1,23 RMS"));
    c.labels().setLabelPos(13, 100, 40, false);
    c.labels().setLabelMode(13, RChart::LabelMode::Box);
    QVERIFY(c.labels().label(13)->visible());
    QCOMPARE(c.labels().label(13)->position->type(), QCPItemPosition::ptAbsolute);
    QCOMPARE(c.labels().labelText(13), QStringLiteral("1,23 RMS"));
    c.labels().hideLabels(1, 50);
    QVERIFY(!c.labels().label(13)->visible());

    const std::vector<float> y{1, 2, 3};
    c.setItemClass(1);
    c.addCurve(0.0, 0.5, y, Qt::black);
    c.setItemClass(8);
    c.addMark(1, 2, 15, Qt::red);
    c.addLine(0, 0, 1, 1, Qt::red);
    c.addText(0.5, 1, QStringLiteral("x"), 12, Qt::black);
    QCOMPARE(c.itemCount(1), 1);
    QCOMPARE(c.itemCount(8), 3);
    QCOMPARE(c.graph(0)->layer()->name(), QStringLiteral("main"));
    QCOMPARE(c.graph(1)->layer()->name(), QStringLiteral("overlay"));
    c.removeClass(8);
    QCOMPARE(c.itemCount(8), 0);
    QCOMPARE(c.graphCount(), 1);
    QCOMPARE(c.itemCount(1), 1);
}

// An overlay redraw draws the overlay's buffer alone when only overlay items changed; the
// screen then shows added items, no longer shows removed ones, and keeps the curve. A change
// on the curve's layer, or new axis ranges, still get the whole chart drawn.
void TestRChart::overlayRedrawShowsItemsAddedAndTakenAway()
{
    RChart c;
    setupFixedArea(c);
    c.setXRange(0, 10);
    c.setYRange(0, 10);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    const std::vector<double> flat{2, 2}, xs{0, 10};
    c.setItemClass(1);
    c.addCurve(xs, flat, Qt::black, 3);
    c.redraw();
    auto at = [&c](double x, double y) {
        return QPoint(int(c.xAxis->coordToPixel(x)), int(c.yAxis->coordToPixel(y)));
    };
    auto colour = [&c](const QPoint &p) { return c.grab().toImage().pixelColor(p); };
    QVERIFY(near(colour(at(5, 2)), Qt::black, 40));

    c.setItemClass(5);
    c.addLine(7, 0, 7, 10, kMarker, 5);
    c.setItemClass(1);
    c.redrawOverlay();
    QVERIFY(near(colour(at(7, 6)), kMarker, 40));
    QVERIFY(near(colour(at(5, 2)), Qt::black, 40));
    c.removeClass(5);
    c.redrawOverlay();
    QVERIFY(near(colour(at(7, 6)), kChart, 40));

    // a second curve on the main layer, then only an overlay redraw: drawn all the same
    const std::vector<double> high{8, 8};
    c.addCurve(xs, high, kTile, 3);
    c.redrawOverlay();
    QVERIFY(near(colour(at(5, 8)), kTile, 40));
    // new ranges, then only an overlay redraw: the curves follow them
    c.setYRange(0, 20);
    c.redrawOverlay();
    QVERIFY(near(colour(at(5, 8)), kTile, 40));
    QVERIFY(near(colour(at(5, 2)), Qt::black, 40));
}

void TestRChart::dragLabelAndDateAxis()
{
    RChart c;
    c.resize(400, 300);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.setXRange(0, 100);
    c.setYRange(0, 10);
    c.labels().setLabel(16, QStringLiteral("nota"));
    c.labels().setLabelPos(16, 120, 80, false);
    c.labels().setLabelMode(16, RChart::LabelMode::Box);
    c.redraw();
    c.setMouseAction(RChart::MouseAction::DragLabel);
    QSignalSpy moved(&c, &RChart::labelMoved);
    const QPoint on(125, 85);
    QTest::mousePress(&c, Qt::LeftButton, {}, on);
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 150), c.mapToGlobal(QPointF(200, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&c, &move);
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(200, 150));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.first().first().toInt(), 16);
    QCOMPARE(c.labels().label(16)->position->coords(), QPointF(200, 150));
    // a press beside every label moves nothing
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(20, 280));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(60, 280));
    QCOMPARE(moved.count(), 1);

    // dates are the program's date-time floats
    QCOMPARE(RChart::dayTimeToDateTime(45356.25), QDateTime(QDate(2024, 3, 5), QTime(6, 0)));
    QVERIFY(!RChart::dayTimeToDateTime(std::nan("")).isValid());
    c.setXDateTime(true, QStringLiteral("dd/MM/yy"));
    c.setXRange(45355, 45358);
    QVector<double> ticks;
    QVector<QString> labels;
    c.xAxis->ticker()->generate(c.xRange(), QLocale::c(), QLatin1Char('f'), 0, ticks, nullptr, &labels);
    QVERIFY(labels.contains(QStringLiteral("05/03/24")));
}

void TestRChart::saveJpegIntoDottedFolder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString folder = tmp.path() + QStringLiteral("/Planta.2 V 1kHz 8k");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Espectro Velocidade - Planta.2 Motor.jpg");
    RChart c;
    c.resize(320, 200);
    c.setLogo(logoPicture());
    QString error;
    QVERIFY2(c.output().saveJpeg(path, &error), qPrintable(error));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(3);
    QCOMPARE(head, QByteArray("\xFF\xD8\xFF", 3));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    QCOMPARE(reader.read().size(), QSize(320, 200));
    // nothing else written next to it, and the logo is off afterwards
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    QVERIFY(c.BackGroundImg()->Imagem2().isNull());

    // A missing folder is a clear failure, not a stray file.
    QVERIFY(!c.output().saveJpeg(tmp.path() + QStringLiteral("/no.such/x.jpg"), &error));
    QVERIFY(!error.isEmpty());
}

void TestRChart::printWritesTitleToPdf()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("chart.pdf"));
    RChart c;
    c.resize(500, 300);
    c.setXTitle(QStringLiteral("Hz"));
    c.setLogo(logoPicture());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(c.output().printChart(&printer, QStringLiteral("Sistema Zuno - VALDRENA")));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Sistema Zuno - VALDRENA")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Hz")));
    QVERIFY(c.BackGroundImg()->Imagem2().isNull());
}

// A chart printed from a short strip on the screen (about 12 x 2 cm) fills the printable width
// of the page, at least half as tall as wide; its background tiles move with its plot area; the
// logo stays at its natural small size in the page's top-right corner, above the chart.
void TestRChart::printedChartFillsThePageWidth()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath(QStringLiteral("chart.pdf"));
    RChart c;
    setupFixedArea(c);   // plot margins 40 left, 10 top, 10 right, 30 bottom
    c.resize(450, 76);
    c.setYRange(0, 10);
    c.BackGroundImg()->setFillMode(bfTile);
    c.BackGroundImg()->setImagem1(tilePicture());
    c.setLogo(logoPicture());
    c.show();   // laid out on the screen first, as a chart is when its menu prints it
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.redraw();
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(c.output().printChart(&printer, QStringLiteral("Sistema Zuno - VALDRENA")));
    QVERIFY(c.BackGroundImg()->Imagem2().isNull());
    const QRect paper = printer.pageLayout().paintRectPixels(96);

    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), pdf, tmp.filePath(QStringLiteral("page"))});
    QVERIFY(p.waitForFinished(20000));
    const QImage page(tmp.filePath(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    const int tol = 40;
    const auto box = [&](const QColor &colour) {
        QRect r;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (near(page.pixelColor(x, y), colour, tol))
                    r |= QRect(x, y, 1, 1);
        return r;
    };

    // The tiles cover the plot area: it runs from 40 px after the printable area's left edge
    // to 10 px before its right edge.
    const QRect plot = box(kTile);
    const QString where = QStringLiteral("plot %1,%2 %3x%4 on paper %5,%6 %7x%8")
                              .arg(plot.x()).arg(plot.y()).arg(plot.width()).arg(plot.height())
                              .arg(paper.x()).arg(paper.y()).arg(paper.width()).arg(paper.height());
    QVERIFY2(std::abs(plot.left() - (paper.left() + 40)) <= 2, qPrintable(where));
    QVERIFY2(std::abs(plot.right() - (paper.right() - 10)) <= 2, qPrintable(where));
    QVERIFY2(plot.height() + 40 >= paper.width() / 2 - 2, qPrintable(where));   // plot + its margins
    QVERIFY2(plot.bottom() < paper.bottom(), qPrintable(where));
    QVERIFY(near(page.pixelColor(plot.topLeft() + QPoint(3, 3)), kMarker, tol));   // first tile's marker
    QVERIFY(near(page.pixelColor(plot.topLeft() + QPoint(103, 3)), kMarker, tol)); // second column

    // The logo: 20 x 10 as it is, right-aligned on the title line, above the chart.
    const QRect logo = box(kLogo);
    QVERIFY2(std::abs(logo.width() - 20) <= 2 && std::abs(logo.height() - 10) <= 2,
             qPrintable(QStringLiteral("logo %1x%2").arg(logo.width()).arg(logo.height())));
    QVERIFY2(std::abs(logo.right() - paper.right()) <= 2, qPrintable(QString::number(logo.right())));
    QVERIFY2(logo.bottom() < plot.top() - 10 && logo.top() >= paper.top() - 1, qPrintable(QString::number(logo.top())));

    // The amplitude axis is labelled for its printed length, not for the strip on the screen.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed");
    QProcess t;
    t.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(t.waitForFinished(20000));
    const QString text = QString::fromUtf8(t.readAllStandardOutput());
    const qsizetype amplitudes = text.count(QRegularExpression(QStringLiteral("\\b\\d+\\.\\d\\d\\b")));
    QVERIFY2(amplitudes >= 5, qPrintable(text));
}

void TestRChart::copyPictureAndColumnsText()
{
    RChart c;
    setupFixedArea(c);
    c.setLogo(logoPicture());
    c.output().copyPicture();
    const QImage img = QApplication::clipboard()->image();
    QCOMPARE(img.size(), QSize(300, 160));
    const QPoint r = c.axisRect()->rect().topLeft() + QPoint(250, 0);
    QVERIFY(near(img.pixelColor(r + QPoint(-14, 9)), kLogo));

    const auto fmt = [](double v) { return QString::number(v, 'f', 2); };
    const std::vector<double> x{0, 0.5, 1}, y{1, 2.25, 3};
    QCOMPARE(RChartOutput::columnsText(QStringLiteral("Hz\tcap (mm/s)"), x, y, fmt),
             QStringLiteral("Hz\tcap (mm/s)\n0.00\t1.00\n0.50\t2.25\n1.00\t3.00\n"));
    QCOMPARE(RChartOutput::columnsText(QStringLiteral("cap (g)"), y, fmt), QStringLiteral("cap (g)\n1.00\n2.25\n3.00\n"));
    QCOMPARE(RChartOutput::columnsText(QStringLiteral("h"), std::vector<double>{}, fmt), QStringLiteral("h\n"));
}

// Short, narrow and ordinary charts, linear and logarithmic: the labels drawn on each axis
// never touch one another, and every axis keeps at least one label.
void TestRChart::tickLabelsNeverOverlap_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("xTop");
    QTest::addColumn<double>("yTop");
    QTest::newRow("short spectrum") << QSize(520, 70) << false << 1000.0 << 10.0;
    QTest::newRow("short logarithmic") << QSize(520, 70) << true << 4068.0 << 10.0;
    QTest::newRow("narrow") << QSize(160, 300) << false << 10000.0 << 0.005;
    QTest::newRow("narrow logarithmic") << QSize(160, 120) << true << 20000.0 << 1000.0;
    QTest::newRow("ordinary") << QSize(900, 400) << false << 32768.0 << 250.0;
    QTest::newRow("ordinary logarithmic") << QSize(900, 400) << true << 4068.0 << 1.0;
}

void TestRChart::tickLabelsNeverOverlap()
{
    QFETCH(QSize, size);
    QFETCH(bool, log);
    QFETCH(double, xTop);
    QFETCH(double, yTop);
    RChart c;
    c.resize(900, 400);
    c.setXTitle(QStringLiteral("Hz"));
    c.setYTitle(QStringLiteral("mm/s"));
    c.setXLogarithmic(log);
    c.setYLogarithmic(log);
    c.setYDecimals(4);
    c.setXRange(log ? 2.0 : 0.0, xTop);
    c.setYRange(log ? 1e-4 : -yTop, yTop);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.replot();
    // Made smaller, the chart is drawn once, as after a resize by the user: the ticks are made
    // before that drawing lays the plot area out again.
    c.resize(size);
    c.replot();

    for (QCPAxis *axis : {c.xAxis, c.yAxis}) {
        const bool horizontal = axis == c.xAxis;
        const QFontMetrics fm(axis->tickLabelFont());
        const QVector<double> ticks = axis->tickVector();
        const QStringList labels = c.tickLabels(axis);
        QCOMPARE(labels.size(), ticks.size());
        double lastEnd = -1e300;
        int shown = 0;
        for (int i = 0; i < ticks.size(); ++i) {
            if (labels[i].isEmpty() || !axis->range().contains(ticks[i]))
                continue;
            ++shown;
            const QRect r = fm.boundingRect(QRect(), Qt::TextDontClip, labels[i]);
            const double at = horizontal ? axis->coordToPixel(ticks[i]) : -axis->coordToPixel(ticks[i]);
            const double half = (horizontal ? r.width() : r.height()) / 2.0;
            QVERIFY2(at - half > lastEnd, qPrintable(QStringLiteral("%1 touches the label before it (%2)")
                                                         .arg(labels[i], labels.join(QLatin1Char(' ')))));
            lastEnd = at + half;
        }
        QVERIFY2(shown >= 1, horizontal ? "no x label" : "no y label");
        if (log && horizontal) {
            // decades only: 10, 100, 1000 ..., never the run-together linear steps
            for (const QString &l : labels)
                QVERIFY2(l.isEmpty() || QRegularExpression(QStringLiteral("^(1|10+|0\\.0*1)$")).match(l).hasMatch(),
                         qPrintable(labels.join(QLatin1Char(' '))));
        }
    }
}

void TestRChart::shortChartLeavesOutWhatDoesNotFit_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("captionShown");
    QTest::addColumn<bool>("boxShown");
    QTest::newRow("tall") << 300 << true << true;
    QTest::newRow("box does not fit") << 95 << true << false;
    QTest::newRow("caption does not fit") << 80 << false << false;
}

// A value box placed in pixels shows whole or not at all, never over another one; a caption
// that would leave no room for the plot is left out, and comes back when the chart grows.
void TestRChart::shortChartLeavesOutWhatDoesNotFit()
{
    QFETCH(int, height);
    QFETCH(bool, captionShown);
    QFETCH(bool, boxShown);
    RChart c;
    c.resize(400, 300);
    c.xAxis->setLabel(QStringLiteral("Hz"));
    c.setCaption(QStringLiteral("Arquivo inexistente"));
    for (int n : {13, 14, 15}) {
        c.labels().setLabel(n, QStringLiteral("0,25 RMS"));
        c.labels().setLabelKeptWhole(n, true);
    }
    c.labels().setLabelPos(13, 100, 40, false);
    c.labels().setLabelPos(14, 110, 45, false);   // over 13: left out whatever the height
    c.labels().setLabelPos(15, 250, 40, false);
    for (int n : {13, 14, 15})
        c.labels().setLabelMode(n, RChart::LabelMode::Box);
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    c.resize(400, height);
    QTRY_COMPARE(c.height(), height);
    c.redraw();
    auto *title = qobject_cast<QCPTextElement *>(c.plotLayout()->elementAt(0));
    QCOMPARE(title != nullptr, captionShown);
    QCOMPARE(c.caption(), QStringLiteral("Arquivo inexistente"));
    QCOMPARE(c.labels().labelFits(13), boxShown);
    QCOMPARE(c.labels().labelFits(15), boxShown);
    QVERIFY(!c.labels().labelFits(14));
    QCOMPARE(c.labels().labelMode(14), RChart::LabelMode::Box);   // the mode stays as set
}

QTEST_MAIN(TestRChart)
#include "tst_rchart.moc"
