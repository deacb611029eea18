#pragma once
// The request to switch the collector's relay on, raised by an evaluation that finds a
// band tied to the relay above level 2.
//
// The evaluation runs inside block processing, which itself runs inside the acquisition's
// wait for the collector. Sending the relay command from there would nest a second command
// inside the first. So a request is only queued: relayRequested() is emitted later from the
// event loop, once however many requests arrived before it (the relay is latched; nothing
// here switches it off). The receiver sends the relay command through the link's command path.

#include "signal/core/bands/BandEvaluation.h"

#include <QObject>

class RelayRequest : public QObject
{
    Q_OBJECT

public:
    explicit RelayRequest(QObject *parent = nullptr);

    // Queues one request (a request already waiting absorbs it).
    void request();
    // Queues a request when the evaluation asks for the relay; returns evaluation.relay.
    bool requestFor(const Bands::Evaluation &evaluation);
    bool isPending() const { return m_pending; }

Q_SIGNALS:
    void relayRequested();

private:
    void deliver();
    bool m_pending = false;
};
