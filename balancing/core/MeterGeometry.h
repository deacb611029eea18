#pragma once
// Geometry and texts of the vector meter, free of widgets: the automatic scale, the fixed
// positions, where dots, rings, radial lines and labels go, and the target disc. Angles are
// degrees; 0 is at the top and angles grow clockwise.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace MeterGeometry {

// The smallest step of the scale series above a (a below the first step gives the first);
// a at or above the last step leaves current.
float EscalaAutomatica(float a, float current);

// The offset of the fixed positions as used: an offset beyond two turns is taken modulo one
// turn, a non-finite one is 0.
double offsetInRange(float offset);
// Angles of the fixed positions: trunc(360 / D x i + offset), i = 0 .. D - 1.
std::vector<int> posicoes(int divisions, float offset);
// A position's angle as its label shows it, in 0..359.
int anguloExibido(int angle);

// Dial of a meter of the given size whose result panel is resultHeight high.
struct Dial
{
    int circleWidth = 0;
    QPoint centre;
};
Dial dial(QSize size, int resultHeight, int borderOffset);

// Centre of a dot at angle, radius in per cent of the scale.
QPoint pontoIndicador(const Dial &d, double angle, double radiusPercent);
// A dot's value label of the given text size, beside the dot on its side toward the centre: as
// close as it can stand without touching the dot, with a gap of two pixels.
QRect rotuloAoLado(QPoint dot, double angle, QSize dotSize, QSize text);
// The rings as the rectangles of their ellipses.
std::vector<QRect> aneis(const Dial &d, int circleDivisions);
// End of the radial line of a position.
QPoint fimRadial(const Dial &d, int angle);
// Centre of a position's label of chars characters, pushed outward from the line's end.
QPoint centroPosicao(QPoint end, int angle, int chars);
// Diameter of the target disc: the target's share of the dial, at most a twentieth over it.
int diametroAlvo(float target, float scale, int circleWidth);

// Value of a dot's label: 4 decimals up to 0.001, 3 up to 0.01, 2 up to 100, none above;
// exactly 0 with one decimal; the user's decimal separator.
QString FormataNumero(double value);

} // namespace MeterGeometry
