#pragma once
// Folder walks off the GUI thread: the rename fix-up and the configuration copy. The
// walk gets a copy of its folder and runs in the worker; its effects on the interface
// (captions, the copy menu item, the two folder fields) are queued to the GUI thread.
// The copy's menu item is disabled in the GUI thread before the walk starts, so two
// quick clicks can never start two copies.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <functional>

class FolderWalkThread : public QThread
{
public:
    using Walk = std::function<void(const QString &path)>;

    FolderWalkThread(const QString &path, Walk walk, QObject *gui, std::function<void()> guiAfter);
    ~FolderWalkThread() override;

    const QString Path;

    // Processes events until thread has finished (nullptr: at once).
    static void waitFinished(QThread *thread);

protected:
    void run() override;

private:
    Walk m_walk;
    QPointer<QObject> m_gui;
    std::function<void()> m_guiAfter;
};

// The rename fix-up of configuration references below Path. Starting one first waits for
// the previous one (give it as previous).
class TThreadRenomeia : public FolderWalkThread
{
public:
    TThreadRenomeia(const QString &path, Walk walk, QObject *gui, std::function<void()> guiAfter,
                    QThread *previous = nullptr);
};

// The copy of configuration folders from Path. guiBefore runs at once in the calling (GUI)
// thread, before the worker starts.
class TThreadCopiaConfig : public FolderWalkThread
{
public:
    TThreadCopiaConfig(const QString &path, Walk walk, QObject *gui, const std::function<void()> &guiBefore,
                       std::function<void()> guiAfter);
};
