/*
 * Turns a byte stream into commands, answers them, and plays out measuring blocks over time.
 * onReadyRead cuts the input into commands and handle logs, counts and dispatches them; short
 * replies go through answer, where the garbage and cut faults act, and then writeRaw. A block
 * command makes startBlock compute the whole sample line first, after which blockStep, woken by
 * one timer, moves from stage 1 (acquiring) to stage 2 (sending), and abortBlock returns to stage
 * 0. The gains stored by "G" commands feed the level answer and two-channel blocks, so the order
 * of commands matters.
 */
#include "tools/collector-emulator/Collector.h"
#include "tools/collector-emulator/RevolutionMarks.h"

#include "common/iface/InstrumentCapabilities.h"
#include "common/iface/InstrumentProtocol.h"
#include "signal/core/SampleLine.h"

#include <QTcpSocket>
#include <algorithm>
#include <cmath>
#include <vector>

namespace P = InstrumentProtocol;

Collector::Collector(const CollectorConfig &config, QFile *log, QObject *parent)
    : QObject(parent), cfg(config), m_log(log)
{
    m_blockTimer.setSingleShot(true);
    connect(&m_blockTimer, &QTimer::timeout, this, &Collector::blockStep);
    m_silentNow = cfg.silent;
}

void Collector::logLine(const QByteArray &what)
{
    if (!m_log)
        return;
    m_log->write(what + "\n");
    m_log->flush();
}

static QByteArray printable(const QByteArray &b)
{
    QByteArray out;
    for (char c : b) {
        if (c == '\r')
            out += "<CR>";
        else if (c == '\n')
            out += "<LF>";
        else if (uchar(c) < 32 || uchar(c) > 126)
            out += "<" + QByteArray::number(uchar(c), 16) + ">";
        else
            out += c;
    }
    return out;
}

void Collector::attach(QIODevice *device)
{
    // Ends any running block and cuts the old device's signals; clearing the input below keeps
    // half a command from the old client from joining the new client's bytes.
    detach();
    m_dev = device;
    m_in.clear();
    connect(device, &QIODevice::readyRead, this, &Collector::onReadyRead);
    logLine("CONNECT");
}

void Collector::detach()
{
    abortBlock();
    if (m_dev)
        disconnect(m_dev, nullptr, this, nullptr);
    m_dev = nullptr;
}

void Collector::remoteReset(const QByteArray &address)
{
    logLine("RESET-REMOTO " + address);
    m_silentNow = cfg.silent;
    // m_answered is not set back, so without this a counted silence would return at the next
    // command. Silence set in the configuration itself stays.
    cfg.silentAfter = -1;
    abortBlock();
}

void Collector::writeRaw(const QByteArray &bytes)
{
    if (!m_dev)
        return;
    m_dev->write(bytes);
    if (auto *sock = qobject_cast<QTcpSocket *>(m_dev.data()))
        sock->flush();
}

void Collector::answer(const QByteArray &lines, int delayMs)
{
    if (m_silentNow)
        return;
    QByteArray out = lines;
    // Both faults match m_command, which handle sets first, and clear themselves so that they
    // strike once. A cut keeps half of the text before the first CR: "ICP 1 2" has 7 characters,
    // so "ICP" goes out without a line end.
    if (!cfg.garbageOn.isEmpty() && m_command.startsWith(cfg.garbageOn)) {
        cfg.garbageOn.clear();
        logLine("GARBAGE");
        out = QByteArray("#$%&\xfe\xff!?~{}") + eol();
    } else if (!cfg.cutOn.isEmpty() && m_command.startsWith(cfg.cutOn)) {
        cfg.cutOn.clear();
        logLine("CUT");
        out = lines.left(qMax(1, int(lines.indexOf('\r')) / 2));
    }
    if (delayMs > 0) {
        QTimer::singleShot(int(delayMs * cfg.timeScale), this, [this, out] { writeRaw(out); });
        return;
    }
    writeRaw(out);
}

void Collector::onReadyRead()
{
    if (!m_dev)
        return;
    // With LF dropped here, commands ended by CR or by CRLF look the same below.
    for (char c : m_dev->readAll())
        if (c != '\n')
            m_in.append(c);
    for (;;) {
        if (m_in.isEmpty())
            return;
        // Reset: a single character without carriage return. No other command holds an "R",
        // so it is recognised wherever it stands; a command it interrupts is dropped.
        const int reset = int(m_in.indexOf('R'));
        // A reset behind a complete command waits its turn: in "CPM<CR>R" the CR stands at 3 and
        // the R at 4, so "CPM" is handled first.
        const int firstCr = int(m_in.indexOf('\r'));
        if (reset >= 0 && (firstCr < 0 || reset < firstCr)) {
            if (reset > 0)
                logLine("DROPPED " + printable(m_in.left(reset)));
            m_in.remove(0, reset + 1);
            handle("R");
            continue;
        }
        if (m_in.startsWith("SW=")) {
            if (m_in.size() < 4)
                return;
            const QByteArray cmd = m_in.left(4);
            m_in.remove(0, 4);
            handle(cmd);
            continue;
        }
        const int cr = m_in.indexOf('\r');
        if (cr < 0)
            return;
        const QByteArray cmd = m_in.left(cr);
        m_in.remove(0, cr + 1);
        handle(cmd);
    }
}

// Channel numbers: "I" and "G" count from 1, "NIVEL", "CABO" and the block command from 0
// (InstrumentProtocol.h). A number outside the collector's channels gets no answer.
bool Collector::channelInRange(const QByteArray &command) const
{
    int digit = -1;
    int first = 0;
    if (command.size() == 3 && (command[0] == 'I' || command[0] == 'G')) {
        digit = command[1] - '0';
        first = 1;
    } else if (command.startsWith("NIVEL") && command.size() == 7) {
        digit = command[5] - '0';
    } else if (command.startsWith("CABO") && command.size() == 5) {
        digit = command[4] - '0';
    } else if (P::isBlockCommand(command)) {
        if (command[0] == 'O')   // both channels
            return capabilitiesFor(cfg.hardwareCode).numeroCanais >= 2;
        digit = command[0] - '0';
    } else {
        return true;   // no channel in it
    }
    // With two channels, "I" and "G" accept 1 and 2, the others 0 and 1. A character that is not a
    // digit gives a number outside that range.
    return digit >= first && digit < first + capabilitiesFor(cfg.hardwareCode).numeroCanais;
}

void Collector::handle(const QByteArray &command)
{
    logLine("RX " + printable(command));
    m_command = command;
    if (m_silentNow)
        return;
    // With silentAfter at 2, two commands pass and the third starts the silence. The counter takes
    // in every command that gets past these checks, even one that is logged as unknown, and "R"
    // cannot end the silence.
    if (cfg.silentAfter >= 0 && m_answered >= cfg.silentAfter) {
        m_silentNow = true;
        logLine("SILENT");
        return;
    }
    // The increment stands last but for its comparison, so only matching commands are counted;
    // with a count of 2 the second match is the first left unanswered.
    if (!cfg.silentFrom.isEmpty() && command.startsWith(cfg.silentFrom) && ++m_silentFromSeen >= cfg.silentFromCount) {
        cfg.silentFrom.clear();
        m_silentNow = true;
        logLine("SILENT");
        return;
    }
    ++m_answered;
    const QByteArray e = eol();

    if (command == "R") {
        // A sample line cut short by the reset is ended first, so "RESET" comes on a line of
        // its own and the half line reads as a short block, not as one long corrupt line.
        if (m_stage == 2 && m_chunkPos > 0 && m_chunkPos < m_pendingLine.size())
            writeRaw(e);
        abortBlock();
        answer("RESET" + e);
    } else if (command == "ATT") {
        QByteArray out = identificationFor(cfg.hardwareCode);
        if (out.isEmpty())
            out = "ATT=?";
        out += e;
        if (cfg.hardwareCode == 11)
            out += "TEMP" + cfg.tempHex + e;
        if (cfg.hardwareCode == 6 || cfg.hardwareCode == 7)
            out += "BAT=" + QByteArray::number(cfg.batteryDigits).rightJustified(3, '0') + e;
        answer(out);
    } else if (!channelInRange(command)) {
        logLine("BAD-CHANNEL " + printable(command));
    } else if (command.startsWith("SW=")) {
        answer("RELE=" + command.mid(3, 1) + e);
    } else if (command.size() == 3 && command[0] == 'I') {
        answer("ICP " + command.mid(1, 1) + " " + command.mid(2, 1) + e, cfg.lateAnswerMs);
    } else if (command.size() == 3 && command[0] == 'G') {
        // "G23" stores index 3 for channel 2 at m_gain[1]. A gain digit above 5 is still echoed
        // but leaves the stored gain alone.
        const int ch = command[1] - '1', g = command[2] - '0';
        if (ch >= 0 && ch < int(m_gain.size()) && g >= 0 && g <= 5)
            m_gain[std::size_t(ch)] = g;
        answer("GANHO " + command.mid(1, 1) + " " + command.mid(2, 1) + e, cfg.lateAnswerMs);
    } else if (command.startsWith("NIVEL")) {
        answer(levelAnswer(command[5] - '0') + e);
    } else if (command.startsWith("CABO")) {
        answer((cfg.cable == QLatin1String("open")    ? "CABO EM ABERTO"
                : cfg.cable == QLatin1String("short") ? "CABO EM CURTO"
                                                      : "CABO OK")
               + e);
    } else if (command == "CPM") {
        if (cfg.speedDelayMs < 0) {   // a shaft at standstill: no revolution, no answer
            logLine("NO-SPEED");
            return;
        }
        // The count is the clock divided by the speed, so a slower shaft gives a larger number: a
        // clock of 60,000,000 at 1800 rpm would give 33333, sent as "CPM=00008235". Speed 0 sends
        // zeros instead of dividing by it.
        const qint64 count = cfg.rpm > 0 ? qint64(std::llround(P::speedClock(cfg.hardwareCode) / cfg.rpm)) : 0;
        const QByteArray hex = QByteArray::number(count, 16).toUpper().rightJustified(8, '0').right(8);
        answer("CPM=" + hex + e, cfg.speedDelayMs);
    } else if (P::isBlockCommand(command)) {
        startBlock(command);
    } else {
        logLine("UNKNOWN " + printable(command));
    }
}

// ---- blocks ----------------------------------------------------------------------------------

std::vector<int> Collector::channelSamples(int nrCanal0, int mode, int indexFreq, int n, int gain)
{
    const double dt = P::kSamplingIntervalMs[qBound(0, indexFreq, 9)] / 1000.0;
    const double g = P::kGainTable[qBound(0, gain, 5)] * (cfg.overRange ? 50.0 : 1.0);
    const double fr = cfg.rpm / 60.0;
    // Multiplying this shift by the order below moves the whole waveform in time, so without
    // vectors channel 2 shows the same sines as channel 1, 0.3 radians of shaft angle ahead.
    const double phase0 = 0.3 * nrCanal0;
    bool hasVector = false;
    double vecAmp = 0, vecPhase = 0;
    if (nrCanal0 >= 0 && nrCanal0 < 2 && cfg.vectors[std::size_t(nrCanal0)]) {
        hasVector = true;
        vecAmp = cfg.vectors[std::size_t(nrCanal0)]->first;
        vecPhase = cfg.vectors[std::size_t(nrCanal0)]->second * M_PI / 180.0;
    }
    std::vector<int> samples(std::size_t(n), 0);
    const double impactEvery = cfg.impactRate > 0 ? 1.0 / cfg.impactRate : 0;
    for (int i = 0; i < n; ++i) {
        const double t = i * dt;
        double x = 0;
        for (const auto &o : cfg.orders)
            if (!(hasVector && o.first == 1))
                x += o.second * std::sin(2 * M_PI * o.first * fr * t + phase0 * o.first);
        // Peaks where the shaft angle equals the phase: at 1800 rpm a turn takes 33.3 ms, so a
        // phase of 90 degrees peaks 8.3 ms into the turn.
        if (hasVector)
            x += vecAmp * std::cos(2 * M_PI * fr * t - vecPhase);
        // The lower limit on the first draw keeps the logarithm finite. The generator has a fixed
        // seed, so the same sequence of blocks with the same settings gives the same noise after
        // each start.
        if (cfg.noise > 0) {
            // Box-Muller
            const double u1 = qMax(1e-12, m_rng.generateDouble()), u2 = m_rng.generateDouble();
            x += cfg.noise * std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2);
        }
        // Each impact is a 3 kHz ringing whose envelope falls to about 37 % in 0.5 ms; fmod
        // restarts it at every multiple of the interval.
        if (impactEvery > 0) {
            const double since = std::fmod(t, impactEvery);
            x += cfg.impactAmp * std::exp(-since * 2000.0) * std::sin(2 * M_PI * 3000.0 * since);
        }
        if (mode == 0)
            x = std::fabs(x);
        samples[std::size_t(i)] = qBound(P::kSampleMin, int(std::lround(x * g)), P::kSampleMax);
    }
    return samples;
}

QByteArray Collector::sampleLine2(int mode, int indexFreq, int indexPontos, bool k0, int gain1, int gain2)
{
    const int n = P::blockSamples(qBound(0, indexPontos, 5));
    const std::vector<int> marks = k0 ? RevolutionMarks::marks(cfg.rpm, qBound(0, indexFreq, 9), n) : std::vector<int>();
    const std::vector<int> a = channelSamples(0, mode, indexFreq, n, gain1);
    const std::vector<int> b = channelSamples(1, mode, indexFreq, n, gain2);
    return SampleLine::encode2(a, b, marks);
}

// The largest sample a channel's signal reaches at a gain index, before it is held at full scale:
// the sines over one revolution, plus three standard deviations of the noise and the impacts.
double Collector::peakCounts(int nrCanal0, int gain) const
{
    const double g = P::kGainTable[qBound(0, gain, 5)] * (cfg.overRange ? 50.0 : 1.0);
    const double phase0 = 0.3 * nrCanal0;
    const bool hasVector = nrCanal0 >= 0 && nrCanal0 < 2 && cfg.vectors[std::size_t(nrCanal0)];
    constexpr int kSteps = 720;
    double peak = 0;
    // Works on shaft angle, so the speed drops out; orders are whole numbers, so one turn holds
    // the full pattern, sampled every half degree. A lone order of 150 counts with noise 10 and no
    // impacts gives 150 + 30 = 180, times the gain.
    for (int i = 0; i < kSteps; ++i) {
        const double turn = 2 * M_PI * i / kSteps;   // angle of the shaft
        double x = 0;
        for (const auto &o : cfg.orders)
            if (!(hasVector && o.first == 1))
                x += o.second * std::sin(o.first * turn + phase0 * o.first);
        if (hasVector) {
            const auto &v = *cfg.vectors[std::size_t(nrCanal0)];
            x += v.first * std::cos(turn - v.second * M_PI / 180.0);
        }
        peak = std::max(peak, std::fabs(x));
    }
    return (peak + 3.0 * cfg.noise + std::fabs(cfg.impactAmp)) * g;
}

// The level answer: forced by --level, else what the signal does at the channel's gain in force
// (its last "G"). The collector measures the level as the peak on a scale of 255 for full scale:
// 250 or more answers "OVER", 100 or less "UNDER" (the gain could be raised), else "NIVEL OK".
QByteArray Collector::levelAnswer(int nrCanal0) const
{
    if (cfg.level == QLatin1String("over") || cfg.level == QLatin1String("under"))
        return cfg.level == QLatin1String("over") ? "OVER" : "UNDER";
    constexpr double kFullScale = 255.0, kOver = 250.0, kUnder = 100.0;
    const int gain = nrCanal0 >= 0 && nrCanal0 < int(m_gain.size()) ? m_gain[std::size_t(nrCanal0)] : 3;
    // The peak is not limited here, so an overload exceeds 255. Half of full scale gives 127.5,
    // "NIVEL OK"; up to about 39 % it is "UNDER", from about 98 % "OVER".
    const double level = peakCounts(nrCanal0, gain) / P::kSampleMax * kFullScale;
    if (level >= kOver)
        return "OVER";
    if (level <= kUnder)
        return "UNDER";
    return "NIVEL OK";
}

// "vector 2 120 90" fills vectors[1]. A running block keeps its signal, because its line was
// computed at the start; later answers and blocks see the change. A line that fails a check
// changes nothing.
bool Collector::control(const QByteArray &line)
{
    const QList<QByteArray> w = line.simplified().split(' ');
    bool ok1 = false, ok2 = false, ok3 = false;
    if (w.size() == 4 && w[0] == "vector") {
        const int ch = w[1].toInt(&ok1);
        const double amp = w[2].toDouble(&ok2), phase = w[3].toDouble(&ok3);
        if (ok1 && ok2 && ok3 && (ch == 1 || ch == 2)) {
            cfg.vectors[std::size_t(ch - 1)] = QPair<double, double>(amp, phase);
            logLine("CONTROL " + line.simplified());
            return true;
        }
    } else if (w.size() == 2 && w[0] == "rpm") {
        const double rpm = w[1].toDouble(&ok1);
        if (ok1 && rpm >= 0) {
            cfg.rpm = rpm;
            logLine("CONTROL " + line.simplified());
            return true;
        }
    }
    logLine("CONTROL-UNKNOWN " + line.simplified());
    return false;
}

QByteArray Collector::sampleLine(int nrCanal0, int mode, int indexFreq, int indexPontos, bool k0, int gain)
{
    const int n = P::blockSamples(qBound(0, indexPontos, 5));
    const std::vector<int> samples = channelSamples(nrCanal0, mode, indexFreq, n, gain);
    // index of the sample each mark stands before
    const std::vector<int> marks = k0 ? RevolutionMarks::marks(cfg.rpm, qBound(0, indexFreq, 9), n) : std::vector<int>();
    // The program's own codec: a -319 ("K0") that would touch another "K0" goes out as -318.
    if (!cfg.markTab && !cfg.markCollision)
        return SampleLine::encode(samples, marks);

    // TAB marks, or the two samples of -319 that open every block on purpose ("K0K0", which
    // the program reads as a mark).
    QByteArray line;
    line.reserve(2 * n + 4 * qsizetype(marks.size()));
    std::size_t m = 0;
    int previous = 0;
    for (int i = 0; i < n; ++i) {
        for (; m < marks.size() && marks[m] == i; ++m)
            line += cfg.markTab ? QByteArray(1, P::kMarkTab) : QByteArray(P::kMarkToken);
        int v = samples[std::size_t(i)];
        const bool markFollows = !cfg.markTab && m < marks.size() && marks[m] == i + 1;
        if (cfg.markCollision && i < 2)
            v = P::kMarkSample;
        else if (v == P::kMarkSample && (previous == P::kMarkSample || markFollows))
            v = P::kMarkSample + 1;
        line += SampleLine::encodeSample(v);
        // Holds the value sent, not the one computed: three samples of -319 in a row, with no mark
        // near, go out as -319, -318, -319.
        previous = v;
    }
    return line;
}

void Collector::startBlock(const QByteArray &d)
{
    abortBlock();
    // A cut block: its echo is whole, its sample line is cut to half and PRONTO follows.
    m_cutBlock = !cfg.cutOn.isEmpty() && d.startsWith(cfg.cutOn);
    // Cleared before answer is called, which would otherwise cut the echo with the same fault.
    if (m_cutBlock)
        cfg.cutOn.clear();
    const bool two = d[0] == 'O';
    const int ch = two ? 0 : d[0] - '0', mode = d[1] - '0', freq = d[2] - '0', pts = d[3] - '0', k0 = d[4] - '0',
              gain = d[5] - '0';
    const QByteArray e = eol();
    QByteArray echo = P::echoOf(d);
    if (m_wrongEchoes < cfg.wrongEcho) {   // a collector that understood another block
        ++m_wrongEchoes;
        echo[10] = echo[10] == '0' ? '1' : '0';   // the F digit
        logLine("WRONG-ECHO");
    }
    echo.chop(1);
    answer(echo + e + "AGUARDANDO" + e);
    // The block's gain becomes channel 1's stored gain, so a later level answer uses it. A
    // single-channel block leaves the store alone.
    if (two)
        m_gain[0] = qBound(0, gain, 5);
    m_pendingLine = two ? sampleLine2(mode, freq, pts, k0 == 1, m_gain[0], m_gain[1])
                        : sampleLine(ch, mode, freq, pts, k0 == 1, gain);
    // Samples times interval in milliseconds: 1024 samples at 0.5 ms would take 512 ms, or 51.2 ms
    // with a time scale of 0.1.
    m_blockMs = P::blockSamples(qBound(0, pts, 5)) * P::kSamplingIntervalMs[qBound(0, freq, 9)] * cfg.timeScale;
    m_stage = 1;
    m_lastPercent = -1;
    m_chunkPos = 0;
    m_clock.start();
    m_blockTimer.start(0);
}

// Also the normal end of a block; with none running it changes nothing. m_cutBlock and m_chunkPos
// are left for startBlock to set again.
void Collector::abortBlock()
{
    m_blockTimer.stop();
    m_stage = 0;
    m_pendingLine.clear();
}

void Collector::blockStep()
{
    if (!m_dev || m_silentNow) {
        abortBlock();
        return;
    }
    const QByteArray e = eol();
    // At least 1 ms, or a tiny time scale would make the timer fire without pause.
    const int period = qMax(1, int(P::kProgressPeriodMs * cfg.timeScale));
    if (m_stage == 1) {   // acquiring: progress or waiting lines keep the program's watchdog alive
        const double elapsed = m_clock.elapsed();
        if (cfg.blockStall || elapsed < m_blockMs) {
            const int percent = cfg.blockStall ? 0 : int(100.0 * elapsed / qMax(1.0, m_blockMs));
            if (!cfg.blockStall) {
                const bool moved = percent != m_lastPercent;
                const bool progress = moved && cfg.keepAlive != KeepAlive::Waiting;
                if (progress) {
                    m_lastPercent = percent;
                    writeRaw("P=" + QByteArray::number(percent) + e);
                } else if (cfg.keepAlive != KeepAlive::Progress) {
                    // still acquiring and no progress to report in this period
                    writeRaw("AGUARDANDO" + e);
                }
            }
            // The last wait is shortened to the time left, so the acquisition ends on time and not
            // at the next full period. A stalled block only keeps rearming the timer.
            m_blockTimer.start(cfg.blockStall ? period : qMin(period, qMax(1, int(m_blockMs - elapsed))));
            return;
        }
        writeRaw("CONVERTENDO" + e);
        if (m_cutBlock) {
            m_cutBlock = false;
            // Half the length rounded down to an even number, 4098 giving 2049 and then 2048,
            // since a sample takes two characters.
            m_pendingLine.truncate(m_pendingLine.size() / 2 & ~1);
            logLine("CUT");
        }
        // Holds the line after a cut and without its CR; each block overwrites the one before.
        if (!cfg.dumpBlock.isEmpty()) {
            QFile f(cfg.dumpBlock);
            if (f.open(QIODevice::WriteOnly))
                f.write(m_pendingLine);
        }
        m_pendingLine += '\r';   // the sample line ends with CR alone
        m_stage = 2;
        m_blockTimer.start(0);
        return;
    }
    if (m_stage == 2) {   // sending the sample line
        const int size = m_pendingLine.size();
        const int step = cfg.chunk > 0 ? cfg.chunk : size;
        const int end = qMin(size, m_chunkPos + step);
        // Strikes in the step that reaches the middle: with 1000 bytes in chunks of 300, 300 go
        // out, then 200 more up to byte 500. The block is closed before the signal, so the
        // receiver finds no block running.
        if (cfg.disconnectMidBlock && end >= size / 2) {
            writeRaw(m_pendingLine.mid(m_chunkPos, size / 2 - m_chunkPos));
            logLine("DISCONNECT-MID-BLOCK");
            abortBlock();
            emit dropClient();
            return;
        }
        writeRaw(m_pendingLine.mid(m_chunkPos, end - m_chunkPos));
        m_chunkPos = end;
        if (m_chunkPos < size) {
            // Even a delay of 0 goes back to the event loop, so a reset can arrive between two
            // chunks.
            m_blockTimer.start(int(cfg.chunkDelayMs * cfg.timeScale));
            return;
        }
        writeRaw("PRONTO" + e);
        logLine("BLOCK-SENT " + QByteArray::number(size - 1));
        abortBlock();
    }
}
