#include "core/QueueRows.h"

#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlConnection.h"

QString NoticeRowInsert(const QString& subject, const QString& body, const QString& recipients)
{
    return QStringLiteral("INSERT INTO %1.sys_pesan (user_id, waktu, subject, pesan, email_to, via_email, flg_aktif) "
                          "VALUES ('0', NOW(), %2, %3, %4, '1', 1);")
        .arg(DbName, QuotedStr(subject), QuotedStr(body), QuotedStr(recipients));
}

namespace {

void checkJob(const QString& modul, const QString& callText)
{
    bool letters = !modul.isEmpty() && modul.size() <= 3;
    for (QChar c : modul)
        letters = letters && c.isLetter() && c.unicode() < 128;
    if (!letters || callText.size() > 250)
        throw zdb::DbError(QStringLiteral("Job %1 tidak dapat diantrikan: %2").arg(modul, callText));
}

}  // namespace

QString JobRowInsert(const QString& modul, const QString& callText)
{
    checkJob(modul, callText);
    return QStringLiteral("INSERT INTO %1.`sys_jobtodo` SET `modul`=%2, `job_todo`=%3, `created`=NOW();")
        .arg(DbName, QuotedStr(modul), QuotedStr(callText));
}

QString JobRowsInsert(const QString& modul, const QStringList& callTexts)
{
    QStringList rows;
    for (const QString& callText : callTexts) {
        checkJob(modul, callText);
        rows << QStringLiteral("(%1, %2, NOW())").arg(QuotedStr(modul), QuotedStr(callText));
    }
    return QStringLiteral("INSERT INTO %1.`sys_jobtodo` (`modul`, `job_todo`, `created`) VALUES %2;")
        .arg(DbName, rows.join(QStringLiteral(", ")));
}

QString JobRowInsert(const QString& modul, const QString& callText, const QString& no_rekening)
{
    checkJob(modul, callText);
    return QStringLiteral("INSERT INTO %1.`sys_jobtodo` SET no_rekening=%2, `modul`=%3, `job_todo`=%4, `created`=NOW();")
        .arg(DbName, QuotedStr(no_rekening), QuotedStr(modul), QuotedStr(callText));
}
