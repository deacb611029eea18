/*
 * Drives the recorder from start through feed to finish, then has mpg123 decode the result and
 * measures tone and length, so the check rests on an independent decoder. Further tests cover the
 * level meter, a start that fails, and the file names that carry the recording time. The helpers
 * generate 16-bit sines and find the strongest frequency in a range. The recorder must be finished
 * before its file is decoded.
 */
#include "channels/core/audio/Mp3Recorder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace Recording;

namespace {

// The amplitude is a fraction of full scale and must stay within 0 to 1, or the scaled value no
// longer fits 16 bits.
std::vector<int16_t> sine(double freq, double amplitude, int rate, int frames)
{
    std::vector<int16_t> s(std::size_t(frames), 0);
    for (int i = 0; i < frames; ++i)
        s[std::size_t(i)] = int16_t(std::lround(amplitude * 32767.0 * std::sin(2 * std::numbers::pi * freq * i / rate)));
    return s;
}

// Decodes an MP3 with mpg123 into mono 16-bit samples at the given rate.
std::vector<int16_t> decode(const QString &mp3, int rate)
{
    QProcess p;
    p.start(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-m"), QStringLiteral("-r"),
                                       QString::number(rate), QStringLiteral("-s"), mp3});
    p.waitForFinished(30000);
    const QByteArray raw = p.readAllStandardOutput();
    // Two bytes make one sample; the division drops an odd trailing byte, and empty output gives
    // an empty vector.
    std::vector<int16_t> out(std::size_t(raw.size()) / 2);
    std::memcpy(out.data(), raw.constData(), out.size() * 2);
    return out;
}

// Frequency of the largest bin of a direct DFT over a 1 Hz grid near the expected value.
double mainFrequency(const std::vector<int16_t> &s, int rate, double from, double to)
{
    // Starting below zero lets even silence, with power 0, replace it, so the result is then the
    // lower bound and not 0.
    double best = 0, bestPower = -1;
    const std::size_t n = std::min<std::size_t>(s.size(), std::size_t(rate));   // one second: 1 Hz bins
    // Centres the window: 88200 samples at 44100 Hz start at 22050, away from the padding an MP3
    // codec adds at the ends.
    const std::size_t start = (s.size() - n) / 2;
    for (double f = from; f <= to; f += 0.5) {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double w = 2 * std::numbers::pi * f * double(i) / rate;
            re += s[start + i] * std::cos(w);
            im += s[start + i] * std::sin(w);
        }
        if (re * re + im * im > bestPower) { bestPower = re * re + im * im; best = f; }
    }
    return best;
}

} // namespace

TEST(Mp3Recorder, SineBecomesAnMp3ThatDecodesToTheSameToneAndLength)
{
    if (QStandardPaths::findExecutable(QStringLiteral("mpg123")).isEmpty()) GTEST_SKIP() << "mpg123 missing";
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("Ponto 1/240305_140709.MP3"));   // folder made on start
    Mp3Recorder rec;
    ASSERT_TRUE(rec.start(path)) << rec.error().toStdString();
    const auto pcm = sine(1000, 0.5, 44100, 2 * 44100);
    // Two seconds make 20 chunks, and 100 ms of 1000 Hz holds 100 full cycles, so every chunk
    // reaches the peak and reports about 50.
    for (std::size_t at = 0; at < pcm.size(); at += 4410) {   // 100 ms chunks, as a capture delivers them
        const int lvl = rec.feed(pcm.data() + at, std::min<std::size_t>(4410, pcm.size() - at));
        EXPECT_NEAR(lvl, 50, 1);
    }
    ASSERT_TRUE(rec.finish()) << rec.error().toStdString();
    EXPECT_FALSE(rec.isRecording());

    const auto back = decode(path, 44100);
    // MP3 stores whole frames and adds codec delay, so the length may differ by 0.1 s but not
    // match exactly.
    EXPECT_NEAR(back.size() / 44100.0, 2.0, 0.1);
    // Stops here if there is too little audio for the full one-second window used next.
    ASSERT_GT(back.size(), 44100u);
    EXPECT_NEAR(mainFrequency(back, 44100, 900, 1100), 1000.0, 5.0);
}

TEST(Mp3Recorder, LevelIsThePeakInPercentAveragedOverChannels)
{
    const auto quiet = sine(440, 0.25, 44100, 4410);
    EXPECT_EQ(Mp3Recorder::level(quiet.data(), quiet.size(), 1), 25);
    std::vector<int16_t> silence(100, 0);
    EXPECT_EQ(Mp3Recorder::level(silence.data(), silence.size(), 1), 0);
    // Stereo: left at full scale, right silent -> the mean of 100 and 0.
    std::vector<int16_t> lr;
    // One full-scale frame in 100 is enough to set the peak. Its magnitude, 32768, does not fit
    // int16_t, so the level needs a wider type. The count passed below is in frames: 100, though
    // the vector holds 200 samples.
    for (int i = 0; i < 100; ++i) { lr.push_back(i == 10 ? -32768 : 0); lr.push_back(0); }
    EXPECT_EQ(Mp3Recorder::level(lr.data(), 100, 2), 50);
}

TEST(Mp3Recorder, AnUnwritableTargetFailsWithoutLeavingAFile)
{
    QTemporaryDir tmp;
    QFile blocker(tmp.filePath(QStringLiteral("ponto")));   // a file where the folder should go
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Mp3Recorder rec;
    EXPECT_FALSE(rec.start(tmp.filePath(QStringLiteral("ponto/240305_140709.MP3"))));
    EXPECT_FALSE(rec.error().isEmpty());
    EXPECT_FALSE(rec.isRecording());
    const int16_t s[4] = {1, 2, 3, 4};
    // Without a running recording the result is -1, distinct from the 0 that silence gives.
    EXPECT_EQ(rec.feed(s, 4), -1);
}

TEST(RecordingNames, StartTimeGivesTheNameAndTheListGivesItBack)
{
    EXPECT_EQ(fileNameFor(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), QStringLiteral("240305_140709.MP3"));

    QTemporaryDir tmp;
    // The extension matches in either case, but the stem must be a complete, real date and time:
    // 241399 fails on month 13. The files are created empty, so listing goes by name and not by
    // content.
    const struct { const char *name; bool listed; } files[] = {
        {"240305_140709.MP3", true},  {"231231_235959.mp3", true}, {"240101_000000.Mp3", true},
        {"notes.mp3", false},         {"240305_1407.mp3", false},  {"241399_000000.mp3", false},
        {"240305_140709.wav", false}, {"240305_140709x.mp3", false},
    };
    for (const auto &f : files) {
        QFile file(tmp.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QDir().mkdir(tmp.filePath(QStringLiteral("250101_000000.mp3")));   // a folder is not a recording

    const auto got = list(tmp.path());
    ASSERT_EQ(got.size(), 3u);
    // Sorted by time, oldest first, although the March file was created first.
    EXPECT_EQ(got[0].when, QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)));
    EXPECT_EQ(got[1].when, QDateTime(QDate(2024, 1, 1), QTime(0, 0, 0)));
    EXPECT_EQ(got[2].when, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(got[2].path, tmp.filePath(QStringLiteral("240305_140709.MP3")));   // the real name, for playback
    EXPECT_TRUE(QFile::exists(got[1].path));
    EXPECT_TRUE(list(tmp.filePath(QStringLiteral("missing"))).empty());
}
