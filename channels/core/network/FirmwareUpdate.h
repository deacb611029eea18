#pragma once
// The collector's firmware update, run off the GUI thread: download of
// <server>/softwares/QD510.rar, the firmware entry taken out of it, the version compared with
// the collector's, then the reset command "R" to the collector's TFTP port, a short pause and
// the TFTP write of "QD510.hex" (octet mode, no options). Nothing is written to disk: the
// archive and the entry stay in memory.
//
// The callbacks are called on the worker's thread; the caller queues them to its widgets.
// Every failure ends the run with its message; "Operação finalizada" is reported only after
// the collector acknowledged the whole file.

#include "channels/core/network/CollectorRecord.h"

#include <QString>

#include <functional>

namespace CollectorNet {

inline constexpr qint64 kMaxArchiveBytes = 64 * 1024 * 1024;

struct FirmwareJob
{
    QString server;              // base address of the firmware server (http or https)
    quint32 collector = 0;       // host order
    quint16 tftpPort = kTftpPort;
    int myVersion = 0;           // MyVersion of the collector
    int pauseMs = 300;           // pause after each status step
    int resetWaitMs = 100;       // between "R" and the write request
    int tftpTimeoutMs = 4000;    // a TFTP peer silent this long fails the transfer
    int transferTimeoutMs = 120000;
    int httpTimeoutMs = 30000;
};

struct FirmwareReport
{
    std::function<void(const QString &)> status;
    std::function<void(qint64 done, qint64 total)> progress;
};

struct FirmwareResult
{
    enum Outcome { Updated, UpToDate, DownloadFailed, ArchiveFailed, NotFirmware, TransferFailed };
    Outcome outcome = DownloadFailed;
    QString message;   // translated, for the user
    int version = -1;  // the archive's version, when read
};

QString archiveUrl(const QString &server);
FirmwareResult runFirmwareUpdate(const FirmwareJob &job, const FirmwareReport &report);

// The steps on their own (the update and the tests use them). Errors in *error.
bool downloadArchive(const QString &url, int timeoutMs, QByteArray *out, QString *error);
bool sendResetCommand(quint32 collector, quint16 port);
bool tftpUpload(quint32 collector, quint16 port, const QString &remoteName, const QByteArray &bytes,
                int silenceTimeoutMs, int totalTimeoutMs,
                const std::function<void(qint64, qint64)> &progress, QString *error);

} // namespace CollectorNet
