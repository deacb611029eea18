/*
 * Runs UserLogin::save on a pool thread with its own copy of the users; the watcher's finished
 * handler then stores the result and clears m_busy before it emits finished(), so a slot can read
 * the outcome or start the next save.
 */
#include "shell/core/login/PasswordSaver.h"

#include <QtConcurrent/QtConcurrentRun>

PasswordSaver::PasswordSaver(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] {
        m_result = m_watcher.result();
        m_busy = false;
        emit finished();
    });
}

PasswordSaver::~PasswordSaver()
{
    wait();
}

bool PasswordSaver::start(const UserLogin &users, const QString &path)
{
    if (m_busy)
        return false;
    m_busy = true;
    m_watcher.setFuture(QtConcurrent::run([users, path] {
        Result r;
        r.users = users;
        r.ok = r.users.save(path, &r.error);
        return r;
    }));
    return true;
}

void PasswordSaver::wait()
{
    if (m_busy)
        m_watcher.waitForFinished();
}
