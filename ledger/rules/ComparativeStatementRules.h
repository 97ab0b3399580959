#pragma once
// The comparative statements of the live journal, computed without a widget
// or a connection.
//
// Balance sheet at two dates: every detail account's balance at the end of
// the day before the first date (saldo_akhir1, Figures::opening), its
// balance on the second date (saldo_akhir2, Figures::debit) and the
// difference (saldo_akhir3, Figures::credit); saldo_akhir4 (closing) holds
// the current-year result's change on the account the result was written
// into, 0 elsewhere. Closing journals count as they were booked: each
// balance is the full ledger balance at its date.

#include "ledger/rules/StatementRules.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>

namespace ledger::statement {

// One detail account's journal lines up to the second date.
struct TwoDateSums {
    Amount beforeDebit, beforeCredit;  // dated before the first date
    Amount uptoDebit, uptoCredit;      // dated up to the second date
};

// A closing journal in the period moved the year's result into equity; the
// result is then not placed again, unless the second date falls in
// December (the closing of that same year end).
bool comparativeSkipsResult(int closingJournals, const QDate& tgl2);

// `allOffices`: the choice "*". The inter-office groups (children of
// settings.akaParent and akpParent) balance when their balances are equal
// at both dates; then they leave the listing and the roots "1" and "2"
// lose them in all three columns.
Result comparativeBalanceSheet(const QVector<ChartAccount>& chart, const QHash<QString, TwoDateSums>& sums,
                               bool allOffices, bool skipResult, const Settings& settings);

// ---- Statements ------------------------------------------------------

// The journal header's office condition (alias m) for a chosen code: the
// offices of that branch when `consolidated`, else that office alone; none
// for "*".
QString comparativeOfficeCondition(const QString& dbName, const QString& code, bool consolidated, const Quote& quote);

// One grouped read of the journal up to :tgl2 under the condition:
// kode_perk, before_debet, before_kredit (before :tgl1), upto_debet,
// upto_kredit.
QString twoDateSumsSql(const QString& dbName, const QString& officeCondition);

// The closing journals of every office dated :tgl1 to :tgl2: one row "n".
QString closingJournalCountSql(const QString& dbName);

}  // namespace ledger::statement
