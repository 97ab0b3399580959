#pragma once
// Sends one e-mail through an SMTP server with libcurl: a text body and file
// attachments as a MIME message.
//
// Port 465 speaks TLS from the start (smtps); any other port starts plain
// and upgrades with STARTTLS. When a user name is given the password must
// not cross the network in the clear: the upgrade is then required, except
// for a server on this machine (127.0.0.1, ::1, localhost). Without a login
// the upgrade is used when the server offers it. Certificates are verified.
// The password is never written to any log or error text.

#include <QString>
#include <QStringList>
#include <QVector>

namespace znet {

struct SmtpSettings {
    QString host;
    int port = 587;
    QString user;         // empty: no login
    QString password;     // plain text, as the server expects it
    int timeoutSeconds = 60;
};

struct MailAttachment {
    QString path;         // file to attach
    QString fileName;     // name shown to the recipient; the file's name when empty
    QString contentType = QStringLiteral("application/octet-stream");
};

struct MailMessage {
    QString from;
    QStringList to;       // one address each
    QStringList cc;       // copies, one address each; no Cc header when empty
    QString subject;
    QString body;         // plain text; lines end with CR LF on the wire
    QString mailer;       // X-Mailer header (the program's title); none when empty
    QVector<MailAttachment> attachments;
};

struct SendResult {
    bool ok = false;
    QString error;        // the reason when not ok
};

// Splits "a@x.id, b@y.id" into addresses; blanks around them dropped, empty
// items skipped.
QStringList splitAddresses(const QString& commaSeparated);

// Sends the message; blocks until the server answered or the time-out ran out.
SendResult sendMail(const SmtpSettings& settings, const MailMessage& message);

}  // namespace znet
