// A tab's measurement set-up: sizes and timing, names, capabilities, band rescaling.

#include "common/core/NumberFormat.h"
#include "signal/core/TabSetup.h"

#include <gtest/gtest.h>

namespace {

// Compares values derived from a TabSetup with literal tables, where the set-up is little more
// than a mode, an interval index and a line-count index chosen through one helper. Sizes,
// spacings, names and paths all follow from those indices, so most tests build a set-up and read
// its results back without any preparatory call. Band rescaling also needs the previous indices,
// which the caller owns and AjustaBandas updates. Indices outside the tables are exercised as
// well, because a damaged configuration can supply them.
TabSetup setupOf(int mode, int freq, int pontos)
{
    TabSetup s;
    s.modeIndex = mode;
    s.indexFreq = freq;
    s.indexPontos = pontos;
    return s;
}

TEST(TabSetup, SizesAndTiming)
{
    struct Case { int freq, pontos, np; float taqu, step, finalStep; int limite; float blockMs; double fmax; };
    // First row: 4096 samples x 0.4 ms = 1638.4 ms; 1000 Hz / 4096 = 0.2441 Hz, halved for the
    // final spectrum. The signal limit is 15 % of the samples, rounded: 614.4 gives 614, but 153.6
    // in the second row gives 154.
    const Case cases[] = {
        {4, 2, 4096, 0.4f, 0.2441406f, 0.1220703f, 614, 1638.4f, 1000},   // "8k" at "1kHz"
        {0, 0, 1024, 8.0f, 0.0488281f, 0.0244141f, 154, 8192.0f, 50},
        {8, 5, 32768, 0.02f, 0.6103516f, 0.3051758f, 4915, 655.36f, 20000},
        {3, 1, 2048, 0.8f, 0.2441406f, 0.1220703f, 307, 1638.4f, 500},
    };
    for (const Case &c : cases) {
        const TabSetup s = setupOf(TabSetup::Velocity, c.freq, c.pontos);
        EXPECT_EQ(s.np(), c.np);
        EXPECT_FLOAT_EQ(s.taqu(), c.taqu);
        EXPECT_NEAR(s.stepHz(), c.step, 1e-6);
        EXPECT_NEAR(s.finalStepHz(), c.finalStep, 1e-6);
        EXPECT_EQ(s.limiteSinal(), c.limite);
        EXPECT_NEAR(s.blockMs(), c.blockMs, 1e-2);
        EXPECT_EQ(s.maxFrequencyHz(), c.fmax);
        // Twice the lines at half the spacing span the same band: 8192 x 0.12207 Hz = 1000 Hz.
        EXPECT_EQ(s.lineCount(), 2 * c.np);
    }
    TabSetup s = setupOf(TabSetup::Velocity, 4, 2);
    s.highPassHz = 2.0f;
    EXPECT_EQ(s.frequencyCursorMinimum(), 16);   // 2 Hz on the final spectrum's 0.122 Hz lines
}

TEST(TabSetup, NamesAndModeTable)
{
    struct Case { int mode, freq, pontos; const char *nome, *unit, *peak; };
    // The names count final spectrum lines, not samples: index 2 has 4096 samples and reads "8k".
    const Case cases[] = {
        {2, 5, 2, "V 2kHz 8k", "mm/s", "Pico Max."},
        {1, 7, 0, "A 10kHz 2k", "m/s2", "Pico Max."},
        {0, 4, 5, "E 1kHz 64k", "g", "Pico-Pico"},
        {3, 0, 3, "X 50Hz 16k", "bar", "Pico-Pico"},
    };
    for (const Case &c : cases) {
        // Every case passes "bar", but only mode 3 may show it; the other modes have fixed units.
        const TNorma n = setupOf(c.mode, c.freq, c.pontos).norma(QStringLiteral("bar"));
        EXPECT_EQ(n.Nome, QLatin1String(c.nome));
        EXPECT_EQ(n.Unidade, QString::fromUtf8(c.unit));
        EXPECT_EQ(n.PicoNome, QLatin1String(c.peak));
        EXPECT_EQ(n.Caption, QString(QLatin1Char(c.nome[0])));
        EXPECT_EQ(n.Index, c.mode);
        EXPECT_EQ(n.IndexFreq, c.freq);
        EXPECT_EQ(n.IndexPontos, c.pontos);
    }

    TabSetup e = setupOf(TabSetup::Envelope, 6, 2);   // envelope at "5kHz"
    // The return value tells whether the set-up was changed: 5 kHz drops to 1 kHz on the first
    // call, and the second finds nothing left to limit.
    EXPECT_TRUE(e.applyEnvelopeLimit());
    EXPECT_EQ(e.nome(), "E 1kHz 8k");
    EXPECT_FALSE(e.applyEnvelopeLimit());
    TabSetup v = setupOf(TabSetup::Velocity, 6, 2);
    EXPECT_FALSE(v.applyEnvelopeLimit());

    EXPECT_EQ(TabSetup::modeHint(3, QStringLiteral("Canal 2")), QString::fromUtf8("O Sensor Canal 2 não é um acelerômetro"));
    EXPECT_EQ(TabSetup::modeHint(1), QString::fromUtf8("Aceleração\r(shift)"));
}

TEST(TabSetup, ModeCycle)
{
    struct Case { int from; bool accel; int to; };
    // With an accelerometer the modes cycle 0, 1, 2, 0 and mode 3 leads back in at 2; without one,
    // each listed start ends at mode 3.
    const Case cases[] = {
        {0, true, 1}, {1, true, 2}, {2, true, 0}, {3, true, 2},
        {0, false, 3}, {2, false, 3}, {3, false, 3},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TabSetup::nextMode(c.from, c.accel), c.to) << c.from << " " << c.accel;
}

TEST(TabSetup, AcquisitionTimes)
{
    // The number format is set through static calls, so the expected texts hold only if decimals
    // and separator are fixed here first.
    NumberFormat::setDecimals(2);
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    TabSetup s = setupOf(TabSetup::Velocity, 4, 2);
    s.averages = 3;
    EXPECT_EQ(s.acquisitionTimeText(), "Aqu.= 1.64 s");
    // The total comes from 3 x 1638.4 ms = 4915.2 ms, shown in seconds; the faster set-up below
    // stays under one second and keeps ms.
    EXPECT_EQ(s.totalTimeText(), "Total= 4.92 s");
    TabSetup fast = setupOf(TabSetup::Velocity, 7, 0);   // 1024 x 0.04 ms
    fast.averages = 10;
    EXPECT_EQ(fast.acquisitionTimeText(), "Aqu.= 40.96 ms");
    EXPECT_EQ(fast.totalTimeText(), "Total= 409.60 ms");
}

// Limits keep their frequency: new index = old x (old spacing / new spacing), truncated when
// the spacing grows, rounded (exact for whole factors) when it shrinks.
TEST(TabSetup, BandLimitsFollowTheLineSpacing)
{
    // Line-count index comes before frequency index here, the reverse of setupOf. For {0, 4, 2, 5,
    // 9, 18} the spacing goes from 1000/1024 to 2000/4096 Hz, a ratio of 2, so 9 becomes 18.
    struct Case { int pontosAnt, freqAnt, pontos, freq; int in, out; };
    const Case cases[] = {
        {0, 4, 2, 4, 7, 28},      // "2k" -> "8k": x 4
        {2, 4, 0, 4, 7, 1},       // back: / 4, truncated
        {2, 2, 2, 3, 10, 4},      // 200 Hz -> 500 Hz: x 0.4
        {2, 2, 2, 3, 7, 2},       // 2.8 truncated
        {2, 3, 2, 2, 4, 10},      // 500 Hz -> 200 Hz: x 2.5
        {2, 3, 2, 2, 3, 8},       // 7.5 rounded half to even
        {2, 5, 2, 6, 100, 40},    // 2 kHz -> 5 kHz
        {2, 4, 2, 5, 7, 3},       // 1 kHz -> 2 kHz: x 0.5
        {0, 4, 2, 5, 9, 18},      // "2k" at 1 kHz -> "8k" at 2 kHz: x 2
        {2, 4, 2, 4, 9, 9},       // unchanged
        {3, 1, 1, 7, -10, 0},     // negative limits truncate toward zero
        {7, 4, 2, 4, 9, 9},       // previous set-up unknown (damaged configuration): kept,
        {2, 12, 0, 5, 9, 9},      // and the current indices are taken from now on
    };
    for (const Case &c : cases) {
        TAlarme a;
        a.FreqInf.fill(c.in);
        a.FreqSup.fill(c.in);
        a.ExclInf.fill(c.in);
        a.ExclSup.fill(c.in);
        // AjustaBandas writes to these two arguments, so they are copies of the constant case.
        int pAnt = c.pontosAnt, fAnt = c.freqAnt;
        TabSetup::AjustaBandas(a, pAnt, fAnt, c.pontos, c.freq);
        for (int b = 0; b < BandCount; ++b) {
            EXPECT_EQ(a.FreqInf[std::size_t(b)], c.out) << c.pontosAnt << "/" << c.freqAnt << " -> " << c.pontos << "/" << c.freq;
            EXPECT_EQ(a.ExclSup[std::size_t(b)], c.out);
        }
        // The new indices become the previous ones; otherwise the next call would rescale from a
        // spacing the limits no longer use.
        EXPECT_EQ(pAnt, c.pontos);
        EXPECT_EQ(fAnt, c.freq);
    }
    // A set-up outside the tables rescales nothing and leaves the previous indices.
    TAlarme a;
    a.FreqSup.fill(9);
    int pAnt = 2, fAnt = 4;
    TabSetup::AjustaBandas(a, pAnt, fAnt, 6, 4);
    // The limits still belong to the old spacing, so the old indices must survive with them for a
    // later valid change to start from.
    EXPECT_EQ(a.FreqSup[0], 9);
    EXPECT_EQ(pAnt, 2);
    EXPECT_EQ(fAnt, 4);
}

TEST(TabSetup, CollectorCapabilitiesKeepTheSetUpAndRefuse)
{
    EXPECT_TRUE(TabSetup::frequencyItemAvailable(7, false));
    EXPECT_FALSE(TabSetup::frequencyItemAvailable(8, false));
    EXPECT_TRUE(TabSetup::frequencyItemAvailable(8, true));
    EXPECT_FALSE(TabSetup::frequencyItemAvailable(9, true));   // 40 kHz: an interval without a list item
    EXPECT_TRUE(TabSetup::lineItemAvailable(3, false));
    EXPECT_FALSE(TabSetup::lineItemAvailable(4, false));
    EXPECT_FALSE(TabSetup::lineItemAvailable(6, true));

    const TabSetup at20k = setupOf(TabSetup::Velocity, 8, 2);
    // The first flag is the 20 kHz capability and the second the high line counts: this set-up is
    // refused without the first and accepted without the second.
    const auto r1 = at20k.acquisitionRefusal(false, true);
    ASSERT_TRUE(r1.has_value());
    EXPECT_TRUE(r1->contains("20kHz"));
    EXPECT_EQ(at20k.nome(), "V 20kHz 8k");   // the stored set-up and its names stay
    EXPECT_FALSE(at20k.acquisitionRefusal(true, false).has_value());

    const TabSetup lines64k = setupOf(TabSetup::Velocity, 4, 5);
    const auto r2 = lines64k.acquisitionRefusal(true, false);
    ASSERT_TRUE(r2.has_value());
    EXPECT_TRUE(r2->contains("64k"));
    // Both capabilities are granted, so the refusal comes from the index itself.
    EXPECT_TRUE(setupOf(TabSetup::Velocity, 12, 2).acquisitionRefusal(true, true).has_value());
    // A damaged configuration may hold the interval entry that no list item selects.
    const TabSetup at40k = setupOf(TabSetup::Velocity, 9, 2);
    EXPECT_EQ(at40k.nome(), "V 40kHz 8k");
    EXPECT_TRUE(at40k.acquisitionRefusal(true, true).has_value());
    // Indices outside the tables never borrow a valid set-up's name, and name no folder.
    EXPECT_EQ(setupOf(TabSetup::Velocity, 12, 2).nome(), "V  8k");
    // An unknown index leaves its part of the name empty but keeps the separator, hence the two
    // spaces.
    EXPECT_EQ(setupOf(TabSetup::Velocity, -1, 2).nome(), "V  8k");
    EXPECT_EQ(setupOf(TabSetup::Velocity, 4, 6).nome(), "V 1kHz ");
    EXPECT_FALSE(setupOf(TabSetup::Velocity, 4, 6).dataFolder("/dados", "Motor").has_value());
    // 40 kHz is in the interval table, so it has a full name and a folder even though acquiring
    // with it is refused.
    EXPECT_TRUE(at40k.dataFolder("/dados", "Motor").has_value());
}

TEST(TabSetup, FolderAndFileNames)
{
    struct Case { const char *in; const char *out; };
    // Outer blanks are trimmed first, then each forbidden or control character becomes one
    // underscore: "  a:b*c?  " gives "a_b_c_". A null expectation means the name is refused.
    const Case cases[] = {
        {"Motor 1/LA", "Motor 1_LA"}, {"  a:b*c?  ", "a_b_c_"}, {"Bomba \"2\" <x>|", "Bomba _2_ _x__"},
        {"Redutor Saída", "Redutor Saída"}, {"back\\slash", "back_slash"}, {".", nullptr}, {"..", nullptr},
        {"   ", nullptr}, {"Motor\t1\nLA ", "Motor_1_LA"},
    };
    for (const Case &c : cases) {
        const auto r = TabSetup::folderNameOf(QString::fromUtf8(c.in));
        if (c.out) {
            ASSERT_TRUE(r.has_value()) << c.in;
            EXPECT_EQ(*r, QString::fromUtf8(c.out));
        } else {
            EXPECT_FALSE(r.has_value()) << c.in;
        }
    }
    // A NUL would end a C string in the table above, so it is built from a QChar.
    EXPECT_EQ(TabSetup::folderNameOf(QString(QChar(0)) + "x").value(), "_x");

    const TabSetup s = setupOf(TabSetup::Velocity, 5, 2);
    EXPECT_FALSE(s.dataFolder(QString(), QStringLiteral("Motor")).has_value());   // no data folder: refused
    // ".." would resolve to the parent of the data folder.
    EXPECT_FALSE(s.dataFolder(QStringLiteral("/data/Planta"), QStringLiteral("..")).has_value());
    const QString dir = s.dataFolder(QStringLiteral("/data/Planta"), QStringLiteral(" Motor/1 ")).value();
    // The trailing slash matters: the file names below are appended directly to this path.
    EXPECT_EQ(dir, "/data/Planta/Motor_1/V 2kHz 8k/");
    EXPECT_EQ(s.historyFile(dir), "/data/Planta/Motor_1/V 2kHz 8k/V 2kHz 8k.HST9");
    EXPECT_EQ(s.historyFileCPB(dir), "/data/Planta/Motor_1/V 2kHz 8k/V 2kHz 8k.HSTABA");
    // 5 March 2024 07:08:09
    const double day = 45356.0 + (7 * 3600 + 8 * 60 + 9) / 86400.0;
    // The time is a fraction of a day: 25689 s / 86400 = 0.29733. Binary cannot hold it exactly,
    // and a conversion landing just below the second would name the file 070808.
    EXPECT_EQ(TabSetup::signalFile(dir, day), "/data/Planta/Motor_1/V 2kHz 8k/240305_070809.ZUNO8");
}

} // namespace
