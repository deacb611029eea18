/*
 * Checks the collector's network record byte for byte and the list that gathers the answers. The
 * helper answer() encodes a filled CollectorRecord, takeDatagram() turns such bytes into a listed
 * entry or ignores them, and edits act on the entry shown, read back through shown(). Each list
 * test makes its own CollectorList, so no state passes between tests, but the steps inside a test
 * depend on their order.
 */
#include "channels/core/network/CollectorList.h"
#include "channels/core/network/CollectorRecord.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace CollectorNet;

namespace {

// Builds a zero-filled record with the given offset and value pairs set, so an expected record
// names just its nonzero bytes. Offsets must stay below kRecordSize.
QByteArray bytes(std::initializer_list<std::pair<int, quint8>> set)
{
    QByteArray b(kRecordSize, '\0');
    for (auto [at, v] : set)
        b[at] = char(v);
    return b;
}

// A collector's answer: address a.b.c.d, MAC ending in macTail.
QByteArray answer(quint32 ip, quint8 macTail, quint16 version = 20)
{
    CollectorRecord r;
    r.myIPAddr = octets(ip);
    r.myMask = {255, 255, 255, 0};
    // The first five octets are fixed, so macTail alone decides whether two answers come from the
    // same collector: the list recognises a known one by its MAC.
    r.myMACAddr = {0x00, 0x04, 0xA3, 0x10, 0x20, macTail};
    r.myVersion = version;
    r.setName(QStringLiteral("QD%1").arg(macTail));
    return r.encode();
}

} // namespace

TEST(CollectorRecord, RequestsAndEditedRecordsByteForByte)
{
    EXPECT_EQ(discoveryRecord(), QByteArray(56, '\0'));
    EXPECT_EQ(factoryResetRecord(), bytes({{55, 8}}));
    EXPECT_EQ(remoteResetRecord(0xC0A80007u),
              bytes({{0, 0xC0}, {1, 0xA8}, {2, 0x00}, {3, 0x07}, {4, 0x99}, {5, 0x99}, {6, 0x99}, {7, 0x99}}));

    // The whole record is compared, so an edit that strays into a neighbouring field fails too.
    // Flags sits at offset 44, right after the sixteen name bytes at 28 to 43, where a terminator
    // written behind a full name would wipe its 0x41.
    struct Case { const char *what; std::function<void(CollectorRecord &)> edit; QByteArray expected; };
    CollectorRecord base;
    base.flags = 0x41;
    const QList<Case> cases = {
        {"empty name", [](CollectorRecord &r) { ASSERT_TRUE(r.setName(QString())); }, bytes({{44, 0x41}})},
        {"three letters", [](CollectorRecord &r) { ASSERT_TRUE(r.setName("abc")); },
         bytes({{28, 'a'}, {29, 'b'}, {30, 'c'}, {44, 0x41}})},
        {"sixteen characters leave Flags alone",
         [](CollectorRecord &r) { ASSERT_TRUE(r.setName("ABCDEFGHIJKLMNOP")); },
         [] { QByteArray b = bytes({{44, 0x41}}); for (int i = 0; i < 16; ++i) b[28 + i] = char('A' + i); return b; }()},
        {"port at 51, little-endian", [](CollectorRecord &r) { r.myPort = 0x2608; }, bytes({{44, 0x41}, {51, 0x08}, {52, 0x26}})},
        {"version at 53, little-endian", [](CollectorRecord &r) { r.myVersion = 0xABCD; }, bytes({{44, 0x41}, {53, 0xCD}, {54, 0xAB}})},
        {"address in dotted order", [](CollectorRecord &r) { r.myGateway = octets(0x0A000001u); },
         bytes({{8, 10}, {11, 1}, {44, 0x41}})},
        {"MAC in display order", [](CollectorRecord &r) { r.myMACAddr = {1, 2, 3, 4, 5, 0xAB}; },
         bytes({{44, 0x41}, {45, 1}, {46, 2}, {47, 3}, {48, 4}, {49, 5}, {50, 0xAB}})},
    };
    for (const Case &c : cases) {
        CollectorRecord r = base;
        c.edit(r);
        EXPECT_EQ(r.encode().toHex(' '), c.expected.toHex(' ')) << c.what;
    }

    // DHCP on a record whose Flags is 0x41: on gives 0x40, off gives 0.
    CollectorList list;
    QByteArray a = answer(0x7F000002u, 1);
    a[44] = char(0x41);
    list.takeDatagram(a);
    list.setDhcp(true);
    // The 0x01 bit is gone as well, so switching DHCP on replaces the whole Flags byte instead of
    // setting one bit in it.
    EXPECT_EQ(list.shown()->encode()[44], char(0x40));
    list.setDhcp(false);
    EXPECT_EQ(list.shown()->encode()[44], char(0));
}

TEST(CollectorRecord, DecodesFieldsAndTexts)
{
    // The port bytes 0x10, 0x27 are read low byte first as 0x2710, which is 10000, while the
    // address bytes 192, 168, 1, 50 are read high byte first as 0xC0A80132.
    QByteArray b = bytes({{0, 192}, {1, 168}, {2, 1}, {3, 50}, {4, 255}, {5, 255}, {6, 255}, {28, 'Q'}, {29, 'D'},
                          {44, 0x40}, {45, 0x00}, {46, 0x04}, {47, 0xA3}, {48, 0x0B}, {49, 0xFF}, {50, 0x1C},
                          {51, 0x10}, {52, 0x27}, {53, 23}});
    const auto r = CollectorRecord::decode(b);
    ASSERT_TRUE(r);
    EXPECT_EQ(addressText(r->myIPAddr), "192.168.1.50");
    EXPECT_EQ(hostOrder(r->myIPAddr), 0xC0A80132u);
    EXPECT_EQ(addressText(r->myMask), "255.255.255.0");
    EXPECT_EQ(r->name(), "QD");
    EXPECT_TRUE(r->dhcp());
    EXPECT_EQ(r->macText(), "00-04-A3-0B-FF-1C");
    EXPECT_EQ(r->macText(" - "), "00 - 04 - A3 - 0B - FF - 1C");
    EXPECT_EQ(r->myPort, 10000);
    EXPECT_EQ(r->myVersion, 23);

    // Short datagrams are not records; longer ones count by their first 56 bytes.
    EXPECT_FALSE(CollectorRecord::decode(b.left(55)));
    EXPECT_EQ(CollectorRecord::decode(b + "tail")->encode(), b);

    // Names the collector cannot hold are refused and leave the name as it was.
    CollectorRecord n = *r;
    // Seventeen characters is one more than the field holds, the second text has letters outside
    // ASCII and the third a control character. The record is reused, so a partial write by a
    // refused name would show.
    for (const QString &bad : {QStringLiteral("ABCDEFGHIJKLMNOPQ"), QStringLiteral("Coletor ção"), QStringLiteral("a\tb")}) {
        EXPECT_FALSE(n.setName(bad)) << bad.toStdString();
        EXPECT_EQ(n.name(), "QD");
    }

    // Address texts.
    EXPECT_EQ(parseAddress("10.0.0.255"), 0x0A0000FFu);
    for (const char *bad : {"10.0.0", "10.0.0.256", "a.b.c.d", "1..2.3", "1.2.3.4.5", ""})
        EXPECT_FALSE(parseAddress(bad)) << bad;
}

TEST(CollectorRecord, DecodeEncodeIsTheIdentityOnRandomRecords)
{
    // The fixed seed gives the same 2000 records on each run, so a failure can be repeated. Since
    // the bytes are arbitrary, decode has to keep them raw, not in a tidied form.
    QRandomGenerator g(30303);
    for (int i = 0; i < 2000; ++i) {
        QByteArray b(kRecordSize, '\0');
        for (char &c : b)
            c = char(g.bounded(256));
        const auto r = CollectorRecord::decode(b);
        ASSERT_TRUE(r);
        ASSERT_EQ(r->encode(), b);
    }
}

TEST(CollectorList, AnswersAreListedInOrderAndBadDatagramsChangeNothing)
{
    CollectorList list;
    EXPECT_EQ(list.takeDatagram(answer(0x7F000001u, 1)).kind, CollectorList::Answer::Listed);
    EXPECT_EQ(list.statusText(), "Encontrado 1 monitor na rede");
    list.takeDatagram(answer(0x7F000002u, 2));
    list.takeDatagram(answer(0x7F000003u, 3));
    ASSERT_EQ(list.count(), 3);
    // The newest answer becomes the one shown, so after three answers the current index is 2.
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(list.statusText(), "Encontrados 3 monitores na rede");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.answeredAt(i), 0x7F000001u + quint32(i));

    QByteArray zeroAddress = answer(0x7F000009u, 9);
    zeroAddress[0] = zeroAddress[1] = zeroAddress[2] = zeroAddress[3] = 0;
    const QList<QByteArray> ignored = {answer(0x7F000009u, 9).left(40), zeroAddress, discoveryRecord(),
                                       factoryResetRecord(), remoteResetRecord(0x7F000009u), QByteArray()};
    for (const QByteArray &d : ignored)
        EXPECT_EQ(list.takeDatagram(d).kind, CollectorList::Answer::Ignored) << d.toHex().toStdString();
    EXPECT_EQ(list.count(), 3);
    EXPECT_EQ(list.current(), 2);
}

TEST(CollectorList, KnownMacUpdatesItsOwnEntryNotTheOneShown)
{
    CollectorList list;
    list.takeDatagram(answer(0x7F000001u, 1));   // A
    list.takeDatagram(answer(0x7F000002u, 2));   // B, shown
    const CollectorRecord b = list.entry(1);
    const auto a = list.takeDatagram(answer(0x7F000011u, 1, 21));   // A again, at a new address
    EXPECT_EQ(a.kind, CollectorList::Answer::Updated);
    EXPECT_EQ(a.index, 0);
    EXPECT_EQ(a.resetAddress, 0x7F000011u);
    EXPECT_EQ(list.count(), 2);
    // The updated entry also becomes the one shown, which moves the selection from 1 back to 0.
    EXPECT_EQ(list.current(), 0);
    EXPECT_EQ(list.entry(0).myVersion, 21);
    EXPECT_EQ(list.answeredAt(0), 0x7F000011u);
    EXPECT_EQ(list.entry(1), b);
}

TEST(CollectorList, EditsSteppingAndClearing)
{
    CollectorList list;
    // Nothing listed: edits are ignored, stepping does nothing.
    list.setAddress(AddressField::IPAddress, 0x01020304u);
    list.setDhcp(true);
    EXPECT_FALSE(list.setPortText("502"));
    EXPECT_FALSE(list.setName("X"));
    EXPECT_FALSE(list.stepUp());
    EXPECT_FALSE(list.stepDown());

    list.takeDatagram(answer(0x7F000001u, 1));
    list.takeDatagram(answer(0x7F000002u, 2));
    // The second answer is shown, at index 1, so there is nothing above it. Stepping stops at both
    // ends and does not wrap round.
    EXPECT_FALSE(list.stepUp());
    EXPECT_TRUE(list.stepDown());
    EXPECT_FALSE(list.stepDown());
    EXPECT_EQ(list.current(), 0);

    // The address edit changes the record, not the address it answered at.
    list.setAddress(AddressField::IPAddress, 0x7F000063u);
    list.setAddress(AddressField::Dns2, 0x08080404u);
    EXPECT_EQ(addressText(list.shown()->myIPAddr), "127.0.0.99");
    EXPECT_EQ(addressText(list.shown()->secondaryDNSServer), "8.8.4.4");
    EXPECT_EQ(list.answeredAt(0), 0x7F000001u);

    struct Port { const char *text; bool ok; quint16 port; };
    // The cases run in order on one record: a refused text leaves the port as it was, so the last
    // four still read the 65535 set by the second.
    for (const Port &p : {Port{"502", true, 502}, Port{"65535", true, 65535}, Port{"70000", false, 65535},
                          Port{"0", false, 65535}, Port{"-1", false, 65535}, Port{"9x", false, 65535}}) {
        EXPECT_EQ(list.setPortText(p.text), p.ok) << p.text;
        EXPECT_EQ(list.shown()->myPort, p.port) << p.text;
    }

    const quint64 g = list.generation();
    list.clear();
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.current(), 0);
    // The current index is 0 both before and after clearing, so it cannot reveal the change; the
    // larger generation can.
    EXPECT_GT(list.generation(), g);
}
