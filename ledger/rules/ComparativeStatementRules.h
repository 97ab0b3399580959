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

// Profit and loss beside the previous months: the current period runs
// from tgl1 to tgl2, the previous one from the first day of the month
// before tgl1's (prevStart) to the last day of the month before tgl2's
// (prevEnd).
QDate previousPeriodStart(const QDate& tgl1);
QDate previousPeriodEnd(const QDate& tgl2);

// One income, expense or tax account's journal lines in the three windows.
struct PeriodSums {
    Amount previousDebit, previousCredit;  // prevStart to prevEnd, closing journals left out
    Amount openingDebit, openingCredit;    // before tgl1 (with the closing flag, without the closing after prevStart)
    Amount debit, credit;                  // tgl1 to tgl2, closing journals left out
};

struct ComparativeProfitLoss {
    QVector<WorkRow> rows;  // the chart in its order, then the three summary rows
    Summary summary;        // the level-0 class totals, before the elimination
    bool eliminated = false;
    QStringList eliminatedCodes;
};

// `closingFlag`: the scope holds a closing journal in the previous period;
// the closing then holds the current movement alone (the new year starts
// from 0) while the opening keeps the last year's figures. Under "*" the
// inter-office income and expense leave the listing and the rows "402", "4",
// "502" and "5" in all six columns when their balances (opening plus the
// current movement) are equal.
ComparativeProfitLoss comparativeProfitLoss(const QVector<ChartAccount>& chart, const QHash<QString, PeriodSums>& sums,
                                            bool allOffices, bool closingFlag, const Settings& settings);

// The before-tax and tax parameters of the comparative print: the tax
// figures as plain decimal text, the before-tax ones "#,#0.00"; with the
// closing flag the before-tax closing is 0.
QHash<QString, QString> comparativeProfitLossParameters(const Summary& summary, bool closingFlag);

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

// The journal header's condition (alias m) of the comparative profit and
// loss: by the office charged (cost centre, else the journal's own office)
// when `costCentre`, else by the journal's office; the offices of that
// branch when `consolidated`, else that office alone; none for "*".
QString profitLossOfficeCondition(const QString& dbName, const QString& code, bool costCentre, bool consolidated,
                                  const Quote& quote);
// The closing journals dated :prev1 to :prev2 under the condition: "n".
QString previousClosingCountSql(const QString& dbName, const QString& officeCondition);
// One grouped read of the three windows (:prev1, :prev2, :tgl1, :tgl2, and
// :flag 1 when the closing flag is set): kode_perk, prev_debet, prev_kredit,
// open_debet, open_kredit, debet, kredit.
QString periodSumsSql(const QString& dbName, const QString& officeCondition);

}  // namespace ledger::statement
