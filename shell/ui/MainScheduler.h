#pragma once
// What the scheduler's unattended run reaches of the main window: the channel windows one by one,
// the reading controls, the link and the language (SchedulerHost). Opening a configuration goes
// through the routes' RouteHost, which the main window registers once.

#include "common/iface/RouteHost.h"
#include "common/iface/SchedulerHost.h"

class TFormMain;

class MainSchedulerHost : public SchedulerHost
{
public:
    explicit MainSchedulerHost(TFormMain &main);
    ~MainSchedulerHost() override;

    // SchedulerHost
    bool k0Down(int ch) const override;
    double measureSpeed(int ch) override;
    void setChannelRpmText(int ch, const QString &text) override;
    bool lerCanal(int ch) override;
    bool salvaCanal(int ch) override;
    bool readingBusy() const override;
    void setReadingControlsEnabled(bool enabled) override;
    bool internetLink() const override;
    QString internetAddress() const override;
    LinkRemoteReset *remoteReset() override;
    int language() const override;

private:
    TFormMain &m;
};
