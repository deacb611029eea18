/*
 * Turns received datagrams into list entries and applies edits to the entry shown. Entries and
 * answer addresses are two parallel lists that share an index, so they must grow and empty
 * together. The current index is valid whenever the list is not empty and 0 when it is.
 */
#include "channels/core/network/CollectorList.h"

#include <QCoreApplication>

namespace CollectorNet {

CollectorList::Answer CollectorList::takeDatagram(QByteArrayView bytes)
{
    Answer a;
    const std::optional<CollectorRecord> r = CollectorRecord::decode(bytes);
    // A discovery or factory-reset record already fails the zero-address test; the last test can
    // only matter for remote-reset records.
    if (!r || hostOrder(r->myIPAddr) == 0 || isRequestRecord(bytes))
        return a;
    const int known = findMac(r->myMACAddr);
    if (known < 0) {
        m_entries.append(*r);
        m_answeredAt.append(hostOrder(r->myIPAddr));
        m_current = count() - 1;
        a.kind = Answer::Listed;
        a.index = m_current;
        return a;
    }
    // The whole record is replaced, so edits made to this entry and not yet sent are lost.
    m_entries[known] = *r;
    m_answeredAt[known] = hostOrder(r->myIPAddr);
    m_current = known;
    a.kind = Answer::Updated;
    a.index = known;
    a.resetAddress = hostOrder(r->myIPAddr);
    return a;
}

void CollectorList::clear()
{
    m_entries.clear();
    m_answeredAt.clear();
    m_current = 0;
    ++m_generation;
}

int CollectorList::findMac(const Mac &mac) const
{
    for (int i = count() - 1; i >= 0; --i)
        if (m_entries[i].myMACAddr == mac)
            return i;
    return -1;
}

bool CollectorList::stepUp()
{
    // Adding before comparing also covers the empty list: 0 + 1 >= 0 refuses the step.
    if (m_current + 1 >= count())
        return false;
    ++m_current;
    return true;
}

bool CollectorList::stepDown()
{
    if (isEmpty() || m_current == 0)
        return false;
    --m_current;
    return true;
}

void CollectorList::setAddress(AddressField field, quint32 h)
{
    if (isEmpty())
        return;
    CollectorRecord &r = m_entries[m_current];
    const Octets o = octets(h);
    switch (field) {
    case AddressField::IPAddress: r.myIPAddr = o; break;
    case AddressField::Mask: r.myMask = o; break;
    case AddressField::Gateway: r.myGateway = o; break;
    case AddressField::Dns1: r.primaryDNSServer = o; break;
    case AddressField::Dns2: r.secondaryDNSServer = o; break;
    }
}

bool CollectorList::setPortText(const QString &text)
{
    if (isEmpty())
        return false;
    bool ok = false;
    const uint port = text.trimmed().toUInt(&ok);
    // The range is checked before narrowing to 16 bits; otherwise 70000 would be stored as 4464.
    if (!ok || port < 1 || port > 65535)
        return false;
    m_entries[m_current].myPort = quint16(port);
    return true;
}

void CollectorList::setDhcp(bool on)
{
    if (!isEmpty())
        m_entries[m_current].flags = on ? kFlagDhcp : 0;
}

bool CollectorList::setName(const QString &name)
{
    return !isEmpty() && m_entries[m_current].setName(name);
}

QString CollectorList::statusText() const
{
    // Only exactly one takes the singular; an empty list gives the plural with 0.
    if (count() == 1)
        return QCoreApplication::translate("TframeUDP", "Encontrado 1 monitor na rede");
    return QCoreApplication::translate("TframeUDP", "Encontrados %1 monitores na rede").arg(count());
}

} // namespace CollectorNet
