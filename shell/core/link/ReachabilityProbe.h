#pragma once
// The ping of the internet link choice: an ICMP echo (IPv4, 56-byte message, TTL 64) through
// an ICMP datagram socket; where the system does not allow those, a TCP connection to
// tcpPort stands in for the echo.

#include <QString>

class ReachabilityProbe
{
public:
    enum class Method { Auto, TcpOnly };
    static bool ping(const QString &host, int timeoutMs = 1000, quint16 tcpPort = 80, Method method = Method::Auto);

    // What a ping is sent to; an empty host means internetHost().
    struct Target
    {
        QString host;
        quint16 tcpPort = 80;
        Method method = Method::Auto;
    };
    static bool ping(const Target &target, int timeoutMs = 1000);

    // The public host checked before the internet link is chosen.
    static QString internetHost() { return QStringLiteral("www.debian.org"); }
};
