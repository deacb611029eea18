#pragma once
// Orbit analysis of two simultaneously acquired channels: spectra of a reading (with the
// velocity path and averaging), the band filter, the time window and its once-per-revolution
// marks, the values of each channel (PP, RMS, crest factor, 1x phase), the principal line,
// the averaged transfer function, the orbit scale steps and the copy texts.
//
// Plain data in, plain data out: the window keeps the state and redraws from it.

#include "common/core/FFTComplex.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Orbit {

// The spectrum of one channel of a reading.
struct Spectrum
{
    std::vector<TFFTComplex> spec;
    std::vector<float> ampF;
    std::vector<float> fase;   // radians
};

// Block geometry: N samples at dt ms, N lines at df Hz (df = 1000 / dt / 2.5 / N).
struct Block
{
    int n = 0;
    double dtMs = 0.0;
    double df = 0.0;
    static Block of(int indexFreq, int indexPontos);
};

// Counts to the mode's unit: sample / (gain x sensitivity / 2), x 9.82 for an accelerometer.
void toUnits(std::vector<float> &signal, int gainMultiplier, double sensitivity, bool accelerometer);

// Spectrum of a signal: zoom DFT over N lines from 0 Hz, amplitudes scaled by 1.4142 / (N - 1).
Spectrum spectrumOf(const std::vector<float> &signal, const Block &block);

// Velocity path: the spectrum is high-passed at fc Hz and integrated; the signal becomes its
// inverse transform (mm/s) and the returned spectrum is the integrated one in mm/s, so a
// reading shows what its reopened file shows.
Spectrum velocityOf(std::vector<float> &signal, const Block &block, float fcHz);

// Running average of the amplitude spectra of one channel over the readings of a run.
class SpectrumAverage
{
public:
    void reset(int n);
    // Adds ampF and replaces it by the average so far.
    void add(std::vector<float> &ampF);
    std::int64_t count() const { return m_count; }

private:
    std::vector<double> m_sum;
    std::int64_t m_count = 0;
};

// ---- band filter --------------------------------------------------------------------------

struct Band
{
    int first = 0;   // P: lines 0..P are removed
    int width = 0;   // W: lines P + W .. N - 1 are removed
};

// P and W brought inside 0..N - 1 with P + W <= N - 1.
Band clampBand(Band band, int n);
// The "1n" / "2n" band: P = trunc(k x RPM / 60 / df) - B, W = 2B, clamped.
Band harmonicBand(int k, double rpm, double df, int halfWidth, int n);

// The band-filtered signal of a raw signal: lines P + 1 .. P + W - 1 pass.
struct Filtered
{
    std::vector<float> sinal;
    Spectrum spectrum;
};
Filtered bandFilter(const std::vector<float> &raw, const Block &block, Band band);

// ---- time window, marks and values ---------------------------------------------------------

struct Window
{
    int start = 0;   // S
    int width = 0;   // W
};
Window clampWindow(Window w, int n);

// Marks from zero crossings: of the filtered channel whose largest positive sample is greater
// (channel 2 on a tie), every index where a run of non-negative samples begins; none when
// neither channel rises above 0.
std::vector<int> zeroCrossingMarks(const std::vector<float> &ch1, const std::vector<float> &ch2);
// The marks with S <= mark < S + W.
std::vector<int> marksInWindow(const std::vector<int> &marks, Window w);

struct Values
{
    float rms = 0.0f;
    float pp = 0.0f;
    float fc = 0.0f;      // crest factor PP / RMS (5 when RMS is 0)
    float fase = 0.0f;    // 1x phase in degrees, -180..180
};
// All 0 unless more than 3 marks; measured over whole revolutions from the first mark to the
// last but one.
Values valuesOf(const std::vector<float> &filtered, const std::vector<int> &marks);

// ---- principal line and transfer function --------------------------------------------------

struct Relative
{
    float faseDeg = 0.0f;   // phase 1 - phase 2, -180..180
    float ampDb = 0.0f;     // 20 log10(amp1 / amp2); 0 when it cannot be computed
};
Relative relativeAt(const Spectrum &ch1, const Spectrum &ch2, int line);

// Averaged transfer function 20 log10((A2 + 0.01) / (A1 + 0.01)): one term per reading,
// a redraw only reads the result.
class Transfer
{
public:
    void reset(int n);
    void addReading(const std::vector<float> &amp1, const std::vector<float> &amp2);
    const std::vector<float> &result() const { return m_result; }
    std::int64_t count() const { return m_count; }

private:
    std::vector<double> m_sum;
    std::vector<float> m_result;
    std::int64_t m_count = 0;
};

// ---- scale steps and units -----------------------------------------------------------------

inline constexpr int MinScaleStep = 2;
inline constexpr int MaxScaleStep = 26;
int scaleUp(int index);     // previous step, never below 2
int scaleDown(int index);   // next step, at most 26
// The largest step of the scale series below value (1 when none is).
int scaleIndexBelow(float value);

// Frequency of line k, in Hz or kCPM.
double frequencyOf(int k, double df, bool kcpm);
// "Define RPM": the speed of line k.
double rpmOfLine(int k, double df);

// ---- cursors and notes --------------------------------------------------------------------

// A spectrum cursor at x (Hz or kCPM) names the line nearest to x / frequency(1); 0 when df is 0.
int lineAt(double x, double df, bool kcpm);
// A time cursor at x ms names the sample round(x / dt + 0.5); 0 when dt is 0.
int sampleAt(double xMs, double dtMs);

// What the two orbit cursors show: at each cursor its x and y on two lines, |x1 - x2| at mid x,
// |y1 - y2| at mid y and the distance at the midpoint. firstLeft (cursor 1 left of cursor 2, or
// level with it) sets which way the labels lean.
struct CursorReadout
{
    QString at1, at2, dx, dy, distance;
    bool firstLeft = true;
};
CursorReadout orbitCursors(double x1, double y1, double x2, double y2);

// A note label of w x h pixels at (x, y) brought back inside the plot area [left, right] x
// [top, bottom], 10 pixels inside each margin; a label larger than the area sits at its top left.
struct NotePlace
{
    int x = 0, y = 0;
};
NotePlace keepInside(NotePlace at, int w, int h, int left, int top, int right, int bottom);

// ---- copies (TAB-separated rows, numbers with the user's decimals) -------------------------

QString orbitData(const QString &name1, const QString &name2, const std::vector<float> &f1,
                  const std::vector<float> &f2, Window w);
QString spectrumData(const QString &unitText, const QString &name1, const QString &name2,
                     const std::vector<float> &a1, const std::vector<float> &a2, double df, bool kcpm);
QString timeData(const std::vector<float> &f1, const std::vector<float> &f2, double dtMs);
QString transferData(const QString &unitText, const std::vector<float> &transfer, double df, bool kcpm);

} // namespace Orbit
