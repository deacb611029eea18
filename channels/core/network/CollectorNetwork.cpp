/*
 * Sends the requests and feeds whatever arrives on the same socket to the collector list,
 * reporting the results by signals. Each request empties the list, which advances its generation
 * and makes an older apply fail. The socket, timer and list work through Qt events, so answers
 * arrive only while the owning thread's event loop runs.
 */
#include "channels/core/network/CollectorNetwork.h"

#include <QNetworkDatagram>

namespace CollectorNet {

namespace {
// Set by a test program's set-up in the GUI thread before its windows are made; read there.
NetworkEndpoints &processDefaults()
{
    static NetworkEndpoints d;
    return d;
}
} // namespace

NetworkEndpoints NetworkEndpoints::defaults()
{
    return processDefaults();
}

void NetworkEndpoints::setDefaults(const NetworkEndpoints &endpoints)
{
    processDefaults() = endpoints;
}

CollectorNetwork::CollectorNetwork(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CollectorNetwork::timedOut);
    connect(&m_socket, &QUdpSocket::readyRead, this, &CollectorNetwork::onReadyRead);
}

bool CollectorNetwork::send(const QByteArray &record, const QList<QHostAddress> &targets)
{
    // A bound socket cannot be bound again, so it is closed first; datagrams still waiting on it
    // are discarded.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
    if (!m_socket.bind(QHostAddress(QHostAddress::AnyIPv4), m_localPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
        return false;
    bool all = true;
    // The write stands before "&& all" so that a failure on one target does not skip the remaining
    // ones.
    for (const QHostAddress &to : targets)
        all = m_socket.writeDatagram(record, to, endpoints.udpPort) == record.size() && all;
    return all;
}

void CollectorNetwork::clear()
{
    m_list.clear();
    emit cleared();
}

void CollectorNetwork::discover()
{
    clear();
    send(discoveryRecord(), endpoints.requestTargets);
    // The timer starts even when sending failed, so that case also ends in timedOut.
    m_timer.start(endpoints.discoveryTimeoutMs);
}

bool CollectorNetwork::apply(quint64 generation)
{
    if (generation != m_list.generation() || m_list.isEmpty())
        return false;
    // Record and address are taken before clear(), which empties the list behind shown(). The list
    // is cleared even when sending fails, so a second apply with the same generation returns
    // false.
    const QByteArray record = m_list.shown()->encode();
    const QHostAddress to(m_list.answeredAt(m_list.current()));
    m_localPort = endpoints.applyLocalPort;
    const bool sent = send(record, {to});
    clear();
    return sent;
}

void CollectorNetwork::factoryReset()
{
    clear();
    send(factoryResetRecord(), endpoints.requestTargets);
}

void CollectorNetwork::remoteReset(quint32 hostOrder)
{
    clear();
    send(remoteResetRecord(hostOrder), endpoints.requestTargets);
}

bool CollectorNetwork::sendResetCommand(quint32 hostOrder)
{
    QUdpSocket udp;
    return udp.writeDatagram(QByteArray("R"), QHostAddress(hostOrder), endpoints.tftpPort) == 1;
}

void CollectorNetwork::onReadyRead()
{
    // All waiting datagrams are read, since one readyRead may stand for several and is not
    // repeated while data stays unread.
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram d = m_socket.receiveDatagram();
        const CollectorList::Answer a = m_list.takeDatagram(d.data());
        if (a.kind == CollectorList::Answer::Ignored)
            continue;
        if (a.kind == CollectorList::Answer::Listed)
            m_timer.stop();
        emit answered(a);
    }
}

} // namespace CollectorNet
