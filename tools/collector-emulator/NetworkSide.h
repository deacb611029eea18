#pragma once
// The emulated collector's network side: its 56-byte settings record on a UDP port of its own
// loopback address. A discovery (56 zeros) is answered with the record, to the sender; an apply
// (any other record) is logged field by field, adopted (all but MAC and version) and answered
// again; the factory-reset and remote-reset records are logged. The record is coded here with
// its own offsets, apart from the program's codec.
//
// Faults: Short answers 40 bytes only, ZeroAddress answers with address 0.0.0.0, Repeat
// answers every discovery twice, Silent never answers.

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

#include <functional>

struct NetworkConfig
{
    quint32 ip = 0x7F000001u, mask = 0xFF000000u, gateway = 0, dns1 = 0, dns2 = 0;
    QByteArray name = "QD510";
    QByteArray mac = QByteArray::fromHex("0004A3000001");
    quint8 flags = 0;
    quint16 port = 0;
    quint16 version = 20;
    enum Fault { None, Short, ZeroAddress, Repeat, Silent } fault = None;
};

class NetworkSide : public QObject
{
public:
    NetworkSide(const NetworkConfig &cfg, QFile *log, std::function<void(const QByteArray &)> remoteReset);
    bool bind(quint16 port, QString *error);
    quint16 port() const { return m_udp.localPort(); }
    QByteArray record() const;

private:
    void onDatagram(const QByteArray &d, const QHostAddress &from, quint16 fromPort);
    void answer(const QHostAddress &to, quint16 toPort);
    void logLine(const QByteArray &line);

    NetworkConfig m_cfg;
    QFile *m_log;
    std::function<void(const QByteArray &)> m_remoteReset;
    QUdpSocket m_udp;
};

quint32 parseDotted(const QString &text, bool *ok);
QByteArray dotted(quint32 address);
