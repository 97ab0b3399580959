#include "ledger/EodNotices.h"

#include "core/Messages.h"
#include "core/ParamTable.h"
#include "core/PushNotice.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/net/FormPost.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWidget>

namespace ledger {

namespace {

// How long the panel waits for the gateway: the post runs on the user
// interface thread and must not hold a closing for long.
constexpr int kGatewayTimeoutMs = 15000;

bool queueRow(const QString& userId, const QString& recipients, const QString& subject, const QString& body,
              bool viaEmail)
{
    return RunSQL(QStringLiteral("INSERT INTO %1.sys_pesan (user_id, waktu, subject, pesan, email_to, via_email, via_android, "
                                 "flg_aktif) VALUES (%2, NOW(), %3, %4, %5, %6, %7, 1)")
                      .arg(DbName, QuotedStr(userId), QuotedStr(subject), QuotedStr(body), QuotedStr(recipients),
                           viaEmail ? QStringLiteral("'1'") : QStringLiteral("'0'"),
                           viaEmail ? QStringLiteral("'0'") : QStringLiteral("'1'")));
}

// The window is brought above the others for its picture. (Changing its
// window flags instead would hide and show it again, which ends a modal
// panel's own loop.)
class OnTopWhileTaken {
public:
    explicit OnTopWhileTaken(QWidget* w)
    {
        if (w) {
            w->raise();
            w->activateWindow();
        }
    }
};

QString shotName(const QString& prefix)
{
    return prefix + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".jpg");
}

}  // namespace

bool QueueMail(const QString& recipients, const QString& subject, const QString& body)
{
    return queueRow(QStringLiteral("0"), recipients, subject, body, true);
}

bool QueuePhoneNotice(const QString& userId, const QString& subject, const QString& body)
{
    return queueRow(userId, QString(), subject, body, false);
}

PrivateScreenshot::PrivateScreenshot(QWidget* window)
{
    // QTemporaryDir makes its folder for the owner alone.
    if (!dir_.isValid())
        return;
    const QString file = dir_.filePath(shotName(window ? QStringLiteral("mail_to_it") : QStringLiteral("proses_eod")));
    OnTopWhileTaken onTop(window);
    const bool saved = window ? SaveWindowJpeg(window, file) : SaveDesktopJpeg(file);
    if (saved && MakePrivateFile(file))
        file_ = file;
}

QString KeepWindowScreenshot(QWidget* window, const QString& prefix)
{
    const QString file = AppDir() + shotName(prefix);
    OnTopWhileTaken onTop(window);
    return SaveWindowJpeg(window, file) ? file : QString();
}

void PostGatewayMail(const QString& subject, const QString& to, const QString& cc, const QString& body,
                     const QString& picture)
{
    HostKirimEmail = GetParam(QStringLiteral("HOST_KIRIM_EMAIL"), QStringLiteral("http://localhost:3838/email"));
    QStringList fields{QStringLiteral("subyek=") + subject, QStringLiteral("tujuan=") + to};
    if (!cc.isEmpty())
        fields << QStringLiteral("cc=") + cc;
    fields << QStringLiteral("pesan=") + body;
    QList<znet::FormFile> files;
    if (!picture.isEmpty() && QFile::exists(picture))
        files << znet::FormFile{QStringLiteral("attach1"), picture, QStringLiteral("application/x-www-form-urlencoded")};
    const znet::PostAnswer answer = znet::postMultipartForm(QUrl(HostKirimEmail), fields, files, kGatewayTimeoutMs);
    if (!answer.ok)
        return;
    const QJsonDocument reply = QJsonDocument::fromJson(answer.body);
    if (reply.isObject() && reply.object().contains(QStringLiteral("message")))
        ShowMsg(1, QStringLiteral("Status : ") + reply.object().value(QStringLiteral("message")).toVariant().toString());
}

void PushEodNotice(const std::function<QStringList(const QString& addressee, bool toHeadOfIt)>& linesFor)
{
    if (OtorisasiAndroid != QStringLiteral("YA"))
        return;
    auto push = [&](const QString& addressee, bool toHeadOfIt) {
        QStringList fields = linesFor(addressee, toHeadOfIt);
        try {
            SendAuthPush(fields, addressee, QStringLiteral("0"));
        } catch (const zdb::DbError&) {
            // A notice never stops the end of day.
        }
    };
    push(LoginUserId, false);
    if (HeadItUserId.trimmed().isEmpty())
        return;
    push(HeadItUserId, true);
    QString parent;
    try {
        parent = LookupText(DbName + QStringLiteral(".`user`"), QStringLiteral("user_id"), HeadItUserId,
                            QStringLiteral("user_id_induk"));
    } catch (const zdb::DbError&) {
    }
    if (!parent.trimmed().isEmpty())
        push(parent.trimmed(), true);
}

QString ServerTimeText() { return GetSQLValue(QStringLiteral("SELECT %1.get_jam() AS hasil").arg(DbName)); }

}  // namespace ledger
