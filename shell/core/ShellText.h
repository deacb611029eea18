#pragma once
// Small pure helpers of the program shell.

#include <QPoint>
#include <QRect>
#include <QString>

namespace ShellText {

// "3.2.1.57" -> "3.2.1": the first three numbers of a version, joined by points
// (missing numbers count as 0).
QString versaoPrograma(const QString &fileVersion);

// Where a window of that frame may stand so that it lies inside the screen: a negative left
// or top becomes the screen's, a window sticking out on the right or bottom is moved back.
QPoint clampToScreen(const QRect &frame, const QRect &screen);

// The updater's one argument: version digits (points removed), then pairs of remote address
// and local file name for the installer, the version text and the update details, then the
// wizard picture name. base is the update server address without a trailing "/".
QString argumentoAtualizador(const QString &versao, const QString &base);

// The manual that "Ajuda" (F1) opens: its file name beside the program or in the installed data
// folder (ProgramData).
inline QString helpFileName() { return QStringLiteral("ZUNO 2017.pdf"); }

} // namespace ShellText
