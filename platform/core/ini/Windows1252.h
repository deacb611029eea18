#pragma once
// Windows-1252 text, the single-byte encoding of the data files.
//
// Decoding maps every byte to one character (the five bytes the code page leaves
// undefined map to the control characters of the same value), so decode followed
// by encode gives the same bytes back. Characters the code page cannot hold are
// written as "?".

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1252 {

QString decode(QByteArrayView bytes);
QByteArray encode(QStringView text);

} // namespace Windows1252
