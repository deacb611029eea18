// The CSV line parser, the tab choices at every boundary, and the resampling of a record onto a
// tab's grid (amplitude kept, spectral peak on its line, repetition instead of silence).

#include "common/core/DayTime.h"
#include "files/core/csv/CsvLine.h"
#include "signal/core/TabSignals.h"

#include <QBuffer>
#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>

namespace {

// Joins ten leading fields and the samples with semicolons, so the samples start at the eleventh
// field. The path goes in raw: a case that needs quoting brings its own quotes. The count n is not
// derived from the samples, which lets a case claim five samples and deliver four.
QByteArray line(const QByteArray &path, const QByteArray &unit, int n, const QByteArray &duration,
                const QByteArray &samples)
{
    return path + ";45000,5;" + unit + ";Pico;1;" + QByteArray::number(n) + ";" + duration + ";29,5;Proc;" + unit
        + ";" + samples;
}

// Repeats one value n times with a separator between values and none at the end: n = 3 gives
// "0,5;0,5;0,5". The decimal comma does not clash with the semicolon that splits the fields.
QByteArray sampleText(int n, const char *value = "0,5")
{
    QByteArrayList l;
    for (int i = 0; i < n; ++i)
        l << value;
    return l.join(';');
}

} // namespace

// Runs each line through the parser. A refused line only has to report an error and a reason; an
// accepted one is compared field by field.
TEST(CsvLine, ParsesGoodAndFaultyLines)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        bool ok;
        // Expected split of the path: the root and the last component are taken off.
        // "\Hierarquia\Plant\Pump 1\Motor LAA" leaves "Plant\Pump 1" here and "Motor LA" in ponto,
        // once the suffix A is cut.
        QString caminho;
        QString ponto;
        // Expected unit index: gE is 0, g is 1 and mm/s is 2. Rows with ok = false put 0 here as
        // filler, since the loop does not compare it for them.
        int unidade;
    };
    // Four samples, to match the count of 4 in the good rows. The "missing sample" row pairs the
    // same text with a count of 5.
    const QByteArray ok4 = sampleText(4);
    // The last component loses its suffix (A or E3) and the blank before it, so "Motor A" becomes
    // "Motor". In the control character row the literal is split after \x01, because the following
    // "a" is a hex digit and would be read as part of the escape.
    const std::vector<Case> cases = {
        {"good", line("\\Hierarquia\\Plant\\Pump 1\\Motor LAA", "g", 4, "0.5", ok4), true, "Plant\\Pump 1",
         "Motor LA", 1},
        {"quoted path with separator and quote", line("\"\\Hierarquia\\Pl;ant\\Pump \"\"1\"\"\\Motor LAA\"", "gE", 4,
                                                      "0,5", ok4),
         true, "Pl;ant\\Pump \"1\"", "Motor LA", 0},
        {"E3 suffix, any case of the root", line("\\HIERARQUIA\\Plant\\Motor LAE3", "mm/s", 4, "2", ok4), true,
         "Plant", "Motor LA", 2},
        {"forbidden characters and double blanks", line("\\Hierarquia\\Pl:a*n?t\\Mo<>tor  LAA", "g", 4, "1", ok4),
         true, "Plant", "Motor LA", 1},
        {"point directly below the root", line("\\Hierarquia\\Motor A", "g", 4, "1", ok4), true, "", "Motor", 1},
        {"empty and dot components dropped", line("\\Hierarquia\\\\.\\Plant\\Motor A", "g", 4, "1", ok4), true,
         "Plant", "Motor", 1},
        {"suffix X", line("\\Hierarquia\\Plant\\Motor LAX", "g", 4, "1", ok4), false, {}, {}, 0},
        {"parent component", line("\\Hierarquia\\..\\..\\etc\\Motor LAA", "g", 4, "1", ok4), false, {}, {}, 0},
        {"no root", line("\\Plant\\Motor LAA", "g", 4, "1", ok4), false, {}, {}, 0},
        {"relative path", line("Plant\\Motor LAA", "g", 4, "1", ok4), false, {}, {}, 0},
        {"control character", line("\\Hierarquia\\Pl\x01" "ant\\Motor LAA", "g", 4, "1", ok4), false, {}, {}, 0},
        {"only a suffix", line("\\Hierarquia\\Plant\\A", "g", 4, "1", ok4), false, {}, {}, 0},
        {"unknown unit", line("\\Hierarquia\\Plant\\Motor LAA", "in/s", 4, "1", ok4), false, {}, {}, 0},
        {"missing sample", line("\\Hierarquia\\Plant\\Motor LAA", "g", 5, "1", ok4), false, {}, {}, 0},
        {"sample not a number", line("\\Hierarquia\\Plant\\Motor LAA", "g", 4, "1", "1;2;x;4"), false, {}, {}, 0},
        {"duration zero", line("\\Hierarquia\\Plant\\Motor LAA", "g", 4, "0", ok4), false, {}, {}, 0},
        {"count not whole", line("\\Hierarquia\\Plant\\Motor LAA", "g", 4, "1", ok4).replace(";4;1;", ";4.5;1;"),
         false, {}, {}, 0},
        {"too few fields", "\\Hierarquia\\Plant\\Motor LAA;45000;g", false, {}, {}, 0},
        {"empty line", "", false, {}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString why;
        const TValCSV r = Csv::LeLinhaCSV(c.text, &why);
        EXPECT_EQ(!r.Erro, c.ok) << why.toStdString();
        if (!c.ok) {
            // A refusal without a reason would leave the caller nothing to show.
            EXPECT_FALSE(why.isEmpty());
            continue;
        }
        EXPECT_EQ(r.Caminho, c.caminho);
        EXPECT_EQ(r.Ponto, c.ponto);
        EXPECT_EQ(r.Unidade, c.unidade);
        EXPECT_EQ(r.Amostras, 4);
        // Fatal on purpose: the next check reads element 0, which must exist.
        ASSERT_EQ(r.Dados.size(), 4u);
        EXPECT_FLOAT_EQ(r.Dados[0], 0.5f);   // comma decimal
        EXPECT_DOUBLE_EQ(r.DTS, 45000.5);
        // The speed field is multiplied by 60: 29,5 in the line is 1770 in RPM.
        EXPECT_FLOAT_EQ(r.RPM, 29.5f * 60.0f);
    }
}

TEST(CsvLine, KeepsTextFieldsAndReadsWindows1252)
{
    // The lone byte \xe7 is "ç" in Windows-1252 and, followed by a backslash, is not valid UTF-8.
    // The backslash also ends the hex escape in the literal.
    QByteArray l = "\\Hierarquia\\Usina\\Bomba\xe7\\Motor A;45000;mm/s; Pico ;Canal 2;2;1;0;Proc;mm/s;1;2";
    const TValCSV r = Csv::LeLinhaCSV(l);
    ASSERT_FALSE(r.Erro);
    EXPECT_EQ(r.Caminho, QStringLiteral(u"Usina\\Bombaç"));
    EXPECT_EQ(r.Deteccao, QStringLiteral(" Pico "));   // blanks kept
    EXPECT_EQ(r.Canal, QStringLiteral("Canal 2"));
    EXPECT_EQ(r.Processo, QStringLiteral("Proc"));
    EXPECT_FLOAT_EQ(r.RPM, 0.0f);
    // The same path in UTF-8 must decode to the same text, so both encodings are accepted. The
    // empty detection, channel, speed, process and second unit fields also show that these may be
    // blank without the line being refused.
    const TValCSV u = Csv::LeLinhaCSV(QStringLiteral(u"\\Hierarquia\\Usina\\Bombaç\\Motor A;45000;mm/s;;;2;1;;;;1;2").toUtf8());
    ASSERT_FALSE(u.Erro);
    EXPECT_EQ(u.Caminho, r.Caminho);
}

TEST(CsvLine, DateForms)
{
    // The expected value is a day count with the time as its fraction: 14:30:15 is 52215 of 86400
    // seconds, or 0.60434.
    const double ref = DayTime::fromDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
    for (const char *t : {"45356.6043402778", "45356,6043402778", "2024-03-05T14:30:15", "05/03/2024 14:30:15"}) {
        SCOPED_TRACE(t);
        const auto v = Csv::dateTime(QString::fromLatin1(t));
        ASSERT_TRUE(v.has_value());
        // A millionth of a day is about 0.09 s: wide enough for the rounded decimals in the text,
        // too narrow to hide an error of one second.
        EXPECT_NEAR(*v, ref, 1e-6);
    }
    // "1e300" is a valid number but no usable date, and 31 February has the right form but names a
    // day that does not exist. Both must come back empty rather than as some nearby date.
    for (const char *t : {"", "yesterday", "1e300", "31/02/2024 10:00:00"})
        EXPECT_FALSE(Csv::dateTime(QString::fromLatin1(t)).has_value()) << t;
}

TEST(CsvLine, ReaderSplitsLongLinesAndRefusesRunaways)
{
    // Mixes CRLF and LF endings and leaves the last line without one, so both readers below meet
    // each kind of line end.
    QByteArray data = "header\r\n";
    // 716800 bytes: under the 1 MiB limit of the first reader, far over the 256 bytes of the
    // second.
    const QByteArray big(700 * 1024, 'x');
    data += big + "\r\nshort\n" + QByteArray(300, 'y') + "\nlast";
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    Csv::LineReader reader(buf, 1024 * 1024);
    QByteArray l;
    bool tooLong = false;
    ASSERT_TRUE(reader.next(l, &tooLong));
    EXPECT_EQ(l, "header");
    ASSERT_TRUE(reader.next(l, &tooLong));
    EXPECT_EQ(l, big);
    EXPECT_FALSE(tooLong);
    ASSERT_TRUE(reader.next(l, &tooLong));
    EXPECT_EQ(l, "short");

    // A second buffer over the same bytes starts again at the header, independent of how far the
    // first reader got.
    QBuffer small(&data);
    small.open(QIODevice::ReadOnly);
    Csv::LineReader capped(small, 256);
    ASSERT_TRUE(capped.next(l, &tooLong));
    ASSERT_TRUE(capped.next(l, &tooLong));
    // next() still returns true for an over-long line, so a caller has to look at the flag to tell
    // it from a normal one. No partial text is handed out.
    EXPECT_TRUE(tooLong);
    EXPECT_TRUE(l.isEmpty());
    ASSERT_TRUE(capped.next(l, &tooLong));
    EXPECT_EQ(l, "short");   // the runaway line is consumed whole, the next one is intact
    ASSERT_TRUE(capped.next(l, &tooLong));
    // The 300 bytes of "y" also exceed 256, so a second runaway is reported after a good line in
    // between.
    EXPECT_TRUE(tooLong);
    ASSERT_TRUE(capped.next(l, &tooLong));
    EXPECT_EQ(l, "last");
    // The unterminated last line is delivered first; only the call after it reports the end.
    EXPECT_FALSE(capped.next(l, &tooLong));
}

// Checks the point index, which needs an exact count (1024 is 0, 32768 is 5, while 512 and 1000
// give -1), and the frequency index at both sides of each limit.
TEST(CsvChoices, EveryBoundary)
{
    struct Case
    {
        int n;
        double duration;
        int unit;
        int pontos;
        int freq;
    };
    // Gives the duration at which n samples have a rate of 2.5 times d. With n = 1024 and d = 60
    // that is 1024 / 150 = 6.83 s. The limits can then be written as d = 60 and 61 instead of as
    // odd durations.
    auto dur = [](int n, double d) { return n / (d * 2.5); };
    const std::vector<Case> cases = {
        {512, 0.1, 1, -1, 5},      {1000, 0.1, 1, -1, 6},       {1024, dur(1024, 60), 1, 0, 0},
        {1024, dur(1024, 61), 1, 0, 1},   {2048, dur(2048, 150), 1, 1, 1},   {2048, dur(2048, 151), 1, 1, 2},
        {4096, dur(4096, 300), 1, 2, 2},  {4096, dur(4096, 301), 1, 2, 3},   {8192, dur(8192, 700), 1, 3, 3},
        {8192, dur(8192, 701), 1, 3, 4},  {16384, dur(16384, 1500), 1, 4, 4}, {16384, dur(16384, 1501), 1, 4, 5},
        {32768, dur(32768, 3000), 1, 5, 5}, {32768, dur(32768, 3001), 1, 5, 6}, {4096, dur(4096, 7000), 2, 2, 6},
        {4096, dur(4096, 7001), 2, 2, 7}, {4096, dur(4096, 15000), 2, 2, 7}, {4096, dur(4096, 15001), 2, 2, -1},
        {4096, 1.6384, 1, 2, 4},          // d = 1000: the 1 kHz choice
        {4096, dur(4096, 5000), 0, 2, 4}, // an envelope record is held to 1 kHz
        {4096, dur(4096, 200), 0, 2, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "N " << c.n << " duration " << c.duration << " unit " << c.unit);
        const Csv::Choices ch = Csv::choices(c.n, c.duration, c.unit);
        EXPECT_EQ(ch.indexPontos, c.pontos);
        EXPECT_EQ(ch.indexFreq, c.freq);
        // One usable index is not enough: 512 points with a valid frequency is still not ok.
        EXPECT_EQ(ch.ok(), c.pontos >= 0 && c.freq >= 0);
    }
}

// A sine recorded at three rates relative to its tab's rate: the tab's waveform keeps the
// amplitude within 1 % and its spectrum peaks on the line of the sine's frequency.
TEST(CsvResample, SineKeepsAmplitudeAndLine)
{
    const int n = 4096;
    const std::vector<double> rawRates = {1024.0, 2500.0, 3500.0};   // tab rates 1250, 2500, 2500
    const std::vector<double> targets = {37.0, 150.0, 390.0};         // 2.56 x 400 = 1024
    for (double fsRaw : rawRates) {
        for (double target : targets) {
            SCOPED_TRACE(testing::Message() << "raw rate " << fsRaw << " Hz, sine " << target << " Hz");
            const double duration = n / fsRaw;
            // At 3500 Hz the record lasts 1.170 s and 37 Hz would make 43.3 cycles; rounding to 43
            // gives 36.74 Hz. With whole cycles the repeated record joins without a jump that
            // would disturb peak and spectrum.
            const double f = std::round(target * duration) / duration;   // whole cycles in the record
            std::vector<float> raw(n);
            for (int i = 0; i < n; ++i)
                raw[std::size_t(i)] = float(std::sin(2 * std::numbers::pi * f * i / fsRaw + 0.3));
            const Csv::Choices ch = Csv::choices(n, duration, TabSetup::Velocity);
            ASSERT_TRUE(ch.ok());
            TabSetup s;
            s.modeIndex = TabSetup::Velocity;
            s.indexPontos = ch.indexPontos;
            s.indexFreq = ch.indexFreq;
            // taqu() is divided by 1000 because resample() takes the sample step in seconds.
            const std::vector<float> out =
                Csv::resample(raw, duration, s.np(), s.taqu() / 1000.0, s.maxFrequencyHz());
            ASSERT_EQ(int(out.size()), s.np());
            // Largest absolute value in a range, so a negative crest counts like a positive one.
            auto peakOf = [](auto b, auto e) {
                return std::accumulate(b, e, 0.0f, [](float m, float v) { return std::max(m, std::abs(v)); });
            };
            EXPECT_NEAR(peakOf(out.begin(), out.end()), 1.0f, 0.01f);
            // the tab may span more time than the record: its last quarter repeats, never silence
            EXPECT_NEAR(peakOf(out.end() - s.np() / 4, out.end()), 1.0f, 0.02f);

            TabSignals e;
            e.inputs.sensi = 100;
            // The reading has to be loaded before the stored values are computed; the band and
            // spectrum checks below read the results of that computation.
            e.loadReading(s, out, {});
            e.computeStoredValues();
            EXPECT_NEAR(e.Dados.Bandas[1], 1.0f, 0.01f);
            const auto top = std::max_element(e.Dados.AmpF.begin() + 1, e.Dados.AmpF.end());
            const double expected = f / s.finalStepHz();
            // The sine need not fall on a line of the tab's grid, so the nearest line may be up to
            // half a line away; 0.51 adds a small margin.
            EXPECT_NEAR(double(top - e.Dados.AmpF.begin()), expected, 0.51);
        }
    }
}

TEST(CsvResample, EqualRateAndCountCopiesSamples)
{
    // Multiples of 0.25 are exact in float, so the comparison below can demand equality. 4096
    // samples in 1.6384 s are 2500 per second, the tab's own rate, and any filtering or shift
    // would show.
    std::vector<float> raw(4096);
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = float(i % 17) * 0.25f - 1.0f;
    TabSetup s;
    s.indexPontos = 2;
    s.indexFreq = 4;   // 2500 samples per second
    EXPECT_EQ(Csv::resample(raw, 1.6384, s.np(), s.taqu() / 1000.0, s.maxFrequencyHz()), raw);
}

TEST(CsvResample, KeepsTheMean)
{
    std::vector<float> raw(1024, 2.0f);
    // Goes from 1024 to 3000 samples per second over 2048 points, about 0.68 s of the 1 s record.
    // A constant input must stay constant right from the first sample, with no dip at the edge and
    // no mean removed.
    const std::vector<float> out = Csv::resample(raw, 1.0, 2048, 1.0 / 3000, 1000.0);
    for (float v : out)
        ASSERT_NEAR(v, 2.0f, 1e-4f);
}
