#include "core/PushNotice.h"

#include "core/ParamTable.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/TextUtils.h"
#include "core/WuxosoftVAR.h"
#include "platform/net/FormPost.h"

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
    return znet::postForm(QUrl(address.trimmed()), fields, AuthPushTimeoutMs);
}
