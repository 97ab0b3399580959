/*
 * Posts name=value fields as a URL-encoded form and blocks on a local event loop until the reply
 * finishes, reporting just success or failure.
 */
#include "platform/net/FormPost.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace znet {

QByteArray formEncode(const QStringList& fields)
{
    QByteArrayList parts;
    for (const QString& field : fields) {
        // The first "=" splits, so "a=b=c" gives the name "a" and the value "b=c", sent as
        // "a=b%3Dc".
        const qsizetype eq = field.indexOf(u'=');
        const QString name = eq < 0 ? field : field.left(eq);
        const QString value = eq < 0 ? QString() : field.mid(eq + 1);
        parts << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return parts.join('&');
}

bool postForm(const QUrl& url, const QStringList& fields, int timeoutMs)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    QNetworkAccessManager http;
    QNetworkRequest request{url};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = http.post(request, formEncode(fields));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // A reply that is already done would not emit finished again, and the loop would then wait for
    // ever.
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);  // no second click while the post runs
    const bool ok = reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}

}  // namespace znet
