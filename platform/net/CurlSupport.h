#pragma once
// What the libcurl clients (SMTP, FTP) share: the one-time library set-up,
// owners of curl's handles, and the rule by which a login must travel
// encrypted.

#include <QString>

#include <curl/curl.h>

namespace znet {

void initCurlOnce();

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// "localhost" or a loopback address: a server on this machine.
bool isLocalHost(const QString& host);

// A password must not cross the network in the clear: with a login, TLS is
// required except for a server on this machine; without one it is used when
// the server offers it.
long tlsPolicy(bool login, const QString& host);

// "host" or "[v6 address]" as a URL's host part.
QString urlHostPart(const QString& host);

// The text of a failed transfer: curl's own detail when it gave one.
QString curlFailureText(CURLcode rc, const char* errorBuffer);

}  // namespace znet
