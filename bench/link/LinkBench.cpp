// Line assembly and parsing of a whole block, and the processor time of an idle wait.
#include "common/iface/InstrumentProtocol.h"
#include "shell/core/link/InstrumentLinkController.h"
#include "shell/core/link/LinkModel.h"
#include "shell/core/link/ReplyParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace P = InstrumentProtocol;

namespace {

// What a collector sends for a 64k-line block (32,768 samples) with a mark every 400 samples.
QByteArray blockStream()
{
    // Lines end with a carriage return. The block itself holds none, so its 65,536 sample
    // characters and the marks form a single line.
    QByteArray s = "E=0 N=1 F=8 P=5 K=1 G=1\rAGUARDANDO\r";
    for (int p = 0; p < 100; p += 5)
        s += "P=" + QByteArray::number(p) + "\r";
    s += "CONVERTENDO\r";
    // A mark stands before sample 0 and before each further 400th, 82 in all.
    for (int i = 0; i < 32768; ++i) {
        if (i % 400 == 0)
            s += P::kMarkToken;
        // A 12-bit value sent as two base-64 digits, each moved up by 48 into the characters '0'
        // to 'o'. Sample 100 gives 3700, which is 57 * 64 + 52 and goes out as "id".
        const int u = (i * 37) % 4096;
        s += char(48 + u / 64);
        s += char(48 + u % 64);
    }
    s += "\rPRONTO\r";
    return s;
}

void BM_AssembleAndParse64kLineBlock(benchmark::State &state)
{
    const QByteArray stream = blockStream();
    const int chunk = int(state.range(0));
    for (auto _ : state) {
        LinkModel model;
        ReplyParser parser(model);
        // No command was sent to announce the block, so the number of samples in the stream is set
        // by hand.
        model.s.ContaRecebeSerial = 32768;
        // The last piece is cut to what remains. With pieces of 64 bytes the block line is spread
        // over more than a thousand calls, so the parser must keep its state between them.
        for (int at = 0; at < stream.size(); at += chunk)
            parser.Separa_Comando(QByteArrayView(stream).sliced(at, qMin(chunk, int(stream.size()) - at)));
        // Two characters for each of 32,768 samples make 65,536. A shorter or unfinished block
        // reports an error instead of a time.
        if (!model.s.FimPontos || model.s.StrDadosMain.size() < 65536)
            state.SkipWithError("block not assembled");
        benchmark::DoNotOptimize(model.s.StrDadosMain.data());
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_AssembleAndParse64kLineBlock)->Arg(4096)->Arg(65536)->Arg(64)->Unit(benchmark::kMicrosecond);

// User and system time of the whole process, all threads included. The caller uses differences
// between two readings.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// A command to a collector that never answers: the wait runs its whole watchdog limit
// (10 ticks of 100 ms here). Reported: processor time as a percentage of one core.
void BM_IdleWaitSilentCollector(benchmark::State &state)
{
    QTcpServer server;   // accepts and never answers
    // Port 0 lets the system pick a free port, which is read back from the server below.
    server.listen(QHostAddress::LocalHost, 0);
    QList<QTcpSocket *> clients;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *c = server.nextPendingConnection()) {
            // Reads and drops what arrives, so the commands don't pile up in the socket and no
            // reply is ever sent.
            QObject::connect(c, &QTcpSocket::readyRead, c, [c] { c->readAll(); });
            clients << c;
        }
    });
    LinkModel model;
    InstrumentLinkController link(&model);
    link.setTimeScale(0.1);
    link.selectLink(LinkKind::Intranet);
    link.network.ipAddress = QStringLiteral("127.0.0.1");
    link.network.porta = QString::number(server.serverPort());
    model.s.Stop = false;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        // Connecting is kept out of the benchmark's time. The sums cpu and wall cover just the
        // send call as well.
        state.PauseTiming();
        link.ConectaRede();   // connected; the collector stays silent
        state.ResumeTiming();
        QElapsedTimer t;
        const double c0 = cpuSeconds();
        t.start();
        const SendResult r = link.send(P::cmdSpeed());
        wall += t.nsecsElapsed() / 1e9;
        cpu += cpuSeconds() - c0;
        // Another result would mean that the wait ended early or never took place, and the
        // percentage would describe something else.
        if (r != SendResult::NoAnswer)
            state.SkipWithError("the silent collector answered");
    }
    // 0.01 seconds of processor time in a wait of one second gives 1. The test avoids a division
    // by zero if nothing was measured.
    state.counters["cpu_percent_of_one_core"] = wall > 0 ? 100.0 * cpu / wall : 0;
    state.counters["wait_seconds"] = wall / double(state.iterations());
    // The sockets are children of the server. Deleting them here takes them off it, so they aren't
    // deleted a second time.
    qDeleteAll(clients);
}
// An iteration lasts the whole wait, so the count is fixed and small.
BENCHMARK(BM_IdleWaitSilentCollector)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Needed before the sockets are used, since their signals come through Qt's event handling.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
