#pragma once
// The statements of a principal transaction: what the save looks up for the
// posting (accounts by role, branches, the month's accrued interest, the
// fee row), the rows of deposit/rules/PrincipalPosting turned into the
// statements of one save script, and the checks that script repeats on the
// locked deposit before it writes anything.

#include "core/IdSupply.h"
#include "deposit/rules/PrincipalPosting.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace zdb { class SqlConnection; }

namespace deposit {

// "KODE_PERK_AKA_" + branch, default "21201" (stored when missing).
QString DepositInterOfficeAccount(const QString& branch);

// The account's accrued interest payable of the month of `date`: family 1
// less family 2 of bunga_trans_bmhd. Raises zdb::DbError.
Amount MonthBmhd(const QString& no_rekening, const QDate& date);

// Who a posting involves: its code, the deposit, the savings account or GL
// account given, the office of the user who posts, and his cash account
// (the counter account of the cash codes).
struct PostingParties {
    QString kode_trans;
    QString no_rekening;
    QString norek_tabungan;
    QString kode_perk_ob;
    QString userOffice;
    QString tellerCash;
};
// The deposit's dates and fees, the GL accounts of every role, the counter
// account of the code, the branches and their inter-office accounts.
// Raises zdb::DbError.
rules::PostingSetup LookupPostingAccounts(const PostingParties& p);

// What the posting of `p` needs from the database: the accounts, the
// month's accrued interest payable in use (B) and whether the deposit's fee
// row exists. `tellerCash` is the teller's cash account (the counter
// account of codes 100 and 200). Raises zdb::DbError.
rules::PostingSetup LookupPostingSetup(const rules::PrincipalPosting& p, const QString& tellerCash);

// The statements of single rows and journals.
QString DeptransStatement(const rules::DeptransRow& r);
QStringList JournalStatements(const rules::JournalRow& j);
QString FeeStatement(const rules::FeeRow& f);

// The posting lock order (core/SaveScript.h) of a deposit posting: the
// deposit and the savings account of its leg first; the ledger's accounts of
// its journals right before the first journal.
QStringList AccountLockStatements(const QString& no_rekening, const QString& norek_tabungan);
QStringList JournalLockStatements(const std::vector<rules::JournalRow>& journals);

// The statements that write the rows, in the order of the posting.
QStringList PrincipalRowStatements(const rules::PrincipalRows& rows);

// The savings leg of a deposit posting: the savings row (written as the
// savings area writes its rows) and the recomputed balance of its savings
// account.
QStringList SavingsLegStatements(const rules::SavingsRow& row, const QString& jam, const QString& ip_add);

// The checks the save repeats inside its transaction (right after the
// account locks; the deposit row stays locked until the commit), among them
// the month's interest the screen loaded and the accrued part `s` read.
QString PrincipalCheckStatement(const rules::PrincipalPosting& p, const rules::PostingSetup& s);

struct PrincipalScript {
    std::optional<QString> refusal;  // nothing was appended
    qint64 deptrans_id = 0;
};
// Appends the statements of one posting to `batch`: the checks, the rows,
// the notice (when `notice` is given) and the recomputed balances of the
// deposit. Refuses, appending nothing, a posting whose journal has a line
// without an account or does not balance. Raises zdb::DbError when a
// look-up fails.
PrincipalScript BuildPrincipalScript(const rules::PrincipalPosting& p, const QString& tellerCash, QStringList& batch,
                                     const QString& notice = {});

}  // namespace deposit
