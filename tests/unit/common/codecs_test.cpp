/*
 * Pins down the exact results of the shared text and number helpers: two-character sample codes,
 * decimal formatting and parsing, delimited texts, and small checks on names, paths and addresses.
 * Expected sample codes come from codeOf(), which applies the digit rule by itself, so the encoder
 * is not checked against its own output. Most other tests walk a table of inputs and results.
 * Decimal count, separator and default locale are shared by the whole program, so tests that
 * change them use the NumberSettings fixture, which resets them afterwards.
 */
#include "common/core/Codecs.h"
#include "common/core/Geral.h"
#include "common/core/NumberFormat.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

namespace {

QString chars(int c1, int c2)
{
    QString s;
    s += QChar(char16_t(c1));
    s += QChar(char16_t(c2));
    return s;
}

// The two characters of coded number n, built straight from the digit rule.
QString codeOf(int n)
{
    // A code is two digits in base 184, where digits 0 to 92 become characters 34 to 126 and
    // digits 93 to 183 become 160 to 250, skipping 127 to 159. For example 17234 is 93 * 184 +
    // 122, which gives characters 160 and 189.
    const auto ch = [](int d) { return d < 93 ? d + 34 : d + 67; };
    return chars(ch(n / 184), ch(n % 184));
}

// Keeps the number settings of one test from leaking into the next.
class NumberSettings : public ::testing::Test
{
protected:
    void SetUp() override { saved = NumberFormat::decimals(); }
    void TearDown() override
    {
        NumberFormat::setDecimals(saved);
        // The formatting test sets no separator and expects the one of its locale, so a separator
        // left behind by another test would break it. Separator and locale go back to fixed
        // values; just the decimal count is saved.
        NumberFormat::setDecimalSeparator(QChar());
        QLocale::setDefault(QLocale::c());
    }
    int saved = 2;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Sample code

TEST(SampleCode, EveryCodeSurvivesDecodeThenEncodeAtSeveralFullScales)
{
    const float scales[] = {1.0f, 0.37f, 0.001f, 3.3f, 10.0f, 49.99f, 16000.0f, 123456.7f, 2.5e-5f};
    for (float a : scales) {
        int bad = 0;
        for (int n = 0; n <= SampleCodeMax; ++n) {
            const QString code = codeOf(n);
            const std::optional<float> v = DecodificaAmostra(code, a);
            ASSERT_TRUE(v.has_value()) << n;
            // The counter grows on each mismatch but just the first four are reported one by one,
            // so a broken scale does not flood the output; the total is checked after the loop.
            if (CodificaAmostra(*v, a) != code && ++bad < 5)
                ADD_FAILURE() << "full scale " << a << " code " << n << " re-encodes differently";
        }
        EXPECT_EQ(bad, 0) << "full scale " << a;
    }
}

TEST(SampleCode, FixedVectors)
{
    // 0 at full scale 1: n = 16000, digits 86 and 176, characters 120 and 243.
    EXPECT_EQ(CodificaAmostra(0.0f, 1.0f), chars(120, 243));
    EXPECT_EQ(DecodificaAmostra(chars(120, 243), 1.0f), 0.0f);
    // The full scale itself: n = 32000.
    EXPECT_EQ(CodificaAmostra(1.0f, 1.0f), codeOf(32000));
    EXPECT_EQ(DecodificaAmostra(codeOf(32000), 1.0f), 1.0f);
    // The negative full scale is the bottom of the range: -2.5 / 2.5 is -1, and (-1 + 1) * 16000
    // is 0.
    EXPECT_EQ(CodificaAmostra(-2.5f, 2.5f), codeOf(0));
    EXPECT_EQ(DecodificaAmostra(codeOf(0), 2.5f), -2.5f);
    // Highest number the two characters hold.
    EXPECT_EQ(codeOf(33855), chars(250, 250));
    EXPECT_EQ(sampleCodeNumber(chars(250, 250)), 33855);
}

TEST(SampleCode, OutOfRangeSamplesAreClampedAndBadScalesGiveNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case { float v, a; QString expected; };
    // Infinities clamp like other samples out of range, but a full scale that is zero, NaN or
    // infinite gives an empty text. With full scale -1 the sample 0.5 counts as -0.5, so its
    // number is (-0.5 + 1) * 16000 = 8000.
    const Case cases[] = {
        {2.0f, 1.0f, codeOf(32000)},       // above the full scale
        {-7.0f, 1.0f, codeOf(0)},          // below
        {inf, 1.0f, codeOf(32000)},
        {-inf, 1.0f, codeOf(0)},
        {nan, 1.0f, codeOf(16000)},        // NaN is taken as 0
        {0.5f, -1.0f, codeOf(8000)},       // a negative full scale mirrors
        {0.5f, 0.0f, QString()},           // no full scale
        {0.5f, nan, QString()},
        {0.5f, inf, QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CodificaAmostra(c.v, c.a), c.expected) << c.v << " / " << c.a;
}

TEST(SampleCode, StrictEncodingAnswersNoCodeInsteadOfClamping)
{
    // Once-per-revolution indices at full scale 16000: the coded number is index + 16000.
    EXPECT_EQ(encodeSampleStrict(0, 16000), codeOf(16000));
    EXPECT_EQ(encodeSampleStrict(1234, 16000), codeOf(17234));
    EXPECT_EQ(encodeSampleStrict(16000, 16000), codeOf(32000));
    // Index 16001 would need the number 32001, one above the full scale at 32000.
    // CodificaAmostra() would clamp it to a valid but wrong index, so the strict form returns
    // nothing.
    EXPECT_EQ(encodeSampleStrict(16001, 16000), std::nullopt);
    EXPECT_EQ(encodeSampleStrict(32767, 16000), std::nullopt);
    EXPECT_EQ(encodeSampleStrict(std::nan(""), 1.0), std::nullopt);
    EXPECT_EQ(encodeSampleStrict(0.5, 0.0), std::nullopt);
    EXPECT_EQ(encodeSampleStrict(0.5, HUGE_VAL), std::nullopt);
    // Every index of a 16k block survives the trip.
    for (int idx = 0; idx <= 16000; ++idx) {
        const auto code = encodeSampleStrict(idx, 16000);
        ASSERT_TRUE(code.has_value());
        // Exact comparison works here because one code step at full scale 16000 is one index, and
        // a float holds whole numbers of this size exactly.
        ASSERT_EQ(DecodificaAmostra(*code, 16000.0f), float(idx));
    }
}

TEST(SampleCode, DecodingRefusesShortTextsAndForeignCharacters)
{
    const QString valid = chars(120, 243);
    EXPECT_EQ(DecodificaAmostra(QString(), 1.0f), std::nullopt);
    EXPECT_EQ(DecodificaAmostra(QStringLiteral("x"), 1.0f), std::nullopt);
    // Characters at and just outside both ranges of the code, in either position.
    const int outside[] = {0, 13, 32, 33, 127, 159, 251, 255, 0x152, 0x20AC};
    // 33 and 251 lie just outside the two ranges, and 127 and 159 are the ends of the gap between
    // them. The other position holds a valid character, so c alone can cause the refusal.
    for (int c : outside) {
        EXPECT_EQ(DecodificaAmostra(chars(c, 243), 1.0f), std::nullopt) << c;
        EXPECT_EQ(DecodificaAmostra(chars(120, c), 1.0f), std::nullopt) << c;
    }
    EXPECT_EQ(sampleCodeNumber(chars(34, 34)), 0);
    // These characters stand on either side of the gap: 126 is digit 92 and 160 is digit 93.
    EXPECT_EQ(sampleCodeNumber(chars(126, 160)), 92 * 184 + 93);
    // Only the first two characters are read.
    EXPECT_EQ(DecodificaAmostra(valid + QStringLiteral("\x01zz"), 1.0f), 0.0f);
}

TEST(SampleCode, BlockCodecsMatchTheSingleSampleOnes)
{
    // A seventh of the samples swing up to 2.6, beyond the full scale of 2.4, and the last one is
    // NaN, so clamping and the NaN rule are compared along with ordinary values.
    std::vector<float> block;
    for (int k = 0; k < 1000; ++k)
        block.push_back(float(2.0 * std::sin(k * 0.1) * (k % 7 == 0 ? 1.3 : 1.0)));
    block.push_back(std::numeric_limits<float>::quiet_NaN());
    const float a = 2.4f;

    QString line = QStringLiteral("Sinal1=");
    // Encoding appends to the line, so the key in front must survive. Its seven characters are why
    // decoding starts at offset 7.
    encodeSamples(block.data(), block.size(), a, line);
    QString expected = QStringLiteral("Sinal1=");
    for (float v : block)
        expected += CodificaAmostra(v, a);
    EXPECT_EQ(line, expected);

    std::vector<float> back;
    ASSERT_TRUE(decodeSamples(QStringView(line).mid(7), a, back));
    ASSERT_EQ(back.size(), block.size());
    // The result is compared with single decoding, not with the block, because rounding and
    // clamping have changed the samples. Sample k starts at 7 + 2 * k.
    for (std::size_t k = 0; k < block.size(); ++k)
        EXPECT_EQ(back[k], *DecodificaAmostra(QStringView(line).mid(7 + 2 * qsizetype(k)), a));

    QString none;
    encodeSamples(block.data(), block.size(), 0.0f, none);
    EXPECT_TRUE(none.isEmpty());
}

TEST(SampleCode, BlockDecodingStopsAtTheFirstFault)
{
    // The old contents show that decoding empties the output first, even for an empty text.
    std::vector<float> out{9.0f, 9.0f};
    const QString good = codeOf(16000) + codeOf(32000);
    EXPECT_TRUE(decodeSamples(QString(), 1.0f, out));
    EXPECT_TRUE(out.empty());

    EXPECT_FALSE(decodeSamples(good + QStringLiteral("x"), 1.0f, out));   // odd length
    EXPECT_EQ(out, (std::vector<float>{0.0f, 1.0f}));

    // Character 300 belongs to no code. The two samples before it are kept, and the valid code
    // after it must not be decoded, or a third value of -1 would appear.
    EXPECT_FALSE(decodeSamples(good + chars(300, 40) + codeOf(0), 1.0f, out));
    EXPECT_EQ(out, (std::vector<float>{0.0f, 1.0f}));
}

// ---------------------------------------------------------------------------------------------
// Numbers

TEST_F(NumberSettings, FormataValorUsesDecimalsAndSeparatorWithoutGrouping)
{
    struct Case { QLocale locale; int decimals; float value; const char *expected; };
    const Case cases[] = {
        {QLocale::c(), 2, 3.14159f, "3.14"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 2, 3.14159f, "3,14"},
        {QLocale::c(), 2, 1234567.0f, "1234567.00"},
        {QLocale(QLocale::German, QLocale::Germany), 2, 1234567.0f, "1234567,00"},
        {QLocale(QLocale::German, QLocale::Germany), 0, -98765.4f, "-98765"},
        {QLocale::c(), 6, 0.5f, "0.500000"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 3, 12345.678f, "12345,678"},
    };
    for (const Case &c : cases) {
        QLocale::setDefault(c.locale);
        NumberFormat::setDecimals(c.decimals);
        EXPECT_EQ(FormataValor(c.value), QString::fromLatin1(c.expected))
            << c.locale.name().toStdString() << " " << c.value;
    }
}

TEST_F(NumberSettings, MyStrToFloatReadsBothSeparators)
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Case { const char *text; std::optional<double> expected; };
    // Both marks are read as the decimal one, even in a locale that groups thousands with a dot,
    // so 1.234,5 has two of them and is refused. Blanks around the number are ignored but not
    // inside it, and an empty text counts as 0, not as a failure.
    const Case cases[] = {
        {"", 0.0},      {"1.5", 1.5},    {"1,5", 1.5},   {" -0,25 ", -0.25},
        {"1e3", 1000.0}, {"abc", std::nullopt}, {"1.234,5", std::nullopt}, {"1 5", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MyStrToFloat(QString::fromLatin1(c.text)), c.expected) << c.text;
}

TEST_F(NumberSettings, AjustaSeparadorDecimalTurnsBothIntoTheCurrentOne)
{
    QString s = QStringLiteral("1.5;2,5");
    NumberFormat::setDecimalSeparator(QLatin1Char(','));
    AjustaSeparadorDecimal(s);
    EXPECT_EQ(s, QStringLiteral("1,5;2,5"));
    NumberFormat::setDecimalSeparator(QLatin1Char('.'));
    AjustaSeparadorDecimal(s);
    EXPECT_EQ(s, QStringLiteral("1.5;2.5"));
}

TEST(Numbers, CasasPorGrandeza)
{
    // The limits are strict: 10.01 needs no decimals but 10 still gets one, and 1 gets two. The
    // sign is not dropped first, so -50 falls into the smallest group.
    const std::pair<float, int> cases[] = {{100.0f, 0}, {10.01f, 0}, {10.0f, 1}, {1.5f, 1},
                                           {1.0f, 2},   {0.2f, 2},   {-50.0f, 2}};
    for (auto [v, d] : cases)
        EXPECT_EQ(CasasPorGrandeza(v), d) << v;
}

// ---------------------------------------------------------------------------------------------
// Delimited texts and line breaks

TEST(Texts, SeparaTexto)
{
    struct Case { const char *text; QStringList expected; };
    // A separator closes a field, so one at the end adds no empty field, while a lone separator
    // gives one empty field and an empty text gives none. The list is reused to show that old
    // items are replaced.
    const Case cases[] = {
        {"a;b;c", {"a", "b", "c"}},
        {"a;;b;", {"a", "", "b"}},
        {";", {""}},
        {"", {}},
        {"abc", {"abc"}},
    };
    QStringList list{"old"};
    for (const Case &c : cases) {
        SeparaTexto(QLatin1Char(';'), QString::fromLatin1(c.text), list);
        EXPECT_EQ(list, c.expected) << c.text;
    }
}

TEST(Texts, PegaCampo)
{
    struct Case { int n; const char *sep; const char *text; const char *expected; };
    // Fields count from 1. Field 0, a number past the last field and a field that is empty give
    // the same empty text, so a caller cannot tell them apart.
    const Case cases[] = {
        {2, ";", "a;b;c", "b"},
        {4, ";", "a;b;c", ""},
        {3, ";", "a;b;", ""},            // an empty last field does not count
        {2, ";", "a;;c", ""},
        {3, ";", "a;;c", "c"},
        {2, "SEP", "xsepySePz", "y"},    // letter case of the separator ignored
        {3, "SEP", "xsepySePz", "z"},
        {2, ";", "a\r\nb;c", "b"},       // line breaks separate too
        {3, ";", "a\nb;c", "c"},
        {0, ";", "a;b", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PegaCampo(c.n, QString::fromLatin1(c.sep), QString::fromLatin1(c.text)),
                  QString::fromLatin1(c.expected))
            << c.n << " " << c.text;
}

TEST(Texts, LineBreaksInIniValues)
{
    struct Case { QString text; QString encoded; QString decoded; };
    // A CR LF pair becomes one #13, not two, and decoding gives a lone LF, so the original kind of
    // break is not restored. Just the full mark is decoded: #1 stays as it is.
    const Case cases[] = {
        {"um\r\ndois", "um#13dois", "um\ndois"},
        {"um\ndois", "um#13dois", "um\ndois"},       // Linux widgets give a lone LF
        {"um\rdois", "um#13dois", "um\ndois"},
        {"a\r\n\r\nb\n", "a#13#13b#13", "a\n\nb\n"},
        {"\n", "#13", "\n"},
        {"sem quebra #1 #", "sem quebra #1 #", "sem quebra #1 #"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(CodificaQuebras(c.text), c.encoded);
        EXPECT_EQ(DecodificaQuebras(c.encoded), c.decoded);
    }
    // A long note survives whole.
    QString note;
    // Every 37th character is a line break, eight in all, so the encoded note grows from 300 to
    // 316 characters. It comes back unchanged because it uses LF alone.
    for (int i = 0; i < 300; ++i)
        note += (i % 37 == 36) ? QChar(u'\n') : QChar(char16_t(u'a' + i % 26));
    EXPECT_EQ(note.size(), 300);
    EXPECT_EQ(DecodificaQuebras(CodificaQuebras(note)), note);
}

// ---------------------------------------------------------------------------------------------
// Names, scales and small tests

TEST(Names, NomeParaData)
{
    // The name starts with the year and the text with the day, so 240305 becomes 05/03/24; the
    // year keeps two digits.
    EXPECT_EQ(NomeParaData(QStringLiteral("240305_070809")), QStringLiteral("05/03/24 07:08:09"));
    EXPECT_EQ(NomeParaData(QStringLiteral("991231_235959")), QStringLiteral("31/12/99 23:59:59"));
}

TEST(Scales, IndiceEscala)
{
    // Zero and negative values get the first index. A value needs some room under its step: 0.9
    // gets index 8, whose step is 1, but 1.0 already moves on to 9. Index 27 takes what lies
    // beyond the scales, NaN included, and escalaStep() still gives 1000000 for it.
    const std::pair<float, int> cases[] = {
        {0.9f, 8}, {0.0f, 1}, {-3.0f, 1}, {0.004f, 1}, {0.0046f, 2}, {1.0f, 9},
        {90.0f, 14}, {909000.0f, 26}, {909091.0f, 27}, {1.0e7f, 27},
    };
    for (auto [v, k] : cases)
        EXPECT_EQ(IndiceEscala(v), k) << v;
    EXPECT_EQ(IndiceEscala(std::numeric_limits<float>::quiet_NaN()), 27);
    EXPECT_EQ(escalaStep(27), 1000000.0f);
    EXPECT_EQ(escalaStep(8), 1.0f);
    EXPECT_EQ(escalaStep(0), 0.005f);
}

TEST(PathTests, ComecaComComparesWholeComponents)
{
    struct Case { const char *path; const char *base; bool inside; };
    // A final separator on the base makes no difference, and a path with .. is judged by where it
    // leads, not by how it starts. An empty base holds nothing, whereas the root holds any
    // absolute path.
    const Case cases[] = {
        {"/home/u/Data/m.CFG9", "/home/u/Data/", true},
        {"/home/u/Data/a/b/m.CFG9", "/home/u/Data", true},
        {"/home/u/Data", "/home/u/Data/", true},            // the folder itself
        {"/home/u/DataX/m.CFG9", "/home/u/Data/", false},   // sibling with the same prefix
        {"/home/u/data/m.CFG9", "/home/u/Data/", false},    // letter case counts
        {"/home/u/Data/../Other/m.CFG9", "/home/u/Data/", false},
        {"/home/u/Dat", "/home/u/Data/", false},
        {"C:\\Dados\\Maq\\m.CFG9", "C:\\Dados\\", true},
        {"C:\\DadosVelhos\\m.CFG9", "C:\\Dados\\", false},
        {"/any/where", "", false},                           // no base folder holds nothing
        {"", "/home/u/Data/", false},
        {"/x/y", "/", true},
        {"relative/m.CFG9", "/home/u/Data/", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ComecaCom(QString::fromUtf8(c.path), QString::fromUtf8(c.base)), c.inside)
            << c.path << " in " << c.base;
}

TEST(SmallTests, DiaDaSemana)
{
    // Sunday is 1 and an unknown name is 0. Letter case and missing accents are forgiven, also for
    // capital accented letters, but a leading blank is not trimmed.
    const std::pair<const char *, int> cases[] = {
        {"domingo", 1}, {"Segunda", 2}, {"terça", 3}, {"TERÇA", 3}, {"TERCA", 3},
        {"quarta", 4},  {"QUINTA", 5},  {"sexta", 6}, {"sábado", 7}, {"SÁBADO", 7},
        {"sabado", 7},  {"monday", 0},  {"", 0},      {" segunda", 0},
    };
    for (auto [name, d] : cases)
        EXPECT_EQ(DiaDaSemana(QString::fromUtf8(name)), d) << name;
}

TEST(SmallTests, EmailValido)
{
    // The domain needs a dot that is neither right after the at sign nor at the end. Blanks and
    // control characters refuse the address, because a mail server would read the text after a
    // line break as a separate command.
    const std::pair<const char *, bool> cases[] = {
        {"a@b.c", true},
        {"fulano@empresa.com.br", true},
        {"@b.c", false},              // at sign first
        {"a@.bc", false},             // dot right after the at sign
        {"a@bc.", false},             // dot last
        {"a@bc", false},
        {"abc", false},
        {"", false},
        {"a b@c.d", false},           // blank
        {"a@c.d\r\nRCPT TO:<x@y.z>", false},
        {"a@c.d\n", false},
        {"a@c.d\t", false},
        {"a\x01@c.d", false},
    };
    for (auto [address, ok] : cases)
        EXPECT_EQ(EmailValido(QString::fromLatin1(address)), ok) << address;
}

TEST(SmallTests, ByteAndBitReversal)
{
    EXPECT_EQ(InverteBytes(0x0A0B0C0Du), 0x0D0C0B0Au);
    EXPECT_EQ(InverteBytes(0xC0A80001u), 0x0100A8C0u);
    EXPECT_EQ(InverteBytes(InverteBytes(0x12345678u)), 0x12345678u);
    // The bit order is mirrored within the byte: 0x12 is 00010010, which reads 01001000 backwards,
    // or 0x48.
    const std::pair<int, int> bits[] = {{0x01, 0x80}, {0x80, 0x01}, {0xF0, 0x0F}, {0xA5, 0xA5},
                                        {0x12, 0x48}, {0x00, 0x00}, {0xFF, 0xFF}};
    for (auto [in, out] : bits)
        EXPECT_EQ(InverteBits(std::uint8_t(in)), out) << in;
}
