#pragma once
// The statements of the year-end closing of a branch: the balances of its
// income, expense and tax accounts at the process date, and the script that
// posts the closing journal ("CLS") against retained earnings.
//
// The script starts with the branch's guard (sp_acc_kunci_tutup_tahun),
// which holds the branch office's row for the transaction and refuses a
// second closing of the same month, so that two closings started together
// post one journal.

#include "ledger/rules/YearEndRules.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace zdb { class SqlConnection; }

namespace ledger {

// The offices of a branch (kode_cabang); the branch code itself when no
// office names it. Raises zdb::DbError.
QStringList OfficesOfBranch(zdb::SqlConnection& c, const QString& branch);

// Every detail account of the classes the closing closes, with its balance
// in its normal direction over the branch's offices at the end of `date`:
// the latest stored balance snapshot of the branch on or before the date
// plus the journal lines after it (the journal from its start when there is
// no snapshot), with the closing journal of that date added back, so that
// the balance is the one before the closing. Income accounts first, each
// class by account code. One statement. Raises zdb::DbError.
std::vector<rules::ClosingBalance> ReadClosingBalances(zdb::SqlConnection& c, const QString& branch, const QDate& date);

// Whether the branch office has a closing journal in the month of `date`.
// Raises zdb::DbError.
bool ClosingExists(zdb::SqlConnection& c, const QString& office, const QDate& date);

// The closing's script: the branch's guard, the journal's header under
// `transId` and its lines (each line's id drawn by the server).
QStringList ClosingScript(const QString& transId, const QString& office, const QDate& date, const QString& userId,
                          const std::vector<rules::ClosingLine>& lines);

}  // namespace ledger
