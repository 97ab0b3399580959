/*
 * Decides whether a penalty waiver may be booked and where the penalty figure comes from.
 */
#include "loan/rules/PenaltyWaiver.h"

namespace loan::rules {

std::optional<QString> CheckWaiver(Amount owed, Amount waived)
{
    // Zero against zero has to be caught first, because the range test below would let it pass.
    if (owed.isZero() && waived.isZero())
        return QStringLiteral("Maaf, Jumlah Denda/Disc. Denda masih nol...!");
    if (waived < Amount() || waived > owed)
        return kWaiverAboveOwed;
    return std::nullopt;
}

bool PenaltyFromWorkTable(const QString& kode_produk) { return kode_produk.trimmed() == u"04"; }

}  // namespace loan::rules
