/*
 * Sorts a transaction code into an advance, a settlement or neither, and bases the entry checks on
 * that. AdvanceAmountRequired and AdvanceRefusal both go through AdvanceKindOf, so trimming and
 * matching of kode_trans happen in one place.
 */
#include "cash/rules/CashAdvanceRules.h"

namespace cash::rules {

AdvanceKind AdvanceKindOf(const QString& kode_trans)
{
    const QString k = kode_trans.trimmed();
    if (k == u"01")
        return AdvanceKind::Advance;
    if (k == u"02")
        return AdvanceKind::Settlement;
    return AdvanceKind::None;
}

bool AdvanceAmountRequired(const QString& kode_trans, const QString& kode_sandi)
{
    return !(AdvanceKindOf(kode_trans) == AdvanceKind::Settlement && kode_sandi.trimmed() == u"04");
}

std::optional<QString> AdvanceRefusal(const QString& kode_trans, qint64 advanceId)
{
    switch (AdvanceKindOf(kode_trans)) {
    case AdvanceKind::None:
        return QStringLiteral("Maaf, Kode Transaksi Cash Advance tidak dikenal...!");
    case AdvanceKind::Settlement:
        // Zero and negative ids both count as no advance chosen.
        if (advanceId <= 0)
            return QStringLiteral("Trans ID masih kosong !");
        return std::nullopt;
    case AdvanceKind::Advance:
        return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace cash::rules
