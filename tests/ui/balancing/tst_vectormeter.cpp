// The vector meter: its child controls by name, its setters' side effects and signals, and what
// a grab of it shows (dots above and right of the centre, the split's two dots, the target disc).

#include "balancing/ui/MeterPanel.h"
#include "balancing/ui/Vectormeter.h"
#include "common/core/NumberFormat.h"
#include "common/ui/NumIO.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QtTest>
#include <functional>

namespace {

// Centre of the pixels of exactly this colour inside the box, or (-1, -1) when none.
QPointF centroid(const QImage &img, QRgb color, QRect box)
{
    // Clipped to the image, so callers may pass boxes that reach beyond it, such as one 600 wide
    // that starts near the middle.
    box &= img.rect();
    double sx = 0, sy = 0;
    // Counts the matching pixels. The comparison masks out the alpha byte and accepts no near
    // colours, so blended edge pixels of a dot do not count; as they surround it evenly, the
    // centre hardly moves.
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) {
                sx += x;
                sy += y;
                ++n;
            }
    // Without a match there is nothing to divide by. No real pixel has negative coordinates, so
    // (-1, -1) can be told from any position found.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

// Takes the picture from the drawing itself, so the meter need not be shown. The conversion to
// RGB32 gives every grab the same pixel format for comparing colours.
QImage grabOf(TVectormeter &m)
{
    QPixmap pix;
    m.drawing().CopyToBitmap(pix);
    return pix.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Each test builds its own meter and changes it through the setters, so the tests do not depend on
// each other's meters. What they share is the global NumberFormat, set once in initTestCase and
// put back by the one test that changes it.
class VectormeterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void childrenByName();
    void properties_data();
    void properties();
    void positionsFollowDivisionsAndOffset();
    void settersSignalOncePerChange_data();
    void settersSignalOncePerChange();
    void dotsOnTheGrab();
    void splitShowsTwoDots();
    void targetDiscAboveTheScale();
    void panelStyles();
    void textsReadable_data();
    void textsReadable();
    void numIOUsesTheUserSeparator();
};

// Runs once before all tests. The expected texts "7,07" and "10,00" rest on these two settings.
void VectormeterTest::initTestCase()
{
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
}

void VectormeterTest::childrenByName()
{
    TVectormeter m;
    // The size a meter has before anyone resizes it; the drawing tests enlarge it to have room for
    // measuring.
    QCOMPARE(m.size(), QSize(300, 300));
    // The names are what other code and tests look the children up by, so renaming one breaks them
    // without a compile error. The name is passed as the message, to show which is missing.
    for (const char *name : {"InvertAngle", "Arc", "MassDivider", "ButtonRight"})
        QVERIFY2(m.findChild<QToolButton *>(name), name);
    for (const char *name : {"PanelResidual", "PanelResultado", "PanelDivisor", "PanelPlano", "PanelVelocidade",
                             "PanelInfo1", "PanelInfo2"})
        QVERIFY2(m.findChild<MeterPanel *>(name), name);
    auto *track = m.PanelPlano()->findChild<QSlider *>("TrackScale");
    QVERIFY(track);
    QCOMPARE(track->minimum(), 0);
    QCOMPARE(track->maximum(), 25);
    auto *label = m.PanelPlano()->findChild<QLabel *>("LabelScale");
    QVERIFY(label);
    QCOMPARE(label->text(), QString("Escala: "));
    QVERIFY(m.PanelInfo2()->findChild<NumIO *>("LblAmplitude"));
    QVERIFY(m.PanelInfo2()->findChild<NumIO *>("LblFase"));
    QCOMPARE(m.findChild<QToolButton *>("InvertAngle")->size(), QSize(48, 48));
    QVERIFY(m.findChild<QToolButton *>("InvertAngle")->isCheckable());

    // These defaults are the starting point of the rows in properties_data: a row that expects
    // 1000 or 8 says that its steps left the value alone.
    QCOMPARE(m.Scale(), 1000.0f);
    QVERIFY(m.AutoScale());
    QCOMPARE(m.Divisions(), 8);
    QCOMPARE(m.CircleDivisions(), 5);
    QCOMPARE(m.drawing().BorderOffset(), 120);
    QCOMPARE(m._Unit, QString(" graus"));
    // isHidden reads the panel's own state. isVisible would be false in both cases, because the
    // meter itself is not shown.
    QVERIFY(m.PanelVelocidade()->isHidden());
    m.setShowVelocidade(true);
    QVERIFY(!m.PanelVelocidade()->isHidden());
}

void VectormeterTest::properties_data()
{
    // Each row holds the calls to make on a new meter and the state expected after them, so a new
    // case needs no change in the test function.
    QTest::addColumn<std::function<void(TVectormeter &)>>("steps");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("phase");
    QTest::addColumn<int>("divisions");

    using F = std::function<void(TVectormeter &)>;
    // The automatic scale is the next step above the largest value shown: 4 is the larger of the
    // two here, and the step above it is 5.
    QTest::newRow("amplitude 3, target 4") << F([](TVectormeter &m) { m.setTargetValue(4); m.setAmplitude(3); })
                                           << 5.0f << 0.0f << 8;
    // A value equal to a step needs the one after it: amplitude 5 gives 10, as the amplitude of 10
    // in splitShowsTwoDots gives 20.
    QTest::newRow("then amplitude 5") << F([](TVectormeter &m) { m.setTargetValue(4); m.setAmplitude(3); m.setAmplitude(5); })
                                      << 10.0f << 0.0f << 8;
    // A visible ghost counts for the scale: 30 outweighs 3 and gives 50. In the next row the ghost
    // has the same amplitude but is not switched on, and 3 gives 5.
    QTest::newRow("ghost above") << F([](TVectormeter &m) { m.setGhost(true); m.setGhostAmplitude(30); m.setAmplitude(3); })
                                 << 50.0f << 0.0f << 8;
    QTest::newRow("ghost hidden") << F([](TVectormeter &m) { m.setGhostAmplitude(30); m.setAmplitude(3); })
                                  << 5.0f << 0.0f << 8;
    // With the automatic scale off, an amplitude leaves the scale at its default of 1000.
    QTest::newRow("fixed scale") << F([](TVectormeter &m) { m.setAutoScale(false); m.setAmplitude(3); })
                                 << 1000.0f << 0.0f << 8;
    QTest::newRow("scale 0 ignored") << F([](TVectormeter &m) { m.setAutoScale(false); m.setScale(0); })
                                     << 1000.0f << 0.0f << 8;
    // Inverting adds half a turn: 90 + 180 = 270.
    QTest::newRow("invert 90") << F([](TVectormeter &m) { m.setInvertAngle(true); m.setPhase(90); })
                               << 1000.0f << 270.0f << 8;
    // 250 + 180 = 430, which is over a full turn and becomes 70.
    QTest::newRow("invert 250") << F([](TVectormeter &m) { m.setInvertAngle(true); m.setPhase(250); })
                                << 1000.0f << 70.0f << 8;
    // 180 + 180 stays 360 and is not turned into 0: the wrap applies above 360, not at it.
    QTest::newRow("invert 180") << F([](TVectormeter &m) { m.setInvertAngle(true); m.setPhase(180); })
                                << 1000.0f << 360.0f << 8;
    // Inverting after the phase was set gives the same 70 as inverting before, so the switch also
    // converts the phase already held.
    QTest::newRow("invert afterwards") << F([](TVectormeter &m) { m.setPhase(250); m.setInvertAngle(true); })
                                       << 1000.0f << 70.0f << 8;
    // The phase is kept in whole degrees, rounded to the nearest: 44.6 becomes 45.
    QTest::newRow("whole degrees") << F([](TVectormeter &m) { m.setPhase(44.6f); })
                                   << 1000.0f << 45.0f << 8;
    // Too few divisions leave the old number in place. The smallest number used in these tests is
    // 3, in positionsFollowDivisionsAndOffset.
    QTest::newRow("divisions 2 ignored") << F([](TVectormeter &m) { m.setDivisions(2); })
                                         << 1000.0f << 0.0f << 8;
    QTest::newRow("divisions 400 ignored") << F([](TVectormeter &m) { m.setDivisions(400); })
                                           << 1000.0f << 0.0f << 8;
    // 360, one position per degree, is still accepted, while 400 in the row above is not.
    QTest::newRow("divisions 360") << F([](TVectormeter &m) { m.setDivisions(360); })
                                   << 1000.0f << 0.0f << 360;
}

void VectormeterTest::properties()
{
    QFETCH(std::function<void(TVectormeter &)>, steps);
    QFETCH(float, scale);
    QFETCH(float, phase);
    QFETCH(int, divisions);
    TVectormeter m;
    steps(m);
    QCOMPARE(m.Scale(), scale);
    QCOMPARE(m.Phase(), phase);
    QCOMPARE(m.Divisions(), divisions);
}

void VectormeterTest::positionsFollowDivisionsAndOffset()
{
    TVectormeter m;
    m.setAngleDefasagem(10);
    // Eight divisions are 360 / 8 = 45 degrees apart, counted from the offset of 10.
    QCOMPARE(m.positions(), (std::vector<int>{10, 55, 100, 145, 190, 235, 280, 325}));
    m.setDivisions(3);
    // The positions run on past a full turn, 400, 520 and 640, without being reduced; the
    // reduction to 0..360 belongs to the labels and the split angles.
    m.setAngleDefasagem(400);      // labels read 40, 160, 280; the split uses the same holes
    QCOMPARE(m.positions(), (std::vector<int>{400, 520, 640}));
    m.setMassDivider(true);
    m.setAmplitude(10);
    // 300 lies between the holes at 280 and 40, so the split has to reach across zero degrees.
    m.setPhase(300);
    QCOMPARE(m.Angle1(), 280.0f);
    QCOMPARE(m.Angle2(), 40.0f);
    QVERIFY(m.Mass1() > 0 && m.Mass2() > 0);
    // Counted from 0 at the hole of 40 degrees, 280 is number 2. The next hole is 40 again, but
    // counts as 3 and not as 0, so that the pair stays in rising order.
    QCOMPARE(m.Arc1(), 2);
    QCOMPARE(m.Arc2(), 3);
    QVERIFY(m.Arc() >= 0.0f && m.Arc() <= 3.0f);
}

void VectormeterTest::settersSignalOncePerChange_data()
{
    // The signal is held as the text that SIGNAL() makes, which is the form QSignalSpy takes. Each
    // value to set differs from the default, as otherwise the first call would already be no
    // change.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<std::function<void(TVectormeter &)>>("set");
    using F = std::function<void(TVectormeter &)>;
    QTest::newRow("amplitude") << QByteArray(SIGNAL(amplitudeChanged())) << F([](TVectormeter &m) { m.setAmplitude(2); });
    QTest::newRow("phase") << QByteArray(SIGNAL(phaseChanged())) << F([](TVectormeter &m) { m.setPhase(33); });
    // Inverting moves the phase from 0 to 180, so it is announced as a change of phase.
    QTest::newRow("invert") << QByteArray(SIGNAL(phaseChanged())) << F([](TVectormeter &m) { m.setInvertAngle(true); });
    QTest::newRow("scale") << QByteArray(SIGNAL(scaleChanged())) << F([](TVectormeter &m) { m.setScale(20); });
    // The scale changes here as a side effect of the amplitude, from 1000 to 5, and must be
    // signalled like a direct call.
    QTest::newRow("auto scale") << QByteArray(SIGNAL(scaleChanged())) << F([](TVectormeter &m) { m.setAmplitude(3); });
    QTest::newRow("divider") << QByteArray(SIGNAL(massDividerChanged())) << F([](TVectormeter &m) { m.setMassDivider(true); });
    QTest::newRow("divisions") << QByteArray(SIGNAL(divisionsChanged())) << F([](TVectormeter &m) { m.setDivisions(12); });
    QTest::newRow("font size") << QByteArray(SIGNAL(fontSizeChanged())) << F([](TVectormeter &m) { m.setFontSize(10); });
    QTest::newRow("rings") << QByteArray(SIGNAL(circleDivisionsChanged())) << F([](TVectormeter &m) { m.setCircleDivisions(7); });
}

void VectormeterTest::settersSignalOncePerChange()
{
    QFETCH(QByteArray, signal);
    QFETCH(std::function<void(TVectormeter &)>, set);
    TVectormeter m;
    // The spy is connected after construction, so signals sent while the meter is being built do
    // not count.
    QSignalSpy spy(&m, signal.constData());
    set(m);
    QCOMPARE(spy.count(), 1);
    set(m);                        // the same value again: no change, no signal
    QCOMPARE(spy.count(), 1);
}

void VectormeterTest::dotsOnTheGrab()
{
    TVectormeter m;
    m.resize(600, 600);
    m.setAmplitude(3);             // scale 5: the dot at 60 % of the radius
    // Taken from the drawing rather than from the widget's middle, because the panels take up part
    // of the area.
    const QPoint c = m.drawing().dialCentre();
    const QRgb blue = qRgb(0, 0, 255);

    // Phase 0 points up. Image rows count downwards, so "above the centre" means a smaller y.
    m.setPhase(0);
    QPointF dot = centroid(grabOf(m), blue, m.rect());
    // centroid gives -1 when no blue pixel was found; checked first, because the position tests
    // below would report a missing dot as a misplaced one.
    QVERIFY2(dot.x() >= 0, "no dot drawn");
    QVERIFY(std::abs(dot.x() - c.x()) < 3);
    QVERIFY(dot.y() < c.y() - 50);

    // 90 degrees is to the right, so angles run clockwise.
    m.setPhase(90);
    dot = centroid(grabOf(m), blue, m.rect());
    QVERIFY(dot.x() > c.x() + 50);
    QVERIFY(std::abs(dot.y() - c.y()) < 3);
}

void VectormeterTest::splitShowsTwoDots()
{
    TVectormeter m;
    m.resize(600, 600);
    // Four divisions put the holes at 0, 90, 180 and 270. A vector at 45 lies midway between the
    // first two, so both masses are equal: 10 x sin 45° = 7.0711.
    m.setDivisions(4);
    m.setMassDivider(true);
    m.setAmplitude(10);
    m.setPhase(45);
    QCOMPARE(m.Angle1(), 0.0f);
    QCOMPARE(m.Angle2(), 90.0f);
    QVERIFY(std::abs(m.Mass1() - 7.0711f) < 1e-3);
    QVERIFY(std::abs(m.Mass2() - 7.0711f) < 1e-3);
    QCOMPARE(m.drawing().valueLabel(0), QString("7,07"));
    QCOMPARE(m.drawing().valueLabel(1), QString("7,07"));
    // Halfway between hole 0 and hole 1.
    QCOMPARE(m.Arc(), 0.5f);

    const QImage img = grabOf(m);
    // Kept beside the test program, so the picture can be looked at after a run.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("vectormeter_split.png");
    QVERIFY(img.save(path));
    qInfo("split picture kept at %s", qPrintable(path));

    const QPoint c = m.drawing().dialCentre();
    const QRgb blue = qRgb(0, 0, 255);
    // Three boxes that do not overlap: a strip 40 wide above the centre, one 40 high to its right,
    // and the quarter between them. Each starts 20 pixels from the centre, so that a dot is found
    // in one box alone.
    const QPointF top = centroid(img, blue, QRect(c.x() - 20, 0, 40, c.y() - 20));
    const QPointF right = centroid(img, blue, QRect(c.x() + 20, c.y() - 20, 600, 40));
    const QPointF diagonal = centroid(img, blue, QRect(c.x() + 20, 0, 600, c.y() - 20));
    QVERIFY2(top.x() >= 0 && right.x() >= 0, "both dots drawn");
    QCOMPARE(diagonal, QPointF(-1, -1));   // nothing at the undivided 45 degrees
    // Both at the vector's radius (10 of scale 20).
    QVERIFY(std::abs((c.y() - top.y()) - (right.x() - c.x())) < 2);

    // Switching the split off brings back the single vector: one label with the full 10, an empty
    // second one and the angle of 45.
    m.setMassDivider(false);
    QCOMPARE(m.drawing().valueLabel(0), QString("10,00"));
    QVERIFY(m.drawing().valueLabel(1).isEmpty());
    QCOMPARE(m.Angle1(), 45.0f);
}

void VectormeterTest::targetDiscAboveTheScale()
{
    TVectormeter m;
    m.resize(600, 600);
    // The scale has to stay at 5 while the target changes; an automatic scale would make room for
    // the target and the disc could not go beyond the dial.
    m.setAutoScale(false);
    m.setScale(5);
    // Without rings no ring lines cross the row of pixels being measured.
    m.setCircleDivisions(0);
    const QPoint c = m.drawing().dialCentre();
    // The dial as drawn: the classic 600 - 160 - 120 / 2 + 25 at most, less where its labels need room.
    const int circleWidth = m.drawing().circleWidth();
    // For a side of 600 the upper limit is 600 - 160 - 60 + 25 = 405 pixels.
    QVERIFY(circleWidth > 300 && circleWidth <= 600 - 160 - 120 / 2 + 25);

    // Measures the disc along one row, from the first to the last reddish pixel, both included.
    // Grey, black and white have equal red and green and do not pass the difference of 30. The row
    // is 3 pixels below the centre, which shortens the chord by far less than the tolerance: at
    // radius 100 it is 199.9 instead of 200.
    auto discWidth = [&] {
        const QImage img = grabOf(m);
        int left = -1, right = -1;
        for (int x = 0; x < img.width(); ++x) {
            const QColor px(img.pixel(x, c.y() + 3));
            if (px.red() - px.green() > 30) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        return left < 0 ? 0 : right - left + 1;
    };
    // 2.5 of 5 is one half, so a dial of 400 pixels would have a disc of 200.
    m.setTargetValue(2.5f);        // half the scale: half the dial
    QVERIFY(std::abs(discWidth() - circleWidth / 2) <= 3);
    // In proportion the disc would be ten times the dial. It stops slightly outside the rim: for a
    // dial of 400 that is 400 + 20 = 420.
    m.setTargetValue(50);          // far above the scale: 1.05 x the dial
    QVERIFY(std::abs(discWidth() - (circleWidth + qRound(0.05 * circleWidth))) <= 3);
}

void VectormeterTest::panelStyles()
{
    TVectormeter m;
    m.resize(600, 600);
    MeterPanel *panel = m.PanelResultado();
    // The two colours differ mostly in blue, 40 against 200, so the amount of blue at the lower
    // edge tells whether the gradient got there.
    panel->setColor(QColor(200, 40, 40));
    panel->setGradientStop(QColor(40, 40, 200));
    // Samples the middle column 6 pixels in from each edge, to keep clear of the border.
    auto topAndBottom = [panel] {
        const QImage img = panel->grab().toImage();
        const int x = img.width() / 2;
        return std::make_pair(QColor(img.pixel(x, 6)), QColor(img.pixel(x, img.height() - 6)));
    };
    // What each style must look like: whether the lower edge reaches the stop colour, and whether
    // upper and lower edge differ at all. Style 1 is shaded but stays within the panel's own
    // colour.
    struct Row { int index; bool reachesStop; bool shaded; };
    for (const Row &r : {Row{0, false, false}, Row{1, false, true}, Row{2, true, true}}) {
        panel->setStyleIndex(r.index);
        QCOMPARE(panel->styleIndex(), r.index);
        const auto [top, bottom] = topAndBottom();
        QCOMPARE(bottom.blue() > 150, r.reachesStop);         // only the gradient ends in the stop colour
        QCOMPARE(top != bottom, r.shaded);                    // the classic panel is flat
    }
    panel->setStyleIndex(3);                                   // no such style
    // The loop ended with style 2, and an unknown number must leave it unchanged.
    QCOMPARE(panel->styleIndex(), 2);
}

void VectormeterTest::textsReadable_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<float>("offset");
    QTest::addColumn<bool>("arc");
    // The sizes run from small and nearly square to tall and wide, with few and many positions,
    // because the room left for the labels depends on both. The last row numbers the positions
    // instead of giving their angles.
    QTest::newRow("small, 8 positions") << QSize(420, 440) << 8 << 0.0f << false;
    QTest::newRow("half a 1150 window, 6 positions from 30") << QSize(545, 560) << 6 << 30.0f << false;
    QTest::newRow("half of 1366 x 768, 6 from 30") << QSize(660, 600) << 6 << 30.0f << false;
    QTest::newRow("tall, 36 positions") << QSize(450, 700) << 36 << 5.0f << false;
    QTest::newRow("wide, 12 numbered") << QSize(1000, 600) << 12 << 0.0f << true;
}

// Every text of the meter can be read: the captions of the amplitude and phase fields are at
// least the system font's size and wholly shown, no position label lies under a button or panel
// or below the dial's space, and a dot's value label stands beside the dot, never on it.
void VectormeterTest::textsReadable()
{
    QFETCH(QSize, size);
    QFETCH(int, divisions);
    QFETCH(float, offset);
    QFETCH(bool, arc);
    TVectormeter m;
    m.resize(size);
    m.setDivisions(divisions);
    m.setAngleDefasagem(offset);
    m.setUnitType(arc ? TVectormeter::utArc : TVectormeter::utAngle);
    m.setShowVelocidade(true);
    // Two lines of text, so that the panel has realistic content while the space is shared out.
    m.PanelResidual()->setText(QStringLiteral("Ideal: 3,98g\nAtual: 38,00g"));
    m.setAmplitude(38);
    // Read after all settings are made, since size, divisions, offset and unit type all affect
    // where the labels go.
    const std::vector<QRect> labels = m.drawing().positionLabelRects();   // laid out at its size

    const QFontMetrics system(QApplication::font());
    for (const char *name : {"LblAmplitudeCaption", "LblFaseCaption"}) {
        auto *caption = m.PanelInfo2()->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(caption, name);
        QVERIFY2(caption->height() >= system.height(), name);
        QVERIFY2(QFontInfo(caption->font()).pixelSize() >= QFontInfo(QApplication::font()).pixelSize(), name);
        // A QLabel cuts off text wider than its contents, so the width of the text is measured
        // against it.
        QVERIFY2(QFontMetrics(caption->font()).horizontalAdvance(caption->text()) <= caption->contentsRect().width(), name);
        QVERIFY2(m.PanelInfo2()->rect().contains(caption->geometry()), name);
    }

    std::vector<QRect> taken;
    // Direct children only: their geometry is in the meter's coordinates, as the label rectangles
    // are, while that of nested widgets is relative to their panel. isVisibleTo works although the
    // meter is not shown.
    for (QWidget *c : m.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (c->isVisibleTo(&m))
            taken.push_back(c->geometry());
    // The dial's space ends at the upper edge of the result panel, over the full width.
    const QRect space(0, 0, m.width(), m.PanelResultado()->y());
    QCOMPARE(int(labels.size()), divisions);
    for (const QRect &l : labels) {
        QVERIFY2(space.contains(l), qPrintable(QStringLiteral("label at %1,%2").arg(l.x()).arg(l.y())));
        for (const QRect &t : taken)
            QVERIFY2(!t.intersects(l), qPrintable(QStringLiteral("label at %1,%2 covered").arg(l.x()).arg(l.y())));
    }
    // Keeps the labels from being fitted in by shrinking the dial to nothing: at 420 x 440 it must
    // still be at least 140 wide.
    QVERIFY(m.drawing().circleWidth() >= std::min(size.width(), size.height()) / 3);

    // Goes round in 24 steps, because the side on which the label finds room changes with the
    // direction of the dot.
    for (int phase = 0; phase < 360; phase += 15) {
        m.setPhase(float(phase));
        const QRect dot = m.drawing().dotRect(0), label = m.drawing().valueLabelRect(0);
        QVERIFY2(!label.intersects(dot), qPrintable(QString::number(phase)));
        // beside it: the boxes at most a few pixels apart
        const QRect between = label.united(dot);
        // For two boxes side by side the common box is as wide as both together plus the gap. With
        // widths of 40 and 10 and a gap of 3 that is 53, within the 54 allowed. The heights are
        // limited in the same way.
        QVERIFY2(between.width() <= label.width() + dot.width() + 4 && between.height() <= label.height() + dot.height() + 4,
                 qPrintable(QString::number(phase)));
    }
}

void VectormeterTest::numIOUsesTheUserSeparator()
{
    NumIO field;
    // Typed key by key, so that the field's handling of single keys is tested: the point becomes
    // the user's comma.
    QTest::keyClicks(&field, "1.5");
    QCOMPARE(field.text(), QString("1,5"));
    QCOMPARE(field.value(), 1.5);
    field.clear();
    // The leading minus is accepted and the "x" is dropped, leaving a valid number.
    QTest::keyClicks(&field, "-2,25x");
    QCOMPARE(field.text(), QString("-2,25"));
    QCOMPARE(field.value(), -2.25);
    // setText does not pass through the keyboard, so the field can hold text that is no number.
    // number() reports that, and value() falls back to 0.
    field.setText("abc");
    QVERIFY(!field.number());
    QCOMPARE(field.value(), 0.0);
    // Changed while the field exists: the separator has to be looked up at each key and not kept
    // from construction. Now a typed comma becomes a point.
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    field.clear();
    QTest::keyClicks(&field, "3,75");
    QCOMPARE(field.text(), QString("3.75"));
    // The setting is global, so the comma from initTestCase is put back.
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
}

// Supplies main with a QApplication, which the widgets and the font lookups need. The moc file
// follows because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(VectormeterTest)
#include "tst_vectormeter.moc"
