/*
 * Runs one channel window: measurement tabs, each a TFrameSinal, that share the channel's name,
 * number, sensor, gain and speed, beside a panel of calculator groups. The frames reach the main
 * window through the forwarding methods here, and the main window reads and sets the controls
 * through small accessors. A configuration enters by AbreConfigCanal() and leaves by
 * SalvaConfigCanal(); tab values that have no control wait in m_tabs, keyed by frame. m_loading,
 * m_movendoSplit, FecharTodosTabs and ConfirmaFechaAba hold back handlers and questions while the
 * code itself makes the changes.
 */
#include "channels/ui/TFrmCanal.h"
#include "channels/ui/ChannelWindowGeometry.h"
#include "platform/ui/window/TrText.h"

#include "channels/core/calculators/Gearbox.h"
#include "platform/ui/window/ScreenFit.h"

#include "ui_TFrmCanal.h"

#include "channels/core/channel/ChannelCommands.h"
#include "common/core/NumberFormat.h"
#include "common/iface/InstrumentLink.h"
#include "common/iface/MainState.h"
#include "platform/core/prompt/Prompter.h"
#include "platform/core/wait/Wait.h"
#include "platform/ui/chart/RChart.h"
#include "signal/core/TabSetup.h"
#include "signal/core/history/TabHistory.h"
#include "signal/core/history/TrendTableModel.h"
#include "signal/ui/TFrameSinal.h"

#include <QAction>
#include <QClipboard>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QTimer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "channels/ui/audio/CanalAudio.h"
#include "channels/ui/calc/AnalysisGroups.h"
#include "channels/ui/calc/BearingListPanel.h"
#include "channels/ui/calc/BeltPanel.h"
#include "channels/ui/calc/ChosenBearingPanel.h"

#include <cmath>

namespace {

// Turns stored tab settings into a set-up a frame can take. The mode is held to 0..3 and the
// averages to 1..100, so a stored 250 becomes 100 and a 0 becomes 1; the two list indexes pass
// through unchanged.
TabSetup setupOf(const TabSettings::Settings &s)
{
    TabSetup t;
    t.modeIndex = std::clamp(s.norma, 0, 3);
    t.indexFreq = s.freqMax;
    t.indexPontos = s.nroPontos;
    t.averages = std::clamp(s.medias, 1, 100);
    // A filter text that is no number, or is zero or negative, leaves the high-pass at TabSetup's
    // own default.
    if (const std::optional<double> hp = NumberFormat::parse(s.filtro); hp && *hp > 0)
        t.highPassHz = float(*hp);
    return t;
}

} // namespace

// The host is used without a null test, whereas state may be null. The order counts: setupUi()
// makes the controls, the groups come before ResetJanela() closes them and loads their lists, and
// the signals are connected in between.
TFrmCanal::TFrmCanal(ChannelWindowHost *host, MainStateView *state, int myIndex, QWidget *parent)
    : QWidget(parent), MyIndex(myIndex), m_host(host), m_state(state), ui(std::make_unique<Ui::TFrmCanal>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("FrmCanal"));
    ui->PanelCanal->hide();
    ui->StatusPaneOver->hide();
    ui->PanelAnaliseLeft->hide();
    // These filters let eventFilter() refuse keys before the name edit sees them and catch double
    // clicks on the speed pane.
    ui->EditNomeCanal->installEventFilter(this);
    ui->PanelRPM->installEventFilter(this);
    m_groups = new AnalysisGroups(*this);
    ui->GroupBarAnalise->setWidget(m_groups);

    // FormCreate
    FecharTodosTabs = false;
    NrCanal = 1;
    const ChannelDefaults d = m_host->channelDefaults();
    ui->BtnCPM->setChecked(d.cpm);
    m_config.correiaEntrada = d.poliaP1;
    const FramePreferences fp = m_host->framePreferences();
    // The splitter positions this window last placed; applyPreferences() compares new preferences
    // with them.
    m_splitCentral = fp.splitCentral;
    m_splitEsquerdo = fp.splitEsquerdo;
    m_splitDireito = fp.splitDireito;
    connectControls();
    ResetJanela();
    // Microphone recordings of this point: written to and listed from the selected data folder + point name.
    m_audio = new CanalAudio(this, ui->BtnSoundRedord,
                             {[this] { return m_state ? m_state->nomeConfig() : QString(); },
                              [this] {
                                  // Without a selected folder the configuration file's own folder
                                  // is used: /dados/a/maq.cfg and the point name "Bomba 1" give
                                  // /dados/a/Bomba 1. As a function, it sees the folder and name
                                  // of the moment it is called.
                                  QString base = m_host->pastaSelecionada();
                                  if (base.isEmpty() && m_state && !m_state->nomeConfig().isEmpty())
                                      base = QFileInfo(m_state->nomeConfig()).absolutePath();
                                  return QDir(base).filePath(pointName().trimmed());
                              },
                              {}});
    // Another collector identified: every tab greys the items it cannot measure.
    if (m_state)
        m_state->onCapabilitiesChanged(this, [this] {
            for (int i = 0; i < tabCount(); ++i)
                if (TFrameSinal *f = frame(i))
                    f->applyCapabilities();
        });
}

TFrmCanal::~TFrmCanal()
{
    // The bearing search panel may still be parented here: the main window takes it back
    // before the children are destroyed.
    m_host->channelWindowClosing(this);
}

// Puts the defaults of a new channel in place: an empty configuration, closed groups, and the
// default sensor, sensitivity and unit. The tabs and the point name are not touched, and the
// channel number is kept and written to its captions again.
void TFrmCanal::ResetJanela()
{
    m_config = ChannelConfig();
    for (int g = 0; g < 7; ++g)
        setGroupOpen(Group(g), false);
    const ChannelDefaults d = m_host->channelDefaults();
    m_config.correiaEntrada = d.poliaP1;
    m_groups->loadBearingLists();
    {
        const QSignalBlocker b1(ui->RdBtnAcel), b2(ui->RdBtnOutro);
        (d.acelPadrao ? ui->RdBtnAcel : ui->RdBtnOutro)->setChecked(true);
    }
    ui->NumIOSensi->setText(d.sensiPadrao);
    ui->EditUnidade->setText(d.unidadePadrao);
    // setChecked() does not emit clicked, so the sensor handling is called by hand. It runs after
    // the default unit is written and replaces it with "g" for an accelerometer.
    RdBtnAcelClick();
    // isVisible() is false as long as the window itself is not shown, as during construction, so
    // the sensor choice is asked as well.
    if (ui->CheckBoxICP->isVisible() || ui->RdBtnAcel->isChecked()) {
        // Setting the box runs its click handling: a default that differs from the unticked
        // state switches the supply on (not while a configuration is being opened).
        const bool icp = d.icpPadrao && ui->RdBtnAcel->isChecked();
        if (ui->CheckBoxICP->isChecked() != icp) {
            const QSignalBlocker b(ui->CheckBoxICP);
            ui->CheckBoxICP->setChecked(icp);
            ICPClick();
        }
    }
    // A window just reset counts as unchanged, whatever the steps above have marked.
    if (m_state)
        m_state->setMudouConfig(false);
    // The cable check needs hardware version 12 or later. Below that the box is unticked as well
    // as hidden, so that sensor() and the saved configuration do not carry a tick the user cannot
    // see.
    const bool cabo = m_state && m_state->versaoHardware() >= 12;
    ui->ckbxCabo->setVisible(cabo);
    if (!cabo)
        ui->ckbxCabo->setChecked(false);
    setNrCanal(NrCanal);
}

// Most controls use clicked, activated or textEdited, which stay silent when code sets a value.
// The name and the speed use textChanged, so code that wants to set them without their handling
// has to block the signals.
void TFrmCanal::connectControls()
{
    connect(ui->BtnNovaAba, &QToolButton::clicked, this, &TFrmCanal::BtnNovaAbaClick);
    connect(ui->BtnLerCanal, &QToolButton::clicked, this, &TFrmCanal::BtnLerCanalClick);
    connect(ui->BtnCPM, &QToolButton::clicked, this, &TFrmCanal::BtnCPMClick);
    connect(ui->BtnAnalise, &QToolButton::clicked, this, &TFrmCanal::BtnAnaliseClick);
    connect(ui->BtnNrCanal, &QPushButton::clicked, this, &TFrmCanal::BtnNrCanalClick);
    connect(ui->BtnK0, &QToolButton::clicked, this, [this] { setMudouConfig(); });
    // toggled is used because openSettings() and the close button change the checked state from
    // code, and the pane must follow that too. Closing also runs the check for duplicate numbers
    // and names.
    connect(ui->ControlDropDownCanal, &QToolButton::toggled, this, [this](bool down) {
        ui->PanelCanal->setVisible(down);
        if (!down)
            ControlDropDownCanalDropUp();
    });
    connect(ui->BtnFecharCanal, &QPushButton::clicked, this, [this] { ui->ControlDropDownCanal->setChecked(false); });
    for (QRadioButton *r : {ui->RdBtnAcel, ui->RdBtnCorr, ui->RdBtnProx, ui->RdBtnOutro})
        connect(r, &QRadioButton::clicked, this, [this] {
            RdBtnAcelClick();
            setMudouConfig();
        });
    connect(ui->CheckBoxICP, &QCheckBox::clicked, this, [this] {
        ICPClick();
        setMudouConfig();
    });
    connect(ui->ComboBoxGanho, &QComboBox::activated, this, [this] {
        SetBoxGanho();
        setMudouConfig();
    });
    for (QCheckBox *c : {ui->CheckBoxGanhoAuto, ui->ckbxCabo})
        connect(c, &QCheckBox::clicked, this, [this] { setMudouConfig(); });
    for (QLineEdit *e : {ui->NumIOSensi, ui->EditUnidade})
        connect(e, &QLineEdit::textEdited, this, [this] { setMudouConfig(); });
    connect(ui->EditNomeCanal, &QLineEdit::textChanged, this, &TFrmCanal::EditNomeCanalChange);
    connect(ui->EditRPM, &QLineEdit::textChanged, this, &TFrmCanal::EditRPMChange);
    // Real speed: a number with "." or "," as its decimal separator, at most 10000000.
    ui->EditRPM->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^(10000000([.,]0*)?|\\d{0,7}([.,]\\d*)?)$")), ui->EditRPM));
    ui->PanelRPM->setContextMenuPolicy(Qt::ActionsContextMenu);
    // These menu items are not part of the layout, so retranslateUi() does not reach them; the
    // source text is remembered for TrText::retranslate() in changeEvent().
    auto rpmItem = [this](const char *text) {
        auto *a = new QAction(ui->PanelRPM);
        a->setText(TrText::remember(a, "TFrmCanal", text));
        return a;
    };
    auto *copiar = rpmItem(QT_TR_NOOP("Copiar"));
    auto *colar = rpmItem(QT_TR_NOOP("Colar"));
    auto *colarTodas = rpmItem(QT_TR_NOOP("Colar em Todas Janelas"));
    auto *define = rpmItem(QT_TR_NOOP("Define RPM"));
    copiar->setObjectName(QStringLiteral("MenuCopiarRPM"));
    colar->setObjectName(QStringLiteral("MenuColarRPM"));
    colarTodas->setObjectName(QStringLiteral("MenuColarTodasRPM"));
    define->setObjectName(QStringLiteral("MenuDefineRPM"));
    define->setEnabled(false);   // while a tab's locate button is down
    m_defineRpm = define;
    ui->PanelRPM->addActions({copiar, colar, colarTodas, define});
    connect(copiar, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setText(ui->EditRPM->text()); });
    connect(colar, &QAction::triggered, this, [this] {
        const QString t = QGuiApplication::clipboard()->text().trimmed();
        int pos = 0;
        QString probe = t;
        // setText() does not ask the validator, so the clipboard text is tested first, on a copy
        // because validate() may change its argument. "12,5" passes; "1800 rpm" and the
        // eight-digit 10000001 are ignored without a message.
        if (ui->EditRPM->validator()->validate(probe, pos) == QValidator::Acceptable)
            ui->EditRPM->setText(t);
    });
    connect(colarTodas, &QAction::triggered, this, [this] {
        // The signals are not blocked, so a changed text runs EditRPMChange() in the other window
        // and its calculators follow.
        for (TFrmCanal *w : m_host->channelWindows())
            if (w && w != this)
                w->ui->EditRPM->setText(ui->EditRPM->text());
    });
    connect(ui->PageControlCanal, &QTabWidget::currentChanged, this, [this] { PageControlCanalChange(); });
    connect(ui->PageControlCanal, &QTabWidget::tabCloseRequested, this, [this](int i) { PageControlCanalClose(i); });
    // Moving a tab changes tab indexes, so the host builds its channel menu again.
    connect(ui->PageControlCanal->tabBar(), &QTabBar::tabMoved, this, [this] { m_host->Gera_Menu_Canais(); });
}

void TFrmCanal::message(const QString &text) { Prompter::instance().warning(tr("ATENÇÃO"), text); }

void TFrmCanal::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The layout's texts are translated again; what the user typed or a configuration set
        // (sensitivity, unit, the over/under pane, the point name as caption) is not layout
        // text and stays, without running the change handlers.
        const QString sensi = ui->NumIOSensi->text();
        const QString unidade = ui->EditUnidade->text();
        const QString over = ui->StatusPaneOver->text();
        const QString title = windowTitle();
        {
            const QSignalBlocker blockSensi(ui->NumIOSensi);
            const QSignalBlocker blockUnidade(ui->EditUnidade);
            ui->retranslateUi(this);
            ui->NumIOSensi->setText(sensi);
            ui->EditUnidade->setText(unidade);
        }
        ui->StatusPaneOver->setText(over);
        // With no point name the caption is layout text, and the newly translated one stays.
        if (!ui->EditNomeCanal->text().isEmpty())
            setWindowTitle(title);
        TrText::retranslate(this);   // the speed pane's menu, the recordings button and list, the panels
        m_groups->retranslate();
        // These captions are put together in code, so the same number is set again to write them
        // in the new language.
        setNrCanal(NrCanal);
    }
    QWidget::changeEvent(event);
}

// ---- tabs ------------------------------------------------------------------------------------

int TFrmCanal::tabCount() const { return ui->PageControlCanal->count(); }

// Gives null for an index outside the tabs, -1 included, and for a page of another class, which is
// why the loops here test the result.
TFrameSinal *TFrmCanal::frame(int tab) const
{
    return qobject_cast<TFrameSinal *>(ui->PageControlCanal->widget(tab));
}

void TFrmCanal::setCurrentTab(int tab) { ui->PageControlCanal->setCurrentIndex(tab); }

QString TFrmCanal::tabText(int tab) const { return ui->PageControlCanal->tabText(tab); }

// Adds a tab with default settings at the end, selects it and returns its index. Marking the
// configuration as changed and rebuilding the channel menu are left to the caller, as
// BtnNovaAbaClick() does.
int TFrmCanal::NovaAba()
{
    auto *f = new TFrameSinal(this, ui->PageControlCanal);
    f->setObjectName(QString());
    f->FrameCreate();
    m_tabs[f] = TabSettings::Settings();
    const int index = ui->PageControlCanal->addTab(f, QString());
    setAlarmColour(f, QColor());   // its own colour, not the window's alarm
    setTabCaption(f, QString());
    ui->PageControlCanal->setCurrentIndex(index);
    return index;
}

void TFrmCanal::BtnNovaAbaClick()
{
    NovaAba();
    setMudouConfig();
    m_host->Gera_Menu_Canais();
}

// Prepares a frame for closing but leaves its removal to the caller. The result is false just when
// the user cancels the out-of-date question; a null frame counts as ready. With FecharTodosTabs
// set nothing is asked and an out-of-date table is not saved.
bool TFrmCanal::FrameClose(TFrameSinal *f)
{
    if (!f)
        return true;
    if (f->history().tabelaDesatualizada() && !FecharTodosTabs) {
        const Prompter::Button b = Prompter::instance().question(
            tr("Confirmação"), tr("A tabela de dados está desatualizada, deseja atualizá-la agora?"),
            {Prompter::Button::Yes, Prompter::Button::No, Prompter::Button::Cancel}, Prompter::Button::Yes);
        if (b == Prompter::Button::Cancel)
            return false;
        if (b == Prompter::Button::Yes) {
            // The table is rebuilt before it is saved, so the file receives the refreshed rows.
            f->history().model()->setOutOfDate(false);
            f->BtnRefazTendenciaClick();
            f->BtnSalvaTendenciaClick();
        }
    }
    // Frame clean-up: its charts' calculator lines go with it.
    f->RChartFreq()->removeClass(CalculatorLineClass);
    f->RChartTempo()->removeClass(CalculatorLineClass);
    return true;
}

// Stops at the first table that cannot be saved and puts its file name in error, if one was given;
// later tabs are then not tried. A tab whose history file does not exist is passed over and does
// not count as a failure.
bool TFrmCanal::saveTrendTables(QString *error)
{
    for (int i = 0; i < tabCount(); ++i) {
        TFrameSinal *f = frame(i);
        if (!f)
            continue;
        f->MontaNome();
        if (f->NomeHistorico.isEmpty() || !QFileInfo::exists(f->NomeHistorico))
            continue;
        if (!f->BtnSalvaTendenciaClick()) {
            if (error)
                *error = tr("A tabela de tendência não foi salva: %1").arg(QDir::toNativeSeparators(f->NomeHistorico));
            return false;
        }
    }
    return true;
}

// Closes one tab at the user's request and tells whether it went. The last tab stays unless
// FecharTodosTabs is set. The refusals come before any change to the tab, so after a false it is
// still there with its settings.
bool TFrmCanal::PageControlCanalClose(int index)
{
    TFrameSinal *f = frame(index);
    if (!f)
        return false;
    if (tabCount() <= 1 && !FecharTodosTabs)
        return false;
    if (ConfirmaFechaAba && !FecharTodosTabs) {
        if (Prompter::instance().question(tr("Confirmação"), tr("Fechar Janela"),
                                          {Prompter::Button::Yes, Prompter::Button::No}, Prompter::Button::No)
            != Prompter::Button::Yes)
            return false;
    }
    // Tested before isReading(), so that a busy history is reported with its own message.
    if (f->isHistoryBusy()) {
        message(tr("Aguarde o fim da operação do histórico"));
        return false;
    }
    if (m_host->adquirindo() || f->isReading()) {
        message(tr("O ZUNO está Adquirindo"));
        return false;
    }
    // The out-of-date question comes before the tab goes: Cancel keeps it.
    if (!FrameClose(f))
        return false;
    // removeTab() does not delete the page, so the pointer is still good as the key for m_tabs.
    // deleteLater() leaves the destruction to the event loop, after the handlers now running have
    // returned.
    ui->PageControlCanal->removeTab(index);
    setAlarmColour(nullptr, QColor());   // the window's colour without the tab that went
    m_tabs.erase(f);
    f->deleteLater();
    setMudouConfig();
    m_host->Gera_Menu_Canais();
    return true;
}

// Tells the host which window and tab are active. BtnAnaliseClick() and AbreConfigCanal() also
// call it directly. With no tab left the index is -1, frame() gives null and nothing is reported.
void TFrmCanal::PageControlCanalChange()
{
    TFrameSinal *f = frame(ui->PageControlCanal->currentIndex());
    if (!f)
        return;
    m_host->setIndexCanalAtivo(MyIndex, ui->PageControlCanal->currentIndex());
}

// The text argument is not used: the caption comes from the frame's set-up, without the first word
// of its name, so "A 1 kHz 400" would show as "1 kHz 400". The frame must already be a page of the
// tab control, otherwise nothing is set.
void TFrmCanal::setTabCaption(TFrameSinal *f, const QString &)
{
    // Set_Caption: the maximum-frequency text and the line-count text of the tab's set-up.
    const int i = ui->PageControlCanal->indexOf(f);
    if (i < 0)
        return;
    // The tab's name without its mode letter, so a kept set-up that no list item shows
    // (40 kHz from an older file) is captioned as it is named.
    ui->PageControlCanal->setTabText(i, f->setup().nome().section(QLatin1Char(' '), 1));
    ui->PageControlCanal->setTabToolTip(i, f->Norma.Nome);
}

// ---- channel ------------------------------------------------------------------------------------

void TFrmCanal::setNrCanal(int n)
{
    // The change is not marked here, so that resetting, loading and translating can use this
    // method. channel() reads the number back from the text of BtnNrCanal, which therefore has to
    // stay the bare number.
    NrCanal = n;
    ui->BtnNrCanal->setText(QString::number(n));
    ui->ControlDropDownCanal->setText(tr("Canal") + QLatin1Char(' ') + QString::number(n));
    ui->BtnFecharCanal->setText(tr("Nr. Canal = ") + QString::number(n));
}

// Steps to the next channel and wraps round: with 4 channels, 3 goes to 4 and 4 goes to 1. Without
// a main state 8 channels are assumed, and a count below 1 is taken as 1. A number used by another
// window is not refused here; ControlDropDownCanalDropUp() warns of it.
void TFrmCanal::BtnNrCanalClick()
{
    const int count = m_state ? std::max(1, m_state->numeroCanais()) : 8;
    setNrCanal(NrCanal >= count ? 1 : NrCanal + 1);
    for (int i = 0; i < tabCount(); ++i) {
        if (TFrameSinal *f = frame(i))
            f->setTrendChannelCaption(ui->ControlDropDownCanal->text());
    }
    setMudouConfig();
    m_host->Gera_Menu_Canais();
}

// Brings the unit, the supply box and the tabs in line with the chosen sensor. Three kinds have a
// fixed unit; RdBtnOutro keeps the text and lets the user edit it. ResetJanela() calls this too,
// so marking the change is left to the click handler.
void TFrmCanal::RdBtnAcelClick()
{
    const bool acel = ui->RdBtnAcel->isChecked();
    ui->EditUnidade->setEnabled(ui->RdBtnOutro->isChecked());
    ui->CheckBoxICP->setVisible(acel);
    if (ui->RdBtnCorr->isChecked())
        ui->EditUnidade->setText(QStringLiteral("Amp"));
    else if (ui->RdBtnProx->isChecked())
        ui->EditUnidade->setText(QStringLiteral("µm"));
    else if (acel)
        ui->EditUnidade->setText(QStringLiteral("g"));
    m_groups->sensorKindChanged();
    // The box is hidden for other sensors, so a tick left in it would keep the supply on with no
    // control in sight.
    if (!acel && ui->CheckBoxICP->isChecked()) {
        {
            const QSignalBlocker b(ui->CheckBoxICP);
            ui->CheckBoxICP->setChecked(false);
        }
        ICPClick();   // the supply goes off with the box
    }
    // Done last, so that a frame asking channel() for the sensor and unit gets the final values.
    for (int i = 0; i < tabCount(); ++i)
        if (TFrameSinal *f = frame(i))
            f->SetNorma();
}

// Sends the present state of the supply box to the instrument, so the box has to be set before the
// call. While a configuration is being opened nothing is sent and the result is true; without a
// link it is false.
bool TFrmCanal::ICPClick()
{
    if (m_state && m_state->abrindoConfig())
        return true;
    InstrumentLink *link = m_host->link();
    if (!link)
        return false;
    return ChannelCommands::sendIcp(*link, m_state, NrCanal, ui->CheckBoxICP->isChecked());
}

// Follows the rules of ICPClick() for the gain. A list without a selection has index -1, which is
// sent as 0.
bool TFrmCanal::SetBoxGanho()
{
    if (m_state && m_state->abrindoConfig())
        return true;
    InstrumentLink *link = m_host->link();
    if (!link)
        return false;
    return ChannelCommands::sendGain(*link, m_state, NrCanal, std::max(0, ui->ComboBoxGanho->currentIndex()));
}

// Makes one step of the automatic gain: adjustGain() decides from the link's over and under flags,
// and the result tells whether the index changed. Nothing is sent here, so the caller has to go on
// when it gets true. Without a link both flags are false.
bool TFrmCanal::AjustaGanho()
{
    ui->StatusPaneStatus->setText(tr("Ajustando Ganho Canal") + QLatin1Char(' ') + QString::number(NrCanal));
    InstrumentLink *link = m_host->link();
    if (link && link->linkKind() == LinkKind::Virtual)
        for (int i = 0; i < 10; ++i)
            waitFor(5);
    // A list shorter than GainCount is filled again and set to index 3, which is the gain 8.
    if (ui->ComboBoxGanho->count() < ChannelCommands::GainCount) {
        const QSignalBlocker b(ui->ComboBoxGanho);
        ui->ComboBoxGanho->clear();
        ui->ComboBoxGanho->addItems({"1", "2", "4", "8", "16", "32"});
        ui->ComboBoxGanho->setCurrentIndex(3);
    }
    const bool over = link && link->linkState().Over;
    const bool under = link && link->linkState().Under;
    int index = ui->ComboBoxGanho->currentIndex();
    const bool changed = ChannelCommands::adjustGain(index, over, under, FlagSubiuGanho);
    if (changed) {
        const QSignalBlocker b(ui->ComboBoxGanho);
        ui->ComboBoxGanho->setCurrentIndex(index);   // the caller repeats the check, which sends it
    }
    return changed;
}

// OVER wins when both flags are set, and FlagOver turns an under into OVER as well. UNDER is not
// shown at an index above 4: index 5 is the gain 32, the last in the list, so there is no higher
// gain to choose. With neither flag the pane is hidden, whatever FlagOver says.
void TFrmCanal::showLevel(bool over, bool under)
{
    QLabel *pane = ui->StatusPaneOver;
    if (!over && !under) {
        pane->hide();
        return;
    }
    if (over || FlagOver) {
        pane->setText(QStringLiteral("OVER"));
        pane->show();
    } else if (ui->ComboBoxGanho->currentIndex() > 4) {
        pane->hide();
    } else {
        pane->setText(QStringLiteral("UNDER"));
        pane->show();
    }
}

// Fills a local link state with just the two cable flags, so that the wording stays in
// cableText(). An empty text means no fault and takes the red away. The pane is the one
// showLevel() uses, so the later call decides what it shows.
void TFrmCanal::showCable(bool aberto, bool curto)
{
    InstrumentLinkState s;
    s.FlagCaboAberto = aberto;
    s.FlagCaboCurto = curto;
    const QString text = ChannelCommands::cableText(s);
    ui->StatusPaneOver->setText(text);
    ui->StatusPaneOver->setVisible(!text.isEmpty());
    ui->PageControlCanal->setStyleSheet(text.isEmpty() ? QString() : QStringLiteral("QTabWidget::pane { background: rgb(255, 0, 0); }"));
}

// ---- what the main window reads and sets -------------------------------------------------------

TFrmCanal::Sensor TFrmCanal::sensor() const
{
    // The values are copied from the controls at the time of the call. A gain list without a
    // selection gives index 0 instead of -1.
    Sensor s;
    s.sensi = ui->NumIOSensi->text();
    s.unidade = ui->EditUnidade->text();
    s.acelerometro = ui->RdBtnAcel->isChecked();
    s.icp = ui->CheckBoxICP->isChecked();
    s.gainIndex = std::max(0, ui->ComboBoxGanho->currentIndex());
    s.ganhoAuto = ui->CheckBoxGanhoAuto->isChecked();
    s.verificaCabo = ui->ckbxCabo->isChecked();
    s.k0 = ui->BtnK0->isChecked();
    return s;
}

bool TFrmCanal::k0() const { return ui->BtnK0->isChecked(); }

// Moves the box without sending anything; SetBoxGanho() is the method that sends the gain.
void TFrmCanal::setGainIndex(int index)
{
    const QSignalBlocker block(ui->ComboBoxGanho);
    ui->ComboBoxGanho->setCurrentIndex(index);
}

// Unlike setPointNameQuietly() this blocks no signals: a changed text runs EditRPMChange() and the
// calculators follow.
void TFrmCanal::setRpmText(const QString &text) { ui->EditRPM->setText(text); }

QString TFrmCanal::rpmText() const { return ui->EditRPM->text(); }

void TFrmCanal::setStatusOver(bool visible, const QString &text)
{
    ui->StatusPaneOver->setText(text);
    ui->StatusPaneOver->setVisible(visible);
}

// Colours the tab area and leaves the status pane alone, whereas showCable() sets both.
void TFrmCanal::setCableFault(bool fault)
{
    ui->PageControlCanal->setStyleSheet(fault ? QStringLiteral("QTabWidget::pane { background: rgb(255, 0, 0); }") : QString());
}

void TFrmCanal::setStatusText(const QString &text) { ui->StatusPaneStatus->setText(text); }

// With the signals blocked, EditNomeCanalChange() does not run: the window caption, the channel
// name in the frames and the changed mark stay as they were.
void TFrmCanal::setPointNameQuietly(const QString &name)
{
    const QSignalBlocker block(ui->EditNomeCanal);
    ui->EditNomeCanal->setText(name);
}

// Checking the button runs its toggled handler, which is what shows the settings pane.
void TFrmCanal::openSettings(bool focusName)
{
    ui->ControlDropDownCanal->setChecked(true);
    if (focusName)
        ui->EditNomeCanal->setFocus();
}

// setReadEnabled() and setSensorEnabled() switch the name edit too, so the last of the three calls
// decides its state.
void TFrmCanal::setSettingsEnabled(bool enabled)
{
    ui->ControlDropDownCanal->setEnabled(enabled);
    ui->EditNomeCanal->setEnabled(enabled);
}

void TFrmCanal::setReadEnabled(bool enabled)
{
    ui->BtnLerCanal->setEnabled(enabled);
    ui->EditNomeCanal->setEnabled(enabled);
}

void TFrmCanal::setSensorEnabled(bool enabled)
{
    ui->RdBtnAcel->setEnabled(enabled);
    ui->CheckBoxICP->setEnabled(enabled);
    ui->EditNomeCanal->setEnabled(enabled);
}

QBoxLayout *TFrmCanal::searchPanelDock() const { return ui->LayoutMeio; }

// ---- names --------------------------------------------------------------------------------------

QString TFrmCanal::pointName() const { return ui->EditNomeCanal->text(); }

// Returns the text to show the user, or an empty one when the name can be used. Names are compared
// trimmed and without regard to case, so "Bomba 1 " clashes with "bomba 1" in another window.
QString TFrmCanal::nameProblem() const
{
    const QString name = pointName();
    if (name.trimmed().isEmpty())
        return tr("Defina um Nome para o Canal") + QLatin1Char(' ') + QString::number(NrCanal);
    if (const std::optional<QString> p = PointName::problem(name))
        return *p;
    for (TFrmCanal *w : m_host->channelWindows())
        if (w && w != this && w->pointName().trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return tr("Nome já existe") + QStringLiteral(": ") + name.trimmed() + QLatin1Char('\n')
                 + tr("Duas janelas com o mesmo nome gravariam na mesma pasta de dados.");
    return {};
}

void TFrmCanal::EditNomeCanalChange()
{
    // Pasted or loaded text is filtered like typed text; a loaded name is left as stored
    // (reading and saving refuse it instead).
    if (!m_loading) {
        const QString clean = PointName::filtered(ui->EditNomeCanal->text());
        if (clean != ui->EditNomeCanal->text()) {
            // setText() moves the cursor to the end, so its place is put back, held to the new
            // length: at 5 in a text cut to 4 characters it goes to 4. The blocker keeps the
            // corrected text from running this handler again.
            const int pos = ui->EditNomeCanal->cursorPosition();
            const QSignalBlocker b(ui->EditNomeCanal);
            ui->EditNomeCanal->setText(clean);
            ui->EditNomeCanal->setCursorPosition(std::min<int>(pos, int(clean.size())));
        }
        setMudouConfig();
    }
    setWindowTitle(ui->EditNomeCanal->text());
    for (int i = 0; i < tabCount(); ++i)
        if (TFrameSinal *f = frame(i))
            f->setChannelName(ui->EditNomeCanal->text());
}

bool TFrmCanal::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->EditNomeCanal && event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        // Any key asks for the configuration to be saved under a name again.
        if (m_state)
            m_state->setNomeConfig(QString());
        // Keys without text, such as the arrows, go on to the edit. A refused character is stopped
        // here by returning true; pasted text does not pass this way and is filtered in
        // EditNomeCanalChange().
        const QString t = k->text();
        if (t.size() == 1 && PointName::isRefusedKey(t[0]))
            return true;
    }
    if (watched == ui->PanelRPM && event->type() == QEvent::MouseButtonDblClick) {
        TFrameSinal *f = frame(ui->PageControlCanal->currentIndex());
        if (f) {
            // The located peak of the shown tab (x in Hz, or kCPM) is the real speed of every tab.
            const double peak = f->VarLocate.MaxFreq;
            // A peak at 29.5 Hz gives 29.5 * 60 = 1770; with the axis in kCPM the same peak is
            // 1.77 and gives 1.77 * 1000 = 1770.
            const double rpm = ui->BtnCPM->isChecked() ? peak * 1000.0 : peak * 60.0;
            ui->EditRPM->setText(NumberFormat::format(rpm));
            // EditRPMChange(), run by the new text, sets no engine's speed itself, so each tab's
            // engine receives it here.
            for (int i = 0; i < tabCount(); ++i)
                if (TFrameSinal *t = frame(i))
                    t->engine().Dados.RPM = float(rpm);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs when the settings pane closes and compares this window with the others. These are warnings
// and nothing is undone; a duplicate name is refused later, by nameProblem() when a reading is
// started. An empty name is not compared.
void TFrmCanal::ControlDropDownCanalDropUp()
{
    for (TFrmCanal *w : m_host->channelWindows()) {
        if (!w || w == this)
            continue;
        if (w->NrCanal == NrCanal)
            message(tr("Canal já existe"));
        if (!pointName().trimmed().isEmpty()
            && w->pointName().trimmed().compare(pointName().trimmed(), Qt::CaseInsensitive) == 0)
            message(tr("Nome já existe"));
    }
    m_host->Gera_Menu_Canais();
}

void TFrmCanal::BtnLerCanalClick()
{
    // An earlier stop is cleared first, even if the reading is then refused because of the name.
    if (m_state)
        m_state->setStop(false);
    // Two windows with one name, or a name that leaves the data folder, would write into the
    // wrong folder: refused before anything is sent.
    const QString problem = nameProblem();
    if (!problem.isEmpty()) {
        message(problem);
        return;
    }
    if (m_host->VerificaCanal(MyIndex)) {
        // The two calls enclose LerCanal(): reading is enabled again when it returns, so a way out
        // added between them would leave it disabled.
        m_host->Leitura_Habilitada(false);
        m_host->LerCanal(MyIndex);
        m_host->Leitura_Habilitada(true);
    }
}

// ---- speed, CPM, analysis panel -----------------------------------------------------------------

void TFrmCanal::EditRPMChange()
{
    // AbreConfigCanal() calls this method itself once m_loading is false again, when the whole
    // configuration is in place.
    if (m_loading)
        return;
    // Text that does not parse counts as 0. The value is clamped as well, because text set from
    // code does not pass the edit's validator.
    const float rpm = float(NumberFormat::parse(ui->EditRPM->text()).value_or(0.0));
    Gearbox::recomputeAll(m_config, std::clamp(rpm, 0.0f, 10000000.0f));
    m_groups->bearingListsAfterSpeed();
    m_groups->calculatorsAfterSpeed();
}

// Takes the new unit into the groups and then into each tab. The spectrum's x values are in Hz or
// kCPM depending on this button, so calculator lines drawn before the change are removed instead
// of being left at their old x.
void TFrmCanal::BtnCPMClick()
{
    m_groups->unitChanged();
    m_groups->calculatorsAfterSpeed();
    for (int i = 0; i < tabCount(); ++i) {
        TFrameSinal *f = frame(i);
        if (!f)
            continue;
        f->AtualizaCPM();
        f->RChartFreq()->removeClass(CalculatorLineClass);
        f->BtnAutoEscFreqClick();
        f->ScrollBarF1Change();
        f->BtnLocateRClick();
        f->BtnLocateClick();
    }
    // With the panel open its handling runs again, which clears the remaining calculator lines and
    // shows the chosen bearing anew if its group is open.
    if (ui->BtnAnalise->isChecked())
        BtnAnaliseClick();
}

bool TFrmCanal::groupOpen(Group g) const { return m_groups->isOpen(g); }

void TFrmCanal::setGroupOpen(Group g, bool open) { m_groups->setOpen(g, open); }

namespace {

// The part of the window area a channel window may take: what the simulator leaves free.
QRect roomFor(const QMdiSubWindow *sub)
{
    // An empty free area would leave no room at all, so the whole viewport is used instead.
    const QRect free = ChannelWindowGeometry::freeArea(sub->mdiArea());
    return free.isEmpty() ? sub->mdiArea()->viewport()->rect() : free;
}

// The widest a channel window's contents can get where it stands.
int widestWidth(const QWidget *canal)
{
    // A window that is maximized, minimized or outside an MDI area is not widened by this code, so
    // its present width is its widest. Otherwise the frame is taken off: 1200 free, with a
    // sub-window of 810 around contents of 800, gives 1200 - 10 = 1190.
    auto *sub = qobject_cast<QMdiSubWindow *>(canal->parentWidget());
    if (!sub || !sub->mdiArea() || sub->isMaximized() || sub->isMinimized())
        return canal->width();
    return roomFor(sub).width() - (sub->width() - canal->width());
}

} // namespace

// Sets the panel's width in three steps: what the open groups ask for, less what the tabs would
// then lack, and last a wider window if the area has room. A hidden panel gets just the first
// step; BtnAnaliseClick() widens the window when it is shown.
void TFrmCanal::fitAnalysisPanel()
{
    QScrollArea *bar = ui->GroupBarAnalise;
    QWidget *content = bar->widget();
    if (!content)
        return;
    // Wide enough for the open groups' contents (their grids ask for their columns), at most
    // half the window.
    const QMargins m = ui->PanelAnaliseLeft->layout()->contentsMargins();
    const int need = content->minimumSizeHint().width() + 2 * bar->frameWidth() +
                     bar->verticalScrollBar()->sizeHint().width() + m.left() + m.right();
    const int least = 220;
    // In a window 1000 wide a need of 620 is cut to 500. At a width of 400 half would be 200, less
    // than the least width, so the upper limit is raised to 220; std::clamp() requires limits in
    // that order.
    int panel = std::clamp(need, least, std::max(least, width() / 2));
    ui->PanelAnaliseLeft->setFixedWidth(panel);
    // Never so wide that the tabs get less than their least width in the widest window the area
    // allows (beside the simulator): the open groups scroll sideways instead.
    if (ui->PanelAnaliseLeft->isVisible()) {
        layout()->activate();
        // The layout was activated just before, so the least width already counts the panel set
        // above. If it is 1250 and the widest possible is 1190, over is 60 and a panel of 500
        // shrinks to 440.
        const int over = minimumSizeHint().width() - widestWidth(this);
        if (over > 0 && panel > least) {
            panel = std::max(least, panel - over);
            ui->PanelAnaliseLeft->setFixedWidth(panel);
        }
        widenForAnalysisPanel();
        // A group just opened lays its contents out after this: look again once it has (a
        // change of the contents' least width fits the panel again by itself).
        QTimer::singleShot(0, this, &TFrmCanal::widenForAnalysisPanel);
    }
}

// Shows or hides the panel according to the button. BtnCPMClick() and the user's click both lead
// here, so it must also work when the state has not changed since the last call.
void TFrmCanal::BtnAnaliseClick()
{
    const bool shown = ui->BtnAnalise->isChecked();
    ui->PanelAnaliseLeft->setVisible(shown);
    if (!shown) {
        m_groups->panel<BearingListPanel>(GroupRolamento)->dropSearch();
        // GroupRolSel is not in this list: it can stay open while the panel is hidden, and its
        // bearing is shown again when the panel comes back.
        for (Group g : {GroupRolamento, GroupCorrente, GroupFF, GroupFreqCorreias, GroupPlanetario, GroupRedutor})
            setGroupOpen(g, false);
    }
    // The old lines are cleared before Show_Rolamento() runs, so the clearing cannot take away
    // what that call adds.
    LimpaHarmonicas();
    PageControlCanalChange();
    if (shown && groupOpen(GroupRolSel))
        m_groups->panel<ChosenBearingPanel>(GroupRolSel)->Show_Rolamento();
    if (shown)
        widenForAnalysisPanel();
}

void TFrmCanal::widenForAnalysisPanel()
{
    // The panel takes its width from the tabs: the window widens as far as the main window's area
    // allows (and stays inside it), so that the charts shrink instead of the trend part being cut.
    auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (!sub || !sub->mdiArea() || sub->isMaximized() || sub->isMinimized())
        return;
    layout()->activate();
    // Least width of the contents plus the sub-window's own frame: contents of 1300 in a frame
    // that adds 10 need 1310. A window already that wide is left alone, so this method does not
    // narrow one.
    const int need = minimumSizeHint().width() + (sub->width() - width());
    if (sub->width() >= need)
        return;
    // Never wider than the part of the area the simulator leaves free, nor into the simulator.
    const QRect free = roomFor(sub);
    // The width is limited first, then the window moves left as far as needed: with 1400 free from
    // x = 0 and a width of 1310, a window at x = 300 goes to 1400 - 1310 = 90. Its y and height
    // stay.
    const int w = std::min(need, free.width());
    const int x = std::clamp(sub->x(), free.left(), std::max(free.left(), free.left() + free.width() - w));
    sub->setGeometry(x, sub->y(), w, sub->height());
}

void TFrmCanal::LimpaHarmonicas()
{
    // The calculator lines live on the overlay layer: only charts that hold some are redrawn,
    // and only that layer.
    for (int i = 0; i < tabCount(); ++i) {
        TFrameSinal *f = frame(i);
        if (!f)
            continue;
        for (RChart *c : {f->RChartFreq(), f->RChartTempo()}) {
            if (c->itemCount(CalculatorLineClass) == 0)
                continue;
            c->removeClass(CalculatorLineClass);
            c->redrawOverlay();
        }
    }
}

// Stores one position, with E, D or C choosing the member, and places all three in each tab. While
// a configuration opens, during another move or without tabs the position is not stored either, so
// applyPreferences() still finds a difference the next time.
void TFrmCanal::SetPosSplitter(QChar s, int pos)
{
    if ((m_state && m_state->abrindoConfig()) || m_movendoSplit || tabCount() == 0)
        return;
    // A frame whose splitter is placed here may report that through splitterMoved(); the flag
    // makes that call return at once, so the tabs do not move each other in turn.
    m_movendoSplit = true;
    if (s == QLatin1Char('E'))
        m_splitEsquerdo = pos;
    else if (s == QLatin1Char('D'))
        m_splitDireito = pos;
    else if (s == QLatin1Char('C'))
        m_splitCentral = pos;
    for (int i = 0; i < tabCount(); ++i)
        if (TFrameSinal *f = frame(i))
            f->setSplitterPercents(m_splitCentral, m_splitEsquerdo, m_splitDireito);
    m_movendoSplit = false;
}

void TFrmCanal::applyPreferences()
{
    const FramePreferences p = m_host->framePreferences();
    for (int i = 0; i < tabCount(); ++i)
        if (TFrameSinal *f = frame(i))
            f->applyPreferences();
    // Against the positions this window last placed (the main window's own position refresh
    // may have placed them already): a splitter moved by hand keeps its place otherwise.
    const struct { QChar which; int before, now; } splits[] = {
        {QLatin1Char('C'), m_splitCentral, p.splitCentral},
        {QLatin1Char('E'), m_splitEsquerdo, p.splitEsquerdo},
        {QLatin1Char('D'), m_splitDireito, p.splitDireito},
    };
    // The table holds copies of the old positions, because SetPosSplitter() changes the members
    // while this loop runs.
    for (const auto &s : splits)
        if (s.before != s.now)
            SetPosSplitter(s.which, s.now);
}

// Copies a splitter moved in one tab to the other tabs and skips the one it came from. The stored
// positions are left alone, so applyPreferences() still compares preference with preference and
// not with a place set by hand.
void TFrmCanal::splitterMoved(TFrameSinal *from, QChar which, const QList<int> &sizes)
{
    if (m_movendoSplit || (m_state && m_state->abrindoConfig()))
        return;
    m_movendoSplit = true;
    for (int i = 0; i < tabCount(); ++i)
        if (TFrameSinal *f = frame(i); f && f != from)
            f->setSplitterSizes(which, sizes);
    m_movendoSplit = false;
}

// ---- FrameHost ----------------------------------------------------------------------------------

FramePreferences TFrmCanal::preferences() const { return m_host->framePreferences(); }

// Read from the controls at each call, so a frame gets the present values and no stored copy. A
// speed text that does not parse is given as 0.
FrameChannel TFrmCanal::channel() const
{
    FrameChannel c;
    c.nomeCanal = ui->EditNomeCanal->text();
    c.unidade = ui->EditUnidade->text();
    c.numeroCanal = ui->BtnNrCanal->text();
    c.acelerometro = ui->RdBtnAcel->isChecked();
    c.cpm = ui->BtnCPM->isChecked();
    c.rpm = float(NumberFormat::parse(ui->EditRPM->text()).value_or(0.0));
    return c;
}

// Without a main state the fields it would fill keep the defaults of FrameMainState; those from
// the host are filled either way.
FrameMainState TFrmCanal::mainState() const
{
    FrameMainState m;
    if (m_state) {
        m.mede20kHz = m_state->mede20kHz();
        m.mede64kLinhas = m_state->mede64kLinhas();
        m.diretorioBase = m_state->diretorioBase();
    }
    m.pastaSelecionada = m_host->pastaSelecionada();
    m.diretorioBackup = m_host->diretorioBackup();
    m.repetir = m_host->repetir();
    if (m_state) {
        m.nomeConfig = m_state->nomeConfig();
        m.refazHist = m_state->refazHist();
    }
    m.temCanais = true;
    m.movendoSplit = m_movendoSplit;
    return m;
}

QImage TFrmCanal::logo() const { return m_host->logo(); }
bool TFrmCanal::choosePrinter(QPrinter &printer) { return m_host->choosePrinter(printer); }
bool TFrmCanal::acquisitionRunning() const { return m_host->adquirindo(); }

bool TFrmCanal::routeAnalysisMode() const { return m_host->routeAnalysisMode(); }

void TFrmCanal::routeWindowAside(bool aside) { m_host->routeWindowAside(aside); }

// Marks the configuration as changed, except while one is being opened: the controls then change
// without the user having done anything.
void TFrmCanal::setMudouConfig()
{
    if (m_state && !m_state->abrindoConfig() && !m_loading)
        m_state->setMudouConfig(true);
}

void TFrmCanal::rebuildChannelMenu() { m_host->Gera_Menu_Canais(); }

// ---- configuration ------------------------------------------------------------------------------

TabSettings::Settings TFrmCanal::tabSettings(int tab) const
{
    // Starts from the settings kept in m_tabs and lets what the frame holds overwrite them, so
    // stored values without a control survive opening and saving. A missing frame gives default
    // settings.
    TFrameSinal *f = frame(tab);
    TabSettings::Settings s;
    if (!f)
        return s;
    if (auto it = m_tabs.find(f); it != m_tabs.end())
        s = it->second;   // housekeeping and automatic bands the frame keeps no control for
    const TabSetup t = f->setup();
    s.norma = t.modeIndex;
    s.freqMax = t.indexFreq;
    s.nroPontos = t.indexPontos;
    s.medias = t.averages;
    // The stored text is kept while it means the same number: with a high-pass of 10 Hz, "10.0" is
    // not rewritten. A text that does not parse counts as -1, which differs from a real filter
    // value, and is replaced.
    if (NumberFormat::parse(s.filtro).value_or(-1.0) != double(t.highPassHz))
        s.filtro = NumberFormat::format(double(t.highPassHz));
    s.unidade = f->Norma.Unidade.isEmpty() ? s.unidade : f->Norma.Unidade;
    s.alarme = f->Alarme;
    s.marcas = f->MarcasLblFreq;
    s.cpb = f->CPB;
    const TFrameSinal::Housekeeping h = f->housekeeping();
    s.fazerPilha = h.stack;
    s.pilha = h.stackSize;
    s.eliminaEspectro = h.dropSpectra;
    s.apagaEspectro = h.spectraAge;
    s.apagaEspectroMesDia = h.spectraAgeUnit;
    s.eliminaLinhas = h.dropLines;
    s.apagaLinha = h.linesAge;
    s.apagaLinhaMesDia = h.linesAgeUnit;
    // The list given out ends with an entry without a comment: two commented markers become three
    // entries, while a list that already ends with an empty comment stays as it is.
    if (s.marcas.empty() || !s.marcas.back().Coment.isEmpty())
        s.marcas.push_back(TMarca{});
    return s;
}

void TFrmCanal::applyTabSettings(int tab, const TabSettings::Settings &s)
{
    TFrameSinal *f = frame(tab);
    if (!f)
        return;
    // A kept tab still shows what the configuration open before read: it starts empty, as a
    // new one does, whichever way the configuration is opened.
    f->clearReading();
    // The whole record is kept, because tabSettings() starts from it when the tab is saved.
    m_tabs[f] = s;
    f->setSetup(setupOf(s));
    f->Alarme = s.alarme;
    f->MarcasLblFreq = s.marcas;
    f->ListaTxtLabelFreq(true);
    f->CPB = s.cpb;
    // Housekeeping controls take the stored values without running their handlers.
    TFrameSinal::Housekeeping h;
    h.stack = s.fazerPilha;
    h.stackSize = s.pilha;
    h.dropSpectra = s.eliminaEspectro;
    h.spectraAge = s.apagaEspectro;
    h.spectraAgeUnit = s.apagaEspectroMesDia;
    h.dropLines = s.eliminaLinhas;
    h.linesAge = s.apagaLinha;
    h.linesAgeUnit = s.apagaLinhaMesDia;
    f->setHousekeeping(h);
    f->SetNorma();
    f->MontaNome();
    f->GeraTab_CPB();
    // The previous indexes are set to the loaded ones and the mark is cleared at the very end, so
    // that loading does not pass for a parameter change made by the user.
    f->IndexPontosAnt = s.nroPontos;
    f->IndexFreqAnt = s.freqMax;
    f->MudouParametro = false;
}

// Builds the configuration to save without changing the window. It starts from m_config, for
// values that have no control here; the groups then add theirs, and the window's own controls are
// written last and win.
ChannelConfig TFrmCanal::SalvaConfigCanal() const
{
    ChannelConfig c = m_config;
    m_groups->store(c);
    c.nrCanal = NrCanal;
    c.nome = ui->EditNomeCanal->text();
    c.rpm = ui->EditRPM->text();
    c.acel = ui->RdBtnAcel->isChecked();
    c.amp = ui->RdBtnCorr->isChecked();
    c.um = ui->RdBtnProx->isChecked();
    c.outro = ui->RdBtnOutro->isChecked();
    c.icp = ui->CheckBoxICP->isChecked();
    c.k0 = ui->BtnK0->isChecked();
    c.sensi = ui->NumIOSensi->text();
    c.unidade = ui->EditUnidade->text();
    c.ganhoAuto = ui->CheckBoxGanhoAuto->isChecked();
    c.verificaCabo = ui->ckbxCabo->isChecked();
    // The place saved is that of the sub-window around this widget, the same one AbreConfigCanal()
    // moves; without a parent it is the widget's own.
    const QWidget *frameWidget = parentWidget() ? parentWidget() : this;
    const QRect r = frameWidget->geometry();
    c.top = r.top();
    c.left = r.left();
    c.height = r.height();
    c.width = r.width();
    c.abas.clear();
    for (int i = 0; i < tabCount(); ++i)
        c.abas.push_back(tabSettings(i));
    // A configuration holds at least one tab entry, just as AbreConfigCanal() keeps at least one
    // tab.
    if (c.abas.empty())
        c.abas.resize(1);
    return c;
}

// Fills the window from a stored configuration: first the channel's controls, then the place, the
// number of tabs, their settings, names and histories, and last the groups and the speed.
// m_loading stays true until the histories are open and holds back the speed handling and the
// changed mark meanwhile.
void TFrmCanal::AbreConfigCanal(const ChannelConfig &c)
{
    m_loading = true;
    m_config = c;
    // The speed comes from the configuration because EditRPM still shows the old one at this
    // point.
    Gearbox::recomputeAll(m_config, float(NumberFormat::parse(c.rpm).value_or(0.0)));
    setNrCanal(c.nrCanal);
    {
        // setText() emits textChanged, to which the name and the speed are connected. Their work
        // is done by hand further down, once the other fields are filled.
        const QSignalBlocker b1(ui->EditNomeCanal), b2(ui->EditRPM), b3(ui->NumIOSensi), b4(ui->EditUnidade);
        const QSignalBlocker b5(ui->RdBtnAcel), b6(ui->RdBtnCorr), b7(ui->RdBtnProx), b8(ui->RdBtnOutro);
        const QSignalBlocker b9(ui->CheckBoxICP), b10(ui->CheckBoxGanhoAuto), b11(ui->ckbxCabo), b12(ui->BtnK0);
        ui->EditNomeCanal->setText(c.nome);
        // Called after the name is set, because the recordings' folder is built from the point
        // name.
        m_audio->rebuildList();   // the point's recordings
        ui->EditRPM->setText(c.rpm);
        ui->NumIOSensi->setText(c.sensi);
        // If several flags are set the first in this order wins; with none set the accelerometer
        // is chosen.
        if (c.amp)
            ui->RdBtnCorr->setChecked(true);
        else if (c.um)
            ui->RdBtnProx->setChecked(true);
        else if (c.outro)
            ui->RdBtnOutro->setChecked(true);
        else
            ui->RdBtnAcel->setChecked(true);
        // These lines stand in for RdBtnAcelClick(), which would put its fixed unit over the
        // stored one and could send a supply command.
        ui->EditUnidade->setEnabled(c.outro);
        ui->CheckBoxICP->setVisible(ui->RdBtnAcel->isChecked());
        ui->EditUnidade->setText(c.unidade);
        ui->CheckBoxICP->setChecked(c.icp);
        ui->CheckBoxGanhoAuto->setChecked(c.ganhoAuto);
        ui->ckbxCabo->setChecked(c.verificaCabo);
        ui->BtnK0->setChecked(c.k0);
    }
    m_groups->sensorKindChanged();
    setWindowTitle(c.nome);
    // The stored place is used under arrangement 3 alone, and a width or height of 0 counts as no
    // stored place.
    if (m_host->channelDefaults().organizarNovaJanela == 3 && c.width > 0 && c.height > 0) {
        QWidget *w = parentWidget() ? parentWidget() : this;
        // Inside the main window's area the stored place is kept within that area's view.
        const QWidget *area = w != this ? w->parentWidget() : nullptr;
        if (area && area->width() >= ScreenFit::kMinimumSize.width() && area->height() >= ScreenFit::kMinimumSize.height())
            w->setGeometry(ScreenFit::fit(c.left, c.top, c.width, c.height, area->rect()));
        else
            w->setGeometry(c.left, c.top, c.width, c.height);
    }

    // Tabs: surplus ones close without asking (one always remains); missing ones are made.
    ConfirmaFechaAba = false;
    // With three tabs open and one stored, the tabs at index 2 and 1 go, in that order; the first
    // keeps its frame and takes the new settings.
    const int wanted = std::max<int>(1, int(c.abas.size()));
    while (tabCount() > wanted) {
        TFrameSinal *f = frame(tabCount() - 1);
        // Set around this one call, so that FrameClose() does not ask about an out-of-date table
        // and cannot refuse.
        FecharTodosTabs = true;
        FrameClose(f);
        FecharTodosTabs = false;
        ui->PageControlCanal->removeTab(tabCount() - 1);
        // The entry goes before the frame is deleted: m_tabs is keyed by the pointer, and a frame
        // made later could get the same address.
        m_tabs.erase(f);
        delete f;
    }
    ConfirmaFechaAba = true;
    for (int i = 0; i < int(c.abas.size()); ++i) {
        // NovaAba() adds at the end, so index i exists when it returns.
        if (i >= tabCount())
            NovaAba();
        applyTabSettings(i, c.abas[std::size_t(i)]);
    }
    // The histories of the tabs as their set-up now names them; every tab, kept or new, shows
    // the point name read (the name edit was filled without its change handling).
    for (int i = 0; i < tabCount(); ++i)
        if (TFrameSinal *f = frame(i)) {
            f->setChannelName(c.nome);
            f->AbreHistorico();
        }
    // Must come before EditRPMChange() below, which returns at once while this flag is true.
    m_loading = false;
    m_groups->loadBearingLists();
    m_groups->loadCalculators();
    EditRPMChange();
    PageControlCanalChange();
    // Cleared last, so that a mark set while the groups and tabs were loading does not remain.
    if (m_state)
        m_state->setMudouConfig(false);
}

// The window closes or refuses as a whole: the tests for a running acquisition or reading come
// first, and no frame is cleaned up before they have passed for each tab.
void TFrmCanal::closeEvent(QCloseEvent *event)
{
    if (m_host->adquirindo()) {
        message(tr("O ZUNO está Adquirindo"));
        event->ignore();
        return;
    }
    // A tab still reading or rebuilding its history would be destroyed under its own loop.
    for (int i = 0; i < tabCount(); ++i) {
        if (TFrameSinal *f = frame(i); f && f->isReading()) {
            message(f->isHistoryBusy() ? tr("Aguarde o fim da operação do histórico") : tr("O ZUNO está Adquirindo"));
            event->ignore();
            return;
        }
    }
    // With this set FrameClose() asks nothing and cannot refuse, and out-of-date tables are not
    // saved; saveTrendTables() is a separate call for the host to make beforehand.
    FecharTodosTabs = true;
    ConfirmaFechaAba = false;
    for (int i = 0; i < tabCount(); ++i)
        FrameClose(frame(i));
    event->accept();
    // The destructor makes the same call, so the host must accept a second one for the same
    // window.
    m_host->channelWindowClosing(this);
}

// ---- frame cursors ------------------------------------------------------------------------------

void TFrmCanal::setChannelRpm(float rpm)
{
    // Passes through the edit, so a changed speed runs EditRPMChange() as a typed one does.
    ui->EditRPM->setText(NumberFormat::format(double(rpm)));
}

// GroupRolamento and GroupCorrente do not count here. The button is asked first because
// GroupRolSel can still be open inside a hidden panel.
bool TFrmCanal::periodLinesGroupOpen() const
{
    if (!ui->BtnAnalise->isChecked())
        return false;
    for (Group g : {GroupRolSel, GroupRedutor, GroupPlanetario, GroupFF, GroupFreqCorreias})
        if (m_groups->header(g)->isChecked())
            return true;
    return false;
}

// Cursor moves count just while the panel and its belt group are open; otherwise FreqCursor keeps
// its last value. It is stored before CalculaCorreia(), since that call passes no position.
void TFrmCanal::freqCursorMoved(TFrameSinal *, float hz)
{
    if (ui->BtnAnalise->isChecked() && m_groups->header(GroupFreqCorreias)->isChecked()) {
        FreqCursor = hz;
        m_groups->panel<BeltPanel>(GroupFreqCorreias)->CalculaCorreia();
    }
}

// The action is made in connectControls() and starts disabled, so it stays that way until a call
// here enables it.
void TFrmCanal::setDefineRpmEnabled(bool enabled)
{
    m_defineRpm->setEnabled(enabled);
}

void TFrmCanal::showInfoPanel(InfoPanelId which, bool show)
{
    m_host->showInfoPanel(which, show);
}

void TFrmCanal::saveConfig()
{
    m_host->salvaConfigMarcas();
}
