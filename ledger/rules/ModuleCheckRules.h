#pragma once
// The module-versus-ledger check: the thirteen modules whose transactions
// are compared with the journal on their GL accounts, the setting that
// names each module's accounts, and how a transaction is matched with its
// journal by the module code it carries.

#include <QString>
#include <QStringList>
#include <vector>

namespace ledger::rules {

enum class CheckModule {
    Tabungan, Deposito, Kredit, ABA, ABP, Inventaris, PYAD, DepositoInsentif, KreditInsentif, Asuransi, Notaris,
    BiayaPenanganan, JurnalUmum
};

struct CheckModuleInfo {
    CheckModule module;
    QString item;
    QString settingKey;    // empty: the module reads no account setting
    QString defaultAccounts;
};
const std::vector<CheckModuleInfo>& CheckModules();
const CheckModuleInfo& CheckModuleAt(int index);

// How a transaction of the module list finds its source row, its journal
// and its ledger line, by the module code it carries.
enum class MatchKind {
    OwnJournal,      // no module code: the journal's source is the row's own id
    VirtualAccount,  // "MVA"
    PaymentChannel,  // "PVA", "VXR", "RFF", "PPT", "PPM", "PPR", "TKL": journal of the chosen office itself
    Savings,         // "TAB"
    Deposit,         // "DEP"
    Loan,            // "KRE", "ASS", "BPG", "NTS"
    None,            // any other code: the row stays
};
MatchKind MatchKindOf(const QString& modul_id_source);
const QStringList& PaymentChannelCodes();

// The table and column whose row must exist for a row of the given match
// kind within a module ("tabtrans.tabtrans_id" and the like); the
// incentive, insurance, notary and handling-cost modules look in their own
// tables.
struct SourceRow {
    QString table;
    QString column;
    bool byOwnId = false;  // compared with the row's trans_id (else its trans_id_source)
};
SourceRow SourceRowOf(MatchKind kind, CheckModule module);

}  // namespace ledger::rules
