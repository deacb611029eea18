#pragma once
// One complex line of a spectrum: real and imaginary parts in single precision.
// The FFT routines (signal/) and the shared records (Geral.h) use it.

struct TFFTComplex
{
    float r = 0.0f;   // real part
    float i = 0.0f;   // imaginary part

    friend bool operator==(const TFFTComplex &, const TFFTComplex &) = default;
};
