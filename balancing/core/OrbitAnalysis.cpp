/*
 * Turns two channels of samples into spectra, filtered signals, phase marks, readings and text for
 * copying. A raw signal goes through toUnits, then spectrumOf or velocityOf; bandFilter gives the
 * signals from which zeroCrossingMarks takes its marks, and valuesOf measures between the marks
 * that marksInWindow keeps. Line k stands for the frequency k x df throughout, so spectra that are
 * compared must come from the same Block. Only SpectrumAverage and Transfer keep state between
 * calls; they restart by themselves when the length changes.
 */
#include "balancing/core/OrbitAnalysis.h"

#include "common/core/Codecs.h"
#include "common/core/Geral.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/core/uFFT.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Orbit {

namespace {
constexpr double kDeg = 180.0 / std::numbers::pi;
}

Block Block::of(int indexFreq, int indexPontos)
{
    Block b;
    b.n = blockLength(indexPontos);
    if (indexFreq >= 0 && indexFreq < SamplingIntervalCount)
        b.dtMs = SamplingIntervals[std::size_t(indexFreq)];
    // The N lines span the sampling rate / 2.5, which stays below half the rate: 1 ms and 1000
    // samples give 0.4 Hz per line, 400 Hz in all.
    if (b.n > 0 && b.dtMs > 0.0)
        b.df = 1000.0 / b.dtMs / 2.5 / b.n;
    return b;
}

void toUnits(std::vector<float> &signal, int gainMultiplier, double sensitivity, bool accelerometer)
{
    const double div = double(gainMultiplier) * sensitivity / 2.0;
    // A divisor that is zero, negative or not finite makes the whole signal 0. Gain 2 and
    // sensitivity 100 divide by 100, so 500 becomes 5, or 49.1 for an accelerometer.
    const double f = (div > 0.0 && std::isfinite(div)) ? (accelerometer ? 9.82 : 1.0) / div : 0.0;
    for (float &v : signal)
        v = float(v * f);
}

Spectrum spectrumOf(const std::vector<float> &signal, const Block &block)
{
    Spectrum s;
    const std::size_t n = std::size_t(block.n);
    s.spec.assign(n, TFFTComplex{});
    s.ampF.assign(n, 0.0f);
    s.fase.assign(n, 0.0f);
    if (n < 2)
        return s;
    uFFT::ZoomDFT(signal, s.spec, block.df, 0.0, block.dtMs / 1000.0, 0.0);
    uFFT::SpectrumAmpPhase(s.spec, s.ampF, s.fase);
    // Only ampF is scaled; spec keeps the raw transform, from which velocityOf and bandFilter go
    // on.
    uFFT::ScaleArray(s.ampF, float(1.4142 / double(n - 1)));
    return s;
}

Spectrum velocityOf(std::vector<float> &signal, const Block &block, float fcHz)
{
    Spectrum s = spectrumOf(signal, block);
    const std::size_t n = std::size_t(block.n);
    if (n < 2)
        return s;
    std::vector<TFFTComplex> v(n);
    IntegraEspectro(s.spec, int(n) - 1, v, fcHz, float(block.df));
    // 800 is the 0.8 of bandFilter's inverse times 1000, and the amplitude scale below has the
    // same 1000, so signal and ampF agree in mm/s; spec is left without that factor.
    uFFT::ZoomIDFT(v, signal, float(800.0 / double(n - 1)), block.dtMs / 1000.0, 0.0, block.df, 0.0);
    s.spec = std::move(v);
    uFFT::SpectrumAmpPhase(s.spec, s.ampF, s.fase);
    uFFT::ScaleArray(s.ampF, float(1000.0 * 1.4142 / double(n - 1)));
    return s;
}

void SpectrumAverage::reset(int n)
{
    m_sum.assign(std::size_t(std::max(0, n)), 0.0);
    m_count = 0;
}

void SpectrumAverage::add(std::vector<float> &ampF)
{
    // A new length restarts the average. Since ampF is overwritten, each call needs a fresh
    // reading: amplitudes 2 and then 4 at one line come back as 2 and 3.
    if (m_sum.size() != ampF.size())
        reset(int(ampF.size()));
    ++m_count;
    for (std::size_t i = 0; i < ampF.size(); ++i) {
        m_sum[i] += ampF[i];
        ampF[i] = float(m_sum[i] / double(m_count));
    }
}

Band clampBand(Band b, int n)
{
    const int max = std::max(0, n - 1);
    // The start is settled first because the room for the width depends on it: with n = 100, start
    // 90 and width 20 become 90 and 9.
    b.first = std::clamp(b.first, 0, max);
    b.width = std::clamp(b.width, 0, max - b.first);
    return b;
}

Band harmonicBand(int k, double rpm, double df, int halfWidth, int n)
{
    if (!(df > 0.0) || !std::isfinite(rpm))
        return clampBand({}, n);
    const double line = std::trunc(k * rpm / 60.0 / df);
    const double p = std::clamp(line - halfWidth, -1e9, 1e9);
    return clampBand({int(p), 2 * halfWidth}, n);
}

Filtered bandFilter(const std::vector<float> &raw, const Block &block, Band band)
{
    Filtered f;
    f.spectrum = spectrumOf(raw, block);
    const int n = block.n;
    f.sinal.assign(std::size_t(std::max(0, n)), 0.0f);
    if (n < 2)
        return f;
    // spectrumOf scaled the amplitudes for display; the filter works on the unscaled ones.
    std::vector<float> amp(std::size_t(n), 0.0f);
    uFFT::SpectrumAmp(f.spectrum.spec, amp);
    band = clampBand(band, n);
    for (int i = 0; i < n; ++i)
        if (i <= band.first || i >= band.first + band.width)
            amp[std::size_t(i)] = 0.0f;
    // The masked amplitudes are joined with the original phases, so the lines that pass keep their
    // position in time.
    uFFT::SpectrumFromAmpPhase(amp, f.spectrum.fase, f.spectrum.spec);
    uFFT::ZoomIDFT(f.spectrum.spec, f.sinal, float(0.8 / double(n - 1)), block.dtMs / 1000.0, 0.0, block.df, 0.0);
    for (int i = 0; i < n; ++i)
        f.spectrum.ampF[std::size_t(i)] = amp[std::size_t(i)] * float(1.4142 / double(n - 1));
    return f;
}

Window clampWindow(Window w, int n)
{
    const int max = std::max(0, n - 1);
    w.start = std::clamp(w.start, 0, max);
    w.width = std::clamp(w.width, 0, max - w.start);
    return w;
}

std::vector<int> zeroCrossingMarks(const std::vector<float> &ch1, const std::vector<float> &ch2)
{
    auto peak = [](const std::vector<float> &s) {
        float m = 0.0f;
        for (float v : s)
            m = std::max(m, v);
        return m;
    };
    const float p1 = peak(ch1);
    const float p2 = peak(ch2);
    std::vector<int> marks;
    if (p1 <= 0.0f && p2 <= 0.0f)
        return marks;
    const std::vector<float> &s = p1 > p2 ? ch1 : ch2;
    // A signal that starts at or above 0 gets a mark at index 0: samples 1, -1, 0, 2, -1, 3 give
    // marks 0, 2 and 5.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] >= 0.0f && (i == 0 || s[i - 1] < 0.0f))
            marks.push_back(int(i));
    return marks;
}

std::vector<int> marksInWindow(const std::vector<int> &marks, Window w)
{
    std::vector<int> out;
    // The order is kept, because valuesOf picks its first and last but one mark by position.
    for (int m : marks)
        if (m >= w.start && m < w.start + w.width)
            out.push_back(m);
    return out;
}

Values valuesOf(const std::vector<float> &x, const std::vector<int> &marks)
{
    Values v;
    if (marks.size() <= 3)
        return v;
    const int m0 = marks.front();
    const int mE = marks[marks.size() - 2];
    const int n = mE - m0;
    if (m0 < 0 || n <= 0 || std::size_t(mE) > x.size())
        return v;
    // Marks 0, 100, 200, 300, 400 measure samples 0 to 299 as 3 revolutions, so the angle below
    // gains one full turn every 100 samples.
    const double revs = double(marks.size() - 2);
    double sq = 0.0, sc = 0.0, ss = 0.0;
    float mx = x[std::size_t(m0)];
    float mn = mx;
    for (int i = m0; i < mE; ++i) {
        const double s = x[std::size_t(i)];
        const double a = 2.0 * std::numbers::pi * revs * double(i - m0) / double(n);
        sq += s * s;
        sc += s * std::cos(a);
        ss += s * std::sin(a);
        mx = std::max(mx, float(s));
        mn = std::min(mn, float(s));
    }
    v.rms = float(std::sqrt(sq / n));
    v.pp = mx - mn;
    v.fc = v.rms != 0.0f ? v.pp / v.rms : 5.0f;
    // For a signal cos(a + p), sc goes with cos p and ss with -sin p, so negating ss yields p
    // itself; a pure sine gives -90.
    v.fase = float(std::atan2(-ss, sc) * kDeg);
    return v;
}

Relative relativeAt(const Spectrum &ch1, const Spectrum &ch2, int k)
{
    Relative r;
    if (k < 0 || std::size_t(k) >= ch1.fase.size() || std::size_t(k) >= ch2.fase.size())
        return r;
    double d = (double(ch1.fase[std::size_t(k)]) - double(ch2.fase[std::size_t(k)])) * kDeg;
    // One turn of correction is enough for phases within -180..180: 170 minus -170 is 340, which
    // becomes -20.
    if (d < -180.0)
        d += 360.0;
    else if (d > 180.0)
        d -= 360.0;
    r.faseDeg = float(d);
    const double a1 = ch1.ampF[std::size_t(k)];
    const double a2 = ch2.ampF[std::size_t(k)];
    if (a2 != 0.0 && a1 > 0.0) {
        const double db = 20.0 * std::log10(a1 / a2);
        if (std::isfinite(db))
            r.ampDb = float(db);
    }
    return r;
}

void Transfer::reset(int n)
{
    m_sum.assign(std::size_t(std::max(0, n)), 0.0);
    m_result.assign(m_sum.size(), 0.0f);
    m_count = 0;
}

void Transfer::addReading(const std::vector<float> &amp1, const std::vector<float> &amp2)
{
    const std::size_t n = std::min(amp1.size(), amp2.size());
    if (m_sum.size() != n)
        reset(int(n));
    ++m_count;
    for (std::size_t i = 1; i < n; ++i) {
        const double t = 20.0 * std::log10((double(amp2[i]) + 0.01) / (double(amp1[i]) + 0.01));
        if (std::isfinite(t))
            m_sum[i] += t;
        const double r = m_sum[i] / double(m_count);
        m_result[i] = std::isfinite(r) ? float(r) : 0.0f;
    }
}

int scaleUp(int index) { return std::max(MinScaleStep, index - 1); }
int scaleDown(int index) { return std::min(MaxScaleStep, std::max(0, index) + 1); }

int scaleIndexBelow(float value)
{
    int best = 1;
    // Scale indices count from 1, so step k is Escala[k - 1].
    for (int k = 1; k <= EscalaCount; ++k)
        if (Escala[std::size_t(k - 1)] < value)
            best = k;
    return best;
}

double frequencyOf(int k, double df, bool kcpm) { return k * df * (kcpm ? 60.0 / 1000.0 : 1.0); }
double rpmOfLine(int k, double df) { return k * df * 60.0; }

int lineAt(double x, double df, bool kcpm)
{
    const double step = frequencyOf(1, df, kcpm);
    return step > 0.0 && std::isfinite(x) ? int(std::lround(x / step)) : 0;
}

int sampleAt(double xMs, double dtMs)
{
    // At 1 ms per sample, an x from 10 up to just under 11 gives 11.
    return dtMs > 0.0 && std::isfinite(xMs) ? int(std::lround(xMs / dtMs + 0.5)) : 0;
}

CursorReadout orbitCursors(double x1, double y1, double x2, double y2)
{
    const auto at = [](double x, double y) {
        return FormataValor(float(x)) + QLatin1Char('\n') + FormataValor(float(y));
    };
    CursorReadout r;
    r.at1 = at(x1, y1);
    r.at2 = at(x2, y2);
    r.dx = FormataValor(float(std::abs(x1 - x2)));
    r.dy = FormataValor(float(std::abs(y1 - y2)));
    r.distance = FormataValor(float(std::hypot(x1 - x2, y1 - y2)));
    r.firstLeft = x1 <= x2;
    return r;
}

NotePlace keepInside(NotePlace at, int w, int h, int left, int top, int right, int bottom)
{
    constexpr int kInset = 10;
    const int loX = left + kInset, hiX = right - kInset - w;
    const int loY = top + kInset, hiY = bottom - kInset - h;
    // std::clamp requires low <= high, so an oversized label is handled first. In an area from 0
    // to 200, a label 50 wide has x held to 10..140.
    at.x = hiX < loX ? loX : std::clamp(at.x, loX, hiX);
    at.y = hiY < loY ? loY : std::clamp(at.y, loY, hiY);
    return at;
}

namespace {
QString num(double v) { return FormataValor(float(v)); }
const QChar kTab = QLatin1Char('\t');
const QChar kEol = QLatin1Char('\n');
} // namespace

QString orbitData(const QString &name1, const QString &name2, const std::vector<float> &f1,
                  const std::vector<float> &f2, Window w)
{
    QString out = name1 + kTab + name2 + kEol;
    // The end index is included, so a window gives width + 1 rows; with an empty channel end is -1
    // and only the heading remains.
    const int end = std::min<int>(w.start + w.width, int(std::min(f1.size(), f2.size())) - 1);
    for (int i = std::max(0, w.start); i <= end; ++i)
        out += num(f1[std::size_t(i)]) + kTab + num(f2[std::size_t(i)]) + kEol;
    return out;
}

QString spectrumData(const QString &unitText, const QString &name1, const QString &name2,
                     const std::vector<float> &a1, const std::vector<float> &a2, double df, bool kcpm)
{
    QString out = unitText + kTab + name1 + kTab + name2 + kEol;
    const std::size_t n = std::min(a1.size(), a2.size());
    for (std::size_t i = 0; i < n; ++i)
        out += num(frequencyOf(int(i), df, kcpm)) + kTab + num(a1[i]) + kTab + num(a2[i]) + kEol;
    return out;
}

// Writes no heading row, unlike the other copies; time starts at 0 with the block's first sample.
QString timeData(const std::vector<float> &f1, const std::vector<float> &f2, double dtMs)
{
    QString out;
    const std::size_t n = std::min(f1.size(), f2.size());
    for (std::size_t i = 0; i < n; ++i)
        out += num(double(i) * dtMs) + kTab + num(f1[i]) + kTab + num(f2[i]) + kEol;
    return out;
}

QString transferData(const QString &unitText, const std::vector<float> &transfer, double df, bool kcpm)
{
    QString out = QStringLiteral("db") + kTab + unitText + kEol;
    for (std::size_t i = 0; i < transfer.size(); ++i)
        out += num(frequencyOf(int(i), df, kcpm)) + kTab + num(transfer[i]) + kEol;
    return out;
}

} // namespace Orbit
