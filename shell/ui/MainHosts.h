/*
 * Adapters through which code written against four abstract interfaces reaches the main window
 * without knowing its type. No class here has state of its own beyond a reference to the form, so
 * nothing is cached in a host and an answer has to be obtained from the form when it is asked for.
 * Control runs both ways: an engine queries the window through the const methods and changes it
 * through the others. TFormMain is only forward-declared, so including this header does not pull
 * in the form's own header.
 */
#pragma once
// The main window as the engines of the acquisition, the save, the configuration file and the
// external command file see it. Each is a thin view of TFormMain; TFormMain owns one of each.

#include "channels/core/config/ConfigController.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/command/ExternalCommand.h"
#include "shell/core/save/SaveTarget.h"

class TFormMain;

// Besides answering queries, this host lets the acquisition switch the window's controls and
// texts; these calls return nothing, so the caller gets no word of their effect.
class MainAcquisitionHost : public AcquisitionMain
{
public:
    explicit MainAcquisitionHost(TFormMain &main) : m(main) {}

    QList<AcquisitionChannel *> channels() override;
    QString selectedFolder() const override;
    QString diretorioBase() const override;
    bool windowToFront() const override;
    bool repeat() const override;   // MainLink.cpp
    bool acquireEnabled() const override;
    void setAcquireEnabled(bool enabled) override;
    void setAcquireDown(bool down) override;
    // The interface's call is accepted and its argument dropped: through this host the stop
    // control's pressed state never changes.
    void setStopDown(bool) override {}
    void setSaveEnabled(bool enabled) override;
    void setNavigationEnabled(bool enabled) override;
    void setPanes(const QString &comunica, const QString &comando) override;
    void showStopped() override;
    void setCaptionFolder(const QString &folder) override;
    void setOtherReadButtonsEnabled(bool enabled) override;
    void message(const QString &text) override;
    void notice(const QString &text) override;

private:
    // A reference, so it cannot be null or rebound, and the form must outlive the host. Constness
    // does not pass through it: a const method here could still modify the form.
    TFormMain &m;
};

class MainSaveHost : public SaveHost
{
public:
    explicit MainSaveHost(TFormMain &main) : m(main) {}

    QList<SaveChannel *> channels() override;
    QString diretorioBase() const override;
    QString summaryFolder() const override;
    QString nomeConfig() const override;
    bool mudouConfig() const override;
    void salvaConfigComo() override;
    bool termometro() const override;
    float temperaturaMain() const override;
    // "Nome_do_Monitor" of the alarm-state file: the collector's name on a network link.
    QString monitorName() const override;
    int versaoHardware() const override;
    void setSaveEnabled(bool enabled) override;
    void message(const QString &text) override;
    void unattendedMessage(const QString &text) override;

private:
    TFormMain &m;
};

class MainConfigHost : public ConfigHost
{
public:
    explicit MainConfigHost(TFormMain &main) : m(main) {}

    int channelCount() const override;
    // Returned by value: editing the result does not alter the window until it is handed back
    // through applyChannel.
    ChannelConfig channelConfig(int index) const override;
    void setChannelCount(int count) override;
    void applyChannel(int index, const ChannelConfig &config, const QString &enderArquivoAudio) override;
    void setChannelName(int index, const QString &name) override;
    void focusChannelName(int index) override;
    bool saveTrendTables(int index, QString *error) override;
    ConfigLink link() const override;
    void applyLink(const ConfigLink &link, bool hidPresent) override;
    QString versionText() const override;
    QString selectedDataFolder() const override;
    void selectDataFolder(const QString &folder) override;
    void showDataTree() override;
    void openingStarted() override;
    void configurationOpened() override;
    void configurationSaved() override;
    void recentListChanged(const QStringList &list) override;

private:
    TFormMain &m;
};

// The two non-const methods act on the window and report back by bool; the const ones only answer.
class MainCommandHost : public ExternalCommandHost
{
public:
    explicit MainCommandHost(TFormMain &main) : m(main) {}

    QString diretorioBase() const override;
    QString currentConfiguration() const override;
    bool openConfiguration(const QString &path) override;
    bool acquireAndSave() override;
    bool busy() const override;

private:
    TFormMain &m;
};
