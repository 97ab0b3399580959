/*
 * Sets libcurl up once and gives its clients shared rules for logins, URL hosts and failure texts;
 * the login rule rests on the test for a local host, since that decides whether TLS is required or
 * merely tried.
 */
#include "platform/net/CurlSupport.h"

#include <mutex>

#include <arpa/inet.h>

namespace znet {

void initCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isLocalHost(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray text = host.trimmed().toLatin1();
    // inet_pton stops at the first NUL, so without this a text that merely starts with a loopback
    // address would pass.
    if (text.contains('\0'))
        return false;
    in_addr v4;
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6;
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    if (IN6_IS_ADDR_V4MAPPED(&v6))
        return v6.s6_addr[12] == 127;
    return IN6_IS_ADDR_LOOPBACK(&v6);
}

void setCurlLogin(CURL* c, const QString& host, const QString& user, const QString& password)
{
    const bool login = !user.isEmpty();
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(login && !isLocalHost(host) ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    if (login) {
        curl_easy_setopt(c, CURLOPT_USERNAME, user.toUtf8().constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.toUtf8().constData());
    }
}

QString urlHostPart(const QString& host) { return host.contains(u':') ? u'[' + host + u']' : host; }

QString curlFailureText(CURLcode rc, const char* errorBuffer)
{
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    return detail.isEmpty() ? QString::fromUtf8(curl_easy_strerror(rc)) : detail;
}

}  // namespace znet
