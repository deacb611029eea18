/*
 * Sends a channel's settings to the instrument and interprets what the link reports back. The
 * supply and gain commands share one path that clears the stop flags, sends, and then pauses.
 * checkCable leaves its outcome in flags of the link state, which cableText turns into words.
 */
#include "channels/core/channel/ChannelCommands.h"

#include "common/iface/InstrumentProtocol.h"
#include "common/iface/MainState.h"
#include "platform/core/wait/Wait.h"

#include <QCoreApplication>

namespace ChannelCommands {

namespace {

bool sendChannelCommand(InstrumentLink &link, MainStateView *state, const QByteArray &command, int pauseMs)
{
    // Reported as success, so a caller does not take the skipped command for a missing answer.
    if (state && state->abrindoConfig())
        return true;
    if (state)
        state->setStop(false);
    link.linkState().Stop = false;
    bool result = false;
    // Without a main state the hardware code comes from the link itself.
    const int code = state ? state->versaoHardware() : link.linkState().Versao_Hardware;
    if (code == NoWaitHardware) {
        // With no answer to wait for there is nothing to judge, so the result is true.
        link.writeNoWait(command);
        result = true;
    } else {
        result = link.Envia_Comando(command);
    }
    // The pause follows both paths, even when no answer came.
    waitFor(pauseMs);
    return result;
}

} // namespace

bool sendIcp(InstrumentLink &link, MainStateView *state, int nrCanal, bool on)
{
    return sendChannelCommand(link, state, InstrumentProtocol::cmdIcp(nrCanal, on), IcpPauseMs);
}

bool sendGain(InstrumentLink &link, MainStateView *state, int nrCanal, int gainIndex)
{
    return sendChannelCommand(link, state, InstrumentProtocol::cmdGain(nrCanal, gainIndex), GainPauseMs);
}

bool checkCable(InstrumentLink &link, int nrCanal)
{
    InstrumentLinkState &s = link.linkState();
    // Cleared first, so a flag left from an earlier check cannot pass for the new result.
    s.FlagCaboAberto = false;
    s.FlagCaboCurto = false;
    return link.send(InstrumentProtocol::cmdCable(nrCanal)) == SendResult::Answered;
}

QString cableText(const InstrumentLinkState &state)
{
    if (state.FlagCaboCurto)
        return QCoreApplication::translate("ChannelCommands", "CABO EM CURTO");
    if (state.FlagCaboAberto)
        return QCoreApplication::translate("ChannelCommands", "CABO EM ABERTO");
    return {};
}

// From index 3 an over-range steps to 2 and sets the flag; a following under-range then leaves 2
// alone and returns false, which stops the gain swinging between two steps. The flag is not reset
// here, so that is the caller's task before a new reading.
bool adjustGain(int &gainIndex, bool over, bool under, bool &flagSubiuGanho)
{
    if (over && gainIndex > 0) {
        --gainIndex;
        flagSubiuGanho = true;
        return true;
    }
    if (under && !flagSubiuGanho && gainIndex < GainCount - 1) {
        ++gainIndex;
        return true;
    }
    return false;
}

} // namespace ChannelCommands
