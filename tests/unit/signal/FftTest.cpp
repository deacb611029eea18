// The FFT unit against transforms computed here in double precision.

#include "signal/core/fft/FftCore.h"
#include "signal/core/uFFT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

namespace {

using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// The generator is fully determined by the seed, so a failing case repeats with the same samples.
// How the distribution maps its output to floats is up to the standard library, so the tests
// compute their expected values from x instead of storing numbers.
std::vector<float> randomSignal(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> x(n);
    for (float &v : x)
        v = d(gen);
    return x;
}

// No line of a transform of x can exceed this sum, because each sample is multiplied by a factor
// of magnitude 1. The tests scale their single-precision tolerances by it, so one limit serves
// both short and long signals.
double sumAbs(const std::vector<float> &x)
{
    double s = 0;
    for (float v : x)
        s += std::abs(v);
    return s;
}

// X[k] = sum_n x[n] e^(sign 2 pi i (f0 + k df)(t0 + n dt)), by phasor recurrence in double.
std::vector<cd> directZoom(const std::vector<cd> &x, std::size_t m, double df, double f0, double dt, double t0,
                           double sign)
{
    std::vector<cd> X(m);
    for (std::size_t k = 0; k < m; ++k) {
        const double f = f0 + double(k) * df;
        // p starts at the phase of the first sample time t0 and is turned by one dt per sample,
        // which saves a sine and cosine for each term. The rounding that builds up in double over
        // a few thousand samples stays far below the 5e-6 relative tolerance used by the tests.
        cd p = std::polar(1.0, sign * 2 * kPi * f * t0);
        const cd step = std::polar(1.0, sign * 2 * kPi * f * dt);
        cd s = 0;
        for (std::size_t n = 0; n < x.size(); ++n) {
            s += x[n] * p;
            p *= step;
        }
        X[k] = s;
    }
    return X;
}

std::vector<cd> toComplex(const std::vector<float> &x)
{
    return std::vector<cd>(x.begin(), x.end());
}

// The length of want sets the range, so got must hold at least as many lines.
double maxError(const std::vector<TFFTComplex> &got, const std::vector<cd> &want)
{
    double e = 0;
    for (std::size_t k = 0; k < want.size(); ++k)
        e = std::max(e, std::abs(cd(got[k].r, got[k].i) - want[k]));
    return e;
}

TEST(ComplexHelpers, ArgumentCoversEveryQuadrantAndAxis)
{
    struct Case { float re, im; double arg; };
    // The negative real axis is expected at -pi, where std::atan2(0, -1) gives +pi, and the origin
    // is expected to give 0.
    const Case cases[] = {
        {0, 0, 0},        {0, -1, -kPi / 2}, {-1, 0, -kPi},          {0, 1, kPi / 2},
        {1, 0, 0},        {1, 1, kPi / 4},   {-1, 1, 3 * kPi / 4},  {-1, -1, -3 * kPi / 4},
        {2, -2, -kPi / 4},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(uFFT::ComplexArg({c.re, c.im}), c.arg, 1e-6) << c.re << "," << c.im;
}

TEST(ComplexHelpers, ArithmeticAndPolar)
{
    const TFFTComplex a{3, 4}, b{1, -2};
    EXPECT_FLOAT_EQ(uFFT::ComplexAbs(a), 5.0f);
    const TFFTComplex p = uFFT::ComplexMul(a, b);   // (3+4i)(1-2i) = 11 - 2i
    EXPECT_FLOAT_EQ(p.r, 11.0f);
    EXPECT_FLOAT_EQ(p.i, -2.0f);
    // Dividing the product by b has to give back a = 3 + 4i.
    const TFFTComplex q = uFFT::ComplexDiv(p, b);
    EXPECT_NEAR(q.r, 3.0f, 1e-6);
    EXPECT_NEAR(q.i, 4.0f, 1e-6);
    const TFFTComplex z = uFFT::ComplexPolar(2.0f, float(kPi / 6));
    EXPECT_NEAR(z.r, std::sqrt(3.0), 1e-6);
    EXPECT_NEAR(z.i, 1.0, 1e-6);
}

TEST(Fft, MatchesDirectDftForPowersOfTwoAndOtherLengths)
{
    for (std::size_t n : {1u, 2u, 3u, 4u, 6u, 8u, 12u, 16u, 30u, 64u, 1000u, 1001u, 4096u, 6000u}) {
        const std::vector<float> x = randomSignal(n, unsigned(n));
        std::vector<TFFTComplex> X(n);
        uFFT::FFT(x, X);
        // With df = 1/n and dt = 1 the exponent becomes k j / n for line k and sample j, which is
        // the plain DFT. The extra 1e-6 in the limit below keeps it above zero for very small
        // sums.
        const auto want = directZoom(toComplex(x), n, 1.0 / double(n), 0, 1, 0, -1);
        EXPECT_LT(maxError(X, want), 5e-6 * sumAbs(x) + 1e-6) << "n = " << n;
    }
}

TEST(Fft, LengthOneKeepsTheSample)
{
    const std::vector<float> x{2.5f};
    std::vector<TFFTComplex> X{{9, 9}};
    uFFT::FFT(x, X);
    EXPECT_EQ(X[0], (TFFTComplex{2.5f, 0.0f}));
}

TEST(Fft, InverseRestoresTheSignal)
{
    for (std::size_t n : {1u, 2u, 5u, 6u, 8u, 100u, 1000u, 1024u, 4096u, 4097u}) {
        const std::vector<float> x = randomSignal(n, unsigned(7 * n));
        std::vector<TFFTComplex> X(n);
        // 99 lies outside the signal's range of -1 to 1, so a sample that IFFT leaves unwritten
        // fails the comparison. The test applies no factor of its own, so the division by n must
        // happen inside the FFT and IFFT pair.
        std::vector<float> y(n, 99.0f);
        uFFT::FFT(x, X);
        uFFT::IFFT(X, y);
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_NEAR(y[i], x[i], 2e-5) << "n = " << n << ", sample " << i;
    }
}

TEST(Fft, EvenInverseReadsOnlyTheLowerHalf)
{
    const std::vector<float> x = randomSignal(64, 3);
    std::vector<TFFTComplex> X(64);
    uFFT::FFT(x, X);
    for (std::size_t k = 33; k < 64; ++k)
        X[k] = {1e6f, -1e6f};   // the upper half is taken as the mirror, whatever it holds
    std::vector<float> y(64);
    uFFT::IFFT(X, y);
    for (std::size_t i = 0; i < 64; ++i)
        EXPECT_NEAR(y[i], x[i], 1e-5);
}

TEST(Fft, ShortOutputArraysFailAndStayUntouched)
{
    const std::vector<float> x = randomSignal(8, 1);
    std::vector<TFFTComplex> X(7, TFFTComplex{1, 2});
    // A try block is used because the message is compared as well as the type. FAIL ends the test
    // if the call returns normally.
    try {
        uFFT::FFT(x, X);
        FAIL() << "no failure";
    } catch (const uFFT::AssertionFailure &e) {
        EXPECT_STREQ(e.what(), "FFT: spectrum array too short");
    }
    // The length check must come before the first write, otherwise some of these elements would
    // have changed.
    for (const TFFTComplex &c : X)
        EXPECT_EQ(c, (TFFTComplex{1, 2}));

    const std::vector<TFFTComplex> S(8, TFFTComplex{1, 0});
    std::vector<float> y(7, 3.0f);
    try {
        uFFT::IFFT(S, y);
        FAIL() << "no failure";
    } catch (const uFFT::AssertionFailure &e) {
        EXPECT_STREQ(e.what(), "IFFT: signal array too short");
    }
    for (float v : y)
        EXPECT_EQ(v, 3.0f);

    std::vector<TFFTComplex> none;
    // y still has 7 elements here, so an empty spectrum is accepted together with a longer signal
    // array.
    uFFT::FFT(std::vector<float>{}, none);   // empty input: nothing, no failure
    uFFT::IFFT(none, y);
}

TEST(ZoomDft, MatchesDirectTransformOnAnyGrid)
{
    struct Case { std::size_t n, m; double df, f0, dt, t0; };
    // The third grid has df = 1 / (2.5 * 1000 * 0.0004) = 1 Hz, so its 1000 lines reach 999 Hz at
    // a sampling rate of 2500 Hz. Non-zero f0 and t0 occur together in the fourth case, which
    // checks the starting phase of both grids. A single sample at time 0 gives the same value on
    // every line.
    const Case cases[] = {
        {6, 6, 1.0 / 6, 0, 1, 0},
        {1000, 700, 0.37, 12.5, 1e-3, 0},
        {1000, 1000, 1.0 / (2.5 * 1000 * 4e-4), 0, 4e-4, 0},        // NP lines up to the maximum frequency
        {100, 5000, 0.011, 3.0, 0.01, 0.25},                         // many output blocks
        {4096, 8192, 1.0 / (5.0 * 4096 * 2e-4), 0, 2e-4, 0},        // 2 NP lines of a final spectrum
        {1, 10, 0.1, 0, 1, 0},
    };
    for (const Case &c : cases) {
        const std::vector<float> x = randomSignal(c.n, unsigned(c.n + c.m));
        std::vector<TFFTComplex> X(c.m);
        uFFT::ZoomDFT(x, X, c.df, c.f0, c.dt, c.t0);
        const auto want = directZoom(toComplex(x), c.m, c.df, c.f0, c.dt, c.t0, -1);
        EXPECT_LT(maxError(X, want), 5e-6 * sumAbs(x) + 1e-6) << "n = " << c.n << ", m = " << c.m;
    }
}

TEST(ZoomDft, NaturalGridEqualsFft)
{
    for (std::size_t n : {6u, 1000u, 4096u}) {
        const std::vector<float> x = randomSignal(n, 11);
        const double dt = 2e-4;
        std::vector<TFFTComplex> Z(n), F(n);
        // df = 1 / (n dt) makes dt cancel in the exponent, leaving the grid of the FFT. For 1000
        // samples of 0.0002 s the lines are 5 Hz apart.
        uFFT::ZoomDFT(x, Z, 1.0 / (double(n) * dt), 0, dt, 0);
        uFFT::FFT(x, F);
        for (std::size_t k = 0; k < n; ++k) {
            ASSERT_NEAR(Z[k].r, F[k].r, 2e-6 * sumAbs(x)) << k;
            ASSERT_NEAR(Z[k].i, F[k].i, 2e-6 * sumAbs(x)) << k;
        }
    }
}

TEST(ZoomDft, EmptyArrays)
{
    // The 7s show that an empty signal still writes the output, as zeros.
    std::vector<TFFTComplex> X(5, TFFTComplex{7, 7});
    uFFT::ZoomDFT(std::vector<float>{}, X, 1, 0, 1, 0);
    for (const TFFTComplex &c : X)
        EXPECT_EQ(c, (TFFTComplex{0, 0}));
    std::vector<TFFTComplex> none;
    uFFT::ZoomDFT(randomSignal(4, 1), none, 1, 0, 1, 0);   // nothing to do
}

// An impulse has a flat spectrum: every line of a long chirp-z output has magnitude 1, so
// drift of the chirp across blocks and across the 4096-step renormalisation would show.
TEST(ZoomDft, LongOutputShowsNoGrowth)
{
    std::vector<float> x(64, 0.0f);
    x[0] = 1.0f;
    std::vector<TFFTComplex> X(20000);
    uFFT::ZoomDFT(x, X, 0.0123, 0, 1e-3, 0);
    for (std::size_t k = 0; k < X.size(); ++k)
        ASSERT_NEAR(uFFT::ComplexAbs(X[k]), 1.0f, 1e-5) << "line " << k;
    // These lines lie on either side of 4096, and the limit is ten times tighter than above, so a
    // small jump there is noticed even if both magnitudes pass on their own.
    EXPECT_NEAR(uFFT::ComplexAbs(X[4095]), uFFT::ComplexAbs(X[4097]), 1e-6);
}

TEST(ZoomIdft, MatchesDirectInverseAndAppliesScale)
{
    struct Case { std::size_t m, n; double df, f0, dt, t0; };
    const Case cases[] = {
        {512, 512, 1.0 / (2.5 * 512 * 4e-4), 0, 4e-4, 0},
        {300, 1000, 0.5, 2.0, 1e-3, 0.1},
        {7, 5000, 1.0, 0, 1e-4, 0},   // more than 4096 outputs
    };
    for (const Case &c : cases) {
        std::vector<float> re = randomSignal(c.m, 5), im = randomSignal(c.m, 6);
        std::vector<TFFTComplex> X(c.m);
        std::vector<cd> Xd(c.m);
        for (std::size_t k = 0; k < c.m; ++k) {
            X[k] = {re[k], im[k]};
            Xd[k] = cd(re[k], im[k]);
        }
        // x[n] = Re sum_k X[k] e^(+2 pi i (f0 + k df)(t0 + n dt)): the same sum with roles exchanged
        std::vector<cd> want(c.n);
        // This reference calls std::polar for every term instead of using a recurrence. It costs m
        // * n calls, 300000 for the second case.
        for (std::size_t n = 0; n < c.n; ++n) {
            cd s = 0;
            for (std::size_t k = 0; k < c.m; ++k)
                s += Xd[k] * std::polar(1.0, 2 * kPi * (c.f0 + double(k) * c.df) * (c.t0 + double(n) * c.dt));
            want[n] = s;
        }
        for (float scale : {1.0f, 0.5f}) {
            std::vector<float> x(c.n);
            // The time grid comes before the frequency grid here, the reverse of ZoomDFT. All four
            // are doubles, so a swapped pair would compile without complaint.
            uFFT::ZoomIDFT(X, x, scale, c.dt, c.t0, c.df, c.f0);
            double e = 0;
            // The random spectrum has no conjugate symmetry, so the full sum is complex and just
            // its real part is expected in x.
            for (std::size_t n = 0; n < c.n; ++n)
                e = std::max(e, std::abs(double(x[n]) - scale * want[n].real()));
            EXPECT_LT(e, 1e-5 * double(c.m)) << "m = " << c.m << ", scale " << scale;
        }
    }
}

TEST(CosineWindow, HannOnFourAndFiveSamples)
{
    std::vector<float> four(4, 1.0f);
    std::array<float, 2> gains{};
    uFFT::CosineWindow(four, uFFT::HannWindow, gains);
    // The weight of sample i of N is a0 + a1 cos(2 pi (i - (N - 1) / 2) / N). For N = 4 the
    // offsets 1.5 and 0.5 give the angles 3 pi / 4 and pi / 4, so the weights are about 0.146 and
    // 0.854.
    const double outer = 0.5 + 0.5 * std::cos(3 * kPi / 4), inner = 0.5 + 0.5 * std::cos(kPi / 4);
    const double want4[] = {outer, inner, inner, outer};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(four[i], want4[i], 1e-7);
    EXPECT_FLOAT_EQ(gains[0], 0.5f);
    // The second gain is the mean square of the window, a0^2 + a1^2 / 2 = 0.25 + 0.125.
    EXPECT_FLOAT_EQ(gains[1], 0.375f);

    std::vector<float> five(5, 2.0f);
    uFFT::CosineWindow(five, uFFT::HannWindow, gains);
    EXPECT_FLOAT_EQ(five[2], 2.0f);   // centre: a0 + a1
    EXPECT_FLOAT_EQ(five[1], five[3]);
    EXPECT_NEAR(five[0], 2 * (0.5 + 0.5 * std::cos(4 * kPi / 5)), 1e-6);
    EXPECT_GT(five[0], 0.0f);   // never exactly 0 at the ends

    std::vector<float> none;
    // The gains are cleared so that the Hann values cannot pass for the new ones. They depend on
    // the coefficients alone, so an empty array still yields them.
    gains = {};
    const double blackman[] = {0.42, 0.5, 0.08};
    uFFT::CosineWindow(none, blackman, gains);
    EXPECT_FLOAT_EQ(gains[0], 0.42f);
    EXPECT_FLOAT_EQ(gains[1], float(0.42 * 0.42 + (0.25 + 0.0064) / 2));
}

TEST(SpectrumArrays, AmplitudePhaseRoundTripAndShortArrays)
{
    const std::vector<TFFTComplex> s{{3, 4}, {0, -2}, {-1, 0}};
    // Neither length matches the three lines: the longer array is filled up with zeros and the
    // shorter one is cut off without a failure.
    std::vector<float> mag(5, 9.0f), ph(2, 9.0f);
    uFFT::SpectrumAmpPhase(s, mag, ph);
    EXPECT_EQ(mag, (std::vector<float>{5, 2, 1, 0, 0}));
    EXPECT_NEAR(ph[0], std::atan2(4.0, 3.0), 1e-6);
    EXPECT_NEAR(ph[1], -kPi / 2, 1e-6);

    std::vector<TFFTComplex> back(4, TFFTComplex{9, 9});
    uFFT::SpectrumFromAmpPhase(mag, ph, back);   // phase missing beyond 2 counts as 0
    EXPECT_NEAR(back[0].r, 3, 1e-6);
    EXPECT_NEAR(back[0].i, 4, 1e-6);
    EXPECT_NEAR(back[1].i, -2, 1e-6);
    // The source line was -1, whose sign lives in the phase. Without a phase the amplitude 1 comes
    // back as +1.
    EXPECT_EQ(back[2], (TFFTComplex{1, 0}));
    EXPECT_EQ(back[3], (TFFTComplex{0, 0}));

    std::vector<float> v{1, -2, 3};
    uFFT::ScaleArray(v, -2);
    EXPECT_EQ(v, (std::vector<float>{-2, 4, -6}));
}

TEST(ChirpPlans, WorkSizeFollowsTheCostEstimateAndIsBounded)
{
    // Three inputs and three outputs need 3 + 3 - 1 = 5 points, rounded up to 8.
    EXPECT_EQ(FftCore::chirpWorkSize(3, 3), 8);
    // One block would need 98303 points and so a size of 131072. The expected 65536 leaves room
    // for 32769 outputs at a time, which means at least two blocks.
    EXPECT_EQ(FftCore::chirpWorkSize(32768, 65536), 65536);
    EXPECT_EQ(FftCore::chirpWorkSize(32768, 32768), 65536);
    EXPECT_EQ(FftCore::chirpWorkSize(0, 10), 0);
    EXPECT_LE(FftCore::chirpWorkSize(1, std::int64_t(1) << 40), std::int64_t(1) << FftCore::kMaxLog2);
    // The input cannot exceed the largest work size, whereas a huge output count is merely
    // bounded, as the line above shows.
    EXPECT_THROW(FftCore::chirpWorkSize((std::int64_t(1) << FftCore::kMaxLog2) + 1, 4), std::length_error);
}

// Cached plans give the same bits as freshly built ones, from any number of threads.
TEST(ChirpPlans, CachedUncachedAndConcurrentResultsAreIdentical)
{
    const std::vector<float> x = randomSignal(3000, 17);
    auto run = [&] {
        std::vector<TFFTComplex> X(5000);
        uFFT::ZoomDFT(x, X, 0.21, 0, 1e-3, 0);
        return X;
    };
    // Clearing first makes the next run build its plan, so the second run can be compared with it
    // as the cached one.
    FftCore::clearChirpCache();
    const auto fresh = run();
    EXPECT_GE(FftCore::chirpCacheStats().entries, 1u);
    const auto cached = run();
    EXPECT_EQ(fresh, cached);

    // With a limit of 0 the run must leave no entry behind and still give the same bits.
    FftCore::setChirpCacheLimit(0);
    FftCore::clearChirpCache();
    EXPECT_EQ(run(), fresh);
    EXPECT_EQ(FftCore::chirpCacheStats().entries, 0u);
    // The limit is shared by the whole process, so it is raised again to 96 MiB before the threads
    // run and for later tests.
    FftCore::setChirpCacheLimit(std::size_t(96) << 20);

    // The empty cache lets the four threads ask for the same plan while none is stored yet.
    FftCore::clearChirpCache();
    std::vector<std::vector<TFFTComplex>> results(4);
    std::vector<std::thread> threads;
    // Each thread writes its own element, and results is not resized while they run, so the
    // captured references stay valid. The shared x is only read.
    for (auto &r : results)
        threads.emplace_back([&r, &run] { r = run(); });
    for (auto &t : threads)
        t.join();
    for (const auto &r : results)
        EXPECT_EQ(r, fresh);
}

} // namespace
