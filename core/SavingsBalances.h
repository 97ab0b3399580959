#pragma once
// A savings account's balance and blocked amount as the server keeps them:
// the balance at a date from the movements (TabGetSaldoAkhir), the stored
// balance recomputed (sp_TabSetSaldoAkhir), the blocked amount at a date
// from the block rows. Reads raise zdb::DbError.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

// The balance at the end of `date`; 0 for an account without movements.
Amount SavingsBalanceAt(const QString& account, const QDate& date);
// Recomputes tabung.saldo_akhir from the movements; the result of the call
// (a failure is logged by RunSQL).
bool RecalcSavingsBalance(const QString& account);
// The blocks entered up to `date` less what was released up to `date`.
Amount BlockedSavingsAt(const QString& account, const QDate& date);
