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

// Sets the login of a transfer (none for an empty user) and its TLS rule: a
// password must not cross the network in the clear, so with a login TLS is
// required except for a server on this machine; without one it is used when
// the server offers it. curl keeps its own copies of the texts.
void setCurlLogin(CURL* c, const QString& host, const QString& user, const QString& password);

// "host" or "[v6 address]" as a URL's host part.
QString urlHostPart(const QString& host);

// The text of a failed transfer: curl's own detail when it gave one.
QString curlFailureText(CURLcode rc, const char* errorBuffer);

}  // namespace znet
