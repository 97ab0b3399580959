#include "core/DepositBalances.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

QString DepositBalanceStatement(const QString& no_rekening, const QDate& businessDate)
{
    const QDate first(businessDate.year(), businessDate.month(), 1);
    const QDate last(businessDate.year(), businessDate.month(), businessDate.daysInMonth());
    const QString account = QuotedStr(no_rekening);
    // r: each row with its sign and whether it lies in the business month;
    // t: the sums. A closed account (principal 0 and at least one row) keeps
    // no negative interest or tax of the month.
    return QStringLiteral(
               "UPDATE %1.deposito d CROSS JOIN ("
               "SELECT COUNT(*) AS n, COALESCE(SUM(s * COALESCE(pokok_trans, 0)), 0) AS pokok, "
               "COALESCE(SUM(IF(bln, s * COALESCE(bunga_trans, 0), 0)), 0) AS bunga, "
               "COALESCE(SUM(IF(bln, s * COALESCE(pajak_trans, 0), 0)), 0) AS pajak, "
               "COALESCE(SUM(s * COALESCE(titipan_trans, 0)), 0) AS titipan, "
               "COALESCE(SUM(s * COALESCE(titipan_pokok_trans, 0)), 0) AS titipan_pokok, "
               "COALESCE(SUM(s * COALESCE(titipan_pajak_trans, 0)), 0) AS titipan_pajak, "
               "COALESCE(SUM(IF(bln, s * COALESCE(bunga_trans_bmhd, 0), 0)), 0) AS bmhd "
               "FROM (SELECT CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END AS s, "
               "tgl_trans BETWEEN %3 AND %4 AS bln, pokok_trans, bunga_trans, pajak_trans, titipan_trans, "
               "titipan_pokok_trans, titipan_pajak_trans, bunga_trans_bmhd "
               "FROM %1.deptrans WHERE no_rekening = %2) r) t "
               "SET d.saldo_akhir_pokok = t.pokok, d.status_aktif = IF(t.pokok = 0 AND t.n > 0, 3, 1), "
               "d.saldo_akhir_bunga = IF(t.pokok = 0 AND t.n > 0 AND t.bunga < 0, 0, t.bunga), "
               "d.saldo_akhir_pajak = IF(t.pokok = 0 AND t.n > 0 AND t.pajak < 0, 0, t.pajak), "
               "d.saldo_akhir_titipan = t.titipan, d.saldo_akhir_titipan_pokok = t.titipan_pokok, "
               "d.saldo_akhir_titipan_pajak = t.titipan_pajak, d.saldo_akhir_bunga_bmhd = t.bmhd "
               "WHERE d.no_rekening = %2")
        .arg(DbName, account, SqlDate(first), SqlDate(last));
}

bool RecalcDepositBalance(const QString& no_rekening) { return RunSQL(DepositBalanceStatement(no_rekening, SystemDate)); }

Amount DepositBalanceAt(const QString& no_rekening, const QDate& date)
{
    return Amount::fromText(
        GetSQLValue(QStringLiteral("SELECT %1.DepGetSaldoAkhir(%2, %3)").arg(DbName, QuotedStr(no_rekening), SqlDate(date))));
}
