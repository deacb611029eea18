#pragma once
// The balancing window's reading, without widgets: ICP and gain commands, the automatic gain,
// the automatic choice of frequency range and line count, the sensitivity check, the speed
// gate, the averaging loop with its block reads (both planes in one "O1" block, or plane by
// plane on hardware code 7, or the virtual machine), scaling, the 1x vector of each plane and
// its mean. The window shows what the view is told and reads the results afterwards.
//
// Every wait lets events in and honours the program's stop flag; the reading is one loop
// (a stand-still retries in place, it never re-enters). A block that does not come within
// the link's watchdog and bounded re-requests ends the reading with a message, and so does a
// command or a speed request that goes unanswered (a shaft at standstill answers 0 and is waited
// for).

#include "common/core/Geral.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <vector>

class BalanceHost;
class VirtualMachine;

enum class BalanceTab { Opcoes, ISO, SemMassa, MassaPlano1, MassaPlano2, Vectometros };

// Speed gate: not measured (speed not above 0), inside 0.97..1.03 x the reference, below,
// above, or exactly at 1.03 x the reference (fails without a message).
enum class SpeedGate { NotMeasured, Ok, Below, Above, AtUpperLimit };

// The window's controls at the start of a reading.
struct BalanceReadingSetup
{
    bool doisPlanos = true;
    bool autoAjuste = true;          // CheckBoxAuto
    int indexFreq = 4;               // ComboBoxFiltro
    int indexPontos = 2;             // ComboBoxLinhas
    bool acel = true;                // CheckBoxAcel
    bool icp = true;                 // CheckBoxICP
    bool ganhoAuto = true;           // CheckBoxGanhoAuto
    std::array<int, 2> gainIndex{3, 3};   // ComboBoxGanho1/2 (-1: none chosen, index 3 is used)
    std::array<QString, 2> sensi{QStringLiteral("100"), QStringLiteral("100")};   // IOSensi1/2, mV per unit
    int medias = 5;                  // the number chosen in cmbxMedia
    BalanceTab tab = BalanceTab::SemMassa;
};

// What the window shows while it reads. Every call has an empty default.
class BalanceReadingView
{
public:
    virtual ~BalanceReadingView() = default;
    virtual void mediaText(const QString &) {}                 // lblMedia
    virtual void speedZero() {}                                // LabelRotacao "0" RPM
    virtual void speedShown(float /*rpm*/, SpeedGate) {}       // LabelRotacao, TrackBarRPM and its thumb
    virtual void status(const QString &) {}                    // StatusPaneMess
    virtual void overUnder(bool /*visible*/, const QString & /*caption*/) {}   // StatusPaneOver
    virtual void acquisitionIndices(int /*indexFreq*/, int /*indexPontos*/) {} // ComboBoxFiltro, ComboBoxLinhas
    virtual void gainIndex(int /*plane 0|1*/, int /*index*/) {}                // ComboBoxGanho1/2
    virtual void adquireText(const QString &) {}               // LblAdquire
    virtual void showMeans() {}                                // the mean vectors (by tab) and the force
    virtual void readingEnded() {}                             // BtnLerBalance up
};

class BalanceReading
{
    Q_DECLARE_TR_FUNCTIONS(BalanceReading)
public:
    enum class Outcome { Done, Stopped, Failed, Busy };

    BalanceReading(BalanceHost &host, BalanceReadingView &view);

    void setSimulator(VirtualMachine *vm) { m_vm = vm; }
    // Scale of the fixed pauses after the ICP and gain commands (1.0 in the program).
    void setTimeScale(double scale) { m_scale = scale; }
    // Poll interval of the waits for a speed inside the gate.
    void setGatePollMs(int ms) { m_gatePollMs = ms; }

    // BtnLerBalance: one whole reading. Refused (Busy) while one runs.
    Outcome run(const BalanceReadingSetup &setup);
    bool running() const { return m_busy; }
    // BtnStop: the program's stop flag; a block being read is aborted with "R".
    void stop();

    // ---- rules, public for the window and tests -----------------------------------------
    // Frequency and line index for a speed (automatic set-up).
    static std::array<int, 2> autoIndices(float rotacao);
    static SpeedGate checaRotacao(float rotacao, float referencia);
    // "Ciclos / Pontos por ciclo" text of the marks of the last block.
    static QString textoAdquire(const std::vector<int> &marks);
    // Decodes a sample line into the planes' buffers (two-channel line when both buffers are
    // given) and removes each decoded plane's mean; the marks of the line come back.
    static std::vector<int> decodeLine(QByteArrayView line, TVetorBalance *plane1, TVetorBalance *plane2);

    // One block after it arrived in the planes' buffers: scaling by sensitivity and gain, the
    // cycle text, the 1x vector of each plane in use and its mean.
    void averageBlock(const BalanceReadingSetup &setup);
    // A two-channel sample line as the block of one average: decoded into both planes, then
    // averageBlock. False (nothing changed) when a plane in use has no valid sensitivity.
    bool takeLine(const BalanceReadingSetup &setup, QByteArrayView line);

    // ---- state -------------------------------------------------------------------------
    float RPMReferencia = 0.0f;
    float Rotacao = 0.0f;
    int ContaMedia = 1;
    int Medias = 5;
    TNorma NormaBalance;
    std::vector<int> Tabela_K0;
    std::array<TVetorBalance, 2> VetorBalance;
    std::array<int, 2> gain{3, 3};          // gain index of each plane
    std::array<bool, 2> Over{}, Under{}, FlagOver{};
    std::array<int, 2> mediasValidas{};     // averages that gave a vector, per plane

private:
    bool measureSpeed();
    bool command(const QByteArray &cmd);
    void silent();
    bool waitForSpeed();
    bool sensitivityOk(const BalanceReadingSetup &setup);
    bool gainLoop(const BalanceReadingSetup &setup);
    enum class Block { Ok, Stopped, Failed };
    Block readBlock(const BalanceReadingSetup &setup);
    Block readVirtual(const BalanceReadingSetup &setup);
    void average(const BalanceReadingSetup &setup, const std::array<std::vector<int>, 2> &marks);
    void showOverUnder();
    void showMeans(const BalanceReadingSetup &setup);
    bool stopped() const;
    void pause(int ms);
    int planes(const BalanceReadingSetup &s) const { return s.doisPlanos ? 2 : 1; }

    BalanceHost &m_host;
    BalanceReadingView &m_view;
    VirtualMachine *m_vm = nullptr;
    double m_scale = 1.0;
    int m_gatePollMs = 50;
    bool m_busy = false;
    bool m_silent = false;   // the collector left a command unanswered: the reading ended with the message
    std::array<float, 2> m_sens{};
    std::array<std::vector<int>, 2> m_marks;
};
