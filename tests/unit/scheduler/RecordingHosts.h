/*
 * One object answers the four host interfaces from public fields and appends openings, speed
 * measurements, readings, saves, resets and alarm publishing to one shared log, so a test can
 * compare their order across interfaces as a single list. A test fills the fields and hooks first
 * and then runs the scheduler. Opening a configuration also decides which window count is reported
 * afterwards. Plain queries and the switching of the reading controls leave the log untouched.
 */
#pragma once
// Hosts that stand in for the main window during a scheduler run: scripted channel readings,
// recorded calls. Registered for the lifetime of the object.

#include "common/iface/AlarmStatePublisher.h"
#include "common/iface/LinkRemoteReset.h"
#include "common/iface/RouteHost.h"
#include "common/iface/SchedulerHost.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <map>

class RecordingHosts : public RouteHost, public SchedulerHost, public LinkRemoteReset, public AlarmStatePublisher
{
public:
    RecordingHosts()
    {
        // The reset interface has no registration here; callers get it through remoteReset().
        RouteHost::setInstance(this);
        SchedulerHost::setInstance(this);
        AlarmStatePublisher::setInstance(this);
    }
    ~RecordingHosts() override
    {
        // The pointers go back to null, not to an earlier host, so two of these objects must not
        // overlap in lifetime.
        RouteHost::setInstance(nullptr);
        SchedulerHost::setInstance(nullptr);
        AlarmStatePublisher::setInstance(nullptr);
    }

    // RouteHost
    bool abreConfig(const QString &path) override
    {
        log << "open " + path.section('/', -1);
        opened = path;
        // A name missing from channelsOf fails to open, yet it still becomes the opened file, and
        // channelWindowCount() then gives 0.
        return channelsOf.count(path.section('/', -1)) > 0;
    }
    int channelWindowCount() const override
    {
        const auto it = channelsOf.find(opened.section('/', -1));
        return it == channelsOf.end() ? 0 : it->second;
    }

    // SchedulerHost
    bool k0Down(int) const override { return k0; }
    double measureSpeed(int ch) override
    {
        log << QStringLiteral("speed %1").arg(ch);
        return speed;
    }
    bool lerCanal(int ch) override
    {
        log << QStringLiteral("read %1").arg(ch);
        // The hook runs before the result is taken, so it can still change the outcome of this
        // same reading through failures.
        if (onRead)
            onRead(ch);
        if (failures.empty())
            return true;
        const bool ok = failures.front();
        failures.pop_front();
        return ok;
    }
    bool salvaCanal(int ch) override
    {
        log << QStringLiteral("save %1").arg(ch);
        return onSave ? onSave(ch) : true;
    }
    bool readingBusy() const override { return busy; }
    void setReadingControlsEnabled(bool enabled) override { readingControls = enabled; }
    bool internetLink() const override { return internet; }
    QString internetAddress() const override { return address; }
    LinkRemoteReset *remoteReset() override { return this; }
    int language() const override { return lang; }

    // LinkRemoteReset
    void resetRemote(quint32 a) override { log << QStringLiteral("reset %1").arg(a, 8, 16, QLatin1Char('0')); }

    // AlarmStatePublisher
    void GeraJSON() override { log << "alarm state"; }

    std::map<QString, int> channelsOf;   // configuration file name -> channel windows
    QString opened;
    // An entry of false is a failed reading: {true, false} lets the first one succeed, fails the
    // second, and later ones succeed.
    std::deque<bool> failures;           // results of the next readings (true when empty)
    std::function<void(int)> onRead;
    std::function<bool(int)> onSave;     // the save's result (true when unset)
    bool k0 = false;
    double speed = 0;
    bool internet = false;
    QString address;
    int lang = 0;
    bool readingControls = true;
    bool busy = false;
    QStringList log;
};
