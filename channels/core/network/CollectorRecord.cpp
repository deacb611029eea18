/*
 * Translates between the collectors' fixed 56-byte record and its fields, and builds and
 * recognises the request records. Addresses travel with the highest byte first, whereas port and
 * version travel with the lowest first, so the two kinds need separate helpers. decode and encode
 * use the same offsets and must be changed together.
 */
#include "channels/core/network/CollectorRecord.h"

#include "common/iface/InstrumentProtocol.h"

#include <QStringList>

namespace CollectorNet {

// Remote-reset records are built elsewhere but compared here at kRecordSize, so a differing length
// stops the build.
static_assert(kRecordSize == InstrumentProtocol::kResetRecordSize);

quint32 hostOrder(const Octets &o)
{
    return (quint32(o[0]) << 24) | (quint32(o[1]) << 16) | (quint32(o[2]) << 8) | quint32(o[3]);
}

Octets octets(quint32 h)
{
    return {quint8(h >> 24), quint8(h >> 16), quint8(h >> 8), quint8(h)};
}

QString addressText(const Octets &o)
{
    return QStringLiteral("%1.%2.%3.%4").arg(o[0]).arg(o[1]).arg(o[2]).arg(o[3]);
}

QString addressText(quint32 h) { return addressText(octets(h)); }

std::optional<quint32> parseAddress(const QString &text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 v = 0;
    for (const QString &p : parts) {
        if (p.isEmpty() || p.size() > 3)
            return std::nullopt;
        for (QChar c : p)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        const uint n = p.toUInt();
        if (n > 255)
            return std::nullopt;
        // Each group moves the earlier ones up a byte: 192, then 192 * 256 + 168 = 49320, and so
        // on.
        v = (v << 8) | n;
    }
    return v;
}

namespace {

quint8 at(QByteArrayView b, int i) { return quint8(b[i]); }

// The array's size sets how many bytes are copied; there is no bounds check, so the caller must
// have verified the length.
template <size_t N> void get(QByteArrayView b, int offset, std::array<quint8, N> &out)
{
    for (size_t i = 0; i < N; ++i)
        out[i] = at(b, offset + int(i));
}

template <size_t N> void put(QByteArray &b, int offset, const std::array<quint8, N> &in)
{
    for (size_t i = 0; i < N; ++i)
        b[offset + int(i)] = char(in[i]);
}

// Bytes 0x5F 0x76 give 0x765F, which is 30303.
quint16 getLe16(QByteArrayView b, int offset) { return quint16(at(b, offset) | (at(b, offset + 1) << 8)); }

void putLe16(QByteArray &b, int offset, quint16 v)
{
    b[offset] = char(v & 0xff);
    b[offset + 1] = char(v >> 8);
}

} // namespace

std::optional<CollectorRecord> CollectorRecord::decode(QByteArrayView b)
{
    // This one check covers every offset below, the highest being 55. Bytes beyond the record are
    // ignored.
    if (b.size() < kRecordSize)
        return std::nullopt;
    CollectorRecord r;
    get(b, 0, r.myIPAddr);
    get(b, 4, r.myMask);
    get(b, 8, r.myGateway);
    get(b, 12, r.primaryDNSServer);
    get(b, 16, r.secondaryDNSServer);
    get(b, 20, r.defaultIPAddr);
    get(b, 24, r.defaultMask);
    get(b, 28, r.netBIOSName);
    r.flags = at(b, 44);
    get(b, 45, r.myMACAddr);
    r.myPort = getLe16(b, 51);
    r.myVersion = getLe16(b, 53);
    r.resetFactory = at(b, 55);
    return r;
}

QByteArray CollectorRecord::encode() const
{
    QByteArray b(kRecordSize, '\0');
    put(b, 0, myIPAddr);
    put(b, 4, myMask);
    put(b, 8, myGateway);
    put(b, 12, primaryDNSServer);
    put(b, 16, secondaryDNSServer);
    put(b, 20, defaultIPAddr);
    put(b, 24, defaultMask);
    put(b, 28, netBIOSName);
    b[44] = char(flags);
    put(b, 45, myMACAddr);
    putLe16(b, 51, myPort);
    putLe16(b, 53, myVersion);
    b[55] = char(resetFactory);
    return b;
}

QString CollectorRecord::name() const
{
    QString s;
    // A name that fills the field has no terminating zero, so the end of the array also ends the
    // loop. Bytes are taken as Latin-1.
    for (quint8 c : netBIOSName) {
        if (c == 0)
            break;
        s.append(QChar(c));
    }
    return s;
}

bool CollectorRecord::setName(const QString &name)
{
    // Length and characters are checked before anything is written, so a refused name leaves the
    // old one intact. Only printable ASCII passes; an empty name is accepted and clears the field.
    if (name.size() > kNameSize)
        return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    // Without the zeros, writing "XY" over "ABCDE" would read back as "XYCDE".
    netBIOSName.fill(0);
    for (int i = 0; i < name.size(); ++i)
        netBIOSName[size_t(i)] = quint8(name[i].unicode());
    return true;
}

QString CollectorRecord::macText(const QString &separator) const
{
    QStringList parts;
    for (quint8 v : myMACAddr)
        parts << QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(separator);
}

QByteArray discoveryRecord() { return QByteArray(kRecordSize, '\0'); }

QByteArray factoryResetRecord()
{
    QByteArray b(kRecordSize, '\0');
    b[55] = char(kFactoryResetMark);
    return b;
}

QByteArray remoteResetRecord(quint32 h) { return InstrumentProtocol::remoteResetRecord(h); }

bool isRequestRecord(QByteArrayView bytes)
{
    if (bytes.size() < kRecordSize)
        return false;
    // Only the record's own length is compared, so a request with extra bytes after it is still
    // recognised, matching what decode reads.
    const QByteArray r = bytes.first(kRecordSize).toByteArray();
    return r == discoveryRecord() || r == factoryResetRecord() || InstrumentProtocol::isRemoteResetRecord(r);
}

} // namespace CollectorNet
