/*
 * Runs the Python mail server as a child process and gives tests its port and what it received.
 * The constructor blocks until the server prints its port; everything later comes from files that
 * the server writes into a temporary folder shared by both. A port of 0 means the start failed, so
 * tests check port() first.
 */
#pragma once
// The local SMTP server of smtp_server.py as a test peer: started on 127.0.0.1 with one user,
// its stored messages read back.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

class SmtpPeer
{
public:
    SmtpPeer(const QString &user, const QString &password)
    {
        m_process.setProgram(QStringLiteral("/usr/bin/python3"));
        m_process.setArguments({QStringLiteral(ZUNO_SOURCE_DIR "/tests/peers/scheduler/smtp_server.py"), m_dir.path(),
                                user, password});
        // Keeps error output out of the channel in which the port line is looked for.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return;
        // Up to 100 rounds of 100 ms, about 10 s. Buffered lines are checked first, since waiting
        // for new data would overlook a port line that has already arrived.
        for (int i = 0; m_port == 0 && i < 100; ++i) {
            if (!m_process.canReadLine() && !m_process.waitForReadyRead(100))
                continue;
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("PORT "))
                    m_port = line.mid(5).toInt();
            }
        }
    }
    ~SmtpPeer()
    {
        // Closing its standard input asks the server to end; it is killed only if it is still
        // running after 5 s.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
    int port() const { return m_port; }

    struct Message
    {
        QByteArray data;
        QJsonObject envelope;
    };
    // The n-th stored message (from 1), waiting a little for the server to write it.
    Message message(int n) const
    {
        const QString base = m_dir.filePath(QString::number(n));
        // The .json file marks a message as ready, for at most 100 waits of 20 ms. If it never
        // appears, no error is raised and the envelope stays empty.
        for (int i = 0; i < 100 && !QFile::exists(base + ".json"); ++i)
            QThread::msleep(20);
        Message m;
        QFile eml(base + ".eml"), env(base + ".json");
        if (eml.open(QIODevice::ReadOnly))
            m.data = eml.readAll();
        if (env.open(QIODevice::ReadOnly))
            m.envelope = QJsonDocument::fromJson(env.readAll()).object();
        return m;
    }
    // Every AUTH attempt the server saw, as "<login> <password>".
    QList<QByteArray> authAttempts() const
    {
        QFile f(m_dir.filePath(QStringLiteral("auth.log")));
        QList<QByteArray> lines = f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
        // Splitting leaves an empty piece after the final line end, which would count as an
        // attempt.
        lines.removeAll(QByteArray());
        return lines;
    }
    // Counts envelopes without waiting, unlike message().
    int count() const { return int(QDir(m_dir.path()).entryList({"*.json"}, QDir::Files).size()); }

private:
    // Declared before the process so that the folder is removed only after the server has gone.
    QTemporaryDir m_dir;
    QProcess m_process;
    int m_port = 0;
};
