#pragma once
// Internal engine of the FFT unit: power-of-two transforms on split real/imaginary arrays
// and the chirp-z transform with its cached plans. Only uFFT.cpp and the benchmarks use it.
//
// The power-of-two forward transform leaves its result in an internal order ("scrambled");
// the inverse transform takes that order and returns natural order. A pointwise product of
// two scrambled spectra therefore needs no reordering, which is all the chirp-z convolution
// wants. scrambledIndex() tells which line sits where when natural order is needed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace FftCore {

inline constexpr int kMaxLog2 = 27;   // largest power-of-two work size (2^27)

// 64-byte aligned float buffer.
class FloatBuffer
{
public:
    FloatBuffer() = default;
    explicit FloatBuffer(std::size_t n) { resize(n); }
    void resize(std::size_t n);
    float *data() { return m_data.get(); }
    const float *data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }

private:
    struct Free { void operator()(float *p) const; };
    std::unique_ptr<float[], Free> m_data;
    std::size_t m_size = 0;
};

// In place, length 2^log2n (0 <= log2n <= kMaxLog2). Forward: sign -1, natural order in,
// scrambled order out, unscaled. Inverse: sign +1, scrambled order in, natural order out,
// unscaled (inverse(forward(x)) = 2^log2n x).
void forwardScrambled(float *re, float *im, int log2n);
void inverseScrambled(float *re, float *im, int log2n);

// For each position of a scrambled spectrum of length 2^log2n, the line it holds.
const std::vector<std::uint32_t> &scrambledIndex(int log2n);

// e^(-2 pi i j / 2^log2n) for j < 2^(log2n - 1): real parts, then imaginary parts (log2n >= 1).
const float *halfTwiddles(int log2n);

// Natural-order complex FFT of length 2^log2n on split arrays, in place; inverse scales 1/n.
void fftNatural(float *re, float *im, int log2n, bool inverse);

// Strided views of complex sequences. A null im means "all imaginary parts are 0" (input)
// or "discard the imaginary parts" (output).
struct ConstStrided
{
    const float *re = nullptr;
    const float *im = nullptr;
    std::ptrdiff_t stride = 1;   // in floats, for both parts
};
struct Strided
{
    float *re = nullptr;
    float *im = nullptr;
    std::ptrdiff_t stride = 1;
};

// Angles are given in turns (1 turn = 2 pi rad), so that the phasors are exactly
// e^(2 pi i turns). Every transform with the same (n, m, turns) uses the same cached plan.
struct ChirpParams
{
    double w = 0.0;      // W = e^(2 pi i w)
    double c = 0.0;      // constant factor C of the input
    double rin = 0.0;    // input rotation Rin^n
    double rout = 0.0;   // output rotation Rout^k
};

// y[k] = Rout^k * sum_n x[n] C Rin^n W^(n k), k = 0..m-1, n = 0..n-1.
// m <= 0: nothing; n <= 0: all m outputs set to 0. Throws std::length_error when the work
// size would exceed 2^kMaxLog2.
void chirpZ(ConstStrided x, std::int64_t n, Strided y, std::int64_t m, const ChirpParams &p);

// The work size the chirp-z transform chooses for n inputs and m outputs (0 when m <= 0 or
// n <= 0), by the cost estimate (2 (m + u - 1) / u + 1) L log2 L with u = L - n + 1.
std::int64_t chirpWorkSize(std::int64_t n, std::int64_t m);

// Plan cache statistics and control (tests and benchmarks).
struct CacheStats
{
    std::size_t entries = 0;
    std::size_t bytes = 0;
};
CacheStats chirpCacheStats();
void clearChirpCache();
// Upper bound of the memory the plan cache keeps (default 96 MiB); plans larger than the
// bound are built, used and dropped.
void setChirpCacheLimit(std::size_t bytes);

// ---- Spectra on the grid of a DFT -----------------------------------------------------------
// When the lines asked of a real signal are the lines of a DFT of some length P >= n
// (y[k] = sum_j x[j] e^(-2 pi i k j / P)), the spectrum is the zero-padded real DFT of length
// P. For P = q 2^s with q odd (q <= 15) and s >= 1 it is computed as a complex FFT of P/2
// points made of q power-of-two transforms: about the work of one real FFT of length P,
// against two or more FFTs of at least n + m points for the chirp-z transform.

// The length P when the chirp-z parameters "W = e^(2 pi i w), n real inputs, m outputs, no
// other rotation" describe such a grid: -1/w a whole number P of that form within a phase
// error far below single precision over all n x m products, and the transform cheaper than the
// chirp-z one. 0 otherwise.
std::int64_t realGridLength(double w, std::int64_t n, std::int64_t m);

// y[2k] + i y[2k+1] = sum_{j<n} x[j] e^(-2 pi i k j / P) for k < m (interleaved complex output).
// Requires 0 < n <= P and P = q 2^s as above (realGridLength's result). Lines k >= P/2 come from
// the symmetry of a real signal's spectrum and its period P.
void realGridDft(const float *x, std::int64_t n, float *y, std::int64_t m, std::int64_t P);

// The twiddle tables of realGridDft, cached per P like the chirp-z plans (limit 32 MiB).
CacheStats gridCacheStats();
void clearGridCache();
void setGridCacheLimit(std::size_t bytes);

// ---- Instruction-set levels ----------------------------------------------------------------
// The hot loops exist once per level this build carries (on x86-64: the baseline with SSE2,
// x86-64-v3 with AVX2 and FMA, x86-64-v4 with AVX-512). A process runs one level: the best the
// processor has, or the one the environment variable ZUNO_FFT_ISA names ("default", "avx2",
// "avx512") when the processor has it. Every result of a process comes from that one level, so
// results are identical across threads; levels differ in rounding only.
enum class Isa { Baseline, Avx2, Avx512 };

const char *isaName(Isa isa);   // "default", "avx2", "avx512"
std::optional<Isa> isaFromName(std::string_view name);
std::vector<Isa> carriedIsas();
bool isaRuns(Isa isa);   // carried, and the processor and its system run it
Isa activeIsa();

// For tests and benchmarks: every later transform runs at `isa`; false (nothing changed) when
// it cannot run here. Empties the plan caches, whose kernels the earlier level transformed.
// Not to be called while transforms run on other threads.
bool selectIsa(Isa isa);

} // namespace FftCore
