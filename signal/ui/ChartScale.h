#pragma once
// Amplitude scale steps of the charts: 1-based positions in the scale series Escala.

#include "common/core/Codecs.h"
#include "common/core/Geral.h"

#include <algorithm>

// A step kept inside the series (1..26); IndiceEscala answers 27 for values past its end.
inline int clampScaleStep(int step)
{
    return std::clamp(step, 1, EscalaCount);
}

// The automatic step for a largest value: the first step above 1.1 x value, 13 for 0.
inline int scaleStepFor(float value)
{
    if (value == 0.0f)
        return 13;
    return clampScaleStep(IndiceEscala(std::abs(value)));
}
