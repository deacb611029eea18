/*
 * Computes real DFTs and their inverses for any length, zoom transforms on free grids, cosine
 * windows and amplitude/phase conversions, handing the power-of-two and chirp-z work to FftCore.
 * An even-length real transform packs sample pairs into a complex one of half the length, run by
 * fftAnyN and split or joined with HalfTwiddles; an odd length runs as a full complex transform.
 * The zoom routines only translate their frequency and time grid into chirp parameters. Forward
 * transforms are unscaled, and IFFT alone brings its own 1/n.
 */
#include "signal/core/uFFT.h"

#include "signal/core/fft/FftCore.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace uFFT {

namespace {

constexpr double kPi = 3.141592653589793238462643383279502884;

bool isPowerOfTwo(std::size_t n)
{
    // Clearing the lowest set bit leaves 0 only for a single bit: 8 & 7 = 0, but 12 & 11 = 8. Zero
    // would pass that test and is excluded first.
    return n != 0 && (n & (n - 1)) == 0;
}

int log2Of(std::size_t n)
{
    // Finds the smallest k with 2^k >= n, so it is exact only for powers of two (8 gives 3, but so
    // does 6). Callers test isPowerOfTwo first.
    int k = 0;
    while ((std::size_t(1) << k) < n)
        ++k;
    return k;
}

// In-place complex FFT of any length on split arrays; the inverse includes 1/n.
void fftAnyN(float *re, float *im, std::size_t n, bool inverse)
{
    // A single value is its own transform in both directions, as 1/n is 1.
    if (n <= 1)
        return;
    if (isPowerOfTwo(n)) {
        // This branch returns before the scaling below, so the 1/n of an inverse has to come from
        // fftNatural.
        FftCore::fftNatural(re, im, log2Of(n), inverse);
        return;
    }
    FftCore::ChirpParams p;
    // w is the phase step in turns per product of input and output index, negative for the forward
    // direction: -1/6 for n = 6.
    p.w = (inverse ? 1.0 : -1.0) / double(n);
    FftCore::chirpZ({re, im, 1}, std::int64_t(n), {re, im, 1}, std::int64_t(n), p);
    if (inverse) {
        const float k = float(1.0 / double(n));
        for (std::size_t i = 0; i < n; ++i) {
            re[i] *= k;
            im[i] *= k;
        }
    }
}

// e^(-2 pi i k / n) for k < n/2 (n even), from the shared tables for powers of two.
struct HalfTwiddles
{
    // These point either into FftCore's table or into own, so they must not be used after this
    // object is gone.
    const float *re = nullptr;
    const float *im = nullptr;
    FftCore::FloatBuffer own;

    explicit HalfTwiddles(std::size_t n)
    {
        const std::size_t h = n / 2;
        if (isPowerOfTwo(n)) {
            const float *t = FftCore::halfTwiddles(log2Of(n));
            re = t;
            // Both layouts hold h cosines followed by h sines.
            im = t + h;
            return;
        }
        own.resize(2 * h);
        for (std::size_t k = 0; k < h; ++k) {
            // Each angle is computed afresh in double, so no rounding error builds up along the
            // table. For n = 6, k = 1 is -60 degrees.
            const double a = -2.0 * kPi * double(k) / double(n);
            own.data()[k] = float(std::cos(a));
            own.data()[h + k] = float(std::sin(a));
        }
        re = own.data();
        im = own.data() + h;
    }
};

float *floats(std::span<TFFTComplex> s)
{
    // Line k occupies floats 2k and 2k + 1; the header's static_assert on the size of TFFTComplex
    // guards this view.
    return reinterpret_cast<float *>(s.data());
}

const float *floats(std::span<const TFFTComplex> s)
{
    return reinterpret_cast<const float *>(s.data());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Complex helpers

TFFTComplex ComplexMake(float re, float im)
{
    return {re, im};
}

TFFTComplex ComplexPolar(float r, float a)
{
    return {float(double(r) * std::cos(double(a))), float(double(r) * std::sin(double(a)))};
}

float ComplexAbs(TFFTComplex z)
{
    // Squared in double because float squares overflow once a part exceeds about 1.8e19.
    const double re = z.r, im = z.i;
    return float(std::sqrt(re * re + im * im));
}

float ComplexArg(TFFTComplex z)
{
    // Handled first because the quotient below divides by the real part.
    if (z.r == 0.0f) {
        if (z.i == 0.0f)
            return 0.0f;
        return z.i >= 0.0f ? float(kPi / 2) : float(-kPi / 2);
    }
    const double t = std::atan(double(z.i) / double(z.r));
    if (z.r > 0.0f)
        return float(t);
    // atan covers only the right half plane, so the left half is shifted by half a turn: (-1, 1)
    // gives -pi/4 + pi = 3 pi/4.
    return z.i > 0.0f ? float(t + kPi) : float(t - kPi);
}

TFFTComplex ComplexMul(TFFTComplex a, TFFTComplex b)
{
    return {a.r * b.r - a.i * b.i, a.r * b.i + a.i * b.r};
}

TFFTComplex ComplexDiv(TFFTComplex a, TFFTComplex b)
{
    const float k = 1.0f / (b.r * b.r + b.i * b.i);
    return {(a.r * b.r + a.i * b.i) * k, (a.i * b.r - a.r * b.i) * k};
}

// ---------------------------------------------------------------------------------------------
// Real FFT and inverse

void FFT(std::span<const float> signal, std::span<TFFTComplex> spectrum)
{
    const std::size_t n = signal.size();
    if (n == 0)
        return;
    if (spectrum.size() < n)
        throw AssertionFailure("FFT: spectrum array too short");

    // An odd count cannot be split into pairs, so the signal becomes the real part of a
    // full-length complex transform.
    if (n % 2 == 1) {
        FftCore::FloatBuffer re(n), im(n);
        std::memcpy(re.data(), signal.data(), n * sizeof(float));
        std::memset(im.data(), 0, n * sizeof(float));
        fftAnyN(re.data(), im.data(), n, false);
        for (std::size_t k = 0; k < n; ++k)
            spectrum[k] = {re.data()[k], im.data()[k]};
        return;
    }

    // Even n: x[2k] and x[2k+1] packed as one complex sequence of n/2, then split.
    const std::size_t h = n / 2;
    FftCore::FloatBuffer zr(h), zi(h);
    for (std::size_t k = 0; k < h; ++k) {
        zr.data()[k] = signal[2 * k];
        zi.data()[k] = signal[2 * k + 1];
    }
    fftAnyN(zr.data(), zi.data(), h, false);
    const HalfTwiddles tw(n);
    const float *a = zr.data();
    const float *b = zi.data();
    for (std::size_t k = 1; k < h; ++k) {
        const float xr = a[k], xi = b[k];
        const float cr = a[h - k], ci = -b[h - k];   // conj Z[h - k]
        const float er = 0.5f * (xr + cr), ei = 0.5f * (xi + ci);
        // O = (Z[k] - conj Z[h-k]) / 2i
        const float orr = 0.5f * (xi - ci), oi = -0.5f * (xr - cr);
        const float wr = tw.re[k], wi = tw.im[k];
        // X[k] = E + e^(-2 pi i k / n) O, where E and O are the transforms of the even and odd
        // samples.
        spectrum[k] = {er + orr * wr - oi * wi, ei + orr * wi + oi * wr};
    }
    const float z0r = a[0], z0i = b[0];
    // A real signal has a conjugate-symmetric spectrum, so lines h + 1 to n - 1 are mirrored
    // rather than computed.
    for (std::size_t k = 1; k < h; ++k)
        spectrum[n - k] = {spectrum[k].r, -spectrum[k].i};
    spectrum[h] = {z0r - z0i, 0.0f};
    spectrum[0] = {z0r + z0i, 0.0f};
}

void IFFT(std::span<const TFFTComplex> spectrum, std::span<float> signal)
{
    const std::size_t n = spectrum.size();
    if (n == 0)
        return;
    if (signal.size() < n)
        throw AssertionFailure("IFFT: signal array too short");

    if (n % 2 == 1) {
        FftCore::FloatBuffer re(n), im(n);
        for (std::size_t k = 0; k < n; ++k) {
            re.data()[k] = spectrum[k].r;
            im.data()[k] = spectrum[k].i;
        }
        // Only the real part of the result is copied out; the imaginary part is dropped.
        fftAnyN(re.data(), im.data(), n, true);
        std::memcpy(signal.data(), re.data(), n * sizeof(float));
        return;
    }

    const std::size_t h = n / 2;
    FftCore::FloatBuffer zr(h), zi(h);
    const HalfTwiddles tw(n);
    for (std::size_t k = 0; k < h; ++k) {
        const float xr = spectrum[k].r, xi = spectrum[k].i;
        // conj X[h - k]; line h counts with its real part only
        const float cr = spectrum[h - k].r, ci = (k == 0) ? 0.0f : -spectrum[h - k].i;
        // E and D undo the split made in FFT. Their factors 0.5, together with the 1/h that
        // fftAnyN applies, make up the full 1/n.
        const float er = 0.5f * (xr + cr), ei = 0.5f * (xi + ci);
        const float dr = 0.5f * (xr - cr), di = 0.5f * (xi - ci);
        // O = D e^(+2 pi i k / n) = D conj(tw)
        const float wr = tw.re[k], wi = -tw.im[k];
        const float orr = dr * wr - di * wi, oi = dr * wi + di * wr;
        // Z = E + i O
        zr.data()[k] = er - oi;
        zi.data()[k] = ei + orr;
    }
    fftAnyN(zr.data(), zi.data(), h, true);
    // Unpacks the pairs: real parts are the even samples, imaginary parts the odd ones.
    for (std::size_t k = 0; k < h; ++k) {
        signal[2 * k] = zr.data()[k];
        signal[2 * k + 1] = zi.data()[k];
    }
}

// ---------------------------------------------------------------------------------------------
// Zoom transforms

void ZoomDFT(std::span<const float> x, std::span<TFFTComplex> X, double df, double f0, double dt, double t0)
{
    if (X.empty())
        return;
    FftCore::ChirpParams p;
    // Multiplying out -(f0 + k df)(t0 + n dt) gives four phases in turns: w goes with k n, c is
    // constant, rin goes with the input index n and rout with the output index k.
    p.w = -df * dt;
    p.c = -f0 * t0;
    p.rin = -f0 * dt;
    p.rout = -df * t0;
    float *y = floats(X);
    const auto n = std::int64_t(x.size());
    const auto m = std::int64_t(X.size());
    // Lines that are those of a DFT of the (padded) block: the real FFT of that length.
    if (f0 == 0.0 && t0 == 0.0) {
        // A length of 0 means that the grid does not fit, and control falls through to the chirp.
        if (const std::int64_t P = FftCore::realGridLength(p.w, n, m)) {
            FftCore::realGridDft(x.data(), n, y, m, P);
            return;
        }
    }
    // The null pointer stands for the missing imaginary part of a real input; stride 2 writes the
    // interleaved parts of X.
    FftCore::chirpZ({x.data(), nullptr, 1}, n, {y, y + 1, 2}, m, p);
}

void ZoomIDFT(std::span<const TFFTComplex> X, std::span<float> x, float scale, double dt, double t0, double df,
              double f0)
{
    if (X.empty() || x.empty())
        return;
    FftCore::ChirpParams p;
    // The signs are those of the inverse, and the roles swap against ZoomDFT: the input index is
    // now the line k, so df t0 belongs to rin and f0 dt to rout.
    p.w = df * dt;
    p.c = f0 * t0;
    p.rin = df * t0;
    p.rout = f0 * dt;
    const float *in = floats(X);
    // The null imaginary output keeps just the real part of the sum.
    FftCore::chirpZ({in, in + 1, 2}, std::int64_t(X.size()), {x.data(), nullptr, 1}, std::int64_t(x.size()), p);
    if (scale != 1.0f)
        ScaleArray(x, scale);
}

// ---------------------------------------------------------------------------------------------
// Window and array helpers

void CosineWindow(std::span<float> signal, std::span<const double> coefficients, std::array<float, 2> &gains)
{
    // Without coefficients the gains and the window are 0, which clears the signal. HannWindow
    // gives gains of 0.5 and 0.25 + 0.125 = 0.375.
    double a0 = coefficients.empty() ? 0.0 : coefficients[0];
    double power = a0 * a0;
    for (std::size_t m = 1; m < coefficients.size(); ++m)
        power += coefficients[m] * coefficients[m] / 2.0;
    gains = {float(a0), float(power)};

    const std::size_t n = signal.size();
    if (n == 0)
        return;
    // symmetric about the middle: evaluate one half and apply it to both
    const double centre = (double(n) - 1.0) / 2.0;
    for (std::size_t i = 0; i < (n + 1) / 2; ++i) {
        // Dividing by n, not n - 1, keeps the outer samples off the window's zero. Hann with n = 4
        // has weights of about 0.146, 0.854, 0.854 and 0.146.
        const double theta = 2.0 * kPi * (centre - double(i)) / double(n);
        double w = a0;
        for (std::size_t m = 1; m < coefficients.size(); ++m)
            w += coefficients[m] * std::cos(double(m) * theta);
        const std::size_t j = n - 1 - i;
        signal[i] = float(double(signal[i]) * w);
        // With an odd n the middle sample is its own mirror and must not be weighted twice.
        if (j != i)
            signal[j] = float(double(signal[j]) * w);
    }
}

void SpectrumAmpPhase(std::span<const TFFTComplex> spectrum, std::span<float> magnitude, std::span<float> phase)
{
    // Two limits, because the outputs may differ in length from each other and from the spectrum.
    const std::size_t nm = std::min(spectrum.size(), magnitude.size());
    const std::size_t np = std::min(spectrum.size(), phase.size());
    // SpectrumAmp also zeroes the rest of magnitude, so only phase needs its tail cleared here.
    SpectrumAmp(spectrum.first(nm), magnitude);
    for (std::size_t k = 0; k < np; ++k)
        phase[k] = ComplexArg(spectrum[k]);
    for (std::size_t k = np; k < phase.size(); ++k)
        phase[k] = 0.0f;
}

void SpectrumFromAmpPhase(std::span<const float> magnitude, std::span<const float> phase,
                          std::span<TFFTComplex> spectrum)
{
    for (std::size_t k = 0; k < spectrum.size(); ++k) {
        const float r = k < magnitude.size() ? magnitude[k] : 0.0f;
        const float a = k < phase.size() ? phase[k] : 0.0f;
        spectrum[k] = ComplexPolar(r, a);
    }
}

void SpectrumAmp(std::span<const TFFTComplex> spectrum, std::span<float> magnitude)
{
    const std::size_t n = std::min(spectrum.size(), magnitude.size());
    const float *s = floats(spectrum);
    float *m = magnitude.data();
    for (std::size_t k = 0; k < n; ++k) {
        const float re = s[2 * k], im = s[2 * k + 1];
        // Works in float throughout, unlike ComplexAbs, so the two can differ in the last digits.
        m[k] = std::sqrt(re * re + im * im);
    }
    for (std::size_t k = n; k < magnitude.size(); ++k)
        m[k] = 0.0f;
}

void ScaleArray(std::span<float> values, float factor)
{
    for (float &v : values)
        v *= factor;
}

} // namespace uFFT
