#include "core/PushNotice.h"

#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace {

// application/x-www-form-urlencoded body of "name=value" lines.
QByteArray formBody(const QStringList& fields)
{
    QByteArrayList parts;
    for (const QString& field : fields) {
        const qsizetype eq = field.indexOf(u'=');
        const QString name = eq < 0 ? field : field.left(eq);
        const QString value = eq < 0 ? QString() : field.mid(eq + 1);
        parts << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    return parts.join('&');
}

}  // namespace

bool SendAuthPush(QStringList& fields, const QString& authoriserUserId, const QString& mode)
{
    Q_UNUSED(mode);
    const QString token = LookupText(DbName + QStringLiteral(".user"), QStringLiteral("user_id"), authoriserUserId,
                                     QStringLiteral("fcm_token"));
    const QString address = GetParam(QStringLiteral("NEW_NOTIF_OTORISASI"), QString());
    if (IsBlank(token))
        return true;
    if (!IsInternetConnected())
        return true;
    fields << QStringLiteral("token=") + token << QStringLiteral("title=Notifikasi Zentara Online")
           << QStringLiteral("type=otorisasi");

    QNetworkAccessManager http;
    QNetworkRequest request{QUrl(address.trimmed())};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(AuthPushTimeoutMs);
    QNetworkReply* reply = http.post(request, formBody(fields));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished())
        wait.exec(QEventLoop::ExcludeUserInputEvents);  // no second click while the post runs
    const bool ok = reply->error() == QNetworkReply::NoError;
    delete reply;
    return ok;
}
