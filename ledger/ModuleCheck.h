#pragma once
// The statements of the module-versus-ledger check, on the two work tables
// of one screen: the module list (the module's transactions, one row per
// source transaction whose total is not 0) and the ledger list (the
// period's journals on the module's GL accounts, one row per journal with
// its total in the accounts' normal direction). Matching removes from the
// module list every transaction whose source row, journal and ledger row
// of the same absolute amount exist, a group of transactions at a time.
//
// Both work tables are session temporary tables of the connection given
// here: every call on one check, and every read of its lists, goes through
// that same connection, so that two workstations (or one login on two) never
// see or replace each other's lists.
//
// Office "*" checks every branch; otherwise the offices of the chosen
// branch. Every statement raises zdb::DbError.

#include "ledger/rules/ModuleCheckRules.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace zdb { class SqlConnection; }

namespace ledger {

struct ModuleCheckRun {
    QString moduleTable;  // DbTemp + ".MyT1" + user + stamp
    QString ledgerTable;  // DbTemp + ".MyT2" + user + stamp
    rules::CheckModule module = rules::CheckModule::Tabungan;
    QDate from;
    QDate to;
    QString branch;       // "*" or a branch code
    QString accounts;     // the module's account setting as read
};

// Rebuilds both work tables. The "ABP" module has no transactions of its
// own: its module list stays empty.
void RefreshModuleCheck(zdb::SqlConnection& c, const ModuleCheckRun& run);

// Removes the matched transactions from the module list, one statement per
// match kind; `rowsLeft` receives what stays. The loan interest accruals
// ("PYAD") whose journal matches but whose loan row carries no such
// interest are returned for the user to decide about (kretrans ids).
QStringList ProcessModuleCheck(zdb::SqlConnection& c, const ModuleCheckRun& run, int* rowsLeft = nullptr);

// The ledger list replaced by the journal lines of one transaction (its
// journal by source id, or for "Jurnal Umum" by its own id).
void LedgerOfTransaction(zdb::SqlConnection& c, const ModuleCheckRun& run, const QString& key);

// Removes one transaction from the module list.
void DropFromModuleList(zdb::SqlConnection& c, const ModuleCheckRun& run, const QString& transId);

}  // namespace ledger
