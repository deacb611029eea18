#pragma once
// Shared records, enumerations and constant tables of the main program.
//
// Records are plain value types; dynamic arrays are std::vector (empty by default),
// texts are QString. Short texts keep their maximum length (ShortText<N> cuts longer
// assignments). Nothing here is stored as raw bytes: files write these records key by key.

#include "common/core/FFTComplex.h"

#include <QFlags>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// A text of at most N characters (the Pascal-style short text[N] of the stored records).
// Assigning a longer text keeps its first N characters.
template <int N>
class ShortText
{
public:
    static constexpr int capacity = N;

    ShortText() = default;
    ShortText(const QString &text) : m_text(text.left(N)) {}            // NOLINT implicit on purpose
    ShortText(const char *utf8) : m_text(QString::fromUtf8(utf8).left(N)) {}   // NOLINT
    ShortText &operator=(const QString &text) { m_text = text.left(N); return *this; }

    const QString &text() const { return m_text; }
    operator const QString &() const { return m_text; }                 // NOLINT
    bool isEmpty() const { return m_text.isEmpty(); }
    int size() const { return int(m_text.size()); }
    void clear() { m_text.clear(); }

    friend bool operator==(const ShortText &a, const ShortText &b) { return a.m_text == b.m_text; }
    friend bool operator==(const ShortText &a, const QString &b) { return a.m_text == b; }

private:
    QString m_text;
};

// ---------------------------------------------------------------------------------------------
// Measurement records of a signal tab

// Measurement set-up of one tab.
struct TNorma
{
    // 0 acceleration envelope (g, peak-to-peak, at most 1 kHz); 1 acceleration (m/s2, peak);
    // 2 velocity (mm/s, peak); 3 the channel's own unit (peak-to-peak).
    std::uint8_t Index = 0;
    QString Caption;            // mode letter E, A, V or X
    QString Unidade;            // unit text
    QString Nome;               // caption, maximum-frequency text and line-count text joined by blanks
    QString PicoNome;           // name of the peak value
    std::uint8_t IndexPontos = 0;   // line-count choice 0..5 ("2k".."64k"): 2^(IndexPontos + 10) samples
    std::uint8_t IndexFreq = 0;     // maximum-frequency choice: index into SamplingIntervals
};

// One acquired block of a tab.
struct TAdquirido
{
    std::vector<float> Fase;
    std::vector<float> Sinal;
    std::vector<float> AmpF;
    std::vector<TFFTComplex> Spec;
    float Taqu = 0.0f;          // sampling interval, ms
    std::int32_t NP = 0;        // number of samples
};

// The values shown and stored for one reading.
struct TDados
{
    double DataHora = 0.0;      // date-time float (days since 1899-12-30)
    float MaxAmpF = 0.0f;       // largest spectrum amplitude
    float Temperatura = 0.0f;
    float RPM = 0.0f;
    std::array<float, 15> Bandas{};   // 0 RMS, 1 peak, 2 crest factor, 3..14 user bands
    std::vector<float> Sinal;
    std::vector<float> AmpF;
    std::uint8_t Pontos = 0;    // line-count choice
};

// A filtered or integrated signal of a tab with its spectrum and values.
struct TFiltro
{
    std::vector<float> Fase;
    std::vector<float> Sinal;
    std::vector<float> AmpF;
    std::vector<TFFTComplex> Spec;
    float MaxAmpF = 0.0f;
    float FC = 0.0f;            // crest factor
    float Pico = 0.0f;
    float RMS = 0.0f;
    float PP = 0.0f;            // peak-to-peak
};

// Chart maxima of a tab.
struct TMax
{
    float Tempo = 0.0f;
    float Banda = 0.0f;
    float Tend = 0.0f;
    float CPB = 0.0f;
};

// Spectrum averaging sums.
struct TMediaSpec
{
    std::vector<float> Soma;
    std::vector<float> AmpF;
    std::vector<TFFTComplex> Spec;
};

// A located peak: fractional line position and amplitude.
struct TLocate
{
    float MaxFreq = 0.0f;
    float MaxAmp = 0.0f;
};

// One principal-frequency entry of a tab.
struct TFreqPrinc
{
    float Amp = 0.0f;
    float Freq = 0.0f;
};

// One automatic band: alarm levels and the spectral line of its lower edge.
struct TAla_CPB
{
    float Ala1 = 0.0f;
    float Ala2 = 0.0f;
    std::int32_t Freq = 0;
};

// A spectrum mark.
struct TMarca
{
    bool Checked = false;
    std::int32_t Position = 0;  // spectral line
    ShortText<50> Coment;
};

// Number of band definitions of a tab: 0 RMS, 1 peak, 2 crest factor, 3..14 user bands.
inline constexpr int BandCount = 15;

// The 15 band definitions of a tab; element i of every array belongs to band i.
struct TAlarme
{
    std::array<bool, BandCount> Ativo{};
    std::array<bool, BandCount> Rele{};
    std::array<ShortText<25>, BandCount> Nome{};
    std::array<std::int32_t, BandCount> FreqInf{};     // line indices
    std::array<std::int32_t, BandCount> FreqSup{};
    std::array<std::int32_t, BandCount> ExclInf{};
    std::array<std::int32_t, BandCount> ExclSup{};
    std::array<bool, BandCount> ExclAtivo{};
    std::array<float, BandCount> Nivel1{};
    std::array<float, BandCount> Nivel2{};
};

// ---------------------------------------------------------------------------------------------
// Machine elements

// A bearing: maker prefix, model, rolling elements and the four defect frequencies as
// multiples of the shaft speed times 1000 (cage, rolling element, outer race, inner race).
struct TRol
{
    ShortText<3> Marca;
    ShortText<15> Tipo;
    std::int32_t QtEle = 0;
    std::int32_t FTF = 0;
    std::int32_t BSF = 0;
    std::int32_t BPFO = 0;
    std::int32_t BPFI = 0;

    friend bool operator==(const TRol &, const TRol &) = default;
};

// A bearing shown on a chart with the shaft speed its frequencies refer to.
struct TShowRol
{
    TRol Rol;
    float Rot = 0.0f;
};

// One gear stage.
struct Tredutor
{
    float RPM = 0.0f;           // input shaft speed
    std::int32_t ND1 = 0;       // teeth of the driving gear
    std::int32_t ND2 = 0;       // teeth of the driven gear
    float FE = 0.0f;            // mesh frequency per minute (ND1 x RPM)
    std::vector<TRol> RolRed;   // bearings of the stage
};

// A belt drive (lengths in mm, frequency and speeds per minute).
struct TCorreia
{
    float RaioP1 = 0.0f;
    float RaioP2 = 0.0f;
    float Dist = 0.0f;
    float Compr = 0.0f;
    float Freq = 0.0f;
    float RotP1 = 0.0f;
    float RotP2 = 0.0f;
    bool P1In = false;
};

// ---------------------------------------------------------------------------------------------
// Balancing and report

struct TVetor
{
    float Amp = 0.0f;
    float Fase = 0.0f;          // degrees
};

// One balancing plane's acquisition.
struct TVetorBalance
{
    std::vector<float> Sinal;
    float Amp = 0.0f;
    float Fase = 0.0f;
    float SomaCos = 0.0f;
    float SomaSen = 0.0f;
    float MediaCos = 0.0f;
    float MediaSen = 0.0f;
    TVetor Media;
    float Taqu = 0.0f;          // ms
    std::int32_t NP = 0;
};

// Per balancing plane: element 0 is plane 1, element 1 is plane 2.
struct TValoresBalance
{
    std::array<float, 2> Inicial{};
    std::array<float, 2> Final{};
    std::array<float, 2> Ideal{};
};

// The same triple as carried into the balance report (element 0 plane 1, element 1 plane 2).
struct TValoresRelatorio
{
    std::array<float, 2> Inicial{};
    std::array<float, 2> Final{};
    std::array<float, 2> Ideal{};
};

// ---------------------------------------------------------------------------------------------
// Exchanges and wizards

// One measurement summary of the collector exchange; values kept as text.
struct TValJson
{
    QString Dir;
    QString Data;
    QString Norma;
    std::uint8_t NormaColetor = 0;
    QString RMS;
    QString Pico;
    QString Ala1_RMS;
    QString Ala2_RMS;
    QString Ala1_Pico;
    QString Ala2_Pico;
};

// One line of the CSV time-signal import.
struct TValCSV
{
    QString Caminho;
    QString Ponto;
    QString Rolamento;
    double DTS = 0.0;           // date-time float
    std::uint8_t Unidade = 0;
    QString Deteccao;           // "Detecção"
    QString Canal;
    std::int32_t Amostras = 0;
    float Tempo_Max = 0.0f;
    float RPM = 0.0f;
    QString Processo;
    QString Uni;
    bool Erro = false;
    std::vector<float> Dados;
};

// One channel row of the configuration wizard: name and, per tab 0..9,
// unit, maximum frequency, spectrum lines and averages.
struct TSWizard
{
    ShortText<50> Nome;
    std::array<std::array<QString, 4>, 10> Val{};
};

// Which charts of a tab are active.
enum TJanelaAtiva {
    jaTempo = 0x1,
    jaFrequencia = 0x2,
    jaTendencia = 0x4,
    jaTabelaTendencia = 0x8
};
Q_DECLARE_FLAGS(TJanelasAtivas, TJanelaAtiva)
Q_DECLARE_OPERATORS_FOR_FLAGS(TJanelasAtivas)

// A route entry attached to a leaf of a route tree.
class TRotaFile
{
public:
    TRotaFile(const QString &Arquivo, bool Lido, int Maquina)
        : FileName(Arquivo), WasChecked(Lido), MachineNumber(Maquina) {}

    QString FileName;           // configuration file of the entry
    bool WasChecked = false;    // read
    int MachineNumber = 0;
};

// One file found by the balance report's file search.
class TReportFile
{
public:
    explicit TReportFile(const QString &Arquivo) : FileName(Arquivo) {}

    QString FileName;
};

// ---------------------------------------------------------------------------------------------
// Constant tables

// Chart scale series (1-2-5 progression); looked up with IndiceEscala (Codecs.h).
inline constexpr int EscalaCount = 26;
extern const std::array<float, EscalaCount> Escala;

// Sampling intervals in ms, indexed by TNorma::IndexFreq. Entries 0..8 belong to the
// maximum-frequency list "50Hz".."20kHz"; entry 9 (40 kHz) has no list item.
inline constexpr int SamplingIntervalCount = 10;
extern const std::array<float, SamplingIntervalCount> SamplingIntervals;
extern const std::array<const char *, 9> MaxFrequencyTexts;    // "50Hz" .. "20kHz"

// Maximum frequency in Hz of a sampling-interval index: 1000 / (2.5 x interval); 0 outside the table.
double maxFrequencyHz(int indexFreq);
// Samples of a block for a line-count choice: 2^(indexPontos + 10); 0 outside 0..5.
int blockLength(int indexPontos);

// Input gains, indexed by the gain index 0..5 (the digit sent to the collector).
inline constexpr int InputGainCount = 6;
extern const std::array<std::uint8_t, InputGainCount> InputGains;

// Inspection conditions. The code (0..4) is the datum that files and grids keep; the
// display text is translated when asked for, so a language switch shows at once.
enum InspectionCondition {
    CondNaoVerificado = 0,
    CondBom = 1,
    CondAceitavel = 2,
    CondAtencao = 3,
    CondRuim = 4
};
inline constexpr int InspectionConditionCount = 5;
// Text of a condition in the current language; empty outside 0..4.
QString conditionText(int code);
// The untranslated (Portuguese) text of a condition; empty outside 0..4.
QString conditionSourceText(int code);
// Code of a condition text, matched against the current language and the Portuguese
// texts; -1 when it is none of them.
int conditionCode(const QString &text);

// Motor tables: per maker, per frame size the drive-end ("LA") and non-drive-end ("LOA")
// bearings, optional bearings (empty when none) and rotor slot counts for 2, 4, 6 and 8
// poles (0 = no value).
struct MotorFrame
{
    QString size;
    QString driveEnd;
    QString nonDriveEnd;
    QString optionalDriveEnd;
    QString optionalNonDriveEnd;
    std::array<int, 4> rotorSlots{};   // 2, 4, 6, 8 poles
};

struct MotorMaker
{
    QString name;
    std::vector<MotorFrame> frames;
};

// Makers in list order: 0 "WEG", 1 "ABB", 2 "Voges", 3 "Siemens", 4 "Eberle", 5 "Toshiba".
const std::vector<MotorMaker> &motorMakers();
// Frame of a maker, or nullptr when either index is outside the tables.
const MotorFrame *motorFrame(int maker, int frame);
