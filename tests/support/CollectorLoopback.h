#pragma once
// Keeps the collector requests of every collector window a test program makes (the discovery of
// the intranet choice, the link's remote reset, the factory reset) on the loopback: they go to
// 127.0.0.1, to a port this process holds and drains, never to the broadcast address. Call it
// once the application object exists and before the windows are made; a test that talks to an
// emulated collector replaces the port (or the whole value) afterwards.

#include "channels/core/network/CollectorNetwork.h"

#include <QCoreApplication>
#include <QNetworkDatagram>
#include <QUdpSocket>

inline quint16 keepCollectorsOnLoopback()
{
    static QUdpSocket *sink = nullptr;
    if (!sink) {
        sink = new QUdpSocket(QCoreApplication::instance());
        sink->bind(QHostAddress::LocalHost, 0);
        QObject::connect(sink, &QUdpSocket::readyRead, sink, [] {
            while (sink->hasPendingDatagrams())
                sink->receiveDatagram();
        });
        QObject::connect(sink, &QObject::destroyed, [] { sink = nullptr; });
    }
    CollectorNet::NetworkEndpoints e;
    e.requestTargets = {QHostAddress(QHostAddress::LocalHost)};
    e.udpPort = sink->localPort();
    e.tftpPort = sink->localPort();
    e.applyLocalPort = 0;
    CollectorNet::NetworkEndpoints::setDefaults(e);
    return e.udpPort;
}
