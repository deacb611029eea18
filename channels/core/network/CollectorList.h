#pragma once
// The collectors listed since the last discovery (QD510s), in answer order, with the address
// each one answered at (EnderecosResposta) and the entry shown (IndiceAtual). Answers are taken
// here; the frame shows the entry, sends and asks.
//
// An answer is a datagram of at least 56 bytes (only the first 56 count) whose address is not
// 0.0.0.0 and that is not one of our own requests. A new MAC is appended and shown. A MAC
// already listed updates that entry (not whichever one happens to be shown), becomes the one
// shown, and asks the frame to confirm and send "R" to the address it answered with.
//
// Edits go to the entry shown and are ignored while the list is empty. Every clear advances
// generation(), so a question left open across a clear can tell that its entry is gone.

#include "channels/core/network/CollectorRecord.h"

#include <QList>
#include <QString>

namespace CollectorNet {

enum class AddressField { IPAddress, Mask, Gateway, Dns1, Dns2 };

class CollectorList
{
public:
    struct Answer
    {
        enum Kind { Ignored, Listed, Updated } kind = Ignored;
        int index = -1;
        quint32 resetAddress = 0;   // Updated: where "R" goes (host order)
    };

    Answer takeDatagram(QByteArrayView bytes);

    void clear();
    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.isEmpty(); }
    int current() const { return m_current; }
    const CollectorRecord &entry(int i) const { return m_entries[i]; }
    const CollectorRecord *shown() const { return isEmpty() ? nullptr : &m_entries[m_current]; }
    quint32 answeredAt(int i) const { return m_answeredAt[i]; }
    quint64 generation() const { return m_generation; }
    int findMac(const Mac &mac) const;   // the last entry with that MAC, -1 when none

    // Stepping through the list; false at the ends or with an empty list.
    bool stepUp();
    bool stepDown();

    // Edits of the entry shown (no effect on an empty list).
    void setAddress(AddressField field, quint32 hostOrder);
    // Port text: a decimal 1..65535; false (nothing changed) otherwise.
    bool setPortText(const QString &text);
    // DHCP replaces the whole Flags byte: 0x40 when on, 0 when off (what the collectors have
    // always been sent).
    void setDhcp(bool on);
    // Name into the entry shown; false when it cannot be taken (see CollectorRecord::setName).
    bool setName(const QString &name);

    // Status after an answer: "Encontrado 1 monitor na rede" / "Encontrados n monitores na rede".
    QString statusText() const;

private:
    QList<CollectorRecord> m_entries;
    QList<quint32> m_answeredAt;
    int m_current = 0;
    quint64 m_generation = 0;
};

} // namespace CollectorNet
