#pragma once
// What the scheduler's unattended run reaches of the main window: the channel windows one by one,
// the reading controls, the link and the language (SchedulerHost), and opening a configuration
// (RouteHost).

#include "common/iface/RouteHost.h"
#include "common/iface/SchedulerHost.h"

class TFormMain;

class MainSchedulerHost : public SchedulerHost, public RouteHost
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

    // RouteHost
    bool abreConfig(const QString &path) override;
    int channelWindowCount() const override;
    void message(const QString &text) override;

private:
    TFormMain &m;
};
