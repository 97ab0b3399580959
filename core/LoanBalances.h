#pragma once
// The loan figures that every loan screen asks the server for: a loan's
// outstanding principal on a date, its interest accrued up to a date, the
// recomputation of its stored balances, and the balances of its terminal
// states. Database errors are raised (zdb::DbError), except by
// RecalcLoanBalance and UpdateForeclosedAssetFields, which log like RunSQL.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

// The outstanding principal on a date (KreGetSaldoAkhir); 0 when the server
// answers nothing.
Amount LoanBalanceAt(const QString& account, const QDate& date);

// The first loan (by number) pledging the deposit that still has principal
// outstanding on `date`; empty when none. A deposit may back several loans:
// every loan that names it as its first or second pledged deposit counts,
// as does the loan the deposit itself names (no_rek_jam_kredit); the
// server's DepKreditJaminanAktif, which the save's own check calls too.
QString PledgingLoanWithBalance(const QString& deposit, const QDate& date);

// Without the arrears flag: the interest of the current instalment accrued
// pro rata from the billing day to the day of `date`. With it: the billed
// interest not yet paid up to `date` (0 for a loan disbursed in the month of
// `date`). 0 when the loan has no billed interest by the end of the month
// after `date`.
Amount LoanInterestAccrual(const QString& account, bool arrears, const QDate& date);

// The pro-rata part: interest / daysInMonth x (day - billingDay + 1), where
// a billing day after `day` counts from `day` itself (one day). Four
// decimals, halves to even.
Amount LoanAccrualProRata(Amount interest, int daysInMonth, int billingDay, int day);

// Recomputes the loan's stored balances (sp_KreSetSaldoAkhir); the result of
// the statement, a failure logged.
bool RecalcLoanBalance(const QString& account);

// The terminal states (families of kretrans.my_kode_trans: 7xx foreclosed
// asset, 8xx written-off principal, 9xx recoveries and claim cancellation).
// Written-off principal still carried on a date: 8xx less 9xx, dated up to
// the date (KreGetSaldoDebius); 0 when none.
Amount WrittenOffLoanBalanceAt(const QString& account, const QDate& date);
// Principal collected after the write-off up to a date: the 9xx rows other
// than the claim cancellation ("930").
Amount WrittenOffCollectedAt(const QString& account, const QDate& date);
// Foreclosed principal still carried on a date: over the 7xx rows, code
// "385" less "700", "710" and "711" (KreGetSaldoAyda).
Amount ForeclosedAssetBalanceAt(const QString& account, const QDate& date);
// The three balances above over the loan transactions that stand
// (KreGetSaldoAkhirBerlaku, KreGetSaldoDebiusBerlaku, KreGetSaldoAydaBerlaku),
// for a figure reported as of a past date: a payment or recovery of before
// the date cancelled since paid nothing. At the business date they are the
// figures above.
Amount StandingLoanBalanceAt(const QString& account, const QDate& date);
Amount StandingWrittenOffLoanBalanceAt(const QString& account, const QDate& date);
Amount StandingForeclosedAssetBalanceAt(const QString& account, const QDate& date);
// The foreclosed-asset reposting of a loan (sp_KreUpdateAyda): the principal
// taken over and its date, the foreclosed balances, the foreclosed flag, and
// the quality class and settlement date that the sales through the ledger
// give. The result of the statement, a failure logged.
bool UpdateForeclosedAssetFields(const QString& account);
