#pragma once
// TFrmCanal: a channel window in the MDI area - one input channel of the collector with its
// sensor, gain, ICP supply, cable check and real speed, and a page control whose tabs each
// hold a signal frame. Its part of the measurement configuration is a ChannelConfig: the
// window shows the controls' part and keeps the calculators' data.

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
class QTableWidget;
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

    // ---- bearing and user-frequency groups (CanalBearings.cpp) -------------------------------
    void Show_Rolamento();
    void retranslateAnalysis();
    void RadioGroupRolClick();
    void Calc_Fre_Falha();
    void MostraFF(int row);
    void GridRolClickCell(int row);
    void GridRolDblClickCell(int row);
    void GridRolKeyDown(int row);
    void ChkBxBuscaRolClick();
    void GridFreqFalhaEditCellDone();
    void GridFreqFalhaSelectCell(int row);
    void GridFreqFalhaKeyDown(int row);
    // The speed of EditRPM (0 when it is no number).
    float realRpm() const;
    // EditRPM's text as given (a route's or a schedule's speed), and the K0 toggle.
    void setRpmText(const QString &text);
    bool k0() const;

    // ---- gearbox, belt and motor calculators (CanalCalculators.cpp) --------------------------
    void GridRedutorEditCellDone();
    void SpinEditEstagioRedChange();
    void GridRedutorClickCell(int row, int col);
    void GridRedutorDblClickCell(int row);
    void GridRedutorKeyDown(int row);
    void RdGroupEntrRedutorClick(int item);
    void BtnExportaRedutorClick();
    void BtnImportaRedutorClick();
    void BtnApagaRedutorClick();
    void Calc_Planetario();
    void SpinEditEstagioPlanetarioChange();
    void GridPlanetarioEditCellDone();
    void GridPlanetarioClickCell(int row);
    void GridRolPlanetarioClickCell(int row, int col);
    void GridRolPlanetarioDblClickCell(int row, int col);
    void RadioGroupMemberClick(bool fixedMember, int item);
    void RdGroupEntrPlanetarioClick(int item);
    // textsOnly: the result texts again (a language switch), nothing drawn or moved.
    void CalculaCorreia(bool textsOnly = false);
    void RadioButtonPoliaP1Click();
    void CalcFreqRanhuras();
    void GroupFreqRanhurasClick(int item);
    void ButtonCalcBarrasClick();
    const ChannelConfig &config() const { return m_config; }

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
    void ResetJanela();
    void connectControls();
    void setNrCanal(int n);
    void EditNomeCanalChange();
    void message(const QString &text);
    void buildAnalysisGroups();
    TabSettings::Settings tabSettings(int tab) const;
    void applyTabSettings(int tab, const TabSettings::Settings &s);
    QWidget *buildGroupContent(Group g, QWidget *parent);
    QTableWidget *gridRol() const;
    QTableWidget *gridFreqFalha() const;
    void loadBearingGroups();
    void fillBearingGroups();
    void storeUserRows();
    void bearingGroupsAfterSpeed();
    void bearingGroupOpened(Group g, bool open);
    QWidget *buildCalculatorContent(Group g, QWidget *parent);
    void calculatorsAfterSpeed();
    void calculatorGroupOpened(Group g, bool open);
    void loadCalculators();
    void storeCalculators(ChannelConfig &c) const;
    void drawReducerRow(int row);
    // Lines of the planetary cell chosen last (grid 0: GridPlanetario, 1: GridRolPlanetario).
    void drawPlanetaryCell();
    void drawPlanetaryMember(int stage, int row, int col);   // GridRolPlanetario
    // The rotor-bar check follows the sensor kind (not for the accelerometer); its report goes.
    void sensorKindShown();
    // The analysis panel wide enough for the open group's grids; the planetary radio groups
    // side by side.
    void fitAnalysisPanel();

    ChannelWindowHost *m_host;
    class CanalAudio *m_audio = nullptr;   // the microphone recorder of this window
    MainStateView *m_state;
    std::unique_ptr<Ui::TFrmCanal> ui;
    // Calculator data and tab settings the controls do not show.
    ChannelConfig m_config;
    std::map<const TFrameSinal *, TabSettings::Settings> m_tabs;
    std::array<QWidget *, 7> m_groupHeaders{};
    std::array<QWidget *, 7> m_groupContent{};
    std::vector<UserFrequency> m_ffRows;   // GridFreqFalha, ending with an empty row
    bool m_fillingFF = false;
    std::array<bool, 7> m_groupOpen{};
    std::array<TPlanetario, ChannelConfig::PlanetaryStages> m_planetario{};   // results of the stages
    struct PlanetaryCell
    {
        int grid = -1;   // none chosen yet
        int row = 0;
        int col = 0;
    } m_planetaryCell;
    std::vector<float> m_freqRanhuras;   // slot-pass frequencies, Hz
    TCorreia m_correia;                  // belt results of the last calculation
    bool m_beltShown = false;            // the belt group's texts hold a computation
    bool m_fillingCalc = false;
    bool m_movendoSplit = false;
    bool m_loading = false;
    int m_splitCentral = 50, m_splitEsquerdo = 50, m_splitDireito = 50;
};
