// The balancing and orbit windows join the main window, both created after it. The orbit window
// reads through the same services as the balancing window, its button shows only for collectors
// that read orbits, and a read started from it follows the program's read controls.

#include "shell/ui/TFormMain.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainControls.h"
#include "shell/ui/MainMedia.h"

#include "ui_TFormMain.h"

#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "balancing/ui/TfrmBalance.h"
#include "channels/ui/TFrmSimula.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionBalanceHost.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/ui/MainHosts.h"
#include "shell/core/link/LinkModel.h"

// The balancing window reads through the acquisition; it is created after this window.
void TFormMain::connectBalance()
{
    if (!frmBalance || m_balanceHost)
        return;
    m_balanceHost = std::make_unique<AcquisitionBalanceHost>(*m_acq, *m_link, *m_acqHost);
    m_balanceHost->readAllDownQuery = [this] { return ui->BtnLerTodosCanais->isChecked(); };
    frmBalance->attach(m_balanceHost.get(), FrmSimula ? &FrmSimula->machine() : nullptr);
    frmBalance->dataFolder = [this] { return m_pastaSelecionada; };
    connectOrbit();
    // The balancing button only for collectors that balance; its window goes with it.
    const auto applyCaps = [this] {
        const bool allowed = m_linkModel->caps.balancing;
        ui->BtnBalance->setVisible(allowed);
        if (!allowed && frmBalance && frmBalance->isVisible())
            frmBalance->hide();
    };
    connect(m_linkModel.get(), &LinkModel::hardwareChanged, this, applyCaps);
    applyCaps();
    connect(frmBalance, &TfrmBalance::reportRequested, this, [] {
        if (FrmRelatorioBal) {
            FrmRelatorioBal->show();
            FrmRelatorioBal->raise();
        }
    });
}

void TFormMain::connectOrbit()
{
    if (!FrmOrbita || !m_balanceHost)
        return;
    FrmOrbita->attach(m_balanceHost.get(), FrmSimula ? &FrmSimula->machine() : nullptr);
    FrmOrbita->setDiretorioBase(m_model->DiretorioBase);
    FrmOrbita->setDataFolder(m_pastaSelecionada);
    FrmOrbita->setPreferences(m_windows->framePreferences());
    // The same logo as the channel windows' copies and printouts.
    FrmOrbita->setLogo(m_media->logo());
    // Its printout goes where the channel windows' charts go.
    FrmOrbita->setPrinterChooser([this](QPrinter &printer) { return m_controls->choosePrinter(printer); });
    const auto applyCaps = [this] {
        const bool allowed = m_linkModel->caps.orbit;
        if (FrmOrbita)
            FrmOrbita->setMede20kHz(m_linkModel->caps.mede20kHz);
        ui->BtnOrbita->setVisible(allowed);
        if (!allowed && FrmOrbita && FrmOrbita->isVisible())
            FrmOrbita->hide();
    };
    connect(m_linkModel.get(), &LinkModel::hardwareChanged, this, applyCaps);
    applyCaps();
}
