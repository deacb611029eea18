/*
 * Computes the positions, sizes and number texts needed to draw a round dial, without drawing
 * anything. dial derives centre and diameter from the widget size, and the functions for dots,
 * rings and radial lines take that result. Zero degrees is at the top and angles grow clockwise,
 * because 270 is added before the cosine and sine while screen y points down.
 */
#include "balancing/core/MeterGeometry.h"

#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace MeterGeometry {

namespace {

double rad(double deg) { return deg * std::numbers::pi / 180.0; }

// Pixel offsets far outside any screen are held where an int still holds them.
int pixels(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(std::trunc(v), -1.0e6, 1.0e6));
}

} // namespace

double offsetInRange(float offset)
{
    // Only offsets beyond two turns are reduced: 725 becomes 5 and -725 becomes -5, while 700
    // stays as it is.
    if (!std::isfinite(offset))
        return 0.0;
    return std::fabs(offset) > 720.0f ? std::fmod(double(offset), 360.0) : double(offset);
}

float EscalaAutomatica(float a, float current)
{
    // The step must be strictly larger, so a value equal to a step moves on to a later one. If no
    // step is larger, the current scale stays.
    for (float step : Escala) {
        if (step > a)
            return step;
    }
    return current;
}

std::vector<int> posicoes(int divisions, float offset)
{
    std::vector<int> p;
    if (divisions <= 0)
        return p;
    p.reserve(std::size_t(divisions));
    const double delta = offsetInRange(offset);
    // Eight divisions with offset 10 give 10, 55, 100 and so on up to 325. Results may leave 0 to
    // 359; anguloExibido folds them back.
    for (int i = 0; i < divisions; ++i)
        p.push_back(int(std::trunc(360.0 / divisions * i + delta)));
    return p;
}

int anguloExibido(int angle)
{
    // The remainder keeps the sign of the angle, so -30 needs the added turn to become 330.
    const int r = angle % 360;
    return r < 0 ? r + 360 : r;
}

Dial dial(QSize size, int resultHeight, int borderOffset)
{
    Dial d;
    d.circleWidth = size.height() - resultHeight - borderOffset / 2 + 25;
    d.centre = QPoint(size.width() / 2, (size.height() - resultHeight) / 2);
    return d;
}

QPoint pontoIndicador(const Dial &d, double angle, double radiusPercent)
{
    // 100 per cent is half of circleWidth, the dial's radius.
    const double r = d.circleWidth / 200.0 * radiusPercent;
    return QPoint(d.centre.x() + pixels(std::cos(rad(angle + 270.0)) * r),
                  d.centre.y() + pixels(std::sin(rad(angle + 270.0)) * r));
}

QRect rotuloAoLado(QPoint dot, double angle, QSize dotSize, QSize text)
{
    constexpr double kGap = 2.0;
    // Adding 90 instead of 270 points from the dot back towards the centre.
    const double ux = std::cos(rad(angle + 90.0)), uy = std::sin(rad(angle + 90.0));
    // Distance along the direction at which the label's box clears the dot's box on one axis.
    const double needX = std::fabs(ux) > 1e-6 ? (text.width() / 2.0 + dotSize.width() / 2.0 + kGap) / std::fabs(ux) : 1e9;
    const double needY = std::fabs(uy) > 1e-6 ? (text.height() / 2.0 + dotSize.height() / 2.0 + kGap) / std::fabs(uy) : 1e9;
    // Two boxes are apart once they clear each other on one axis, so the shorter distance is
    // enough. The 1e9 stands for an axis the direction does not move along.
    const double dist = std::min(needX, needY);
    const double cx = dot.x() + ux * dist, cy = dot.y() + uy * dist;
    return QRect(int(std::lround(cx - text.width() / 2.0)), int(std::lround(cy - text.height() / 2.0)), text.width(),
                 text.height());
}

std::vector<QRect> aneis(const Dial &d, int circleDivisions)
{
    std::vector<QRect> rings;
    if (circleDivisions <= 0)
        return rings;
    // The outermost step is circleWidth / 2.25 whatever the division count: width 450 with 4
    // divisions gives 50, 100, 150 and 200.
    const double step = d.circleWidth / (circleDivisions * 2.25);
    const int cx = d.centre.x(), cy = d.centre.y();
    for (int k = 1; k <= circleDivisions; ++k) {
        const int r = int(std::trunc(k * step + 0.5));
        rings.push_back(QRect(QPoint(cx - cx / 32 - r, cy - cy / 32 - r), QPoint(cx + cx / 32 + r, cy + cy / 32 + r)));
    }
    return rings;
}

QPoint fimRadial(const Dial &d, int angle)
{
    const double r = d.circleWidth / 2.0;
    const double dx = std::cos(rad(angle + 270.0)) * r, dy = std::sin(rad(angle + 270.0)) * r;
    return QPoint(d.centre.x() + int(std::trunc(dx + 0.5)), d.centre.y() + int(std::trunc(dy + 0.5)));
}

QPoint centroPosicao(QPoint end, int angle, int chars)
{
    // The shift points outwards, and its horizontal part grows with the text length to keep longer
    // labels off the line's end.
    const double dx = -std::cos(rad(angle + 90.0)) * 8.0 * chars;
    const double dy = -std::sin(rad(angle + 90.0)) * 8.0;
    return QPoint(end.x() + int(std::lround(dx)), end.y() + int(std::lround(dy)));
}

int diametroAlvo(float target, float scale, int circleWidth)
{
    if (!(scale > 0.0f) || !std::isfinite(target))
        return 0;
    // Target 5 on scale 10 with width 400 gives 200. A target beyond the scale is drawn at 420,
    // just outside the dial.
    const double dia = std::trunc(double(target) * 100.0 / double(scale) * circleWidth / 100.0);
    if (dia > circleWidth)
        return circleWidth + int(std::lround(0.05 * circleWidth));
    return dia > 0.0 ? int(dia) : 0;
}

QString FormataNumero(double value)
{
    const double v = std::fabs(value);
    // Smaller magnitudes get more decimals: 0.0005 gets 4, 0.005 gets 3, 5 gets 2 and 250 none.
    // Exactly 100 still has 2.
    int decimals = 2;
    if (v == 0.0)
        decimals = 1;
    else if (v <= 0.001)
        decimals = 4;
    else if (v <= 0.01)
        decimals = 3;
    else if (v > 100.0)
        decimals = 0;
    return NumberFormat::format(value, decimals);
}

} // namespace MeterGeometry
