/*
 * Processes spectra, sample blocks and calculator values in free functions that keep no state
 * between calls. Where a count means the highest index, one helper clamps it to the array before
 * any element is touched. Integration depends on the high-pass, which it runs first on its own
 * input. The band filter goes to magnitudes and phases and back to samples, and the peak locator
 * climbs in the raw values before it refines the position on an interpolated curve.
 */
#include "signal/core/SpectralHelpers.h"

#include "common/core/NumberFormat.h"
#include "signal/core/uFFT.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793238462643383279502884;

// Highest usable line index: count clamped to the array.
int clampCount(int count, std::size_t size)
{
    // The result is an index, not a length: 1024 on an array of 1024 gives 1023. With -1 for an
    // empty array or a negative count, loops running up to and including the result do nothing.
    if (size == 0)
        return -1;
    return std::min<long long>(count, (long long)size - 1) < 0 ? -1 : int(std::min<long long>(count, (long long)size - 1));
}

void clearLines(std::span<TFFTComplex> s, int last)
{
    const int n = std::min<long long>(last, (long long)s.size() - 1);
    for (int k = 0; k <= n; ++k)
        s[std::size_t(k)] = {0.0f, 0.0f};
}

// A double converted to an int index, saturating instead of overflowing.
long long toIndex(double v)
{
    // Casting a NaN or an out-of-range double to an integer is undefined in C++, so those cases
    // are settled before the cast. Callers still have to limit the result to their array.
    if (std::isnan(v))
        return 0;
    if (v > 1e15)
        return (long long)1e15;
    if (v < -1e15)
        return (long long)-1e15;
    return (long long)v;
}

} // namespace

void PassaAltaEspectro(std::span<TFFTComplex> spectrum, int count, std::span<TFFTComplex> second, float fc, float df)
{
    const int c1 = clampCount(count, spectrum.size());
    const int c2 = clampCount(count, second.size());
    if (std::isfinite(df) && df > 0.0f && std::isfinite(fc)) {
        const long long n = toIndex(std::trunc(1.1 * double(fc) / double(df)));
        if (n >= 0) {
            clearLines(spectrum, int(std::min<long long>(n, c1)));
            clearLines(second, int(std::min<long long>(n, c2)));
        }
    }
    if (count >= 0) {
        clearLines(spectrum, std::min(count / 500, c1));
        clearLines(second, std::min(count / 500, c2));
    }
}

void IntegraEspectro(std::span<TFFTComplex> input, int count, std::span<TFFTComplex> output, float fc, float df)
{
    // The input is passed as both arrays, so the caller's spectrum is changed even when the output
    // is a different one.
    PassaAltaEspectro(input, count, input, fc, df);
    if (!input.empty())
        input[0] = {0.0f, 0.0f};
    const int last = std::min(clampCount(count, input.size()), clampCount(count, output.size()));
    if (!output.empty())
        output[0] = {0.0f, 0.0f};
    const bool usable = std::isfinite(df) && df > 0.0f;
    for (int k = 1; k <= last; ++k) {
        if (!usable) {
            output[std::size_t(k)] = {0.0f, 0.0f};
            continue;
        }
        const TFFTComplex divisor = uFFT::ComplexMul({0.0f, 1.0f}, {float(-2.0 * kPi * k * double(df)), 0.0f});
        output[std::size_t(k)] = uFFT::ComplexDiv(input[std::size_t(k)], divisor);
    }
}

void removeMean(std::span<float> signal, std::size_t first, std::size_t count)
{
    // Must come before the subtraction below, which would wrap around in unsigned arithmetic if
    // first lay past the end.
    if (first >= signal.size())
        return;
    count = std::min(count, signal.size() - first);
    if (count == 0)
        return;
    // Summing in double keeps the low digits that a long single-precision sum would lose.
    double sum = 0.0;
    for (std::size_t i = first; i < first + count; ++i)
        sum += signal[i];
    const float mean = float(sum / double(count));
    for (float &v : signal)
        v -= mean;
}

void FiltraBandaFFT(std::span<const float> signal, int count, std::span<float> output, float Taqu, float upper,
                    float lower, int outLength)
{
    // The early returns leave output as it was.
    if (Taqu == 0.0f || !std::isfinite(Taqu))
        return;
    // count is the highest index, so the number of samples is one more.
    const int n = clampCount(count, signal.size()) + 1;
    if (n <= 0)
        return;
    const std::size_t N = std::size_t(n);
    const std::size_t outCount = std::min<std::size_t>(output.size(), std::size_t(std::max(outLength, 0)));

    std::vector<TFFTComplex> spec(N);
    uFFT::FFT(signal.first(N), spec);
    // magnitudes and phases of the lines up to half the sampling rate
    const std::size_t half = (N + 1) / 2;
    std::vector<float> mag(half), phase(half);
    uFFT::SpectrumAmpPhase(std::span<const TFFTComplex>(spec).first(half), mag, phase);

    const double L = 1000.0 / double(Taqu) / double(N);   // Hz per line
    const double lo = std::isfinite(lower) ? NumberFormat::round(double(lower) / L) : 0.0;
    const double hi = std::isfinite(upper) ? NumberFormat::round(double(upper) / L) : double(half);
    for (std::size_t k = 0; k < half; ++k)
        if (double(k) < lo || double(k) > hi)
            mag[k] = 0.0f;

    // rebuild with the mirrored half, so that odd lengths keep their amplitude
    std::fill(spec.begin(), spec.end(), TFFTComplex{0.0f, 0.0f});
    uFFT::SpectrumFromAmpPhase(mag, phase, std::span<TFFTComplex>(spec).first(half));
    for (std::size_t k = 1; k < half; ++k)
        spec[N - k] = {spec[k].r, -spec[k].i};
    std::vector<float> rebuilt(N);
    uFFT::IFFT(spec, rebuilt);
    // Output slots beyond the shorter of the two lengths keep their old content.
    std::copy_n(rebuilt.begin(), std::min(outCount, N), output.begin());
}

float InterpolaPonto(float x, std::span<const float, 15> xs, std::span<const float, 15> ys)
{
    constexpr int n = 15;
    double c[n], d[n];
    int ns = 0;
    double dif = std::abs(double(x) - xs[0]);
    for (int i = 0; i < n; ++i) {
        const double dift = std::abs(double(x) - xs[i]);
        if (dift < dif) {
            ns = i;
            dif = dift;
        }
        // c and d hold the corrections that lead from one polynomial degree to the next; at degree
        // 0 both are the tabulated values.
        c[i] = ys[i];
        d[i] = ys[i];
    }
    double y = ys[ns--];
    for (int m = 1; m < n; ++m) {
        for (int i = 0; i < n - m; ++i) {
            const double ho = double(xs[i]) - x;
            const double hp = double(xs[i + m]) - x;
            const double w = c[i + 1] - d[i];
            double den = ho - hp;
            // Equal abscissas would divide by zero, so the estimate reached so far is returned.
            if (den == 0.0)
                return float(y);
            den = w / den;
            d[i] = hp * den;
            c[i] = ho * den;
        }
        // Takes the correction that keeps the path centred on x. Starting from point 7, ns is 6: m
        // = 1 has 14 < 14 false and adds d[6], then m = 2 has 12 < 13 true and adds c[6], and so
        // on in turn.
        y += (2 * (ns + 1) < (n - m)) ? c[ns + 1] : d[ns--];
    }
    return float(y);
}

void LocalizaPico(std::span<const float> values, int count, int start, TLocate &result)
{
    LocalizaPico(values, count, start, result, nullptr);
}

void LocalizaPico(std::span<const float> values, int count, int start, TLocate &result, LocateCurve *curve)
{
    // Cleared first, so that the early returns below leave the curve marked as not fitted.
    if (curve)
        curve->valid = false;
    const int last = clampCount(count, values.size());
    if (last < 0) {
        result = {0.0f, 0.0f};
        return;
    }
    int a = std::clamp(start, 0, last);
    // climb to the local maximum; bounds are checked before any neighbour is read
    if (a == 0 || values[std::size_t(a)] > values[std::size_t(a - 1)]) {
        // Only the left neighbour decides the direction: a start above it, or at index 0, climbs
        // right, and any other start climbs left. The comparisons are strict, so the climb stops
        // on a plateau.
        while (a < last && values[std::size_t(a + 1)] > values[std::size_t(a)])
            ++a;
    } else {
        while (a > 0 && values[std::size_t(a - 1)] > values[std::size_t(a)])
            --a;
    }
    if (last + 1 < 15) {
        result = {float(a), values[std::size_t(a)]};
        return;
    }
    // The length check above guarantees last - 14 >= 0, as the clamp needs. With last = 99, a = 3
    // gives the window 0..14 and a = 97 gives 85..99.
    const int first = std::clamp(a - 7, 0, last - 14);
    std::array<float, 15> xs{}, ys{};
    for (int i = 0; i < 15; ++i) {
        xs[std::size_t(i)] = float(first + i);
        ys[std::size_t(i)] = values[std::size_t(first + i)];
    }
    std::array<float, 201> ex{}, ey{};
    // The window spans 14 indices, so one step is 0.07 of an index.
    const float step = (xs[14] - xs[0]) / 200.0f;
    for (int i = 0; i <= 200; ++i) {
        ex[std::size_t(i)] = xs[0] + step * float(i);
        ey[std::size_t(i)] = InterpolaPonto(ex[std::size_t(i)], xs, ys);
    }
    // start at the evaluation of the climbed index (the middle one unless the window shifted)
    int e = std::clamp(int(std::lround((float(a) - xs[0]) / step)), 0, 200);
    // An unshifted window starts at e = 7 / 0.07 = 100. If this loop moves at all, the point to
    // the right is lower and the next loop does not run.
    while (e > 0 && ey[std::size_t(e - 1)] > ey[std::size_t(e)])
        --e;
    while (e < 200 && ey[std::size_t(e + 1)] > ey[std::size_t(e)])
        ++e;
    if (curve) {
        curve->x = ex;
        curve->y = ey;
        curve->valid = true;
    }
    result = {ex[std::size_t(e)], ey[std::size_t(e)]};
}

void NormalizaAngulo(float &angle)
{
    if (!std::isfinite(angle)) {
        angle = 0.0f;
        return;
    }
    if (angle > 360.0f) {
        const float r = std::fmod(angle, 360.0f);
        angle = (r == 0.0f) ? 360.0f : r;
    } else if (angle < 0.0f) {
        // fmod keeps the sign of the angle: -30 stays -30 and becomes 330, while -720 leaves a
        // negative zero that is replaced by plain 0.
        const float r = std::fmod(angle, 360.0f);
        angle = (r == 0.0f) ? 0.0f : r + 360.0f;
    }
}

float ArredondaSignificativo(float value)
{
    if (value == 0.0f || !std::isfinite(value))
        return 0.0f;
    const float sign = value < 0.0f ? -1.0f : 1.0f;
    const float v = std::abs(value);
    // Small values are scaled up first because the power of ten below is truncated toward zero.
    // 0.0347 becomes 3.47, c is 1, trunc(3.97) is 3 and the result 0.03. A carry works too: 960
    // gives trunc(10.1) = 10, so 1000.
    const float m = v >= 1.0f ? 1.0f : (v >= 0.1f ? 10.0f : 100.0f);
    const float y = v * m;
    const float c = std::pow(10.0f, std::trunc(std::log10(y)));
    return sign * std::trunc(y / c + 0.5f) * c / m;
}

void CalculaPlanetario(TPlanetario &s)
{
    // Clears only the results; the input fields and bearing lists stay.
    auto zeroAll = [&s] {
        s.RPMSaida = s.RPMCentral = s.RotacaoSatelite = s.RPMGaiola = s.RPMCircular = 0.0f;
        s.FreqEngrenamento = s.FalhaCentral = s.FalhaCircular = s.FalhaSatelite = s.FalhaMaior = 0.0f;
    };
    const double Zs = s.ND_Central, Zp = s.ND_Satelites, Zr = s.ND_Circular, N = s.Nr_Satelites;
    const int fixed = s.Estacionario, input = s.Entrada;
    const bool known = fixed >= 1 && fixed <= 3 && input >= 1 && input <= 3 && input != fixed;
    // Equal ring and sun teeth are refused because Zr - Zs divides the planet spin in two of the
    // cases below.
    if (Zs == 0 || Zp == 0 || Zr == 0 || Zr == Zs || !known) {
        zeroAll();
        return;
    }
    const double w = s.RPMEntrada;
    double sun = 0, ring = 0, carrier = 0, spin = 0, out = 0;
    double mesh = 0, sunFault = 0, planetFault = 0, ringFault = 0;
    switch (fixed) {
    case 1: {   // carrier fixed
        // With Zs = 20, Zr = 80 and the sun driven at 1000, d is 4 and the ring turns at 250.
        const double d = Zr / Zs;
        if (input == 2) {
            sun = w;
            ring = w / d;
            out = ring;
        } else {
            ring = w;
            sun = d * w;
            out = sun;
        }
        spin = sun * Zs / Zp;
        mesh = Zs * sun;
        sunFault = N * sun;
        // A planet tooth meets the sun once and the ring once per turn, hence the factor 2.
        planetFault = 2 * spin;
        ringFault = N * ring;
        break;
    }
    case 2: {   // sun fixed
        // With Zs = 20, Zr = 80 and the ring driven at 1000, d is 1.25 and the carrier turns at
        // 800. The fault rates are the mesh rate Zs * carrier divided by a member's teeth, times N
        // for sun and ring or 2 for the planet.
        const double d = (Zr + Zs) / Zr;
        if (input == 3) {
            ring = w;
            carrier = w / d;
            out = carrier;
        } else {
            carrier = w;
            ring = w * d;
            out = ring;
        }
        spin = Zr * ring / (Zr - Zs);
        mesh = Zs * carrier;
        sunFault = N * carrier;
        planetFault = 2 * Zs * carrier / Zp;
        ringFault = Zs * N * carrier / Zr;
        break;
    }
    default: {   // ring fixed
        // With the same teeth and the sun driven at 1000, d is 5, the carrier turns at 200 and the
        // mesh rate is 80 * 200 = 16000.
        const double d = (Zr + Zs) / Zs;
        if (input == 2) {
            sun = w;
            carrier = w / d;
            out = carrier;
        } else {
            carrier = w;
            sun = d * w;
            out = sun;
        }
        spin = sun / ((Zr - Zs) / Zs);
        mesh = Zr * carrier;
        sunFault = N * Zr * carrier / Zs;
        planetFault = 2 * Zr * carrier / Zp;
        ringFault = N * carrier;
        break;
    }
    }
    // Ring speed and planet spin are stored with their sign, the other results as magnitudes.
    s.RPMGaiola = float(std::abs(carrier));
    s.RPMCentral = float(std::abs(sun));
    s.RPMSaida = float(std::abs(out));
    s.RPMCircular = float(ring);
    s.RotacaoSatelite = float(spin);
    s.FreqEngrenamento = float(std::abs(mesh));
    s.FalhaCentral = float(std::abs(sunFault));
    s.FalhaSatelite = float(std::abs(planetFault));
    s.FalhaCircular = float(std::abs(ringFault));
    // The mesh frequency takes part in this maximum along with the three fault frequencies.
    s.FalhaMaior = std::max({s.FalhaCentral, s.FalhaCircular, s.FreqEngrenamento, s.FalhaSatelite, 0.0f});
}

QString FiltroSugerido(float cpm)
{
    const double f = double(cpm) / 60.0;
    const char *text = nullptr;
    // Tested from the highest limit down, and a value on a limit takes the wider filter: 3000 per
    // minute is 50 Hz and gives "100Hz". NaN fails each comparison and gives the empty text.
    if (f >= 10000)
        text = "> 10kHz";
    else if (f >= 5000)
        text = "10kHz";
    else if (f >= 2000)
        text = "5kHz";
    else if (f >= 1000)
        text = "2kHz";
    else if (f >= 500)
        text = "1kHz";
    else if (f >= 200)
        text = "500Hz";
    else if (f >= 100)
        text = "200Hz";
    else if (f >= 50)
        text = "100Hz";
    else if (f > 0)
        text = "50Hz";
    if (!text)
        return {};
    return QCoreApplication::translate("Geral", "Filtro sugerido: ") + QLatin1String(text);
}

void CompactaLista(std::span<TRol> list, int count)
{
    const int last = clampCount(count, list.size());
    for (int i = 0; i < last; ++i) {
        // Of several empty entries in a row, the one just before a filled entry is removed: A, -,
        // -, B becomes A, -, B, -. One call removes one gap entry.
        if (list[std::size_t(i)].Marca.isEmpty() && !list[std::size_t(i + 1)].Marca.isEmpty()) {
            for (int j = i; j < last; ++j)
                list[std::size_t(j)] = list[std::size_t(j + 1)];
            // After the shift the last two entries are equal, so the last one is cleared.
            list[std::size_t(last)] = TRol{};
            return;
        }
    }
}
