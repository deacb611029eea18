#pragma once
// TFrameSinal: the analysis frame of one measurement tab of a channel window. It shows the
// tab's set-up strip, the waveform and spectrum charts and the trend area, and views the
// headless tab engine (TabSignals): every stored value comes from the engine, the frame only
// draws it.

#include "common/core/Geral.h"
#include "signal/core/TabSetup.h"
#include "signal/core/TabSignals.h"
#include "signal/core/Cursors.h"
#include "signal/core/PolarPlot.h"
#include "signal/core/bands/AutoBands.h"
#include "signal/core/bands/BandEvaluation.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/TabHistory.h"
#include "signal/ui/FrameHost.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class AlarmSink;
class BandAlarmPanel;
class CursorPanel;
class MarksNotesPanel;
class PolarPanel;
class FitGrid;
class FrameNarrowLayout;
class FrameCharts;
class FrameOutput;
class FrameSetupStrip;
class FrameSignalFile;
class HistoryBar;
class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QMenu;
class QScrollBar;
class QCPItemText;
class QTimer;
class RChart;
class RelayRequest;
class TabHistory;
class TrendPanel;
namespace Ui { class TFrameSinal; }

class TFrameSinal : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameSinal(FrameHost *host, QWidget *parent = nullptr);
    ~TFrameSinal() override;

    RChart *RChartFreq() const;
    RChart *RChartTempo() const;
    RChart *RChartTendencia() const;
    RChart *RChartPolar() const;
    // The channel's name in the frame's name panel.
    void setChannelName(const QString &name);
    // The channel's caption in the trend table's header (first column of its third row).
    void setTrendChannelCaption(const QString &caption);

    // Index of the tab that holds the frame, found when asked (tabs closing before it shift
    // it); -1 outside a page control.
    int MyIndex() const;
    // Between the preparation of a reading and its last average, and while a long history
    // operation runs: the tab must not close.
    bool isReading() const { return !m_engine.FimThreadGrafico || isHistoryBusy(); }
    // A long history operation (rebuild, update, housekeeping) runs: no closing, no acquisition.
    bool isHistoryBusy() const;
    // The tab may close now (no reading under way, no history operation running).
    bool canClose() const { return !isReading(); }

    // ---- creation and preferences ------------------------------------------------------
    void FrameCreate();
    void IniGraficos();
    void SetFiguraGrafico();
    void AjustaIconesLaterias();
    void AjustaGrid();
    void AtualizaCPM();
    void SetCaptionRchart();
    void LimpaGraficos();
    // A configuration is opened into the tab: the reading shown before goes entirely (signal,
    // spectrum, values, alarm state and colours, file name, captions, the three charts).
    void clearReading();
    // The preferences changed: colours, widths, grid, side tool bars, picture, label fonts,
    // splitter bars and the principal-frequency count are applied again and the charts
    // redrawn (numbers with the user's decimals). The spectrum scale and the set-up defaults
    // taken at creation stay the tab's own.
    void applyPreferences();
    // Label fonts of the spectrum, waveform, trend and polar charts and the angle of the
    // spectrum's and trend's mark labels, from the preferences (the charts are not redrawn).
    void setLabelStyle();
    // One splitter ('E', 'C' or 'D') takes the orientation of the preferences.
    void applySplitterOrientation(QChar which);
    // Places the three splitters at the given percentages (left part, trend, spectrum).
    void setSplitterPercents(int central, int esquerdo, int direito);
    // Sizes of one splitter ('E', 'C' or 'D') copied from another tab of the same window.
    void setSplitterSizes(QChar which, const QList<int> &sizes);

    // ---- set-up strip --------------------------------------------------------------------
    FrameSetupStrip *setupStrip() const { return m_setupStrip; }
    // The tab's stored set-up shown in the strip (mode, lists, averages, high-pass, active).
    void setSetup(const TabSetup &setup);
    TabSetup setup() const;
    void SetNorma();
    void MontaNome();
    // Greys the list items the connected collector cannot measure (at creation and whenever
    // another collector is identified); the selection stays.
    void applyCapabilities();
    // Locks mode, maximum frequency and line count while the tab holds readings.
    void setSetupLocked(bool locked);

    // ---- acquisition ----------------------------------------------------------------------
    // Prepares a reading; a refusal is shown through the prompter and returned.
    std::optional<QString> Inicia_Leitura(const ReadingInputs &inputs);
    // One block from the collector; draws the intermediate and final results.
    TabSignals::BlockResult GeraGrafico(QByteArrayView line);
    // One block the simulator put straight into the engine (no decoding).
    TabSignals::BlockResult GeraGraficoSimulado();
    // A block has arrived: band limits expressed in another line count or maximum frequency
    // (IndexPontosAnt, IndexFreqAnt) follow the tab's choice; editor and table are refreshed.
    void AjustaBandas();
    TabSignals &engine() { return m_engine; }
    const TabSignals &engine() const { return m_engine; }
    // Shows what the engine holds (after a final block or a reopened file).
    void showReading();

    // ---- charts ---------------------------------------------------------------------------
    // The spectrum and waveform charts: drawing, scales, zoom and pan modes, context menus.
    FrameCharts *charts() const { return m_charts; }
    // Abscissa of spectrum line i, in Hz or (CPM) thousands of cycles per minute.
    float Get_EixoX(bool CPM, int i) const;
    // The spectrum's automatic scale applied (when its button is down) or the stepped one.
    void BtnAutoEscFreqClick();

    // ---- output ---------------------------------------------------------------------------
    // What the spectrum and waveform charts show, and their prints, pictures and copies.
    FrameOutput *output() const { return m_output; }

    // ---- state (names as the rest of the program knows them) -----------------------------
    TNorma Norma;
    TMax Max;
    int ContaEscalaF = 13;
    int ContaEscalaT = 13;
    int ContaEscalaTendencia = 13;
    int ContaEscalaP = 13;
    int ContaZoomFreq = 0;
    int ContaZoomTempo = 0;
    bool isCPM = false;
    int CrossF = 1;
    int CrossT = 1;
    bool MudouParametro = false;
    QString DiretorioDeDados;
    QString NomeHistorico;
    QString NomeHistoricoCPB;
    QString NomeArquivoSinal;
    QString ColetorUsado;
    int IndexPontosAnt = 0;
    int IndexFreqAnt = 0;
    std::vector<TMarca> MarcasLblFreq;
    std::vector<TFreqPrinc> FreqPrinc;
    TAlarme Alarme;

    // ---- bands and alarms (BandAlarmPanel) ---------------------------------------------------------
    BandAlarmPanel *bands() const { return m_bands; }
    // The scheduler's status list (null while no scheduler exists).
    void setAlarmSink(AlarmSink *sink) { m_alarmSink = sink; }
    std::array<std::uint8_t, BandCount> FlagAlarme{};
    std::uint8_t AlarmeFrame = 1;
    float RMSBanda = 0.0f;

    // ---- automatic bands ------------------------------------------------------------------------
    // The table of the automatic bands filled again (BandAlarmPanel::GeraTab_CPB).
    void GeraTab_CPB();
    AutoBands::Set CPB;                 // Ala_CPB, Val_CPB, NrBandas_CPB, Max.CPB
    std::uint8_t Estado_Ala_CPB = 0;

    // ---- signal file ------------------------------------------------------------------------------
    // Saving the shown reading and opening a stored one.
    FrameSignalFile *signalFile() const { return m_signalFile; }
    // Reads NomeArquivoSinal into the tab and shows it; false when nothing could be shown.
    bool AbreArquivo();
    bool Salvando = false;
    QString NomeArquivoSinalOld;
    // Notes of the spectrum written into the signal file.
    std::vector<SignalFile::Note> notas() const;

    // ---- history ------------------------------------------------------------------------------------
    TabHistory &history() { return *m_history; }
    HistoryBar *historyBar() const { return m_historyBar; }
    // The history commands other windows give (HistoryBar holds the rest).
    bool AbreHistorico();
    bool BtnSalvaTendenciaClick();
    bool BtnLimpaHistoricoClick();
    bool BtnRefazClick();
    bool BtnRefazTendenciaClick();

    // ---- trend chart --------------------------------------------------------------------------------
    TrendPanel *trendPanel() const { return m_trend; }

    // Caption of the shown reading (SetCaptionRchart).
    QString readingCaption() const { return m_caption; }

    // ---- cursors (CursorPanel) ------------------------------------------------------------------
    CursorPanel *cursors() const { return m_cursors; }
    // The cursor commands other windows give (CursorPanel holds the rest).
    void ScrollBarF1Change(QScrollBar *sender = nullptr);
    void BtnLocateClick();
    void BtnLocateRClick();
    // After a reading's averages: the trend shows the mode's usual value, and the running-speed
    // mark stands only when the channel has a speed (speedMark: its speed field above 0).
    void finishReading(bool speedMark);
    // BtnLocate (and the commands that follow it) enabled or not.
    void setLocateEnabled(bool enabled);
    TLocate VarLocate;
    TLocate VarLocateR;
    float MultMicroLocate = 1.0f;
    float ValorOrdem = 0.0f;
    float EspacoNoTempo = 0.0f;
    float Fase_por_Ponto = 0.0f;

    // ---- marks, notes, principal frequencies (MarksNotesPanel) --------------------------------
    MarksNotesPanel *marksNotes() const { return m_marks; }
    // Rebuilds the mark menus and labels (MarksNotesPanel::ListaTxtLabelFreq).
    void ListaTxtLabelFreq(bool keepShown = false);

    // ---- polar plot (PolarPanel) -------------------------------------------------------------
    PolarPanel *polar() const { return m_polarPanel; }

    // ---- for the channel window (FrameTabSettings.cpp) -------------------------------------------
    // The history housekeeping controls a tab's stored settings keep: the spectrum stack kept
    // around an alarm and the age (months or days) past which spectra and trend lines go.
    struct Housekeeping {
        bool stack = false;
        int stackSize = 0;
        bool dropSpectra = false;
        int spectraAge = 0;
        int spectraAgeUnit = 0;
        bool dropLines = false;
        int linesAge = 0;
        int linesAgeUnit = 0;
    };
    Housekeeping housekeeping() const;
    // Sets the controls without running their handlers.
    void setHousekeeping(const Housekeeping &h);

signals:
    void setupChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The designer form. Window tests and benchmarks reach its widgets through
    // TFrameSinalForm (tests/support/FrameForm.h); other windows use the methods above.
    friend struct TFrameSinalForm;
    // The band panel evaluates readings with the frame's relay request, status list and
    // reading origin, and keeps its automatic bands on the set-up's line spacing.
    friend class BandAlarmPanel;
    // The polar panel gives the right splitter's new sizes to the other tabs.
    friend class PolarPanel;
    // Opening a signal file shows the reading as a final block does.
    friend class FrameSignalFile;
    // The set-up strip gives the automatic bands the line spacing of the set-up it shows.
    friend class FrameSetupStrip;
    Ui::TFrameSinal *form() const { return ui.get(); }

    void connectPanels();
    // Shift over "Harmônicas", the mode button (mode A) or the integration button shows the
    // main window's information panel of that button (FrameInfoPanels.cpp).
    void hookInfoPanels();
    void afterFinalReading(bool live);

    TabSignals::BlockResult showBlock(const TabSignals::BlockResult &r);
    struct TrendHeaderCell { int col, row; QString text; };
    static constexpr int kTrendHeaderRole = Qt::UserRole + 41;
    QList<TrendHeaderCell> trendHeaderTexts() const;
    void retranslateCodeTexts();
    void connectControls();
    void onSplitterMoved(QChar which);

    FrameHost *m_host;
    std::unique_ptr<Ui::TFrameSinal> ui;
    TabSignals m_engine;
    QString m_caption;
    bool m_created = false;

    AlarmSink *m_alarmSink = nullptr;
    RelayRequest *m_relay = nullptr;
    TabHistory *m_history = nullptr;
    TrendPanel *m_trend = nullptr;
    bool m_liveReading = false;   // the shown reading came from the collector (not from a file)
    float m_lastStepHz = 0.0f;    // line spacing of the set-up the automatic bands belong to
    MarksNotesPanel *m_marks = nullptr;
    CursorPanel *m_cursors = nullptr;
    BandAlarmPanel *m_bands = nullptr;
    PolarPanel *m_polarPanel = nullptr;
    HistoryBar *m_historyBar = nullptr;
    FrameNarrowLayout *m_narrow = nullptr;   // the arrangement for the tab's width
    FrameOutput *m_output = nullptr;
    FrameCharts *m_charts = nullptr;
    FrameSetupStrip *m_setupStrip = nullptr;
    FrameSignalFile *m_signalFile = nullptr;
};
