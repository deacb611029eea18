// The FFT engine at every instruction-set level it carries. ctest runs this whole program once
// per level (ZUNO_FFT_ISA, see tests/CMakeLists.txt), so every spectrum test of the signal
// engine, down to TabSignals, holds at each level; the tests here also walk every level the
// processor runs inside one process.

#include "signal/core/fft/FftCore.h"
#include "signal/core/uFFT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <complex>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using cd = std::complex<double>;

// A level the processor lacks cannot be run: every test of the program is skipped, with the
// reason, and ctest reports the run as skipped (SKIP_REGULAR_EXPRESSION). An unknown name is
// a mistake of whoever set the variable and fails.
class RequestedLevel : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const char *env = std::getenv("ZUNO_FFT_ISA");
        if (!env || !*env)
            return;
        const auto isa = FftCore::isaFromName(env);
        ASSERT_TRUE(isa.has_value()) << "ZUNO_FFT_ISA names no level: " << env;
        if (!FftCore::isaRuns(*isa)) {
            // printed as well as given to GTEST_SKIP: brief output leaves skip messages out
            std::fprintf(stderr, "FFT level %s not run: this processor or build lacks it\n", env);
            GTEST_SKIP() << "FFT level " << env << " not run";
        }
    }
};

[[maybe_unused]] ::testing::Environment *const requestedLevel =
    ::testing::AddGlobalTestEnvironment(new RequestedLevel);

std::vector<float> randomSignal(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> x(n);
    for (float &v : x)
        v = d(gen);
    return x;
}

// X[k] = sum_j x[j] e^(-2 pi i (k df)(j dt)), in double.
std::vector<cd> directSum(const std::vector<float> &x, std::size_t m, double df, double dt)
{
    std::vector<cd> X(m);
    for (std::size_t k = 0; k < m; ++k) {
        const cd step = std::polar(1.0, -2 * std::numbers::pi * double(k) * df * dt);
        cd p = 1, s = 0;
        for (float v : x) {
            s += double(v) * p;
            p *= step;
        }
        X[k] = s;
    }
    return X;
}

// Largest error over the spectrum, relative to the sum of |x| (the bound of any line).
double relativeError(const std::vector<TFFTComplex> &got, const std::vector<cd> &want, const std::vector<float> &x)
{
    double scale = 0, e = 0;
    for (float v : x)
        scale += std::abs(v);
    for (std::size_t k = 0; k < want.size(); ++k)
        e = std::max(e, std::abs(cd(got[k].r, got[k].i) - want[k]));
    return e / scale;
}

TEST(FftLevels, TheEnvironmentChoosesTheLevel)
{
    const char *env = std::getenv("ZUNO_FFT_ISA");
    if (env && *env) {
        EXPECT_STREQ(FftCore::isaName(FftCore::activeIsa()), env);
    } else {
        // unset: the best level the processor runs
        for (FftCore::Isa isa : FftCore::carriedIsas()) {
            if (FftCore::isaRuns(isa)) {
                EXPECT_GE(int(FftCore::activeIsa()), int(isa));
            }
        }
    }
    EXPECT_TRUE(FftCore::isaRuns(FftCore::Isa::Baseline));
    for (FftCore::Isa isa : FftCore::carriedIsas())
        EXPECT_EQ(FftCore::isaFromName(FftCore::isaName(isa)), isa);
    EXPECT_FALSE(FftCore::isaFromName("sse9").has_value());
}

// Every path of the engine equals the direct sum at every level: the chirp-z transform with
// one output block (its product is formed in place) and with several, the real transform of
// a DFT grid, and FFTs of powers of two and of other lengths (in place through the chirp-z).
TEST(FftLevels, EveryLevelGivesTheDirectSum)
{
    struct Case { const char *path; std::size_t n, m; double df, dt; };
    const Case zoom[] = {
        {"chirp-z, one block", 1000, 700, 0.37, 1e-3},
        {"chirp-z, many blocks", 100, 5000, 0.011, 0.01},
        {"real grid, q = 5", 4096, 8192, 1.0 / (5.0 * 4096 * 2e-4), 2e-4},
        {"real grid, q = 1", 1024, 600, 1.0 / (2048 * 1e-3), 1e-3},
    };
    const FftCore::Isa initial = FftCore::activeIsa();
    int levels = 0;
    for (FftCore::Isa isa : FftCore::carriedIsas()) {
        if (!FftCore::selectIsa(isa)) {
            std::printf("FFT level %s not run here: this processor lacks it\n", FftCore::isaName(isa));
            continue;
        }
        ++levels;
        const std::string level = FftCore::isaName(isa);
        for (const Case &c : zoom) {
            const std::vector<float> x = randomSignal(c.n, unsigned(c.n + c.m));
            std::vector<TFFTComplex> X(c.m);
            uFFT::ZoomDFT(x, X, c.df, 0, c.dt, 0);
            EXPECT_LT(relativeError(X, directSum(x, c.m, c.df, c.dt), x), 5e-6) << level << ": " << c.path;
        }
        for (std::size_t n : {8u, 4096u, 1000u, 6u}) {
            const std::vector<float> x = randomSignal(n, unsigned(n));
            std::vector<TFFTComplex> X(n);
            uFFT::FFT(x, X);
            EXPECT_LT(relativeError(X, directSum(x, n, 1.0, 1.0 / double(n)), x), 5e-6) << level << ": FFT of " << n;
        }
    }
    EXPECT_GE(levels, 1);
    ASSERT_TRUE(FftCore::selectIsa(initial));
}

} // namespace
