// Real spectra on the grid of a DFT of length P = q 2^s (q odd, s >= 1).
//
// The real signal x, zero-padded to P, is packed as z[j] = x[2j] + i x[2j+1] (P/2 complex
// values). Its DFT Z of length P/2 = q H is split by decimation in time into the q sequences
// z_r[m] = z[q m + r], each transformed by a power-of-two FFT of H points:
//     Z[j + H s] = sum_r W^(r j) W_q^(r s) Z_r[j],   W = e^(-2 pi i / (P/2)), W_q = e^(-2 pi i / q),
// and the real spectrum follows by the usual split
//     X[k] = (Z[k] + conj Z[P/2 - k]) / 2 + e^(-2 pi i k / P) (Z[k] - conj Z[P/2 - k]) / 2i.
//
// The power-of-two transforms are the core's inverse ones (scrambled order in, natural order
// out) applied to conjugated data: inverse(conj a) = conj(forward a). The input is therefore
// gathered straight into scrambled order, the sub-spectra come out in natural order and
// conjugated, and the combination and split work on conjugated values throughout, so no
// reordering pass is needed anywhere.

#include "signal/core/fft/FftCore.h"
#include "signal/core/fft/FftKernels.h"
#include "signal/core/fft/PlanCache.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace FftCore {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr std::int64_t kMaxOddFactor = 15;
constexpr std::int64_t kMaxGridLength = std::int64_t(1) << 26;
// Largest phase error, in turns, that snapping a grid to the nearest DFT grid may cause on any
// product of a line and a sample: far below what single precision resolves (about 1e-8).
constexpr double kMaxPhaseErrorTurns = 1e-9;

struct GridPlan
{
    std::int64_t P = 0, H = 0;
    int q = 1, log2H = 0;
    FloatBuffer comb;   // for r = 1..q-1: conj W^(r j), j < H: real parts (H), imaginary parts (H)
    FloatBuffer half;   // e^(-2 pi i k / P) / 2, k <= P/2: real parts (P/2 + 1), imaginary parts
    std::size_t bytes = 0;
};

std::shared_ptr<const GridPlan> buildGridPlan(const std::int64_t &P)
{
    auto plan = std::make_shared<GridPlan>();
    plan->P = P;
    const int s = std::countr_zero(std::uint64_t(P));
    plan->q = int(P >> s);
    plan->log2H = s - 1;
    plan->H = std::int64_t(1) << plan->log2H;
    const std::int64_t H = plan->H;
    const std::int64_t q = plan->q;

    plan->comb.resize(std::size_t(2 * (q - 1) * H));
    for (std::int64_t r = 1; r < q; ++r) {
        float *wr = plan->comb.data() + 2 * (r - 1) * H;
        float *wi = wr + H;
        for (std::int64_t j = 0; j < H; ++j) {
            // W^(r j) with W = e^(-2 pi i 2 / P), reduced exactly before the angle is formed
            const double a = kTwoPi * double((2 * r * j) % P) / double(P);
            wr[j] = float(std::cos(a));
            wi[j] = float(std::sin(a));   // conjugate
        }
    }

    const std::int64_t h2 = P / 2 + 1;
    plan->half.resize(std::size_t(2 * h2));
    for (std::int64_t k = 0; k < h2; ++k) {
        const double a = -kTwoPi * double(k) / double(P);
        plan->half.data()[k] = float(0.5 * std::cos(a));
        plan->half.data()[h2 + k] = float(0.5 * std::sin(a));
    }
    plan->bytes = sizeof(float) * (plan->comb.size() + plan->half.size());
    return plan;
}

PlanCache<std::int64_t, GridPlan> &gridCache()
{
    static PlanCache<std::int64_t, GridPlan> cache(std::size_t(32) << 20);
    return cache;
}

template <int Q>
void transform(const GridPlan &plan, const float *x, std::int64_t n, float *re, float *im)
{
    const Kernels &k = kernels();
    k.gather[(Q - 1) / 2](x, n, re, im, plan.H, plan.log2H);
    for (int r = 0; r < Q; ++r)
        inverseScrambled(re + r * plan.H, im + r * plan.H, plan.log2H);
    if constexpr (Q > 1)
        k.combine[(Q - 1) / 2](re, im, plan.H, plan.comb.data());
}

struct GridScratch
{
    FloatBuffer re, im;
};

} // namespace

std::int64_t realGridLength(double w, std::int64_t n, std::int64_t m)
{
    if (n <= 0 || m <= 0 || !(w < 0.0) || !std::isfinite(w))
        return 0;
    const double inv = -1.0 / w;
    if (!(inv >= 2.0) || inv > double(kMaxGridLength))
        return 0;
    const std::int64_t P = std::llround(inv);
    if (P % 2 != 0 || (P >> std::countr_zero(std::uint64_t(P))) > kMaxOddFactor || n > P)
        return 0;
    // (-w) P - 1, exactly rounded; the phase error of line k at sample j is k j |that| / P turns
    const double residual = std::fabs(std::fma(-w, double(P), -1.0));
    if (residual * double(m - 1) * double(n - 1) > kMaxPhaseErrorTurns * double(P))
        return 0;
    // Work in points times levels: one complex FFT of P/2 points with its combination and
    // split (counted as P log2 P, on the safe side) against the chirp-z transform's forward
    // FFT and one inverse FFT per output block.
    const std::int64_t L = chirpWorkSize(n, m);
    const std::int64_t blocks = (m + (L - n)) / (L - n + 1);
    const double chirp = double(blocks + 1) * double(L) * std::log2(double(L));
    const double grid = double(P) * std::log2(double(P));
    return grid <= chirp ? P : 0;
}

void realGridDft(const float *x, std::int64_t n, float *y, std::int64_t m, std::int64_t P)
{
    if (m <= 0)
        return;
    const std::shared_ptr<const GridPlan> plan = gridCache().get(P, buildGridPlan);
    const std::int64_t half = P / 2;

    thread_local GridScratch scratch;
    if (scratch.re.size() < std::size_t(half)) {
        scratch.re.resize(std::size_t(half));
        scratch.im.resize(std::size_t(half));
    }
    float *re = scratch.re.data();
    float *im = scratch.im.data();

    switch (plan->q) {
    case 1: transform<1>(*plan, x, n, re, im); break;
    case 3: transform<3>(*plan, x, n, re, im); break;
    case 5: transform<5>(*plan, x, n, re, im); break;
    case 7: transform<7>(*plan, x, n, re, im); break;
    case 9: transform<9>(*plan, x, n, re, im); break;
    case 11: transform<11>(*plan, x, n, re, im); break;
    case 13: transform<13>(*plan, x, n, re, im); break;
    case 15: transform<15>(*plan, x, n, re, im); break;
    default: return;   // not a length realGridLength gives
    }

    // re/im hold conj Z[k], k < P/2. Lines 0 and P/2 are real: Re Z[0] +- Im Z[0].
    y[0] = re[0] - im[0];
    y[1] = 0.0f;
    const float *hr = plan->half.data();
    const float *hi = hr + half + 1;
    kernels().split(re, im, hr, hi, half, std::min(m, half), y);
    if (m > half) {
        y[2 * half] = re[0] + im[0];
        y[2 * half + 1] = 0.0f;
    }
    // Lines past P/2: conj X[P - k], with period P.
    for (std::int64_t k = half + 1; k < m; ++k) {
        const std::int64_t kk = k % P;
        if (kk <= half) {
            y[2 * k] = y[2 * kk];
            y[2 * k + 1] = y[2 * kk + 1];
        } else {
            y[2 * k] = y[2 * (P - kk)];
            y[2 * k + 1] = -y[2 * (P - kk) + 1];
        }
    }
}

CacheStats gridCacheStats()
{
    return gridCache().stats();
}

void clearGridCache()
{
    gridCache().clear();
}

void setGridCacheLimit(std::size_t bytes)
{
    gridCache().setLimit(bytes);
}

} // namespace FftCore
