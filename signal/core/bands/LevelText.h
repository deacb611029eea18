#pragma once
// Alarm levels and automatic-band numbers as stored texts: the user's decimal separator
// and at least the user's number of decimals, with as many more as the value needs to read
// back as the same float (fixed notation, at most 7 significant digits). A display
// preference of 2 decimals must not store 0.004 as "0,00" (read back as 0, which would
// unset the level), nor 0 decimals turn 2.5 into "3".

#include <QString>

namespace Bands {

QString levelText(float value);

} // namespace Bands
