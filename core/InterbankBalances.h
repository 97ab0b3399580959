#pragma once
// The principal of a placement with another bank (aba) and of a borrowing
// (abp) as their rows give it, and the recomputation of their stored
// balance and status. Reads raise zdb::DbError; the recomputations log a
// refused write (RunSQL) and answer whether it was taken.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

// The placement's principal at the end of `date`: the principal pocket of
// its kind ("10" giro_pokok, "20"/"25" tab_pokok, "30"/"35" dep_pokok),
// family 1 less family 2; 0 for any other kind (ABAGetSaldoAkhir).
Amount PlacementBalanceAt(const QString& account, const QDate& date);
// saldo_akhir_pokok from all rows, status "1" (sp_ABASetSaldoAkhir).
bool RecalcPlacementBalance(const QString& account);

// The borrowing's principal at the end of `date`: family 1 less family 3 of
// kre_pokok (ABPGetSaldoAkhir).
Amount BorrowingBalanceAt(const QString& account, const QDate& date);
// saldo_akhir_pokok from all rows; status "1" while principal is owed, "2"
// once a drawn borrowing is repaid (sp_ABPSetSaldoAkhir).
bool RecalcBorrowingBalance(const QString& account);
// saldo_akhir_pokok and the status by the verification: "1" while principal
// is owed; at 0 "2" when verified and "0" when not. A verified, drawn
// borrowing repaid in full takes its last repayment's date as tgl_lunas,
// one that owes again loses it.
bool RecalcBorrowingStatus(const QString& account);
QString BorrowingStatusStatement(const QString& account);
