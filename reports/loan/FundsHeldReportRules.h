#pragma once
// The funds-held report ("Laporan Transaksi Titipan Nasabah"): which rows a
// kind of report lists within a period and in which order. A row received
// before the period and withdrawn within it is a withdrawal of the period,
// not a receipt.

#include <QString>

namespace zreport::loan {

enum class FundsHeldKind { Semua, Penerimaan, Pengeluaran };

// The kind of the list's item text; Semua for anything else.
FundsHeldKind FundsHeldKindOf(const QString& itemText);

// The condition on nt (nasabah_titipan) for the period given as two
// date-time literals already quoted.
QString FundsHeldPeriodCondition(FundsHeldKind kind, const QString& from, const QString& to);
QString FundsHeldOrder(FundsHeldKind kind);

}  // namespace zreport::loan
