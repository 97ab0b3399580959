#include "core/DepositBalances.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

QString DepositBalancesStatement(const QString& accountsCondition, const QDate& businessDate)
{
    const QDate first(businessDate.year(), businessDate.month(), 1);
    const QDate last(businessDate.year(), businessDate.month(), businessDate.daysInMonth());
    // r: each row of the chosen accounts with its sign and whether it lies
    // in the business month, read from the accounts by their key to their
    // rows (the read locks what it passes until the save or run commits: a
    // scan of the rows would hold every deposit's); t: the sums per account (none for an account
    // without rows). A closed account (principal 0 and at least one row)
    // keeps no negative interest or tax of the month.
    return QStringLiteral(
               "UPDATE %1.deposito d FORCE INDEX (PRIMARY) LEFT JOIN ("
               "SELECT no_rekening, COUNT(*) AS n, COALESCE(SUM(s * COALESCE(pokok_trans, 0)), 0) AS pokok, "
               "COALESCE(SUM(IF(bln, s * COALESCE(bunga_trans, 0), 0)), 0) AS bunga, "
               "COALESCE(SUM(IF(bln, s * COALESCE(pajak_trans, 0), 0)), 0) AS pajak, "
               "COALESCE(SUM(s * COALESCE(titipan_trans, 0)), 0) AS titipan, "
               "COALESCE(SUM(s * COALESCE(titipan_pokok_trans, 0)), 0) AS titipan_pokok, "
               "COALESCE(SUM(s * COALESCE(titipan_pajak_trans, 0)), 0) AS titipan_pajak, "
               "COALESCE(SUM(IF(bln, s * COALESCE(bunga_trans_bmhd, 0), 0)), 0) AS bmhd "
               "FROM (SELECT x.no_rekening, CASE FLOOR(x.my_kode_trans / 100) WHEN 1 THEN 1 WHEN 2 THEN -1 ELSE 0 END AS s, "
               "x.tgl_trans BETWEEN %3 AND %4 AS bln, x.pokok_trans, x.bunga_trans, x.pajak_trans, x.titipan_trans, "
               "x.titipan_pokok_trans, x.titipan_pajak_trans, x.bunga_trans_bmhd "
               "FROM %1.deposito d FORCE INDEX (PRIMARY) STRAIGHT_JOIN %1.deptrans x FORCE INDEX (ix_rek_tgl) ON "
               "x.no_rekening = d.no_rekening WHERE %2) r "
               "GROUP BY no_rekening) t ON t.no_rekening = d.no_rekening "
               "SET d.saldo_akhir_pokok = COALESCE(t.pokok, 0), d.status_aktif = IF(COALESCE(t.pokok, 0) = 0 AND t.n > 0, 3, 1), "
               "d.saldo_akhir_bunga = IF(COALESCE(t.pokok, 0) = 0 AND t.n > 0 AND t.bunga < 0, 0, COALESCE(t.bunga, 0)), "
               "d.saldo_akhir_pajak = IF(COALESCE(t.pokok, 0) = 0 AND t.n > 0 AND t.pajak < 0, 0, COALESCE(t.pajak, 0)), "
               "d.saldo_akhir_titipan = COALESCE(t.titipan, 0), d.saldo_akhir_titipan_pokok = COALESCE(t.titipan_pokok, 0), "
               "d.saldo_akhir_titipan_pajak = COALESCE(t.titipan_pajak, 0), d.saldo_akhir_bunga_bmhd = COALESCE(t.bmhd, 0) "
               "WHERE %2")
        .arg(DbName, accountsCondition, SqlDate(first), SqlDate(last));
}

QString DepositBalanceStatement(const QString& no_rekening, const QDate& businessDate)
{
    return DepositBalancesStatement(QStringLiteral("d.no_rekening = ") + QuotedStr(no_rekening), businessDate);
}

bool RecalcDepositBalance(const QString& no_rekening) { return RunSQL(DepositBalanceStatement(no_rekening, SystemDate)); }

Amount DepositBalanceAt(const QString& no_rekening, const QDate& date)
{
    return Amount::fromText(
        GetSQLValue(QStringLiteral("SELECT %1.DepGetSaldoAkhir(%2, %3)").arg(DbName, QuotedStr(no_rekening), SqlDate(date))));
}
