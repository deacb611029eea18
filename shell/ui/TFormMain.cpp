#include "shell/ui/TFormMain.h"

#include "balancing/ui/TFrmOrbita.h"
#include "balancing/ui/TfrmBalance.h"
#include "channels/ui/TFrmSimula.h"
#include "channels/ui/TfrmWzdTeclas.h"
#include "files/ui/TFrmArquivos.h"
#include "files/ui/TFrmCamera.h"
#include "files/ui/TFrmWord.h"
#include "platform/core/prompt/Prompter.h"
#include "routes/ui/TFrmCadMaquina.h"
#include "routes/ui/TfrmAgendador.h"
#include "routes/ui/TfrmEditorRotas.h"
#include "routes/ui/TfrmRotas.h"
#include "shell/core/MainModel.h"
#include "shell/core/settings/SettingsFile.h"
#include "shell/core/settings/SettingsModel.h"
#include "shell/ui/ChannelWindowPlaceholder.h"
#include "shell/ui/Language.h"
#include "shell/ui/TFrmPreferencias.h"
#include "ui_TFormMain.h"

#include <QActionGroup>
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
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

TFormMain *FormMain = nullptr;

namespace {

// Tool-bar toggles and the windows they show (object names of the windows).
struct Toggle
{
    const char *button;
    const char *window;
};
constexpr Toggle kToggles[] = {
    {"BtnArquivos", "FrmArquivos"},   {"BtnCadastro", "FrmCadMaquina"}, {"BtnBalance", "frmBalance"},
    {"BtnOrbita", "FrmOrbita"},       {"BtnRelatorioWord", "FrmWord"},  {"BtnFoto", "FrmCamera"},
};

} // namespace

TFormMain::TFormMain(MainModel *model, SettingsModel *settings, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFormMain>()), m_model(model), m_settings(settings)
{
    ui->setupUi(this);
    FormMain = this;
    setWindowTitle(QStringLiteral("ZUNO 2017 - Valdrena"));
    setupExtras();

    m_model->NumeroCanais = 8;
    m_model->AbrindoCadastro = false;
    m_model->Bat = 100;
    m_model->FecharTodas = false;
    if (m_settings) {
        m_model->EnderIniZuno = m_settings->settingsFile();
        m_model->EnderSenha = m_settings->settingsFolder().isEmpty()
                                  ? QString() : SettingsFile::senhaPath(m_settings->settingsFolder());
    }
    m_helpFile = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ZUNO 2017.pdf"));
    SetIniMain();
}

TFormMain::~TFormMain()
{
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
        connect(a, &QAction::triggered, this, &TFormMain::EspanholMenuClick);
    }

    // The split button for arranging channel windows, with its drop-down.
    auto *popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("PopupMenuJanela"));
    popup->addActions({ui->NJanela, ui->Vertical, ui->Horizontal, ui->Cascata, ui->MinimizarTodas, ui->FecharTodas1});
    m_buttonJanela = new QToolButton(this);
    m_buttonJanela->setObjectName(QStringLiteral("ButtonJanela"));
    m_buttonJanela->setPopupMode(QToolButton::MenuButtonPopup);
    m_buttonJanela->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_buttonJanela->setMenu(popup);
    m_buttonJanela->setDefaultAction(ui->actNovaJanela);
    ui->ToolBarMain->insertWidget(ui->actSalvarTodos, m_buttonJanela);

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

    connect(ui->actNovaJanela, &QAction::triggered, this, &TFormMain::actNovaJanelaExecute);
    connect(ui->actJanelasHor, &QAction::triggered, this, &TFormMain::actJanelasHorExecute);
    connect(ui->actJanelasVer, &QAction::triggered, this, &TFormMain::actJanelasVerExecute);
    connect(ui->actCascata, &QAction::triggered, this, &TFormMain::actCascataExecute);
    connect(ui->actMinimizar, &QAction::triggered, this, &TFormMain::actMinimizarExecute);
    connect(ui->actFechar, &QAction::triggered, this, &TFormMain::actFecharExecute);
    connect(ui->actAjuda, &QAction::triggered, this, &TFormMain::actAjudaExecute);
    connect(ui->MenuPrefrencias, &QAction::triggered, this, &TFormMain::MenuPrefrenciasClick);
    connect(ui->MenuSalvaConfig, &QAction::triggered, this, &TFormMain::MenuSalvaConfigClick);
    connect(ui->ActStop, &QAction::triggered, this, [this] {
        m_model->Stop = true;
        emit stopRequested();
    });

    // Drop-down items: the button takes the item's hint and the matching action.
    connect(ui->NJanela, &QAction::triggered, this, [this] {
        m_model->Stop = true;
        NovaJanela();
        m_buttonJanela->setToolTip(ui->NJanela->toolTip());
    });
    connect(ui->Vertical, &QAction::triggered, this, [this] { actJanelasVerExecute(); });
    connect(ui->Horizontal, &QAction::triggered, this, [this] { actJanelasHorExecute(); });
    connect(ui->Cascata, &QAction::triggered, this, [this] { actCascataExecute(); });
    connect(ui->MinimizarTodas, &QAction::triggered, this, [this] { actMinimizarExecute(); });
    connect(ui->FecharTodas1, &QAction::triggered, this, [this] { actFecharExecute(); });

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

    for (const Toggle &t : kToggles) {
        QAction *button = findChild<QAction *>(QLatin1String(t.button));
        const char *window = t.window;
        connect(button, &QAction::toggled, this, [this, button, window](bool on) {
            toggleToolWindow(button, window, on);
        });
    }

    TimerFormClose = new QTimer(this);
    TimerFormClose->setObjectName(QStringLiteral("TimerFormClose"));
    TimerFormClose->setInterval(200);
    TimerFormClose->setSingleShot(true);
    connect(TimerFormClose, &QTimer::timeout, this, &TFormMain::TimerFormCloseTimer);

    StatusPaneComando = new QLabel(this);
    StatusPaneComando->setObjectName(QStringLiteral("StatusPaneComando"));
    StatusPaneComunica = new QLabel(this);
    StatusPaneComunica->setObjectName(QStringLiteral("StatusPaneComunica"));
    StatusPaneStatus = new QLabel(this);
    StatusPaneStatus->setObjectName(QStringLiteral("StatusPaneStatus"));
    statusBar()->addWidget(StatusPaneComando);
    statusBar()->addWidget(StatusPaneComunica);
    statusBar()->addWidget(StatusPaneStatus, 1);

    ui->MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    retranslateExtras();
}

void TFormMain::retranslateExtras()
{
    m_buttonJanela->setToolTip(m_buttonJanela->defaultAction() ? m_buttonJanela->defaultAction()->toolTip()
                                                               : QString());
}

void TFormMain::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setWindowTitle(QStringLiteral("ZUNO 2017 - Valdrena"));
        retranslateExtras();
        Gera_Menu_Canais();
    }
    QMainWindow::changeEvent(event);
}

void TFormMain::My_Message(const QString &text)
{
    Prompter::instance().warning(tr("ATENÇÃO"), text);
}

// ---- channel windows -------------------------------------------------------------------

int TFormMain::NovaJanela(bool)
{
    const int i = int(FCanal.size());
    PlaceholderChannelWindow *w = nullptr;
    try {
        w = new PlaceholderChannelWindow;
        w->MyIndex = i;
        w->setProperty("tag", i);
        w->setWindowTitle(tr("Canal %1").arg(i + 1));
        QMdiSubWindow *sub = ui->MdiArea->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->move(30 * i, 30 * i);
        connect(w, &PlaceholderChannelWindow::closing, this, &TFormMain::channelWindowClosing);
        FCanal.append(w);
        sub->show();
    } catch (...) {
        delete w;
        while (FCanal.size() > i)
            FCanal.removeLast();
        updateChannelActions();
        return -1;
    }
    m_model->setChannelWindowCount(int(FCanal.size()));
    updateChannelActions();
    return i;
}

void TFormMain::channelWindowClosing(QWidget *window)
{
    if (!m_closing.contains(window))
        m_closing.append(window);
    TimerFormClose->start();
}

void TFormMain::TimerFormCloseTimer()
{
    // Removal by identity: every window that announced its closing, and any already gone.
    for (int k = int(FCanal.size()) - 1; k >= 0; --k) {
        PlaceholderChannelWindow *w = FCanal.at(k).data();
        if (!w || m_closing.contains(w))
            FCanal.removeAt(k);
    }
    m_closing.clear();
    for (int k = 0; k < FCanal.size(); ++k) {
        FCanal[k]->MyIndex = k;
        FCanal[k]->setProperty("tag", k);
    }
    if (FCanal.isEmpty())
        m_model->setNomeConfig(QString());
    m_model->setChannelWindowCount(int(FCanal.size()));
    updateChannelActions();
    Gera_Menu_Canais();
}

void TFormMain::updateChannelActions()
{
    const bool any = !FCanal.isEmpty();
    ui->MenuSalvaConfig->setEnabled(any);
    ui->BtnLerTodosCanais->setEnabled(any);
}

void TFormMain::Gera_Menu_Canais()
{
    ui->Canais1->clear();
    for (const QPointer<PlaceholderChannelWindow> &w : std::as_const(FCanal)) {
        if (!w)
            continue;
        QAction *item = ui->Canais1->addAction(w->windowTitle());
        QPointer<PlaceholderChannelWindow> target = w;
        connect(item, &QAction::triggered, this, [this, target] {
            if (!target)
                return;
            for (QMdiSubWindow *sub : ui->MdiArea->subWindowList()) {
                if (sub->widget() == target) {
                    sub->showNormal();
                    ui->MdiArea->setActiveSubWindow(sub);
                    target->setFocus();
                }
            }
        });
    }
}

void TFormMain::Organiza_Janelas()
{
    switch (m_settings ? m_settings->values().organizaNovaJanela : 3) {
    case 0: actJanelasVerExecute(); break;
    case 1: actJanelasHorExecute(); break;
    case 2: actCascataExecute(); break;
    default: break;   // "Nenhum": the windows stay where they are
    }
}

void TFormMain::actNovaJanelaExecute()
{
    m_model->Stop = true;
    if (NovaJanela() < 0)
        return;
    // A window added by the user is a change of the configuration.
    m_model->MudouConfig = true;
    takeSplitAction(ui->NJanela, ui->actNovaJanela);
    Gera_Menu_Canais();
    if (!m_model->AbrindoConfig)
        Organiza_Janelas();
}

namespace {
// Tiles the visible subwindows side by side (vertical) or one above the other.
void tile(QMdiArea *area, bool vertical)
{
    QList<QMdiSubWindow *> subs;
    for (QMdiSubWindow *s : area->subWindowList())
        if (s->isVisible() && !s->isMinimized())
            subs << s;
    if (subs.isEmpty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = int(subs.size());
    for (int k = 0; k < n; ++k) {
        subs[k]->showNormal();
        if (vertical) {
            const int w = r.width() / n;
            subs[k]->setGeometry(k * w, 0, k == n - 1 ? r.width() - k * w : w, r.height());
        } else {
            const int h = r.height() / n;
            subs[k]->setGeometry(0, k * h, r.width(), k == n - 1 ? r.height() - k * h : h);
        }
    }
}
} // namespace

void TFormMain::actJanelasVerExecute()
{
    tile(ui->MdiArea, true);
    takeSplitAction(ui->Vertical, ui->actJanelasVer);
}

void TFormMain::actJanelasHorExecute()
{
    tile(ui->MdiArea, false);
    takeSplitAction(ui->Horizontal, ui->actJanelasHor);
}

void TFormMain::actCascataExecute()
{
    ui->MdiArea->cascadeSubWindows();
    takeSplitAction(ui->Cascata, ui->actCascata);
}

void TFormMain::actMinimizarExecute()
{
    for (QMdiSubWindow *sub : ui->MdiArea->subWindowList())
        sub->showMinimized();
    takeSplitAction(ui->MinimizarTodas, ui->actMinimizar);
}

void TFormMain::actFecharExecute()
{
    if (!FCanal.isEmpty()) {
        const bool ask = !m_model->FecharTodas;
        if (!ask
            || Prompter::instance().question(tr("Confirmação"), tr("Fechar todas as janelas?"),
                                             {Prompter::Button::Yes, Prompter::Button::No},
                                             Prompter::Button::No) == Prompter::Button::Yes) {
            const QList<QMdiSubWindow *> subs = ui->MdiArea->subWindowList();
            for (auto it = subs.crbegin(); it != subs.crend(); ++it)
                (*it)->close();
            FCanal.clear();
            m_closing.clear();
            m_model->setChannelWindowCount(0);
            m_model->setNomeConfig(QString());
            updateChannelActions();
            Gera_Menu_Canais();
            m_model->FecharTodas = false;
        }
    }
    takeSplitAction(ui->FecharTodas1, ui->actFechar);
    if (FrmCadMaquina)
        FrmCadMaquina->setWindowTitle(tr("Cadastro de Máquinas"));
}

void TFormMain::takeSplitAction(QAction *menuItem, QAction *action)
{
    m_buttonJanela->setDefaultAction(action);
    m_buttonJanela->setToolTip(menuItem->toolTip());
}

// ---- tool windows ----------------------------------------------------------------------

void TFormMain::toggleToolWindow(QAction *button, const char *windowName, bool on)
{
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

void TFormMain::actAjudaExecute()
{
    if (!QFileInfo::exists(m_helpFile)) {
        My_Message(tr("Arquivo de ajuda não encontrado: %1").arg(m_helpFile));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(m_helpFile));
}

void TFormMain::hideToolWindows()
{
    for (QWidget *w : std::as_const(m_toolWindows))
        if (w)
            w->hide();
}

// ---- settings ----------------------------------------------------------------------------

void TFormMain::SetIniMain()
{
    m_model->Stop = true;
    if (!m_settings)
        return;
    QString error;
    if (!m_settings->load(&error)) {
        const QString text = tr("Não foi possível ler as configurações:") + QLatin1Char('\n') + error;
        QTimer::singleShot(0, this, [this, text] { My_Message(text); });
    }
    const SettingsValues &v = m_settings->values();

    // (Items of an exclusive group: checking one unchecks the others through its signals, so
    // they are not blocked; the language handler runs on "triggered" only.)
    {
        if (v.idiomaEnglish)
            ui->EnglishMenu->setChecked(true);
        else if (v.idiomaEspanhol)
            ui->EspanholMenu->setChecked(true);
        else
            ui->PortuguesMenu->setChecked(true);
    }
    move(v.left, v.top);
    resize(qMax(200, v.width), qMax(150, v.height));

    {
        if (v.internet)
            ui->MenuInternet->setChecked(true);
        else if (v.intranet)
            ui->MenuIntranet->setChecked(true);
        // USB is the link exactly when neither network item nor the virtual machine is chosen.
        if (!ui->MenuInternet->isChecked() && !ui->MenuIntranet->isChecked() && !ui->MenuMqVirtual->isChecked())
            ui->MenuUSB->setChecked(true);
    }

    m_model->DiretorioBase = v.diretorioBase;
    m_model->DiretorioBaseAlarmes = v.diretorioBaseAlarmes;
    m_model->EnderFigura = v.figuraGrafico;
}

void TFormMain::SetIni()
{
    if (!m_settings)
        return;
    SettingsValues &v = m_settings->values();
    m_model->DirIniFotos = v.dirIniFotos;
    m_model->DirIniDocs = v.dirIniDocs;

    if (FrmSimula) {
        const int top = v.frmSimulaTop.value_or(height() - FrmSimula->height() - statusBar()->height());
        const int left = v.frmSimulaLeft.value_or(width() - FrmSimula->width());
        FrmSimula->move(left, top);
    }
    if (frmEditorRotas)
        frmEditorRotas->setGeometry(v.editorRotasLeft, v.editorRotasTop, v.editorRotasWidth, v.editorRotasHeight);
    if (frmBalance)
        frmBalance->setGeometry(v.balLeft, v.balTop, v.balWidth, v.balHeight);

    DefDirBase();
    EspanholMenuClick();
}

void TFormMain::DefDirBase()
{
    m_model->DiretorioBase = SettingsFile::withTrailingSlash(m_model->DiretorioBase);
}

bool TFormMain::SalvaPreferencias(QString *error)
{
    if (!m_settings || m_model->EnderIniZuno.isEmpty())
        return true;
    SettingsValues &v = m_settings->values();
    v.idiomaEnglish = ui->EnglishMenu->isChecked();
    v.idiomaPortugues = ui->PortuguesMenu->isChecked();
    v.idiomaEspanhol = ui->EspanholMenu->isChecked();
    v.top = pos().y();
    v.left = pos().x();
    v.height = height();
    v.width = width();
    v.diretorioBase = m_model->DiretorioBase;
    v.diretorioBaseAlarmes = m_model->DiretorioBaseAlarmes;
    v.figuraGrafico = m_model->EnderFigura;
    v.canais = m_model->NumeroCanais;
    v.versaoHardware = m_model->Versao_Hardware;
    v.internet = ui->MenuInternet->isChecked();
    v.intranet = ui->MenuIntranet->isChecked();
    v.dirIniFotos = m_model->DirIniFotos;
    v.dirIniDocs = m_model->DirIniDocs;
    if (FrmSimula) {
        v.frmSimulaTop = FrmSimula->pos().y();
        v.frmSimulaLeft = FrmSimula->pos().x();
    }
    if (frmEditorRotas) {
        v.editorRotasTop = frmEditorRotas->pos().y();
        v.editorRotasLeft = frmEditorRotas->pos().x();
        v.editorRotasWidth = frmEditorRotas->width();
        v.editorRotasHeight = frmEditorRotas->height();
    }
    if (frmBalance) {
        v.balTop = frmBalance->pos().y();
        v.balLeft = frmBalance->pos().x();
        v.balWidth = frmBalance->width();
        v.balHeight = frmBalance->height();
    }
    return m_settings->save(error);
}

bool TFormMain::SalvaDirResumo()
{
    QString error;
    if (SettingsFile::salvaDirResumo(m_model->DiretorioBase, m_model->DiretorioBaseAlarmes, &error))
        return true;
    // Not blocking: the remote exchange would read a stale summary folder, so say it.
    StatusPaneStatus->setText(tr("Não foi possível gravar %1").arg(QString::fromLatin1(SettingsFile::kMarcadorResumo))
                              + QStringLiteral(" (") + error + QLatin1Char(')'));
    return false;
}

void TFormMain::EspanholMenuClick()
{
    QString code = QStringLiteral("pt");
    if (ui->EnglishMenu->isChecked())
        code = QStringLiteral("en");
    else if (ui->EspanholMenu->isChecked())
        code = QStringLiteral("es");
    QString error;
    if (!Language::apply(code, &error)) {
        StatusPaneStatus->setText(error);
        return;
    }
    m_language = code;
}

void TFormMain::setLanguage(const QString &code)
{
    const QString c = code.toLower();
    QAction *item = c == QLatin1String("en") ? ui->EnglishMenu
                    : c == QLatin1String("es") ? ui->EspanholMenu : ui->PortuguesMenu;
    item->setChecked(true);
    EspanholMenuClick();
}

QString TFormMain::language() const
{
    return m_language;
}

// ---- opening files -----------------------------------------------------------------------

void TFormMain::registerOpener(const QString &extension, FileOpener opener)
{
    QString ext = extension.toUpper();
    if (!ext.startsWith(QLatin1Char('.')))
        ext.prepend(QLatin1Char('.'));
    m_openers.insert(ext, std::move(opener));
}

QStringList TFormMain::GetParam(const QStringList &paths)
{
    QStringList notOpened;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.isFile()) {
            notOpened << tr("%1: arquivo não encontrado").arg(path);
            continue;
        }
        const QString ext = QLatin1Char('.') + info.suffix().toUpper();
        const auto it = m_openers.constFind(ext);
        if (it == m_openers.constEnd()) {
            notOpened << tr("%1: tipo de arquivo não suportado").arg(path);
            continue;
        }
        if (!it.value()(info.absoluteFilePath()))
            notOpened << tr("%1: não foi possível abrir").arg(path);
    }
    return notOpened;
}

QStringList TFormMain::openForwarded(const QStringList &paths)
{
    if (isMinimized())
        showMaximized();
    else
        show();
    raise();
    activateWindow();
    const QStringList notOpened = GetParam(paths);
    if (!notOpened.isEmpty()) {
        // Shown after the answer went back, so the second start is not kept waiting.
        const QString text = tr("Arquivos não abertos:") + QLatin1Char('\n') + notOpened.join(QLatin1Char('\n'));
        QTimer::singleShot(0, this, [this, text] { My_Message(text); });
    }
    return notOpened;
}

bool TFormMain::MenuSalvaConfigClick()
{
    const QString start = m_model->NomeConfig.isEmpty() ? m_model->DiretorioBase : m_model->NomeConfig;
    const QString name = Prompter::instance().saveFileName(tr("Salva Configuração"), start,
                                                           tr("Configuração") + QStringLiteral(" (*.CFG9)"));
    if (name.isEmpty())
        return false;
    if (!configurationWriter) {
        My_Message(tr("A configuração não pôde ser salva."));
        return false;
    }
    if (!configurationWriter(name)) {
        My_Message(tr("A configuração não pôde ser salva."));
        return false;
    }
    m_model->setNomeConfig(name);
    m_model->MudouConfig = false;
    return true;
}

// ---- closing -----------------------------------------------------------------------------

bool TFormMain::refuseClosingWhileBusy()
{
    if (ui->BtnLerTodosCanais->isChecked() || m_model->AgendadorAtivo || m_model->busy()) {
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
                QAction *button = findChild<QAction *>(QLatin1String(t.button));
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
    const bool rotasShown = rotas && rotas->isVisible() && !rotas->isMinimized();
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
        const B b = p.question(tr("Confirmação"), tr("Salvar as Alterações") + QLatin1Char('?'),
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
    if (m_model->CadastroAlterado) {
        const B b = p.question(tr("Confirmação"),
                               tr("O Cadastro da Máquina foi alterado.") + QLatin1Char('\n')
                                   + tr("Salvar as Alterações") + QLatin1Char('?'),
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

    m_model->FecharTodas = true;
    QString error;
    if (!SalvaPreferencias(&error))
        My_Message(tr("Não foi possível gravar as configurações:") + QLatin1Char('\n') + error);
    TimerFormClose->stop();
    ui->MdiArea->closeAllSubWindows();
    hideToolWindows();
    event->accept();
}
