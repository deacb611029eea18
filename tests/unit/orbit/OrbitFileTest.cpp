/*
 * Checks the orbit reading file in both directions: bytes to record, record to keys, and a full
 * trip through the disk. A fixture pins the exact bytes, while generated records exercise the
 * places where samples and marks are split into keys, the scaling to a common full scale, and
 * marks too large for the two-character code. The remaining tests cover opening without writing,
 * the status given for bad input, and turning sensor names into folder names.
 */
#include "balancing/core/OrbitFile.h"

#include "platform/core/ini/IniFile.h"
#include "signal/core/files/SignalFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

QByteArray fixtureBytes()
{
    // The fixture path is joined at compile time from a macro that must be a string literal.
    // EXPECT is used because ASSERT cannot appear in a function that returns a value; if the open
    // fails, the bytes are empty and the callers' checks fail.
    QFile f(QStringLiteral(ZUNO_FIXTURES "/orbit/reading.Orbita"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

int keyCount(const IniFile &doc, const QString &section) { return int(doc.keys(section).size()); }

} // namespace

// The hand-made file reads with its lists, notes and marks, and writes back byte for byte.
TEST(OrbitFile, HandMadeFileReadsAndRewritesByteForByte)
{
    const QByteArray bytes = fixtureBytes();
    const OrbitFile::ReadResult r = OrbitFile::readBytes(bytes);
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.damaged);
    const OrbitFile::Record &rd = r.record;
    EXPECT_EQ(rd.nome, QStringLiteral("261212_181938.Orbita"));
    EXPECT_EQ(rd.rpm, QStringLiteral("1800,00"));
    EXPECT_EQ(rd.norma, 2);
    EXPECT_EQ(rd.taqu, 4);
    EXPECT_EQ(rd.pontos, 0);
    EXPECT_TRUE(rd.acel);
    EXPECT_FLOAT_EQ(r.maxP, 2.5f);
    ASSERT_EQ(rd.marks.size(), 600u);
    EXPECT_EQ(rd.marks.front(), 7);
    EXPECT_EQ(rd.marks.back(), 606);
    ASSERT_EQ(rd.sinais[0].size(), 1024u);
    ASSERT_EQ(rd.sinais[1].size(), 1024u);
    // This sample equals MaxP, so it sits at full scale and shows the code is multiplied back
    // correctly.
    EXPECT_FLOAT_EQ(rd.sinais[0][100], 2.5f);

    QString accents;
    // Steps of 9 from 160 to 250 give 11 characters, both ends included, to spread the check over
    // the accented range.
    for (int c = 160; c <= 250; c += 9)
        accents.append(QChar(c));
    EXPECT_EQ(rd.notes[0].text, QStringLiteral("Mancal ") + accents + QStringLiteral("\nsegunda linha"));
    EXPECT_EQ(rd.notes[0].x, 512);
    EXPECT_TRUE(rd.notes[0].show);
    EXPECT_TRUE(rd.notes[1].text.isEmpty());
    // Rows count from 1, so index 1 is row 2 and gets 80.
    EXPECT_EQ(rd.notes[1].y, 80);   // default 40 x row
    EXPECT_EQ(rd.notes[2].text, QStringLiteral("ção\n\nfim ") + QChar(250));
    EXPECT_EQ(rd.notes[2].x, -3);
    EXPECT_FALSE(rd.notes[2].show);

    // The record alone must be enough to rebuild the file, so a change in key order, number format
    // or line ends shows up here.
    EXPECT_EQ(OrbitFile::toBytes(rd), bytes);
}

// Chunk sizes: 600 marks are 513 + 87, 1024 samples 514 + 510, and a block whose last
// sample closes a key gets one more, empty key.
TEST(OrbitFile, KeysAreCutAtTheFilesChunkSizes)
{
    // A sample takes two characters. The first key holds 514 samples and the next 512, so 514 and
    // 1026 samples both end exactly on a key and are followed by an empty one, while 1024 and 10
    // are not.
    struct Case { std::size_t samples; std::vector<int> sinalChars; };
    const Case cases[] = {
        {1024, {2 * 514, 2 * 510}},
        {514, {2 * 514, 0}},
        {1026, {2 * 514, 2 * 512, 0}},
        {10, {2 * 10}},
    };
    for (const Case &c : cases) {
        OrbitFile::Record rd;
        rd.sinais[0].assign(c.samples, 1.0f);
        rd.sinais[1].assign(c.samples, -0.5f);
        for (int i = 0; i < 600; ++i)
            rd.marks.push_back(i);
        IniFile doc;
        OrbitFile::encode(doc, rd);
        SCOPED_TRACE(c.samples);
        ASSERT_EQ(keyCount(doc, QStringLiteral("Tempo1")), int(c.sinalChars.size()));
        for (std::size_t k = 0; k < c.sinalChars.size(); ++k) {
            const QString key = QStringLiteral("Sinal") + QString::number(k + 1);
            // Both channels have the same number of samples, so the second must be cut into the
            // same keys.
            EXPECT_TRUE(doc.hasKey(QStringLiteral("Tempo2"), key));
            EXPECT_EQ(doc.value(QStringLiteral("Tempo1"), key).size(), c.sinalChars[k]);
        }
        EXPECT_EQ(doc.value(QStringLiteral("Fase"), QStringLiteral("K00")).size(), 2 * 513);
        EXPECT_EQ(doc.value(QStringLiteral("Fase"), QStringLiteral("K01")).size(), 2 * 87);
        EXPECT_FALSE(doc.hasKey(QStringLiteral("Fase"), QStringLiteral("K02")));
    }
}

// A reading saved and reopened keeps its samples within one code step, its lists, speed,
// notes and marks; the full scale is taken from the samples themselves, also for readings
// whose values are far smaller or larger than the collector's counts.
TEST(OrbitFile, SavedReadingReopensWithinOneCodeStep)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (float amplitude : {0.003f, 1.0f, 4.0e4f}) {
        // A fresh record per round, since the samples are appended.
        OrbitFile::Record rd;
        rd.nome = QStringLiteral("x.Orbita");
        rd.dataText = QStringLiteral("12/12/2026 10:00:00");
        rd.rpm = QStringLiteral("1790,5");
        rd.norma = 3;
        rd.taqu = 2;
        rd.pontos = 1;
        rd.acel = false;
        rd.notes[4].text = QStringLiteral("a\nb");
        rd.notes[4].show = true;
        const int n = 2048;
        // The sine comes within a millionth of its peak near i = 157, so the full scale found
        // should match the amplitude. The second channel reaches only half of it but shares the
        // same scale, so its error is held to the same step.
        for (int i = 0; i < n; ++i) {
            rd.sinais[0].push_back(amplitude * float(std::sin(0.01 * i)));
            rd.sinais[1].push_back(0.5f * amplitude * float(std::cos(0.013 * i)));
        }
        rd.marks = {3, 400, 1999, 2047};
        // The folder sub is not created here, so the write has to make it; later rounds replace
        // the same file.
        const QString path = tmp.filePath(QStringLiteral("sub/x.Orbita"));
        QString error;
        ASSERT_TRUE(OrbitFile::write(path, rd, &error)) << error.toStdString();

        const OrbitFile::ReadResult r = OrbitFile::read(path);
        ASSERT_TRUE(r.ok());
        // For amplitude 1 a step is 0.0000625, for 40000 it is 2.5. The extra 1 % in the
        // comparison leaves room for float rounding.
        const float step = amplitude / 16000.0f;
        EXPECT_NEAR(r.maxP, amplitude, amplitude * 1e-4);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n; ++i)
                ASSERT_NEAR(r.record.sinais[std::size_t(c)][std::size_t(i)], rd.sinais[std::size_t(c)][std::size_t(i)],
                            step * 1.01f);
        EXPECT_EQ(r.record.marks, rd.marks);
        EXPECT_EQ(r.record.rpm, rd.rpm);
        EXPECT_EQ(r.record.norma, 3);
        EXPECT_EQ(r.record.taqu, 2);
        EXPECT_EQ(r.record.pontos, 1);
        EXPECT_FALSE(r.record.acel);
        EXPECT_EQ(r.record.notes[4].text, rd.notes[4].text);
        EXPECT_TRUE(r.record.notes[4].show);
    }
}

// Marks beyond the code's reach (blocks of 16k and 32k samples) travel in the decimal list,
// which the reader prefers; the codes keep the marks that fit.
TEST(OrbitFile, LargeMarkIndicesSurviveInTheDecimalList)
{
    OrbitFile::Record rd;
    rd.pontos = 5;
    // Pontos 5 goes with 1024 x 2^5 = 32768 samples, enough to hold the largest mark below.
    rd.sinais[0].assign(32768, 0.25f);
    rd.sinais[1].assign(32768, -0.25f);
    rd.marks = {10, 17855, 17856, 32000};
    IniFile doc;
    OrbitFile::encode(doc, rd);
    // Four characters are two marks: 10 and 17855, the largest index the code can hold. From 17856
    // on, marks appear only in the list.
    EXPECT_EQ(doc.value(QStringLiteral("Fase"), QStringLiteral("K00")).size(), 4);
    EXPECT_EQ(doc.value(QStringLiteral("Fase"), QLatin1String(SignalFile::MarkListKey)),
              QStringLiteral("10,17855,17856,32000"));
    // All four marks return, which the two coded ones could not provide.
    EXPECT_EQ(OrbitFile::readBytes(doc.toBytes()).record.marks, rd.marks);
}

// Opening never writes; damaged or foreign input is reported, never taken for a reading.
TEST(OrbitFile, OpeningLeavesTheFileAloneAndReportsBadInput)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("r.Orbita"));
    {
        // The inner scope closes the file, so its content is flushed before the time is taken.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fixtureBytes());
    }
    const QDateTime before = QFileInfo(path).lastModified();
    ASSERT_TRUE(OrbitFile::read(path).ok());
    EXPECT_EQ(QFileInfo(path).lastModified(), before);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The bytes are compared as well, because a quick rewrite could fall within the resolution of
    // the file time.
    EXPECT_EQ(f.readAll(), fixtureBytes());

    EXPECT_EQ(OrbitFile::read(tmp.filePath(QStringLiteral("none.Orbita"))).status, OrbitFile::Status::Missing);

    const QString foreign = tmp.filePath(QStringLiteral("foreign.Orbita"));
    QFile g(foreign);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("just text\r\n");
    // Must be closed before the read, or the text may still be in the buffer.
    g.close();
    const OrbitFile::ReadResult bad = OrbitFile::read(foreign);
    EXPECT_EQ(bad.status, OrbitFile::Status::Damaged);
    EXPECT_FALSE(bad.error.isEmpty());

    // A sample key cut by a character outside the code keeps what came before it.
    const OrbitFile::ReadResult cut = OrbitFile::readBytes(
        "[Geral]\r\nPontos=0\r\nMaxP=1\r\n[Tempo1]\r\nSinal1=xMxM\x01xM\r\n");
    EXPECT_TRUE(cut.damaged);
    // The key starts with the same code twice, so samples 0 and 1 are equal. Reading stops at the
    // foreign character: the code after it is not picked up, and sample 2 stays 0.
    EXPECT_FLOAT_EQ(cut.record.sinais[0][1], cut.record.sinais[0][0]);
    EXPECT_FLOAT_EQ(cut.record.sinais[0][2], 0.0f);
}

TEST(OrbitFile, SensorNamesCannotLeaveTheDataFolder)
{
    // Separators and the colon become one underscore each. Dots may stay inside a longer name,
    // where they no longer step up a folder, but a bare \"..\" is replaced whole. An empty name
    // becomes an underscore, so the path always gains a real folder level.
    const struct { const char *in; const char *out; } cases[] = {
        {"Mancal LA", "Mancal LA"}, {"../../etc", ".._.._etc"}, {"..", "__"}, {"a\\b/c:d", "a_b_c_d"}, {"", "_"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(OrbitFile::safeFolderName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
