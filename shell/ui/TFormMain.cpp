#include "shell/ui/TFormMain.h"
#include "shell/ui/MainBearings.h"
#include "shell/ui/MainChannelWindows.h"
#include "shell/ui/MainControls.h"
#include "shell/ui/MainFolderTools.h"
#include "shell/ui/MainFileOpeners.h"
#include "shell/ui/MainInspection.h"
#include "shell/ui/MainLinkPanel.h"
#include "shell/ui/MainMedia.h"
#include "shell/ui/MainRouteCoordinator.h"
#include "shell/ui/MainSettings.h"
#include "shell/ui/MainTriggers.h"
#include "platform/ui/window/TrText.h"
#include "channels/core/shortcuts/ShortcutList.h"

#include "balancing/ui/TFrmCascata.h"
#include "files/ui/TfrmReport.h"
#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "balancing/ui/TFrmRelatorioBal.h"
#include "shell/core/acquisition/AcquisitionBalanceHost.h"
#include "channels/ui/ChannelWindowGeometry.h"
#include "channels/ui/TFrmSimula.h"
#include "channels/ui/TfrmWzdTeclas.h"
#include "files/ui/TFrmArquivos.h"
#include "files/ui/TFrmCamera.h"
#include "files/ui/TFrmWord.h"
#include "common/core/FastCopy.h"
#include "common/core/FreeArea.h"
#include "common/core/NumberFormat.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "platform/ui/window/ScreenFit.h"
#include "platform/ui/window/ToolBarRows.h"
#include "files/ui/DataTreePanel.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "routes/ui/TfrmAgendador.h"
#include "shell/ui/MainScheduler.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/core/settings/SettingsModel.h"
#include "channels/core/config/ConfigController.h"
#include "channels/ui/TFrmCanal.h"
#include "files/core/alarmstate/SummaryFolder.h"
#include "shell/core/acquisition/AcquisitionControl.h"
#include "shell/core/acquisition/Unattended.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/UsbWatcher.h"
#include "shell/ui/GlobalHotKey.h"
#include "shell/ui/Language.h"
#include "shell/ui/MainCsvImport.h"
#include "shell/ui/MainWizardHost.h"
#include "shell/ui/MainHosts.h"
#include "shell/ui/MainTargets.h"
#include "shell/ui/Version.h"
#include "signal/ui/TFrameSinal.h"
#include "shell/ui/TFrmPreferencias.h"
#include "ui_TFormMain.h"

#include <QActionGroup>
#include <optional>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSerialPortInfo>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QGuiApplication>
#include <QUrl>

TFormMain *FormMain = nullptr;

namespace {

// Tool-bar toggles and the windows they show (object names of the windows).
struct Toggle
{
    QAction *Ui::TFormMain::*button;
    const char *window;
};
constexpr Toggle kToggles[] = {
    {&Ui::TFormMain::BtnArquivos, "FrmArquivos"}, {&Ui::TFormMain::BtnCadastro, "FrmCadMaquina"},
    {&Ui::TFormMain::BtnBalance, "frmBalance"},   {&Ui::TFormMain::BtnOrbita, "FrmOrbita"},
    {&Ui::TFormMain::BtnRelatorioWord, "FrmWord"}, {&Ui::TFormMain::BtnFoto, "FrmCamera"},
    {&Ui::TFormMain::BtnCascata, "FrmCascata"},
};

} // namespace

TFormMain::TFormMain(MainModel *model, SettingsModel *settings, QWidget *parent,
                     const ReachabilityProbe::Target &internetProbe)
    : QMainWindow(parent), internetProbe(internetProbe), ui(std::make_unique<Ui::TFormMain>()), m_model(model),
      m_settings(settings)
{
    ui->setupUi(this);
    FormMain = this;
    m_openers = std::make_unique<MainFileOpeners>(*this);
    setWindowTitle(QStringLiteral("ZUNO 2017 - Valdrena"));
    setupExtras();
    m_routes = std::make_unique<MainRouteCoordinator>(*this, m_model, *ui);
    m_bearings = std::make_unique<MainBearings>(*this, *ui);
    m_folders = std::make_unique<MainFolderTools>(*this, m_model, ui->ToolBarMain, ui->Arquivos1);
    m_inspection = std::make_unique<MainInspection>(*this, m_model, m_folders->dataTree());

    m_model->NumeroCanais = 8;
    m_model->AbrindoCadastro = false;
    m_model->Bat = 100;
    m_model->FecharTodas = false;
    if (m_settings) {
        m_model->EnderIniZuno = m_settings->settingsFile();
        m_model->EnderSenha = m_settings->settingsFolder().isEmpty()
                                  ? QString() : SettingsFile::senhaPath(m_settings->settingsFolder());
    }
    setupLink();
    m_controls = std::make_unique<MainControls>(*this, m_model, m_settings, *m_link, *m_linkModel, *ui);
    // The tool bars wrap into rows as wide as the window: no button goes into an extension "»".
    m_toolBarRows = new ToolBarRows(this, {ui->ToolBarMain, ui->ToolBarJanelas, m_linkPanel->ToolBarRede});
    m_mainSettings = std::make_unique<MainSettings>(*this, m_model, m_settings, *ui);
    m_mainSettings->SetIniMain();
    if (m_settings)
        m_settings->onChanged(this, [this] {
            const FramePreferences before = m_windows->framePreferences();
            m_mainSettings->applyPreferences();
            m_windows->refreshPreferences(before);
        });
    setupAcquisition();

    // Files named on the command line or handed over by a second start: a configuration, or
    // a history or signal file that names its configuration. The acquire button is released
    // whatever the outcome.
    for (const char *ext : {"CFG9", "HST9", "ZUNO8"}) {
        m_openers->registerOpener(QLatin1String(ext), [this](const QString &path, QString *problem) {
            const bool opened = m_config->openForFile(path, problem);
            ui->BtnLerTodosCanais->setChecked(false);
            return opened;
        });
    }
}

TFormMain::~TFormMain()
{
    // The data tree's drop-down reports nothing more while the window goes.
    if (m_folders)
        m_folders->disconnectAll();
    if (m_save && &AlarmStatePublisher::instance() == m_save.get())
        AlarmStatePublisher::setInstance(nullptr);
    if (m_triggers)
        m_triggers->TimerComandoExt->stop();
    // The channel windows go first: they call back into this window while they are destroyed.
    if (m_windows)
        m_windows->destroyWindows();
    if (FormMain == this)
        FormMain = nullptr;
}

void TFormMain::setupExtras()
{
    // Transport items and language items are radio items of one group each.
    m_linkGroup = new QActionGroup(this);
    for (QAction *a : {ui->MenuHID, ui->MenuUSB, ui->MenuInternet, ui->MenuIntranet, ui->MenuMqVirtual})
        m_linkGroup->addAction(a);
    m_languageGroup = new QActionGroup(this);
    for (QAction *a : {ui->PortuguesMenu, ui->EnglishMenu, ui->EspanholMenu}) {
        m_languageGroup->addAction(a);
        connect(a, &QAction::triggered, this, [this] { m_mainSettings->EspanholMenuClick(); });
    }

    // The channel windows with the split button that arranges them.
    m_windows = std::make_unique<MainChannelWindows>(*this, m_model, m_settings, *ui, FCanal);
    m_media = std::make_unique<MainMedia>(*this, m_settings, *ui);

    // The shortcut-carrying actions also work while their items are not in a menu.
    addActions({ui->actNovaJanela, ui->actJanelasHor, ui->actJanelasVer, ui->actSalvaConfig, ui->actMedirSalvar});

    // Ctrl+N and Ctrl+F open the "Arquivos" and "Funções" menus.
    const auto openMenu = [this](QMenu *menu) { menuBar()->setActiveAction(menu->menuAction()); };
    auto *menuArquivos = new QShortcut(QKeySequence(QStringLiteral("Ctrl+N")), this);
    connect(menuArquivos, &QShortcut::activated, this, [this, openMenu] { openMenu(ui->Arquivos1); });
    auto *menuFuncoes = new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this);
    connect(menuFuncoes, &QShortcut::activated, this, [this, openMenu] { openMenu(ui->Funcoes1); });
    ui->Funcoes1->menuAction()->setToolTip(QStringLiteral("Ctrl-F"));
    // Esc stops whatever runs, whichever child of the window has the focus.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, ui->ActStop, &QAction::trigger);

    connect(ui->MenuPrefrencias, &QAction::triggered, this, &TFormMain::MenuPrefrenciasClick);
    connect(ui->MenuSalvaConfig, &QAction::triggered, this, &TFormMain::MenuSalvaConfigClick);
    connect(ui->ActStop, &QAction::triggered, this, [this] {
        m_model->Stop = true;
        emit stopRequested();
    });

    connect(ui->mnAgendador, &QAction::triggered, this, [] {
        if (frmAgendador) {
            frmAgendador->showNormal();
            frmAgendador->raise();
        }
    });
    connect(ui->EditarTeclasdeAtalho, &QAction::triggered, this, [] {
        if (frmWzdTeclas)
            frmWzdTeclas->exec();
    });
    connect(ui->ImportarCSVTempo, &QAction::triggered, this, [this] { MainCsvImport::ImportarCSVTempoClick(*this); });
    MainWizardHost::install(*this);

    for (const Toggle &t : kToggles) {
        QAction *button = (*ui).*t.button;
        const char *window = t.window;
        connect(button, &QAction::toggled, this, [this, button, window](bool on) {
            toggleToolWindow(button, window, on);
        });
    }

    StatusPaneComando = new QLabel(this);
    StatusPaneComando->setObjectName(QStringLiteral("StatusPaneComando"));
    StatusPaneComunica = new QLabel(this);
    StatusPaneComunica->setObjectName(QStringLiteral("StatusPaneComunica"));
    StatusPaneStatus = new QLabel(this);
    StatusPaneStatus->setObjectName(QStringLiteral("StatusPaneStatus"));
    statusBar()->addWidget(StatusPaneComando);
    statusBar()->addWidget(StatusPaneComunica);
    statusBar()->addWidget(StatusPaneStatus, 1);
    // The version pane: the program's version.
    auto *versao = new QLabel(VersaoPrograma(), this);
    versao->setObjectName(QStringLiteral("StatusPaneVersao"));
    statusBar()->addPermanentWidget(versao);

    ui->MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    retranslateExtras();
}

void TFormMain::retranslateExtras()
{
    if (m_folders)
        m_folders->retranslateDataTree();
    TrText::retranslate(this);
    QToolButton *buttonJanela = m_windows->buttonJanela();
    buttonJanela->setToolTip(buttonJanela->defaultAction() ? buttonJanela->defaultAction()->toolTip() : QString());
}

void TFormMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The caption is either the program's name or the open data folder's name, neither
        // of which is translated: a language change (also the one posted at start, after a
        // configuration may already be open) keeps it.
        const QString caption = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(caption);
        retranslateExtras();
        if (m_controls)
            m_controls->retranslateControls();
        if (m_windows)
            m_windows->Gera_Menu_Canais();
        m_linkModel->retranslate();   // a state text in the status bar follows the language
        // Qt leaves the window menu of a channel window in the language it was made in.
        static const char *const systemItems[] = {QT_TRANSLATE_NOOP("QMdiSubWindow", "&Restore"),
                                                  QT_TRANSLATE_NOOP("QMdiSubWindow", "&Move"),
                                                  QT_TRANSLATE_NOOP("QMdiSubWindow", "&Size"),
                                                  QT_TRANSLATE_NOOP("QMdiSubWindow", "Mi&nimize"),
                                                  QT_TRANSLATE_NOOP("QMdiSubWindow", "Ma&ximize"),
                                                  QT_TRANSLATE_NOOP("QMdiSubWindow", "Stay on &Top"),
                                                  QT_TRANSLATE_NOOP("QMdiSubWindow", "&Close")};
        for (QMdiSubWindow *sub : ui->MdiArea->subWindowList()) {
            if (!sub->systemMenu())
                continue;
            QList<QAction *> items;
            for (QAction *a : sub->systemMenu()->actions())
                if (!a->isSeparator())
                    items << a;
            if (items.size() == int(std::size(systemItems)))
                for (qsizetype i = 0; i < items.size(); ++i)
                    items[i]->setText(QCoreApplication::translate("QMdiSubWindow", systemItems[i]));
        }
    }
    // The "Word" window's machine label is the caption (the open data folder's name).
    if (event->type() == QEvent::WindowTitleChange && FrmWord)
        FrmWord->setConfigLabel(windowTitle());
    QMainWindow::changeEvent(event);
}

void TFormMain::My_Message(const QString &text)
{
    Prompter::instance().warning(tr("ATENÇÃO"), text);
}

void TFormMain::showNotice(const QString &text)
{
    // One line in the pane; the whole text stays readable in its tool tip.
    StatusPaneStatus->setText(QString(text).replace(QLatin1Char('\n'), QStringLiteral(" | ")));
    StatusPaneStatus->setToolTip(text);
}

// ---- tool windows ----------------------------------------------------------------------

void TFormMain::toggleToolWindow(QAction *button, const char *windowName, bool on)
{
    m_windows->toggleSideEffects(button, on);
    if (m_media->toggleMediaWindow(button, windowName, on))
        return;
    QWidget *window = nullptr;
    for (QWidget *w : std::as_const(m_toolWindows))
        if (w && w->objectName() == QLatin1String(windowName))
            window = w;
    if (!window) {
        const QSignalBlocker block(button);
        button->setChecked(false);
        return;
    }
    if (on) {
        // The window releases its button when it is hidden (closed by the user).
        if (!window->property("zunoToggle").isValid()) {
            window->setProperty("zunoToggle", true);
            window->installEventFilter(this);
        }
        window->showNormal();
        window->raise();
        window->activateWindow();
    } else {
        window->hide();
    }
}

void TFormMain::MenuPrefrenciasClick()
{
    if (FrmPreferencias) {
        FrmPreferencias->showNormal();
        FrmPreferencias->raise();
        FrmPreferencias->activateWindow();
    }
}

void TFormMain::hideToolWindows()
{
    for (QWidget *w : std::as_const(m_toolWindows))
        if (w)
            w->hide();
}

bool TFormMain::MenuSalvaConfigClick()
{
    return m_config->MenuSalvaConfigClick();
}

// ---- closing -----------------------------------------------------------------------------

bool TFormMain::refuseClosingWhileBusy()
{
    // Also inside any pumped wait (a port search, a command's answer, a folder tool): the
    // code that waits would go on with windows this close destroys.
    if (adquirindo() || m_model->AgendadorAtivo || m_model->busy() || activeWaits() > 0) {
        My_Message(tr("O ZUNO está Adquirindo"));
        return true;
    }
    return false;
}

bool TFormMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Hide) {
        for (const Toggle &t : kToggles) {
            if (watched->objectName() == QLatin1String(t.window)) {
                QAction *button = (*ui).*t.button;
                const QSignalBlocker block(button);
                button->setChecked(false);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormMain::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (refuseClosingWhileBusy())
        return;

    // The route window steps aside while the questions are asked.
    QPointer<QWidget> rotas = frmRotas;
    const bool rotasShown = rotas && rotas->isWindow() && rotas->isVisible() && !rotas->isMinimized();
    const Qt::WindowStates rotasState = rotasShown ? rotas->windowState() : Qt::WindowStates();
    if (rotasShown)
        rotas->showMinimized();
    const auto restoreRotas = [&] {
        if (rotasShown && rotas)
            rotas->setWindowState(rotasState);
    };

    Prompter &p = Prompter::instance();
    using B = Prompter::Button;
    if (p.question(tr("Confirmação"), tr("Fechar ZUNO?"), {B::Yes, B::No}, B::No) != B::Yes) {
        restoreRotas();
        return;
    }
    if (!FCanal.isEmpty() && m_model->MudouConfig) {
        const B b = p.question(tr("Confirmação"), tr("Salvar as Alterações?"),
                               {B::Yes, B::No, B::Cancel}, B::Cancel);
        if (b == B::Cancel || b == B::Abort) {
            restoreRotas();
            return;
        }
        // Closing goes on only when the configuration was really saved.
        if (b == B::Yes && !MenuSalvaConfigClick()) {
            restoreRotas();
            return;
        }
    }
    // A changed schedule table is offered for saving; a save asked for and not done keeps the program open.
    if (frmAgendador && !frmAgendador->PerguntaSalvar()) {
        restoreRotas();
        return;
    }
    // A changed report template is offered for saving too.
    if (frmReport && !frmReport->FormClose()) {
        restoreRotas();
        return;
    }
    if (m_model->CadastroAlterado) {
        const B b = p.question(tr("Confirmação"),
                               tr("O Cadastro da Máquina foi alterado.") + QLatin1Char('\n')
                                   + tr("Salvar as Alterações?"),
                               {B::Yes, B::No, B::Cancel}, B::Cancel);
        if (b == B::Cancel || b == B::Abort) {
            m_model->FecharTodas = false;
            restoreRotas();
            return;
        }
        if (b == B::Yes && !(cadastroSaver && cadastroSaver())) {
            My_Message(tr("O Cadastro da Máquina não foi salvo."));
            restoreRotas();
            return;
        }
    }

    // A fix-up or folder copy under way ends first.
    m_folders->waitFolderWalks();
    m_model->FecharTodas = true;
    QString error;
    if (!m_mainSettings->SalvaPreferencias(&error))
        My_Message(tr("Não foi possível gravar as configurações:") + QLatin1Char('\n') + error);
    m_windows->TimerFormClose->stop();
    m_media->closeMedia();
    ui->MdiArea->closeAllSubWindows();
    hideToolWindows();
    // The watcher reports nothing more; it is freed from the event loop, as a report it is
    // delivering may still be on the stack.
    if (m_usb) {
        m_usb->disconnect();
        m_usb.release()->deleteLater();
    }
    event->accept();
}

// ---- acquisition and save --------------------------------------------------------------------

void TFormMain::setupAcquisition()
{
    m_acqHost = std::make_unique<MainAcquisitionHost>(*this);
    m_acq = std::make_unique<AcquisitionControl>(m_acqHost.get(), m_link.get());
    m_saveHost = std::make_unique<MainSaveHost>(*this);
    m_save = std::make_unique<SaveAll>(*m_saveHost, &m_acq->busyFlag());
    // A tab's history rebuild or value update writes the alarm-state file through the save.
    AlarmStatePublisher::setInstance(m_save.get());
    m_configHost = std::make_unique<MainConfigHost>(*this);
    m_config = std::make_unique<ConfigController>(*m_configHost, *m_model, Prompter::instance());
    if (m_settings)
        m_config->setRecentList(m_settings->values().arquivosRecentes);
    m_schedulerHost = std::make_unique<MainSchedulerHost>(*this);

    connect(m_acq.get(), &AcquisitionControl::readingStarted, this, [this] { m_model->beginBusy(); });
    connect(m_acq.get(), &AcquisitionControl::readingFinished, this, [this] { m_model->endBusy(); });

    connect(ui->actAdquire, &QAction::triggered, this, [this] { actAdquireExecute(); });
    connect(ui->BtnLerTodosCanais, &QAction::triggered, this, [this] {
        // The button stays as the reading leaves it; a click while busy changes nothing.
        const bool busy = m_acq->busy();
        {
            const QSignalBlocker block(ui->BtnLerTodosCanais);
            ui->BtnLerTodosCanais->setChecked(busy);
        }
        if (!busy) {
            m_bearings->Set_Panel_Busca_Rol(nullptr);
            actAdquireExecute();
        }
    });
    connect(ui->actSalvarTodos, &QAction::triggered, this, [this] { actSalvarTodosExecute(); });
    connect(ui->actMedirSalvar, &QAction::triggered, this, [this] { actMedirSalvarExecute(); });
    connect(ui->actMSN, &QAction::triggered, this, [this] { m_routes->actMSNExecute(); });
    connect(ui->actSalvaConfig, &QAction::triggered, this, [this] { actSalvaConfigExecute(); });
    connect(ui->actAbreConfig, &QAction::triggered, this, [this] { actAbreConfigExecute(); });
    connect(this, &TFormMain::stopRequested, m_acq.get(), &AcquisitionControl::ActStopExecute);
    rebuildRecentMenu(m_config->ListaMenuArquivos);

    // The command file and the hot key start readings without a person.
    m_triggers = std::make_unique<MainTriggers>(*this, m_settings, ui->actMSN);

    // The link chosen in the settings.
    if (ui->MenuInternet->isChecked())
        selectLink(LinkKind::Internet);
    else if (ui->MenuIntranet->isChecked())
        selectLink(LinkKind::Intranet);
    else
        selectLink(LinkKind::Usb);
}

ChannelTarget *TFormMain::targetOf(TFrmCanal *window)
{
    return m_windows->targetOf(window);
}

bool TFormMain::actAdquireExecute()
{
    if (ui->BtnLerTodosCanais->isEnabled() == false && FCanal.isEmpty()) {
        My_Message(tr("Não há nenhuma janela criada"));
        return false;
    }
    // Two windows that would write into one data folder are refused before anything is sent.
    const QString problem = m_config->channelNameProblem();
    if (!problem.isEmpty()) {
        My_Message(problem);
        return false;
    }
    if (m_folders->refuseBusyFolder())
        return false;
    return m_acq->actAdquireExecute();
}

SaveResult TFormMain::actSalvarTodosExecute()
{
    const QString problem = m_config->channelNameProblem();
    if (!problem.isEmpty()) {
        My_Message(problem);
        SaveResult r;
        r.status = SaveResult::Status::Refused;
        r.message = problem;
        return r;
    }
    if (m_folders->refuseBusyFolder()) {
        SaveResult r;
        r.status = SaveResult::Status::Busy;
        return r;
    }
    return m_save->actSalvarTodosExecute();
}

SaveResult TFormMain::actMedirSalvarExecute(SignalFile::SavePolicy policy)
{
    SaveOptions options;
    options.policy = policy;
    // The hot key and the command file: no one is there to click, so every message of the
    // reading and of its save goes to the status bar and the log.
    const bool unattended = policy == SignalFile::SavePolicy::Unattended;
    std::optional<UnattendedScope> quiet;
    if (unattended)
        quiet.emplace([this](const QString &text) { showNotice(text); });
    const QString problem = m_config->channelNameProblem();
    if (!problem.isEmpty() && !m_acq->busy()) {
        My_Message(problem);
        SaveResult r;
        r.status = SaveResult::Status::Refused;
        r.message = problem;
        return r;
    }
    if (!m_acq->busy() && m_folders->refuseBusyFolder()) {
        SaveResult r;
        r.status = SaveResult::Status::Busy;
        return r;
    }
    return m_save->actMedirSalvarExecute([this, unattended] {
        AcquireOutcome o;
        o.ran = m_acq->actAdquireExecute(unattended ? Attendance::Unattended : Attendance::Attended);
        o.stopped = m_acq->stopped();
        return o;
    }, options);
}

bool TFormMain::adquirindo() const
{
    return ui->BtnLerTodosCanais->isChecked() || (m_acq && m_acq->busy());
}

void TFormMain::setPastaSelecionada(const QString &folder)
{
    m_pastaSelecionada = folder;
    if (FrmOrbita)
        FrmOrbita->setDataFolder(folder);
}

// ---- configurations --------------------------------------------------------------------------

bool TFormMain::AbreConfig(const QString &path)
{
    if (m_acq->busy()) {
        // A configuration is never reopened in the middle of a reading.
        My_Message(tr("O ZUNO está Adquirindo"));
        return false;
    }
    if (!m_config->AbreConfig(path))
        return false;
    keepChannelWindowsClearOfSimulator();
    return true;
}

bool TFormMain::AbreConfigSemAviso(const QString &path, QString *problem)
{
    if (m_acq->busy()) {
        if (problem)
            *problem = tr("O ZUNO está Adquirindo");
        return false;
    }
    if (!m_config->openUnattended(path, problem))
        return false;
    keepChannelWindowsClearOfSimulator();
    return true;
}

bool TFormMain::actSalvaConfigExecute()
{
    return m_config->actSalvaConfigExecute();
}

bool TFormMain::actAbreConfigExecute()
{
    return m_config->actAbreConfigExecute();
}

void TFormMain::rebuildRecentMenu(const QStringList &list)
{
    ui->MenuRecentes->clear();
    for (int i = 0; i < list.size(); ++i) {
        QAction *item = ui->MenuRecentes->addAction(list.at(i));
        item->setData(i);
        connect(item, &QAction::triggered, this, [this, i] { m_config->MenuRecentesClick(i); });
    }
}

QHash<QString, QAction *> TFormMain::shortcutActions() const
{
    QHash<QString, QAction *> actions;
    for (const QString &name : Shortcuts::actionNames())
        if (auto *a = findChild<QAction *>(name))
            actions.insert(name, a);
    return actions;
}

// ---- forwards to the sections --------------------------------------------------------------

int TFormMain::NovaJanela(bool unused)
{
    return m_windows->NovaJanela(unused);
}

QList<TFrmCanal *> TFormMain::channelWindows() const
{
    return m_windows->channelWindows();
}

void TFormMain::setLanguage(const QString &code)
{
    m_mainSettings->setLanguage(code);
}

QString TFormMain::language() const
{
    return m_mainSettings->language();
}

void TFormMain::setToolWindows(const QList<QWidget *> &windows)
{
    m_toolWindows = windows;
    m_media->setupMedia();
    setupBrowser();
}
