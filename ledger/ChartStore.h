#pragma once
// The statements that write the chart of accounts (perkiraan): insert, edit,
// delete and the reposting of the detail accounts' totals. Each write is a
// save script of its own (one transaction, applied once); a failure is shown
// with the server's reason and the retry question.

#include <QString>
#include <QStringList>

namespace ledger {

// An account as the entry dialog gives it.
struct AccountEntry {
    QString nama_perk;
    QString kode_perk;
    QString kode_alternatif;
    QString kode_konsolidasi;
    QString kode_induk;
    QString id_induk;  // id_perk of the chosen parent, "0" for a top-level account
    int level_perk = 0;
    QString g_or_d;
    QString d_or_k;
    QString type_perk;
};

// The classes of accounts, in the order the entry dialog offers them.
QStringList AccountClasses();

// Why the account cannot change its code or leave the chart (journal
// lines, sub-accounts, a setting anywhere in its value, lists included, or
// a GL integration definition name it, or the question failed: the
// server's message); empty when nothing does.
QString AccountInUse(const QString& kode_perk);

// A new account with a new identifier and zero balances. Failures are
// shown; false.
bool InsertAccount(const AccountEntry& a, const QString& formName);
// Changes the account whose id_perk is `id_perk`; a new code only while
// nothing names the old one (AccountInUse), else the row stays as it was.
bool UpdateAccount(const QString& id_perk, const AccountEntry& a, const QString& formName);
// Deletes the account while nothing names it, else leaves it.
bool DeleteAccount(const QString& kode_perk, const QString& formName);

// The reposting script: every top-level account's id_induk back to 0, the
// detail accounts' totals to 0 and then, per detail account in the given
// order, AccPerkiraanPostSaldoDK with the sums of all its journal lines. The
// zeroing locks the detail accounts before anything is summed, so a posting
// running at the same time either is in the sums or adds its lines after
// the reposting commits; it is never lost.
QStringList RepostingScript(const QStringList& detailAccounts);
bool RepostChartTotals(const QStringList& detailAccounts, const QString& formName);

}  // namespace ledger
