/*
 * Plays the collector's network settings service on a UDP socket, where every accepted datagram
 * has 56 bytes. onDatagram tells a search, a factory reset and a remote reset apart by their exact
 * contents and takes anything else of that size as new settings. Settings go into m_cfg, from
 * which record builds the answer, so a search after a change reports the new values. The remote
 * reset leaves this class through a callback.
 */
#include "tools/collector-emulator/NetworkSide.h"

#include <QNetworkDatagram>
#include <QStringList>

quint32 parseDotted(const QString &text, bool *ok)
{
    const QStringList p = text.split('.');
    *ok = p.size() == 4;
    quint32 v = 0;
    for (const QString &s : p) {
        bool good = false;
        const uint n = s.toUInt(&good);
        *ok = *ok && good && n < 256;
        v = (v << 8) | (n & 0xff);
    }
    return v;
}

QByteArray dotted(quint32 a)
{
    return QByteArray::number(a >> 24) + '.' + QByteArray::number((a >> 16) & 0xff) + '.'
           + QByteArray::number((a >> 8) & 0xff) + '.' + QByteArray::number(a & 0xff);
}

namespace {

void putAddress(QByteArray &r, int at, quint32 a)
{
    for (int i = 0; i < 4; ++i)
        r[at + i] = char((a >> (24 - 8 * i)) & 0xff);
}

quint32 getAddress(const QByteArray &r, int at)
{
    // The cast below stops a byte such as 0xC0 from being widened as a negative number where char
    // is signed.
    quint32 a = 0;
    for (int i = 0; i < 4; ++i)
        a = (a << 8) | uchar(r[at + i]);
    return a;
}

} // namespace

NetworkSide::NetworkSide(const NetworkConfig &cfg, QFile *log, std::function<void(const QByteArray &)> remoteReset)
    : m_cfg(cfg), m_log(log), m_remoteReset(std::move(remoteReset))
{
    connect(&m_udp, &QUdpSocket::readyRead, this, [this] {
        // Reads until empty, since one readyRead can stand for several datagrams.
        while (m_udp.hasPendingDatagrams()) {
            const QNetworkDatagram d = m_udp.receiveDatagram();
            onDatagram(d.data(), d.senderAddress(), quint16(d.senderPort()));
        }
    });
}

// Listens on the configured address; settings received later change what is reported, not the
// bound address.
bool NetworkSide::bind(quint16 port, QString *error)
{
    if (m_udp.bind(QHostAddress(m_cfg.ip), port))
        return true;
    *error = m_udp.errorString();
    return false;
}

QByteArray NetworkSide::record() const
{
    QByteArray r(56, '\0');
    putAddress(r, 0, m_cfg.ip);
    putAddress(r, 4, m_cfg.mask);
    putAddress(r, 8, m_cfg.gateway);
    putAddress(r, 12, m_cfg.dns1);
    putAddress(r, 16, m_cfg.dns2);
    putAddress(r, 20, 0xA9FE0001u);   // the default address the program passes back untouched
    putAddress(r, 24, 0xFFFF0000u);
    for (int i = 0; i < 16 && i < m_cfg.name.size(); ++i)
        r[28 + i] = m_cfg.name[i];
    r[44] = char(m_cfg.flags);
    for (int i = 0; i < 6 && i < m_cfg.mac.size(); ++i)
        r[45 + i] = m_cfg.mac[i];
    // Port and version go low byte first, unlike the addresses: port 5000 (0x1388) becomes 0x88,
    // 0x13.
    r[51] = char(m_cfg.port & 0xff);
    r[52] = char(m_cfg.port >> 8);
    r[53] = char(m_cfg.version & 0xff);
    r[54] = char(m_cfg.version >> 8);
    return r;
}

void NetworkSide::logLine(const QByteArray &line)
{
    m_log->write(line + '\n');
    m_log->flush();
}

void NetworkSide::answer(const QHostAddress &to, quint16 toPort)
{
    if (m_cfg.fault == NetworkConfig::Silent) {
        logLine("SILENT-UDP");
        return;
    }
    // Faults alter this copy, not m_cfg. Short keeps 40 bytes, which ends inside the name field at
    // 28 to 43.
    QByteArray r = record();
    if (m_cfg.fault == NetworkConfig::ZeroAddress)
        putAddress(r, 0, 0);
    if (m_cfg.fault == NetworkConfig::Short)
        r.truncate(40);
    m_udp.writeDatagram(r, to, toPort);
    if (m_cfg.fault == NetworkConfig::Repeat)
        m_udp.writeDatagram(r, to, toPort);
    logLine("ANSWER " + dotted(to.toIPv4Address()) + ':' + QByteArray::number(toPort));
}

void NetworkSide::onDatagram(const QByteArray &d, const QHostAddress &from, quint16 fromPort)
{
    const QByteArray sender = dotted(from.toIPv4Address()) + ':' + QByteArray::number(fromPort);
    if (d.size() != 56) {
        logLine("UDP-SIZE " + QByteArray::number(d.size()) + " from " + sender);
        return;
    }
    // The special forms must be tested before the settings below, or this one would be applied as
    // address 0.0.0.0.
    if (d == QByteArray(56, '\0')) {
        logLine("DISCOVERY from " + sender);
        answer(from, fromPort);
        return;
    }
    QByteArray factory(56, '\0');
    factory[55] = 8;
    if (d == factory) {
        logLine("RESET-FABRICA from " + sender);
        return;
    }
    if (d.mid(4, 4) == QByteArray(4, char(0x99)) && d.mid(8) == QByteArray(48, '\0')) {
        m_remoteReset(dotted(getAddress(d, 0)));
        return;
    }
    m_cfg.ip = getAddress(d, 0);
    m_cfg.mask = getAddress(d, 4);
    m_cfg.gateway = getAddress(d, 8);
    m_cfg.dns1 = getAddress(d, 12);
    m_cfg.dns2 = getAddress(d, 16);
    QByteArray name = d.mid(28, 16);
    // A name of 16 characters fills its field with no zero behind it.
    name.truncate(name.indexOf('\0') < 0 ? 16 : name.indexOf('\0'));
    m_cfg.name = name;
    m_cfg.flags = quint8(d[44]);
    m_cfg.port = quint16(uchar(d[51]) | (uchar(d[52]) << 8));
    logLine("APPLY from " + sender + " ip=" + dotted(m_cfg.ip) + " mask=" + dotted(m_cfg.mask) + " gateway="
            + dotted(m_cfg.gateway) + " dns1=" + dotted(m_cfg.dns1) + " dns2=" + dotted(m_cfg.dns2) + " name=" + name
            + " flags=" + QByteArray::number(m_cfg.flags, 16) + " port=" + QByteArray::number(m_cfg.port)
            + " default=" + d.mid(20, 8).toHex() + " mac=" + d.mid(45, 6).toHex());
    answer(from, fromPort);
}
