// Balancing computation: 1x vectors of synthetic signals, averaging, and a linear rotor model
// (vibration = influence x unbalance) whose corrections must cancel the measured vibration.

#include "balancing/core/BalanceComputation.h"
#include "balancing/core/ISO1940.h"
#include "common/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using C = std::complex<double>;
constexpr double kPi = std::numbers::pi;

C polarDeg(double amp, double deg) { return std::polar(amp, deg * kPi / 180.0); }
// std::arg gives -180 to 180, so the readings fed to the computation can have negative phases. The
// narrowing to float is what the relative tolerance of 1e-4 in the rotor tests leaves room for.
TVetor vetor(C z) { return TVetor{float(std::abs(z)), float(std::arg(z) * 180.0 / kPi)}; }
C mass(float amp, float deg) { return polarDeg(amp, deg); }

// The shorter way round the circle, 0 to 180: for 359 and 1 the difference 358 becomes 2.
double angularDistance(double a, double b)
{
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// A cosine of peak amplitude peak that reaches its peak phase degrees after each mark.
TVetorBalance synthetic(int marks, double period, double peak, double phase, std::vector<int> &table)
{
    const int first = 7;
    TVetorBalance plane;
    plane.Sinal.resize(std::size_t(first + std::ceil(period * marks) + 20));
    for (std::size_t k = 0; k < plane.Sinal.size(); ++k) {
        const double theta = 2.0 * kPi * (double(k) - first) / period;
        plane.Sinal[k] = float(peak * std::cos(theta - phase * kPi / 180.0));
    }
    table.clear();
    // Marks are whole samples while the period need not be: 409.6 gives 7, 417 and 826, gaps of
    // 410 and 409, though the signal itself keeps the exact period.
    for (int m = 0; m < marks; ++m)
        table.push_back(int(std::lround(first + m * period)));
    return plane;
}

// Records both kinds of call in one list, so the order between them can be checked; values[i]
// belongs to calls[i].
struct Recorder : BalanceSink
{
    std::vector<std::pair<char, int>> calls;   // 'p' phase or 'a' amplitude, plane
    std::vector<float> values;
    void correctionPhase(int plane, float phase) override { calls.push_back({'p', plane}); values.push_back(phase); }
    void correctionAmplitude(int plane, float a) override { calls.push_back({'a', plane}); values.push_back(a); }
};

TEST(CalculaVetor1X, RmsAndPhaseOfSyntheticCosines)
{
    // phase goes into the signal, fase is what must come out. It is not folded into 0 to 360 at
    // this stage: 90 reads 450 over 3 marks, while 200 reads 200 over 40. AcumulaMedia does the
    // folding later. A peak of 2 gives 2 / sqrt 2 = 1.4142 RMS.
    struct Case { int marks; double period; double phase; double fase; };
    const Case cases[] = {
        {3, 64.0, 90.0, 450.0},      // one revolution; a peak 90 degrees after the mark reads 450
        {4, 100.0, 30.0, 390.0},
        {40, 409.0, 200.0, 200.0},
        {40, 409.6, 315.0, 315.0},   // marks rounded to whole samples
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.marks);
        std::vector<int> marks;
        TVetorBalance plane = synthetic(c.marks, c.period, 2.0, c.phase, marks);
        ASSERT_TRUE(BalanceComputation::CalculaVetor1X(plane, marks));
        EXPECT_NEAR(plane.Amp, 2.0 / std::sqrt(2.0), 0.001 * 2.0 / std::sqrt(2.0));
        EXPECT_NEAR(plane.Fase, c.fase, 0.1);
    }
}

TEST(CalculaVetor1X, TooFewOrBadMarksKeepThePreviousVector)
{
    std::vector<int> marks;
    TVetorBalance plane = synthetic(3, 64.0, 1.0, 0.0, marks);
    const std::vector<std::vector<int>> bad = {
        {}, {7}, {7, 71},                       // two marks or fewer
        {7, 71, 100000, 100064},                // last-but-one mark beyond the buffer
        {71, 7, 135},                           // marks out of order
        {-5, 71, 135},
    };
    for (const auto &m : bad) {
        // Set afresh for each list, to values the signal would not give, so a vector written
        // before the marks were refused would show.
        plane.Amp = 1.5f;
        plane.Fase = 33.0f;
        EXPECT_FALSE(BalanceComputation::CalculaVetor1X(plane, m));
        EXPECT_EQ(plane.Amp, 1.5f);
        EXPECT_EQ(plane.Fase, 33.0f);
    }
}

TEST(CalculaVetorPlano, AccelerationBecomesVelocityWith982)
{
    std::vector<int> marks;
    TVetorBalance plane = synthetic(10, 128.0, std::sqrt(2.0), 40.0, marks);   // 1 g RMS
    ASSERT_TRUE(BalanceComputation::CalculaVetorPlano(plane, marks, true, 1800.0f));
    EXPECT_NEAR(plane.Amp, 52.0977, 0.01);       // 9.82 x 1000 / (2 pi 30 Hz)
    // 40 reads as 400 here, and integrating a cosine turns it into a sine, whose peak comes 90
    // degrees later.
    EXPECT_NEAR(plane.Fase, 400.0 + 90.0, 0.1);

    // Speed 0: no velocity can be derived and the previous vector stays (not the g value).
    plane.Amp = 7.0f;
    plane.Fase = 11.0f;
    EXPECT_FALSE(BalanceComputation::CalculaVetorPlano(plane, marks, true, 0.0f));
    EXPECT_EQ(plane.Amp, 7.0f);
    EXPECT_EQ(plane.Fase, 11.0f);

    ASSERT_TRUE(BalanceComputation::CalculaVetorPlano(plane, marks, false, 0.0f));
    EXPECT_NEAR(plane.Amp, 1.0, 0.001);
}

TEST(AcumulaMedia, AveragesVectorsAndBringsThePhaseInto0To360)
{
    // The means are those of the vectors, not of the numbers: 359 and 1 average to 0, where the
    // plain mean would be 180. Two unit vectors at 358 and 4 lie 3 degrees either side of 1, so
    // the amplitude is cos 3 = 0.9986.
    struct Case { std::vector<TVetor> readings; double amp; double fase; };
    const Case cases[] = {
        {{{1, 359}, {1, 1}}, std::cos(kPi / 180.0), 0.0},
        {{{1, 358}, {1, 4}}, std::cos(3 * kPi / 180.0), 1.0},
        {{{2, 450}}, 2.0, 90.0},                         // a single reading's 450 becomes 90
        {{{1, 90}, {3, 90}, {2, 450}}, 2.0, 90.0},
        {{{1, 0}, {1, 180}}, 0.0, -1.0},                 // cancel: amplitude 0, phase any
    };
    for (const Case &c : cases) {
        TVetorBalance plane;
        int n = 0;
        for (TVetor r : c.readings) {
            plane.Amp = r.Amp;
            plane.Fase = r.Fase;
            BalanceComputation::AcumulaMedia(plane, ++n);
        }
        EXPECT_NEAR(plane.Media.Amp, c.amp, 1e-5);
        EXPECT_GE(plane.Media.Fase, 0.0f);
        EXPECT_LE(plane.Media.Fase, 360.0f);
        // A negative fase marks the case where the vectors cancel and no direction is defined. For
        // the others 0 and 360 count as the same angle, which is why both ends are allowed above.
        if (c.fase >= 0) {
            EXPECT_LT(angularDistance(plane.Media.Fase, c.fase), 1e-3);
        }
    }

    // A reading counted 0 cannot be averaged: sums and means stay as they were, never NaN.
    TVetorBalance plane;
    plane.Amp = 1.0f;
    plane.Fase = 30.0f;
    BalanceComputation::AcumulaMedia(plane, 1);
    BalanceComputation::AcumulaMedia(plane, 0);
    EXPECT_NEAR(plane.SomaCos, std::cos(kPi / 6), 1e-6);
    EXPECT_NEAR(plane.Media.Amp, 1.0, 1e-6);
    EXPECT_NEAR(plane.Media.Fase, 30.0, 1e-4);
}

// ---------------------------------------------------------------------------------------------
// Linear rotor model

struct OnePlaneRotor
{
    C H;                 // vibration per gram at the trial radius
    C U;                 // unbalance, grams
    TrialMass trial;
    // Vibration without and with the trial mass. Their difference is H times the trial mass, which
    // yields H, and the correction sought is -U. For the first rotor O is 0.8 at 30 times 5 at 70,
    // so 4 at 100, and the answer is 5 g at 250 degrees.
    C O() const { return H * U; }
    C T() const { return H * (U + mass(trial.massa, trial.angulo)); }
    BalanceReadings readings() const
    {
        BalanceReadings in;
        in.semMassa[0] = vetor(O());
        in.massaPlano1[0] = vetor(T());
        in.prova[0] = trial;
        return in;
    }
};

TEST(CalculaUmPlano, CorrectionCancelsTheVibration)
{
    const OnePlaneRotor rotors[] = {
        {polarDeg(0.8, 30), polarDeg(5, 70), {10, 0, 100}},
        {polarDeg(2.5, -120), polarDeg(0.4, 300), {3, -45, 250}},
        {polarDeg(0.05, 200), polarDeg(50, 10), {20, 350, 80}},
    };
    TISO1940 iso;
    iso.setPeso(100);
    iso.setRPM(3000);
    for (const auto &r : rotors) {
        BalanceComputation bc(iso);
        Recorder sink;
        bc.setSink(&sink);
        ASSERT_TRUE(bc.CalculaUmPlano(r.readings()));
        const C c = mass(bc.Gramas.Final[0], bc.Fase.Final[0]);
        EXPECT_LT(std::abs(r.O() + r.H * c) / std::abs(r.O()), 1e-4);
        EXPECT_NEAR(bc.Sensibilidade(), std::abs(r.H), 1e-5 * std::abs(r.H));
        EXPECT_NEAR(bc.gmm.Final[0], r.trial.raio * bc.Gramas.Final[0], 1e-3);
        EXPECT_NEAR(bc.ISOG.Final[0], iso.CalcularISO(bc.Gramas.Final[0], r.trial.raio), 1e-6);
        EXPECT_EQ(bc.ultimaCorrecaoUmPlano().Amp, bc.Gramas.Final[0]);
        // The meter gets the phase first, then the amplitude.
        ASSERT_EQ(sink.calls.size(), 2u);
        EXPECT_EQ(sink.calls[0], std::make_pair('p', 0));
        EXPECT_EQ(sink.calls[1], std::make_pair('a', 0));
        EXPECT_EQ(sink.values[0], bc.Fase.Final[0]);
        EXPECT_EQ(sink.values[1], bc.Gramas.Final[0]);

        // Trim run: a new vibration re-evaluated with the stored effect.
        const C U2 = polarDeg(1.3, 123);
        // The rotor's own U is no longer used: the effect stored by CalculaUmPlano turns the new
        // reading into a correction, so that call has to come first. Here the answer is 1.3 g at
        // 303 degrees.
        ASSERT_TRUE(bc.RecalculaUmPlano(vetor(r.H * U2), r.trial));
        const C c2 = mass(bc.Gramas.Final[0], bc.Fase.Final[0]);
        EXPECT_LT(std::abs(U2 + c2) / std::abs(U2), 1e-4);
    }
}

TEST(CalculaUmPlano, NoEffectAndNoTrialMass)
{
    TISO1940 iso;
    BalanceComputation bc(iso);
    const OnePlaneRotor rotor{polarDeg(0.8, 30), polarDeg(5, 70), {10, 20, 100}};

    // Nothing calculated yet: no stored effect, so no re-evaluation (and no division by 0).
    EXPECT_FALSE(bc.RecalculaUmPlano(TVetor{3, 40}, rotor.trial));
    EXPECT_EQ(bc.Gramas.Final[0], 0.0f);

    // T equal to O: mass 0 at beta + phi0 + 180, sensitivity 0, still no re-evaluation.
    BalanceReadings in = rotor.readings();
    in.massaPlano1[0] = in.semMassa[0];
    ASSERT_TRUE(bc.CalculaUmPlano(in));
    EXPECT_EQ(bc.Gramas.Final[0], 0.0f);
    // 20 + 100 + 180 gives 300. The added 720 keeps the argument of fmod positive when the
    // reading's phase is negative.
    EXPECT_NEAR(bc.Fase.Final[0], std::fmod(20.0 + in.semMassa[0].Fase + 180.0 + 720.0, 360.0), 1e-3);
    EXPECT_EQ(bc.Sensibilidade(), 0.0f);
    EXPECT_FALSE(bc.RecalculaUmPlano(TVetor{3, 40}, rotor.trial));
    EXPECT_EQ(bc.Gramas.Final[0], 0.0f);

    // A trial mass of 0 calculates nothing.
    in = rotor.readings();
    in.prova[0].massa = 0;
    EXPECT_FALSE(bc.CalculaUmPlano(in));
    EXPECT_EQ(bc.Gramas.Final[0], 0.0f);
}

struct TwoPlaneRotor
{
    C H[2][2];           // H[p][q]: vibration in plane p per gram in plane q
    C U[2];
    std::array<TrialMass, 2> trial;
    C vib(int p, C u0, C u1) const { return H[p][0] * u0 + H[p][1] * u1; }
    BalanceReadings readings() const
    {
        BalanceReadings in;
        const C t0 = mass(trial[0].massa, trial[0].angulo), t1 = mass(trial[1].massa, trial[1].angulo);
        for (int p = 0; p < 2; ++p) {
            in.semMassa[p] = vetor(vib(p, U[0], U[1]));
            // Each trial mass runs alone: the first has been taken off again when the second is in
            // place, so the two differences give one column of H each.
            in.massaPlano1[p] = vetor(vib(p, U[0] + t0, U[1]));
            in.massaPlano2[p] = vetor(vib(p, U[0], U[1] + t1));
        }
        in.prova = trial;
        return in;
    }
};

double residual(const TwoPlaneRotor &r, C u0, C u1, const BalanceComputation &bc)
{
    const C c0 = mass(bc.Gramas.Final[0], bc.Fase.Final[0]);
    const C c1 = mass(bc.Gramas.Final[1], bc.Fase.Final[1]);
    // Both planes together, as a fraction of the vibration before, so a correction that clears one
    // plane by worsening the other does not pass.
    const double before = std::hypot(std::abs(r.vib(0, u0, u1)), std::abs(r.vib(1, u0, u1)));
    return std::hypot(std::abs(r.vib(0, u0 + c0, u1 + c1)), std::abs(r.vib(1, u0 + c0, u1 + c1))) / before;
}

TEST(CalculaDoisPlanos, CorrectionsCancelTheVibrationOfBothPlanes)
{
    const TwoPlaneRotor rotors[] = {
        {{{polarDeg(0.8, 30), polarDeg(0.3, -40)}, {polarDeg(0.25, 100), polarDeg(0.9, 200)}},
         {polarDeg(5, 70), polarDeg(3, 300)}, {{{10, 0, 100}, {8, 45, 120}}}},
        {{{polarDeg(1.2, 0), polarDeg(1.0, 10)}, {polarDeg(0.9, 5), polarDeg(1.3, 30)}},
         {polarDeg(0.2, 10), polarDeg(0.7, 190)}, {{{2, -90, 50}, {2, 270, 50}}}},
    };
    TISO1940 iso;
    for (const auto &r : rotors) {
        BalanceComputation bc(iso);
        Recorder sink;
        bc.setSink(&sink);
        ASSERT_EQ(bc.CalculaDoisPlanos(r.readings()), BalanceComputation::Result::Ok);
        EXPECT_TRUE(bc.hasMatrizInversa());
        EXPECT_LT(residual(r, r.U[0], r.U[1], bc), 1e-4);
        const std::vector<std::pair<char, int>> order{{'p', 0}, {'a', 0}, {'p', 1}, {'a', 1}};
        EXPECT_EQ(sink.calls, order);
        for (int p = 0; p < 2; ++p)
            EXPECT_NEAR(bc.gmm.Final[p], r.trial[p].raio * bc.Gramas.Final[p], 1e-3);

        // Trim run with the stored matrix.
        const C u0 = polarDeg(1.1, 45), u1 = polarDeg(0.6, 222);
        ASSERT_TRUE(bc.RecalculaDoisPlanos(vetor(r.vib(0, u0, u1)), vetor(r.vib(1, u0, u1)), r.trial));
        EXPECT_LT(residual(r, u0, u1, bc), 1e-4);
    }
}

TEST(CalculaDoisPlanos, ProportionalEffectsGiveNoCorrectionAndDropTheMatrix)
{
    const TwoPlaneRotor good{{{polarDeg(0.8, 30), polarDeg(0.3, -40)}, {polarDeg(0.25, 100), polarDeg(0.9, 200)}},
                             {polarDeg(5, 70), polarDeg(3, 300)}, {{{10, 0, 100}, {8, 45, 120}}}};
    TwoPlaneRotor proportional = good;   // plane 2's trial acts like twice plane 1's, turned
    // The second column of H becomes 2 at 60 degrees times the first, so the determinant vanishes:
    // 0.8 at 30 times 0.5 at 160 and 1.6 at 90 times 0.25 at 100 are both 0.4 at 190. After the
    // readings are narrowed to float it may come out merely close to 0, so an exact comparison
    // with 0 would not be enough.
    proportional.H[0][1] = 2.0 * polarDeg(1, 60) * good.H[0][0];
    proportional.H[1][1] = 2.0 * polarDeg(1, 60) * good.H[1][0];

    TISO1940 iso;
    BalanceComputation bc(iso);
    Recorder sink;
    bc.setSink(&sink);
    // First calculation: nothing stored, nothing computed from nothing.
    EXPECT_EQ(bc.CalculaDoisPlanos(proportional.readings()), BalanceComputation::Result::NoIndependentEffect);
    EXPECT_FALSE(bc.hasMatrizInversa());
    EXPECT_FALSE(BalanceComputation::failureText(BalanceComputation::Result::NoIndependentEffect).isEmpty());

    // After a good calculation a singular one must not leave the earlier rotor's matrix behind.
    ASSERT_EQ(bc.CalculaDoisPlanos(good.readings()), BalanceComputation::Result::Ok);
    sink.calls.clear();
    sink.values.clear();
    EXPECT_EQ(bc.CalculaDoisPlanos(proportional.readings()), BalanceComputation::Result::NoIndependentEffect);
    EXPECT_FALSE(bc.hasMatrizInversa());
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(bc.Gramas.Final[p], 0.0f);
        EXPECT_EQ(bc.Fase.Final[p], 0.0f);
        EXPECT_EQ(bc.gmm.Final[p], 0.0f);
        EXPECT_EQ(bc.ISOG.Final[p], 0.0f);
    }
    // Phase and amplitude for two planes make four zeros; without them the meters would go on
    // showing the good rotor's correction.
    EXPECT_EQ(sink.values, std::vector<float>(4, 0.0f));   // both meters cleared
    EXPECT_FALSE(bc.RecalculaDoisPlanos(TVetor{1, 2}, TVetor{3, 4}, good.trial));
    EXPECT_EQ(bc.Gramas.Final[0], 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Reaction, force, split

TEST(Reacao, TermsAndTheShownRounding)
{
    // The change is taken relative to the smaller amplitude, so 4 to 5 and 5 to 4 both give 1 / 4
    // = 25 %. An amplitude of 0 has no ratio and gives 0.
    EXPECT_DOUBLE_EQ(BalanceComputation::ReacaoAmplitude(4, 5), 25.0);
    EXPECT_DOUBLE_EQ(BalanceComputation::ReacaoAmplitude(5, 4), 25.0);
    EXPECT_DOUBLE_EQ(BalanceComputation::ReacaoAmplitude(0, 5), 0.0);
    EXPECT_DOUBLE_EQ(BalanceComputation::ReacaoAmplitude(5, 0), 0.0);
    EXPECT_DOUBLE_EQ(BalanceComputation::ReacaoFase(10, 10), 1.0);     // same phase: |0 / 1.8 - 1|
    EXPECT_DOUBLE_EQ(BalanceComputation::ReacaoFase(10, 0), 0.0);      // phase 0 means not measured
    EXPECT_NEAR(BalanceComputation::ReacaoFase(350, 10), 20.0 / 1.8 - 1.0, 1e-9);   // across 0
    // A first phase of 0 is an ordinary angle; the second one being 0 is what makes the result 0.
    // Half a turn is 180 / 1.8 - 1 = 99.
    EXPECT_NEAR(BalanceComputation::ReacaoFase(0, 180), 99.0, 1e-9);
    EXPECT_NEAR(BalanceComputation::ReacaoFase(-90, 350), 80.0 / 1.8 - 1.0, 1e-9);   // typed below 0
    // -350 is the same as 10 and 360 the same as 0, so the distance is 10. The test for an
    // unmeasured phase has to see the 360 before it is folded to 0.
    EXPECT_NEAR(BalanceComputation::ReacaoFase(-350, 360), 10.0 / 1.8 - 1.0, 1e-9);

    // Sum + 0.5, halves to even: a raw 19.0 shows 20 (no "little reaction" warning at 20).
    struct Case { double a, f; int shown; };
    // 18 + 1 + 0.5 = 19.5 goes to the even 20 and 17 + 1 + 0.5 = 18.5 to the even 18, while 18.4 +
    // 0.5 = 18.9 gives 19. By the same rule 0.5 goes down to 0 and 65534.5 to 65534.
    const Case cases[] = {
        {18.0, 1.0, 20}, {17.0, 1.0, 18}, {18.4, 0.0, 19}, {18.6, 0.0, 19}, {19.6, 0.0, 20},
        {0.0, 0.0, 0}, {65534.0, 0.0, 65534}, {99900.0, 1.0, 65535},   // saturates, never wraps
    };
    for (const Case &c : cases)
        EXPECT_EQ(BalanceComputation::Reacao(c.a, c.f), c.shown) << c.a << " + " << c.f;

    // From measured values around the warning's 20 %.
    auto reaction = [](float a0, float a1, float f0, float f1) {
        return BalanceComputation::Reacao(BalanceComputation::ReacaoAmplitude(a0, a1),
                                          BalanceComputation::ReacaoFase(f0, f1));
    };
    // The unchanged phase adds 1: 18 + 1 + 0.5 rounds to 20, while 17 + 1 + 0.5 in the next line
    // rounds to 18, so one tenth in the reading skips 19.
    EXPECT_EQ(reaction(10.0f, 11.8f, 100, 100), 20);
    EXPECT_EQ(reaction(10.0f, 11.7f, 100, 100), 18);
    EXPECT_EQ(reaction(1.0f, 1000.0f, 100, 100), 65535);   // 99901 % would wrap to a small number
}

TEST(CalculaForca, ForceAndVelocityPanelText)
{
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    TISO1940 iso;
    BalanceComputation bc(iso);
    bc.CalculaForca({10.0f, 2.0f}, {100.0f, 50.0f}, 3000.0f);
    EXPECT_NEAR(bc.ForcaCentrifuga()[0], 10.0710, 1e-3);   // 100 x 10 x 3000^2 / 893653000
    EXPECT_NEAR(bc.ForcaCentrifuga()[1], 1.00710, 1e-4);

    // bc was built before this switch, so it has to consult iso at the time of the call; a unit
    // remembered from construction would make the force 1000 times too large.
    iso.setMiligramas(true);                                // the same masses typed in mg
    bc.CalculaForca({10000.0f, 2000.0f}, {100.0f, 50.0f}, 3000.0f);
    EXPECT_NEAR(bc.ForcaCentrifuga()[0], 10.0710, 1e-3);
    EXPECT_NEAR(bc.ForcaCentrifuga()[1], 1.00710, 1e-4);

    EXPECT_EQ(BalanceComputation::TextoVelocidade("52,10", true, 10.071f), QString("52,10 mm/s\nF= 10,07 kg"));
    // An empty velocity drops its unit and line break too, and with the flag false neither is
    // added, so the force follows straight on.
    EXPECT_EQ(BalanceComputation::TextoVelocidade("", true, 1.0f), QString("F= 1,00 kg"));
    EXPECT_EQ(BalanceComputation::TextoVelocidade("3,2", false, 0.5f), QString("3,2F= 0,50 kg"));
    NumberFormat::setDecimalSeparator(QChar());
}

TEST(DivideMassa, SplitsOntoTheNeighbouringPositions)
{
    struct Case { float amp, phase; int D; float offset; float m1; int a1, n1; float m2; int a2, n2; };
    // The step is 360 / D, and a share is amp x sin(angle to the other position) / sin(step). For
    // 10 at 10 with D 8 and offset 90 the neighbours are 0 and 45: 10 sin 35 / sin 45 = 8.1116 and
    // 10 sin 10 / sin 45 = 2.4558. Position 6 is 90 + 6 x 45 = 360, read as 0. With D 3 the step
    // is 120, so a share may exceed the mass: 11.3716 of 10.
    const Case cases[] = {
        {10, 45, 4, 0, 7.0711f, 0, 0, 7.0711f, 90, 1},
        {10, 90, 4, 0, 0.0f, 0, 0, 10.0f, 90, 1},          // on a position: all of it there
        {10, 10, 8, 90, 8.1116f, 0, 6, 2.4558f, 45, 7},     // offset 90: positions 90..405
        {10, 5, 8, 10, 1.2326f, 325, 7, 9.0904f, 10, 8},    // before the first position
        {10, 350, 4, -45, 8.1915f, 315, 0, 5.7358f, 45, 1}, // negative offset
        {10, 300, 3, 400, 11.3716f, 280, 2, 3.9493f, 40, 3},
        {10, 359, 360, 0, 0.0f, 358, 358, 10.0f, 359, 359},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.amp << " @ " << c.phase << ", D " << c.D << ", offset " << c.offset);
        MassSplit s;
        ASSERT_TRUE(BalanceComputation::DivideMassa(c.amp, c.phase, c.D, c.offset, s));
        EXPECT_NEAR(s.massa1, c.m1, 1e-3);
        EXPECT_NEAR(s.massa2, c.m2, 1e-3);
        EXPECT_EQ(s.angulo1, c.a1);
        EXPECT_EQ(s.angulo2, c.a2);
        EXPECT_EQ(s.posicao1, c.n1);
        EXPECT_EQ(s.posicao2, c.n2);
        EXPECT_GE(s.massa1, -1e-5f);
        EXPECT_GE(s.massa2, -1e-5f);
        const C sum = mass(s.massa1, s.angulo1) + mass(s.massa2, s.angulo2);
        EXPECT_LT(std::abs(sum - mass(c.amp, c.phase)), 1e-4);
    }
    MassSplit s;
    // 3 and 360 are accepted in the table, so these are the first counts outside. With 2 the
    // positions face each other, sin 180 is 0, and two such holes cannot make up a mass at 45.
    EXPECT_FALSE(BalanceComputation::DivideMassa(10, 45, 2, 0, s));
    EXPECT_FALSE(BalanceComputation::DivideMassa(10, 45, 361, 0, s));
    EXPECT_FALSE(BalanceComputation::DivideMassa(std::nanf(""), 45, 8, 0, s));
    EXPECT_FALSE(BalanceComputation::DivideMassa(10, INFINITY, 8, 0, s));
    // An absurd offset typed into the trial angle still gives two holes that bracket the mass.
    ASSERT_TRUE(BalanceComputation::DivideMassa(10, 45, 4, 1e12f, s));
    EXPECT_GE(s.massa1, 0.0f);
    EXPECT_GE(s.massa2, 0.0f);
    // The angles are not checked: floats near 1e12 are 65536 apart, so where the positions fall
    // after folding depends on rounding. The sum has to be right wherever they are.
    EXPECT_LT(std::abs(mass(s.massa1, s.angulo1) + mass(s.massa2, s.angulo2) - mass(10, 45)), 1e-4);
}

TEST(Arco, PositionInDivisionsFromTheOffset)
{
    EXPECT_FLOAT_EQ(BalanceComputation::Arco(45, 4, 0), 0.5f);
    // 5 - 10 is -5, folded to 355, which is 7.89 divisions; DivideMassa places the same input
    // between positions 7 and 8.
    EXPECT_NEAR(BalanceComputation::Arco(5, 8, 10), 8.0 * 355.0 / 360.0, 1e-5);   // not negative
    EXPECT_NEAR(BalanceComputation::Arco(10, 8, 90), 8.0 * 280.0 / 360.0, 1e-5);
    EXPECT_FLOAT_EQ(BalanceComputation::Arco(100, 0, 0), 0.0f);
}

} // namespace
