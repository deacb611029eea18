// The signal file of a reading: byte-exact rewrite of a hand-made file, chunking,
// save/reopen, stale keys, marks beyond the code, and a reader that never writes.
#include "signal/core/files/SignalFile.h"
#include "signal/core/files/SignalSave.h"

#include "signal/core/SampleLine.h"
#include "signal/core/TabSetup.h"
#include "signal/core/TabSignals.h"

#include "common/core/NumberFormat.h"
#include "platform/core/ini/IniFile.h"
#include "platform/core/prompt/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// ZUNO_FIXTURES has to be a string literal supplied by the build, since it is joined to the rest
// of the path at compile time.
const QString kFixture = QStringLiteral(ZUNO_FIXTURES "/zuno8/241107_093015.ZUNO8");

// A file that cannot be opened gives an empty array, the same as an empty file. Two unreadable
// files would therefore compare equal, so a byte comparison needs a check that one side is not
// empty.
QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The ASSERT ends this helper and not the calling test, which goes on after a failed open. Missing
// folders are not created here. The data is flushed and the file closed when f goes out of scope,
// so the caller can read it straight away.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Windows-1252 maps one byte to one character, so the size of a value read through this helper is
// also its length in bytes in the file. The chunk-length checks depend on that.
IniFile loadIni(const QString &path)
{
    IniFile ini(IniFile::Encoding::Windows1252);
    ini.load(path);
    return ini;
}

class SignalFileTest : public ::testing::Test
{
protected:
    // The decimal separator is global state and the expected file texts use a comma
    // ("45603,3960069444"), so it is fixed here, whatever the locale of the machine, and reset in
    // TearDown.
    void SetUp() override
    {
        NumberFormat::setDecimalSeparator(QLatin1Char(','));
        NumberFormat::setDecimals(2);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { NumberFormat::setDecimalSeparator(QChar()); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // A new fixture object is made for each test, so each test starts in its own empty folder,
    // which is deleted with the object.
    QTemporaryDir dir;
};

// Builds a repeatable reading: the same n and seed give the same noise and so the same file bytes,
// while another seed gives different samples. Tests change single fields afterwards, and pico is
// not recomputed when they replace samples.
SignalFile::Reading synthetic(std::size_t n, unsigned seed)
{
    SignalFile::Reading r;
    r.nomeConfig = QStringLiteral("Usina\\Bomba 1.CFG9");
    r.dataHora = 45603.5;
    r.sensi = QStringLiteral("98,5");
    r.ganho = 3;
    r.rpm = 1785.25f;
    r.temperatura = 41.5f;
    r.norma = 1;
    r.np = 1;
    r.fq = 6;
    r.acel = false;
    std::mt19937 gen(seed);
    std::normal_distribution<float> noise(0.0f, 0.7f);
    r.samples.resize(n);
    for (float &s : r.samples)
        s = noise(gen);
    float peak = 0.0f;
    for (float s : r.samples)
        peak = std::max(peak, std::fabs(s));
    r.pico = peak;
    r.rms = 0.7f;
    // Marks run 3, 100, 197 and so on up to the block length. In a block of 32768 samples they
    // pass 17855, the largest index the two-character code can hold, so long blocks also exercise
    // the decimal list.
    for (int m = 3; m < int(n); m += 97)
        r.marks.push_back(m);
    // The note indices 0 and 3 leave a gap on purpose: a note has to come back with its own index
    // and not its position in the list. The line break and the accented letters test the text
    // encoding.
    r.notes = {{0, QStringLiteral("Folga\nno mancal"), 480, 41, true}, {3, QStringLiteral("Ação"), 700, 121, false}};
    return r;
}

} // namespace

TEST_F(SignalFileTest, HandMadeFileIsReadAndRewrittenByteForByte)
{
    // Checked first because bytesOf gives an empty array for a missing fixture, which would make
    // the later comparisons meaningless.
    const QByteArray original = bytesOf(kFixture);
    ASSERT_FALSE(original.isEmpty());

    const SignalFile::ReadResult r = SignalFile::read(kFixture);
    ASSERT_EQ(r.status, SignalFile::Status::Ok);
    EXPECT_FALSE(r.damaged);
    const SignalFile::Reading &rd = r.reading;
    EXPECT_EQ(rd.nomeConfig, QStringLiteral("Fábrica São João\\Moinho Nº 2\\Ponto Motor LA.CFG9"));
    EXPECT_EQ(rd.nome, QStringLiteral("241107_093015.ZUNO8"));
    // The name is derived from the stored date-time: 7 November 2024, 09:30:15 gives
    // 241107_093015. Name and date have to agree for a reading to be found under its own name.
    EXPECT_EQ(SignalFile::fileName(rd.dataHora), rd.nome);
    EXPECT_EQ(rd.sensi, QStringLiteral("100"));
    EXPECT_EQ(rd.ganho, 2);
    EXPECT_FLOAT_EQ(rd.pico, 1.25f);
    EXPECT_FLOAT_EQ(rd.rms, 0.4375f);
    EXPECT_FLOAT_EQ(rd.crestFactor(), 1.25f / 0.4375f);
    EXPECT_FLOAT_EQ(rd.rpm, 1780.5f);
    EXPECT_FLOAT_EQ(rd.temperatura, 36.2f);
    EXPECT_EQ(rd.norma, 2);
    EXPECT_EQ(rd.np, 0);
    EXPECT_EQ(rd.fq, 4);
    EXPECT_TRUE(rd.acel);
    EXPECT_TRUE(rd.coletor.isEmpty());

    ASSERT_EQ(rd.marks.size(), 600u);
    // The step of 1.7 is above 1, so the truncated values 0, 1, 3, 5, 6 and so on never repeat.
    // The last, int(599 * 1.7) = 1018, still lies inside the 1024-sample block, so no mark is
    // filtered out on reading.
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(rd.marks[std::size_t(i)], int(i * 1.7)) << i;

    ASSERT_EQ(rd.notes.size(), 2u);
    EXPECT_EQ(rd.notes[0].index, 0);
    EXPECT_EQ(rd.notes[0].text,
              QStringLiteral("Rolamento 6205: desgaste na pista externa\nVerificar lubrificação (±15 dias)"));
    EXPECT_EQ(rd.notes[0].x, 500);
    EXPECT_EQ(rd.notes[0].y, 41);
    EXPECT_TRUE(rd.notes[0].show);
    EXPECT_EQ(rd.notes[1].index, 2);
    EXPECT_EQ(rd.notes[1].text, QStringLiteral("Engrenamento ¼ × rotação – ver espectro «zoom» ÿ"));
    EXPECT_FALSE(rd.notes[1].show);

    ASSERT_EQ(rd.samples.size(), 1024u);
    // A sample is stored as a code c and read back as (c - 16000) * pico / 16000. Code 0 is
    // therefore -pico, 16000 is zero and 32000 is +pico. Two base-184 digits reach 184 * 184 - 1 =
    // 33855, which leaves room up to 17855 / 16000 of the peak.
    EXPECT_FLOAT_EQ(rd.samples[5], -1.25f);                       // code 0
    EXPECT_NEAR(rd.samples[6], 1.25f * 17855 / 16000, 1e-5);     // largest code, above the peak
    EXPECT_FLOAT_EQ(rd.samples[7], 1.25f);
    EXPECT_FLOAT_EQ(rd.samples[8], 0.0f);

    const QString copy = path(QStringLiteral("241107_093015.ZUNO8"));
    QString error;
    ASSERT_TRUE(SignalFile::write(copy, rd, &error)) << error.toStdString();
    EXPECT_EQ(bytesOf(copy), original);

    // Over an existing copy of the file as well (the notes save rewrites in place).
    const QString inPlace = path(QStringLiteral("inplace/241107_093015.ZUNO8"));
    // writeBytes needs the folder to exist. SignalFile::write makes missing folders itself, as the
    // save tests below rely on.
    QDir().mkpath(QFileInfo(inPlace).absolutePath());
    writeBytes(inPlace, original);
    ASSERT_TRUE(SignalFile::write(inPlace, rd, &error));
    EXPECT_EQ(bytesOf(inPlace), original);
}

TEST_F(SignalFileTest, ChunkSizesOfSamplesAndMarks)
{
    struct Case { std::size_t samples; std::size_t marks; std::vector<int> sinalChars; std::vector<int> k0Chars; };
    // Each sample or mark takes two characters. The first Sinal key holds 514 samples and later
    // ones 512, so 1024 samples split into 514 + 510, or 1028 and 1020 characters. The first K0
    // key holds 513 marks and later ones 512, so 600 marks split into 513 + 87, or 1026 and 174
    // characters.
    const Case cases[] = {
        {1024, 600, {1028, 1020}, {1026, 174}},
        {2048, 0, {1028, 1024, 1024, 1020}, {}},
        {514, 513, {1028}, {1026}},
        {515, 514, {1028, 2}, {1026, 2}},
        {1, 1, {2}, {2}},
        {32768, 1200, {}, {1026, 1024, 350}},
    };
    for (const Case &c : cases) {
        SignalFile::Reading r = synthetic(c.samples, 7);
        r.marks.clear();
        // For these counts the product stays below 17000, so the marks are simply 14 * m, at most
        // 14 * 1199 = 16786, and fit the code. Many lie beyond the short blocks, which is harmless
        // here: writing does not filter by block length, and the file is not read back as a
        // reading.
        for (std::size_t m = 0; m < c.marks; ++m)
            r.marks.push_back(int(m * 13 % 17000 + m));   // increasing, within the code
        std::sort(r.marks.begin(), r.marks.end());
        const QString p = path(QStringLiteral("chunks.ZUNO8"));
        // Writing over an existing file keeps keys it does not know, so the previous case's file
        // is removed to let the key lists show this case alone.
        QFile::remove(p);
        ASSERT_TRUE(SignalFile::write(p, r));
        const IniFile ini = loadIni(p);

        // Sinal keys count from 1 while K0 keys count from 0. The order of the keys in the file is
        // checked as well as their names.
        const QStringList sinal = ini.keys(QStringLiteral("Tempo"));
        std::vector<int> sinalChars;
        for (int k = 0; k < sinal.size(); ++k) {
            ASSERT_EQ(sinal[k], QStringLiteral("Sinal%1").arg(k + 1));
            sinalChars.push_back(int(ini.value(QStringLiteral("Tempo"), sinal[k]).size()));
        }
        // 32768 samples are 514 + 62 * 512 + 510, which makes 64 keys. The table leaves this list
        // empty, and the count and both end chunks are checked instead.
        if (c.samples == 32768) {
            ASSERT_EQ(sinalChars.size(), 64u);
            EXPECT_EQ(sinalChars.front(), 1028);
            EXPECT_EQ(sinalChars.back(), 1020);
        } else {
            EXPECT_EQ(sinalChars, c.sinalChars) << c.samples;
        }

        const QStringList k0 = ini.keys(QStringLiteral("Fase"));
        std::vector<int> k0Chars;
        for (int k = 0; k < k0.size(); ++k) {
            ASSERT_EQ(k0[k], QStringLiteral("K0%1").arg(k));
            k0Chars.push_back(int(ini.value(QStringLiteral("Fase"), k0[k]).size()));
        }
        EXPECT_EQ(k0Chars, c.k0Chars) << c.marks;
        // Without marks the section has to be absent, not merely empty.
        EXPECT_EQ(ini.hasSection(QStringLiteral("Fase")), c.marks > 0);
    }
}

TEST_F(SignalFileTest, SaveThenReopenKeepsValuesWithinOneCodeStep)
{
    for (std::size_t n : {std::size_t(1024), std::size_t(8192), std::size_t(32768)}) {
        SignalFile::Reading r = synthetic(n, unsigned(n));
        // The peak is measured over the middle of the block: a sample at an end may exceed it.
        r.samples[0] = r.pico * 1.1f;          // still codable
        // With the peak unchanged, 1.1 * pico gives code 16000 + 17600 = 33600, below the limit of
        // 33855, and -pico gives code 0. Both ends of the range are thus covered without clamping.
        r.samples[1] = -r.pico;
        const QString p = path(QStringLiteral("sr%1/240101_000000.ZUNO8").arg(n));
        QString error;
        ASSERT_TRUE(SignalFile::write(p, r, &error)) << error.toStdString();

        const SignalFile::ReadResult back = SignalFile::read(p);
        ASSERT_EQ(back.status, SignalFile::Status::Ok);
        const SignalFile::Reading &b = back.reading;
        EXPECT_EQ(b.nome, QStringLiteral("240101_000000.ZUNO8"));
        EXPECT_EQ(b.nomeConfig, r.nomeConfig);
        EXPECT_DOUBLE_EQ(b.dataHora, r.dataHora);
        EXPECT_EQ(b.sensi, r.sensi);
        EXPECT_EQ(b.ganho, r.ganho);
        // Compared exactly, unlike the samples: the peak is the scale of every code, so it must be
        // written with enough digits to restore the same float. Otherwise a read and save could
        // shift the samples.
        EXPECT_EQ(b.pico, r.pico);
        EXPECT_EQ(b.rms, r.rms);
        EXPECT_EQ(b.rpm, r.rpm);
        EXPECT_FLOAT_EQ(b.temperatura, r.temperatura);
        EXPECT_EQ(b.norma, r.norma);
        EXPECT_EQ(b.np, r.np);
        EXPECT_EQ(b.fq, r.fq);
        EXPECT_FALSE(b.acel);
        EXPECT_EQ(b.marks, r.marks);
        ASSERT_EQ(b.notes.size(), 2u);
        EXPECT_EQ(b.notes[1].index, 3);
        EXPECT_EQ(b.notes[1].text, QStringLiteral("Ação"));
        EXPECT_EQ(b.notes[0].text, r.notes[0].text);
        EXPECT_EQ(b.notes[0].x, 480);
        ASSERT_EQ(b.samples.size(), n);
        // One code step is pico / 16000. The extra one percent leaves room for float rounding in
        // the decoding.
        const float step = r.pico / 16000.0f;
        for (std::size_t k = 0; k < n; ++k)
            ASSERT_NEAR(b.samples[k], r.samples[k], step * 1.01f) << k;

        // Saving what was read (as the notes save does) changes no byte.
        const QByteArray first = bytesOf(p);
        // The samples in b have already been rounded to codes, so encoding them again has to hit
        // the same codes. If it did not, repeated saves would make the signal drift.
        ASSERT_TRUE(SignalFile::write(p, b));
        EXPECT_EQ(bytesOf(p), first);
    }
}

TEST_F(SignalFileTest, SamplesBeyondTheCodeAreHeldAtItsLimits)
{
    SignalFile::Reading r = synthetic(4, 1);
    r.pico = 1.0f;
    // With a peak of 1, 5.0 is held at code 33855 and -3.0 at code 0. The value 1.116 needs 16000
    // + 17856 = 33856, one past the limit, so it comes back one step low. NaN has no code of its
    // own and is stored as zero.
    r.samples = {5.0f, -3.0f, 1.116f, std::nanf("")};
    const QString p = path(QStringLiteral("clamp.ZUNO8"));
    ASSERT_TRUE(SignalFile::write(p, r));
    const SignalFile::ReadResult back = SignalFile::read(p);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.reading.samples.size(), 4u);
    EXPECT_NEAR(back.reading.samples[0], 17855.0f / 16000.0f, 1e-6);
    EXPECT_FLOAT_EQ(back.reading.samples[1], -1.0f);
    EXPECT_NEAR(back.reading.samples[2], 1.116f, 1.01f / 16000.0f);
    EXPECT_FLOAT_EQ(back.reading.samples[3], 0.0f);
}

TEST_F(SignalFileTest, AllZeroReadingSavesAndReopensAsZeros)
{
    SignalFile::Reading r = synthetic(1024, 3);
    std::fill(r.samples.begin(), r.samples.end(), 0.0f);
    // A zero peak cannot serve as a divisor when the codes are formed, so this case checks that
    // the samples are written as the zero code and not as the result of 0 / 0.
    r.pico = 0.0f;
    r.rms = 0.0f;
    const QString p = path(QStringLiteral("zero.ZUNO8"));
    QString error;
    ASSERT_TRUE(SignalFile::write(p, r, &error)) << error.toStdString();
    const IniFile ini = loadIni(p);
    EXPECT_EQ(ini.value(QStringLiteral("Geral"), QStringLiteral("Pico")), QStringLiteral("0"));
    const QString sinal1 = ini.value(QStringLiteral("Tempo"), QStringLiteral("Sinal1"));
    ASSERT_EQ(sinal1.size(), 1028);
    // 16000 = 86 * 184 + 176. The digit 86 is written as character 86 + 34 = 120 and the digit 176
    // as 176 + 67 = 243, so "x\xf3" in the byte strings of these tests is one zero sample.
    EXPECT_EQ(sinal1.left(2), QString(QChar(120)) + QChar(243));   // code 16000

    const SignalFile::ReadResult back = SignalFile::read(p);
    ASSERT_TRUE(back.ok());
    ASSERT_EQ(back.reading.samples.size(), 1024u);
    for (float s : back.reading.samples)
        ASSERT_EQ(s, 0.0f);
    // The crest factor is peak over RMS. With an RMS of zero it is defined as 0, so callers do not
    // get NaN.
    EXPECT_EQ(back.reading.crestFactor(), 0.0f);
}

TEST_F(SignalFileTest, AReadingWithoutSamplesIsNotSaved)
{
    SignalFile::Reading r = synthetic(8, 1);
    r.samples.clear();
    const QString p = path(QStringLiteral("none/empty.ZUNO8"));
    QString error;
    EXPECT_FALSE(SignalFile::write(p, r, &error));
    EXPECT_EQ(error, QStringLiteral("Erro ao salvar arquivo"));
    // A refused save must not leave an empty or partial file behind, which would later show up as
    // a reading.
    EXPECT_FALSE(QFileInfo::exists(p));

    // A folder that cannot be made (a file stands in its place) is reported.
    writeBytes(path(QStringLiteral("blocked")), "x");
    r = synthetic(8, 1);
    // Cleared because the message from the first failure would otherwise satisfy the check below.
    error.clear();
    EXPECT_FALSE(SignalFile::write(path(QStringLiteral("blocked/sub/a.ZUNO8")), r, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SignalFileTest, RewritingWithLessLeavesNoStaleKeysAndKeepsForeignOnes)
{
    SignalFile::Reading r = synthetic(2048, 5);
    // The first save leaves four Sinal keys and the note groups 0, 1 and 4. The second save needs
    // two Sinal keys and group 1, so leftovers would show as extra samples or as notes the user
    // had deleted.
    r.notes = {{0, QStringLiteral("a"), 1, 2, true}, {1, QStringLiteral("b"), 3, 4, false},
               {4, QStringLiteral("c"), 5, 6, true}};
    r.coletor = QStringLiteral("QD 310");
    const QString p = path(QStringLiteral("stale.ZUNO8"));
    ASSERT_TRUE(SignalFile::write(p, r));
    {
        IniFile ini = loadIni(p);
        // Operador is a key the writer does not produce itself. It stands for data put there by
        // another program, which a save has to carry over.
        ini.setValue(QStringLiteral("Geral"), QStringLiteral("Operador"), QStringLiteral("José"));
        ASSERT_TRUE(ini.save(p));
    }

    SignalFile::Reading less = synthetic(1024, 6);
    // An empty coletor means "nothing to store", not "delete": the name already in the file
    // survives, as checked below. This differs from notes and marks, where the new reading
    // replaces the old content.
    less.coletor.clear();
    less.notes = {{1, QStringLiteral("b2"), 3, 4, false}};
    less.marks = {10, 20};
    ASSERT_TRUE(SignalFile::write(p, less));

    const IniFile ini = loadIni(p);
    EXPECT_EQ(ini.keys(QStringLiteral("Tempo")), (QStringList{QStringLiteral("Sinal1"), QStringLiteral("Sinal2")}));
    EXPECT_EQ(ini.keys(QStringLiteral("Fase")), QStringList{QStringLiteral("K00")});
    EXPECT_EQ(ini.keys(QStringLiteral("Notas")),
              (QStringList{QStringLiteral("Nota1"), QStringLiteral("X1"), QStringLiteral("Y1"), QStringLiteral("Show1")}));
    EXPECT_EQ(ini.value(QStringLiteral("Geral"), QStringLiteral("Coletor")), QStringLiteral("QD 310"));
    EXPECT_EQ(ini.value(QStringLiteral("Geral"), QStringLiteral("Operador")), QStringLiteral("José"));
    EXPECT_EQ(ini.sections(), (QStringList{QStringLiteral("Geral"), QStringLiteral("Fase"), QStringLiteral("Notas"),
                                           QStringLiteral("Tempo")}));

    const SignalFile::ReadResult back = SignalFile::read(p);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.reading.samples.size(), 1024u);
    EXPECT_EQ(back.reading.marks, (std::vector<int>{10, 20}));
    ASSERT_EQ(back.reading.notes.size(), 1u);
    EXPECT_EQ(back.reading.notes[0].text, QStringLiteral("b2"));

    // No marks at all removes the section.
    less.marks.clear();
    ASSERT_TRUE(SignalFile::write(p, less));
    EXPECT_FALSE(loadIni(p).hasSection(QStringLiteral("Fase")));
}

TEST_F(SignalFileTest, MarksBeyondTheCodeAreKeptInADecimalList)
{
    SignalFile::Reading r = synthetic(32768, 9);
    // A mark is coded as 16000 + index, so 17855 gives 33855, the last code, and 17856 no longer
    // fits. Once one mark is too large, the list holds all of them, including those that are also
    // coded, and the reader can take the list alone.
    r.marks = {100, 17855, 17856, 25000, 32767};
    const QString p = path(QStringLiteral("marks.ZUNO8"));
    ASSERT_TRUE(SignalFile::write(p, r));
    const IniFile ini = loadIni(p);
    EXPECT_EQ(ini.value(QStringLiteral("Fase"), QStringLiteral("K00")).size(), 4);   // the two codable ones
    EXPECT_EQ(ini.value(QStringLiteral("Fase"), QStringLiteral("K0Lista")), QStringLiteral("100,17855,17856,25000,32767"));
    EXPECT_EQ(SignalFile::read(p).reading.marks, r.marks);

    // Without the list (older writers), the coded indices are read and filtered:
    // negative, beyond the block, or not increasing ones are dropped.
    struct Case { QString k00; std::vector<int> expected; };
    // Writes n as two base-184 digits, high digit first. Digits 0 to 92 become characters 34 to
    // 126 and digits 93 to 183 become 160 to 250, which skips the control characters and the range
    // 127 to 159.
    auto code = [](int n) { return QString(QChar(n / 184 < 93 ? n / 184 + 34 : n / 184 + 67)) +
                                   QChar(n % 184 < 93 ? n % 184 + 34 : n % 184 + 67); };
    // In the first case the codes stand for 5, 3 and 10: 3 is dropped because it does not exceed
    // 5, and 10 is still accepted. In the last case an invalid pair is skipped and reading goes
    // on, whereas an invalid pair among the samples ends the signal.
    const Case cases[] = {
        {code(16005) + code(16003) + code(16010), {5, 10}},
        {code(15990) + code(16002), {2}},
        {code(16000) + code(16000 + 16), {0}},                // 16 lies beyond the 16-sample block
        {code(16001) + QStringLiteral("?") , {1}},            // odd last character
        {code(16001) + QStringLiteral("\x01\x01") + code(16002), {1, 2}},
    };
    for (const Case &c : cases) {
        IniFile doc(IniFile::Encoding::Windows1252);
        doc.setValue(QStringLiteral("Geral"), QStringLiteral("Data"), QStringLiteral("45000"));
        doc.setValue(QStringLiteral("Geral"), QStringLiteral("Pico"), QStringLiteral("1"));
        doc.setValue(QStringLiteral("Fase"), QStringLiteral("K00"), c.k00);
        // Sixteen zero samples set the block length that the marks are filtered against.
        doc.setValue(QStringLiteral("Tempo"), QStringLiteral("Sinal1"), code(16000).repeated(16));
        EXPECT_EQ(SignalFile::readDocument(doc).reading.marks, c.expected) << c.k00.toStdString();
    }
}

TEST_F(SignalFileTest, OpeningNeverWritesAndReadsOlderForms)
{
    // An older file: date-time text, "." separators, no marks, no notes, a collector name.
    const QString p = path(QStringLiteral("old.ZUNO8"));
    // Also covers a missing acceleration flag, which reads as true, a temperature of "--", which
    // reads as 0, and a last line without a line break, which the migration further down must
    // leave as it is.
    const QByteArray old = "[Geral]\r\nNomeConfig=Linha 3\\Bomba.CFG9\r\nData=07/11/2024 09:30:15\r\n"
                           "Pico=2\r\nRMS=0.5\r\nRPM=1750.5\r\nTemperatura=--\r\nColetor=QD 310\r\n\r\n"
                           "[Tempo]\r\nSinal1=x\xf3x\xf3";
    writeBytes(p, old);
    const QDateTime before = QFileInfo(p).lastModified();

    const SignalFile::ReadResult r = SignalFile::read(p);
    ASSERT_EQ(r.status, SignalFile::Status::Ok);
    EXPECT_TRUE(r.dateWasText);
    // The text date is day first: 07/11/2024 is 7 November, so the name starts with 241107 and not
    // 240711.
    EXPECT_EQ(SignalFile::fileName(r.reading.dataHora), QStringLiteral("241107_093015.ZUNO8"));
    EXPECT_FLOAT_EQ(r.reading.rpm, 1750.5f);
    EXPECT_FLOAT_EQ(r.reading.rms, 0.5f);
    EXPECT_FLOAT_EQ(r.reading.crestFactor(), 4.0f);
    EXPECT_EQ(r.reading.temperatura, 0.0f);
    EXPECT_TRUE(r.reading.acel);
    EXPECT_EQ(r.reading.coletor, QStringLiteral("QD 310"));
    EXPECT_EQ(r.reading.samples, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(bytesOf(p), old);
    EXPECT_EQ(QFileInfo(p).lastModified(), before);

    // The fixture, read twice, is untouched too.
    const QByteArray fixture = bytesOf(kFixture);
    SignalFile::read(kFixture);
    SignalFile::read(kFixture);
    EXPECT_EQ(bytesOf(kFixture), fixture);

    // Only the explicit migration replaces the date text, and only that line.
    ASSERT_TRUE(SignalFile::storeDateAsNumber(p, r.reading.dataHora));
    QByteArray migrated = old;
    // Day 45603 is 7 November 2024, and 09:30:15 is 34215 of 86400 seconds, or 0.3960069444 of a
    // day.
    migrated.replace("Data=07/11/2024 09:30:15", "Data=45603,3960069444");
    EXPECT_EQ(bytesOf(p), migrated);
    // The date is now a number, so a second call has nothing to replace and returns false.
    EXPECT_FALSE(SignalFile::storeDateAsNumber(p, r.reading.dataHora));
}

// A value beyond a float's range counts as unreadable (0): read as infinite, the reading could be
// opened but never saved again.
TEST_F(SignalFileTest, ValuesBeyondAFloatReadAsUnreadable)
{
    // The peak and -1e39 exceed the float limit of about 3.4e38 in size, while 3e38 lies just
    // inside it and has to be kept. A check for large values in general would fail on the RPM.
    const QByteArray bytes = "[Geral]\r\nData=45000,5\r\nPico=1666666666666666666666666666666666666666666666666\r\n"
                             "RMS=-1e39\r\nRPM=3e38\r\n[Tempo]\r\nSinal1=x\xf3x\xf3\r\n";
    const SignalFile::ReadResult r = SignalFile::readBytes(bytes);
    ASSERT_EQ(r.status, SignalFile::Status::Ok);
    EXPECT_EQ(r.reading.pico, 0.0f);
    EXPECT_EQ(r.reading.rms, 0.0f);
    EXPECT_FLOAT_EQ(r.reading.rpm, 3e38f);
    IniFile doc(IniFile::Encoding::Windows1252);
    EXPECT_TRUE(SignalFile::encode(doc, r.reading));
    EXPECT_EQ(SignalFile::readBytes(doc.toBytes()).status, SignalFile::Status::Ok);
}

TEST_F(SignalFileTest, IncompleteFilesGiveTheirStatus)
{
    struct Case { QByteArray bytes; SignalFile::Status status; bool damaged; std::size_t samples; };
    // The date is judged before the signal, so Data=0 gives NoDate although samples are present.
    // Sinal keys are read in sequence up to the first missing or empty one, so Sinal2 after an
    // empty Sinal1 and Sinal3 after a gap are ignored. An invalid pair keeps the samples before it
    // and sets damaged; a single leftover character is dropped without setting it.
    const Case cases[] = {
        {"", SignalFile::Status::NoDate, false, 0},
        {"[Geral]\r\nData=0\r\n[Tempo]\r\nSinal1=x\xf3\r\n", SignalFile::Status::NoDate, false, 0},
        {"[Geral]\r\nData=ontem\r\n", SignalFile::Status::NoDate, false, 0},
        {"[Geral]\r\nData=45000\r\nPico=1\r\n", SignalFile::Status::NoSignal, false, 0},
        {"[Geral]\r\nData=45000\r\nPico=1\r\n[Tempo]\r\nSinal1=\r\nSinal2=x\xf3\r\n", SignalFile::Status::NoSignal, false, 0},
        {"[Geral]\r\nData=45000\r\nPico=1\r\n[Tempo]\r\nSinal1=x\xf3x\x01x\xf3\r\n", SignalFile::Status::Ok, true, 1},
        {"[Geral]\r\nData=45000\r\nPico=1\r\n[Tempo]\r\nSinal1=x\xf3x\xf3x\r\n", SignalFile::Status::Ok, false, 2},
        {"[Geral]\r\nData=45000\r\nPico=1\r\n[Tempo]\r\nSinal1=x\xf3\r\nSinal3=x\xf3\r\n", SignalFile::Status::Ok, false, 1},
    };
    for (const Case &c : cases) {
        const SignalFile::ReadResult r = SignalFile::readBytes(c.bytes);
        EXPECT_EQ(r.status, c.status) << c.bytes.toStdString();
        EXPECT_EQ(r.damaged, c.damaged) << c.bytes.toStdString();
        EXPECT_EQ(r.reading.samples.size(), c.samples) << c.bytes.toStdString();
    }
    const SignalFile::ReadResult missing = SignalFile::read(path(QStringLiteral("nada.ZUNO8")));
    EXPECT_EQ(missing.status, SignalFile::Status::Missing);
    EXPECT_FALSE(missing.error.isEmpty());
}

TEST_F(SignalFileTest, SavingAsksBeforeOverwritingAndReportsFailures)
{
    const QString p = path(QStringLiteral("tab/241107_093015.ZUNO8"));
    SignalFile::Reading r = synthetic(1024, 2);
    ScriptedPrompter prompter;

    // No file exists yet, so even the Ask policy saves without a question.
    EXPECT_TRUE(SignalFile::saveReading(p, r, SignalFile::SavePolicy::Ask, prompter).saved());
    EXPECT_TRUE(prompter.calls.isEmpty());
    const QByteArray first = bytesOf(p);

    // answer: what the user answers when asked (an unattended save never asks)
    struct Case { SignalFile::SavePolicy policy; Prompter::Button answer; SignalFile::SaveOutcome outcome;
                  bool asked; bool changed; };
    // The order matters because the cases share one file and compare it with its first content.
    // The case that really overwrites comes last; placed earlier, it would make the later ones
    // look changed.
    const Case cases[] = {
        {SignalFile::SavePolicy::Ask, Prompter::Button::No, SignalFile::SaveOutcome::Declined, true, false},
        {SignalFile::SavePolicy::Unattended, Prompter::Button::Yes, SignalFile::SaveOutcome::KeptExisting, false, false},
        {SignalFile::SavePolicy::Ask, Prompter::Button::Yes, SignalFile::SaveOutcome::Saved, true, true},
    };
    SignalFile::Reading other = synthetic(1024, 99);
    for (const Case &c : cases) {
        prompter.calls.clear();
        // The unattended case never uses its answer, which would otherwise stay queued and be
        // given to the next question.
        prompter.answers.clear();
        // Built in place: the sanitizer build's optimizer warns falsely about a moved answer.
        prompter.answers.emplace_back(std::in_place_type<Prompter::Button>, c.answer);
        const SignalFile::SaveResult res = SignalFile::saveReading(p, other, c.policy, prompter);
        EXPECT_EQ(res.outcome, c.outcome);
        EXPECT_EQ(!prompter.calls.isEmpty(), c.asked);
        if (c.asked) {
            EXPECT_EQ(prompter.calls[0].text, QStringLiteral("Arquivo já existe. Reescrever?"));
        }
        EXPECT_EQ(bytesOf(p) != first, c.changed);
        if (c.outcome == SignalFile::SaveOutcome::KeptExisting) {
            EXPECT_FALSE(res.message.isEmpty());
        }
    }

    // A failed write is not a success, and the user is told.
    prompter.calls.clear();
    // A reading without samples cannot be written, which forces the failure. The target does not
    // exist, so no overwrite question is asked and the single recorded call is the warning.
    r.samples.clear();
    const SignalFile::SaveResult failed =
        SignalFile::saveReading(path(QStringLiteral("tab/x.ZUNO8")), r, SignalFile::SavePolicy::Ask, prompter);
    EXPECT_EQ(failed.outcome, SignalFile::SaveOutcome::Failed);
    ASSERT_EQ(prompter.calls.size(), 1);
    EXPECT_EQ(prompter.calls[0].kind, Prompter::Kind::Warning);
}

// A reading reopened from its waveform gets the spectrum the live reading had: one routine,
// so the history rebuild finds the values that were shown when the reading was taken.
TEST_F(SignalFileTest, ReopenedReadingHasTheLiveSpectrum)
{
    for (int mode : {TabSetup::Envelope, TabSetup::Acceleration, TabSetup::Velocity}) {
        TabSetup s;
        s.modeIndex = mode;
        s.indexFreq = 4;     // 1 kHz
        s.indexPontos = 1;   // 2048 samples
        s.averages = 2;
        s.highPassHz = 10.0f;
        ReadingInputs in;
        in.sensi = 100.0f;
        const int np = 2048;
        std::vector<int> counts(np);
        for (int k = 0; k < np; ++k)   // 12 and 160 cycles a block, and a little below the high-pass
            counts[std::size_t(k)] = int(std::lround(900 * std::sin(2 * M_PI * 12 * k / np)
                                                     + 600 * std::sin(2 * M_PI * 160 * k / np)
                                                     + 300 * std::sin(2 * M_PI * 3 * k / np)));
        const QByteArray line = SampleLine::encode(counts, std::vector<int>{});
        TabSignals live;
        ASSERT_FALSE(live.Inicia_Leitura(s, in, 45603.5).has_value());
        TabSignals::BlockResult r;
        // The same line is fed for each average, so the averaged spectrum is that of one block and
        // can be rebuilt from the single waveform kept in Dados.Sinal. The last block has to
        // report Final, or the spectrum would not be complete.
        for (int a = 0; a < s.averages; ++a)
            r = live.GeraGrafico(line);
        ASSERT_EQ(r.status, TabSignals::BlockStatus::Final) << mode;

        TabSignals reopened;
        reopened.loadReading(s, live.Dados.Sinal, live.Tabela_K0);
        // Exact equality is intended: both objects start from the same floats, so any difference
        // means that live reading and reopening compute the spectrum differently.
        EXPECT_EQ(reopened.Dados.AmpF, live.Dados.AmpF) << "mode " << mode;

        // Through the file the samples pass the two-character code: within its step.
        SignalFile::Reading rd;
        rd.dataHora = 45603.5;
        rd.samples = live.Dados.Sinal;
        // The peak scales the sample codes, so it has to be taken from these samples before
        // writing. Left at a smaller value, it would clamp the waveform and distort the spectrum.
        for (float v : rd.samples)
            rd.pico = std::max(rd.pico, std::fabs(v));
        const QString p = path(QStringLiteral("live.ZUNO8"));
        ASSERT_TRUE(SignalFile::write(p, rd));
        const SignalFile::ReadResult back = SignalFile::read(p);
        ASSERT_TRUE(back.ok());
        TabSignals fromFile;
        fromFile.loadReading(s, back.reading.samples, back.reading.marks);
        // The tolerance is relative to the highest line because rounding the samples to codes
        // spreads a small error over the whole spectrum, and lines near zero could not meet a
        // limit relative to themselves.
        const float top = *std::max_element(live.Dados.AmpF.begin(), live.Dados.AmpF.end());
        for (std::size_t i = 0; i < live.Dados.AmpF.size(); ++i)
            ASSERT_NEAR(fromFile.Dados.AmpF[i], live.Dados.AmpF[i], 1e-3f * top) << "mode " << mode << " line " << i;
    }
}
