#pragma once
// Colours as the settings and data files store them: a 32-bit colour number whose low three
// bytes are red, green and blue (0x00BBGGRR), or, with the high byte 0xFF, a system colour
// whose index is in the low byte (4278190095 is the button face; older files write it signed,
// as -16777201, which the settings reader brings to the same number). Every stored colour
// goes through these two functions.

#include <QColor>
#include <QtGlobal>

namespace WinColor {

// The colour of a stored number. A system colour takes the application palette's matching
// role (button face, window, text, highlight ...); an unknown system index the button face.
QColor toColor(quint32 number);

// The stored number of a colour (always a plain red-green-blue number).
quint32 fromColor(const QColor &colour);

} // namespace WinColor
