#pragma once
// The figures of a fixed asset that the register and the asset transaction
// screens ask the server for: its book value on a date and the
// recomputation of its stored balances. The truth is the asset's `invtrans`
// rows: family 1 adds, families 2 and 3 subtract, the transfer codes 105
// and 305 count in no balance.

#include "platform/money/Amount.h"

#include <QDate>
#include <QString>

// The book value on a date (server function INVGetSaldoAkhir); 0 for an
// asset without rows. Raises zdb::DbError.
Amount AssetBookValueAt(const QString& inventaris_id, const QDate& date);

// The statement that brings the asset's stored book value, accumulated
// depreciation, cost and charges in line with its rows (the procedure
// sp_INVSetSaldoAkhir), without its ";"; a save that writes rows appends it
// to its script.
QString AssetBalanceStatement(const QString& inventaris_id);
// Runs it on its own. False when the server refused it (logged in
// wuxo_logbin).
bool RecalcAssetBalance(const QString& inventaris_id);
