/*
 * Simulates the vibration of a faulty machine as seen by one measuring channel. amplitudes turns
 * the fault levels into strengths for the point where the channel's sensor sits, synthesise sums
 * them into a block of samples, and GeraSeno wraps this with status texts, pacing and hammer
 * blows. The block is complete before pacing starts, so a stop during pacing leaves a full signal,
 * and a blow overwrites it in place. MaxSimula follows the peak through these steps. loadLevels
 * and saveLevels keep the levels in an INI file.
 */
#include "channels/core/simulator/VirtualMachine.h"

#include "platform/core/ini/IniFile.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

const QString kSection = QStringLiteral("Niveis");

QString levelKey(int fault) { return QStringLiteral("Valor") + QString::number(fault); }

// Clears a flag when the scope ends, whatever way it ends.
struct RunningScope
{
    explicit RunningScope(bool &flag) : f(flag) { f = true; }
    ~RunningScope() { f = false; }
    bool &f;
};

} // namespace

VirtualMachine::VirtualMachine()
{
    Niveis.fill(std::uint8_t(kDefaultLevel));
}

QStringList VirtualMachine::faultItems()
{
    return {tr("Desbal. MLO"), tr("Desbal. MLA"), tr("Folga"), tr("Def. Elétrico"), tr("Pé Solto"),
            tr("Alinhamento"), tr("Rol. SKF(6205)"), tr("Red. 1º Est. (12:25)"), tr("Red. 2º Est. (16:34)"),
            tr("Bomba"), tr("Global")};
}

// An unknown fault is ignored, while a percentage out of range is clamped: 130 is stored as 100.
void VirtualMachine::setLevel(int fault, int percent)
{
    if (fault < 0 || fault >= FaultCount)
        return;
    Niveis[std::size_t(fault)] = std::uint8_t(std::clamp(percent, 0, 100));
}

void VirtualMachine::resetLevels()
{
    Niveis.fill(std::uint8_t(kDefaultLevel));
}

// Channels 1 and 2 have a sensor. Any other channel, or a stored point out of range, counts as
// point 0, not placed.
int VirtualMachine::pointOfChannel(int nrCanal) const
{
    if (nrCanal < 1 || nrCanal > 2)
        return 0;
    const int p = sensorPoint[std::size_t(nrCanal - 1)];
    return p >= 0 && p < kPointCount ? p : 0;
}

// Weights each level by how strongly the fault shows at the point. A DesbalMLO level of 40 gives
// 200 at point 1, 20 at point 4 and 8 when the sensor is not placed. Global is left as it is at
// every point.
TDefeito VirtualMachine::amplitudes(int nrCanal) const
{
    auto lv = [this](Fault f) { return float(Niveis[std::size_t(f)]); };
    TDefeito a;
    a.Folga = lv(Folga);
    a.MotorLO = lv(DesbalMLO);
    a.MotorLA = lv(DesbalMLA);
    a.Acoplamento = lv(Alinhamento);
    a.Eletrico = lv(DefEletrico);
    a.Apoio = lv(PeSolto);
    a.Bomba = lv(Bomba);
    a.RolMotor = lv(RolSKF);
    a.Estagio1 = lv(Red1Est);
    a.Estagio2 = lv(Red2Est);
    a.Global = lv(Global);

    switch (pointOfChannel(nrCanal)) {
    case 0:   // not placed
        a.Folga /= 5; a.MotorLO /= 5; a.MotorLA /= 5;
        a.Eletrico /= 10; a.Apoio /= 10; a.Bomba /= 10; a.RolMotor /= 10; a.Estagio1 /= 10; a.Estagio2 /= 10;
        break;
    case 1:   // PanelMLOV
        a.MotorLO *= 5; a.Acoplamento /= 2; a.Apoio *= 8; a.Bomba /= 8; a.RolMotor /= 2; a.Estagio1 *= 4;
        a.Estagio2 *= 2;
        break;
    case 2:   // PanelMLOH
        a.Folga *= 2; a.MotorLA *= 3; a.MotorLO *= 5; a.Apoio /= 2; a.Bomba /= 10; a.RolMotor /= 5;
        break;
    case 3:   // PanelMLAH
        a.MotorLA *= 5; a.MotorLO *= 3; a.Acoplamento *= 4; a.Bomba /= 5; a.RolMotor *= 2; a.Estagio1 *= 4;
        a.Estagio2 *= 2;
        break;
    case 4:   // PanelMLAA
        a.MotorLO /= 2; a.Acoplamento *= 10; a.Bomba /= 5; a.RolMotor *= 2;
        break;
    case 5:   // PanelMLAV
        a.MotorLA *= 5; a.Acoplamento *= 2; a.Apoio *= 8; a.Bomba /= 5; a.RolMotor *= 2; a.Estagio1 *= 4;
        a.Estagio2 *= 2;
        break;
    case 6:   // PanelRedH
        a.MotorLA *= 2; a.MotorLO /= 2; a.Estagio1 *= 2; a.Estagio2 *= 8; a.Eletrico /= 5; a.Bomba /= 2;
        a.Apoio /= 5; a.RolMotor /= 5;
        break;
    case 7:   // PanelBOMBAH
        a.MotorLA /= 8; a.MotorLO /= 4; a.Apoio /= 10; a.Eletrico /= 10; a.RolMotor /= 10;
        break;
    default:
        break;
    }
    return a;
}

VirtualMachine::Result VirtualMachine::GeraSeno(const TNorma &norma, int nrCanal, int gain, bool withMarks,
                                                std::vector<int> &marks, std::span<float> signal)
{
    // The callbacks below run while the flag is set, so a call made from one of them returns here
    // and leaves marks and signal untouched.
    if (m_running)
        return Result::Busy;
    RunningScope running(m_running);

    if (statusText) {
        // The untranslated text is kept in statusSource, and tr is applied only for the callback.
        statusSource = QT_TR_NOOP("Convertendo dados");
        statusText(tr(statusSource));
    }
    synthesise(norma, nrCanal, gain, withMarks, marks, signal);

    // Pacing: the block takes about an eighth of a real acquisition, and a hammer blow
    // struck meanwhile replaces the rest of the block with an impact.
    const double dt = double(SamplingIntervals[std::size_t(std::clamp<int>(norma.IndexFreq, 0, SamplingIntervalCount - 1))]);
    const long long n1 = (long long)signal.size() - 1;
    if (!LeNivel && pacer && n1 > 0) {
        // The product is cut to a whole number before the division: 1024 samples at dt 1 give 1023
        // / 8 = 127, so the loop runs for i = 1 to 126.
        const long long count = (long long)(double(n1) * dt) / 8;
        for (long long i = 1; i < count; ++i) {
            pacer(int(i), int(count));
            // Checked after pacer, so a stop set during that call takes effect at once. The
            // closing "Pronto" status is then not sent.
            if (stop && *stop)
                return Result::Stopped;
            if (m_hammerFlag && hammerVisible && norma.Index != 0) {
                // Cleared first, so one blow gives one impact; a later blow in the same block can
                // give another.
                m_hammerFlag = false;
                // The step number serves as the sample index. With dt above 8 there are more steps
                // than samples, hence the cap.
                applyImpact(signal, int(std::min<long long>(i, (long long)signal.size())), dt);
            }
        }
    }
    if (statusText) {
        statusSource = QT_TR_NOOP("Pronto");
        statusText(tr(statusSource));
    }
    return Result::Done;
}

void VirtualMachine::synthesise(const TNorma &norma, int nrCanal, int gain, bool withMarks, std::vector<int> &marks,
                                std::span<float> signal)
{
    // A seed other than 0 makes the block repeatable; for that the number and order of the random
    // draws below must stay the same.
    if (m_seed != 0)
        m_rng.seed(m_seed);
    else
        m_rng.seed(QRandomGenerator::global()->generate());
    auto randomBelow = [this](long long k) -> long long {
        // A distribution whose upper bound lies below its lower one is undefined, so an empty
        // range gives 0 without drawing.
        if (k <= 0)
            return 0;
        return std::uniform_int_distribution<long long>(0, k - 1)(m_rng);
    };

    const std::size_t n = signal.size();
    // Reset before the early returns, so an empty or stopped block does not keep the marks or peak
    // of the previous one.
    marks.clear();
    MaxSimula = 0.0f;
    const int speed = std::clamp(rpm, 0, kMaxRpm);
    const double dt = double(SamplingIntervals[std::size_t(std::clamp<int>(norma.IndexFreq, 0, SamplingIntervalCount - 1))]);
    if (n == 0)
        return;
    if (speed == 0 || dt <= 0.0) {
        // A stopped machine: no revolution, no marks, no vibration.
        std::fill(signal.begin(), signal.end(), 0.0f);
        m_hammerFlag = false;
        return;
    }

    // dt is in milliseconds: 1200 rpm at dt 1 gives 60000 / 1200 = 50 samples. The check above
    // keeps the divisor from being 0.
    const double R = 60000.0 / (double(speed) * dt);   // samples per revolution
    const TDefeito a = amplitudes(nrCanal);
    const int point = pointOfChannel(nrCanal);
    // Each point shifts the phase by 50 degrees: point 0 starts at -180, point 1 at -130.
    const double p0 = kPi * (50.0 * point - 180.0) / 180.0;
    const bool envelope = norma.Index == 0;

    // Once-per-revolution marks: a rising zero crossing of the shaft angle's cosine.
    if (withMarks) {
        double prev = std::cos(0.0);
        // The crossing lies three quarters into each turn, and the mark is the last sample before
        // it: with R = 50 it falls at 37.5, so the marks are 37, 87 and so on.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double next = std::cos(2.0 * kPi * double(i + 1) / R);
            if (prev <= 0.0 && next > 0.0)
                marks.push_back(int(i));
            prev = next;
        }
    }

    // Envelope of the bearing tone, modulated at the shaft speed.
    std::vector<float> E;
    if (envelope) {
        E.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const double x = 2.0 * kPi * double(i);
            // Peaks once per revolution and drops to 0 half a turn later.
            const double m = std::fabs(std::cos(kPi * double(i) / R));
            double e = a.RolMotor * (std::sin(kBearingOrder * x / R + p0) + std::cos(3.0 * kBearingOrder * x / R + p0)
                                     + std::cos(5.0 * kBearingOrder * x / R + p0));
            // Weak and negative values are damped to a tenth, so the strong peaks stand out.
            if (e < 0.7)
                e /= 10.0;
            E[i] = float(e * m);
        }
    }

    m_hammerFlag = false;

    const double F = point == 2 ? FaseLO : point == 3 ? FaseLA : 0.0;
    const double pu = kPi * (F - 180.0) / 180.0;
    const double pa = pu + kPi / 3.0;
    // Upper bound of the random part: a level of 50 adds a whole number from 0 to 49. Level 0
    // silences the block, since it also multiplies the sum.
    const long long globalInt = (long long)std::trunc(a.Global);
    const double scale = double(gain) / 1000.0 * double(speed) / 1000.0;

    float maxS = 0.0f;
    bool first = true;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = 2.0 * kPi * double(i);
        const double w = x / R;   // shaft angle
        // Time in seconds, for the electrical terms: they stay at 120 and 60 Hz whatever the
        // speed, while the terms built on w follow the shaft.
        const double t = double(i) * dt / 1000.0;
        const double m = std::fabs(std::cos(kPi * double(i) / R));

        double s = point == 5 ? std::cos(w + p0 + pu) : std::sin(w + p0 + pu);
        // Sign of the once-per-turn wave, taken before other terms join it; it adds a square wave
        // for Apoio.
        const double q = s > 0.0 ? 1.0 : -1.0;
        s *= 1.0 + a.MotorLO + a.MotorLA;
        s += a.Apoio * q / 50.0;
        s /= 3.0;
        s += (a.Acoplamento / 10.0) * std::cos(w + p0 + pa) + (a.Acoplamento / 5.0) * std::sin(2.0 * w + p0 + pa)
            + (a.Acoplamento / 10.0) * std::sin(3.0 * w + p0 + pa);
        s += a.Eletrico * std::sin(2.0 * kPi * 120.0 * t) + (a.Eletrico / 6.0) * std::cos(2.0 * kPi * 60.0 * t);
        // A third of the shaft speed, so this part repeats every three turns.
        s += (a.Folga / 5.0) * std::cos(w / 3.0 + p0);
        s += a.Bomba * std::cos(kPumpOrder * w + p0) + a.Bomba * std::cos(kBladePassOrder * w + p0);
        // Both gear stages add four harmonics of their order, swelling and fading once per turn
        // through m.
        s += m * (a.Estagio1 * std::sin(kStage1Order * w + p0) + (a.Estagio1 / 2.0) * std::sin(2.0 * kStage1Order * w + p0)
                  + (a.Estagio1 / 4.0) * std::cos(3.0 * kStage1Order * w + p0)
                  + (a.Estagio1 / 3.0) * std::sin(4.0 * kStage1Order * w + p0));
        s += m * (a.Estagio2 * std::sin(kStage2Order * w + p0) + (a.Estagio2 / 2.0) * std::sin(2.0 * kStage2Order * w + p0)
                  + (a.Estagio2 / 4.0) * std::cos(3.0 * kStage2Order * w + p0)
                  + (a.Estagio2 / 3.0) * std::sin(4.0 * kStage2Order * w + p0));
        const double b = kBearingOrder * w;
        s += a.RolMotor * (std::sin(b) + 4.0 * std::sin(2.0 * b) + std::sin(3.0 * b) + 2.0 * std::sin(4.0 * b)
                           + 3.0 * std::sin(5.0 * b));
        s = s * a.Global + double(randomBelow(globalInt));
        s *= scale;
        const float v = float(s);
        signal[i] = v;
        if (first || v > maxS)
            maxS = v;
        first = false;
    }
    // The peak is never negative, even if every sample is.
    MaxSimula = std::max(0.0f, maxS);

    // Replaces the vibration just computed. The loop above is still needed: its peak enters
    // MaxSimula, and its random draws come before those made here.
    if (envelope) {
        for (std::size_t i = 0; i < n; ++i) {
            signal[i] = float(gain) * E[i];
            MaxSimula = std::max(MaxSimula, signal[i]);
        }
        // Whole tenths of the peak: 57 gives noise from 0 to 4, a peak below 10 gives none.
        const long long noiseTop = (long long)std::trunc(MaxSimula) / 10;
        // Only what rises above 70 percent of the peak survives: with a peak of 100, a sample of
        // 90 becomes 19.5 plus noise and one of 60 becomes 0.
        const float cut = 0.7f * MaxSimula;
        for (std::size_t i = 0; i < n; ++i) {
            const float v = signal[i] - cut + float(randomBelow(noiseTop)) - 0.5f;
            signal[i] = v < 0.0f ? 0.0f : v;
        }
    }
}

// The ringing of a hammer blow from sample `from` on; the samples before it are cleared.
// The ratio of two sines has poles where its denominator crosses zero: a sample whose
// denominator is smaller than at the blow's first sample would be larger than the blow
// itself, so it is set to 0 instead of becoming a spike.
void VirtualMachine::applyImpact(std::span<float> signal, int from, double dtMs)
{
    const std::size_t n = signal.size();
    if (n < 2)
        return;
    // Used as a divisor below, which is why blocks of fewer than two samples were turned away.
    const double n1 = double(n - 1);
    std::fill(signal.begin(), signal.begin() + std::min<std::size_t>(std::size_t(std::max(from, 0)), n), 0.0f);
    auto den = [&](double k) { return 10.0 * std::sin(2.0 * kPi * k / (dtMs * n1) / 8.0); };
    const double eps = std::fabs(den(20.0));
    // Counts from 20 wherever the blow falls, so its shape depends on the block length and dt but
    // not on from.
    double k = 20.0;
    for (std::size_t j = std::size_t(std::max(from, 0)); j < n; ++j, k += 1.0) {
        // The small tolerance keeps a sample whose denominator equals eps apart from rounding. The
        // separate test for 0 covers the case where eps itself is 0.
        const double d = den(k);
        const double v = std::fabs(d) < eps * (1.0 - 1e-9) || d == 0.0
            ? 0.0
            : 10.0 * std::sin(2.0 * kPi * k * dtMs / (n1 / 30.0)) / d;
        signal[j] = float(v);
        MaxSimula = std::max(MaxSimula, signal[j]);
    }
}

// A failure returns before any level is changed. error may be null.
bool VirtualMachine::loadLevels(const QString &path, QString *error)
{
    if (!QFileInfo(path).isFile()) {
        if (error)
            *error = tr("Arquivo não encontrado: %1").arg(path);
        return false;
    }
    IniFile ini;
    if (!ini.load(path, error))
        return false;
    for (int f = 0; f < FaultCount; ++f) {
        const QString raw = ini.value(kSection, levelKey(f)).trimmed();
        bool ok = false;
        const double v = raw.toDouble(&ok);
        int level = kDefaultLevel;
        if (ok && std::isfinite(v))
            level = int(std::clamp(std::trunc(v), 0.0, 100.0));
        Niveis[std::size_t(f)] = std::uint8_t(level);
    }
    return true;
}

bool VirtualMachine::saveLevels(const QString &path, QString *error) const
{
    IniFile ini;
    // An existing file is loaded first, so the levels are set on top of its content. If it cannot
    // be read, the save is refused and the file is not overwritten.
    if (QFileInfo::exists(path)) {
        QString readError;
        if (!ini.load(path, &readError)) {
            if (error)
                *error = readError;
            return false;
        }
    }
    for (int f = 0; f < FaultCount; ++f)
        ini.setInt(kSection, levelKey(f), Niveis[std::size_t(f)]);
    return ini.save(path, error);
}
