#pragma once
// The FFT unit: every Fourier transform of the program.
//
// Spectra are arrays of TFFTComplex with line k at index k; signals, magnitudes and phases
// are arrays of float. The routines take spans, never resize them and write only inside the
// bounds given. Working values are double, stored results float.
//
// ZoomDFT/ZoomIDFT evaluate a spectrum (or a signal) on any frequency (time) grid by the
// chirp-z transform. The chirp and its transformed kernel depend only on the sizes and the
// grid; they are kept in a bounded, thread-safe cache, so repeated transforms of the same
// shape cost one forward and one inverse power-of-two FFT per output block. Results do not
// depend on whether the cache held the plan.
//
// When the lines of ZoomDFT are those of a DFT of the zero-padded block (f0 = t0 = 0 and
// 1 / (df dt) a whole number of points, at least the block, an odd factor up to 15 times a
// power of two, such as 2.5 or 5 times a power-of-two block), the spectrum is that real DFT,
// computed by power-of-two FFTs at about the cost of one real FFT of the padded length.

#include "common/core/FFTComplex.h"

#include <array>
#include <span>
#include <stdexcept>

namespace uFFT {

static_assert(sizeof(TFFTComplex) == 2 * sizeof(float), "TFFTComplex must be two packed floats");

// Raised by FFT and IFFT when the output array is too short; the outputs are then untouched.
class AssertionFailure : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// ---- Complex helpers (results in single precision) ------------------------------------------
TFFTComplex ComplexMake(float re, float im);
TFFTComplex ComplexPolar(float r, float a);     // r cos a + i r sin a
float ComplexAbs(TFFTComplex z);                // sqrt(re^2 + im^2)
// Angle in radians: (0, 0) -> 0; re = 0 -> +pi/2 (im >= 0) or -pi/2; re > 0 -> atan(im/re);
// re < 0 -> atan(im/re) + pi when im > 0, else atan(im/re) - pi (the negative real axis is -pi).
float ComplexArg(TFFTComplex z);
TFFTComplex ComplexMul(TFFTComplex a, TFFTComplex b);
// a * conj(b) / |b|^2. Division by 0 gives infinities or NaN: callers guard.
TFFTComplex ComplexDiv(TFFTComplex a, TFFTComplex b);

// ---- Transforms ------------------------------------------------------------------------------

// spectrum[k] = sum_n signal[n] e^(-2 pi i k n / N), k < N = signal.size(), unscaled.
// Any N. Nothing for an empty signal. Throws AssertionFailure("FFT: spectrum array too short")
// when spectrum.size() < N.
void FFT(std::span<const float> signal, std::span<TFFTComplex> spectrum);

// Inverse of FFT including 1/N, N = spectrum.size(): for even N only lines 0..N/2 are read
// (the upper half is the conjugate mirror), for odd N all lines. Nothing for an empty
// spectrum. Throws AssertionFailure("IFFT: signal array too short") when signal.size() < N.
void IFFT(std::span<const TFFTComplex> spectrum, std::span<float> signal);

// X[k] = sum_n x[n] e^(-2 pi i (f0 + k df)(t0 + n dt)), k < X.size(). An empty signal zeroes
// the spectrum; an empty spectrum does nothing. df, f0 in Hz; dt, t0 in s. Both paths agree
// with the sum to single precision; a grid counts as a DFT's only when snapping it to one
// moves no phase by more than 1e-9 turn.
void ZoomDFT(std::span<const float> x, std::span<TFFTComplex> X, double df, double f0, double dt, double t0);

// x[n] = scale * Re(sum_k X[k] e^(+2 pi i (f0 + k df)(t0 + n dt))), n < x.size(). No 1/N factor:
// callers pass it in scale (the multiplication is skipped when scale is exactly 1). Nothing when
// either array is empty.
void ZoomIDFT(std::span<const TFFTComplex> X, std::span<float> x, float scale, double dt, double t0, double df,
              double f0);

// The Hann window used everywhere in the program.
inline constexpr std::array<double, 2> HannWindow = {0.5, 0.5};

// Multiplies signal in place by the symmetric cosine-sum window
// w(n) = a0 + sum_m a_m cos(m 2 pi (n - (N-1)/2) / N); gains[0] = a0 (coherent gain),
// gains[1] = a0^2 + (a1^2 + ... + aK^2) / 2 (power gain). An empty signal only sets the gains.
void CosineWindow(std::span<float> signal, std::span<const double> coefficients, std::array<float, 2> &gains);

// magnitude[k] = |spectrum[k]|, phase[k] = arg spectrum[k] for k below the spectrum's and that
// output's length; the rest of each output is 0.
void SpectrumAmpPhase(std::span<const TFFTComplex> spectrum, std::span<float> magnitude, std::span<float> phase);
// spectrum[k] = polar(magnitude[k], phase[k]) for every line of spectrum; values missing beyond
// the end of magnitude or phase count as 0.
void SpectrumFromAmpPhase(std::span<const float> magnitude, std::span<const float> phase,
                          std::span<TFFTComplex> spectrum);
// magnitude[k] = |spectrum[k]|; the rest of magnitude is 0.
void SpectrumAmp(std::span<const TFFTComplex> spectrum, std::span<float> magnitude);
// Multiplies every element by factor.
void ScaleArray(std::span<float> values, float factor);

} // namespace uFFT
