/*
 * Leaves the arithmetic to the server: the book value comes back as text and is read into the
 * money type, and the recalculation runs the same statement that a save can append to its script.
 */
#include "core/AssetBalances.h"

#include "core/DateUtils.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"

Amount AssetBookValueAt(const QString& inventaris_id, const QDate& date)
{
    return Amount::fromText(GetSQLValue(
        QStringLiteral("SELECT %1.INVGetSaldoAkhir(%2, %3) AS hasil").arg(DbName, QuotedStr(inventaris_id), SqlDate(date))));
}

QString AssetBalanceStatement(const QString& inventaris_id)
{
    return QStringLiteral("CALL %1.sp_INVSetSaldoAkhir(%2)").arg(DbName, QuotedStr(inventaris_id));
}

bool RecalcAssetBalance(const QString& inventaris_id) { return RunSQL(AssetBalanceStatement(inventaris_id)); }
