/*
 * Computes a collection percentage in exact integer arithmetic and turns a list index into the SQL
 * text that narrows a select by days past due. The index ties the list to the conditions, so the
 * two must keep the same order.
 */
#include "collection/rules/KpiRules.h"

namespace collection::rules {

Amount CollectionRatio(Amount paid, Amount due)
{
    if (due.isZero())
        return Amount();
    // In hundredths of a percent, rounded once: 100 x 100 x paid / due.
    const __int128 num = static_cast<__int128>(paid.units()) * 10000;
    // The 128-bit product leaves room for the factor 10000. The remainder decides the rounding,
    // away from zero on a tie: paid 2 of due 3 gives 6666 remainder 2, so 6667, shown as 66.67.
    const __int128 den = due.units();
    __int128 q = num / den;
    const __int128 r = num % den;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    if (twice >= (den < 0 ? -den : den))
        q += ((num < 0) != (den < 0)) ? -1 : 1;
    return Amount::fromUnits(static_cast<int64_t>(q * (Amount::kScale / 100)));
}

QStringList DueDaysCategories()
{
    return {QStringLiteral("ALL"), QStringLiteral("Due Days < 4"), QStringLiteral("Due Days > 3"), QStringLiteral("Kantor")};
}

// "Due Days < 4" means 1 to 3 days; 0 days falls under "Kantor". A NULL tunggakan_hari meets none
// of the three conditions and shows only under "ALL".
QString DueDaysCondition(int index, const QString& alias)
{
    switch (index) {
    case 1:
        return QStringLiteral(" AND (%1.tunggakan_hari > 0) AND (%1.tunggakan_hari <= 3) ").arg(alias);
    case 2:
        return QStringLiteral(" AND (%1.tunggakan_hari > 3) ").arg(alias);
    case 3:
        return QStringLiteral(" AND (%1.tunggakan_hari <= 0) ").arg(alias);
    default:
        return QString();
    }
}

// Cuts at the first " - ", so "K01 - A - B" gives "K01"; an item without it is returned whole,
// trimmed.
QString CodeOfItem(const QString& item)
{
    const qsizetype at = item.indexOf(QStringLiteral(" - "));
    return (at < 0 ? item : item.left(at)).trimmed();
}

}  // namespace collection::rules
