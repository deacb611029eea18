#pragma once
// Sends one plain-text message through SMTP with libcurl. Blocking: call it off the GUI thread
// (sendAsync below) and wait for the result.

#include <QString>
#include <QStringList>
#include <functional>

namespace SmtpMail {

// How the connection is protected. The password goes out only inside TLS unless None was chosen.
enum class Security
{
    ImplicitTls,        // TLS from the first byte (the usual port 465)
    StartTlsRequired,   // plain connect, then STARTTLS; a server that does not offer it is refused
    None,               // no encryption at all: the password, if any, travels readable
};
// The word stored in the schedule file, and back. A missing word means STARTTLS required, except
// on port 465, which has always been spoken to with TLS from the start; an unknown word means
// STARTTLS required.
QString securityWord(Security security);
Security securityFromWord(const QString &word);
Security defaultSecurity(const QString &port);

struct Settings
{
    QString host;
    QString port;            // as typed; must be a whole number 1..65535
    QString user;            // login name and sender address
    QString password;
    bool authenticate = true;
    Security security = Security::StartTlsRequired;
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
// Connects as settings.security says, on the port given.
Result send(const Settings &settings, const QString &subject, const QString &body);

} // namespace SmtpMail
