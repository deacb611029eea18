/*
 * Sends a plain-text mail through libcurl and reports the outcome as a Result. send() checks the
 * settings first, has compose() build the whole message in memory, and lets curl pull it through
 * readPayload() while it talks to the server. The call blocks until curl finishes or times out, so
 * the scheduler runs it in a worker thread. Calls share only curl's global setup, which is done
 * once. The security helpers convert between the enum, its words and the port.
 */
#include "routes/core/scheduler/SmtpMail.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QUuid>
#include <curl/curl.h>

#include <cstring>
#include <mutex>

namespace SmtpMail {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("SmtpMail", text); }

// Quoted-printable (RFC 2045) of UTF-8 text; every line break becomes CR LF.
QByteArray quotedPrintable(const QString &text)
{
    QString normalised = text;
    // CR LF pairs go first; replacing single CRs before them would turn each pair into two line
    // breaks.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(u'\r', u'\n');
    const QByteArray utf8 = normalised.toUtf8();
    QByteArray out;
    int lineLen = 0;
    static const char hex[] = "0123456789ABCDEF";
    for (int i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c == '\n') {
            // A blank before a line end must be encoded.
            if (!out.isEmpty() && (out.endsWith(' ') || out.endsWith('\t'))) {
                // Only now is it known that the blank ends a line: "a " before a break becomes
                // "a=20". A blank is ASCII, so the shift cannot see a negative char.
                const char last = out.back();
                out.chop(1);
                out += '=';
                out += hex[last >> 4];
                out += hex[last & 0xF];
            }
            out += "\r\n";
            lineLen = 0;
            continue;
        }
        QByteArray piece;
        // Works on UTF-8 bytes, so "é" becomes "=C3=A9"; "=" itself becomes "=3D" because it
        // starts an escape.
        if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t')
            piece = QByteArray(1, char(c));
        else
            piece = QByteArray("=") + hex[c >> 4] + hex[c & 0xF];
        // Breaking at 75 leaves the 76th column for the "=" of the soft break. Pieces move whole,
        // so an escape is never split between lines.
        if (lineLen + piece.size() > 75) {
            out += "=\r\n";
            lineLen = 0;
        }
        // A line starting with "." would be read as the end of data by a careless server; curl
        // escapes it, but keep the first column safe anyway.
        if (lineLen == 0 && piece == ".")
            piece = "=2E";
        out += piece;
        lineLen += int(piece.size());
    }
    return out;
}

// An encoded word for headers that hold more than ASCII.
QByteArray headerText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    bool ascii = true;
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        // Control characters also force the encoded form, so a line break in the text cannot end
        // the header line. "Não" becomes "=?UTF-8?B?TsOjbw==?=".
        if (u >= 0x80 || u < 0x20)
            ascii = false;
    }
    if (ascii)
        return utf8;
    return "=?UTF-8?B?" + utf8.toBase64() + "?=";
}

// The message and how far curl has read it; pos stays between 0 and the data size. It must live
// until the transfer ends, since curl holds only its address.
struct Upload
{
    QByteArray data;
    qsizetype pos = 0;
};

size_t readPayload(char *buffer, size_t size, size_t items, void *user)
{
    auto *u = static_cast<Upload *>(user);
    const size_t room = size * items;
    const size_t left = size_t(u->data.size() - u->pos);
    // Once everything is copied this is 0, which curl takes as the end of the message.
    const size_t n = std::min(room, left);
    std::memcpy(buffer, u->data.constData() + u->pos, n);
    u->pos += qsizetype(n);
    return n;
}

void initCurl()
{
    // Sends can run in several worker threads, and the global setup must not run twice at the same
    // time.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

// The words are not translated, because securityFromWord() compares against them.
QString securityWord(Security security)
{
    switch (security) {
    case Security::ImplicitTls:
        return QStringLiteral("SSL/TLS");
    case Security::None:
        return QStringLiteral("Nenhuma");
    case Security::StartTlsRequired:
        break;
    }
    return QStringLiteral("STARTTLS");
}

Security defaultSecurity(const QString &port)
{
    // Port 465 speaks TLS from the first byte; any other port starts plain and must upgrade. No
    // port leads to Security::None.
    return port.trimmed() == QLatin1String("465") ? Security::ImplicitTls : Security::StartTlsRequired;
}

Security securityFromWord(const QString &word)
{
    for (Security s : {Security::ImplicitTls, Security::StartTlsRequired, Security::None})
        if (word.compare(securityWord(s), Qt::CaseInsensitive) == 0)
            return s;
    // An unknown or empty word falls back to required STARTTLS, so a damaged setting does not
    // switch encryption off.
    return Security::StartTlsRequired;
}

QStringList splitAddresses(const QString &list)
{
    QStringList out;
    for (QString part : list.split(u';')) {
        // Blanks inside an address go too, and empty parts are skipped: "a; b;;" gives a and b.
        part.remove(u' ');
        part = part.trimmed();
        if (!part.isEmpty())
            out << part;
    }
    return out;
}

QByteArray compose(const Settings &settings, const QString &subject, const QString &body)
{
    const QStringList to = splitAddresses(settings.recipients);
    QByteArray m;
    // The C locale keeps day and month names in English as mail requires, whatever the system
    // language; the time is UTC, to match the fixed +0000.
    m += "Date: " + QLocale::c().toString(QDateTime::currentDateTimeUtc(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000\r\n";
    m += "From: <" + settings.user.trimmed().toUtf8() + ">\r\n";
    // All recipients are listed here, visible to each other; two give "<a>, <b>".
    m += "Cc: ";
    for (int i = 0; i < to.size(); ++i)
        m += (i ? ", <" : "<") + to[i].toUtf8() + ">";
    m += "\r\n";
    m += "Subject: " + headerText(subject) + "\r\n";
    m += "Message-ID: <" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@zuno>\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    // The empty line ends the headers; without it the body would be read as more of them.
    m += "\r\n";
    m += quotedPrintable(body);
    m += "\r\n";
    return m;
}

Result send(const Settings &settings, const QString &subject, const QString &body)
{
    Result result;
    bool ok = false;
    const int port = settings.port.trimmed().toInt(&ok);
    // The checks come before the curl handle exists, so these early returns have nothing to
    // release. Text that is not a number, or overflows an int, leaves ok false.
    if (!ok || port <= 0 || port > 65535) {
        result.error = tr("Porta inválida: %1").arg(settings.port);
        return result;
    }
    const QString host = settings.host.trimmed();
    if (host.isEmpty()) {
        result.error = tr("Servidor SMTP não informado");
        return result;
    }
    const QStringList recipients = splitAddresses(settings.recipients);
    if (recipients.isEmpty()) {
        result.error = tr("Nenhum destinatário");
        return result;
    }

    initCurl();
    CURL *curl = curl_easy_init();
    if (!curl) {
        result.error = tr("Falha ao iniciar o envio de email");
        return result;
    }
    // A bare IPv6 address needs brackets to keep its colons apart from the port: "::1" with 587
    // gives "[::1]:587".
    const QByteArray hostText = host.contains(u':') && !host.startsWith(u'[') ? "[" + host.toUtf8() + "]" : host.toUtf8();
    const bool implicitTls = settings.security == Security::ImplicitTls;
    const QByteArray url = (implicitTls ? "smtps://" : "smtp://") + hostText + ":" + QByteArray::number(port);
    const QByteArray from = "<" + settings.user.trimmed().toUtf8() + ">";
    const QByteArray user = settings.user.trimmed().toUtf8();
    const QByteArray password = settings.password.toUtf8();
    curl_slist *rcpt = nullptr;
    // curl_slist_append copies the string, so the temporary may go away at once.
    for (const QString &r : recipients)
        rcpt = curl_slist_append(rcpt, ("<" + r.toUtf8() + ">").constData());
    Upload upload{compose(settings, subject, body), 0};
    char errbuf[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Keeps curl from using signals for its timeouts, which would not work well in a worker
    // thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(settings.connectTimeoutS));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(settings.totalTimeoutS));
    // TLS is required unless the user chose none: without it curl stops before any AUTH, so the
    // password never travels in the clear by accident.
    curl_easy_setopt(curl, CURLOPT_USE_SSL,
                     long(settings.security == Security::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    // Without a user name curl skips the login and goes straight to the sender.
    if (settings.authenticate) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // Delivery follows this envelope list, not the Cc header. curl does not copy it, so it is
    // freed only after the transfer.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readPayload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    // Makes curl send a mail, reading the message through the callback.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);

    const CURLcode rc = curl_easy_perform(curl);
    if (rc == CURLE_OK) {
        result.ok = true;
    } else if (rc == CURLE_USE_SSL_FAILED) {
        result.error = tr("O servidor não oferece STARTTLS; nada foi enviado. Escolha outra segurança "
                          "(\"Nenhuma\" envia a senha sem criptografia).");
    } else {
        // errbuf starts zeroed, so an empty one means curl gave no details and the general text
        // for the code is used.
        result.error = QString::fromUtf8(errbuf[0] ? errbuf : curl_easy_strerror(rc));
    }
    curl_slist_free_all(rcpt);
    curl_easy_cleanup(curl);
    return result;
}

} // namespace SmtpMail
