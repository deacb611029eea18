#pragma once
// One alarm evaluation of a tab, as a frame runs it after every processed reading, after a
// signal file is opened and after "Exclui Bandas" changes: the user band values from the
// spectrum, the states and the worst state, a queued relay request, and the texts handed to
// a running scheduler. What is shown (colours, red level fields, redraws) follows from the
// returned evaluation.

#include "signal/core/bands/AlarmSink.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/bands/RelayRequest.h"

#include <span>

namespace Bands {

// values[0..2] (RMS, peak, crest factor) come in as computed by the signal engine;
// values[3..14] are recomputed from amp. sink and relay may be null.
Evaluation getAlarme(const TAlarme &alarme, std::span<const float> amp, Values &values, const QString &channelName,
                     AlarmSink *sink, RelayRequest *relay);

} // namespace Bands
