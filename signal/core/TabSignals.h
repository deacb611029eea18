#pragma once
// The signal road of one measurement tab, without widgets: from the collector's sample
// lines (or the simulator's samples) to the averaged waveform, the spectrum of 2 NP lines,
// the integrated, band-filtered and band-excluded signals, and the overall values a reading
// stores. The signal frame only displays what this engine holds; the band/alarm engine and
// the signal and history files take its arrays (Dados, the spectra, StepHz).
//
// Stored values (Dados.Bandas[0..2], Dados.MaxAmpF) always come from the tab's own mode:
// the averaged waveform and its RMS spectrum, or the band-excluded ones when band exclusion
// is a setting of the tab. Views (integral, band filter) never change them.
//
// Per acquisition: Inicia_Leitura, then GeraGrafico once per average; the last average
// returns Final. A block that arrives short or damaged is reported and not averaged, so the
// acquisition control can ask for it again.

#include "common/core/Geral.h"
#include "signal/core/TabSetup.h"

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <span>
#include <vector>

// What the channel window and the link supply for a reading.
struct ReadingInputs
{
    float sensi = 0.0f;          // NumIOSensi: sensitivity of the sensor
    int gainIndex = 0;           // ComboBoxGanho item 0..5 (gains 1, 2, 4, 8, 16, 32)
    bool accelerometer = true;   // RdBtnAcel
    bool mede20kHz = true;       // capabilities of the connected collector
    bool mede64kLinhas = true;
};

// Overall values of a waveform and its RMS spectrum.
struct OverallValues
{
    float rms = 0.0f;       // 0.366 x sqrt(sum of the squared lines)
    float peak = 0.0f;      // from the waveform: peak-to-peak (modes E, X) or maximum peak (A, V)
    float crest = 0.0f;     // peak / rms (0 for a zero signal)
    float maxAmpF = 0.0f;   // largest line
    float rmsTime = 0.0f;   // RMS of the waveform over the samples used
};

class TabSignals
{
public:
    enum class BlockStatus {
        Intermediate,   // averaged; more averages to come
        Final,          // last average processed: every array and value is ready
        Incomplete,     // the line held fewer samples than NP: not averaged
        Damaged,        // the line held characters outside the wire code: not averaged
        NotStarted      // no acquisition prepared (Inicia_Leitura refused or not called)
    };
    struct BlockResult
    {
        BlockStatus status = BlockStatus::NotStarted;
        int decoded = 0;          // samples decoded from the line
        QString statusText;       // "Médias:2/3" for StatusPaneStatus (empty when not averaged)
    };

    // Prepares a reading: set-up, arrays (SetaNrPontos), averaging sums, date. Refuses with
    // a message (and prepares nothing) when the sensitivity is 0 or not a number, the gain
    // index is outside the table, or the collector cannot measure the set-up.
    std::optional<QString> Inicia_Leitura(const TabSetup &setup, const ReadingInputs &inputs, double dataHora);

    // One block from the collector: decodes the line into Adquirido.Sinal and Tabela_K0,
    // then processes it.
    BlockResult GeraGrafico(QByteArrayView line);
    // One block from the simulator, which has filled Adquirido.Sinal (NP samples) and
    // Tabela_K0 itself: no decoding.
    BlockResult GeraGraficoSimulado();

    // A reading reopened from its signal file: the waveform (in the mode's unit) and marks
    // become the tab's; the RMS spectrum, the averaged complex spectrum and the integrated
    // signal are rebuilt from the waveform as the live path builds them. Dados.Bandas keep
    // what the caller stored there (the file's values).
    void loadReading(const TabSetup &setup, std::span<const float> samples, std::vector<int> marks);

    // Band exclusion as a setting of the tab ("Exclui Bandas"): applied to the stored values
    // of the next final block and of loadReading, and available through ExcluiBandas().
    void setExclusion(bool enabled, const TAlarme &alarme);
    bool exclusionEnabled() const { return m_exclusion; }

    // ---- Steps, public for the views and the file reader ----------------------------------
    void SetaNrPontos(const TabSetup &setup);
    // The exact sampling interval (s) and line spacing (Hz) that the stored single-precision
    // values round (see TabSignals.cpp); values that round nothing of the kind come back as given.
    static double exactInterval(float taquMs);
    static double exactSpacing(float stepHz, double dt);
    // Removes the mean of samples limite .. last - limite from the whole array.
    static void Remove_DC(std::span<float> signal, int limite);
    // Counts to engineering units in place: / (G Sensi / 2), and / 9.82 more for an
    // accelerometer outside envelope mode (m/s2 from g).
    void ConverteUnidade(std::span<float> signal) const;
    // Integrated signal and spectrum of the averaged reading (modes A and V): velocity in mm/s
    // from acceleration, displacement in um from velocity. Needs MediaSpec.Spec at the block
    // line spacing.
    void IntegraSinal();
    // Band-pass between two lines of the final spectrum into SinalFiltro.
    void FiltraBanda(int line1, int line2, bool fromIntegrated);
    // The waveform and RMS spectrum with the active excluded bands removed, into SinalExclBandas.
    void ExcluiBandas(const TAlarme &alarme);

    // Overall values of a waveform over samples limite .. NP - limite and of an RMS spectrum.
    static OverallValues overallValues(std::span<const float> signal, std::span<const float> spectrum, int limite,
                                       int mode);
    // Recomputes Dados.Bandas[0..2] and Dados.MaxAmpF from the tab's own signals.
    void computeStoredValues();

    // ---- State (names as the signal frame knows them) ---------------------------------------
    TabSetup setup;
    ReadingInputs inputs;
    int ContaMedia = 1;
    TAdquirido Adquirido;
    TMediaSpec MediaSpec;
    TDados Dados;
    TFiltro SinalIntegrado;
    TFiltro SinalFiltro;
    TFiltro SinalExclBandas;
    std::vector<int> Tabela_K0;   // once-per-revolution sample indices of the last block
    float Sensi = 0.0f;
    float StepHz = 0.0f;          // block spacing while averaging, final spacing afterwards
    int LimiteSinal = 0;
    float Fase_por_Ponto = 0.0f;  // degrees of shaft rotation per sample (0 when unknown)
    bool FimThreadGrafico = false;
    bool Sinal_Lido = false;
    bool SalvouSinal = true;

private:
    BlockResult processBlock(int decoded);
    void finalSpectrum();
    void blockSpectrumFromWaveform();
    void computeFasePorPonto();

    bool m_started = false;
    bool m_exclusion = false;
    TAlarme m_alarme;
};
