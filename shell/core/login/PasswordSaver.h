#pragma once
// Saving the password file off the GUI thread. The save hashes every new password and
// strengthens every older hash (UserLogin::save): a good part of a second per password, seconds
// for a list of older hashes. It runs on a pool thread on a copy of the users; the window hears
// of the end through finished() and takes the saved rows (the hashes) from saved().
//
// One save at a time: start() refuses while one runs, so a second click cannot save twice or
// save an older list over a newer one. A save that has started always ends with its file
// written (or the old file left, on an error): destroying the saver waits for it, so closing
// the window or the program during the hash rounds still saves.

#include "shell/core/login/UserLogin.h"

#include <QFutureWatcher>
#include <QObject>

class PasswordSaver : public QObject
{
    Q_OBJECT
public:
    explicit PasswordSaver(QObject *parent = nullptr);
    ~PasswordSaver() override;

    // Starts saving users to path; false (nothing started) while a save runs.
    bool start(const UserLogin &users, const QString &path);
    bool busy() const { return m_busy; }
    // Blocks until the save under way (if any) has written its file.
    void wait();

    // The outcome of the last save, valid once finished() came.
    bool ok() const { return m_result.ok; }
    QString error() const { return m_result.error; }
    const UserLogin &saved() const { return m_result.users; }

signals:
    void finished();

private:
    struct Result
    {
        bool ok = false;
        QString error;
        UserLogin users;
    };
    QFutureWatcher<Result> m_watcher;
    Result m_result;
    bool m_busy = false;
};
