#pragma once
// A collector as the program sees it: answers the command protocol over one byte stream
// (a TCP client on 127.0.0.1 or a serial/pty device), acquires blocks from a synthetic
// machine signal, and misbehaves on request so the link's failure paths can be tested.

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimer>
#include <QVector>

#include <array>
#include <optional>
#include <vector>

// What keeps the program's watchdog alive while a block is acquired: progress lines "P=nn",
// "AGUARDANDO" lines once a period, or both ("P=nn" when the progress moved, "AGUARDANDO"
// in a period without progress).
enum class KeepAlive { Progress, Waiting, Both };

struct CollectorConfig
{
    int hardwareCode = 12;
    double timeScale = 1.0;   // all delays and acquisition times are multiplied by it
    double rpm = 1800;
    QList<QPair<int, double>> orders{{1, 150}, {2, 60}, {3, 25}};   // order, amplitude in counts
    double noise = 10;        // counts, standard deviation
    double impactRate = 0;    // impacts per second
    double impactAmp = 0;     // counts
    // ok: the level answer follows the signal at the channel's gain; over | under: always that answer
    QString level = QStringLiteral("ok");
    bool overRange = false;   // signal 50 times larger, clipped at full scale (the level answer follows)
    QString cable = QStringLiteral("ok");   // ok | open | short
    QByteArray tempHex = "3942";
    int batteryDigits = 90;   // "BAT=" value, 50..100 -> 0..100 %
    bool crlf = false;
    bool markTab = false;
    bool markCollision = false;   // first two samples of every block are -319 on purpose
    KeepAlive keepAlive = KeepAlive::Both;
    int speedDelayMs = 0;     // delay of the speed answer; below 0: never answered (standstill)
    // faults
    bool silent = false;
    int silentAfter = -1;     // answers that many commands, then stays silent until a remote reset
    QByteArray silentFrom;    // silent from the silentFromCount-th command beginning with this, until a remote reset
    int silentFromCount = 1;
    QByteArray garbageOn;     // the first answer to this command is a garbage line
    QByteArray cutOn;         // the first answer to this command is cut before its carriage return;
                              // for a block command, its sample line is cut to half, then PRONTO
    bool disconnectMidBlock = false;
    bool blockStall = false;  // blocks never end (no "CONVERTENDO", no samples, no "PRONTO")
    int chunk = 0;            // write sample lines in chunks of this many bytes (0: at once)
    int chunkDelayMs = 0;
    int lateAnswerMs = 0;     // delay of the answers to "I" and "G"
    QString dumpBlock;        // the last sample line is written there
    // The 1x vector of channel 1 and 2 (peak counts at gain 1, phase in degrees after the
    // once-per-revolution mark: the channel reads A cos(2 pi f t - phase)). A channel with a
    // vector takes it instead of the first order of `orders`.
    std::array<std::optional<QPair<double, double>>, 2> vectors;
    int wrongEcho = 0;        // the echoes of the first n blocks name another block
};

class Collector : public QObject
{
    Q_OBJECT
public:
    Collector(const CollectorConfig &config, QFile *log, QObject *parent = nullptr);

    void attach(QIODevice *device);   // the current stream; replaces the previous one
    void detach();
    void remoteReset(const QByteArray &address);

    // The sample line of one block (public for the emulator's own use and checks).
    QByteArray sampleLine(int nrCanal0, int mode, int indexFreq, int indexPontos, bool k0, int gain);
    // The two-channel line of an "O" block: the block's mode (N) and marks (K) digits, channel 1 at
    // the block's gain, channel 2 at the gain of its last "G" command.
    QByteArray sampleLine2(int mode, int indexFreq, int indexPontos, bool k0, int gain1, int gain2);
    // The level answer to "NIVEL" for a channel (from 0), without its line end.
    QByteArray levelAnswer(int nrCanal0) const;
    // A control line (the emulator's standard input), changing the machine between blocks:
    //   "vector <channel 1|2> <peak counts> <phase degrees>", "rpm <speed>". False when not understood.
    bool control(const QByteArray &line);

signals:
    void dropClient();

private:
    void onReadyRead();
    void handle(const QByteArray &command);
    bool channelInRange(const QByteArray &command) const;
    void answer(const QByteArray &lines, int delayMs = 0);
    QByteArray m_command;   // the command being answered
    void writeRaw(const QByteArray &bytes);
    std::vector<int> channelSamples(int nrCanal0, int mode, int indexFreq, int n, int gain);
    double peakCounts(int nrCanal0, int gain) const;
    void startBlock(const QByteArray &digits);
    void abortBlock();
    void blockStep();
    void logLine(const QByteArray &what);
    QByteArray eol() const { return cfg.crlf ? QByteArray("\r\n") : QByteArray("\r"); }

    CollectorConfig cfg;
    QFile *m_log;
    QPointer<QIODevice> m_dev;
    QByteArray m_in;
    int m_answered = 0;
    int m_silentFromSeen = 0;
    bool m_silentNow = false;
    QRandomGenerator m_rng{20240305};

    // block in progress
    QTimer m_blockTimer;
    int m_stage = 0;
    double m_blockMs = 0;
    QByteArray m_pendingLine;
    int m_lastPercent = -1;
    QElapsedTimer m_clock;
    int m_chunkPos = 0;
    bool m_cutBlock = false;
    std::array<int, 8> m_gain{3, 3, 3, 3, 3, 3, 3, 3};   // each channel's last "G" gain index
    int m_wrongEchoes = 0;
};
