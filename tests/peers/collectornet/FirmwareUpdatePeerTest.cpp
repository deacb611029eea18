// The firmware update against a local web server and a local TFTP server (or a plain UDP
// socket standing for the collector's TFTP port), all on 127.0.0.1.
#include "channels/core/network/FirmwareUpdate.h"
#include "tests/peers/collectornet/LocalServers.h"
#include "tests/support/ArchiveMaker.h"

#include <gtest/gtest.h>

#include <QNetworkDatagram>

using namespace CollectorNet;

namespace {

// What one update call returned and what it reported on the way: the statuses in order and the
// last progress pair, which stays 0 and 0 when no progress is reported.
struct UpdateRun
{
    FirmwareResult result;
    QStringList statuses;
    qint64 done = 0, total = 0;
};

// Runs one update to its end on the calling thread. Both callbacks write into the local run by
// reference, so they are valid only during this call. The zero pause and short time-outs keep the
// failing cases quick.
UpdateRun update(const QString &server, quint16 tftpPort, int myVersion)
{
    FirmwareJob job;
    job.server = server;
    job.collector = 0x7F000001u;
    job.tftpPort = tftpPort;
    job.myVersion = myVersion;
    job.pauseMs = 0;
    job.tftpTimeoutMs = 300;
    job.transferTimeoutMs = 1500;
    job.httpTimeoutMs = 3000;
    UpdateRun run;
    FirmwareReport report;
    report.status = [&](const QString &s) { run.statuses << s; };
    // Each report overwrites the one before, so a test sees the final pair only.
    report.progress = [&](qint64 d, qint64 t) {
        run.done = d;
        run.total = t;
    };
    run.result = runFirmwareUpdate(job, report);
    return run;
}

// Takes what is already queued without waiting, then waits up to waitMs for each further datagram.
// It returns after one quiet interval, so even an empty result costs waitMs.
QList<QByteArray> datagrams(QUdpSocket &s, int waitMs)
{
    QList<QByteArray> out;
    while (s.hasPendingDatagrams() || s.waitForReadyRead(waitMs))
        out << s.receiveDatagram().data();
    return out;
}

} // namespace

TEST(FirmwareUpdatePeer, UploadsTheChosenEntryToATftpServer)
{
    HttpServer http;
    TftpServer tftp;
    ASSERT_TRUE(http.ready);
    ASSERT_TRUE(tftp.ready);
    struct Case { const char *what; ArchiveKind kind; QList<ArchiveItem> items; QByteArray sent; };
    // Both versions are above the 20 that the run passes as its own. In the last case R25 comes
    // before R21 and v21 is expected, so position in the archive decides, not the higher version,
    // and the text file after it is passed over.
    const QByteArray v25 = makeIntelHex(20000, 25), v21 = makeIntelHex(300, 21);
    const QList<Case> cases = {
        {"zip in a folder", ArchiveKind::Zip, {{"QD510/QD510R25.hex", v25, {}}}, v25},
        {"tar, lower-case name, upper-case extension", ArchiveKind::Tar, {{"qd510r25.HEX", v25, {}}}, v25},
        {"several entries: the last firmware", ArchiveKind::Zip,
         {{"QD510R25.hex", v25, {}}, {"QD510R21.hex", v21, {}}, {"leia-me.txt", "texto", {}}}, v21},
    };
    for (const Case &c : cases) {
        // The first two cases expect the same bytes, so an upload left from the first would let
        // the second pass without sending anything.
        QFile::remove(tftp.dir.filePath("QD510.hex"));
        // Zip and tar are served under the same .rar name, so the name cannot tell the update
        // which kind it has.
        ASSERT_TRUE(http.put("softwares/QD510.rar", makeArchive(c.kind, c.items)));
        // The address ends in a slash here and has none in the other tests; both forms must reach
        // the archive.
        const UpdateRun run = update(http.base() + "/", tftp.port, 20);
        EXPECT_EQ(run.result.outcome, FirmwareResult::Updated) << c.what << ": " << run.result.message.toStdString();
        EXPECT_EQ(tftp.received("QD510.hex"), c.sent) << c.what;
        EXPECT_EQ(run.statuses.last(), "Operação finalizada") << c.what;
        EXPECT_TRUE(run.statuses.contains("Transferindo para o Monitor QD510")) << c.what;
        // Progress counts the bytes of the extracted firmware, not those of the archive.
        EXPECT_EQ(run.total, c.sent.size()) << c.what;
        EXPECT_EQ(run.done, c.sent.size()) << c.what;
    }
}

TEST(FirmwareUpdatePeer, ResetCommandComesBeforeTheWriteRequest)
{
    HttpServer http;
    ASSERT_TRUE(http.ready);
    ASSERT_TRUE(http.put("softwares/QD510.rar", makeArchive(ArchiveKind::Zip, {{"QD510R30.hex", makeIntelHex(64), {}}})));
    QUdpSocket collector;   // answers nothing
    // Bound before the update starts, so the system queues the datagrams while update() blocks,
    // and they can be read afterwards.
    ASSERT_TRUE(collector.bind(QHostAddress::LocalHost, 0));
    const UpdateRun run = update(http.base(), collector.localPort(), 20);
    EXPECT_EQ(run.result.outcome, FirmwareResult::TransferFailed);
    EXPECT_FALSE(run.result.message.isEmpty());
    EXPECT_FALSE(run.statuses.contains("Operação finalizada"));
    const QList<QByteArray> got = datagrams(collector, 200);
    // An assertion, because the first two elements are indexed next. More than two are allowed, as
    // an unanswered request may be repeated. The request's length is given as 18 (2 + 9 + 1 + 5 +
    // 1) because its zero bytes would end a plain string early.
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(got[0], "R");
    // Write request (opcode 2) for QD510.hex in octet mode, and no options after the mode.
    EXPECT_EQ(got[1], QByteArray("\x00\x02QD510.hex\x00octet\x00", 18));
}

TEST(FirmwareUpdatePeer, FailuresAndUpToDateSendNothing)
{
    HttpServer http;
    ASSERT_TRUE(http.ready);
    const QByteArray hex = makeIntelHex(64);
    // An empty archive means that nothing is put on the server. An empty message stands for the
    // common beginning of the download errors.
    struct Case { const char *what; QString server; QByteArray archive; FirmwareResult::Outcome outcome; QString message; };
    // The run's own version is 20, so R20 and R19 are up to date. The failing archives carry R30,
    // which would count as newer, so the version cannot be what stops them. The size case asks for
    // 80 << 20 = 83886080 bytes, above the 64 MB bound.
    const QList<Case> cases = {
        {"equal version", http.base(), makeArchive(ArchiveKind::Zip, {{"QD510R20.hex", hex, {}}}), FirmwareResult::UpToDate,
         "O monitor QD510 está atualizado"},
        {"older version", http.base(), makeArchive(ArchiveKind::Zip, {{"QD510R19.hex", hex, {}}}), FirmwareResult::UpToDate,
         "O monitor QD510 está atualizado"},
        {"dot-dot", http.base(), makeArchive(ArchiveKind::Tar, {{"../x", "x", {}}, {"QD510R30.hex", hex, {}}}),
         FirmwareResult::ArchiveFailed, "Erro ao descompactar arquivo"},
        {"absolute", http.base(), makeArchive(ArchiveKind::Tar, {{"/abs", "x", {}}, {"QD510R30.hex", hex, {}}}),
         FirmwareResult::ArchiveFailed, "Erro ao descompactar arquivo"},
        {"link", http.base(), makeArchive(ArchiveKind::Tar, {{"QD510R30.hex", {}, "/etc/passwd"}}),
         FirmwareResult::ArchiveFailed, "Erro ao descompactar arquivo"},
        {"not an archive", http.base(), "<html>not here</html>", FirmwareResult::ArchiveFailed, "Erro ao descompactar arquivo"},
        {"unpacks past the bound", http.base(), makeTarGz({{"QD510R30.hex", hex, {}}}, qint64(80) << 20),
         FirmwareResult::ArchiveFailed, "Erro ao descompactar arquivo: o arquivo passa de 64 MB"},
        {"not a firmware", http.base(), makeArchive(ArchiveKind::Zip, {{"QD510R30.hex", "leia-me", {}}}),
         FirmwareResult::NotFirmware, "O arquivo QD510R30.hex não é um firmware válido do QD510"},
        {"HTTP 404", http.base() + "/missing", {}, FirmwareResult::DownloadFailed, {}},
        {"no server", QStringLiteral("http://127.0.0.1:%1").arg(freeTcpPort()), {}, FirmwareResult::DownloadFailed, {}},
        {"not http", QStringLiteral("file:///etc"), {}, FirmwareResult::DownloadFailed, {}},
    };
    for (const Case &c : cases) {
        // Keeps the archive of the case before from being served in this one.
        QFile::remove(http.dir.filePath("softwares/QD510.rar"));
        if (!c.archive.isEmpty()) {
            ASSERT_TRUE(http.put("softwares/QD510.rar", c.archive));
        }
        // A new socket for each case, so a datagram found below belongs to this case.
        QUdpSocket collector;
        ASSERT_TRUE(collector.bind(QHostAddress::LocalHost, 0));
        const UpdateRun run = update(c.server, collector.localPort(), 20);
        EXPECT_EQ(run.result.outcome, c.outcome) << c.what << ": " << run.result.message.toStdString();
        const QString expected = c.message.isEmpty() ? QStringLiteral("Não foi possível baixar o firmware do QD510: ") : c.message;
        // Only the beginning is compared, since the cause of a download error follows the colon.
        EXPECT_TRUE(run.result.message.startsWith(expected)) << c.what << ": " << run.result.message.toStdString();
        EXPECT_FALSE(run.statuses.contains("Operação finalizada")) << c.what;
        // Not even the "R" may go out: the collector must not be reset unless a firmware is ready
        // to send.
        EXPECT_TRUE(datagrams(collector, 50).isEmpty()) << c.what;
    }
}
