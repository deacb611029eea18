#pragma once
// Spectral and numeric helpers shared by the signal frame, the calculators, balancing and
// the orbit view: high-pass and integration of complex spectra, a band filter by FFT, the
// interpolating peak locator, angle normalisation, one-significant-digit rounding, the
// planetary gear stage, the suggested envelope filter and the bearing-list compaction.
//
// Every routine answers bad arguments (division by zero, indices outside the arrays,
// non-finite values) with a defined result instead of touching memory it does not own.

#include "common/core/Geral.h"

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// Clears the low lines of a spectrum and of a second one (which may be the same array):
// lines 0..trunc(1.1 fc / df) (only when df is positive and finite and that index is not
// negative) and lines 0..count div 500. count is the highest line index; it is clamped to
// each array.
void PassaAltaEspectro(std::span<TFFTComplex> spectrum, int count, std::span<TFFTComplex> second, float fc,
                       float df);

// Integrates a spectrum: the input is high-passed in place (PassaAltaEspectro with itself,
// then line 0 set to 0); output line k = input line k / (-i 2 pi k df) for k = 1..count and
// output line 0 = 0. With df not positive or not finite every output line is 0. input and
// output may be the same array. The result carries the input's unit times seconds. Note the
// divisor's sign: the result is the negative of the time integral (stored velocity
// waveforms have always been written with this sign).
void IntegraEspectro(std::span<TFFTComplex> input, int count, std::span<TFFTComplex> output, float fc, float df);

// Subtracts from every sample the mean of the samples first .. first + count - 1, summed in
// double and taken in single precision. The range is clamped to the array; an empty range
// subtracts nothing. The acquisition, the balancing and the orbit readings remove their
// offset through here, so the three keep one rule.
void removeMean(std::span<float> signal, std::size_t first, std::size_t count);

// Band filter by FFT of the samples 0..count: lines outside Round(lower / L) ..
// Round(upper / L), L = 1000 / Taqu / 2 / (number of magnitude lines), are cleared and the
// signal is rebuilt into output (at most outLength samples, and never more than the output
// holds). Nothing when Taqu is 0 or not finite. Works for odd and even sample counts.
void FiltraBandaFFT(std::span<const float> signal, int count, std::span<float> output, float Taqu, float upper,
                    float lower, int outLength);

// Neville's interpolation of the polynomial through 15 points at x, starting from the
// tabulated point nearest to x; two equal abscissas stop the evaluation there.
float InterpolaPonto(float x, std::span<const float, 15> xs, std::span<const float, 15> ys);

// Locates the peak near index start: climbs to the local maximum, fits a degree-14
// polynomial through 15 points around it (the window shifted inside the array near its
// ends) and searches its maximum on 201 evaluations. MaxFreq is the fractional index,
// MaxAmp the value. With fewer than 15 points the climbed sample is returned as it is;
// an empty array gives (0, 0).
void LocalizaPico(std::span<const float> values, int count, int start, TLocate &result);
// The same, also handing back the 201 evaluations of the fitted polynomial (x as fractional
// indices); valid is false when no polynomial was fitted (fewer than 15 points).
struct LocateCurve
{
    std::array<float, 201> x{}, y{};
    bool valid = false;
};
void LocalizaPico(std::span<const float> values, int count, int start, TLocate &result, LocateCurve *curve);

// Brings an angle in degrees into 0..360 (360 stays 360, positive multiples give 360,
// negative multiples 0). Non-finite angles give 0.
void NormalizaAngulo(float &angle);

// One significant digit (347 -> 300, 0.347 -> 0.3, 0.0347 -> 0.03, 0.004 -> 0); negative
// values are rounded by magnitude and keep their sign; non-finite values give 0.
float ArredondaSignificativo(float value);

// One planetary gear stage of the channel window's reducer calculator. Speeds in RPM,
// frequencies per minute. Member codes: 1 carrier, 2 sun, 3 ring.
struct TPlanetario
{
    std::uint8_t ND_Central = 0;     // sun teeth Zs
    std::uint8_t ND_Satelites = 0;   // planet teeth Zp
    std::uint8_t Nr_Satelites = 0;   // number of planets N
    std::int32_t ND_Circular = 0;    // ring teeth Zr
    std::uint8_t Estacionario = 0;   // fixed member
    std::uint8_t Entrada = 0;        // input member
    float RPMEntrada = 0.0f;
    // results
    float RPMSaida = 0.0f;
    float RPMCentral = 0.0f;
    float RotacaoSatelite = 0.0f;    // planet spin
    float RPMGaiola = 0.0f;
    float RPMCircular = 0.0f;
    float FreqEngrenamento = 0.0f;   // mesh frequency
    float FalhaCentral = 0.0f;       // sun fault frequency
    float FalhaCircular = 0.0f;      // ring fault frequency
    float FalhaSatelite = 0.0f;      // planet fault frequency
    float FalhaMaior = 0.0f;         // largest fault frequency
    std::array<TRol, 10> Rol_Central{};
    std::array<TRol, 10> Rol_Satelite{};
    std::array<TRol, 10> Rol_Gaiola{};
    std::array<TRol, 10> Rol_Circular{};
};

// Computes the results of a stage. A stage that is not defined (a tooth count of 0, equal
// ring and sun teeth, an unknown fixed or input member, or the input equal to the fixed
// member) gets every result 0.
void CalculaPlanetario(TPlanetario &stage);

// "Filtro sugerido: " and the envelope filter for three times a fault frequency given in
// cycles per minute ("50Hz" .. "> 10kHz"); empty for 0 or less.
QString FiltroSugerido(float cpm);

// Closes the first gap of a bearing list (entries 0..count): the first entry with an empty
// maker followed by one with a maker; later entries move up one place and the last entry
// is cleared. count is clamped to the list.
void CompactaLista(std::span<TRol> list, int count);
