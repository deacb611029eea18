/*
 * Builds folders of signal files and histories on disk and checks the cascade loaded from them:
 * which history rows become spectra, what line spacing and amplitudes they get, and which history
 * file is chosen. Signal files are written through the signal module, while histories and faulty
 * signal files are written as raw text so that their content can be bent at will. The last test
 * needs no files and checks only the geometry of the projection.
 */
#include "balancing/core/CascadeData.h"

#include "common/core/Geral.h"
#include "signal/core/files/SignalFile.h"
#include "signal/core/history/HistoryFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDay1 = 46000.5;
constexpr double kDay2 = 46001.25;
constexpr double kDay3 = 46002.75;   // its signal file is missing

void writeSignal(const QString &folder, double day, int np, int fq, double amplitude, int line)
{
    SignalFile::Reading rd;
    rd.dataHora = day;
    rd.np = np;
    rd.fq = fq;
    // The block doubles with each step of np: 0 gives 1024 samples, 1 gives 2048.
    const int n = 1 << (np + 10);
    const double dt = SamplingIntervals[std::size_t(fq)] / 1000.0;
    const double df = 1.0 / dt / 2.5 / n;
    rd.pico = float(amplitude);
    for (int i = 0; i < n; ++i)
        rd.samples.push_back(float(amplitude * std::sin(2 * std::numbers::pi * line * df * i * dt)));
    QString error;
    // A failing ASSERT leaves only this helper, not the calling test, and requires the function to
    // return void.
    ASSERT_TRUE(SignalFile::write(QDir(folder).filePath(SignalFile::fileName(day)), rd, &error)) << error.toStdString();
}

void writeText(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

TEST(Cascade, TabFolderGivesOneRowPerReadableHistoryRow)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("Aba Vel"));
    ASSERT_TRUE(QDir().mkpath(folder));
    writeSignal(folder, kDay1, 0, 2, 2.0, 100);
    writeSignal(folder, kDay2, 1, 3, 1.0, 300);
    // Only the first and last entries give rows, so both a decimal comma and a decimal point are
    // accepted. A zero day, a date text, a day without a signal file and a bare number are passed
    // over without ending the load.
    const QByteArray hst = "{\"NomeConfig\":\"M\\\\P\",\"Data\":["
                           "[\"46000,5\",true,\"0\",\"0\"],"
                           "[\"0\",true],"
                           "[\"12/12/2026 10:00:00\",true],"
                           "[\"46002.75\",true],"
                           "7,"
                           "[\"46001.25\",true]]}";
    writeText(QDir(folder).filePath(QStringLiteral("Aba Vel.HST9")), hst);
    // This one sorts after the folder's own history and has no data, so choosing it would leave
    // zero rows.
    writeText(QDir(folder).filePath(QStringLiteral("Outra.HST9")), "{\"Data\":[]}");

    const Cascade::Data d = Cascade::loadFolder(folder);
    ASSERT_EQ(d.rows.size(), 2u);
    // Each row keeps its own line count and spacing.
    EXPECT_EQ(d.rows[0].amp.size(), 1024u);
    // 200 Hz over 1024 lines is 0.1953125 Hz; the top line is number 1023, hence 199.8046875 Hz
    // below.
    EXPECT_DOUBLE_EQ(d.rows[0].deltaF, 0.1953125);
    EXPECT_DOUBLE_EQ(d.rows[0].maxFrequency(), 199.8046875);
    EXPECT_EQ(d.rows[1].amp.size(), 2048u);
    // A sine on a line peaks near 0.7071 A N / (N - 1).
    EXPECT_NEAR(d.rows[0].amp[100], 0.7071 * 2.0 * 1024 / 1023, 0.01);
    EXPECT_NEAR(d.rows[1].amp[300], 0.7071 * 1.0 * 2048 / 2047, 0.01);
    // The maximum spans all rows; the first wins with twice the amplitude of the second.
    EXPECT_NEAR(d.ampMax, d.rows[0].amp[100], 1e-6);

    // The flag is set before the call, so the load must return without rows although the folder
    // has two.
    std::atomic<bool> cancel{true};
    EXPECT_TRUE(Cascade::loadFolder(folder, &cancel).rows.empty());
    EXPECT_TRUE(Cascade::loadFolder(tmp.path()).rows.empty());   // no history here
}

TEST(Cascade, FilesWithoutBlockSizeOrWaveformGiveNoRow)
{
    QTemporaryDir tmp;
    const QString path = tmp.filePath(QStringLiteral("s.ZUNO8"));
    const QByteArray good = "[Geral]\r\nData=46000.5\r\nPico=1\r\nNP=0\r\nFQ=2\r\n[Tempo]\r\nSinal1=xMxM\r\n";
    writeText(path, good);
    // Proves the template is accepted, so the refusals below come from what was altered: NP or FQ
    // left out, NP=6, FQ=10, or no waveform.
    ASSERT_TRUE(Cascade::spectrumOfFile(path).has_value());
    for (const QByteArray &bad : {QByteArray("[Geral]\r\nData=46000.5\r\nPico=1\r\nFQ=2\r\n[Tempo]\r\nSinal1=xMxM\r\n"),
                                  QByteArray("[Geral]\r\nData=46000.5\r\nPico=1\r\nNP=0\r\n[Tempo]\r\nSinal1=xMxM\r\n"),
                                  QByteArray("[Geral]\r\nData=46000.5\r\nPico=1\r\nNP=6\r\nFQ=2\r\n[Tempo]\r\nSinal1=xM\r\n"),
                                  QByteArray("[Geral]\r\nData=46000.5\r\nPico=1\r\nNP=0\r\nFQ=10\r\n[Tempo]\r\nSinal1=xM\r\n"),
                                  QByteArray("[Geral]\r\nData=46000.5\r\nPico=1\r\nNP=0\r\nFQ=2\r\n")}) {
        // Opening for writing truncates, so nothing of the previous case stays in the file.
        writeText(path, bad);
        EXPECT_FALSE(Cascade::spectrumOfFile(path).has_value()) << bad.constData();
    }
}

TEST(Cascade, HistoryFileNamedAfterTheFolderElseTheLastByName)
{
    QTemporaryDir tmp;
    const QString folder = tmp.filePath(QStringLiteral("Tab"));
    QDir().mkpath(folder);
    writeText(QDir(folder).filePath(QStringLiteral("b.HST9")), "{}");
    writeText(QDir(folder).filePath(QStringLiteral("a.HST9")), "{}");
    // b was created before a, so the choice follows the name and not the order of creation.
    EXPECT_TRUE(Cascade::historyFileOf(folder).endsWith(QStringLiteral("/b.HST9")));
    writeText(QDir(folder).filePath(QStringLiteral("tab.hst9")), "{}");
    EXPECT_TRUE(Cascade::historyFileOf(folder).endsWith(QStringLiteral("/tab.hst9")));
}

TEST(CascadeProjection, FrameStaysInsideTheAreaAtExtremeSettings)
{
    const QRectF area(0, 0, 400, 300);
    for (int o : {0, 90})
        for (int t : {0, 90})
            for (int z : {50, 250})
                for (int amp : {1, 1000})
                    for (int fr : {1, 100}) {
                        // The 32 combinations pair the low and high values of five settings.
                        // Testing both ends of an edge is enough, because a straight line between
                        // two points in a rectangle stays inside it. Half a pixel is allowed for
                        // rounding.
                        const Cascade::Projection p(area, {o, t, z, amp, fr}, 200, 5000, 3.0);
                        ASSERT_TRUE(p.valid());
                        for (const auto &e : p.frame())
                            for (const QPointF &q : {e.first, e.second})
                                ASSERT_TRUE(area.adjusted(-0.5, -0.5, 0.5, 0.5).contains(q))
                                    << o << " " << t << " " << z << " " << amp << " " << fr;
                    }
    // Empty ranges draw nothing.
    EXPECT_FALSE(Cascade::Projection(area, {}, 0, 100, 1).valid());
    // A zero in the third or the fifth argument alone is enough to make the projection invalid.
    EXPECT_FALSE(Cascade::Projection(area, {}, 3, 100, 0).valid());
}
