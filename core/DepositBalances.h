#pragma once
// The balances of a time deposit: the stored balance columns of `deposito`
// are never kept by hand but derived from the account's `deptrans` rows,
// whose family FLOOR(my_kode_trans/100) gives the sign (1 adds, 2
// subtracts, any other family counts in no balance).

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

// The one statement that rewrites the balances of the account from its rows:
//   saldo_akhir_pokok          principal over all rows
//   status_aktif               3 (closed) when that principal is 0 and the
//                              account has a row, else 1
//   saldo_akhir_bunga, _pajak  interest and tax of the rows dated in the
//                              month of `businessDate`; a negative amount
//                              reads 0 on a closed account
//   saldo_akhir_titipan, _titipan_pokok, _titipan_pajak   over all rows
//   saldo_akhir_bunga_bmhd     accrued interest payable of the month's rows
// One statement, so the columns never disagree with each other; a save that
// writes rows appends it to its own script.
QString DepositBalanceStatement(const QString& no_rekening, const QDate& businessDate);
// The same for every account that `accountsCondition` (an SQL condition on
// deposito under the alias d, built by the caller from fixed text and
// quoted values) selects, in one statement: a run over a branch. The
// accounts are read by their key: a condition naming them (no_rekening =
// or IN a list) reads and locks only theirs.
QString DepositBalancesStatement(const QString& accountsCondition, const QDate& businessDate);

// Runs DepositBalanceStatement for the business date SystemDate. False when
// the server refused it (logged in wuxo_logbin).
bool RecalcDepositBalance(const QString& no_rekening);

// Principal of the deposit on `date` (server function DepGetSaldoAkhir);
// 0 when there is none. Raises zdb::DbError.
Amount DepositBalanceAt(const QString& no_rekening, const QDate& date);
