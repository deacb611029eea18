/*
 * Mirrors a command onto a menu item through one sync function, run once at binding and again on
 * each change of the command, while a trigger of the item is passed back to the command.
 */
#include "platform/ui/report/ActionBinding.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace Report {

void bindAction(QAction *item, QAction *command, QWidget *commandOwner, const QString &caption)
{
    if (!item || !command)
        return;
    auto sync = [item, command, caption] {
        item->setText(caption.isEmpty() ? command->text() : caption);
        item->setIcon(command->icon());
        item->setEnabled(command->isEnabled());
        item->setCheckable(command->isCheckable());
        item->setChecked(command->isChecked());
        if (command->menu())
            item->setMenu(command->menu());
    };
    sync();
    if (!command->shortcut().isEmpty()) {
        item->setShortcut(command->shortcut());
        if (commandOwner)
            commandOwner->removeAction(command);
    }
    // The item is the context object, so the connection ends with it and sync never runs on a
    // deleted item.
    QObject::connect(command, &QAction::changed, item, sync);
    QObject::connect(command, &QAction::toggled, item, [item](bool on) { item->setChecked(on); });
    // A checkable item has already flipped itself when triggered fires, so its new state is handed
    // over. setChecked makes the command emit toggled, not triggered. Which way is used is settled
    // at binding.
    if (command->isCheckable())
        QObject::connect(item, &QAction::triggered, command, [command](bool on) { command->setChecked(on); });
    else
        QObject::connect(item, &QAction::triggered, command, [command] { command->trigger(); });
}

} // namespace Report
