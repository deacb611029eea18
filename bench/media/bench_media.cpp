// Recorder encoding, camera frame drawing and report block writing.
#include "channels/core/audio/Mp3Recorder.h"
#include "files/core/word/DocxPackage.h"
#include "files/core/word/ReportBlock.h"
#include "files/ui/TFrmCamera.h"
#include "platform/core/grid/ZipPackage.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <cstdlib>

namespace {

// 60 s of 44.1 kHz mono PCM encoded to MP3.
void BM_EncodeMinute(benchmark::State &state)
{
    std::vector<int16_t> pcm(44100 * 60);
    // A 440 Hz tone with a peak of 12,000, well inside the 16-bit limit of 32,767, so the
    // conversion can't overflow.
    for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(12000 * std::sin(2 * M_PI * 440 * double(i) / 44100));
    QTemporaryDir tmp;
    for (auto _ : state) {
        Recording::Mp3Recorder rec;
        // Opening and finishing the file are timed with the encoding, and the same path is used
        // again in each iteration.
        rec.start(tmp.filePath(QStringLiteral("a.MP3")));
        // Pieces of 4,410 samples, a tenth of a second each. They divide the minute into exactly
        // 600 calls; a length that isn't a multiple would make the last call read past the end of
        // the vector.
        for (std::size_t at = 0; at < pcm.size(); at += 4410) rec.feed(pcm.data() + at, 4410);
        rec.finish();
    }
}
BENCHMARK(BM_EncodeMinute)->Unit(benchmark::kMillisecond);

// A camera without hardware: it offers one device and one resolution, accepts each request and
// sends a picture only when push is called. The frame signal belongs to the base class, so this
// class can emit it without Q_OBJECT.
class FrameSource : public CameraSource
{
public:
    QStringList devices() const override { return {QStringLiteral("bench")}; }
    bool start(int) override { return true; }
    void stop() override {}
    QList<QSize> resolutions() const override { return {{1280, 720}}; }
    bool setResolution(int) override { return true; }
    void push(const QImage &i) { emit frame(i); }
};

// One 1280 × 720 camera frame (YUYV, as webcams deliver it) converted and drawn.
void BM_CameraFrame(benchmark::State &state)
{
    auto src = std::make_unique<FrameSource>();
    // Kept because the window takes ownership of the source below. The pointer stays valid as long
    // as win exists.
    FrameSource *s = src.get();
    TFrmCamera win(nullptr, std::move(src));
    win.show();
    win.IniciaVideo();
    auto makeFrame = [] {   // a new frame each time: a frame keeps its converted picture
        QVideoFrame frame(QVideoFrameFormat(QSize(1280, 720), QVideoFrameFormat::Format_YUYV));
        // The bytes can be reached only while the frame is mapped, and it must be unmapped again
        // before it is converted. The fill repeats every 256 bytes: index 37 gives 259, stored as
        // 3.
        frame.map(QVideoFrame::WriteOnly);
        for (int i = 0; i < frame.mappedBytes(0); ++i) frame.bits(0)[i] = uchar(i * 7);
        frame.unmap();
        return frame;
    };
    // One trial conversion before the loop. If this format can't be converted here, the benchmark
    // ends with a message instead of timing empty pictures.
    if (makeFrame().toImage().size() != QSize(1280, 720)) {
        state.SkipWithError("the frame does not convert");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Filling the frame is left out of the time; the conversion to an image and the drawing
        // are in it.
        const QVideoFrame frame = makeFrame();
        state.ResumeTiming();
        s->push(frame.toImage());
        // Handles waiting events, paint requests among them, within the same iteration. Otherwise
        // drawing could be put off until after the loop.
        QCoreApplication::processEvents();
    }
    if (win.currentPicture().size() != QSize(1280, 720)) state.SkipWithError("the frame was not drawn");
}
BENCHMARK(BM_CameraFrame)->Unit(benchmark::kMillisecond);

QByteArray templateBytes()
{
    // The smallest document used here: a content type list without entries and a body that holds
    // nothing but its section properties. An empty array comes back if the archive can't be
    // written.
    QByteArray out;
    const bool made = grid::ZipPackage::write(
        {{QStringLiteral("[Content_Types].xml"), "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"></Types>"},
         {QStringLiteral("word/document.xml"), "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:sectPr/></w:body></w:document>"}},
        out, nullptr);
    return made ? out : QByteArray();
}

Docx::ReportBlock chartBlock()
{
    QImage chart(800, 400, QImage::Format_RGB32);
    // A pattern with few flat areas, so the PNG doesn't shrink to almost nothing as a single
    // colour would.
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) chart.setPixel(x, y, qRgb(x % 256, (x * y) % 256, y % 256));
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    chart.save(&b, "PNG");
    Docx::ReportBlock block;
    block.config = QStringLiteral("Bomba");
    // The three charts use the same PNG bytes and differ in their titles. fromUtf8 is needed for
    // the accented letter in the last one.
    for (const char *c : {"Espectro de Velocidade", "Sinal no Tempo", "Curva de Tendência"})
        block.charts.push_back({{png, QStringLiteral("png"), chart.size()}, QString::fromUtf8(c)});
    return block;
}

// A block with three chart pictures appended to a 50-block report, and the report written.
void BM_AppendBlockTo50(benchmark::State &state)
{
    QTemporaryDir tmp;
    const Docx::ReportBlock block = chartBlock();
    Docx::Package base;
    base.loadBytes(templateBytes(), QStringLiteral("t.docx"));
    // Fifty blocks with three charts each put 150 chart entries in the report before anything is
    // timed.
    for (int i = 0; i < 50; ++i) Docx::appendBlock(base, block);
    const QString out = tmp.filePath(QStringLiteral("r.docx"));
    // Tries the save once before the loop. A failure stops the whole program, here and below, so
    // no figure can come from a report that wasn't written.
    if (!base.save(out))
        std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        // A copy of the 50-block report for each iteration. Appending to base itself would time 51
        // blocks, then 52 and so on. The copying is not counted.
        Docx::Package doc = base;
        state.ResumeTiming();
        Docx::appendBlock(doc, block);
        if (!doc.save(out))
            std::abort();
    }
}
BENCHMARK(BM_AppendBlockTo50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before QApplication is created, because the platform is chosen in its
    // constructor. The camera window can then be shown without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
