#pragma once
// The network collector's settings record (APPCONFIG): 56 bytes exchanged over UDP, laid out
// as the collector's firmware keeps it. Coded field by field with explicit byte operations:
// addresses in network byte order (first octet first), port and version little-endian.
//
//   0 MyIPAddr   4 MyMask   8 MyGateway   12 PrimaryDNSServer   16 SecondaryDNSServer
//  20 DefaultIPAddr   24 DefaultMask   28 NetBIOSName[16]   44 Flags (0x40: DHCP)
//  45 MyMACAddr[6]   51 MyPort (LE)   53 MyVersion (LE)   55 ResetFactory (8: factory reset)

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace CollectorNet {

inline constexpr int kRecordSize = 56;
inline constexpr quint16 kUdpPort = 30303;          // the collectors' configuration port
inline constexpr quint16 kApplyLocalPort = 30000;   // an apply leaves from this local port
inline constexpr quint16 kTftpPort = 69;            // the collector's firmware port
inline constexpr int kDiscoveryTimeoutMs = 40000;
inline constexpr quint8 kFlagDhcp = 0x40;
inline constexpr quint8 kFactoryResetMark = 8;
inline constexpr int kNameSize = 16;

using Octets = std::array<quint8, 4>;
using Mac = std::array<quint8, 6>;

// An address in host order (as an address edit holds it) from its four octets and back.
quint32 hostOrder(const Octets &o);
Octets octets(quint32 hostOrder);
// "a.b.c.d"
QString addressText(const Octets &o);
QString addressText(quint32 hostOrder);
// "a.b.c.d" to host order; nullopt unless four decimal octets 0..255.
std::optional<quint32> parseAddress(const QString &text);

struct CollectorRecord
{
    Octets myIPAddr{}, myMask{}, myGateway{}, primaryDNSServer{}, secondaryDNSServer{};
    Octets defaultIPAddr{}, defaultMask{};   // passed back as received
    std::array<quint8, kNameSize> netBIOSName{};
    quint8 flags = 0;
    Mac myMACAddr{};
    quint16 myPort = 0;
    quint16 myVersion = 0;
    quint8 resetFactory = 0;

    // The first 56 bytes of a datagram; nullopt when it is shorter.
    static std::optional<CollectorRecord> decode(QByteArrayView bytes);
    QByteArray encode() const;

    // The name bytes up to the first zero, one character per byte.
    QString name() const;
    // Printable ASCII, at most 16 characters (an empty name gives 16 zero bytes); false and
    // nothing changed otherwise.
    bool setName(const QString &name);
    bool dhcp() const { return flags & kFlagDhcp; }
    // "AA - BB - ..." with separator " - " (the MAC edit) or "-" (messages, comparisons).
    QString macText(const QString &separator = QStringLiteral("-")) const;

    bool operator==(const CollectorRecord &) const = default;
};

// Requests.
QByteArray discoveryRecord();                        // 56 zero bytes
QByteArray factoryResetRecord();                     // zeros, byte 55 = 8
QByteArray remoteResetRecord(quint32 hostOrder);     // the address, four 0x99, zeros

// A request of ours (discovery, factory or remote reset) seen as a datagram: never a
// collector's answer.
bool isRequestRecord(QByteArrayView bytes);

} // namespace CollectorNet
