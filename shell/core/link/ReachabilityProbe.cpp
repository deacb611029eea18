/*
 * Decides whether a host answers, blocking the caller meanwhile. The host is first reduced to one
 * IPv4 address, then an ICMP echo is tried, and a TCP connection is the substitute when the echo
 * cannot be sent for lack of permission or socket support.
 */
#include "shell/core/link/ReachabilityProbe.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QHostInfo>
#include <QTcpSocket>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Internet checksum: the one's complement of the one's complement sum of big-endian 16-bit words,
// where an odd last byte counts as the high half of a word.
quint16 checksum(const unsigned char *data, int size)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < size; i += 2)
        sum += quint32(data[i] << 8 | data[i + 1]);
    if (size & 1)
        sum += quint32(data[size - 1] << 8);
    // Carries are folded back until the sum fits 16 bits: 0x1fffe becomes 0xfffe + 1 = 0xffff, and
    // the result is 0.
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return quint16(~sum);
}

// -1: ICMP datagram sockets are not available here; 0: no echo; 1: echo received.
int icmpEcho(const QHostAddress &address, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0)
        return -1;
    const int ttl = 64;
    ::setsockopt(fd, IPPROTO_IP, IP_TTL, &ttl, sizeof ttl);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(address.toIPv4Address());

    unsigned char packet[8 + 56] = {};
    packet[0] = ICMP_ECHO;
    packet[6] = 0;
    packet[7] = 1;   // sequence 1 (the identifier is the socket's)
    for (int i = 8; i < int(sizeof packet); ++i)
        packet[i] = static_cast<unsigned char>(i);
    // The sum is taken while bytes 2 and 3 are still zero, as the checksum requires, and only then
    // stored there, high byte first.
    const quint16 sum = checksum(packet, sizeof packet);
    packet[2] = static_cast<unsigned char>(sum >> 8);
    packet[3] = static_cast<unsigned char>(sum & 0xff);
    if (::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<sockaddr *>(&to), sizeof to) < 0) {
        ::close(fd);
        return errno == EACCES || errno == EPERM ? -1 : 0;
    }
    QElapsedTimer t;
    t.start();
    int result = 0;
    while (t.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(timeoutMs - t.elapsed())) <= 0)
            break;
        unsigned char reply[1500];
        const ssize_t n = ::recv(fd, reply, sizeof reply, 0);
        // An ICMP datagram socket on Linux delivers the message without its IP header, so the type
        // is at byte 0. Other messages are dropped and the wait goes on.
        if (n >= 8 && reply[0] == ICMP_ECHOREPLY) {
            result = 1;
            break;
        }
    }
    ::close(fd);
    return result;
}

} // namespace

bool ReachabilityProbe::ping(const QString &host, int timeoutMs, quint16 tcpPort, Method method)
{
    QHostAddress address(host);
    if (address.isNull() || address.protocol() != QAbstractSocket::IPv4Protocol) {
        // Reached for names, since a literal IPv4 address needs no lookup. The lookup blocks and
        // its time is not counted in timeoutMs.
        const QHostInfo info = QHostInfo::fromName(host);
        address = QHostAddress();
        for (const QHostAddress &a : info.addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol) {
                address = a;
                break;
            }
        if (address.isNull())
            return false;
    }
    if (method == Method::Auto) {
        const int echo = icmpEcho(address, timeoutMs);
        // A silent host (0) is a final answer; only -1 goes on to the TCP attempt.
        if (echo >= 0)
            return echo == 1;
    }
    QTcpSocket socket;
    socket.connectToHost(address, tcpPort);
    // Only an established connection counts, so a host that refuses tcpPort is reported as
    // unreachable.
    const bool ok = socket.waitForConnected(timeoutMs);
    socket.abort();
    return ok;
}

bool ReachabilityProbe::ping(const Target &target, int timeoutMs)
{
    return ping(target.host.isEmpty() ? internetHost() : target.host, timeoutMs, target.tcpPort, target.method);
}
