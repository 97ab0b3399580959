/*
 * Reads and recomputes the principal of interbank accounts through SQL built around a quoted
 * account number. The balance reads and two of the recomputations leave the arithmetic to
 * functions and procedures in the database. Only the borrowing status is worked out in SQL text
 * written here, which RecalcBorrowingStatus runs and other code can also obtain as plain text.
 */
#include "core/InterbankBalances.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

Amount PlacementBalanceAt(const QString& account, const QDate& date)
{
    return Amount::fromText(
        GetSQLValue(QStringLiteral("SELECT %1.ABAGetSaldoAkhir(%2, %3) AS hasil").arg(DbName, QuotedStr(account), SqlDate(date))));
}

bool RecalcPlacementBalance(const QString& account)
{
    return RunSQL(QStringLiteral("CALL %1.sp_ABASetSaldoAkhir(%2)").arg(DbName, QuotedStr(account)));
}

Amount BorrowingBalanceAt(const QString& account, const QDate& date)
{
    return Amount::fromText(
        GetSQLValue(QStringLiteral("SELECT %1.ABPGetSaldoAkhir(%2, %3) AS hasil").arg(DbName, QuotedStr(account), SqlDate(date))));
}

bool RecalcBorrowingBalance(const QString& account)
{
    return RunSQL(QStringLiteral("CALL %1.sp_ABPSetSaldoAkhir(%2)").arg(DbName, QuotedStr(account)));
}

// The hundreds of my_kode_trans pick the family. Draws of 1000 and repayments of 400 leave saldo
// 600, so status 1 and, if verified, no tgl_lunas; 600 more brings saldo to 0, and a verified row
// gets status 2 and the latest repayment's date. The inner SELECT has no GROUP BY, so it yields
// one row even for an account without transactions, and COALESCE turns its sums into 0 so that the
// join still updates the account.
QString BorrowingStatusStatement(const QString& account)
{
    // One statement: the counts, the principal and the last repayment come
    // from the rows in the same read that writes them, so a row saved
    // between two statements cannot leave the status and the balance apart.
    return QStringLiteral(
               "UPDATE %1.abp a JOIN (SELECT COALESCE(SUM(CASE FLOOR(my_kode_trans / 100) WHEN 1 THEN kre_pokok "
               "WHEN 3 THEN -kre_pokok ELSE 0 END), 0) AS saldo, COALESCE(SUM(FLOOR(my_kode_trans / 100) = 1), 0) AS n_cair, "
               "COALESCE(SUM(FLOOR(my_kode_trans / 100) = 3), 0) AS n_bayar, MAX(IF(FLOOR(my_kode_trans / 100) = 3, tgl_trans, NULL)) "
               "AS tgl_bayar FROM %1.abptrans WHERE no_rekening = %2) t "
               "SET a.tgl_lunas = CASE WHEN a.verifikasi = 1 AND t.n_cair > 0 AND t.n_bayar > 0 AND t.saldo = 0 THEN t.tgl_bayar "
               "WHEN a.verifikasi = 1 AND t.n_cair > 0 AND t.saldo > 0 THEN NULL ELSE a.tgl_lunas END, "
               "a.saldo_akhir_pokok = t.saldo, a.status = IF(t.saldo <> 0, 1, IF(a.verifikasi = 1, 2, 0)) "
               "WHERE a.no_rekening = %2")
        .arg(DbName, QuotedStr(account));
}

bool RecalcBorrowingStatus(const QString& account) { return RunSQL(BorrowingStatusStatement(account)); }
