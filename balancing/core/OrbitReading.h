#pragma once
// The orbit window's reading, without widgets: the checks, the ICP commands, the automatic
// gain, the two-channel "O1" block (or the virtual machine), the conversion to units, the
// spectra with the velocity path, the averaging of spectra and of the transfer function, and
// continuous reading until stopped. The window shows what the view is told and reads the
// state afterwards.
//
// Every wait lets events in and honours the program's stop flag. A block that does not come
// within the link's watchdog and its bounded re-requests ends the reading with a message, and
// so does an ICP, gain or level command that goes unanswered (at once, without a block asked).
// Only the pair "1 e 2" is read: the block command always addresses channels 1 and 2.

#include "balancing/core/OrbitAnalysis.h"
#include "common/core/Geral.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class BalanceHost;
class VirtualMachine;

// The window's controls at the start of a reading.
struct OrbitReadingSetup
{
    int indexFreq = 4;                 // ComboBoxFiltro
    int indexPontos = 3;               // ComboBoxLinhas
    int norma = 1;                     // 1 acceleration, 2 velocity, 3 the sensor's unit
    bool acel = true;                  // CheckBoxAcel
    bool icp = true;                   // CheckBoxICP
    bool ganhoAuto = true;             // CheckBoxGanhoAuto
    bool useK0 = false;                // ButtonK0 down
    float fcIntegral = 2.0f;           // NumFreqIntegral, Hz
    std::array<int, 2> gainIndex{3, 3};                                            // ComboBoxGanho1/2
    std::array<QString, 2> sensi{QStringLiteral("100"), QStringLiteral("100")};   // IOSensi1/2
    std::array<QString, 2> names;                                                  // EditNomeSensor1/2
};

// What the window shows while it reads. Every call has an empty default.
class OrbitReadingView
{
public:
    virtual ~OrbitReadingView() = default;
    virtual void speedShown(float /*rpm*/) {}                     // EditRPM
    virtual void gainIndex(int /*channel 0|1*/, int /*index*/) {}  // ComboBoxGanho1/2
    virtual void overUnder(int /*channel 0|1*/, const QString &) {} // "OVER", "UNDER" or empty
    virtual void blockDone() {}                                   // redraw from the reading's state
    virtual void readingEnded() {}                                // BtnLerOrbita up
};

class OrbitReading
{
    Q_DECLARE_TR_FUNCTIONS(OrbitReading)
public:
    enum class Outcome { Done, Stopped, Failed, Busy };

    OrbitReading(BalanceHost &host, OrbitReadingView &view);

    void setSimulator(VirtualMachine *vm) { m_vm = vm; }
    // Scale of the fixed pauses after the ICP and gain commands (1.0 in the program).
    void setTimeScale(double scale) { m_scale = scale; }

    // BtnLerOrbita: readings until the repeat toggle is up (one when it is up at the start).
    Outcome run(const OrbitReadingSetup &setup);
    bool running() const { return m_busy; }
    // BtnStop: sets the stop flag (a block being read is abandoned with "R") and releases
    // the repeat toggle.
    void stop();
    // BtnRepete: read while it is down; it may change during a reading.
    void setRepeat(bool on) { m_repeat = on; }
    bool repeat() const { return m_repeat; }

    // The first failing check's message, or empty when the reading may start.
    static QString checkSetup(const OrbitReadingSetup &setup);
    // Decodes a two-channel line into both signals, removes each channel's mean; the marks
    // come back. Nothing counted: both signals become 0.
    static std::vector<int> decodeLine(QByteArrayView line, std::vector<float> &ch1, std::vector<float> &ch2);

    // One block after it arrived in sinal: units, spectra, velocity path, averages.
    void processBlock(const OrbitReadingSetup &setup);

    // ---- state -------------------------------------------------------------------------
    TNorma NormaOrbita;
    Orbit::Block block;
    float Rotacao = 0.0f;
    std::vector<int> Tabela_K0;
    std::array<std::vector<float>, 2> sinal;        // raw signal in units (velocity in mode 2)
    std::array<Orbit::Spectrum, 2> spectrum;        // AmpF averaged over the run
    std::array<Orbit::SpectrumAverage, 2> average;
    Orbit::Transfer transfer;
    std::int64_t ContaMediaTransfer = 0;
    std::array<int, 2> gain{3, 3};
    std::array<bool, 2> Over{}, Under{}, FlagOver{};

private:
    enum class Block { Ok, Stopped, Failed };
    Block readBlock(const OrbitReadingSetup &setup);
    bool gainStep(const OrbitReadingSetup &setup);
    bool command(const QByteArray &cmd);
    void silent();
    void showOverUnder();
    bool stopped() const;
    void pause(int ms);

    BalanceHost &m_host;
    OrbitReadingView &m_view;
    VirtualMachine *m_vm = nullptr;
    double m_scale = 1.0;
    bool m_busy = false;
    bool m_repeat = false;
    bool m_silent = false;   // the collector left a command unanswered: the reading ended with the message
    std::array<float, 2> m_sens{};
};
