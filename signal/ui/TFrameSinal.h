#pragma once
// TFrameSinal: the analysis frame of one measurement tab of a channel window. It shows the
// tab's set-up strip, the waveform and spectrum charts and the trend area, and views the
// headless tab engine (TabSignals): every stored value comes from the engine, the frame only
// draws it.

#include "common/core/Geral.h"
#include "signal/core/TabSetup.h"
#include "signal/core/TabSignals.h"
#include "signal/ui/FrameHost.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class RChart;
namespace Ui { class TFrameSinal; }

class TFrameSinal : public QWidget
{
    Q_OBJECT
public:
    explicit TFrameSinal(FrameHost *host, QWidget *parent = nullptr);
    ~TFrameSinal() override;

    Ui::TFrameSinal *form() const { return ui.get(); }
    RChart *RChartFreq() const;
    RChart *RChartTempo() const;
    RChart *RChartTendencia() const;
    RChart *RChartPolar() const;

    // Index of the tab that holds the frame, found when asked (tabs closing before it shift
    // it); -1 outside a page control.
    int MyIndex() const;
    // Between the preparation of a reading and its last average: the tab must not close.
    bool isReading() const { return !m_engine.FimThreadGrafico; }

    // ---- creation and preferences ------------------------------------------------------
    void FrameCreate();
    void IniGraficos();
    void SetFiguraGrafico();
    void AjustaIconesLaterias();
    void AjustaGrid();
    void AtualizaCPM();
    void SetCaptionRchart();
    void LimpaGraficos();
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
    // Locks mode, maximum frequency and line count while the tab holds readings.
    void setSetupLocked(bool locked);

    // ---- acquisition ----------------------------------------------------------------------
    // Prepares a reading; a refusal is shown through the prompter and returned.
    std::optional<QString> Inicia_Leitura(const ReadingInputs &inputs);
    // One block from the collector; draws the intermediate and final results.
    TabSignals::BlockResult GeraGrafico(QByteArrayView line);
    // One block the simulator put straight into the engine (no decoding).
    TabSignals::BlockResult GeraGraficoSimulado();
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

    // Caption of the shown reading (SetCaptionRchart).
    QString readingCaption() const { return m_caption; }
    QMenu *menuFreq() const { return m_menuFreq; }
    QMenu *menuTempo() const { return m_menuTempo; }

signals:
    void setupChanged();

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    TabSignals::BlockResult showBlock(const TabSignals::BlockResult &r);
    void buildMenus();
    void retranslateMenus();
    void fillLists();
    void connectControls();
    void applyNormaButton();
    void placePolarLabels();
    void onSplitterMoved(QChar which);
    void setTimeCursorFromBar();
    const std::vector<float> &shownSpectrum() const;
    const std::vector<float> &shownWaveform() const;
    QString modeName() const;
    QString ordinateTitle() const;
    void copyText(const QString &text);
    void printChart(RChart *chart);

    FrameHost *m_host;
    std::unique_ptr<Ui::TFrameSinal> ui;
    TabSignals m_engine;
    int m_modeIndex = TabSetup::Velocity;
    QString m_caption;
    bool m_loading = false;
    bool m_created = false;

    QMenu *m_menuFreq = nullptr;
    QMenu *m_menuTempo = nullptr;
    QMenu *m_menuZoomFreq = nullptr;
    QMenu *m_menuCopiarFreq = nullptr;
    QMenu *m_menuDadosFreq = nullptr;
    QMenu *m_menuZoomTempo = nullptr;
    QMenu *m_menuCopiarTempo = nullptr;
};
