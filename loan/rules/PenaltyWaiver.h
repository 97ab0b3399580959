#pragma once
// A penalty waiver ("Transaksi Hapus Denda Kredit"): an authorised
// reduction of the late-payment penalty a loan owes, booked as a loan
// payment row of code 320 that carries the waived amount in `denda`.

#include "platform/money/Amount.h"

#include <QString>
#include <optional>

namespace loan::rules {

inline const QString kWaiverAboveOwed = QStringLiteral("Maaf, Jumlah potongan denda melebihi saldo denda...!");

// Nothing owed and nothing waived, or more waived than owed: the refusal;
// nullopt when it passes (0 waived of something owed passes: it is asked
// and then writes nothing).
std::optional<QString> CheckWaiver(Amount owed, Amount waived);

// Product "04" reads its penalty from the schedule work table the server's
// get_total_denda refills; every other product takes that function's answer.
bool PenaltyFromWorkTable(const QString& kode_produk);

}  // namespace loan::rules
