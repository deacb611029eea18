#pragma once
// TFrmCanal: a channel window in the MDI area - one input channel of the collector with its
// sensor, gain, ICP supply, cable check and real speed, and a page control whose tabs each
// hold a signal frame. Its part of the measurement configuration is a ChannelConfig: the
// window shows the controls' part and keeps the calculators' data. The groups of its analysis
// panel are AnalysisGroups with one CalculatorPanel per group (channels/ui/calc).

#include "channels/core/channel/ChannelConfig.h"
#include "channels/ui/ChannelWindowHost.h"
#include "signal/core/BearingLines.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/ui/FrameHost.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

class MainStateView;
class QBoxLayout;
class AnalysisGroups;
class QAction;
class Prompter;
class TFrameSinal;
namespace Ui { class TFrmCanal; }

class TFrmCanal : public QWidget, public FrameHost
{
    Q_OBJECT
public:
    // Chart item class of the calculators' lines (PosRol, LimpaHarmonicas), shared with the
    // bearing lines and the waveform's period lines.
    static constexpr int CalculatorLineClass = BearingLines::CalculatorLineClass;

    TFrmCanal(ChannelWindowHost *host, MainStateView *state, int myIndex, QWidget *parent = nullptr);
    ~TFrmCanal() override;

    // The generated form, for the window tests; the program's other files use the accessors
    // below, so that a renamed control breaks the build instead of silently doing nothing.
    Ui::TFrmCanal *form() const { return ui.get(); }

    // ---- fields known to the rest of the program ------------------------------------------
    int NrCanal = 1;
    int MyIndex = 0;
    bool FlagSubiuGanho = false;
    bool FlagOver = false;
    bool FecharTodosTabs = false;
    bool ConfirmaFechaAba = true;
    QString NomeArquivoAudio;
    QString EnderArquivoAudio;
    TShowRol Rolamento_ToShow;

    // ---- tabs ------------------------------------------------------------------------------
    int NovaAba();
    void BtnNovaAbaClick();
    int tabCount() const;
    TFrameSinal *frame(int tab) const;
    void setCurrentTab(int tab);
    QString tabText(int tab) const;
    // Close button of tab index; true when the tab went.
    bool PageControlCanalClose(int index);
    // Clean-up of a frame before its tab goes; false when the user cancelled.
    bool FrameClose(TFrameSinal *frame);
    // Writes every tab's trend table back to its history file (a save of the configuration
    // with OverWriteHst false); false with *error when one could not be written.
    bool saveTrendTables(QString *error = nullptr);
    void PageControlCanalChange();

    // ---- channel commands ---------------------------------------------------------------------
    bool ICPClick();
    bool SetBoxGanho();
    bool AjustaGanho();
    void BtnNrCanalClick();
    void BtnLerCanalClick();
    void BtnCPMClick();
    void BtnAnaliseClick();
    void widenForAnalysisPanel();
    void RdBtnAcelClick();
    void ControlDropDownCanalDropUp();
    void EditRPMChange();
    void SetPosSplitter(QChar s, int pos);
    // The preferences changed: every tab applies them again; a splitter position whose
    // preference changed is applied to every tab (one moved by hand keeps its place otherwise).
    void applyPreferences();
    // The level and cable answers of the last check (shown in StatusPaneOver).
    void showLevel(bool over, bool under);
    void showCable(bool aberto, bool curto);

    // PosRol: one family of fault-frequency lines on every tab (speed in RPM, factor in
    // thousandths of the speed); LimpaHarmonicas removes them.
    void PosRol(const QString &s1, const QString &s2, bool showAll, float rot, float val);
    void LimpaHarmonicas();

    // ---- analysis panel: AnalysisGroups with one CalculatorPanel per group (channels/ui/calc) ---
    // The speed of EditRPM (0 when it is no number).
    float realRpm() const;
    const ChannelConfig &config() const { return m_config; }

    // ---- what the main window reads and sets ---------------------------------------------------
    // The sensor part of the channel controls as they stand.
    struct Sensor
    {
        QString sensi;
        QString unidade;
        bool acelerometro = false;
        bool icp = false;
        int gainIndex = 0;
        bool ganhoAuto = false;
        bool verificaCabo = false;
        bool k0 = false;
    };
    Sensor sensor() const;
    bool k0() const;
    // The gain box without its handling (the caller sends the gain itself).
    void setGainIndex(int index);
    // EditRPM's text as given (a route's or a schedule's speed, a reading's answer).
    void setRpmText(const QString &text);
    QString rpmText() const;
    void setStatusOver(bool visible, const QString &text);
    void setCableFault(bool fault);
    void setStatusText(const QString &text);
    // The point name set without its change handling (a configuration or a rename sets it).
    void setPointNameQuietly(const QString &name);
    // The channel panel dropped down, with the point name focused when asked.
    void openSettings(bool focusName = false);
    // Which controls a reading leaves usable: the channel panel, the read button, the sensor
    // kind and supply (the point name with each).
    void setSettingsEnabled(bool enabled);
    void setReadEnabled(bool enabled);
    void setSensorEnabled(bool enabled);
    // The row right of the tabs where the bearing search panel docks.
    QBoxLayout *searchPanelDock() const;

    // ---- names -------------------------------------------------------------------------------
    QString pointName() const;
    // Why this window may not read or save (missing, unsafe or repeated point name).
    QString nameProblem() const;

    // ---- configuration -----------------------------------------------------------------------
    ChannelConfig SalvaConfigCanal() const;
    void AbreConfigCanal(const ChannelConfig &config);
    // Groups of the analysis panel (an accordion with its own rules).
    enum Group { GroupRolSel, GroupRolamento, GroupRedutor, GroupPlanetario, GroupFF, GroupFreqCorreias, GroupCorrente };
    void setGroupOpen(Group group, bool open);
    bool groupOpen(Group group) const;

    // ---- FrameHost ---------------------------------------------------------------------------
    FramePreferences preferences() const override;
    FrameChannel channel() const override;
    FrameMainState mainState() const override;
    QImage logo() const override;
    bool choosePrinter(QPrinter &printer) override;
    bool acquisitionRunning() const override;
    bool routeAnalysisMode() const override;
    void routeWindowAside(bool aside) override;
    void setTabCaption(TFrameSinal *frame, const QString &caption) override;
    void setMudouConfig() override;
    void rebuildChannelMenu() override;
    void splitterMoved(TFrameSinal *frame, QChar which, const QList<int> &sizes) override;
    void setChannelRpm(float rpm) override;
    bool periodLinesGroupOpen() const override;
    void freqCursorMoved(TFrameSinal *frame, float hz) override;
    void setDefineRpmEnabled(bool enabled) override;
    void showInfoPanel(InfoPanelId which, bool show) override;
    void saveConfig() override;
    // Alarm hooks (CanalAlarm.cpp): the relay request goes to the main window; the tab of the
    // frame takes its colour and the window the colour of its worst tab.
    void requestRelay(TFrameSinal *frame) override;
    void setAlarmColour(TFrameSinal *frame, const QColor &colour) override;
    // Frequency in Hz of the main cursor of the tab whose cursor moved last.
    float FreqCursor = 0.0f;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The analysis groups and their panels reach the window's calculator data, controls and
    // lines through it.
    friend class AnalysisGroups;
    friend class CalculatorPanel;

    void ResetJanela();
    void connectControls();
    void setNrCanal(int n);
    void EditNomeCanalChange();
    void message(const QString &text);
    TabSettings::Settings tabSettings(int tab) const;
    void applyTabSettings(int tab, const TabSettings::Settings &s);
    // The analysis panel wide enough for the open groups' contents, short of leaving the tabs
    // less than their least width.
    void fitAnalysisPanel();

    ChannelWindowHost *m_host;
    class CanalAudio *m_audio = nullptr;   // the microphone recorder of this window
    MainStateView *m_state;
    std::unique_ptr<Ui::TFrmCanal> ui;
    // Calculator data and tab settings the controls do not show.
    ChannelConfig m_config;
    std::map<const TFrameSinal *, TabSettings::Settings> m_tabs;
    AnalysisGroups *m_groups = nullptr;
    // Shared by the gearbox panels: the planetary results (the reducer may take its input from
    // them) and the flag set while their grids are filled by code.
    std::array<TPlanetario, ChannelConfig::PlanetaryStages> m_planetario{};
    bool m_fillingCalc = false;
    QAction *m_defineRpm = nullptr;   // "Define RPM" of the speed pane's menu
    bool m_movendoSplit = false;
    bool m_loading = false;
    int m_splitCentral = 50, m_splitEsquerdo = 50, m_splitDireito = 50;
};
