/*
 * Encodes 16-bit PCM into a constant-bit-rate MP3 with LAME, and finds earlier recordings again by
 * their time-stamped names. start() opens the output file and then the encoder, feed() encodes a
 * chunk and writes whatever comes out, and finish() drains the encoder and commits the file. The
 * encoder handle doubles as the recording state: while it is null, feed() refuses samples and
 * finish() only reports whether an error is kept. A failed encode or write goes through
 * Impl::abort(), which drops both encoder and file.
 */
#include "Mp3Recorder.h"

#include "platform/core/io/AtomicWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <lame/lame.h>

#include <algorithm>
#include <cstdlib>

namespace Recording {

struct Mp3Recorder::Impl
{
    lame_global_flags *lame = nullptr;
    // The recording goes to a temporary file beside its name and takes the name when it ends
    // whole: a recording cut short never leaves a half file, nor replaces an earlier one.
    std::unique_ptr<AtomicWrite::Writer> file;
    QString path;
    Format format;
    QString error;
    qint64 frames = 0;
    std::vector<unsigned char> buffer;

    void closeEncoder()
    {
        if (lame) lame_close(lame);
        lame = nullptr;
    }
    // Closing the encoder turns isRecording() false, so after an abort feed() returns -1 and
    // finish() returns false because error is set.
    void abort(const QString &why)
    {
        error = why;
        closeEncoder();
        if (file) file->cancel();
        file.reset();
    }
    // n is the result of a LAME encode or flush call: negative is an error code, 0 means the
    // encoder still holds the samples and no bytes are due yet, and a positive n counts the bytes
    // at the front of buffer. On false the recording has already been aborted, so callers just
    // return.
    bool write(int n)
    {
        if (n < 0) {
            abort(QCoreApplication::translate("Mp3Recorder", "Falha do codificador MP3 (%1).").arg(n));
            return false;
        }
        if (n > 0 && !file->write(reinterpret_cast<const char *>(buffer.data()), n)) {
            abort(file->errorString());
            return false;
        }
        return true;
    }
};

Mp3Recorder::Mp3Recorder() : d(std::make_unique<Impl>()) {}

Mp3Recorder::~Mp3Recorder()
{
    if (isRecording()) finish();
}

bool Mp3Recorder::start(const QString &path, const Format &format)
{
    // A recording still running is committed under its own path before path and format are
    // overwritten.
    if (isRecording()) finish();
    d->error.clear();
    d->frames = 0;
    d->format = format;
    if (format.channels < 1 || format.channels > 2 || format.sampleRate <= 0) {
        d->error = QCoreApplication::translate("Mp3Recorder", "Formato de áudio não suportado.");
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    d->path = path;
    d->file = std::make_unique<AtomicWrite::Writer>(path);
    // No encoder exists yet, so dropping the writer is enough here; after lame_init() a failure
    // has to go through abort().
    if (!d->file->open()) {
        d->error = d->file->errorString();
        d->file.reset();
        return false;
    }
    d->lame = lame_init();
    bool ok = d->lame != nullptr;
    if (ok) {
        lame_set_in_samplerate(d->lame, format.sampleRate);
        // Left unset, LAME may pick a lower output rate to suit the bit rate; fixing it to the
        // input rate avoids resampling.
        lame_set_out_samplerate(d->lame, format.sampleRate);
        lame_set_num_channels(d->lame, format.channels);
        lame_set_mode(d->lame, format.channels == 1 ? MONO : JOINT_STEREO);
        lame_set_brate(d->lame, format.kbps);
        lame_set_VBR(d->lame, vbr_off);
        lame_set_quality(d->lame, 5);
        lame_set_write_id3tag_automatic(d->lame, 0);
        // Applies the settings above, so it must follow them and precede the first encode call.
        ok = lame_init_params(d->lame) >= 0;
    }
    if (!ok) {
        d->abort(QCoreApplication::translate("Mp3Recorder", "Formato de áudio não suportado."));
        return false;
    }
    return true;
}

int Mp3Recorder::feed(const int16_t *samples, std::size_t frames)
{
    if (!isRecording()) return -1;
    if (frames == 0) return 0;
    // Worst case given by the encoder's documentation: 1.25 × samples + 7200.
    d->buffer.resize(frames * 5 / 4 + 7200);
    int n;
    // With one input channel LAME reads only the left pointer, so samples is passed twice. For
    // 1152 frames the buffer holds 1440 + 7200 = 8640 bytes.
    if (d->format.channels == 1)
        n = lame_encode_buffer(d->lame, samples, samples, int(frames), d->buffer.data(), int(d->buffer.size()));
    else
        n = lame_encode_buffer_interleaved(d->lame, const_cast<short *>(samples), int(frames), d->buffer.data(),
                                           int(d->buffer.size()));
    if (!d->write(n)) return -1;
    d->frames += qint64(frames);
    return level(samples, frames, d->format.channels);
}

bool Mp3Recorder::finish()
{
    if (!isRecording()) return d->error.isEmpty();
    // The flush hands over the frames LAME still holds; they must be written before commit(), or
    // the end of the sound would be missing.
    d->buffer.resize(7200);
    const int n = lame_encode_flush(d->lame, d->buffer.data(), int(d->buffer.size()));
    if (!d->write(n)) return false;
    d->closeEncoder();
    if (!d->file->commit()) {
        d->abort(d->file->errorString());
        return false;
    }
    d->file.reset();
    return true;
}

bool Mp3Recorder::isRecording() const { return d->lame != nullptr; }
QString Mp3Recorder::path() const { return d->path; }
QString Mp3Recorder::error() const { return d->error; }
qint64 Mp3Recorder::framesFed() const { return d->frames; }

// Stereo peaks of 32767 and 0 give (100 + 0) / 2 = 50. A sample of -32768 has magnitude 32768,
// slightly over 100 %, hence the cap; widening to int first lets that magnitude be represented.
int Mp3Recorder::level(const int16_t *samples, std::size_t frames, int channels)
{
    if (!samples || frames == 0 || channels < 1) return 0;
    double sum = 0;
    for (int c = 0; c < channels; ++c) {
        int peak = 0;
        for (std::size_t i = 0; i < frames; ++i)
            peak = std::max(peak, std::abs(int(samples[i * std::size_t(channels) + std::size_t(c)])));
        sum += std::min(100.0, peak * 100.0 / 32767.0);
    }
    return int(sum / channels + 0.5);
}

QString fileNameFor(const QDateTime &start)
{
    // list() parses this same pattern, so the two must change together.
    return start.toString(QStringLiteral("yyMMdd_HHmmss")) + QStringLiteral(".MP3");
}

std::vector<Entry> list(const QString &folder)
{
    std::vector<Entry> out;
    QDir dir(folder);
    static const QRegularExpression stem(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2})_(\\d{2})(\\d{2})(\\d{2})$"));
    const auto files = dir.entryInfoList(QStringList{QStringLiteral("*.mp3")}, QDir::Files, QDir::Name);
    for (const QFileInfo &fi : files) {
        if (fi.suffix().compare(QLatin1String("mp3"), Qt::CaseInsensitive) != 0) continue;
        const auto m = stem.match(fi.completeBaseName());
        if (!m.hasMatch()) continue;
        // The pattern only checks for digits; a name such as 240230_120000 passes it and is
        // dropped below, because 30 February is no valid date.
        const QDate date(2000 + m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!date.isValid() || !time.isValid()) continue;
        out.push_back({QDateTime(date, time), fi.absoluteFilePath()});
    }
    std::stable_sort(out.begin(), out.end(), [](const Entry &a, const Entry &b) { return a.when < b.when; });
    return out;
}

} // namespace Recording
