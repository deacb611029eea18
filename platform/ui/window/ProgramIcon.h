#pragma once
// The programs' icon (resources/icons/zuno.svg, the same picture the desktop entries name),
// drawn at the usual icon sizes, so that no image plug-in is needed to show it.

#include <QIcon>

namespace ProgramIcon {

QIcon icon();
// Makes it the icon of every window of the running program.
void apply();

} // namespace ProgramIcon
