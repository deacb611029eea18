// Collector network figures: a 256 KiB firmware uploaded to a local in.tftpd, one 1 MiB entry
// taken out of a 200-entry archive, and 100 discovery answers taken into the list.
#include "channels/core/network/CollectorList.h"
#include "channels/core/network/FirmwareArchive.h"
#include "channels/core/network/FirmwareUpdate.h"
#include "tests/peers/collectornet/LocalServers.h"
#include "tests/support/ArchiveMaker.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace CollectorNet;

// Times three separate steps of the collector network code: a TFTP upload to a server on this
// machine, taking the firmware out of a zip archive, and filling a list with discovery answers.
// Each benchmark prepares its input before the loop and checks the result, so a failure shows as
// an error and not as a fast time.
static void BM_TftpUpload256KiB(benchmark::State &state)
{
    TftpServer tftp;
    if (!tftp.ready) {
        state.SkipWithError("in.tftpd did not start");
        return;
    }
    const QByteArray bytes(256 * 1024, 'x');
    for (auto _ : state) {
        QString error;
        // 0x7F000001 is the loopback address as one number, highest byte first; the port is the
        // one the server reports.
        if (!tftpUpload(0x7F000001u, tftp.port, QStringLiteral("QD510.hex"), bytes, 4000, 20000, {}, &error))
            state.SkipWithError(qPrintable(error));
    }
    // Compares what the server received with what was sent, after the loop so that it costs no
    // measured time.
    if (tftp.received("QD510.hex") != bytes)
        state.SkipWithError("received file differs");
}
// The number of uploads is fixed instead of being chosen by the library.
BENCHMARK(BM_TftpUpload256KiB)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_FirmwareEntryOf200(benchmark::State &state)
{
    QList<ArchiveItem> items;
    for (int i = 0; i < 199; ++i)
        items.append({QStringLiteral("docs/nota%1.txt").arg(i), QByteArray(512, char('a' + i % 26)), {}});
    // Intel HEX text takes about 2.8 characters for each data byte, so 374,491 data bytes give the
    // wanted size.
    const QByteArray entry = makeIntelHex(1024 * 1024 * 10 / 28);   // about 1 MiB of text
    // Puts the firmware in the middle, with 100 text files before it and 99 after.
    items.insert(100, {QStringLiteral("QD510R30.hex"), entry, {}});
    const QByteArray archive = makeArchive(ArchiveKind::Zip, items);
    for (auto _ : state) {
        const FirmwareEntry e = extractFirmware(archive);
        if (!e.ok || e.bytes.size() != entry.size())
            state.SkipWithError("entry not taken");
        benchmark::DoNotOptimize(e.bytes.constData());
    }
    state.counters["entry_bytes"] = double(entry.size());
}
BENCHMARK(BM_FirmwareEntryOf200)->Unit(benchmark::kMillisecond);

static void BM_HundredDiscoveryAnswers(benchmark::State &state)
{
    QList<QByteArray> answers;
    for (int i = 0; i < 100; ++i) {
        CollectorRecord r;
        r.myIPAddr = octets(0x0A000001u + quint32(i));
        // The last two bytes carry i, as the last address byte does, so the answers come from 100
        // different devices.
        r.myMACAddr = {0, 4, 0xA3, 0, quint8(i >> 8), quint8(i)};
        r.setName(QStringLiteral("QD-%1").arg(i));
        answers << r.encode();
    }
    for (auto _ : state) {
        // A new list in each pass, so each answer is entered for the first time and the count must
        // be 100.
        CollectorList list;
        for (const QByteArray &a : answers)
            list.takeDatagram(a);
        if (list.count() != 100)
            state.SkipWithError("not listed");
        benchmark::DoNotOptimize(list.statusText());
    }
}
BENCHMARK(BM_HundredDiscoveryAnswers)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
