#include "security/AuthorisationRequest.h"

#include "core/DataModule.h"
#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/SystemInfo.h"
#include "core/WuxosoftVAR.h"
#include "platform/db/SqlQuery.h"

namespace {

QString requestTable() { return DbAcc + QStringLiteral(".flg_otorisasi"); }

}  // namespace

QString InsertAuthorisationRow(const AuthorisationRow& row)
{
    // The id and the server's time in one round trip; the id is ours alone
    // the moment the function returns, whatever other workstations do.
    zdb::SqlQuery reserve(&dm_qln1->MyCon2, StatementPrefix()
                              + QStringLiteral("SELECT %1.get_auto_next_id(%2, 'flg_otorisasi') AS id, %1.get_jam() AS jam")
                                    .arg(DbName, QuotedStr(DbAcc)));
    reserve.openOrThrow();
    const QString id = reserve.text(QStringLiteral("id"));
    const QString jam = reserve.text(QStringLiteral("jam"));
    if (id.isEmpty() || id == QStringLiteral("0"))
        throw zdb::DbError(QStringLiteral("get_auto_next_id gave no id for flg_otorisasi"));
    const QString columns = QStringLiteral("id, user_id, modul, ip, pesan, tgl, jam, otorisasi, subject")
        + (row.stampApproval ? QStringLiteral(", waktu_otorisasi") : QString());
    const QString values = QStringList{QuotedStr(id), QuotedStr(row.user_id), QuotedStr(row.modul),
                                       QuotedStr(GetLocalIP()), QuotedStr(row.pesan), SqlDate(SystemDate),
                                       QuotedStr(jam), QuotedStr(row.otorisasi), QuotedStr(row.subject)}
                               .join(QStringLiteral(", "))
        + (row.stampApproval ? QStringLiteral(", NOW()") : QString());
    if (!InsertRow(requestTable(), columns, values))
        return QString();
    return id;
}

QString ReadRequestAnswer(const QString& id, bool withNoResponse)
{
    const QString states = withNoResponse ? QStringLiteral("'1','2','9'") : QStringLiteral("'1','2'");
    const QString state = GetSQLValue(QStringLiteral("SELECT otorisasi AS hasil FROM %1 WHERE id=%2 AND otorisasi IN (%3)")
                                          .arg(requestTable(), QuotedStr(id), states));
    return state.isEmpty() ? RequestOpen : state;
}

QString ReadRejectionReason(const QString& id)
{
    return GetSQLValue(QStringLiteral("SELECT keterangan AS hasil FROM %1 WHERE id=%2").arg(requestTable(), QuotedStr(id)));
}

bool WithdrawRequest(const QString& id)
{
    return RunSQL(QStringLiteral("DELETE FROM %1 WHERE id=%2 AND otorisasi=%3")
                      .arg(requestTable(), QuotedStr(id), QuotedStr(RequestOpen)));
}

QString NextWaitingRequest(const QString& userId, const QDate& date, const QStringList& skippedKinds)
{
    QString skipped;
    if (!skippedKinds.isEmpty()) {
        QStringList quoted;
        for (const QString& kind : skippedKinds)
            quoted << QuotedStr(kind);
        skipped = QStringLiteral(" AND modul NOT IN (%1)").arg(quoted.join(QStringLiteral(", ")));
    }
    const QString id = GetSQLValue(QStringLiteral("SELECT id AS hasil FROM %1 WHERE user_id=%2 AND tgl=%3 AND otorisasi=%4%5 "
                                                  "ORDER BY id LIMIT 1")
                                       .arg(requestTable(), QuotedStr(userId), SqlDate(date), QuotedStr(RequestOpen), skipped));
    return id.isEmpty() ? QStringLiteral("0") : id;
}

QString ReadRequestText(const QString& id)
{
    return GetSQLValue(QStringLiteral("SELECT pesan AS hasil FROM %1 WHERE id=%2").arg(requestTable(), QuotedStr(id)));
}

bool AnswerRequest(const QString& id, const QString& approverUserId, bool approved, const QString& reason)
{
    // Only the authoriser asked answers, and only while the request waits:
    // a withdrawn or already answered request is left as it is.
    const QString answer = approved ? QStringLiteral("otorisasi=%1").arg(QuotedStr(RequestApproved))
                                    : QStringLiteral("otorisasi=%1, keterangan=%2").arg(QuotedStr(RequestRejected), QuotedStr(reason));
    return UpdateRows(requestTable(), answer,
                      QStringLiteral("WHERE id=%1 AND user_id=%2 AND otorisasi=%3")
                          .arg(QuotedStr(id), QuotedStr(approverUserId), QuotedStr(RequestOpen)));
}
