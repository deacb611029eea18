/*
 * Turns the scheduler's requests into calls on the main window's channel windows, acquisition,
 * saver and link. The object registers itself as the SchedulerHost for as long as it lives.
 * Requests that need a channel window go through one lookup, and a missing window gives false, 0
 * or no action instead of an error.
 */
#include "shell/ui/MainScheduler.h"

#include "platform/core/json/JsonFile.h"
#include "ui_TFormMain.h"

#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "channels/ui/TFrmCanal.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/save/SaveAll.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/ui/TFormMain.h"

#include "platform/core/prompt/Prompter.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QAction>

namespace {

// Null for a number outside the list as well as for an empty entry, so callers test only the
// pointer.
TFrmCanal *channel(const TFormMain &m, int ch)
{
    return ch >= 0 && ch < m.FCanal.size() ? m.FCanal[ch].data() : nullptr;
}

} // namespace

MainSchedulerHost::MainSchedulerHost(TFormMain &main) : m(main)
{
    SchedulerHost::setInstance(this);   // opening a configuration goes through the routes' host
}

MainSchedulerHost::~MainSchedulerHost()
{
    // Leaves a host that was registered after this one in place.
    if (&SchedulerHost::instance() == this)
        SchedulerHost::setInstance(nullptr);
}

bool MainSchedulerHost::k0Down(int ch) const
{
    const TFrmCanal *w = channel(m, ch);
    return w && w->k0();
}

double MainSchedulerHost::measureSpeed(int ch)
{
    const TFrmCanal *w = channel(m, ch);
    if (!w)
        return 0.0;
    // The order matters: the level is read with the window's own channel number, then the speed is
    // measured, and only then is the link state read. A negative speed is returned as 0.
    m.acquisition().Le_Nivel(w->NrCanal);
    m.acquisition().Mede_RPM();
    return std::max(0.0f, m.linkController().linkState().RotacaoMain);
}

void MainSchedulerHost::setChannelRpmText(int ch, const QString &text)
{
    TFrmCanal *w = channel(m, ch);
    if (w)
        w->setRpmText(text);
}

// Without a channel window LerCanal is not called at all.
bool MainSchedulerHost::lerCanal(int ch) { return channel(m, ch) && m.windows().LerCanal(ch); }

bool MainSchedulerHost::salvaCanal(int)
{
    // The tabs of the channel windows read before this one are saved already: saving all saves
    // this window's tabs, without a question.
    const SaveResult r = m.m_save->actSalvarTodosExecute(SaveOptions{SignalFile::SavePolicy::Unattended});
    // Counts as success, for instance when an earlier call has already saved every tab.
    if (r.status == SaveResult::Status::NothingToSave)
        return true;
    // The warning tells the user the reason; the scheduler gets only the false below.
    if (!r.ok())
        Prompter::instance().warning(QCoreApplication::translate("SaveAll", "ATENÇÃO"), r.message);
    return r.ok();
}

bool MainSchedulerHost::readingBusy() const { return m.adquirindo() || m.acquisition().busy(); }

void MainSchedulerHost::setReadingControlsEnabled(bool enabled)
{
    m.ui->ActStop->setEnabled(enabled);
    if (QAction *repeat = m.linkPanel().BtnRepeat)
        repeat->setEnabled(enabled);
    // This button is switched off here but not directly on again when reading is enabled.
    if (!enabled)
        m.ui->BtnLerTodosCanais->setEnabled(false);
    m.windows().Leitura_Habilitada(enabled);
    // The reading buttons of the orbit and balancing windows, each while its window is shown.
    if (FrmOrbita && FrmOrbita->isVisible())
        FrmOrbita->setReadEnabled(enabled);
    if (frmBalance && frmBalance->isVisible())
        frmBalance->setReadEnabled(enabled);
}

bool MainSchedulerHost::internetLink() const { return m.ui->MenuInternet->isChecked(); }

QString MainSchedulerHost::internetAddress() const { return m.linkController().network.internetAddress; }

LinkRemoteReset *MainSchedulerHost::remoteReset() { return m.linkController().remoteReset(); }

int MainSchedulerHost::language() const
{
    const QString lang = m.language();
    // English is 1, Spanish 2, and any other code, Portuguese included, gives 0.
    return lang == QLatin1String("en") ? 1 : lang == QLatin1String("es") ? 2 : 0;
}

