/*
 * Starts the two servers as child processes and gives tests their ports and folders. Both
 * constructors pick a free port, launch the program and poll until the port is in use; only then
 * is ready true, so a test checks it before anything else. The destructors end the process before
 * the temporary folder is removed.
 */
#pragma once
// Local servers on 127.0.0.1 for the firmware update: python's http.server over a temporary
// folder and in.tftpd (tftpd-hpa) in the foreground, creating files in a temporary folder.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>

// Port 0 lets the system choose. The listener closes on return, so the caller can give the port to
// a server or use it as one where nobody listens.
inline quint16 freeTcpPort()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

inline quint16 freeUdpPortOnLoopback()
{
    QUdpSocket s;
    s.bind(QHostAddress::LocalHost, 0);
    return s.localPort();
}

class HttpServer
{
public:
    HttpServer()
    {
        port = freeTcpPort();
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        m_proc.start("/usr/bin/python3", {"-m", "http.server", "--bind", "127.0.0.1", "--directory", dir.path(),
                                          QString::number(port)});
        // Up to 100 tries with 30 ms between them; a process that is no longer running ends the
        // loop early with ready still false.
        for (int i = 0; i < 100 && m_proc.state() != QProcess::NotRunning; ++i) {
            QTcpSocket probe;
            probe.connectToHost(QHostAddress::LocalHost, port);
            if (probe.waitForConnected(100)) {
                ready = true;
                break;
            }
            QThread::msleep(30);
        }
    }
    ~HttpServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
    // Creates the parent folders and replaces an older file. The file closes on return, which
    // flushes the bytes before a request can ask for them.
    bool put(const QString &relative, const QByteArray &bytes)
    {
        QDir(dir.path()).mkpath(QFileInfo(dir.filePath(relative)).path());
        QFile f(dir.filePath(relative));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    QTemporaryDir dir;
    quint16 port = 0;
    bool ready = false;

private:
    QProcess m_proc;
};

class TftpServer
{
public:
    TftpServer()
    {
        // One hexadecimal digit each for owner, user, group and others, all with read, write and
        // execute.
        QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
        port = freeUdpPortOnLoopback();
        m_proc.setProcessChannelMode(QProcess::ForwardedChannels);
        // Without --create the server refuses names that do not exist yet; --secure makes the
        // folder its root, so a bare file name lands there.
        m_proc.start("/usr/sbin/in.tftpd", {"--foreground", "--address", QStringLiteral("127.0.0.1:%1").arg(port),
                                            "--create", "--permissive", "--user", "root", "--secure", dir.path()});
        // Started when its port is taken.
        for (int i = 0; i < 100 && m_proc.state() != QProcess::NotRunning; ++i) {
            QUdpSocket probe;
            // UDP has no connection to try, so a failed bind is the sign that the server holds the
            // port.
            if (!probe.bind(QHostAddress::LocalHost, port)) {
                ready = true;
                break;
            }
            // Releases the port before the sleep, or the probe itself would keep the server from
            // binding it.
            probe.close();
            QThread::msleep(30);
        }
    }
    ~TftpServer()
    {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }
    // A file that is missing gives the same empty result as an empty one.
    QByteArray received(const QString &name) const
    {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    quint16 port = 0;
    bool ready = false;

private:
    QProcess m_proc;
};
