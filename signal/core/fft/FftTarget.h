#pragma once
// Compile-time helpers of the FFT engine's hot loops (private to signal/core/fft).

// The hot loops are compiled for three instruction sets and chosen at load time, so one
// binary runs everywhere and uses AVX2/AVX-512 where the processor has them. Sanitizer
// builds keep the plain version.
#if defined(__has_feature)
#  if __has_feature(address_sanitizer)
#    define ZUNO_FFT_ASAN 1
#  endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#  define ZUNO_FFT_ASAN 1
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(ZUNO_FFT_ASAN)
#  define ZUNO_FFT_CLONES __attribute__((target_clones("default", "arch=x86-64-v3", "arch=x86-64-v4")))
#else
#  define ZUNO_FFT_CLONES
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
