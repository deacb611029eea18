#pragma once
// The collector's command protocol as both ends of the link use it: the program
// (shell/core/link) and our collector emulator (tools/collector-emulator).
// Every choice the link leaves open is made here, once.

#include <QByteArray>
#include <array>
#include <cstdint>

namespace InstrumentProtocol {

// ---- Serial line -----------------------------------------------------------------
// 115200 baud, 8 data bits, no parity, 1 stop bit, no flow control (applied to a port by
// applySerialSettings in InstrumentSerial.h, on both ends).
inline constexpr qint32 kSerialBaud = 115200;
inline constexpr int kSerialDataBits = 8;
inline constexpr bool kSerialParity = false;
inline constexpr int kSerialStopBits = 1;
inline constexpr bool kSerialFlowControl = false;
inline constexpr qint64 kSerialReadBuffer = 16536;

// ---- Line ends -------------------------------------------------------------------
// Answers end with CR. A LF (some network collectors send CR LF) carries no meaning:
// the line assembler drops every LF, so it never starts a line of its own nor shifts
// the echo columns. Commands are written exactly as built below (CR only).
inline constexpr char kCR = '\r';
inline constexpr char kLF = '\n';

// ---- Watchdog --------------------------------------------------------------------
inline constexpr int kWatchdogTickMs = 1000;   // one tick of the command watchdog
inline constexpr int kLimitDefault = 3;        // ticks without an answer
inline constexpr int kLimitSlow = 10;          // hardware codes 7 and 12, and every network link
inline constexpr int kLimitPortSearch = 2;     // each port of the serial search
inline constexpr int kCounterCeiling = 100;    // the counter stops growing there

// Keep-alive during long blocks: a block of 32,768 samples at 50 Hz lasts minutes.
// A progress line "P=" zeroes the watchdog counter (the collector is alive and working)
// without counting as an answer and without resetting the progress bar, which only
// advances; a waiting line "AGUARDANDO" counts as an answer and zeroes it too. While it
// acquires, the collector sends one of the two at least every kProgressPeriodMs, well
// inside the shortest limit; either alone keeps a long block alive.
inline constexpr bool kProgressKeepsAlive = true;
inline constexpr int kProgressPeriodMs = 1000;

// A network collector serves one client at a time, and after its client closed the
// connection it takes a moment before it accepts the next one: a connection opened sooner
// is refused. A new connection waits this long after the previous one closed.
inline constexpr int kReconnectSettleMs = 500;
// How long a closing connection may take to hand its last bytes over before it is dropped.
inline constexpr int kCloseWaitMs = 1000;

// Re-requests of a block that never ends ("R", pause, block command again) are bounded.
inline constexpr int kMaxBlockRequests = 3;
// The same bound holds for blocks whose echo differs from the command.
// Pause after "R" and after the identification of a connection set-up.
inline constexpr int kSetupPauseMs = 200;
// A command written without waiting (hardware code 6 writes "I" and "G" so) may still be
// answered; the next waited command first lets such a late answer arrive and drops it.
inline constexpr int kNoWaitSettleMs = 200;

// Lines longer than this (carriage return included) are sample lines, never answers.
inline constexpr int kMaxAnswerLength = 200;
// No line is longer than this: the longest block (32,768 sample indices of two channels,
// four characters each, and a mark before every one) stays far below. Bytes beyond it up to
// the next carriage return are dropped with the line, so a peer that never ends its line
// cannot fill the memory.
inline constexpr int kMaxLineLength = 1 << 20;

// ---- Commands --------------------------------------------------------------------
// Channel numbers: "I" and "G" carry the channel counted from 1; "NIVEL", "CABO" and the
// first digit of the block command count from 0.
inline QByteArray cmdReset() { return QByteArrayLiteral("R"); }
inline QByteArray cmdIdentify() { return QByteArrayLiteral("ATT\r"); }
inline QByteArray cmdIcp(int nrCanal, bool icp)
{
    return "I" + QByteArray::number(nrCanal) + (icp ? "1" : "0") + "\r";
}
inline QByteArray cmdGain(int nrCanal, int gainIndex)
{
    return "G" + QByteArray::number(nrCanal) + QByteArray::number(gainIndex) + "\r";
}
inline QByteArray cmdLevel(int nrCanal) { return "NIVEL" + QByteArray::number(nrCanal - 1) + "4\r"; }
inline QByteArray cmdCable(int nrCanal) { return "CABO" + QByteArray::number(nrCanal - 1) + "\r"; }
inline QByteArray cmdSpeed() { return QByteArrayLiteral("CPM\r"); }
inline QByteArray cmdRelay(bool on) { return on ? QByteArrayLiteral("SW=1") : QByteArrayLiteral("SW=0"); }

struct BlockRequest
{
    int nrCanal = 1;       // from 1
    int modeIndex = 0;     // TNorma Index: the second digit is "1" when it is not 0
    int indexFreq = 0;     // 0..9
    int indexPontos = 0;   // 0..5
    bool useK0 = false;    // once-per-revolution input
    int gainIndex = 0;     // 0..5
    // Both channels in one block ("O1", the balancing and orbit reads): the first character
    // is "O" instead of the channel, and the line carries four characters per sample index,
    // channel 1 then channel 2. The gain digit is channel 1's; channel 2 keeps the gain of
    // its own "G" command.
    bool twoChannels = false;
    // The balancing and orbit reads compare the echo with the command: a collector that
    // echoes another block gets "R" and the block again (bounded like a lost block).
    bool compareEcho = false;

    // The six characters of the command (without its carriage return).
    QByteArray code() const
    {
        QByteArray s;
        s += twoChannels ? 'O' : char('0' + (nrCanal - 1));
        s += modeIndex != 0 ? '1' : '0';
        s += char('0' + indexFreq);
        s += char('0' + indexPontos);
        s += useK0 ? '1' : '0';
        s += char('0' + gainIndex);
        return s;
    }
    // Characters of the sample line of a whole block, marks not counted.
    int lineChars() const { return (twoChannels ? 4 : 2) * (1 << (indexPontos + 10)); }
};

// The two-channel block of the balancing read: "O1" F P "1" G.
inline BlockRequest twoChannelBlock(int indexFreq, int indexPontos, int gainIndex1)
{
    BlockRequest r;
    r.twoChannels = true;
    r.modeIndex = 1;
    r.indexFreq = indexFreq;
    r.indexPontos = indexPontos;
    r.useK0 = true;
    r.gainIndex = gainIndex1;
    r.compareEcho = true;
    return r;
}

inline QByteArray cmdBlock(const BlockRequest &r) { return r.code() + "\r"; }
// The echo the collector answers a block command with: "E=" c1 " N=" c2 " F=" c3 " P=" c4
// " K=" c5 " G=" c6 and CR, c1..c6 the command's characters ("E=O N=1 ..." for "O1").
inline QByteArray echoOf(const QByteArray &code)
{
    static const char *const tags[6] = {"E=", " N=", " F=", " P=", " K=", " G="};
    QByteArray s;
    for (int i = 0; i < 6 && i < code.size(); ++i)
        s += QByteArray(tags[i]) + code[i];
    return s + "\r";
}
inline QByteArray expectedEcho(const BlockRequest &r) { return echoOf(r.code()); }
// A block command as the collector receives it: six characters, the first a channel digit
// or "O" (then the second is "1"), the others digits.
inline bool isBlockCommand(const QByteArray &c)
{
    if (c.size() != 6)
        return false;
    for (int i = 1; i < 6; ++i)
        if (c[i] < '0' || c[i] > '9')
            return false;
    return (c[0] >= '0' && c[0] <= '9') || (c[0] == 'O' && c[1] == '1');
}

// ---- Answers the program does not act on ------------------------------------------
// The emulator answers "R" with "RESET", "I" with "ICP..." and "G" with "GANHO...",
// "SW=x" with "RELE=x" (every line starting "RE" counts as an answer), and a block
// command with its echo, "AGUARDANDO", progress lines "P=nn", "CONVERTENDO", the
// sample line and "PRONTO".

// ---- Sample lines ----------------------------------------------------------------
// A sample is two characters c1 c2 with value (c1 - 48) * 64 + (c2 - 48) - 2047.
inline constexpr int kSampleMin = -2047;
inline constexpr int kSampleMax = 2048;
inline constexpr int kSampleOffset = 2047;
// A once-per-revolution mark is the token "K0K0" (or a run of TAB characters) where a
// sample would start. "K0" alone is the sample -319, so two samples of -319 in a row
// would spell a mark: the collector never sends that pair (the second of two such
// samples goes out as -318), and a decoder always reads "K0K0" at a sample boundary
// as a mark. The emulator can send the pair on purpose to exercise the rule.
inline constexpr char kMarkToken[] = "K0K0";
inline constexpr int kMarkSample = -319;
inline constexpr char kMarkTab = '\t';

inline constexpr double kSamplingIntervalMs[10] = {8, 4, 2, 0.8, 0.4, 0.2, 0.08, 0.04, 0.02, 0.01};
// Gains of the gain index 0..5. The collector's signal follows them, and so does the gain
// the "AJUSTANDO" answer shows for its digit (not 1, 2, 5, 10, 20, 50).
inline constexpr int kGainTable[6] = {1, 2, 4, 8, 16, 32};
inline int blockSamples(int indexPontos) { return 1 << (indexPontos + 10); }

// Clock of the speed answer "CPM=hhhhhhhh": RPM = K / count.
inline double speedClock(int hardwareCode)
{
    if (hardwareCode == 12)
        return 312500000.0;
    if (hardwareCode == 13)
        return 6000000000.0;
    return 75000000.0;
}

// ---- Remote reset of a network collector --------------------------------------------
// A 56-byte record: the collector's address (network byte order) at offset 0, four bytes
// 0x99 at offset 4, every other byte zero.
inline constexpr int kResetRecordSize = 56;
inline constexpr quint16 kCollectorUdpPort = 30303;
inline QByteArray remoteResetRecord(quint32 addressHostOrder)
{
    QByteArray r(kResetRecordSize, '\0');
    r[0] = char((addressHostOrder >> 24) & 0xff);
    r[1] = char((addressHostOrder >> 16) & 0xff);
    r[2] = char((addressHostOrder >> 8) & 0xff);
    r[3] = char(addressHostOrder & 0xff);
    for (int i = 4; i < 8; ++i)
        r[i] = char(0x99);
    return r;
}
inline bool isRemoteResetRecord(const QByteArray &r)
{
    if (r.size() != kResetRecordSize)
        return false;
    for (int i = 4; i < 8; ++i)
        if (quint8(r[i]) != 0x99)
            return false;
    for (int i = 8; i < kResetRecordSize; ++i)
        if (r[i] != '\0')
            return false;
    return true;
}

} // namespace InstrumentProtocol
