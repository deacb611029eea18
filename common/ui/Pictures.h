#pragma once
// Pictures: a JPEG copy beside a bitmap, a picture scaled to a given size, and the
// 640 x 480 JPEG of point photos, register photos and camera pictures.

#include <QImage>
#include <QString>

// Writes a JPEG copy of the bitmap beside it (same name, extension ".jpg"). Nothing happens
// when the file does not exist. False when the bitmap cannot be read or the copy written.
bool BmpParaJpg(const QString &bitmapPath);

// Loads source (any readable picture format) and writes it to target stretched to
// width x height (the aspect ratio is not kept): as JPEG when jpeg is true, otherwise as a
// bitmap with the target's extension changed to ".bmp". A picture of 32 pixels or less in
// width or height is written unchanged (its own bytes) to target. False, with *error set,
// when the source cannot be read or the target written; the target is then left as it was.
bool SalvaImagemRedimensionada(const QString &source, const QString &target, int height, int width,
                               bool jpeg, QString *error = nullptr);

// Stores a picture as a 640 x 480 JPEG (quality 90) at S, whatever its size and proportions.
// The file is written once, atomically. False, with *error set, for a null picture or a
// failed write (an existing file is then left as it was).
bool Sava_JPG(const QString &S, const QImage &Picture, QString *error = nullptr);
