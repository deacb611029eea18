/*
 * Computes pulley speeds, belt length, belt frequency and belt tension for an open two-pulley
 * drive, and formats the results. compute() works in stages and returns early when the input for
 * the next one is missing, leaving the later results unset. texts() then reads those gaps to
 * decide which captions to fill, so it must be given the same input as compute().
 */
#include "channels/core/calculators/BeltDrive.h"

#include "common/core/NumberFormat.h"

#include <QCoreApplication>
#include <cmath>
#include <numbers>

namespace BeltDrive {

Result compute(const Input &in)
{
    Result r;
    // Written as negated comparisons so that NaN is refused too. d1 must be the smaller pulley or
    // equal to d2.
    if (!(in.d1 > 0) || !(in.d2 > 0) || in.d1 > in.d2)
        return r;
    r.geometry = true;
    if (in.inputP1) {
        r.rotP1 = in.rpm;
        // Both pulleys share one belt speed, so speed is inverse to diameter: d1 = 100, d2 = 200
        // and 1800 RPM at P1 give 900 RPM at P2.
        r.rotP2 = in.d1 / in.d2 * in.rpm;
    } else {
        r.rotP2 = in.rpm;
        r.rotP1 = in.d2 / in.d1 * in.rpm;
    }
    if (in.c == 0)
        return r;
    if (in.d2 >= in.c || in.c < 0) {
        r.lengthCaptionOnly = true;
        return r;
    }
    // o is the difference of the radii and phi half the wrap angle on the small pulley, in
    // degrees. The length is two straight spans plus both arcs: d1 = d2 = 100 and c = 500 give o =
    // 0, phi = 90 and 1000 + 314.16 = 1314.16 mm. The check above keeps o below c / 2, so acos and
    // sqrt stay in range.
    const double o = (in.d2 - in.d1) / 2;
    const double phi = std::acos(o / in.c) * 180.0 / std::numbers::pi;
    const double compr = 2 * std::sqrt(in.c * in.c - o * o) + (in.d2 / 2 * 180 - o * phi) * std::numbers::pi / 90;
    r.lengthMm = compr;
    r.freqCpm = in.d1 * std::numbers::pi * r.rotP1 / compr;
    if (!in.tensioning)
        return r;
    const double n = in.c * in.c - o * o;
    if (!(in.massGm > 0) || !(n > 0) || !(in.tensionN >= 0))
        return r;
    // From the vibrating string, T = 4 m L² f², with n as the squared free span; 1e-9 converts g/m
    // and mm². With 200 g/m and a 500 mm span k is 0.2, so 500 N gives 50 Hz.
    const double k = 4e-9 * in.massGm * n;
    r.naturalHz = std::sqrt(in.tensionN / k);
    const double tc = k * in.cursorHz * in.cursorHz;
    r.tensionAtCursor = tc;
    const double t = in.tensionN;
    r.thumb = tc < 0.97 * t ? Thumb::Left : (tc <= 1.03 * t ? Thumb::Centre : Thumb::Right);
    // The ratio is taken larger over smaller, so half the tension reads -100 and double reads 100.
    // Both values must be positive, as each can be the divisor.
    if (tc > 0 && t > 0)
        r.percent = int(NumberFormat::round(tc < t ? -100 * (t / tc - 1) : 100 * (tc / t - 1)));
    return r;
}

// The upper end adds the rounded half, which keeps the tension near the middle: 500 N gives 250 to
// 750.
Range trackRange(double tensionN)
{
    const double min = NumberFormat::round(tensionN / 2);
    return {int(min), int(NumberFormat::round(tensionN + min))};
}

Texts texts(const Input &in, const Result &r, bool cpm)
{
    // Takes a value per minute; the natural and cursor frequencies below are in Hz and are
    // multiplied by 60 for CPM instead.
    auto freq = [cpm](double perMinute) {
        return cpm ? NumberFormat::format(perMinute) + QStringLiteral(" CPM")
                   : NumberFormat::format(perMinute / 60) + QStringLiteral(" Hz");
    };
    Texts t;
    t.p1 = QStringLiteral("P1= ");
    t.p2 = QStringLiteral("P2= ");
    if (!r.geometry)
        return t;
    t.p1 += NumberFormat::format(r.rotP1);
    t.p2 += NumberFormat::format(r.rotP2);
    if (r.lengthCaptionOnly)
        t.length = QCoreApplication::translate("BeltDrive", "Perímetro da Correia");
    if (r.lengthMm) {
        t.length = QCoreApplication::translate("BeltDrive", "Perímetro da Correia") + QStringLiteral(" = \n") +
                   NumberFormat::format(NumberFormat::round(*r.lengthMm / 25.4)) + QLatin1Char('"');
        // compute() sets freqCpm together with lengthMm, so the one check covers both.
        t.belt = QCoreApplication::translate("BeltDrive", "Correia") + QStringLiteral("= ") + freq(*r.freqCpm);
    }
    if (in.tensioning) {
        const QString unit = cpm ? QStringLiteral(" CPM") : QStringLiteral(" Hz");
        t.natural = r.naturalHz ? QStringLiteral(" = ") + (cpm ? NumberFormat::format(*r.naturalHz * 60) + unit
                                                              : NumberFormat::format(*r.naturalHz) + unit)
                                : unit;
        if (r.tensionAtCursor && *r.tensionAtCursor > 0) {
            const QString at = cpm ? NumberFormat::format(in.cursorHz * 60) + unit : NumberFormat::format(in.cursorHz) + unit;
            t.tension = QCoreApplication::translate("BeltDrive", "Tensão a ") + at + QStringLiteral(" = ") + NumberFormat::format(*r.tensionAtCursor) +
                        QStringLiteral(" N");
        }
        if (r.percent)
            t.percent = QString::number(*r.percent) + QLatin1Char('%');
    }
    return t;
}

} // namespace BeltDrive
