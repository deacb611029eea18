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
#include "signal/ui/MarksNotesPanel.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class AlarmSink;
class FitGrid;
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
    // The tab's stored set-up shown in the strip (mode, lists, averages, high-pass, active).
    void setSetup(const TabSetup &setup);
    TabSetup setup() const;
    void SetNorma();
    void SetaNrPontos();
    void MontaNome();
    void MostraTempoAquisicao();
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
    void GraficoTempo();
    void GraficoFreq();
    float Get_EixoX(bool CPM, int i) const;
    void SetRangeTempo();
    void SetRangeFreq();
    void BtnAutoTempoClick();
    void BtnAutoEscFreqClick();
    void ButtonMaisTempoClick();
    void ButtonMenosTempoClick();
    void ButtonMaisFreqClick();
    void ButtonMenosFreqClick();
    void MenuEscalaAutoTempoClick();
    void MenuEscalaAutoFreqClick();
    void MenuEscalaLinearClick();
    void MenuZoomFreqClick();
    void JanelaFreqClick();
    void ArrastarSinalFreqClick();
    void VoltarZoomClick();
    void MenuZoomClick();
    void MenuJanelaTempoClick();
    void ArrastarSinalTempoClick();
    void VoltarZoomTempoClick();
    void MenuCursorFreqClick();
    void CursorTempoClick();
    void RChartFreqZoomPan();
    void RChartTempoZoomPan();
    // Left button released on the waveform: the bar of a dragged crosshair, a pan kept inside
    // the signal, and outside the zoom modes the automatic scale released.
    void RChartTempoMouseUp();

    // ---- output ---------------------------------------------------------------------------
    void ImprimirFreqClick();
    void ImprimirTempoClick();
    void CopiarcomoFiguraFreqClick();
    void CopiarcomoFiguraTempoClick();
    void AmplitudeeEixoXFreqClick();
    void AmplitudeFreqClick();
    void AmplitudeeEixoXTempoClick();
    void AmplitudeTempoClick();
    void MenuNomedaJanelaClick();
    void MenuSalvaFiguraEspectroClick();
    // The spectrum and waveform the charts show (integrated, filtered or without the excluded
    // bands, as chosen).
    const std::vector<float> &shownSpectrum() const;
    const std::vector<float> &shownWaveform() const;
    // The texts the copy commands put on the clipboard.
    QString spectrumDataText(bool withAbscissa) const;
    QString waveformDataText(bool withAbscissa) const;
    // Proposed file name of "Salvar como Figura" for the spectrum.
    QString proposedSpectrumPictureName() const;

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

    // ---- bands and alarms ----------------------------------------------------------------------
    // The evaluation after a reading, an opened file or a change of "Exclui Bandas".
    void GetAlarme();
    void BtnAlarmeClick();
    void SpinEditContaBandaChange();
    void CheckBoxBandaClick();
    void BtnAjustaFiltroClick();
    void BtnAjustaPelaMediaClick();
    void BtnEliminaBandaClick();
    void CheckBoxVerBandasClick();
    void SpinEditBandaExclChange();
    void BtnDefFreqExclClick();
    void CkBxFiltraBandasClick();
    // The band definitions were replaced from outside (configuration): editor and table follow.
    void bandsChanged();
    // The band rows of the trend table's header (names, active, levels, limits) from Alarme.
    void writeBandHeader();
    // The trend list ComboBoxTendencia: the 15 band names.
    void fillTrendList();
    // The scheduler's status list (null while no scheduler exists).
    void setAlarmSink(AlarmSink *sink) { m_alarmSink = sink; }
    std::array<std::uint8_t, BandCount> FlagAlarme{};
    std::uint8_t AlarmeFrame = 1;
    float RMSBanda = 0.0f;

    // ---- automatic bands ------------------------------------------------------------------------
    void CalculaCPB();
    void GeraTab_CPB();
    void AtualizaValoresCPB();
    void VerificaAlarmeCPB();
    void PlotaCPB();
    void BtnCPBClick();
    void BtnDefCPBClick();
    void BtnTabelaCPBClick();
    void GridCPBCellChanging(int row, int column);
    void BtnCPB_UPClick();
    void BtnCPB_DownClick();
    void Btn_Ajuste_CPB_OKClick();
    AutoBands::Set CPB;                 // Ala_CPB, Val_CPB, NrBandas_CPB, Max.CPB
    std::uint8_t Estado_Ala_CPB = 0;

    // ---- signal file ------------------------------------------------------------------------------
    // "Salvar este sinal": the signal file, then the history row; false when nothing was saved.
    bool ButtonSalvarSinalClick();
    // Writes NomeArquivoSinal; false (with a message) when it could not be written.
    bool SalvaSinal();
    // Reads NomeArquivoSinal into the tab and shows it; false when nothing could be shown.
    bool AbreArquivo();
    bool Salvando = false;
    QString NomeArquivoSinalOld;
    // Notes of the spectrum written into the signal file.
    std::vector<SignalFile::Note> notas() const;
    void setNotas(const std::vector<SignalFile::Note> &notes);

    // ---- history ------------------------------------------------------------------------------------
    TabHistory &history() { return *m_history; }
    // Points the history at the tab's data folder and loads the trend table.
    bool AbreHistorico();
    bool BtnSalvaTendenciaClick();
    bool BtnLimpaHistoricoClick();
    // Rebuild from the signal files in a worker; progress and cancel on the table's tool bar.
    bool BtnRefazClick();
    // Update of the values, run to its end (the tab close and other callers wait for it).
    bool BtnRefazTendenciaClick();
    // The same for the button: the files are read in a worker, with progress and cancel.
    bool startTrendUpdate();
    bool BtnRemoveLinhaClick();
    bool RemoveLinha(int Linha, bool Confirm);
    double Get_Data_Tend(int Linha) const;
    void ChkBxEliminaEspectrosClick();
    void ChkBxEliminaLinhasClick();
    void CheckBoxPilhaClick();
    void MostraTamanhoBKP();
    // The rows of the trend table were copied from the model (coalesced after each change).
    void syncTrendTable();

    // ---- trend chart --------------------------------------------------------------------------------
    TrendPanel *trendPanel() const { return m_trend; }
    // Draws the trend chart again from the table.
    void ComboBoxTendenciaChange();
    // Opens the selected row (grid rows: data from row 11); the route runner and the file
    // browser open rows this way.
    void TabTendenciaCellChanging(int OldRow, int OldCol, int NewRow, int NewCol, bool &Allow);

    // Caption of the shown reading (SetCaptionRchart).
    QString readingCaption() const { return m_caption; }
    QMenu *menuFreq() const { return m_menuFreq; }
    QMenu *menuTempo() const { return m_menuTempo; }

    // ---- cursors (CursorPanels.cpp) ------------------------------------------------------------
    // Frequency-cursor readouts; sender is the bar that moved (null: neither, a refresh).
    void ScrollBarF1Change(QScrollBar *sender = nullptr);
    void FreqRelativa();
    void BtnLocateClick();
    void BtnLocateRClick();
    void ToolButtonLocateClick();
    void TrackBarMicroChangeChange();
    void RdGroupTabHarmClick();
    void FreqMouseUp();
    void MenuCursorRelativoFreqClick();
    void BtnCursorRelativoFreqClick();
    void ScrollBarT2Change(QScrollBar *sender = nullptr);
    void MenuCursorRelativoTempoClick();
    void BtnCursorRelativoTempoClick();
    void Harmonicas_no_Tempo();
    void BtnDefineCicloTempoClick();
    // Sets the running speed (RPM); false when the signal file could not take it (the trend
    // row is then left as it was).
    bool DefineRPM(float Valor);
    // The trend row of the shown reading (the row whose date names its signal file), or -1.
    int shownReadingRow() const;
    void Def_RPMClick();
    void BtnDefRPMClick();
    void BtnDefRPMbyORDClick();
    void StPane_F_SUB_FRDblClick();
    void MarcaK0();
    // After a reading's averages: the trend shows the mode's usual value, and the running-speed
    // mark stands only when the channel has a speed (speedMark: its speed field above 0).
    void finishReading(bool speedMark);
    void CheckCursorBandasClick();
    void CkBoxManterCursorJanelaClick();
    void BtnHarmonicaClick();
    void BtnCopiaTabelaHarClick();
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

    // ---- bearing lines and polar plot (BearingPlots.cpp) ---------------------------------------
    // The four defect lines of a bearing at rot RPM with its maker and model.
    void PutAllRol(const TRol &rol, float rot);
    void PlotaPolar();
    void BtnPolarClick();
    void ScrollBarZeroPolarChange();
    void BtnsPosPolarDownLeftClick();
    void BtnsPosPolarUpRightClick();
    bool polarShown() const;
    const PolarPlot::Tables &polarTables() const;
    // "Copiar Dados" of the polar chart.
    QString polarDataText() const;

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
    Ui::TFrameSinal *form() const { return ui.get(); }

    void buildBandEditor();
    void buildAutoBands();
    void buildHistoryBar();
    void connectPanels();
    // Shift over "Harmônicas", the mode button (mode A) or the integration button shows the
    // main window's information panel of that button (FrameInfoPanels.cpp).
    void hookInfoPanels();
    int selectedBand() const;
    int selectedExcl() const;
    void storeEditorField(int field);
    void paintLevelFields();
    void drawBands();
    void afterFinalReading(bool live);
    void applyAlarmColours();
    void refreshCpbRow(int row);
    void scheduleTrendSync();
    void historyBusyChanged(bool busy);
    // After a rebuild or a value update: the newest reading shown (never over one not saved
    // yet) and the alarm-state file written again.
    void showNewestAndPublish();
    SignalFile::Reading currentReading() const;
    float cursorLine(int n) const;

    TabSignals::BlockResult showBlock(const TabSignals::BlockResult &r);
    void buildMenus();
    void retranslateMenus();
    struct TrendHeaderCell { int col, row; QString text; };
    static constexpr int kTrendHeaderRole = Qt::UserRole + 41;
    QList<TrendHeaderCell> trendHeaderTexts() const;
    void retranslateCodeTexts();
    void showAtivo(bool down);   // the active button's mark and hint
    void fillLists();
    void connectControls();
    void applyNormaButton();
    void placePolarLabels();
    void onSplitterMoved(QChar which);
    void setTimeCursorFromBar();
    QString modeName() const;
    QString ordinateTitle() const;
    // The cursor panels; returns the spectrum bar's buttons of the marks and notes panel.
    MarksNotesPanel::Buttons buildCursorPanels();
    void buildPolarPanel();
    // The polar chart square, as tall as the waveform panel leaves it.
    void squarePolarPanel();
    // The waveform panel made tall enough for a readable polar chart, where the spectrum keeps
    // at least half of the right splitter.
    void makeRoomForPolar();
    void stepTimeCursors(bool forward);
    void drawLocateCurve(const Cursors::Located &l, const QColor &colour);
    void showHarmonicTable();
    void showSidebands(const Cursors::Sidebands &s, float f1);
    void phaseMeterMarks();
    int maxFreqLine() const;
    void copyText(const QString &text);
    void printChart(RChart *chart);

    FrameHost *m_host;
    std::unique_ptr<Ui::TFrameSinal> ui;
    TabSignals m_engine;
    int m_modeIndex = TabSetup::Velocity;
    QString m_caption;
    bool m_loading = false;
    bool m_created = false;
    // Stored list indices that no list item shows (the list then shows none).
    std::optional<int> m_strayFreq;
    std::optional<int> m_strayPontos;

    QMenu *m_menuFreq = nullptr;
    QMenu *m_menuTempo = nullptr;
    AlarmSink *m_alarmSink = nullptr;
    RelayRequest *m_relay = nullptr;
    TabHistory *m_history = nullptr;
    TrendPanel *m_trend = nullptr;
    QWidget *m_tableBar = nullptr;        // the trend table's tool bar
    QToolButton *m_removeRow = nullptr;   // its "Remove Linha"
    QTimer *m_trendSync = nullptr;
    bool m_editorLoading = false;
    bool m_liveReading = false;   // the shown reading came from the collector (not from a file)
    float m_lastStepHz = 0.0f;    // line spacing of the set-up the automatic bands belong to
    QMenu *m_menuZoomFreq = nullptr;
    QMenu *m_menuCopiarFreq = nullptr;
    QMenu *m_menuDadosFreq = nullptr;
    QMenu *m_menuZoomTempo = nullptr;
    QMenu *m_menuCopiarTempo = nullptr;
    // cursors, marks and notes
    // Widgets of the cursor paths, looked up once: those paths run on every bar move.
    struct CursorWidgets {
        bool found = false;
        QToolButton *toolLocate = nullptr, *definirMarca = nullptr, *cicloTempo = nullptr;
        QAction *definirMarcaMenu = nullptr, *relativoFreq = nullptr, *arrastarTempo = nullptr;
        FitGrid *harmonicas = nullptr, *bandasLaterais = nullptr;
        QSlider *micro = nullptr;
        QLabel *microLabel = nullptr, *rms = nullptr, *subFr = nullptr, *divFr = nullptr, *frDiv = nullptr,
               *db = nullptr, *difBandaLat = nullptr;
        QSpinBox *ordem = nullptr;
        QRadioButton *porcento = nullptr, *emDb = nullptr;
        QCheckBox *cursorBandas = nullptr;
    };
    const CursorWidgets &cw();
    CursorWidgets m_cw;
    bool m_inFreqCursor = false;
    bool m_inTimeCursor = false;
    int m_holdFreqOverlay = 0;   // above 0: the cursor steps leave the spectrum overlay to their caller
    MarksNotesPanel *m_marks = nullptr;
    // polar plot
    PolarPlot::Tables m_polar;
    QMenu *m_menuPolar = nullptr;
};
