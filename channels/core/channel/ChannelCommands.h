#pragma once
// The commands a channel window sends for its own channel (ICP supply, input gain, cable
// check) and the automatic gain step, without widgets.

#include "common/iface/InstrumentLink.h"

#include <QString>

class MainStateView;

namespace ChannelCommands {

// Hardware code whose collector takes "I" and "G" written without waiting for an answer.
inline constexpr int NoWaitHardware = 6;
inline constexpr int IcpPauseMs = 100;
inline constexpr int GainPauseMs = 200;
inline constexpr int GainCount = 6;

// ICPClick: "I" + channel + "1"/"0" + CR. Nothing is sent while a configuration is being
// opened (true). The stop flag is cleared first. False: no answer.
bool sendIcp(InstrumentLink &link, MainStateView *state, int nrCanal, bool on);
// SetBoxGanho: "G" + channel + gain index 0..5 + CR, as sendIcp.
bool sendGain(InstrumentLink &link, MainStateView *state, int nrCanal, int gainIndex);

// Checa_Cabo: clears both cable flags and sends "CABO" + (channel - 1) + CR; true when
// answered (the flags then tell the cable's state).
bool checkCable(InstrumentLink &link, int nrCanal);
// "CABO EM CURTO", "CABO EM ABERTO", or empty for a sound cable.
QString cableText(const InstrumentLinkState &state);

// AjustaGanho: one automatic gain step after an OVER or UNDER answer. Lowers the index on
// over-range (and marks the reading so the gain is not raised again), raises it on
// under-range; true when the index changed and the reading must be repeated.
bool adjustGain(int &gainIndex, bool over, bool under, bool &flagSubiuGanho);

} // namespace ChannelCommands
