/*
 * Lets one process per settings folder run as the first copy and hands it the paths of later
 * starts. acquire() settles the role by a lock file; the first copy then calls listen(), which
 * refuses without the lock, and a second one calls forward(). Request and reply have the same
 * form, kMagic and a string list. Both ends read inside a stream transaction, so a message that
 * arrives in parts is read again from its start when more bytes come.
 */
#include "shell/core/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace {
constexpr quint32 kMagic = 0x5A554E4Fu;   // request header
// Both ends must use the same format; fixing it lets copies built with different Qt releases
// understand each other.
constexpr auto kStreamVersion = QDataStream::Qt_6_4;
}

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent), m_folder(folder), m_serverName(serverNameFor(folder))
{
}

// The server closes before the lock is released, because the next copy may listen under the same
// name as soon as it gets the lock.
SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

// "zuno-" and the first 20 of the 40 hex digits of a SHA-1, which gives a short name without
// separators for any folder. Links are not resolved, so both copies must be given the folder in
// the same spelling to meet.
QString SingleInstance::serverNameFor(const QString &folder)
{
    const QString canonical = QFileInfo(folder).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("zuno-") + QString::fromLatin1(hash.left(20));
}

SingleInstance::Role SingleInstance::acquire(QString *error)
{
    if (!QDir().mkpath(m_folder)) {
        if (error)
            *error = QStringLiteral("Não foi possível criar a pasta %1").arg(m_folder);
        return Role::Failed;
    }
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QStringLiteral("zuno.lock")));
    m_lock->setStaleLockTime(0);   // stale only when the process that holds it is gone
    // A timeout of 0 tries once without waiting. LockFailedError means that another process holds
    // the lock; other errors leave the role unknown.
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() == QLockFile::LockFailedError)
            return Role::Second;
        if (error)
            *error = QStringLiteral("Não foi possível criar o arquivo de bloqueio em %1").arg(m_folder);
        return Role::Failed;
    }
    return Role::First;
}

bool SingleInstance::listen(QString *error)
{
    if (!m_lock || !m_lock->isLocked()) {
        if (error)
            *error = QStringLiteral("O bloqueio de cópia única não foi obtido.");
        return false;
    }
    if (m_server)
        return true;
    m_server = new QLocalServer(this);
    // Limits connections to the same user; it has to be set before listen() to take effect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket left under this name belongs to a copy that died.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName)) {
        if (error)
            *error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QDataStream in(socket);
            in.setVersion(kStreamVersion);
            in.startTransaction();
            quint32 magic = 0;
            QStringList paths;
            in >> magic >> paths;
            if (!in.commitTransaction())
                return;   // wait for the rest
            if (magic != kMagic) {
                socket->abort();
                return;
            }
            // Without a handler every path goes back as not opened, so the sender does not take
            // them as done.
            const QStringList notOpened = m_handler ? m_handler(paths) : paths;
            QByteArray reply;
            QDataStream out(&reply, QIODevice::WriteOnly);
            out.setVersion(kStreamVersion);
            out << kMagic << notOpened;
            socket->write(reply);
            socket->flush();
            // Closes only after pending bytes are written, so the reply is not cut off; abort()
            // above drops the connection at once.
            socket->disconnectFromServer();
        });
    }
}

SingleInstance::Reply SingleInstance::forward(const QStringList &paths, int timeoutMs)
{
    Reply r;
    // One deadline covers connecting, sending and waiting for the answer together.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(m_serverName);
        // With 5000 ms left a try waits up to 1000, with 300 left 300, with none 1. The floor of 1
        // also keeps a negative value, which means no timeout, from reaching the wait.
        if (socket.waitForConnected(int(qMax<qint64>(1, qMin<qint64>(1000, deadline.remainingTime())))))
            break;
        // Tested after the attempt, so even a timeout of 0 tries to connect once.
        if (deadline.hasExpired()) {
            r.error = QStringLiteral("Outra cópia do ZUNO está em execução mas não responde.");
            return r;
        }
        socket.abort();
        QThread::msleep(100);   // the running copy may still be starting
    }
    QByteArray request;
    QDataStream out(&request, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << kMagic << paths;
    socket.write(request);
    if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime())))) {
        r.error = socket.errorString();
        return r;
    }
    QDataStream in(&socket);
    in.setVersion(kStreamVersion);
    bool lastTry = false;
    for (;;) {
        in.startTransaction();
        quint32 magic = 0;
        QStringList notOpened;
        in >> magic >> notOpened;
        if (in.commitTransaction()) {
            if (magic != kMagic) {
                r.error = QStringLiteral("Resposta inválida da cópia em execução.");
                return r;
            }
            // Means that an answer came, not that every path opened; notOpened tells that.
            r.delivered = true;
            r.notOpened = notOpened;
            return r;
        }
        if (lastTry) {
            r.error = QStringLiteral("A cópia em execução não respondeu.");
            return r;
        }
        // When no more data comes (closed or timed out), what arrived is tried once more.
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            lastTry = true;
    }
}
