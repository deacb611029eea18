/*
 * Runs one balancing measurement from start-up to the averaged 1x vectors. run() measures the
 * shaft speed, sets up the acquisition and the buffers, settles the gains, then repeats speed
 * gate, block read, scaling and averaging until the chosen number of blocks is done. The link's
 * Stop flag is shared by the waits and loops here, so setting it ends the reading at the next
 * check. Helpers report failure as plain false, and m_silent tells run() whether that meant an
 * unanswered command or a user stop. Results stay in the public fields for the window to read
 * afterwards.
 */
#include "balancing/core/BalanceReading.h"

#include "balancing/core/BalanceComputation.h"
#include "channels/core/simulator/VirtualMachine.h"
#include "common/core/Codecs.h"
#include "common/iface/BalanceHost.h"
#include "common/iface/InstrumentLink.h"
#include "common/iface/InstrumentProtocol.h"
#include "platform/core/wait/Wait.h"
#include "signal/core/SampleLine.h"
#include "signal/core/SpectralHelpers.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>

namespace P = InstrumentProtocol;

namespace {

constexpr int kHardwareOneChannel = 7;   // reads plane by plane
constexpr float kSimOver = 250.0f;
// Simulated peaks from 250 up count as over and peaks of 100 or less as under; anything between
// leaves the gain alone.
constexpr float kSimUnder = 100.0f;

// The largest number of gain steps a reading can take: each index moves at most five times
// down and five times up.
constexpr int kMaxGainSteps = 12;

} // namespace

// Host and view are kept as references, so both must outlive this object. Virtual readings also
// need setSimulator() first, since readVirtual() fails without a machine.
BalanceReading::BalanceReading(BalanceHost &host, BalanceReadingView &view) : m_host(host), m_view(view) {}

// ---- rules ------------------------------------------------------------------------------------

std::array<int, 2> BalanceReading::autoIndices(float rotacao)
{
    // Whole steps of 300 rpm pick the frequency index, and from 2100 rpm on it stays at 7. The
    // line index then depends on whole revolutions per second: 1750 rpm gives 5 and 29, so {5, 1};
    // 3600 rpm gives 7 and 60, so {7, 2}.
    const int f = std::min(int(std::trunc(rotacao)) / 300, 7);
    const int h = int(std::trunc(rotacao / 60.0f));
    int p;
    if (f == 7)
        p = h <= 50 ? 3 : h <= 100 ? 2 : h <= 200 ? 1 : 0;
    else
        p = h <= 20 ? 0 : h <= 30 ? 1 : h <= 35 ? 2 : 3;
    // A negative speed would give a negative quotient, so the index is held at 0 or more.
    return {std::max(f, 0), p};
}

SpeedGate BalanceReading::checaRotacao(float rotacao, float referencia)
{
    // Written as a negated comparison so that NaN also counts as not measured.
    if (!(rotacao > 0.0f))
        return SpeedGate::NotMeasured;
    const double r = rotacao, ref = referencia;
    // The lower limit belongs to the gate and the upper one does not. With a reference of 1000
    // rpm, 970 and 1029 pass, 969 is below and 1031 is above.
    if (0.97 * ref <= r && r < 1.03 * ref)
        return SpeedGate::Ok;
    if (r < 0.97 * ref)
        return SpeedGate::Below;
    if (r > 1.03 * ref)
        return SpeedGate::Above;
    return SpeedGate::AtUpperLimit;
}

QString BalanceReading::textoAdquire(const std::vector<int> &marks)
{
    // n marks enclose n - 1 cycles. The cycle length comes from the second cycle alone: marks 10,
    // 74, 138, 202 give 3 cycles of 64 points.
    if (marks.size() < 4)
        return tr("Pontos insuficientes");
    return QString::number(marks.size() - 1) + tr("Ciclos") + QStringLiteral(" / ") + QString::number(marks[2] - marks[1])
        + QStringLiteral(" ") + tr("Pontos por ciclo");
}

std::vector<int> BalanceReading::decodeLine(QByteArrayView line, TVetorBalance *plane1, TVetorBalance *plane2)
{
    // With both buffers null nothing is decoded and the returned marks are empty.
    SampleLine::Decoded d;
    std::array<TVetorBalance *, 2> decoded{plane1, plane2};
    if (plane1 && plane2)
        d = SampleLine::decode2(line, plane1->Sinal, plane2->Sinal);
    else if (plane1 || plane2)
        d = SampleLine::decode(line, (plane1 ? plane1 : plane2)->Sinal);
    // Each decoded plane's mean over the samples stored (none stored: nothing to remove).
    for (TVetorBalance *p : decoded) {
        if (!p || d.samples <= 0)
            continue;
        // The mean covers the decoded samples alone; a buffer longer than the line would otherwise
        // distort it with its unused tail.
        removeMean(p->Sinal, 0, std::size_t(d.samples));
    }
    // The marks are a member of a local struct, which a plain return would copy; the explicit move
    // avoids that.
    return std::move(d.marks);
}

// ---- reading ----------------------------------------------------------------------------------

bool BalanceReading::stopped() const
{
    // run() leaves this flag set when it ends, whatever the outcome, so it also reads true between
    // readings.
    return m_host.link().linkState().Stop;
}

void BalanceReading::stop()
{
    // Returns at once without waiting. The running loop sees the flag at its next check and closes
    // the reading itself through run().
    m_host.link().linkState().Stop = true;
}

void BalanceReading::pause(int ms)
{
    // Ends early when Stop is set, so callers check stopped() afterwards. A negative result of the
    // scaling becomes no wait.
    waitFor(std::max(0, int(ms * m_scale)), &m_host.link().linkState().Stop);
}

// The speed into Rotacao. A shaft at standstill is an answer (of 0); a collector that does not
// answer at all ends the reading with the message.
bool BalanceReading::measureSpeed()
{
    // A false answer after a stop is no fault of the collector, so the message is kept for the
    // case where Stop is not set.
    if (!m_host.Mede_RPM()) {
        if (!stopped())
            silent();
        return false;
    }
    Rotacao = m_host.link().linkState().RotacaoMain;
    return true;
}

// A command the reading cannot go on without (ICP supply, gain): false when it went unanswered
// (the message is shown) or the user stopped.
bool BalanceReading::command(const QByteArray &cmd)
{
    const SendResult r = m_host.link().send(cmd);
    if (r == SendResult::Answered)
        return true;
    if (r != SendResult::Stopped && !stopped())
        silent();
    return false;
}

void BalanceReading::silent()
{
    const QString text = tr("O coletor não respondeu. Leitura interrompida.");
    m_view.status(text);
    m_host.My_Message(text);
    // Lets run() report Failed instead of Stopped when a helper returns false.
    m_silent = true;
}

bool BalanceReading::sensitivityOk(const BalanceReadingSetup &setup)
{
    // Checks the planes in use and ends at the first bad one, so the user gets one message at a
    // time. The accepted values are kept in m_sens, where averageBlock() divides by them; this is
    // why zero, NaN and infinity are refused.
    for (int p = 0; p < planes(setup); ++p) {
        const std::optional<double> v = setup.sensi[std::size_t(p)].trimmed().isEmpty()
                                            ? std::nullopt
                                            : MyStrToFloat(setup.sensi[std::size_t(p)]);
        if (!v || !(*v > 0.0) || !std::isfinite(*v)) {
            m_host.My_Message(tr("Defina Sensibilidade para o canal") + QStringLiteral(" ") + QString::number(p + 1));
            return false;
        }
        m_sens[std::size_t(p)] = float(*v);
    }
    return true;
}

void BalanceReading::showOverUnder()
{
    const bool over = Over[0] || Over[1], under = Under[0] || Under[1];
    // UNDER wins when one plane is over and the other under.
    m_view.overUnder(over || under, under ? QStringLiteral("UNDER") : over ? QStringLiteral("OVER") : QString());
}

// Each step sends the gains, reads the levels back and moves each index by at most one, until a
// step changes nothing. In virtual mode no level is read and run() has cleared the flags, so the
// first step ends it; readVirtual() adjusts the gain there.
bool BalanceReading::gainLoop(const BalanceReadingSetup &setup)
{
    InstrumentLinkState &s = m_host.link().linkState();
    for (int step = 0; step < kMaxGainSteps; ++step) {
        if (stopped())
            return false;
        if (!m_host.isVirtual()) {
            // The expected sample count is set before the level requests: one plane's block on
            // one-channel hardware, twice that otherwise.
            s.ContaRecebeSerial = P::blockSamples(NormaBalance.IndexPontos) * (s.Versao_Hardware == kHardwareOneChannel ? 1 : 2);
            for (int p = 0; p < planes(setup); ++p) {
                if (!command(P::cmdGain(p + 1, gain[std::size_t(p)])))
                    return false;
                // Leaves time after the gain command before the level is read.
                pause(300);
                if (stopped())
                    return false;
                if (!m_host.Le_Nivel(p + 1)) {
                    if (!stopped())
                        silent();
                    return false;
                }
                Over[std::size_t(p)] = s.Over;
                Under[std::size_t(p)] = s.Under;
            }
        }
        showOverUnder();
        // With manual gain the indices are still sent and the levels shown once, but nothing is
        // adjusted.
        if (!setup.ganhoAuto)
            return true;
        bool changed = false;
        for (int p = 0; p < planes(setup); ++p) {
            const std::size_t i = std::size_t(p);
            if (Over[i] && gain[i] > 0) {
                // Once lowered, a plane's gain is not raised again in this reading. Starting at 3,
                // over gives 2; if 2 then reads under, it stays at 2 instead of swinging between
                // the two.
                FlagOver[i] = true;
                --gain[i];
                changed = true;
            } else if (Under[i] && gain[i] < 5 && !FlagOver[i]) {
                ++gain[i];
                changed = true;
            }
            if (changed)
                m_view.gainIndex(p, gain[i]);
        }
        if (!changed)
            return true;
    }
    // When the steps run out, the reading goes on with the gains reached.
    return true;
}

// Judges the speed already in Rotacao before measuring again, so the caller must measure first.
// There is no time limit: it ends with a speed inside the gate, a stop, or an unanswered speed
// request.
bool BalanceReading::waitForSpeed()
{
    for (;;) {
        if (stopped())
            return false;
        const SpeedGate g = checaRotacao(Rotacao, RPMReferencia);
        if (g != SpeedGate::NotMeasured)
            m_view.speedShown(Rotacao, g);
        if (g == SpeedGate::Ok) {
            m_view.status(tr("Rotação") + QStringLiteral(" OK"));
            return true;
        }
        if (g == SpeedGate::Below)
            m_view.status(tr("Rotação abaixo da Referência"));
        else if (g == SpeedGate::Above)
            m_view.status(tr("Rotação acima da Referência"));
        // Events are handled during this wait, so Stop may have changed by the time it returns.
        waitFor(m_gatePollMs, &m_host.link().linkState().Stop);
        if (stopped() || !measureSpeed())
            return false;
    }
}

BalanceReading::Block BalanceReading::readVirtual(const BalanceReadingSetup &setup)
{
    if (!m_vm)
        return Block::Failed;
    // Both planes are made in one-plane mode too; a gain change starts again with plane 1.
    for (int round = 0; round < kMaxGainSteps; ++round) {
        bool again = false;
        for (int p = 0; p < 2 && !again; ++p) {
            const std::size_t i = std::size_t(p);
            std::vector<int> marks;
            const auto r = m_vm->GeraSeno(NormaBalance, p + 1, P::kGainTable[gain[i]], true, marks,
                                          VetorBalance[i].Sinal);
            if (r != VirtualMachine::Result::Done || stopped())
                return stopped() ? Block::Stopped : Block::Failed;
            m_marks[i] = marks;
            // The marks were copied to m_marks just before, so they can be moved here; Tabela_K0
            // ends up with those of the plane generated last.
            Tabela_K0 = std::move(marks);
            Over[i] = m_vm->MaxSimula >= kSimOver;
            // The negated form makes a NaN peak count as under.
            Under[i] = !(m_vm->MaxSimula > kSimUnder);
            if (setup.ganhoAuto && (Over[i] || Under[i]) && p < planes(setup)) {
                m_view.status(tr("Ajustando Ganho Canal") + QStringLiteral(" ") + QString::number(p + 1));
                pause(250);
                const int before = gain[i];
                // Over lowers the gain; under raises it unless it was lowered in this reading,
                // so that a level between the two limits cannot make it swing for ever.
                if (Over[i] && gain[i] > 0) {
                    FlagOver[i] = true;
                    --gain[i];
                } else if (Under[i] && gain[i] < 5 && !FlagOver[i]) {
                    ++gain[i];
                }
                // At the end of the range, or when a raise is barred, the index stays put and the
                // block is accepted as it is. Only a real change calls for new signals, since the
                // ones just made used the old gain.
                if (gain[i] != before) {
                    m_view.gainIndex(p, gain[i]);
                    again = true;
                }
            }
        }
        showOverUnder();
        if (!again)
            return Block::Ok;
    }
    return Block::Ok;
}

BalanceReading::Block BalanceReading::readBlock(const BalanceReadingSetup &setup)
{
    InstrumentLinkState &s = m_host.link().linkState();
    // Cleared before the request so that data of the previous block cannot be taken for the new
    // one.
    s.FimPontos = false;
    s.Nivel_Ok = false;
    s.StrDadosMain.clear();
    if (m_host.isVirtual())
        return readVirtual(setup);

    // A stop releases the pending read and stays quiet; any other failure shows a message. The
    // Stop flag is tested as well because it may be set while another result comes back.
    const auto fail = [this, &s](SendResult r) {
        if (r == SendResult::Stopped || s.Stop) {
            m_host.releaseReadAll();
            return Block::Stopped;
        }
        const QString text = tr("O coletor não enviou o bloco de dados. Leitura interrompida.");
        m_view.status(text);
        m_host.My_Message(text);
        return Block::Failed;
    };
    if (s.Versao_Hardware == kHardwareOneChannel) {
        for (int p = 0; p < planes(setup); ++p) {
            P::BlockRequest r;
            r.nrCanal = p + 1;
            r.modeIndex = 1;
            r.indexFreq = NormaBalance.IndexFreq;
            r.indexPontos = NormaBalance.IndexPontos;
            r.useK0 = true;
            r.gainIndex = gain[std::size_t(p)];
            r.compareEcho = true;
            const SendResult res = m_host.link().readBlock(r);
            if (res != SendResult::Answered)
                return fail(res);
            TVetorBalance *plane = &VetorBalance[std::size_t(p)];
            // Each plane has its own block here and so its own marks; the null buffer makes
            // decodeLine() treat the line as single-channel.
            m_marks[std::size_t(p)] = decodeLine(s.StrDadosMain, p == 0 ? plane : nullptr, p == 1 ? plane : nullptr);
            Tabela_K0 = m_marks[std::size_t(p)];
        }
        return Block::Ok;
    }
    const SendResult res =
        m_host.link().readBlock(P::twoChannelBlock(NormaBalance.IndexFreq, NormaBalance.IndexPontos, gain[0]));
    if (res != SendResult::Answered)
        return fail(res);
    // The line carries both channels, so both planes are decoded even in one-plane mode and share
    // one set of marks. average() later skips the unused plane.
    Tabela_K0 = decodeLine(s.StrDadosMain, &VetorBalance[0], &VetorBalance[1]);
    m_marks = {Tabela_K0, Tabela_K0};
    return Block::Ok;
}

void BalanceReading::average(const BalanceReadingSetup &setup, const std::array<std::vector<int>, 2> &marks)
{
    for (int p = 0; p < planes(setup); ++p) {
        TVetorBalance &v = VetorBalance[std::size_t(p)];
        // An average without a vector (too few marks) is dropped: it is not counted and the
        // buffer stays for the next block.
        if (BalanceComputation::CalculaVetorPlano(v, marks[std::size_t(p)], setup.acel, Rotacao))
            BalanceComputation::AcumulaMedia(v, ++mediasValidas[std::size_t(p)]);
    }
}

void BalanceReading::averageBlock(const BalanceReadingSetup &setup)
{
    for (int q = 0; q < planes(setup); ++q) {
        const std::size_t i = std::size_t(q);
        // Turns raw samples into measured units: with a sensitivity of 100 and a table gain of 1,
        // the divisor is 50 and a sample of 250 becomes 5. Samples are scaled in place, so this
        // must run once per decoded block and before the vector is calculated.
        const float div = m_sens[i] * float(P::kGainTable[gain[i]]) / 2.0f;
        const float k = 1.0f / div;
        for (float &x : VetorBalance[i].Sinal)
            x *= k;
    }
    m_view.adquireText(textoAdquire(m_marks[0]));
    average(setup, m_marks);
}

// Uses the current Rotacao and gains, which the caller must have set beforehand. Unlike
// sensitivityOk(), it refuses a bad sensitivity without a message.
bool BalanceReading::takeLine(const BalanceReadingSetup &setup, QByteArrayView line)
{
    for (int q = 0; q < planes(setup); ++q) {
        const std::optional<double> v = MyStrToFloat(setup.sensi[std::size_t(q)]);
        if (!v || !(*v > 0.0) || !std::isfinite(*v))
            return false;
        m_sens[std::size_t(q)] = float(*v);
    }
    Tabela_K0 = decodeLine(line, &VetorBalance[0], &VetorBalance[1]);
    m_marks = {Tabela_K0, Tabela_K0};
    averageBlock(setup);
    return true;
}

// The reading without trial mass sets the reference speed each time its means are shown.
void BalanceReading::showMeans(const BalanceReadingSetup &setup)
{
    if (setup.tab == BalanceTab::SemMassa)
        RPMReferencia = Rotacao;
    m_view.showMeans();
}

BalanceReading::Outcome BalanceReading::run(const BalanceReadingSetup &setup)
{
    // The waits handle events, so the start button can call run() again during a reading. That
    // call leaves here, before finish, and so does not stop the reading in progress.
    BusyGuard guard(m_busy);
    if (!guard)
        return Outcome::Busy;
    InstrumentLinkState &s = m_host.link().linkState();
    const auto finish = [&](Outcome o) {
        // Set on every path through finish, a completed reading included, so that any wait still
        // watching the flag ends.
        s.Stop = true;
        m_host.Leitura_Habilitada(true);
        m_view.readingEnded();
        return o;
    };

    Medias = std::max(1, setup.medias);
    m_silent = false;
    m_host.Leitura_Habilitada(false);
    s.Stop = false;
    ContaMedia = 1;
    m_view.mediaText(tr("Media ") + QString::number(ContaMedia) + QStringLiteral("/") + QString::number(Medias));

    // Speed: a shaft at stand-still is measured again until it turns or the user stops.
    for (;;) {
        if (!measureSpeed())
            return finish(stopped() ? Outcome::Stopped : Outcome::Failed);
        if (m_host.isVirtual())
            Rotacao += float(QRandomGenerator::global()->bounded(2));
        // A speed of 1 rpm or less is treated as standstill.
        if (Rotacao > 1.0f)
            break;
        m_view.speedZero();
        waitFor(m_gatePollMs, &s.Stop);
        if (stopped())
            return finish(Outcome::Stopped);
    }

    int f = setup.indexFreq, p = setup.indexPontos;
    if (setup.autoAjuste) {
        const auto ix = autoIndices(Rotacao);
        f = ix[0];
        p = ix[1];
        m_view.acquisitionIndices(f, p);
    }
    // Also covers a list with nothing selected: an index of -1 becomes 0. Both values index tables
    // or size the buffers below.
    f = std::clamp(f, 0, 7);
    p = std::clamp(p, 0, 3);
    NormaBalance.IndexFreq = std::uint8_t(f);
    NormaBalance.IndexPontos = std::uint8_t(p);
    NormaBalance.Index = setup.acel ? 1 : 3;
    const int np = P::blockSamples(p);
    for (TVetorBalance &v : VetorBalance) {
        // Starting from a fresh object drops the means of the previous reading. The checks that
        // follow can still fail, and the old results are gone by then.
        v = TVetorBalance();
        v.Sinal.assign(std::size_t(np), 0.0f);
        v.NP = np;
        v.Taqu = float(P::kSamplingIntervalMs[f]);
    }
    if (!sensitivityOk(setup))
        return finish(Outcome::Failed);
    // Trial-mass and meter readings are taken at the speed of the reading without mass.
    if (RPMReferencia <= 0.0f && setup.tab != BalanceTab::SemMassa) {
        m_host.My_Message(tr("Faça primeiro a leitura sem massa de prova: ela define a rotação de referência."));
        return finish(Outcome::Failed);
    }
    if (stopped())
        return finish(Outcome::Stopped);

    ContaMedia = 1;
    for (int q = 0; q < 2; ++q) {
        const std::size_t i = std::size_t(q);
        gain[i] = setup.gainIndex[i] < 0 ? 3 : std::clamp(setup.gainIndex[i], 0, 5);
        FlagOver[i] = false;
        Over[i] = Under[i] = false;
        mediasValidas[i] = 0;
        if (q < planes(setup) && !m_host.isVirtual()) {
            // The supply is switched for the planes in use before any gain or level command; a
            // failure here ends the reading.
            if (!command(P::cmdIcp(q + 1, setup.icp)))
                return finish(m_silent ? Outcome::Failed : Outcome::Stopped);
            pause(100);
        }
    }
    if (setup.tab != BalanceTab::Vectometros)
        showMeans(setup);

    if (!gainLoop(setup))
        return finish(m_silent ? Outcome::Failed : Outcome::Stopped);

    // Counts blocks read, including those that gave no vector, so a mean may rest on fewer than
    // Medias blocks; mediasValidas holds the true number.
    while (ContaMedia <= Medias) {
        m_view.mediaText(tr("Media ") + QString::number(ContaMedia) + QStringLiteral("/") + QString::number(Medias));
        // The speed is measured afresh for each block, because the vector calculation uses Rotacao
        // and the shaft may have drifted since the last one.
        if (!measureSpeed() || !waitForSpeed())
            return finish(m_silent ? Outcome::Failed : Outcome::Stopped);

        const Block b = readBlock(setup);
        if (b == Block::Stopped)
            return finish(Outcome::Stopped);
        if (b == Block::Failed)
            return finish(Outcome::Failed);

        averageBlock(setup);
        showMeans(setup);
        ++ContaMedia;
    }
    return finish(Outcome::Done);
}
