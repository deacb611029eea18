#pragma once
// Microphone recordings: 16-bit PCM in, an MP3 file out, and the level of every chunk fed.
//
// The recorder owns the encoder and the output file; the window layer feeds it the captured
// samples. Nothing here touches the sound card, so a test feeds a synthetic signal.
// The file is written straight to its final name (a recording grows while it runs); when the
// encoder or the disk fails the partial file is removed and the reason kept in error().

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace Recording {

struct Format
{
    int sampleRate = 44100;
    int channels = 1;
    int kbps = 128;
};

class Mp3Recorder
{
public:
    Mp3Recorder();
    ~Mp3Recorder();   // an unfinished recording is finished (flushed and closed)
    Mp3Recorder(const Mp3Recorder &) = delete;
    Mp3Recorder &operator=(const Mp3Recorder &) = delete;

    // Opens the file (its folder is created when missing) and the encoder. False with error().
    bool start(const QString &path, const Format &format = {});
    // Encodes interleaved samples (frames × channels values). Returns the chunk's level in percent
    // (the mean of the channels' peak levels), or -1 after a failure (recording stopped, file removed).
    int feed(const int16_t *samples, std::size_t frames);
    // Flushes the encoder and closes the file. False when the last write failed (file removed).
    bool finish();

    bool isRecording() const;
    QString path() const;
    QString error() const;
    qint64 framesFed() const;

    // The level in percent (0..100) of a chunk: the mean over channels of each channel's peak.
    static int level(const int16_t *samples, std::size_t frames, int channels);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// "YYMMDD_hhmmss.MP3" for a recording started at the given local time.
QString fileNameFor(const QDateTime &start);

struct Entry
{
    QDateTime when;
    QString path;   // the real path as found on disk
};

// The recordings of a folder: files whose name (any case of ".mp3") is YYMMDD_hhmmss, oldest
// first; other names are skipped. A two-digit year means 2000 + YY.
std::vector<Entry> list(const QString &folder);

} // namespace Recording
