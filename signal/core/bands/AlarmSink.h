#pragma once
// Where the alarm evaluation of a tab hands its alarm texts while unattended measuring
// runs: the scheduler's status list. The scheduler implements it; the frame holds a
// pointer that stays null until a scheduler exists.

#include "signal/core/bands/BandEvaluation.h"

#include <QStringList>

class AlarmSink
{
public:
    virtual ~AlarmSink() = default;
    // True while the scheduler runs (its play button is down).
    virtual bool isRunning() const = 0;
    // Six texts per value in alarm (Bands::alarmTexts), appended in order.
    virtual void appendAlarmTexts(const QStringList &texts) = 0;

    // The scheduler registers itself here; every frame without a sink of its own uses it,
    // frames made during a run too.
    static AlarmSink *instance() { return s_instance; }
    static void setInstance(AlarmSink *sink) { s_instance = sink; }   // not owned

private:
    static inline AlarmSink *s_instance = nullptr;
};

namespace Bands {

// Appends the texts of every value in alarm when the sink exists and runs; returns how
// many values were handed over.
int reportAlarms(AlarmSink *sink, const QString &channelName, const TAlarme &alarme, const Values &values,
                 const Evaluation &evaluation);

} // namespace Bands
