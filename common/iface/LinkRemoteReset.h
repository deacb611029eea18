#pragma once
// Remote reset of a network collector by its address. The collector-network frame
// implements it with its UDP record; the link's network reconnection calls it after a
// first round without an answer.

#include <QtGlobal>

class LinkRemoteReset
{
public:
    virtual ~LinkRemoteReset() = default;
    // address: IPv4 in host order (as an address edit holds it).
    virtual void resetRemote(quint32 address) = 0;
};
