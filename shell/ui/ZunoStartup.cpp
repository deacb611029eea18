/*
 * Creates the program's windows through the splash's list, connects them and shows the main one,
 * then leaves the rest to the event loop. run() gets m_main and m_tools filled while the splash
 * executes its entries, and what follows relies on m_main being set. hookScheduler() has to come
 * before the queued start step, which calls the starter it installs. That step leads to
 * afterStart(), either at once or when the scheduler stops. The main window receives plain
 * pointers to the two models, which are owned here and outlive it.
 */
#include "shell/ui/ZunoStartup.h"

#include "balancing/ui/TFrmCascata.h"
#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "balancing/ui/TfrmBalance.h"
#include "channels/ui/TFrmSimula.h"
#include "channels/ui/TFrmWizard.h"
#include "channels/ui/TfrmConfigUDP.h"
#include "channels/ui/TfrmWzdTeclas.h"
#include "files/ui/TFrmArquivos.h"
#include "files/ui/TFrmCamera.h"
#include "files/ui/TFrmWord.h"
#include "files/ui/ReportDesignerHost.h"
#include "files/ui/TfrmReport.h"
#include "files/ui/TfrmReportWizard.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "routes/ui/TFrmImpExpRota.h"
#include "routes/ui/TFrmLogRota.h"
#include "routes/ui/TfrmAgendador.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/ShellText.h"
#include "shell/ui/MainFileOpeners.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/MainSettings.h"
#include "shell/ui/TFrmPreferencias.h"
#include "shell/ui/TfrmSplash.h"
#include "shell/ui/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTimer>

ZunoStartup::ZunoStartup(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_model(std::make_unique<MainModel>())
    , m_settings(std::make_unique<SettingsModel>(m_options.settingsFolder))
{
}

// The windows are deleted in the body, before the members go, so m_model and m_settings still
// exist while the windows are destroyed. Tool windows go in reverse order of creation and the main
// window last, since the key editor, for one, was given the main window's actions.
ZunoStartup::~ZunoStartup()
{
    // A window already destroyed elsewhere has left a null QPointer here, and deleting null does
    // nothing.
    for (auto it = m_tools.rbegin(); it != m_tools.rend(); ++it)
        delete it->data();
    delete m_main.data();
}

// Keeps the order of creation. A window destroyed in the meantime stays in the list as a null
// pointer, so callers must test each entry.
QList<QWidget *> ZunoStartup::toolWindows() const
{
    QList<QWidget *> out;
    for (const QPointer<QWidget> &w : m_tools)
        out << w.data();
    return out;
}

QString ZunoStartup::updateServer()
{
    // No update server is known to this build; the name never resolves.
    return QStringLiteral("https://atualizacao.zuno.invalid");
}

namespace {
// The returned function holds a reference to the list, not a copy, so the list must outlive it;
// run() passes the member m_tools. The window is made only when the splash calls the function,
// without a parent, and is recorded in the list for the destructor to free.
template <class T>
std::function<QWidget *()> maker(QList<QPointer<QWidget>> &tools)
{
    return [&tools]() -> QWidget * {
        T *w = new T;
        tools.append(w);
        return w;
    };
}
} // namespace

TFormMain *ZunoStartup::run()
{
    {
        // The inner block destroys the splash before the main window is shown.
        TfrmSplash splash;
        connect(&splash, &TfrmSplash::stepChanged, this, &ZunoStartup::splashStep);
        // This entry must stay first: the key editor's entry further down reads m_main when it is
        // executed.
        splash.Add(tr("Formulário Principal"), QStringLiteral("TFormMain"), [this]() -> QWidget * {
            m_main = new TFormMain(m_model.get(), m_settings.get(), nullptr, m_internetProbe);
            return m_main;
        });
        splash.Add(tr("Editor de Rotas"), QStringLiteral("TfrmEditorRotas"), maker<TfrmEditorRotas>(m_tools));
        splash.Add(tr("Transferência de Rotas"), QStringLiteral("TFrmImpExpRota"), maker<TFrmImpExpRota>(m_tools));
        splash.Add(tr("Preferências"), QStringLiteral("TFrmPreferencias"), maker<TFrmPreferencias>(m_tools));
        splash.Add(tr("Rotas"), QStringLiteral("TfrmRotas"), maker<TfrmRotas>(m_tools));
        splash.Add(tr("Máquina Virtual"), QStringLiteral("TFrmSimula"), maker<TFrmSimula>(m_tools));
        splash.Add(tr("Formulário de Log"), QStringLiteral("TFrmLogRota"), maker<TFrmLogRota>(m_tools));
        splash.Add(tr("Arquivos"), QStringLiteral("TFrmArquivos"), maker<TFrmArquivos>(m_tools));
        splash.Add(tr("Relatórios"), QStringLiteral("TFrmRelatorioBal"), maker<TFrmRelatorioBal>(m_tools));
        splash.Add(tr("Editor de Relatórios"), QStringLiteral("TfrmReport"), maker<TfrmReport>(m_tools));
        splash.Add(tr("Wizard de Relatórios"), QStringLiteral("TfrmReportWizard"), maker<TfrmReportWizard>(m_tools));
        splash.Add(tr("Orbita"), QStringLiteral("TFrmOrbita"), maker<TFrmOrbita>(m_tools));
        splash.Add(tr("Balanceamento"), QStringLiteral("TfrmBalance"), maker<TfrmBalance>(m_tools));
        // Needs its own lambda because the constructor takes arguments, which are evaluated during
        // Execute(), when m_main is already set. It has to add the window to m_tools itself, or
        // toolWindows() and the destructor would miss it.
        splash.Add(tr("Editor de Teclas"), QStringLiteral("TfrmWzdTeclas"), [this]() -> QWidget * {
            // applies "Teclas.cfg" of the settings folder to the main window's actions
            auto *w = new TfrmWzdTeclas(m_main, m_main ? m_main->shortcutActions() : QHash<QString, QAction *>(),
                                        QFileInfo(m_settings->settingsFile()).absolutePath());
            m_tools.append(w);
            return w;
        });
        splash.Add(tr("Comunicação de Rede"), QStringLiteral("TfrmConfigUDP"), maker<TfrmConfigUDP>(m_tools));
        splash.Add(tr("Agendador"), QStringLiteral("TfrmAgendador"), maker<TfrmAgendador>(m_tools));
        splash.Add(tr("Camera"), QStringLiteral("TFrmCamera"), maker<TFrmCamera>(m_tools));
        splash.Add(tr("Word"), QStringLiteral("TFrmWord"), maker<TFrmWord>(m_tools));
        splash.Add(tr("Wizard"), QStringLiteral("TFrmWizard"), maker<TFrmWizard>(m_tools));
        splash.Add(tr("Cadasto Máquina"), QStringLiteral("TFrmCadMaquina"), maker<TFrmCadMaquina>(m_tools));
        splash.Add(tr("Gráfico Cascata"), QStringLiteral("TFrmCascata"), maker<TFrmCascata>(m_tools));
        // Execute() still creates the same windows and reports the same steps; the attribute only
        // keeps the splash off the screen.
        if (!m_options.showSplash)
            splash.setAttribute(Qt::WA_DontShowOnScreen);
        splash.Execute();
    }

    m_main->setToolWindows(toolWindows());
    // Static, so that the registered object stays alive after run() returns.
    static ReportDesignerHost reportDesigner;
    ReportDesigner::setInstance(&reportDesigner);
    hookScheduler();
    m_main->show();
    m_main->mainSettings().SetIni();
    m_main->linkPanel().joinCollectorWindow(frmConfigUDP);

    const SettingsValues &v = m_settings->values();
    // The two parts are joined as plain text, so any separator between them must already be in one
    // of them.
    const QString schedule = m_model->DiretorioBase + v.agendadorArquivo;
    const bool schedulerLeftActive = v.agendadorAtivo && !v.agendadorArquivo.isEmpty() && QFileInfo(schedule).isFile();
    // The zero timer fires from the event loop, after run() has returned, so the lambda takes its
    // values by copy. The window may be gone by then, hence the test of m_main.
    QTimer::singleShot(0, this, [this, schedulerLeftActive, schedule] {
        if (!m_main)
            return;
        // The command-line files and the updater wait until a scheduler left active stops.
        if (schedulerLeftActive && m_main->schedulerStarter && m_main->schedulerStarter(schedule)) {
            // Single-shot, because the scheduler can be started and stopped again later, and the
            // command-line files must be handled once only.
            connect(m_main, &TFormMain::agendadorParou, this, &ZunoStartup::afterStart, Qt::SingleShotConnection);
            return;
        }
        afterStart();
    });
    return m_main;
}

void ZunoStartup::hookScheduler()
{
    // Without a scheduler window the starter stays empty, and the queued step in run() then goes
    // straight to afterStart().
    QPointer<TfrmAgendador> scheduler = frmAgendador;
    if (!scheduler)
        return;
    // The captured QPointer makes the starter return false once the scheduler window is destroyed,
    // instead of calling into a dead object.
    m_main->schedulerStarter = [scheduler](const QString &file) { return scheduler && scheduler->startFromFile(file); };
    connect(scheduler, &TfrmAgendador::agendadorParou, m_main, &TFormMain::agendadorParou);
    // A route row double-clicked in the table opens in the route window.
    connect(scheduler, &TfrmAgendador::abreRota, m_main, [](const QString &path) {
        if (frmRotas) {
            frmRotas->show();
            frmRotas->AbreRota(path);
        }
    });
    // The lambda keeps a plain pointer to the model. With m_main as context the connection ends
    // when the main window dies, which the destructor does before the model is freed.
    MainModel *model = m_model.get();
    connect(&scheduler->runner(), &SchedulerRunner::runningChanged, m_main,
            [model](bool running) { model->AgendadorAtivo = running; });
}

void ZunoStartup::afterStart()
{
    // May be reached long after start-up, when the scheduler stops, so the window is tested again.
    if (!m_main)
        return;
    const QStringList notOpened = m_main->openers().GetParam(m_options.paths);
    m_main->openers().showNotOpened(notOpened);
    startUpdater();
    emit startupFinished(notOpened);
}

void ZunoStartup::startUpdater()
{
    // Only when the user asked for it and an updater program lies beside the executable.
    if (!m_settings->values().atualizacoes)
        return;
    // Also serves as the updater's working folder.
    const QString folder = m_options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                             : m_options.programFolder;
    const QString exe = QDir(folder).filePath(QStringLiteral("Atualizador"));
    const QFileInfo info(exe);
    if (!info.isFile() || !info.isExecutable())
        return;
    // Detached, so the updater keeps running after this program ends.
    QProcess::startDetached(exe, {ShellText::argumentoAtualizador(VersaoPrograma(), updateServer())}, folder);
}
