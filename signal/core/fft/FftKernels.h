#pragma once
// The hot loops of the FFT engine (private to signal/core/fft).
//
// Every loop is compiled once per instruction-set level (FftKernels.inc, included by
// FftKernels.cpp under each level's target), and the engine calls them through one table of
// function pointers chosen once per process: the best level the processor runs, or the one
// ZUNO_FFT_ISA names. A table rather than the compiler's load-time clones, so that tests and
// benchmarks can run every level on any machine that has it, not only the best one.

#include "signal/core/fft/FftCore.h"

#include <cstddef>
#include <cstdint>

namespace FftCore {

struct Kernels
{
    // Power-of-two passes on split arrays (re and im are distinct arrays).
    void (*radix2Forward)(float *re, float *im, std::size_t h, const float *tw);
    void (*radix2Inverse)(float *re, float *im, std::size_t h, const float *tw);
    void (*radix4Forward)(float *re, float *im, std::size_t n, std::size_t h, const float *tw);
    void (*radix4Inverse)(float *re, float *im, std::size_t n, std::size_t h, const float *tw);
    void (*dft8Forward)(float *re, float *im, std::size_t n);
    void (*dft8Inverse)(float *re, float *im, std::size_t n);

    // Chirp-z steps. premultiply: a = x * pre (x strided; xi null = no imaginary part; x may be
    // interleaved, xi = xr + 1), a distinct from x and pre. pointwise: b = a * k, b distinct from
    // a and k. pointwiseInPlace: a = a * k. postmultiply: y = b * post (yi null = real output;
    // y may be interleaved, yi = yr + 1), y distinct from b and post.
    void (*premultiply)(const float *xr, const float *xi, std::ptrdiff_t stride, std::int64_t n, const float *pr,
                        const float *pi, float *ar, float *ai);
    void (*pointwise)(const float *ar, const float *ai, const float *kr, const float *ki, float *br, float *bi,
                      std::int64_t L);
    void (*pointwiseInPlace)(float *ar, float *ai, const float *kr, const float *ki, std::int64_t L);
    void (*postmultiply)(const float *br, const float *bi, const float *pr, const float *pi, float *yr, float *yi,
                         std::ptrdiff_t stride, std::int64_t count);

    // Real DFT on a grid of length q 2^s: gather and combine per odd factor q (index (q - 1) / 2;
    // combine[0] is unused), then the real split. See GridDft.cpp.
    void (*gather[8])(const float *x, std::int64_t n, float *re, float *im, std::int64_t H, int log2H);
    void (*combine[8])(float *re, float *im, std::int64_t H, const float *tw);
    void (*split)(const float *zr, const float *zi, const float *hr, const float *hi, std::int64_t half,
                  std::int64_t kEnd, float *y);
};

// The table of the level in force.
const Kernels &kernels();

} // namespace FftCore
