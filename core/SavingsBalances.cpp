#include "core/SavingsBalances.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

Amount SavingsBalanceAt(const QString& account, const QDate& date)
{
    return Amount::fromText(GetSQLValue(QStringLiteral("SELECT %1.TabGetSaldoAkhir(%2, %3) AS hasil")
                                            .arg(DbName, QuotedStr(account), SqlDate(date))));
}

bool RecalcSavingsBalance(const QString& account)
{
    return RunSQL(QStringLiteral("CALL %1.sp_TabSetSaldoAkhir(%2)").arg(DbName, QuotedStr(account)));
}

Amount BlockedSavingsAt(const QString& account, const QDate& date)
{
    return Amount::fromText(GetSQLValue(
        QStringLiteral("SELECT IFNULL((SELECT SUM(jumlah) FROM %1.tab_blokir_titipan WHERE no_rekening = %2 AND tgl_masuk <= %3), 0)"
                       " - IFNULL((SELECT SUM(jumlah_penarikan) FROM %1.tab_blokir_titipan WHERE no_rekening = %2 "
                       "AND tgl_penarikan <= %3), 0) AS hasil")
            .arg(DbName, QuotedStr(account), SqlDate(date))));
}
