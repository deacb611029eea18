#pragma once
// Sends one plain-text message through SMTP with libcurl. Blocking: call it off the GUI thread
// (sendAsync below) and wait for the result.

#include <QString>
#include <QStringList>
#include <functional>

namespace SmtpMail {

struct Settings
{
    QString host;
    QString port;            // as typed; must be a whole number 1..65535
    QString user;            // login name and sender address
    QString password;
    bool authenticate = true;
    QString recipients;      // addresses separated by ";" (all go to Cc)
    int connectTimeoutS = 10;
    int totalTimeoutS = 30;
};

struct Result
{
    bool ok = false;
    QString error;
};

// The addresses of a recipient list: split at ";", blanks dropped, empty parts left out.
QStringList splitAddresses(const QString &list);
// The message as sent: headers (From, Cc, Subject, Date, MIME) and a UTF-8 quoted-printable body
// with CR LF line ends.
QByteArray compose(const Settings &settings, const QString &subject, const QString &body);
// Port 465 uses implicit TLS; other ports STARTTLS when the server offers it.
Result send(const Settings &settings, const QString &subject, const QString &body);

} // namespace SmtpMail
