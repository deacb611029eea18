#pragma once
// One running copy per settings folder: a lock file in that folder says a copy runs, and a
// local socket named after the folder carries the requests of a second start to it. A second
// start without paths asks the running copy to come to the front; with paths it also hands
// them over and learns which of them could not be opened.

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    enum class Role { First, Second, Failed };
    // Takes the lock (First), finds a running copy (Second), or fails (a message in *error:
    // the folder cannot hold the lock).
    Role acquire(QString *error = nullptr);
    // First copy, once it can answer: starts taking the requests of later starts (a second
    // start keeps trying to connect meanwhile).
    bool listen(QString *error = nullptr);

    // Runs in the first copy for every request: paths (absolute, maybe empty) -> texts of the
    // paths that could not be opened.
    using Handler = std::function<QStringList(const QStringList &paths)>;
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    struct Reply
    {
        bool delivered = false;
        QStringList notOpened;   // as reported by the running copy
        QString error;           // when not delivered
    };
    // Second copy: sends the request and waits for the answer (the running copy may still be
    // starting, so the connection is retried until timeoutMs).
    Reply forward(const QStringList &paths, int timeoutMs = 15000);

    QString serverName() const { return m_serverName; }
    static QString serverNameFor(const QString &folder);

private:
    void onNewConnection();

    QString m_folder;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    Handler m_handler;
};
