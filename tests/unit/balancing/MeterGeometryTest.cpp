// Vector meter geometry and number texts, hand-computed.

#include "balancing/core/MeterGeometry.h"
#include "common/core/NumberFormat.h"

#include <gtest/gtest.h>

namespace {

using namespace MeterGeometry;

TEST(MeterGeometry, AutomaticScaleIsTheStepAbove)
{
    struct Case { float a, current, scale; };
    const Case cases[] = {
        {3, 1000, 5}, {5, 1000, 10}, {4.6f, 1000, 5}, {0, 1000, 0.005f}, {-2, 1000, 0.005f},
        {0.0049f, 1, 0.005f}, {999999, 1, 1000000}, {1000000, 7, 7}, {5e6f, 7, 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EscalaAutomatica(c.a, c.current), c.scale) << c.a;
}

TEST(MeterGeometry, PositionsAndTheirLabels)
{
    EXPECT_EQ(posicoes(8, 10), (std::vector<int>{10, 55, 100, 145, 190, 235, 280, 325}));
    EXPECT_EQ(posicoes(7, 0), (std::vector<int>{0, 51, 102, 154, 205, 257, 308}));
    EXPECT_EQ(posicoes(4, -45), (std::vector<int>{-45, 45, 135, 225}));
    EXPECT_TRUE(posicoes(0, 0).empty());
    EXPECT_EQ(anguloExibido(415), 55);
    EXPECT_EQ(anguloExibido(-45), 315);
    EXPECT_EQ(anguloExibido(360), 0);
}

TEST(MeterGeometry, DotsGoClockwiseFromTheTop)
{
    const Dial d = dial(QSize(600, 600), 160, 120);
    EXPECT_EQ(d.circleWidth, 405);
    EXPECT_EQ(d.centre, QPoint(300, 220));
    // Radius 100 % is half the dial.
    EXPECT_EQ(pontoIndicador(d, 0, 100), QPoint(300, 220 - 202));
    EXPECT_EQ(pontoIndicador(d, 90, 100), QPoint(300 + 202, 220));
    EXPECT_EQ(pontoIndicador(d, 180, 50), QPoint(300, 220 + 101));
    EXPECT_EQ(pontoIndicador(d, 270, 50), QPoint(300 - 101, 220));
    // The value label sits beside its dot, toward the centre, never on it.
    struct Case { double angle; QRect label; };
    const Case cases[] = {
        {0, QRect(280, 28, 40, 16)},      // dot at the top: label below it
        {90, QRect(250, 10, 40, 16)},     // at the right: label to its left
        {180, QRect(280, -8, 40, 16)},    // at the bottom: label above it
        {270, QRect(310, 10, 40, 16)},    // at the left: label to its right
    };
    const QRect dot(292, 10, 16, 16);
    for (const Case &c : cases) {
        const QRect l = rotuloAoLado(dot.center() + QPoint(1, 1), c.angle, QSize(16, 16), QSize(40, 16));
        EXPECT_EQ(l, c.label) << c.angle;
        EXPECT_FALSE(l.intersects(dot)) << c.angle;
    }
    for (int a = 0; a < 360; a += 15) {   // and at every angle between
        const QRect l = rotuloAoLado(QPoint(300, 18), a, QSize(16, 16), QSize(40, 16));
        EXPECT_FALSE(l.intersects(dot)) << a;
        EXPECT_LT(std::hypot(l.center().x() - 300.0, l.center().y() - 18.0), 40.0) << a;
    }
    EXPECT_EQ(fimRadial(d, 90), QPoint(300 + 203, 220));     // 202.5 rounded up
    EXPECT_EQ(centroPosicao(QPoint(503, 220), 90, 2), QPoint(519, 220));
    EXPECT_EQ(centroPosicao(QPoint(300, 17), 0, 1), QPoint(300, 9));
}

TEST(MeterGeometry, RingsAndTargetDisc)
{
    const Dial d = dial(QSize(600, 600), 160, 120);
    const auto rings = aneis(d, 5);
    ASSERT_EQ(rings.size(), 5u);
    // step 405 / 11.25 = 36: the last ring's radius 180, widened by CX div 32 and CY div 32.
    EXPECT_EQ(rings.back(), QRect(QPoint(300 - 9 - 180, 220 - 6 - 180), QPoint(300 + 9 + 180, 220 + 6 + 180)));
    EXPECT_TRUE(aneis(d, 0).empty());

    EXPECT_EQ(diametroAlvo(2.5f, 5, 405), 202);
    EXPECT_EQ(diametroAlvo(5, 5, 405), 405);
    EXPECT_EQ(diametroAlvo(50, 5, 405), 405 + 20);        // 1.05 x, rounded
    EXPECT_EQ(diametroAlvo(0, 5, 405), 0);
    EXPECT_EQ(diametroAlvo(1, 0, 405), 0);                // no scale: no disc
}

TEST(MeterGeometry, FormataNumero)
{
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    struct Case { double v; const char *text; };
    const Case cases[] = {
        {0, "0.0"}, {0.0005, "0.0005"}, {0.001, "0.0010"}, {0.005, "0.005"}, {0.01, "0.010"},
        {7.0711, "7.07"}, {100, "100.00"}, {100.4, "100"}, {1234.6, "1235"}, {-7.0711, "-7.07"},
        {-0.0005, "-0.0005"}, {-250, "-250"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormataNumero(c.v), QString::fromLatin1(c.text)) << c.v;
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(FormataNumero(7.0711), QString("7,07"));
    NumberFormat::setDecimalSeparator(QChar());
}

} // namespace
