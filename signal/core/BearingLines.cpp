/*
 * Converts a shaft speed and factors in thousandths of it into line positions on a spectrum axis
 * in Hz or kCPM. The bearing marks are built on axisFrequency(), while a calculator's frequency
 * comes from family() and is repeated by familyPositions().
 */
#include "signal/core/BearingLines.h"

#include <cmath>

namespace BearingLines {

float axisFrequency(std::int32_t factor, float rot, bool cpm)
{
    // With factor 3500 and rot 1800 this is 6300 per minute: 105 Hz or 6.3 kCPM.
    const float perMinute = float(factor) * rot / 1000.0f;
    return cpm ? perMinute / 1000.0f : perMinute / 60.0f;
}

std::array<Mark, 4> bearingMarks(const TRol &rol, float rot, bool cpm)
{
    return {Mark{axisFrequency(rol.BSF, rot, cpm), "BSF"}, Mark{axisFrequency(rol.FTF, rot, cpm), "FTF"},
            Mark{axisFrequency(rol.BPFO, rot, cpm), "BPFO"}, Mark{axisFrequency(rol.BPFI, rot, cpm), "BPFI"}};
}

QString bearingTitle(const TRol &rol)
{
    return (rol.Marca.text() + QLatin1Char(' ') + rol.Tipo.text()).left(19);
}

Family family(float rot, float val, bool cpm)
{
    Family fam;
    // The negated comparisons also turn away NaN.
    if (!(rot > 0) || !(val > 0))
        return fam;
    const double perMinute = double(rot) * double(val) / 1000.0;
    if (!std::isfinite(perMinute) || perMinute <= 0)
        return fam;
    fam.f = cpm ? perMinute / 1000.0 : perMinute / 60.0;
    fam.periodMs = 1000.0 / (perMinute / 60.0);
    return fam;
}

std::vector<double> familyPositions(double f, double top, bool showAll)
{
    std::vector<double> xs;
    if (!(f > 0) || !std::isfinite(f))
        return xs;
    if (!showAll) {
        xs.push_back(f);
        return xs;
    }
    // With f 30 and top 100 the lines are 30, 60, 90 and 120: 90 is still below the top, so one
    // more follows.
    for (int i = 1; i < 100; ++i) {
        if (i > 1 && !(xs.back() < top))
            break;
        xs.push_back(double(i) * f);
    }
    return xs;
}

} // namespace BearingLines
