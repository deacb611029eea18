// The FFT engine's hot loops at every instruction-set level this build carries, and the choice
// of the level a process runs.

#include "signal/core/fft/FftKernels.h"
#include "signal/core/fft/FftTarget.h"

// Everything the loops use is included here, outside any target region, so that no function
// of a library header gets compiled for a level the processor may lack.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace FftCore {

namespace {

#define ZUNO_FFT_LEVEL baseline
#include "signal/core/fft/FftKernels.inc"
#undef ZUNO_FFT_LEVEL

#if ZUNO_FFT_X86_LEVELS
#  if defined(__clang__)
#    pragma clang attribute push(__attribute__((target("arch=x86-64-v3"))), apply_to = function)
#  else
#    pragma GCC push_options
#    pragma GCC target("arch=x86-64-v3")
#  endif
#  define ZUNO_FFT_LEVEL v3
#  include "signal/core/fft/FftKernels.inc"
#  undef ZUNO_FFT_LEVEL
#  if defined(__clang__)
#    pragma clang attribute pop
#    pragma clang attribute push(__attribute__((target("arch=x86-64-v4"))), apply_to = function)
#  else
#    pragma GCC pop_options
#    pragma GCC push_options
#    pragma GCC target("arch=x86-64-v4")
#  endif
#  define ZUNO_FFT_LEVEL v4
#  include "signal/core/fft/FftKernels.inc"
#  undef ZUNO_FFT_LEVEL
#  if defined(__clang__)
#    pragma clang attribute pop
#  else
#    pragma GCC pop_options
#  endif
#endif

const Kernels *tableOf(Isa isa)
{
    switch (isa) {
    case Isa::Baseline: return &baseline::table;
#if ZUNO_FFT_X86_LEVELS
    case Isa::Avx2: return &v3::table;
    case Isa::Avx512: return &v4::table;
#else
    case Isa::Avx2:
    case Isa::Avx512: break;
#endif
    }
    return nullptr;
}

bool processorRuns(Isa isa)
{
#if ZUNO_FFT_X86_LEVELS
    // The compiler's checks include the system's support of the wider registers (XGETBV).
    __builtin_cpu_init();
#  if defined(__clang__)
    // this compiler names no levels: their features, as far as it can ask for them
    const bool v3 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") && __builtin_cpu_supports("bmi")
        && __builtin_cpu_supports("bmi2");
    const bool v4 = v3 && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")
        && __builtin_cpu_supports("avx512cd") && __builtin_cpu_supports("avx512dq")
        && __builtin_cpu_supports("avx512vl");
#  else
    const bool v3 = __builtin_cpu_supports("x86-64-v3");
    const bool v4 = __builtin_cpu_supports("x86-64-v4");
#  endif
    switch (isa) {
    case Isa::Baseline: return true;
    case Isa::Avx2: return v3;
    case Isa::Avx512: return v4;
    }
    return false;
#else
    return isa == Isa::Baseline;
#endif
}

Isa initialIsa()
{
    if (const char *env = std::getenv("ZUNO_FFT_ISA")) {
        const std::optional<Isa> asked = isaFromName(env);
        if (asked && isaRuns(*asked))
            return *asked;
    }
    Isa best = Isa::Baseline;
    for (Isa isa : carriedIsas())
        if (isaRuns(isa))
            best = isa;
    return best;
}

struct Active
{
    std::atomic<const Kernels *> table;
    std::atomic<Isa> isa;
    Active()
    {
        const Isa i = initialIsa();
        table.store(tableOf(i));
        isa.store(i);
    }
};

Active &active()
{
    static Active a;
    return a;
}

} // namespace

const Kernels &kernels()
{
    return *active().table.load(std::memory_order_relaxed);
}

const char *isaName(Isa isa)
{
    switch (isa) {
    case Isa::Baseline: return "default";
    case Isa::Avx2: return "avx2";
    case Isa::Avx512: return "avx512";
    }
    return "";
}

std::optional<Isa> isaFromName(std::string_view name)
{
    for (Isa isa : {Isa::Baseline, Isa::Avx2, Isa::Avx512})
        if (name == isaName(isa))
            return isa;
    return std::nullopt;
}

std::vector<Isa> carriedIsas()
{
#if ZUNO_FFT_X86_LEVELS
    return {Isa::Baseline, Isa::Avx2, Isa::Avx512};
#else
    return {Isa::Baseline};
#endif
}

bool isaRuns(Isa isa)
{
    return tableOf(isa) != nullptr && processorRuns(isa);
}

Isa activeIsa()
{
    return active().isa.load();
}

bool selectIsa(Isa isa)
{
    if (!isaRuns(isa))
        return false;
    Active &a = active();
    a.table.store(tableOf(isa));
    a.isa.store(isa);
    clearChirpCache();
    clearGridCache();
    return true;
}

} // namespace FftCore
