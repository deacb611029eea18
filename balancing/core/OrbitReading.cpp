/*
 * Takes two-channel readings and turns each block into spectra and averages. run() checks the
 * setup, resets the state and sends the supply commands, then loops: an optional speed
 * measurement, gainStep() when the gain is automatic, readBlock() to fill sinal, processBlock() to
 * convert and average it. A stop can arrive during any wait, so the link's shared Stop flag is
 * polled between the steps; this code clears it only as run() starts. The gain indices tie the
 * steps together: gainStep() settles them and processBlock() scales by them.
 */
#include "balancing/core/OrbitReading.h"

#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/Codecs.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "common/iface/InstrumentProtocol.h"
#include "platform/core/wait/Wait.h"
#include "signal/core/SampleLine.h"
#include "signal/core/SpectralHelpers.h"

#include <algorithm>
#include <cmath>

namespace P = InstrumentProtocol;

namespace {

constexpr float kSimOver = 250.0f;
constexpr float kSimUnder = 100.0f;
// Each gain index moves at most five times down and five times up.
constexpr int kMaxGainSteps = 12;

// Gives a value only for text that parses to a finite number above zero; "0", "-5" and blank text
// give nullopt. checkSetup() applies it first, which is why run() may dereference the result
// unchecked.
std::optional<double> positive(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<double> v = MyStrToFloat(text);
    // The negated comparison is also true for NaN; infinity is above zero, so it needs the
    // separate test.
    if (!v || !(*v > 0.0) || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

} // namespace

OrbitReading::OrbitReading(BalanceHost &host, OrbitReadingView &view) : m_host(host), m_view(view) {}

QString OrbitReading::checkSetup(const OrbitReadingSetup &setup)
{
    for (int c = 0; c < 2; ++c) {
        const QString n = QStringLiteral(" ") + QString::number(c + 1);
        if (!positive(setup.sensi[std::size_t(c)]))
            return tr("Defina Sensibilidade para o canal") + n;
        if (setup.names[std::size_t(c)].trimmed().isEmpty())
            return tr("Defina um Nome para o Canal") + n;
    }
    // Modes 1 and 2 need an accelerometer's signal; only mode 3 is accepted without one.
    if (!setup.acel && setup.norma != 3)
        return tr("O Sensor desse canal não é um acelerômetro");
    return {};
}

std::vector<int> OrbitReading::decodeLine(QByteArrayView line, std::vector<float> &ch1, std::vector<float> &ch2)
{
    // Both spans get the shorter length, so signals of unequal size cannot be written past their
    // end.
    const std::size_t n = std::min(ch1.size(), ch2.size());
    SampleLine::Decoded d = SampleLine::decode2(line, std::span<float>(ch1.data(), n), std::span<float>(ch2.data(), n));
    for (std::vector<float> *ch : {&ch1, &ch2}) {
        // The buffers are reused from block to block: without the fill, an empty line would leave
        // the previous block's samples to be analysed again.
        if (d.samples <= 0) {
            std::fill(ch->begin(), ch->end(), 0.0f);
            continue;
        }
        // Mean over the samples decoded; slots the line did not reach are not counted.
        removeMean(*ch, 0, std::min(std::size_t(d.samples), n));
    }
    // d.marks is a member, not a whole local object, so it would be copied without the explicit
    // move.
    return std::move(d.marks);
}

bool OrbitReading::stopped() const
{
    return m_host.link().linkState().Stop;
}

// Only raises the flag and returns; a running run() ends at its next check.
void OrbitReading::stop()
{
    m_host.link().linkState().Stop = true;
    m_repeat = false;
}

void OrbitReading::pause(int ms)
{
    // The flag's address goes along so that a stop can cut the wait short. With a scale of 0.5,
    // pause(200) waits 100 ms.
    waitFor(std::max(0, int(ms * m_scale)), &m_host.link().linkState().Stop);
}

// A command the reading cannot go on without (ICP supply, gain): false when it went unanswered
// (the message is shown once) or the user stopped.
bool OrbitReading::command(const QByteArray &cmd)
{
    const SendResult r = m_host.link().send(cmd);
    if (r == SendResult::Answered)
        return true;
    if (r != SendResult::Stopped && !stopped())
        silent();
    return false;
}

// A collector that left a command unanswered ends the reading at once: going on would only
// reconnect for every further command and wait for a block that cannot come.
void OrbitReading::silent()
{
    m_host.My_Message(tr("O coletor não respondeu. Leitura interrompida."));
    m_silent = true;
}

void OrbitReading::showOverUnder()
{
    for (int c = 0; c < 2; ++c) {
        const std::size_t i = std::size_t(c);
        m_view.overUnder(c, Over[i] ? QStringLiteral("OVER") : Under[i] ? QStringLiteral("UNDER") : QString());
    }
}

// Gain commands and level checks of both channels, repeated while the automatic gain moves
// an index. False on a stop (never cleared here) or an unanswered command (the reading ends
// with the message).
bool OrbitReading::gainStep(const OrbitReadingSetup &setup)
{
    InstrumentLinkState &s = m_host.link().linkState();
    for (int step = 0; step < kMaxGainSteps; ++step) {
        if (stopped())
            return false;
        s.ContaRecebeSerial = 2 * block.n;
        if (!command(P::cmdGain(1, gain[0])))
            return false;
        pause(50);
        if (stopped() || !command(P::cmdGain(2, gain[1])))
            return false;
        pause(200);
        if (stopped())
            return false;
        // Both channels' levels come back through the same two link fields, so each result is
        // copied out before the next channel is measured.
        for (int c = 0; c < 2; ++c) {
            if (!m_host.Le_Nivel(c + 1)) {
                if (!stopped())
                    silent();
                return false;
            }
            Over[std::size_t(c)] = s.Over;
            Under[std::size_t(c)] = s.Under;
        }
        // A fixed gain needs one pass only: the commands are sent and the levels read, but no
        // index moves.
        if (!setup.ganhoAuto)
            return true;
        bool changed = false;
        for (int c = 0; c < 2; ++c) {
            const std::size_t i = std::size_t(c);
            const int before = gain[i];
            // FlagOver keeps a channel from swinging between two indices. Overloaded at 3, it
            // drops to 2; if 2 then reads as under, the index stays at 2 and the loop can end.
            // Only run() clears the flag, so it holds for all blocks of a continuous reading.
            if (Over[i] && gain[i] > 0) {
                FlagOver[i] = true;
                --gain[i];
            } else if (Under[i] && gain[i] < 5 && !FlagOver[i]) {
                ++gain[i];
            }
            if (gain[i] != before) {
                m_view.gainIndex(c, gain[i]);
                changed = true;
            }
        }
        if (!changed)
            return true;
    }
    return true;
}

OrbitReading::Block OrbitReading::readBlock(const OrbitReadingSetup &setup)
{
    InstrumentLinkState &s = m_host.link().linkState();
    // Leftovers of the previous block must go before the new request, or they could pass for its
    // answer.
    s.FimPontos = false;
    s.Nivel_Ok = false;
    s.StrDadosMain.clear();
    if (m_host.isVirtual()) {
        if (!m_vm)
            return Block::Failed;
        Tabela_K0.clear();
        for (int c = 0; c < 2; ++c) {
            const std::size_t i = std::size_t(c);
            std::vector<int> marks;
            const auto r = m_vm->GeraSeno(NormaOrbita, c + 1, P::kGainTable[gain[i]], setup.useK0, marks, sinal[i]);
            // A stop outranks the generator's result, so an interrupted generation counts as
            // stopped, not failed.
            if (r != VirtualMachine::Result::Done || stopped())
                return stopped() ? Block::Stopped : Block::Failed;
            // One mark table serves both channels; the marks generated with channel 2 are dropped.
            if (c == 0)
                Tabela_K0 = std::move(marks);
            // A peak of 250 or more is over and one of 100 or less is under; 180 is neither. Here
            // the flags are only shown, since the simulator skips gainStep().
            Over[i] = m_vm->MaxSimula >= kSimOver;
            Under[i] = m_vm->MaxSimula <= kSimUnder;
        }
        return Block::Ok;
    }
    // The request carries channel 1's gain only; channel 2 is sampled with the one gainStep() last
    // sent it.
    P::BlockRequest r = P::twoChannelBlock(NormaOrbita.IndexFreq, NormaOrbita.IndexPontos, gain[0]);
    r.useK0 = setup.useK0;
    const SendResult res = m_host.link().readBlock(r);
    if (res != SendResult::Answered) {
        if (res == SendResult::Stopped || s.Stop) {
            m_host.releaseReadAll();
            return Block::Stopped;
        }
        m_host.My_Message(tr("O coletor não enviou o bloco de dados. Leitura interrompida."));
        return Block::Failed;
    }
    const QByteArray line = s.StrDadosMain;
    Tabela_K0 = decodeLine(line, sinal[0], sinal[1]);
    return Block::Ok;
}

void OrbitReading::processBlock(const OrbitReadingSetup &setup)
{
    for (int c = 0; c < 2; ++c) {
        const std::size_t i = std::size_t(c);
        // Converts in place, so it must run once per block and before the spectra, which are
        // computed from the converted signal.
        Orbit::toUnits(sinal[i], P::kGainTable[gain[i]], m_sens[i], setup.acel);
        spectrum[i] = setup.norma == 2 ? Orbit::velocityOf(sinal[i], block, setup.fcIntegral)
                                       : Orbit::spectrumOf(sinal[i], block);
        average[i].add(spectrum[i].ampF);
    }
    // Each block adds one spectrum to both averages, so channel 1's count holds for the pair.
    ContaMediaTransfer = average[0].count();
    transfer.addReading(spectrum[0].ampF, spectrum[1].ampF);
}

OrbitReading::Outcome OrbitReading::run(const OrbitReadingSetup &setup)
{
    // Waits let events in, so the start button can call run() again during a reading; that call
    // returns Busy and leaves the running state alone.
    BusyGuard guard(m_busy);
    if (!guard)
        return Outcome::Busy;
    InstrumentLinkState &s = m_host.link().linkState();
    if (const QString why = checkSetup(setup); !why.isEmpty()) {
        m_host.My_Message(why);
        m_view.readingEnded();
        return Outcome::Failed;
    }
    m_silent = false;
    // Every return below goes through here: otherwise the host would stay disabled and the repeat
    // toggle down.
    const auto finish = [&](Outcome o) {
        m_repeat = false;
        m_host.Leitura_Habilitada(true);
        m_view.readingEnded();
        return o;
    };

    // A stop left from an earlier reading would end this one at its first check.
    s.Stop = false;
    m_host.Leitura_Habilitada(false);
    const int f = std::clamp(setup.indexFreq, 0, 9);
    const int p = std::clamp(setup.indexPontos, 0, 5);
    // Mode 2 also reads with index 1: checkSetup() has ensured acel, and processBlock() derives
    // the velocity afterwards.
    NormaOrbita.Index = setup.acel ? 1 : 3;
    NormaOrbita.IndexFreq = std::uint8_t(f);
    NormaOrbita.IndexPontos = std::uint8_t(p);
    block = Orbit::Block::of(f, p);
    for (int c = 0; c < 2; ++c) {
        const std::size_t i = std::size_t(c);
        m_sens[i] = float(*positive(setup.sensi[i]));
        sinal[i].assign(std::size_t(block.n), 0.0f);
        spectrum[i] = {};
        // Averages restart with each run; only the blocks of one continuous reading accumulate.
        average[i].reset(block.n);
        // A negative index, as from a list without a selection, becomes 3; 7 is cut to 5, the top
        // of the range gainStep() moves in.
        gain[i] = setup.gainIndex[i] < 0 ? 3 : std::clamp(setup.gainIndex[i], 0, 5);
        FlagOver[i] = Over[i] = Under[i] = false;
    }
    transfer.reset(block.n);
    ContaMediaTransfer = 0;
    Tabela_K0.clear();

    if (!m_host.isVirtual()) {
        for (int c = 0; c < 2; ++c) {
            // command() returns false for a stop and for silence alike; m_silent tells which
            // outcome to report.
            if (!command(P::cmdIcp(c + 1, setup.icp)))
                return finish(m_silent ? Outcome::Failed : Outcome::Stopped);
            pause(100);
        }
        // Channel 2 keeps the gain of its last "G" command, which another window may have
        // sent: with a fixed gain both are set once here, so that the units use the gain read.
        if (!setup.ganhoAuto && !gainStep(setup))
            return finish(m_silent ? Outcome::Failed : Outcome::Stopped);
    }

    do {
        if (stopped())
            return finish(Outcome::Stopped);
        Over = Under = {};
        // A failed speed measurement does not end the reading: Rotacao keeps its last value.
        if (setup.useK0 && m_host.Mede_RPM()) {
            Rotacao = s.RotacaoMain;
            m_view.speedShown(Rotacao);
        }
        if (setup.ganhoAuto && !m_host.isVirtual() && !gainStep(setup))
            return finish(m_silent ? Outcome::Failed : Outcome::Stopped);
        if (stopped())
            return finish(Outcome::Stopped);
        const Block b = readBlock(setup);
        if (b == Block::Stopped)
            return finish(Outcome::Stopped);
        if (b == Block::Failed)
            return finish(Outcome::Failed);
        processBlock(setup);
        showOverUnder();
        m_view.blockDone();
    } while (m_repeat && !stopped());
    // A stop during the last block still reports Stopped, although that block was processed and
    // shown.
    return finish(stopped() ? Outcome::Stopped : Outcome::Done);
}
