/*
 * Adapters that let the acquisition and the save work on a channel window and its signal frames
 * without holding on to them directly. ChannelTarget wraps the window and builds one FrameTarget
 * per frame on demand; tabs() and frames() hand these out. Both reach their widget through a
 * QPointer and test it on each call, so a window or frame closed in mid-reading turns calls into
 * no-ops or neutral values. Before a reading or a save, FrameTarget fixes the data folder and
 * opens the tab's history there, and history() then decides whether the frame's own history or the
 * target's copy takes the rows.
 */
#include "shell/ui/MainTargets.h"

#include "channels/core/config/ConfigFile.h"
#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/TFormMain.h"
#include "signal/core/history/HistoryFile.h"
#include "signal/ui/TFrameSinal.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

namespace {
// One engine shared by every target whose frame is gone. The interface returns a reference, so
// there has to be a real object behind it; what is read into it reaches no chart.
TabSignals &orphanEngine()
{
    // A frame that went away mid-call reads into a scratch engine instead of a dangling one.
    static TabSignals engine;
    return engine;
}
} // namespace

FrameTarget::FrameTarget(ChannelTarget &channel, TFrameSinal *frame) : m_channel(channel), m_frame(frame) {}

TabSignals &FrameTarget::engine()
{
    return m_frame ? m_frame->engine() : orphanEngine();
}

TabSetup FrameTarget::tabSetup() const
{
    return m_frame ? m_frame->setup() : TabSetup();
}

bool FrameTarget::isActive() const
{
    return m_frame && m_frame->setup().active;
}

// 0 until a data folder is fixed. After that the count comes from whichever history is open on the
// target's file, the frame's own first.
int FrameTarget::trendRows() const
{
    if (m_dataFolder.isEmpty())
        return 0;
    // Saves add their rows to the frame's own history (see history()).
    if (m_frame && m_frame->history().nomeHistorico() == m_history.nomeHistorico())
        return m_frame->history().model()->rowCount();
    return m_history.model()->rowCount();
}

QObject *FrameTarget::context()
{
    return m_frame.data();
}

// Cheap to call again: the history is opened only when the folder or the tab name differs from the
// last time. The folders, configuration name and alarm bands are also handed over only then, so a
// change in them alone does not reach m_history.
bool FrameTarget::fixDataFolder()
{
    const TFormMain &main = m_channel.main();
    const TabSetup setup = tabSetup();
    const QString root = main.pastaSelecionada();
    const std::optional<QString> folder = root.isEmpty() ? std::nullopt
                                                          : setup.dataFolder(root, m_channel.nomeCanal().trimmed());
    // Only the folder is cleared here. m_history and its key stay, so coming back to the same
    // folder finds the history still open.
    if (!folder) {
        m_dataFolder.clear();
        return false;
    }
    // For example, folder /data/P1/T1 with tab T1 gives the key "/data/P1/T1|T1"; another point,
    // root or tab name gives another key and so a new opening.
    const QString key = *folder + QLatin1Char('|') + setup.nome();
    m_dataFolder = *folder;
    if (key != m_historyKey) {
        m_historyKey = key;
        const MainModel *model = main.model();
        m_history.setTab(m_dataFolder, setup.nome());
        m_history.setFolders(model->DiretorioBase,
                             main.settings() ? main.settings()->values().diretorioBackup : QString());
        m_history.setNomeConfig(ConfigFile::storedName(model->DiretorioBase, model->NomeConfig));
        if (m_frame)
            m_history.setBands(History::bandsFrom(m_frame->Alarme));
        m_history.AbreHistorico(Prompter::instance());
    }
    return true;
}

// Answers "-" when the frame is gone, otherwise whatever the frame answers. The time argument is
// not used.
std::optional<QString> FrameTarget::prepareReading(const ReadingInputs &inputs, double)
{
    if (!m_frame)
        return QStringLiteral("-");
    // The result is not checked: without a data folder the reading still starts, with dataFolder()
    // empty and trendRows() at 0.
    fixDataFolder();
    return m_frame->Inicia_Leitura(inputs);
}

TabSignals::BlockResult FrameTarget::GeraGrafico(QByteArrayView line)
{
    return m_frame ? m_frame->GeraGrafico(line) : orphanEngine().GeraGrafico(line);
}

TabSignals::BlockResult FrameTarget::GeraGraficoSimulado()
{
    return m_frame ? m_frame->GeraGraficoSimulado() : orphanEngine().GeraGraficoSimulado();
}

void FrameTarget::AjustaBandas()
{
    if (m_frame)
        m_frame->AjustaBandas();
}

void FrameTarget::setSetupEnabled(bool enabled)
{
    if (m_frame)
        m_frame->setSetupLocked(!enabled);
}

void FrameTarget::finishReading(bool drawMarks)
{
    if (m_frame)
        m_frame->finishReading(drawMarks);
}

void FrameTarget::setLocateEnabled(bool enabled)
{
    if (m_frame)
        m_frame->setLocateEnabled(enabled);
}

TabHistory &FrameTarget::history()
{
    if (m_dataFolder.isEmpty())
        fixDataFolder();
    if (!m_frame)
        return m_history;
    // The frame's own trend table and history: the saved row shows in the table at once, and a
    // later save of the table from the frame keeps it (a second copy of the history here would
    // not know the rows the frame holds, nor the frame the rows written here).
    TabHistory &own = m_frame->history();
    // Example: the frame has the history of A open and the target that of B. The frame is asked to
    // reopen, unless it is busy.
    if (!m_history.nomeHistorico().isEmpty() && own.nomeHistorico() != m_history.nomeHistorico()
        && !own.isBusy())
        m_frame->AbreHistorico();
    // The names are compared again because the reopening may have been skipped or have led
    // elsewhere. If they still differ, the rows go to m_history, so they never land in another
    // tab's file.
    return own.nomeHistorico() == m_history.nomeHistorico() ? own : m_history;
}

std::vector<SignalFile::Note> FrameTarget::notes() const
{
    return m_frame ? m_frame->notas() : std::vector<SignalFile::Note>();
}

const TAlarme &FrameTarget::alarme() const
{
    // Static because a reference is returned; it stands in once the frame is gone.
    static const TAlarme none;
    return m_frame ? m_frame->Alarme : none;
}

QString FrameTarget::dataFolder() const
{
    return m_dataFolder;
}

QString FrameTarget::unit() const
{
    return TabSetup::unit(tabSetup().modeIndex, m_channel.unidade());
}

void FrameTarget::afterSave(bool saved)
{
    // A tab with readings keeps its mode, frequency and line count: they name its folder.
    if (saved && m_frame) {
        m_frame->setSetupLocked(true);
        m_frame->SetCaptionRchart();   // the charts name the file just written
    }
}

// ---------------------------------------------------------------------------------------------

ChannelTarget::ChannelTarget(TFormMain &main, TFrmCanal *window) : m_main(main), m_window(window) {}

ChannelTarget::~ChannelTarget() = default;

int ChannelTarget::nrCanal() const { return m_window ? m_window->NrCanal : 0; }
QString ChannelTarget::nomeCanal() const { return m_window ? m_window->pointName() : QString(); }
QString ChannelTarget::sensiText() const { return m_window ? m_window->sensor().sensi : QString(); }
QString ChannelTarget::unidade() const { return m_window ? m_window->sensor().unidade : QString(); }
bool ChannelTarget::acelerometro() const { return m_window && m_window->sensor().acelerometro; }
bool ChannelTarget::icp() const { return m_window && m_window->sensor().icp; }
int ChannelTarget::gainIndex() const { return m_window ? m_window->sensor().gainIndex : 0; }

void ChannelTarget::setGainIndex(int index)
{
    if (!m_window)
        return;
    m_window->setGainIndex(index);
}

bool ChannelTarget::ganhoAuto() const { return m_window && m_window->sensor().ganhoAuto; }
bool ChannelTarget::verificaCabo() const { return m_window && m_window->sensor().verificaCabo; }
bool ChannelTarget::useK0() const { return m_window && m_window->k0(); }

// Keyed by the frame's address, which a new frame may reuse after an old one is deleted. Call it
// only after tabs() has dropped the dead entries, or the new frame could get a target whose frame
// is null.
FrameTarget *ChannelTarget::targetOf(TFrameSinal *frame)
{
    auto it = m_frames.find(frame);
    if (it == m_frames.end())
        it = m_frames.emplace(frame, std::make_unique<FrameTarget>(*this, frame)).first;
    return it->second.get();
}

QList<AcquisitionFrame *> ChannelTarget::frames()
{
    QList<AcquisitionFrame *> out;
    // The cast goes down to FrameTarget because SaveTab and AcquisitionFrame are unrelated bases.
    // It holds as long as tabs() lists nothing but FrameTarget objects.
    for (SaveTab *t : tabs())
        out << static_cast<FrameTarget *>(t);
    return out;
}

// Calling this can destroy targets, so pointers from an earlier call stay good only while their
// frames live. With the window gone it returns before dropping anything.
QList<SaveTab *> ChannelTarget::tabs()
{
    QList<SaveTab *> out;
    if (!m_window)
        return out;
    // Targets of frames that went away are dropped; the others keep their history.
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        if (!it->second->frame())
            it = m_frames.erase(it);
        else
            ++it;
    }
    for (int i = 0; i < m_window->tabCount(); ++i)
        if (TFrameSinal *f = m_window->frame(i))
            out << targetOf(f);
    return out;
}

// The reference is to the window's flag or to the fallback, as things stand at the call. Fetch it
// again after a wait in which the window may close.
bool &ChannelTarget::flagOver() { return m_window ? m_window->FlagOver : m_flagOverFallback; }
bool &ChannelTarget::flagSubiuGanho() { return m_window ? m_window->FlagSubiuGanho : m_flagSubiuFallback; }

void ChannelTarget::setEditRPM(const QString &text)
{
    if (m_window)
        m_window->setRpmText(text);
}

QString ChannelTarget::editRPM() const { return m_window ? m_window->rpmText() : QString(); }

void ChannelTarget::setStatusOver(bool visible, const QString &text)
{
    if (!m_window)
        return;
    m_window->setStatusOver(visible, text);
}

// Taken from the answer itself, not from the pane's (translated) text.
void ChannelTarget::setCableAnswer(bool shorted, bool open)
{
    CaboCurto = shorted;
    CaboAberto = open;
}

void ChannelTarget::setCableFault(bool fault)
{
    if (m_window)
        m_window->setCableFault(fault);
}

void ChannelTarget::setStatusText(const QString &text)
{
    if (m_window)
        m_window->setStatusText(text);
}

void ChannelTarget::setCaption(const QString &caption)
{
    if (m_window)
        m_window->setWindowTitle(caption);
}

void ChannelTarget::openSettings()
{
    if (m_window)
        m_window->openSettings();
}

void ChannelTarget::setSettingsEnabled(bool enabled)
{
    if (!m_window)
        return;
    m_window->setSettingsEnabled(enabled);
}

void ChannelTarget::setReadEnabled(bool enabled)
{
    if (!m_window)
        return;
    m_window->setReadEnabled(enabled);
}

void ChannelTarget::setSensorEnabled(bool enabled)
{
    if (!m_window)
        return;
    m_window->setSensorEnabled(enabled);
}

void ChannelTarget::bringToFront()
{
    if (!m_window)
        return;
    // Inside an MDI area the sub-window is the one to restore, raise and activate; without one,
    // only the last raise applies.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(m_window->parentWidget())) {
        sub->showNormal();
        sub->raise();
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    m_window->raise();
}

// Null once the frame is destroyed, which is how tabs() finds the entries to drop.
TFrameSinal *FrameTarget::frame() const { return m_frame.data(); }
TFrmCanal *ChannelTarget::window() const { return m_window.data(); }
