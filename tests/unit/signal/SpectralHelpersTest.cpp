// Spectral and numeric helpers: physics and hand-computed cases, plus the arguments that
// would otherwise divide by zero or leave the arrays.

#include "signal/core/SpectralHelpers.h"
#include "signal/core/uFFT.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

std::vector<TFFTComplex> ones(std::size_t n)
{
    return std::vector<TFFTComplex>(n, TFFTComplex{1.0f, 1.0f});
}

int firstNonZero(const std::vector<TFFTComplex> &s)
{
    for (std::size_t k = 0; k < s.size(); ++k)
        if (s[k].r != 0.0f || s[k].i != 0.0f)
            return int(k);
    return -1;
}

TEST(PassaAltaEspectro, ClearsUpToTheCutOffAndTheLowestFifthPercent)
{
    struct Case { int count; float fc, df; std::size_t size; int firstKept; };
    const Case cases[] = {
        {1999, 0.0f, 1.0f, 2000, 4},       // fc 0: line 0 and lines 0..count div 500
        {1999, 10.0f, 1.0f, 2000, 12},     // trunc(1.1 * 10 / 1) = 11
        {99, 2.0f, 0.5f, 100, 5},          // trunc(4.4) = 4
        {99, 5.0f, 0.0f, 100, 1},          // df 0: only the count div 500 part (line 0)
        {99, 5.0f, std::numeric_limits<float>::quiet_NaN(), 100, 1},
        {5000, 1e9f, 1.0f, 100, -1},       // count and cut-off beyond the arrays: all cleared, nothing more
    };
    for (const Case &c : cases) {
        std::vector<TFFTComplex> a = ones(c.size), b = ones(c.size);
        PassaAltaEspectro(a, c.count, b, c.fc, c.df);
        EXPECT_EQ(firstNonZero(a), c.firstKept) << "count " << c.count << " fc " << c.fc << " df " << c.df;
        EXPECT_EQ(firstNonZero(b), c.firstKept);
    }
    std::vector<TFFTComplex> same = ones(50);
    PassaAltaEspectro(same, 49, same, 3.0f, 1.0f);   // one array as both
    EXPECT_EQ(firstNonZero(same), 4);
}

TEST(IntegraEspectro, DividesByMinusITwoPiKDf)
{
    const float df = 0.25f;
    const int count = 999;
    std::vector<TFFTComplex> in(1000), out(1000, TFFTComplex{7, 7});   // stale output
    for (int k = 0; k < 1000; ++k)
        in[std::size_t(k)] = {float(2 * kPi * k * df), 0.0f};
    IntegraEspectro(in, count, out, 2.0f, df);
    const int cleared = int(1.1 * 2.0 / df);   // lines 0..8 high-passed
    for (int k = 0; k <= count; ++k) {
        if (k <= cleared) {
            EXPECT_EQ(out[std::size_t(k)], (TFFTComplex{0, 0})) << k;
            EXPECT_EQ(in[std::size_t(k)], (TFFTComplex{0, 0})) << k;
        } else {
            EXPECT_NEAR(out[std::size_t(k)].r, 0.0f, 1e-6) << k;
            EXPECT_NEAR(out[std::size_t(k)].i, 1.0f, 1e-6) << k;
        }
    }

    // df 0 would divide by zero: every output line is 0, nothing infinite
    std::vector<TFFTComplex> in2 = ones(64), out2(64, TFFTComplex{5, 5});
    IntegraEspectro(in2, 63, out2, 1.0f, 0.0f);
    for (const TFFTComplex &c : out2)
        EXPECT_EQ(c, (TFFTComplex{0, 0}));
}

// A 50 Hz and a 200 Hz sine; the band 100..300 Hz keeps the 200 Hz one at full amplitude,
// for even and odd sample counts alike.
TEST(FiltraBandaFFT, KeepsTheBandAtFullAmplitude)
{
    const float taqu = 1.0f;   // ms: 1 kHz sampling
    for (int n : {1000, 1001, 1024}) {
        std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n), 99.0f);
        for (int i = 0; i < n; ++i)
            x[std::size_t(i)] = float(std::sin(2 * kPi * 50 * i / 1000.0) + 0.5 * std::sin(2 * kPi * 200 * i / 1000.0));
        FiltraBandaFFT(x, n - 1, y, taqu, 300.0f, 100.0f, n);
        double err = 0;
        for (int i = 100; i < n - 100; ++i)
            err = std::max(err, std::abs(y[std::size_t(i)] - 0.5 * std::sin(2 * kPi * 200 * i / 1000.0)));
        EXPECT_LT(err, 0.03) << "n = " << n;
    }
}

TEST(FiltraBandaFFT, OutOfRangeArgumentsStayInsideTheArrays)
{
    std::vector<float> x(256, 1.0f), y(100, 5.0f);
    FiltraBandaFFT(x, 255, y, 0.0f, 100.0f, 10.0f, 256);   // Taqu 0: nothing
    EXPECT_EQ(y[0], 5.0f);
    FiltraBandaFFT(x, 1000, y, 1.0f, 1e9f, -50.0f, 256);   // count, band and output length beyond the arrays
    EXPECT_NEAR(y[50], 1.0f, 1e-4);                        // everything kept: the constant survives
    FiltraBandaFFT(x, 255, y, 1.0f, 10.0f, 400.0f, 100);   // lower above upper: nothing passes
    EXPECT_NEAR(y[50], 0.0f, 1e-6);
}

TEST(LocalizaPico, FindsSymmetricAndOffGridPeaksEverywhere)
{
    struct Case { int size; double centre; int start; };
    const Case cases[] = {
        {64, 30.0, 27},     // symmetric peak on a line
        {64, 30.3, 35},     // between lines, approached from the right
        {64, 2.0, 0},       // near the start, starting at index 0
        {64, 61.0, 63},     // near the end
    };
    for (const Case &c : cases) {
        std::vector<float> v(std::size_t(c.size));
        for (int i = 0; i < c.size; ++i)
            v[std::size_t(i)] = float(10.0 / (1.0 + 0.2 * (i - c.centre) * (i - c.centre)));
        TLocate r;
        LocalizaPico(v, c.size - 1, c.start, r);
        EXPECT_NEAR(r.MaxFreq, c.centre, 0.08) << "centre " << c.centre;
        EXPECT_NEAR(r.MaxAmp, 10.0f, 0.05) << "centre " << c.centre;
    }

    const std::vector<float> shortList{1, 3, 2, 0};
    TLocate r;
    LocalizaPico(shortList, 3, 3, r);   // fewer than 15 points: the climbed sample
    EXPECT_EQ(r.MaxFreq, 1.0f);
    EXPECT_EQ(r.MaxAmp, 3.0f);
    LocalizaPico(std::vector<float>{}, 5, 2, r);
    EXPECT_EQ(r.MaxFreq, 0.0f);
    EXPECT_EQ(r.MaxAmp, 0.0f);
}

TEST(NormalizaAngulo, MatchesTheLoopForFiniteAnglesAndEndsOnAnyInput)
{
    struct Case { float in, out; };
    const Case cases[] = {
        {-30, 330}, {720, 360}, {360, 360}, {0, 0}, {-360, 0}, {370.5f, 10.5f},
        {-725, 355}, {359.75f, 359.75f}, {1080, 360}, {-1e-7f, 360},
        {std::numeric_limits<float>::infinity(), 0}, {-std::numeric_limits<float>::infinity(), 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case &c : cases) {
        float a = c.in;
        NormalizaAngulo(a);
        EXPECT_FLOAT_EQ(a, c.out) << "angle " << c.in;
    }
    // the subtraction loop for every finite angle it can finish: identical results
    for (float v = -5000.0f; v < 5000.0f; v += 0.37f) {
        float loop = v;
        while (loop > 360.0f)
            loop -= 360.0f;
        while (loop < 0.0f)
            loop += 360.0f;
        float a = v;
        NormalizaAngulo(a);
        ASSERT_EQ(a, loop) << v;
    }
    float huge = 1e30f;
    NormalizaAngulo(huge);
    EXPECT_GE(huge, 0.0f);
    EXPECT_LE(huge, 360.0f);
}

TEST(ArredondaSignificativo, OneSignificantDigit)
{
    struct Case { float in, out; };
    const Case cases[] = {
        {347, 300}, {0.347f, 0.3f}, {0.0347f, 0.03f}, {0.004f, 0}, {0, 0}, {-347, -300},
        {-0.0347f, -0.03f}, {96, 100}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ArredondaSignificativo(c.in), c.out, 1e-6) << c.in;
}

TEST(CalculaPlanetario, RingFixedSunDriven)
{
    TPlanetario s;
    s.ND_Central = 20;
    s.ND_Satelites = 30;
    s.ND_Circular = 80;
    s.Nr_Satelites = 3;
    s.Estacionario = 3;
    s.Entrada = 2;
    s.RPMEntrada = 1500;
    CalculaPlanetario(s);
    EXPECT_FLOAT_EQ(s.RPMGaiola, 300);
    EXPECT_FLOAT_EQ(s.RPMSaida, 300);
    EXPECT_FLOAT_EQ(s.FreqEngrenamento, 24000);
    EXPECT_FLOAT_EQ(s.FalhaCircular, 900);
    EXPECT_FLOAT_EQ(s.FalhaCentral, 3600);
    EXPECT_FLOAT_EQ(s.FalhaSatelite, 1600);
    EXPECT_FLOAT_EQ(s.FalhaMaior, 24000);
}

TEST(CalculaPlanetario, CarrierAndSunFixed)
{
    struct Case { int fixed, input; float out, mesh, sunF, planetF, ringF; };
    // Zs 20, Zp 30, Zr 80, N 3, input 1200 RPM
    const Case cases[] = {
        {1, 2, 300, 24000, 3600, 1600, 900},        // carrier fixed, sun in: ring = 1200 / 4
        {1, 3, 4800, 96000, 14400, 6400, 3600},     // carrier fixed, ring in: sun = 4 * 1200
        {2, 3, 960, 19200, 2880, 1280, 720},        // sun fixed, ring in: carrier = 1200 / 1.25
        {2, 1, 1500, 24000, 3600, 1600, 900},       // sun fixed, carrier in: ring = 1.25 * 1200
    };
    for (const Case &c : cases) {
        TPlanetario s;
        s.ND_Central = 20;
        s.ND_Satelites = 30;
        s.ND_Circular = 80;
        s.Nr_Satelites = 3;
        s.Estacionario = std::uint8_t(c.fixed);
        s.Entrada = std::uint8_t(c.input);
        s.RPMEntrada = 1200;
        CalculaPlanetario(s);
        EXPECT_FLOAT_EQ(s.RPMSaida, c.out) << c.fixed << "/" << c.input;
        EXPECT_FLOAT_EQ(s.FreqEngrenamento, c.mesh) << c.fixed << "/" << c.input;
        EXPECT_FLOAT_EQ(s.FalhaCentral, c.sunF) << c.fixed << "/" << c.input;
        EXPECT_FLOAT_EQ(s.FalhaSatelite, c.planetF) << c.fixed << "/" << c.input;
        EXPECT_FLOAT_EQ(s.FalhaCircular, c.ringF) << c.fixed << "/" << c.input;
    }
}

TEST(CalculaPlanetario, UndefinedStagesGiveZeroNotStaleResults)
{
    struct Case { int zs, zp, zr, fixed, input; };
    const Case cases[] = {
        {20, 30, 20, 3, 2},   // ring teeth equal sun teeth
        {20, 30, 20, 2, 3},
        {20, 30, 80, 3, 3},   // input is the fixed member
        {20, 30, 80, 7, 2},   // unknown fixed member
        {0, 30, 80, 3, 2},    // no teeth
    };
    for (const Case &c : cases) {
        TPlanetario s;
        s.ND_Central = std::uint8_t(c.zs);
        s.ND_Satelites = std::uint8_t(c.zp);
        s.ND_Circular = c.zr;
        s.Nr_Satelites = 3;
        s.Estacionario = std::uint8_t(c.fixed);
        s.Entrada = std::uint8_t(c.input);
        s.RPMEntrada = 1500;
        s.RPMSaida = s.RPMCircular = s.RotacaoSatelite = s.FalhaMaior = 123;   // from an earlier stage
        CalculaPlanetario(s);
        for (float v : {s.RPMSaida, s.RPMCentral, s.RotacaoSatelite, s.RPMGaiola, s.RPMCircular, s.FreqEngrenamento,
                        s.FalhaCentral, s.FalhaCircular, s.FalhaSatelite, s.FalhaMaior})
            EXPECT_EQ(v, 0.0f) << c.zs << " " << c.zr << " " << c.fixed << " " << c.input;
    }
}

TEST(FiltroSugerido, Steps)
{
    struct Case { float cpm; const char *text; };
    const Case cases[] = {
        {3 * 1800, "100Hz"}, {60 * 10000, "> 10kHz"}, {60 * 9999, "10kHz"}, {60 * 5000, "10kHz"},
        {60 * 2000, "5kHz"}, {60 * 1000, "2kHz"},     {60 * 500, "1kHz"},   {60 * 200, "500Hz"},
        {60 * 100, "200Hz"}, {60 * 50, "100Hz"},      {1, "50Hz"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FiltroSugerido(c.cpm), QStringLiteral("Filtro sugerido: ") + QLatin1String(c.text)) << c.cpm;
    EXPECT_TRUE(FiltroSugerido(0).isEmpty());
    EXPECT_TRUE(FiltroSugerido(-5).isEmpty());
}

TEST(CompactaLista, ClosesOneGap)
{
    auto rol = [](const char *marca) {
        TRol r;
        r.Marca = QString::fromLatin1(marca);
        r.Tipo = QString::fromLatin1(marca) + "-6205";
        r.QtEle = 9;
        return r;
    };
    std::vector<TRol> list{rol("A"), TRol{}, rol("B"), rol("C")};
    CompactaLista(list, 3);
    EXPECT_EQ(list, (std::vector<TRol>{rol("A"), rol("B"), rol("C"), TRol{}}));

    std::vector<TRol> full{rol("A"), rol("B")};
    CompactaLista(full, 10);   // count beyond the list, no gap: unchanged
    EXPECT_EQ(full, (std::vector<TRol>{rol("A"), rol("B")}));

    std::vector<TRol> tail{rol("A"), TRol{}};
    CompactaLista(tail, 1);   // a trailing empty entry is no gap
    EXPECT_EQ(tail, (std::vector<TRol>{rol("A"), TRol{}}));
}

} // namespace
