#include "signal/core/TabSignals.h"

#include "common/core/NumberFormat.h"
#include "signal/core/SampleLine.h"
#include "signal/core/SpectralHelpers.h"
#include "signal/core/uFFT.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kGravity = 9.82f;     // m/s2 per g
constexpr float kRmsFactor = 1.4142f;   // peak to RMS of a line
constexpr float kSpectralRms = 0.366f;  // line sum to RMS on the final grid with the Hann window

QString tr(const char *text)
{
    return QCoreApplication::translate("TabSignals", text);
}

template <class T>
void resizeTo(std::vector<T> &v, std::size_t n)
{
    if (v.size() != n)
        v.resize(n);
}

// The sampling interval and the line spacing are kept as single-precision numbers: 0.4f ms is
// not 1 / 2500 s, and 1000 / 0.4f / 2.5 / NP is not 1000 / NP Hz. Both round exact values (a
// whole-hertz maximum frequency, a whole number of points per period of the spacing), and the
// transforms are given those exact values, so that they work on the grid meant, not one a few
// parts in 10^8 beside it. A value that rounds nothing of the kind is used as it stands.
double exactIntervalOf(float taquMs)
{
    const double given = double(taquMs) / 1000.0;
    if (!(taquMs > 0.0f) || !std::isfinite(taquMs))
        return given;
    const double fmax = std::round(1.0 / (2.5 * given));   // whole hertz
    if (fmax < 1.0)
        return given;
    const double exact = 1.0 / (2.5 * fmax);
    return std::abs(exact - given) <= 1e-6 * given ? exact : given;
}

double exactSpacingOf(float stepHz, double dt)
{
    const double given = double(stepHz);
    if (!(stepHz > 0.0f) || !std::isfinite(stepHz) || !(dt > 0.0))
        return given;
    const double points = std::round(1.0 / (given * dt));   // points per period of the spacing
    if (points < 1.0)
        return given;
    const double exact = 1.0 / (points * dt);
    return std::abs(exact - given) <= 1e-6 * given ? exact : given;
}

// Hann-windowed copy divided by the coherent gain.
std::vector<float> windowed(std::span<const float> x)
{
    std::vector<float> w(x.begin(), x.end());
    std::array<float, 2> gains{};
    uFFT::CosineWindow(w, uFFT::HannWindow, gains);
    if (gains[0] != 0.0f)
        uFFT::ScaleArray(w, 1.0f / gains[0]);
    return w;
}

float largest(std::span<const float> v)
{
    float m = 0.0f;
    for (float x : v)
        m = std::max(m, x);
    return m;
}

} // namespace

double TabSignals::exactInterval(float taquMs)
{
    return exactIntervalOf(taquMs);
}

double TabSignals::exactSpacing(float stepHz, double dt)
{
    return exactSpacingOf(stepHz, dt);
}

// ---------------------------------------------------------------------------------------------
// Preparation

void TabSignals::SetaNrPontos(const TabSetup &s)
{
    setup = s;
    const std::size_t np = std::size_t(s.np());
    Adquirido.NP = std::int32_t(np);
    Adquirido.Taqu = s.taqu();
    for (auto *v : {&Adquirido.Fase, &Adquirido.Sinal, &Adquirido.AmpF, &Dados.Sinal, &Dados.AmpF, &MediaSpec.Soma,
                    &MediaSpec.AmpF, &SinalFiltro.Fase, &SinalFiltro.Sinal})
        resizeTo(*v, np);
    resizeTo(Adquirido.Spec, np);
    resizeTo(MediaSpec.Spec, np);
    resizeTo(SinalFiltro.AmpF, 2 * np);
    resizeTo(SinalFiltro.Spec, 2 * np);
    StepHz = s.stepHz();
    LimiteSinal = s.limiteSinal();
    Dados.Pontos = std::uint8_t(std::clamp(s.indexPontos, 0, 5));
}

std::optional<QString> TabSignals::Inicia_Leitura(const TabSetup &s, const ReadingInputs &in, double dataHora)
{
    m_started = false;
    if (auto refusal = s.acquisitionRefusal(in.mede20kHz, in.mede64kLinhas))
        return refusal;
    if (!std::isfinite(in.sensi) || in.sensi == 0.0f)
        return tr("A sensibilidade do sensor deste canal é zero ou inválida: a leitura não pode ser convertida. "
                  "Corrija a sensibilidade do canal.");
    if (in.gainIndex < 0 || in.gainIndex >= InputGainCount)
        return tr("O ganho deste canal não é válido: escolha um ganho da lista.");

    inputs = in;
    Sensi = in.sensi;
    ContaMedia = 1;
    SetaNrPontos(s);
    std::fill(MediaSpec.Soma.begin(), MediaSpec.Soma.end(), 0.0f);
    Dados.DataHora = dataHora;
    FimThreadGrafico = false;
    m_started = true;
    return std::nullopt;
}

void TabSignals::setExclusion(bool enabled, const TAlarme &alarme)
{
    m_exclusion = enabled;
    m_alarme = alarme;
}

// ---------------------------------------------------------------------------------------------
// Blocks

TabSignals::BlockResult TabSignals::GeraGrafico(QByteArrayView line)
{
    BlockResult r;
    if (!m_started)
        return r;
    const SampleLine::Decoded d = SampleLine::decode(line, Adquirido.Sinal);
    Tabela_K0 = d.marks;
    r.decoded = d.samples;
    if (d.damaged) {
        r.status = BlockStatus::Damaged;
        return r;
    }
    if (!d.complete) {
        r.status = BlockStatus::Incomplete;
        return r;
    }
    return processBlock(d.samples);
}

TabSignals::BlockResult TabSignals::GeraGraficoSimulado()
{
    if (!m_started)
        return {};
    return processBlock(Adquirido.NP);
}

void TabSignals::Remove_DC(std::span<float> signal, int limite)
{
    const long long h = (long long)signal.size() - 1;
    if (h < 0)
        return;
    if (limite >= 0 && h - limite >= limite) {
        // The mean divides by the number of samples summed (h - 2 * limite + 1), never by one less.
        // Signal files written by earlier releases divided by one less here and in the two scales
        // below; they are read as they stand, so their values differ by up to 0.2 % at 2k lines.
        removeMean(signal, std::size_t(limite), std::size_t(h - 2 * limite + 1));
    }
}

void TabSignals::ConverteUnidade(std::span<float> signal) const
{
    float a = float(InputGains[std::size_t(std::clamp(inputs.gainIndex, 0, InputGainCount - 1))]) * Sensi / 2.0f;
    if (inputs.accelerometer && setup.modeIndex != TabSetup::Envelope)
        a /= kGravity;
    if (a == 0.0f || !std::isfinite(a))
        return;   // refused by Inicia_Leitura; never divide by zero here
    for (float &v : signal)
        v /= a;
}

TabSignals::BlockResult TabSignals::processBlock(int decoded)
{
    BlockResult r;
    r.decoded = decoded;
    const int np = Adquirido.NP;
    const double dt = exactInterval(Adquirido.Taqu);
    const float fc = setup.highPassHz;

    Remove_DC(Adquirido.Sinal, LimiteSinal);
    ConverteUnidade(Adquirido.Sinal);

    // block spectrum: NP lines up to the maximum frequency
    uFFT::ZoomDFT(Adquirido.Sinal, Adquirido.Spec, exactSpacing(StepHz, dt), 0.0, dt, 0.0);
    PassaAltaEspectro(Adquirido.Spec, np - 1, Adquirido.Spec, fc, StepHz);
    if (setup.modeIndex == TabSetup::Velocity) {
        // m/s2 -> mm/s
        IntegraEspectro(Adquirido.Spec, np - 1, Adquirido.Spec, fc, StepHz);
        // 800 / NP, NP being the number of samples. Signal files written by earlier releases used
        // 800 / (NP - 1) and hold velocities up to 0.2 % higher at 2k lines.
        uFFT::ZoomIDFT(Adquirido.Spec, Adquirido.Sinal, 800.0f / float(np), dt, 0.0, exactSpacing(StepHz, dt),
                       0.0);
        uFFT::ZoomDFT(Adquirido.Sinal, Adquirido.Spec, exactSpacing(StepHz, dt), 0.0, dt, 0.0);
        PassaAltaEspectro(Adquirido.Spec, np - 1, Adquirido.Spec, fc, StepHz);
    }
    uFFT::SpectrumAmpPhase(Adquirido.Spec, Adquirido.AmpF, Adquirido.Fase);
    // 2 / NP, NP being the number of samples. Signal files written by earlier releases used
    // 2 / (NP - 1) and hold amplitudes up to 0.2 % higher at 2k lines.
    uFFT::ScaleArray(Adquirido.AmpF, 2.0f / float(np));

    // averaging
    const float n = float(ContaMedia);
    for (int k = 0; k < np; ++k) {
        MediaSpec.Soma[std::size_t(k)] += Adquirido.AmpF[std::size_t(k)];
        MediaSpec.AmpF[std::size_t(k)] = MediaSpec.Soma[std::size_t(k)] / n;
    }
    Dados.AmpF = MediaSpec.AmpF;
    Dados.Sinal = Adquirido.Sinal;
    Remove_DC(Dados.Sinal, LimiteSinal);

    r.statusText = tr("Médias") + QLatin1Char(':') + QString::number(ContaMedia) + QLatin1Char('/')
        + QString::number(setup.averages);
    ++ContaMedia;
    if (ContaMedia <= setup.averages) {
        r.status = BlockStatus::Intermediate;
        return r;
    }

    // after the last average: the averaged waveform from the averaged magnitudes and the
    // phases of the last block
    uFFT::SpectrumFromAmpPhase(Dados.AmpF, Adquirido.Fase, MediaSpec.Spec);
    uFFT::ZoomIDFT(MediaSpec.Spec, Adquirido.Sinal, 0.4f, dt, 0.0, exactSpacing(StepHz, dt), 0.0);
    if (setup.modeIndex == TabSetup::Acceleration || setup.modeIndex == TabSetup::Velocity)
        IntegraSinal();

    Dados.Sinal = Adquirido.Sinal;
    finalSpectrum();
    if (m_exclusion)
        ExcluiBandas(m_alarme);
    computeStoredValues();
    computeFasePorPonto();
    SalvouSinal = false;
    FimThreadGrafico = true;
    Sinal_Lido = true;
    m_started = false;
    r.status = BlockStatus::Final;
    return r;
}

// Spectrum of 2 NP lines of Dados.Sinal (Hann window, RMS scale) at the final spacing. One
// routine for a live reading and a reopened one, so both show and store the same values; the
// waveform already passed the high-pass of the block spectra, so none is applied here.
void TabSignals::finalSpectrum()
{
    const std::size_t np = std::size_t(Adquirido.NP);
    const double dt = exactInterval(Adquirido.Taqu);
    StepHz = setup.finalStepHz();
    resizeTo(Adquirido.Spec, 2 * np);
    resizeTo(Adquirido.Fase, 2 * np);
    resizeTo(Adquirido.AmpF, 2 * np);
    resizeTo(Dados.AmpF, 2 * np);
    Adquirido.Sinal = windowed(Dados.Sinal);
    uFFT::ZoomDFT(Adquirido.Sinal, Adquirido.Spec, exactSpacing(StepHz, dt), 0.0, dt, 0.0);
    uFFT::SpectrumAmpPhase(Adquirido.Spec, Adquirido.AmpF, Adquirido.Fase);
    const float k = kRmsFactor / float(np);
    for (std::size_t i = 0; i < 2 * np; ++i)
        Dados.AmpF[i] = Adquirido.AmpF[i] * k;
}

void TabSignals::IntegraSinal()
{
    const std::size_t np = std::size_t(Adquirido.NP);
    const double dt = exactInterval(Adquirido.Taqu);
    const float df = setup.stepHz();   // block spacing, the one of MediaSpec.Spec
    const float fc = setup.highPassHz;
    TFiltro &s = SinalIntegrado;
    resizeTo(s.Sinal, np);
    resizeTo(s.Spec, np);
    resizeTo(MediaSpec.Spec, np);
    IntegraEspectro(MediaSpec.Spec, int(np) - 1, s.Spec, fc, df);
    uFFT::ZoomIDFT(s.Spec, s.Sinal, 400.0f, dt, 0.0, exactSpacing(df, dt), 0.0);

    const std::vector<float> w = windowed(s.Sinal);
    resizeTo(s.Spec, 2 * np);
    resizeTo(s.Fase, 2 * np);
    resizeTo(s.AmpF, 2 * np);
    uFFT::ZoomDFT(w, s.Spec, exactSpacing(df / 2.0f, dt), 0.0, dt, 0.0);
    PassaAltaEspectro(s.Spec, int(2 * np) - 1, s.Spec, fc, df / 2.0f);
    uFFT::SpectrumAmpPhase(s.Spec, s.AmpF, s.Fase);
    uFFT::ScaleArray(s.AmpF, kRmsFactor / float(np));

    double sumsq = 0.0;
    float hi = 0.0f, lo = 1e7f, peak = 0.0f;
    for (float x : s.Sinal) {
        sumsq += double(x) * x;
        hi = std::max(hi, x);
        lo = std::min(lo, x);
        peak = std::max(peak, std::abs(x));
    }
    s.RMS = np > 0 ? float(std::sqrt(sumsq / double(np))) : 0.0f;
    s.Pico = peak;
    s.PP = np > 0 ? hi - lo : 0.0f;
    s.FC = s.RMS != 0.0f ? s.Pico / s.RMS : 0.0f;
    s.MaxAmpF = largest(std::span<const float>(s.AmpF).first(std::min(np, s.AmpF.size())));
}

void TabSignals::FiltraBanda(int line1, int line2, bool fromIntegrated)
{
    const std::size_t np = std::size_t(Adquirido.NP);
    if (np == 0)
        return;
    const float fmin = float(std::min(line1, line2)) * StepHz;
    const float fmax = float(std::max(line1, line2)) * StepHz;
    const std::vector<float> &source =
        (fromIntegrated && SinalIntegrado.Sinal.size() == np) ? SinalIntegrado.Sinal : Dados.Sinal;
    resizeTo(SinalFiltro.Sinal, np);
    FiltraBandaFFT(source, int(np) - 1, SinalFiltro.Sinal, Adquirido.Taqu, fmax, fmin, int(np));

    TFiltro &f = SinalFiltro;
    const long long m = (long long)NumberFormat::round(0.015 * double(np));
    f.RMS = f.Pico = f.PP = f.FC = 0.0f;
    if ((long long)np >= 2 * m + 1) {
        double sumsq = 0.0;
        float hi = f.Sinal[std::size_t(m)], lo = hi;
        for (long long i = m; i <= (long long)np - 1 - m; ++i) {
            const float x = f.Sinal[std::size_t(i)];
            sumsq += double(x) * x;
            hi = std::max(hi, x);
            lo = std::min(lo, x);
        }
        const long long count = (long long)np - 2 * m;
        f.RMS = float(std::sqrt(sumsq / double(count)));
        f.Pico = hi;
        f.PP = hi - lo;
        f.FC = f.RMS != 0.0f ? f.Pico / f.RMS : 0.0f;
    }
}

void TabSignals::ExcluiBandas(const TAlarme &alarme)
{
    const std::size_t np = std::size_t(Adquirido.NP);
    if (np == 0 || Dados.Sinal.size() != np)
        return;
    const double dt = exactInterval(Adquirido.Taqu);
    const float df = setup.finalStepHz();
    TFiltro &e = SinalExclBandas;
    resizeTo(e.Sinal, np);
    resizeTo(e.Spec, 2 * np);
    resizeTo(e.Fase, 2 * np);
    resizeTo(e.AmpF, 2 * np);

    auto clearBands = [&alarme](std::vector<float> &mag) {
        const long long last = (long long)mag.size() - 1;
        for (int b = 0; b < BandCount; ++b) {
            if (!alarme.ExclAtivo[std::size_t(b)])
                continue;
            const long long from = std::max<long long>(alarme.ExclInf[std::size_t(b)], 0);
            const long long to = std::min<long long>(alarme.ExclSup[std::size_t(b)], last);
            for (long long k = from; k <= to; ++k)
                mag[std::size_t(k)] = 0.0f;
        }
    };

    uFFT::ZoomDFT(Dados.Sinal, e.Spec, exactSpacing(df, dt), 0.0, dt, 0.0);
    PassaAltaEspectro(e.Spec, int(2 * np) - 1, e.Spec, setup.highPassHz, df);
    std::vector<float> mag(2 * np);
    uFFT::SpectrumAmpPhase(e.Spec, mag, e.Fase);
    uFFT::ScaleArray(mag, 1.0f / float(np));
    clearBands(mag);
    uFFT::SpectrumFromAmpPhase(mag, e.Fase, e.Spec);
    uFFT::ZoomIDFT(e.Spec, e.Sinal, 0.4f, dt, 0.0, exactSpacing(df, dt), 0.0);

    const std::vector<float> w = windowed(Dados.Sinal);
    std::vector<TFFTComplex> spec(2 * np);
    uFFT::ZoomDFT(w, spec, exactSpacing(df, dt), 0.0, dt, 0.0);
    uFFT::SpectrumAmp(spec, e.AmpF);
    uFFT::ScaleArray(e.AmpF, kRmsFactor / float(np));
    clearBands(e.AmpF);
    const OverallValues v = overallValues(e.Sinal, e.AmpF, LimiteSinal, setup.modeIndex);
    e.RMS = v.rms;
    e.Pico = v.peak;
    e.FC = v.crest;
    e.MaxAmpF = v.maxAmpF;
}

// ---------------------------------------------------------------------------------------------
// Values

OverallValues TabSignals::overallValues(std::span<const float> signal, std::span<const float> spectrum, int limite,
                                        int mode)
{
    OverallValues v;
    const long long n = (long long)signal.size();
    const long long from = std::max(limite, 0);
    const long long to = std::min<long long>(n - std::max(limite, 0), n - 1);
    if (to >= from) {
        double sumsq = 0.0;
        float hi = 0.0f, lo = 1e11f;
        for (long long i = from; i <= to; ++i) {
            const float x = signal[std::size_t(i)];
            sumsq += double(x) * x;
            hi = std::max(hi, x);
            lo = std::min(lo, x);
        }
        v.rmsTime = float(std::sqrt(sumsq / double(to - from + 1)));
        const float maxPeak = std::max(std::abs(lo), hi);
        v.peak = (mode == TabSetup::Acceleration || mode == TabSetup::Velocity) ? maxPeak : hi - lo;
        v.crest = v.rmsTime > 0.0f ? maxPeak / v.rmsTime : 0.0f;
    }
    double sumsq = 0.0;
    for (float a : spectrum) {
        sumsq += double(a) * a;
        v.maxAmpF = std::max(v.maxAmpF, a);
    }
    v.rms = float(kSpectralRms * std::sqrt(sumsq));
    if (v.rms != 0.0f)
        v.crest = v.peak / v.rms;
    else if (v.peak == 0.0f)
        v.crest = 0.0f;
    return v;
}

void TabSignals::computeStoredValues()
{
    const bool excl = m_exclusion && SinalExclBandas.Sinal.size() == Dados.Sinal.size() && !Dados.Sinal.empty();
    const OverallValues v = excl ? overallValues(SinalExclBandas.Sinal, SinalExclBandas.AmpF, LimiteSinal,
                                                 setup.modeIndex)
                                 : overallValues(Dados.Sinal, Dados.AmpF, LimiteSinal, setup.modeIndex);
    Dados.Bandas[0] = v.rms;
    Dados.Bandas[1] = v.peak;
    Dados.Bandas[2] = v.crest;
    Dados.MaxAmpF = v.maxAmpF;
}

void TabSignals::computeFasePorPonto()
{
    Fase_por_Ponto = 0.0f;
    if (Tabela_K0.size() <= 3)
        return;
    const long long lastIndex = (long long)Dados.Sinal.size() - 1;
    double sum = 0.0;
    int pairs = 0;
    // every pair of consecutive marks but the last, whose later mark lies inside the block
    for (std::size_t i = 1; i + 1 < Tabela_K0.size(); ++i) {
        if (Tabela_K0[i] < lastIndex) {
            sum += double(Tabela_K0[i]) - double(Tabela_K0[i - 1]);
            ++pairs;
        }
    }
    const double mean = pairs > 0 ? sum / pairs : 0.0;
    if (mean > 0.0)
        Fase_por_Ponto = float(360.0 / mean);
}

// ---------------------------------------------------------------------------------------------
// Reopened readings

// MediaSpec.Spec from Dados.Sinal as an average of one block gives it: NP lines at the block
// spacing, x 2 / NP, high-passed.
void TabSignals::blockSpectrumFromWaveform()
{
    const std::size_t np = std::size_t(Adquirido.NP);
    const float df = setup.stepHz();
    const double dt = exactInterval(Adquirido.Taqu);
    resizeTo(MediaSpec.Spec, np);
    uFFT::ZoomDFT(Dados.Sinal, MediaSpec.Spec, exactSpacing(df, dt), 0.0, dt, 0.0);
    const float k = 2.0f / float(np);
    for (TFFTComplex &c : MediaSpec.Spec)
        c = {c.r * k, c.i * k};
    PassaAltaEspectro(MediaSpec.Spec, int(np) - 1, MediaSpec.Spec, setup.highPassHz, df);
}

void TabSignals::loadReading(const TabSetup &s, std::span<const float> samples, std::vector<int> marks)
{
    m_started = false;
    SetaNrPontos(s);
    const std::size_t np = std::size_t(Adquirido.NP);
    std::fill(Dados.Sinal.begin(), Dados.Sinal.end(), 0.0f);
    std::copy_n(samples.begin(), std::min(np, samples.size()), Dados.Sinal.begin());
    Tabela_K0 = std::move(marks);

    finalSpectrum();
    Adquirido.Sinal = Dados.Sinal;
    Dados.MaxAmpF = largest(Dados.AmpF);
    if (s.modeIndex == TabSetup::Acceleration || s.modeIndex == TabSetup::Velocity) {
        blockSpectrumFromWaveform();
        IntegraSinal();
    }
    if (m_exclusion)
        ExcluiBandas(m_alarme);
    computeFasePorPonto();
    SalvouSinal = true;
    Sinal_Lido = true;
    FimThreadGrafico = true;
}
