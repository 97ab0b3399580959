// libcurl is opened the first time a mail or download needs it, not when the
// program starts: with its TLS, Kerberos, LDAP and SSH libraries it is the
// largest set of libraries the program loads, and the login form needs none
// of it. These are the curl functions the network clients call, each
// forwarding to the library opened on demand; a workstation without libcurl
// gets a failed transfer instead of a program that does not start.

#include "platform/OnDemandLibrary.h"

#include <curl/curl.h>

#include <cstdarg>

#define CURL_REAL(name) ZPLAT_ON_DEMAND(zplat::kCurlLibrary, name)

// The program's own: never exported, see platform/OnDemandLibrary.h.
#pragma GCC visibility push(hidden)
extern "C" {

// Parenthesised names: curl.h defines some of these as checking macros.
CURLcode(curl_global_init)(long flags)
{
    CURL_REAL(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL*(curl_easy_init)(void)
{
    CURL_REAL(curl_easy_init);
    return real ? real() : nullptr;
}

void(curl_easy_cleanup)(CURL* c)
{
    CURL_REAL(curl_easy_cleanup);
    if (real)
        real(c);
}

CURLcode(curl_easy_perform)(CURL* c)
{
    CURL_REAL(curl_easy_perform);
    return real ? real(c) : CURLE_FAILED_INIT;
}

const char*(curl_easy_strerror)(CURLcode rc)
{
    CURL_REAL(curl_easy_strerror);
    return real ? real(rc) : "libcurl could not be loaded";
}

// The value's type follows from the option's number, as curl itself reads
// it: long, pointer, function pointer, curl_off_t, blob pointer.
CURLcode(curl_easy_setopt)(CURL* c, CURLoption option, ...)
{
    CURL_REAL(curl_easy_setopt);
    if (!real)
        return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    CURLcode rc;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        rc = real(c, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        rc = real(c, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        rc = real(c, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        rc = real(c, option, va_arg(args, curl_off_t));
    else
        rc = real(c, option, va_arg(args, void*));
    va_end(args);
    return rc;
}

curl_slist*(curl_slist_append)(curl_slist* list, const char* text)
{
    CURL_REAL(curl_slist_append);
    return real ? real(list, text) : nullptr;
}

void(curl_slist_free_all)(curl_slist* list)
{
    CURL_REAL(curl_slist_free_all);
    if (real)
        real(list);
}

curl_mime*(curl_mime_init)(CURL* c)
{
    CURL_REAL(curl_mime_init);
    return real ? real(c) : nullptr;
}

void(curl_mime_free)(curl_mime* mime)
{
    CURL_REAL(curl_mime_free);
    if (real)
        real(mime);
}

curl_mimepart*(curl_mime_addpart)(curl_mime* mime)
{
    CURL_REAL(curl_mime_addpart);
    return real ? real(mime) : nullptr;
}

CURLcode(curl_mime_data)(curl_mimepart* part, const char* data, size_t size)
{
    CURL_REAL(curl_mime_data);
    return real ? real(part, data, size) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_type)(curl_mimepart* part, const char* type)
{
    CURL_REAL(curl_mime_type);
    return real ? real(part, type) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_encoder)(curl_mimepart* part, const char* encoding)
{
    CURL_REAL(curl_mime_encoder);
    return real ? real(part, encoding) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_filename)(curl_mimepart* part, const char* name)
{
    CURL_REAL(curl_mime_filename);
    return real ? real(part, name) : CURLE_FAILED_INIT;
}

CURLcode(curl_mime_filedata)(curl_mimepart* part, const char* path)
{
    CURL_REAL(curl_mime_filedata);
    return real ? real(part, path) : CURLE_FAILED_INIT;
}

}  // extern "C"
#pragma GCC visibility pop

#undef CURL_REAL
