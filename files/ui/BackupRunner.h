#pragma once
// The backup of the base data folder as the file browser's "Backup" runs it: the questions, the
// target folder, the work in a worker with progress and Cancel, and the closing summary.

#include "files/core/backup/DataBackup.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class MainBusyScope;
class QAbstractButton;
class QProgressDialog;
class QThread;
class QWidget;

namespace BackupRunner {

class Text
{
    Q_DECLARE_TR_FUNCTIONS(BackupRunner)
};

// One running backup. It holds the program busy and the button disabled until the worker
// ends, then shows the summary and deletes itself.
class BackupJob : public QObject
{
    Q_OBJECT
public:
    BackupJob(QWidget *parent, const QString &base, const QString &target, QAbstractButton *button);
    ~BackupJob() override;

    void cancel();
    const DataBackup::Report &report() const { return m_report; }

signals:
    void progressed(int done, int total, const QString &relativePath);
    void finished();

private:
    void done();

    QPointer<QWidget> m_parent;
    QPointer<QAbstractButton> m_button;
    QPointer<QProgressDialog> m_dialog;
    std::unique_ptr<MainBusyScope> m_busy;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    std::shared_ptr<DataBackup::Report> m_result;
    QThread *m_thread = nullptr;
    DataBackup::Report m_report;
};

// Asks, chooses the target and runs the backup of base; button is disabled while it runs.
// The running job (object name "BackupJob"), or null when the user declined, chose no folder,
// the target was refused or the program is busy with another operation.
BackupJob *start(QWidget *parent, const QString &base, QAbstractButton *button);

}
