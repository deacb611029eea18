#include "signal/core/fft/FftCore.h"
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
constexpr float kSqrtHalf = 0.70710678118654752440f;

} // namespace

// ---------------------------------------------------------------------------------------------
// Aligned buffers

void FloatBuffer::Free::operator()(float *p) const
{
    ::operator delete[](p, std::align_val_t(64));
}

void FloatBuffer::resize(std::size_t n)
{
    if (n == m_size)
        return;
    m_data.reset();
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

// ---------------------------------------------------------------------------------------------
// Passes. Forward passes are decimation in frequency (sign -1); inverse passes undo them
// exactly (sign +1, conjugate twiddles), each up to its factor 2 or 4 or 8.

// Radix-2, one block of 2h: (a, b) -> (a + b, (a - b) W).
ZUNO_FFT_CLONES
void radix2Forward(float *__restrict re, float *__restrict im, std::size_t h, const float *__restrict tw)
{
    float *__restrict r0 = re;
    float *__restrict i0 = im;
    float *__restrict r1 = re + h;
    float *__restrict i1 = im + h;
    const float *__restrict wr = tw;
    const float *__restrict wi = tw + h;
    ZUNO_IVDEP
    for (std::size_t j = 0; j < h; ++j) {
        const float ar = r0[j], ai = i0[j], br = r1[j], bi = i1[j];
        const float dr = ar - br, di = ai - bi;
        r0[j] = ar + br;
        i0[j] = ai + bi;
        r1[j] = dr * wr[j] - di * wi[j];
        i1[j] = dr * wi[j] + di * wr[j];
    }
}

// Inverse: (u, v) -> (u + v W*, u - v W*).
ZUNO_FFT_CLONES
void radix2Inverse(float *__restrict re, float *__restrict im, std::size_t h, const float *__restrict tw)
{
    float *__restrict r0 = re;
    float *__restrict i0 = im;
    float *__restrict r1 = re + h;
    float *__restrict i1 = im + h;
    const float *__restrict wr = tw;
    const float *__restrict wi = tw + h;
    ZUNO_IVDEP
    for (std::size_t j = 0; j < h; ++j) {
        const float vr = r1[j] * wr[j] + i1[j] * wi[j];
        const float vi = i1[j] * wr[j] - r1[j] * wi[j];
        const float ur = r0[j], ui = i0[j];
        r0[j] = ur + vr;
        i0[j] = ui + vi;
        r1[j] = ur - vr;
        i1[j] = ui - vi;
    }
}

// Radix-4 (two radix-2 stages of half-lengths h and h/2 fused) over every block of 2h.
ZUNO_FFT_CLONES
void radix4Forward(float *__restrict re, float *__restrict im, std::size_t n, std::size_t h, const float *__restrict tw)
{
    const std::size_t q = h / 2;
    const float *__restrict w1r = tw;
    const float *__restrict w1i = tw + q;
    const float *__restrict w2r = tw + 2 * q;
    const float *__restrict w2i = tw + 3 * q;
    const float *__restrict w3r = tw + 4 * q;
    const float *__restrict w3i = tw + 5 * q;
    for (std::size_t base = 0; base < n; base += 2 * h) {
        float *__restrict r0 = re + base;
        float *__restrict r1 = r0 + q;
        float *__restrict r2 = r0 + h;
        float *__restrict r3 = r2 + q;
        float *__restrict i0 = im + base;
        float *__restrict i1 = i0 + q;
        float *__restrict i2 = i0 + h;
        float *__restrict i3 = i2 + q;
        ZUNO_IVDEP
        for (std::size_t j = 0; j < q; ++j) {
            const float s02r = r0[j] + r2[j], s02i = i0[j] + i2[j];
            const float d02r = r0[j] - r2[j], d02i = i0[j] - i2[j];
            const float s13r = r1[j] + r3[j], s13i = i1[j] + i3[j];
            // u = -i (a1 - a3)
            const float ur = i1[j] - i3[j], ui = r3[j] - r1[j];
            const float ar = s02r - s13r, ai = s02i - s13i;
            const float br = d02r + ur, bi = d02i + ui;
            const float cr = d02r - ur, ci = d02i - ui;
            r0[j] = s02r + s13r;
            i0[j] = s02i + s13i;
            r1[j] = ar * w2r[j] - ai * w2i[j];
            i1[j] = ar * w2i[j] + ai * w2r[j];
            r2[j] = br * w1r[j] - bi * w1i[j];
            i2[j] = br * w1i[j] + bi * w1r[j];
            r3[j] = cr * w3r[j] - ci * w3i[j];
            i3[j] = cr * w3i[j] + ci * w3r[j];
        }
    }
}

ZUNO_FFT_CLONES
void radix4Inverse(float *__restrict re, float *__restrict im, std::size_t n, std::size_t h, const float *__restrict tw)
{
    const std::size_t q = h / 2;
    const float *__restrict w1r = tw;
    const float *__restrict w1i = tw + q;
    const float *__restrict w2r = tw + 2 * q;
    const float *__restrict w2i = tw + 3 * q;
    const float *__restrict w3r = tw + 4 * q;
    const float *__restrict w3i = tw + 5 * q;
    for (std::size_t base = 0; base < n; base += 2 * h) {
        float *__restrict r0 = re + base;
        float *__restrict r1 = r0 + q;
        float *__restrict r2 = r0 + h;
        float *__restrict r3 = r2 + q;
        float *__restrict i0 = im + base;
        float *__restrict i1 = i0 + q;
        float *__restrict i2 = i0 + h;
        float *__restrict i3 = i2 + q;
        ZUNO_IVDEP
        for (std::size_t j = 0; j < q; ++j) {
            // c1 = z1 W2*, c2 = z2 W1*, c3 = z3 W3*
            const float c1r = r1[j] * w2r[j] + i1[j] * w2i[j], c1i = i1[j] * w2r[j] - r1[j] * w2i[j];
            const float c2r = r2[j] * w1r[j] + i2[j] * w1i[j], c2i = i2[j] * w1r[j] - r2[j] * w1i[j];
            const float c3r = r3[j] * w3r[j] + i3[j] * w3i[j], c3i = i3[j] * w3r[j] - r3[j] * w3i[j];
            const float sr = r0[j] + c1r, si = i0[j] + c1i;
            const float dr = r0[j] - c1r, di = i0[j] - c1i;
            const float tr = c2r + c3r, ti = c2i + c3i;
            const float vr = c2r - c3r, vi = c2i - c3i;
            r0[j] = sr + tr;
            i0[j] = si + ti;
            r2[j] = sr - tr;
            i2[j] = si - ti;
            // d +- i v
            r1[j] = dr - vi;
            i1[j] = di + vr;
            r3[j] = dr + vi;
            i3[j] = di - vr;
        }
    }
}

// Eight-point transforms of every contiguous block of 8, natural order in and out.
template <bool Inverse>
inline void dft8(const float *xr, const float *xi, float *yr, float *yi)
{
    constexpr float s = Inverse ? 1.0f : -1.0f;   // sign of the exponent
    constexpr float c = kSqrtHalf;
    // stage h = 4
    const float b0r = xr[0] + xr[4], b0i = xi[0] + xi[4];
    const float b1r = xr[1] + xr[5], b1i = xi[1] + xi[5];
    const float b2r = xr[2] + xr[6], b2i = xi[2] + xi[6];
    const float b3r = xr[3] + xr[7], b3i = xi[3] + xi[7];
    const float b4r = xr[0] - xr[4], b4i = xi[0] - xi[4];
    const float e5r = xr[1] - xr[5], e5i = xi[1] - xi[5];
    const float e6r = xr[2] - xr[6], e6i = xi[2] - xi[6];
    const float e7r = xr[3] - xr[7], e7i = xi[3] - xi[7];
    // b5 = e5 (c + s i c), b6 = e6 (s i), b7 = e7 (-c + s i c)
    const float b5r = c * (e5r - s * e5i), b5i = c * (e5i + s * e5r);
    const float b6r = -s * e6i, b6i = s * e6r;
    const float b7r = -c * (e7r + s * e7i), b7i = c * (s * e7r - e7i);
    // stage h = 2
    const float c0r = b0r + b2r, c0i = b0i + b2i;
    const float c1r = b1r + b3r, c1i = b1i + b3i;
    const float c2r = b0r - b2r, c2i = b0i - b2i;
    const float c3r = -s * (b1i - b3i), c3i = s * (b1r - b3r);
    const float c4r = b4r + b6r, c4i = b4i + b6i;
    const float c5r = b5r + b7r, c5i = b5i + b7i;
    const float c6r = b4r - b6r, c6i = b4i - b6i;
    const float c7r = -s * (b5i - b7i), c7i = s * (b5r - b7r);
    // stage h = 1, written in natural order
    yr[0] = c0r + c1r; yi[0] = c0i + c1i;
    yr[4] = c0r - c1r; yi[4] = c0i - c1i;
    yr[2] = c2r + c3r; yi[2] = c2i + c3i;
    yr[6] = c2r - c3r; yi[6] = c2i - c3i;
    yr[1] = c4r + c5r; yi[1] = c4i + c5i;
    yr[5] = c4r - c5r; yi[5] = c4i - c5i;
    yr[3] = c6r + c7r; yi[3] = c6i + c7i;
    yr[7] = c6r - c7r; yi[7] = c6i - c7i;
}

template <bool Inverse>
inline void dft8Blocks(float *__restrict re, float *__restrict im, std::size_t n)
{
    for (std::size_t b = 0; b < n; b += 8) {
        float xr[8], xi[8];
        for (int t = 0; t < 8; ++t) {
            xr[t] = re[b + t];
            xi[t] = im[b + t];
        }
        dft8<Inverse>(xr, xi, re + b, im + b);
    }
}

ZUNO_FFT_CLONES
void dft8Forward(float *__restrict re, float *__restrict im, std::size_t n)
{
    dft8Blocks<false>(re, im, n);
}

ZUNO_FFT_CLONES
void dft8Inverse(float *__restrict re, float *__restrict im, std::size_t n)
{
    dft8Blocks<true>(re, im, n);
}

// Direct small transforms (natural order), length 2 and 4.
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
        re[1] = d02r - s * d13i;
        im[1] = d02i + s * d13r;
        re[3] = d02r + s * d13i;
        im[3] = d02i - s * d13r;
    } else if (log2n == 3) {
        float xr[8], xi[8];
        std::memcpy(xr, re, sizeof xr);
        std::memcpy(xi, im, sizeof xi);
        dft8<Inverse>(xr, xi, re, im);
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
    const std::size_t n = std::size_t(1) << log2n;
    int stages = log2n - 3;   // radix-2 stages above the eight-point blocks
    int log2h = log2n - 1;
    if (stages % 2 == 1) {
        radix2Forward(re, im, n / 2, radix2Twiddles(log2h));
        --log2h;
        --stages;
    }
    for (; stages > 0; stages -= 2, log2h -= 2)
        radix4Forward(re, im, n, std::size_t(1) << log2h, radix4Twiddles(log2h));
    dft8Forward(re, im, n);
}

void inverseScrambled(float *re, float *im, int log2n)
{
    if (log2n <= 0)
        return;
    if (log2n <= 3) {
        smallTransform<true>(re, im, log2n);
        return;
    }
    const std::size_t n = std::size_t(1) << log2n;
    const int stages = log2n - 3;
    dft8Inverse(re, im, n);
    int log2h = (stages % 2 == 1) ? log2n - 2 : log2n - 1;
    // radix-4 passes from the smallest (h = 16) up
    int low = log2h - 2 * (stages / 2 - 1);
    for (int lh = low; lh <= log2h; lh += 2)
        radix4Inverse(re, im, n, std::size_t(1) << lh, radix4Twiddles(lh));
    if (stages % 2 == 1)
        radix2Inverse(re, im, n / 2, radix2Twiddles(log2n - 1));
}

const float *halfTwiddles(int log2n)
{
    return radix2Twiddles(log2n - 1);
}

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

double chirpCost(std::int64_t n, std::int64_t m, std::int64_t L)
{
    const double u = double(L - n + 1);
    return (2.0 * (double(m) + u - 1.0) / u + 1.0) * double(L) * double(log2Exact(L));
}

// Fraction of a turn in [-0.5, 0.5), computed in extended precision so that large chirp
// indices keep their phase.
double reduceTurns(long double t)
{
    t -= std::floor(t + 0.5L);
    return double(t);
}

// frac(w * k^2 / 2) for integer k (|k| < 2^31)
long double chirpTurns(double w, std::int64_t k)
{
    const std::uint64_t k2 = std::uint64_t(k < 0 ? -k : k) * std::uint64_t(k < 0 ? -k : k);
    long double t = (long double)w * (long double)k2 * 0.5L;
    return t - std::floor(t);
}

long double linearTurns(double r, std::int64_t k)
{
    long double t = (long double)r * (long double)k;
    return t - std::floor(t);
}

struct ChirpBlock
{
    std::int64_t k0 = 0;
    std::int64_t count = 0;
    FloatBuffer re, im;   // transformed kernel, scrambled order
};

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
        return n == o.n && m == o.m && std::memcmp(&w, &o.w, sizeof w) == 0 && std::memcmp(&c, &o.c, sizeof c) == 0
            && std::memcmp(&rin, &o.rin, sizeof rin) == 0 && std::memcmp(&rout, &o.rout, sizeof rout) == 0;
    }
};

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
    const double invL = 1.0 / double(L);
    for (std::int64_t k = 0; k < m; ++k) {
        const long double t = chirpTurns(key.w, k) + linearTurns(key.rout, k);
        const double a = kTwoPi * reduceTurns(t);
        plan->postRe.data()[k] = float(std::cos(a) * invL);
        plan->postIm.data()[k] = float(std::sin(a) * invL);
    }

    for (std::int64_t k0 = 0; k0 < m; k0 += u) {
        ChirpBlock blk;
        blk.k0 = k0;
        blk.count = std::min<std::int64_t>(u, m - k0);
        blk.re.resize(std::size_t(L));
        blk.im.resize(std::size_t(L));
        // kernel W^(-(j^2)/2) for j = q - (n - 1) + k0, q = 0..L-1 (n + u - 1 = L values)
        for (std::int64_t q = 0; q < L; ++q) {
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

// a = x * pre (x strided, maybe without imaginary part), zero-filled up to L.
ZUNO_FFT_CLONES
void premultiply(const float *__restrict xr, const float *__restrict xi, std::ptrdiff_t stride, std::int64_t n,
                 const float *__restrict pr, const float *__restrict pi, float *__restrict ar, float *__restrict ai)
{
    if (xi == nullptr) {
        if (stride == 1) {
            for (std::int64_t k = 0; k < n; ++k) {
                ar[k] = xr[k] * pr[k];
                ai[k] = xr[k] * pi[k];
            }
        } else {
            for (std::int64_t k = 0; k < n; ++k) {
                const float v = xr[k * stride];
                ar[k] = v * pr[k];
                ai[k] = v * pi[k];
            }
        }
    } else {
        for (std::int64_t k = 0; k < n; ++k) {
            const float vr = xr[k * stride], vi = xi[k * stride];
            ar[k] = vr * pr[k] - vi * pi[k];
            ai[k] = vr * pi[k] + vi * pr[k];
        }
    }
}

ZUNO_FFT_CLONES
void pointwise(const float *__restrict ar, const float *__restrict ai, const float *__restrict kr,
               const float *__restrict ki, float *__restrict br, float *__restrict bi, std::int64_t L)
{
    for (std::int64_t q = 0; q < L; ++q) {
        const float xr = ar[q], xi = ai[q];
        br[q] = xr * kr[q] - xi * ki[q];
        bi[q] = xr * ki[q] + xi * kr[q];
    }
}

ZUNO_FFT_CLONES
void postmultiply(const float *__restrict br, const float *__restrict bi, const float *__restrict pr,
                  const float *__restrict pi, float *__restrict yr, float *__restrict yi, std::ptrdiff_t stride,
                  std::int64_t count)
{
    if (yi == nullptr) {
        for (std::int64_t l = 0; l < count; ++l)
            yr[l * stride] = br[l] * pr[l] - bi[l] * pi[l];
    } else if (stride == 2 && yi == yr + 1) {
        // interleaved complex output (an array of TFFTComplex)
        for (std::int64_t l = 0; l < count; ++l) {
            yr[2 * l] = br[l] * pr[l] - bi[l] * pi[l];
            yr[2 * l + 1] = br[l] * pi[l] + bi[l] * pr[l];
        }
    } else {
        for (std::int64_t l = 0; l < count; ++l) {
            const float vr = br[l] * pr[l] - bi[l] * pi[l];
            const float vi = br[l] * pi[l] + bi[l] * pr[l];
            yr[l * stride] = vr;
            yi[l * stride] = vi;
        }
    }
}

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
    std::int64_t L = 8;
    while (L < n)
        L *= 2;
    while (2 * L <= maxL && chirpCost(n, m, 2 * L) < chirpCost(n, m, L))
        L *= 2;
    return L;
}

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
    const std::shared_ptr<const ChirpPlan> plan = planCache().get(key, buildPlan);
    const std::int64_t L = plan->L;
    const bool oneBlock = plan->blocks.size() == 1;

    thread_local Scratch scratch;
    scratch.ensure(std::size_t(L), !oneBlock);
    float *ar = scratch.aRe.data();
    float *ai = scratch.aIm.data();

    premultiply(x.re, x.im, x.stride, n, plan->preRe.data(), plan->preIm.data(), ar, ai);
    std::fill(ar + n, ar + L, 0.0f);
    std::fill(ai + n, ai + L, 0.0f);
    forwardScrambled(ar, ai, plan->log2L);

    for (const ChirpBlock &blk : plan->blocks) {
        float *br = oneBlock ? ar : scratch.bRe.data();
        float *bi = oneBlock ? ai : scratch.bIm.data();
        pointwise(ar, ai, blk.re.data(), blk.im.data(), br, bi, L);
        inverseScrambled(br, bi, plan->log2L);
        postmultiply(br + (n - 1), bi + (n - 1), plan->postRe.data() + blk.k0, plan->postIm.data() + blk.k0,
                     y.re + blk.k0 * y.stride, y.im ? y.im + blk.k0 * y.stride : nullptr, y.stride, blk.count);
    }
}

CacheStats chirpCacheStats()
{
    return planCache().stats();
}

void clearChirpCache()
{
    planCache().clear();
}

void setChirpCacheLimit(std::size_t bytes)
{
    planCache().setLimit(bytes);
}

} // namespace FftCore
