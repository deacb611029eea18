/*
 * Recomputes the user bands in place before judging them, so the states and the reported texts
 * come from the same values.
 */
#include "signal/core/bands/GetAlarme.h"

namespace Bands {

Evaluation getAlarme(const TAlarme &alarme, std::span<const float> amp, Values &values, const QString &channelName,
                     AlarmSink *sink, RelayRequest *relay)
{
    computeBandValues(alarme, amp, values);
    const Evaluation e = evaluate(alarme, values);
    if (relay)
        relay->requestFor(e);
    reportAlarms(sink, channelName, alarme, values, e);
    return e;
}

} // namespace Bands
