/*
 * Sends HTTP GETs and form posts through Qt Network and blocks until the answer is in. Each
 * request checks the address, builds its own access manager and request, and hands the reply to
 * one shared waiter, which collects the outcome and deletes the reply. A positive time-out on the
 * request ends the wait when the server goes silent.
 */
#include "platform/net/FormPost.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace znet {

namespace {

// "name=value"; a field without "=" is a name with an empty value.
std::pair<QString, QString> splitField(const QString& field)
{
    // Splits at the first "=": "a=b=c" gives "a" and "b=c".
    const qsizetype eq = field.indexOf(u'=');
    return {eq < 0 ? field : field.left(eq), eq < 0 ? QString() : field.mid(eq + 1)};
}

}  // namespace

QByteArray formEncode(const QStringList& fields)
{
    QByteArrayList parts;
    for (const QString& field : fields) {
        const auto [name, value] = splitField(field);
        parts << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return parts.join('&');
}

namespace {

// Waits for the reply on a local loop that takes no user input (no second
// click while a request runs) and collects its outcome.
PostAnswer awaitReply(QNetworkReply* reply)
{
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // A reply that is already done has emitted finished before, and the loop would then never be
    // left.
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    PostAnswer a;
    a.ok = reply->error() == QNetworkReply::NoError;
    // Must be read before the delete. The body is kept on an error status too, so a caller can see
    // what the server said.
    a.body = reply->readAll();
    if (!a.ok)
        a.error = reply->errorString();
    delete reply;
    return a;
}

bool isHttpAddress(const QUrl& url) { return url.isValid() && !url.host().isEmpty(); }

}  // namespace

bool postForm(const QUrl& url, const QStringList& fields, int timeoutMs)
{
    if (!isHttpAddress(url))
        return false;
    QNetworkAccessManager http;
    QNetworkRequest request{url};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(timeoutMs);
    return awaitReply(http.post(request, formEncode(fields))).ok;
}

PostAnswer postMultipartForm(const QUrl& url, const QStringList& fields, const QList<FormFile>& files, int timeoutMs)
{
    PostAnswer failed;
    if (!isHttpAddress(url)) {
        failed.error = QStringLiteral("invalid address");
        return failed;
    }
    QHttpMultiPart form(QHttpMultiPart::FormDataType);
    for (const QString& field : fields) {
        const auto [name, value] = splitField(field);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(name));
        part.setBody(value.toUtf8());
        form.append(part);
    }
    for (const FormFile& f : files) {
        QFile file(f.path);
        if (!file.open(QIODevice::ReadOnly)) {
            failed.error = file.errorString();
            return failed;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, f.contentType);
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"").arg(f.name, QFileInfo(f.path).fileName()));
        // The content is copied into the part because the QFile closes at the end of this pass;
        // the whole file is thus held in memory until the post is over.
        part.setBody(file.readAll());
        form.append(part);
    }
    QNetworkAccessManager http;
    QNetworkRequest request{url};
    request.setTransferTimeout(timeoutMs);
    // The post only borrows the form and reads it while sending. awaitReply deletes the reply
    // before returning, so the form on the stack outlives its use.
    return awaitReply(http.post(request, &form));
}

PostAnswer httpGet(const QUrl& url, int timeoutMs)
{
    if (!isHttpAddress(url)) {
        PostAnswer failed;
        failed.error = QStringLiteral("invalid address");
        return failed;
    }
    QNetworkAccessManager http;
    QNetworkRequest request{url};
    request.setTransferTimeout(timeoutMs);
    return awaitReply(http.get(request));
}

}  // namespace znet
