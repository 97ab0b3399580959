#pragma once
// The risk-weighted-assets report's statements over its two work tables:
// the lines (a copy of acc_camel) and the loans outstanding at the report
// date with their balance, both quality classes, required allowance and
// regulator codes. Each code-driven source is one grouped statement over
// all its lines at once: a loan counts in a line when its code occurs
// anywhere in the line's ";"-list text (so "87" counts in "874;875"), as
// the bank's line settings have always been read.
//
// The work tables take the schema's character set, so that their codes
// compare with the loan rows'. Table names are the program's own (schema-qualified work tables), never
// input.

#include <QString>
#include <QStringList>

namespace accounting::atmr {

// The line work table: acc_camel's 14 columns, amounts whole rupiah.
QString createLinesSql(const QString& table);
// The loan work table.
QString createLoansSql(const QString& table);
// The lines copied from acc_camel in id order (saldo values as stored).
QString copyLinesSql(const QString& table, const QString& dbName);
// The ATMR lines' four amounts zeroed before a build.
QString zeroAtmrLinesSql(const QString& table);

// The loan pass: every loan's balance at `date` (disbursed 100 less paid
// 300 principal) and both quality classes in one reading of its
// transactions and one of its bills: the regulator's class by the days
// behind the oldest bill the payments leave unpaid (get_kolek_bi), the
// bank's own by how many bills are behind (get_kolek), each bill judged by
// the running sum of the bills in instalment order against all payments (3xx)
// up to the date. Loans with a balance get it and both classes; the others
// keep 0 and no class. `work` names the session tables it uses (dropped at
// the end); `date` is an SQL date literal.
QStringList loanPassSql(const QString& loans, const QString& work, const QString& dbName, const QString& date);

// The required allowance of every loan with a balance, as the provision
// engine reckons one loan (balance and regulator class at the end of the
// date's month, the binding's share of the collateral, aged after a loss,
// the old account's class for a young restructuring): its figures per loan
// into `work`, then the loan work table's saldo_ppapwd from them. `date`
// and `monthEnd` are SQL date literals. `classAtDate`: the date is its
// month's end, so the balance and regulator class the loan pass put in the
// loan work table are the month-end's (else the balance is summed again to
// the month's end and the server's function gives the class per loan).
QStringList allowanceSql(const QString& loans, const QString& work, const QString& dbName, const QString& date,
                         const QString& monthEnd, bool classAtDate);

// The code-driven sources in the order they apply (debtor group, guarantor
// group, loan use, collateral kind): a line with several sources keeps the
// last. Each source is two statements: its sums per line into `sums` (a
// session table, since a temporary table is read once per statement) and
// the lines' update from them; a line whose list matches no loan gets 0.
QStringList codeLineSql(const QString& lines, const QString& loans, const QString& sums);

// The balances by regulator class of the loans with a positive balance
// (columns kolektibilitas, saldo).
QString balanceByClassSql(const QString& loans);
// The loan totals in rupiah: ppapwd (required allowance), npl_qln and
// npl_bi (balances whose own or regulator class is not "1").
QString loanTotalsSql(const QString& loans);

}  // namespace accounting::atmr
