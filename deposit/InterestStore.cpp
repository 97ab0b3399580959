/*
 * Assembles the SQL script that saves one interest payment. BuildInterestScript looks up the
 * posting accounts and the interest not accrued, has BuildInterestRows turn them into rows, and
 * appends the resulting statements to the caller's batch. The batch is only filled here, not
 * executed, so the order of appending is the order in which the caller's transaction meets the
 * locks, the check, the rows and the balances.
 */
#include "deposit/InterestStore.h"

#include "core/DateUtils.h"
#include "core/DepositBalances.h"
#include "core/Statements.h"
#include "core/WuxosoftVAR.h"
#include "deposit/PrincipalStore.h"

#include <functional>

namespace deposit {

using namespace rules;

namespace {

// Identifiers of one payment: its row, the 104 row, two journals of up to
// six lines and a savings row.
constexpr int kIdsPerPayment = 18;

}  // namespace

// Both ends of the month count: 10 February 2024 reads 1 to 29 February. Dividing by 100 and
// rounding down keeps codes 100 to 199; other rows add 0.
Amount MonthNotAccruedInterest(const QString& no_rekening, const QDate& date)
{
    const QDate first(date.year(), date.month(), 1);
    const QDate last(date.year(), date.month(), date.daysInMonth());
    return Amount::fromText(GetSQLValue(
        QStringLiteral("select sum(if(floor(my_kode_trans/100)=1,bunga_trans_bmhd,0)) as hasil from %1.deptrans where "
                       "no_rekening=%2 and tgl_trans between %3 and %4")
            .arg(DbName, QuotedStr(no_rekening), SqlDate(first), SqlDate(last))));
}

QString InterestCheckStatement(const InterestPosting& p, Amount notAccrued)
{
    return QStringLiteral("CALL %1.sp_dep_cek_transaksi_bunga(%2, %3, %4, %5, %6);")
        .arg(DbName, QuotedStr(p.no_rekening), SqlDate(p.tgl_trans), p.saldo_bunga.toSql(2), notAccrued.toSql(2), QuotedStr(p.kode_kantor));
}

QStringList InterestRowStatements(const InterestRows& rows)
{
    QStringList out;
    out << DeptransStatement(rows.main);
    // The rows before the journals: the ledger's accounts come last in the
    // posting lock order.
    if (rows.principal)
        out << DeptransStatement(*rows.principal);
    if (rows.savings)
        out << SavingsLegStatements(*rows.savings, rows.main.jam, rows.main.ip_add);
    // Locks for all journals go out before the first journal is written.
    out << JournalLockStatements(rows.journals);
    for (const JournalRow& j : rows.journals)
        out << JournalStatements(j);
    return out;
}

InterestScript BuildInterestScript(const InterestPosting& p, const QString& tellerCash, QStringList& batch, const QString& notice)
{
    InterestScript out;
    PostingSetup setup =
        LookupPostingAccounts({p.kode_trans, p.no_rekening, p.norek_tabungan, p.kode_perk_ob, p.kode_kantor, tellerCash});
    const Amount notAccrued = MonthNotAccruedInterest(p.no_rekening, p.tgl_trans);
    // Only an accrual payment posts this amount; the check below gets notAccrued in either case.
    setup.bmhd = p.accrual ? notAccrued : Amount();
    IdSupply ids(TakeIds(kIdsPerPayment));
    // std::ref hands over the supply itself, not a copy.
    const InterestBuild built = BuildInterestRows(p, setup, std::ref(ids));
    if (built.refusal) {
        out.refusal = built.refusal;
        return out;
    }
    batch << AccountLockStatements(p.no_rekening, p.norek_tabungan);
    batch << InterestCheckStatement(p, notAccrued);
    batch << InterestRowStatements(built.rows);
    if (!notice.isEmpty())
        batch << notice;
    // Follows the rows because the recomputed balances must include them.
    batch << DepositBalanceStatement(p.no_rekening, p.tgl_trans) + u';';
    out.deptrans_id = built.rows.main.deptrans_id;
    return out;
}

}  // namespace deposit
