// The program's HTTP clients and network state: each call goes to the
// network library (platform/net/NetLibrary.h), opened from the program's own
// folder on the first call under its fixed name, so that Qt Network and the
// libraries behind it are loaded only once the network is used. When the
// library cannot be opened, each call fails as a failed request does, with
// the reason.
#include "platform/net/NetLibrary.h"

#include <QCoreApplication>

namespace znet {

namespace {

struct Opened {
    const NetEntries* entries = nullptr;
    QString reason;
};

const Opened& opened()
{
    static const Opened library = [] {
        Opened o;
        const QString path = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(kNetLibrary);
        o.entries = openNetLibrary(path, &o.reason);
        o.reason = QStringLiteral("Program tidak lengkap, layanan jaringan tidak dapat dibuka: ") + o.reason;
        return o;
    }();
    return library;
}

const NetEntries* net() { return opened().entries; }

PostAnswer unavailable()
{
    PostAnswer a;
    a.error = opened().reason;
    return a;
}

}  // namespace

bool postForm(const QUrl& url, const QStringList& fields, int timeoutMs)
{
    return net() && net()->postForm(url, fields, timeoutMs);
}

PostAnswer postMultipartForm(const QUrl& url, const QStringList& fields, const QList<FormFile>& files, int timeoutMs)
{
    return net() ? net()->postMultipartForm(url, fields, files, timeoutMs) : unavailable();
}

PostAnswer httpGet(const QUrl& url, int timeoutMs) { return net() ? net()->httpGet(url, timeoutMs) : unavailable(); }

DownloadResult httpDownload(const QUrl& url, const QString& file, int timeoutMs, const TransferProgress& progress)
{
    return net() ? net()->httpDownload(url, file, timeoutMs, progress) : DownloadResult{false, opened().reason, 0};
}

Reachability networkReachability() { return net() ? net()->networkReachability() : Reachability::Unknown; }

}  // namespace znet
