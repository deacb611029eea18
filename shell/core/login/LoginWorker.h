#pragma once
// The login computed off the GUI thread. Every change of the password text asks for a level;
// the hash rounds run on a pool thread on a copy of the users, one at a time, and only the
// newest text is computed next (texts typed meanwhile are skipped): typing never waits, and
// the level that arrives always belongs to the text the edit holds now.

#include "shell/core/login/UserLogin.h"

#include <QObject>
#include <memory>

class LoginWorker : public QObject
{
    Q_OBJECT
public:
    explicit LoginWorker(QObject *parent = nullptr);
    ~LoginWorker() override;

    // Asks for the level of typed for the user at index (UserLogin::login); returns the number
    // of this request. Any earlier request still waiting is dropped.
    quint64 request(const UserLogin &users, int user, const QString &typed);
    // The number of the newest request (the only one whose level is delivered).
    quint64 latest() const;
    // True while a request is waiting or being computed.
    bool busy() const;

signals:
    // The level of the newest request, delivered in this object's thread.
    void levelReady(quint64 request, int level);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    void deliver(quint64 request, int level);
};
