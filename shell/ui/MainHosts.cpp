/*
 * Carries the requests of the acquisition, save, configuration and command-file logic over to the
 * main window, and reads its state back for them. The hosts share the window m and go through it
 * to the widgets, the models and the channel windows. Channel indices are positions in
 * m.channelWindows(), looked up again on each call, and an index out of range is ignored or
 * answered with a default. So setChannelCount has to run before applyChannel or setChannelName for
 * a configuration with more channels than there are windows.
 */
#include "shell/ui/MainHosts.h"

#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "files/core/alarmstate/AlarmStateFile.h"
#include "files/ui/DataTreePanel.h"

#include "channels/ui/TFrmCanal.h"
#include "platform/core/prompt/Prompter.h"
#include "shell/core/MainModel.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/MainTargets.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainControls.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/Version.h"
#include "ui_TFormMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

namespace {
// Makes a folder ready for a file name to be appended: "C:/Dados" becomes "C:/Dados/", while a
// path already ending in either kind of slash is unchanged. An empty folder stays empty, since "/"
// would turn "no folder" into the root.
QString withSlash(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}
} // namespace

// ---- acquisition ------------------------------------------------------------------------------

QList<AcquisitionChannel *> MainAcquisitionHost::channels()
{
    // Built afresh on each call, in the order of channelWindows(); a list kept by the caller does
    // not follow windows opened or closed later.
    QList<AcquisitionChannel *> out;
    for (TFrmCanal *w : m.channelWindows())
        out << m.targetOf(w);
    return out;
}

QString MainAcquisitionHost::selectedFolder() const { return withSlash(m.pastaSelecionada()); }
QString MainAcquisitionHost::diretorioBase() const { return withSlash(m.model()->DiretorioBase); }

bool MainAcquisitionHost::windowToFront() const
{
    // Without settings the answer is false, so the windows stay where they are.
    return m.settings() && m.settings()->values().janelaFrente;
}

// The button alone is read back as the state, so the button and the action must be switched
// together, as setAcquireEnabled does.
bool MainAcquisitionHost::acquireEnabled() const { return m.ui->BtnLerTodosCanais->isEnabled(); }

void MainAcquisitionHost::setAcquireEnabled(bool enabled)
{
    m.ui->BtnLerTodosCanais->setEnabled(enabled);
    m.ui->actAdquire->setEnabled(enabled);
}

void MainAcquisitionHost::setAcquireDown(bool down) { m.ui->BtnLerTodosCanais->setChecked(down); }
void MainAcquisitionHost::setSaveEnabled(bool enabled) { m.ui->actSalvarTodos->setEnabled(enabled); }

void MainAcquisitionHost::setNavigationEnabled(bool enabled)
{
    m.ui->actAbreConfig->setEnabled(enabled);
    // Saving a configuration also needs at least one channel entry; enabling navigation with
    // FCanal empty leaves this item disabled.
    m.ui->MenuSalvaConfig->setEnabled(enabled && !m.FCanal.isEmpty());
    m.ui->MenuRecentes->setEnabled(enabled);
}

void MainAcquisitionHost::setPanes(const QString &comunica, const QString &comando)
{
    m.m_linkModel->setStatusComunica(comunica);
    m.m_linkModel->setStatusComando(comando);
}

// The command pane gets a translation context and source text here, not a finished string as in
// setPanes.
void MainAcquisitionHost::showStopped()
{
    m.m_linkModel->setStatusComunica(QString());
    m.m_linkModel->setStatusComandoTr(kParadoContext, kParado);
}

void MainAcquisitionHost::setCaptionFolder(const QString &folder)
{
    // An empty folder keeps the present title rather than blanking it.
    if (!folder.isEmpty())
        m.setWindowTitle(folder);
}

void MainAcquisitionHost::setOtherReadButtonsEnabled(bool enabled)
{
    // Either window may not exist, so each pointer is tested on its own.
    if (frmBalance)
        frmBalance->setReadEnabled(enabled);
    if (FrmOrbita)
        FrmOrbita->setReadEnabled(enabled);
}

void MainAcquisitionHost::message(const QString &text) { m.My_Message(text); }
void MainAcquisitionHost::notice(const QString &text) { m.showNotice(text); }

// ---- save -------------------------------------------------------------------------------------

QList<SaveChannel *> MainSaveHost::channels()
{
    QList<SaveChannel *> out;
    for (TFrmCanal *w : m.channelWindows())
        out << m.targetOf(w);
    return out;
}

// Passed on as the model holds it, unlike the acquisition host's diretorioBase(), which ends in a
// slash.
QString MainSaveHost::diretorioBase() const { return m.model()->DiretorioBase; }
QString MainSaveHost::summaryFolder() const { return m.model()->diretorioBaseAlarmes(); }
QString MainSaveHost::nomeConfig() const { return m.model()->NomeConfig; }
bool MainSaveHost::mudouConfig() const { return m.model()->MudouConfig; }
void MainSaveHost::salvaConfigComo() { m.MenuSalvaConfigClick(); }
bool MainSaveHost::termometro() const { return m.controls().termometro(); }
float MainSaveHost::temperaturaMain() const { return m.m_linkModel->s.TemperaturaMain; }
QString MainSaveHost::monitorName() const
{
    // The name field may not exist; the link kind is then passed with an empty name.
    return AlarmState::monitorName(m.linkKind(), m.linkPanel().EditNomeIP ? m.linkPanel().EditNomeIP->text() : QString());
}
int MainSaveHost::versaoHardware() const { return m.m_linkModel->s.Versao_Hardware; }
void MainSaveHost::setSaveEnabled(bool enabled) { m.ui->actSalvarTodos->setEnabled(enabled); }
void MainSaveHost::message(const QString &text) { m.My_Message(text); }

void MainSaveHost::unattendedMessage(const QString &text)
{
    SaveHost::unattendedMessage(text);   // the log keeps every line
    m.showNotice(text);
}

// ---- configuration ----------------------------------------------------------------------------

int MainConfigHost::channelCount() const { return int(m.channelWindows().size()); }

ChannelConfig MainConfigHost::channelConfig(int index) const
{
    const QList<TFrmCanal *> w = m.channelWindows();
    // An index out of range gives a default ChannelConfig, not an error.
    return index >= 0 && index < w.size() ? w.at(index)->SalvaConfigCanal() : ChannelConfig();
}

// Opens or closes windows until there are count of them. If NovaJanela fails (negative result) it
// stops there, so fewer windows than asked for may exist afterwards. Going from 5 to 3 removes
// index 4, then 3, and the indices of the remaining windows do not shift.
void MainConfigHost::setChannelCount(int count)
{
    while (m.channelWindows().size() < count)
        if (m.NovaJanela() < 0)
            return;
    // Windows beyond the configuration's channels close, highest first, at once.
    QList<QPointer<TFrmCanal>> &list = m.FCanal;
    while (list.size() > count) {
        // Taken off the list before it is deleted, so code reached during the destruction no
        // longer finds it in FCanal. An entry whose window is already gone is just dropped.
        QPointer<TFrmCanal> w = list.takeLast();
        if (!w)
            continue;
        m.windows().forgetWindow(w);
        // The MDI subwindow owns w as its child, so deleting it deletes w too; w is deleted
        // directly only when no subwindow holds it.
        QWidget *sub = qobject_cast<QMdiSubWindow *>(w->parentWidget());
        w->FecharTodosTabs = true;
        w->ConfirmaFechaAba = false;
        if (sub)
            delete sub;
        else
            delete w.data();
    }
    // Uses the real list size, after the deletions, so the model's count agrees with FCanal.
    m.m_model->setChannelWindowCount(int(list.size()));
    m.windows().updateChannelActions();
}

void MainConfigHost::applyChannel(int index, const ChannelConfig &config, const QString &enderArquivoAudio)
{
    const QList<TFrmCanal *> w = m.channelWindows();
    if (index < 0 || index >= w.size())
        return;
    // Set before AbreConfigCanal, so the audio path is already in place while the configuration is
    // applied.
    w.at(index)->EnderArquivoAudio = enderArquivoAudio;
    w.at(index)->AbreConfigCanal(config);
}

void MainConfigHost::setChannelName(int index, const QString &name)
{
    const QList<TFrmCanal *> w = m.channelWindows();
    if (index >= 0 && index < w.size()) {
        w.at(index)->setPointNameQuietly(name);
    }
}

void MainConfigHost::focusChannelName(int index)
{
    const QList<TFrmCanal *> w = m.channelWindows();
    if (index < 0 || index >= w.size())
        return;
    m.targetOf(w.at(index))->bringToFront();
    w.at(index)->openSettings(true);
}

bool MainConfigHost::saveTrendTables(int, QString *)
{
    // The trend rows are written to their history files as each reading is saved.
    return true;
}

ConfigLink MainConfigHost::link() const
{
    ConfigLink l;
    const LinkKind kind = m.linkKind();
    // Read from the menu, apart from the link kind; of the four flags below at most one is true,
    // as all compare the same kind.
    l.hid = m.ui->MenuHID->isChecked();
    l.internet = kind == LinkKind::Internet;
    l.intranet = kind == LinkKind::Intranet;
    l.usb = kind == LinkKind::Usb;
    l.virtualMachine = kind == LinkKind::Virtual;
    const NetworkSettings &n = m.m_link->network;
    l.ip = n.ipAddress.isEmpty() ? QStringLiteral("0.0.0.0") : n.ipAddress;
    l.url = n.internetAddress;
    l.porta = n.porta;
    l.nomeIp = m.settings() ? m.settings()->values().nomeIP : QString();
    l.termometro = m.controls().termometro();
    return l;
}

// Writes the network values first, so they are in place when selectLink runs. Internet wins over
// intranet, and intranet over USB; with none of the three set, the link stays as it was.
void MainConfigHost::applyLink(const ConfigLink &l, bool hidPresent)
{
    NetworkSettings &n = m.m_link->network;
    n.ipAddress = l.ip.isEmpty() ? QStringLiteral("0.0.0.0") : l.ip;
    n.internetAddress = l.url;
    n.porta = l.porta;
    if (hidPresent) {
        // Keeps setChecked from emitting toggled() and running what is connected to it. The item
        // is checked only if no other link is flagged: hid together with usb leaves it unchecked.
        const QSignalBlocker block(m.ui->MenuHID);
        m.ui->MenuHID->setChecked(l.hid && !l.usb && !l.internet && !l.intranet);
    }
    m.controls().setTermometro(l.termometro);
    // The virtual machine, once chosen, stays the link: a configuration made for a collector
    // can be tried on it.
    if (m.linkKind() == LinkKind::Virtual)
        return;
    if (l.internet)
        m.selectLink(LinkKind::Internet);
    else if (l.intranet)
        m.selectLink(LinkKind::Intranet);
    else if (l.usb)
        m.selectLink(LinkKind::Usb);
}

QString MainConfigHost::versionText() const { return VersaoPrograma(); }
QString MainConfigHost::selectedDataFolder() const { return m.pastaSelecionada(); }
void MainConfigHost::selectDataFolder(const QString &folder)
{
    // Selected in the tree, whose selection effects set the folder; a folder the tree does not
    // hold (outside the base folder) is still the folder readings go to.
    if (!m.folders().dataTree() || !m.folders().dataTree()->selectFolder(folder))
        m.setPastaSelecionada(folder);
}

void MainConfigHost::showDataTree() { m.folders().showDataTree(); }

void MainConfigHost::openingStarted()
{
    // MainSaveHost::temperaturaMain() reads this field; without the reset, a temperature measured
    // under the previous configuration could go into the next save.
    m.m_linkModel->s.TemperaturaMain = 0;
    m.m_linkModel->setTemperature(0, QStringLiteral("--.- C"));
}

void MainConfigHost::configurationOpened()
{
    m.ui->MenuSalvaConfig->setEnabled(true);
    m.windows().Organiza_Janelas();
    m.windows().updateChannelActions();
    m.ui->BtnLerTodosCanais->setChecked(false);
    m.ui->actSalvarTodos->setEnabled(false);
    // fileName() is empty for a path ending in a slash: "C:/Dados/M1/" gives "", and dirName()
    // then supplies "M1".
    const QString folder = QFileInfo(m.pastaSelecionada()).fileName().isEmpty()
                               ? QDir(m.pastaSelecionada()).dirName()
                               : QFileInfo(m.pastaSelecionada()).fileName();
    if (!folder.isEmpty())
        m.setWindowTitle(folder);
    m.windows().Gera_Menu_Canais();
}

void MainConfigHost::configurationSaved()
{
    // A folder that just got its first configuration is a machine folder now: the selection
    // effects run again, so the machine register takes its register name.
    selectDataFolder(QFileInfo(m.model()->NomeConfig).absolutePath());
    const QString folder = QDir(m.pastaSelecionada()).dirName();
    if (!folder.isEmpty())
        m.setWindowTitle(folder);
}

void MainConfigHost::recentListChanged(const QStringList &list) { m.rebuildRecentMenu(list); }

// ---- external command file -----------------------------------------------------------------------

QString MainCommandHost::diretorioBase() const { return m.model()->DiretorioBase; }
QString MainCommandHost::currentConfiguration() const { return m.model()->NomeConfig; }
bool MainCommandHost::openConfiguration(const QString &path)
{
    // A command file comes from another program, not a person: an opening that fails is told in
    // the status bar and the log (and the file's result), never in a box that would wait.
    QString problem;
    if (m.AbreConfigSemAviso(path, &problem))
        return true;
    qWarning("command file: %s", qUtf8Printable(problem));
    m.showNotice(problem);
    return false;
}

bool MainCommandHost::acquireAndSave()
{
    // The unattended policy is used because no person may be there to answer; the detailed result
    // is reduced to success or failure.
    return m.actMedirSalvarExecute(SignalFile::SavePolicy::Unattended).ok();
}

bool MainCommandHost::busy() const
{
    // One of the three is enough to count as busy: a running acquisition, an active scheduler or
    // the model's own work.
    return m.adquirindo() || m.model()->AgendadorAtivo || m.model()->busy();
}
