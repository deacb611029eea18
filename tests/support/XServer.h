// An X server for the tests that run the X11 platform: a private Xvfb, or the server named by
// $DISPLAY. The private server runs with -noreset: by default Xvfb resets when its last client
// leaves, and a client that connects during that reset (the test itself, right after the
// probe here) is refused.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

#include <xcb/xcb.h>

class XServer
{
public:
    enum class Prefer { GivenDisplay, PrivateServer };

    explicit XServer(Prefer prefer, const QString &screen = QStringLiteral("1280x800x24"))
    {
        if (prefer == Prefer::GivenDisplay && useGiven())
            return;
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (!xvfb.isEmpty() && startPrivate(xvfb, screen))
            return;
        if (prefer == Prefer::PrivateServer && useGiven())
            return;
        why = xvfb.isEmpty() ? QStringLiteral("no Xvfb installed and no X server in $DISPLAY")
                             : QStringLiteral("Xvfb did not start and no X server in $DISPLAY: ")
                                   + QString::fromLocal8Bit(m_xvfb.readAllStandardError());
    }
    ~XServer()
    {
        if (m_xvfb.state() != QProcess::NotRunning) {
            m_xvfb.terminate();
            if (!m_xvfb.waitForFinished(5000)) {
                m_xvfb.kill();
                m_xvfb.waitForFinished(5000);
            }
        }
    }
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    static bool answers(const QByteArray &name)
    {
        xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
        const bool ok = c && !xcb_connection_has_error(c);
        if (c)
            xcb_disconnect(c);
        return ok;
    }

    // Makes this process's QApplication run on the server (the X11 platform), when there is one.
    void useInThisProcess() const
    {
        if (display.isEmpty())
            return;
        qputenv("DISPLAY", display);
        qputenv("QT_QPA_PLATFORM", "xcb");
    }

    QByteArray display;   // empty: no X server
    QString why;

private:
    bool useGiven()
    {
        const QByteArray given = qgetenv("DISPLAY");
        if (given.isEmpty() || !answers(given))
            return false;
        display = given;
        return true;
    }
    bool startPrivate(const QString &xvfb, const QString &screen)
    {
        // -displayfd picks a free display and writes its number once the server accepts clients.
        m_xvfb.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp"), QStringLiteral("-noreset"), QStringLiteral("-screen"),
                            QStringLiteral("0"), screen});
        QByteArray out;
        if (m_xvfb.waitForStarted(10000))
            while (!out.contains('\n') && m_xvfb.waitForReadyRead(10000))
                out += m_xvfb.readAllStandardOutput();
        const QByteArray number = out.trimmed();
        if (number.isEmpty() || !answers(':' + number))
            return false;
        display = ':' + number;
        return true;
    }

    QProcess m_xvfb;
};
