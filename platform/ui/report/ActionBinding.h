#pragma once
// A window's menu item bound to a designer command: the item shows the command's caption, icon,
// shortcut, enabled and checked state (kept in step when the command changes) and runs it.

#include <QString>

class QAction;
class QWidget;

namespace Report {

// The command's own shortcut moves to the item so that one key has one owner.
// A non-empty caption is the item's own and stays.
void bindAction(QAction *item, QAction *command, QWidget *commandOwner, const QString &caption = QString());

} // namespace Report
