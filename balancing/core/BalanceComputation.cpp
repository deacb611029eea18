/*
 * Turns sampled vibration into 1x vectors, and vectors into correction masses. CalculaVetorPlano
 * extracts one reading and AcumulaMedia folds it into a running mean. CalculaUmPlano and
 * CalculaDoisPlanos compare runs with and without trial masses and store the measured influence;
 * RecalculaUmPlano and RecalculaDoisPlanos reuse it, so they must come after a successful
 * calculation. Both routes write their corrections through writePlane, which fills the result
 * records and informs the sink. The reaction, split and arc functions are static and depend on
 * their arguments alone.
 */
#include "balancing/core/BalanceComputation.h"

#include "balancing/core/ISO1940.h"
#include "balancing/core/MeterGeometry.h"
#include "common/core/Codecs.h"
#include "common/core/NumberFormat.h"
#include "signal/core/SpectralHelpers.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

double rad(double deg) { return deg * kPi / 180.0; }
double deg(double r) { return r * 180.0 / kPi; }

// As complex numbers, vectors subtract by components and divide by scaling and turning, which the
// influence calculations rely on. std::polar requires an amplitude of 0 or more.
BalanceComputation::Complex cartesian(TVetor v)
{
    return std::polar(double(v.Amp), rad(v.Fase));
}

bool isFiniteValue(double v) { return std::isfinite(v); }

// Narrows to float first because NormalizaAngulo changes a float in place.
float normalized(double angle)
{
    float a = float(angle);
    NormalizaAngulo(a);
    return a;
}

// An angle brought into [0, 360).
double mod360(double angle)
{
    // fmod keeps the sign of its argument, so -30 stays -30 here and becomes 330 below.
    double r = std::fmod(angle, 360.0);
    if (r < 0.0)
        r += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360, which would break the half-open
    // range.
    return r >= 360.0 ? 0.0 : r;
}

} // namespace

// Keeps a reference, not a copy: iso must outlive this object, and later changes to it affect the
// next grade computed.
BalanceComputation::BalanceComputation(const TISO1940 &iso) : m_iso(iso) {}

// ---------------------------------------------------------------------------------------------
// One reading

bool BalanceComputation::CalculaVetor1X(TVetorBalance &plane, const std::vector<int> &marks)
{
    const std::size_t c = marks.size();
    if (c < 3)
        return false;
    // Marks 0, 100, 200, 300 give s = 0, e = 200, N = 200 and R = 2; the last mark is not used.
    // Three marks leave a single revolution, fewer leave none.
    const int s = marks.front();
    const int e = marks[c - 2];
    const int N = e - s;
    // e is an exclusive end and may equal the buffer size. The sign tests come first so that the
    // cast to an unsigned type cannot wrap.
    if (s < 0 || N <= 0 || std::size_t(e) > plane.Sinal.size())
        return false;

    // The reference phasor turns R times over the N samples. It advances by a fixed rotation
    // and is set exactly every block of samples, which keeps the sum cheap and accurate.
    const double R = double(c - 2);
    // The window spans whole turns, so a constant offset in the signal sums to nothing instead of
    // leaking into the 1x component.
    const double step = 2.0 * kPi * R / double(N);
    const double cr = std::cos(step), sr = std::sin(step);
    const float *x = plane.Sinal.data() + s;
    double C = 0.0, S = 0.0, cs = 1.0, sn = 0.0;
    constexpr int kBlock = 512;
    for (int k = 0; k < N; ++k) {
        if (k % kBlock == 0) {
            cs = std::cos(step * k);
            sn = std::sin(step * k);
        }
        C += double(x[k]) * cs;
        S += double(x[k]) * sn;
        // t holds the new cosine until sn has been updated, because that update still needs the
        // old cs.
        const double t = cs * cr - sn * sr;
        sn = sn * cr + cs * sr;
        cs = t;
    }
    // The factor 2 / N yields the peak components; dividing by 1.4142 makes them RMS, so a peak of
    // 10 becomes about 7.07. The phase is 360 minus the signal's angle: an angle of 30 gives 330,
    // and -30 gives 390.
    const double a = 2.0 * C / N;
    const double b = -2.0 * S / N;
    const double amp = std::hypot(a, b) / 1.4142;
    const double fase = 360.0 - deg(std::atan2(b, a));
    if (!isFiniteValue(amp) || !isFiniteValue(fase))
        return false;
    plane.Amp = float(amp);
    plane.Fase = float(fase);
    return true;
}

bool BalanceComputation::CalculaVetorPlano(TVetorBalance &plane, const std::vector<int> &marks, bool acceleration,
                                           float rpm)
{
    // CalculaVetor1X overwrites the vector on success, so the old one is saved in case the
    // conversion below fails.
    const float oldAmp = plane.Amp, oldFase = plane.Fase;
    if (!CalculaVetor1X(plane, marks))
        return false;
    if (!acceleration)
        return true;
    // g to mm/s at the shaft frequency rpm / 60.
    const double v = double(plane.Amp) * 9.82 * 1000.0 / 2.0 / kPi / (double(rpm) / 60.0);
    // rpm has its own test because a negative speed would give a finite but negative amplitude. As
    // an example of the conversion, 1 g at 3000 rpm (50 Hz) is about 31.26 mm/s.
    if (!(rpm > 0.0f) || !isFiniteValue(v)) {
        plane.Amp = oldAmp;
        plane.Fase = oldFase;
        return false;
    }
    plane.Amp = float(v);
    // Velocity lags acceleration by 90 degrees, and since the stored phase is 360 minus the
    // signal's angle, the lag appears as +90. The result is not normalized and may exceed 540.
    plane.Fase = float(double(plane.Fase) + 90.0);
    return true;
}

void BalanceComputation::AcumulaMedia(TVetorBalance &plane, int n)
{
    // Averages components, not angles: equal amplitudes at 350 and 10 degrees average to 0
    // degrees, not 180. n must include this reading, and the caller must clear the sums before a
    // new series.
    const double sc = double(plane.SomaCos) + double(plane.Amp) * std::cos(rad(plane.Fase));
    const double ss = double(plane.SomaSen) + double(plane.Amp) * std::sin(rad(plane.Fase));
    const double mc = sc / n, ms = ss / n;
    // Sums and means are replaced together or not at all, so a rejected reading leaves the
    // previous mean, from which Media is then rebuilt.
    if (n > 0 && isFiniteValue(sc) && isFiniteValue(ss) && isFiniteValue(mc) && isFiniteValue(ms)) {
        plane.SomaCos = float(sc);
        plane.SomaSen = float(ss);
        plane.MediaCos = float(mc);
        plane.MediaSen = float(ms);
    }
    const double amp = std::hypot(double(plane.MediaCos), double(plane.MediaSen));
    if (isFiniteValue(amp))
        plane.Media.Amp = float(amp);
    const double fase = deg(std::atan2(double(plane.MediaSen), double(plane.MediaCos)));
    if (isFiniteValue(fase))
        plane.Media.Fase = normalized(fase);
}

// ---------------------------------------------------------------------------------------------
// Corrections

void BalanceComputation::writePlane(int p, double mass, double angle, float raio)
{
    // Shared last step of the corrections. All four records of the plane are stored before the
    // sink is called; gmm is radius times mass, so 5 at 100 mm gives 500. Callers pass an angle
    // already normalized.
    Gramas.Final[p] = float(mass);
    Fase.Final[p] = float(angle);
    gmm.Final[p] = float(double(raio) * mass);
    ISOG.Final[p] = m_iso.CalcularISO(float(mass), raio);
    if (m_sink) {
        m_sink->correctionPhase(p, Fase.Final[p]);
        m_sink->correctionAmplitude(p, Gramas.Final[p]);
    }
}

bool BalanceComputation::CalculaUmPlano(const BalanceReadings &in)
{
    const TVetor O = in.semMassa[0];
    const TrialMass &t = in.prova[0];
    if (!(t.massa > 0.0f))
        return false;
    // E is what the trial mass alone added. Example: O = 10 at 0 degrees, 10 at 90 degrees with 5
    // g at 0: E is 14.14 at 135 degrees, so the correction is 10 x 5 / 14.14 = 3.54 g at 0 + 0 +
    // 180 - 135 = 45 degrees.
    const Complex E = cartesian(in.massaPlano1[0]) - cartesian(O);
    const double absE = std::abs(E);
    const double thetaE = absE != 0.0 ? deg(std::arg(E)) : 0.0;
    const double sens = absE / t.massa;
    // With no effect at all the mass is 0 and the call still succeeds, but the stored sensitivity
    // of 0 makes RecalculaUmPlano refuse.
    const double mass = absE != 0.0 ? double(O.Amp) * t.massa / absE : 0.0;
    const double angle = double(t.angulo) + double(O.Fase) + 180.0 - thetaE;
    if (!isFiniteValue(sens) || !isFiniteValue(mass) || !isFiniteValue(angle))
        return false;
    m_anguloEfeito = float(thetaE);
    m_sensibilidade = float(sens);
    const float a = normalized(angle);
    writePlane(0, mass, a, t.raio);
    // RecalculaUmPlano does not touch this, so it keeps the correction from the trial run.
    m_ultimaUmPlano = TVetor{float(mass), a};
    return true;
}

bool BalanceComputation::RecalculaUmPlano(TVetor v, const TrialMass &prova1)
{
    if (!(prova1.massa > 0.0f) || !(m_sensibilidade > 0.0f))
        return false;
    // Sensitivity is amplitude per unit of mass, so the trial mass is tested but not used again.
    // Its angle must be the one from the trial run, because the stored effect angle belongs to
    // that position.
    const double mass = double(v.Amp) / m_sensibilidade;
    const double angle = double(prova1.angulo) + double(v.Fase) + 180.0 - double(m_anguloEfeito);
    if (!isFiniteValue(mass) || !isFiniteValue(angle))
        return false;
    writePlane(0, mass, normalized(angle), prova1.raio);
    return true;
}

BalanceComputation::Result BalanceComputation::CalculaDoisPlanos(const BalanceReadings &in)
{
    const Complex O1 = cartesian(in.semMassa[0]), O2 = cartesian(in.semMassa[1]);
    // Replaced even when the independence test below fails.
    m_semMassaNegado = {-O1, -O2};
    // E_pq: effect in plane p of the trial mass in plane q.
    const Complex E11 = cartesian(in.massaPlano1[0]) - O1;
    const Complex E21 = cartesian(in.massaPlano1[1]) - O2;
    const Complex E12 = cartesian(in.massaPlano2[0]) - O1;
    const Complex E22 = cartesian(in.massaPlano2[1]) - O2;
    const Complex D = E11 * E22 - E12 * E21;
    // Effects that are (nearly) proportional leave the corrections undetermined.
    const double size = std::abs(E11 * E22) + std::abs(E12 * E21);
    if (!(std::abs(D) > 1e-6 * size) || !isFiniteValue(std::abs(D))) {
        m_inversa = {};
        m_hasInverse = false;
        // Clears the old corrections here and in the sink so that results of an earlier run do not
        // remain.
        for (int p = 0; p < 2; ++p) {
            Gramas.Final[p] = Fase.Final[p] = gmm.Final[p] = ISOG.Final[p] = 0.0f;
            if (m_sink) {
                m_sink->correctionPhase(p, 0.0f);
                m_sink->correctionAmplitude(p, 0.0f);
            }
        }
        return Result::NoIndependentEffect;
    }
    // Inverse of the matrix with rows (E11, E12) and (E21, E22). It must be stored before
    // CorrecaoDoisPlanos, which reads it.
    m_inversa = {E22 / D, -E12 / D, -E21 / D, E11 / D};
    m_hasInverse = true;
    CorrecaoDoisPlanos(in.prova);
    return Result::Ok;
}

void BalanceComputation::CorrecaoDoisPlanos(const std::array<TrialMass, 2> &prova)
{
    const auto &K = m_inversa;
    // W solves E x W = -O: each entry says how to scale and turn that plane's trial mass to cancel
    // the original vibration. W = 0.5 at 30 degrees with 10 g at 90 gives 5 g at 120.
    const std::array<Complex, 2> W{K[0] * m_semMassaNegado[0] + K[1] * m_semMassaNegado[1],
                                   K[2] * m_semMassaNegado[0] + K[3] * m_semMassaNegado[1]};
    for (int q = 0; q < 2; ++q) {
        const double mass = double(prova[q].massa) * std::abs(W[q]);
        const double angle = deg(std::arg(W[q])) + double(prova[q].angulo);
        if (isFiniteValue(mass) && isFiniteValue(angle))
            writePlane(q, mass, normalized(angle), prova[q].raio);
    }
}

bool BalanceComputation::RecalculaDoisPlanos(TVetor v1, TVetor v2, const std::array<TrialMass, 2> &prova)
{
    if (!m_hasInverse)
        return false;
    // The matrix is expressed per trial mass, so prova must hold the masses and angles of the
    // trial runs.
    m_semMassaNegado = {-cartesian(v1), -cartesian(v2)};
    CorrecaoDoisPlanos(prova);
    return true;
}

QString BalanceComputation::failureText(Result r)
{
    if (r == Result::NoIndependentEffect)
        return QCoreApplication::translate("BalanceComputation",
                                           "As massas de prova não tiveram efeitos independentes nos dois planos.\n"
                                           "Repita a medição com as massas de prova.");
    return {};
}

// ---------------------------------------------------------------------------------------------
// Reaction, force, split

double BalanceComputation::ReacaoAmplitude(float semMassa, float comMassa)
{
    if (semMassa == 0.0f || comMassa == 0.0f)
        return 0.0;
    // Larger over smaller makes the result independent of direction: 10 to 15 and 15 to 10 both
    // give 50.
    const double big = std::max(double(semMassa), double(comMassa));
    const double small = std::min(double(semMassa), double(comMassa));
    return std::fabs(big / small - 1.0) * 100.0;
}

double BalanceComputation::ReacaoFase(float semMassa, float comMassa)
{
    if (comMassa == 0.0f)
        return 0.0;
    // Typed phases may lie anywhere in -360..360: the difference is taken round the circle.
    double d = std::fmod(std::fabs(double(semMassa) - double(comMassa)), 360.0);
    // 350 and 10 differ by 340, which folds to 20, so d ends within 0 to 180.
    if (d > 180.0)
        d = 360.0 - d;
    return std::fabs(d / 1.8 - 1.0);
}

std::uint16_t BalanceComputation::Reacao(double termoAmplitude, double termoFase)
{
    const double r = NumberFormat::round(termoAmplitude + termoFase + 0.5);
    // Written as a negation so that NaN also lands on the maximum. The limits come before the cast
    // because converting an out-of-range double to an integer is undefined.
    if (!(r < 65535.0))
        return std::numeric_limits<std::uint16_t>::max();
    return r > 0.0 ? std::uint16_t(r) : 0;
}

void BalanceComputation::CalculaForca(const std::array<float, 2> &massas, const std::array<float, 2> &raios, float rpm)
{
    const double n = rpm;
    for (int p = 0; p < 2; ++p) {
        // The formula expects grams. Force grows with the square of the speed: twice the rpm gives
        // four times the force.
        const double grams = m_iso.Miligramas() ? double(massas[p]) / 1000.0 : double(massas[p]);
        const double f = double(raios[p]) * grams * n * n / 893653000.0;
        if (isFiniteValue(f))
            m_forca[p] = float(f);
    }
}

QString BalanceComputation::TextoVelocidade(const QString &amplitudeText, bool acceleration, float forca)
{
    QString text = amplitudeText;
    if (acceleration && !amplitudeText.isEmpty())
        text += QStringLiteral(" mm/s\n");
    return text + QStringLiteral("F= ") + FormataValor(forca) + QStringLiteral(" kg");
}

bool BalanceComputation::DivideMassa(float amp, float phase, int divisions, float offset, MassSplit &out)
{
    // Two positions would lie opposite each other and could not be combined into an arbitrary
    // direction, hence at least 3.
    if (divisions < 3 || divisions > 360 || !std::isfinite(amp) || !std::isfinite(phase))
        return false;
    const int D = divisions;
    std::vector<int> pos = MeterGeometry::posicoes(D, offset);
    for (int &p : pos)
        p = MeterGeometry::anguloExibido(p);
    // The first position at or after the correction going round, and the one before it.
    const double phi = mod360(phase);
    int j = 0;
    // Larger than any distance mod360 can return, so the first position is accepted at once.
    double best = 361.0;
    for (int i = 0; i < D; ++i) {
        // With positions 0, 90, 180, 270 and phi = 30 the distances are 330, 60, 150, 240, so j =
        // 1 and jPrev = 0.
        const double d = mod360(pos[std::size_t(i)] - phi);
        if (d < best) {
            best = d;
            j = i;
        }
    }
    // Adding D keeps the index from going negative when j is 0.
    const int jPrev = (j + D - 1) % D;
    const double a1 = rad(pos[std::size_t(jPrev)]), a2 = rad(pos[std::size_t(j)]);
    const double ax = double(amp) * std::cos(rad(phi)), ay = double(amp) * std::sin(rad(phi));
    // Solves for the two masses whose vectors add up to the correction; C is the sine of the angle
    // between the positions. 10 at 30 degrees onto 0 and 90 gives C = 1, 8.66 at 0 and 5 at 90.
    const double C = std::cos(a1) * std::sin(a2) - std::sin(a1) * std::cos(a2);
    double m1 = 0.0, m2 = 0.0;
    if (std::fabs(C) > 1e-12) {
        m1 = (std::sin(a2) * ax - std::cos(a2) * ay) / C;
        m2 = (-std::sin(a1) * ax + std::cos(a1) * ay) / C;
    }
    out.massa1 = float(m1);
    out.angulo1 = pos[std::size_t(jPrev)];
    out.massa2 = float(m2);
    out.angulo2 = pos[std::size_t(j)];
    // Across the wrap the second position is numbered D, not 0, so it stays one above the first:
    // with four positions and phi = 300 the pair is 3 and 4.
    out.posicao1 = j >= 1 ? j - 1 : D - 1;
    out.posicao2 = j >= 1 ? j : D;
    return true;
}

float BalanceComputation::Arco(float phase, int divisions, float offset)
{
    if (divisions == 0)
        return 0.0f;
    // Example: 8 divisions, offset 10, phase 100: 90 degrees past the offset is 2 divisions. A
    // phase below the offset wraps round, so it does not turn negative.
    return float(double(divisions) * mod360(double(phase) - double(offset)) / 360.0);
}
