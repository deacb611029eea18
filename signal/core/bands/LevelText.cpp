/*
 * Looks for the shortest fixed-notation text that parses back to the same float by trying one more
 * decimal at a time.
 */
#include "signal/core/bands/LevelText.h"

#include "common/core/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace Bands {

QString levelText(float value)
{
    const int minimum = NumberFormat::decimals();
    if (!std::isfinite(value) || value == 0.0f)
        return NumberFormat::format(std::isfinite(value) ? 0.0 : double(value), minimum);
    const double v = double(value);
    const int intDigits = int(std::floor(std::log10(std::fabs(v)))) + 1;   // may be 0 or negative
    // 0.004 has intDigits -2, so the limit is 9 decimals; 45 caps the count for the tiniest
    // floats.
    const int maximum = std::clamp(7 - intDigits, minimum, 45);
    for (int d = minimum; d < maximum; ++d) {
        const QString text = NumberFormat::format(v, d);
        const std::optional<double> back = NumberFormat::parse(text);
        if (back && float(*back) == value)
            return text;
    }
    return NumberFormat::format(v, maximum);
}

} // namespace Bands
