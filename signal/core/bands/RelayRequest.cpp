/*
 * Guards one queued call with a flag so that repeated requests share it.
 */
#include "signal/core/bands/RelayRequest.h"

#include <QMetaObject>

RelayRequest::RelayRequest(QObject *parent) : QObject(parent) {}

void RelayRequest::request()
{
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &RelayRequest::deliver, Qt::QueuedConnection);
}

bool RelayRequest::requestFor(const Bands::Evaluation &evaluation)
{
    if (evaluation.relay)
        request();
    return evaluation.relay;
}

void RelayRequest::deliver()
{
    // Cleared before emitting, so a request raised by the receiver queues anew.
    m_pending = false;
    Q_EMIT relayRequested();
}
