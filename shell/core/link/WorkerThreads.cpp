/*
 * Runs a folder walk in its own thread and then queues a follow-up call to the thread of the GUI
 * object. The base class does not start itself: each derived constructor calls start() last, after
 * waiting for its predecessor or running guiBefore.
 */
#include "shell/core/link/WorkerThreads.h"

#include "platform/core/wait/Wait.h"

#include <QMetaObject>

FolderWalkThread::FolderWalkThread(const QString &path, Walk walk, QObject *gui, std::function<void()> guiAfter)
    : Path(path), m_walk(std::move(walk)), m_gui(gui), m_guiAfter(std::move(guiAfter))
{
}

FolderWalkThread::~FolderWalkThread()
{
    // A QThread must not be destroyed while it runs, and run() still uses the members of this
    // object.
    wait();
}

void FolderWalkThread::run()
{
    if (m_walk)
        m_walk(Path);
    // The QPointer turns null when the GUI object is destroyed; the follow-up is then skipped.
    if (QObject *gui = m_gui.data(); gui && m_guiAfter)
        QMetaObject::invokeMethod(gui, m_guiAfter, Qt::QueuedConnection);
}

void FolderWalkThread::waitFinished(QThread *thread)
{
    if (!thread)
        return;
    WaitOptions o;
    o.pollMs = 10;
    // The second test covers a thread that was never started, which would otherwise be waited for
    // without end.
    waitUntil([thread] { return thread->isFinished() || !thread->isRunning(); }, o);
}

TThreadRenomeia::TThreadRenomeia(const QString &path, Walk walk, QObject *gui, std::function<void()> guiAfter,
                                 QThread *previous)
    : FolderWalkThread(path, std::move(walk), gui, std::move(guiAfter))
{
    waitFinished(previous);
    start();
}

TThreadCopiaConfig::TThreadCopiaConfig(const QString &path, Walk walk, QObject *gui,
                                       const std::function<void()> &guiBefore, std::function<void()> guiAfter)
    : FolderWalkThread(path, std::move(walk), gui, std::move(guiAfter))
{
    if (guiBefore)
        guiBefore();
    start();
}
