#pragma once
// The collector-network side of the collector window without its widgets: the UDP socket, the
// discovery time-out and the list of answers. Every request goes out from one socket that is
// opened anew for each send (on local port 0 until an apply, then on the apply's local port,
// which it keeps) so that the answers arrive on it.
//
// Addresses, ports and times are fields so that tests replace them; the program keeps the
// defaults (broadcast 255.255.255.255, port 30303, apply from 30000, "R" to 69, 40 s).
// A test program replaces the defaults themselves (setDefaults) before any window exists, so
// that a collector window made by the program (at start-up, say) never reaches the broadcast.

#include "channels/core/network/CollectorList.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

namespace CollectorNet {

struct NetworkEndpoints
{
    QList<QHostAddress> requestTargets{QHostAddress(QHostAddress::Broadcast)};   // discovery and resets
    quint16 udpPort = kUdpPort;
    quint16 applyLocalPort = kApplyLocalPort;
    quint16 tftpPort = kTftpPort;
    int discoveryTimeoutMs = kDiscoveryTimeoutMs;

    // What a new collector network starts with: the values above unless replaced.
    static NetworkEndpoints defaults();
    static void setDefaults(const NetworkEndpoints &endpoints);
};

class CollectorNetwork : public QObject
{
    Q_OBJECT
public:
    explicit CollectorNetwork(QObject *parent = nullptr);

    NetworkEndpoints endpoints = NetworkEndpoints::defaults();
    CollectorList &list() { return m_list; }
    const CollectorList &list() const { return m_list; }

    // Empties the list and sends the discovery request; the time-out runs until the first new
    // answer.
    void discover();
    bool discovering() const { return m_timer.isActive(); }
    // Sends the entry shown to the address it answered at, from the apply's local port, then
    // empties the list. False (nothing sent) when the list changed since `generation` or is
    // empty.
    bool apply(quint64 generation);
    // The factory-reset and remote-reset requests; both empty the list.
    void factoryReset();
    void remoteReset(quint32 hostOrder);
    // The one-byte "R" to the collector's TFTP port.
    bool sendResetCommand(quint32 hostOrder);

    quint16 localPort() const { return m_localPort; }

signals:
    void cleared();                                  // the list was emptied (ClearConfig)
    void answered(CollectorList::Answer answer);     // a listed or updated entry
    void timedOut();                                 // no answer to a discovery in time

private:
    bool send(const QByteArray &record, const QList<QHostAddress> &targets);
    void clear();
    void onReadyRead();

    CollectorList m_list;
    QUdpSocket m_socket;
    QTimer m_timer;
    quint16 m_localPort = 0;
};

} // namespace CollectorNet
