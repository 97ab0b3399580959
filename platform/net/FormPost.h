#pragma once
// HTTP form posts of "name=value" fields (application/x-www-form-urlencoded),
// as the notice services of the authorisation requests expect them.

#include <QByteArray>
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

}  // namespace znet
