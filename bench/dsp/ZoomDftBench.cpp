// Zoom DFT of the signal frame's sizes: ours against chirp-z transforms built here on FFTW3
// and on KissFFT (the textbook Bluestein form: one forward and one inverse FFT of the next
// power of two >= N + M - 1, with the chirp and the transformed kernel made outside the
// timed loop, as our plan cache keeps them), and against FFTW's real transform of the grid.
//
// The frame's grids are the lines of a DFT of 2.5 or 5 times the block, so ZoomDFT takes its
// real-FFT path there; BM_ZoomDFT_ChirpZ times our chirp-z transform on the same grid, the
// path of every grid that is not a DFT's.
//
// Every benchmark runs at every instruction-set level the engine carries and the processor
// runs (the level is the second part of its name: default, avx2, avx512), ours and its anchors
// alike. Ratios are read within one run, interleaved and repeated, for instance
//   bench_dsp --benchmark_filter='BM_ZoomDFT/|BM_FFTW_r2c' --benchmark_repetitions=10
//             --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

#include "signal/core/fft/FftCore.h"
#include "signal/core/uFFT.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>
#include <kiss_fft.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

// ---- FFTW at a chosen instruction-set level ---------------------------------------------------
// The distribution's single-precision FFTW carries SSE2 and AVX code (no AVX2/FMA, no AVX-512)
// and asks fftwf_have_simd_avx(), an exported function it calls through its procedure linkage
// table, whether to use the AVX code. This program defines that function and so decides: at
// the default level the anchors run FFTW's SSE2 code (the x86-64 baseline includes SSE2); at
// the avx2 and avx512 levels they run its AVX code, the highest it has. No anchor runs above
// the level of the engine it is compared with. FFTW asks only as it makes its planner, so each
// benchmark ends FFTW's planner and wisdom (fftwf_cleanup, once the anchors before it are gone)
// before it sets the level and plans.
namespace {
std::atomic<bool> fftwAvxAllowed{true};
}

extern "C" int fftwf_have_simd_avx(void)
{
#if defined(__x86_64__)
    return fftwAvxAllowed.load() && __builtin_cpu_supports("avx");
#else
    return 0;
#endif
}

namespace {

using cf = std::complex<float>;
using FftCore::Isa;

// The arithmetic of the chirp-z anchors around FFTW's transforms, at each level.
struct AnchorLoops
{
    void (*premultiply)(const float *x, const float *pre, float *a, int n, int L);
    void (*product)(const float *a, const float *K, float *b, int L);
    void (*productInPlace)(float *a, const float *K, int L);
    void (*postmultiply)(const float *b, const float *post, float *y, int count);
};

#define ANCHOR_LEVEL baseline
#include "AnchorLoops.inc"
#undef ANCHOR_LEVEL
#if defined(__x86_64__) && defined(__GNUC__)
#  if defined(__clang__)
#    pragma clang attribute push(__attribute__((target("arch=x86-64-v3"))), apply_to = function)
#  else
#    pragma GCC push_options
#    pragma GCC target("arch=x86-64-v3")
#  endif
#  define ANCHOR_LEVEL v3
#  include "AnchorLoops.inc"
#  undef ANCHOR_LEVEL
#  if defined(__clang__)
#    pragma clang attribute pop
#    pragma clang attribute push(__attribute__((target("arch=x86-64-v4"))), apply_to = function)
#  else
#    pragma GCC pop_options
#    pragma GCC push_options
#    pragma GCC target("arch=x86-64-v4")
#  endif
#  define ANCHOR_LEVEL v4
#  include "AnchorLoops.inc"
#  undef ANCHOR_LEVEL
#  if defined(__clang__)
#    pragma clang attribute pop
#  else
#    pragma GCC pop_options
#  endif
#endif

const AnchorLoops &loopsAt(Isa isa)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (isa == Isa::Avx2)
        return v3::loops;
    if (isa == Isa::Avx512)
        return v4::loops;
#endif
    (void)isa;
    return baseline::loops;
}

void setFftwLevel(bool avx)
{
    fftwf_cleanup();
    fftwAvxAllowed = avx;
}

// Whether a plan FFTW estimates for 4096 complex points runs AVX code (it does when allowed).
bool planUsesAvx(bool allowed)
{
    setFftwLevel(allowed);
    fftwf_complex *buf = fftwf_alloc_complex(4096);
    const fftwf_plan p = fftwf_plan_dft_1d(4096, buf, buf, FFTW_FORWARD, FFTW_ESTIMATE);
    char *text = fftwf_sprint_plan(p);
    const bool avx = std::strstr(text, "_avx") != nullptr;
    std::free(text);
    fftwf_destroy_plan(p);
    fftwf_free(buf);
    return avx;
}

// Runs our engine at `isa` from now on, and FFTW at the level of the comment above.
void runAt(Isa isa)
{
    static std::once_flag checked;
    std::call_once(checked, [] {
        // the choice must reach FFTW, or the anchors would run at another level than ours
        if (planUsesAvx(false) || (__builtin_cpu_supports("avx") && !planUsesAvx(true))) {
            std::fprintf(stderr, "FFTW's instruction-set level cannot be chosen here\n");
            std::abort();
        }
    });
    if (!FftCore::selectIsa(isa)) {
        std::fprintf(stderr, "level %s does not run here\n", FftCore::isaName(isa));
        std::abort();
    }
    setFftwLevel(isa != Isa::Baseline);
}

float *floats(std::vector<cf> &v)
{
    return reinterpret_cast<float *>(v.data());
}

// The frame's grids at 1 kHz maximum frequency (fs = 2.5 kHz): M lines up to the maximum
// frequency, so df = Fmax / M (block spectrum M = N, final spectrum M = 2 N).
constexpr double kDt = 0.4e-3;
double gridDf(int m)
{
    return (1.0 / (2.5 * kDt)) / double(m);
}

std::vector<float> testSignal(int n)
{
    std::mt19937 gen(42);
    std::normal_distribution<float> noise(0.0f, 0.1f);
    std::vector<float> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = std::sin(2 * std::numbers::pi_v<float> * 0.0371f * float(i)) + noise(gen);
    return x;
}

// Chirp tables of a Bluestein transform with W = e^(-2 pi i w), in double then float.
struct Bluestein
{
    int n = 0, m = 0, L = 0;
    std::vector<cf> pre, post, kernel;   // kernel: time domain, circular layout

    Bluestein(int n_, int m_, double w) : n(n_), m(m_)
    {
        L = 1;
        while (L < n + m - 1)
            L *= 2;
        auto chirp = [w](long long k) {
            const long double t = (long double)w * (long double)(k * k) * 0.5L;
            const double a = -2.0 * std::numbers::pi * double(t - std::floor(t));
            return std::complex<double>(std::cos(a), std::sin(a));   // W^(k^2/2)
        };
        pre.resize(n);
        for (int k = 0; k < n; ++k)
            pre[k] = cf(chirp(k));
        post.resize(m);
        for (int k = 0; k < m; ++k)
            post[k] = cf(chirp(k) / double(L));
        kernel.assign(L, cf(0, 0));
        for (int j = 0; j < m; ++j)
            kernel[j] = cf(std::conj(chirp(j)));
        for (int j = 1; j < n; ++j)
            kernel[L - j] = cf(std::conj(chirp(j)));
    }
};

// Same level as ours: FFTW at the level of runAt, its own loops at the engine's level.
struct FftwChirp
{
    Bluestein b;
    const AnchorLoops &loops;
    fftwf_complex *buf;
    fftwf_complex *K;
    fftwf_plan fwd, bwd;

    FftwChirp(int n, int m, double w, Isa isa) : b(n, m, w), loops(loopsAt(isa))
    {
        buf = fftwf_alloc_complex(b.L);
        K = fftwf_alloc_complex(b.L);
        fwd = fftwf_plan_dft_1d(b.L, buf, buf, FFTW_FORWARD, FFTW_MEASURE);
        bwd = fftwf_plan_dft_1d(b.L, buf, buf, FFTW_BACKWARD, FFTW_MEASURE);
        for (int q = 0; q < b.L; ++q) {
            buf[q][0] = b.kernel[q].real();
            buf[q][1] = b.kernel[q].imag();
        }
        fftwf_execute(fwd);
        for (int q = 0; q < b.L; ++q) {
            K[q][0] = buf[q][0];
            K[q][1] = buf[q][1];
        }
    }
    ~FftwChirp()
    {
        fftwf_destroy_plan(fwd);
        fftwf_destroy_plan(bwd);
        fftwf_free(buf);
        fftwf_free(K);
    }
    void run(const std::vector<float> &x, std::vector<cf> &y)
    {
        float *a = &buf[0][0];
        loops.premultiply(x.data(), floats(b.pre), a, b.n, b.L);
        fftwf_execute(fwd);
        loops.productInPlace(a, &K[0][0], b.L);
        fftwf_execute(bwd);
        loops.postmultiply(a, floats(b.post), floats(y), b.m);
    }
};

// The same chirp-z on FFTW with our block scheme: the work size the cost estimate chooses,
// one forward transform of the input and one inverse transform per block of outputs, each
// block's kernel transformed outside the timed loop. It measures the FFT core alone.
// Same level as ours: FFTW at the level of runAt, its own loops at the engine's level.
struct FftwBlockedChirp
{
    const AnchorLoops &loops;
    int n = 0, m = 0, L = 0, u = 0;
    std::vector<cf> pre, post;
    std::vector<fftwf_complex *> kernels;
    fftwf_complex *a, *b;
    fftwf_plan fwd, bwd, bwdInPlace;   // one block: the product and its inverse stay in a, as ours

    FftwBlockedChirp(int n_, int m_, double w, Isa isa) : loops(loopsAt(isa)), n(n_), m(m_)
    {
        L = int(FftCore::chirpWorkSize(n, m));
        u = L - n + 1;
        auto chirp = [w](long long k) {
            const long double t = (long double)w * (long double)(k * k) * 0.5L;
            const double ang = -2.0 * std::numbers::pi * double(t - std::floor(t));
            return std::complex<double>(std::cos(ang), std::sin(ang));
        };
        a = fftwf_alloc_complex(L);
        b = fftwf_alloc_complex(L);
        fwd = fftwf_plan_dft_1d(L, a, a, FFTW_FORWARD, FFTW_MEASURE);
        bwd = fftwf_plan_dft_1d(L, b, b, FFTW_BACKWARD, FFTW_MEASURE);
        bwdInPlace = fftwf_plan_dft_1d(L, a, a, FFTW_BACKWARD, FFTW_MEASURE);
        pre.resize(n);
        for (int k = 0; k < n; ++k)
            pre[k] = cf(chirp(k));
        post.resize(m);
        for (int k = 0; k < m; ++k)
            post[k] = cf(chirp(k) / double(L));
        for (int k0 = 0; k0 < m; k0 += u) {
            fftwf_complex *K = fftwf_alloc_complex(L);
            for (int q = 0; q < L; ++q) {
                const std::complex<double> c = std::conj(chirp(q - (n - 1) + k0));
                a[q][0] = float(c.real());
                a[q][1] = float(c.imag());
            }
            fftwf_execute(fwd);
            for (int q = 0; q < L; ++q) {
                K[q][0] = a[q][0];
                K[q][1] = a[q][1];
            }
            kernels.push_back(K);
        }
    }
    ~FftwBlockedChirp()
    {
        for (fftwf_complex *K : kernels)
            fftwf_free(K);
        fftwf_destroy_plan(fwd);
        fftwf_destroy_plan(bwd);
        fftwf_destroy_plan(bwdInPlace);
        fftwf_free(a);
        fftwf_free(b);
    }
    void run(const std::vector<float> &x, std::vector<cf> &y)
    {
        loops.premultiply(x.data(), floats(pre), &a[0][0], n, L);
        fftwf_execute(fwd);
        for (std::size_t blk = 0; blk < kernels.size(); ++blk) {
            if (kernels.size() == 1)
                loops.productInPlace(&a[0][0], &kernels[blk][0][0], L);
            else
                loops.product(&a[0][0], &kernels[blk][0][0], &b[0][0], L);
            fftwf_execute(kernels.size() == 1 ? bwdInPlace : bwd);
            const int k0 = int(blk) * u;
            const int count = std::min(u, m - k0);
            const float *r = kernels.size() == 1 ? &a[0][0] : &b[0][0];
            loops.postmultiply(r + 2 * (n - 1), floats(post) + 2 * k0, floats(y) + 2 * k0, count);
        }
    }
};

// KissFFT is a library for the baseline level: it runs at the default level only.
struct KissChirp
{
    Bluestein b;
    kiss_fft_cfg fwd, bwd;
    std::vector<kiss_fft_cpx> a, t, K;

    KissChirp(int n, int m, double w, Isa) : b(n, m, w)
    {
        fwd = kiss_fft_alloc(b.L, 0, nullptr, nullptr);
        bwd = kiss_fft_alloc(b.L, 1, nullptr, nullptr);
        a.resize(b.L);
        t.resize(b.L);
        K.resize(b.L);
        for (int q = 0; q < b.L; ++q)
            a[q] = {b.kernel[q].real(), b.kernel[q].imag()};
        kiss_fft(fwd, a.data(), K.data());
    }
    ~KissChirp()
    {
        kiss_fft_free(fwd);
        kiss_fft_free(bwd);
    }
    void run(const std::vector<float> &x, std::vector<cf> &y)
    {
        for (int k = 0; k < b.n; ++k)
            a[k] = {x[k] * b.pre[k].real(), x[k] * b.pre[k].imag()};
        for (int k = b.n; k < b.L; ++k)
            a[k] = {0.0f, 0.0f};
        kiss_fft(fwd, a.data(), t.data());
        for (int q = 0; q < b.L; ++q) {
            const float r = t[q].r * K[q].r - t[q].i * K[q].i;
            const float i = t[q].r * K[q].i + t[q].i * K[q].r;
            t[q] = {r, i};
        }
        kiss_fft(bwd, t.data(), a.data());
        for (int k = 0; k < b.m; ++k)
            y[k] = cf(a[k].r, a[k].i) * b.post[k];
    }
};

// Every anchor must compute the same spectrum as ours before it is timed.
// What a user would call for the same grid: one single-precision real-input FFTW transform of
// the signal padded to L = 1 / (df dt) points (the frame's grids are whole-number L), of which
// the first M lines are kept. The plan is measured outside the timed loop.
// Same level as ours: FFTW at the level of runAt; the copies in and out are the C library's,
// which picks its own best level.
struct FftwR2c
{
    int n = 0, m = 0, L = 0;
    float *in = nullptr;
    fftwf_complex *out = nullptr;
    fftwf_plan plan = nullptr;

    FftwR2c(int n_, int m_, double w, Isa) : n(n_), m(m_)
    {
        L = int(std::lround(1.0 / w));
        if (std::fabs(L * w - 1.0) > 1e-9 || L / 2 + 1 < m) {
            std::fprintf(stderr, "the grid is not one of a real FFT\n");
            std::abort();
        }
        in = fftwf_alloc_real(std::size_t(L));
        out = fftwf_alloc_complex(std::size_t(L / 2 + 1));
        plan = fftwf_plan_dft_r2c_1d(L, in, out, FFTW_MEASURE);
    }
    ~FftwR2c()
    {
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
    void run(const std::vector<float> &x, std::vector<cf> &y)
    {
        std::memcpy(in, x.data(), sizeof(float) * std::size_t(n));
        std::memset(in + n, 0, sizeof(float) * std::size_t(L - n));
        fftwf_execute(plan);
        std::memcpy(floats(y), out, sizeof(cf) * std::size_t(m));
    }
};

void checkSame(const std::vector<cf> &anchor, const std::vector<TFFTComplex> &ours, const char *name)
{
    double err = 0, scale = 0;
    for (std::size_t k = 0; k < ours.size(); ++k) {
        err = std::max(err, double(std::abs(anchor[k] - cf(ours[k].r, ours[k].i))));
        scale = std::max(scale, double(std::abs(anchor[k])));
    }
    if (err > 1e-4 * scale) {
        std::fprintf(stderr, "%s differs from ZoomDFT: %g of %g\n", name, err, scale);
        std::abort();
    }
}

std::vector<TFFTComplex> ours(const std::vector<float> &x, int m, double df)
{
    std::vector<TFFTComplex> X(m);
    uFFT::ZoomDFT(x, X, df, 0, kDt, 0);
    return X;
}

void BM_ZoomDFT(benchmark::State &state, Isa isa)
{
    runAt(isa);
    const int n = int(state.range(0)), m = int(state.range(1));
    const std::vector<float> x = testSignal(n);
    const double df = gridDf(m);
    std::vector<TFFTComplex> X(m);
    uFFT::ZoomDFT(x, X, df, 0, kDt, 0);   // builds the plan
    for (auto _ : state) {
        uFFT::ZoomDFT(x, X, df, 0, kDt, 0);
        benchmark::DoNotOptimize(X.data());
    }
}

template <class Anchor>
void BM_Anchor(benchmark::State &state, Isa isa, const char *name)
{
    runAt(isa);
    const int n = int(state.range(0)), m = int(state.range(1));
    const std::vector<float> x = testSignal(n);
    const double df = gridDf(m);
    Anchor anchor(n, m, df * kDt, isa);
    std::vector<cf> y(m);
    anchor.run(x, y);
    checkSame(y, ours(x, m, df), name);
    for (auto _ : state) {
        anchor.run(x, y);
        benchmark::DoNotOptimize(y.data());
    }
}

void BM_ZoomDFT_ChirpZ(benchmark::State &state, Isa isa)
{
    runAt(isa);
    const int n = int(state.range(0)), m = int(state.range(1));
    const std::vector<float> x = testSignal(n);
    const double df = gridDf(m);
    std::vector<TFFTComplex> X(m);
    FftCore::ChirpParams p;
    p.w = -df * kDt;
    auto run = [&] {
        float *y = reinterpret_cast<float *>(X.data());
        FftCore::chirpZ({x.data(), nullptr, 1}, n, {y, y + 1, 2}, m, p);
    };
    run();
    std::vector<cf> want(m);
    const std::vector<TFFTComplex> real = ours(x, m, df);
    for (int k = 0; k < m; ++k)
        want[std::size_t(k)] = cf(real[std::size_t(k)].r, real[std::size_t(k)].i);
    checkSame(want, X, "chirp-z");
    for (auto _ : state) {
        run();
        benchmark::DoNotOptimize(X.data());
    }
}

// Arguments: samples N, lines M. Each benchmark once per level: <name>/<level>/<N>/<M>.
const bool registered = [] {
    struct Entry
    {
        const char *name;
        void (*fn)(benchmark::State &, Isa);
        bool everyLevel;
    };
    const Entry all[] = {
        {"BM_ZoomDFT", BM_ZoomDFT, true},
        {"BM_ZoomDFT_ChirpZ", BM_ZoomDFT_ChirpZ, true},
        {"BM_ZoomDFT_FFTW", [](benchmark::State &s, Isa i) { BM_Anchor<FftwChirp>(s, i, "FFTW"); }, true},
        {"BM_ZoomDFT_FFTW_SameBlocks",
         [](benchmark::State &s, Isa i) { BM_Anchor<FftwBlockedChirp>(s, i, "FFTW blocks"); }, true},
        {"BM_FFTW_r2c_SameGrid", [](benchmark::State &s, Isa i) { BM_Anchor<FftwR2c>(s, i, "FFTW r2c"); }, true},
        {"BM_ZoomDFT_KissFFT", [](benchmark::State &s, Isa i) { BM_Anchor<KissChirp>(s, i, "KissFFT"); }, false},
    };
    for (Isa isa : FftCore::carriedIsas()) {
        if (!FftCore::isaRuns(isa))
            continue;
        for (const Entry &e : all) {
            if (!e.everyLevel && isa != Isa::Baseline)
                continue;
            const std::string full = std::string(e.name) + "/" + FftCore::isaName(isa);
            benchmark::RegisterBenchmark(full.c_str(), e.fn, isa)
                ->Args({32768, 32768})
                ->Args({32768, 65536})
                ->Args({1024, 2048})
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
