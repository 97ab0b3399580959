/*
 * Builds the SMS recap's SQL text, with the status choice as a ready condition for it.
 */
#include "reports/security/RekapSmsRules.h"

namespace zreport {

SmsStatusFilter SmsStatus(const QString& choice)
{
    if (choice == QStringLiteral("Terikirim"))
        return {QStringLiteral(" AND `status`=1"), QStringLiteral(", SMS Terkirim")};
    if (choice == QStringLiteral("Tidak Terkirim"))
        return {QStringLiteral(" AND `status`=2"), QStringLiteral(", SMS Tidak Terkirim")};
    return {};
}

// WHERE 1=1 lets the conditions start with AND or be empty. The result is three statements in one
// text, so the connection must accept several at once; the variables come first because the SELECT
// on the view depends on them.
QString RekapSmsSql(const QString& dbName, const QDate& start, const QDate& end, const QString& conditions)
{
    // The dates are the program's own values, written as date literals.
    return QStringLiteral("SELECT '%2' INTO @pv_tgl_awal; SELECT '%3' INTO @pv_tgl_akhir; "
                          "SELECT * FROM %1.vqln_rekap_sms WHERE 1=1%4 ORDER BY kode_kantor_nasabah, tgl_trans, kode_pesan")
        .arg(dbName, start.toString(Qt::ISODate), end.toString(Qt::ISODate), conditions);
}

}  // namespace zreport
