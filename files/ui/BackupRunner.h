#pragma once
// The backup of the base data folder as the file browser's "Backup" runs it: the questions, the
// target folder, the work in a worker with progress and Cancel, and the closing summary.

#include <QString>

class QAbstractButton;
class QWidget;

namespace BackupRunner {

// Asks, chooses the target and runs the backup of base; button is disabled while it runs.
void start(QWidget *parent, const QString &base, QAbstractButton *button);

}
