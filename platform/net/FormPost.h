#pragma once
// HTTP form posts of "name=value" fields (application/x-www-form-urlencoded),
// as the notice services of the authorisation requests expect them.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace znet {

// The fields percent-encoded and joined by "&"; a field without "=" is a
// name with an empty value. Order is kept (a name may appear twice).
QByteArray formEncode(const QStringList& fields);

// Posts the fields and waits for the answer on a local event loop that
// takes no user input, at most `timeoutMs`. True when the server answered
// without an error status; the answer's body is not used.
bool postForm(const QUrl& url, const QStringList& fields, int timeoutMs);

// A file sent as one part of a multipart form.
struct FormFile {
    QString name;         // the field's name
    QString path;         // the file to send
    QString contentType;  // the part's content type
};

struct PostAnswer {
    bool ok = false;      // the server answered without an error status
    QByteArray body;
    QString error;        // why not, when not ok
};

// Posts "name=value" fields and files as multipart/form-data (the e-mail
// gateway's form) and waits as postForm does. A file that cannot be read
// fails the post before anything is sent.
PostAnswer postMultipartForm(const QUrl& url, const QStringList& fields, const QList<FormFile>& files, int timeoutMs);

// Fetches the address with GET and waits as postForm does; `ok` when the
// server answered without an error status, with the answer's body.
PostAnswer httpGet(const QUrl& url, int timeoutMs);

}  // namespace znet
