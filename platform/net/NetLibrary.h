#pragma once
// The network library libZentaraNet.so: the HTTP clients and the network's
// state, the only parts of the program that need Qt Network and the
// libraries behind it (Kerberos, the proxy resolver, ...). The program
// opens it from its own folder the first time one of them is called, so
// that none of those libraries is loaded before the login form shows.
// Programs that link the clients directly (the tests, the loader) need no
// library.

#include "platform/net/Download.h"
#include "platform/net/FormPost.h"
#include "platform/net/NetworkState.h"

#include <QString>

namespace znet {

// The library's entry points, one per function of FormPost.h, Download.h
// (HTTP) and NetworkState.h, with the same meaning.
struct NetEntries {
    bool (*postForm)(const QUrl& url, const QStringList& fields, int timeoutMs);
    PostAnswer (*postMultipartForm)(const QUrl& url, const QStringList& fields, const QList<FormFile>& files,
                                    int timeoutMs);
    PostAnswer (*httpGet)(const QUrl& url, int timeoutMs);
    DownloadResult (*httpDownload)(const QUrl& url, const QString& file, int timeoutMs,
                                   const TransferProgress& progress);
    Reachability (*networkReachability)();
};

// The library file's name beside the program.
inline constexpr char kNetLibrary[] = "libZentaraNet.so";

// Opens the library at `path` with every symbol bound at once and returns
// its entry points; null, with the loader's reason in `why`, when it cannot.
const NetEntries* openNetLibrary(const QString& path, QString* why);

}  // namespace znet

// The library's one exported symbol: its entry points.
extern "C" const znet::NetEntries* ZentaraNetEntry();
