#pragma once
// Hand-off of an acquired block to the GUI thread. The signal frame starts one thread per
// block (after the previous one has ended); the thread does no work of its own: it queues
// the frame's processing to the thread of the frame's context object and ends. Nothing
// blocks on the GUI thread, so waiting for the result (FimThreadGrafico) with a nested
// event loop cannot deadlock. The file browser's backup hand-off works the same way.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <functional>

class GuiHandOffThread : public QThread
{
public:
    // work runs in context's thread; it is dropped when context is gone by then.
    GuiHandOffThread(QObject *context, std::function<void()> work)
        : m_context(context), m_work(std::move(work))
    {
    }
    ~GuiHandOffThread() override { wait(); }

    int index = 0;   // tab index of the block

protected:
    void run() override
    {
        QObject *context = m_context.data();
        if (context)
            QMetaObject::invokeMethod(context, m_work, Qt::QueuedConnection);
    }

private:
    QPointer<QObject> m_context;
    std::function<void()> m_work;
};

using TThreadGrafico = GuiHandOffThread;
using TThreadBackup = GuiHandOffThread;
