// The orbit window joins the main window: it reads through the same services as the balancing
// window, its button shows only for collectors that read orbits, and a read started from it
// follows the program's read controls.

#include "shell/ui/TFormMain.h"

#include "ui_TFormMain.h"

#include "balancing/ui/TFrmOrbita.h"
#include "channels/ui/TFrmSimula.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionBalanceHost.h"
#include "shell/core/link/LinkModel.h"

void TFormMain::connectOrbit()
{
    if (!FrmOrbita || !m_balanceHost)
        return;
    FrmOrbita->attach(m_balanceHost.get(), FrmSimula ? &FrmSimula->machine() : nullptr);
    FrmOrbita->setBaseFolder(m_model->DiretorioBase);
    FrmOrbita->setDataFolder(m_pastaSelecionada);
    FrmOrbita->setPreferences(framePreferences());
    // The same logo as the channel windows' copies and printouts.
    FrmOrbita->setLogo(logo());
    // Its printout goes where the channel windows' charts go.
    FrmOrbita->setPrinterChooser([this](QPrinter &printer) { return choosePrinter(printer); });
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
