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
#include "signal/core/fft/FftTarget.h"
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

// Eight floats as one value; the compiler maps the operations to whatever vector width the
// clone has (two SSE registers in the baseline one).
typedef float Float8 __attribute__((vector_size(32)));

// Rows r[0..7] become columns: r[i][j] <- r[j][i].
[[gnu::always_inline]] inline void transpose8(Float8 *r)
{
    const Float8 t0 = __builtin_shufflevector(r[0], r[1], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t1 = __builtin_shufflevector(r[0], r[1], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 t2 = __builtin_shufflevector(r[2], r[3], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t3 = __builtin_shufflevector(r[2], r[3], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 t4 = __builtin_shufflevector(r[4], r[5], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t5 = __builtin_shufflevector(r[4], r[5], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 t6 = __builtin_shufflevector(r[6], r[7], 0, 8, 1, 9, 4, 12, 5, 13);
    const Float8 t7 = __builtin_shufflevector(r[6], r[7], 2, 10, 3, 11, 6, 14, 7, 15);
    const Float8 s0 = __builtin_shufflevector(t0, t2, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 s1 = __builtin_shufflevector(t0, t2, 2, 3, 10, 11, 6, 7, 14, 15);
    const Float8 s2 = __builtin_shufflevector(t1, t3, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 s3 = __builtin_shufflevector(t1, t3, 2, 3, 10, 11, 6, 7, 14, 15);
    const Float8 s4 = __builtin_shufflevector(t4, t6, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 s5 = __builtin_shufflevector(t4, t6, 2, 3, 10, 11, 6, 7, 14, 15);
    const Float8 s6 = __builtin_shufflevector(t5, t7, 0, 1, 8, 9, 4, 5, 12, 13);
    const Float8 s7 = __builtin_shufflevector(t5, t7, 2, 3, 10, 11, 6, 7, 14, 15);
    r[0] = __builtin_shufflevector(s0, s4, 0, 1, 2, 3, 8, 9, 10, 11);
    r[1] = __builtin_shufflevector(s1, s5, 0, 1, 2, 3, 8, 9, 10, 11);
    r[2] = __builtin_shufflevector(s2, s6, 0, 1, 2, 3, 8, 9, 10, 11);
    r[3] = __builtin_shufflevector(s3, s7, 0, 1, 2, 3, 8, 9, 10, 11);
    r[4] = __builtin_shufflevector(s0, s4, 4, 5, 6, 7, 12, 13, 14, 15);
    r[5] = __builtin_shufflevector(s1, s5, 4, 5, 6, 7, 12, 13, 14, 15);
    r[6] = __builtin_shufflevector(s2, s6, 4, 5, 6, 7, 12, 13, 14, 15);
    r[7] = __builtin_shufflevector(s3, s7, 4, 5, 6, 7, 12, 13, 14, 15);
}

// Scrambled-order input of the q transforms: position p of transform r holds
// conj z_r[idx[p]] = x[2 q m + 2 r] - i x[2 q m + 2 r + 1], m = idx[p], zero past the signal.
//
// From 8 points on, the positions come in blocks of 8 holding lines c + t H/8 (t < 8) for one
// c per block: the block of every transform is a column of the 8 x 2q matrix whose row t is
// the signal's row c + t H/8 (2q floats). Rows of at least 8 floats are transposed in 8 x 8
// pieces (the last piece overlapping the one before it), so that every store is a whole block.
template <int Q>
ZUNO_FFT_CLONES void gather(const float *x, std::int64_t n, float *re, float *im, std::int64_t H, int log2H)
{
    constexpr std::int64_t row = 2 * Q;
    const std::int64_t full = n / row;   // rows wholly inside the signal
    float tail[row] = {};
    const float zero[row] = {};
    if (full < H)
        std::copy(x + full * row, x + n, tail);
    const std::uint32_t *idx = scrambledIndex(log2H).data();
    auto rowOf = [&](std::int64_t m) { return m < full ? x + m * row : (m == full ? tail : zero); };

    if (row < 8 || log2H < 3) {
        for (std::int64_t p = 0; p < H; ++p) {
            const float *src = rowOf(idx[p]);
            for (int r = 0; r < Q; ++r) {
                re[r * H + p] = src[2 * r];
                im[r * H + p] = -src[2 * r + 1];
            }
        }
        return;
    }

    const std::int64_t slice = H / 8;
    for (std::int64_t p0 = 0; p0 < H; p0 += 8) {
        const std::int64_t c = idx[p0];
        if (c > full) {   // past the signal: the whole block is zero
            const Float8 z = {};
            for (int r = 0; r < Q; ++r) {
                std::memcpy(re + r * H + p0, &z, sizeof z);
                std::memcpy(im + r * H + p0, &z, sizeof z);
            }
            continue;
        }
        const float *src[8];
        for (int t = 0; t < 8; ++t)
            src[t] = rowOf(c + t * slice);
        auto piece = [&](std::int64_t off) {
            Float8 v[8];
            for (int t = 0; t < 8; ++t)
                std::memcpy(&v[t], src[t] + off, sizeof(Float8));
            transpose8(v);
            for (int l = 0; l < 8; ++l) {
                const std::int64_t col = off + l;
                if (col % 2 == 0) {
                    std::memcpy(re + (col / 2) * H + p0, &v[l], sizeof(Float8));
                } else {
                    const Float8 neg = -v[l];
                    std::memcpy(im + (col / 2) * H + p0, &neg, sizeof(Float8));
                }
            }
        };
        for (std::int64_t off = 0; off + 8 <= row; off += 8)
            piece(off);
        if (row % 8 != 0)
            piece(row - 8);
    }
}

// In place: the conjugated sub-spectra conj Z_r[j] (transform r in re/im + r H) become
// conj Z[j + H s] (at re/im + s H), an odd-length q-point DFT per j with symmetric pairs.
template <int Q>
ZUNO_FFT_CLONES void combine(float *re, float *im, std::int64_t H, const float *tw)
{
    constexpr int h = (Q - 1) / 2;
    float cs[h + 1][h + 1], sn[h + 1][h + 1];
    for (int r = 1; r <= h; ++r)
        for (int s = 1; s <= h; ++s) {
            const double a = kTwoPi * double((r * s) % Q) / double(Q);
            cs[r][s] = float(std::cos(a));
            sn[r][s] = float(std::sin(a));
        }
    ZUNO_IVDEP
    for (std::int64_t j = 0; j < H; ++j) {
        float tr[Q], ti[Q];
        tr[0] = re[j];
        ti[0] = im[j];
        for (int r = 1; r < Q; ++r) {
            const float cr = re[r * H + j], ci = im[r * H + j];
            const float wr = tw[2 * (r - 1) * H + j], wi = tw[(2 * r - 1) * H + j];
            tr[r] = cr * wr - ci * wi;
            ti[r] = cr * wi + ci * wr;
        }
        float ar[h + 1], ai[h + 1], br[h + 1], bi[h + 1];
        float z0r = tr[0], z0i = ti[0];
        for (int r = 1; r <= h; ++r) {
            ar[r] = tr[r] + tr[Q - r];
            ai[r] = ti[r] + ti[Q - r];
            br[r] = tr[r] - tr[Q - r];
            bi[r] = ti[r] - ti[Q - r];
            z0r += ar[r];
            z0i += ai[r];
        }
        re[j] = z0r;
        im[j] = z0i;
        for (int s = 1; s <= h; ++s) {
            float Ar = tr[0], Ai = ti[0], Br = 0.0f, Bi = 0.0f;
            for (int r = 1; r <= h; ++r) {
                Ar += cs[r][s] * ar[r];
                Ai += cs[r][s] * ai[r];
                Br += sn[r][s] * br[r];
                Bi += sn[r][s] * bi[r];
            }
            // conj Z_s = A + i B, conj Z_(q-s) = A - i B
            re[s * H + j] = Ar - Bi;
            im[s * H + j] = Ai + Br;
            re[(Q - s) * H + j] = Ar + Bi;
            im[(Q - s) * H + j] = Ai - Br;
        }
    }
}

// X[k] for 1 <= k < kEnd (kEnd <= P/2) from a = conj Z[k] and b = conj Z[P/2 - k].
ZUNO_FFT_CLONES
void split(const float *__restrict zr, const float *__restrict zi, const float *__restrict hr,
           const float *__restrict hi, std::int64_t half, std::int64_t kEnd, float *__restrict y)
{
    for (std::int64_t k = 1; k < kEnd; ++k) {
        const float ar = zr[k], ai = zi[k];
        const float br = zr[half - k], bi = zi[half - k];
        const float sr = 0.5f * (ar + br), si = 0.5f * (bi - ai);
        const float ur = -(ai + bi), ui = br - ar;
        y[2 * k] = sr + hr[k] * ur - hi[k] * ui;
        y[2 * k + 1] = si + hr[k] * ui + hi[k] * ur;
    }
}

template <int Q>
void transform(const GridPlan &plan, const float *x, std::int64_t n, float *re, float *im)
{
    gather<Q>(x, n, re, im, plan.H, plan.log2H);
    for (int r = 0; r < Q; ++r)
        inverseScrambled(re + r * plan.H, im + r * plan.H, plan.log2H);
    if constexpr (Q > 1)
        combine<Q>(re, im, plan.H, plan.comb.data());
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
    split(re, im, hr, hi, half, std::min(m, half), y);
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
