#pragma once
// The rules of the preferences window that need no widgets: the folder check before it closes
// and the file the chart background picture is kept in.

#include <QString>

namespace PreferencesRules {

// The first folder that fails the check before the preferences window closes.
enum class FolderProblem { None, Dados, Alarmes, Backup };
// base and summary must name existing folders; an empty backup folder passes (removed files
// then go to the trash). An empty summary folder stands for the base folder.
FolderProblem checkFolders(const QString &base, const QString &summary, const QString &backup);

// Side in pixels of the corner picture for the size choice 0, 1, 2 (32, 64, 128); the middle
// size for any other choice.
int pictureSide(int choice);
// A picture is sized only when both its sides exceed 32 pixels; it is then written as a bitmap.
bool pictureIsSized(int width, int height);
// Where the chosen picture is kept: the settings folder + its file name, with the extension
// ".bmp" when it is sized.
QString pictureTarget(const QString &settingsFolder, const QString &chosen, bool sized);

} // namespace PreferencesRules
