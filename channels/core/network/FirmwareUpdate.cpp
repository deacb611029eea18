/*
 * Brings a collector's firmware up to date over the network, from download to TFTP write.
 * runFirmwareUpdate drives the steps in order and stops at the first that fails, turning its error
 * into a message and an outcome. The archive, entry name, version and hex text are all checked
 * before the first byte goes to the collector, so an early failure leaves the device as it was.
 * The transfers run through libcurl, whose C callbacks get their state as a plain pointer to an
 * object that must live until curl_easy_perform returns.
 */
#include "channels/core/network/FirmwareUpdate.h"

#include "channels/core/network/FirmwareArchive.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace CollectorNet {

namespace {

// Global initialisation must happen once, before the first handle; call_once also covers two
// threads starting a transfer together.
void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlFree
{
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
using Curl = std::unique_ptr<CURL, CurlFree>;

// Returning fewer bytes than were offered makes curl stop with CURLE_WRITE_ERROR, which
// downloadArchive reports as "archive too large". The size is tested before appending, so the
// buffer never grows past kMaxArchiveBytes.
size_t collect(char *data, size_t size, size_t n, void *user)
{
    auto *out = static_cast<QByteArray *>(user);
    const size_t bytes = size * n;
    if (out->size() + qint64(bytes) > kMaxArchiveBytes)
        return 0;   // aborts the transfer
    out->append(data, qsizetype(bytes));
    return bytes;
}

struct Source
{
    const QByteArray *bytes;
    qsizetype pos = 0;
};

// Hands out the next part of the buffer, at most what curl has room for. Once all is sent take is
// 0, which tells curl that the data has ended.
size_t feed(char *buffer, size_t size, size_t n, void *user)
{
    auto *s = static_cast<Source *>(user);
    const size_t room = size * n;
    const size_t left = size_t(s->bytes->size() - s->pos);
    const size_t take = qMin(room, left);
    memcpy(buffer, s->bytes->constData() + s->pos, take);
    s->pos += qsizetype(take);
    return take;
}

int onProgress(void *user, curl_off_t, curl_off_t, curl_off_t ultotal, curl_off_t ulnow)
{
    const auto *f = static_cast<const std::function<void(qint64, qint64)> *>(user);
    // The total can still be 0 in early calls, which are dropped so that a receiver can divide by
    // it.
    if (*f && ultotal > 0)
        (*f)(qint64(ulnow), qint64(ultotal));
    // Any other value would abort the transfer.
    return 0;
}

// The handle's own message is more precise, but it may be empty; the general text for the code
// then stands in.
QString curlError(CURLcode rc, const char *buffer)
{
    return buffer[0] ? QString::fromLocal8Bit(buffer) : QString::fromLocal8Bit(curl_easy_strerror(rc));
}

} // namespace

QString archiveUrl(const QString &server)
{
    QString base = server.trimmed();
    // Trailing slashes go, so that exactly one separates the server from the path.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/softwares/QD510.rar");
}

bool downloadArchive(const QString &url, int timeoutMs, QByteArray *out, QString *error)
{
    initCurl();
    Curl c(curl_easy_init());
    if (!c) {
        *error = QStringLiteral("curl");
        return false;
    }
    char message[CURL_ERROR_SIZE] = {};
    const QByteArray u = url.toUtf8();
    out->clear();
    curl_easy_setopt(c.get(), CURLOPT_URL, u.constData());
    // Other schemes that curl knows, such as file, are refused, because the server address comes
    // from the job.
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    // An HTTP status of 400 or above becomes an error; without this the server's error page would
    // be taken for the archive.
    curl_easy_setopt(c.get(), CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals for its timeouts, which is needed when it runs outside the
    // main thread.
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, long(timeoutMs));
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(c.get(), CURLOPT_WRITEDATA, out);
    const CURLcode rc = curl_easy_perform(c.get());
    if (rc != CURLE_OK) {
        *error = rc == CURLE_WRITE_ERROR ? QStringLiteral("archive too large") : curlError(rc, message);
        // A partial download is never left in *out.
        out->clear();
        return false;
    }
    return true;
}

bool sendResetCommand(quint32 collector, quint16 port)
{
    QUdpSocket udp;
    // True means only that the one byte was handed to the network; UDP does not tell whether it
    // arrived.
    const bool sent = udp.writeDatagram(QByteArray("R"), QHostAddress(collector), port) == 1;
    return sent;
}

bool tftpUpload(quint32 collector, quint16 port, const QString &remoteName, const QByteArray &bytes,
                int silenceTimeoutMs, int totalTimeoutMs, const std::function<void(qint64, qint64)> &progress,
                QString *error)
{
    initCurl();
    Curl c(curl_easy_init());
    if (!c) {
        *error = QStringLiteral("curl");
        return false;
    }
    char message[CURL_ERROR_SIZE] = {};
    const QByteArray u = QStringLiteral("tftp://%1:%2/%3").arg(addressText(collector)).arg(port).arg(remoteName).toUtf8();
    Source src{&bytes};
    curl_easy_setopt(c.get(), CURLOPT_URL, u.constData());
    curl_easy_setopt(c.get(), CURLOPT_PROTOCOLS_STR, "tftp");
    curl_easy_setopt(c.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.get(), CURLOPT_TFTP_NO_OPTIONS, 1L);
    curl_easy_setopt(c.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c.get(), CURLOPT_CONNECTTIMEOUT_MS, long(silenceTimeoutMs));
    curl_easy_setopt(c.get(), CURLOPT_TIMEOUT_MS, long(totalTimeoutMs));
    curl_easy_setopt(c.get(), CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c.get(), CURLOPT_READFUNCTION, feed);
    curl_easy_setopt(c.get(), CURLOPT_READDATA, &src);
    // The size gives onProgress its total; without it ultotal would stay 0 and no progress would
    // be reported.
    curl_easy_setopt(c.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(bytes.size()));
    // curl calls the progress function only when NOPROGRESS is off.
    curl_easy_setopt(c.get(), CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c.get(), CURLOPT_XFERINFODATA, &progress);
    const CURLcode rc = curl_easy_perform(c.get());
    if (rc != CURLE_OK) {
        *error = curlError(rc, message);
        return false;
    }
    // A success from curl counts only if feed has also handed out the whole buffer.
    if (src.pos != bytes.size()) {
        *error = QStringLiteral("incomplete transfer");
        return false;
    }
    return true;
}

FirmwareResult runFirmwareUpdate(const FirmwareJob &job, const FirmwareReport &report)
{
    auto status = [&](const QString &s) {
        if (report.status)
            report.status(s);
    };
    auto pause = [](int ms) {
        if (ms > 0)
            QThread::msleep(ulong(ms));
    };
    FirmwareResult r;
    status(QCoreApplication::translate("TframeUDP", "Conectando com o Site") + QLatin1Char(' ') + job.server);
    pause(job.pauseMs);
    QByteArray archive;
    QString error;
    if (!downloadArchive(archiveUrl(job.server), job.httpTimeoutMs, &archive, &error)) {
        r.outcome = FirmwareResult::DownloadFailed;
        r.message = QCoreApplication::translate("TframeUDP", "Não foi possível baixar o firmware do QD510: %1").arg(error);
        return r;
    }
    status(QCoreApplication::translate("TframeUDP", "Abrindo Arquivo"));
    pause(job.pauseMs);
    const FirmwareEntry entry = extractFirmware(archive);
    // The entry has its own bytes, so the download can be released before the slow transfer.
    archive.clear();
    if (!entry.ok) {
        r.outcome = FirmwareResult::ArchiveFailed;
        r.message = entry.tooLarge
                        ? QCoreApplication::translate("TframeUDP", "Erro ao descompactar arquivo: o arquivo passa de %1 MB "
                                                                   "ou de %2 itens ao ser aberto; nada foi enviado ao monitor.")
                              .arg(kMaxUnpackedBytes / (1024 * 1024))
                              .arg(kMaxArchiveEntries)
                        : QCoreApplication::translate("TframeUDP", "Erro ao descompactar arquivo");
        return r;
    }
    const std::optional<int> version = firmwareVersion(entry.name);
    if (!version || !isIntelHex(entry.bytes)) {
        r.outcome = FirmwareResult::NotFirmware;
        r.message = QCoreApplication::translate("TframeUDP", "O arquivo %1 não é um firmware válido do QD510").arg(entry.name);
        return r;
    }
    // Stored before the comparison, so an UpToDate result carries the version too.
    r.version = *version;
    // An equal version is not sent again: with myVersion 12, an archive of 12 or 11 ends here and
    // 13 goes on.
    if (*version <= job.myVersion) {
        r.outcome = FirmwareResult::UpToDate;
        r.message = QCoreApplication::translate("TframeUDP", "O monitor QD510 está atualizado");
        return r;
    }
    status(QCoreApplication::translate("TframeUDP", "Transferindo para o Monitor QD510"));
    // The result is not looked at; whether the update worked is decided by the transfer that
    // follows.
    sendResetCommand(job.collector, job.tftpPort);
    pause(job.resetWaitMs);
    bool working = false;
    const auto progress = [&](qint64 done, qint64 total) {
        // Reported once, at the first progress call with a known total, so the status changes only
        // when the transfer is under way.
        if (!working)
            status(QCoreApplication::translate("TframeUDP", "Atualizando"));
        working = true;
        if (report.progress)
            report.progress(done, total);
    };
    if (!tftpUpload(job.collector, job.tftpPort, QStringLiteral("QD510.hex"), entry.bytes, job.tftpTimeoutMs,
                    job.transferTimeoutMs, progress, &error)) {
        r.outcome = FirmwareResult::TransferFailed;
        r.message = QCoreApplication::translate("TframeUDP", "Falha ao transferir o firmware para o monitor QD510: %1").arg(error);
        return r;
    }
    status(QCoreApplication::translate("TframeUDP", "Operação finalizada"));
    r.outcome = FirmwareResult::Updated;
    r.message = QCoreApplication::translate("TframeUDP", "Operação finalizada");
    return r;
}

} // namespace CollectorNet
