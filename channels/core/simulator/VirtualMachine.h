#pragma once
// The virtual machine behind the simulator window: a motor driving a two-stage gear reducer
// (12:25 and 16:34) and an eight-blade pump, with eleven fault levels, two sensors placed on
// seven measurement points, and a hammer. GeraSeno synthesises one block of one channel the
// way a collector would deliver it: orders of the shaft speed, electrical lines, bearing
// tones, noise and once-per-revolution marks, scaled by the input gain.
//
// The window owns one VirtualMachine; acquisition, balancing and orbit reads call GeraSeno
// instead of sending commands when the virtual machine is the link.

#include "common/core/Geral.h"

#include <QCoreApplication>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

// Working amplitudes of the faults for the block being synthesised.
struct TDefeito
{
    float Folga = 0;        // looseness
    float MotorLA = 0;      // unbalance seen from the coupling-side bearing
    float MotorLO = 0;      // unbalance seen from the opposite-side bearing
    float Eletrico = 0;     // electrical fault
    float Apoio = 0;        // soft foot
    float RolMotor = 0;     // motor bearing defect
    float Acoplamento = 0;  // misalignment
    float Estagio1 = 0;     // first reducer stage
    float Estagio2 = 0;     // second reducer stage
    float Bomba = 0;        // pump
    float Global = 0;       // overall level and noise
};

class VirtualMachine
{
    Q_DECLARE_TR_FUNCTIONS(VirtualMachine)
public:
    // Fault indices, as the items of ComboBoxDefeitos.
    enum Fault {
        DesbalMLO = 0, DesbalMLA, Folga, DefEletrico, PeSolto, Alinhamento, RolSKF, Red1Est, Red2Est, Bomba, Global,
        FaultCount
    };
    static constexpr int kPointCount = 8;          // 0 = home (sensor not placed), 1..7 the point panels
    static constexpr int kDefaultLevel = 20;
    static constexpr int kDefaultRpm = 1780;
    static constexpr int kMaxRpm = 10000;

    // Fixed orders of the machine (multiples of the motor shaft speed).
    static constexpr double kBearingOrder = 3.585;            // outer race of a 6205
    static constexpr double kStage1Order = 12.0;              // 12-tooth pinion on the motor shaft
    static constexpr double kStage2Order = 16.0 * 12.0 / 25.0;   // 7.68
    static constexpr double kPumpOrder = kStage2Order / 34.0;
    static constexpr double kBladePassOrder = 8.0 * kPumpOrder;

    enum class Result {
        Done,      // the block is complete
        Stopped,   // the stop flag ended the pacing; the samples synthesised so far stay
        Busy       // another block is being synthesised: this call was refused, nothing changed
    };

    VirtualMachine();

    // The fault item texts ("Desbal. MLO" .. "Global").
    static QStringList faultItems();

    // ---- state ----------------------------------------------------------------------------
    std::array<std::uint8_t, FaultCount> Niveis{};   // percent, 0..100
    float FaseLA = 0.0f;      // unbalance phase (degrees) at the coupling-side bearing
    float FaseLO = 0.0f;      // and at the opposite-side bearing
    int rpm = kDefaultRpm;    // SpinEditRPM
    std::array<int, 2> sensorPoint{0, 0};   // point of sensor 1 and sensor 2 (0: home)
    bool LeNivel = false;     // level check: no pacing
    bool hammerVisible = false;   // spdbtnLiga down: the hammer can strike
    float MaxSimula = 0.0f;   // signed largest sample of the last block

    void setLevel(int fault, int percent);   // clamped to 0..100
    void resetLevels();                      // every level back to 20 ("Zera Todos")
    // The point a channel's sensor stands on: channel n is sensor n; any channel other than
    // 1 and 2 has no sensor and reads as not placed (point 0).
    int pointOfChannel(int nrCanal) const;

    // The working amplitudes of a channel: the levels weighted by its sensor's point.
    TDefeito amplitudes(int nrCanal) const;

    // ---- synthesis --------------------------------------------------------------------------
    // One block into signal (every element overwritten; its length is the block length N),
    // the once-per-revolution marks into marks (sample indices, cleared first; filled only
    // when withMarks). gain is the input-gain multiplier (1, 2, 4 .. 32). At speed 0 the block
    // is all zeros with no marks. A second call while one runs (the pacing lets events in) is
    // refused with Busy and changes nothing.
    Result GeraSeno(const TNorma &norma, int nrCanal, int gain, bool withMarks, std::vector<int> &marks,
                    std::span<float> signal);
    bool running() const { return m_running; }

    // A blow of the hammer: takes effect in the pacing loop of the block being synthesised
    // (outside envelope mode and while the hammer is shown), replacing the rest of the block
    // with a ringing impact.
    void strikeHammer() { m_hammerFlag = true; }

    // Pacing: called for every step i = 1 .. count-1 (about one per 8 ms of acquisition time)
    // when LeNivel is false; it sleeps, lets events in, moves the progress bar and feeds the
    // watchdog. Without it the block is made at once.
    std::function<void(int i, int count)> pacer;
    // The program's stop flag, checked after every pacing step (null: never stopped).
    const bool *stop = nullptr;
    // Texts for the main window's communication pane ("Convertendo dados", "Pronto").
    std::function<void(const QString &)> statusText;
    const char *statusSource = nullptr;   // the Portuguese source of the last text given to statusText

    // Fixed seed for repeatable blocks (tests, benchmarks); 0 re-seeds from entropy per block.
    void setSeed(std::uint32_t seed) { m_seed = seed; }

    // ---- level file (.Defcfg) ---------------------------------------------------------------
    // Section "Niveis", keys "Valor0" .. "Valor10"; a missing or unreadable key reads as 20, a
    // value outside 0..100 is brought inside. A file that cannot be read leaves the levels as
    // they were and returns false with the reason.
    bool loadLevels(const QString &path, QString *error = nullptr);
    // Writes every level; other content of an existing file is kept. False with the reason when
    // the file cannot be written (the old file then stays as it was).
    [[nodiscard]] bool saveLevels(const QString &path, QString *error = nullptr) const;

private:
    void synthesise(const TNorma &norma, int nrCanal, int gain, bool withMarks, std::vector<int> &marks,
                    std::span<float> signal);
    void applyImpact(std::span<float> signal, int from, double dtMs);

    bool m_running = false;
    bool m_hammerFlag = false;
    std::uint32_t m_seed = 0;
    std::mt19937 m_rng;
};
