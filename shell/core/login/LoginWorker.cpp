/*
 * Computes login levels on a pool thread, with at most one job running and one waiting. request()
 * replaces the waiting job and starts the pool loop only when none runs; the loop takes jobs until
 * none is left and queues each current result to deliver(), which emits levelReady. The object and
 * the loop both hold Shared, so it outlives whichever ends first, and its mutex guards the state
 * they exchange.
 */
#include "shell/core/login/LoginWorker.h"

#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

#include <mutex>
#include <optional>

struct LoginWorker::Shared
{
    struct Job
    {
        UserLogin users;
        int user = 0;
        QString typed;
        quint64 number = 0;
    };
    mutable std::mutex mutex;
    std::optional<Job> pending;
    quint64 latest = 0;
    bool running = false;
    LoginWorker *owner = nullptr;   // cleared when the worker goes away
};

LoginWorker::LoginWorker(QObject *parent) : QObject(parent), m_shared(std::make_shared<Shared>())
{
    m_shared->owner = this;
}

LoginWorker::~LoginWorker()
{
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    // The destructor does not wait for hash rounds under way: the loop finds no owner, drops the
    // result and ends.
    m_shared->owner = nullptr;
    m_shared->pending.reset();
}

quint64 LoginWorker::request(const UserLogin &users, int user, const QString &typed)
{
    std::shared_ptr<Shared> shared = m_shared;
    bool start = false;
    quint64 number = 0;
    {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        number = ++shared->latest;
        shared->pending = Shared::Job{users, user, typed, number};
        // The loop clears running under this same lock, so a job stored just as the loop ends
        // still gets a new one.
        if (!shared->running) {
            shared->running = true;
            start = true;
        }
    }
    if (start) {
        QThreadPool::globalInstance()->start([shared] {
            for (;;) {
                std::optional<Shared::Job> job;
                {
                    const std::lock_guard<std::mutex> lock(shared->mutex);
                    if (!shared->pending || !shared->owner) {
                        shared->running = false;
                        return;
                    }
                    // If requests 2, 3 and 4 arrive while 1 is computed, only 4 is found here.
                    job.swap(shared->pending);
                }
                // Runs without the lock, so request() does not wait for the hash rounds.
                const int level = job->users.login(job->user, job->typed);
                const std::lock_guard<std::mutex> lock(shared->mutex);
                // Posted under the lock: the worker cannot be destroyed in between, and a
                // queued call to a destroyed object is dropped by Qt.
                if (shared->owner && job->number == shared->latest) {
                    QMetaObject::invokeMethod(shared->owner, [owner = shared->owner, n = job->number, level] {
                        owner->deliver(n, level);
                    }, Qt::QueuedConnection);
                }
            }
        });
    }
    return number;
}

quint64 LoginWorker::latest() const
{
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->latest;
}

bool LoginWorker::busy() const
{
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->running;
}

void LoginWorker::deliver(quint64 request, int level)
{
    // A newer request may have come while this call was queued, so the number is checked again.
    if (request == latest())
        emit levelReady(request, level);
}
