#pragma once
// TframeUDP: the collector network frame of the collector window. Lists the network collectors
// that answer a discovery, shows and edits the settings record of the one shown, applies it,
// sends the factory and remote resets, and updates the collector's firmware. It is the link's
// remote reset (LinkRemoteReset) of a silent collector.
//
// The main window's side comes in through the hooks below (its status pane, the "Usar Esse"
// fields, its address edit, the firmware server).

#include "channels/core/network/CollectorNetwork.h"
#include "channels/core/network/FirmwareUpdate.h"
#include "common/iface/LinkRemoteReset.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui { class TframeUDP; }
class QLineEdit;

class TframeUDP : public QWidget, public LinkRemoteReset
{
    Q_OBJECT
public:
    explicit TframeUDP(QWidget *parent = nullptr);
    ~TframeUDP() override;

    CollectorNet::CollectorNetwork &network() { return m_net; }
    // Times of the firmware update (tests shorten them).
    CollectorNet::FirmwareJob updateTimes;

    // Hooks of the main window.
    std::function<void(const QString &)> statusText;        // pnl1, then StatusPane510Main
    std::function<void(qint64 done, qint64 total)> progress; // ProgressStatus
    std::function<void(const QString &address, const QString &port, const QString &name)> useThis;
    std::function<void(const QString &port)> portShown;     // EditPortaRede on showing an entry
    std::function<QString()> mainAddress;                   // IPAddressMain
    std::function<QString()> firmwareServer;                // the settings' firmware server

    void btnDiscoverClick();
    void btnResetRemotoClick();
    // Remote reset of the collector at the address (host order); empties the list.
    void ResetQD510(quint32 hostOrder);
    void resetRemote(quint32 address) override { ResetQD510(address); }
    bool updating() const { return m_updating; }

signals:
    void updateFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    void ClearConfig();
    void LoadConfig(int index);
    void onAnswer(CollectorNet::CollectorList::Answer a);
    void onTimeout();
    void apply();
    void factoryReset();
    void btnUpdateClick();
    void setCollectorButtons(bool enabled);
    void say(const QString &text);
    void addressEdited(QLineEdit *edit, CollectorNet::AddressField field);

    std::unique_ptr<Ui::TframeUDP> ui;
    CollectorNet::CollectorNetwork m_net;
    bool m_updating = false;
};
