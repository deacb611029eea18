#pragma once
// What the scheduler's unattended run needs of the main window beyond RouteHost: the channel
// windows one by one (speed sensor, level and speed, reading, saving every tab without a
// question), the reading controls, the chosen link and the language of the notices. The main
// window implements it and registers it; tests register a recording host. Until one registers,
// the instance is a null object on which every reading fails.

#include <QString>

class LinkRemoteReset;

class SchedulerHost
{
public:
    virtual ~SchedulerHost() = default;

    // The once-per-turn sensor button (BtnK0) of channel window ch is down.
    virtual bool k0Down(int ch) const { (void)ch; return false; }
    // Le_Nivel for the channel's number, then Mede_RPM; the measured speed.
    virtual double measureSpeed(int ch) { (void)ch; return 0.0; }
    // The channel window's speed edit (EditRPM).
    virtual void setChannelRpmText(int ch, const QString &text) { (void)ch; (void)text; }
    // LerCanal: reads every active tab of channel window ch; false on failure.
    virtual bool lerCanal(int ch) { (void)ch; return false; }
    // Saves every tab of channel window ch without asking (signal file and history row) and
    // the configuration's alarm-state file; false when something could not be saved, after
    // telling what through the prompter (the scheduler's step lists it; nothing is shown).
    virtual bool salvaCanal(int ch) { (void)ch; return false; }

    // A reading, a save or another long operation of the user runs: no step starts meanwhile.
    virtual bool readingBusy() const { return false; }

    // The main window's reading controls (stop, repeat, read all, the orbit and balancing
    // reading buttons, Leitura_Habilitada) are enabled.
    virtual void setReadingControlsEnabled(bool enabled) { (void)enabled; }

    // The internet link is chosen (MenuInternet) and the collector's address (EditInternet).
    virtual bool internetLink() const { return false; }
    virtual QString internetAddress() const { return QString(); }
    // The collector network frame's remote reset; null when there is none.
    virtual LinkRemoteReset *remoteReset() { return nullptr; }

    // The language menu: 0 Portuguese, 1 English, 2 Spanish.
    virtual int language() const { return 0; }

    static SchedulerHost &instance()
    {
        static SchedulerHost none;
        return s_instance ? *s_instance : none;
    }
    static void setInstance(SchedulerHost *host) { s_instance = host; }   // not owned

private:
    static inline SchedulerHost *s_instance = nullptr;
};
