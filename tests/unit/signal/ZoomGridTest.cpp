// The zoom DFT on the lines of a DFT of the padded block (the real-FFT path) and on every other
// grid (the chirp-z path), against sums computed here in double.

#include "signal/core/fft/FftCore.h"
#include "signal/core/uFFT.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

namespace {

using cd = std::complex<double>;

std::vector<float> randomSignal(std::size_t n, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    std::vector<float> x(n);
    for (float &v : x)
        v = d(gen);
    return x;
}

double sumAbs(const std::vector<float> &x)
{
    double s = 0;
    for (float v : x)
        s += std::abs(v);
    return s;
}

// sum_j x[j] e^(-2 pi i (f0 + k df) j dt) in double.
cd directLine(const std::vector<float> &x, std::int64_t k, double df, double f0, double dt)
{
    const double turns = (f0 + double(k) * df) * dt;
    const cd step = std::polar(1.0, -2.0 * std::numbers::pi * (turns - std::floor(turns)));
    cd p = 1.0, s = 0.0;
    for (float v : x) {
        s += double(v) * p;
        p *= step;
    }
    return s;
}

// Every line of a short spectrum; of a long one both ends, the lines around each multiple of
// `segment` (where the real path's sub-transforms meet) and a spread of others.
std::vector<std::int64_t> linesToCheck(std::int64_t m, std::int64_t segment)
{
    std::vector<std::int64_t> lines;
    if (m <= 3000) {
        for (std::int64_t k = 0; k < m; ++k)
            lines.push_back(k);
        return lines;
    }
    for (std::int64_t k : {std::int64_t(0), std::int64_t(1), m / 2, m - 2, m - 1})
        lines.push_back(k);
    for (std::int64_t s = segment; s < m; s += segment)
        for (std::int64_t k : {s - 1, s, s + 1})
            if (k < m)
                lines.push_back(k);
    for (std::int64_t i = 0; i < 120; ++i)
        lines.push_back((i * 7919) % m);
    return lines;
}

struct GridCase
{
    std::size_t n, m;
    double df, f0, dt;
    std::int64_t P;   // length of the real FFT the zoom DFT uses; 0: the chirp-z transform
    const char *what;
};

// The frame's sampling interval of 0.4 ms as it stores it (a float) and its line spacing
// 1000 / 2.5 / 0.4f computed in float: the grid is 1.5e-8 off a whole-number DFT length.
const double kFrameDt = double(0.4f) / 1000.0;

// The lines of a DFT of length P; `real`: the zoom DFT takes the real-FFT path.
GridCase onGrid(std::size_t n, std::size_t m, std::int64_t P, const char *what, bool real = true)
{
    const double dt = 4e-4;
    return {n, m, 1.0 / (double(P) * dt), 0.0, dt, real ? P : 0, what};
}

TEST(ZoomDft, RealPathAndChirpPathMatchTheDirectSum)
{
    const GridCase cases[] = {
        // the frame's grids: NP lines and 2 NP lines up to the maximum frequency
        onGrid(1024, 2048, 5120, "1024 -> 2048"),
        onGrid(32768, 32768, 81920, "32768 -> 32768"),
        onGrid(32768, 65536, 163840, "32768 -> 65536"),
        {1024, 2048, 1000.0 / 1024 / 2, 0, kFrameDt, 0, "frame's float grid, 1024 -> 2048"},
        {32768, 32768, 1000.0 / 32768, 0, kFrameDt, 0, "frame's float grid, 32768 -> 32768"},
        {32768, 65536, 1000.0 / 32768 / 2, 0, kFrameDt, 0, "frame's float grid, 32768 -> 65536"},
        // every odd factor, signals that end inside a row of the packed input, n = P
        onGrid(4096, 2049, 4096, "power of two, line P/2 included"),
        onGrid(6, 6, 6, "q = 3, one-point sub-transforms, all P lines"),
        onGrid(3000, 2000, 3072, "q = 3"),
        onGrid(600, 700, 704, "q = 11"),
        onGrid(999, 1500, 1152, "q = 9, lines past P/2"),
        onGrid(1300, 1300, 1664, "q = 13"),
        onGrid(1000, 300, 1920, "q = 15, few lines"),
        onGrid(5120, 2560, 5120, "n = P"),
        onGrid(1, 10, 10, "one sample"),
        onGrid(2, 40, 14, "q = 7, more lines than P: period P"),
        // grids of a DFT the real path leaves to the chirp-z transform
        onGrid(6000, 2048, 5120, "n > P", false),
        {4000, 3000, 1.0 / (5120 * 4e-4), 1.0 / (5120 * 4e-4) * 3, 4e-4, 0, "f0 on the grid"},
    };
    for (const GridCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<float> x = randomSignal(c.n, unsigned(c.n * 31 + c.m));
        if (c.f0 == 0.0) {
            std::int64_t P = FftCore::realGridLength(-c.df * c.dt, std::int64_t(c.n), std::int64_t(c.m));
            ASSERT_EQ(P, c.P);
        }
        std::vector<TFFTComplex> X(c.m, TFFTComplex{7, 7});
        uFFT::ZoomDFT(x, X, c.df, c.f0, c.dt, 0.0);

        const std::int64_t P = c.P > 0 ? c.P : std::llround(1.0 / (c.df * c.dt));
        const std::int64_t segment = P / 2 / std::max<std::int64_t>(1, P >> std::countr_zero(std::uint64_t(P)));
        const double tolerance = 5e-6 * sumAbs(x) + 1e-6;
        for (std::int64_t k : linesToCheck(std::int64_t(c.m), std::max<std::int64_t>(segment, 1))) {
            const cd want = directLine(x, k, c.df, c.f0, c.dt);
            const cd got(X[std::size_t(k)].r, X[std::size_t(k)].i);
            ASSERT_LT(std::abs(got - want), tolerance) << "line " << k << " of " << c.m;
        }
    }
}

TEST(ZoomDft, RealPathOnlyForWholeCheapGridsOfAnOddFactorUpTo15)
{
    struct Case { double w; std::int64_t n, m, P; const char *what; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {-1.0 / 81920, 32768, 32768, 81920, "5 x 2^14"},
        {-1.0 / 81920 * (1 + 4e-16), 32768, 65536, 81920, "rounding of the product df dt"},
        {-(1000.0 / 32768) * kFrameDt, 32768, 32768, 0, "1.5e-8 off: a visible phase error"},
        {-1.0 / 65536, 65536, 65536, 65536, "power of two"},
        {-1.0 / 6, 6, 6, 6, "3 x 2"},
        {-1.0 / (15 * 64), 900, 900, 15 * 64, "15 x 2^6"},
        {-1.0 / (17 * 64), 900, 900, 0, "17 x 2^6"},
        {-1.0 / 1000, 900, 900, 0, "125 x 8"},
        {-1.0 / 5, 5, 5, 0, "odd length"},
        {-1.0 / 5120, 5121, 2048, 0, "block longer than P"},
        {-1.0 / 5120, 5120, 2048, 5120, "block as long as P"},
        {-1.0 / 1048576, 10, 10, 0, "P far longer than a chirp-z of the block"},
        {1.0 / 5120, 1024, 1024, 0, "inverse direction"},
        {-1.0 / 5120, 0, 1024, 0, "empty block"},
        {nan, 1024, 1024, 0, "not a number"},
        {-0.75, 1, 1, 0, "less than two points"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FftCore::realGridLength(c.w, c.n, c.m), c.P) << c.what;
}

// Cached and freshly built tables give the same bits, from any number of threads at once.
TEST(ZoomDft, RealPathResultsDoNotDependOnTheCacheOrTheThread)
{
    const std::vector<float> x = randomSignal(4000, 5);
    auto run = [&](std::size_t n, std::size_t m, std::int64_t P) {
        std::vector<TFFTComplex> X(m);
        uFFT::ZoomDFT(std::span(x).first(n), X, 1.0 / (double(P) * 1e-3), 0, 1e-3, 0);
        return X;
    };
    FftCore::clearGridCache();
    const auto fresh = run(4000, 4000, 10240);
    EXPECT_EQ(FftCore::gridCacheStats().entries, 1u);
    EXPECT_EQ(run(4000, 4000, 10240), fresh);

    FftCore::setGridCacheLimit(0);
    FftCore::clearGridCache();
    EXPECT_EQ(run(4000, 4000, 10240), fresh);
    EXPECT_EQ(FftCore::gridCacheStats().entries, 0u);
    FftCore::setGridCacheLimit(std::size_t(32) << 20);

    // threads of different lengths share the cache and keep their own work buffers
    const auto small = run(900, 1200, 2560);
    FftCore::clearGridCache();
    std::vector<std::vector<TFFTComplex>> results(6);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] { results[t] = t % 2 ? run(900, 1200, 2560) : run(4000, 4000, 10240); });
    for (auto &t : threads)
        t.join();
    for (std::size_t t = 0; t < results.size(); ++t)
        EXPECT_EQ(results[t], t % 2 ? small : fresh) << "thread " << t;
}

} // namespace
