/*
 * Fetches a web address into a file and blocks the caller until the transfer has ended, while a
 * local event loop keeps network events running. The body goes to a QSaveFile piece by piece, and
 * the target is replaced only by the commit at the end. Every failure before that returns a reason
 * and leaves an existing target file as it was.
 */
#include "platform/net/Download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

#include <memory>

namespace znet {

namespace {

DownloadResult downloadFailure(const QString& why) { return DownloadResult{false, why, 0}; }

}  // namespace

DownloadResult httpDownload(const QUrl& url, const QString& file, int timeoutMs, const TransferProgress& progress)
{
    if (!url.isValid() || url.host().isEmpty()
        || (url.scheme() != QStringLiteral("http") && url.scheme() != QStringLiteral("https")))
        return downloadFailure(QStringLiteral("invalid address \"%1\"").arg(url.toString()));
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return downloadFailure(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));

    QNetworkAccessManager http;
    QNetworkRequest request{url};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Skips any cached copy, so the bytes come from the server.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(http.get(request));
    bool writeFailed = false;
    // A short write only sets the flag; the outcome is decided after the loop, once the reply has
    // finished.
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), [&] {
        const QByteArray chunk = reply->readAll();
        if (out.write(chunk) != chunk.size())
            writeFailed = true;
    });
    // Qt gives -1 for an unknown total, which the callback receives as 0.
    if (progress)
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(),
                         [&](qint64 received, qint64 total) { progress(received, std::max<qint64>(total, 0)); });
    QEventLoop wait;
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    const QByteArray rest = reply->readAll();
    if (out.write(rest) != rest.size())
        writeFailed = true;
    // Tested before writeFailed, so the network's reason wins when both went wrong.
    if (reply->error() != QNetworkReply::NoError) {
        out.cancelWriting();
        return downloadFailure(reply->errorString());
    }
    if (writeFailed) {
        out.cancelWriting();
        return downloadFailure(QStringLiteral("cannot write %1").arg(file));
    }
    // Read before commit(), which closes the file.
    const qint64 size = out.size();
    if (!out.commit())
        return downloadFailure(QStringLiteral("cannot write %1: %2").arg(file, out.errorString()));
    return DownloadResult{true, {}, size};
}

}  // namespace znet
