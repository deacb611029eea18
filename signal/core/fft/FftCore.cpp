/*
 * Runs power-of-two transforms as a chain of radix-2, radix-4 and eight-point passes, and builds
 * the chirp-z transform on them as a fast convolution. The forward chain leaves a scrambled order
 * that the inverse chain takes back, so two spectra are multiplied without reordering. Twiddle
 * tables are made once per pass size and stay for the process, while chirp plans live in a cache
 * with a memory bound. A chirp-z call fetches its plan, transforms the weighted input once, then
 * does one product and one inverse transform per output block.
 */
#include "signal/core/fft/FftCore.h"
#include "signal/core/fft/FftKernels.h"
#include "signal/core/fft/FftTarget.h"
#include "signal/core/fft/PlanCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

namespace FftCore {

namespace {

constexpr double kTwoPi = 6.283185307179586476925286766559;

} // namespace

// ---------------------------------------------------------------------------------------------
// Aligned buffers

void FloatBuffer::Free::operator()(float *p) const
{
    ::operator delete[](p, std::align_val_t(64));
}

// The old contents are dropped, not copied, and new memory is uninitialised; asking for the
// current size keeps both buffer and values.
void FloatBuffer::resize(std::size_t n)
{
    if (n == m_size)
        return;
    m_data.reset();
    // Set before allocating, so that a throwing allocation leaves an empty buffer with a matching
    // size.
    m_size = 0;
    if (n == 0)
        return;
    m_data.reset(static_cast<float *>(::operator new[](n * sizeof(float), std::align_val_t(64))));
    m_size = n;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Twiddle tables, one per pass size, shared by every transform length that uses the pass.

// Radix-4 pass of half-length h (block 2h, quarter q = h/2): W1 = e^(-2 pi i j / 2h), W2 = W1^2,
// W3 = W1^3 for j < q. Radix-2 pass of half-length h: W = e^(-2 pi i j / 2h) for j < h.
struct PassTwiddles
{
    FloatBuffer r4;   // w1r, w1i, w2r, w2i, w3r, w3i, each q long
    FloatBuffer r2;   // wr, wi, each h long
};

// Indexed by log2 of the pass's half-length. An entry is filled once under its flag and not
// resized again, so the pointers handed out stay valid.
struct TwiddleStore
{
    std::array<std::once_flag, kMaxLog2 + 1> r4Once;
    std::array<std::once_flag, kMaxLog2 + 1> r2Once;
    std::array<PassTwiddles, kMaxLog2 + 1> tables;
};

TwiddleStore &twiddleStore()
{
    static TwiddleStore store;
    return store;
}

void phasor(double turns, float &re, float &im)
{
    const double a = kTwoPi * turns;
    re = float(std::cos(a));
    im = float(std::sin(a));
}

const float *radix4Twiddles(int log2h)
{
    TwiddleStore &s = twiddleStore();
    std::call_once(s.r4Once[log2h], [&] {
        const std::size_t h = std::size_t(1) << log2h;
        const std::size_t q = h / 2;
        FloatBuffer &b = s.tables[log2h].r4;
        b.resize(6 * q);
        float *t = b.data();
        ZUNO_IVDEP
        for (std::size_t j = 0; j < q; ++j) {
            const double f = double(j) / double(2 * h);
            phasor(-f, t[j], t[q + j]);
            phasor(-2.0 * f, t[2 * q + j], t[3 * q + j]);
            phasor(-3.0 * f, t[4 * q + j], t[5 * q + j]);
        }
    });
    return s.tables[log2h].r4.data();
}

const float *radix2Twiddles(int log2h)
{
    TwiddleStore &s = twiddleStore();
    std::call_once(s.r2Once[log2h], [&] {
        const std::size_t h = std::size_t(1) << log2h;
        FloatBuffer &b = s.tables[log2h].r2;
        b.resize(2 * h);
        float *t = b.data();
        for (std::size_t j = 0; j < h; ++j)
            phasor(-double(j) / double(2 * h), t[j], t[h + j]);
    });
    return s.tables[log2h].r2.data();
}

// Direct small transforms (natural order), length 2, 4 and 8.
template <bool Inverse>
void smallTransform(float *re, float *im, int log2n)
{
    if (log2n == 1) {
        const float ar = re[0], ai = im[0];
        re[0] = ar + re[1];
        im[0] = ai + im[1];
        re[1] = ar - re[1];
        im[1] = ai - im[1];
    } else if (log2n == 2) {
        constexpr float s = Inverse ? 1.0f : -1.0f;
        const float s02r = re[0] + re[2], s02i = im[0] + im[2];
        const float d02r = re[0] - re[2], d02i = im[0] - im[2];
        const float s13r = re[1] + re[3], s13i = im[1] + im[3];
        const float d13r = re[1] - re[3], d13i = im[1] - im[3];
        // X1 = d02 + (s i) d13, X3 = d02 - (s i) d13
        re[0] = s02r + s13r;
        im[0] = s02i + s13i;
        re[2] = s02r - s13r;
        im[2] = s02i - s13i;
        // Forward with a single 1 at index 1: d13r = 1 and s = -1 give X1 = -i and X3 = +i.
        re[1] = d02r - s * d13i;
        im[1] = d02i + s * d13r;
        re[3] = d02r + s * d13i;
        im[3] = d02i - s * d13r;
    } else if (log2n == 3) {
        if (Inverse)
            kernels().dft8Inverse(re, im, 8);
        else
            kernels().dft8Forward(re, im, 8);
    }
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Power-of-two transforms

void forwardScrambled(float *re, float *im, int log2n)
{
    if (log2n <= 0)
        return;
    if (log2n <= 3) {
        smallTransform<false>(re, im, log2n);
        return;
    }
    const Kernels &k = kernels();
    const std::size_t n = std::size_t(1) << log2n;
    int stages = log2n - 3;   // radix-2 stages above the eight-point blocks
    int log2h = log2n - 1;
    // A radix-4 pass does two stages, so an odd count takes one radix-2 pass first. With log2n = 6
    // there are 3 stages: radix-2 with h = 32, radix-4 with h = 16, then the eight-point blocks.
    if (stages % 2 == 1) {
        k.radix2Forward(re, im, n / 2, radix2Twiddles(log2h));
        --log2h;
        --stages;
    }
    for (; stages > 0; stages -= 2, log2h -= 2)
        k.radix4Forward(re, im, n, std::size_t(1) << log2h, radix4Twiddles(log2h));
    k.dft8Forward(re, im, n);
}

void inverseScrambled(float *re, float *im, int log2n)
{
    if (log2n <= 0)
        return;
    if (log2n <= 3) {
        smallTransform<true>(re, im, log2n);
        return;
    }
    const Kernels &k = kernels();
    const std::size_t n = std::size_t(1) << log2n;
    const int stages = log2n - 3;
    // The forward passes are undone in reverse order: smallest blocks first, the whole-length
    // radix-2 pass last.
    k.dft8Inverse(re, im, n);
    int log2h = (stages % 2 == 1) ? log2n - 2 : log2n - 1;
    // radix-4 passes from the smallest (h = 16) up
    int low = log2h - 2 * (stages / 2 - 1);
    // A single stage (log2n = 4) gives log2h = 2 and low = 4, so no radix-4 pass runs. log2n = 7
    // gives h = 16, then h = 64.
    for (int lh = low; lh <= log2h; lh += 2)
        k.radix4Inverse(re, im, n, std::size_t(1) << lh, radix4Twiddles(lh));
    if (stages % 2 == 1)
        k.radix2Inverse(re, im, n / 2, radix2Twiddles(log2n - 1));
}

const float *halfTwiddles(int log2n)
{
    return radix2Twiddles(log2n - 1);
}

// The table describes the pass kernels' output order; a kernel that stores its results differently
// needs another table.
const std::vector<std::uint32_t> &scrambledIndex(int log2n)
{
    static std::array<std::once_flag, kMaxLog2 + 1> once;
    static std::array<std::vector<std::uint32_t>, kMaxLog2 + 1> tables;
    std::call_once(once[log2n], [log2n] {
        const std::uint32_t n = std::uint32_t(1) << log2n;
        std::vector<std::uint32_t> &t = tables[log2n];
        t.resize(n);
        if (log2n <= 3) {
            for (std::uint32_t i = 0; i < n; ++i)
                t[i] = i;
            return;
        }
        const int bits = log2n - 3;
        const std::uint32_t blocks = n / 8;
        for (std::uint32_t b = 0; b < blocks; ++b) {
            std::uint32_t r = 0;
            for (int k = 0; k < bits; ++k)
                if (b & (std::uint32_t(1) << k))
                    r |= std::uint32_t(1) << (bits - 1 - k);
            for (std::uint32_t m = 0; m < 8; ++m)
                t[8 * b + m] = r + blocks * m;
        }
    });
    return tables[log2n];
}

void fftNatural(float *re, float *im, int log2n, bool inverse)
{
    if (log2n <= 0)
        return;
    const std::size_t n = std::size_t(1) << log2n;
    if (log2n <= 3) {
        if (inverse)
            smallTransform<true>(re, im, log2n);
        else
            smallTransform<false>(re, im, log2n);
    } else {
        const std::vector<std::uint32_t> &idx = scrambledIndex(log2n);
        FloatBuffer tr(n), ti(n);
        if (!inverse) {
            forwardScrambled(re, im, log2n);
            for (std::size_t p = 0; p < n; ++p) {
                tr.data()[idx[p]] = re[p];
                ti.data()[idx[p]] = im[p];
            }
            std::memcpy(re, tr.data(), n * sizeof(float));
            std::memcpy(im, ti.data(), n * sizeof(float));
        } else {
            // The inverse expects scrambled input, so the gathering comes before it, the mirror of
            // the scattering above.
            for (std::size_t p = 0; p < n; ++p) {
                tr.data()[p] = re[idx[p]];
                ti.data()[p] = im[idx[p]];
            }
            inverseScrambled(tr.data(), ti.data(), log2n);
            std::memcpy(re, tr.data(), n * sizeof(float));
            std::memcpy(im, ti.data(), n * sizeof(float));
        }
    }
    if (inverse) {
        const float k = 1.0f / float(n);
        for (std::size_t p = 0; p < n; ++p) {
            re[p] *= k;
            im[p] *= k;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Chirp-z transform

namespace {

int log2Exact(std::int64_t v)
{
    int k = 0;
    while ((std::int64_t(1) << k) < v)
        ++k;
    return k;
}

// u is the number of outputs one block of length L yields. Each block counts two transforms (its
// kernel's and the inverse) and the input one more; the block count (m + u - 1) / u is left
// fractional.
double chirpCost(std::int64_t n, std::int64_t m, std::int64_t L)
{
    const double u = double(L - n + 1);
    return (2.0 * (double(m) + u - 1.0) / u + 1.0) * double(L) * double(log2Exact(L));
}

// Fraction of a turn in [-0.5, 0.5), computed in extended precision so that large chirp
// indices keep their phase.
double reduceTurns(long double t)
{
    // Whole turns leave the phasor unchanged: 0.75 becomes -0.25.
    t -= std::floor(t + 0.5L);
    return double(t);
}

// frac(w * k^2 / 2) for integer k (|k| < 2^31)
long double chirpTurns(double w, std::int64_t k)
{
    // Squared as integers, so the product is exact before it meets the rounding of w.
    const std::uint64_t k2 = std::uint64_t(k < 0 ? -k : k) * std::uint64_t(k < 0 ? -k : k);
    long double t = (long double)w * (long double)k2 * 0.5L;
    return t - std::floor(t);
}

long double linearTurns(double r, std::int64_t k)
{
    long double t = (long double)r * (long double)k;
    return t - std::floor(t);
}

// Output lines k0 to k0 + count - 1. Each block has its own kernel, since the kernel's index
// shifts with k0.
struct ChirpBlock
{
    std::int64_t k0 = 0;
    std::int64_t count = 0;
    FloatBuffer re, im;   // transformed kernel, scrambled order
};

// Handed out as const once built, so threads can share one plan; per-call data belongs in Scratch.
struct ChirpPlan
{
    std::int64_t n = 0, m = 0, L = 0;
    int log2L = 0;
    FloatBuffer preRe, preIm;     // C Rin^k W^(k^2/2), k < n
    FloatBuffer postRe, postIm;   // W^(k^2/2) Rout^k / L, k < m
    std::vector<ChirpBlock> blocks;
    std::size_t bytes = 0;
};

struct ChirpKey
{
    std::int64_t n, m;
    double w, c, rin, rout;
    bool operator==(const ChirpKey &o) const
    {
        // Compared bit by bit: 0.0 and -0.0 make different keys, and a NaN equals itself.
        return n == o.n && m == o.m && std::memcmp(&w, &o.w, sizeof w) == 0 && std::memcmp(&c, &o.c, sizeof c) == 0
            && std::memcmp(&rin, &o.rin, sizeof rin) == 0 && std::memcmp(&rout, &o.rout, sizeof rout) == 0;
    }
};

// The identity n k = (n^2 + k^2 - (k - n)^2) / 2 splits W^(n k) into a factor on the input, a
// factor on the output and a convolution with W^(-(j^2)/2), j = k - n.
std::shared_ptr<const ChirpPlan> buildPlan(const ChirpKey &key)
{
    auto plan = std::make_shared<ChirpPlan>();
    const std::int64_t n = key.n, m = key.m;
    plan->n = n;
    plan->m = m;
    plan->L = chirpWorkSize(n, m);
    plan->log2L = log2Exact(plan->L);
    const std::int64_t L = plan->L;
    const std::int64_t u = L - n + 1;

    plan->preRe.resize(std::size_t(n));
    plan->preIm.resize(std::size_t(n));
    const long double cTurns = key.c;
    for (std::int64_t k = 0; k < n; ++k) {
        const long double t = chirpTurns(key.w, k) + cTurns + linearTurns(key.rin, k);
        phasor(reduceTurns(t), plan->preRe.data()[k], plan->preIm.data()[k]);
    }

    plan->postRe.resize(std::size_t(m));
    plan->postIm.resize(std::size_t(m));
    // inverseScrambled does not scale, so 1/L is folded into the output factors.
    const double invL = 1.0 / double(L);
    for (std::int64_t k = 0; k < m; ++k) {
        const long double t = chirpTurns(key.w, k) + linearTurns(key.rout, k);
        const double a = kTwoPi * reduceTurns(t);
        plan->postRe.data()[k] = float(std::cos(a) * invL);
        plan->postIm.data()[k] = float(std::sin(a) * invL);
    }

    // For n = 5 and m = 10, L is 8 and u is 4, so blocks start at 0, 4 and 8 with counts 4, 4 and
    // 2.
    for (std::int64_t k0 = 0; k0 < m; k0 += u) {
        ChirpBlock blk;
        blk.k0 = k0;
        blk.count = std::min<std::int64_t>(u, m - k0);
        blk.re.resize(std::size_t(L));
        blk.im.resize(std::size_t(L));
        // kernel W^(-(j^2)/2) for j = q - (n - 1) + k0, q = 0..L-1 (n + u - 1 = L values)
        for (std::int64_t q = 0; q < L; ++q) {
            // This offset puts output k0 + i at position n - 1 + i of the cyclic convolution.
            const std::int64_t j = q - (n - 1) + k0;
            phasor(reduceTurns(-chirpTurns(key.w, j)), blk.re.data()[q], blk.im.data()[q]);
        }
        forwardScrambled(blk.re.data(), blk.im.data(), plan->log2L);
        plan->blocks.push_back(std::move(blk));
    }
    plan->bytes = sizeof(float) * std::size_t(2 * n + 2 * m + 2 * L * std::int64_t(plan->blocks.size()));
    return plan;
}

PlanCache<ChirpKey, ChirpPlan> &planCache()
{
    static PlanCache<ChirpKey, ChirpPlan> cache(std::size_t(96) << 20);
    return cache;
}


// Buffers only grow; a shorter transform uses the front of a longer one.
struct Scratch
{
    FloatBuffer aRe, aIm, bRe, bIm;
    void ensure(std::size_t L, bool two)
    {
        if (aRe.size() < L) {
            aRe.resize(L);
            aIm.resize(L);
        }
        if (two && bRe.size() < L) {
            bRe.resize(L);
            bIm.resize(L);
        }
    }
};

} // namespace

std::int64_t chirpWorkSize(std::int64_t n, std::int64_t m)
{
    if (n <= 0 || m <= 0)
        return 0;
    const std::int64_t maxL = std::int64_t(1) << kMaxLog2;
    if (n > maxL)
        throw std::length_error("ChirpZ: transform too long");
    // Starts at the eight-point block; L >= n keeps u at 1 or more, which the cost divides by.
    std::int64_t L = 8;
    while (L < n)
        L *= 2;
    // Doubling stops at the first length that costs no less. For n = m = 8 the costs are 408 at 8,
    // about 292 at 16 and about 570 at 32, so L is 16.
    while (2 * L <= maxL && chirpCost(n, m, 2 * L) < chirpCost(n, m, L))
        L *= 2;
    return L;
}

// x is read in full before the first write to y, so the two may overlap.
void chirpZ(ConstStrided x, std::int64_t n, Strided y, std::int64_t m, const ChirpParams &p)
{
    if (m <= 0)
        return;
    if (n <= 0) {
        for (std::int64_t k = 0; k < m; ++k) {
            y.re[k * y.stride] = 0.0f;
            if (y.im)
                y.im[k * y.stride] = 0.0f;
        }
        return;
    }
    const ChirpKey key{n, m, p.w, p.c, p.rin, p.rout};
    // Held for the whole call, so that the plan survives being dropped from the cache by another
    // thread.
    const std::shared_ptr<const ChirpPlan> plan = planCache().get(key, buildPlan);
    const std::int64_t L = plan->L;
    const bool oneBlock = plan->blocks.size() == 1;

    thread_local Scratch scratch;
    scratch.ensure(std::size_t(L), !oneBlock);
    float *ar = scratch.aRe.data();
    float *ai = scratch.aIm.data();

    const Kernels &k = kernels();
    k.premultiply(x.re, x.im, x.stride, n, plan->preRe.data(), plan->preIm.data(), ar, ai);
    // The scratch may still hold earlier values past n, and these would enter the convolution.
    std::fill(ar + n, ar + L, 0.0f);
    std::fill(ai + n, ai + L, 0.0f);
    forwardScrambled(ar, ai, plan->log2L);

    for (const ChirpBlock &blk : plan->blocks) {
        // One block needs the transformed input no more: the product takes its place.
        float *br = oneBlock ? ar : scratch.bRe.data();
        float *bi = oneBlock ? ai : scratch.bIm.data();
        if (oneBlock)
            k.pointwiseInPlace(ar, ai, blk.re.data(), blk.im.data(), L);
        else
            k.pointwise(ar, ai, blk.re.data(), blk.im.data(), br, bi, L);
        inverseScrambled(br, bi, plan->log2L);
        // The first n - 1 positions hold wrapped-around sums and are skipped; the next count
        // values are this block's lines.
        k.postmultiply(br + (n - 1), bi + (n - 1), plan->postRe.data() + blk.k0, plan->postIm.data() + blk.k0,
                     y.re + blk.k0 * y.stride, y.im ? y.im + blk.k0 * y.stride : nullptr, y.stride, blk.count);
    }
}

CacheStats chirpCacheStats()
{
    return planCache().stats();
}

// Transforms already running keep their plan through their own reference; the twiddle tables stay.
void clearChirpCache()
{
    planCache().clear();
}

void setChirpCacheLimit(std::size_t bytes)
{
    planCache().setLimit(bytes);
}

} // namespace FftCore
