#pragma once
// Compile-time helpers of the FFT engine's hot loops (private to signal/core/fft).

// On x86-64 the hot loops are compiled for three levels (baseline, x86-64-v3, x86-64-v4) and
// one is chosen at run time (FftKernels.cpp), so one binary runs everywhere and uses
// AVX2/AVX-512 where the processor has them.
#if defined(__x86_64__) && defined(__GNUC__)
#  define ZUNO_FFT_X86_LEVELS 1
#else
#  define ZUNO_FFT_X86_LEVELS 0
#endif

// The hot loops read and write disjoint parts of one array; ZUNO_IVDEP tells the compiler so.
// A hint clang cannot follow (in instrumented builds, for instance) is a missed speed-up,
// not a fault: it must not stop a build where warnings are errors.
#if defined(__clang__)
#  define ZUNO_IVDEP _Pragma("clang loop vectorize(assume_safety)")
#  pragma clang diagnostic ignored "-Wpass-failed"
#elif defined(__GNUC__)
#  define ZUNO_IVDEP _Pragma("GCC ivdep")
#else
#  define ZUNO_IVDEP
#endif
