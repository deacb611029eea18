#pragma once
// The main window's channel-window manager: creating the channel windows in the MDI area,
// arranging them (the split button and its items, the hidden items of "Funções"), finding them
// (the "Canais" menu, the list without the ones closing), closing them (one by one through the
// removal queue, or all at once), and the refreshes the chart preferences ask of every tab.
// It is what a channel window sees of the program (ChannelWindowHost): what belongs to another
// part of the main window (acquisition, bearings, relay, printer, routes) it hands on. Owned by
// the main window; the list of windows (FCanal) stays the main window's and is managed here.

#include "channels/ui/ChannelWindowHost.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class ChannelTarget;
class InformationPanel;
class MainModel;
class QAction;
class QTimer;
class QToolButton;
class SettingsModel;
class TFormMain;
class TFrameSinal;
namespace Ui { class TFormMain; }

class MainChannelWindows : public QObject, public ChannelWindowHost
{
    // Its texts are the main window's.
    Q_DECLARE_TR_FUNCTIONS(TFormMain)
public:
    // windows: the main window's list (element i has MyIndex i). The split button goes into the
    // main tool bar before "Salvar Todos".
    MainChannelWindows(TFormMain &main, MainModel *model, SettingsModel *settings, Ui::TFormMain &form,
                       QList<QPointer<TFrmCanal>> &windows);
    ~MainChannelWindows() override;

    // ---- ChannelWindowHost ----------------------------------------------------------------
    InstrumentLink *link() override;
    ChannelDefaults channelDefaults() const override;
    FramePreferences framePreferences() const override { return m_framePrefs; }
    QImage logo() const override;
    bool choosePrinter(QPrinter &printer) override;
    bool adquirindo() const override;
    QList<TFrmCanal *> channelWindows() const override;
    QString pastaSelecionada() const override;
    QString diretorioBackup() const override;
    bool repetir() const override;
    void Gera_Menu_Canais() override;
    bool VerificaCanal(int k) override;
    bool LerCanal(int k) override;
    void Leitura_Habilitada(bool ena) override;
    void setIndexCanalAtivo(int window, int tab) override;
    void channelWindowClosing(TFrmCanal *window) override;
    void salvaConfigMarcas() override;
    // PanelPrima, PanelSecunda, PanelTercia.
    void showInfoPanel(InfoPanelId which, bool show) override;
    void requestRelay() override;
    TRol RolSelected() const override;
    void Set_Panel_Busca_Rol(TFrmCanal *window) override;
    bool panelBuscaRolIn(const TFrmCanal *window) const override;
    bool routeAnalysisMode() const override;
    void routeWindowAside(bool aside) override;

    // ---- creating, finding and closing -----------------------------------------------------
    // Creates a channel window; its index, or -1 when it could not be created.
    int NovaJanela(bool unused = false);
    // The arrangement of the preferences after a new window ("Nenhum": none).
    void Organiza_Janelas();
    // The acquisition's view of a window, made on first use, kept while the window lives.
    ChannelTarget *targetOf(TFrmCanal *window);
    // The window's acquisition view goes (the window closes).
    void forgetWindow(TFrmCanal *window);
    // "Salvar Config.", the acquire button and the acquire item follow whether a window exists.
    void updateChannelActions();
    // The main window goes: every channel window is destroyed now (they call back while they go)
    // and nothing more is reported.
    void destroyWindows();
    // The removal queue of closing windows (FCanal compacted, indices renumbered).
    QTimer *TimerFormClose = nullptr;

    // ---- arranging (the split button repeats its last command) ---------------------------------
    void actNovaJanelaExecute();
    void actJanelasHorExecute();
    void actJanelasVerExecute();
    void actCascataExecute();
    void actMinimizarExecute();
    void actFecharExecute();
    // The window of the split button's last command.
    QToolButton *buttonJanela() const { return m_buttonJanela; }

    // ---- window tools (MainWindowTools.cpp) ---------------------------------------------------
    // Refreshes of the chart preferences, each over every tab of every channel window (a
    // window without tabs is passed over): grid, colours and redraw, background picture, side
    // icons, label angle and font, splitter orientations and positions.
    void Grid_ON();
    void SetGraficos();
    void MostraFiguraFundo();
    void IconesLaterias();
    void InclinaTexto();
    void JanOpEsqV();
    void JanOpCentV();
    void JanOpDirV();
    void SplitEsquerdoChange();
    void SplitCentralChange();
    void SplitDireitoChange();
    // The chart preferences in effect, built from the settings store by the main window.
    void setFramePreferences(const FramePreferences &preferences) { m_framePrefs = preferences; }
    // The refreshes of what differs between before and the preferences now in effect; what
    // none of them covers is applied by each window as a whole.
    void refreshPreferences(const FramePreferences &before);
    InformationPanel *infoPanel(InfoPanelId which) const;
    // What a tool-bar toggle does besides showing or hiding its window.
    void toggleSideEffects(QAction *button, bool on);

private:
    void TimerFormCloseTimer();
    void takeSplitAction(QAction *menuItem, QAction *action);
    // Tiles the shown channel windows side by side (vertical) or one above the other.
    void tileChannelWindows(bool vertical);
    // Hidden items of "Funções", the split button's items and the information panels.
    void setupWindowTools();
    // The hidden items "Nova Janela", "Janelas Hor." and "Janelas Ver." of "Funções".
    void NJanelaClick();
    void HorizontalClick();
    void VerticalClick();
    void forEachFrame(const std::function<void(TFrameSinal *)> &apply, bool skipFailures = false);

    TFormMain &m;
    MainModel *m_model;
    SettingsModel *m_settings;
    Ui::TFormMain *ui;
    QList<QPointer<TFrmCanal>> &FCanal;
    std::map<const TFrmCanal *, std::unique_ptr<ChannelTarget>> m_targets;
    QList<const QWidget *> m_closing;   // identities of channel windows waiting for removal
    FramePreferences m_framePrefs;
    QToolButton *m_buttonJanela = nullptr;
    InformationPanel *m_infoPanels[3] = {nullptr, nullptr, nullptr};
    bool m_destroying = false;
};
